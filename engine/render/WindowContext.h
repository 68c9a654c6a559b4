#pragma once
// The SDL window and Ogre's Root, configured entirely in code: GL3Plus chosen without
// a dialog, no plugins.cfg, ogre.cfg or resources.cfg, the RTSS for every material.
// Window events Ogre Bites drops (focus, minimise, close, size changes after F11) are
// collected by an SDL event watch and applied by the loop.
#include <OgreApplicationContext.h>
#include <OgreRTShaderSystem.h>

#include <filesystem>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class SunShadowFactory;

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool fullscreen = false;
    std::string title;
    std::string windowClass;     // X11 WM_CLASS and Wayland app id, unless set by the user
    std::filesystem::path icon;  // a PNG; a missing one logs a warning
    std::string ogreLogPath = "ogre.log";
};

struct WindowState {
    bool focused = true;
    bool minimized = false;
    bool closeRequested = false;
    bool sizeChanged = false;  // consumed by applyPendingResize()
    int width = 0;
    int height = 0;
};

class WindowContext : public OgreBites::ApplicationContext {
public:
    explicit WindowContext(WindowOptions options);
    ~WindowContext() override;

    void createRoot() override;
    bool oneTimeConfig() override;
    void setup() override;
    void locateResources() override;
    void shutdown() override;

    // Makes the RTSS and the overlays (ImGui) render in this scene manager.
    void registerSceneManager(Ogre::SceneManager* sceneManager);

    SDL_Window* sdlWindow() const { return mWindows.empty() ? nullptr : mWindows[0].native; }
    const WindowState& windowState() const { return state_; }

    // Borderless desktop fullscreen and back (F11).
    void toggleFullscreen();
    bool isFullscreen() const;
    // Gives the Ogre window the size SDL last reported.
    void applyPendingResize();

private:
    static int watchEvents(void* self, SDL_Event* event);
    void setIcon();

    std::unique_ptr<Ogre::LogManager> logManager_;  // outlives Root
    std::unique_ptr<SunShadowFactory> sunShadow_;   // outlives the shader generator
    WindowOptions options_;
    WindowState state_;
    int windowedWidth_ = 0, windowedHeight_ = 0;
};

}  // namespace engine
