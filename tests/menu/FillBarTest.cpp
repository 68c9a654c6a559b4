// The timed loading bar: fills over ten seconds of scaled time, then hides itself.
#include "game/menu/MyTextFillBarLoading.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Builds a panel with a fill image and a percentage text, then lets engine time run and checks the
// fill, the text and whether the panel is still active.
class FillBarTest : public testing_support::EngineFixture {
protected:
    MyTextFillBarLoading& makeBar() {
        MyTextFillBarLoading* out = nullptr;
        build([&] {
            Object& panel = engine().create("LoadingGameAssets");
            auto& loading = panel.addComponent<MyTextFillBarLoading>();
            loading.fill_bar = &panel.createChild("Bar").addComponent<Image>();
            loading.prctage_txt = &panel.createChild("Percent").addComponent<Text>();
            out = &loading;
        });
        return *out;
    }
};

TEST_F(FillBarTest, HalfFullAfterFiveSecondsAndHiddenTheFrameAfterItIsFull) {
    MyTextFillBarLoading& bar = makeBar();
    advance(5);
    EXPECT_NEAR(bar.fill_bar->fillAmount(), 0.5f, 0.01f);
    // The percentage is cut off, not rounded: a fill of 0.509 reads "50%".
    EXPECT_EQ(bar.prctage_txt->text, std::to_string(static_cast<int>(bar.fill_bar->fillAmount() * 100)) + "%");
    int framesToFull = 0;
    // The frame limit ends the loop if the bar never fills; the time check below then fails.
    while (bar.fill_bar->fillAmount() < 1.0f && framesToFull < 1000) {
        frames(1);
        ++framesToFull;
    }
    EXPECT_NEAR(5 + framesToFull * kFrame, 10, 0.05);
    EXPECT_EQ(bar.prctage_txt->text, "100%");
    // The full bar stays visible for one frame, and the next frame hides the panel.
    EXPECT_TRUE(bar.object().activeSelf());
    frames(1);
    EXPECT_FALSE(bar.object().activeSelf());
}

TEST_F(FillBarTest, StandsStillWhilePausedAndStartsOverWhenEnabledAgain) {
    MyTextFillBarLoading& bar = makeBar();
    advance(2);
    float reached = bar.fill_bar->fillAmount();
    Time::setTimeScale(0);
    advance(3);
    EXPECT_EQ(bar.fill_bar->fillAmount(), reached);
    Time::setTimeScale(1);
    bar.object().setActive(false);
    bar.object().setActive(true);
    // No frame has run since the panel was switched on, so enabling itself must reset the fill
    // from about 0.2.
    EXPECT_LT(bar.fill_bar->fillAmount(), 0.01f);
}

}  // namespace
