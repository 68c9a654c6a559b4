#pragma once
// Small null-tolerant steps on wired scene objects: a field the scene left unwired
// skips its step instead of bringing the run down.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace scene_objects {

inline void setActive(engine::Object* object, bool active) {
    if (object) object->setActive(active);
}

inline void setActive(engine::Component* component, bool active) {
    if (component) component->object().setActive(active);
}

// The entry at `index`, or null when the list is shorter.
inline engine::Object* at(const std::vector<engine::Object*>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

// Puts `clip` into `source` and plays it from the start.
inline void play(engine::AudioSource* source, const engine::AudioClip* clip) {
    if (!source) return;
    source->clip = clip;
    source->play();
}

}  // namespace scene_objects
