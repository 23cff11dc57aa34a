#include "content/menu/MenuParts.h"
#include "engine/core/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Tween.h"
#include "game/Master.h"
#include "levels/PlayBox.h"
#include "menus/home/MenuCameraFraming.h"
#include "menus/selection/Carousel.h"
#include "menus/selection/SelectionViews.h"
#include "menus/selection/SideListBar.h"
#include "menus/selection/SideLists.h"
#include "menus/selection/Slides.h"
#include "menus/widgets/MenuWeatherManager.h"
#include "menus/widgets/TweenFont.h"
#include "menus/widgets/UILabelWriter.h"

#include <fmt/format.h>

namespace torvane {

namespace MenuParts {

namespace {

using namespace Theme;

constexpr Vec2 RowSize{ListWidth - 2 * Padding, 44};
constexpr float RowsShown = Carousel::SideListRows;

/// A row: a quiet button across the list, with a dot for availability at the left and a mark at the right.
template <class Item>
void BuildRow(SceneObject& root, std::string_view mark, Color markTint) {
    // Rows are placed 32 units right of the list's edge; this centres them between the list's paddings.
    const Vec2 centre{Padding - 32 + RowSize.x / 2, 0};
    Item& item = root.Add<Item>();
    item.button = &Kit::Plate(root, "Button", centre, RowSize, {}, Kit::Tone::Quiet);
    // A row that the keys or the pad reach is chosen, as a click chooses it, so that the list, which follows the
    // choice, scrolls it into view.
    item.button->Focused.Subscribe(root, [chosen = Handle<Item>(&item)] {
        if (chosen && Focus::IsShown()) chosen->Action();
    });
    item.sprStatus = &Kit::Shape(root, "pill", centre - Vec2(RowSize.x / 2 - 14, 0), {6, 22});
    item.title = &Kit::Line(item.button->Object(), "", {-RowSize.x / 2 + 28, 0}, RowSize.x - 68, Pivots::Left);
    item.title->FontSize = 20;
    item.sprMark = &Kit::Icon(item.button->Object(), mark, {RowSize.x / 2 - 20, 0}, 22, markTint).Object();
    item.scale = &Tween::Scale(item.button->Object(), 1, 1.04f, 0.15f);
    item.scale->PlaysByItself = false;
    item.font = &item.title->Object().template Add<TweenFont>(0.15f);
    item.font->PlaysByItself = false;
    item.statusAvailable = Green;
    item.statusNotAvailable = Red;
    item.textSelected = Amber;
    item.textNormal = Ink;
}

/// The page of a strip: a large line over a small one.
SceneObject& Page(SceneObject& strip, float x, std::string_view heading, std::string_view caption) {
    SceneObject& page = Kit::Group(strip, "Page", {x, 0});
    Label& large = Kit::Title(page, "", {0, 10}, CardWidth - 200);
    large.Text = heading;
    Label& small = Kit::Caption(page, "", {0, -26}, CardWidth - 200);
    small.Text = caption;
    small.Tint = Muted;
    return page;
}

constexpr float CardHeight = 600, StripY = 220, StripHeight = 120;
/// A picture across the top of a card.
constexpr float PictureHeight = 210, PictureY = CardHeight / 2 - PictureHeight / 2;

/// How much higher a card's text stands where it has no title over it.
constexpr float TitleRoom = 34 + Gap;

/// The title, the text, and under them the extra lines and the buttons, from the top of the card down.
struct TextColumn {
    Label* Title;
    Label* Description;
    float Bottom; ///< Where the description ends.
};

TextColumn AddTexts(SceneObject& card, float descriptionHeight, float stripBottom = StripY - StripHeight / 2) {
    const float width = CardWidth - 2 * Padding, top = stripBottom - Gap;
    Kit::Rule(card, {0, top}, width);
    Label& title = Kit::Heading(card, "", {-width / 2, top - 2 * Gap - 17}, width, Pivots::Left);
    Label& description = Kit::Paragraph(card, "", {-width / 2, top - 3 * Gap - 34 - 8}, {width, descriptionHeight});
    return {&title, &description, top - 3 * Gap - 42 - descriptionHeight};
}

void AddMissions(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewMissions>(menus, "Missions");
    view.ScenarioTitle = &Kit::Writer(Kit::Header(view, ""));

    const float listHeight = RowsShown * Carousel::SideListPitch + 2 * Padding;
    SceneObject& list = ListCard(view, listHeight);
    auto& manager = list.Add<MissionListManager>();
    manager.RowTemplate = "Menu/MissionRow";

    SceneObject& card = TextCard(view, CardHeight);
    auto& slide = card.Add<SlideMission>();
    manager.slideMission = &slide;
    slide.test = &list;
    // The scenario's picture fills the top of the card, and the entries' names pass over it.
    for (const std::string_view id : ScenarioListManager::Order) {
        const std::string picture = fmt::format("ui/scenarios/{}.jpg", id);
        if (!Assets::Exists(picture)) continue;
        SceneObject& image = Kit::Group(card, id, {0, PictureY});
        image.Add<Picture>(Texture::Load(picture), Vec2(CardWidth, PictureHeight)).Cover = true;
        view.ScenarioImages.emplace_back(&image);
    }
    SceneObject& strip = Strip(card, slide, PictureY, PictureHeight);
    slide.PagesChanged = [strip = Handle<SceneObject>(&strip)](SlideMission& carousel) {
        strip->DestroyChildren();
        for (int i = 0; const auto& entry : carousel.Missions) {
            SceneObject& page =
                Page(*strip, float(i++) * carousel.pagesize, entry->TitleAndNumber, SlideMission::PageCaption(*entry));
            for (int line = 0; line < 2; ++line) page.Child(line).Get<Label>()->Shadow = Night.WithAlpha(0.7f);
            page.Child(1).Get<Label>()->Tint = Ink;
        }
    };

    const TextColumn texts = AddTexts(card, 112, PictureY - PictureHeight / 2);
    slide.Title = &Kit::Writer(*texts.Title);
    slide.Description = &Kit::Writer(*texts.Description);
    slide.UntitledRise = TitleRoom;
    const float width = CardWidth - 2 * Padding;
    // The weather that the entry is flown in, as the briefing will give it.
    slide.Forecast = &Kit::WeatherBadge(card, {0, texts.Bottom - 30});
    Label& hint = Kit::Line(card, "", {-width / 2, texts.Bottom - 70}, width, Pivots::Left);
    hint.FontSize = SmallSize;
    hint.Tint = Amber;
    slide.Hint = &Kit::Writer(hint);
    Label& record = Kit::Line(card, "", {-width / 2, texts.Bottom - 92}, width, Pivots::Left);
    record.FontSize = SmallSize;
    record.Tint = Muted;
    slide.MissionRecord = &Kit::Writer(record);
    Label& refusal = Kit::Line(card, "", {-width / 2, texts.Bottom - 114}, width, Pivots::Left);
    refusal.FontSize = SmallSize;
    refusal.Tint = Red;
    view.Refusal = &Kit::Writer(refusal);

    const float buttonY = -CardHeight / 2 + Padding + ControlHeight / 2;
    Button& play =
        Kit::Primary(card, "missions_play", {0, buttonY}, width, Calls(view, &MenuViewMissions::Play), "play");
    view.FirstControlFocus = &play.Object();
    view.BtnPlan = &Kit::Secondary(card, "missions_plan", {0, buttonY + ControlHeight + Gap}, width,
                                   Calls(view, &MenuViewMissions::Plan), "map")
                        .Object();
    // Where a flight can be resumed, the row offers that beside a fresh start.
    SceneObject& resume = Kit::Group(card, "Resume", {0, buttonY});
    const float half = (width - Gap) / 2;
    Kit::Secondary(resume, "missions_continue", {-(half + Gap) / 2, 0}, half, Calls(view, &MenuViewMissions::Continue),
                   "next");
    Kit::Primary(resume, "missions_play", {(half + Gap) / 2, 0}, half, Calls(view, &MenuViewMissions::Play), "play");
    slide.Resume = &resume;
    slide.Play = &play.Object();
}

void AddScenarios(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewScenarios>(menus, "Scenarios");
    Kit::Header(view, "scenarios_title");
    SceneObject& list = ListCard(view, 4 * Carousel::SideListPitch + 2 * Padding);
    auto& manager = list.Add<ScenarioListManager>();
    manager.RowTemplate = "Menu/ScenarioRow";

    // A scenario says little beside its picture: its card is shorter than the others.
    constexpr float Height = 480, Top = Height / 2 - PictureHeight / 2;
    SceneObject& card = TextCard(view, Height);
    auto& slide = card.Add<SlideScenario>();
    view.slide = &slide;
    manager.slideScenario = &slide;
    slide.test = &list;
    // The pictures fill the top of the card.
    SceneObject& strip = Strip(card, slide, Top, PictureHeight);
    for (const std::string_view id : ScenarioListManager::Order) {
        if (!Master::FindScenario(id)) continue;
        SceneObject& page = Kit::Group(strip, id, {float(slide.Scenarios.size()) * slide.pagesize, 0});
        const std::string picture = fmt::format("ui/scenarios/{}.jpg", id);
        if (Assets::Exists(picture)) {
            auto& shown = page.Add<Picture>(Texture::Load(picture), Vec2(CardWidth, PictureHeight));
            shown.Cover = true;
        }
        Label& name = Kit::Title(page, id, {-CardWidth / 2 + Padding, -PictureHeight / 2 + Padding + 8},
                                 CardWidth - 200, Pivots::BottomLeft);
        name.Shadow = Night.WithAlpha(0.6f);
        auto& menu = page.Add<ScenarioMenu>();
        menu.ScenarioID = id;
        slide.Scenarios.emplace_back(&menu);
    }
    slide.pages = static_cast<int>(slide.Scenarios.size());

    const TextColumn texts = AddTexts(card, 100, Top - PictureHeight / 2);
    // The picture bears the name, and the text takes the title's place.
    texts.Title->Object().SetActive(false);
    SceneObject& description = texts.Description->Object();
    description.SetLocalPosition(description.LocalPosition() + Vec3(0, TitleRoom, 0));
    slide.Description = &Kit::Writer(*texts.Description);
    const float width = CardWidth - 2 * Padding, buttonY = -Height / 2 + Padding + ControlHeight / 2;
    view.FirstControlFocus =
        &Kit::Primary(card, "scenarios_select", {0, buttonY}, width, Calls(view, &MenuViewScenarios::Select), "check")
             .Object();
}

void AddAircrafts(MenuMaster& menus) {
    auto& view = Kit::View<MenuViewAircrafts>(menus, "Aircrafts");
    Kit::Header(view, "aircrafts_title");
    const float listHeight = RowsShown * Carousel::SideListPitch + 2 * Padding;
    SceneObject& list = ListCard(view, listHeight);
    auto& manager = list.Add<AircraftListManager>();
    manager.RowTemplate = "Menu/AircraftRow";

    // As high as the figures of the type with the most lines need.
    constexpr float Height = 500, StripAt = Height / 2 - (CardHeight / 2 - StripY);
    SceneObject& card = TextCard(view, Height);
    auto& slide = card.Add<SlideAircraft>();
    view.slide = &slide;
    manager.slideAircraft = &slide;
    slide.test = &list;
    SceneObject& strip = Strip(card, slide, StripAt, StripHeight);
    for (const std::string_view id : SlideAircraft::PageIds) {
        const AircraftItem* item = Master::FindAircraft(id);
        SceneObject& page = Page(strip, float(slide.pages++) * slide.pagesize, item ? item->Name : id, "");
        page.FindChild("Label")->Get<Label>()->SetKey("");
        page.Child(1).Get<Label>()->SetKey(item && item->CarrierEnabled ? "aircraft_carrier" : "aircraft_land");
    }

    const TextColumn texts = AddTexts(card, 185, StripAt - StripHeight / 2);
    slide.Title = &Kit::Writer(*texts.Title);
    Label& details = *texts.Description;
    details.FontSize = SmallSize + 1;
    slide.Description = &Kit::Writer(details);
    const float width = CardWidth - 2 * Padding, buttonY = -Height / 2 + Padding + ControlHeight / 2;
    const float third = (width - 2 * Gap) / 3, pitch = third + Gap;
    view.FirstControlFocus = &Kit::Primary(card, "aircrafts_select", {pitch, buttonY}, third,
                                           Calls(view, &MenuViewAircrafts::Select), "check")
                                  .Object();
    Kit::Secondary(
        card, "aircrafts_look", {0, buttonY}, third, [] { MenuMaster::instance->LoadView("Aircraft1"); }, "camera");
    Kit::Secondary(card, "aircrafts_hangar", {-pitch, buttonY}, third, Calls(view, &MenuViewAircrafts::HangarClick),
                   "fuel_drop");
    ShrinkWhenNarrow(*list.Parent()->Parent()->Parent(), {ListWidth, listHeight});
    ShrinkWhenNarrow(*card.Parent(), {CardWidth, Height}, true);
    // Above the sunken card, right of the list; at 16:9, where the card stands high, between the two and as wide as
    // the room between them, however large the type.
    auto& framing = view.Main->Add<MenuCameraFraming>();
    framing.Narrow.At = {0.27f, 0.6f};
    framing.Wide = {.At = {-0.16f, 0}, .Reach = 1.75f, .Fill = 0.27f};
    framing.WideAspect = 2;
}

/// In the card's right padding, as long as the rows in sight.
void AddScrollBar(SceneObject& card, SceneObject& rows, float height) {
    constexpr float Width = 4;
    auto& bar = Kit::Group(card, "ScrollBar").Add<SideListBar>();
    bar.Rows = &rows;
    bar.Track =
        &Kit::Shape(bar.Object(), "pill", {ListWidth / 2 - Padding / 2, 0}, {Width, height - 2 * Padding}, Steel);
    bar.Thumb = &Kit::Shape(bar.Object(), "pill", {ListWidth / 2 - Padding / 2, 0}, {Width, 0}, Muted);
}

} // namespace

void ShrinkWhenNarrow(SceneObject& edge, Vec2 centred, bool sinks) {
    auto& anchor = *edge.Get<Anchor>();
    anchor.NarrowBelow = NarrowCanvasWidth;
    anchor.NarrowScale = NarrowCardScale;
    // Keeps the card's outer side where it was.
    anchor.NarrowOffset = anchor.Offset + (anchor.Point - Pivots::Center) * centred * (1 - NarrowCardScale);
    if (sinks)
        anchor.NarrowOffset.y =
            (Pivots::Bottom.y - anchor.Point.y) * Canvas::Height + Margin + NarrowCardScale * centred.y / 2;
    anchor.Apply();
}

SceneObject& ListCard(MenuView& view, float height) {
    SceneObject& edge = Kit::Edge(*view.Main, Pivots::Left, {Margin + ListWidth / 2, -30});
    const Vec2 size{ListWidth, height};
    Kit::Card(edge, {}, size);
    SceneObject& window = Kit::Group(edge, "List");
    // Rows that scroll out of the list vanish at its padding.
    const Vec2 inner = size - Vec2(0, 2 * Padding - 4);
    window.Add<Panel>().Clip = Rect{-inner / 2.0f, inner};
    // The rows' first centre lies a padding and half a row below the top.
    SceneObject& origin = Kit::Group(window, "Origin", {-ListWidth / 2, height / 2 - Padding - RowSize.y / 2 - 200});
    SceneObject& rows = Kit::Group(origin, "Rows", {0, 200});
    AddScrollBar(edge, rows, height);
    return rows;
}

SceneObject& TextCard(MenuView& view, float height) {
    SceneObject& edge = Kit::Edge(*view.Main, Pivots::Right, {-Margin - CardWidth / 2, -30});
    SceneObject& card = Kit::Card(edge, {}, {CardWidth, height});
    return card;
}

SceneObject& Strip(SceneObject& card, Carousel& carousel, float y, float height) {
    const Vec2 size{CardWidth, height};
    SceneObject& window = Kit::Group(card, "Pages", {0, y});
    window.Add<Panel>().Clip = Rect{-size / 2.0f, size};
    SceneObject& strip = Kit::Group(window, "Strip");
    carousel.Strip = &strip;
    carousel.pagesize = CardWidth;
    carousel.pages = 0;
    const float arrowX = CardWidth / 2 - Padding - ControlHeight / 2;
    // Over the pages, whatever they show.
    SceneObject& arrows = Kit::Layer(card, "Arrows", 1);
    carousel.Prev = &Kit::IconButton(arrows, "back", {-arrowX, y}, Calls(carousel, &Carousel::PrevPage));
    carousel.Next = &Kit::IconButton(arrows, "next", {arrowX, y}, Calls(carousel, &Carousel::NextPage));
    carousel.Prev->Object().Name = "Prev";
    carousel.Next->Object().Name = "Next";
    return strip;
}

void RegisterListRows() {
    Scene::RegisterTemplate("Menu/MissionRow", [](SceneObject& row) { BuildRow<MissionListItem>(row, "medal", Gold); });
    Scene::RegisterTemplate("Menu/ScenarioRow",
                            [](SceneObject& row) { BuildRow<ScenarioListItem>(row, "star", Amber); });
    Scene::RegisterTemplate("Menu/MoreItem", BuildMoreItem);
    Scene::RegisterTemplate("Menu/Banner", BuildBanner);
    Scene::RegisterTemplate("Menu/AircraftRow",
                            [](SceneObject& row) { BuildRow<AircraftListItem>(row, "star", Amber); });
}

void AddSelectionViews(MenuMaster& menus) {
    AddMissions(menus);
    AddScenarios(menus);
    AddAircrafts(menus);
}

} // namespace MenuParts

} // namespace torvane
