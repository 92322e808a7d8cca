#include "engine/io/ResourceFolder.h"

#include "engine/platform/AssetFiles.h"
#include "engine/platform/DevLog.h"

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

std::filesystem::path CanonicalRoot() {
  std::error_code ec;
  std::filesystem::path root = std::filesystem::canonical(AssetFiles::Root(), ec);
  return ec ? std::filesystem::path() : root;
}

// Whether `file`, links resolved, lies under `root` (a canonical path); logged when it does not.
bool Under(const std::filesystem::path& file, const std::filesystem::path& root) {
  std::error_code ec;
  std::filesystem::path real = std::filesystem::canonical(file, ec);
  if (!ec && !root.empty() &&
      std::mismatch(root.begin(), root.end(), real.begin(), real.end()).first == root.end()) {
    return true;
  }
  std::string shown = file.lexically_relative(AssetFiles::Root()).generic_string();
  DevLog::Error("Resource: " + (shown.empty() ? file.string() : shown) + " is outside the assets folder");
  return false;
}

}  // namespace

bool ResourceFolder::StaysInside(std::string_view path) {
  if (!path.empty() && path.front() == '/') return false;
  int depth = 0;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view seg = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (seg == "..") {
      if (--depth < 0) return false;
    } else if (!seg.empty() && seg != ".") {
      ++depth;
    }
  }
  return true;
}

bool ResourceFolder::Contains(const std::filesystem::path& file) { return Under(file, CanonicalRoot()); }

std::vector<std::filesystem::path> ResourceFolder::List(
    std::string_view folder, std::span<const std::string_view> extensions) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  if (!StaysInside(folder)) return files;
  std::filesystem::path root = CanonicalRoot();
  std::filesystem::directory_iterator it(AssetFiles::Root() / std::string(folder), ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec) && HasExtension(it->path(), extensions) && Under(it->path(), root)) {
      files.push_back(it->path());
    }
  }
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
  return files;
}

std::filesystem::path ResourceFolder::Find(std::string_view path,
                                           std::span<const std::string_view> extensions) {
  std::error_code ec;
  if (!StaysInside(path)) {
    DevLog::Error("Resource: " + std::string(path) + " is not a path inside the assets folder");
    return {};
  }
  for (std::string_view ext : extensions) {
    std::filesystem::path p = AssetFiles::Root() / (std::string(path) + std::string(ext));
    if (std::filesystem::is_regular_file(p, ec)) return Contains(p) ? p : std::filesystem::path();
  }
  return {};
}

std::string ResourceFolder::Relative(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::path rel = std::filesystem::relative(file, AssetFiles::Root(), ec);
  return ec || rel.empty() ? file.string() : rel.generic_string();
}

}  // namespace lm
