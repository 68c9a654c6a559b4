#pragma once
// The local consent service: what a consent SDK does, inside the process. An update
// works out whether consent is required (inside the EEA, by the device's region or by
// debug settings, and not yet answered); the form asks the player to accept or reject,
// and the answer is kept in the preference store, so it holds across runs.
// Completions are raised on the main thread from the engine frame.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/System.h"
#include "engine/services/ConsentTypes.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {

class ConsentService;
class Engine;

// A loaded consent form; showing it puts it on screen until the player answers.
class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
public:
    using LoadCompletion = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;
    using Dismissed = std::function<void(std::optional<FormError>)>;

    explicit ConsentForm(ConsentService& service) : service_(service) {}
    // Loads a form through the running engine's consent service.
    static void load(LoadCompletion completion);
    void show(Dismissed onDismissed);

    static constexpr const char* title = "Your privacy";
    static constexpr const char* body =
        "This game shows sample ads. May they use data about this device to choose "
        "ads for you? You can answer once; the game plays the same either way.";

private:
    ConsentService& service_;
};

struct ConsentSettings {
    std::string deviceHashedId;  // this device's id for debug settings; empty: none
    bool deviceInEea = false;    // where the device is, without debug settings
};

class ConsentService : public System {
public:
    explicit ConsentService(Engine& engine);

    static ConsentService& of(Engine& engine);
    static ConsentService& current();

    ConsentSettings settings;

    // SDK calls of the game.
    void update(const ConsentRequestParameters& parameters,
                std::function<void(std::optional<FormError>)> completion);
    bool isConsentFormAvailable() const { return formAvailable_; }
    ConsentStatus consentStatus() const { return status_; }

    // The form on screen, for the renderer and input; null when none is.
    const ConsentForm* formOnScreen() const { return onScreen_.get(); }
    // The player's answer on the form on screen; false when none is on screen.
    bool answer(ConsentChoice choice);
    // The stored answer, from this run or an earlier one.
    ConsentChoice storedChoice() const;

    void frameStep(float dt) override;

private:
    friend class ConsentForm;
    void loadForm(ConsentForm::LoadCompletion completion);
    void showForm(std::shared_ptr<ConsentForm> form, ConsentForm::Dismissed onDismissed);
    void post(std::function<void()> callback);

    Engine& engine_;
    MainThreadQueue queue_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool updated_ = false;
    bool formAvailable_ = false;
    std::shared_ptr<ConsentForm> onScreen_;
    ConsentForm::Dismissed onDismissed_;
};

}  // namespace engine
