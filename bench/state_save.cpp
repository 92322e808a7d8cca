// Saving a large account: the time to serialise it, and SaveAccount (serialise, set, durable
// flush of the preference store, with the data folder's lock held) against a raw durable write
// of the same bytes in the same folder (temporary file, fsync, rename, fsync of the folder), and
// against the save as it was before the store checked its file before each write (serialise,
// set, the same durable database write), alternating in one run.
//
//   bench_state_save [--dir DIR] [--saves N] [benchmark flags]
//
// DIR defaults to a new folder under the current one (not /tmp, which is often in memory).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Global.h"
#include "engine/platform/DataDirLock.h"
#include "engine/platform/PrefsDatabase.h"
#include "engine/platform/PrefsStore.h"
#include "state/AccountInfo.h"

namespace {

using Clock = std::chrono::steady_clock;

// 8 cats with 30 eaten foods and 100 read memos each, 70 item slots, 30 achievements, and the
// shop, office and peddler filled as after the set-up.
lm::AccountInfo LargeAccount() {
  lm::AccountInfo a;
  a.inCreated = true;
  a.createTick = 638765432109876543;
  for (int c = 0; c < 8; ++c) {
    lm::CatInfo& cat = a.house.catz.emplace_back();
    cat.id = "Cat_" + std::to_string(c + 1);
    cat.name = "Whiskers " + std::to_string(c);
    cat.level = c + 1;
    cat.exp = {c * 10, c, c * 2, c * 3};
    cat.favorite = {"Food_1", "Food_2", "Fur_3", "Cat_2", "Cat_3", c % 3};
    cat.state.setType(lm::CatStateType::Sleep);
    cat.state.sickStateNextSec = 86400 + c;
    cat.memory.memoNextSec = 3600 * c;
    for (int f = 0; f < 30; ++f) cat.eatenFoodz.push_back({"Food_" + std::to_string(f + 1), f * 7 + c});
    for (int m = 0; m < 100; ++m) cat.memory.readMemoz.push_back(1000 + c * 100 + m);
    cat.setHunger(37.25f + static_cast<float>(c) * 1.1f);
    cat.roomGrade = c % 6;
  }
  for (int i = 0; i < 70; ++i)
    a.inven.itemz.push_back({"Item_" + std::to_string(i + 1), i % 4, i % 9 == 0 ? "Cat_1" : ""});
  for (int i = 0; i < 30; ++i) {
    lm::AchieveInfo& entry = a.hall.achievez.emplace_back();
    entry.id = 100 + i;
    entry.isEnd = i % 2 == 0;
  }
  for (int i = 0; i < 5; ++i) a.office.jobz.push_back({i + 1, i * 60});
  for (int i = 0; i < 9; ++i) a.shop.productz.push_back({"Shop_" + std::to_string(i), i % 2 == 0});
  for (int i = 0; i < 9; ++i) a.lobby.peddlerProductz.push_back({"Peddler_" + std::to_string(i), false});
  a.hall.tutorialClearz = {"Lobby", "Room", "Shop", "Office"};
  a.hall.playerName = "Robin";
  return a;
}

void SerialiseAccount(benchmark::State& state, const lm::AccountInfo& account) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = account.ToJson();
    bytes = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void Serialise(benchmark::State& state) { SerialiseAccount(state, LargeAccount()); }

// The same account with its list of granted purchases full (the latest 32 transaction ids).
void SerialiseWithGrants(benchmark::State& state) {
  lm::AccountInfo account = LargeAccount();
  for (std::size_t i = 0; i < lm::ShopInfo::kGrantedKept; ++i)
    account.shop.RecordGranted("sandbox-1799118654875459-" + std::to_string(i + 1));
  SerialiseAccount(state, account);
}

void Deserialise(benchmark::State& state) {
  const std::string text = LargeAccount().ToJson();
  for (auto _ : state) benchmark::DoNotOptimize(lm::AccountInfo::FromJson(text).house.catz.size());
}

// Temporary file, fsync, rename over the target, fsync of the folder.
bool RawDurableWrite(const std::filesystem::path& dir, const std::string& bytes) {
  const std::string tmp = (dir / "raw.json.tmp").string();
  const std::string target = (dir / "raw.json").string();
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(tmp.c_str(), target.c_str()) == 0;
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return false;
  ok = ::fsync(dirFd) == 0 && ok;
  ::close(dirFd);
  return ok;
}

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
  return v[i];
}

struct Options {
  std::filesystem::path dir;
  int saves = 400;
  bool madeDir = false;  // a folder of our own, removed at the end
};

Options ParseOptions(int& argc, char** argv) {
  Options opt;
  int out = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--dir") == 0 && i + 1 < argc) {
      opt.dir = argv[++i];
    } else if (std::strcmp(argv[i], "--saves") == 0 && i + 1 < argc) {
      opt.saves = std::max(10, std::atoi(argv[++i]));
    } else {
      argv[out++] = argv[i];
    }
  }
  argc = out;
  if (opt.dir.empty()) {
    std::string tmpl = (std::filesystem::current_path() / "state-save-bench-XXXXXX").string();
    if (mkdtemp(tmpl.data())) {
      opt.dir = tmpl;
      opt.madeDir = true;
    }
  }
  return opt;
}

// The save without the check of the store's file: serialise, set the text in memory, and the
// same durable write of the database on a file of its own beside the store.
class UncheckedSave {
 public:
  explicit UncheckedSave(const std::filesystem::path& dir)
      : m_db(lm::PrefsDatabase::OpenReadWrite(dir / "unchecked.sqlite3", nullptr)) {}
  bool Save(const lm::AccountInfo& account) {
    m_held = account.ToJson();
    const lm::PrefsDatabase::Change change{&m_key, &m_held};
    return m_db && m_db->Write({change}, nullptr);
  }

 private:
  std::unique_ptr<lm::PrefsDatabase> m_db;
  const std::string m_key = "Account";
  std::string m_held;
};

void PrintRow(const char* name, const std::vector<double>& v) {
  std::printf("  %-22s %12.1f %12.1f\n", name, Percentile(v, 0.5), Percentile(v, 0.99));
}

void CompareSaves(const Options& opt) {
  std::filesystem::create_directories(opt.dir);
  const lm::DataDirLock lock(opt.dir);
  lm::PrefsStore::SetCurrent(lm::PrefsStore::OpenFile(opt.dir / lm::PrefsStore::kFileName));
  lm::AccountInfo::Util::SaveAccount(LargeAccount());
  lm::AccountInfo& account = lm::Global::account();
  UncheckedSave unchecked(opt.dir);

  std::vector<double> save, raw, plain;
  std::string text;
  for (int i = -10; i < opt.saves; ++i) {  // ten rounds of warm-up
    account.lobby.elapsedMileage = i;         // every save writes a changed text
    const auto t0 = Clock::now();
    account.Save();
    const auto t1 = Clock::now();
    text = account.ToJson();  // the raw side gets the same bytes, serialised outside its timing
    const auto t2 = Clock::now();
    if (!RawDurableWrite(opt.dir, text)) std::fprintf(stderr, "raw write failed in %s\n", opt.dir.c_str());
    const auto t3 = Clock::now();
    if (!unchecked.Save(account)) std::fprintf(stderr, "unchecked save failed in %s\n", opt.dir.c_str());
    const auto t4 = Clock::now();
    if (i < 0) continue;
    save.push_back(Micros(t1 - t0));
    raw.push_back(Micros(t3 - t2));
    plain.push_back(Micros(t4 - t3));
  }

  std::printf("\nSaveAccount vs raw durable write vs the save without the file check, %d alternating saves of %zu bytes in %s\n",
              opt.saves, text.size(), opt.dir.c_str());
  std::printf("  %-22s %12s %12s\n", "", "median (us)", "p99 (us)");
  PrintRow("SaveAccount", save);
  PrintRow("raw write", raw);
  PrintRow("save without check", plain);
  const double saveMed = Percentile(save, 0.5), rawMed = Percentile(raw, 0.5), plainMed = Percentile(plain, 0.5);
  const double saveP99 = Percentile(save, 0.99), rawP99 = Percentile(raw, 0.99);
  std::printf("  ratio to raw           %11.2fx %11.2fx   (goal: median <= 1.5x, p99 <= 2x)\n", saveMed / rawMed,
              saveP99 / rawP99);
  std::printf("  ratio to no check      %11.3fx              (goal: median <= 1.05x)\n", saveMed / plainMed);
  std::printf("  p99 SaveAccount %.2f ms (goal: < 16.7 ms)\n", saveP99 / 1000.0);
}

}  // namespace

BENCHMARK(Serialise)->Unit(benchmark::kMicrosecond);
BENCHMARK(Deserialise)->Unit(benchmark::kMicrosecond);
BENCHMARK(SerialiseWithGrants)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  const Options opt = ParseOptions(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (opt.dir.empty()) {
    std::fprintf(stderr, "cannot make a folder for the save comparison; pass --dir DIR\n");
    return 1;
  }
  CompareSaves(opt);
  lm::PrefsStore::SetCurrent(lm::PrefsStore::InMemory());  // closes the store file
  if (opt.madeDir) std::filesystem::remove_all(opt.dir);
  return 0;
}
