#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lm {

// Replaces a small file whole: the text goes to a temporary file beside it, is flushed to disk,
// and is renamed over the old one, so a crash leaves the old text or the new, never a torn one.
class AtomicFile {
 public:
  // False, with the reason in `error`, when the file cannot be written.
  static bool Write(const std::filesystem::path& file, std::string_view text, std::string* error = nullptr);
};

}  // namespace lm
