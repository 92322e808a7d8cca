/*
 * Keeps one shared instance, built on the first Get call.
 */
#include "ui/UiServices.h"

namespace lm {

UiServices& UiServices::Get() {
  static UiServices services;
  return services;
}

}  // namespace lm
