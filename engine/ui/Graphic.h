#pragma once
// Base of the drawn widgets (Image, Text): a colour and whether the widget takes
// pointer hits. A disabled graphic is neither drawn nor hit.
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class Graphic : public Component {
public:
    Color color{};
    bool raycastTarget = true;

    // The rect the graphic fills; null when its object has none.
    RectTransform* rectTransform() const;
};

}  // namespace engine
