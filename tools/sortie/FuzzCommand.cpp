/*
 * Hunts for texts that break the game's readers of outside data. Run looks a reader up by name,
 * starts a throwaway game and has the entry build a Reader in it. It then damages texts drawn from
 * a pool, has each one read, and saves those for which the reader throws. The plain readers call
 * the game's code directly; those of views also draw a frame with the result. Objects and settings
 * made in the game last from one text to the next unless the reader resets them.
 */
#include "sortie/FuzzCommand.h"

#include "engine/core/Image.h"
#include "engine/platform/Settings.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/drawing/TextLayout.h"
#include "game/Master.h"
#include "menus/framework/MenuMaster.h"
#include "menus/settings/MoreGames.h"
#include "menus/start/RemoteConfig.h"
#include "menus/start/RemoteIntroAds.h"
#include "navigation/KW_Weather.h"
#include "navigation/WeatherReport.h"
#include "remote/LANBroadcastService.h"
#include "sortie/ThrowawayGame.h"
#include "world/KW_Main.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>

#include <unistd.h>

namespace torvane {

namespace {

/// One reader: good texts to start from, and what it does with a text. It throws when a check fails.
struct Reader {
    // Must hold at least one text, as Mutate and Run pick from the seeds by a remainder of their
    // number.
    std::vector<std::string> Seeds;
    std::function<void(const std::string&)> Read;
};

/// Pieces that readers give a meaning to, for the damage to put in.
const std::vector<std::string> Tokens = {";",
                                         "=",
                                         "\n",
                                         "[",
                                         "]",
                                         "[b]",
                                         "[-]",
                                         "[ff0000]",
                                         "RMK",
                                         "TEMPO",
                                         "KT",
                                         "/",
                                         "-",
                                         "+",
                                         "M",
                                         "9999",
                                         "00000",
                                         "nan",
                                         "inf",
                                         "-0",
                                         "1e39",
                                         "\xff",
                                         "\xc3\xa9",
                                         "\xe6\x97\xa5",
                                         "LIPX",
                                         "LIRF",
                                         "KJFK",
                                         "Torvane70",
                                         "\t",
                                         "\r\n",
                                         "99999999999999999999"};

// Makes one to six random changes to its own copy of the text. The seeds are there for the splice,
// which borrows the end of one of them.
std::string Mutate(std::string text, const std::vector<std::string>& seeds, std::mt19937& random) {
    // Gives a number from 0 to bound - 1, and 0 for a bound of 0, which the remainder could not
    // take.
    const auto below = [&](std::size_t bound) { return bound == 0 ? 0 : std::size_t(random() % bound); };
    for (int change = 1 + int(random() % 6); change > 0; --change) {
        // One past the length, so that a change can also fall at the very end. Drawn anew for each
        // change, since the one before may have shortened the text.
        const std::size_t at = below(text.size() + 1);
        switch (random() % 7) {
        case 0:
            if (!text.empty()) {
                const int bit = 1 << (random() % 8);
                // Flips one bit of one byte: with bit 0x20, K becomes k. An empty text has no byte
                // to pick, hence the test above.
                char& flipped = text[below(text.size())];
                flipped = char(flipped ^ bit);
            }
            break;
        case 1: text.insert(at, 1, char(random() % 256)); break;
        // Takes out up to 15 bytes; erase stops at the end of the text by itself.
        case 2: text.erase(at, below(16)); break;
        case 3: text.insert(at, Tokens[below(Tokens.size())]); break;
        // Repeats up to 63 bytes of the text elsewhere in it. The piece is a copy, so inserting it
        // into its own source does no harm.
        case 4: text.insert(at, text.substr(below(text.size() + 1), below(64))); break;
        case 5: {
            const std::string& other = seeds[below(seeds.size())];
            // Joins the start of this text to the end of a seed: "LIPX;LIRF;" cut at 5 and
            // "KJFK;EHAM;LIPX;" taken from 5 give "LIPX;EHAM;LIPX;".
            text = text.substr(0, at) + other.substr(below(other.size() + 1));
            break;
        }
        // Up to 199 copies of one digit, long enough to overflow the number types of a reader that
        // meets them as one number.
        default: text.insert(at, std::string(below(200), char('0' + random() % 10))); break;
        }
    }
    // Damaged texts go back into the pool and are damaged again, so without a limit they could
    // keep growing. The cut counts bytes and may split a character.
    constexpr std::size_t Longest = 1 << 16;
    if (text.size() > Longest) text.resize(Longest);
    return text;
}

Reader WeatherReports() {
    return {{"LIPX 291150Z 18005KT 9999 FEW040 31/17 Q1015 NOSIG",
             "KJFK 291151Z 21012G20KT 10SM -TSRA BKN025CB OVC080 24/21 A2992 RMK AO2 LTG DSNT",
             "EHAM 291155Z 24015KT 3000 SN BR OVC008 M01/M02 Q0998 TEMPO 1200 +SN"},
            [](const std::string& text) {
                // A fresh object for each text, so that no reading is left over from the one
                // before.
                KW_Weather weather;
                ReadWeatherReport(text, weather);
                // A wrong reading passes as long as it is finite; infinity and not-a-number fail.
                if (!std::isfinite(weather.Wind) || !std::isfinite(weather.CloudsBase))
                    throw std::runtime_error("a reading that is not finite");
            }};
}

Reader FlightPlans() {
    // Done once, when the reader is made, and so before the first plan is loaded.
    KW_Main::Init();
    return {{"LIPX;LIRF;", "KJFK;EHAM;LIPX;", "SLLP;"}, [](const std::string& text) {
                KW_FlightPlan plan;
                plan.LoadData(text);
                if (!std::isfinite(plan.TotalDistance)) throw std::runtime_error("a distance that is not finite");
            }};
}

Reader Configurations() {
    return {{"REQUIRED_VERSION=2\nREQUIRED_VERSION_MANDATORY=0\nRemote_Banner=banner.png;http://example.org\n",
             "PRIVACY_VER=3\nPRIVACY_LINK=privacy\nscore_0101=1\n"},
            [](const std::string& text) {
                // Set again before each text, so that one overwritten record is not counted
                // against all the texts after it. The second seed carries this very key, which
                // gives the check something to catch from the start.
                Settings::SetString("score_0101", "kept");
                RemoteConfig::StoreEntries(text);
                if (Settings::GetString("score_0101") != "kept") throw std::runtime_error("a record was overwritten");
            }};
}

Reader MoreGamesLists() {
    // Has no check of its own: a text fails only if Parse throws.
    return {{"icon1.png;Sky Rally;Race the clouds;https://example.org/rally\nicon2.png;Deep Blue;Dive;http://a.b/c\n"},
            [](const std::string& text) { MenuViewMoregames::Parse(text); }};
}

Reader LabelMarkup() {
    SceneObject& object = Scene::Create("Fuzzed label");
    // The object belongs to the scene, so the reference that the reader keeps stays good after
    // this function returns.
    auto& label = object.Add<Label>();
    label.Size = {300, 0};
    return {{"[b]Bold[/b] and [ff8800]amber[-] text", "Плохая [00ff00]погода[-] 日本語 [b]한국어"},
            [&label](const std::string& text) { TextLayout layout(label, text); }};
}

Reader Announcements() {
    SceneObject& object = Scene::Create("Fuzzed discovery");
    auto& service = object.Add<LANBroadcastService>();
    return {{"Torvane70", "Torvane70;192.168.1.5"}, [&service](const std::string& text) {
                // Damages the sender as well as the message: "Torvane70" has 9 bytes, so "Tor" is
                // the sender and "vane70" what it says.
                const std::size_t cut = text.empty() ? 0 : text.size() / 3;
                service.Hear({text.substr(0, cut), text.substr(cut)});
                // Here the sender is well formed and the message whole. The text's length picks
                // one of 256 addresses, so that many senders turn up in a run; the service is kept
                // between texts, and the limit is thus tested against all of them together.
                service.Hear({"10.0.0." + std::to_string(text.size() % 256), text});
                if (service.Heard() > LANBroadcastService::MaxSenders)
                    throw std::runtime_error("the list of senders grew past its limit");
            }};
}

/// Opens the menu on a view and lets it settle.
template <class View>
View& OpenView(ThrowawayGame& game, std::string_view name) {
    // Names the view to open, so it is set before the scene is entered.
    Master::ActiveMenu = name;
    game.Enter("menu");
    game.Advance(0.5f);
    const MenuMaster* menus = MenuMaster::instance.Get();
    // No menu, no open view and a view of another type all end as null here, and so in the same
    // error.
    auto* view = menus && menus->ActiveMenuView ? dynamic_cast<View*>(menus->ActiveMenuView.Get()) : nullptr;
    if (!view) throw std::runtime_error(fmt::format("the menu has no view {}", name));
    return *view;
}

/// One frame of the game, drawn: a widget that cannot show what it was given fails here.
void ShowFrame(ThrowawayGame& game) {
    game.Tick(Time::Step);
    Graphics::DrawFrame();
}

Reader MoreGamesView(ThrowawayGame& game) {
    Handle<MenuViewMoregames> view = &OpenView<MenuViewMoregames>(game, "Moregames");
    // Keeps the seeds of the plain reader and replaces only what is done with a text.
    Reader reader = MoreGamesLists();
    reader.Read = [&game, view](const std::string& text) {
        view->moregames = text;
        // Clears the items of the text before, which would otherwise be counted with the new ones.
        view->grid->DestroyChildren();
        view->repos();
        ShowFrame(game);
        const std::size_t listed = MenuViewMoregames::Parse(text).size();
        // A text in which Parse finds no game must show the built-in list, so that is the count to
        // expect. The seed as it stands lists two.
        const auto expected = int(listed > 0 ? listed : MenuViewMoregames::BuiltIn().size());
        if (view->grid->ChildCount() != expected)
            throw std::runtime_error(fmt::format("{} items for {} games", view->grid->ChildCount(), expected));
    };
    return reader;
}

/// A picture of the banner's shape, as the server would send it.
std::string BannerPicture() {
    // The picture goes through a file because SavePng writes to a path. The process number keeps
    // two runs at the same time apart.
    const auto file = std::filesystem::temp_directory_path() / fmt::format("banner-seed-{}.png", getpid());
    Image(96, 32, {40, 90, 160, 255}).SavePng(file);
    std::ifstream stream(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    std::filesystem::remove(file);
    return bytes;
}

/// A configuration, then after the marker the bytes of the banner's picture as the game keeps them once fetched.
constexpr std::string_view PictureMarker = "\nPICTURE=";

Reader BannerView(ThrowawayGame& game) {
    // Home is opened with a banner already configured, so that there is one to find and later to
    // replace.
    Settings::SetString("Remote_Banner", "https://example.org/go;https://example.org/banner.png");
    OpenView<MenuView>(game, "Home");
    Handle<SceneObject> banner = Scene::Find("Banner", Search::IncludeInactive);
    if (!banner) throw std::runtime_error("Home has no banner");
    const std::string config =
        "REQUIRED_VERSION=2\r\nRemote_Banner=https://example.org/go;https://example.org/b.png\r\n";
    // The first seed carries a whole picture. The second ends at the marker, which makes the
    // picture an empty file.
    return {{config + std::string(PictureMarker) + BannerPicture(),
             "Remote_Banner=http://a.b/c;http://a.b/pic.jpg?x=1\nPRIVACY_VER=3" + std::string(PictureMarker)},
            [&game, banner](const std::string& text) mutable {
                // Damage can destroy the marker. Then the whole text is taken as configuration,
                // and no picture is written.
                const std::size_t marker = text.find(PictureMarker);
                // Without this, a text that names no banner would be tested with the one from the
                // text before.
                Settings::Delete("Remote_Banner");
                RemoteConfig::StoreEntries(std::string_view(text).substr(0, marker));
                const std::string named = Settings::GetString("Remote_Banner");
                // Takes what follows the first semicolon: "a;b" gives "b". Without a semicolon,
                // find gives npos, which wraps to 0 when 1 is added, so the whole value is used.
                const std::filesystem::path cache = RemoteIntroAds::CachePath(named.substr(named.find(';') + 1));
                // Written before the new banner is made, so that the banner can find its picture
                // in the cache.
                if (marker != std::string::npos && !cache.empty())
                    std::ofstream(cache, std::ios::binary) << text.substr(marker + PictureMarker.size());
                // Read while the old banner still exists; the new one goes in the same place. The
                // handle is then moved on to it for the next text, which is why the lambda is
                // mutable.
                SceneObject* corner = banner->Parent();
                banner->Destroy();
                banner = &Scene::Instantiate("Menu/Banner", corner);
                ShowFrame(game);
                // The next text may name the same address, and must not meet this picture.
                if (!cache.empty()) std::filesystem::remove(cache);
                if (const auto* picture = banner->Get<Picture>(); picture && !std::isfinite(picture->Size.y))
                    throw std::runtime_error("a banner of no finite height");
            }};
}

/// The consent that the configuration may ask for, in the first scene, with the texts that it gives.
Reader ConsentView(ThrowawayGame& game) {
    std::string config = "PRIVACY_SHOW=YES\r\nPRIVACY_REMOTE_VER=4\r\n";
    // Three languages get the same texts, with Japanese and Korean characters in each.
    for (const char* code : {"EN", "DE", "KR"})
        config +=
            fmt::format("PRIVACY_TITLE_{0}=Privacy\nPRIVACY_TEXT_{0}=[b]Your records[/b] stay here. 日本語 한국어\n"
                        "PRIVACY_LINK_LABEL_{0}=Read the terms\nPRIVACY_ACCEPT_LABEL_{0}=Accept\n",
                        code);
    return {{config}, [&game](const std::string& text) {
                RemoteConfig::StoreEntries(text);
                // Asked for whatever the text says, so that each one reaches the view.
                Settings::SetString("PRIVACY_SHOW", "YES");
                // Both settings come after StoreEntries, or the text's own values would replace
                // them.
                Settings::SetString("PRIVACY_REMOTE_VER", "fuzzed");
                game.Enter("start");
                ShowFrame(game);
                // Still being in the first scene after a frame is taken as the sign that the
                // consent is waiting.
                if (Scene::Name() != "start") throw std::runtime_error("the consent was not asked for");
            }};
}

/// How a reader is made: readers of views draw, and need the game's window.
struct Maker {
    std::function<Reader(ThrowawayGame&)> Make;
    bool Draws = false;
};

Maker Plain(Reader (*make)()) {
    // Drops the game, which these readers do not use, and leaves Draws false.
    return {[make](ThrowawayGame&) { return make(); }};
}

// The table holds only functions. Nothing is made until Run calls Make, by which time there is a
// game whose scene can take the readers' objects.
const std::map<std::string, Maker, std::less<>> Readers = {
    {"weather", Plain(WeatherReports)},
    {"plan", Plain(FlightPlans)},
    {"config", Plain(Configurations)},
    {"moregames", Plain(MoreGamesLists)},
    {"markup", Plain(LabelMarkup)},
    {"discovery", Plain(Announcements)},
    {"moregames-view", {MoreGamesView, true}},
    {"banner-view", {BannerView, true}},
    {"consent-view", {ConsentView, true}},
};

/// Downloads go to a closed port of this machine, so that a damaged address reaches no other.
void SendDownloadsNowhere() {
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        setenv(name, "http://127.0.0.1:9", 1);
    // These list hosts that are reached without the proxy, and would let some downloads past it.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
}

} // namespace

void FuzzCommand::Describe(OptionList& options) {
    options.Required("--reader", reader,
                     "weather, plan, config, moregames, markup or discovery; moregames-view, banner-view or "
                     "consent-view draw the view that shows what they read");
    options.Optional("--minutes", minutes, "How long to go on");
    options.Optional("--seed", seed, "The same seed damages the same way");
    options.Optional("--found", found, "The folder for texts that failed a check");
}

int FuzzCommand::Run() {
    const auto make = Readers.find(reader);
    if (make == Readers.end()) throw std::runtime_error(fmt::format("no reader \"{}\"", reader));
    // Comes before the game is made, so that the game starts with these variables in place.
    SendDownloadsNowhere();
    const auto profile = std::filesystem::temp_directory_path() / fmt::format("torvane-fuzz-{}", getpid());
    RuntimeOptions options;
    // The plain readers keep the default options. The others need a small picture to draw into and
    // a data folder of their own, named after this process.
    if (make->second.Draws)
        options = {.Output = RuntimeOptions::Display::Offscreen, .Width = 640, .Height = 360, .DataFolder = profile};
    ThrowawayGame game(options);
    const Reader fuzzed = make->second.Make(game);

    // The seed fixes the random numbers, so a longer run with the same seed in the same build goes
    // further along the same series of texts.
    std::mt19937 random(static_cast<std::uint32_t>(seed));
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float, std::ratio<60>>(minutes);
    long long tried = 0;
    int failed = 0;
    std::vector<std::string> pool = fuzzed.Seeds;
    while (std::chrono::steady_clock::now() < end) {
        // The clock is read once in 100 texts, so a run may go on a little past its time. With no
        // minutes to go on, nothing is tried and the run succeeds.
        for (int batch = 0; batch < 100; ++batch, ++tried) {
            // Starts from the pool, whose texts may be damaged many times over, but splices from
            // the good seeds, which brings well-formed pieces back in.
            std::string text = Mutate(pool[random() % pool.size()], fuzzed.Seeds, random);
            try {
                fuzzed.Read(text);
            } catch (const std::exception& error) {
                std::filesystem::create_directories(found);
                // The count of texts tried so far gives each failure in a run a file of its own.
                const auto file = std::filesystem::path(found) / fmt::format("{}-{}-{}.txt", reader, seed, tried);
                std::ofstream(file, std::ios::binary) << text;
                fmt::print(stderr, "{}: {}\n", file.string(), error.what());
                ++failed;
            }
            // The pool first grows to 64 texts, failed ones included; with 3 seeds, the first 61
            // texts all join it. After that about one text in 8 takes the place of a random
            // member, possibly a seed, so damage builds up while the pool keeps its size.
            if (pool.size() < 64) pool.push_back(std::move(text));
            else if (random() % 8 == 0) pool[random() % pool.size()] = std::move(text);
        }
    }
    // Does nothing if the folder was never made.
    std::filesystem::remove_all(profile);
    fmt::print(R"({{"reader": "{}", "tried": {}, "failed": {}}})"
               "\n",
               reader, tried, failed);
    return failed == 0 ? 0 : 1;
}

} // namespace torvane
