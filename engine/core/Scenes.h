#pragma once
// Scenes by name. A scene is a builder that creates its objects; loading replaces
// every object that does not survive scene loads. Loads take effect at the end of
// the frame; an asynchronous load spreads the scene's preparation steps over
// frames, reports progress 0 to 0.9 meanwhile, and is done once the scene is active.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

struct SceneDefinition {
    // Creates the scene's objects. Lifecycle calls wait until it returns, so the
    // components' awake sees every field the builder wired.
    std::function<void(Engine&)> build;
    // Work that can run before the swap, one step per frame of an asynchronous load
    // (reading files, making meshes); a synchronous load runs them all at once.
    std::function<std::vector<std::function<void()>>()> preparation;
};

class AsyncLoad {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return scene_; }

private:
    friend class SceneManager;
    std::string scene_;
    std::vector<std::function<void()>> steps_;
    std::size_t stepsDone_ = 0;
    float progress_ = 0;
    bool done_ = false;
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void registerScene(const std::string& name, SceneDefinition definition);
    bool isRegistered(const std::string& name) const { return scenes_.contains(name); }
    std::vector<std::string> names() const;

    // Switches at the end of this frame. Unknown names log an error and keep the scene.
    bool load(const std::string& name);
    std::shared_ptr<const AsyncLoad> loadAsync(const std::string& name);
    void reloadActive() { load(active_); }
    const std::string& activeName() const { return active_; }
    // A load has been asked for and the new scene is not active yet.
    bool loadPending() const { return !pendingSync_.empty() || pendingAsync_ != nullptr; }
    // How many scenes have been made active so far (a reload counts too).
    std::uint64_t activations() const { return activations_; }

    // Builds the scene now (at start-up, before the first frame).
    bool loadNow(const std::string& name);
    // The frame loop's end-of-frame point: advances or completes a pending load.
    void endOfFrame();

private:
    void activate(const std::string& name);
    const SceneDefinition* find(const std::string& name) const;

    Engine& engine_;
    std::map<std::string, SceneDefinition> scenes_;
    std::string active_;
    std::string pendingSync_;
    std::shared_ptr<AsyncLoad> pendingAsync_;
    std::uint64_t activations_ = 0;
};

}  // namespace engine
