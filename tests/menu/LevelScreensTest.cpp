// The three level screens: locks, the watch-ad unlock, the marked level and the pick
// that loads the driving scene behind the bar.
#include "game/menu/HybridModeLevelManager.h"
#include "game/menu/MyCityModeLevelSelection.h"
#include "game/menu/MyClassicModeLevelManager.h"
#include "game/state/Modes.h"
#include "tests/menu/MenuFixture.h"

using namespace engine;
using namespace menu_testing;

namespace {

// Runs one set of tests over three level screen classes. Traits supplies what differs between
// them: the stored unlock key, the static level field, the log line, the scene and the pick call.
// Each test stores an unlock count or sets the level field, builds a screen with makeScreen, calls
// a handler and compares the locks, animators and keys with what the count implies. The store and
// the static fields outlive a screen, so tests that loop over cases set them again before building
// the next one.
constexpr int kLocks = 6;  // buttons 1..6 carry locks; button 0 is always open
constexpr int kAnimators = 7;

// Declared without a body, so a screen type that has no specialisation below fails to compile
// instead of running with wrong keys.
template <class Screen>
struct Traits;
template <>
struct Traits<MyClassicModeLevelManager> {
    static constexpr std::string_view unlockKey = keys::Unlocks;
    // Returns a reference, so a test can both set the level before the screen is built and read it
    // after a handler has run.
    static int& field() { return MyUiController::currentLevel; }
    static constexpr const char* adLine = "In Classic Mode Ad Function";
    static constexpr std::string_view scene = modes::ClassicScene;
    static constexpr std::string_view pickKey = keys::CurrentLevel;  // the level to continue with
    static void pick(MyClassicModeLevelManager& s, int no) { s.SelectedLevel(no); }
};
template <>
struct Traits<MyCityModeLevelSelection> {
    static constexpr std::string_view unlockKey = keys::CityUnlocks;
    static int& field() { return MyUiController::CitycurrentLevel; }
    static constexpr const char* adLine = "In Ad Function";
    static constexpr std::string_view scene = modes::CityScene;
    // City keeps its pick under its own key. The pick test relies on this when it expects
    // SelectedLevel to stay untouched.
    static constexpr std::string_view pickKey = keys::CitySelectedLevel;
    static void pick(MyCityModeLevelSelection& s, int no) { s.SelectedLevelForCityParking(no); }
};
template <>
struct Traits<HybridModeLevelManager> {
    static constexpr std::string_view unlockKey = keys::HybridUnlocks;
    static int& field() { return MyUiController::hybridCurrentLevel; }
    static constexpr const char* adLine = "In Hybrid Mode Ad Function";
    // Hybrid levels are driven in the Classic scene, although their unlock key and level field are
    // separate from the Classic ones.
    static constexpr std::string_view scene = modes::ClassicScene;
    static constexpr std::string_view pickKey = keys::SelectedLevel;
    static void pick(HybridModeLevelManager& s, int no) { s.SelectedLevel(no); }
};

// Records a bar's fill after every frame's routines, and outlives the menu scene.
class FillProbe : public Component {
public:
    // Held weakly because the bar goes away with the menu scene while the probe lives on; get()
    // then gives null and nothing more is recorded.
    Weak<Image> bar;
    std::vector<float> seen;
    void lateUpdate() override {
        if (Image* b = bar.get()) seen.push_back(b->fillAmount());
    }
};

// True when the screen type has a levelAnimators member. Code that touches the member sits behind
// if constexpr, since it would not compile for a screen without it.
template <class Screen>
constexpr bool kHasAnimators = requires(Screen s) { s.levelAnimators; };

template <class Screen>
class LevelScreenTest : public MenuTest {
protected:
    using T = Traits<Screen>;

    Screen& makeScreen() {
        Screen* out = nullptr;
        build([&] {
            Object& panel = engine().create("LevelPanel");
            auto& s = panel.addComponent<Screen>();
            for (int i = 0; i < kLocks; ++i) {
                s.levelLocks.push_back(&panel.createChild("Lock" + std::to_string(i)));
                s.watchAdLevel.push_back(&panel.createChild("WatchAd" + std::to_string(i)));
            }
            if constexpr (kHasAnimators<Screen>) {
                for (int i = 0; i < kAnimators; ++i) {
                    auto& a = panel.createChild("Level" + std::to_string(i)).template addComponent<Animator>();
                    // Animators start disabled, so one that is found enabled later was switched on
                    // by the screen.
                    a.setEnabled(false);
                    s.levelAnimators.push_back(&a);
                }
            }
            s.loadingPanel = &panel.createChild("LoadingPanel");
            s.loadingPanel->setActive(false);
            s.loadingFillImage = &s.loadingPanel->createChild("Bar").template addComponent<Image>();
            out = &s;
        });
        frames(1);
        return *out;
    }

    // What the screen shows for an unlock count: locks hidden, the watch-ad entry.
    void expectShows(Screen& s, int unlocked, const std::string& what) {
        // Lock i belongs to button i + 1. With a count of 3, locks 0 to 2 are hidden, locks 3 to 5
        // show, and watch-ad 3 is the one on offer. From a count of 6 on, no lock and no watch-ad
        // entry is left.
        for (int i = 0; i < kLocks; ++i) {
            EXPECT_EQ(s.levelLocks[i]->activeSelf(), i >= unlocked) << what << ": lock " << i;
            EXPECT_EQ(s.watchAdLevel[i]->activeSelf(), i == unlocked) << what << ": watch-ad " << i;
        }
    }

    std::vector<bool> animatorsEnabled(Screen& s) {
        std::vector<bool> out;
        if constexpr (kHasAnimators<Screen>) {
            for (Animator* a : s.levelAnimators) out.push_back(a->enabled());
        }
        return out;
    }
    static std::vector<bool> only(std::initializer_list<int> on) {
        // Matches the empty list that animatorsEnabled gives for a screen without animators, so
        // the same comparison works for all three types.
        if (!kHasAnimators<Screen>) return {};
        std::vector<bool> out(kAnimators, false);
        for (int i : on) out[i] = true;
        return out;
    }
};

using Screens = ::testing::Types<MyClassicModeLevelManager, MyCityModeLevelSelection, HybridModeLevelManager>;
TYPED_TEST_SUITE(LevelScreenTest, Screens);

TYPED_TEST(LevelScreenTest, LocksAndTheWatchAdButtonFollowTheUnlockCount) {
    using T = Traits<TypeParam>;
    struct Case {
        int unlocks;  // -1: key absent
        int shown;
    } cases[] = {{-1, 0}, {0, 0}, {3, 3}, {kLocks, kLocks}, {kLocks + 2, kLocks + 2}};
    // The case without a key has to come first, because the later cases write the key and nothing
    // removes it again.
    for (const auto& c : cases) {
        if (c.unlocks >= 0) Prefs::setInt(T::unlockKey, c.unlocks);
        TypeParam& s = this->makeScreen();
        std::string what = "unlocks " + std::to_string(c.unlocks);
        this->expectShows(s, c.shown, what);
        // There are seven animators, 0 to 6. A count of 8 has none to enable, and only({8}) would
        // write past the end of its vector.
        if (c.shown < kAnimators) {
            EXPECT_EQ(this->animatorsEnabled(s), this->only({c.shown})) << what;
        }
        s.object().destroy();
        this->frames(1);
    }
}

// The story screen has no animators.
template <class Screen>
class AnimatedScreenTest : public LevelScreenTest<Screen> {};
using AnimatedScreens = ::testing::Types<MyClassicModeLevelManager, MyCityModeLevelSelection>;
TYPED_TEST_SUITE(AnimatedScreenTest, AnimatedScreens);

TYPED_TEST(AnimatedScreenTest, TheLevelFieldDisablesTheAnimatorBeforeIt) {
    using T = Traits<TypeParam>;
    struct Case {
        int field;
        std::vector<bool> enabled;  // all start enabled; the unlock count goes from 2 to 3
    } cases[] = {{0, this->only({0, 1, 2, 3, 4, 5, 6})}, {5, this->only({0, 1, 2, 3, 5, 6})}};
    for (const auto& c : cases) {
        T::field() = c.field;
        Prefs::setInt(T::unlockKey, 2);
        TypeParam& s = this->makeScreen();
        // Switching all of them on makes the one that the refresh disables stand out; after the
        // first build most are off anyway.
        for (Animator* a : s.levelAnimators) a->setEnabled(true);
        s.WatchAdToUnlock();  // runs the refresh again, with the count now 3
        EXPECT_EQ(this->animatorsEnabled(s), c.enabled) << "field " << c.field;
        s.object().destroy();
        this->frames(1);
    }
}

TYPED_TEST(LevelScreenTest, AGrantedUnlockRaisesTheCountTheScreenAndTheLevelField) {
    using T = Traits<TypeParam>;
    Prefs::setInt(T::unlockKey, 3);
    T::field() = 2;
    TypeParam& s = this->makeScreen();
    // Called directly, this grants the unlock without an ad. The way through UnlockLevel and a
    // real ad is tested separately.
    s.WatchAdToUnlock();
    EXPECT_EQ(Prefs::getInt(T::unlockKey), 4);
    this->expectShows(s, 4, "after the unlock");
    EXPECT_EQ(T::field(), 3);
    EXPECT_EQ(this->log().count(T::adLine), 1);
}

TYPED_TEST(LevelScreenTest, TheWatchAdButtonUnlocksOnlyForAWatchedAd) {
    using T = Traits<TypeParam>;
    this->makeService();
    TypeParam& s = this->makeScreen();
    s.UnlockLevel();
    ASSERT_TRUE(this->waitForAd(10));
    // Closing at half the ad's length must not count, even after time has passed for a late
    // result. The second attempt uses the same screen, so a failed try must not block the next
    // one.
    this->watchAndClose(MenuTest::kAdSeconds / 2);
    this->advance(2);
    EXPECT_EQ(Prefs::getInt(T::unlockKey), 0) << "closed early";
    s.UnlockLevel();
    ASSERT_TRUE(this->waitForAd(10));
    this->watchAndClose(MenuTest::kAdSeconds + 0.5);
    this->advance(2);
    EXPECT_EQ(Prefs::getInt(T::unlockKey), 1);
    this->expectShows(s, 1, "after the watched ad");
}

TYPED_TEST(LevelScreenTest, APickRecordsTheLevelAndLoadsTheDrivingSceneBehindTheBar) {
    using T = Traits<TypeParam>;
    AdManager_KX& ads = this->makeService();
    // Two preparation steps: the load reports 0.45 after the first, 0.9 after the second.
    std::string scene(T::scene);
    this->engine().scenes().registerScene(scene, {[](Engine& e) { e.create("Driving"); },
                                                  [] { return std::vector<std::function<void()>>(2, [] {}); }});
    // A value that differs from the pick of 3 shows whether the key was overwritten or left alone.
    Prefs::setInt(keys::SelectedLevel, 7);
    TypeParam& s = this->makeScreen();
    Object& probeObject = this->engine().create("Probe");
    // The probe must survive the scene change to record the last fills before the menu goes.
    probeObject.dontDestroyOnLoad();
    auto& probe = probeObject.addComponent<FillProbe>();
    probe.bar = Weak<Image>(s.loadingFillImage, s.loadingFillImage->lifetime());
    T::pick(s, 3);
    EXPECT_EQ(T::field(), 3);
    EXPECT_EQ(Prefs::getInt(T::pickKey), 3);
    bool city = T::scene == modes::CityScene;
    EXPECT_EQ(Prefs::getInt(keys::SelectedLevel), city ? 7 : 3) << "a Classic or Hybrid pick overwrites it";
    EXPECT_TRUE(s.loadingPanel->activeSelf());
    EXPECT_EQ(ads.InterstitialBGPanel->activeSelf(), city) << "only a City pick opens the interstitial";
    ads.InterstitialBGPanel->setActive(false);

    // Stops just short of the 0.5 s delay, so the driving scene must not be active yet.
    this->advance(0.45);
    EXPECT_EQ(this->engine().scenes().activeName(), "") << "the load waits 0.5 s";
    // Drops the fills seen during the delay; the checks below are about the load itself.
    probe.seen.clear();
    for (int i = 0; i < 20 && this->engine().scenes().activeName() != scene; ++i) this->frames(1);
    EXPECT_EQ(this->engine().scenes().activeName(), scene);
    ASSERT_FALSE(probe.seen.empty());
    // The fill is progress divided by 0.9, so 0.45 gives 0.5. Comparing exactly works because 0.9
    // is twice 0.45, and doubling loses nothing in binary floating point.
    EXPECT_NE(std::find(probe.seen.begin(), probe.seen.end(), 0.5f), probe.seen.end())
        << "progress 0.45 is half full";
    EXPECT_EQ(probe.seen.back(), 1.0f) << "progress 0.9 is full";
    // Classic and Hybrid share the driving scene, so the level it resolves must be the one picked
    // on either screen.
    if (!city) {
        EXPECT_EQ(level_choice::resolveClassic(), 3) << "the level picked is the level played";
    }
}

}  // namespace
