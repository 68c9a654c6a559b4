#pragma once
// A timed percentage bar for loading panels: each time its object is enabled the bar
// fills from 0 by `Value` per `waitTime` seconds of scaled time, the label shows the
// percentage, and the object hides itself once the bar is full. It watches no real load.
#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class MyTextFillBarLoading : public engine::Component {
public:
    engine::Image* fill_bar = nullptr;
    engine::Text* prctage_txt = nullptr;
    float Value = 0.3f;
    float waitTime = 3.0f;

    void onEnable() override;

private:
    engine::Routine Fill();
};
