/*
 * Turns a colour name into one of three grant methods, hands it to the ad panel as the reward, and
 * paints when that reward runs. The paint goes into the material of the car that MyCarSelection
 * reports as shown, and onDisable writes the default colour from the same list position back.
 */
#include "game/menu/MyCarsColorUpdater.h"

#include "engine/core/Engine.h"
#include "game/menu/MenuServices.h"
#include "game/menu/MyCarSelection.h"

using namespace engine;

namespace {
void setActive(Object* o, bool active) {
    if (o) o->setActive(active);
}
}  // namespace

const Operations& MyCarsColorUpdater::operations() const {
    static const auto ops = Operations::of<MyCarsColorUpdater>({
        {"GrantRed", &MyCarsColorUpdater::GrantRed},
        {"GrantYellow", &MyCarsColorUpdater::GrantYellow},
        {"GrantGreen", &MyCarsColorUpdater::GrantGreen},
    });
    return ops;
}

void MyCarsColorUpdater::WatchVideoCarColor(const std::string& s) {
    void (MyCarsColorUpdater::*grantOf)() = nullptr;
    if (s == "Red") grantOf = &MyCarsColorUpdater::GrantRed;
    else if (s == "Yellow") grantOf = &MyCarsColorUpdater::GrantYellow;
    else if (s == "Green") grantOf = &MyCarsColorUpdater::GrantGreen;
    if (grantOf) menu::offerReward(RewardAction::of(*this, grantOf));
}

void MyCarsColorUpdater::GrantRed() { grant(Paint::Red); }
void MyCarsColorUpdater::GrantYellow() { grant(Paint::Yellow); }
void MyCarsColorUpdater::GrantGreen() { grant(Paint::Green); }

Material* MyCarsColorUpdater::shownCarMaterial() const {
    int car = MyCarSelection::shownCar();
    // The index can be a stored one that names no car, and the list may be shorter than the car
    // list, so both ends are tested.
    return car >= 0 && car < static_cast<int>(carsMaterials.size()) ? carsMaterials[car].get() : nullptr;
}

void MyCarsColorUpdater::grant(Paint paint) {
    struct Button {
        Paint paint;
        Color color;
        Object* badge;
        Object* selected;
    };
    // All three buttons are visited, not just the chosen one: picking green after red must also
    // take the mark off red and bring its ad badge back.
    for (const Button& b : {Button{Paint::Red, kRed, redSmallAd, redSelected},
                            Button{Paint::Yellow, kYellow, yellowSmallAd, yellowSelected},
                            Button{Paint::Green, kGreen, greenSmallAd, greenSelected}}) {
        bool chosen = b.paint == paint;
        if (chosen) {
            if (Material* m = shownCarMaterial()) m->color = b.color;
        }
        setActive(b.badge, !chosen);
        setActive(b.selected, chosen);
    }
}

void MyCarsColorUpdater::onDisable() {
    int car = MyCarSelection::shownCar();
    Material* m = shownCarMaterial();
    // A non-null material already proves that the index is not negative and lies within
    // carsMaterials; only the colour list still needs its own length check.
    if (m && car < static_cast<int>(defaultColorsOfCars.size())) m->color = defaultColorsOfCars[car];
}
