#pragma once
// Predicted-path guide lines: two bands on the ground from the car's front wheels in
// drive (the rear wheels in reverse) along the path the car takes at its present
// steering angle, bending as the wheel turns. They follow the ground (ramps, decks),
// end at the first obstacle the car's corners would meet on that path, and are
// coloured by how far off it is. They only predict; nothing here steers or brakes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/LineRibbon.h"

class GuideLines : public engine::Component {
public:
    float length = 4.5f;   // metres of travel shown
    int segments = 14;
    engine::LineRibbon* left = nullptr;   // the two bands, set in the scene
    engine::LineRibbon* right = nullptr;

    // Metres of travel to the first obstacle on the path; `length` when clear.
    float clearance() const { return clearance_; }
    void setOn(bool on);
    bool on() const { return on_; }

    void start() override;
    void update() override;
    // Draws the lines for the car as it stands now (also done every frame).
    void refresh();

    // Colours by clearance: red within 1 m, amber within 2 m, green beyond.
    static engine::Color colourFor(float clearance);

private:
    void hide();
    float clearance_ = 0;
    bool on_ = true;
};
