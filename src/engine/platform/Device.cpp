/*
 * Answers questions about the machine and passes the game's requests on through the shared `Host`
 * record. The language, model, memory and network address are asked of ICU, SDL and the system at
 * each call, while the folder and the server are read from `Host`. `ShowBusy` and `Quit` only set
 * flags there, which the frame loop reads later. `LocalTicks` takes its time from `UtcNow`, so a
 * pinned clock moves both.
 */
#include "engine/platform/Device.h"

#include "engine/core/Text.h"
#include "engine/platform/Host.h"

#include <SDL.h>
#include <unicode/locid.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>

namespace torvane::Device {

namespace {

std::optional<Instant> pinnedTime;

} // namespace

std::string SystemLanguage() {
    const icu::Locale& locale = icu::Locale::getDefault();
    if (std::string_view(locale.getLanguage()).size() < 2) return "English";
    icu::UnicodeString name;
    std::string language;
    locale.getDisplayLanguage(icu::Locale::getEnglish(), name).toUTF8String(language);
    if (language != "Chinese") return language;
    // Only the country decides: zh_TW gives "ChineseTraditional", while zh_SG or a bare zh gives
    // "ChineseSimplified".
    const std::string_view country = locale.getCountry();
    return country == "TW" || country == "HK" ? "ChineseTraditional" : "ChineseSimplified";
}

std::string Model() {
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.machine);
}

int MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

std::string LocalAddress() {
    if (!Host::Current().Address.empty()) return Host::Current().Address;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return {};
    std::string best;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !(entry->ifa_flags & IFF_UP)) continue;
        char text[INET_ADDRSTRLEN];
        // `best` holds its own copy of the text, so it outlives both `text` and the freed list.
        best = inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr, text, sizeof text);
        // A loopback address is kept, but the search goes on; the first other address replaces it
        // and ends the loop.
        if (!(entry->ifa_flags & IFF_LOOPBACK)) break;
    }
    freeifaddrs(interfaces);
    return best;
}

Instant UtcNow() {
    return pinnedTime.value_or(std::chrono::floor<Instant::duration>(std::chrono::system_clock::now()));
}
long long LocalTicks() {
    using namespace std::chrono;
    const std::time_t now = system_clock::to_time_t(UtcNow());
    std::tm local{};
    localtime_r(&now, &local);
    // The difference is in milliseconds, and one of them is 10,000 units of 100 ns.
    return (UtcNow() + seconds(local.tm_gmtoff) - sys_days(year(1) / 1 / 1)).count() * 10'000;
}
void PinClock(std::optional<Instant> now) {
    pinnedTime = now;
}

const std::filesystem::path& DataFolder() {
    return Host::Current().DataFolder;
}
const std::string& Server() {
    return Host::Current().Server;
}

bool IsWebAddress(std::string_view url) {
    const std::size_t separator = url.find("://");
    if (separator == std::string_view::npos || separator + 3 == url.size()) return false;
    const std::string scheme = Text::ToLower(url.substr(0, separator));
    // The byte must be unsigned, or the bytes of UTF-8 letters could be negative and count as
    // blanks.
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' ' || byte == 127; };
    return (scheme == "http" || scheme == "https") && std::ranges::none_of(url, isBlankOrControl);
}

bool OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) return false;
    // Without a window nothing is opened, yet a well-formed address still gives true.
    return !Host::Current().HasWindow || SDL_OpenURL(std::string(url).c_str()) == 0;
}

void ShowBusy(bool busy) {
    Host::Current().Busy = busy;
}
void Quit() {
    Host::Current().QuitRequested = true;
}

} // namespace torvane::Device
