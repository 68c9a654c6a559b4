#pragma once
// Values of the consent interface: request parameters with their debug settings, the
// consent states and form errors.
#include <string>
#include <vector>

namespace engine {

enum class DebugGeography { Disabled, Eea, NotEea };

// Debug settings take effect only on a device whose hashed id is listed.
struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings debugSettings;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// The player's answer on the form.
enum class ConsentChoice { None = 0, Accepted = 1, Rejected = 2 };

struct FormError {
    std::string message;
};

}  // namespace engine
