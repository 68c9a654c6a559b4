// The showroom: browsing, the bars, buying, the rewarded unlock, paint and the turntable.
#include "engine/graphics/Camera.h"
#include "game/content/CarData.h"
#include "game/menu/MyCameraTouchRotate.h"
#include "game/menu/MyCarSelection.h"
#include "game/menu/MyCarsColorUpdater.h"
#include "tests/menu/MenuFixture.h"

using namespace engine;
using namespace menu_testing;

namespace {

// Drives the car showroom, the paint page and the turntable through their public methods and
// checks what they show and store. Cars come from the game's own content file, so prices and names
// follow it, while the tests count on there being four cars. Two positions are kept apart
// throughout: the car on show, held by the showroom, and the selected car, held in the
// preferences, which follows browsing only onto owned cars. Tests that need advertisements or the
// menu controller build those first, then the page that uses them.
const std::string kCars = std::string(BAYLINE_SOURCE_DIR) + "/content/cars.json";

class ShowroomTest : public MenuTest {
protected:
    // The cars are loaded afresh for each test, so a test may change one, as the buying test does
    // with a price, without affecting the others.
    void SetUp() override {
        MenuTest::SetUp();
        cars = content::loadCars(kCars);
    }

    // The showroom on the game's cars; its start has run.
    MyCarSelection& makeShowroom() {
        MyCarSelection* out = nullptr;
        build([&] { out = &addShowroom(); });
        frames(1);
        return *out;
    }
    // Has to run inside build or as a scene's builder, as both callers do: the component is added
    // first and wired afterwards, so it must not start before this returns.
    MyCarSelection& addShowroom() {
        {
            Object& page = engine().create("carSelectionPanel");
            auto& s = page.addComponent<MyCarSelection>();
            // The three lists are parallel: index i means the same car in each of them.
            for (int i = 0; i < static_cast<int>(cars.size()); ++i) {
                s.carModels.push_back(&page.createChild(cars[i].name));
                // Every car is handed over as locked, even car 0. What is unlocked must come from
                // the showroom's own start and the stored unlocks.
                s.carDetails.push_back({cars[i].name, i, cars[i].price, false});
                s.carSpecs.push_back(cars[i].specs);
            }
            auto button = [&](const char* name) { return &page.createChild(name).addComponent<Button>(); };
            s.buyBtn = button("Buy");
            s.playBtn = button("Play");
            s.watchAdToUnlockCar = button("WatchAd");
            s.priceTextParent = &page.createChild("Price");
            s.priceTextParent->createChild("Label").addComponent<Text>();
            s.notEnoughCoinsPanel = &page.createChild("NotEnoughCoins");
            // Hidden at first, so that seeing it later means a purchase was refused.
            s.notEnoughCoinsPanel->setActive(false);
            auto bar = [&](const char* name) { return &page.createChild(name).addComponent<Image>(); };
            s.speedImage = bar("Speed");
            s.brakeImage = bar("Brake");
            s.accelerationImage = bar("Acceleration");
            s.handlingImage = bar("Handling");
            return s;
        }
    }

    std::string priceShown(MyCarSelection& s) {
        return s.priceTextParent->getComponentInChildren<Text>(true)->text;
    }
    bool shown(Component* c) { return c->object().activeSelf(); }

    std::vector<content::CarData> cars;
};

TEST_F(ShowroomTest, OpensOnTheSelectedCarWithOnlyItsModelShown) {
    struct Case {
        int stored;
        int shown;
        int warnings;
    } cases[] = {{2, 2, 0}, {0, 0, 0}, {7, 0, 1}, {-1, 0, 1}};
    for (const Case& c : cases) {
        Prefs::setInt(keys::SelectedCar, c.stored);
        MyCarSelection& s = makeShowroom();
        std::string what = "stored " + std::to_string(c.stored);
        EXPECT_EQ(s.currentCarIndex, c.shown) << what;
        // The fallback -9 is no car's index, so a missing preference fails the check and is not
        // mistaken for car 0. A bad stored value must also have been replaced by 0.
        EXPECT_EQ(Prefs::getInt(keys::SelectedCar, -9), c.shown) << what;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s.carModels[i]->activeSelf(), i == c.shown) << what << ", model " << i;
        // Each new showroom must take over the shared instance from the one before.
        EXPECT_EQ(MyCarSelection::instance, &s);
        EXPECT_EQ(log().count("\"SelectedCar\" " + std::to_string(c.stored) +
                              " names no car; car 0 is selected"),
                  c.warnings)
            << what;
        // The old showroom is removed and given a frame to go before the next row builds its own;
        // the log is cleared because warnings are counted per row.
        s.object().destroy();
        log().clear();
        frames(1);
    }
}

TEST_F(ShowroomTest, BrowsingWrapsBothWaysAndStoresOnlyTheCarsThePlayerOwns) {
    // Owning the last car makes the step back from car 0 land on an owned one, so the wrap and the
    // storing are both seen in the first step.
    Prefs::setInt(keys::carUnlocked(cars[3].name), 1);
    MyCarSelection& s = makeShowroom();
    struct Case {
        void (MyCarSelection::*step)();
        int shown;
        int stored;
    } steps[] = {{&MyCarSelection::changePreviousCar, 3, 3},
                 {&MyCarSelection::changeNextCar, 0, 0},
                 {&MyCarSelection::changeNextCar, 1, 0},  // locked: the owned car stays stored
                 {&MyCarSelection::changePreviousCar, 0, 0},
                 {&MyCarSelection::changePreviousCar, 3, 3}};
    for (const auto& c : steps) {
        (s.*c.step)();
        EXPECT_EQ(s.currentCarIndex, c.shown);
        // The two columns part only at car 1, which is locked: it is shown while 0 stays stored.
        EXPECT_EQ(Prefs::getInt(keys::SelectedCar), c.stored) << "car " << c.shown;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.carModels[i]->activeSelf(), i == c.shown) << i;
    }
}

TEST_F(ShowroomTest, LeavingOnALockedCarKeepsAndShowsTheLastOwnedOne) {
    Prefs::setInt(keys::carUnlocked(cars[2].name), 1);
    Prefs::setInt(keys::SelectedCar, 2);
    MyCarSelection& s = makeShowroom();
    // Moves from the owned car 2 to the locked car 3, which is shown but not stored.
    s.changeNextCar();
    ASSERT_FALSE(s.carDetails[3].isCarUnlocked);
    // Closing the page must undo the browsing at once, since no frame is run before the checks.
    // Otherwise the turntable would go on showing a car the player cannot drive.
    s.object().setActive(false);  // back to the main page
    EXPECT_EQ(Prefs::getInt(keys::SelectedCar), 2);
    EXPECT_EQ(s.currentCarIndex, 2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.carModels[i]->activeSelf(), i == 2) << "turntable model " << i;
    s.object().setActive(true);
    frames(1);
    EXPECT_EQ(s.currentCarIndex, 2) << "the page opens again on the car driven";
    EXPECT_TRUE(shown(s.playBtn));
}

TEST_F(ShowroomTest, ButtonsPriceAndBarsFollowTheCarShown) {
    MyCarSelection& s = makeShowroom();
    frames(1);
    EXPECT_FALSE(shown(s.buyBtn));
    EXPECT_TRUE(shown(s.playBtn));
    EXPECT_FALSE(s.priceTextParent->activeSelf());
    EXPECT_FALSE(shown(s.watchAdToUnlockCar));
    // The fills are written out as numbers, whereas the price below is taken from the loaded car.
    EXPECT_FLOAT_EQ(s.speedImage->fillAmount(), 0.3f);
    s.changeNextCar();
    // The buttons and bars are checked only after a frame has passed since the car changed.
    frames(1);
    EXPECT_TRUE(shown(s.buyBtn));
    EXPECT_FALSE(shown(s.playBtn));
    EXPECT_TRUE(shown(s.watchAdToUnlockCar));
    EXPECT_TRUE(s.priceTextParent->activeSelf());
    EXPECT_EQ(priceShown(s), std::to_string(cars[1].price));
    struct Bar {
        Image* image;
        float fill;
    } bars[] = {{s.speedImage, 0.5f}, {s.brakeImage, 0.6f}, {s.accelerationImage, 0.4f}, {s.handlingImage, 0.6f}};
    for (const auto& b : bars) EXPECT_FLOAT_EQ(b.image->fillAmount(), b.fill) << b.image->object().name;
}

// Index 4 is one past the last car. CarsSpecs is called directly with no frame between the calls,
// so the bars must still hold what car 3 gave them.
TEST_F(ShowroomTest, CarIndexFourLeavesTheBarsAsTheyWere) {
    MyCarSelection& s = makeShowroom();
    s.currentCarIndex = 3;
    s.CarsSpecs();
    s.currentCarIndex = 4;
    s.CarsSpecs();
    EXPECT_FLOAT_EQ(s.speedImage->fillAmount(), 0.8f);
    EXPECT_FLOAT_EQ(s.brakeImage->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(s.accelerationImage->fillAmount(), 0.7f);
    EXPECT_FLOAT_EQ(s.handlingImage->fillAmount(), 0.8f);
}

TEST_F(ShowroomTest, BuyingNeedsTheWholePrice) {
    struct Case {
        int coins;
        bool bought;
        int left;
    } cases[] = {{500, true, 0}, {499, false, 499}};
    // Must come before makeShowroom, which copies the price into the showroom's own details.
    cars[1].price = 500;
    for (const auto& c : cases) {
        // Removes the unlock bought in the first row; with it the second row would find the car
        // already owned.
        Prefs::deleteAll();
        Prefs::setInt(keys::Coins, c.coins);
        MyCarSelection& s = makeShowroom();
        s.changeNextCar();
        Prefs::setInt(keys::SelectedCar, 0);  // so that a purchase shows in it
        s.buyCar();
        std::string what = std::to_string(c.coins) + " coins";
        EXPECT_EQ(Prefs::getInt(keys::Coins), c.left) << what;
        EXPECT_EQ(Prefs::hasKey(keys::carUnlocked(cars[1].name)), c.bought) << what;
        // Buying also selects the car, while a refused purchase leaves the selection at 0.
        EXPECT_EQ(Prefs::getInt(keys::SelectedCar), c.bought ? 1 : 0) << what;
        EXPECT_EQ(s.notEnoughCoinsPanel->activeSelf(), !c.bought) << what;
        EXPECT_EQ(log().count("You Don't Have Enough Coins to Unlock this Car"), c.bought ? 0 : 1) << what;
        frames(1);
        EXPECT_EQ(shown(s.playBtn), c.bought) << what;
        s.object().destroy();
        log().clear();
        frames(1);
    }
}

TEST_F(ShowroomTest, ABoughtCarIsStillUnlockedWhenTheMenuIsLoadedAgain) {
    // Registered as a scene so that the second load builds a completely new showroom, with every
    // car handed over as locked again.
    engine().scenes().registerScene("Showroom", {[&](Engine&) { addShowroom(); }, {}});
    Prefs::setInt(keys::Coins, 5000);
    engine().scenes().load("Showroom");
    frames(2);
    MyCarSelection::instance->changeNextCar();
    MyCarSelection::instance->changeNextCar();
    MyCarSelection::instance->buyCar();
    engine().scenes().load("Showroom");
    frames(2);
    // Fetched only after the second load, because the first showroom went with its scene.
    MyCarSelection& again = *MyCarSelection::instance;
    std::vector<bool> unlocked;
    for (const auto& car : again.carDetails) unlocked.push_back(car.isCarUnlocked);
    // Car 0 is unlocked without a purchase, and car 2 because its unlock was stored; cars 1 and 3
    // show that buying one car opens no other.
    EXPECT_EQ(unlocked, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(Prefs::getInt(keys::Coins), 5000 - cars[2].price);
}

TEST_F(ShowroomTest, TheRewardedUnlockTouchesNeitherCoinsNorTheSelectedCar) {
    Prefs::setInt(keys::Coins, 10);
    makeService();
    MyCarSelection& s = makeShowroom();
    s.changeNextCar();
    s.changeNextCar();
    s.changeNextCar();
    // Car 1 is neither the car on show (3) nor the one the showroom opened on (0), so a write of
    // either would be noticed.
    Prefs::setInt(keys::SelectedCar, 1);
    s.WatchAdToUnlockCar();
    ASSERT_TRUE(waitForAd(10));
    // Watches half a second beyond the advertisement's length, so it has run to its end before it
    // is closed; the pause after that lets the reward arrive.
    watchAndClose(kAdSeconds + 0.5);
    advance(2);
    EXPECT_TRUE(s.carDetails[3].isCarUnlocked);
    EXPECT_EQ(Prefs::getInt(keys::carUnlocked(cars[3].name)), 1);
    EXPECT_EQ(Prefs::getInt(keys::Coins), 10);
    EXPECT_EQ(Prefs::getInt(keys::SelectedCar), 1);
    // The page must switch from buying to playing by itself, without the player browsing away and
    // back.
    EXPECT_TRUE(shown(s.playBtn));
    EXPECT_FALSE(shown(s.buyBtn));
}

TEST_F(ShowroomTest, SelectCarOpensTheModePageAndGrowsTheCards) {
    MyUiController& ui = makeMenu();
    // The controller's pages start hidden, so this one is opened first; otherwise finding it
    // closed would prove nothing. It is a separate object from the showroom's page, though both
    // have the same name.
    ui.carSelectionPanel->setActive(true);
    MyCarSelection& s = makeShowroom();
    s.SelectCar();
    EXPECT_FALSE(ui.carSelectionPanel->activeSelf());
    EXPECT_TRUE(ui.modeSelectionPanel->activeSelf());
    // The cards start at the scale makeMenu gives them and grow over time, so full size is
    // expected only after this wait.
    advance(1.4);
    for (Image* c : {ui.storyMode, ui.classicMode, ui.cityMode, ui.comingSoon}) {
        EXPECT_EQ(c->object().transform().localScale(), Vec3::one()) << c->object().name;
    }
}

// Adds the paint page to the showroom fixture. A test may use the page alone, where the stored
// selection decides which car is painted, or beside a showroom, where the car on show does.
class PaintTest : public ShowroomTest {
protected:
    MyCarsColorUpdater& makePaintPage() {
        MyCarsColorUpdater* out = nullptr;
        build([&] {
            Object& page = engine().create("PaintPage");
            auto& p = page.addComponent<MyCarsColorUpdater>();
            for (const auto& car : cars) {
                // Each car gets its own material, so painting one cannot colour another. The
                // default colours are kept at the same index, which is where closing the page
                // finds the colour to restore.
                p.carsMaterials.push_back(makeMaterial(car.name, car.color));
                p.defaultColorsOfCars.push_back(car.color);
            }
            // The six marks all have the same name, so the tests tell them apart by pointer.
            for (Object** o : {&p.redSmallAd, &p.greenSmallAd, &p.yellowSmallAd, &p.redSelected, &p.greenSelected,
                               &p.yellowSelected}) {
                *o = &page.createChild("Mark");
            }
            out = &p;
        });
        frames(1);
        return *out;
    }
};

TEST_F(PaintTest, AGrantPaintsTheSelectedCarAndMarksItsButton) {
    MyCarsColorUpdater& p = makePaintPage();
    struct Case {
        void (MyCarsColorUpdater::*grant)();
        Color color;
        Object* selected;
        Object* badge;
    } cases[] = {{&MyCarsColorUpdater::GrantRed, {1, 0, 0, 1}, p.redSelected, p.redSmallAd},
                 {&MyCarsColorUpdater::GrantYellow, Color::rgb8(255, 235, 4), p.yellowSelected, p.yellowSmallAd},
                 {&MyCarsColorUpdater::GrantGreen, {0, 1, 0, 1}, p.greenSelected, p.greenSmallAd}};
    // Set after the page has started, so the page must look up the selected car when a colour is
    // granted, not remember it from its start.
    Prefs::setInt(keys::SelectedCar, 2);
    for (const auto& c : cases) {
        (p.*c.grant)();
        EXPECT_EQ(p.carsMaterials[2]->color, c.color);
        for (Object* mark : {p.redSelected, p.yellowSelected, p.greenSelected}) {
            EXPECT_EQ(mark->activeSelf(), mark == c.selected);
        }
        // A granted colour loses its advertisement badge and the other two have theirs: after
        // yellow, the red badge is back.
        for (Object* badge : {p.redSmallAd, p.yellowSmallAd, p.greenSmallAd}) {
            EXPECT_EQ(badge->activeSelf(), badge != c.badge);
        }
    }
}

// Closing the page restores only the car it is on at that moment. Car 1 keeps its red because the
// selection had moved to car 2 before the page was closed.
TEST_F(PaintTest, PaintingCarOneThenClosingThePageOnCarTwoRestoresOnlyCarTwo) {
    MyCarsColorUpdater& p = makePaintPage();
    Prefs::setInt(keys::SelectedCar, 1);
    p.GrantRed();
    Prefs::setInt(keys::SelectedCar, 2);
    p.GrantYellow();
    p.object().setActive(false);
    EXPECT_EQ(p.carsMaterials[1]->color, MyCarsColorUpdater::kRed);
    EXPECT_EQ(p.carsMaterials[2]->color, cars[2].color);
}

TEST_F(PaintTest, ALockedCarOnShowIsPaintedNotTheStoredOne) {
    MyCarSelection& s = makeShowroom();
    MyCarsColorUpdater& p = makePaintPage();
    s.changeNextCar();
    // The test means something only while the two differ: car 1 on show, car 0 stored.
    ASSERT_EQ(Prefs::getInt(keys::SelectedCar), 0);
    p.GrantRed();
    EXPECT_EQ(p.carsMaterials[1]->color, MyCarsColorUpdater::kRed);
    EXPECT_EQ(p.carsMaterials[0]->color, cars[0].color);
    // Closing follows the car on show as well, so the paint comes off car 1 and not off the stored
    // car.
    p.object().setActive(false);
    EXPECT_EQ(p.carsMaterials[1]->color, cars[1].color);
}

TEST_F(PaintTest, OnlyTheThreeColourNamesOpenTheRewardPanel) {
    AdManager_KX& ads = makeService();
    MyCarsColorUpdater& p = makePaintPage();
    // The names are compared exactly, so "red" in small letters opens nothing although "Red" is a
    // colour the page offers.
    for (const char* name : {"Blue", "red", ""}) {
        p.WatchVideoCarColor(name);
        EXPECT_FALSE(ads.RewardBGPanel->activeSelf()) << name;
    }
    Prefs::setInt(keys::SelectedCar, 3);
    p.WatchVideoCarColor("Green");
    EXPECT_TRUE(ads.RewardBGPanel->activeSelf());
    ASSERT_TRUE(waitForAd(10));
    watchAndClose(kAdSeconds + 0.5);
    advance(2);
    // The colour arrives through the reward after the advertisement, and it goes to car 3,
    // selected before the request.
    EXPECT_EQ(p.carsMaterials[3]->color, MyCarsColorUpdater::kGreen);
}

TEST_F(ShowroomTest, DraggingTurnsTheDisplayHidesTheMenuOverlayAndZoomsIn) {
    MyUiController& ui = makeMenu();
    ui.mainMenuPanel->setActive(true);
    MyCameraTouchRotate* turn = nullptr;
    Camera* camera = nullptr;
    build([&] {
        Object& cam = engine().create("Camera");
        // The turntable is given no camera here, so it has to find this one for itself.
        cam.tag = "MainCamera";
        camera = &cam.addComponent<Camera>();
        camera->fieldOfView = 100;
        turn = &engine().create("Turntable").addComponent<MyCameraTouchRotate>();
    });
    frames(1);
    turn->onBeginDrag({});
    engine().input().setDragAxis(1.5f);  // one frame's drag
    frames(1);
    // The drag of 1.5 times ten is 15 degrees, held in radians as about 0.2618; the display then
    // turns by the same angle with the opposite sign.
    EXPECT_NEAR(turn->rotX, 1.5f * 10 * 0.017453292f, 1e-6);
    EXPECT_NEAR(turn->transform().rotation().yaw(), -15 * kDegToRad, 1e-4) << "against the drag";
    EXPECT_FALSE(ui.mainMenuAllObjects->activeSelf());
    // The zoom moves towards 80 by a share equal to the frame's length in seconds. A frame of a
    // sixtieth of a second would take 100 to about 99.67.
    EXPECT_NEAR(camera->fieldOfView, 100 + (80 - 100) * kFrame, 1e-3);
    turn->onEndDrag({});
    // Letting go restores the starting view exactly and at once, with no frame in between, so
    // repeated drags cannot add up to a lasting zoom.
    EXPECT_EQ(camera->fieldOfView, 100);
    EXPECT_TRUE(ui.mainMenuAllObjects->activeSelf());
}

}  // namespace
