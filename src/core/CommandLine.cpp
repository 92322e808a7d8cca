#include "core/CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "core/AssetCheck.h"
#include "data/ContentChecker.h"
#include "rules/Simulator.h"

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
    "  --check-content [DIR]      check the tables and assets of an assets folder and exit\n"
    "  --simulate DAYS [--seed N] play DAYS days as an attentive player at the rules level and\n"
    "                             print a day-by-day timeline\n";

// The tables (through the game's reader) and the assets they and the layouts name.
int CheckContent(const std::string& dir) {
  int status = RunContentCheck(dir);
  const std::vector<std::string> assetViolations = AssetCheck(dir).Check();
  for (const std::string& v : assetViolations) std::printf("%s\n", v.c_str());
  if (!assetViolations.empty()) {
    std::printf("asset check: %zu violation(s) in %s\n", assetViolations.size(), dir.c_str());
    status = 1;
  } else {
    std::printf("asset check: the assets of %s pass\n", dir.c_str());
  }
  return status;
}

// The value after a flag, or `fallback`.
std::string FlagValue(int argc, char** argv, const char* flag, const std::string& fallback) {
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], flag) == 0) return argv[i + 1];
  return fallback;
}

int Simulate(int argc, char** argv, const std::string& daysText) {
  Simulator::Options options;
  options.days = std::atoi(daysText.c_str());
  options.seed = static_cast<std::uint32_t>(std::strtoul(FlagValue(argc, argv, "--seed", "1").c_str(), nullptr, 10));
  options.assets = FlagValue(argc, argv, "--assets", LM_SOURCE_ASSETS);
  if (options.days <= 0) {
    std::fputs("lindenmoor: --simulate needs a positive number of days\n", stderr);
    return 2;
  }
  return Simulator::Run(options, std::cout);
}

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
      return CheckContent(dir);
    }
    if (arg == "--simulate") {
      if (i + 1 >= argc) {
        std::fputs("lindenmoor: --simulate needs a number of days\n", stderr);
        return 2;
      }
      return Simulate(argc, argv, argv[i + 1]);
    }
  }
  std::fputs("lindenmoor: the window comes with the engine layer; see --help\n", stderr);
  return 2;
}

}  // namespace lm
