/*
 * Keeps each cloud key as one file in a folder, under a name made by escaping the key. Storing,
 * reading and removing go through FileOf, which refuses keys without a usable name, and then
 * through AtomicFile. Reads answer none until Initialize has run, and again after SetFolder until
 * the next Initialize; writes and removals do not wait for it.
 */
#include "engine/platform/FolderCloudStore.h"

#include <unistd.h>

#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DevLog.h"

namespace lm {
namespace {

// A file name may have 255 bytes; the temporary file beside it adds its prefix and suffix.
constexpr std::size_t kMaxFileName = 200;

// A dot is not kept, so no key can yield ".." or a name like those of the temporary files, which
// begin with a dot.
bool Kept(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

}  // namespace

void FolderCloudStore::SetFolder(std::filesystem::path folder) {
  m_folder = std::move(folder);
  m_initialized = false;
  // The new folder's first problem is then logged even if its text equals the old one's.
  m_lastProblem.clear();
}

void FolderCloudStore::Initialize() {
  std::error_code ec;
  std::filesystem::create_directories(m_folder, ec);
  if (ec) DevLog::Warning("Cloud: cannot create the folder " + m_folder.string() + ": " + ec.message());
  m_initialized = true;
  if (const int removed = AtomicFile::RemoveLeftovers(m_folder, IsOwnTemporaryName))
    DevLog::Info("Cloud: removed " + std::to_string(removed) + " temporary files left in " + m_folder.string());
}

bool FolderCloudStore::IsOwnTemporaryName(std::string_view name) {
  constexpr std::string_view kProbe = ".probe-";
  if (AtomicFile::IsTemporaryName(name)) return true;
  // ".probe-42" passes. The size test is needed because the search finds no wrong character in a
  // bare ".probe-" either.
  return name.starts_with(kProbe) && name.size() > kProbe.size() &&
         name.find_first_not_of("0123456789", kProbe.size()) == std::string_view::npos;
}

std::string FolderCloudStore::FileName(std::string_view key) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string name;
  for (const char ch : key) {
    const auto c = static_cast<unsigned char>(ch);
    if (Kept(c)) {
      name += ch;
    } else {
      name += '%';
      // "a/b" becomes "a%2Fb": byte 0x2F gives the digits 2 and F. A percent sign is escaped too,
      // as %25, so two different keys never get the same file name.
      name += kHex[c >> 4];
      name += kHex[c & 15];
    }
  }
  return name.size() > kMaxFileName ? std::string() : name;
}

std::optional<std::filesystem::path> FolderCloudStore::FileOf(const std::string& key, const char* what) const {
  const std::string name = FileName(key);
  if (name.empty()) {
    DevLog::Error(std::string("Cloud: cannot ") + what + " the key \"" + key.substr(0, 64) +
                  "\": it is empty or too long for a file name");
    return std::nullopt;
  }
  return m_folder / name;
}

bool FolderCloudStore::SetString(const std::string& key, const std::string& text) {
  const auto file = FileOf(key, "store");
  if (!file) return false;
  // The same limit as in GetString, so a text stored here is not too large to read back.
  if (text.size() > kMaxTextBytes) {
    DevLog::Error("Cloud: the text for \"" + key + "\" has " + std::to_string(text.size()) +
                  " bytes, more than the store takes");
    return false;
  }
  std::error_code ec;
  // The folder may have gone since Initialize. The result is not checked here; the write below
  // reports the failure.
  std::filesystem::create_directories(m_folder, ec);
  std::string error;
  if (!AtomicFile::Write(*file, text, &error)) {
    DevLog::Error("Cloud: cannot store \"" + key + "\": " + error);
    return false;
  }
  return true;
}

std::optional<std::string> FolderCloudStore::GetString(const std::string& key) const {
  if (!m_initialized) return std::nullopt;
  const auto file = FileOf(key, "read");
  if (!file) return std::nullopt;
  AtomicFile::ReadResult r = AtomicFile::Read(*file, kMaxTextBytes);
  switch (r.status) {
    case AtomicFile::ReadStatus::Ok:
      m_lastProblem.clear();
      return std::move(r.text);
    case AtomicFile::ReadStatus::Absent:
      m_lastProblem.clear();
      return std::nullopt;
    case AtomicFile::ReadStatus::TooLarge:
    case AtomicFile::ReadStatus::Failed:
      Report(key, r.error);
      return std::nullopt;
  }
  return std::nullopt;
}

void FolderCloudStore::Report(const std::string& key, const std::string& problem) const {
  // Only the problem's text is compared, not the key. A read that succeeds or finds no file clears
  // it, so a problem that comes back is logged again.
  if (problem == m_lastProblem) return;
  m_lastProblem = problem;
  DevLog::Error("Cloud: cannot read \"" + key + "\": " + problem);
}

bool FolderCloudStore::Remove(const std::string& key) {
  const auto file = FileOf(key, "remove");
  if (!file) return false;
  std::string error;
  if (AtomicFile::Remove(*file, &error)) return true;
  DevLog::Error("Cloud: cannot remove \"" + key + "\": " + error);
  return false;
}

bool FolderCloudStore::IsReachable() const {
  std::error_code ec;
  return std::filesystem::is_directory(m_folder, ec);
}

bool FolderCloudStore::CheckWritable(std::string* error) const {
  std::error_code ec;
  std::filesystem::create_directories(m_folder, ec);
  if (ec || !std::filesystem::is_directory(m_folder, ec)) {
    if (error) *error = "cannot create the folder " + m_folder.string() + (ec ? ": " + ec.message() : "");
    return false;
  }
  const std::filesystem::path probe = m_folder / (".probe-" + std::to_string(::getpid()));  // IsOwnTemporaryName
  // The probe is removed only after it was written. If the removal fails, a later Initialize can
  // sweep the file once it is old enough.
  return AtomicFile::Write(probe, "", error) && AtomicFile::Remove(probe, error);
}

}  // namespace lm
