#pragma once
// Readers of the parts every level format shares (content/README.md), for the loaders of
// each mode. Each reads one field or object, checks it and fails with the file, the path
// of the field and the reason.
#include <string>
#include <string_view>
#include <vector>

#include "game/content/JsonReader.h"
#include "game/content/LevelData.h"

namespace content::level_fields {

float yaw(JsonReader& r);                          // "yaw", 0 when absent
engine::Vec3 position(JsonReader& r);              // "pos"
Box box(JsonReader& r, engine::Vec3 defaultSize);  // "pos", "yaw", "size"
Ground ground(JsonReader r);
Pose pose(JsonReader r);
Bay bay(JsonReader r);
Wall wall(JsonReader r);
Obstacle obstacle(JsonReader r);
TicketBarrier ticketBarrier(JsonReader r);
Prop prop(JsonReader r);
Ramp ramp(JsonReader r);
Deck deck(JsonReader r);
std::vector<Waypoint> route(JsonReader& r);  // "route", required
// A coin's centre, [x, y, z], the element `path` of a "coins" array.
engine::Vec3 coin(const nlohmann::json& value, const std::string& file, const std::string& path);

// The fields every mode's level has: "start", "bay" (which the largest car, `car`, must
// fit), "walls", "obstacles", "barriers", "props", "ramps", "decks", "route".
void sharedFields(JsonReader& r, LevelData& level, const CarEnvelope& car);

// Every object of the array `key` (absent: none), read by `parse`.
template <class T, class Parse>
std::vector<T> listOf(JsonReader& r, std::string_view key, Parse parse) {
    std::vector<T> out;
    for (auto& item : r.objects(key)) out.push_back(parse(item));
    return out;
}

}  // namespace content::level_fields
