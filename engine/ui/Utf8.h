#pragma once
// Counting and cutting UTF-8 text by characters (code points) rather than bytes, so a
// length limit never splits a character.
#include <cstddef>
#include <string_view>

namespace engine::utf8 {

int codePoints(std::string_view text);
// Byte offset of code point `index` (clamped to the end).
std::size_t byteOffset(std::string_view text, int index);
// The first `count` code points of `text`.
std::string_view firstCodePoints(std::string_view text, int count);

}  // namespace engine::utf8
