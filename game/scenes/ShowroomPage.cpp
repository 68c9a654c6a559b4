/*
 * Builds the garage page, its paint page and its dialogs, and wires them to MyCarSelection and
 * MyCarsColorUpdater. The page and its MyCarSelection come first, then the widgets whose addresses
 * it keeps, then the car lists, and only then is the stored car shown. Cars are matched by index
 * alone across details, specs, models and paints, so these lists must keep the same order. `parts`
 * must already hold the models and paints made with the stage, because they are copied from it
 * here. Button actions capture references, so the components they name must live as long as the
 * buttons.
 */
#include "game/scenes/ShowroomPage.h"

#include "engine/core/Engine.h"
#include "game/menu/MyCarSelection.h"
#include "game/menu/MyCarsColorUpdater.h"
#include "game/scenes/MainMenuDialogs.h"
#include "game/scenes/MainMenuLiveText.h"
#include "game/scenes/MainMenuPages.h"
#include "game/scenes/MainMenuParts.h"
#include "game/scenes/UiKit.h"

using namespace engine;
using namespace ui_kit;

namespace {

const Color kBarBack = Color::rgb8(60, 70, 84);

// Keeps the paint page's marks true to the car on show: the swatch of the colour the
// selected car wears is ticked and loses its ad badge; none is ticked while the car
// wears its factory colour (after browsing, or when the page opens again).
class PaintMarks : public Component {
public:
    // After each update exactly one of the two objects is active: the tick if the colour is worn,
    // the badge if not.
    struct Swatch {
        Color color;
        Object* badge;
        Object* selected;
    };
    // One paint per car, in car order. These are handles to the materials the models wear, so a
    // repaint is seen here without any message.
    std::vector<MaterialRef> paints;
    std::vector<Swatch> swatches;

    // Sets the marks as soon as the page opens, before its next regular update.
    void onEnable() override { update(); }
    void update() override {
        int car = MyCarSelection::shownCar();
        // With no car on show, an index past the list or an empty paint, the marks stay as they
        // were.
        if (car < 0 || car >= static_cast<int>(paints.size()) || !paints[car]) return;
        for (const Swatch& s : swatches) {
            // The comparison is exact: a paint that is merely close to a swatch does not count as
            // worn.
            bool worn = paints[car]->color == s.color;
            // Switches only on a change, so a steady state costs no activation calls each frame.
            if (s.selected->activeSelf() != worn) s.selected->setActive(worn);
            if (s.badge->activeSelf() == worn) s.badge->setActive(!worn);
        }
    }
};

// Makes one row, a label with its bar 55 units lower, and returns the fill for the showroom to
// set. Speed at y -90 has its bar at -145, clear of the next label at -190.
Image& specBar(Object& parent, const char* name, float y) {
    label(parent, std::string(name) + "Label", At::TopLeft, {30, y}, {400, 50}, name, 34, colors::white)
        .alignment = TextAlign::MiddleLeft;
    image(parent, std::string(name) + "Back", At::TopLeft, {30, y - 55}, {440, 26}, kBarBack);
    Image& fill = image(parent, std::string(name) + "Fill", At::TopLeft, {30, y - 55}, {440, 26}, colors::gold);
    fill.fillMethod = FillMethod::Horizontal;
    fill.setFillAmount(0);
    return fill;
}

void buildNotEnoughCoins(MainMenuParts& parts, MyCarSelection& showroom) {
    MyUiController& ui = *parts.ui;
    Object& dialog = panel(*parts.overlay, "notEnoughCoinsPanel", colors::dim);
    Object& c = card(dialog, {1000, 560}, "Not enough coins", colors::card);
    label(c, "Body", At::Center, {0, 30}, {900, 120}, "Park more cars to earn coins,\nor watch an ad for 500.", 40,
          colors::white);
    button(c, "FreeCoins", At::Bottom, {-220, 60}, {380, 100}, "+500 (AD)", colors::gold, 42)
        .onClick.add([&ui, &dialog] {
            // The dialog closes as soon as this call returns, without looking at how the reward
            // went.
            ui.GiveReward();
            dialog.setActive(false);
        });
    button(c, "Ok", At::Bottom, {220, 60}, {380, 100}, "OK", colors::grey, 42)
        .onClick.add([&ui, &dialog] { ui.SetFalse(&dialog); });
    showroom.notEnoughCoinsPanel = &dialog;
    showroom.purchaseRefusedPanel = &buildMessageDialog(
        parts, "purchaseRefusedPanel", "Not bought",
        "Your saved game could not be written,\nso nothing was bought or paid.\nPlease try again.");
}

void buildPaintPage(MainMenuParts& parts, Object& showroomPage) {
    MyUiController& ui = *parts.ui;
    Object& page = image(showroomPage, "PaintPage", At::Right, {-40, -40}, {420, 560}, colors::card).object();
    label(page, "Title", At::Top, {0, -20}, {400, 80}, "PAINT", 52, colors::gold);
    auto& paint = page.addComponent<MyCarsColorUpdater>();
    // Paints and factory colours are both listed in the order of parts.cars, so one index finds a
    // car's material and the colour to put back.
    paint.carsMaterials = parts.carPaints;
    for (const content::CarData& car : *parts.cars) paint.defaultColorsOfCars.push_back(car.color);

    // Each row carries the addresses of two pointers in the updater, which the loop fills once the
    // badge and tick exist. A new colour needs a row here and a pair of such fields there.
    struct Swatch {
        const char* name;
        Color color;
        Object** badge;
        Object** selected;
    } swatches[] = {
        {"Red", MyCarsColorUpdater::kRed, &paint.redSmallAd, &paint.redSelected},
        {"Yellow", MyCarsColorUpdater::kYellow, &paint.yellowSmallAd, &paint.yellowSelected},
        {"Green", MyCarsColorUpdater::kGreen, &paint.greenSmallAd, &paint.greenSelected},
    };
    auto& marks = page.addComponent<PaintMarks>();
    marks.paints = parts.carPaints;
    // Buttons are 90 high and 110 apart, at 120, 10 and -100, which leaves gaps of 20.
    float y = 120;
    for (const Swatch& s : swatches) {
        Button& b = button(page, s.name, At::Center, {0, y}, {300, 90}, "", s.color);
        // The action keeps its own copy of the name, since the table row is gone by the time of a
        // click.
        std::string name = s.name;
        b.onClick.add([&paint, name] { paint.WatchVideoCarColor(name); });
        Object& badge = image(b.object(), "Ad", At::TopRight, {-6, -6}, {80, 44}, colors::card).object();
        label(badge, "Caption", At::Center, {}, {80, 44}, "AD", 28, colors::white);
        // The badge and the tick lie over the button, so both let taps through to it.
        badge.getComponent<Image>()->raycastTarget = false;
        Object& mark = image(b.object(), "Selected", At::Left, {10, 0}, {50, 50}, colors::white, "tick").object();
        mark.getComponent<Image>()->raycastTarget = false;
        mark.setActive(false);
        *s.badge = &badge;
        *s.selected = &mark;
        marks.swatches.push_back({s.color, &badge, &mark});
        y -= 110;
    }
    button(page, "Close", At::Bottom, {0, 30}, {260, 80}, "CLOSE", colors::grey, 38)
        .onClick.add([&ui, &page] { ui.SetFalse(&page); });
    page.setActive(false);

    // The opening button belongs to the showroom page, not to the paint page, which is inactive
    // until this is pressed.
    button(showroomPage, "Paint", At::Right, {-40, 360}, {260, 90}, "PAINT", colors::orange, 40)
        .onClick.add([&ui, &page] { ui.SetTrue(&page); });
}

}  // namespace

void buildShowroomPage(MainMenuParts& parts) {
    MyUiController& ui = *parts.ui;
    Object& page = rect(*parts.canvas, "carSelectionPanel", At::Center, {}, {1920, 1080});
    page.getComponent<RectTransform>()->stretchToParent();
    addTurntableDragArea(parts, page);
    auto& showroom = page.addComponent<MyCarSelection>();
    ui.carSelectionPanel = &page;

    button(page, "Back", At::TopLeft, {40, -40}, {200, 90}, "BACK", colors::grey, 40)
        .onClick.add([&ui] { ui.carSelectionBackBtn(); });
    label(page, "Title", At::Top, {0, -40}, {900, 90}, "GARAGE", 70, colors::gold);
    Text& carName = label(page, "CarName", At::Top, {0, -130}, {900, 80}, "", 56, colors::white);
    auto& live = carName.object().addComponent<MainMenuLiveText>();
    live.label = &carName;
    // The name is looked up through the current index, so browsing needs no call to the label. An
    // index outside the list gives an empty name.
    live.source = [&showroom] {
        int i = showroom.currentCarIndex;
        return i >= 0 && i < static_cast<int>(showroom.carDetails.size()) ? showroom.carDetails[i].carName
                                                                          : std::string();
    };

    Object& specs = image(page, "Specs", At::Left, {40, 60}, {500, 500}, colors::card).object();
    label(specs, "Title", At::TopLeft, {30, -20}, {440, 60}, "SPECIFICATION", 38, colors::gold).alignment =
        TextAlign::MiddleLeft;
    showroom.speedImage = &specBar(specs, "Speed", -90);
    showroom.brakeImage = &specBar(specs, "Brake", -190);
    showroom.accelerationImage = &specBar(specs, "Acceleration", -290);
    showroom.handlingImage = &specBar(specs, "Handling", -390);

    button(page, "Previous", At::Center, {-330, 40}, {120, 160}, "<", colors::card, 90)
        .onClick.add([&showroom] { showroom.changePreviousCar(); });
    button(page, "Next", At::Center, {330, 40}, {120, 160}, ">", colors::card, 90)
        .onClick.add([&showroom] { showroom.changeNextCar(); });

    Object& price = image(page, "Price", At::Top, {0, -225}, {360, 90}, colors::card).object();
    image(price, "Coin", At::Left, {24, 0}, {56, 56}, colors::white, "coin").raycastTarget = false;
    label(price, "Amount", At::Center, {30, 0}, {260, 80}, "", 50, colors::white);
    // Points to the whole card, so hiding it takes the coin picture away along with the number.
    showroom.priceTextParent = &price;
    // Found by the child name given just above; the two strings must match, as the result is used
    // without a check.
    showroom.priceText = price.find("Amount")->getComponent<Text>();

    // Buy and the ad button are 400 wide at -230 and 230, so they leave 60 between them. Drive is
    // 460 wide in the middle and would overlap both, so the layout relies on showing either Drive
    // or that pair.
    showroom.buyBtn = &button(page, "Buy", At::Bottom, {-230, 60}, {400, 110}, "BUY", colors::green, 50);
    showroom.buyBtn->onClick.add([&showroom] { showroom.buyCar(); });
    showroom.watchAdToUnlockCar =
        &button(page, "WatchAd", At::Bottom, {230, 60}, {400, 110}, "UNLOCK (AD)", colors::orange, 44);
    showroom.watchAdToUnlockCar->onClick.add([&showroom] { showroom.WatchAdToUnlockCar(); });
    showroom.playBtn = &button(page, "Drive", At::Bottom, {0, 60}, {460, 120}, "DRIVE", colors::green, 56);
    showroom.playBtn->onClick.add([&showroom] { showroom.SelectCar(); });

    for (int i = 0; i < static_cast<int>(parts.cars->size()); ++i) {
        const content::CarData& car = (*parts.cars)[i];
        // The car's place in the list is stored with it, and its specs are added in the same pass
        // to keep both lists in step.
        showroom.carDetails.push_back({car.name, i, car.price, false});
        showroom.carSpecs.push_back(car.specs);
    }
    showroom.carModels = parts.carModels;
    showroom.showStoredCar();  // shown behind the main page too

    buildPaintPage(parts, page);
    buildNotEnoughCoins(parts, showroom);
    page.setActive(false);
}
