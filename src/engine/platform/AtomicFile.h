#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lm {

// Replaces a small file as a whole: the text goes to a temporary file beside it, is flushed to
// the disk, and is renamed over the old file, so a crash leaves the old or the new text.
class AtomicFile {
 public:
  // False with a reason in `error` when the file cannot be written (the old one is kept).
  static bool Write(const std::filesystem::path& file, std::string_view text, std::string* error);
};

}  // namespace lm
