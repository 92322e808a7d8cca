#include "engine/io/ResourceFolder.h"

#include "engine/platform/AssetFiles.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace lm {

namespace {

bool HasExtension(const std::filesystem::path& p, std::span<const std::string_view> exts) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(exts.begin(), exts.end(), ext) != exts.end();
}

}  // namespace

std::vector<std::filesystem::path> ResourceFolder::List(
    std::string_view folder, std::span<const std::string_view> extensions) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  std::filesystem::directory_iterator it(AssetFiles::Root() / std::string(folder), ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec) && HasExtension(it->path(), extensions)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
  return files;
}

std::filesystem::path ResourceFolder::Find(std::string_view path,
                                           std::span<const std::string_view> extensions) {
  std::error_code ec;
  for (std::string_view ext : extensions) {
    std::filesystem::path p = AssetFiles::Root() / (std::string(path) + std::string(ext));
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return {};
}

std::string ResourceFolder::Relative(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::path rel = std::filesystem::relative(file, AssetFiles::Root(), ec);
  return ec || rel.empty() ? file.string() : rel.generic_string();
}

}  // namespace lm
