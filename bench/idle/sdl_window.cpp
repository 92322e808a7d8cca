// The floor for a window's memory: an SDL window of the given size with the renderer the game asks
// for (accelerated with vsync, else software), one texture drawn once, then waiting on events and
// drawing again when exposed. tools/window-memory measures the game's resident memory beside it.
//
//   sdl_window WIDTH HEIGHT

#include <SDL.h>

#include <cstdlib>

#include "DrawWhenExposed.h"

int main(int argc, char** argv) {
  const int w = argc > 2 ? std::atoi(argv[1]) : 540;
  const int h = argc > 2 ? std::atoi(argv[2]) : 960;
  if (w <= 0 || h <= 0 || SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("sdl-window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) return 1;
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!pixels) return 1;
  SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 200, 120, 60, 255));
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
  SDL_FreeSurface(pixels);
  if (!texture) return 1;
  DrawWhenExposed(renderer, [&] {
    const SDL_Rect dst{w / 4, h / 4, w / 2, h / 2};
    SDL_RenderCopy(renderer, texture, nullptr, &dst);
  });
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
