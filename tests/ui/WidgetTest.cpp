/*
 * Checks the UI widgets by calling their component methods directly, with no pointer events. Each
 * test builds its widgets on the fixture's canvas, makes the calls and reads the state back at
 * once, with no frame run in between. The toggle and scrollbar tests also collect what
 * onValueChanged reports, so a missing or repeated notification fails even when the final state is
 * right.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/InputField.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/ui/UiFixture.h"

namespace ui_testing {
namespace {

class WidgetTest : public UiFixture {};

TEST_F(WidgetTest, FillAmountIsClampedToZeroOne) {
    auto& image = *widget("Bar", {100, 100}).getComponent<Image>();
    // NaN compares false with both bounds, so an ordinary clamp would let it through; the last row
    // wants 0.
    struct Case { float in, out; } cases[] = {{0.3f, 0.3f}, {-0.5f, 0}, {1.7f, 1}, {1, 1}, {NAN, 0}};
    for (auto c : cases) {
        image.setFillAmount(c.in);
        EXPECT_EQ(image.fillAmount(), c.out) << c.in;
    }
}

TEST_F(WidgetTest, SizeMarkupGivesSizedRunsUnlessMarkupIsOff) {
    Object& o = engine().create("Label", canvasObject);
    auto& text = o.addComponent<Text>();
    text.fontSize = 30;
    text.text = "<size=50>25%</size>";
    EXPECT_EQ(text.runs(), (std::vector<TextRun>{{"25%", 50}}));
    EXPECT_EQ(text.plainText(), "25%");

    text.richText = false;
    EXPECT_EQ(text.runs(), (std::vector<TextRun>{{"<size=50>25%</size>", 30}}));
}

TEST_F(WidgetTest, SizeMarkupNestsAndLeavesMalformedTagsLiteral) {
    // The base size is 20. In the second row 50% is taken of the enclosing 40, giving 20 (of the
    // base it would be 10), and the closing tag goes back to 40.
    struct Case { const char* in; std::vector<TextRun> runs; } cases[] = {
        {"Coins <size=60>120</size>!", {{"Coins ", 20}, {"120", 60}, {"!", 20}}},
        {"<size=40>a<size=50%>b</size>c</size>", {{"a", 40}, {"b", 20}, {"c", 40}}},
        {"<size=abc>x</size>", {{"<size=abc>x</size>", 20}}},
        {"a < b </size>", {{"a < b </size>", 20}}},
        {"<size=30>open", {{"open", 30}}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseSizeMarkup(c.in, 20), c.runs) << c.in;
}

TEST_F(WidgetTest, TogglesOfAGroupKeepOneOn) {
    auto& group = canvasObject->addComponent<ToggleGroup>();
    auto& male = widget("Male", {100, 100}).addComponent<Toggle>();
    auto& female = widget("Female", {400, 100}).addComponent<Toggle>();
    male.setGroup(&group);
    female.setGroup(&group);
    std::vector<bool> heard;
    male.onValueChanged.add([&](bool on) { heard.push_back(on); });

    male.click();
    female.click();
    EXPECT_FALSE(male.isOn());
    EXPECT_TRUE(female.isOn());
    female.click();  // the group needs one on
    EXPECT_TRUE(female.isOn());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    female.setIsOn(false);  // code may clear the whole group
    EXPECT_FALSE(group.anyOn());
}

TEST_F(WidgetTest, InputFieldKeepsItsLimitAndShowsTextWithoutMarkup) {
    Object& o = widget("Name", {300, 300});
    auto& field = o.addComponent<InputField>();
    Object& label = engine().create("Text", &o);
    label.addComponent<RectTransform>();
    field.textComponent = &label.addComponent<Text>();
    field.characterLimit = 6;

    // These 6 characters fill the limit, so the second insert adds nothing.
    field.insert("<size=");
    field.insert("99>");
    EXPECT_EQ(field.text(), "<size=");
    EXPECT_FALSE(field.textComponent->richText);
    EXPECT_EQ(field.textComponent->plainText(), "<size=");

    field.setText("Zoë Ann");  // counts characters, not bytes
    EXPECT_EQ(field.text(), "Zoë An");
    // Backspace at 3 removes the whole ë, leaving 5 characters; the e takes the last place and
    // moves the caret from 2 back to 3.
    field.setCaretPosition(3);
    field.key(EditKey::Backspace);
    field.insert("e\n");
    EXPECT_EQ(field.text(), "Zoe An");
    EXPECT_EQ(field.caretPosition(), 3);
}

TEST_F(WidgetTest, ScrollbarValueIsClampedAndPlacesItsHandle) {
    Object& bar = widget("Bar", {500, 100}, {400, 40});
    auto& scrollbar = bar.addComponent<Scrollbar>();
    Object& handle = engine().create("Handle", &bar);
    scrollbar.handleRect = &handle.addComponent<RectTransform>();
    scrollbar.setSize(0.25f);
    std::vector<float> heard;
    scrollbar.onValueChanged.add([&](float v) { heard.push_back(v); });

    // 3 is clamped and heard as 1; setting 1 again changes nothing, so nothing is heard. A handle
    // of size 0.25 has 0.75 of the bar to travel, so at value 1 it spans 0.75 to 1.
    scrollbar.setValue(0.5f);
    scrollbar.setValue(3);
    scrollbar.setValue(1);
    EXPECT_EQ(scrollbar.value(), 1);
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1}));
    EXPECT_FLOAT_EQ(scrollbar.handleRect->anchorMin.x, 0.75f);
    EXPECT_FLOAT_EQ(scrollbar.handleRect->anchorMax.x, 1);
}

}  // namespace
}  // namespace ui_testing
