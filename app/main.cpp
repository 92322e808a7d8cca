// Lindenmoor entry point: parses the command line and hands over to the application core.
#include <cstdio>
#include <exception>

#include "core/CommandLine.h"

int main(int argc, char** argv) {
  // The command line reports its own failures; this catches what escapes even that.
  try {
    return lm::RunCommandLine(argc, argv);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lindenmoor: stopped by an error: %s\n", e.what());
  } catch (...) {
    std::fputs("lindenmoor: stopped by an unknown error\n", stderr);
  }
  return 1;
}
