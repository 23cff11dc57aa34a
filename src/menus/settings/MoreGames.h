#pragma once

#include "engine/scene/Routine.h"
#include "menus/framework/MenuView.h"

namespace torvane {

class Label;
class Picture;
class ScrollView;
class Sprite;

/// One game of the list: its icon, title, text and link.
class MoreBox : public Behaviour {
public:
    static constexpr std::size_t MaxIconBytes = std::size_t{256} * 1024;
    static constexpr int MaxIconSide = 512;

    Handle<Picture> TexIcon;
    Handle<Sprite> IconSprite;
    Handle<Label> LblTitle, LblDescription;
    std::string Url, iconName;

    void LoadItem(std::string_view icon, std::string_view title, std::string_view description,
                  std::string_view url = {});
    /// Opens the link, if it is a web address.
    void ItemClick() const;

    void OnStart() override;

private:
    Routine Download(std::string address) const;
};

/// Other games, from the game's server when it has a list, and otherwise the list built into the game.
class MenuViewMoregames : public MenuView {
public:
    static constexpr float TimeoutSeconds = 10;
    static constexpr std::size_t MaxBytes = std::size_t{64} * 1024;

    struct Entry {
        std::string Icon, Title, Description, Url;
    };

    Handle<torvane::ScrollView> ScrollView;
    Handle<SceneObject> grid;
    /// Says that the games are not yet released: shown over the built-in list only.
    Handle<SceneObject> BuiltInNote;
    std::string moregames;
    std::string ItemTemplate = "Menu/MoreItem";

    /// Lines of "icon;title;description;url"; a line with fewer fields is skipped.
    static std::vector<Entry> Parse(std::string_view text);
    static std::vector<Entry> BuiltIn();

    void InitView() override;
    void Home();
    void Back() override { Home(); }
    void repos() const;

private:
    Routine checkMoreGames();
};

} // namespace torvane
