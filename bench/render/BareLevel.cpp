// bare_level: a plain Ogre program that draws one Classic level the naive way, the
// yardstick for the game's own frame. It builds the level scene once with the game's
// builders (headless, no frame loop after), takes every mesh and light the game shows
// at the level's start, and from then on is Ogre alone: one entity per mesh, the sky
// drawn first, the sun's shadow and lamps as the game sets them, a small ImGui panel,
// and the car and its follow camera moved along the level's route at walking pace, one
// 1/60 s step per frame. At the end it prints the same frame-stats line as the game.
//   bare_level --level N [--frames N] [--shadow-size N] [--data-dir DIR] [--screenshot FILE]
#include <Ogre.h>
#include <OgreImGuiOverlay.h>
#include <OgreOverlayManager.h>
#include <OgreRTShaderSystem.h>
#include <CLI/CLI.hpp>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <vector>

#include "engine/app/FrameStats.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/render/MaterialCache.h"
#include "engine/render/OgreConvert.h"
#include "engine/render/OgreLights.h"
#include "engine/render/Screenshot.h"
#include "engine/render/ShadowSwitch.h"
#include "engine/render/ShapeMeshes.h"
#include "engine/render/SkyMaterials.h"
#include "engine/render/Textures.h"
#include "engine/render/WindowContext.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/VehicleRegistry.h"
#include "game/scenes/ClassicContent.h"
#include "game/scenes/ClassicScene.h"
#include "game/scenes/ContentDirectory.h"
#include "game/state/Keys.h"
#include "game/state/LevelChoice.h"
#include "game/state/Modes.h"

using engine::Quat;
using engine::Vec3;

namespace {

constexpr float kStep = 1.0f / 60.0f;
// Together with kStep this moves the car 1/12 m a frame, so the default 600 frames cover just
// under 50 m of the route.
constexpr float kSpeed = 5.0f;  // metres per second along the route

// One mesh to draw, held as plain values and a material reference, because the engine it was read
// from is gone once readLevel returns.
struct Piece {
    engine::MeshShape shape;
    engine::MaterialRef material;
    Vec3 position, scale;
    Quat rotation;
    bool castShadows = true;
    bool onCar = false;  // pose relative to the car's root
};

struct Lamp {
    std::shared_ptr<engine::Light> light;  // a copy of the settings, on no object
    Vec3 position, forward;
};

// Copies setting by setting, since the original belongs to a scene that is destroyed with its
// engine. Pose is left out because it sits on the transform, and Lamp carries it separately. A
// light setting that applyLight needs has to be copied here too, or the bare view draws it at its
// default.
std::shared_ptr<engine::Light> copyOf(const engine::Light& l) {
    auto c = std::make_shared<engine::Light>();
    c->type = l.type;
    c->color = l.color;
    c->intensity = l.intensity;
    c->range = l.range;
    c->spotAngle = l.spotAngle;
    c->shadows = l.shadows;
    return c;
}

// What the game shows at the start of a level, read off its own scene.
struct LevelLook {
    std::vector<Piece> pieces;
    std::vector<Lamp> lamps;
    engine::Color ambient;
    engine::MaterialRef sky;
    bool shadows = true;
    // Height of the car's root after the settling frames, used for the whole drive because
    // waypoints give only x and z. It stays 0 when there is no player vehicle.
    float carHeight = 0;
};

// Climbs the parent chain starting at the object itself, so the root counts as under itself. A
// null root gives false, as the loop ends before p could match it.
bool under(const engine::Object& o, const engine::Object* root) {
    for (const engine::Object* p = &o; p; p = p->parent()) {
        if (p == root) return true;
    }
    return false;
}

// Builds the level in an engine that lives only for this call, so whatever goes into the result
// must be a copy or a shared reference, never a pointer into the scene. The mode and level are
// stored before the scene is registered and loaded.
LevelLook readLevel(int level) {
    engine::Engine engine;
    engine::Prefs::setInt(keys::SelectedModeIndex, modes::Classic);
    // The stored level counts from 0 while the command line counts from 1, so --level 15 stores
    // 14.
    engine::Prefs::setInt(keys::CurrentLevel, level - 1);
    engine::Prefs::setInt(keys::Privacy, 1);
    level_choice::reset();
    registerClassicScene(engine);
    engine.scenes().loadNow(std::string(modes::ClassicScene));
    // Two frames run before anything is read, so the poses below are those of a started scene
    // rather than of one just loaded.
    engine.run(2, kStep);

    LevelLook look;
    const auto* car = engine::VehicleRegistry::activePlayerVehicle();
    const engine::Object* carRoot = car ? &car->object() : nullptr;
    const engine::Transform* carPose = carRoot ? &carRoot->transform() : nullptr;
    if (carPose) look.carHeight = carPose->position().y;
    for (engine::MeshRenderer* r : engine.findAll<engine::MeshRenderer>()) {
        // A renderer without materials is skipped because each Piece needs one, and the view later
        // reads through it without a null check.
        if (!r->isActiveAndEnabled() || r->materials.empty()) continue;
        const engine::Transform& t = r->transform();
        Piece p{r->shape,       r->material(), t.position(),
                t.lossyScale(), t.rotation(),  r->castShadows};
        if (carPose && under(r->object(), carRoot)) {
            p.onCar = true;
            // Rewrites the world pose relative to the car's root, so moving one node later carries
            // the whole car. A part turned exactly as the root gets the identity rotation. Scale
            // stays in world terms, which fits because the view's car node has no scale of its
            // own.
            p.position = carPose->inverseTransformPoint(p.position);
            p.rotation = carPose->rotation().inverse() * p.rotation;
        }
        look.pieces.push_back(std::move(p));
    }
    for (engine::Light* l : engine.findAll<engine::Light>()) {
        if (l->isActiveAndEnabled())
            look.lamps.push_back({copyOf(*l), l->transform().position(), l->transform().forward()});
    }
    auto& settings = engine::RenderSettings::of(engine);
    look.ambient = settings.ambientLight;
    look.sky = settings.skybox;
    look.shadows = settings.shadows;
    return look;
}

// The car's pose `metres` along the route, facing along it.
struct Pose {
    Vec3 position;
    float yaw = 0;
};
// Walks the route leg by leg, using up `metres` as it goes. For points (0,0), (0,3), (4,3) in x,z
// and 5 metres, the first leg takes 3 and leaves 2; the second is 4 long, so t is 0.5 and the pose
// is (2,3), facing +x. Past the end it stays on the last point with the last leg's heading. The
// route must have at least one point.
Pose alongRoute(const std::vector<content::Waypoint>& route, float metres, float height) {
    Pose pose{{route.front().x, height, route.front().z}, 0};
    for (std::size_t i = 1; i < route.size(); ++i) {
        const float dx = route[i].x - route[i - 1].x, dz = route[i].z - route[i - 1].z;
        const float length = std::hypot(dx, dz);
        // With x first, yaw 0 faces +z and a quarter turn faces +x, which matches the rotation
        // about up and the camera offset in place().
        pose.yaw = std::atan2(dx, dz);
        // A repeated waypoint makes a leg of length 0; taking t as 1 avoids dividing by it. The
        // cap at 1 parks the pose on the leg's end when more distance remains.
        const float t = length > 0 ? std::min(1.0f, metres / length) : 1.0f;
        pose.position = {route[i - 1].x + dx * t, height, route[i - 1].z + dz * t};
        if (metres <= length) break;
        metres -= length;
    }
    return pose;
}

class BareView {
public:
    // Fills the Ogre scene once from the level's look; afterwards only the car and camera nodes
    // move. Lights come before the shadow setup, which depends on whether one of them casts.
    BareView(engine::WindowContext& window, const LevelLook& look, int shadowSize,
             const std::filesystem::path& textures)
        : textures_(textures, "texture/"), materials_(textures_) {
        scene_ = window.getRoot()->createSceneManager();
        window.registerSceneManager(scene_);
        camera_ = scene_->createCamera("view");
        camera_->setAutoAspectRatio(true);
        camera_->setFOVy(Ogre::Degree(55));
        camera_->setNearClipDistance(0.3f);
        camera_->setFarClipDistance(1000);
        cameraNode_ = scene_->getRootSceneNode()->createChildSceneNode();
        cameraNode_->attachObject(camera_);
        Ogre::Viewport* viewport = window.getRenderWindow()->addViewport(camera_);
        viewport->setMaterialScheme(Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
        viewport->setBackgroundColour(Ogre::ColourValue(0.55f, 0.65f, 0.75f));
        scene_->setAmbientLight(engine::toOgre(look.ambient));
        // At distance 200 the box lies well inside the 1000 far plane, corners included. Without a
        // sky material the viewport's background colour shows instead.
        if (look.sky) scene_->setSkyBox(true, skies_.nameFor(*look.sky), 200);
        bool sun = false;
        for (const Lamp& lamp : look.lamps) {
            Ogre::Light* light = scene_->createLight();
            engine::applyLight(*light, *lamp.light);
            // Lamp nodes hang off the scene root with world poses, so none of them moves with the
            // car.
            Ogre::SceneNode* node =
                scene_->getRootSceneNode()->createChildSceneNode(engine::toOgre(lamp.position));
            node->attachObject(light);
            node->setDirection(engine::toOgre(lamp.forward), Ogre::Node::TS_WORLD);
            // Becomes true if at least one light casts shadows once its settings are applied,
            // whatever its type.
            sun |= light->getCastShadows();
        }
        carNode_ = scene_->getRootSceneNode()->createChildSceneNode();
        for (const Piece& p : look.pieces) {
            Ogre::Entity* e = scene_->createEntity(meshes_.meshFor(p.shape));
            e->setMaterialName(materials_.nameFor(p.material));
            // Unlit pieces and flat planes never cast, even when their renderer asks for it.
            e->setCastShadows(p.castShadows && !p.material->unlit &&
                              p.shape.kind != engine::MeshKind::Plane);
            Ogre::SceneNode* parent = p.onCar ? carNode_ : scene_->getRootSceneNode();
            Ogre::SceneNode* node = parent->createChildSceneNode(engine::toOgre(p.position),
                                                                 engine::toOgre(p.rotation));
            node->setScale(engine::toOgreScale(p.scale));
            node->attachObject(e);
        }
        shadows_ = std::make_unique<engine::ShadowSwitch>(*scene_);
        // Shadows need a casting light, the level's own setting and a size above 0, so
        // --shadow-size 0 turns them off.
        shadows_->set(sun && look.shadows && shadowSize > 0, shadowSize);
    }
    // Releases the materials before the textures they were built on. Ogre must still be running at
    // this point.
    ~BareView() {
        shadows_->set(false, 0);  // the shader generator outlives this view
        materials_.release();
        skies_.release();
        textures_.release();
    }

    // The car at `pose`, the camera behind and above it as the game's follow camera.
    void place(const Pose& pose) {
        carNode_->setPosition(engine::toOgre(pose.position));
        carNode_->setOrientation(engine::toOgre(Quat::axisAngle(Vec3::up(), pose.yaw)));
        // Yaw 0 puts the camera at (0, 3.6, -7.5) from the car, and a quarter turn puts it at
        // (-7.5, 3.6, 0), so it stays directly behind.
        const Vec3 back{-std::sin(pose.yaw) * 7.5f, 3.6f, -std::cos(pose.yaw) * 7.5f};
        cameraNode_->setPosition(engine::toOgre(pose.position + back));
        // Aims 1 m above the car's origin, about 19 degrees downward. The position has to be set
        // first, since the direction is worked out from it.
        cameraNode_->lookAt(engine::toOgre(pose.position + Vec3{0, 1, 0}), Ogre::Node::TS_WORLD);
    }

private:
    // Must stay declared before materials_, which is constructed with a reference to it; members
    // are built in declaration order.
    engine::Textures textures_;
    engine::ShapeMeshes meshes_;
    engine::MaterialCache materials_;
    engine::SkyMaterials skies_;
    Ogre::SceneManager* scene_ = nullptr;
    Ogre::Camera* camera_ = nullptr;
    Ogre::SceneNode* cameraNode_ = nullptr;
    Ogre::SceneNode* carNode_ = nullptr;
    std::unique_ptr<engine::ShadowSwitch> shadows_;
};

}  // namespace

int main(int argc, char** argv) {
    const auto started = engine::FrameStats::Clock::now();
    CLI::App app{"Draw a Classic level the naive way and time its frames"};
    int level = 1, frames = 600, shadowSize = 1024;
    std::string dataDir = std::filesystem::temp_directory_path().string(), screenshot;
    // The range check also keeps the index level - 1 used below from going negative.
    app.add_option("--level", level, "Level number, 1 to 30")->check(CLI::Range(1, 30));
    app.add_option("--frames", frames, "Frames to draw")->check(CLI::PositiveNumber);
    app.add_option("--shadow-size", shadowSize, "Shadow map size in pixels, 0 for none")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", dataDir, "Where Ogre's log goes");
    app.add_option("--screenshot", screenshot, "Write a PNG of the last frame");
    CLI11_PARSE(app, argc, argv);

    engine::Log::clearSinks();
    LevelLook look;
    try {
        look = readLevel(level);
    } catch (const std::exception& e) {
        std::cerr << "bare_level: " << e.what() << "\n";
        return 1;
    }
    const auto route = classicContent().levels[static_cast<std::size_t>(level - 1)].route;

    engine::WindowOptions options;
    // Without vsync a frame takes as long as its work does, not as long as the display's refresh.
    options.vsync = false;
    options.title = "bare level";
    options.ogreLogPath = (std::filesystem::path(dataDir) / "ogre.log").string();
    engine::WindowContext window(options);
    window.initApp();
    engine::FrameStats stats(started);
    {
        // The view gets a block of its own so that its destructor runs before closeApp() shuts
        // Ogre down.
        BareView view(window, look, shadowSize,
                      std::filesystem::path(contentDirectory()) / "textures");
        auto* panel = new Ogre::ImGuiOverlay();  // owned by the overlay manager
        // Stops ImGui from loading or saving a layout file, so earlier runs can't change the
        // panel. The overlay must exist first, because it creates the ImGui context.
        ImGui::GetIO().IniFilename = nullptr;
        panel->show();
        Ogre::OverlayManager::getSingleton().addOverlay(panel);
        Ogre::Root& root = *window.getRoot();
        Ogre::RenderWindow& rw = *window.getRenderWindow();
        for (int frame = 0; frame < frames; ++frame) {
            auto frameStart = engine::FrameStats::Clock::now();
            window.pollEvents();
            // Distance follows the frame number, not the clock, so each run draws the same views:
            // frame 120 is always 10 m along.
            view.place(alongRoute(route, frame * kStep * kSpeed, look.carHeight));
            Ogre::ImGuiOverlay::NewFrame();
            ImGui::Begin("bare level");
            ImGui::Text("level %d, frame %d", level, frame);
            ImGui::End();
            // Splits the timing: the render time covers renderOneFrame alone, while frameStart
            // also takes in events, placement and the panel.
            auto renderStart = engine::FrameStats::Clock::now();
            root.renderOneFrame(kStep);
            stats.frameDone(
                frameStart, engine::FrameStats::Clock::now() - renderStart,
                {rw.getStatistics().batchCount, look.pieces.size(), look.pieces.size()});
        }
        // Taken while the view still exists, since its scene is what the window shows.
        if (!screenshot.empty()) engine::writeScreenshot(rw, screenshot);
    }
    window.closeApp();
    std::cout << "[debug] " << stats.summary() << std::endl;
    return 0;
}
