/*
 * Paints each tile's stars from the best result stored for its mode and level, skipping empty
 * slots.
 */
#include "game/menu/LevelStars.h"

#include "game/state/Stars.h"

namespace {
constexpr engine::Color kLit{1.0f, 0.8f, 0.15f, 1};
constexpr engine::Color kDim{1, 1, 1, 0.22f};
}  // namespace

void LevelStars::refresh() {
    for (int level = 0; level < static_cast<int>(tiles.size()); ++level) {
        const int best = stars::best(mode, level);
        for (int i = 0; i < 3; ++i) {
            if (auto* star = tiles[static_cast<std::size_t>(level)][static_cast<std::size_t>(i)]) {
                // With a best of 2, stars 0 and 1 are lit and star 2 is dim.
                star->color = i < best ? kLit : kDim;
            }
        }
    }
}

int LevelStars::litOn(int level) const {
    if (level < 0 || level >= static_cast<int>(tiles.size())) return 0;
    int lit = 0;
    // Counts by exact colour, so kLit must stay the value refresh writes; a null star adds 0.
    for (auto* star : tiles[static_cast<std::size_t>(level)]) lit += star && star->color == kLit;
    return lit;
}
