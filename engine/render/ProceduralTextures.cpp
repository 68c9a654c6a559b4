/*
 * Finds the painting function that belongs to a texture name. One table, built on first use,
 * stands behind all three public functions: names lists its keys, isProcedural looks for one, and
 * paintNamed runs the painter it finds. No finished picture is kept here, so each successful
 * paintNamed call runs the painter again.
 */
#include "engine/render/ProceduralTextures.h"

#include <functional>
#include <map>
#include <vector>

#include "engine/render/TexturePainting.h"

namespace engine::procedural {

namespace {

// A static inside the function is built at the first call, so code that runs during start-up of
// other static objects can use it too. Painters that take arguments are wrapped in lambdas to fit
// the common signature.
const std::map<std::string, std::function<Ogre::Image()>, std::less<>>& painters() {
    static const std::map<std::string, std::function<Ogre::Image()>, std::less<>> table = {
        {"asphalt", [] { return asphalt(false); }},
        {"bay_lines", [] { return asphalt(true); }},
        {"grass", grass},
        {"concrete", concrete},
        {"kerb", kerb},
        {"road_paint", roadPaint},
        {"leaves", leaves},
        {"water", water},
        {"windows", [] { return facade(false, false); }},
        {"windows_lit", [] { return facade(true, false); }},
        {"windows_brick", [] { return facade(false, true); }},
        {"windows_brick_lit", [] { return facade(true, true); }},
        {"chevrons", chevrons},
        {"contact_shadow", contactShadow},
        {"light_pool", lightPool},
        {"ground_arrow_ahead", [] { return groundArrow(false); }},
        {"ground_arrow_turn", [] { return groundArrow(true); }},
        {"sign_school",
         [] {
             return sign("SCHOOL", Ogre::ColourValue(0.1f, 0.36f, 0.22f),
                         Ogre::ColourValue(1, 1, 1));
         }},
        {"sign_mall",
         [] {
             return sign("MALL", Ogre::ColourValue(0.86f, 0.22f, 0.3f), Ogre::ColourValue(1, 1, 1));
         }},
        {"sign_harbour",
         [] {
             return sign("HARBOUR", Ogre::ColourValue(0.05f, 0.36f, 0.45f),
                         Ogre::ColourValue(1, 1, 1));
         }},
        {"sign_hospital",
         [] {
             // The one sign with dark letters on a light board.
             return sign("HOSPITAL", Ogre::ColourValue(0.95f, 0.95f, 0.95f),
                         Ogre::ColourValue(0.1f, 0.3f, 0.7f));
         }},
        {"sign_station",
         [] {
             return sign("STATION", Ogre::ColourValue(0.1f, 0.16f, 0.4f),
                         Ogre::ColourValue(1, 1, 1));
         }},
        {"white",
         [] {
             // Every pixel has the same colour, so 4 by 4 is enough at whatever size it is drawn.
             return painting::paint(
                 "white", 4, 4, [](const painting::Pixel&) { return Ogre::ColourValue::White; });
         }},
    };
    return table;
}

}  // namespace

// The list is copied from the table once and comes out in the map's alphabetical order; the
// returned reference stays valid until the program ends.
const std::vector<std::string>& names() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> n;
        for (const auto& [name, painter] : painters()) n.push_back(name);
        return n;
    }();
    return all;
}

bool isProcedural(const std::string& name) {
    return painters().count(name) > 0;
}

bool paintNamed(const std::string& name, Ogre::Image& out) {
    auto it = painters().find(name);
    // An unknown name leaves `out` untouched. The match is exact, including case.
    if (it == painters().end()) return false;
    out = it->second();
    return true;
}

}  // namespace engine::procedural
