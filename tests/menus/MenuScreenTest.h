#pragma once

#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "support/CockpitTest.h"

#include <fmt/format.h>

#include <algorithm>

namespace torvane {

/// The menu, opened on one of its views, worked as a player works it.
class MenuScreenTest : public CockpitTest {
protected:
    void Open(std::string_view view) {
        Settings::SetString("TutorialOnStart", "0");
        Master::ActiveMenu = view;
        game.Enter("menu");
        game.Advance(1);
        ASSERT_EQ(Shown(), view);
    }
    /// Clicks, and waits for the cross-fade.
    void Choose(std::string_view path) {
        Click(path);
        game.Advance(1);
    }
    static std::string Shown() { return MenuMaster::instance->ActiveMenuView->Object().Name; }
    template <class View>
    static View& Screen() {
        return dynamic_cast<View&>(*MenuMaster::instance->ActiveMenuView);
    }

    /// Where the corners of the chosen aircraft's meshes lie on the screen, in pixels, as the main camera sees them;
    /// a corner behind the camera lies nowhere on it.
    static std::vector<Vec2> ShowcaseOnScreen() {
        std::vector<Vec2> shown;
        const Camera& camera = *Camera::Main();
        for (const MeshRenderer* part : Scene::Find("Showcase/Model")->GetAllInChildren<MeshRenderer>()) {
            // The soft shadow on the floor reaches past the wings.
            if (!part->Geometry || part->Object().Name == "Shadow") continue;
            for (const Vec3 corner : part->Geometry->Positions) {
                const Vec3 seen = camera.WorldToScreen(part->Object().TransformPoint(corner));
                shown.emplace_back(seen.z > 0 ? Vec2(seen) : Vec2(-1e6f));
            }
        }
        return shown;
    }
    /// The cards of the open view.
    static std::vector<const SceneObject*> Cards() {
        std::vector<const SceneObject*> cards;
        CardsUnder(*MenuMaster::instance->ActiveMenuView->Main, cards);
        return cards;
    }
    /// What keeps the aircraft from being framed whole: a part off the screen, or behind one of `cards`. Empty when
    /// it is all in sight.
    static std::string FramingFault(const std::vector<Vec2>& aircraft,
                                    const std::vector<const SceneObject*>& cards = {}) {
        if (aircraft.empty()) return "no aircraft";
        const Vec2 size = Screen::Size();
        const auto [left, right] = std::ranges::minmax(aircraft, {}, &Vec2::x);
        const auto [low, high] = std::ranges::minmax(aircraft, {}, &Vec2::y);
        if (left.x < 0 || right.x > size.x || low.y < 0 || high.y > size.y)
            return fmt::format("off the screen: across {:.0f} to {:.0f}, up {:.0f} to {:.0f}", left.x, right.x, low.y,
                               high.y);
        for (const SceneObject* card : cards) {
            const Rect rect = ScreenRect(*card);
            const auto behind = std::ranges::count_if(aircraft, [&](Vec2 point) { return rect.Contains(point); });
            if (behind > 0) return fmt::format("{} corners behind {}", behind, card->Parent()->Name);
        }
        return {};
    }

private:
    static void CardsUnder(const SceneObject& object, std::vector<const SceneObject*>& cards) {
        if (object.Name == "Card") cards.push_back(&object);
        for (const SceneObject* child : object.Children()) CardsUnder(*child, cards);
    }
};

} // namespace torvane
