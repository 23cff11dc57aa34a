#pragma once

#include "engine/scene/Routine.h"
#include "menus/framework/MenuView.h"

namespace torvane {

class Label;
class Picture;

/// A page of privacy terms within a menu: a title, a text, and a picture that opens the full terms.
class MenuViewKalvexPrivacy : public MenuView {
public:
    static constexpr std::size_t MaxIconBytes = std::size_t{256} * 1024;
    static constexpr int MaxIconSide = 512;

    Handle<Label> LblTitle, LblDescription;
    Handle<Picture> BtnTexture;
    /// Empty means the game's own page, on its server.
    std::string linkUrl;

    /// Hands the address to the desktop's browser, if it is a web address.
    void LinkClick() const;
    /// Puts the picture at a web address on `BtnTexture`, in opaque white.
    Routine LoadIcon(std::string icon) const;
};

} // namespace torvane
