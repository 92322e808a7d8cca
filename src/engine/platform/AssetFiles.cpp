#include "engine/platform/AssetFiles.h"

#include <cstdio>
#include <system_error>

namespace lm {
namespace {

std::filesystem::path& RootSlot() {
  static std::filesystem::path root = AssetFiles::DefaultRoot();
  return root;
}

}  // namespace

void AssetFiles::SetRoot(std::filesystem::path root) { RootSlot() = std::move(root); }

const std::filesystem::path& AssetFiles::Root() { return RootSlot(); }

std::filesystem::path AssetFiles::DefaultRoot() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const auto installed = exe.parent_path().parent_path() / "share/lindenmoor/assets";
    if (std::filesystem::is_directory(installed, ec)) return installed;
  }
#ifdef LM_SOURCE_ASSETS
  return LM_SOURCE_ASSETS;
#else
  return "assets";
#endif
}

std::optional<std::filesystem::path> AssetFiles::FindText(std::string_view resourcePath) {
  std::filesystem::path file = Root() / std::filesystem::path(std::string(resourcePath) + ".json");
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  return file;
}

std::optional<std::string> AssetFiles::ReadText(std::string_view resourcePath) {
  const auto file = FindText(resourcePath);
  if (!file) return std::nullopt;
  std::FILE* f = std::fopen(file->c_str(), "rb");
  if (!f) return std::nullopt;
  std::string text;
  std::error_code ec;
  const auto size = std::filesystem::file_size(*file, ec);
  if (!ec) text.resize(static_cast<std::size_t>(size));
  const std::size_t got = text.empty() ? 0 : std::fread(text.data(), 1, text.size(), f);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return std::nullopt;
  text.resize(got);
  return text;
}

}  // namespace lm
