#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/DamageRegions.h"

namespace {

bool Covered(const engine::DamageRegions& damage, int x, int y) {
    const SDL_Point point{x, y};
    for (const SDL_Rect& region : damage.regions()) {
        if (SDL_PointInRect(&point, &region)) return true;
    }
    return false;
}

TEST(DamageRegions, KeepsEveryAddedPixelCoveredInAFewRegions) {
    struct Case {
        const char* name;
        std::vector<SDL_Rect> added;
        std::size_t regions;
    } cases[] = {
        {"nothing", {}, 0},
        {"empty rectangles are ignored", {{10, 10, 0, 5}, {10, 10, 5, 0}}, 0},
        {"apart", {{0, 0, 10, 10}, {100, 100, 10, 10}}, 2},
        {"overlapping merge", {{0, 0, 10, 10}, {5, 5, 10, 10}}, 1},
        {"sharing an edge merge", {{0, 0, 10, 10}, {10, 0, 10, 10}}, 1},
        {"a merge that reaches a third", {{0, 0, 10, 10}, {30, 0, 10, 10}, {5, 0, 30, 5}}, 1},
        {"more than fit",
         {{0, 0, 5, 5}, {100, 0, 5, 5}, {200, 0, 5, 5}, {300, 0, 5, 5}, {400, 0, 5, 5}, {0, 500, 5, 5}},
         engine::DamageRegions::kMaxRegions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DamageRegions damage;
        for (const SDL_Rect& rect : c.added) damage.Add(rect);
        EXPECT_EQ(damage.regions().size(), c.regions);
        for (const SDL_Rect& rect : c.added) {
            if (SDL_RectEmpty(&rect)) continue;
            EXPECT_TRUE(Covered(damage, rect.x, rect.y));
            EXPECT_TRUE(Covered(damage, rect.x + rect.w - 1, rect.y + rect.h - 1));
        }
        damage.Clear();
        EXPECT_TRUE(damage.regions().empty());
    }
}

TEST(DamageRegions, MergesThePairThatWastesLeast) {
    engine::DamageRegions damage;
    // Four far apart, then one beside the first: the two neighbours merge,
    // not two of the far ones.
    damage.Add({0, 0, 10, 10});
    damage.Add({500, 0, 10, 10});
    damage.Add({0, 500, 10, 10});
    damage.Add({500, 500, 10, 10});
    damage.Add({12, 0, 10, 10});
    EXPECT_EQ(damage.regions().size(), 4u);
    EXPECT_EQ(damage.Area(), 22 * 10 + 3 * 100);
}

} // namespace
