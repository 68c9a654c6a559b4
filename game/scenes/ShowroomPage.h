#pragma once
// The showroom page over the turntable: car name, the four specification bars,
// previous and next, price, buy, watch-ad unlock and drive; the not-enough-coins
// dialog and the paint page with its three rewarded colours.
struct MainMenuParts;

void buildShowroomPage(MainMenuParts& parts);
