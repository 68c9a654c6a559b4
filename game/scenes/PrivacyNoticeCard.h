#pragma once
// The first-run privacy notice, shown by the driving scene on the first level and by
// the main menu on its first visit: one card, in the same words and layout in both,
// with a button that opens the policy and one that accepts. The scenes name the two
// buttons and wire them.
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

struct PrivacyNoticeButtons {
    engine::Button* policy = nullptr;
    engine::Button* accept = nullptr;
};

// Builds the card on `panel`; the buttons are called `policyName` and `acceptName`.
PrivacyNoticeButtons privacyNoticeCard(engine::Object& panel, const char* policyName,
                                       const char* acceptName);
