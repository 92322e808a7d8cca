#pragma once

// The baseline programs' loop: draw once, then wait on events and draw again only when the
// window is exposed, until it is closed.

#include <SDL.h>

template <class Draw>
void DrawWhenExposed(SDL_Renderer* renderer, Draw draw) {
  bool pending = true;
  for (;;) {
    if (pending) {
      SDL_SetRenderDrawColor(renderer, 40, 60, 90, 255);
      SDL_RenderClear(renderer);
      draw();
      SDL_RenderPresent(renderer);
      pending = false;
    }
    SDL_Event e;
    if (!SDL_WaitEvent(&e)) break;
    if (e.type == SDL_QUIT) break;
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) pending = true;
  }
}
