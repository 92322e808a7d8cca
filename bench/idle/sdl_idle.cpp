// The floor for an idle window: an SDL window with a renderer that draws once, then waits on events
// and draws again only when the window is exposed. tools/idle-cpu measures the game beside it.

#include <SDL.h>

#include "DrawWhenExposed.h"

int main(int, char**) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("sdl-idle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  DrawWhenExposed(renderer, [] {});
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
