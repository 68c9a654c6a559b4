/*
 * Reads and writes the player's settings straight through the preferences, with no copy held here,
 * so a change is seen by the next read. The read functions supply the default for an absent key
 * and turn an unusable value into a usable one without rewriting it. Key bindings are handled as a
 * whole table: loading lays the stored entries over the defaults, and storing writes the table out
 * under the same keys, both built by one function.
 */
#include "game/state/Settings.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/state/Keys.h"

using engine::Prefs;

namespace settings {

namespace {

// A stored float outside 0..1, or not a number, reads clamped (0 for NaN).
float volumeAt(std::string_view key) {
    // An absent key means full volume and must be told apart from a stored 0, which is silence.
    if (!Prefs::hasKey(key)) return 1;
    const float v = Prefs::getFloat(key);
    // NaN is tested first because clamp works by comparison and cannot order it.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

std::string_view aidKey(Aid aid) {
    switch (aid) {
    case Aid::GuideLines: return keys::GuideLines;
    case Aid::Sensors: return keys::ParkingSensors;
    case Aid::Beeps: return keys::SensorBeeps;
    }
    return keys::GuideLines;
}

// These names are part of the saved keys: changing one would leave the player's stored bindings
// under a key that is no longer read.
const char* slotName(engine::BindingSlot slot) {
    switch (slot) {
    case engine::BindingSlot::Key: return "Key";
    case engine::BindingSlot::SecondKey: return "SecondKey";
    case engine::BindingSlot::PadButton: return "Pad";
    }
    return "Key";
}

}  // namespace

float musicVolume() { return volumeAt(keys::MusicVolume); }
void setMusicVolume(float volume) { Prefs::setFloat(keys::MusicVolume, std::clamp(volume, 0.0f, 1.0f)); }
float effectsVolume() { return volumeAt(keys::MasterVolume); }
void setEffectsVolume(float volume) { Prefs::setFloat(keys::MasterVolume, std::clamp(volume, 0.0f, 1.0f)); }

CameraView cameraView() {
    const int v = Prefs::getInt(keys::CameraView);
    // The range is checked before the cast, so a stored 7 never becomes a CameraView without a
    // name.
    return v >= 0 && v < kCameraViewCount ? static_cast<CameraView>(v) : CameraView::Chase;
}
void setCameraView(CameraView view) { Prefs::setInt(keys::CameraView, static_cast<int>(view)); }
CameraView nextCameraView(CameraView view) {
    // Wraps round at the end: from Bonnet, (2 + 1) % 3 is 0, which is Chase.
    return static_cast<CameraView>((static_cast<int>(view) + 1) % kCameraViewCount);
}

// The default of 1 is what makes an aid start switched on; a stored value other than 0 also counts
// as on.
bool aidOn(Aid aid) { return Prefs::getInt(aidKey(aid), 1) != 0; }
void setAid(Aid aid, bool on) { Prefs::setInt(aidKey(aid), on ? 1 : 0); }

std::optional<Quality> quality() {
    if (!Prefs::hasKey(keys::GraphicsQuality)) return std::nullopt;
    const int v = Prefs::getInt(keys::GraphicsQuality);
    // An unknown value still counts as a choice, so the result is Medium and not nullopt.
    if (v < 0 || v > 2) {
        engine::Log::warning("\"GraphicsQuality\" " + std::to_string(v) + " names no quality; using medium");
        return Quality::Medium;
    }
    return static_cast<Quality>(v);
}
void setQuality(Quality q) { Prefs::setInt(keys::GraphicsQuality, static_cast<int>(q)); }

int shadowMapSize(Quality q) {
    switch (q) {
    case Quality::Low: return 0;
    case Quality::Medium: return 1024;
    case Quality::High: return 2048;
    }
    return 1024;
}

std::string bindingKey(engine::Action action, engine::BindingSlot slot) {
    return std::string(keys::BindPrefix) + std::string(engine::InputBindings::actionName(action)) + slotName(slot);
}

void loadBindings(engine::InputBindings& bindings) {
    // Slots skipped below must hold their defaults, even if the table was changed before this
    // call.
    bindings.resetToDefaults();
    for (int a = 0; a < engine::kActionCount; ++a) {
        for (int s = 0; s < engine::kSlotCount; ++s) {
            const auto action = static_cast<engine::Action>(a);
            const auto slot = static_cast<engine::BindingSlot>(s);
            const std::string key = bindingKey(action, slot);
            if (!Prefs::hasKey(key)) continue;
            const std::string name = Prefs::getString(key);
            // An entry with an empty name clears the slot, unlike an absent entry, which leaves
            // the default.
            if (name.empty()) {
                bindings.unbind(action, slot);
                continue;
            }
            const auto bound = engine::keyNamed(name);
            // The lookup is tested before it is dereferenced; bind can still refuse a known key
            // for this slot.
            if (!bound || !bindings.bind(action, slot, *bound)) {
                engine::Log::warning("\"" + key + "\" holds \"" + name + "\", which cannot be bound there; keeping " +
                                     "the default");
            }
        }
    }
}

void storeBindings(const engine::InputBindings& bindings) {
    Prefs::transaction([&bindings] {
        for (int a = 0; a < engine::kActionCount; ++a) {
            for (int s = 0; s < engine::kSlotCount; ++s) {
                const auto action = static_cast<engine::Action>(a);
                const auto slot = static_cast<engine::BindingSlot>(s);
                const auto key = bindings.bound(action, slot);
                // Unbound slots are written too, since loadBindings gives a slot without an entry
                // its default.
                Prefs::setString(bindingKey(action, slot), key ? engine::keyName(*key) : "");
            }
        }
    });
}

}  // namespace settings
