#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/CloudStore.h"

namespace lm {

// The cloud key-value store as a folder that a sync tool keeps in step between machines: one
// file per key, named after the key with every byte other than a letter, a digit, '_' or '-'
// written as %XX, so no key can name a path outside the folder. A write goes to a temporary file
// of its own (a leading '.', which no key's file has), is synced, renamed over the key's file and
// the folder synced: a reader, another process included, sees the old text or the new one,
// never a part. Reads before Initialize answer none.
class FolderCloudStore final : public ICloudStore {
 public:
  // Texts past this size are refused before they are read (a damaged or foreign file).
  static constexpr std::uintmax_t kMaxTextBytes = 4u << 20;

  explicit FolderCloudStore(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  const std::filesystem::path& folder() const { return m_folder; }
  // Points the store elsewhere; it is initialised again on its next Initialize.
  void SetFolder(std::filesystem::path folder);

  // Creates the folder when missing (a developer-log line when it cannot), and removes what
  // interrupted writes and sign-in probes of earlier runs left in it (AtomicFile::kLeftoverAge).
  void Initialize() override;
  bool SetString(const std::string& key, const std::string& text) override;
  std::optional<std::string> GetString(const std::string& key) const override;
  bool Remove(const std::string& key) override;
  // The folder exists and is a folder.
  bool IsReachable() const override;

  // Whether the folder can be created and written: creates it, writes and removes a probe file.
  // The reason in `error` when not.
  bool CheckWritable(std::string* error) const;
  // The file name that holds `key`; empty for a key that cannot be stored (empty, or a name
  // longer than a file name may be).
  static std::string FileName(std::string_view key);
  // A temporary file of ours or a sign-in probe (".probe-<pid>").
  static bool IsOwnTemporaryName(std::string_view name);

 private:
  std::optional<std::filesystem::path> FileOf(const std::string& key, const char* what) const;
  // A problem reading `key`, logged once until it changes or a read succeeds.
  void Report(const std::string& key, const std::string& problem) const;

  std::filesystem::path m_folder;
  bool m_initialized = false;
  mutable std::string m_lastProblem;
};

}  // namespace lm
