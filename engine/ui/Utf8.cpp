/*
 * Counts and cuts text by code point by skipping continuation bytes, without checking that the
 * UTF-8 is valid.
 */
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace engine::utf8 {
namespace {

bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

}  // namespace

int codePoints(std::string_view text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return !isContinuation(c); }));
}

std::size_t byteOffset(std::string_view text, int index) {
    std::size_t i = 0;
    for (int n = 0; i < text.size(); ++i) {
        // The count rises on lead bytes only: in "éa", index 1 gives offset 2. A negative index or
        // one past the end gives text.size().
        if (!isContinuation(text[i]) && n++ == index) return i;
    }
    return text.size();
}

std::string_view firstCodePoints(std::string_view text, int count) {
    return text.substr(0, byteOffset(text, count));
}

}  // namespace engine::utf8
