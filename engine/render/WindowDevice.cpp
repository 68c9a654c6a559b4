/*
 * Rumbles game controllers and opens web pages through SDL, reporting a failed launch as false.
 */
#include "engine/render/WindowDevice.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

void WindowDevice::vibrate() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // SDL returns null for a device not opened as a controller, so those are skipped. The
        // rumble lasts 250 milliseconds.
        if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) {
            SDL_GameControllerRumble(pad, 0x8000, 0xC000, 250);
        }
    }
}

bool WindowDevice::launchBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::warning("could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
