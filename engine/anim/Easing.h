#pragma once
// Easing curves of tweens; the curves themselves come from tweeny.

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

// The eased progress for a linear progress t in 0..1.
float ease(Ease curve, float t);

}  // namespace engine
