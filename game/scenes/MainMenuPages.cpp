/*
 * Builds widget trees on the menu canvas and leaves pointers to them in the controller's fields,
 * which button handlers use to switch pages. A handler that reads a field such as
 * ui.carSelectionPanel looks it up at the click, so that page may be built later. Panels taken
 * from parts are copied while building, so the settings, daily reward, achievements and profile
 * pages must already exist. The turntable and the profile editor are dereferenced at once and must
 * be there too. The coin counter and the daily reward page share one amount label.
 */
#include "game/scenes/MainMenuPages.h"

#include "engine/core/Engine.h"
#include "engine/ui/DragRelay.h"
#include "game/menu/AnyObjectRotationScript.h"
#include "game/menu/DisplayPlayerProfile.h"
#include "game/menu/MainMenuSpritesChanger.h"
#include "game/menu/MyCameraTouchRotate.h"
#include "game/menu/MyDailyRewardManager.h"
#include "game/menu/PlayerProfileSelection.h"
#include "game/scenes/MainMenuLiveText.h"
#include "game/scenes/MainMenuParts.h"
#include "game/scenes/PrivacyNoticeCard.h"
#include "game/scenes/UiKit.h"
#include "game/state/CoinBank.h"
#include "game/state/Keys.h"
#include "game/state/Modes.h"

using namespace engine;
using namespace ui_kit;

namespace {

const Color kPanelShade{0.03f, 0.05f, 0.1f, 0.35f};
const Color kTipCard{0.08f, 0.11f, 0.18f, 0.88f};
const Color kAchievements = Color::rgb8(140, 90, 220);

// Each entry becomes one tip card, so a tip can be added or dropped here with no other change; the
// text has to fit a box of 960 x 100 at size 38.
const char* const kTips[] = {
    "Follow the arrows: they show every turn of the route.",
    "Mind the cones: the fourth hit ends the run.",
    "Coins lying on the route pay 10 each.",
    "Stop inside the glowing bay, straight, to park.",
    "Stuck on a level? Watch an ad to skip it.",
};

Button& menuButton(Object& parent, const char* name, Vec2 offset, Vec2 size, const char* caption, Color color,
                   float fontSize = 48) {
    return button(parent, name, At::Center, offset, size, caption, color, fontSize);
}

// The dark column behind the menu buttons; its right edge fades out in narrow steps so
// it ends without a seam across the turntable.
void shadeColumn(Object& parent) {
    // Sixteen strips of 200 / 16 = 12.5 units carry the shade from 560 to 760. Each takes the
    // alpha at its own middle: the first keeps 1 - 0.5 / 16 = 0.97 of the panel's alpha, the last
    // 0.03, so neither edge of the fade makes a visible jump.
    constexpr float kSolid = 560, kFade = 200;
    constexpr int kSteps = 16;
    image(parent, "Shade", At::Left, {0, 0}, {kSolid, 1080}, kPanelShade);
    for (int i = 0; i < kSteps; ++i) {
        Color c = kPanelShade;
        c.a *= 1 - (i + 0.5f) / kSteps;
        image(parent, "ShadeFade" + std::to_string(i), At::Left, {kSolid + i * kFade / kSteps, 0},
              {kFade / kSteps, 1080}, c);
    }
}

// The saved profile beside the coin counter; a tap opens the profile page.
void profileCard(MainMenuParts& parts, Object& parent) {
    // The card's right edge stands 400 from the page's right side. The coin counter takes 40 to
    // 370 there, which leaves a gap of 30; widening either one means moving the card.
    MyUiController& ui = *parts.ui;
    // Wide enough for a name of sixteen of the widest letters.
    Button& card = button(parent, "Profile", At::TopRight, {-400, -36}, {620, 90}, "", colors::card);
    // The page pointer is copied now, so a profile page built after this card would not be
    // reached.
    card.onClick.add([&ui, page = parts.profilePanel] { ui.EnableMenu(page); });
    Object& o = card.object();
    Image& avatar = image(o, "Avatar", At::Left, {8, 0}, {76, 76}, colors::white);
    // The pictures lie on top of the button, so they are taken out of hit testing to let a tap on
    // them reach the card.
    avatar.raycastTarget = false;
    Image& flag = image(o, "Flag", At::Left, {96, 0}, {60, 40}, colors::white);
    flag.raycastTarget = false;
    label(o, "Caption", At::TopLeft, {170, -8}, {440, 28}, "PROFILE", 24, {1, 1, 1, 0.6f}).alignment =
        TextAlign::MiddleLeft;
    Text& name = label(o, "Name", At::BottomLeft, {170, 8}, {440, 50}, "", 28, colors::white);
    name.alignment = TextAlign::MiddleLeft;
    auto& display = o.addComponent<DisplayPlayerProfile>();
    display.userProfileImage = &avatar.object();
    display.userName = &name;
    display.userFlag = &flag;
    display.playerPlaying = parts.profileEditor;
    // A save on the profile page redraws the card at once. The editor keeps a reference to this
    // display, so the card has to live as long as the editor can save.
    parts.profileEditor->onSaved.add([&display] { display.ShowProfile(); });
}

}  // namespace

// Call this before adding the page's widgets, since later children lie over earlier ones and must
// get the pointer first. The image has zero alpha: it draws nothing but gives a drag something to
// hit. The showroom stage must have set the turntable by now.
void addTurntableDragArea(MainMenuParts& parts, Object& page) {
    Object& area = page.createChild("TurntableDrag");
    area.addComponent<RectTransform>().stretchToParent();
    area.addComponent<Image>().color = {0, 0, 0, 0};
    area.addComponent<DragRelay>().forwardTo(*parts.turntable);
}

void backButton(Object& page, std::function<void()> back) {
    button(page, "Back", At::TopLeft, {40, -40}, {200, 90}, "BACK", colors::grey, 40).onClick.add(std::move(back));
}

void backToMainPageButton(MainMenuParts& parts, Object& page) {
    // The page hides itself first because the switch to the main page does not name it. The lambda
    // holds the controller and the page, not parts, which is a local of the scene builder and gone
    // by the time of a click.
    backButton(page, [&ui = *parts.ui, &page] {
        page.setActive(false);
        ui.EnableMenu(ui.mainMenuPanel);
    });
}

void buildMainMenuPage(MainMenuParts& parts) {
    MyUiController& ui = *parts.ui;
    Object& page = rect(*parts.canvas, "mainMenuPanel", At::Center, {}, {1920, 1080});
    page.getComponent<RectTransform>()->stretchToParent();
    addTurntableDragArea(parts, page);
    // The widgets hang on this child and not on the page, so the controller can address them apart
    // from the drag area, which stays a direct child of the page.
    Object& all = page.createChild("mainMenuAllObjects");
    all.addComponent<RectTransform>().stretchToParent();
    ui.mainMenuPanel = &page;
    ui.mainMenuAllObjects = &all;

    shadeColumn(all);
    label(all, "Title", At::TopLeft, {90, -70}, {700, 150}, "BAYLINE", 130, colors::gold)
        .alignment = TextAlign::MiddleLeft;
    label(all, "Subtitle", At::TopLeft, {96, -200}, {700, 60}, "Parking school", 46, colors::white)
        .alignment = TextAlign::MiddleLeft;

    Object& play = menuButton(all, "Play", {-620, 120}, {520, 150}, "PLAY", colors::green, 72).object();
    // PLAY and GARAGE lead to the same car page; from there the player goes on to the modes.
    play.getComponent<Button>()->onClick.add([&ui] { ui.EnableMenu(ui.carSelectionPanel); });
    image(play, "Icon", At::Left, {36, 0}, {96, 96}, colors::white, "play").raycastTarget = false;
    menuButton(all, "Garage", {-620, -60}, {520, 110}, "GARAGE", colors::blue)
        .onClick.add([&ui] { ui.EnableMenu(ui.carSelectionPanel); });
    menuButton(all, "Settings", {-620, -200}, {520, 110}, "SETTINGS", colors::grey)
        .onClick.add([&ui, settings = parts.settingsPanel] { ui.SetTrue(settings); });

    // The table lives only during this call. Each click function is copied into its button, and
    // what it captures is the controller by reference and a page pointer by value, so nothing
    // points back into the table.
    struct Small {
        const char* name;
        const char* caption;
        Color color;
        std::function<void()> click;
    } smalls[] = {
        {"RateUs", "RATE US", colors::orange, [&ui] { ui.SetTrue(ui.rateUsPanel); }},
        {"MoreGames", "MORE GAMES", colors::blue, [&ui] { ui.moreGames(); }},
        {"Privacy", "PRIVACY", colors::grey, [&ui] { ui.privacyPolicyLink(); }},
        {"FreeCoins", "+500 COINS (AD)", colors::gold, [&ui] { ui.GiveReward(); }},
        {"DailyReward", "DAILY REWARD", colors::green, [&ui, page = parts.dailyRewardPanel] { ui.EnableMenu(page); }},
        {"Achievements", "ACHIEVEMENTS", kAchievements,
         [&ui, page = parts.achievementsPanel] { ui.EnableMenu(page); }},
    };
    // Rows of 96 every 120 units run from 300 down to -300. A seventh would be centred at -420 and
    // run into EXIT, which takes -480 to -390 on a page 1080 high.
    float y = 300;
    for (const Small& s : smalls) {
        Button& b = button(all, s.name, At::Right, {-60, y}, {420, 96}, s.caption, s.color, 38);
        b.onClick.add(s.click);
        y -= 120;
    }
    button(all, "Exit", At::BottomRight, {-60, 60}, {220, 90}, "EXIT", colors::red, 40)
        .onClick.add([&ui] { ui.SetTrue(ui.exitPanel); });
    profileCard(parts, all);

    // Tips shown in turn under the menu buttons.
    Object& tips = rect(all, "Tips", At::Bottom, {0, 60}, {1000, 110});
    // The cards are stacked in one place and handed to the changer in the order of the table,
    // which is its list of what to show in turn.
    auto& changer = tips.addComponent<MainMenuSpritesChanger>();
    int n = 0;
    for (const char* tip : kTips) {
        Image& card = image(tips, "Tip" + std::to_string(n++), At::Center, {}, {1000, 110}, kTipCard);
        label(card.object(), "Text", At::Center, {}, {960, 100}, tip, 38, colors::white);
        changer.ads.push_back(&card.object());
    }
    // The page is left hidden; accepting the privacy notice is one of the ways it is shown.
    page.setActive(false);
}

void buildCoinCounter(MainMenuParts& parts) {
    Object& coin = image(*parts.canvas, "coin", At::TopRight, {-40, -36}, {330, 90}, colors::card).object();
    Object& mark = rect(coin, "CoinMark", At::Left, {14, 0}, {64, 64});
    Image& glow = image(mark, "Glow", At::Center, {}, {76, 76}, {1, 0.85f, 0.3f, 0.6f}, "glow");
    glow.raycastTarget = false;
    // The spin sits on the glow alone. The coin picture is its sibling, not its child, so it stays
    // upright while the glow turns behind it.
    auto& spin = glow.object().addComponent<AnyObjectRotationScript>();
    spin.Rotation = {0, 0, 1};
    spin.Speed = 90;
    image(mark, "Icon", At::Center, {}, {54, 54}, colors::white, "coin").raycastTarget = false;
    Text& amount = label(coin, "Amount", At::Right, {-24, 0}, {220, 80}, "", 50, colors::white);
    amount.alignment = TextAlign::MiddleRight;
    auto& live = coin.addComponent<MainMenuLiveText>();
    live.label = &amount;
    // The balance is read afresh at each update, so code that pays or spends coins need not tell
    // the counter.
    live.source = [] { return std::to_string(coin_bank::balance()); };
    coin.setActive(false);
    parts.ui->coin = &coin;
    // The daily-reward page pays into the menu's balance and shows it here.
    if (auto* daily = parts.dailyRewardPanel ? parts.dailyRewardPanel->getComponent<MyDailyRewardManager>() : nullptr) {
        // Two writers now share this label: MainMenuLiveText sets it again at its next update, so
        // a different text written by the daily page would not last.
        daily->coinText = &amount;
    }
}

void buildPrivacyNotice(MainMenuParts& parts) {
    MyUiController& ui = *parts.ui;
    Object& notice = panel(*parts.canvas, "privacyPolicyPanel", colors::dim);
    PrivacyNoticeButtons buttons = privacyNoticeCard(notice, "ReadPolicy", "Accept");
    buttons.policy->onClick.add([&ui] { ui.privacyPolicyLink(); });
    // Consent is passed to the controller before the pages are swapped. The main page and the coin
    // counter are shown directly, through fields that must be filled by the time of the tap.
    buttons.accept->onClick.add([&ui] {
        ui.PrivacyPolicy();
        ui.privacyPolicyPanel->setActive(false);
        ui.mainMenuPanel->setActive(true);
        ui.coin->setActive(true);
    });
    ui.privacyPolicyPanel = &notice;
}

void buildModePage(MainMenuParts& parts) {
    MyUiController& ui = *parts.ui;
    Object& page = panel(*parts.canvas, "modeSelectionPanel", colors::page);
    label(page, "Title", At::Top, {0, -60}, {1200, 120}, "CHOOSE A MODE", 90, colors::gold);
    backButton(page, [&ui] {
        ui.ModeSelectionBackBtn();
        ui.EnableMenu(ui.carSelectionPanel);
    });

    // The field member is the address of a controller pointer, so the loop below can store each
    // card's image in its own place. The mode number goes to SelectMode unchanged.
    struct Card {
        const char* name;
        const char* title;
        const char* text;
        Color color;
        int mode;  // -1: not a mode
        Image** field;
    } cards[] = {
        {"storyMode", "STORY", "Thirty chapters\nagainst the clock", colors::orange, 0, &ui.storyMode},
        {"classicMode", "CLASSIC", "Thirty parking\nlevels", colors::green, 1, &ui.classicMode},
        {"cityMode", "CITY", "Twenty levels in\ntown traffic", colors::blue, 2, &ui.cityMode},
        {"comingSoon", "COMING SOON", "More modes are\non their way", colors::grey, -1, &ui.comingSoon},
    };
    // Four cards of 400 every 440 units stand at -660, -220, 220 and 660, centred on the page with
    // gaps of 40.
    float x = -660;
    for (const Card& c : cards) {
        Image& face = image(page, c.name, At::Center, {x, -40}, {400, 560}, c.color);
        label(face.object(), "Title", At::Top, {0, -40}, {360, 100}, c.title, 50, colors::white);
        image(face.object(), "Picture", At::Top, {0, -140}, {240, 120}, {1, 1, 1, 0.9f}, "car_silhouette")
            .raycastTarget = false;
        label(face.object(), "Text", At::Top, {0, -290}, {360, 110}, c.text, 36, colors::white);
        if (c.mode >= 0) {
            // The number is copied for the handler because the table entry is gone once the page
            // is built.
            int mode = c.mode;
            button(face.object(), "Go", At::Bottom, {0, 40}, {300, 90}, "PLAY", colors::card, 44)
                .onClick.add([&ui, mode] { ui.SelectMode(mode); });
        }
        // At zero scale the card cannot be seen until something else enlarges it, so a new card
        // also needs a field through which it is reached.
        face.object().transform().setLocalScale({});  // grown in when the page opens
        *c.field = &face;
        x += 440;
    }
    ui.modeSelectionPanel = &page;
}
