#pragma once
// The settings page of the main menu: music and effects volumes, the driving camera,
// the driving aids, the graphics quality, and the key and pad bindings. Every change
// is stored and applied at once (game/menu/AppliedSettings.h); opening the page shows
// what is stored. A binding button waits for the next key or pad button pressed (Esc
// gives up), binds it and shows every slot again, since a bound key may have moved.
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/InputBindings.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

class SettingsPage : public engine::Component {
public:
    engine::Scrollbar* musicVolume = nullptr;
    engine::Scrollbar* effectsVolume = nullptr;
    std::array<engine::Toggle*, 3> cameraViews{};  // chase, top-down, bonnet
    std::array<engine::Toggle*, 3> aids{};         // guide lines, sensors, beeps
    std::array<engine::Toggle*, 3> qualities{};    // low, medium, high
    // The caption of each binding button, by action and slot.
    std::array<std::array<engine::Text*, engine::kSlotCount>, engine::kActionCount> bindingCaptions{};
    engine::Text* prompt = nullptr;  // says what the page waits for

    void onEnable() override { refresh(); }
    void update() override;

    // Shows every stored setting without applying anything.
    void refresh();
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    void setCameraView(int view);
    void setAid(int aid, bool on);
    void setQuality(int quality);
    // Waits for the key of this slot.
    void capture(engine::Action action, engine::BindingSlot slot);
    void resetBindings();
    bool capturing() const { return capture_.has_value(); }

private:
    void showBindings();
    std::optional<std::pair<engine::Action, engine::BindingSlot>> capture_;
};
