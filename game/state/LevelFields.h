#pragma once
// The level numbers carried from the menu into the driving scenes for the length of
// the process (never saved). They are static fields of MyUiController, which
// inherits them from here so that driving scenes can use them without the menu.

struct MyUiControllerLevelFields {
    static inline int currentLevel = 0;        // Classic and Hybrid level index
    static inline int CitycurrentLevel = 0;    // City level index, 0..19
    static inline int hybridCurrentLevel = 0;  // Hybrid level picked
};

