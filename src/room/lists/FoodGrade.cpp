/*
 * Turns a score into a gauge fraction or into whole tenths of a star, rounded before formatting;
 * neither form clamps its input.
 */
#include "room/lists/FoodGrade.h"

#include <cmath>

#include "data/ConstValue.h"
#include "ui/CompositeFormat.h"

namespace lm {

float FoodGrade::Fill(int score) { return static_cast<float>(score) / ConstValue::GRADE_MAX; }

std::string FoodGrade::Text(int score) {
  const double tenths = std::round(score * ConstValue::GRADE_STAR_COUNT * 10.0 / ConstValue::GRADE_MAX);
  return CompositeFormat::Format("{0:F1}", {tenths / 10.0});
}

}  // namespace lm
