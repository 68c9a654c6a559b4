#pragma once
// The running engine: owns the objects, the clock, the scheduler, the scenes, the
// preference store, input, random numbers, the device and the systems. One engine
// exists at a time; the static facades (Time, Prefs, ...) reach it through current().
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ActiveList.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/PrefStore.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/core/Scheduler.h"
#include "engine/core/System.h"

namespace engine {

struct EngineConfig {
    std::string prefsPath = ":memory:";
    std::string dataDir;  // where services keep their files; empty: nowhere (tests)
    std::uint32_t seed = 1;
    std::unique_ptr<Device> device;  // a HeadlessDevice when empty
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists() { return current_ != nullptr; }

    // One frame of `realSeconds` wall-clock time. The order is fixed:
    //   1. clock: frame time from real time, clamped, times the time scale
    //   2. start() of components that have not started
    //   3. fixed steps for the accumulated scaled time (capped per frame), each:
    //      fixedUpdate of every component, then every system's fixedStep (physics
    //      steps and dispatches its trigger and collision events)
    //   4. start() of components created during the fixed steps
    //   5. update of every component
    //   6. scheduler: routines whose wait is over, then delayed calls that are due
    //   7. lateUpdate of every component
    //   8. every system's frameStep (renderer mirror, audio clock)
    //   9. end of frame: deferred destroys, then a pending scene switch
    //  10. one-frame input state cleared
    void frame(float realSeconds);
    // Runs `count` frames of `seconds` each (headless runs and tests).
    void run(int count, float seconds);

    Object& create(std::string name, Object* parent = nullptr);
    void destroy(Component& component);

    // Objects in creation order; inactive ones only when asked.
    template <class T>
    T* findFirst(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (o->isDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
            if (auto* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_) {
            if (o->isDestroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
            for (auto* t : o->getComponents<T>()) out.push_back(t);
        }
        return out;
    }
    // Active and enabled components of type T (onEnable ran, onDisable not yet), in the
    // order they were added. The list is kept up to date as components are enabled,
    // disabled, activated and destroyed, so a caller each frame pays for what is active,
    // not for the whole scene; it is made on the first ask.
    template <class T>
    const ActiveList& activeList() const {
        return typedList(std::type_index(typeid(T)), [](const Component& c) {
            return dynamic_cast<const T*>(&c) != nullptr;
        });
    }
    template <class T>
    std::vector<T*> active() const {
        const auto& items = activeList<T>().items();
        std::vector<T*> out;
        out.reserve(items.size());
        for (Component* c : items) out.push_back(static_cast<T*>(c));
        return out;
    }
    // Objects whose pose changed (set, or moved to another parent), kept only while
    // tracked: a view that mirrors poses asks for them once a frame instead of reading
    // every pose. A moved object's descendants moved too; destroyed ones leave the list.
    void trackMoves(bool on);
    std::vector<Object*> takeMoved();
    Object* findObject(std::string_view name, bool includeInactive = false) const;
    Object* findWithTag(std::string_view tag) const;
    std::vector<Object*> roots() const;
    std::size_t objectCount() const { return objects_.size(); }

    // Sends the application events to every awoken component of an active object.
    void applicationPause(bool paused);
    void applicationQuit();

    template <class T, class... Args>
    T& addSystem(Args&&... args) {
        systems_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return static_cast<T&>(*systems_.back());
    }
    template <class T>
    T* system() const {
        for (auto& s : systems_) {
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        }
        return nullptr;
    }

    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    SceneManager& scenes() { return scenes_; }
    PrefStore& prefs() { return *prefs_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    Device& device() { return *device_; }
    const std::string& dataDirectory() const { return dataDir_; }

    // While a scene is being built, awake and onEnable wait for the build to finish.
    class BuildScope {
    public:
        explicit BuildScope(Engine& engine);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
        std::size_t firstObject_;
    };
    bool building() const { return buildDepth_ > 0; }

private:
    friend class Object;
    friend class Component;
    friend class SceneManager;
    void registerComponent(Component& c);
    void scheduleDestroy(Object& o) { pendingDestroy_.push_back(&o); }
    // Keep the lists of active components in step; called by Component.
    void noteEnabled(Component& c);
    void noteDisabled(Component& c);
    using TypeTest = bool (*)(const Component&);
    const ActiveList& typedList(std::type_index type, TypeTest test) const;
    // Bit i set: the component is a type of typed_[i].
    std::uint64_t typeMask(const Component& c) const;
    void runPendingStarts();
    template <class F>
    void forEachLive(F&& hook);
    void flushDestroyed();
    void destroyNow(Object& o);
    // Removes every object that does not survive scene loads, at once.
    void clearScene();

    static Engine* current_;
    Clock clock_;
    Scheduler scheduler_;
    SceneManager scenes_;
    std::unique_ptr<PrefStore> prefs_;
    Input input_;
    Random random_;
    std::unique_ptr<Device> device_;
    std::string dataDir_;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Component*> components_;  // every component, in the order added
    std::uint64_t nextOrder_ = 1;
    ActiveList live_;           // active and enabled
    ActiveList pendingStarts_;  // enabled and not yet started
    struct TypedList {
        std::type_index type;
        TypeTest test;
        ActiveList list;
    };
    struct TypeMask {
        std::uint64_t bits = 0;
        std::size_t lists = 0;  // how many typed lists the bits cover
    };
    // Made on first use by const lookups; only ever grows.
    mutable std::vector<std::unique_ptr<TypedList>> typed_;
    mutable std::unordered_map<std::type_index, TypeMask> masks_;
    std::vector<Object*> moved_;
    bool movesTracked_ = false;
    std::vector<Object*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    std::vector<std::unique_ptr<System>> systems_;
    double fixedAccumulator_ = 0;
    int buildDepth_ = 0;
};

// Static facades over the current engine, in the terms game code uses.
struct Time {
    static float deltaTime() { return Engine::current().clock().deltaTime; }
    static float unscaledDeltaTime() { return Engine::current().clock().unscaledDeltaTime; }
    static float fixedDeltaTime() { return Engine::current().clock().fixedDeltaTime; }
    static double time() { return Engine::current().clock().time; }
    static double unscaledTime() { return Engine::current().clock().unscaledTime; }
    static long frameCount() { return Engine::current().clock().frameCount; }
    static float timeScale() { return static_cast<float>(Engine::current().clock().timeScale); }
    static void setTimeScale(float scale);
};

struct Prefs {
    static int getInt(std::string_view key, int fallback = 0) {
        return Engine::current().prefs().getInt(key, fallback);
    }
    static float getFloat(std::string_view key, float fallback = 0) {
        return Engine::current().prefs().getFloat(key, fallback);
    }
    static std::string getString(std::string_view key, std::string_view fallback = {}) {
        return Engine::current().prefs().getString(key, fallback);
    }
    static std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) {
        return Engine::current().prefs().getInt64(key, fallback);
    }
    static bool hasKey(std::string_view key) { return Engine::current().prefs().hasKey(key); }
    static void setInt(std::string_view key, int value) {
        Engine::current().prefs().setInt(key, value);
    }
    static void setInt64(std::string_view key, std::int64_t value) {
        Engine::current().prefs().setInt64(key, value);
    }
    static void setFloat(std::string_view key, float value) {
        Engine::current().prefs().setFloat(key, value);
    }
    static void setString(std::string_view key, std::string_view value) {
        Engine::current().prefs().setString(key, value);
    }
    static void deleteAll() { Engine::current().prefs().deleteAll(); }
    static bool transaction(const std::function<void()>& body) {
        return Engine::current().prefs().transaction(body);
    }
};

}  // namespace engine
