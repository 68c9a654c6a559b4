/*
 * Scans the text once with a stack of sizes, whose top applies to the characters being collected.
 * An opening tag pushes a size and a closing tag pops one, and each first flushes the collected
 * characters as a run. The base size stays at the bottom, so a closing tag without an opening one
 * is copied as text.
 */
#include "engine/ui/TextMarkup.h"

#include <charconv>

namespace engine {
namespace {

// Reads "<size=N>", "<size=Npx>" or "<size=N%>" at the start of `s`; returns the
// tag's length, or 0 when `s` does not start with one.
std::size_t readOpenTag(std::string_view s, float around, float& size) {
    constexpr std::string_view head = "<size=";
    if (!s.starts_with(head)) return 0;
    std::size_t close = s.find('>');
    if (close == std::string_view::npos) return 0;
    std::string_view value = s.substr(head.size(), close - head.size());
    bool percent = false;
    if (value.ends_with("%")) {
        percent = true;
        value.remove_suffix(1);
    } else if (value.ends_with("px")) {
        value.remove_suffix(2);
    }
    float n = 0;
    auto [end, err] = std::from_chars(value.data(), value.data() + value.size(), n);
    // The number must fill the whole value, so "12abc", an empty value or a negative size makes
    // the tag literal text.
    if (err != std::errc() || end != value.data() + value.size() || value.empty() || n < 0) return 0;
    // Inside size 40, "150%" gives 60.
    size = percent ? around * n / 100.0f : n;
    return close + 1;
}

}  // namespace

std::vector<TextRun> parseSizeMarkup(std::string_view text, float baseSize) {
    constexpr std::string_view closeTag = "</size>";
    std::vector<TextRun> runs;
    std::vector<float> sizes{baseSize};
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        // Text of equal size joins the previous run, so a tag that restates the current size does
        // not split it.
        if (!runs.empty() && runs.back().size == sizes.back()) {
            runs.back().text += current;
        } else {
            runs.push_back({current, sizes.back()});
        }
        current.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        std::string_view rest = text.substr(i);
        if (text[i] == '<') {
            float size = 0;
            if (std::size_t n = readOpenTag(rest, sizes.back(), size)) {
                flush();
                sizes.push_back(size);
                i += n;
                continue;
            }
            if (rest.starts_with(closeTag) && sizes.size() > 1) {
                flush();
                sizes.pop_back();
                i += closeTag.size();
                continue;
            }
        }
        // A '<' that starts no valid tag also lands here and is kept.
        current += text[i++];
    }
    flush();
    return runs;
}

}  // namespace engine
