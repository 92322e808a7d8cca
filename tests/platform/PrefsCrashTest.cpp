// A process killed at any moment of a save leaves the previous or the new text, never a torn or
// empty one: a child saves two account-like texts in turn, and is SIGKILLed at random moments.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/platform/DevLog.h"
#include "engine/platform/PrefsStore.h"
#include "support/TempDir.h"

namespace lm {
namespace {

// About 20 KB of account-shaped JSON; `variant` changes every cat.
std::string AccountText(int variant) {
  std::string text = R"({"inCreated":true,"createTick":639079524000000000,"money":{"m_gold":1000,"m_gem":20,"m_heart":5},)";
  text += R"("house":{"lastRefreshSec":120,"catz":[)";
  for (int cat = 0; cat < 120; ++cat) {
    if (cat) text += ',';
    text += R"({"id":"cat)" + std::to_string(cat) + R"(","name":"v)" + std::to_string(variant) +
            R"(","level":3,"exp":{"gainHeart":4,"talkCount":2,"walkCount":1,"feedCount":9},"eatenFoodz":[],"m_hunger":)" +
            std::to_string(variant * 10 + cat % 7) + R"(.5,"memory":{"readMemoz":[1,2,3,4,5,6]}})";
  }
  return text + "]}}";
}

// Blocks until `count` bytes arrived; false when the child died first.
bool ReadAcks(int fd, int count) {
  char buf[16];
  while (count > 0) {
    const ssize_t n = read(fd, buf, std::min<std::size_t>(sizeof buf, static_cast<std::size_t>(count)));
    if (n <= 0) return false;
    count -= static_cast<int>(n);
  }
  return true;
}

[[noreturn]] void SaveForever(const std::filesystem::path& file, int ackFd, const std::string& a, const std::string& b) {
  DevLog::SetEchoToStderr(false);
  auto store = PrefsStore::OpenFile(file);
  if (!store->persistent()) _exit(3);
  for (unsigned i = 0;; ++i) {
    store->SetString("Account", i % 2 ? a : b);
    if (store->Flush() && write(ackFd, "x", 1) != 1) _exit(4);
  }
}

TEST(PrefsCrashTest, KilledSaveLeavesOneCompleteText) {
  test::TempDir dir;
  const std::filesystem::path file = dir.path() / PrefsStore::kFileName;
  const std::string a = AccountText(1);
  const std::string b = AccountText(2);
  ASSERT_GT(a.size(), 20'000u);
  {
    auto store = PrefsStore::OpenFile(file);
    store->SetString("Account", a);
    ASSERT_TRUE(store->Flush());
  }
  std::mt19937 rng(20260301);
  for (int round = 0; round < 40; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      SaveForever(file, fds[1], a, b);
    }
    close(fds[1]);
    // Let it complete a few saves, then kill it somewhere inside a later one.
    const bool alive = ReadAcks(fds[0], 1 + static_cast<int>(rng() % 3));
    usleep(rng() % 4000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(alive) << "the saving child ended early, status " << status;
    auto store = PrefsStore::OpenFile(file);
    ASSERT_TRUE(store->persistent());
    const std::string value = store->GetString("Account");
    ASSERT_TRUE(value == a || value == b) << "round " << round << ": a text of " << value.size() << " bytes";
  }
}

}  // namespace
}  // namespace lm
