#include "content/flight/Sheet.h"

#include "engine/scene/Behaviour.h"
#include "engine/ui/Label.h"

namespace torvane {

namespace {

/// Fits a stretch of a sheet to the text in it, after the frame's changes to the text.
class StretchToText : public Behaviour {
public:
    StretchToText(const Sheet& sheet, int stretch, Label& text, float above)
        : sheet(sheet), stretch(stretch), text(&text), above(above) {}

    void OnLateFrame(float /*dt*/) override {
        if (!text) return;
        const float height = text->PrintedSize().y;
        if (height == fitted) return;
        fitted = height;
        sheet.Resize(stretch, above + height);
    }

private:
    Sheet sheet;
    int stretch;
    Handle<Label> text;
    float above, fitted = -1;
};

} // namespace

using Theme::ControlHeight;
using Theme::Gap;

Sheet::Sheet(SceneObject& parent, Vec2 pivot, float width)
    : root(&Kit::Edge(parent, pivot, (Pivots::Center - pivot) * 2.0f * Theme::Margin)), card(&Kit::Card(*root, {}, {})),
      content(&root->AddChild("Content")), fill(content), pivot(pivot), width(width) {}

Vec2 Sheet::Row(float height, float gapAbove) {
    used += (used > 0 ? gapAbove : 0) + height;
    Fit();
    return {0, height / 2 - used};
}

Vec2 Sheet::RowStart(float height, float gapAbove) {
    return Row(height, gapAbove) - Vec2(width / 2, 0);
}

void Sheet::Fit(float roomBelow) const {
    const float height = used + roomBelow;
    const Vec2 size = Vec2(width, height) + 2 * Theme::Padding;
    const Vec3 centre((Pivots::Center - pivot) * size, 0);
    for (Widget* surface : card->GetAllInChildren<Widget>()) surface->Size = size;
    card->SetLocalPosition(centre);
    content->SetLocalPosition(centre + AxisY * height / 2.0f);
}

void Sheet::BeginStretch() {
    stretchStart = used;
}

int Sheet::EndStretch() {
    const float made = used - stretchStart;
    SceneObject& after = fill->AddChild("After");
    stretches.push_back({&after, made, made});
    fill = &after;
    return static_cast<int>(stretches.size()) - 1;
}

void Sheet::Resize(int stretch, float height) {
    Stretch& resized = stretches.at(static_cast<std::size_t>(stretch));
    height = std::clamp(height, 0.0f, resized.made);
    used += height - resized.height;
    resized.height = height;
    resized.after->SetLocalPosition(AxisY * (resized.made - height));
    Fit();
}

void Sheet::FollowText(int stretch, Label& text, float above) const {
    root->Add<StretchToText>(*this, stretch, text, above);
}

Label& Sheet::AddCaption(std::string_view key) {
    return Kit::Caption(*fill, key, RowStart(20), width, Pivots::Left);
}

Label& Sheet::AddParagraph(float height) {
    return Kit::Paragraph(*fill, "", RowStart(height) + Vec2(0, height / 2), {width, height});
}

void Sheet::AddRule() {
    Kit::Rule(*fill, Row(1), width);
}

Button& Sheet::AddMainButton(const Choice& choice) {
    return Kit::Primary(*fill, choice.Key, Row(ControlHeight), width, choice.Action, choice.Icon);
}

std::vector<Button*> Sheet::AddButtons(const std::vector<Choice>& choices) {
    const float pitch = (width + Gap) / static_cast<float>(choices.size());
    Vec2 at = RowStart(ControlHeight, Gap) + Vec2((pitch - Gap) / 2, 0);
    std::vector<Button*> buttons;
    for (const auto& [key, icon, action] : choices) {
        buttons.push_back(&Kit::Secondary(*fill, key, at, pitch - Gap, action, icon));
        at.x += pitch;
    }
    return buttons;
}

} // namespace torvane
