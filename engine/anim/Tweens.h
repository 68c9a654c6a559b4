#pragma once
// Tweens of an object's local scale or local position towards a target value over a
// duration, with an easing (out-quad unless told). They advance once per frame after
// lateUpdate, in scaled time unless told to use unscaled time, and keep running while
// their object is inactive. A new tween of the same property of the same object
// replaces the running one from wherever it has got to; a tween ends quietly when its
// object is destroyed. A tween started during a frame first moves in the next one.
//
//   Tweens::scale(*container, {1, 1, 1}, 0.5f, Ease::InQuad);
#include <functional>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"

namespace engine {

class Engine;
class Object;

enum class TweenProperty { LocalScale, LocalPosition };

enum class TweenClock { Scaled, Unscaled };

class TweenSystem : public System {
public:
    explicit TweenSystem(Engine& engine);
    ~TweenSystem() override;

    void start(Object& target, TweenProperty property, Vec3 to, float seconds, Ease ease, TweenClock clock,
               std::function<void()> onComplete);
    void kill(const Object& target);
    bool isTweening(const Object& target) const;
    std::size_t count() const { return tweens_.size(); }

    void frameStep(float dt) override;

private:
    struct Running;
    Engine& engine_;
    std::vector<std::unique_ptr<Running>> tweens_;
};

struct Tweens {
    static void scale(Object& target, Vec3 to, float seconds, Ease ease = Ease::OutQuad,
                      TweenClock clock = TweenClock::Scaled, std::function<void()> onComplete = {});
    static void localMove(Object& target, Vec3 to, float seconds, Ease ease = Ease::OutQuad,
                          TweenClock clock = TweenClock::Scaled, std::function<void()> onComplete = {});
    static void kill(const Object& target);
    static bool isTweening(const Object& target);
    // The current engine's tween system, made on first use.
    static TweenSystem& system();
};

}  // namespace engine
