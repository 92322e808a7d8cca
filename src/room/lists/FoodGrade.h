#pragma once

#include <string>

namespace lm {

// How a cat's score for a food (0 … GRADE_MAX) shows: as the fill of a gauge, and as a grade on
// the five-star scale with one decimal, rounded half away from zero (73 → "3.7"; formatting the
// binary 3.65 directly would print "3.6"). The food list and the food dialog both show it.
struct FoodGrade {
  static float Fill(int score);
  static std::string Text(int score);
};

}  // namespace lm
