#include "engine/backend/sdl/DamageRegions.h"

#include <limits>

namespace engine {
namespace {

long long AreaOf(const SDL_Rect& rect) { return static_cast<long long>(rect.w) * rect.h; }

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

// Overlapping or sharing an edge: one rectangle redraws both for no more.
bool Touch(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

} // namespace

void DamageRegions::Add(const SDL_Rect& rect) {
    if (SDL_RectEmpty(&rect)) return;
    SDL_Rect grown = rect;
    // Merging can make the grown rectangle touch others: absorb until none does.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < m_count; ++i) {
            if (!Touch(m_regions[i], grown)) continue;
            grown = Union(m_regions[i], grown);
            m_regions[i] = m_regions[--m_count];
            merged = true;
            break;
        }
    }
    m_regions[m_count++] = grown;
    if (m_count > kMaxRegions) MergeClosestPair();
}

void DamageRegions::MergeClosestPair() {
    std::size_t bestA = 0;
    std::size_t bestB = 1;
    long long leastWaste = std::numeric_limits<long long>::max();
    for (std::size_t a = 0; a < m_count; ++a) {
        for (std::size_t b = a + 1; b < m_count; ++b) {
            const long long waste = AreaOf(Union(m_regions[a], m_regions[b])) - AreaOf(m_regions[a]) - AreaOf(m_regions[b]);
            if (waste < leastWaste) {
                leastWaste = waste;
                bestA = a;
                bestB = b;
            }
        }
    }
    const SDL_Rect both = Union(m_regions[bestA], m_regions[bestB]);
    m_regions[bestB] = m_regions[--m_count];
    m_regions[bestA] = both;
    // The union may now touch a third region; re-adding merges it in.
    const SDL_Rect merged = m_regions[bestA];
    m_regions[bestA] = m_regions[--m_count];
    Add(merged);
}

long long DamageRegions::Area() const {
    long long area = 0;
    for (std::size_t i = 0; i < m_count; ++i) area += AreaOf(m_regions[i]);
    return area;
}

} // namespace engine
