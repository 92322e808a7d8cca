#include "engine/platform/QuitSignals.h"

#include <signal.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace lm {
namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

volatile std::sig_atomic_t g_received = 0;
bool g_installed = false;
std::array<struct sigaction, kSignals.size()> g_previous{};

extern "C" void OnQuitSignal(int signal) {
  if (g_received == 0) g_received = signal;
}

}  // namespace

QuitSignals::QuitSignals() {
  if (g_installed) throw std::logic_error("QuitSignals: the handlers are installed already");
  g_received = 0;
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESETHAND: the next signal of that kind takes its default action and ends the process.
  action.sa_flags = SA_RESETHAND;
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &g_previous[i]);
  g_installed = true;
}

QuitSignals::~QuitSignals() {
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &g_previous[i], nullptr);
  g_installed = false;
}

int QuitSignals::Received() { return g_received; }

const char* QuitSignals::Name(int signal) {
  switch (signal) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "a signal";
  }
}

}  // namespace lm
