#include "engine/platform/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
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

}  // namespace

std::filesystem::path DataDir::Default() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / "lindenmoor";
  return HomeDir() / ".local/share/lindenmoor";
}

// XDG_PICTURES_DIR="$HOME/Pictures" in $XDG_CONFIG_HOME/user-dirs.dirs (~/.config by default).
std::filesystem::path DataDir::PicturesDir() {
  const char* env = std::getenv("XDG_PICTURES_DIR");
  if (env && *env == '/') return env;
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const std::filesystem::path dirs =
      (config && *config == '/' ? std::filesystem::path(config) : HomeDir() / ".config") / "user-dirs.dirs";
  std::ifstream in(dirs);
  const std::string key = "XDG_PICTURES_DIR=\"";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
    std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.rfind("$HOME", 0) == 0) value = HomeDir().string() + value.substr(5);
    // A pictures folder set to the home folder itself means "none".
    if (!value.empty() && value.front() == '/' && std::filesystem::path(value) != HomeDir()) return value;
  }
  return Path();
}

void DataDir::SetPath(std::filesystem::path dir) { Slot() = std::move(dir); }

const std::filesystem::path& DataDir::Path() { return Slot(); }

bool DataDir::Ensure(std::string* error) {
  std::error_code ec;
  if (std::filesystem::is_directory(Path(), ec)) return true;
  std::filesystem::create_directories(Path(), ec);
  if (!ec && std::filesystem::is_directory(Path(), ec)) return true;
  if (error) *error = ec ? ec.message() : "not a folder";
  return false;
}

}  // namespace lm
