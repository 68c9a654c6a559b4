#pragma once
// Keeps a label of the menu up to date: every frame its text is what `source` says
// (the coin balance, the name of the car on show).
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class MainMenuLiveText : public engine::Component {
public:
    engine::Text* label = nullptr;
    std::function<std::string()> source;

    void update() override {
        if (label && source) label->text = source();
    }
};
