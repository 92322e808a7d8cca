#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lm {

// The folder of saves, settings and the log: $XDG_DATA_HOME/lindenmoor (an absolute
// XDG_DATA_HOME only), else ~/.local/share/lindenmoor; `--data-dir DIR` overrides it.
class DataDir {
 public:
  static std::filesystem::path Default();
  static void SetPath(std::filesystem::path dir);
  static const std::filesystem::path& Path();
  // Creates the folder when missing. False, with the reason in `error`, when it cannot be made.
  static bool Ensure(std::string* error = nullptr);
  static std::filesystem::path File(std::string_view name) { return Path() / name; }
  // Where screenshots go: the XDG pictures folder (XDG_PICTURES_DIR, else the user-dirs file),
  // or the data folder when none is set.
  static std::filesystem::path PicturesDir();
};

}  // namespace lm
