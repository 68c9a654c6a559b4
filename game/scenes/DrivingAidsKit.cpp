/*
 * Adds the driving aids to a finished screen and run: the button that changes the camera, the
 * parking sensors, two guide lines and the display with its sounds. The display reads the sensors
 * through a pointer, and both sit on one object.
 */
#include "game/scenes/DrivingAidsKit.h"

#include "engine/audio/AudioSystem.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRibbon.h"
#include "game/gameplay/DrivingCameraChoice.h"
#include "game/gameplay/GuideLines.h"
#include "game/gameplay/ParkingSensors.h"
#include "game/gameplay/SensorDisplay.h"

using engine::Object;

namespace {

void addCameraChoice(const DrivingScreen& s, DrivingRun& run, const char* click) {
    // Without a driving camera the button stays unwired, so the cameras must be added to the run
    // before the aids.
    if (!run.drvCam) return;
    Object& cam = run.drvCam->object();
    auto& choice = cam.addComponent<DrivingCameraChoice>();
    choice.follow = run.drvCam;
    choice.camera = cam.getComponent<engine::Camera>();
    s.cameraButton->onClick.add(run, click);
    s.cameraButton->onClick.add(choice, "CycleCamera");
}

engine::AudioSource& sourceOf(Object& o, const char* clip, bool loop) {
    auto& source = o.addComponent<engine::AudioSource>();
    source.clip = &engine::AudioSystem::current().clip(clip);
    source.loop = loop;
    return source;
}

}  // namespace

void addDrivingAids(const DrivingScreen& s, DrivingRun& run, const char* clickOperation) {
    addCameraChoice(s, run, clickOperation);
    Object& aids = s.canvas->engine().create("DrivingAids");
    auto& sensors = aids.addComponent<ParkingSensors>();

    auto& lines = aids.addComponent<GuideLines>();
    lines.left = &aids.createChild("GuideLineLeft").addComponent<engine::LineRibbon>();
    lines.right = &aids.createChild("GuideLineRight").addComponent<engine::LineRibbon>();
    for (engine::LineRibbon* band : {lines.left, lines.right}) band->width = 0.1f;

    auto& display = aids.addComponent<SensorDisplay>();
    display.sensors = &sensors;
    display.panel = s.sensorPanel;
    display.bars = s.sensorBars;
    // Beep and tone have a child object and source each, as one plays once per start and the other
    // loops until stopped.
    display.beep = &sourceOf(aids.createChild("SensorBeep"), "SensorBeep", false);
    display.tone = &sourceOf(aids.createChild("SensorTone"), "SensorTone", true);
}
