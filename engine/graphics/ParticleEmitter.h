#pragma once
// A visual effect that plays while its object is active: a confetti burst over a
// parked car, a sparkle where a coin was picked up, or, for as long as the object is
// active, flames licking up over an area of `radius` and the smoke rising above them.
// Headless runs only keep time.
#include "engine/core/Component.h"

namespace engine {

class ParticleEmitter : public Component {
public:
    enum class Kind { Confetti, Sparkle, Fire, Smoke };
    Kind kind = Kind::Confetti;
    int count = 120;
    float duration =
        3.0f;  // seconds each burst plays; for fire and smoke, how long a particle lives
    float radius = 1.5f;
    Color tint{1, 1, 1, 1};

    // Fire and smoke stream on while active; confetti and sparkles play one burst.
    bool streams() const { return kind == Kind::Fire || kind == Kind::Smoke; }
    // Scaled seconds since the object became active; the renderer animates from it.
    float age() const { return age_; }
    void onEnable() override { age_ = 0; }
    void update() override;

private:
    float age_ = 0;
};

}  // namespace engine
