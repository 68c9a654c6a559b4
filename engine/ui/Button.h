#pragma once
// A push button: a click on it while it is interactable calls its listeners, which are
// functions or named operations of components (`onClick.add(manager, "Win")`).
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    // What a click does: selects the button and calls the listeners, if the button is
    // active and interactable. Scene tests drive buttons through this.
    void click();
    void onPointerClick(const PointerEvent& event) override;
};

}  // namespace engine
