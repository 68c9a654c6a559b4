/*
 * Keeps scene builders by name and swaps the active scene. A request is only noted by load or
 * loadAsync and carried out by endOfFrame, while loadNow swaps at once; all of them end in
 * activate. At most one request is pending, and the latest one replaces the other kind.
 */
#include "engine/core/Scenes.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void SceneManager::registerScene(const std::string& name, SceneDefinition definition) {
    scenes_[name] = std::move(definition);
}

std::vector<std::string> SceneManager::names() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : scenes_) out.push_back(name);
    return out;
}

const SceneDefinition* SceneManager::find(const std::string& name) const {
    auto it = scenes_.find(name);
    if (it != scenes_.end()) return &it->second;
    Log::error("scene \"" + name + "\" is not registered; staying in \"" + active_ + "\"");
    return nullptr;
}

bool SceneManager::load(const std::string& name) {
    if (!find(name)) return false;
    pendingSync_ = name;
    // A caller still holding the dropped AsyncLoad sees its progress stop, and isDone stays false.
    pendingAsync_.reset();
    return true;
}

std::shared_ptr<const AsyncLoad> SceneManager::loadAsync(const std::string& name) {
    const SceneDefinition* def = find(name);
    if (!def) return nullptr;
    auto op = std::make_shared<AsyncLoad>();
    op->scene_ = name;
    if (def->preparation) op->steps_ = def->preparation();
    pendingAsync_ = op;
    pendingSync_.clear();
    return op;
}

bool SceneManager::loadNow(const std::string& name) {
    const SceneDefinition* def = find(name);
    if (!def) return false;
    if (def->preparation) {
        for (auto& step : def->preparation()) step();
    }
    activate(name);
    return true;
}

void SceneManager::endOfFrame() {
    if (!pendingSync_.empty()) {
        // Emptied before the load, so that a load requested by the new scene's builder stays
        // pending for the next frame.
        std::string name = std::exchange(pendingSync_, {});
        loadNow(name);
        return;
    }
    if (!pendingAsync_) return;
    AsyncLoad& op = *pendingAsync_;
    // Progress is reported as the share of preparation done, scaled to 0..0.9; the
    // frame after it reaches 0.9 the scene is swapped in and the load is done.
    if (op.progress_ < 0.9f) {
        // With three steps the progress goes 0.3, 0.6, 0.9 and the fourth call swaps; with none,
        // the first call already reports 0.9.
        if (op.stepsDone_ < op.steps_.size()) op.steps_[op.stepsDone_++]();
        op.progress_ = op.stepsDone_ == op.steps_.size()
                           ? 0.9f
                           : 0.9f * static_cast<float>(op.stepsDone_) /
                                 static_cast<float>(op.steps_.size());
        return;
    }
    auto done = std::exchange(pendingAsync_, nullptr);
    activate(done->scene_);
    done->progress_ = 1.0f;
    done->done_ = true;
}

void SceneManager::activate(const std::string& name) {
    engine_.clearScene();
    for (std::size_t i = 0; i < engine_.systems_.size(); ++i) engine_.systems_[i]->sceneChanged();
    // Set before the build, so the builder already sees the new name as active.
    active_ = name;
    ++activations_;
    Log::debug("scene \"" + name + "\" loaded");
    Engine::BuildScope scope(engine_);
    scenes_.at(name).build(engine_);
}

}  // namespace engine
