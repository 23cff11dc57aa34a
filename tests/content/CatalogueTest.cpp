#include "engine/scene/Scene.h"
#include "game/Master.h"
#include "game/catalogue/AircraftItem.h"
#include "menus/selection/Slides.h"
#include "sortie/ThrowawayGame.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace torvane {
namespace {

/// A type that is in the catalogue's data alone is never drawn, flown from the cockpit or offered in the hangar.
TEST(Catalogue, EveryTypeHasItsTemplatesAndASlide) {
    const ThrowawayGame game;
    ASSERT_FALSE(Master::Aircrafts.empty());
    for (const AircraftItem& item : Master::Aircrafts) {
        for (std::string_view piece : {"Aircraft", "Cockpit", "AircraftMenu", "Shadow"}) {
            const std::string path = fmt::format("Aircrafts/{}/{}", item.ID, piece);
            EXPECT_TRUE(Scene::HasTemplate(path)) << item.ID << " has no template " << path;
        }
        EXPECT_TRUE(std::ranges::find(SlideAircraft::PageIds, std::string_view(item.ID)) !=
                    std::end(SlideAircraft::PageIds))
            << item.ID << " has no page in the aircraft carousel";
    }
}

} // namespace
} // namespace torvane
