#pragma once
// The demo's heads-up display: the speed, a fuel bar that empties as the car drives,
// a button that switches between day and night, and Esc to leave.
#include "engine/core/Component.h"

namespace engine {

class Image;
class Light;
class Text;

class DemoHud : public Component {
public:
    Text* speedText = nullptr;
    Image* fuelFill = nullptr;
    Text* buttonLabel = nullptr;
    Light* sun = nullptr;
    float fuel = 0.8f;
    float litresPerKilometre = 0.25f;  // share of the tank used per km driven

    bool night() const { return night_; }
    void toggleNight();

    void start() override;
    void update() override;

private:
    bool night_ = false;
};

}  // namespace engine
