// Lindenmoor entry point: parses the command line and hands over to the application core.
#include "core/CommandLine.h"

int main(int argc, char** argv) { return lm::RunCommandLine(argc, argv); }
