// Geometry built in code: shapes face outwards, mirrored pieces still do, equal vertices
// weld into one, and the same triangles always get the same key (the renderer uploads
// each distinct mesh once).
#include <gtest/gtest.h>

#include <functional>

#include "engine/graphics/GeometryShapes.h"
#include "engine/graphics/SceneryGeometry.h"

namespace {

using namespace engine;

// The middle of the bounding box, not the average of the vertices, so a side with many vertices
// does not pull it over. The start values are reversed extremes that the first vertex replaces.
Vec3 centreOf(const Geometry& g) {
    Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
    for (const MeshVertex& v : g.vertices()) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y),
              std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y),
              std::max(hi.z, v.position.z)};
    }
    return (lo + hi) * 0.5f;
}

// Triangles of a convex solid whose winding turns them towards its inside.
int inwardTriangles(const Geometry& g) {
    const Vec3 centre = centreOf(g);
    const auto& v = g.vertices();
    const auto& i = g.indices();
    int inward = 0;
    // Written as k + 2 < size so that an empty index list ends the loop at once; size - 2 would
    // wrap round in unsigned arithmetic.
    for (std::size_t k = 0; k + 2 < i.size(); k += 3) {
        const Vec3 a = v[i[k]].position, b = v[i[k + 1]].position, c = v[i[k + 2]].position;
        // The winding alone gives this normal: corners (0,0,0), (0,0,1), (1,0,0) in that order
        // yield (0,1,0), facing up.
        const Vec3 n = (b - a).cross(c - a);
        // A triangle with practically no area has no direction to test.
        if (n.length() < 1e-9f) continue;
        // In a convex solid the line from the centre to a face's middle always leaves through that
        // face, so a normal pointing against it faces inwards. A hollow or bent shape could fail
        // this without being wrong.
        if (n.dot((a + b + c) / 3 - centre) <= 0) ++inward;
        // One bad triangle can be counted twice, here and above. The callers compare with zero, so
        // only whether there is any matters.
        if (n.normalized().dot(v[i[k]].normal) <= 0) ++inward;  // the stored normal agrees
    }
    return inward;
}

TEST(GeometryShapes, SolidsFaceOutwardsWhateverTheirPlacing) {
    // Moved and turned on all three axes, so a shape that is right only at the origin or along the
    // axes is caught.
    const Placement turned{{1, 2, 3}, Quat::euler(0.3f, 1.1f, -0.4f)};
    struct Case {
        const char* what;
        std::function<void(Geometry&)> make;
    } cases[] = {
        {"box",
         [&](Geometry& g) {
             addBox(g, turned, {1, 2, 3}, {});
         }},
        {"box by the metre",
         [&](Geometry& g) {
             addBox(g, turned, {4, 1, 2}, {}, 0.5f);
         }},
        {"column", [&](Geometry& g) { addColumn(g, turned, 0.5f, 0.3f, 2, 8, {}); }},
        {"cone", [&](Geometry& g) { addColumn(g, turned, 0.5f, 0, 2, 8, {}); }},
        {"lump",
         [&](Geometry& g) {
             addLump(g, turned, {1, 0.7f, 1}, 0.2f, 7, {});
         }},
        {"extrusion",
         [&](Geometry& g) {
             addExtrusion(g, turned, {{0, 0}, {1, 0}, {1, 1}, {0, 1.5f}}, 2, {});
         }},
        {"extrusion wound the other way",
         [&](Geometry& g) {
             // The outline of the case before in reverse order; addExtrusion has to face outwards
             // whichever way its outline runs.
             addExtrusion(g, turned, {{0, 1.5f}, {1, 1}, {1, 0}, {0, 0}}, 2, {});
         }},
        {"mirrored",
         [&](Geometry& g) {
             Geometry one;
             addExtrusion(one, turned, {{0, 0}, {1, 0}, {1, 1}}, 2, {});
             // Mirroring turns every triangle's winding round, so mirroredX() must also swap the
             // corner order and flip the normals to keep the faces outward.
             g = one.mirroredX();
         }},
    };
    for (const auto& c : cases) {
        Geometry g;
        c.make(g);
        // An empty mesh has no inward triangles and would pass the next check without being
        // tested.
        ASSERT_FALSE(g.empty()) << c.what;
        EXPECT_EQ(inwardTriangles(g), 0) << c.what;
    }
}

TEST(GeometryShapes, WeldingMergesOnlyVerticesEqualInEveryField) {
    Geometry g;
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    const Vec3 up{0, 1, 0};
    // Two triangles sharing an edge, its two corners given twice.
    const std::uint32_t a = g.addVertex({{0, 0, 0}, up, {}, red}),
                        b = g.addVertex({{1, 0, 0}, up, {}, red});
    const std::uint32_t c = g.addVertex({{0, 0, 1}, up, {}, red});
    const std::uint32_t b2 = g.addVertex({{1, 0, 0}, up, {}, red}),
                        c2 = g.addVertex({{0, 0, 1}, up, {}, red});
    const std::uint32_t d = g.addVertex({{1, 0, 1}, up, {}, blue});
    // Same place and normal as d but another colour. Of the seven vertices b2 and c2 merge into b
    // and c, which leaves five: a, b, c and both versions of d.
    const std::uint32_t dAgainInRed = g.addVertex({{1, 0, 1}, up, {}, red});
    g.addTriangle(a, c, b);
    g.addTriangle(b2, c2, d);
    g.addTriangle(b2, c2, dAgainInRed);
    const Geometry w = g.welded();
    EXPECT_EQ(w.vertices().size(), 5u)
        << "the repeated corners merge, the other colour stays apart";
    // Welding may renumber vertices but must keep the triangles and their order, so the loop can
    // compare corner by corner. With a different count it would read past the end.
    ASSERT_EQ(w.indices().size(), g.indices().size());
    for (std::size_t i = 0; i < g.indices().size(); ++i) {
        const MeshVertex &was = g.vertices()[g.indices()[i]], &is = w.vertices()[w.indices()[i]];
        EXPECT_EQ(was.position, is.position);
        // Blue is 1 on the blue corner and 0 on the red ones, so this one channel shows whether
        // the two were mixed up.
        EXPECT_EQ(was.color.b, is.color.b);
    }
}

TEST(GeometryShapes, TheSameTrianglesGetTheSameKey) {
    // Every call builds a new mesh, so equal keys can come only from equal contents, not from a
    // shared object. The seed changes the crown and with it the key.
    auto tree = [](unsigned seed) { return makeCustomMesh(treeGeometry(5, 3, seed).crown); };
    EXPECT_EQ(tree(4)->key, tree(4)->key);
    EXPECT_NE(tree(4)->key, tree(5)->key);
    Geometry g = treeGeometry(5, 3, 4).crown;
    // The crown is the same as tree(4) up to here, so the tint alone has to account for the
    // different key. Without that, a tinted tree would be drawn with the untinted mesh.
    g.tint({0.5f, 0.5f, 0.5f, 1});
    EXPECT_NE(makeCustomMesh(g)->key, tree(4)->key) << "a tint is part of the mesh";
}

}  // namespace
