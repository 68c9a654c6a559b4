#pragma once
// The overlap pairs of the UI's 2D boxes from one check to the next, and the enter and
// exit events their changes send.
#include <utility>
#include <vector>

#include "engine/core/Lifetime.h"

namespace engine {

class BoxCollider2D;
class Engine;

class TriggerOverlaps2D {
public:
    void step(const Engine& engine);
    std::size_t pairCount() const { return pairs_.size(); }

private:
    using Pair = std::pair<Weak<BoxCollider2D>, Weak<BoxCollider2D>>;
    std::vector<Pair> pairs_;
};

}  // namespace engine
