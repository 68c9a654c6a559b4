/*
 * Keeps a list of running tweens and moves them on once per frame. The static Tweens calls look up
 * the current engine's system and pass their arguments on; start adds an entry, and frameStep
 * advances it, writes the value to the object and drops it at the end. Tweeny only works out the
 * values, while elapsed time is counted here.
 */
#include "engine/anim/Tweens.h"

#include <cstdint>  // tweeny uses the fixed-width types without including them
#include <tweeny/tweeny.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

using Vec3Tween = tweeny::tween<float, float, float>;

struct TweenSystem::Running {
    Weak<Object> target;
    // The address is only compared, never followed. A new object may reuse the address of a
    // destroyed one, so start and isTweening also ask whether target is still alive.
    const Object* key;
    TweenProperty property;
    Vec3Tween tween;
    float seconds;
    double elapsed = 0;
    bool unscaled;
    long startFrame;
    std::function<void()> onComplete;
};

namespace {

Vec3 read(Object& o, TweenProperty p) {
    return p == TweenProperty::LocalScale ? o.transform().localScale() : o.transform().localPosition();
}

void write(Object& o, TweenProperty p, Vec3 v) {
    if (p == TweenProperty::LocalScale) {
        o.transform().setLocalScale(v);
    } else {
        o.transform().setLocalPosition(v);
    }
}

Vec3Tween makeTween(Vec3 from, Vec3 to, float seconds, Ease curve) {
    // Tweeny takes whole milliseconds, and 0.0004 seconds would round to 0, hence the minimum of
    // 1. The rounding does not affect the pace, since frameStep seeks by share of the duration.
    auto ms = static_cast<std::uint32_t>(std::max(1.0f, std::round(seconds * 1000)));
    auto t = tweeny::from(from.x, from.y, from.z).to(to.x, to.y, to.z).during(ms);
    using E = tweeny::easing;
    switch (curve) {
        case Ease::Linear: t.via(E::linear); break;
        case Ease::InQuad: t.via(E::quadraticIn); break;
        case Ease::OutQuad: t.via(E::quadraticOut); break;
        case Ease::InOutQuad: t.via(E::quadraticInOut); break;
    }
    return t;
}

}  // namespace

TweenSystem::TweenSystem(Engine& engine) : engine_(engine) {}
TweenSystem::~TweenSystem() = default;

void TweenSystem::start(Object& target, TweenProperty property, Vec3 to, float seconds, Ease ease, TweenClock clock,
                        std::function<void()> onComplete) {
    // Comes before the immediate write below, as an old tween left running would overwrite that
    // value in the next frame. The replaced tween's completion callback is dropped without being
    // called.
    std::erase_if(tweens_, [&](const auto& r) { return r->key == &target && r->target.get() && r->property == property; });
    // Written as a negation so that NaN ends up here along with zero and negative durations. The
    // callback then runs before start returns.
    if (!(seconds > 0)) {
        write(target, property, to);
        if (onComplete) onComplete();
        return;
    }
    tweens_.push_back(std::make_unique<Running>(Running{
        target.weak(), &target, property, makeTween(read(target, property), to, seconds, ease), seconds, 0,
        clock == TweenClock::Unscaled, engine_.clock().frameCount, std::move(onComplete)}));
}

// The object stays at the value it has reached, and the completion callbacks are not called.
void TweenSystem::kill(const Object& target) {
    std::erase_if(tweens_, [&](const auto& r) { return r->key == &target; });
}

bool TweenSystem::isTweening(const Object& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& r) { return r->key == &target && r->target.get(); });
}

// The step passed in is ignored, because each tween picks scaled or unscaled time from the clock
// itself.
void TweenSystem::frameStep(float) {
    const Clock& clock = engine_.clock();
    std::vector<std::function<void()>> finished;
    // Completion callbacks run after the walk, so they may start or kill tweens.
    for (auto& r : tweens_) {
        Object* o = r->target.get();
        if (!o || r->startFrame == clock.frameCount) continue;
        r->elapsed += r->unscaled ? clock.unscaledDeltaTime : clock.deltaTime;
        // Within a microsecond of the end counts as the end, so float frame times add up.
        float progress = r->elapsed >= r->seconds - 1e-6 ? 1.0f : static_cast<float>(r->elapsed / r->seconds);
        auto values = r->tween.seek(progress, true);
        write(*o, r->property, {values[0], values[1], values[2]});
        if (progress >= 1.0f) {
            if (r->onComplete) finished.push_back(std::move(r->onComplete));
            // Clearing the target lets the sweep below remove finished tweens together with those
            // whose object is gone.
            r->target = {};
        }
    }
    std::erase_if(tweens_, [](const auto& r) { return !r->target.get(); });
    // These tweens have already left the list, so isTweening no longer counts them, and a callback
    // that kills tweens cannot stop the other callbacks collected in this frame.
    for (auto& callback : finished) callback();
}

TweenSystem& Tweens::system() {
    Engine& e = Engine::current();
    if (auto* s = e.system<TweenSystem>()) return *s;
    return e.addSystem<TweenSystem>(e);
}

void Tweens::scale(Object& target, Vec3 to, float seconds, Ease ease, TweenClock clock,
                   std::function<void()> onComplete) {
    system().start(target, TweenProperty::LocalScale, to, seconds, ease, clock, std::move(onComplete));
}

void Tweens::localMove(Object& target, Vec3 to, float seconds, Ease ease, TweenClock clock,
                       std::function<void()> onComplete) {
    system().start(target, TweenProperty::LocalPosition, to, seconds, ease, clock, std::move(onComplete));
}

void Tweens::kill(const Object& target) { system().kill(target); }

bool Tweens::isTweening(const Object& target) { return system().isTweening(target); }

}  // namespace engine
