/*
 * NaN is tested first because ordinary comparisons cannot clamp it.
 */
#include "engine/ui/Image.h"

#include <cmath>

namespace engine {

void Image::setFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : clamp01(amount); }

}  // namespace engine
