#pragma once

#include "content/ui/Kit.h"

#include <vector>

namespace torvane {

/// Builds a card against an edge of the screen. It is filled from the top down, and is as high as what is put on it.
class Sheet {
public:
    struct Choice {
        std::string_view Key, Icon;
        Kit::Action Action;
    };

    /// `pivot` is the point of the screen's edge; `width` is that of the content.
    Sheet(SceneObject& parent, Vec2 pivot, float width);

    SceneObject& Object() const { return *root; }
    SceneObject& Content() const { return *content; }

    /// These two make room for a row, and return its centre or the middle of its left end, in `Content`.
    Vec2 Row(float height, float gapAbove = 2 * Theme::Gap);
    Vec2 RowStart(float height, float gapAbove = 2 * Theme::Gap);

    Label& AddCaption(std::string_view key);
    Label& AddParagraph(float height);
    void AddRule();
    Button& AddMainButton(const Choice& choice);
    /// Side by side.
    std::vector<Button*> AddButtons(const std::vector<Choice>& choices);

    /// Sizes the card for its rows and so much room below them, for a list that changes.
    void Fit(float roomBelow = 0) const;

private:
    Handle<SceneObject> root, card, content;
    Vec2 pivot;
    float width;
    float used = 0;
};

} // namespace torvane
