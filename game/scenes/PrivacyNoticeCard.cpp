/*
 * Lays out a titled card with a text and two buttons in a row, and returns pointers to the buttons
 * with no action attached.
 */
#include "game/scenes/PrivacyNoticeCard.h"

#include "game/scenes/UiKit.h"

using namespace ui_kit;

PrivacyNoticeButtons privacyNoticeCard(engine::Object& panel, const char* policyName,
                                       const char* acceptName) {
    engine::Object& c = card(panel, {1200, 700}, "Your privacy", colors::card);
    label(c, "Body", At::Center, {0, 60}, {1080, 260},
          "Bayline keeps your progress on this device only. Ads may use an\n"
          "advertising identifier. Read how we handle your data in the policy.",
          38, colors::white);
    PrivacyNoticeButtons b;
    // Offsets of 270 either way with a width of 460 leave a gap of 80 between the buttons.
    b.policy = &button(c, policyName, At::Bottom, {-270, 70}, {460, 110}, "READ THE POLICY",
                       colors::grey, 38);
    b.accept =
        &button(c, acceptName, At::Bottom, {270, 70}, {460, 110}, "ACCEPT", colors::green, 46);
    return b;
}
