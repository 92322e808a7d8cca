#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

struct sqlite3_vfs;

namespace lm::test {

// A small data volume for SQLite: a VFS that wraps the default one and answers SQLITE_FULL to a
// write that would take the files it tracks (main file, log, journals) past a quota, the way a
// full disk does. While it lives it is the default VFS, so every connection opened meanwhile
// (the store's and any helper's) counts against the same quota.
class QuotaVfs {
 public:
  explicit QuotaVfs(std::int64_t quotaBytes);
  ~QuotaVfs();
  QuotaVfs(const QuotaVfs&) = delete;
  QuotaVfs& operator=(const QuotaVfs&) = delete;

  void SetQuota(std::int64_t bytes);
  // The most the tracked files ever held together.
  std::int64_t peakBytes() const {
    std::lock_guard lock(m_mutex);
    return m_peak;
  }

  // Called by the file methods.
  bool Grow(const std::string& path, std::int64_t newEnd);
  void SetSize(const std::string& path, std::int64_t size);
  void Forget(const std::string& path);
  sqlite3_vfs* real() const { return m_real; }

 private:
  std::int64_t SizeLocked(const std::string& path) const;
  std::int64_t UsedLocked() const;
  void SetSizeLocked(const std::string& path, std::int64_t size);

  mutable std::mutex m_mutex;  // the store's checkpoints may write from a thread of their own
  std::unique_ptr<sqlite3_vfs> m_vfs;
  sqlite3_vfs* m_real;
  std::map<std::string, std::int64_t> m_sizes;
  std::int64_t m_quota;
  std::int64_t m_peak = 0;
};

}  // namespace lm::test
