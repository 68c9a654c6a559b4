#pragma once
// The pages of the menu: the main page with its buttons and tips, the coin counter,
// the first-run privacy notice and the mode page with its four cards.
struct MainMenuParts;
namespace engine {
class Object;
}

void buildMainMenuPage(MainMenuParts& parts);
void buildCoinCounter(MainMenuParts& parts);
void buildPrivacyNotice(MainMenuParts& parts);
void buildModePage(MainMenuParts& parts);

// A transparent area under a page's widgets that turns the showroom's turntable.
void addTurntableDragArea(MainMenuParts& parts, engine::Object& page);
