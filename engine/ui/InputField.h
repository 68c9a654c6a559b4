#pragma once
// A one-line text entry. It shows its text in `textComponent` with markup off (a
// player's name is shown as typed) and `placeholder` while empty. Keyboard text reaches
// it through the event system while it is the selected widget. Lengths and the caret
// count characters (UTF-8 code points), not bytes.
#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Text;

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Submit };

class InputField : public Selectable, public PointerClickHandler {
public:
    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;
    int characterLimit = 0;  // 0: no limit
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the character limit; the caret goes to the end.
    void setText(std::string_view text);
    int length() const;
    int caretPosition() const { return caret_; }
    void setCaretPosition(int position);
    bool isFocused() const { return isSelected() && interactable(); }

    // Typing at the caret; control characters are dropped and the limit is kept.
    void insert(std::string_view typed);
    void key(EditKey key);

    void awake() override { refresh(); }
    void onPointerClick(const PointerEvent& /*event*/) override {}

private:
    void changed();
    void refresh();
    std::string text_;
    int caret_ = 0;
};

}  // namespace engine
