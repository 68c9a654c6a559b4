#pragma once
// The pages of the menu: the main page with its buttons and tips, the coin counter,
// the first-run privacy notice and the mode page with its four cards.
#include <functional>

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
// The BACK button in a page's top-left corner.
void backButton(engine::Object& page, std::function<void()> back);
// The BACK button of a page opened from the main page: it closes the page and shows
// the main page again.
void backToMainPageButton(MainMenuParts& parts, engine::Object& page);
