// DamageRegions: the parts of the screen a frame must redraw, as a few
// rectangles. Rectangles that touch are merged; past a handful, the two
// whose union wastes least are merged, so the count stays small and every
// added pixel stays covered.
//
//   damage.Clear();
//   damage.Add(oldBounds);
//   damage.Add(newBounds);
//   for (const SDL_Rect& region : damage.regions()) redraw(region);
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include <SDL_rect.h>

namespace engine {

class DamageRegions {
public:
    static constexpr std::size_t kMaxRegions = 4;

    void Clear() { m_count = 0; }
    // Empty rectangles are ignored.
    void Add(const SDL_Rect& rect);
    std::span<const SDL_Rect> regions() const { return {m_regions.data(), m_count}; }
    // The regions' total area (overlaps counted once per region).
    long long Area() const;

private:
    void MergeClosestPair();

    std::array<SDL_Rect, kMaxRegions + 1> m_regions{};
    std::size_t m_count = 0;
};

} // namespace engine
