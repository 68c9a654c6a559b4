// The four cars of the car file as they are drawn: each within its triangle budget and
// about its collision box, which stays the body box of the data, and each with a side
// view of its own.
#include <gtest/gtest.h>

#include <array>

#include "engine/graphics/CarGeometry.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "game/content/CarData.h"
#include "game/scenes/PlayerCarBuilder.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

const std::vector<content::CarData>& cars() {
    static const auto loaded = content::loadCars(std::string(BAYLINE_CONTENT_DIR) + "/cars.json");
    return loaded;
}

class CarLookTest : public testing_support::EngineFixture {};

int trianglesUnder(const Object& o) {
    int n = 0;
    for (const auto* r : o.getComponents<MeshRenderer>())
        n += r->shape.custom ? r->shape.custom->geometry.triangleCount() : 2;
    for (const Object* c : o.children()) {
        if (c->name != "ParkedSign") n += trianglesUnder(*c);
    }
    return n;
}

TEST_F(CarLookTest, EachCarKeepsItsBodyBoxAndItsBudget) {
    const ScenePalette palette = ScenePalette::make();
    for (const content::CarData& data : cars()) {
        const PlayerCar car = buildPlayerCar(engine(), data, palette);
        EXPECT_LE(trianglesUnder(*car.root), 3000) << data.name;
        // The collider is the body and cabin as the data measures them.
        const auto* box = car.root->getComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        const content::CarShape& s = data.shape;
        EXPECT_NEAR(box->size().x, s.width, 1e-5f) << data.name;
        EXPECT_NEAR(box->size().y, s.height + s.cabinHeight, 1e-5f) << data.name;
        EXPECT_NEAR(box->size().z, s.length, 1e-5f) << data.name;
        // The model fills it: only mirrors reach out to the sides, bumpers a hand past the ends.
        const CarGeometry g = carGeometry(carModelShape(s));
        for (const Geometry* part : {&g.paint, &g.glass, &g.trim}) {
            for (const MeshVertex& v : part->vertices()) {
                ASSERT_LE(std::abs(v.position.z), s.length / 2 + 0.06f) << data.name;
                ASSERT_LE(v.position.y, box->center().y + box->size().y / 2 + 0.02f) << data.name;
                ASSERT_LE(std::abs(v.position.x), s.width / 2 + 0.16f) << data.name;
            }
        }
    }
}

// The height of the painted body along the car, in 24 stations from nose to tail;
// stations between the model's own rings take the line between their neighbours.
std::array<float, 24> sideView(const content::CarShape& s) {
    std::array<float, 24> top{};
    const CarGeometry g = carGeometry(carModelShape(s));
    for (const MeshVertex& v : g.paint.vertices()) {
        if (std::abs(v.position.x) > s.width / 2) continue;  // the mirrors reach out past the body
        const int station = std::clamp(int((0.5f - v.position.z / s.length) * 24), 0, 23);
        top[std::size_t(station)] = std::max(top[std::size_t(station)], v.position.y);
    }
    for (std::size_t i = 1; i + 1 < top.size(); ++i) {
        if (top[i] > 0) continue;
        std::size_t next = i + 1;
        while (next + 1 < top.size() && top[next] == 0) ++next;
        top[i] = lerp(top[i - 1], top[next], 1.0f / float(next - i + 1));
    }
    return top;
}

TEST_F(CarLookTest, TheFourCarsDifferInSilhouette) {
    for (std::size_t a = 0; a < cars().size(); ++a) {
        for (std::size_t b = a + 1; b < cars().size(); ++b) {
            const auto one = sideView(cars()[a].shape), other = sideView(cars()[b].shape);
            float difference = 0;
            for (std::size_t i = 0; i < one.size(); ++i)
                difference += std::abs(one[i] - other[i]) / one.size();
            EXPECT_GT(difference, 0.1f)
                << cars()[a].name << " and " << cars()[b].name << " look alike from the side";
        }
    }
}

}  // namespace
