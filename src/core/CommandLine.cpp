#include "core/CommandLine.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "data/ContentChecker.h"

namespace lm {
namespace {

constexpr const char* kUsage =
    "Usage: lindenmoor [OPTIONS]\n"
    "A cosy cat-keeping game: a house of cats, their rooms, a shop, an office and visitors.\n"
    "\n"
    "Options:\n"
    "  --help                     show this help and exit\n"
    "  --version                  show the version and exit\n"
    "  --assets DIR               read the game's assets from DIR\n"
    "  --data-dir DIR             keep saves and settings in DIR\n"
    "                             (default $XDG_DATA_HOME/lindenmoor)\n"
    "  --check-content [DIR]      check the game tables of an assets folder and exit\n";

}  // namespace

int RunCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("lindenmoor %s\n", LM_VERSION);
      return 0;
    }
    if (arg == "--check-content") {
      const std::string dir = (i + 1 < argc && argv[i + 1][0] != '-') ? argv[i + 1] : LM_SOURCE_ASSETS;
      return RunContentCheck(dir);
    }
  }
  std::fputs("lindenmoor: the window comes with the engine layer; see --help\n", stderr);
  return 2;
}

}  // namespace lm
