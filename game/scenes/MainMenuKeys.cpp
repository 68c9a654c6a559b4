#include "game/scenes/MainMenuKeys.h"

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyShortcut.h"
#include "game/scenes/MainMenuParts.h"

using namespace engine;

namespace {

struct Target {
    Object* root;
    const char* path;
};

Button& buttonAt(const Target& t) {
    Object* o = t.root->find(t.path);
    Button* b = o ? o->getComponent<Button>() : nullptr;
    if (!b) throw std::logic_error(std::string("menu key target is not a button: ") + t.path);
    return *b;
}

void shortcut(Object& holder, std::vector<Key> keys, std::initializer_list<Target> targets) {
    auto& s = holder.addComponent<KeyShortcut>();
    s.keys = std::move(keys);
    for (const Target& t : targets) s.targets.push_back(&buttonAt(t));
}

}  // namespace

void wireMainMenuKeys(MainMenuParts& parts) {
    Object* overlay = parts.overlay;
    Object* pages = parts.canvas;
    Object& holder = overlay->engine().create("MenuKeys");
    // Dialogs first (they sit over the pages), then the page's own way back. A loading
    // page covers every button, so the keys do nothing while it shows.
    shortcut(holder, {Key::Escape, Key::PadB},
             {{overlay, "CityComingSoonPanel/Card/Ok"},
              {overlay, "notEnoughCoinsPanel/Card/Ok"},
              {overlay, "exitPanel/Card/No"},
              {overlay, "rateUsPanel/Card/Later"},
              {overlay, "settingsPanel/Card/Close"},
              {pages, "carSelectionPanel/PaintPage/Close"},
              {pages, "ClassiclevelSelectionPanel/Back"},
              {pages, "CitylevelSelectionPanel/Back"},
              {pages, "storyModeLevelSelectionPanel/Back"},
              {pages, "modeSelectionPanel/Back"},
              {pages, "carSelectionPanel/Back"},
              {pages, "mainMenuPanel/mainMenuAllObjects/Exit"}});
    shortcut(holder, {Key::Enter, Key::PadA},
             {{overlay, "CityComingSoonPanel/Card/Ok"},
              {overlay, "notEnoughCoinsPanel/Card/Ok"},
              {overlay, "exitPanel/Card/Yes"},
              {overlay, "rateUsPanel/Card/RateNow"},
              {overlay, "settingsPanel/Card/Close"},
              {pages, "privacyPolicyPanel/Card/Accept"}});
}
