/*
 * Keeps one index into carDetails, carModels and carSpecs; show moves it, swaps the active model
 * and stores the choice when the car is owned. update runs CheckForCarUnlock each frame, so the
 * buttons, the price and the bars follow the index and the unlocked flags without being told.
 * start has to run first, since it loads those flags from Prefs and sets the instance that
 * shownCar reads.
 */
#include "game/menu/MyCarSelection.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/menu/MenuServices.h"
#include "game/menu/MyUiController.h"
#include "game/state/CoinBank.h"
#include "game/state/Keys.h"

using namespace engine;

namespace {
void setActive(Object* o, bool active) {
    if (o) o->setActive(active);
}
void setActive(Component* c, bool active) {
    if (c) c->object().setActive(active);
}
}  // namespace

const Operations& MyCarSelection::operations() const {
    // Built once, on the first call, and shared by every instance.
    static const auto ops = Operations::of<MyCarSelection>({
        {"SelectCar", &MyCarSelection::SelectCar},
        {"changeNextCar", &MyCarSelection::changeNextCar},
        {"changePreviousCar", &MyCarSelection::changePreviousCar},
        {"buyCar", &MyCarSelection::buyCar},
        {"WatchAdToUnlockCar", &MyCarSelection::WatchAdToUnlockCar},
        {"UnlockSelectedCar", &MyCarSelection::UnlockSelectedCar},
    });
    return ops;
}

void MyCarSelection::start() {
    instance = this;
    for (CarsDetails& car : carDetails) {
        // A car priced 0 counts as unlocked without a stored key; the others need the 1 that
        // buyCar or UnlockSelectedCar writes.
        car.isCarUnlocked = car.carPrice == 0 || Prefs::getInt(keys::carUnlocked(car.carName)) == 1;
    }
    showStoredCar();
}

void MyCarSelection::showStoredCar() {
    int stored = Prefs::getInt(keys::SelectedCar);
    if (stored < 0 || stored >= carCount()) {
        Log::warning("\"SelectedCar\" " + std::to_string(stored) +
                     " names no car; car 0 is selected");
        // With an empty carDetails the index still becomes 0, so the methods that read carDetails
        // check it against carCount() first.
        stored = 0;
        Prefs::setInt(keys::SelectedCar, stored);
    }
    currentCarIndex = stored;
    // Every model goes off, not just the previous one, because currentCarIndex has already been
    // overwritten.
    for (Object* model : carModels) setActive(model, false);
    if (currentCarIndex < static_cast<int>(carModels.size())) setActive(carModels[currentCarIndex], true);
}

int MyCarSelection::shownCar() {
    if (instance && !instance->isDestroyed()) return instance->currentCarIndex;
    // The stored index is returned as read, without a range check, so a caller has to test it
    // before indexing.
    return Prefs::getInt(keys::SelectedCar);
}

void MyCarSelection::onDisable() {
    // Leaving the page on a locked car: the turntable behind the menu shows the car the
    // player drives, and the page opens on it next time.
    if (object().isDestroyed() || shownCarOwned()) return;
    showStoredCar();
}

void MyCarSelection::onDestroy() {
    // A later instance may have put itself here in its start; clearing the pointer regardless
    // would lose that one.
    if (instance == this) instance = nullptr;
}

bool MyCarSelection::shownCarOwned() const {
    return currentCarIndex >= 0 && currentCarIndex < carCount() &&
           carDetails[currentCarIndex].isCarUnlocked;
}

void MyCarSelection::SelectCar() {
    if (shownCarOwned()) Prefs::setInt(keys::SelectedCar, currentCarIndex);
    if (auto* menu = MyUiController::instance; menu && !menu->isDestroyed()) {
        setActive(menu->carSelectionPanel, false);
        setActive(menu->modeSelectionPanel, true);
        menu->scaleModeCards(1);
        if (menu::adService()) {
            menu::openInterstitial();
            setActive(menu->carSelectionPanel, false);
            setActive(menu->modeSelectionPanel, true);
        }
    }
}

void MyCarSelection::show(int index) {
    // carModels may be shorter than carDetails; a car beyond its end is browsed with no model on
    // show.
    if (currentCarIndex < static_cast<int>(carModels.size())) setActive(carModels[currentCarIndex], false);
    currentCarIndex = index;
    if (currentCarIndex < static_cast<int>(carModels.size())) setActive(carModels[currentCarIndex], true);
    if (shownCarOwned()) Prefs::setInt(keys::SelectedCar, currentCarIndex);
}

void MyCarSelection::changeNextCar() {
    if (carCount() == 0) return;
    // Browsing wraps at both ends: with five cars, next from 4 gives 0 and previous from 0 gives
    // 4.
    show(currentCarIndex + 1 >= carCount() ? 0 : currentCarIndex + 1);
}

void MyCarSelection::changePreviousCar() {
    if (carCount() == 0) return;
    show(currentCarIndex - 1 < 0 ? carCount() - 1 : currentCarIndex - 1);
}

void MyCarSelection::showLocked(bool locked) {
    // The play button is the opposite of the other three, so a car offers either play or the ways
    // to unlock it, not both.
    setActive(buyBtn, locked);
    setActive(playBtn, !locked);
    setActive(priceTextParent, locked);
    setActive(watchAdToUnlockCar, locked);
}

void MyCarSelection::CheckForCarUnlock() {
    if (currentCarIndex < 0 || currentCarIndex >= carCount()) return;
    const CarsDetails& car = carDetails[currentCarIndex];
    showLocked(!car.isCarUnlocked);
    if (!car.isCarUnlocked && priceTextParent) {
        if (auto* label = priceTextParent->getComponentInChildren<Text>(true)) {
            label->text = std::to_string(car.carPrice);
        }
    }
    CarsSpecs();
}

void MyCarSelection::CarsSpecs() {
    // carSpecs has its own length, so a car without specifications leaves the bars as the last car
    // set them.
    if (currentCarIndex < 0 || currentCarIndex >= static_cast<int>(carSpecs.size())) return;
    const content::CarSpecBars& bars = carSpecs[currentCarIndex];
    struct Bar {
        Image* image;
        float fill;
    };
    for (Bar bar : {Bar{speedImage, bars.speed}, Bar{brakeImage, bars.brake},
                    Bar{accelerationImage, bars.acceleration}, Bar{handlingImage, bars.handling}}) {
        if (bar.image) bar.image->setFillAmount(bar.fill);
    }
}

void MyCarSelection::buyCar() {
    if (currentCarIndex < 0 || currentCarIndex >= carCount()) return;
    CarsDetails& car = carDetails[currentCarIndex];
    // A balance equal to the price is enough: 500 coins buy a car that costs 500, leaving 0.
    if (coin_bank::balance() < car.carPrice) {
        setActive(notEnoughCoinsPanel, true);
        Log::debug("You Don't Have Enough Coins to Unlock this Car");
        return;
    }
    // One commit: a car is never unlocked without its price paid, nor paid for and locked.
    // A store that refuses it keeps the coins and the lock (the error is in the log), and
    // the player is told.
    bool bought = Prefs::transaction([&] {
        Prefs::setInt(keys::carUnlocked(car.carName), 1);
        Prefs::setInt(keys::SelectedCar, currentCarIndex);
        coin_bank::spend(car.carPrice);
    });
    if (bought) {
        // The flag in memory changes only after the commit; set any earlier, it would show the car
        // as owned even when the store refuses the purchase.
        car.isCarUnlocked = true;  // the next refresh swaps the buttons
    } else {
        setActive(purchaseRefusedPanel, true);
    }
}

void MyCarSelection::WatchAdToUnlockCar() {
    menu::offerReward(RewardAction::of(*this, &MyCarSelection::UnlockSelectedCar));
}

void MyCarSelection::UnlockSelectedCar() {
    if (currentCarIndex < 0 || currentCarIndex >= carCount()) return;
    CarsDetails& car = carDetails[currentCarIndex];
    // Unlike buyCar this leaves "SelectedCar" alone; the car is stored when SelectCar or show next
    // runs on it.
    car.isCarUnlocked = true;
    Prefs::setInt(keys::carUnlocked(car.carName), 1);
    showLocked(false);
}
