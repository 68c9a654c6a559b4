#pragma once
// The paint page: a rewarded ad paints the car on show red, yellow or green while the
// page is open; leaving the page puts that car's factory colour back.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/graphics/Material.h"

class MyCarsColorUpdater : public engine::Component {
public:
    std::vector<engine::MaterialRef> carsMaterials;
    std::vector<engine::Color> defaultColorsOfCars;
    engine::Object* redSmallAd = nullptr;
    engine::Object* greenSmallAd = nullptr;
    engine::Object* yellowSmallAd = nullptr;
    engine::Object* redSelected = nullptr;
    engine::Object* greenSelected = nullptr;
    engine::Object* yellowSelected = nullptr;

    static constexpr engine::Color kRed{1, 0, 0, 1};
    static constexpr engine::Color kGreen{0, 1, 0, 1};
    static constexpr engine::Color kYellow{1, 235 / 255.0f, 4 / 255.0f, 1};

    // "Red", "Yellow" or "Green" (exactly); anything else does nothing.
    void WatchVideoCarColor(const std::string& s);
    // The rewards: paint the car on show and mark its colour button.
    void GrantRed();
    void GrantYellow();
    void GrantGreen();

    void onDisable() override;

    const engine::Operations& operations() const override;

private:
    enum class Paint { Red, Yellow, Green };
    void grant(Paint paint);
    engine::Material* shownCarMaterial() const;
};
