/*
 * Fills a screen with other games, each an item with icon, title, text and link. A visit clears
 * the old items and asks the server for a list, which is kept as text in `moregames`; `repos` then
 * turns it into items. If the device is offline, the request fails or no line can be used, `repos`
 * takes the built-in games instead. Items whose icon is a web address fetch it themselves once
 * they start.
 */
#include "menus/settings/MoreGames.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/Master.h"
#include "game/analytics/KAnalytics.h"
#include "menus/framework/MenuMaster.h"

namespace torvane {

void MoreBox::LoadItem(std::string_view icon, std::string_view title, std::string_view description,
                       std::string_view url) {
    // The icon is only noted here and applied in `OnStart`, so an item has to be loaded before it
    // starts.
    iconName = icon;
    if (LblTitle) LblTitle->Text = title;
    if (LblDescription) LblDescription->Text = description;
    Url = url;
}

void MoreBox::OnStart() {
    if (Text::Contains(iconName, "http")) {
        // The sprite is for the interface's own icons; a downloaded one goes to `TexIcon`.
        if (IconSprite) IconSprite->Object().SetActive(false);
        StartRoutine(Download(iconName));
    } else if (IconSprite) {
        // The built-in games wear one of the interface's icons; a list from the server may name one that there is not.
        if (Sprite::Exists(iconName)) IconSprite->Name = iconName;
        else Log::Warning("More games: there is no icon \"{}\", so the item keeps its own", iconName);
    }
}

// The address is taken by value, so the routine holds its own copy while it waits over several
// frames.
Routine MoreBox::Download(std::string address) const {
    if (!Device::IsWebAddress(address)) co_return;
    WebRequest request(address, MenuViewMoregames::TimeoutSeconds, MaxIconBytes);
    while (!request.Poll()) co_await WaitFrame();
    if (!request.Succeeded()) co_return;
    // An image that cannot be decoded within `MaxIconSide` leaves `TexIcon` as it is.
    std::optional<Image> image = Image::Decode(request.Body(), MaxIconSide);
    if (image && TexIcon) TexIcon->Source = std::make_shared<Texture>(std::move(*image));
}

// The choice is counted even for a game without a link, as the built-in ones are.
void MoreBox::ItemClick() const {
    KAnalytics::DesignEvents("MOREPRODUCTS", "Choose", LblTitle ? LblTitle->Text : "");
    if (!Url.empty()) Device::OpenUrl(Url);
}

std::vector<MenuViewMoregames::Entry> MenuViewMoregames::Parse(std::string_view text) {
    std::vector<Entry> entries;
    for (const std::string_view line : Text::Split(text, '\n')) {
        // "a;b;c;d;e" gives an entry of a, b, c and d, and the fifth field is dropped; "a;b;c" and
        // an empty line give none. A semicolon therefore cannot be part of a text.
        const auto fields = Text::Split(line, ';');
        if (fields.size() < 4) continue;
        entries.push_back(
            {std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), std::string(fields[3])});
    }
    return entries;
}

// The table holds keys rather than texts, so each call gives the current language: "more_atlas"
// becomes "more_atlas_title" and "more_atlas_text".
std::vector<MenuViewMoregames::Entry> MenuViewMoregames::BuiltIn() {
    static const std::pair<std::string_view, std::string_view> games[] = {
        {"anchor", "more_harbour"}, {"map", "more_atlas"},   {"star", "more_night"}, {"trophy", "more_regatta"},
        {"school", "more_glider"},  {"camera", "more_lens"}, {"link", "more_rail"}};
    std::vector<Entry> entries;
    for (const auto& [icon, key] : games)
        entries.push_back({std::string(icon), Localization::Get(std::string(key) + "_title"),
                           Localization::Get(std::string(key) + "_text"), ""});
    return entries;
}

void MenuViewMoregames::InitView() {
    MenuView::InitView();
    // The items of an earlier visit go first.
    if (grid) grid->DestroyChildren();
    // Emptied so that a failed request leads to the built-in list and not to the answer of an
    // earlier visit.
    moregames.clear();
    StartRoutine(checkMoreGames());
}

Routine MenuViewMoregames::checkMoreGames() {
    if (!Device::IsOnline()) {
        CallAfter("repos", 0.1f, [this] { repos(); });
        co_return;
    }
    // Indexed by the number of `Master::Market`, so the order here must follow that enumeration,
    // and a new market needs its name at the same place.
    constexpr std::string_view markets[] = {"apple", "google", "amazon", "amazontv", "amazonphone", "samsung",
                                            "mac",   "win",    "win8",   "winphone", "xbox"};
    WebRequest request(
        fmt::format("{}/torvane2/more_pro_{}.txt", Device::Server(), markets[static_cast<int>(Master::Market)]),
        TimeoutSeconds, MaxBytes);
    float elapsed = 0;
    // The routine counts real time itself, so the wait ends after `TimeoutSeconds` even if the
    // request has not reported an end. An empty error text below is logged as that case.
    while (!request.Poll() && elapsed < TimeoutSeconds) {
        elapsed += Time::RealDelta();
        co_await WaitFrame();
    }
    if (request.Succeeded()) moregames = request.Body();
    else Log::Info("More games: {}", request.Error().empty() ? "no answer in time" : request.Error());
    CallAfter("repos", 0.1f, [this] { repos(); });
}

void MenuViewMoregames::repos() const {
    if (!grid) return;
    std::vector<Entry> entries = moregames.empty() ? std::vector<Entry>{} : Parse(moregames);
    // Judged by the entries and not by the text: an answer without one complete line counts as no
    // list.
    const bool builtIn = entries.empty();
    if (builtIn) entries = BuiltIn();
    if (BuiltInNote) BuiltInNote->SetActive(builtIn);
    for (const Entry& entry : entries) {
        SceneObject& item = Scene::Instantiate(ItemTemplate, grid);
        if (auto* box = item.Get<MoreBox>()) box->LoadItem(entry.Icon, entry.Title, entry.Description, entry.Url);
    }
    // The layout runs once, after all the items are in the grid, and the list then starts at its
    // top.
    if (auto* layout = grid->Get<Grid>()) layout->Reposition();
    if (ScrollView) ScrollView->SetOffset(0);
}

void MenuViewMoregames::Home() {
    MenuMaster::instance->LoadView("Home");
}

} // namespace torvane
