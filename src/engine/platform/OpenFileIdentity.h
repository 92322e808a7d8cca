#pragma once

#include <sys/stat.h>

#include <filesystem>

namespace lm {

// Whether `path` still names the file open as `fd`: an open file keeps its device and inode, so
// a path that names another (or nothing) was removed, moved away or replaced since it was opened.
inline bool PathNamesOpenFile(const std::filesystem::path& path, int fd) {
  struct stat open {}, named {};
  return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
         open.st_ino == named.st_ino;
}

}  // namespace lm
