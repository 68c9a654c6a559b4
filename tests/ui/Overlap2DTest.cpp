/*
 * Moves and turns a needle box over a row of four zone boxes and compares the enter and exit
 * events that its object logs. The zones are 200 wide and lie edge to edge, named 2x to 5x from
 * left to right. Events arrive as frames are stepped, so each change is followed by a frame before
 * the log is read. The needle's box starts disabled, which lets a test choose when overlaps begin.
 */
#include <gtest/gtest.h>

#include "engine/ui/BoxCollider2D.h"
#include "tests/ui/UiFixture.h"

namespace ui_testing {
namespace {

// Logs the 2D overlap events its object hears.
class OverlapLog : public Component {
public:
    void onTriggerEnter2D(Object& other) override { log.push_back("enter " + other.name); }
    void onTriggerExit2D(Object& other) override { log.push_back("exit " + other.name); }
    std::vector<std::string> log;
};

class Overlap2DTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Object& meter = widget("Meter", {960, 300}, {800, 100});
        for (int i = 0; i < 4; ++i) {
            // Zone i is centred at 100 + 200 * i: for i = 1 that is 300, so "3x" covers 200 to
            // 400.
            Object& zone = widget(std::to_string(i + 2) + "x", {100.0f + 200 * i, 50}, {200, 100}, &meter);
            zone.addComponent<BoxCollider2D>();
        }
        needle = &widget("Arrow", {300, 50}, {20, 160}, &meter);  // over "3x"
        needleBox = &needle->addComponent<BoxCollider2D>();
        needleBox->setEnabled(false);
        log = &needle->addComponent<OverlapLog>();
    }
    Object* needle = nullptr;
    BoxCollider2D* needleBox = nullptr;
    OverlapLog* log = nullptr;
};

TEST_F(Overlap2DTest, EnablingTheNeedleBoxReportsTheZoneItStopsOn) {
    frames(3);
    EXPECT_TRUE(log->log.empty());

    needleBox->setEnabled(true);
    frames(2);
    EXPECT_EQ(log->log, (std::vector<std::string>{"enter 3x"}));

    needleBox->setEnabled(false);
    frames(1);
    EXPECT_EQ(log->log.back(), "exit 3x");
}

TEST_F(Overlap2DTest, TheBoxFollowsTheNeedlesMoveAndTurn) {
    needleBox->setEnabled(true);
    frames(1);
    needle->transform().setLocalPosition({380, 50, 0});  // still inside "3x" alone
    frames(1);
    // The half length of 80 leans 80 * sin 60° = 69 to the right, so the tip reaches about 449,
    // past the border at 400. The lower end stays above 300, so "3x" is still touched and no exit
    // comes.
    needle->transform().setLocalRotation(Quat::euler(0, 0, -kPi / 3));  // its tip leans into "4x"
    frames(1);
    // Upright at 700 the needle lies inside "5x" alone. Both exits are expected before the new
    // enter within that one frame.
    needle->transform().setLocalPosition({700, 50, 0});
    needle->transform().setLocalRotation({});
    frames(1);
    EXPECT_EQ(log->log, (std::vector<std::string>{"enter 3x", "enter 4x", "exit 3x", "exit 4x", "enter 5x"}));
}

}  // namespace
}  // namespace ui_testing
