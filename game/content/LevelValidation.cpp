/*
 * Checks a level's route by geometry seen from above and stops at the first failure.
 * validateLevel() builds one Checker, whose constructor turns the solids into named footprints and
 * the route into segments with headings; the checks then run over those two lists and the level
 * itself. The route needs at least two waypoints, because some checks take the first or last
 * segment without testing that there is one. Spacing is checked first, so the later checks work on
 * segments with a real length and a meaningful heading. fail() does not return, so code after it
 * can rely on the failed condition being false.
 */
#include "game/content/LevelValidation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/content/JsonReader.h"
#include "game/content/ParkRule.h"
#include "game/content/RouteGeometry.h"

namespace content {

namespace {

using namespace route_geometry;

// A solid thing the car must keep clear of, with the field that placed it.
struct Solid {
    std::string path;
    Rect rect;
};

// Builds the field path used in messages, counting from 0: "walls" and 2 give walls[2].
std::string index(std::string_view list, std::size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// The level's own solids come before the shared ones, so they are also reported first. A ticket
// barrier adds its housing without the arm, since a route through the lane would otherwise fail
// the clearance check.
std::vector<Solid> solidsOf(const LevelData& level, const std::vector<NamedSolid>& shared) {
    std::vector<Solid> out;
    for (std::size_t i = 0; i < level.walls.size(); ++i) {
        const Wall& w = level.walls[i];
        // A side wall is represented by its zone instead of its box, so clearance is measured to
        // the zone.
        out.push_back({index("walls", i), footprint(w.sideWall ? sideWallZoneFor(w) : w.box)});
    }
    for (std::size_t i = 0; i < level.obstacles.size(); ++i) {
        out.push_back({index("obstacles", i), footprint(level.obstacles[i].box)});
    }
    for (std::size_t i = 0; i < level.props.size(); ++i) {
        out.push_back({index("props", i), footprint(level.props[i].box)});
    }
    for (std::size_t i = 0; i < level.barriers.size(); ++i) {
        out.push_back({index("barriers", i), footprint(housing(level.barriers[i]))});
    }
    for (std::size_t i = 0; i < level.zones.size(); ++i) {
        // Other zones stay out of the list: a turn zone, for one, has to be driven through.
        if (level.zones[i].tag == "sideWall") {
            out.push_back({index("zones", i), footprint(level.zones[i].box)});
        }
    }
    for (const NamedSolid& s : shared) out.push_back({s.name, footprint(s.box)});
    return out;
}

class Checker {
public:
    // Keeps references to the level and the car, so both must outlive the Checker.
    Checker(const LevelData& level, const CarEnvelope& car, const std::vector<NamedSolid>& shared)
        : level_(level), car_(car), solids_(solidsOf(level, shared)), segments_(segmentsOf(level.route)) {}

    void run() {
        checkSpacing();
        checkStart();
        checkTurns();
        checkEnd();
        checkGround();
        checkClearance();
        checkCoins();
        checkBarriers();
        checkTurnZones();
    }

private:
    [[noreturn]] void fail(const std::string& path, const std::string& reason) const {
        failAt(level_.file, path, reason);
    }
    static std::string waypoint(std::size_t i) { return index("route", i); }
    std::string m(float v) const { return formatNumber(v) + " m"; }

    // The car stands still at waypoint i (between segments i-1 and i).
    bool standstill(std::size_t i) const {
        const auto& r = level_.route;
        // Both ends of the route count as standstills. Returning here also keeps the lookups below
        // in range, as the first waypoint has no segment before it and the last has none after it.
        if (i == 0 || i + 1 >= r.size()) return true;
        // A change between forward and reverse implies a halt even where the waypoint is not
        // marked as a stop.
        return r[i].drive == Drive::stop || segments_[i - 1].reverse != segments_[i].reverse;
    }

    void checkSpacing() const {
        for (std::size_t i = 0; i < segments_.size(); ++i) {
            float l = segments_[i].length;
            // Segment i ends at waypoint i + 1, so that one is blamed. The message spells out both
            // limits and has to change along with the constants.
            if (l < kMinWaypointGap || l > kMaxWaypointGap) {
                fail(waypoint(i + 1), "lies " + m(l) + " from the previous waypoint; keep 0.3 to 8 m");
            }
        }
    }

    void checkStart() const {
        P start{level_.start.pos.x, level_.start.pos.z};
        float gap = (segments_.front().a - start).length();
        if (gap > kStartTolerance) fail(waypoint(0), "lies " + m(gap) + " from the start pose");
        // The difference is wrapped before it is compared: heading 10 against yaw 350 counts as 20
        // degrees, not 340.
        float turn = std::abs(wrapDegrees(segments_.front().heading - level_.start.yaw));
        if (turn > kStandstillTurnDegrees) {
            fail(waypoint(1), "the first segment needs heading " +
                                  formatNumber(segments_.front().heading) +
                                  " but the car starts at yaw " + formatNumber(level_.start.yaw));
        }
    }

    // At a rolling waypoint the corner must fit an arc of kMinTurnRadius within the
    // neighbouring segments (half of each, all of it next to a standstill); where the car
    // stands still the heading can change only by the chord of an arc.
    void checkTurns() const {
        for (std::size_t i = 1; i < segments_.size(); ++i) {
            const Segment& in = segments_[i - 1];
            const Segment& out = segments_[i];
            float turn = std::abs(wrapDegrees(out.heading - in.heading));
            if (standstill(i)) {
                if (turn > kStandstillTurnDegrees) {
                    fail(waypoint(i), "the heading changes by " + formatNumber(turn) +
                                          " degrees where the car stands still");
                }
                // No arc is driven through a standstill, so the radius test does not apply.
                continue;
            }
            // Nearly straight on; skipping it keeps the tangent used as a divisor below away from
            // zero.
            if (turn < 0.5f) continue;
            // An arc touches both segments at the same distance from the corner, radius * tan(turn
            // / 2). Half a segment is offered because the corner at its other end may need the
            // rest.
            float reachIn = standstill(i - 1) ? in.length : in.length / 2;
            float reachOut = standstill(i + 1) ? out.length : out.length / 2;
            // A 90 degree corner between two 8 m segments with rolling far ends has a reach of 4 m
            // and a radius of 4 / tan(45) = 4 m, which is too tight. With standstills at both far
            // ends the reach and the radius are 8 m, which passes.
            float radius = std::min(reachIn, reachOut) / std::tan(turn * engine::kDegToRad / 2);
            // The millimetre of slack lets a corner laid out for exactly the minimum radius
            // survive float rounding.
            if (radius < kMinTurnRadius - 1e-3f) {
                fail(waypoint(i), "turns on a radius of " + m(radius) + "; the car needs " +
                                      m(kMinTurnRadius));
            }
        }
    }

    void checkEnd() const {
        std::size_t last = level_.route.size() - 1;
        const Segment& final = segments_.back();
        const float heading = final.heading * engine::kDegToRad;
        // The car is taken to stand centred on the last waypoint, facing as it does on the last
        // segment.
        const CarOnGround parked{{final.b.x, final.b.z}, {std::sin(heading), std::cos(heading)}, car_.halfWidth,
                                 car_.halfLength};
        if (!standsInBay(level_.bay, parked, kBaySpare)) {
            P bay{level_.bay.pos.x, level_.bay.pos.z};
            // standsInBay() answers only yes or no, so the heading is measured again to choose the
            // message. If the heading is within the limit, a corner must be too near the lines.
            const float off = std::abs(wrapDegrees(final.heading - parkedHeading(level_.bay)));
            if (off > kParkAlignDegrees) {
                fail(waypoint(last), "the car ends facing " + formatNumber(off) + " degrees off the bay's " +
                                         (level_.bay.facing == Facing::reverseIn ? "reverse-in" : "nose-in") +
                                         " heading; at most 15");
            }
            fail(waypoint(last), "the largest car parked here is not inside the bay's lines with " +
                                     m(kBaySpare) + " to spare (" + m((final.b - bay).length()) +
                                     " from the bay centre)");
        }
        // The route line ends at the car's centre, so the clearance check does not cover the full
        // length of the parked car. This rectangle does.
        Rect car{final.b, final.heading, car_.halfWidth, car_.halfLength};
        for (const Solid& s : solids_) {
            if (rectRect(car, s.rect) < kBaySpare) {
                fail(s.path, "touches the parked car at the end of the route");
            }
        }
    }

    void checkGround() const {
        // The ground has no yaw and its size.y runs along z. A rectangle is convex, so once all
        // waypoints lie inside, the segments between them do too.
        Rect ground{{level_.ground.pos.x, level_.ground.pos.z}, 0, level_.ground.size.x / 2,
                    level_.ground.size.y / 2};
        for (std::size_t i = 0; i < level_.route.size(); ++i) {
            if (!ground.contains({level_.route[i].x, level_.route[i].z})) {
                fail(waypoint(i), "lies outside the ground");
            }
        }
    }

    void checkClearance() const {
        // Distances are taken from the line of the car's centre: a half-width of 0.9 m means
        // keeping 1.2 m.
        float keep = car_.halfWidth + kRouteClearance;
        for (const Solid& s : solids_) {
            for (std::size_t i = 0; i < segments_.size(); ++i) {
                float d = segmentRect(segments_[i].a, segments_[i].b, s.rect);
                if (d < keep) {
                    fail(s.path, "lies " + m(d) + " from the route (" + waypoint(i) + " to " +
                                     waypoint(i + 1) + "); keep " + m(keep));
                }
            }
        }
    }

    // Measures to the nearest segment, not the nearest waypoint, so a coin midway between two
    // waypoints still counts as on the route.
    float routeDistance(P p) const {
        float best = std::numeric_limits<float>::max();
        for (const Segment& s : segments_) best = std::min(best, pointSegment(p, s.a, s.b));
        return best;
    }

    void checkCoins() const {
        for (std::size_t i = 0; i < level_.coins.size(); ++i) {
            float d = routeDistance({level_.coins[i].x, level_.coins[i].z});
            if (d > kCoinReach) {
                fail(index("coins", i), "lies " + m(d) + " from the route; at most 1.5 m");
            }
        }
    }

    void checkBarriers() const {
        for (std::size_t b = 0; b < level_.barriers.size(); ++b) {
            Rect zone = footprint(waitZone(level_.barriers[b]));
            bool waits = false;
            // The search starts at 1, so a stop at the first waypoint does not satisfy a barrier.
            // One later stop in the zone is enough.
            for (std::size_t i = 1; i < level_.route.size(); ++i) {
                waits |= level_.route[i].drive == Drive::stop &&
                         zone.contains({level_.route[i].x, level_.route[i].z});
            }
            if (!waits) {
                fail(index("barriers", b),
                     "the route has no \"stop\" waypoint in the waiting zone before the arm");
            }
        }
    }

    // Each turn zone is tied to the first segment that touches it; later passes are not
    // considered. From there the heading changes are summed until they make a turn, the lookahead
    // runs out or the car stands still.
    void checkTurnZones() const {
        for (std::size_t z = 0; z < level_.zones.size(); ++z) {
            const Zone& zone = level_.zones[z];
            if (zone.tag != "TurnLeft" && zone.tag != "TurnRight") continue;
            Rect rect = footprint(zone.box);
            // The segment count stands for "not found", and any other value ends the search loop.
            std::size_t first = segments_.size();
            for (std::size_t i = 0; i < segments_.size() && first == segments_.size(); ++i) {
                if (segmentRect(segments_[i].a, segments_[i].b, rect) == 0) first = i;
            }
            std::string path = index("zones", z);
            if (first == segments_.size()) fail(path, "the route does not pass through it");
            float turned = 0, travelled = 0;
            int direction = 0;  // +1 right, -1 left
            for (std::size_t i = first + 1; i < segments_.size() && direction == 0; ++i) {
                // Adds the whole segment before the corner, so the distance runs from the start of
                // the touching segment, not from the zone. With 8 m segments the corners at 8, 16
                // and 24 m are looked at, but not the one at 32 m.
                travelled += segments_[i - 1].length;
                if (travelled > kTurnLookahead || standstill(i)) break;
                // The changes are signed: right bends of 20, 20 and 20 degrees become a right turn
                // at the third, while 30 right and 30 left cancel out.
                turned += wrapDegrees(segments_[i].heading - segments_[i - 1].heading);
                if (std::abs(turned) >= kTurnDegrees) direction = turned > 0 ? 1 : -1;
            }
            int wanted = zone.tag == "TurnRight" ? 1 : -1;
            if (direction == 0) fail(path, "no turn follows it within 25 m of route");
            if (direction != wanted) {
                fail(path, "\"" + zone.tag + "\" is followed by a " +
                               (direction > 0 ? "right" : "left") + " turn");
            }
        }
    }

    const LevelData& level_;
    const CarEnvelope& car_;
    std::vector<Solid> solids_;
    // segments_[i] joins waypoints i and i + 1, so there is one segment fewer than there are
    // waypoints.
    std::vector<Segment> segments_;
};

}  // namespace

void validateLevel(const LevelData& level, const CarEnvelope& car, const std::vector<NamedSolid>& shared) {
    Checker(level, car, shared).run();
}

}  // namespace content
