/*
 * Wires keyboard and gamepad to the menu by pointing keys at buttons that already exist, with one
 * list for going back and one for confirming. Buttons are looked up by path once, during wiring,
 * and kept as pointers, so the pages and dialogs named must be built first and their buttons must
 * outlive the shortcuts. List order matters: what lies on top is named first, as the paint page's
 * Close comes before the Back of the car page that holds it.
 */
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

// Throws with the path in the message when nothing is found or the object has no Button, so a
// renamed page or control shows up during wiring and not as a dead key.
Button& buttonAt(const Target& t) {
    Object* o = t.root->find(t.path);
    Button* b = o ? o->getComponent<Button>() : nullptr;
    if (!b) throw std::logic_error(std::string("menu key target is not a button: ") + t.path);
    return *b;
}

KeyShortcut& shortcut(Object& holder, std::vector<Key> keys, std::initializer_list<Target> targets) {
    auto& s = holder.addComponent<KeyShortcut>();
    s.keys = std::move(keys);
    for (const Target& t : targets) s.targets.push_back(&buttonAt(t));
    return s;
}

// Targets named by a prefix and the numbers first..last: "Day1" to "Day8".
void addNumbered(KeyShortcut& s, Object* root, const std::string& prefix, const std::string& suffix, int first,
                 int last) {
    for (int i = first; i <= last; ++i) {
        const std::string path = prefix + std::to_string(i) + suffix;
        // path lives until the end of this pass, which is long enough for the lookup, the only use
        // of the borrowed pointer.
        s.targets.push_back(&buttonAt({root, path.c_str()}));
    }
}

}  // namespace

void wireMainMenuKeys(MainMenuParts& parts) {
    Object* overlay = parts.overlay;
    Object* pages = parts.canvas;
    Object& holder = overlay->engine().create("MenuKeys");
    // Dialogs first (they sit over the pages), then the page's own way back. A loading
    // page covers every button, so the keys do nothing while it shows.
    shortcut(holder, {Key::Escape, Key::PadB},
             {{overlay, "purchaseRefusedPanel/Card/Ok"},
              {overlay, "notEnoughCoinsPanel/Card/Ok"},
              {overlay, "exitPanel/Card/No"},
              {overlay, "rateUsPanel/Card/Later"},
              {overlay, "keysPanel/Card/Close"},
              {overlay, "settingsPanel/Card/Close"},
              {pages, "carSelectionPanel/PaintPage/Close"},
              {pages, "ClassiclevelSelectionPanel/Back"},
              {pages, "CitylevelSelectionPanel/Back"},
              {pages, "storyModeLevelSelectionPanel/Back"},
              {pages, "dailyRewardPanel/Back"},
              {pages, "achievementsPanel/Back"},
              {pages, "profilePanel/Back"},
              {pages, "modeSelectionPanel/Back"},
              {pages, "carSelectionPanel/Back"},
              {pages, "mainMenuPanel/mainMenuAllObjects/Exit"}});
    // The exit dialog answers the two lists differently: back presses No, which stays, and confirm
    // presses Yes, which leaves. Keys and settings have only Close, so both lists press it.
    auto& confirm = shortcut(holder, {Key::Enter, Key::PadA},
                             {{overlay, "purchaseRefusedPanel/Card/Ok"},
                              {overlay, "notEnoughCoinsPanel/Card/Ok"},
                              {overlay, "exitPanel/Card/Yes"},
                              {overlay, "rateUsPanel/Card/RateNow"},
                              {overlay, "keysPanel/Card/Close"},
                              {overlay, "settingsPanel/Card/Close"},
                              {pages, "privacyPolicyPanel/Card/Accept"},
                              {pages, "profilePanel/Save"}});
    // On the daily and achievements pages, the reward on offer and the first entry ready.
    addNumbered(confirm, pages, "dailyRewardPanel/Day", "", 1, 8);
    // The names count from 1 and the range must match what the page builds: with fewer than ten
    // entries the lookup throws, and an eleventh would get no key.
    addNumbered(confirm, pages, "achievementsPanel/Achievement", "/Collect", 1, 10);
}
