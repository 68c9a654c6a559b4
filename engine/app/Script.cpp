/*
 * Reads a script file into a flat list of simple actions, checking each line's form on the way.
 * loadScript() takes in the whole file and hands it to parseScript(), which goes line by line: the
 * first word picks the action, the rest is its argument. Words such as tap, click and consent are
 * broken down here into several actions in a row, so the frames between press and release are
 * fixed at parse time. The first bad line ends the parse with a message and no script. Widget
 * paths and file names are not checked for existence.
 */
#include "engine/app/Script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

constexpr int kFramesPerSecond = 60;

// A day of game time: more frames than that would not fit the frame counter.
constexpr double kMaxWaitSeconds = 24 * 60 * 60;
// Far beyond any window, short of what a float cannot place exactly.
constexpr double kMaxPixels = 100000;

// Without the white space around it, of every kind the word splitting skips.
std::string trimmed(const std::string& s) {
    // isspace() is undefined for most negative values, which a plain char holding a UTF-8 byte can
    // have.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t first = 0, last = s.size();
    while (first < last && space(s[first])) ++first;
    while (last > first && space(s[last - 1])) --last;
    return s.substr(first, last - first);
}

std::vector<std::string> wordsOf(const std::string& rest) {
    std::istringstream in(rest);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The whole word as a finite number: "0.1s", "1e999" and "nan" are none.
std::optional<double> numberIn(const std::string& word) {
    double v = 0;
    const char* end = word.data() + word.size();
    auto [stop, ec] = std::from_chars(word.data(), end, v);
    if (ec != std::errc() || stop != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

std::optional<Script> parseScript(const std::string& text, const std::string& name, std::string& error) {
    Script script{name, {}};
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    // Returns nullopt so that a branch can report and leave in one statement; `number` counts
    // skipped lines too, matching the file.
    auto fail = [&](const std::string& what) {
        error = name + ":" + std::to_string(number) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(lines, raw)) {
        ++number;
        std::istringstream in(raw);
        std::string word;
        // Leading spaces are skipped, so an indented # line is a comment too. After an action it
        // is not: "quit # done" fails as having an argument.
        if (!(in >> word) || word[0] == '#') continue;
        std::string rest;
        // Kept whole beside the split words, since typed text, paths and file names may hold
        // spaces.
        std::getline(in, rest);
        rest = trimmed(rest);
        const std::vector<std::string> args = wordsOf(rest);
        ScriptAction a;
        a.line = number;
        using K = ScriptAction::Kind;
        // Stores a copy of `a`, which works as a template: fields set earlier stay for later
        // actions of the same line.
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
        auto given = [&] { return rest.empty() ? std::string() : ", not \"" + rest + "\""; };
        if (word == "wait" || word == "watch-ads") {
            // A wrong count of words becomes "no number", so "wait", "wait x" and "wait 1 2" all
            // fail the one test below.
            std::optional<double> seconds = args.size() == 1 ? numberIn(args[0]) : std::nullopt;
            if (!seconds || *seconds < 0 || *seconds > kMaxWaitSeconds) {
                return fail(word + " needs a number of seconds from 0 to " +
                            std::to_string(int(kMaxWaitSeconds)) + given());
            }
            // Rounds to the nearest frame: "wait 0.5" gives 30, "wait 0.01" gives 1 (from 0.6) and
            // "wait 0.005" gives 0 (from 0.3). The longest wait is 5184000 frames, well within an
            // int.
            a.frames = static_cast<int>(std::lround(*seconds * kFramesPerSecond));
            add(word == "wait" ? K::WaitFrames : K::WatchAds);
        } else if (word == "press" || word == "release" || word == "tap") {
            std::optional<Key> key = args.empty() ? std::nullopt : keyNamed(args[0]);
            if (!key)
                return fail(word +
                            " needs a key name (Up, Down, Left, Right, a letter A to Z, Num0 to "
                            "Num9, Space, Tab, LeftShift, RightShift, LeftCtrl, RightCtrl, Escape, "
                            "Enter, F11, F12, PadA, PadB, PadX, PadY, PadLB, PadRB, PadBack, "
                            "PadStart, PadUp, PadDown, PadLeft, PadRight)" +
                            given());
            if (args.size() > 1) return fail(word + " takes one key" + given());
            a.key = *key;
            add(word == "release" ? K::Release : K::Press);
            // Becomes Press, WaitFrames 1, Release. Unlike a click, no frame follows the release.
            if (word == "tap") {
                a.frames = 1;
                add(K::WaitFrames);
                add(K::Release);
            }
        } else if (word == "pointer") {
            if (rest.empty()) return fail("pointer needs X Y in window pixels or a widget path");
            // `rest` is trimmed and not empty here, so args has a first word. A path such as
            // "3DView" is not a number as a whole and counts as a widget.
            if (numberIn(args[0])) {
                // A line that starts with a number is a position: two numbers, no more.
                std::optional<double> x = numberIn(args[0]);
                std::optional<double> y = args.size() == 2 ? numberIn(args[1]) : std::nullopt;
                if (!y || std::abs(*x) > kMaxPixels || std::abs(*y) > kMaxPixels) {
                    return fail("pointer needs X Y as two numbers of window pixels" + given());
                }
                a.position = {static_cast<float>(*x), static_cast<float>(*y)};
                add(K::PointerAt);
            } else {
                a.text = rest;
                add(K::PointerToWidget);
            }
        } else if (word == "pointer-down" || word == "pointer-up" || word == "click-ad-close" ||
                   word == "quit") {
            if (!rest.empty()) return fail(word + " takes nothing after it" + given());
            if (word == "click-ad-close") {
                a.overlay = OverlayTarget::AdClose;
                add(K::PointerToOverlay);
                addClick();
            } else {
                add(word == "pointer-down" ? K::PointerDown
                    : word == "pointer-up" ? K::PointerUp
                                           : K::Quit);
            }
        } else if (word == "click") {
            if (rest.empty()) return fail("click needs a widget path");
            a.text = rest;
            a.mustBeClickable = true;
            add(K::PointerToWidget);
            // Only the move to the widget carries the demand; the press, release and waits copied
            // next do not.
            a.mustBeClickable = false;
            addClick();
        } else if (word == "consent") {
            if (rest != "accept" && rest != "reject")
                return fail("consent needs accept or reject" + given());
            a.overlay =
                rest == "accept" ? OverlayTarget::ConsentAccept : OverlayTarget::ConsentReject;
            add(K::PointerToOverlay);
            addClick();
        } else if (word == "type") {
            if (rest.empty()) return fail("type needs the text to type");
            a.text = rest;
            add(K::Type);
        } else if (word == "screenshot" || word == "prefs") {
            if (rest.empty()) return fail(word + " needs a file name");
            a.text = rest;
            add(word == "screenshot" ? K::Screenshot : K::Prefs);
        } else {
            return fail("unknown action \"" + word + "\"");
        }
    }
    return script;
}

std::optional<Script> loadScript(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    // Opening a directory can succeed on Linux and fail only on reading, so it gets its own
    // message first. A missing file gives false here and fails at the open below.
    if (std::filesystem::is_directory(file, ec)) {
        error = file.string() + ": is a directory, not a script";
        return std::nullopt;
    }
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // An empty file marks `text` as failed, not `in`, so it passes and gives a script without
    // actions.
    if (in.bad()) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    return parseScript(text.str(), file.string(), error);
}

}  // namespace engine
