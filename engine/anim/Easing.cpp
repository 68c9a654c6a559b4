/*
 * Runs the chosen tweeny curve from 0 to 1, so the result is again a progress: InQuad turns 0.5
 * into 0.25. Nothing here clamps the input.
 */
#include "engine/anim/Easing.h"

#include <cstdint>  // tweeny uses the fixed-width types without including them
#include <tweeny/tweeny.h>

namespace engine {

float ease(Ease curve, float t) {
    using E = tweeny::easing;
    switch (curve) {
        case Ease::Linear: return E::linear.run(t, 0.0f, 1.0f);
        case Ease::InQuad: return E::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad: return E::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad: return E::quadraticInOut.run(t, 0.0f, 1.0f);
    }
    return t;
}

}  // namespace engine
