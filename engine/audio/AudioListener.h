#pragma once
// The ears of the scene, usually on the camera. Sources are heard relative to the
// enabled listener (the one enabled last); with none enabled nothing is heard, though
// clips still play and end on time. The master volume scales everything.
#include "engine/core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    static float volume();
    // Clamped to 0..1.
    static void setVolume(float volume);

    void onEnable() override;
    void onDisable() override;
    // Sound stops while the application is in the background.
    void onApplicationPause(bool paused) override;
};

}  // namespace engine
