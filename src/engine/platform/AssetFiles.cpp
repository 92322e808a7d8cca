/*
 * Maps resource paths to .json files under one process-wide root folder and reads them whole. The
 * root starts as the default worked out from the running binary's path and can be replaced. Each
 * lookup uses the root as it is at that moment, and failures come back as an empty optional.
 */
#include "engine/platform/AssetFiles.h"

#include <cstdio>
#include <system_error>

// The installed assets' folder relative to the installed binary's folder (set by the build).
#ifndef LM_ASSETS_FROM_BIN
#define LM_ASSETS_FROM_BIN "../share/lindenmoor"
#endif

namespace lm {
namespace {

// Root hands out a reference to this one object, so a later SetRoot also changes what earlier
// callers hold.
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
  // An unreadable link becomes an empty path, which skips the installed folder.
  return DefaultRootFor(ec ? std::filesystem::path() : exe);
}

std::filesystem::path AssetFiles::DefaultRootFor(const std::filesystem::path& exe) {
  std::error_code ec;
  if (!exe.empty()) {
    // With the default relative path, /usr/bin/lindenmoor gives /usr/share/lindenmoor.
    const auto installed = (exe.parent_path() / LM_ASSETS_FROM_BIN).lexically_normal();
    if (std::filesystem::is_directory(installed / "Data", ec)) return installed;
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
  // Fewer bytes may arrive than the size promised; this drops the unfilled tail.
  text.resize(got);
  return text;
}

}  // namespace lm
