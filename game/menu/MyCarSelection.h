#pragma once
// The showroom: browsing the cars, the four specification bars, buying with coins,
// unlocking by a rewarded ad, and going on to the mode page with the car shown. It opens
// on the stored "SelectedCar"; the car to drive is stored only while the car shown is
// one the player owns, so leaving on a locked car keeps the last owned one (and puts it
// back on the turntable).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/CarData.h"
#include "game/menu/CarsDetails.h"

class MyCarSelection : public engine::Component {
public:
    static inline MyCarSelection* instance = nullptr;

    int currentCarIndex = 0;
    std::vector<engine::Object*> carModels;
    std::vector<CarsDetails> carDetails;
    // The bars of each car, in the same order (from the car data).
    std::vector<content::CarSpecBars> carSpecs;
    engine::Button* buyBtn = nullptr;
    engine::Button* playBtn = nullptr;
    engine::Button* watchAdToUnlockCar = nullptr;
    engine::Object* priceTextParent = nullptr;
    engine::Text* priceText = nullptr;
    engine::Object* notEnoughCoinsPanel = nullptr;
    // Shown when the saved game refuses a purchase: nothing was bought or paid.
    engine::Object* purchaseRefusedPanel = nullptr;
    engine::Image* speedImage = nullptr;
    engine::Image* brakeImage = nullptr;
    engine::Image* accelerationImage = nullptr;
    engine::Image* handlingImage = nullptr;

    void start() override;
    void update() override { CheckForCarUnlock(); }
    void onDisable() override;
    void onDestroy() override;

    // Puts the stored car on the turntable; a stored index that names no car is
    // replaced by car 0, with a log line.
    void showStoredCar();
    // The car on show in the showroom; the stored car when there is no showroom.
    static int shownCar();

    void SelectCar();
    void changeNextCar();
    void changePreviousCar();
    void CheckForCarUnlock();
    void CarsSpecs();
    void buyCar();
    void WatchAdToUnlockCar();
    void UnlockSelectedCar();

    const engine::Operations& operations() const override;

private:
    void show(int index);
    bool shownCarOwned() const;
    void showLocked(bool locked);
    int carCount() const { return static_cast<int>(carDetails.size()); }
};
