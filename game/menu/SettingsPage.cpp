/*
 * Connects the settings widgets to the stored settings and runs the key capture. refresh() copies
 * the stored values into the widgets, and the setters send each change the other way. Capture is a
 * small state machine held in capture_: capture() fills it, update() polls for a key while it is
 * filled, and a bound key, Escape, a reset or a refresh empties it.
 */
#include "game/menu/SettingsPage.h"

#include <string>

#include "engine/core/Engine.h"
#include "game/menu/AppliedSettings.h"

using namespace engine;

namespace {

const char* kIdlePrompt = "Click a key to change it, then press the new key or pad button.";

}  // namespace

void SettingsPage::refresh() {
    // Values are set without notifying throughout, or showing a setting would call its setter and
    // apply it again.
    if (musicVolume) musicVolume->setValueWithoutNotify(settings::musicVolume());
    if (effectsVolume) effectsVolume->setValueWithoutNotify(settings::effectsVolume());
    const int view = static_cast<int>(settings::cameraView());
    for (int i = 0; i < 3; ++i) {
        // The enum's number doubles as the toggle's index, so the order of the arrays must follow
        // the enums.
        if (cameraViews[i]) cameraViews[i]->setIsOnWithoutNotify(i == view);
        if (aids[i]) aids[i]->setIsOnWithoutNotify(settings::aidOn(static_cast<settings::Aid>(i)));
    }
    // With no quality stored the Medium toggle is shown, but nothing is written.
    const int quality = static_cast<int>(settings::quality().value_or(settings::Quality::Medium));
    for (int i = 0; i < 3; ++i) {
        if (qualities[i]) qualities[i]->setIsOnWithoutNotify(i == quality);
    }
    capture_.reset();
    showBindings();
}

void SettingsPage::setMusicVolume(float volume) { applied_settings::setMusicVolume(volume); }
void SettingsPage::setEffectsVolume(float volume) { applied_settings::setEffectsVolume(volume); }
void SettingsPage::setCameraView(int view) { settings::setCameraView(static_cast<settings::CameraView>(view)); }
void SettingsPage::setAid(int aid, bool on) { settings::setAid(static_cast<settings::Aid>(aid), on); }
void SettingsPage::setQuality(int quality) {
    applied_settings::setQuality(object().engine(), static_cast<settings::Quality>(quality));
}

void SettingsPage::capture(Action action, BindingSlot slot) {
    // Asking for another slot while one is pending replaces it; only the latest request is served.
    capture_ = {action, slot};
    if (prompt) {
        prompt->text = std::string("Press a ") + (slot == BindingSlot::PadButton ? "pad button" : "key") + " for " +
                       std::string(InputBindings::actionName(action)) + " (Esc: keep it)";
    }
}

void SettingsPage::resetBindings() {
    applied_settings::resetBindings(object().engine());
    capture_.reset();
    showBindings();
}

void SettingsPage::update() {
    if (!capture_) return;
    const auto key = object().engine().input().anyKeyPressed();
    if (!key) return;
    // Copied out of capture_, so both values stay valid after the reset below.
    const auto [action, slot] = *capture_;
    // Escape is tested first and never reaches bind, so it cannot be bound from this page. When
    // bind refuses a key, capture_ stays filled and the next press is tried for the same slot.
    if (*key != Key::Escape && !applied_settings::bind(object().engine(), action, slot, *key)) {
        if (prompt) prompt->text = std::string(keyName(*key)) + " cannot be bound there; try another";
        return;
    }
    capture_.reset();
    showBindings();
}

// Rewrites every caption from the live bindings, with a dash for an unbound slot, and puts the
// idle prompt back, which also clears a refusal message.
void SettingsPage::showBindings() {
    const InputBindings& bindings = object().engine().input().bindings();
    for (int a = 0; a < kActionCount; ++a) {
        for (int s = 0; s < kSlotCount; ++s) {
            Text* caption = bindingCaptions[a][s];
            if (!caption) continue;
            const auto key = bindings.bound(static_cast<Action>(a), static_cast<BindingSlot>(s));
            caption->text = key ? std::string(keyName(*key)) : "-";
        }
    }
    if (prompt) prompt->text = kIdlePrompt;
}
