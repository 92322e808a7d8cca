#include "engine/platform/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <system_error>
#include <vector>

namespace lm {
namespace {

std::filesystem::path& Slot() {
  static std::filesystem::path dir = DataDir::Default();
  return dir;
}

std::filesystem::path HomeDir() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  return std::filesystem::current_path();
}

// An XDG base folder variable when it holds an absolute path (relative ones are to be ignored),
// else `fallback` under the home folder.
std::filesystem::path XdgBase(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  if (value && *value == '/') return value;
  return HomeDir() / fallback;
}

// The text inside the double quotes that open `text`, a backslash escaping one character;
// nothing when the quotes are missing or not closed.
std::optional<std::string> Unquoted(std::string_view text) {
  if (!text.starts_with('"')) return std::nullopt;
  std::string value;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '"') return value;
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    value += text[i];
  }
  return std::nullopt;
}

// A user-dirs.dirs value: "$HOME/sub" under the home folder, "/abs" as is, nothing otherwise.
std::optional<std::filesystem::path> UserDirPath(std::string_view value) {
  if (value == "$HOME") return HomeDir();
  if (value.starts_with("$HOME/")) return HomeDir() / value.substr(6);
  if (value.starts_with('/')) return std::filesystem::path(value);
  return std::nullopt;
}

// The folder a user-dirs.dirs line `NAME="value"` sets when NAME is `name`.
std::optional<std::filesystem::path> UserDirsLine(std::string_view line, std::string_view name) {
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::nullopt;
  line.remove_prefix(start);
  if (!line.starts_with(name) || line.substr(name.size(), 1) != "=") return std::nullopt;
  const std::optional<std::string> value = Unquoted(line.substr(name.size() + 1));
  return value ? UserDirPath(*value) : std::nullopt;
}

std::optional<std::filesystem::path> UserDir(std::string_view name) {
  std::ifstream file(XdgBase("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
  std::optional<std::filesystem::path> found;
  for (std::string line; std::getline(file, line);) {
    if (auto value = UserDirsLine(line, name)) found = std::move(value);  // the last one counts
  }
  if (found) return found;
  const char* env = std::getenv(std::string(name).c_str());
  if (env && *env == '/') return std::filesystem::path(env);
  return std::nullopt;
}

// The path without "." and ".." steps and without a trailing separator.
std::string Plain(const std::filesystem::path& dir) {
  std::string s = dir.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

}  // namespace

std::filesystem::path DataDir::Default() { return XdgBase("XDG_DATA_HOME", ".local/share") / "lindenmoor"; }

std::filesystem::path DataDir::StateDefault() { return XdgBase("XDG_STATE_HOME", ".local/state") / "lindenmoor"; }

void DataDir::SetPath(std::filesystem::path dir) { Slot() = std::move(dir); }

const std::filesystem::path& DataDir::Path() { return Slot(); }

std::filesystem::path DataDir::PicturesDir() {
  const std::optional<std::filesystem::path> dir = UserDir("XDG_PICTURES_DIR");
  if (!dir || Plain(*dir) == Plain(HomeDir())) return Path();
  return *dir;
}

bool DataDir::Ensure(std::string* error) { return EnsureFolder(Path(), error); }

bool DataDir::EnsureFolder(const std::filesystem::path& dir, std::string* error) {
  std::error_code ec;
  if (std::filesystem::is_directory(dir, ec)) return true;
  std::filesystem::create_directories(dir, ec);
  if (!ec && std::filesystem::is_directory(dir, ec)) return true;
  if (error) *error = ec ? ec.message() : "not a folder";
  return false;
}

}  // namespace lm
