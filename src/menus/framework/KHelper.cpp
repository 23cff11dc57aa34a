/*
 * Maps a rating to a sprite name through a table of descending thresholds.
 */
#include "menus/framework/KHelper.h"

#include <array>
#include <utility>

namespace torvane {

std::string_view KHelper::GetStarsSpriteName(float stars) {
    // From the top: the first threshold that the rating reaches. A rating that is no number reaches none.
    static constexpr std::array<std::pair<float, std::string_view>, 9> steps{{{4.75f, "stars_50"},
                                                                              {4.5f, "stars_45"},
                                                                              {4, "stars_40"},
                                                                              {3.5f, "stars_35"},
                                                                              {3, "stars_30"},
                                                                              {2.5f, "stars_25"},
                                                                              {2, "stars_20"},
                                                                              {1.5f, "stars_15"},
                                                                              {1, "stars_10"}}};
    // The first match wins, so the table must stay in descending order. A rating of 4.6 misses
    // 4.75 and takes "stars_45", and 3.9 is rounded down to "stars_35".
    for (const auto& [least, name] : steps)
        if (stars >= least) return name;
    // Reached by ratings below 1, negative ones included: 0.9 shows no star, as there is no step
    // for a single half.
    return "stars_00";
}

} // namespace torvane
