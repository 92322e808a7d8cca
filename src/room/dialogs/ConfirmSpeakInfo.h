#pragma once

#include <string>
#include <utility>

#include "state/CatInfo.h"

namespace lm {

// The argument of the cat's remark dialog: the cat and the locale key of what it says.
struct ConfirmSpeakInfo {
  CatInfo catInfo;
  std::string speakText;

  ConfirmSpeakInfo() = default;
  ConfirmSpeakInfo(CatInfo catInfo_, std::string message) : catInfo(std::move(catInfo_)), speakText(std::move(message)) {}
};

}  // namespace lm
