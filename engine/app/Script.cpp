#include "engine/app/Script.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

constexpr int kFramesPerSecond = 60;

std::string restOf(std::istringstream& in) {
    std::string rest;
    std::getline(in >> std::ws, rest);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r')) rest.pop_back();
    return rest;
}

}  // namespace

std::optional<Script> parseScript(const std::string& text, const std::string& name, std::string& error) {
    Script script{name, {}};
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    auto fail = [&](const std::string& what) {
        error = name + ":" + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(lines, raw)) {
        ++number;
        std::istringstream in(raw);
        std::string word;
        if (!(in >> word) || word[0] == '#') continue;
        ScriptAction a;
        a.line = number;
        using K = ScriptAction::Kind;
        auto add = [&](K kind) { a.kind = kind; script.actions.push_back(a); };
        // Press where the pointer is, one frame, release, one frame: the game sees the
        // release before the next action can press again.
        auto addClick = [&] {
            add(K::PointerDown);
            a.frames = 1;
            add(K::WaitFrames);
            add(K::PointerUp);
            add(K::WaitFrames);
        };
        auto keyArg = [&]() -> std::optional<Key> {
            std::string k;
            in >> k;
            return keyNamed(k);
        };
        if (word == "wait") {
            double seconds = -1;
            if (!(in >> seconds) || seconds < 0 || !std::isfinite(seconds)) return fail("wait needs a number of seconds >= 0");
            a.frames = static_cast<int>(std::lround(seconds * kFramesPerSecond));
            add(K::WaitFrames);
        } else if (word == "watch-ads") {
            double seconds = -1;
            if (!(in >> seconds) || seconds < 0 || !std::isfinite(seconds)) {
                return fail("watch-ads needs a number of seconds >= 0");
            }
            a.frames = static_cast<int>(std::lround(seconds * kFramesPerSecond));
            add(K::WatchAds);
        } else if (word == "press" || word == "release" || word == "tap") {
            auto key = keyArg();
            if (!key) return fail(word + " needs a key name (Up, Down, Left, Right, a letter A to Z, Num0 to Num9, Space, Tab, LeftShift, RightShift, LeftCtrl, RightCtrl, Escape, Enter, F11, F12, PadA, PadB, PadX, PadY, PadLB, PadRB, PadBack, PadStart, PadUp, PadDown, PadLeft, PadRight)");
            a.key = *key;
            add(word == "release" ? K::Release : K::Press);
            if (word == "tap") {
                a.frames = 1;
                add(K::WaitFrames);
                add(K::Release);
            }
        } else if (word == "pointer") {
            std::string rest = restOf(in);
            std::istringstream xy(rest);
            float x = 0, y = 0;
            std::string extra;
            if (rest.empty()) return fail("pointer needs X Y in window pixels or a widget path");
            if (xy >> x >> y && !(xy >> extra)) {
                a.position = {x, y};
                add(K::PointerAt);
            } else {
                a.text = rest;
                add(K::PointerToWidget);
            }
        } else if (word == "pointer-down" || word == "pointer-up") {
            add(word == "pointer-down" ? K::PointerDown : K::PointerUp);
        } else if (word == "click") {
            a.text = restOf(in);
            if (a.text.empty()) return fail("click needs a widget path");
            add(K::PointerToWidget);
            addClick();
        } else if (word == "click-ad-close") {
            a.overlay = OverlayTarget::AdClose;
            add(K::PointerToOverlay);
            addClick();
        } else if (word == "consent") {
            std::string answer = restOf(in);
            if (answer != "accept" && answer != "reject") return fail("consent needs accept or reject");
            a.overlay = answer == "accept" ? OverlayTarget::ConsentAccept : OverlayTarget::ConsentReject;
            add(K::PointerToOverlay);
            addClick();
        } else if (word == "type") {
            a.text = restOf(in);
            add(K::Type);
        } else if (word == "screenshot" || word == "prefs") {
            a.text = restOf(in);
            if (a.text.empty()) return fail(word + " needs a file name");
            add(word == "screenshot" ? K::Screenshot : K::Prefs);
        } else if (word == "quit") {
            add(K::Quit);
        } else {
            return fail("unknown action \"" + word + "\"");
        }
    }
    return script;
}

std::optional<Script> loadScript(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parseScript(text.str(), file.string(), error);
}

}  // namespace engine
