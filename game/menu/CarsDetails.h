#pragma once
// One car of the showroom: its name (the stem of its unlock key), number, price and
// whether it is unlocked in this visit.
#include <string>

struct CarsDetails {
    std::string carName;
    int carIndex = 0;
    int carPrice = 0;  // 0: free, always unlocked
    bool isCarUnlocked = false;
};
