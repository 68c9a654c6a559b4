/*
 * Tests the loading of the classic levels and of the cars. The shipped files must load and show
 * the intended progression of levels, settings and prices. After that, small edits to a valid
 * document must be refused with an exact ContentError text that names the file, the field and the
 * reason. A level goes through parseLevel and then validateLevel, while rules that depend on a
 * level's number are reached by loading a whole folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "game/content/CarData.h"
#include "game/content/JsonReader.h"
#include "game/content/LevelValidation.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

const std::string kContent = BAYLINE_CONTENT_DIR;
// Built from kContent, so it must stay below it: constants in one file are initialised from top to
// bottom.
const std::string kClassic = kContent + "/levels/classic";
// Half the width and half the length of the largest car. Messages quote it doubled, as 1.84 x 4.4,
// and distances beside the route build on the 0.92.
const content::CarEnvelope kEnvelope{0.92f, 2.2f};

// Gives the refusal's text, or "(loaded)" when nothing was thrown. Exceptions of other types pass
// through and fail the test.
std::string messageOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const content::ContentError& e) {
        return e.what();
    }
    return "(loaded)";
}

TEST(ShippedContent, EveryClassicLevelLoadsAndPassesValidationForTheLargestCar) {
    auto cars = content::loadCars(kContent + "/cars.json");
    auto levels = content::loadClassicLevels(kClassic, content::envelopeOf(cars));
    ASSERT_EQ(levels.size(), 30u);
    // The progression shows in the data: level number, then what it must hold.
    struct Case {
        // Counted from 1, so level 30 is levels[29]; the ASSERT above keeps that index valid. For
        // level 24, a bay 2.4 m wide less 1.8 m leaves 0.6 m, or 0.3 m a side, and the limit of
        // 0.61 leaves room for float rounding.
        int level;
        std::function<bool(const content::LevelData&)> holds;
        const char* what;
    } cases[] = {
        {4, [](auto& l) { return l.obstacles.size() >= 3 + 2; }, "slalom cones"},
        {6, [](auto& l) { return l.route.back().drive == content::Drive::reverse; }, "reverse finish"},
        {7, [](auto& l) { return l.night; }, "night"},
        {10, [](auto& l) { return l.bay.size.y > 6.0f; }, "parallel bay"},
        {11, [](auto& l) { return l.barriers.size() == 1; }, "ticket barrier"},
        {17, [](auto& l) { return !l.ramps.empty() && l.bay.pos.y > 1.0f; }, "bay on a deck"},
        {24, [](auto& l) { return l.bay.size.x - 1.8f <= 0.61f; }, "0.3 m margins"},
        {25, [](auto& l) { return l.barriers.size() == 2 && !l.ramps.empty(); }, "two barriers, ramp"},
        {30, [](auto& l) { return l.route.back().drive == content::Drive::reverse; }, "reverse finish"},
        {1, [](auto& l) { return l.ground.surface == content::Surface::asphalt; }, "an open-air lot"},
        {14, [](auto& l) { return l.ground.surface == content::Surface::concrete; }, "a concrete yard"},
    };
    for (const auto& c : cases) EXPECT_TRUE(c.holds(levels[c.level - 1])) << c.level << ": " << c.what;
    for (const auto& l : levels) EXPECT_FALSE(l.coins.empty()) << l.file;
    // Every setting shows on several lots; the school is where the player starts.
    std::map<content::Setting, int> lots;
    for (const auto& l : levels) ++lots[l.setting];
    EXPECT_EQ(lots.size(), 6u);
    // Six settings with at least four lots each account for 24 of the 30 levels; the other six may
    // fall anywhere.
    for (auto [setting, count] : lots)
        EXPECT_GE(count, 4) << "setting " << static_cast<int>(setting);
    EXPECT_EQ(levels[0].setting, content::Setting::school);
}

TEST(ShippedContent, CarsFollowTheShowroomOrder) {
    auto cars = content::loadCars(kContent + "/cars.json");
    ASSERT_EQ(cars.size(), 4u);
    float bars[4][4] = {{0.3f, 0.5f, 0.2f, 0.4f}, {0.5f, 0.6f, 0.4f, 0.6f},
                        {0.7f, 0.8f, 0.5f, 0.7f}, {0.8f, 1.0f, 0.7f, 0.8f}};
    for (int i = 0; i < 4; ++i) {
        const auto& s = cars[i].specs;
        // Compared exactly, without a tolerance, so a bar changed in cars.json must be changed in
        // the table as well. The columns are in this order: speed, brake, acceleration, handling.
        EXPECT_EQ((std::vector<float>{s.speed, s.brake, s.acceleration, s.handling}),
                  (std::vector<float>(bars[i], bars[i] + 4)))
            << cars[i].name;
        if (i > 0) {
            EXPECT_GT(cars[i].price, cars[i - 1].price) << cars[i].name;
        }
    }
    EXPECT_EQ(cars[0].price, 0);
}

// A small valid level: straight into a bay 20 m ahead.
json baseLevel() {
    // Yaw 0 faces along +z, and the route runs straight from z 0 to 20. In the bay the largest car
    // has 1.3 - 0.92 = 0.38 m to spare on each side and 2.6 - 2.2 = 0.4 m at each end. There are
    // no zones, barriers, ramps or props, so a case that needs one adds the list itself.
    return json::parse(R"({
      "title": "Fixture", "ground": { "pos": [0, 0, 10], "size": [30, 50] },
      "start": { "pos": [0, 0, 0], "yaw": 0 },
      "bay": { "pos": [0, 0, 20], "yaw": 0, "size": [2.6, 5.2], "facing": "noseIn" },
      "walls": [ { "pos": [0, 0, 24], "yaw": 90, "size": [0.3, 1, 10] } ],
      "obstacles": [ { "kind": "cone", "pos": [2.5, 0, 10] } ],
      "coins": [ [0, 0.7, 10] ],
      "route": [ [0, 0], [0, 4], [0, 8], [0, 12], [0, 16], [0, 20, "slow"] ] })");
}

// Covers both stages, so a case passes whichever of them gives the expected message.
std::string loadFixture(const json& doc) {
    return messageOf([&] {
        auto level = content::parseLevel(doc.dump(), "fixture.json", kEnvelope);
        content::validateLevel(level, kEnvelope);
    });
}

TEST(LevelLoader, BaseFixtureLoadsWithDerivedZones) {
    auto level = content::parseLevel(baseLevel().dump(), "fixture.json", kEnvelope);
    content::validateLevel(level, kEnvelope);
    ASSERT_EQ(level.zones.size(), 1u);  // the wall's side-wall zone
    EXPECT_EQ(level.zones[0].tag, "sideWall");
    // The wall is 10 m long and the zone made from it 0.2 m longer.
    EXPECT_FLOAT_EQ(level.zones[0].box.size.z, 10.2f);
    // The park zone is the bay's painted rectangle; the car at the route's end stands in it.
    const content::Box zone = content::parkZoneOf(level.bay);
    EXPECT_FLOAT_EQ(zone.size.x, 2.6f);
    EXPECT_FLOAT_EQ(zone.size.z, 5.2f);
    EXPECT_EQ(level.bay.facing, content::Facing::noseIn);
}

TEST(LevelLoader, BrokenFilesNameFileFieldAndReason) {
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        const char* message;
    } cases[] = {
        {"missing field", [](json& d) { d.erase("bay"); }, "fixture.json: bay: missing"},
        {"wrong type", [](json& d) { d["obstacles"][0]["pos"] = "here"; },
         "fixture.json: obstacles[0].pos: expected 3 numbers"},
        {"out of range", [](json& d) { d["bay"]["size"][0] = 1.2; },
         "fixture.json: bay.size[0]: width 1.2 is out of range 2 to 3.5"},
        {"misspelt field", [](json& d) { d["obstacles"][0]["cout"] = true; },
         "fixture.json: obstacles[0].cout: unknown field"},
        {"unknown kind", [](json& d) { d["obstacles"][0]["kind"] = "tree"; },
         "fixture.json: obstacles[0].kind: \"tree\" is not one of cone, bollard, parkedCar, "
         "barrier, pillar"},
        {"City-only tag",
         [](json& d) {
             // City levels know this tag, but a classic level takes just the three the message
             // lists.
             d["zones"] =
                 json::parse(R"([{"tag": "Target", "pos": [0, 0, 8], "size": [4, 2, 2]}])");
         },
         "fixture.json: zones[0].tag: \"Target\" is not one of TurnLeft, TurnRight, sideWall"},
        {"bad waypoint flag", [](json& d) { d["route"][2] = json::parse(R"([0, 8, "fast"])"); },
         "fixture.json: route[2][2]: expected \"slow\", \"stop\" or \"reverse\""},
        {"route misses the bay", [](json& d) { d["route"][5] = json::parse("[1, 20]"); },
         "fixture.json: route[5]: the largest car parked here is not inside the bay's lines with 0.1 m to spare "
         "(1 m from the bay centre)"},
        {"no facing", [](json& d) { d["bay"].erase("facing"); }, "fixture.json: bay.facing: missing"},
        {"unknown paving", [](json& d) { d["ground"]["surface"] = "sand"; },
         "fixture.json: ground.surface: \"sand\" is not one of asphalt, concrete"},
        {"reverse bay driven nose in", [](json& d) { d["bay"]["facing"] = "reverseIn"; },
         "fixture.json: route[5]: the car ends facing 180 degrees off the bay's reverse-in heading; at most 15"},
        {"bay too small for the largest car", [](json& d) { d["bay"]["size"] = json::parse("[2, 5.2]"); },
         "fixture.json: bay.size: 2 x 5.2 is too small for the largest car (1.84 x 4.4)"},
        {"coin off the route", [](json& d) { d["coins"][0] = json::parse("[4, 0.7, 10]"); },
         "fixture.json: coins[0]: lies 4 m from the route; at most 1.5 m"},
        {"obstacle on the route",
         [](json& d) { d["obstacles"][0]["pos"] = json::parse("[0.5, 0, 10]"); },
         "fixture.json: obstacles[0]: lies 0.35 m from the route (route[2] to route[3]); keep 1.22 "
         "m"},
        {"turn tighter than the car", [](json& d) { d["route"][4] = json::parse("[2.5, 13.5]"); },
         "fixture.json: route[3]: turns on a radius of 2.57 m; the car needs 5 m"},
        {"route away from the start", [](json& d) { d["start"]["pos"][0] = 1.0; },
         "fixture.json: route[0]: lies 1 m from the start pose"},
        {"turn arrow on a straight",
         [](json& d) {
             // The route goes straight on from z 4 to its end at 20, so the arrow has no turn to
             // announce.
             d["zones"] =
                 json::parse(R"([{"tag": "TurnLeft", "pos": [0, 0, 4], "size": [4, 2, 2]}])");
         },
         "fixture.json: zones[0]: no turn follows it within 25 m of route"},
        {"barrier passed without stopping",
         [](json& d) { d["barriers"] = json::parse(R"([{"pos": [0, 0, 14]}])"); },
         "fixture.json: barriers[0]: the route has no \"stop\" waypoint in the waiting zone before "
         "the arm"},
        {"unknown setting", [](json& d) { d["setting"] = "zoo"; },
         "fixture.json: setting: \"zoo\" is not one of town, school, mall, harbour, hospital, "
         "station"},
        {"ramp too steep",
         [](json& d) { d["ramps"] = json::parse(R"([{"from": [8, 0, 0], "to": [8, 2, 10]}])"); },
         "fixture.json: ramps[0].to: gradient 1:5 is steeper than 1:7"},
    };
    for (const auto& c : cases) {
        json doc = baseLevel();
        c.breakIt(doc);
        EXPECT_EQ(loadFixture(doc), c.message) << c.what;
    }
}

TEST(LevelLoader, SyntaxErrorsAndMissingFilesNameTheFile) {
    EXPECT_EQ(messageOf([] { content::parseLevel("{\n  \"title\": ,\n}", "broken.json", kEnvelope); }),
              "broken.json: line 2, column 12: not valid JSON");
    EXPECT_EQ(messageOf([] { content::loadLevel("/nonexistent/01.json", kEnvelope); }),
              "/nonexistent/01.json: cannot open the file");
}

// What the parser itself refuses names the field as well: a number beyond any range in
// a level or the cars (the configuration's test has its own), a list far longer than a level needs,
// a nesting too deep, a file too large.
TEST(ContentFiles, NumbersBeyondAnyRangeOverlongListsAndHugeFilesNameTheirPlace) {
    // Swaps the first match only. If the text is not found, EXPECT_NE reports it and the text
    // comes back unchanged, because replace would throw when given npos.
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    // Edited as text, since a json value cannot hold 1e999. dump writes no spaces and sorts the
    // keys, so the first "yaw":0 belongs to the bay, ahead of the start. The cars are read as the
    // file is written, which is why their search text has a space after the colon.
    const std::string level = baseLevel().dump();
    const std::string cars = content::readTextFile(kContent + "/cars.json");
    json longList = baseLevel();
    // One entry more than the limit of 1000.
    for (int i = 0; i < 1001; ++i)
        longList["props"].push_back({{"kind", "tree"}, {"pos", {40, 0, 0}}});
    // Takes the place of the coin's three numbers; 40 brackets pass the limit of 32 levels by
    // themselves.
    std::string deep = std::string(40, '[') + std::string(40, ']');
    struct Case {
        const char* what;
        std::function<void()> load;
        std::string message;
    } cases[] = {
        {"number in a level",
         [&] {
             content::parseLevel(replaced(level, "[2.5,0,10]", "[2.5,1e999,10]"), "fixture.json",
                                 kEnvelope);
         },
         "fixture.json: obstacles[0].pos[1]: 1e999 is beyond the range of a number"},
        {"number in a field",
         [&] {
             content::parseLevel(replaced(level, "\"yaw\":0", "\"yaw\":-1e999"), "fixture.json",
                                 kEnvelope);
         },
         "fixture.json: bay.yaw: -1e999 is beyond the range of a number"},
        {"number in the cars",
         [&] {
             content::parseCars(replaced(cars, "\"price\": 0", "\"price\": 1e999"), "cars.json");
         },
         "cars.json: cars[0].price: 1e999 is beyond the range of a number"},
        {"a list too long",
         [&] { content::parseLevel(longList.dump(), "fixture.json", kEnvelope); },
         "fixture.json: props: holds 1001 entries; at most 1000"},
        {"nested too deep",
         [&] {
             content::parseLevel(replaced(level, "[0,0.7,10]", deep), "fixture.json", kEnvelope);
         },
         "fixture.json: "
         "coins[0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0][0]"
         "[0][0][0]: "
         "nested deeper than 32 levels"},
        {"a huge file",
         [&] {
             // One byte over the limit. Blank text is not valid JSON either, so the message shows
             // that the size is checked before the syntax.
             content::parseLevel(std::string(content::kMaxFileBytes + 1, ' '), "fixture.json",
                                 kEnvelope);
         },
         "fixture.json: is 8388609 bytes; a data file holds at most 8388608"},
    };
    for (const auto& c : cases) EXPECT_EQ(messageOf(c.load), c.message) << c.what;
}

TEST(LevelLoader, NightAndTutorialFlagsMustMatchTheLevelNumber) {
    // Works on a copy so that the shipped files stay untouched. Level 3 is otherwise valid, and
    // the flag clashes with its number, which a single parsed fixture would not have.
    fs::path dir = fs::temp_directory_path() / "bayline_levels_test";
    fs::remove_all(dir);
    fs::copy(kClassic, dir);
    json doc = json::parse(std::ifstream(dir / "03.json"));
    doc["night"] = true;
    // The stream is a temporary, closed at the end of the statement and so before the folder is
    // loaded.
    std::ofstream(dir / "03.json") << doc.dump();
    EXPECT_EQ(messageOf([&] { content::loadClassicLevels(dir.string(), kEnvelope); }),
              (dir / "03.json").string() + ": night: only levels 7 and 8 are night levels; expected false");
    fs::remove_all(dir);
}

// The shipped cars serve as the valid document here, so the indexes and limits in the messages
// belong to them. The oversized price is the largest unsigned 64-bit number; the message must show
// it in full, not as the -1 it would become in a signed one.
TEST(CarLoader, BrokenCarFilesNameFileFieldAndReason) {
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        const char* message;
    } cases[] = {
        {"first car not free", [](json& d) { d["cars"][0]["price"] = 100; },
         "cars.json: cars[0].price: the first car is the free one; expected 0"},
        {"three cars", [](json& d) { d["cars"].erase(3); },
         "cars.json: cars: expected 4 cars, found 3"},
        {"price beyond 64 bits", [](json& d) { d["cars"][1]["price"] = 18446744073709551615ull; },
         "cars.json: cars[1].price: 18446744073709551615 is out of range 0 to 1000000"},
        {"spec bar over 1", [](json& d) { d["cars"][2]["specs"]["brake"] = 1.5; },
         "cars.json: cars[2].specs.brake: 1.5 is out of range 0 to 1"},
        {"turns wider than levels allow",
         [](json& d) { d["cars"][1]["handling"]["maxSteerAngle"] = 22; },
         "cars.json: cars[1].handling.maxSteerAngle: the car turns on 6.44 m; levels need 5 m at "
         "most"},
        {"roof off its cabin", [](json& d) { d["cars"][0]["cabin"]["roofShift"] = 0.5; },
         "cars.json: cars[0].cabin.roofShift: 0.5 is out of range -0.4 to 0.4"},
        {"bonnet under the sill", [](json& d) { d["cars"][3]["body"]["noseDrop"] = 0.5; },
         "cars.json: cars[3].body.noseDrop: 0.5 is out of range 0 to 0.37"},
        {"spokes", [](json& d) { d["cars"][2]["spokes"] = 40; },
         "cars.json: cars[2].spokes: 40 is out of range 3 to 12"},
    };
    std::string text = content::readTextFile(kContent + "/cars.json");
    for (const auto& c : cases) {
        // Parsed again for each case, so one edit does not carry over into the next.
        json doc = json::parse(text);
        c.breakIt(doc);
        EXPECT_EQ(messageOf([&] { content::parseCars(doc.dump(), "cars.json"); }), c.message) << c.what;
    }
}

}  // namespace
