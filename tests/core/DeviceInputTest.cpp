// Device web pages, input axes and random numbers.
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

using DeviceInputTest = testing_support::EngineFixture;

// An address must be https and match a configured one exactly: the http one is refused although it
// was allowed, and so is the listed page with "?x=1" added.
TEST_F(DeviceInputTest, OnlyConfiguredHttpsAddressesOpen) {
    device().allowUrl("https://bayline.example/privacy");
    device().allowUrl("http://bayline.example/plain");
    struct Case { const char* url; bool opens; } cases[] = {
        {"https://bayline.example/privacy", true},
        {"http://bayline.example/plain", false},
        {"https://bayline.example/privacy?x=1", false},
        {"file:///etc/passwd", false},
    };
    for (auto c : cases) {
        // Cleared for each case, so a refused address must leave it empty instead of showing the
        // one opened before.
        device().lastOpenedUrl.clear();
        EXPECT_EQ(device().openUrl(c.url), c.opens) << c.url;
        EXPECT_EQ(device().lastOpenedUrl, c.opens ? c.url : "") << c.url;
    }
    EXPECT_TRUE(log().contains(
        "refused to open a web address that is not in the configuration: file:///etc/passwd"));
}

// An axis set to 3 reads 1, and one never set reads 0. The end of a frame clears the pressed state
// and the drag, while a key not yet released stays held.
TEST_F(DeviceInputTest, AxesClampAndOneFrameStateClears) {
    Input& in = engine().input();
    in.setAxis("Horizontal", 3);
    EXPECT_EQ(in.getAxis("Horizontal"), 1);
    EXPECT_EQ(in.getAxis("Vertical"), 0);
    in.setKey(Key::Escape, true);
    in.setDragAxis(0.5f);
    EXPECT_TRUE(in.keyPressed(Key::Escape));
    frames(1);
    EXPECT_FALSE(in.keyPressed(Key::Escape));
    EXPECT_TRUE(in.keyHeld(Key::Escape));
    EXPECT_EQ(in.dragAxis(), 0);
}

// Equal seeds must give equal draws. Over 500 draws from 0, 1 and 2, both ends have to turn up and
// 3 never.
TEST_F(DeviceInputTest, RandomRangeIsSeededAndExcludesItsUpperBound) {
    Random a(7), b(7);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 500; ++i) {
        int v = a.range(0, 3);
        EXPECT_EQ(v, b.range(0, 3));
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawMin |= v == 0;
        sawMax |= v == 2;
    }
    EXPECT_TRUE(sawMin && sawMax);
    // With equal bounds there is nothing to exclude, and the bound itself comes back.
    EXPECT_EQ(a.range(4, 4), 4);
}

}  // namespace
