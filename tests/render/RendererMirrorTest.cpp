// The view's mirror of the mesh renderers, on a real Ogre scene without a window (the
// default software buffers): what is shown follows activation, moves and restyles
// made at any point of a frame, and static renderers merge per root and material with
// their vertex colours.
#include <Ogre.h>
#include <OgreDefaultHardwareBufferManager.h>
#include <gtest/gtest.h>

#include "engine/graphics/GeometryShapes.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/render/MaterialCache.h"
#include "engine/render/OgreConvert.h"
#include "engine/render/RendererMirror.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/render/Textures.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class RendererMirrorTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        if (!Ogre::LogManager::getSingletonPtr()) {
            logs_ = std::make_unique<Ogre::LogManager>();
            logs_->createLog("", true, false, true);
        }
        root_ = std::make_unique<Ogre::Root>("", "", "");
        buffers_ = std::make_unique<Ogre::DefaultHardwareBufferManager>();
        textureManager_ = std::make_unique<Ogre::DefaultTextureManager>();
        Ogre::MaterialManager::getSingleton().initialise();  // the default material settings
        scene_ = root_->createSceneManager();
        textures_ = std::make_unique<Textures>("", "texture/");
        materials_ = std::make_unique<MaterialCache>(*textures_);
        mirror_ = std::make_unique<RendererMirror>(*scene_, meshes_, *materials_);
        engine().trackMoves(true);
    }
    void TearDown() override {
        mirror_.reset();
        materials_->release();
        materials_.reset();
        textures_.reset();
        root_->destroySceneManager(scene_);
        textureManager_.reset();
        root_.reset();  // its meshes go before the buffers they live in
        buffers_.reset();
        EngineFixture::TearDown();
    }
    MeshRenderer& box(Object& o, MaterialRef m, bool isStatic = false) {
        auto& r = o.addComponent<MeshRenderer>(MeshShape{}, std::move(m));
        r.isStatic = isStatic;
        return r;
    }
    // One frame, then the view's sync, as the windowed loop runs them.
    void step() {
        frames(1);
        mirror_->sync(engine());
    }
    // The entity drawn for the renderer on `o`, found by where it stands.
    Ogre::SceneNode* nodeAt(Vec3 p) {
        for (auto* n : scene_->getRootSceneNode()->getChildren()) {
            if (n->getPosition().positionEquals(toOgre(p), 1e-4f))
                return static_cast<Ogre::SceneNode*>(n);
        }
        return nullptr;
    }

    MaterialRef grey = makeMaterial("grey", {0.5f, 0.5f, 0.5f, 1});
    MaterialRef red = makeMaterial("red", {1, 0, 0, 1});
    std::unique_ptr<Ogre::LogManager> logs_;
    std::unique_ptr<Ogre::Root> root_;
    std::unique_ptr<Ogre::DefaultHardwareBufferManager> buffers_;
    std::unique_ptr<Ogre::DefaultTextureManager> textureManager_;  // names, no pictures
    Ogre::SceneManager* scene_ = nullptr;
    ShapeMeshes meshes_;
    std::unique_ptr<Textures> textures_;
    std::unique_ptr<MaterialCache> materials_;
    std::unique_ptr<RendererMirror> mirror_;
};

TEST_F(RendererMirrorTest, StaticRenderersMergePerRootPlainColoursShareOneDrawCall) {
    Object& level = engine().create("level");
    auto glow = makeMaterial("glow", {1, 1, 0.5f, 1});
    glow->emissive = {1, 1, 0.5f, 1};
    const MaterialRef looks[] = {grey, grey, red, glow};
    for (int i = 0; i < 4; ++i) box(level.createChild("wall" + std::to_string(i)), looks[i], true);
    box(engine().create("sign"), grey);
    step();
    EXPECT_EQ(mirror_->shown(), 5u);
    EXPECT_EQ(mirror_->entities(), 1u) << "only the sign, on no parent, draws on its own";
    EXPECT_EQ(mirror_->batches(), 2u)
        << "grey and red in one call, their colours on the vertices; the glow apart";
}

// Static glass merges per material like the rest, and a piece that casts no shadow joins
// its material's casting section instead of drawing apart.
TEST_F(RendererMirrorTest, StaticGlassMergesAndPiecesWithoutShadowsJoinTheirMaterialsSection) {
    Object& level = engine().create("level");
    auto glass = makeMaterial("glass", {0.5f, 0.6f, 0.7f, 0.4f});
    glass->transparent = true;
    auto leaves = makeMaterial("leaves", {0.2f, 0.5f, 0.2f, 1});
    leaves->emissive = {0.1f, 0.1f, 0.1f, 1};  // a look of its own: not a shared colour
    for (int i = 0; i < 3; ++i) box(level.createChild("pane" + std::to_string(i)), glass, true);
    for (int i = 0; i < 3; ++i) box(level.createChild("hedge" + std::to_string(i)), leaves, true).castShadows = i == 0;
    step();
    EXPECT_EQ(mirror_->entities(), 0u);
    EXPECT_EQ(mirror_->batches(), 2u) << "the panes in one call, the hedges in one";
}

TEST_F(RendererMirrorTest, MergedMeshesKeepTheColoursOnTheirVertices) {
    Object& level = engine().create("level");
    auto tinted = makeMaterial("tinted", {1, 1, 1, 1});
    tinted->vertexColors = true;
    Geometry leaves;
    addBox(leaves, {}, {1, 1, 1}, {0.2f, 0.6f, 0.4f, 1});
    level.createChild("tree")
        .addComponent<MeshRenderer>(MeshShape::of(makeCustomMesh(leaves)), tinted)
        .isStatic = true;
    box(level.createChild("post"), tinted, true);  // no colours of its own: white
    step();
    ASSERT_EQ(mirror_->batches(), 1u);
    int green = 0, white = 0;
    for (const auto& [name, object] : scene_->getMovableObjects("ManualObject")) {
        for (auto* section : static_cast<Ogre::ManualObject*>(object)->getSections()) {
            const Ogre::VertexData& data = *section->getRenderOperation()->vertexData;
            const auto* element = data.vertexDeclaration->findElementBySemantic(Ogre::VES_DIFFUSE);
            ASSERT_NE(element, nullptr);
            auto buffer = data.vertexBufferBinding->getBuffer(element->getSource());
            Ogre::HardwareBufferLockGuard lock(buffer, Ogre::HardwareBuffer::HBL_READ_ONLY);
            for (std::size_t i = 0; i < data.vertexCount; ++i) {
                Ogre::uint32* packed = nullptr;
                element->baseVertexPointerToElement(
                    static_cast<unsigned char*>(lock.pData) + i * buffer->getVertexSize(), &packed);
                Ogre::ColourValue c;
                c.setAsABGR(*packed);
                if (std::abs(c.g - 0.6f) < 0.01f && std::abs(c.r - 0.2f) < 0.01f) ++green;
                if (c == Ogre::ColourValue::White) ++white;
            }
        }
    }
    EXPECT_GT(green, 0) << "the tree's vertices keep its green";
    EXPECT_GT(white, 0) << "the post's are white";
}

TEST_F(RendererMirrorTest, ShownFollowsActivationAndDestroyMadeDuringTheFrame) {
    struct Switcher : Component {
        void update() override {
            if (!act) return;
            act();
            act = nullptr;
        }
        std::function<void()> act;
    };
    Object& level = engine().create("level");
    Object& a = level.createChild("a");
    Object& b = level.createChild("b");
    auto& rb = box(b, grey);
    box(a, grey);
    auto& switcher = engine().create("switcher").addComponent<Switcher>();
    step();
    ASSERT_EQ(mirror_->shown(), 2u);

    switcher.act = [&] {
        a.destroy();
        rb.setEnabled(false);
    };
    step();
    EXPECT_EQ(mirror_->shown(), 0u);
    switcher.act = [&] { rb.setEnabled(true); };
    step();
    EXPECT_EQ(mirror_->shown(), 1u);
    switcher.act = [&] { level.setActive(false); };
    step();
    EXPECT_EQ(mirror_->shown(), 0u);
    EXPECT_EQ(scene_->getRootSceneNode()->numChildren(), 0u)
        << "hidden renderers leave no entity behind";
}

TEST_F(RendererMirrorTest, PartsRideOnTheirMovingParentAndWhatMovesOnItsOwnDrawsAlone) {
    Object& car = engine().create("car");
    Object& body = car.createChild("body");
    box(body, grey);
    Object& wheel = car.createChild("wheel");
    wheel.transform().setLocalPosition({1, 0, 0});
    box(wheel, red);
    Object& wall = engine().create("level").createChild("wall");
    box(wall, grey, true);
    step();
    EXPECT_EQ(mirror_->entities(), 0u);
    EXPECT_EQ(mirror_->batches(), 2u) << "the car's parts in one call, the wall in another";

    car.transform().setLocalPosition({0, 0, 5});
    step();
    EXPECT_NE(nodeAt({0, 0, 5}), nullptr) << "the parts' node follows the moved car";
    EXPECT_EQ(mirror_->entities(), 0u);

    wheel.transform().setLocalRotation(Quat::axisAngle(Vec3::right(), 0.5f));
    wall.transform().setLocalPosition({0, 3, 0});
    step();
    EXPECT_NE(nodeAt({1, 0, 5}), nullptr)
        << "the turning wheel left the car's batch to be drawn on its own";
    EXPECT_NE(nodeAt({0, 3, 0}), nullptr) << "so did the wall that moved";
    EXPECT_EQ(mirror_->entities(), 2u);
    EXPECT_EQ(mirror_->batches(), 1u) << "the body stays merged";
}

TEST_F(RendererMirrorTest, AReplacedMaterialOrShapeIsDrawnTheNextFrame) {
    Object& cone = engine().create("cone");
    cone.transform().setLocalPosition({2, 0, 0});
    auto& r = box(cone, grey);
    step();
    auto entityName = [&] {
        return static_cast<Ogre::Entity*>(nodeAt({2, 0, 0})->getAttachedObject(0))
            ->getSubEntity(0)
            ->getMaterialName();
    };
    EXPECT_EQ(entityName(), materials_->nameFor(grey));
    r.setMaterial(red);
    step();
    EXPECT_EQ(entityName(), materials_->nameFor(red));
    r.shape.kind = MeshKind::Sphere;
    step();
    auto* e = static_cast<Ogre::Entity*>(nodeAt({2, 0, 0})->getAttachedObject(0));
    EXPECT_EQ(e->getMesh()->getName(), meshes_.meshFor(r.shape));
}

// Without surface detail a grain texture and a sky reflection are left out and the grain's
// mean colour is taken into the plain colour; with detail back the reflection returns under a new name, which every
// user then takes up. (Textures themselves need a render system to load, so the grain
// is only ever asked for plain here.)
TEST_F(RendererMirrorTest, PlainSurfacesLeaveOutGrainAndReflections) {
    materials_->setSkyCube("sky");
    MaterialRef grain = makeMaterial("asphalt", {0.6f, 0.6f, 0.6f, 1});
    grain->texture = "asphalt";
    grain->detailTexture = true;
    MaterialRef mirror = makeMaterial("glass", {0.2f, 0.2f, 0.3f, 1});
    mirror->skyReflection = 0.5f;
    auto pass = [&](const MaterialRef& m) {
        auto ogre = Ogre::MaterialManager::getSingleton().getByName(materials_->nameFor(m));
        return ogre->getTechnique(0)->getPass(0);
    };
    materials_->setSurfaceDetail(false);
    EXPECT_EQ(pass(grain)->getNumTextureUnitStates(), 0u);
    // The plain colour is the grain's mean: dark asphalt stays dark.
    const Ogre::ColourValue diffuse = pass(grain)->getDiffuse();
    EXPECT_LT(diffuse.r, grain->color.r * 0.8f);
    EXPECT_NEAR(diffuse.r, grain->color.r * Textures::meanColour("asphalt").r, 1e-5f);
    EXPECT_EQ(pass(mirror)->getNumTextureUnitStates(), 0u);
    const std::string plain = materials_->nameFor(mirror);
    materials_->setSurfaceDetail(true);
    EXPECT_NE(materials_->nameFor(mirror), plain);
    EXPECT_EQ(pass(mirror)->getNumTextureUnitStates(), 1u);
}

}  // namespace
