#pragma once
// An engine-wide service ticked by the frame loop (the physics world, the audio
// clock). Systems are owned by the Engine and outlive scene loads; they hear about
// them through sceneChanged.

namespace engine {

class System {
public:
    virtual ~System() = default;
    // After the components' fixedUpdate, once per fixed step.
    virtual void fixedStep(float /*dt*/) {}
    // Once per frame after lateUpdate.
    virtual void frameStep(float /*dt*/) {}
    // After the old scene's objects are gone and before the new scene is built.
    virtual void sceneChanged() {}
};

}  // namespace engine
