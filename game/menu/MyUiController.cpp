/*
 * Runs the main menu from button handlers that switch panels on and off, store choices in the
 * preferences and pass sounds, ads and rewards to the menu services. Waking restores normal time,
 * fills in missing saved values, applies the stored control layout and then grants the starting
 * balance. Starting claims the shared instance and picks the first screen from the stored privacy
 * answer. After that nothing runs per frame: the pages change only when a handler is called,
 * either directly or by its name in the operations table.
 */
#include "game/menu/MyUiController.h"

#include "engine/anim/Tweens.h"
#include "engine/core/Engine.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/audio/MySoundController.h"
#include "game/menu/MenuServices.h"
#include "game/state/CoinBank.h"
#include "game/state/Keys.h"
#include "game/state/Modes.h"
#include "game/state/StartBalance.h"

using namespace engine;

namespace {

// The layout numbers are written to the preferences, so changing them would turn a choice already
// saved into a different layout.
constexpr int kControlsButtons = 0;
constexpr int kControlsWheel = 2;
constexpr int kRewardCoins = 500;

// Scene references may be left unset, so a null object is skipped and callers need no check of
// their own.
void setActive(Object* o, bool active) {
    if (o) o->setActive(active);
}

// An address that is not configured is an empty string, and its button then opens nothing.
void openPage(const std::string& url) {
    if (!url.empty()) Engine::current().device().openUrl(url);
}

}  // namespace

const Operations& MyUiController::operations() const {
    // Built on the first call and shared by every instance. The strings are the names handlers are
    // looked up by, so renaming a method must leave its string alone. Handlers that take an
    // argument, such as EnableMenu and SelectMode, are not in the table.
    static const auto ops = Operations::of<MyUiController>({
        {"PlayButtonClick", &MyUiController::PlayButtonClick},
        {"carSelectionBackBtn", &MyUiController::carSelectionBackBtn},
        {"ModeSelectionBackBtn", &MyUiController::ModeSelectionBackBtn},
        {"SetSteeringControl", &MyUiController::SetSteeringControl},
        {"SetArrowControl", &MyUiController::SetArrowControl},
        {"MusicOff", &MyUiController::MusicOff},
        {"MusicOn", &MyUiController::MusicOn},
        {"PrivacyPolicy", &MyUiController::PrivacyPolicy},
        {"privacyPolicyLink", &MyUiController::privacyPolicyLink},
        {"RateUs", &MyUiController::RateUs},
        {"moreGames", &MyUiController::moreGames},
        {"exitGameYesBtn", &MyUiController::exitGameYesBtn},
        {"ExitInterstitialAd", &MyUiController::ExitInterstitialAd},
        {"FbStart", &MyUiController::FbStart},
        {"GiveReward", &MyUiController::GiveReward},
        {"Give500Coins", &MyUiController::Give500Coins},
    });
    return ops;
}

void MyUiController::awake() {
    // Time scale is global and outlives a scene, so a menu entered from a paused game would
    // otherwise stand still.
    Time::setTimeScale(1);
    SetLevels();
    // Start-up has credited it already; this covers a run that starts in the menu.
    start_balance::grant(startingScore);
}

// Writes a default only where the key is missing, so a returning player's unlocks and layout are
// kept.
void MyUiController::SetLevels() {
    if (!Prefs::hasKey(keys::Unlocks)) Prefs::setInt(keys::Unlocks, 0);
    if (!Prefs::hasKey(keys::CityUnlocks)) Prefs::setInt(keys::CityUnlocks, 0);
    // The stored layout holds from start-up, so the settings and the car agree.
    if (!Prefs::hasKey(keys::DRVControls)) Prefs::setInt(keys::DRVControls, kControlsButtons);
    // The stored number is passed straight on, so 0 and 2 must keep meaning buttons and wheel to
    // setMobileController as well.
    VehicleSettings::current().setMobileController(Prefs::getInt(keys::DRVControls));
}

void MyUiController::start() {
    // The first live controller keeps the shared pointer and a later one removes its own object. A
    // pointer left to a destroyed controller counts as free.
    if (!instance || instance->isDestroyed()) {
        instance = this;
    } else {
        object().destroy();
    }
    // Zero means not yet accepted: the privacy panel then shows alone, while the loading panel,
    // coins and main menu stay off.
    bool accepted = Prefs::getInt(keys::privacy) != 0;
    setActive(privacyPolicyPanel, !accepted);
    setActive(loadingGameAssetPanel, accepted);
    setActive(coin, accepted);
    setActive(mainMenuPanel, accepted);
}

void MyUiController::onDestroy() {
    // A duplicate being destroyed must not clear the pointer to the controller that is still in
    // use.
    if (instance == this) instance = nullptr;
}

void MyUiController::PlayButtonClick() { menu::playClick(); }

// The requested page may be one of those in the list, so everything is hidden first and the page
// shown last; the reverse order would hide it again. A null page just hides the list.
void MyUiController::EnableMenu(Object* activeMenu) {
    menu::playClick();
    for (Object* page : {mainMenuPanel, carSelectionPanel, modeSelectionPanel, rateUsPanel,
                         ClassiclevelSelectionPanel, CitylevelSelectionPanel, exitPanel, Loading}) {
        setActive(page, false);
    }
    setActive(activeMenu, true);
}

void MyUiController::SetTrue(Object* target) {
    menu::playClick();
    setActive(target, true);
}

void MyUiController::SetFalse(Object* target) {
    menu::playClick();
    setActive(target, false);
}

void MyUiController::carSelectionBackBtn() {
    menu::playClick();
    setActive(mainMenuPanel, true);
    setActive(carSelectionPanel, false);
}

// The choice is stored first and the page is picked from the stored value. An index that is none
// of the three modes leaves the pages as they are and opens no interstitial.
void MyUiController::SelectMode(int modeIndex) {
    menu::playClick();
    Prefs::setInt(keys::SelectedModeIndex, modeIndex);
    Object* screen = nullptr;
    switch (Prefs::getInt(keys::SelectedModeIndex)) {
        case modes::Hybrid: screen = storyModeLevelSelectionPanel; break;
        case modes::Classic: screen = ClassiclevelSelectionPanel; break;
        case modes::City: screen = CitylevelSelectionPanel; break;
        default: return;
    }
    SetTrue(screen);
    setActive(modeSelectionPanel, false);
    menu::openInterstitial();
}

void MyUiController::scaleModeCards(float scale) {
    struct Card {
        Image* image;
        float seconds;
    };
    // All the tweens start together, so the cards finish one after another, at 0.5, 0.8, 1.0 and
    // 1.3 seconds.
    for (Card card : {Card{storyMode, 0.5f}, Card{classicMode, 0.8f}, Card{cityMode, 1.0f},
                      Card{comingSoon, 1.3f}}) {
        if (card.image) Tweens::scale(card.image->object(), Vec3::one() * scale, card.seconds);
    }
}

void MyUiController::ModeSelectionBackBtn() { scaleModeCards(0); }

// Both layout handlers write the preference for the next start, which SetLevels reads, and the
// live setting for the current run.
void MyUiController::SetSteeringControl() {
    Prefs::setInt(keys::DRVControls, kControlsWheel);
    VehicleSettings::current().mobileController = MobileController::SteeringWheel;
}

void MyUiController::SetArrowControl() {
    Prefs::setInt(keys::DRVControls, kControlsButtons);
    VehicleSettings::current().mobileController = MobileController::TouchButtons;
}

void MyUiController::MusicOff() {
    if (auto* sound = MySoundController::instance) sound->MuteBackgroundMusic();
}

void MyUiController::MusicOn() {
    if (auto* sound = MySoundController::instance) sound->UnmuteBackgroundMusic();
}

void MyUiController::PrivacyPolicy() {
    menu::playClick();
    // start() reads this flag, so the privacy panel is not shown on the next visit to the menu.
    Prefs::setInt(keys::privacy, 1);
    setActive(loadingGameAssetPanel, true);
}

void MyUiController::privacyPolicyLink() {
    menu::playClick();
    openPage(privacyPolicyUrl);
}

void MyUiController::RateUs() { openPage(rateUsUrl); }

void MyUiController::moreGames() {
    menu::playClick();
    openPage(moreGamesUrl);
}

void MyUiController::exitGameYesBtn() {
    menu::playClick();
    Engine::current().device().quit();
}

void MyUiController::ExitInterstitialAd() { menu::openInterstitial(); }

void MyUiController::FbStart() { menu::openInterstitial(); }

// No coins are added here; Give500Coins goes along as the action, and the credit happens only when
// that action is run.
void MyUiController::GiveReward() { menu::offerReward(RewardAction::of(*this, &MyUiController::Give500Coins)); }

void MyUiController::Give500Coins() {
    // The field takes the value that credit returns, replacing the configured starting amount.
    startingScore = coin_bank::credit(kRewardCoins);
}
