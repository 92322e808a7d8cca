#pragma once

#include <filesystem>
#include <string>

#include "data/Enums.h"

namespace lm {

// What a copy of the game says when another copy already runs on its data folder, in the
// player's language: the language of the settings the running copy saved (read without writing
// anything), else the system's. The five texts live here rather than in the locale table: the
// copy stops before the tables are read, and reads nothing from an assets folder it will not use.
class AlreadyRunning {
 public:
  // The exit status of a copy that stops because another runs.
  static constexpr int kExitCode = 3;

  struct Texts {
    std::string title, message, button;
    std::string lang;  // the language's code for the font ("ja")
  };
  static Texts TextsFor(LocaleType language, const std::filesystem::path& folder);
  static LocaleType PlayerLanguage(const std::filesystem::path& folder);
  // Prints the message on stderr and, with a window, shows it in a message box until the player
  // presses its button; returns kExitCode.
  static int Report(const std::filesystem::path& folder, bool headless);
};

}  // namespace lm
