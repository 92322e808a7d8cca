/*
 * Maps resource paths to files under AssetFiles::Root(). List and Find first put the path through
 * StaysInside, then through Normal, and only then touch the disk. File system errors go into error
 * codes and end as empty results instead of exceptions.
 */
#include "engine/io/ResourceFolder.h"

#include "engine/platform/AssetFiles.h"
#include "engine/platform/DevLog.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace lm {

namespace {

// Lower-cases only the file's side, so MILK.SVG matches ".svg" but the entries of `exts` must be
// lower case. The unsigned char matters because tolower is undefined for negative values.
bool HasExtension(const std::filesystem::path& p, std::span<const std::string_view> exts) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(exts.begin(), exts.end(), ext) != exts.end();
}

// A resource path that stays inside with its "." and ".." worked out on the text, so that the
// file system never sees a ".." (one after a linked folder would climb from the link's target).
std::filesystem::path Normal(std::string_view path) {
  return std::filesystem::path(path).lexically_normal();
}

}  // namespace

// Counts how deep the path stands after each segment: "a/../b" goes 1, 0, 1 and passes,
// "a/../../b" reaches -1 and fails. Empty segments and "." change nothing, and an empty path is
// the root itself.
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

std::vector<std::filesystem::path> ResourceFolder::List(
    std::string_view folder, std::span<const std::string_view> extensions) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  if (!StaysInside(folder)) return files;
  std::filesystem::directory_iterator it(AssetFiles::Root() / Normal(folder), ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec) && HasExtension(it->path(), extensions)) files.push_back(it->path());
  }
  // Directory iteration has no set order; sorting makes it the same on each machine.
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
    // The extension is added to the text, so "a.b" becomes "a.b.json"; replacing it would look for
    // "a.json".
    std::filesystem::path p = AssetFiles::Root() / Normal(std::string(path) + std::string(ext));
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
