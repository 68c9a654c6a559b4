/*
 * Builds the driving screen under one canvas and returns a struct of pointers to the widgets that
 * other code has to reach. Each builder adds its objects and stores them in that struct, and some
 * later builders read what earlier ones stored: the tutorials need the driving controls'
 * container, the respawn button needs the gameplay controls, and the paint offers need the pause
 * card. The requested parts decide which optional pieces are made. No button is given an operation
 * here, and many widgets start hidden or scaled to nothing until other code shows them.
 */
#include "game/scenes/DrivingScreen.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/DrivingButtonPad.h"
#include "game/scenes/PrivacyNoticeCard.h"
#include "game/scenes/SteeringWheelPad.h"
#include "game/scenes/UiKit.h"

using engine::Button;
using engine::Color;
using engine::Object;
using engine::Vec2;
using namespace ui_kit;

namespace {

const Color kHeartLost{1, 1, 1, 0.85f};
const Color kHeartRed{0.92f, 0.15f, 0.22f, 1};
const Vec2 kLeftArrowAt{90, 70}, kRightArrowAt{330, 70}, kThrottleAt{-90, 70};
// The gear selector's height above the middle: high enough that the tutorial hand over
// the throttle stays clear of its bottom.
constexpr float kGearRaise = 100;
// Backing of the gear selector: near opaque, so the lot behind does not show through.
const Color kSolidPanel{0.04f, 0.05f, 0.09f, 0.94f};
// A tutorial line longer than this many characters is split in two to fit its strip.
constexpr std::size_t kTutorialLineChars = 56;

// Splits a long text into two lines: at the sentence break nearest the middle if one
// lies in the middle half, else at the space nearest the middle.
std::string twoLinesIfLong(std::string text) {
    if (text.size() <= kTutorialLineChars) return text;
    const std::size_t middle = text.size() / 2;
    // Finds the mark whose position is closest to the middle. On a tie the earlier one stays,
    // because only a smaller gap replaces it; npos means the mark does not occur.
    auto nearest = [&](const std::string& mark) {
        std::size_t best = std::string::npos;
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1)) {
            // Positions are unsigned, so the smaller is taken from the larger; a plain difference
            // could wrap to a huge gap.
            const std::size_t gap = at > middle ? at - middle : middle - at;
            if (best == std::string::npos || gap < (best > middle ? best - middle : middle - best)) best = at;
        }
        return best;
    };
    std::size_t cut = nearest(". ");
    // For 80 characters the middle is 40 and a quarter is 20, so a sentence break at 20 to 60 is
    // accepted, while one at 15 gives way to the nearest space.
    if (cut != std::string::npos && cut + text.size() / 4 >= middle && cut <= middle + text.size() / 4) {
        // cut was the full stop itself; moving on to the space after it keeps the stop at the end
        // of the first line.
        cut += 1;  // break after the full stop
    } else {
        cut = nearest(" ");
    }
    // The space itself becomes the line break, so the length does not change. A text without any
    // space stays on one line.
    if (cut != std::string::npos) text[cut] = '\n';
    return text;
}

void buildHud(Object& canvas, DrivingScreen& s) {
    Object& coins = image(canvas, "CoinBox", At::TopLeft, {30, -30}, {300, 90}, colors::dim).object();
    image(coins, "CoinIcon", At::Left, {20, 0}, {60, 60}, colors::white, "coin");
    s.coinText = &label(coins, "CoinText", At::Left, {100, 0}, {190, 80}, "0", 52, colors::white);
    s.coinText->alignment = engine::TextAlign::MiddleLeft;

    s.hearts = &rect(canvas, "Hearts", At::Top, {0, -30}, {330, 90});
    // Each slot is an empty heart that stays in place, with the red heart as its child on top, so
    // switching off the red one leaves the empty one showing. The slots sit at offsets 10, 120 and
    // 230 in the 330 wide row.
    for (int i = 0; i < 3; ++i) {
        Object& slot = image(*s.hearts, "Heart" + std::to_string(i + 1), At::Left, {10.0f + i * 110, 0}, {90, 80},
                             kHeartLost, "heart_empty")
                           .object();
        s.redHearts[i] = &image(slot, "RedHeart" + std::to_string(i + 1), At::Center, {0, 0}, {90, 80}, kHeartRed,
                                "heart")
                              .object();
    }

    s.turnLeft = &image(canvas, "TurnLeftArrow", At::Center, {-320, 260}, {220, 140}, colors::orange, "arrow_left");
    s.turnLeft->object().setActive(false);
    s.turnRight = &image(canvas, "TurnRightArrow", At::Center, {320, 260}, {220, 140}, colors::orange, "arrow_right");
    s.turnRight->object().setActive(false);

    // The picture carries a power sign on its left; the caption sits right of it.
    s.startEngine = &button(canvas, "StartEngineButton", At::Bottom, {0, 60}, {420, 150}, "", colors::white);
    s.startEngine->object().getComponent<engine::Image>()->sprite = "start_button";
    label(s.startEngine->object(), "Caption", At::Center, {50, 0}, {300, 150}, "START\nENGINE", 46);
}

// Gear selector and pause: grown in with the driving controls.
void buildGameplayControls(Object& canvas, DrivingScreen& s) {
    Object& all = rect(canvas, "GameplayAllControls", At::Center, {0, 0}, {1920, 1080});
    all.getComponent<engine::RectTransform>()->stretchToParent();
    // Scaled to nothing in x and y rather than switched off: the objects stay active, and whatever
    // grows the controls in only has to change the scale. The city's respawn button hangs here
    // too, so it grows in with them.
    all.transform().setLocalScale({0, 0, 1});
    s.gameplayAllControls = &all;

    s.pause = &button(all, "PauseButton", At::TopRight, {-30, -30}, {110, 110}, "", colors::white);
    s.pause->object().getComponent<engine::Image>()->sprite = "pause";
    s.skip = &button(all, "SkipButton", At::TopRight, {-160, -30}, {230, 110}, "SKIP", colors::orange, 44);

    Object& gearBox = image(all, "GearSelector", At::Right, {-40, kGearRaise}, {140, 420}, kSolidPanel).object();
    label(gearBox, "D", At::Top, {0, -10}, {140, 70}, "D", 52);
    label(gearBox, "R", At::Bottom, {0, 10}, {140, 70}, "R", 52);
    Object& track = image(gearBox, "Track", At::Center, {0, 0}, {40, 260}, colors::white, "gear_track").object();
    auto& bar = track.addComponent<engine::Scrollbar>();
    // Top to bottom puts value 0 beside the D and 1 beside the R, which is what the gear listener
    // expects: 0 is drive and anything above it is reverse.
    bar.direction = engine::ScrollDirection::TopToBottom;
    Object& handle = image(track, "Handle", At::Center, {0, 0}, {100, 70}, colors::white, "gear_handle").object();
    bar.handleRect = handle.getComponent<engine::RectTransform>();
    bar.setSize(0.25f);
    s.gear = &bar;
    s.gearDriveImg =
        &image(all, "GearDrive", At::Right, {-200, kGearRaise}, {100, 100}, colors::white, "gear_drive").object();
    s.gearReverseImg =
        &image(all, "GearReverse", At::Right, {-200, kGearRaise}, {100, 100}, colors::white, "gear_reverse").object();
    s.gearReverseImg->setActive(false);

    // Left of SKIP: the next camera view.
    s.cameraButton = &button(all, "CameraButton", At::TopRight, {-420, -30}, {170, 110}, "VIEW", colors::blue, 40);
}

// The parking sensors: a small car from above, nose up, with three bars over its front
// and three under its rear; each bar's segments light outer (green) to inner (red).
void buildSensorPanel(Object& canvas, DrivingScreen& s) {
    Object& p = image(canvas, "SensorPanel", At::Left, {40, 60}, {220, 330}, colors::dim).object();
    Object& car = image(p, "CarOutline", At::Center, {0, 0}, {74, 136}, {0.85f, 0.88f, 0.95f, 0.9f}).object();
    image(car, "Windscreen", At::Top, {0, -30}, {56, 26}, {0.2f, 0.28f, 0.4f, 1});
    const Color tones[3] = {{0.25f, 0.9f, 0.35f, 1}, {1.0f, 0.72f, 0.1f, 1}, {0.95f, 0.2f, 0.15f, 1}};
    const Color unlit{1, 1, 1, 0.12f};
    const char* names[6] = {"FrontLeft", "Front", "FrontRight", "RearLeft", "Rear", "RearRight"};
    for (int sensor = 0; sensor < 6; ++sensor) {
        // Sensors 0 to 2 are the front bars and 3 to 5 the rear ones. The remainder by 3 gives x
        // of -52, 0 and 52, so the 44 wide segments stand 8 apart.
        const bool rear = sensor >= 3;
        const float x = -52.0f + 52 * (sensor % 3);
        for (int i = 0; i < 3; ++i) {
            // i = 0 is the outer segment, farthest from the car.
            const float y = (rear ? -1.0f : 1.0f) * (118.0f - 18 * i);
            // The heights are 118, 100 and 82 from the centre, negative at the rear. The inner
            // segment reaches in to 76, which leaves 8 to the car's end at 68.
            const std::string name = std::string(names[sensor]) + std::to_string(i);
            Object& slot = image(p, name + "Slot", At::Center, {x, y}, {44, 12}, unlit).object();
            // The lit segment lies inside its dim slot, so toggling it leaves the unlit one
            // visible. Indexes follow the names: sensorBars[4][2] is the red segment of the middle
            // rear bar, nearest the car.
            s.sensorBars[sensor][i] = &image(slot, "Lit", At::Center, {0, 0}, {44, 12}, tones[i]).object();
            s.sensorBars[sensor][i]->setActive(false);
        }
    }
    p.setActive(false);
    s.sensorPanel = &p;
}

// Makes one picture that the pointer can hold and ties it to a button of the shared
// DrivingButtons. The pad keeps only a pointer and still uses it when disabled, so that component
// has to outlive the pad; here both sit under DrvControls.
DrivingButtonPad& pad(Object& parent, const char* name, At at, Vec2 offset, const char* picture,
                      engine::DrivingButton which, engine::DrivingButtons& buttons) {
    Object& o = image(parent, name, at, offset, {200, 200}, colors::white, picture).object();
    auto& p = o.addComponent<DrivingButtonPad>();
    p.buttons = &buttons;
    p.button = which;
    return p;
}

// Pedals, arrows and the wheel: grown in by the engine start.
void buildDrivingControls(Object& canvas, DrivingScreen& s) {
    Object& container = rect(canvas, "DrvCanvasObjectsContainer", At::Center, {0, 0}, {1920, 1080});
    container.getComponent<engine::RectTransform>()->stretchToParent();
    // Zero scale again, so the tutorials placed in this container also stay out of sight until it
    // grows.
    container.transform().setLocalScale({0, 0, 1});
    s.drvCanvasObjectsContainer = &container;

    Object& controls = rect(container, "DrvControls", At::Center, {0, 0}, {1920, 1080});
    controls.getComponent<engine::RectTransform>()->stretchToParent();
    s.drvControls = &controls;
    auto& buttons = controls.addComponent<engine::DrivingButtons>();
    s.drivingButtons = &buttons;

    Object& arrows = rect(controls, "SteerButtons", At::BottomLeft, {0, 0}, {520, 340});
    buttons.steerButtons = &arrows;
    pad(arrows, "LeftButton", At::BottomLeft, kLeftArrowAt, "button_left", engine::DrivingButton::Left, buttons);
    pad(arrows, "RightButton", At::BottomLeft, kRightArrowAt, "button_right", engine::DrivingButton::Right, buttons);
    pad(controls, "ThrottlePedal", At::BottomRight, kThrottleAt, "pedal_gas", engine::DrivingButton::Throttle,
        buttons);
    pad(controls, "BrakePedal", At::BottomRight, {-310, 70}, "pedal_brake", engine::DrivingButton::Brake, buttons);

    Object& wheelObject = rect(controls, "SteeringWheel", At::BottomLeft, {60, 40}, {360, 360});
    auto& wheel = wheelObject.addComponent<engine::SteeringWheel>();
    // The wheel component sits on the parent and the picture is its child, so hiding the picture
    // does not switch off the component. The pad is on the picture, so the pointer can grab the
    // wheel only while the picture shows.
    Object& picture =
        image(wheelObject, "WheelPicture", At::Center, {0, 0}, {360, 360}, colors::white, "steering_wheel").object();
    picture.addComponent<SteeringWheelPad>().wheel = &wheel;
    wheel.display = &picture;
    picture.setActive(false);
    s.steeringWheel = &wheel;
}

void buildTutorials(Object& container, const std::array<content::Tutorial, 3>& tutorials, DrivingScreen& s) {
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        Object& overlay = image(container, "Level" + n + "Tutorial", At::Top, {0, -150}, {1100, 130}, colors::dim)
                              .object();
        auto& text = label(overlay, "Text", At::Center, {0, 0}, {1060, 120}, twoLinesIfLong(tutorials[i].text), 40);
        // The strip, its text and the hand all ignore the pointer, so they cannot swallow a touch
        // meant for a pad or button beneath them.
        text.raycastTarget = false;
        overlay.getComponent<engine::Image>()->raycastTarget = false;
        overlay.setActive(false);

        // The hand goes 230 above the offset of the control it points to, in that control's
        // corner. Throttle is the default: {-90, 70} gives {-90, 300} at the bottom right, while
        // steerLeft gives {90, 300} at the bottom left.
        Vec2 at = kThrottleAt + Vec2{0, 230};
        At corner = At::BottomRight;
        if (tutorials[i].hand == content::TutorialHand::steerLeft) at = kLeftArrowAt + Vec2{0, 230}, corner = At::BottomLeft;
        if (tutorials[i].hand == content::TutorialHand::steerRight) at = kRightArrowAt + Vec2{0, 230}, corner = At::BottomLeft;
        auto& hand = image(container, "Level" + n + "TutorialHand", corner, at, {200, 120}, colors::white, "hand");
        hand.raycastTarget = false;
        hand.object().setActive(false);
        s.tutorials[i] = {&overlay, &hand.object()};
    }
}

void buildPausePanel(Object& canvas, DrivingScreen& s, bool roomForPaint) {
    Object& p = panel(canvas, "PauseMenu", colors::dim);
    Object& c = card(p, {760, roomForPaint ? 900.0f : 640.0f}, "PAUSED", colors::card);
    // With paint offers the buttons move up by 110, to 200, 60 and -80. The lowest then ends at
    // -140 in a card that reaches down to -450, leaving 310 for the label and the swatches.
    const float lift = roomForPaint ? 110 : 0;  // the paint offers sit under the buttons
    s.resume = &button(c, "ResumeButton", At::Center, {0, 90 + lift}, {520, 120}, "RESUME", colors::green);
    s.pauseRestart =
        &button(c, "RestartButton", At::Center, {0, -50 + lift}, {520, 120}, "RESTART", colors::orange);
    s.pauseHome = &button(c, "HomeButton", At::Center, {0, -190 + lift}, {520, 120}, "MAIN MENU", colors::blue);
    s.pauseMenu = &p;
}

void buildPrivacyPanel(Object& canvas, DrivingScreen& s) {
    Object& p = panel(canvas, "PrivacyPanel", colors::dim);
    p.setActive(true);  // the manager hides it after the first visit
    PrivacyNoticeButtons buttons = privacyNoticeCard(p, "PolicyButton", "AcceptButton");
    s.privacyLink = buttons.policy;
    s.privacyAccept = buttons.accept;
    s.privacyPanel = &p;
}

void buildLoadingPanel(Object& canvas, DrivingScreen& s) {
    Object& p = panel(canvas, "LoadingPanel", {0.05f, 0.07f, 0.12f, 1});
    label(p, "Title", At::Center, {0, 40}, {1200, 140}, "LOADING...", 90, colors::gold);
    label(p, "Hint", At::Center, {0, -80}, {1400, 80}, "Tip: stop inside the lines and keep the car straight.", 40);
    s.loadingPanel = &p;
}

void buildBonusMeter(Object& card, DrivingScreen& s) {
    Object& meter = rect(card, "BonusMeter", At::Center, {0, 65}, {560, 260});
    const char* names[4] = {"2x", "3x", "4x", "5x"};
    const Color tones[4] = {{0.3f, 0.6f, 0.9f, 1}, {0.3f, 0.8f, 0.4f, 1}, {0.95f, 0.7f, 0.15f, 1}, {0.9f, 0.3f, 0.25f, 1}};
    constexpr float kRadius = 200, kStep = 30;
    for (int i = 0; i < 4; ++i) {
        // Gives -45, -15, 15 and 45 degrees from straight up. For the first, x is about 200 *
        // -0.71 = -141 and y about 141 - 45 = 96; the second lies at about -52 and 148.
        const float degrees = -45 + kStep * i;  // left to right
        const float rad = degrees * engine::kDegToRad;
        Object& zone = image(meter, names[i], At::Bottom, {kRadius * std::sin(rad), kRadius * std::cos(rad) - 45},
                             {100, 90}, tones[i])
                           .object();
        // Positive turns about z run anticlockwise while the degrees here grow clockwise, so the
        // sign flips: the zone at -45 is turned by +45 and leans outward to the left.
        zone.transform().setLocalRotation(engine::Quat::axisAngle({0, 0, 1}, -rad));
        label(zone, "Label", At::Center, {0, 0}, {100, 90}, names[i], 40);
        zone.addComponent<engine::BoxCollider2D>().isTrigger = true;
        s.bonus.zones[i] = &zone;
    }
    Object& arrow = image(meter, "Arrow", At::Bottom, {0, 0}, {14, 215}, colors::white).object();
    // Turning about the bottom middle makes the arrow swing from its foot like a needle; about its
    // centre it would spin in place.
    arrow.getComponent<engine::RectTransform>()->pivot = {0.5f, 0};
    auto swing = std::make_shared<engine::AnimationClip>("Swing");
    // One sweep each way takes 0.8 s. It runs from 60 to -60 degrees, 15 beyond the angles of the
    // outer zones, and ends where it began so the loop has no jump.
    swing->looping().rotation("", {{0, {0, 0, 60}}, {0.8f, {0, 0, -60}}, {1.6f, {0, 0, 60}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->state("Swing", swing);
    arrow.addComponent<engine::Animator>().controller = controller;
    auto& box = arrow.addComponent<engine::BoxCollider2D>();
    box.isTrigger = false;
    box.setEnabled(false);  // enabled by the reward, to read the zone under the needle
    s.bonus.arrow = &arrow;
}

// From the card's bottom up: RETRY and MAIN MENU, the doubled reward and NEXT LEVEL, the
// meter's button, the meter, the level's reward and the title; no two rows overlap.
void buildWinPanel(Object& canvas, DrivingScreen& s) {
    Object& p = panel(canvas, "WinPanel", colors::dim);
    Object& c = card(p, {1100, 960}, "PARKED!", colors::card);
    // The coins this level pays out (the HUD counter shows the balance).
    auto& caption = label(c, "CoinsLabel", At::Top, {-100, -170}, {420, 80}, "LEVEL REWARD", 44, colors::white);
    caption.alignment = engine::TextAlign::MiddleRight;
    // The three boxes meet edge to edge at 110 and 160 from the middle. Caption and plus align
    // right and the amount aligns left, so a longer amount grows to the right and stays close to
    // the plus.
    auto& plus = label(c, "Plus", At::Top, {135, -170}, {50, 80}, "+", 60, colors::gold);
    plus.alignment = engine::TextAlign::MiddleRight;
    s.finishScoreTmpText = &label(c, "FinishScore", At::Top, {280, -170}, {240, 80}, "0", 60, colors::gold);
    s.finishScoreTmpText->alignment = engine::TextAlign::MiddleLeft;
    for (int i = 0; i < 3; ++i) {
        s.winStars[static_cast<std::size_t>(i)] =
            &image(c, "Star" + std::to_string(i + 1), At::Top, {-80.0f + 80 * i, -248}, {64, 64}, colors::white, "star");
    }
    buildBonusMeter(c, s);
    s.bonus.watchVideo =
        &button(c, "BonusButton", At::Bottom, {0, 295}, {620, 100}, "WATCH AD: MULTIPLY", colors::orange, 40);
    s.doubleReward = &button(c, "DoubleRewardButton", At::Bottom, {-270, 165}, {460, 110}, "", colors::blue);
    label(s.doubleReward->object(), "Caption", At::Left, {30, 0}, {130, 110}, "GET", 44);
    s.finish2xScoreText = &label(s.doubleReward->object(), "Finish2xScore", At::Center, {0, 0}, {160, 110}, "0", 52,
                                 colors::gold);
    label(s.doubleReward->object(), "AdTag", At::Right, {-25, 0}, {110, 110}, "(AD)", 34);
    s.winNext = &button(c, "NextButton", At::Bottom, {270, 165}, {460, 110}, "NEXT LEVEL", colors::green);
    s.winRetry = &button(c, "RetryButton", At::Bottom, {-270, 40}, {460, 100}, "RETRY", colors::grey, 40);
    s.winHome = &button(c, "HomeButton", At::Bottom, {270, 40}, {460, 100}, "MAIN MENU", colors::grey, 40);
    s.winPanel = &p;
}

void buildCarRewardPanel(Object& canvas, DrivingScreen& s) {
    Object& p = panel(canvas, "CarRewardPanel", colors::dim);
    Object& c = card(p, {1200, 760}, "PARKED!", colors::card);
    label(c, "Subtitle", At::Top, {0, -150}, {1100, 80}, "Every stage brings you closer to a new car", 42);
    auto& reward = p.addComponent<CarGiveOnComplete>();
    for (int i = 0; i < 3; ++i) {
        const float x = -330.0f + i * 330;
        image(c, "Slot" + std::to_string(i + 1), At::Center, {x, 20}, {120, 120}, {1, 1, 1, 0.7f}, "ring");
        // Each line is centred 165 before its slot and is 210 wide, the gap between two 120 wide
        // rings set 330 apart. The first one runs from the card's left edge at -600 to its ring's
        // edge at -390.
        Object& line = image(c, "Line" + std::to_string(i + 1), At::Center, {x - 165, 20}, {210, 22}, colors::green)
                           .object();
        Object& tick = image(c, "Tick" + std::to_string(i + 1), At::Center, {x, 20}, {120, 120}, colors::white, "tick")
                           .object();
        line.setActive(false);
        tick.setActive(false);
        // Line i and tick i belong to the same slot, so both lists are filled in step.
        reward.Lines.push_back(&line);
        reward.CarTicks.push_back(&tick);
    }
    s.rewardNext = &button(c, "NextButton", At::Bottom, {270, 60}, {460, 120}, "NEXT LEVEL", colors::green);
    s.rewardHome = &button(c, "HomeButton", At::Bottom, {-270, 60}, {460, 120}, "MAIN MENU", colors::grey);
    s.carReward = &reward;
}

void buildLosePanel(Object& canvas, DrivingScreen& s) {
    Object& p = panel(canvas, "LosePanel", colors::dim);
    Object& c = card(p, {900, 760}, "LEVEL FAILED", colors::card);
    // Why the run ended; the run writes it.
    s.loseReason = &label(c, "Reason", At::Top, {0, -160}, {820, 70}, "", 40, colors::gold);
    s.loseRetry = &button(c, "RetryButton", At::Center, {0, 40}, {560, 120}, "RETRY", colors::green);
    s.loseSkip = &button(c, "SkipButton", At::Center, {0, -100}, {560, 120}, "SKIP LEVEL (AD)", colors::orange);
    s.loseHome = &button(c, "HomeButton", At::Center, {0, -240}, {560, 120}, "MAIN MENU", colors::blue);
    s.losePanel = &p;
}

// The countdown: under the hearts, or (where tutorials take the strip under them)
// right of the hearts, narrower so it keeps clear of the VIEW button.
void buildCountdown(Object& canvas, DrivingScreen& s, bool besideHearts) {
    // The 330 wide row of hearts ends at 165 from the middle, and a 190 wide box centred on 268
    // begins at 173, leaving 8 between them.
    const Vec2 at = besideHearts ? Vec2{268, -35} : Vec2{0, -130};
    const Vec2 size = besideHearts ? Vec2{190, 80} : Vec2{240, 80};
    Object& clock = image(canvas, "CountDownBox", At::Top, at, size, colors::dim).object();
    s.countDown = &label(clock, "CountDown", At::Center, {0, 0}, size, "00:00", 50, colors::white);
}

// The rest of the City's HUD: the instruction banner under the countdown, the respawn
// button under the coins.
void buildCityHud(Object& canvas, DrivingScreen& s) {
    Object& banner = image(canvas, "InstructionPanel", At::Top, {0, -230}, {1300, 120}, colors::dim).object();
    s.instructionText = &label(banner, "Text", At::Center, {0, 0}, {1260, 110}, "", 42, colors::gold);
    auto shown = std::make_shared<engine::AnimationClip>("Shown");
    shown->scale("", {{0, {0.8f, 0.8f, 1}}, {0.15f, {1, 1, 1}}});
    auto leave = std::make_shared<engine::AnimationClip>("Leave");
    leave->scale("", {{0, {1, 1, 1}}, {0.4f, {1, 0, 1}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->boolParameter("instructioncheck").state("Shown", shown).state("Leave", leave);
    // Setting instructioncheck to true starts the leaving animation, which squashes the banner's
    // height to 0 in 0.4 s. No transition leads back from Leave to Shown.
    controller->transition("Shown", "Leave", {{"instructioncheck", true}});
    banner.addComponent<engine::Animator>().controller = controller;
    banner.setActive(false);
    s.instructionPanel = &banner;

    s.respawn = &button(*s.gameplayAllControls, "RespawnButton", At::TopLeft, {30, -140}, {300, 100}, "RESPAWN",
                        colors::blue, 40);
}

// Paint offers in the pause menu: a rewarded ad paints the car for the rest of the level.
void buildPaintOffers(DrivingScreen& s) {
    // The offers go into the pause card, found as the parent of the resume button, so the pause
    // panel has to be built first and with room for paint.
    Object& card = *s.resume->object().parent();
    label(card, "PaintLabel", At::Bottom, {0, 150}, {700, 60}, "PAINT YOUR CAR (AD)", 36);
    const Color paints[3] = {{0.85f, 0.08f, 0.08f, 1}, {1, 0.92f, 0.02f, 1}, {0.1f, 0.3f, 0.9f, 1}};
    const char* names[3] = {"PaintRed", "PaintYellow", "PaintBlue"};
    for (int i = 0; i < 3; ++i) {
        // There is no caption, because the button's own colour is the paint on offer. Offer, name
        // and colour share one index: 0 red, 1 yellow, 2 blue.
        s.paintOffers[static_cast<std::size_t>(i)] =
            &button(card, names[i], At::Bottom, {-180.0f + 180 * i, 50}, {140, 90}, "", paints[i]);
    }
}

}  // namespace

DrivingScreen buildDrivingScreen(engine::Engine& engine, const DrivingScreenParts& parts) {
    DrivingScreen s;
    Object& canvas = engine.create("DrivingCanvas");
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::RectTransform>();
    s.canvas = &canvas;
    buildHud(canvas, s);
    buildGameplayControls(canvas, s);
    buildDrivingControls(canvas, s);
    buildSensorPanel(canvas, s);
    // Without classic, the tutorials, the car reward and the privacy panel are not built, which is
    // why the confirm key wiring tests its targets for null.
    if (parts.classic) buildTutorials(*s.drvCanvasObjectsContainer, parts.tutorials, s);
    // One flag both enlarges the pause card and adds the offers; with the offers alone, the
    // swatches would run into the lowest button of the shorter card.
    const bool paintOffers = parts.city || parts.story;
    // Classic with story gives tutorials, a countdown beside the hearts and paint offers, but no
    // instruction banner or respawn button. City alone gives the countdown under the hearts and
    // both of those.
    if (parts.city || parts.story) buildCountdown(canvas, s, parts.classic);
    if (parts.city) buildCityHud(canvas, s);
    buildPausePanel(canvas, s, paintOffers);
    if (paintOffers) buildPaintOffers(s);
    buildWinPanel(canvas, s);
    if (parts.classic) buildCarRewardPanel(canvas, s);
    buildLosePanel(canvas, s);
    if (parts.classic) buildPrivacyPanel(canvas, s);
    buildLoadingPanel(canvas, s);
    return s;
}
