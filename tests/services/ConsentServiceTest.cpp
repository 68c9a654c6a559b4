// The local consent service: update, form availability, the form on screen and the
// answer that holds across runs.
#include <gtest/gtest.h>

#include <optional>

#include "engine/services/ConsentService.h"
#include "tests/support/TempDir.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Used both as the device's own id and as the entry in the test device list. The debug geography
// counts when the two match.
constexpr const char* kTestDevice = "0123456789ABCDEF0123456789ABCDEF";

// Asks for EEA rules through the debug settings, which lets a test require consent without marking
// the device itself as being in the EEA.
ConsentRequestParameters eeaOnTestDevice() {
    ConsentRequestParameters p;
    p.debugSettings.debugGeography = DebugGeography::Eea;
    p.debugSettings.testDeviceHashedIds = {kTestDevice};
    return p;
}

class ConsentServiceTest : public testing_support::EngineFixture {
protected:
    ConsentService& consent() { return ConsentService::of(engine()); }

    // Runs one update to its end and returns its error, or nothing on success. The done flag is
    // needed because an empty error alone could also mean that the callback never ran.
    std::optional<FormError> update(const ConsentRequestParameters& p) {
        std::optional<FormError> error;
        bool done = false;
        // The callback holds references to locals, so it has to run in the one frame stepped
        // below, before this function returns.
        consent().update(p, [&](std::optional<FormError> e) {
            done = true;
            error = e;
        });
        EXPECT_FALSE(done) << "completions come from the frame";
        frames(1);
        EXPECT_TRUE(done);
        return error;
    }
    // Returns null when the load fails; a caller that wants the reason passes errorOut. As with
    // update, the callback writes to locals and is expected within the single frame stepped here.
    std::shared_ptr<ConsentForm> loadForm(std::optional<FormError>* errorOut = nullptr) {
        std::shared_ptr<ConsentForm> form;
        ConsentForm::load([&](std::shared_ptr<ConsentForm> f, std::optional<FormError> e) {
            form = f;
            if (errorOut) *errorOut = e;
        });
        frames(1);
        return form;
    }
};

TEST_F(ConsentServiceTest, OfflineTheUpdateFailsAndNoFormLoads) {
    // Set before the update, since the connection state at that point decides its result.
    device().online = false;
    auto error = update(eeaOnTestDevice());
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "No network connection.");
    EXPECT_FALSE(consent().isConsentFormAvailable());
    std::optional<FormError> loadError;
    // The failed update leaves the service without consent information, so the load is refused
    // with an error of its own and not the network message.
    EXPECT_FALSE(loadForm(&loadError));
    ASSERT_TRUE(loadError);
    EXPECT_EQ(loadError->message, "Consent information has not been updated.");
}

TEST_F(ConsentServiceTest, WhereConsentIsRequiredFollowsRegionDebugSettingsAndAge) {
    // Status and form availability are separate answers: a form can be available where consent is
    // not required, as in the second and third rows. The under-age flag overrides both the debug
    // geography and the real region, and takes the form away too.
    struct Case {
        const char* what;
        std::string deviceId;
        bool deviceInEea;
        ConsentRequestParameters parameters;
        ConsentStatus status;
        bool formAvailable;
    } cases[] = {
        {"debug EEA on the listed device", kTestDevice, false, eeaOnTestDevice(),
         ConsentStatus::Required, true},
        {"debug EEA on a device that is not listed", "FFFF0000FFFF0000FFFF0000FFFF0000", false,
         eeaOnTestDevice(), ConsentStatus::NotRequired, true},
        {"no debug settings outside the EEA", kTestDevice, false, {}, ConsentStatus::NotRequired, true},
        {"no debug settings inside the EEA", kTestDevice, true, {}, ConsentStatus::Required, true},
        {"under the age of consent", kTestDevice, true,
         ConsentRequestParameters{true, eeaOnTestDevice().debugSettings}, ConsentStatus::NotRequired,
         false},
    };
    for (const auto& c : cases) {
        // Settings go in before the update that reads them. The same service runs all the rows, so
        // a status must not stick: the fourth row gives Required and the fifth has to bring it
        // back to NotRequired.
        consent().settings = {c.deviceId, c.deviceInEea};
        EXPECT_FALSE(update(c.parameters)) << c.what;
        EXPECT_EQ(consent().consentStatus(), c.status) << c.what;
        EXPECT_EQ(consent().isConsentFormAvailable(), c.formAvailable) << c.what;
    }
}

TEST_F(ConsentServiceTest, TheFormStaysOnScreenUntilAnsweredThenConsentIsObtained) {
    consent().settings.deviceHashedId = kTestDevice;
    update(eeaOnTestDevice());
    auto form = loadForm();
    // Stops the test here on a failed load, as the next steps dereference the form.
    ASSERT_TRUE(form);
    int dismissed = 0;
    // The callback counts its calls, so a form dismissed twice would show up as 2 below.
    form->show([&](std::optional<FormError> e) {
        EXPECT_FALSE(e);
        ++dismissed;
    });
    EXPECT_EQ(consent().formOnScreen(), form.get());
    // Ten frames without an answer must neither dismiss the form nor change the status: time
    // passing is not consent.
    frames(10);
    EXPECT_EQ(dismissed, 0);
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::Required);

    EXPECT_TRUE(consent().answer(ConsentChoice::Rejected));
    // The form leaves the screen within the answer call itself, while the dismissal callback is
    // checked after the next frame.
    EXPECT_FALSE(consent().formOnScreen());
    frames(1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::Obtained);
    EXPECT_EQ(consent().storedChoice(), ConsentChoice::Rejected);
    // With the form gone, a late answer is refused by its return value.
    EXPECT_FALSE(consent().answer(ConsentChoice::Accepted)) << "no form is on screen";
}

// Uses no fixture because it needs two engines, one after the other, on the same saved-game file.
TEST(ConsentAcrossRuns, TheAnswerHoldsInTheNextRun) {
    // Declared outside the lambda so that the file outlives both engines.
    testing_support::TempDir dir;
    auto run = [&](auto&& body) {
        EngineConfig config;
        config.prefsPath = (dir.path() / "prefs.db").string();
        // Local to the lambda, so the first engine is destroyed before the second one opens
        // prefs.db.
        Engine engine(std::move(config));
        auto& consent = ConsentService::of(engine);
        consent.settings.deviceHashedId = kTestDevice;
        consent.update(eeaOnTestDevice(), [](std::optional<FormError>) {});
        // Completions are delivered by the frame, so the body starts with the update finished.
        engine.frame(1.0f / 60);
        body(engine, consent);
    };
    run([](Engine& engine, ConsentService& consent) {
        EXPECT_EQ(consent.consentStatus(), ConsentStatus::Required);
        // The load callback shows the form as soon as it arrives. The frame below has to pass
        // first, or answer would find no form on screen and return false.
        ConsentForm::load([](std::shared_ptr<ConsentForm> form, std::optional<FormError>) {
            form->show([](std::optional<FormError>) {});
        });
        engine.frame(1.0f / 60);
        EXPECT_TRUE(consent.answer(ConsentChoice::Accepted));
    });
    run([](Engine&, ConsentService& consent) {
        // The same update gave Required in the first run; here the stored answer takes precedence
        // and no form is shown.
        EXPECT_EQ(consent.consentStatus(), ConsentStatus::Obtained);
        EXPECT_EQ(consent.storedChoice(), ConsentChoice::Accepted);
    });
}

}  // namespace
