// The least a program can do to show a window: SDL's video start, a window and its renderer, one
// frame cleared and presented, then a wait for its end. bench/DemarrageConsole.cpp starts it as
// it starts the console and times it to the same first presented frame.
#include <SDL.h>

#include <csignal>

namespace
{
volatile std::sig_atomic_t GArret = 0;
void SurSignal(int) { GArret = 1; }
}  // namespace

int main(int, char**)
{
  std::signal(SIGTERM, SurSignal);
  if (SDL_Init(SDL_INIT_VIDEO) != 0)
    return 1;
  SDL_Window* LFenetre = SDL_CreateWindow("Fenêtre minimale", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 800, 600, SDL_WINDOW_SHOWN);
  SDL_Renderer* LRendu = LFenetre ? SDL_CreateRenderer(LFenetre, -1, 0) : nullptr;
  if (!LRendu)
    return 1;
  SDL_SetRenderDrawColor(LRendu, 0xF0, 0xF0, 0xF0, 0xFF);
  SDL_RenderClear(LRendu);
  SDL_RenderPresent(LRendu);
  // Until the benchmark's SIGTERM.
  SDL_Event e;
  while (!GArret)
    (void)SDL_WaitEventTimeout(&e, 50);
  SDL_DestroyRenderer(LRendu);
  SDL_DestroyWindow(LFenetre);
  SDL_Quit();
  return 0;
}
