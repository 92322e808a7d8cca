// Replays every input kept under fuzz/regressions/<target>/ through its fuzz target's body, and
// a few inputs at the readers' depth and size limits. A body that crashes or breaks an invariant
// aborts the test binary; a target with no kept input fails, so the replay always reads something.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FuzzTargets.h"
#include "support/LogProbe.h"

namespace lm {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(FuzzRegressionTest, EveryKeptInputPassesItsTarget) {
  test::LogProbe quiet;
  const fs::path root = fs::path(LM_TEST_DIR) / ".." / "fuzz" / "regressions";
  for (const fuzz::Target* t = fuzz::begin(); t != fuzz::end(); ++t) {
    const fs::path dir = root / t->name;
    int replayed = 0;
    if (fs::is_directory(dir)) {
      for (const auto& entry : fs::directory_iterator(dir)) {
        SCOPED_TRACE(entry.path().string());
        t->body(ReadFile(entry.path()));
        ++replayed;
      }
    }
    EXPECT_GT(replayed, 0) << "no kept input for the fuzz target " << t->name << " in " << dir;
  }
}

TEST(FuzzRegressionTest, InputsPastTheDepthAndSizeLimitsAreRefusedCleanly) {
  test::LogProbe quiet;
  const std::string deepArray(200000, '[');
  const std::string deepObject = [] {
    std::string s;
    for (int i = 0; i < 50000; ++i) s += "{\"a\":";
    return s;
  }();
  const std::string deepChildren = [] {
    std::string s = "{\"roots\":[";
    for (int i = 0; i < 300; ++i) s += "{\"name\":\"o\",\"children\":[";
    return s;
  }();
  for (const fuzz::Target* t = fuzz::begin(); t != fuzz::end(); ++t) {
    SCOPED_TRACE(t->name);
    for (const std::string* input : {&deepArray, &deepObject, &deepChildren}) {
      t->body(*input);
      t->body(std::string(1, '\0') + *input);
    }
  }
}

}  // namespace
}  // namespace lm
