#pragma once

// A temporary folder for a test, removed with its contents when the test ends.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <fstream>
#include <string>
#include <string_view>

namespace lm::test {

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lm-test-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    m_path = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return m_path; }

  // Writes `text` to the file at `relative`, creating folders as needed.
  void Write(std::string_view relative, std::string_view text) const {
    const std::filesystem::path file = m_path / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  std::filesystem::path m_path;
};

}  // namespace lm::test
