/*
 * Checks how widgets become screen geometry: the canvas scale follows from the window, rects from
 * anchors and parents, and the draw list flattens the active tree into items with quads, colours
 * and text scales. Canvas units have y running up, while draw list quads are window pixels with y
 * running down. In both, corner 0 is the lower left and corner 2 the upper right of an unrotated
 * rect.
 */
#include <gtest/gtest.h>

#include "engine/ui/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"

namespace ui_testing {
namespace {

class CanvasTest : public UiFixture {};

void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(CanvasTest, ScalesToTheWindowKeepingTheReferenceAreaInView) {
    // The scale is the smaller of width/1920 and height/1080, and the canvas is the window divided
    // by it. For 960x720 that is min(0.5, 0.667) = 0.5, so the canvas grows to 1920x1440.
    struct Case { int w, h; float scale; Vec2 size; } cases[] = {
        {1280, 720, 2.0f / 3.0f, {1920, 1080}},
        {1920, 1080, 1, {1920, 1080}},
        {2400, 1080, 1, {2400, 1080}},  // a wider window shows more canvas, not less
        {960, 720, 0.5f, {1920, 1440}},
    };
    for (auto c : cases) {
        Screen::setSize(c.w, c.h);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale) << c.w << "x" << c.h;
        expectNear(canvas->size(), c.size);
    }
}

TEST_F(CanvasTest, RectsFollowAnchorsPivotScaleAndRotation) {
    Object& panel = widget("Panel", {960, 540}, {800, 400});
    Object& corner = engine().create("Corner", &panel);
    auto& rect = corner.addComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {1, 1};  // the panel's top-right corner
    rect.pivot = {1, 1};
    rect.sizeDelta = {100, 50};
    rect.setAnchoredPosition({-10, -10});
    Quad q = rect.canvasQuad();
    // The panel's top-right corner is (960 + 400, 540 + 200) = (1360, 740). The offset moves the
    // pivot to (1350, 730), and the 100x50 size reaches back to (1250, 680).
    expectNear(q[0], {1250, 680});
    expectNear(q[2], {1350, 730});

    panel.transform().setLocalScale({0.5f, 0.5f, 1});
    q = rect.canvasQuad();
    // The corner lies (390, 190) from the panel's centre, and half scale makes that (195, 95).
    expectNear(q[2], {960 + 195, 540 + 95});

    panel.transform().setLocalScale({1, 1, 1});
    panel.transform().setLocalRotation(Quat::euler(0, 0, kPi / 2));  // a quarter turn anticlockwise
    // A quarter turn takes an offset (x, y) to (-y, x), so (390, 190) becomes (-190, 390).
    expectNear(rect.canvasQuad()[2], {960 - 190, 540 + 390});
}

TEST_F(CanvasTest, DrawListWalksTheTreeInOrderWithStateAndScreenRects) {
    Object& backdrop = widget("Backdrop", {960, 540}, {1920, 1080});
    Object& button = widget("Button", {960, 540}, {300, 120}, &backdrop);
    button.addComponent<Button>().setInteractable(false);
    Object& label = engine().create("Label", &button);
    label.addComponent<RectTransform>().stretchToParent();
    label.addComponent<Text>().text = "<size=50>25%</size>";
    // Inactive, so it must be absent from the list: four widgets exist under the canvas and three
    // items are expected.
    widget("Hidden", {100, 100}).setActive(false);

    auto items = buildDrawList(engine());
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].object, &backdrop);
    EXPECT_EQ(items[1].object, &button);
    EXPECT_EQ(items[2].object, &label);
    EXPECT_TRUE(items[1].disabled);
    EXPECT_EQ(items[1].color, (Color{0.78f, 0.78f, 0.78f, 0.5f}));
    // Window pixels: origin top-left, 2/3 of a canvas unit each.
    expectNear(items[1].quad[0], {540, 400});
    // The button's top-right corner is (1110, 600) on the canvas, giving x = 1110 * 2/3 = 740 and
    // y = (1080 - 600) * 2/3 = 320.
    expectNear(items[1].quad[2], {740, 320});
    EXPECT_FLOAT_EQ(items[2].scale, 2.0f / 3.0f);
    EXPECT_EQ(items[2].text->runs().front().size, 50);

    // Text shrinks with its rect: a container scaled to 0 (controls not yet grown in)
    // draws its labels at size 0, not full size in the middle of the screen.
    for (float s : {0.5f, 0.0f}) {
        // Scaling the backdrop reaches the label through the button. At 0 the label must still be
        // item 2, as nothing is dropped for having no size.
        backdrop.transform().setLocalScale({s, s, 1});
        EXPECT_FLOAT_EQ(buildDrawList(engine())[2].scale, s * 2.0f / 3.0f) << s;
    }
}

TEST_F(CanvasTest, ScrollListMovesAndClipsItsContent) {
    Object& view = widget("View", {960, 540}, {400, 200});
    auto& list = view.addComponent<ScrollList>();
    Object& content = engine().create("Content", &view);
    list.content = &content.addComponent<RectTransform>();
    list.content->sizeDelta = {1200, 200};
    widget("FarItem", {1000, 100}, {100, 100}, &content);

    list.setNormalizedPosition({0.5f, 1});
    // Content of 1200 in a view of 400 leaves 800 to scroll, and half of that is 400 to the left.
    EXPECT_FLOAT_EQ(list.content->anchoredPosition().x, -400);
    auto items = buildDrawList(engine());
    const DrawItem& far = items.back();
    // The probe is one pixel inside the item's lower-left corner, so a miss comes from clipping
    // and not from the item's own edge.
    EXPECT_FALSE(hits(far, far.quad[0] + Vec2{1, -1}));  // shifted out of the viewport
}

}  // namespace
}  // namespace ui_testing
