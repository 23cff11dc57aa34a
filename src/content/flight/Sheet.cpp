/*
 * Lays out rows by adding up their heights, and sizes the card around the sum. Positions count
 * from the top middle of the content. Copies of a sheet share one layout, so a follower can resize
 * the card after the builder has returned. Ending a stretch opens a group inside the previous one,
 * so moving a group carries along all the rows after it.
 */
#include "content/flight/Sheet.h"

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

#include <utility>

namespace torvane {

namespace {

/// Fits a stretch of a sheet, after the frame's changes, to what it holds: the height of a text and the room above
/// it, or all or nothing as an object is shown or hidden.
class StretchFollower : public Behaviour {
public:
    StretchFollower(Sheet sheet, int stretch, const Label* text, const SceneObject* shown, float above)
        : sheet(std::move(sheet)), stretch(stretch), text(text), shown(shown), above(above) {}

    void OnLateFrame(float /*dt*/) override {
        // Infinity asks for the full height, as `Resize` clamps it to what was made. `fitted`
        // starts at -1 so that the first frame counts as a change.
        float height = INFINITY;
        if (text) height = above + text->PrintedSize().y;
        else if (shown && !shown->ActiveSelf()) height = 0;
        if (height == fitted) return;
        fitted = height;
        sheet.Resize(stretch, height);
    }

private:
    Sheet sheet;
    int stretch;
    Handle<const Label> text;
    Handle<const SceneObject> shown;
    float above, fitted = -1;
};

} // namespace

using Theme::ControlHeight;
using Theme::Gap;

Sheet::Sheet(SceneObject& parent, Vec2 pivot, float width)
    : root(&Kit::Edge(parent, pivot, (Pivots::Center - pivot) * 2.0f * Theme::Margin)), card(&Kit::Card(*root, {}, {})),
      content(&root->AddChild("Content")), pivot(pivot), width(width), layout(std::make_shared<Layout>()) {
    layout->fill = content;
}

Vec2 Sheet::Row(float height, float gapAbove) {
    layout->used += (layout->used > 0 ? gapAbove : 0) + height;
    Fit();
    // A first row of 28 gives 14 - 28 = -14, its middle. Rows must be made before any stretch
    // shrinks: `used` falls and the group rises by the same amount, which would put a new row too
    // high.
    return {0, height / 2 - layout->used};
}

Vec2 Sheet::RowStart(float height, float gapAbove) {
    return Row(height, gapAbove) - Vec2(width / 2, 0);
}

void Sheet::Fit(float roomBelow) const {
    const float height = layout->used + roomBelow;
    const Vec2 size = Vec2(width, height) + 2 * Theme::Padding;
    // Keeps the pivot point in place: with a pivot on the left, the centre lies half the width to
    // the right.
    const Vec3 centre((Pivots::Center - pivot) * size, 0);
    for (Widget* surface : card->GetAllInChildren<Widget>()) surface->Size = size;
    card->SetLocalPosition(centre);
    content->SetLocalPosition(centre + AxisY * height / 2.0f);
}

void Sheet::BeginStretch() {
    layout->stretchStart = layout->used;
}

int Sheet::EndStretch() {
    const float made = layout->used - layout->stretchStart;
    SceneObject& after = layout->fill->AddChild("After");
    layout->stretches.push_back({&after, made, made});
    layout->fill = &after;
    return static_cast<int>(layout->stretches.size()) - 1;
}

void Sheet::Resize(int stretch, float height) {
    Stretch& resized = layout->stretches.at(static_cast<std::size_t>(stretch));
    height = std::clamp(height, 0.0f, resized.made);
    layout->used += height - resized.height;
    resized.height = height;
    // Taken from the height as made, so repeated calls don't add up: a stretch of 200 set to 150
    // moves the group up 50, and then set to 180, leaves it 20 up.
    resized.after->SetLocalPosition(AxisY * (resized.made - height));
    Fit();
}

void Sheet::FollowText(int stretch, Label& text, float above) const {
    root->Add<StretchFollower>(*this, stretch, &text, nullptr, above);
}

void Sheet::FollowShown(int stretch, SceneObject& shown) const {
    root->Add<StretchFollower>(*this, stretch, nullptr, &shown, 0.0f);
}

Label& Sheet::AddCaption(std::string_view key) {
    return Kit::Caption(*layout->fill, key, RowStart(20), width, Pivots::Left);
}

Label& Sheet::AddParagraph(float height) {
    return Kit::Paragraph(*layout->fill, "", RowStart(height) + Vec2(0, height / 2), {width, height});
}

void Sheet::AddRule() {
    Kit::Rule(*layout->fill, Row(1), width);
}

Button& Sheet::AddMainButton(const Choice& choice) {
    return Kit::Primary(*layout->fill, choice.Key, Row(ControlHeight), width, choice.Action, choice.Icon);
}

std::vector<Button*> Sheet::AddButtons(const std::vector<Choice>& choices) {
    // The width is lengthened by one gap because each pitch includes one: were Gap 10, two buttons
    // in 440 would have a pitch of 225 and a width of 215.
    const float pitch = (width + Gap) / static_cast<float>(choices.size());
    Vec2 at = RowStart(ControlHeight, Gap) + Vec2((pitch - Gap) / 2, 0);
    std::vector<Button*> buttons;
    for (const auto& [key, icon, action] : choices) {
        buttons.push_back(&Kit::Secondary(*layout->fill, key, at, pitch - Gap, action, icon));
        at.x += pitch;
    }
    return buttons;
}

} // namespace torvane
