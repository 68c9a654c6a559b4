#pragma once
// The 3D side of the menu: a lit showroom floor with a turntable carrying the four
// cars (one shown at a time), the camera looking at it, and drag-to-turn.
struct MainMenuParts;

void buildShowroomStage(MainMenuParts& parts);
