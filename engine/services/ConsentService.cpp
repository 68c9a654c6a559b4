/*
 * Works out the consent status, hands out forms and stores the player's answer. update() must
 * succeed once before a form can load; a loaded form is then shown, and answer() saves the choice,
 * takes the form down and queues its dismissal callback. Completions go through one queue that
 * frameStep() empties as they fall due, so they do not run inside the call that caused them.
 */
#include "engine/services/ConsentService.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// The answer lives under a key of the engine's own, apart from the game's keys.
constexpr std::string_view kChoiceKey = "engine.consent.choice";
}  // namespace

void ConsentForm::load(LoadCompletion completion) {
    ConsentService::current().loadForm(std::move(completion));
}

void ConsentForm::show(Dismissed onDismissed) {
    // The service shares ownership of the form while it is on screen, so the form must already be
    // held by a shared_ptr.
    service_.showForm(shared_from_this(), std::move(onDismissed));
}

ConsentService::ConsentService(Engine& engine) : engine_(engine) {}

ConsentService& ConsentService::of(Engine& engine) {
    if (auto* service = engine.system<ConsentService>()) return *service;
    return engine.addSystem<ConsentService>(engine);
}

ConsentService& ConsentService::current() { return of(Engine::current()); }

void ConsentService::post(std::function<void()> callback) {
    // Posting and delivery must read the same clock, or due times would not compare.
    queue_.post(engine_.clock().unscaledTime, std::move(callback));
}

ConsentChoice ConsentService::storedChoice() const {
    // A missing or unknown number, such as 7, counts as no answer, so the player can be asked
    // again.
    int value = engine_.prefs().getInt(kChoiceKey, 0);
    if (value == static_cast<int>(ConsentChoice::Accepted)) return ConsentChoice::Accepted;
    if (value == static_cast<int>(ConsentChoice::Rejected)) return ConsentChoice::Rejected;
    return ConsentChoice::None;
}

void ConsentService::update(const ConsentRequestParameters& parameters,
                            std::function<void(std::optional<FormError>)> completion) {
    // Offline, the status and form availability from an earlier update stay as they were.
    if (!engine_.device().isNetworkReachable()) {
        post([completion] { completion(FormError{"No network connection."}); });
        return;
    }
    const auto& debug = parameters.debugSettings;
    const auto& ids = debug.testDeviceHashedIds;
    // An empty device id never counts as a test device, even if the list holds an empty string.
    bool testDevice = !settings.deviceHashedId.empty() &&
                      std::find(ids.begin(), ids.end(), settings.deviceHashedId) != ids.end();
    bool inEea = settings.deviceInEea;
    // For example, a listed device inside the EEA with NotEea set ends up with consent not
    // required.
    if (testDevice && debug.debugGeography != DebugGeography::Disabled) {
        inEea = debug.debugGeography == DebugGeography::Eea;
    }
    updated_ = true;
    if (parameters.tagForUnderAgeOfConsent) {
        // No one under the age of consent is asked; their ads are not personalised.
        status_ = ConsentStatus::NotRequired;
        formAvailable_ = false;
    } else {
        // The form is available even when no answer is needed, so a stored choice can be replaced.
        formAvailable_ = true;
        if (!inEea) status_ = ConsentStatus::NotRequired;
        else status_ = storedChoice() == ConsentChoice::None ? ConsentStatus::Required
                                                             : ConsentStatus::Obtained;
    }
    post([completion] { completion(std::nullopt); });
}

void ConsentService::loadForm(ConsentForm::LoadCompletion completion) {
    // `completion` is borrowed by reference because `fail` runs only within this call; the posted
    // callback takes its own copy.
    auto fail = [this, &completion](std::string message) {
        post([completion, message] { completion(nullptr, FormError{message}); });
    };
    if (!updated_) return fail("Consent information has not been updated.");
    if (!engine_.device().isNetworkReachable()) return fail("No network connection.");
    if (!formAvailable_) return fail("No consent form is available.");
    auto form = std::make_shared<ConsentForm>(*this);
    post([completion, form] { completion(form, std::nullopt); });
}

void ConsentService::showForm(std::shared_ptr<ConsentForm> form, ConsentForm::Dismissed onDismissed) {
    // A refused form gets the error through its own callback, and the form already up keeps its
    // callback.
    if (onScreen_) {
        post([onDismissed] { onDismissed(FormError{"A consent form is already on screen."}); });
        return;
    }
    onScreen_ = std::move(form);
    onDismissed_ = std::move(onDismissed);
}

bool ConsentService::answer(ConsentChoice choice) {
    // None is refused because storing it would erase an earlier answer; the form then stays up.
    if (!onScreen_ || choice == ConsentChoice::None) return false;
    engine_.prefs().setInt(kChoiceKey, static_cast<int>(choice));
    // NotRequired is kept, since the answer does not change whether consent was needed.
    if (status_ == ConsentStatus::Required) status_ = ConsentStatus::Obtained;
    onScreen_.reset();
    auto dismissed = std::move(onDismissed_);
    onDismissed_ = {};
    if (dismissed) post([dismissed] { dismissed(std::nullopt); });
    return true;
}

void ConsentService::frameStep(float) { queue_.deliver(engine_.clock().unscaledTime); }

}  // namespace engine
