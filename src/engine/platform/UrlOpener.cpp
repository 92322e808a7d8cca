/*
 * Checks a web address and hands it to the installed handler or to a spawned program. Program,
 * handler and the children not yet reaped sit in one process-wide state that has no lock. Open
 * reaps earlier children first, so even a refused address clears finished ones.
 */
#include "engine/platform/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <vector>

#include "engine/platform/DevLog.h"

extern char** environ;

namespace lm {
namespace {

struct OpenerState {
  std::string program = "xdg-open";
  UrlOpener::Handler handler;
  std::vector<pid_t> children;
};

OpenerState& Opener() {
  static OpenerState state;
  return state;
}

// `prefix` must be lower case, as only `s` is lowered.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

void ReapFinished() {
  // With WNOHANG, waitpid returns 0 while the child runs. The pid (now reaped) or -1 (nothing to
  // wait for) drops the entry.
  std::erase_if(Opener().children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool Spawn(const std::string& program, const std::string& url) {
  std::vector<char*> argv = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
  // posix_spawnp returns the error number itself, so errno is not read.
  if (rc != 0) {
    DevLog::Error("OpenUrl: cannot start " + program + ": " + std::strerror(rc));
    return false;
  }
  Opener().children.push_back(pid);
  return true;
}

}  // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
  const std::size_t schemeEnd = StartsWithNoCase(url, "https://") ? 8 : StartsWithNoCase(url, "http://") ? 7 : 0;
  if (schemeEnd == 0 || url.size() == schemeEnd) return false;
  // Without the cast, bytes from 0x80 up would be negative where char is signed, and refused as
  // control characters.
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  return true;
}

bool UrlOpener::Open(std::string_view url) {
  ReapFinished();
  if (!IsOpenable(url)) {
    DevLog::Warning("OpenUrl: refused \"" + std::string(url) + "\": only http and https addresses open");
    return false;
  }
  if (Opener().handler) return Opener().handler(url);
  return Spawn(Opener().program, std::string(url));
}

void UrlOpener::SetProgram(std::string program) { Opener().program = std::move(program); }

void UrlOpener::SetHandler(Handler handler) { Opener().handler = std::move(handler); }

}  // namespace lm
