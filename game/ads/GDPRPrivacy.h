#pragma once
// The consent flow, once per process: refresh the consent information, load the form
// when there is one, and show it while consent is required. It sits, disabled, on the
// ad service's object, which enables it one second after start-up.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/ConsentService.h"

class GDPRPrivacy : public engine::Component {
public:
    std::string testDeviceHashedId;  // 32 upper-case hex digits, from the configuration

    void start() override;
    void OnConsentInfoUpdated(std::optional<engine::FormError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<engine::ConsentForm> consentForm,
                           std::optional<engine::FormError> error);
    void OnShowForm(std::optional<engine::FormError> error);

private:
    std::shared_ptr<engine::ConsentForm> _consentForm;
};
