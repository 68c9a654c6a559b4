/*
 * Runs the consent flow as a chain of callbacks: start asks the consent service for an update, a
 * usable answer loads the form, and the loaded form is shown while consent is Required. An error
 * at any step is logged and ends the chain. The callbacks hold this component weakly, so an answer
 * that arrives after it is gone is dropped.
 */
#include "game/ads/GDPRPrivacy.h"

#include "engine/core/Log.h"

using namespace engine;

void GDPRPrivacy::start() {
    ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.debugSettings.debugGeography = DebugGeography::Eea;
    request.debugSettings.testDeviceHashedIds = {testDeviceHashedId};
    ConsentService::current().update(request, [self = weakAs(this)](std::optional<FormError> error) {
        if (self) self->OnConsentInfoUpdated(std::move(error));
    });
    Log::debug("GDPT : Start");
}

void GDPRPrivacy::OnConsentInfoUpdated(std::optional<FormError> error) {
    if (error) {
        Log::error(error->message);
        return;
    }
    if (ConsentService::current().isConsentFormAvailable()) {
        LoadConsentForm();
        Log::debug("GDPR : Form is Available");
    }
}

void GDPRPrivacy::LoadConsentForm() {
    ConsentForm::load([self = weakAs(this)](std::shared_ptr<ConsentForm> form, std::optional<FormError> error) {
        if (self) self->OnLoadConsentForm(std::move(form), std::move(error));
    });
    Log::debug("GDPR : Send Load Request.");
}

void GDPRPrivacy::OnLoadConsentForm(std::shared_ptr<ConsentForm> consentForm, std::optional<FormError> error) {
    if (error) {
        Log::error(error->message);
        return;
    }
    // Stored before the status check because show is called through this member.
    _consentForm = std::move(consentForm);
    Log::debug("GDPR : Form is Loaded");
    if (ConsentService::current().consentStatus() == ConsentStatus::Required) {
        _consentForm->show([self = weakAs(this)](std::optional<FormError> showError) {
            if (self) self->OnShowForm(std::move(showError));
        });
    }
}

void GDPRPrivacy::OnShowForm(std::optional<FormError> error) {
    if (error) {
        Log::error(error->message);
        return;
    }
    Log::debug("GDPR : Form Show Here...");
    // Loading again closes the circle: OnLoadConsentForm shows the new form only if the status is
    // still Required.
    LoadConsentForm();
}
