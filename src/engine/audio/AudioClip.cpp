#include "engine/audio/AudioClip.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <map>
#include <optional>

namespace torvane {

namespace {

constexpr std::size_t PageHeader = 27;
constexpr unsigned char LastPage = 0x04;

std::uint64_t ReadLittle(std::string_view bytes, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Pages {
    float Seconds = 0;
    bool Whole = false; ///< The page that ends the stream is there.
};

std::optional<Pages> ReadPages(std::string_view ogg) {
    // The pages, walked by their segment tables up to the one that ends the stream.
    std::optional<std::uint32_t> rate;
    std::uint64_t granule = 0;
    bool whole = false;
    for (std::size_t page = 0; page + PageHeader <= ogg.size();) {
        // Whatever follows the last whole page is not counted.
        if (ogg.compare(page, 4, "OggS") != 0 || ogg[page + 4] != 0) break;
        const std::size_t segments = static_cast<unsigned char>(ogg[page + 26]);
        const std::size_t body = page + PageHeader + segments;
        if (body > ogg.size()) break;
        std::size_t length = 0;
        for (std::size_t i = 0; i < segments; ++i) length += static_cast<unsigned char>(ogg[page + PageHeader + i]);
        if (body + length > ogg.size()) break;

        if (!rate) {
            // The identification header opens the first page: its type, "vorbis", the version, the channels and the
            // sample rate.
            constexpr std::size_t RateAt = 12, Identification = 16;
            if (length < Identification || ogg.compare(body, 7, "\x01vorbis") != 0) return {};
            rate = static_cast<std::uint32_t>(ReadLittle(ogg, body + RateAt, 4));
            if (*rate == 0) return {};
        }
        granule = ReadLittle(ogg, page + 6, 8);
        if (static_cast<unsigned char>(ogg[page + 5]) & LastPage) {
            whole = true;
            break;
        }
        page = body + length;
    }
    if (!rate) return {};
    // An unknown position counts as no length; one past 32 bits, as the longest that fits.
    if (granule == ~std::uint64_t{0}) return Pages{0, whole};
    const auto samples = static_cast<std::uint32_t>(std::min<std::uint64_t>(granule, 0xfffffffe));
    return Pages{static_cast<float>(samples) / static_cast<float>(*rate), whole};
}

} // namespace

std::optional<float> OggVorbisLength(std::string_view ogg) {
    const std::optional<Pages> pages = ReadPages(ogg);
    return pages ? std::optional(pages->Seconds) : std::nullopt;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    static std::map<std::string, std::shared_ptr<AudioClip>> loaded;
    const std::string file = std::string(path) + ".ogg";
    std::shared_ptr<AudioClip>& clip = loaded[file];
    if (!clip && Assets::Exists(file)) clip = std::make_shared<AudioClip>(path, Assets::Read(file));
    return clip;
}

AudioClip::AudioClip(std::string_view path, std::string bytes)
    : name(path.substr(path.rfind('/') + 1)), file(std::string(path) + ".ogg"), ogg(std::move(bytes)) {
    // From the pages alone, without decoding the set-up headers, which the length does not need.
    const std::optional<Pages> pages = ReadPages(ogg);
    if (!pages) throw AssetError("the asset " + file + " is not a readable sound");
    seconds = pages->Seconds;
    if (!pages->Whole) Log::Warning("The asset {} is cut short: only its first {:.2f} s can play", file, seconds);
}

} // namespace torvane
