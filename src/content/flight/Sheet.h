#pragma once

#include "content/ui/Kit.h"

#include <memory>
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
    /// Where what is put on the sheet goes: the content, or within it the group after the last stretch.
    SceneObject& Content() const { return *layout->fill; }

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

    /// The rows made between these two are a stretch whose height changes once they are filled: what is put on the
    /// sheet after it goes into a group of its own, which `Resize` moves. `EndStretch` returns the stretch's number.
    void BeginStretch();
    int EndStretch();
    /// Gives a stretch this height, from 0 to that of its rows as they were made, and fits the card.
    void Resize(int stretch, float height);
    /// From then on keeps a stretch as high as a text in it and `above` it, whenever the text changes. Called once
    /// the sheet is full.
    void FollowText(int stretch, Label& text, float above = 2 * Theme::Gap) const;
    /// From then on closes a stretch up while an object in it is hidden. Called once the sheet is full.
    void FollowShown(int stretch, SceneObject& shown) const;

private:
    struct Stretch {
        Handle<SceneObject> after;
        float made, height;
    };
    /// What the rows take and where the next ones go, shared by the copies that fit the card later.
    struct Layout {
        Handle<SceneObject> fill;
        float used = 0, stretchStart = 0;
        std::vector<Stretch> stretches;
    };

    Handle<SceneObject> root, card, content;
    Vec2 pivot;
    float width;
    std::shared_ptr<Layout> layout;
};

} // namespace torvane
