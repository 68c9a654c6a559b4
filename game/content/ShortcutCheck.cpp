/*
 * Tries a set of straight drives from the start towards the bay and throws on the first that
 * neither follows the route nor hits anything. checkNoShortcut() pairs three starting points with
 * each target, skips drives that stay near the route, and sweeps the car along the others as one
 * long rectangle tested against the footprints from stoppers().
 */
#include "game/content/ShortcutCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/content/JsonReader.h"
#include "game/content/RouteGeometry.h"

namespace content {

namespace {

using namespace route_geometry;

// Footprints of what stops a car for good: walls (side walls with their zones, as
// touching one ends the run), bollards, parked cars and pillars, every prop but kerbs (a
// tree by its trunk), the ticket barriers' posts and closed arms, and the decks.
std::vector<Rect> stoppers(const LevelData& level) {
    std::vector<Rect> out;
    for (const Wall& w : level.walls) out.push_back(footprint(w.sideWall ? sideWallZoneFor(w) : w.box));
    for (const Obstacle& o : level.obstacles) {
        if (o.kind != ObstacleKind::cone && o.kind != ObstacleKind::barrier) out.push_back(footprint(o.box));
    }
    for (const Prop& p : level.props) {
        if (p.kind == PropKind::kerb) continue;
        Rect r = footprint(p.box);
        // Leaves a trunk 0.4 m square, so a drive can pass between two trees whose crowns meet.
        if (p.kind == PropKind::tree) r.halfAcross = r.halfAlong = 0.2f;
        out.push_back(r);
    }
    for (const TicketBarrier& b : level.barriers) {
        out.push_back(footprint(housing(b)));
        // This rectangle has no size; it only lends its frame to place the arm.
        const Rect lane{{b.pos.x, b.pos.z}, b.yaw, 0, 0};
        // The arm reaches further on one side: for a width of 3 it is 3.35 m long, centred 0.175 m
        // across, and spans -1.5 to 1.85.
        out.push_back({lane.world({0.175f, 0}), b.yaw, (b.width + 0.35f) / 2, 0.06f});
    }
    for (const Deck& d : level.decks) out.push_back(footprint(d.box));
    return out;
}

std::string at(P p) { return "(" + formatNumber(p.x) + ", " + formatNumber(p.z) + ")"; }

}  // namespace

void checkNoShortcut(const LevelData& level, const CarEnvelope& car) {
    const std::vector<Segment> route = segmentsOf(level.route);
    auto routeDistance = [&](P p) {
        float best = std::numeric_limits<float>::max();
        for (const Segment& s : route) best = std::min(best, pointSegment(p, s.a, s.b));
        return best;
    };
    const P start{level.start.pos.x, level.start.pos.z};
    const Rect startFrame{start, level.start.yaw, 0, 0};
    const Rect bay = footprint(parkZoneOf(level.bay));
    std::vector<P> targets = {bay.centre};
    // These targets lie a quarter of the bay's full width, then of its length, to either side of
    // the centre.
    for (float across : {-0.25f, 0.25f}) targets.push_back(bay.world({across * bay.halfAcross * 2, 0}));
    for (float along : {-0.25f, 0.25f}) targets.push_back(bay.world({0, along * bay.halfAlong * 2}));
    for (const Waypoint& w : level.route) {
        const P p{w.x, w.z};
        if ((p - bay.centre).length() <= kShortcutApproach) targets.push_back(p);
    }
    const std::vector<Rect> solids = stoppers(level);
    for (float step : {0.0f, -kShortcutSidestep, kShortcutSidestep}) {
        const P from = startFrame.world({step, 0});
        for (const P to : targets) {
            const float length = (to - from).length();
            // Start and target coincide, so there is no direction to normalise below.
            if (length < 0.01f) continue;
            // Points lie about 0.5 m apart, so a 10 m drive is cut into 20 steps. At least one
            // step keeps the division below valid.
            const int samples = std::max(1, static_cast<int>(length / 0.5f));
            float strays = 0;
            for (int i = 0; i <= samples; ++i) strays = std::max(strays, routeDistance(from + (to - from) * (float(i) / samples)));
            // The farthest sample decides: a single point more than 3 m off makes the drive a
            // possible shortcut.
            if (strays <= kShortcutReach) continue;
            // The car driven from `from` until its centre reaches `to`, nose and tail included.
            const P dir = (to - from) * (1 / length);
            // Serves as both the centre's offset and the half length. For a 20 m drive and a half
            // length of 2.2 m it is 11.1, so the rectangle runs from the start to 22.2 m, half a
            // car beyond the target.
            const float reach = (length + car.halfLength) / 2;
            const Rect drive{from + dir * reach, std::atan2(dir.x, dir.z) * kRadToDeg, car.halfWidth, reach};
            const bool stopped = std::any_of(solids.begin(), solids.end(), [&](const Rect& s) { return rectRect(drive, s) <= 0; });
            if (!stopped) {
                failAt(level.file, "route", "a straight drive from " + at(from) + " to " + at(to) +
                                                " reaches the bay without the route; close it with walls, hedges or parked cars");
            }
        }
    }
}

}  // namespace content
