#pragma once
// Runs the game in an SDL window with the Ogre 3D view, the UI and sound.
#include <chrono>
#include <filesystem>
#include <string>

namespace engine {

class Engine;
class ScriptPlayer;
class WindowDevice;

struct WindowedRun {
    std::string title;           // the window's title
    std::string windowClass;     // the desktop matches the window to its entry by it
    std::filesystem::path icon;  // a PNG
    std::string scene;
    int frames = -1;          // -1: until the window closes or the game quits
    std::string screenshot;   // written after the last frame
    ScriptPlayer* script = nullptr;
    std::filesystem::path dataDir;     // F12 screenshots, ogre.log
    std::filesystem::path contentDir;  // textures/ and pictures/
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool vsync = true;
    int shadowMapSize = 1024;
    bool frameStats = false;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// Returns the exit status: 0 after a clean close, 1 when no window can be opened, the
// scene cannot load, the script failed or the screenshot could not be written.
// --frame-stats figures go to the log and to standard output.
int runWindowed(Engine& engine, WindowDevice& device, const WindowedRun& run);

}  // namespace engine
