/*
 * Paints a sign board with a word in block letters inside a pale frame. sign() hands paint() a
 * function that colours one pixel at a time; for pixels inside the frame it asks onLetter() at
 * four nearby points and blends board and letter colours by the number of hits. onLetter() works
 * backwards from a board position to a cell of the glyph table.
 */
#include <array>
#include <cmath>
#include <map>
#include <string_view>

#include "engine/render/ProceduralTextures.h"
#include "engine/render/TexturePainting.h"

namespace engine::procedural {

using namespace painting;

namespace {

// Block capitals, 5 x 7, for the words the signs spell.
const std::map<char, std::array<std::string_view, 7>>& glyphs() {
    static const std::map<char, std::array<std::string_view, 7>> g = {
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
        {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
        {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
        {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
        {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
        {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    };
    return g;
}

// Whether (u, v) of a board falls on a letter of `word`, written centred, 60% of the
// board's height.
bool onLetter(std::string_view word, float u, float v, float aspect) {
    // With an aspect of 4, a cell is about 0.086 of the height and 0.021 of the width, 11 pixels
    // either way on a 512 x 128 board.
    const float cellV = 0.6f / 7, cellU = cellV / aspect;  // square cells on the board
    // A letter takes five columns and a gap, less the gap after the last: four letters make 23
    // columns. Seven letters still fit the board; eight are wider than it.
    const float width = cellU * (6.0f * float(word.size()) - 1);
    const float x = (u - (1 - width) / 2) / cellU, y = (v - 0.2f) / cellV;
    // Negative positions must go before the casts, which round towards zero and would put -0.5 in
    // column 0.
    if (x < 0 || y < 0 || y >= 7) return false;
    const int letter = int(x) / 6, column = int(x) % 6;
    if (letter >= int(word.size()) || column == 5) return false;
    auto it = glyphs().find(word[std::size_t(letter)]);
    // A character without a glyph leaves a blank space.
    return it != glyphs().end() && it->second[std::size_t(y)][std::size_t(column)] == '#';
}

}  // namespace

Ogre::Image sign(std::string_view word, Ogre::ColourValue board, Ogre::ColourValue letters) {
    constexpr int W = 512, H = 128;
    return paint("sign_" + std::string(word), W, H, [&](const Pixel& p) {
        if (p.u < 0.015f || p.u > 0.985f || p.v < 0.06f || p.v > 0.94f)
            return grey(0.92f);  // the frame
        // Four samples a quarter pixel off the centre soften the edges: two hits give an even mix.
        float hits = 0;
        for (float dx : {-0.25f, 0.25f}) {
            for (float dy : {-0.25f, 0.25f})
                hits += onLetter(word, p.u + dx / W, p.v + dy / H, float(W) / H) ? 1.0f : 0.0f;
        }
        return mix(board * (0.95f + 0.03f * p.grain), letters, hits / 4);
    });
}

}  // namespace engine::procedural
