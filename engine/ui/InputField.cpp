/*
 * Edits UTF-8 text with a caret counted in code points, turning it into byte offsets only where
 * the string is spliced. Text edits end in changed(), which updates the widgets before it tells
 * the listeners; caret moves skip it.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {

using utf8::byteOffset;
using utf8::codePoints;
using utf8::firstCodePoints;

int InputField::length() const { return codePoints(text_); }

void InputField::setText(std::string_view text) {
    text_ = characterLimit > 0 ? std::string(firstCodePoints(text, characterLimit)) : std::string(text);
    caret_ = length();
    changed();
}

void InputField::setCaretPosition(int position) { caret_ = std::clamp(position, 0, length()); }

void InputField::insert(std::string_view typed) {
    std::string clean;
    for (char c : typed) {
        // Drops ASCII control characters, tabs and line breaks included. Bytes of multi-byte
        // characters are 0x80 or more and pass; without the cast they would be negative where char
        // is signed.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean += c;
    }
    if (characterLimit > 0) {
        // With a limit of 10 and 8 characters present, 2 of 5 typed ones are kept. The max covers
        // a limit lowered below the current length.
        clean = std::string(firstCodePoints(clean, std::max(0, characterLimit - length())));
    }
    if (clean.empty()) return;
    text_.insert(byteOffset(text_, caret_), clean);
    caret_ += codePoints(clean);
    changed();
}

void InputField::key(EditKey key) {
    switch (key) {
        case EditKey::Backspace:
            if (caret_ == 0) return;
            // In "aéb" with the caret at 2, the offsets are 1 and 3, so both bytes of "é" go.
            text_.erase(byteOffset(text_, caret_ - 1), byteOffset(text_, caret_) - byteOffset(text_, caret_ - 1));
            --caret_;
            changed();
            return;
        case EditKey::Delete:
            if (caret_ >= length()) return;
            text_.erase(byteOffset(text_, caret_), byteOffset(text_, caret_ + 1) - byteOffset(text_, caret_));
            changed();
            return;
        case EditKey::Left: setCaretPosition(caret_ - 1); return;
        case EditKey::Right: setCaretPosition(caret_ + 1); return;
        case EditKey::Home: caret_ = 0; return;
        case EditKey::End: caret_ = length(); return;
        case EditKey::Submit: onEndEdit.invoke(text_); return;
    }
}

void InputField::changed() {
    refresh();
    onValueChanged.invoke(text_);
}

void InputField::refresh() {
    if (textComponent) {
        textComponent->richText = false;
        textComponent->text = text_;
    }
    if (placeholder) placeholder->setEnabled(text_.empty());
}

}  // namespace engine
