#pragma once
// A picture or a flat colour filling its rect, optionally only in part: the fill amount
// (0..1) cuts it horizontally, vertically or as a clockwise sweep (radial).
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Horizontal fills from Left or Right, vertical from Bottom or Top, radial from Top.
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Graphic {
public:
    std::string sprite;  // picture name; empty draws the plain colour
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; a value that is not a number counts as 0.
    void setFillAmount(float amount);

private:
    float fillAmount_ = 1;
};

}  // namespace engine
