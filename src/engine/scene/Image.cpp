/*
 * Keeps an image's fill amount within 0..1.
 */
#include "engine/scene/Image.h"

#include <algorithm>
#include <cmath>

namespace lm {

void Image::SetFillAmount(float amount) {
  // std::clamp would let NaN through, so it becomes 0 first.
  m_fillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace lm
