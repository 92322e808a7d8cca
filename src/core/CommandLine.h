#pragma once

namespace lm {

// Parses the flags of `lindenmoor` and runs the requested mode (window, headless, content check,
// simulation). Returns the process exit code.
int RunCommandLine(int argc, char** argv);

}  // namespace lm
