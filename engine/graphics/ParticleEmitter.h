#pragma once
// A visual effect that plays while its object is active: a confetti burst over a
// parked car, a sparkle where a coin was picked up, or, for as long as the object is
// active, flames licking up over an area of `radius` and the smoke rising above them,
// or dust rising where the object goes (a sliding tyre).
// Headless runs only keep time.
#include "engine/core/Component.h"

namespace engine {

class ParticleEmitter : public Component {
public:
    enum class Kind { Confetti, Sparkle, Fire, Smoke, Dust };
    Kind kind = Kind::Confetti;
    int count = 120;  // a burst's particles; a stream's in the air at once
    // Seconds each burst plays; for fire, smoke and dust, how long a particle lives.
    float duration = 3.0f;
    float radius = 1.5f;
    Color tint{1, 1, 1, 1};

    // Fire, smoke and dust stream on while active; confetti and sparkles play one burst.
    bool streams() const { return kind == Kind::Fire || kind == Kind::Smoke || kind == Kind::Dust; }
    // Scaled seconds since the object became active; the renderer animates from it.
    float age() const { return age_; }
    void onEnable() override { age_ = 0; }
    void update() override;

private:
    float age_ = 0;
};

}  // namespace engine
