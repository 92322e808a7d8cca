// Counts a program's real presents and frames: preloaded (LD_PRELOAD), it wraps SDL_RenderPresent
// and SDL_PollEvent and writes "presents frames" to the file named by PRESENT_COUNT_FILE. A
// frame is a poll that finds the queue empty (a frame loop drains the queue once per frame).

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

unsigned long long g_presents = 0;
unsigned long long g_frames = 0;

void Write() {
  static const char* file = std::getenv("PRESENT_COUNT_FILE");
  if (!file) return;
  if (FILE* f = std::fopen(file, "w")) {
    std::fprintf(f, "%llu %llu\n", g_presents, g_frames);
    std::fclose(f);
  }
}

template <class F>
F Real(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static auto real = Real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  if (real) real(renderer);
  ++g_presents;
  Write();
}

extern "C" int SDL_PollEvent(SDL_Event* event) {
  static auto real = Real<int (*)(SDL_Event*)>("SDL_PollEvent");
  int got = real ? real(event) : 0;
  if (!got && ++g_frames % 10 == 0) Write();
  return got;
}
