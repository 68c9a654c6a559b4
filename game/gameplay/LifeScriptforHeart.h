#pragma once
// The three hearts of the driving screen; hiding one shows it as lost.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class LifeScriptforHeart : public engine::Component {
public:
    static inline LifeScriptforHeart* instance = nullptr;

    engine::Object* redHeart1 = nullptr;
    engine::Object* redHeart2 = nullptr;
    engine::Object* redHeart3 = nullptr;

    void start() override { instance = this; }
    void onDestroy() override {
        if (instance == this) instance = nullptr;
    }
};
