/*
 * Brings up Ogre's Root, the SDL window and the shader generator, then keeps a small record of
 * what the window is doing. Ogre Bites calls the overridden steps in turn: createRoot() loads the
 * plugins, oneTimeConfig() picks the renderer, and setup() opens the window and loads the
 * resources. From then on an SDL event watch writes into state_, and applyPendingResize() carries
 * a reported size over to the Ogre window. shutdown() detaches the watch before the base class
 * takes the rest down.
 */
#include "engine/render/WindowContext.h"

#include <Ogre.h>
#include <OgreOverlaySystem.h>
#include <SDL.h>

#include <cstdlib>

#include "engine/core/ContentSearch.h"
#include "engine/core/Log.h"
#include "engine/render/SunShadow.h"

namespace engine {
namespace {
constexpr const char* kPluginDir = BAYLINE_OGRE_PLUGIN_DIR;
constexpr const char* kMediaDir = BAYLINE_OGRE_MEDIA_DIR;
constexpr const char* kRenderSystem = "OpenGL 3+ Rendering Subsystem";

// Our own shader steps: the installed copy beside the executable, else the source tree's.
std::string shaderDir() {
    // The error code makes a missing or unreadable folder count as "not a directory" instead of
    // throwing, so the source tree's path is used.
    const std::filesystem::path installed =
        (executableDir() / BAYLINE_INSTALLED_SHADER_DIR).lexically_normal();
    std::error_code ec;
    return std::filesystem::is_directory(installed, ec) ? installed.string() : BAYLINE_SHADER_DIR;
}
}  // namespace

WindowContext::WindowContext(WindowOptions options)
    : OgreBites::ApplicationContext(options.title), options_(std::move(options)) {}

WindowContext::~WindowContext() = default;

void WindowContext::createRoot() {
    // A log manager made before Root is reused by it: Ogre logs to its own file only.
    if (!Ogre::LogManager::getSingletonPtr()) {
        logManager_ = std::make_unique<Ogre::LogManager>();
        logManager_->createLog(options_.ogreLogPath, true, false, false);
    }
    mRoot = OGRE_NEW Ogre::Root("", "", "");
    const std::string dir = kPluginDir;
    mRoot->loadPlugin(dir + "/RenderSystem_GL3Plus");
    mRoot->loadPlugin(dir + "/Plugin_ParticleFX");
    mRoot->loadPlugin(dir + "/Codec_STBI");  // PNG for screenshots and picture files
    mOverlaySystem = OGRE_NEW Ogre::OverlaySystem();
}

// Settles the renderer by name and returns true so that startup goes on without a configuration
// dialog. The plugin loaded in createRoot() is what registers that name.
bool WindowContext::oneTimeConfig() {
    Ogre::RenderSystem* rs = mRoot->getRenderSystemByName(kRenderSystem);
    if (!rs) {
        OGRE_EXCEPT(Ogre::Exception::ERR_RENDERINGAPI_ERROR, "the GL3Plus render system did not load",
                    "WindowContext::oneTimeConfig");
    }
    rs->setConfigOption("Full Screen", "No");
    rs->setConfigOption("VSync", options_.vsync ? "Yes" : "No");
    mRoot->setRenderSystem(rs);
    return true;
}

void WindowContext::setup() {
    // False means no automatic window: createWindow() below opens it with our own options.
    mRoot->initialise(false);
    // Read when SDL's video starts (in createWindow); a class the user set wins.
    if (!options_.windowClass.empty()) {
        ::setenv("SDL_VIDEO_X11_WMCLASS", options_.windowClass.c_str(), 0);
        ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", options_.windowClass.c_str(), 0);
    }
    SDL_SetHint(SDL_HINT_APP_NAME, options_.title.c_str());
    Ogre::NameValuePairList misc{{"vsync", options_.vsync ? "true" : "false"}, {"gamma", "false"}, {"FSAA", "0"}};
    createWindow(options_.title, options_.width, options_.height, misc);
    setIcon();
    SDL_AddEventWatch(&WindowContext::watchEvents, this);
    // Starts from the requested size; later size events replace it.
    state_.width = options_.width;
    state_.height = options_.height;
    locateResources();
    if (!initialiseRTShaderSystem()) {
        OGRE_EXCEPT(Ogre::Exception::ERR_FILE_NOT_FOUND, "the shader generator did not start",
                    "WindowContext::setup");
    }
    sunShadow_ = std::make_unique<SunShadowFactory>();
    // Registered once the generator exists and before loadResources(), so the factory is known by
    // the time the resources are parsed. The generator gets a plain pointer, and ownership stays
    // with sunShadow_.
    mShaderGenerator->addSubRenderStateFactory(sunShadow_.get());
    loadResources();
    mRoot->addFrameListener(this);
    // Done last, when the window is up, so the toggle can record the windowed size to return to.
    if (options_.fullscreen) toggleFullscreen();
}

void WindowContext::setIcon() {
    if (options_.icon.empty()) return;
    Ogre::Image image;
    try {
        image.load(Ogre::Root::openFileStream(options_.icon.string()), "png");
    } catch (const Ogre::Exception& e) {
        Log::warning("no window icon: " + e.getDescription());
        return;
    }
    // The surface below is described as four bytes per pixel, w * 4 bytes per row. Another layout
    // would be read with wrong colours or past the end of the data, so it is refused and the
    // window goes without an icon.
    if (image.getFormat() != Ogre::PF_BYTE_RGBA) {
        Log::warning("no window icon: " + options_.icon.string() + " is not an 8-bit RGBA picture");
        return;
    }
    const int w = int(image.getWidth()), h = int(image.getHeight());
    // The surface only points at the image's pixels, so image must outlive it; freeing the surface
    // leaves those pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.getData(), w, h, 32, w * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(sdlWindow(), surface);  // copies the pixels
    SDL_FreeSurface(surface);
}

void WindowContext::locateResources() {
    auto& groups = Ogre::ResourceGroupManager::getSingleton();
    const std::string media = kMediaDir;
    groups.addResourceLocation(media + "/RTShaderLib/GLSL", "FileSystem", Ogre::RGN_INTERNAL);
    groups.addResourceLocation(media + "/RTShaderLib/materials", "FileSystem", Ogre::RGN_INTERNAL);
    groups.addResourceLocation(shaderDir(), "FileSystem", Ogre::RGN_INTERNAL);
    // Setting any shadow technique loads the stencil programs kept here.
    groups.addResourceLocation(media + "/ShadowVolume", "FileSystem", Ogre::RGN_INTERNAL);
}

void WindowContext::shutdown() {
    // The pair of function and pointer must match the one added in setup(), or SDL would keep
    // calling into this object.
    SDL_DelEventWatch(&WindowContext::watchEvents, this);
    OgreBites::ApplicationContext::shutdown();
}

void WindowContext::registerSceneManager(Ogre::SceneManager* sceneManager) {
    mShaderGenerator->addSceneManager(sceneManager);
    // The overlay system draws its overlays as a listener on the scene manager's render queue, so
    // an unregistered scene manager shows none.
    sceneManager->addRenderQueueListener(mOverlaySystem);
}

int WindowContext::watchEvents(void* self, SDL_Event* event) {
    // Runs as each event enters the queue; it only observes, Bites still gets them all.
    WindowState& s = static_cast<WindowContext*>(self)->state_;
    if (event->type == SDL_QUIT) s.closeRequested = true;
    // Everything below reads event->window, which is valid only for window events. SDL ignores the
    // value a watch returns.
    if (event->type != SDL_WINDOWEVENT) return 0;
    switch (event->window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: s.focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: s.focused = false; break;
    case SDL_WINDOWEVENT_MINIMIZED: s.minimized = true; break;
    case SDL_WINDOWEVENT_RESTORED: s.minimized = false; break;
    case SDL_WINDOWEVENT_CLOSE: s.closeRequested = true; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        s.width = event->window.data1;
        s.height = event->window.data2;
        // Only notes the change. Several size events before the next applyPendingResize() leave
        // just the last size to apply.
        s.sizeChanged = true;
        break;
    default: break;
    }
    return 0;
}

bool WindowContext::isFullscreen() const {
    // SDL's desktop fullscreen flag includes the plain fullscreen bit, so the test holds for
    // either mode.
    return (SDL_GetWindowFlags(sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowContext::toggleFullscreen() {
    SDL_Window* w = sdlWindow();
    if (isFullscreen()) {
        SDL_SetWindowFullscreen(w, 0);
        // Without a window manager X11 keeps the fullscreen size: put the old one back.
        SDL_SetWindowSize(w, windowedWidth_, windowedHeight_);
    } else {
        // The size has to be read before the switch; afterwards SDL would report the fullscreen
        // one.
        SDL_GetWindowSize(w, &windowedWidth_, &windowedHeight_);
        SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void WindowContext::applyPendingResize() {
    if (!state_.sizeChanged) return;
    state_.sizeChanged = false;
    Ogre::RenderWindow* rw = getRenderWindow();
    // Skips the resize when the Ogre window already has this size, for example because Bites
    // handled the event itself.
    if (rw->getWidth() != unsigned(state_.width) || rw->getHeight() != unsigned(state_.height)) {
        rw->resize(state_.width, state_.height);
        windowResized(rw);
    }
}

}  // namespace engine
