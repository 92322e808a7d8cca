#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lm {

// The game's folders in the user's home, after the XDG base directory conventions.
// Data (saves, settings): $XDG_DATA_HOME/lindenmoor (an absolute XDG_DATA_HOME only), else
// ~/.local/share/lindenmoor; `--data-dir DIR` overrides it. State (the developer log):
// $XDG_STATE_HOME/lindenmoor, else ~/.local/state/lindenmoor.
class DataDir {
 public:
  static std::filesystem::path Default();
  static void SetPath(std::filesystem::path dir);
  static const std::filesystem::path& Path();
  // Creates the folder when missing. False, with the reason in `error`, when it cannot be made.
  static bool Ensure(std::string* error = nullptr);
  static std::filesystem::path File(std::string_view name) { return Path() / name; }

  static std::filesystem::path StateDefault();
  // The user's pictures folder (XDG_PICTURES_DIR of user-dirs.dirs in $XDG_CONFIG_HOME or
  // ~/.config, else of the environment); the data folder when none is set, or when it is set to
  // the home folder itself (the way to switch it off). The folder may not exist yet.
  static std::filesystem::path PicturesDir();
  // Creates `dir` when missing, as Ensure does.
  static bool EnsureFolder(const std::filesystem::path& dir, std::string* error = nullptr);
};

}  // namespace lm
