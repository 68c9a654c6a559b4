/*
 * Tests how city levels and the town they stand in are loaded. One test loads the shipped files
 * and checks what the levels hold; others take a small JSON document that loads, change it, and
 * compare the text of the resulting ContentError with the expected one. A level goes through
 * parseCityLevel and then validateCityLevel, which both need the largest car's envelope and a
 * town. The shipped town is shared between tests, so a test that needs a different one alters its
 * own copy.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "game/content/CarData.h"
#include "game/content/CityLevelData.h"
#include "game/content/JsonReader.h"
#include "game/content/TownData.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const std::string kCity = std::string(BAYLINE_CONTENT_DIR) + "/levels/city";
// Half the width and half the length of the largest car in metres, so the car is 1.84 m by 4.4 m.
// Fixed here so that a change to cars.json does not move the fixture's results.
const content::CarEnvelope kEnvelope{0.92f, 2.2f};

// Turns the outcome of a load into text for one comparison. Another exception type than
// ContentError passes through and fails the test, so a stray error cannot pass for a proper
// refusal.
std::string messageOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const content::ContentError& e) {
        return e.what();
    }
    return "(loaded)";
}

// The town file is parsed on the first call and kept for the later ones. If loadTown throws, the
// static stays unset and the next call tries again.
const content::Town& town() {
    static const content::Town loaded = content::loadTown(content::townFile(kCity));
    return loaded;
}

// Adds the straight distances between neighbouring waypoints in the ground plane, so a climb adds
// nothing for its height. A route of none or one gives 0; the fixture below, nine steps of 4 m,
// would give 36.
double routeLength(const content::LevelData& level) {
    double length = 0;
    for (std::size_t i = 1; i < level.route.size(); ++i) {
        length += std::hypot(level.route[i].x - level.route[i - 1].x,
                             level.route[i].z - level.route[i - 1].z);
    }
    return length;
}

// Every level proves its route against the town's solids and its own for the largest car.
TEST(ShippedCity, EveryLevelLoadsAndItsRouteClearsTheTown) {
    // The envelope comes from the shipped cars, not from kEnvelope, so a larger car in cars.json
    // is tried against the shipped levels at once.
    auto cars = content::loadCars(std::string(BAYLINE_CONTENT_DIR) + "/cars.json");
    auto levels = content::loadCityLevels(kCity, content::envelopeOf(cars), town());
    // Stops the test on a wrong count, because the table below reaches up to levels[19].
    ASSERT_EQ(levels.size(), 20u);
    using L = const content::CityLevelData&;
    struct Case {
        int level;
        std::function<bool(L)> holds;
        const char* what;
    } cases[] = {
        {1, [](L l) { return l.level.barriers.size() == 1; }, "a ticket barrier"},
        {4, [](L l) { return l.checkpoints.size() >= 3; }, "checkpoints"},
        {5, [](L l) { return l.passengers.size() == 1 && l.level.bay.size.y >= 7.5f; },
         "passenger to the bus stop"},
        {6, [](L l) { return l.level.bay.pos.y > 3.0f; }, "bay on the upper deck"},
        {7, [](L l) { return l.checkpoints.front().set == 1 && l.checkpoints.back().set == 2; },
         "two sets"},
        {7, [](L l) { return l.passengers.front().person == "l07Midpointman"; },
         "the roadside man is the fare"},
        {9, [](L l) { return l.level.route.back().drive == content::Drive::reverse; },
         "reverse finish"},
        {12, [](L l) { return l.level.bay.size.y > 7.0f; }, "parallel bay"},
        {17, [](L l) { return l.level.barriers.size() == 3; }, "three barriers"},
        {19, [](L l) { return l.coinSets.front() == 1 && l.coinSets.back() == 2; },
         "two sets of coins"},
        {20,
         [](L l) {
             return l.level.route.back().drive == content::Drive::reverse &&
                    l.level.bay.size.x <= 2.5f;
         },
         "tight reverse finish"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(c.holds(levels[c.level - 1])) << c.level << ": " << c.what;
    int dusk = 0;
    for (const auto& l : levels) {
        EXPECT_FALSE(l.level.coins.empty()) << l.level.file;
        // 30 to 120 s for a careful driver: between walking pace and a town's 30 km/h.
        EXPECT_GT(routeLength(l.level), 60) << l.level.file;
        // In metres: 60 m in 30 s is 2 m/s, and 600 m at 30 km/h (8.33 m/s) takes 72 s.
        EXPECT_LT(routeLength(l.level), 600) << l.level.file;
        dusk += l.light == content::CityLight::dusk;
    }
    EXPECT_GE(dusk, 4);
    EXPECT_LE(dusk, 10);
}

// A small level in the real town: east along the north avenue past a banner and a
// checkpoint, a stop for a passenger, then into a bay on the road.
json baseLevel() {
    // Yaw 90 faces along +x: x climbs from -80 to -44 in steps of 4 m while z stays at 126.25. In
    // driving order come the banner at -77, the checkpoint at -70, the passenger's stop at -60
    // (route[5]) and the bay at -44 (route[9]). The cases below edit by these indexes and
    // distances, so a change here can change their messages.
    return json::parse(R"({
      "title": "Fixture", "light": "day",
      "start": { "pos": [-80, 0, 126.25], "yaw": 90 },
      "bay": { "pos": [-44, 0, 126.25], "yaw": 90, "size": [2.6, 5.2], "facing": "noseIn" },
      "coins": [ [-66, 0.7, 126.25] ],
      "zones": [ { "tag": "FollowCheckpoints", "pos": [-77, 0, 126.25], "yaw": 90, "size": [6, 2.5, 2] } ],
      "checkpoints": [ { "pos": [-70, 0, 126.25], "yaw": 90, "size": [6, 3, 2],
                         "respawn": { "pos": [-70, 0, 126.25], "yaw": 90 } } ],
      "passengers": [ { "pos": [-60, 0.15, 123.25],
                        "stop": { "pos": [-60, 0, 126.25], "yaw": 90, "size": [3.2, 2, 6] }, "seconds": 1.5 } ],
      "characters": [ { "id": "Waiter", "pos": [-52, 0.15, 123.5], "yaw": 0, "shown": true } ],
      "route": [ [-80, 126.25], [-76, 126.25], [-72, 126.25], [-68, 126.25], [-64, 126.25],
                 [-60, 126.25, "stop"], [-56, 126.25], [-52, 126.25], [-48, 126.25], [-44, 126.25, "slow"] ] })");
}

// Runs both stages inside one messageOf, so a case need not know whether the parser or the
// validator refuses it. The document becomes text again so that it passes through the parser.
std::string loadFixture(const json& doc) {
    return messageOf([&] {
        auto level = content::parseCityLevel(doc.dump(), "fixture.json", kEnvelope, town());
        content::validateCityLevel(level, kEnvelope, town());
    });
}

// The broken cases prove something only while the unedited fixture loads, which is tested here.
// The calls stand outside messageOf, so a ContentError fails the test directly.
TEST(CityLevelLoader, BaseFixtureLoads) {
    auto level = content::parseCityLevel(baseLevel().dump(), "fixture.json", kEnvelope, town());
    content::validateCityLevel(level, kEnvelope, town());
    ASSERT_EQ(level.checkpoints.size(), 1u);
    EXPECT_FLOAT_EQ(level.checkpoints[0].respawn.pos.x, -70);
    ASSERT_EQ(level.characters.size(), 1u);
    EXPECT_TRUE(level.characters[0].shown);
    // The fixture gives no ground; the level takes it from the town passed in.
    EXPECT_EQ(level.level.ground.size.x, town().ground.size.x);
}

// The expected messages include measured values that follow from the fixture: a respawn at z 124
// is 126.25 - 124 = 2.25 m from the route, and a passenger at z 110 is 16.25 m from the middle of
// the stop. Rewording a message in the loader means changing it here too.
TEST(CityLevelLoader, BrokenFilesNameFileFieldAndReason) {
    // Lies at x -56, between the stop and the bay, so the checkpoint at -70 comes before it and
    // one moved to -50 comes after. Appended to the fixture's zones it becomes zones[1], the index
    // the messages give.
    const json mid = json::parse(
        R"({ "tag": "L07Mid", "pos": [-56, 0, 126.25], "yaw": 90, "size": [6, 2.5, 2] })");
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        const char* message;
    } cases[] = {
        {"checkpoint off the route", [](json& d) { d["checkpoints"][0]["pos"][2] = 110; },
         "fixture.json: checkpoints[0]: the route does not pass through it"},
        {"checkpoints out of order",
         [](json& d) {
             // The copy goes in front and moves to x -50 with its respawn. The list then reads
             // -50, -70 while the route meets -70 first.
             d["checkpoints"].insert(d["checkpoints"].begin(), d["checkpoints"][0]);
             d["checkpoints"][0]["pos"][0] = -50;
             d["checkpoints"][0]["respawn"]["pos"][0] = -50;
         },
         "fixture.json: checkpoints[1]: the route reaches it before checkpoints[0]; list "
         "checkpoints in the order "
         "they are driven"},
        {"respawn beside the route",
         [](json& d) { d["checkpoints"][0]["respawn"]["pos"][2] = 124; },
         "fixture.json: checkpoints[0].respawn.pos: lies 2.25 m from the route; at most 0.5 m"},
        {"respawn facing back", [](json& d) { d["checkpoints"][0]["respawn"]["yaw"] = 270; },
         "fixture.json: checkpoints[0].respawn.yaw: faces 270 but the route runs at 90 there"},
        {"passenger stop without a stop",
         [](json& d) { d["route"][5] = json::parse("[-60, 126.25]"); },
         "fixture.json: passengers[0].stop: the route has no \"stop\" waypoint in it"},
        {"passenger far from their stop",
         [](json& d) { d["passengers"][0]["pos"] = json::parse("[-60, 0.15, 110]"); },
         "fixture.json: passengers[0].pos: lies 16.25 m from the middle of its stop; at most 10 m"},
        {"misspelt tag", [](json& d) { d["zones"][0]["tag"] = "Followcheckpoints"; },
         "fixture.json: zones[0].tag: \"Followcheckpoints\" is not a turn, side-wall, instruction "
         "or scripted-scene "
         "tag"},
        {"checkpoint as a zone", [](json& d) { d["zones"][0]["tag"] = "Target"; },
         "fixture.json: zones[0].tag: checkpoints belong in \"checkpoints\""},
        {"banner off the route", [](json& d) { d["zones"][0]["pos"][2] = 100; },
         "fixture.json: zones[0]: the route does not pass through it"},
        {"a set of 3",
         [](json& d) { d["coins"][0] = json::parse(R"({ "pos": [-66, 0.7, 126.25], "set": 3 })"); },
         "fixture.json: coins[0].set: 3 is out of range 1 to 2"},
        {"a set on a banner", [](json& d) { d["zones"][0]["set"] = 1; },
         "fixture.json: zones[0].set: only turn zones, checkpoints and coins belong to a set"},
        {"a set without a mid-point", [](json& d) { d["checkpoints"][0]["set"] = 1; },
         "fixture.json: checkpoints[0].set: a set needs the level's mid-point zone (\"L07Mid\" or "
         "\"L19Mid\")"},
        {"set 2 before the mid-point",
         [&](json& d) {
             d["zones"].push_back(mid);
             d["checkpoints"][0]["set"] = 2;
         },
         "fixture.json: checkpoints[0]: set 2 lies before the mid-point (zones[1]); the route "
         "passes set 1, the "
         "mid-point, then set 2"},
        {"set 1 after the mid-point",
         [&](json& d) {
             d["zones"].push_back(mid);
             d["checkpoints"].push_back(d["checkpoints"][0]);
             d["checkpoints"][1]["pos"][0] = d["checkpoints"][1]["respawn"]["pos"][0] = -50;
             d["checkpoints"][1]["set"] = 1;
         },
         "fixture.json: checkpoints[1]: set 1 lies after the mid-point (zones[1]); the route "
         "passes "
         "set 1, the mid-point, then set 2"},
        {"a set of a kind the mid-point leaves alone",
         [&](json& d) {
             d["zones"].push_back(mid);
             // x -50 is past the mid-point, the right side for set 2, so what is left to refuse is
             // the kind: this mid-point does not swap coins.
             d["coins"][0] = json::parse(R"({ "pos": [-50, 0.7, 126.25], "set": 2 })");
         },
         "fixture.json: coins[0].set: \"L07Mid\" does not swap coins; leave out the set"},
        {"a mid-point without a second set",
         [&](json& d) {
             d["zones"].push_back(mid);
             // The level gets the figure of the level 7 scene and a set 1 checkpoint on the
             // correct side. What it still lacks is a turn zone of set 1, so the message names the
             // mid-point and not the checkpoint.
             d["characters"][0]["id"] = "l07Midpointman";
             d["checkpoints"][0]["set"] = 1;
         },
         "fixture.json: zones[1].tag: \"L07Mid\" swaps turn zones and the level has none of set 1"},
        {"a scene without its character", [](json& d) { d["zones"][0]["tag"] = "TaxiCall"; },
         "fixture.json: zones[0].tag: \"TaxiCall\" needs the character \"l07Midpointman\" in "
         "\"characters\""},
        {"a character the scene cannot change",
         [](json& d) {
             d["zones"][0]["tag"] = "Level1TriggerPointForCharactersAnimation";
             d["characters"][0]["id"] = "Level1CharacterToShow";
         },
         "fixture.json: characters[0].shown: \"Level1CharacterToShow\" must start hidden for "
         "\"Level1TriggerPointForCharactersAnimation\""},
        {"a passenger who is nobody", [](json& d) { d["passengers"][0]["person"] = "Nobody"; },
         "fixture.json: passengers[0].person: no character \"Nobody\" in \"characters\""},
        {"two characters of one name",
         [](json& d) { d["characters"].push_back(d["characters"][0]); },
         "fixture.json: characters[1].id: \"Waiter\" is used twice"},
        {"unknown light", [](json& d) { d["light"] = "dawn"; },
         "fixture.json: light: \"dawn\" is not one of day, dusk"},
        {"Classic's night", [](json& d) { d["night"] = true; },
         "fixture.json: night: unknown field"},
    };
    for (const auto& c : cases) {
        json doc = baseLevel();
        c.breakIt(doc);
        EXPECT_EQ(loadFixture(doc), c.message) << c.what;
    }
}

// The town is as solid to a route as the level's own walls.
TEST(CityLevelLoader, ABayAgainstTheKerbFailsOnTheTown) {
    // Start, bay and route shift together by 1.65 m, so they still agree with each other. The
    // car's side, 0.92 m from its middle, moves from z 125.33 to 123.68 and meets the pavement.
    // The respawn stays at 126.25, beyond its 0.5 m limit, so the expected message also depends on
    // the solids being reported first.
    json doc = baseLevel();
    doc["start"]["pos"][2] = 124.6;
    doc["bay"]["pos"][2] = 124.6;
    // A waypoint is [x, z] with an optional flag, so z is at index 1; in a pos it is at index 2.
    for (auto& w : doc["route"]) w[1] = 124.6;
    // The pavement's index depends on the shipped town, so the pattern takes any number there.
    // MatchesRegex must match the whole message.
    EXPECT_THAT(loadFixture(doc),
                testing::MatchesRegex("fixture\\.json: town\\.json pavements\\[[0-9]+\\]: touches "
                                      "the parked car at the end of the route"));
}

// The fire's cut-scene flies round the town's burning building; a town without one
// cannot play it.
TEST(CityLevelLoader, TheFireNeedsTheTownsBurningBuilding) {
    content::Town unburnt = town();
    std::erase_if(unburnt.buildings,
                  [](const auto& b) { return b.use == content::BuildingUse::fire; });
    json doc = baseLevel();
    doc["zones"].push_back(json::parse(
        R"({ "tag": "L19Mid", "pos": [-60, 0, 126.25], "yaw": 90, "size": [6, 2.5, 6] })"));
    // loadFixture uses the shipped town, so both stages are spelled out here with the altered one.
    EXPECT_EQ(messageOf([&] {
                  auto level =
                      content::parseCityLevel(doc.dump(), "fixture.json", kEnvelope, unburnt);
                  content::validateCityLevel(level, kEnvelope, unburnt);
              }),
              "fixture.json: zones[1].tag: \"L19Mid\" needs the town's burning building (a "
              "building of use "
              "\"fire\")");
}

// Scripted scenes belong to their level, and each of those levels carries its zones.
TEST(CityLevelLoader, ScenesStayInTheirLevel) {
    // These rules depend on a level's number, which the lone fixture does not have. They are tried
    // by loading a copy of the shipped folder with one file changed.
    fs::path dir = fs::temp_directory_path() / "bayline_city_levels_test";
    struct Case {
        const char* file;
        std::function<void(json&)> breakIt;
        std::string message;
    } cases[] = {
        {"03.json", [](json& d) { d["zones"][0]["tag"] = "TaxiCall"; },
         "03.json: zones[0].tag: \"TaxiCall\" starts a scene of level 7"},
        {"03.json",
         [](json& d) {
             // If the key is missing, operator[] adds it as null and push_back turns that into an
             // array. Expecting characters[0] relies on the shipped level 3 having no characters.
             d["characters"].push_back(json::parse(
                 R"({ "id": "Level19FirePlaceCharacter", "pos": [0, 0.15, 0], "yaw": 0 })"));
         },
         "03.json: characters[0].id: \"Level19FirePlaceCharacter\" is a figure of the scene "
         "\"L19Mid\" of level 19"},
        {"06.json",
         [](json& d) {
             auto& zones = d["zones"];
             for (auto it = zones.begin(); it != zones.end(); ++it) {
                 if ((*it)["tag"] == "Level6TriggerPointForCharacters") {
                     // Erasing invalidates the iterator, so the loop has to end here. If no zone
                     // had this tag, the folder would load and the case would fail on "(loaded)".
                     zones.erase(it);
                     break;
                 }
             }
         },
         "06.json: zones: level 6 needs its scripted-scene zone "
         "\"Level6TriggerPointForCharacters\""},
    };
    for (const auto& c : cases) {
        // By default fs::copy treats an existing file as an error, so the folder left by the
        // previous case or an interrupted run must go first.
        fs::remove_all(dir);
        fs::copy(kCity, dir);
        json doc = json::parse(std::ifstream(dir / c.file));
        c.breakIt(doc);
        // The unnamed stream closes at the end of this statement, so the text is written out
        // before the loader reads it.
        std::ofstream(dir / c.file) << doc.dump();
        EXPECT_EQ(messageOf([&] { content::loadCityLevels(dir.string(), kEnvelope, town()); }),
                  (dir / c.message).string())
            << c.file;
    }
    fs::remove_all(dir);
}

// A town with one of everything it may hold.
json baseTown() {
    // The ramp runs 22.6 m, from z -30 to -7.4, and climbs 3.2 m: 1:7.06, just within the limit of
    // 1:7. Raised to 5 m it becomes 1:4.52. The ground reaches 50 m each way from the origin, so a
    // tree at x 80 is outside.
    return json::parse(R"({
      "title": "Fixture town", "ground": { "pos": [0, 0, 0], "size": [100, 100] },
      "pavements": [ { "pos": [10, 0, 10], "size": [20, 0.15, 3] } ],
      "buildings": [ { "use": "hospital", "pos": [10, 0, 20], "yaw": 180, "size": [20, 12.8, 14], "tone": 2 } ],
      "walls": [ { "kind": "hedge", "pos": [-10, 0.15, 0], "size": [0.6, 1, 10] } ],
      "props": [ { "kind": "tree", "pos": [-20, 0.15, 5] } ],
      "markings": [ { "kind": "crossing", "pos": [0, 0, 0], "size": [4, 7] } ],
      "lawns": [ { "pos": [20, 0.15, -20], "size": [10, 10] } ],
      "ramps": [ { "from": [30, 0, -30], "to": [30, 3.2, -7.4], "width": 4.5 } ],
      "decks": [ { "pos": [30, 0, 3], "size": [20, 3.2, 20] } ] })");
}

TEST(TownLoader, BrokenTownsNameFileFieldAndReason) {
    // Writes a real file because loadTown takes a path, and that path opens each message. The
    // cases overwrite the same file in turn.
    auto loadTownText = [](const json& doc) {
        return messageOf([&] {
            fs::path file = fs::temp_directory_path() / "bayline_town_test.json";
            std::ofstream(file) << doc.dump();
            content::loadTown(file.string());
        });
    };
    ASSERT_EQ(loadTownText(baseTown()), "(loaded)");
    const std::string file = (fs::temp_directory_path() / "bayline_town_test.json").string();
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        std::string message;
    } cases[] = {
        {"unknown use", [](json& d) { d["buildings"][0]["use"] = "castle"; },
         ": buildings[0].use: \"castle\" is not one of plain, shop, cafe, mall, school, hospital, "
         "fire"},
        {"tone out of range", [](json& d) { d["buildings"][0]["tone"] = 6; },
         ": buildings[0].tone: 6 is out of range 0 to 5"},
        {"pavement without a size", [](json& d) { d["pavements"][0].erase("size"); },
         ": pavements[0].size: missing"},
        {"flat marking given a height",
         [](json& d) { d["markings"][0]["size"] = json::parse("[4, 0.1, 7]"); },
         ": markings[0].size: expected 2 numbers"},
        {"a tree off the ground", [](json& d) { d["props"][0]["pos"][0] = 80; },
         ": props[0]: lies outside the ground"},
        {"a steep ramp", [](json& d) { d["ramps"][0]["to"][1] = 5; },
         ": ramps[0].to: gradient 1:4.52 is steeper than 1:7"},
    };
    for (const auto& c : cases) {
        json doc = baseTown();
        c.breakIt(doc);
        EXPECT_EQ(loadTownText(doc), file + c.message) << c.what;
    }
    fs::remove(file);
}

// The solids come in the order pavements, buildings, walls, props, which is why index 3 is the
// tree. Their names drop the folder of the town file, and a level's message quotes them when its
// route touches the town.
TEST(TownLoader, TheSolidsOfATownAreNamedAndATreeIsItsTrunk) {
    content::Town t = content::parseTown(baseTown().dump(), "dir/town.json");
    auto solids = content::solidsOf(t);
    ASSERT_EQ(solids.size(),
              4u);  // pavement, building, hedge, tree; paint, grass, ramps and decks are not
    EXPECT_EQ(solids[0].name, "town.json pavements[0]");
    EXPECT_EQ(solids[3].name, "town.json props[0]");
    EXPECT_FLOAT_EQ(solids[3].box.size.x, 0.4f);
}

}  // namespace
