/*
 * Turns the JSON of the City levels into CityLevelData and refuses levels whose route, zones,
 * people and scenes do not fit together. parseCityLevel checks the format alone; validateCityLevel
 * then adds the people to the town's solids, runs the shared route check and lets CityChecker
 * compare things by their distance along the route. loadCityLevels runs both for each file in
 * turn, with the rules that tie a scene to its level number in between. zoneSets and coinSets run
 * parallel to level.zones and level.coins, so an entry added to one list needs its partner. The
 * first failure throws.
 */
#include "game/content/CityLevelData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "game/content/JsonReader.h"
#include "game/content/LevelFields.h"
#include "game/content/LevelValidation.h"
#include "game/content/RouteGeometry.h"
#include "game/content/ZoneTags.h"

namespace content {

using engine::Vec3;
using nlohmann::json;
using namespace level_fields;
using namespace route_geometry;

namespace {

constexpr float kWorld = 1000;
constexpr float kPassengerReach = 10.0f;  // the waiting person to the middle of their stop
const Vec3 kPersonSize{0.5f, 1.75f, 0.5f};

std::string index(std::string_view list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

bool isTurn(std::string_view tag) {
    return tag == "TurnLeft" || tag == "TurnRight";
}

int setOf(JsonReader& r) {
    // 0 stands for a missing set; the file cannot write 0 itself, as the range starts at 1.
    return r.has("set") ? r.integer("set", 1, 2) : 0;
}

std::string zoneTag(JsonReader& r) {
    std::string tag = r.text("tag");
    // A tag passes on the first test that knows it. The two tags refused by name below have
    // another place in the file, and their messages say where.
    if (isTurn(tag) || tag == "sideWall" || !zone_tags::instructionText(tag).empty() ||
        zone_tags::isScriptedCityScene(tag)) {
        return tag;
    }
    if (tag == "Target") r.fail("tag", "checkpoints belong in \"checkpoints\"");
    if (tag == "park") r.fail("tag", "the \"park\" zone comes from the bay");
    r.fail("tag", "\"" + tag + "\" is not a turn, side-wall, instruction or scripted-scene tag");
}

void zones(JsonReader& r, CityLevelData& c) {
    for (JsonReader z : r.objects("zones")) {
        std::string tag = zoneTag(z);
        if (z.has("set") && !isTurn(tag))
            z.fail("set", "only turn zones, checkpoints and coins belong to a set");
        int set = setOf(z);
        Box b = box(z, {});
        if (!z.has("size")) z.fail("size", "missing");
        z.finish();
        // Both lists grow together: zoneSets[i] belongs to zones[i]. The side-wall zones that
        // parseCityLevel adds later keep to this too.
        c.level.zones.push_back({tag, b});
        c.zoneSets.push_back(set);
    }
}

// A coin is its centre [x, y, z], or { "pos": [x, y, z], "set": 1 or 2 }.
void coins(JsonReader& r, CityLevelData& c) {
    // Read as a raw array, since its entries may be arrays or objects and objects() would refuse
    // the first kind.
    const json& list = r.array("coins");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = index("coins", i);
        if (list[i].is_object()) {
            JsonReader coin(list[i], r.file(), path);
            c.level.coins.push_back(coin.vec3("pos", -kWorld, kWorld));
            c.coinSets.push_back(setOf(coin));
            coin.finish();
            continue;
        }
        // Outside the block above, `coin` is a function again, not the local reader. This form has
        // no place for a set, so the coin gets 0.
        c.level.coins.push_back(coin(list[i], r.file(), path));
        c.coinSets.push_back(0);
    }
}

Checkpoint checkpoint(JsonReader r) {
    Checkpoint c;
    c.box = box(r, {});
    if (!r.has("size")) r.fail("size", "missing");
    c.respawn = pose(r.object("respawn"));
    c.set = setOf(r);
    r.finish();
    return c;
}

Passenger passenger(JsonReader r) {
    Passenger p;
    p.pos = position(r);
    JsonReader stop = r.object("stop");
    p.stop = box(stop, {});
    if (!stop.has("size")) stop.fail("size", "missing");
    stop.finish();
    p.seconds = r.number("seconds", 0.5f, 10, p.seconds);
    // Whether this person exists is settled in checkCharacters(), because the characters are
    // parsed after the passengers.
    if (r.has("person")) p.person = r.text("person");
    r.finish();
    return p;
}

Character character(JsonReader r) {
    Character c;
    c.id = r.text("id");
    c.pose = {position(r), yaw(r)};
    c.shown = r.flag("shown", false);
    r.finish();
    return c;
}

// The City checks, on the route cut into segments.
class CityChecker {
public:
    explicit CityChecker(const CityLevelData& city)
        : city_(city), segments_(segmentsOf(city.level.route)) {
        // Running total of segment lengths: segments of 10, 5 and 8 m start at 0, 10 and 15.
        // Adding a segment's start to a distance within it gives the route length the checks
        // compare.
        float s = 0;
        for (const Segment& seg : segments_) {
            starts_.push_back(s);
            s += seg.length;
        }
    }

    void run() {
        // The order matters. After checkZones() a mid-point zone is known to be touched, so in
        // checkSets() a negative mid-point can only mean there is none; after checkCharacters() an
        // id is unique, so checkScenes() can take the first match.
        checkZones();
        checkCheckpoints();
        checkPassengers();
        checkSets();
        checkCharacters();
        checkScenes();
    }

private:
    [[noreturn]] void fail(const std::string& path, const std::string& reason) const {
        failAt(city_.level.file, path, reason);
    }

    // Route length at which the route first touches `box`; negative when it never does.
    float firstTouch(const Box& box) const {
        const Rect r = footprint(box);
        for (std::size_t i = 0; i < segments_.size(); ++i) {
            const Segment& s = segments_[i];
            if (segmentRect(s.a, s.b, r) > 0) continue;
            const P d = s.b - s.a;
            // Fraction of the segment at which it passes nearest the box's centre, held to its
            // ends. A segment from (0, 0) to (0, 20) that starts at 30 m, with a box centred on
            // (1, 12), gives 240 / 400 = 0.6, so the result is 42 m. A segment of no length would
            // divide by zero, hence the 0.
            const float t =
                s.length > 0
                    ? std::clamp((r.centre - s.a).dot(d) / (s.length * s.length), 0.0f, 1.0f)
                    : 0;
            return starts_[i] + t * s.length;
        }
        return -1;
    }

    // The segment nearest to p, and the route length of the nearest point on it.
    std::pair<std::size_t, float> nearest(P p) const {
        std::size_t best = 0;
        float bestDistance = std::numeric_limits<float>::max(), along = 0;
        for (std::size_t i = 0; i < segments_.size(); ++i) {
            const Segment& s = segments_[i];
            const float d = pointSegment(p, s.a, s.b);
            // Strictly less, so a point equally near two segments, such as one right on a corner,
            // goes to the earlier one. checkCheckpoints() then compares its yaw with the heading
            // of the leg that leads into the corner.
            if (d < bestDistance) {
                bestDistance = d;
                best = i;
                const P ab = s.b - s.a;
                // One division by the length here, not two: the dot product over the length is
                // already in metres along the segment, where firstTouch() wants a fraction.
                along =
                    starts_[i] +
                    (s.length > 0 ? std::clamp((p - s.a).dot(ab) / s.length, 0.0f, s.length) : 0);
            }
        }
        return {best, along};
    }

    float touchedOrFail(const Box& box, const std::string& path) const {
        const float s = firstTouch(box);
        if (s < 0) fail(path, "the route does not pass through it");
        return s;
    }

    void checkZones() const {
        const auto& zones = city_.level.zones;
        for (std::size_t i = 0; i < zones.size(); ++i) {
            // Only turn and side-wall zones may lie clear of the route.
            if (zones[i].tag != "sideWall" && !isTurn(zones[i].tag))
                touchedOrFail(zones[i].box, index("zones", i));
        }
    }

    void checkCheckpoints() const {
        float last = -1;
        for (std::size_t i = 0; i < city_.checkpoints.size(); ++i) {
            const Checkpoint& c = city_.checkpoints[i];
            const std::string path = index("checkpoints", i);
            const float s = touchedOrFail(c.box, path);
            // `last` starts at -1, so the first checkpoint passes even at route length 0 and i - 1
            // is not used for it. Two at the same length are refused as well.
            if (s <= last)
                fail(path, "the route reaches it before " + index("checkpoints", i - 1) +
                               "; list checkpoints in the order they are driven");
            last = s;
            const P at{c.respawn.pos.x, c.respawn.pos.z};
            const auto [segment, along] = nearest(at);
            const float off = pointSegment(at, segments_[segment].a, segments_[segment].b);
            if (off > kStartTolerance) {
                fail(path + ".respawn.pos",
                     "lies " + formatNumber(off) + " m from the route; at most 0.5 m");
            }
            const float heading = segments_[segment].heading;
            // The difference is wrapped first, so a yaw of 359 against a heading of 1 counts as 2
            // degrees and not 358.
            if (std::abs(wrapDegrees(c.respawn.yaw - heading)) > kStandstillTurnDegrees) {
                fail(path + ".respawn.yaw", "faces " + formatNumber(c.respawn.yaw) +
                                                " but the route runs at " + formatNumber(heading) +
                                                " there");
            }
        }
    }

    void checkPassengers() const {
        const auto& route = city_.level.route;
        float last = -1;
        for (std::size_t i = 0; i < city_.passengers.size(); ++i) {
            const Passenger& p = city_.passengers[i];
            const std::string path = index("passengers", i);
            const Rect stop = footprint(p.stop);
            float stopsAt = -1;
            // Waypoint w ends segment w - 1, so its route length is that segment's start plus its
            // length. The search begins at 1, so a stop at the first waypoint does not count, and
            // it ends at the first match.
            for (std::size_t w = 1; w < route.size() && stopsAt < 0; ++w) {
                if (route[w].drive == Drive::stop && stop.contains({route[w].x, route[w].z})) {
                    stopsAt = starts_[w - 1] + segments_[w - 1].length;
                }
            }
            if (stopsAt < 0) fail(path + ".stop", "the route has no \"stop\" waypoint in it");
            // Equal lengths fail too: two passengers cannot be served by the same stop waypoint.
            if (stopsAt <= last) {
                fail(path + ".stop", "the route stops here before " + index("passengers", i - 1) +
                                         "; list passengers in the order they are picked up");
            }
            last = stopsAt;
            const float reach = (P{p.pos.x, p.pos.z} - stop.centre).length();
            if (reach > kPassengerReach) {
                fail(path + ".pos", "lies " + formatNumber(reach) +
                                        " m from the middle of its stop; at most 10 m");
            }
        }
    }

    // Items of set 1 come before the mid-point on the route, items of set 2 after it,
    // and the mid-point swaps every kind of item that has a set: one it leaves alone
    // would show for good (set 1) or never (set 2).
    void checkSets() const {
        const auto& zones = city_.level.zones;
        float mid = -1;
        std::string midPath, midTag;
        for (std::size_t i = 0; i < zones.size() && mid < 0; ++i) {
            if (zone_tags::isMidpoint(zones[i].tag)) {
                mid = firstTouch(zones[i].box);
                midPath = index("zones", i);
                midTag = zones[i].tag;
            }
        }
        const unsigned swapped = zone_tags::sceneNeeds(midTag).sets;
        auto check = [&](int set, zone_tags::SetKind kind, float s, const std::string& path) {
            if (set == 0) return;
            // Tested before the kinds: without a mid-point there is no tag to ask what it swaps,
            // and the message names the missing zone instead.
            if (mid < 0)
                fail(path + ".set",
                     "a set needs the level's mid-point zone (\"L07Mid\" or \"L19Mid\")");
            if (!(swapped & kind)) {
                fail(path + ".set", "\"" + midTag + "\" does not swap " +
                                        std::string(zone_tags::nameOf(kind)) +
                                        "; leave out the set");
            }
            // Fails when set and side disagree. With the mid-point at 60 m, a set 1 item at 40 m
            // passes and a set 2 item there fails; one at exactly 60 m counts as after it.
            if ((set == 1) != (s < mid)) {
                fail(path, "set " + std::to_string(set) + " lies " +
                               (set == 1 ? "after" : "before") + " the mid-point (" + midPath +
                               "); the route passes set 1, the mid-point, then set 2");
            }
        };
        for (std::size_t i = 0; i < zones.size(); ++i) {
            check(city_.zoneSets[i], zone_tags::turnZones, firstTouch(zones[i].box),
                  index("zones", i));
        }
        for (std::size_t i = 0; i < city_.checkpoints.size(); ++i) {
            check(city_.checkpoints[i].set, zone_tags::checkpoints,
                  firstTouch(city_.checkpoints[i].box), index("checkpoints", i));
        }
        for (std::size_t i = 0; i < city_.level.coins.size(); ++i) {
            // A coin is a point without a footprint, so its place on the route is that of the
            // nearest route point, not of a first touch.
            const Vec3 c = city_.level.coins[i];
            check(city_.coinSets[i], zone_tags::coins, nearest({c.x, c.z}).second,
                  index("coins", i));
        }
    }

    void checkCharacters() const {
        // The first loop fills `ids` as well as testing them, so it has to finish before
        // passengers look up their person. An empty person means none was named and is skipped.
        std::set<std::string> ids;
        for (std::size_t i = 0; i < city_.characters.size(); ++i) {
            if (!ids.insert(city_.characters[i].id).second) {
                fail(index("characters", i) + ".id",
                     "\"" + city_.characters[i].id + "\" is used twice");
            }
        }
        for (std::size_t i = 0; i < city_.passengers.size(); ++i) {
            const std::string& person = city_.passengers[i].person;
            if (!person.empty() && !ids.contains(person)) {
                fail(index("passengers", i) + ".person",
                     "no character \"" + person + "\" in \"characters\"");
            }
        }
    }

    // Each scripted scene's zone finds the characters it acts on, as they must start,
    // and a mid-point finds both sets of every kind of item it swaps.
    void checkScenes() const {
        const auto& zones = city_.level.zones;
        for (std::size_t z = 0; z < zones.size(); ++z) {
            const std::string& tag = zones[z].tag;
            const zone_tags::SceneNeeds needs = zone_tags::sceneNeeds(tag);
            const std::string path = index("zones", z) + ".tag";
            for (const zone_tags::SceneFigure& figure : needs.figures) {
                const auto& cs = city_.characters;
                const auto c = std::find_if(cs.begin(), cs.end(),
                                            [&](const Character& c) { return c.id == figure.id; });
                if (c == cs.end()) {
                    fail(path, "\"" + tag + "\" needs the character \"" + std::string(figure.id) +
                                   "\" in \"characters\"");
                }
                // The error names the character's own field rather than the zone, with its index
                // taken from the iterator.
                if (c->shown != figure.shownAtStart) {
                    fail(index("characters", static_cast<std::size_t>(c - cs.begin())) + ".shown",
                         "\"" + c->id + "\" must start " +
                             (figure.shownAtStart ? "shown" : "hidden") + " for \"" + tag + "\"");
                }
            }
            // needs.sets is a bit mask with one bit for each kind; both sets of a swapped kind
            // must have at least one item.
            for (unsigned kind : {zone_tags::turnZones, zone_tags::checkpoints, zone_tags::coins}) {
                if (!(needs.sets & kind)) continue;
                for (int set = 1; set <= 2; ++set) {
                    if (itemsOfSet(static_cast<zone_tags::SetKind>(kind), set) == 0) {
                        fail(path, "\"" + tag + "\" swaps " +
                                       std::string(zone_tags::nameOf(
                                           static_cast<zone_tags::SetKind>(kind))) +
                                       " and the level has none of set " + std::to_string(set));
                    }
                }
            }
        }
    }

    int itemsOfSet(zone_tags::SetKind kind, int set) const {
        // Turn zones and coins keep their sets in parallel lists; a checkpoint carries its own, so
        // nullptr sends that kind to the count at the end.
        const std::vector<int>* sets = kind == zone_tags::turnZones ? &city_.zoneSets
                                       : kind == zone_tags::coins   ? &city_.coinSets
                                                                    : nullptr;
        if (sets) return static_cast<int>(std::count(sets->begin(), sets->end(), set));
        return static_cast<int>(std::count_if(city_.checkpoints.begin(), city_.checkpoints.end(),
                                              [&](const Checkpoint& c) { return c.set == set; }));
    }

    const CityLevelData& city_;
    std::vector<Segment> segments_;
    std::vector<float> starts_;  // route length at the start of each segment
};

}  // namespace

CityLevelData parseCityLevel(const std::string& text, const std::string& file,
                             const CarEnvelope& car, const Town& town) {
    json doc = parseJson(text, file);
    JsonReader r(doc, file, "");
    CityLevelData c;
    LevelData& level = c.level;
    level.file = file;
    level.title = r.text("title");
    level.ground = town.ground;
    // The position in this list becomes the enum value, so the names must stay in the order of
    // CityLight.
    c.light = static_cast<CityLight>(r.choice("light", {"day", "dusk"}));
    sharedFields(r, level, car);
    coins(r, c);
    zones(r, c);
    // Side-wall zones are derived from the walls, so this has to follow sharedFields(), and it
    // follows zones() so that indices in error messages still match the file's own list.
    for (const Wall& w : level.walls) {
        if (!w.sideWall) continue;
        level.zones.push_back({"sideWall", sideWallZoneFor(w)});
        c.zoneSets.push_back(0);
    }
    c.checkpoints = listOf<Checkpoint>(r, "checkpoints", checkpoint);
    c.passengers = listOf<Passenger>(r, "passengers", passenger);
    c.characters = listOf<Character>(r, "characters", character);
    r.finish();
    return c;
}

void validateCityLevel(const CityLevelData& city, const CarEnvelope& car, const Town& town) {
    // People are solid to the route check, as boxes 0.5 m square and 1.75 m high, and are named by
    // their field paths.
    std::vector<NamedSolid> solids = solidsOf(town);
    for (std::size_t i = 0; i < city.passengers.size(); ++i) {
        solids.push_back({index("passengers", i), Box{city.passengers[i].pos, 0, kPersonSize}});
    }
    for (std::size_t i = 0; i < city.characters.size(); ++i) {
        solids.push_back(
            {index("characters", i), Box{city.characters[i].pose.pos, 0, kPersonSize}});
    }
    validateLevel(city.level, car, solids);
    // The level 19 cut-scene flies round the town's burning building.
    const bool burning = std::any_of(town.buildings.begin(), town.buildings.end(),
                                     [](const Building& b) { return b.use == BuildingUse::fire; });
    for (std::size_t i = 0; i < city.level.zones.size() && !burning; ++i) {
        if (city.level.zones[i].tag == "L19Mid") {
            failAt(city.level.file, index("zones", i) + ".tag",
                   "\"L19Mid\" needs the town's burning building (a building of use \"fire\")");
        }
    }
    CityChecker(city).run();
}

std::string cityLevelFile(const std::string& dir, int index) {
    return classicLevelFile(dir, index);
}

std::string townFile(const std::string& dir) {
    return dir + "/town.json";
}

std::vector<CityLevelData> loadCityLevels(const std::string& dir, const CarEnvelope& car,
                                          const Town& town) {
    std::vector<CityLevelData> levels;
    for (int i = 0; i < kCityLevelCount; ++i) {
        const std::string file = cityLevelFile(dir, i);
        CityLevelData level = parseCityLevel(readTextFile(file), file, car, town);
        // The scripted scenes are tied to their level's number; each needs its zones.
        const int number = i + 1;
        // Holds views into the tags of `level`, so the zones must stay as they are while it is in
        // use.
        std::set<std::string_view> present;
        for (std::size_t z = 0; z < level.level.zones.size(); ++z) {
            const std::string& tag = level.level.zones[z].tag;
            const int owner = zone_tags::sceneLevel(tag);
            if (owner == 0) continue;
            if (owner != number) {
                failAt(file, index("zones", z) + ".tag",
                       "\"" + tag + "\" starts a scene of level " + std::to_string(owner));
            }
            present.insert(tag);
        }
        for (std::size_t c = 0; c < level.characters.size(); ++c) {
            const std::string& id = level.characters[c].id;
            // Goes from the figure to the scene that acts on it and from there to the level. A
            // figure of a level 19 scene in level 3 fails even if no zone of that scene is there.
            const std::string_view tag = zone_tags::sceneActingOn(id);
            const int owner = zone_tags::sceneLevel(tag);
            if (owner != 0 && owner != number) {
                failAt(file, index("characters", c) + ".id",
                       "\"" + id + "\" is a figure of the scene \"" + std::string(tag) +
                           "\" of level " + std::to_string(owner));
            }
        }
        // The reverse of the first check: it looks for scenes this level owns but has no zone for.
        for (std::string_view tag : zone_tags::scriptedCityScenes()) {
            if (zone_tags::sceneLevel(tag) == number && !present.contains(tag)) {
                failAt(file, "zones",
                       "level " + std::to_string(number) + " needs its scripted-scene zone \"" +
                           std::string(tag) + "\"");
            }
        }
        // Runs after the number checks, so a scene in the wrong level is reported as such before
        // its route is tested. The level is moved away next and must not be used after that.
        validateCityLevel(level, car, town);
        levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace content
