// Preloaded into a program that bench/DemarrageConsole.cpp times: the first frame that the
// program presents (SDL_RenderPresent, or SDL_UpdateWindowSurface for a window without renderer)
// writes one byte on the descriptor that VN_BANC_DESCRIPTEUR_PRESENTATION names, then SDL's own
// function runs. The program itself is left as it is built.
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace
{
std::atomic<bool> GSignale{false};

void SignalerPremierePresentation()
{
  if (GSignale.exchange(true))
    return;
  if (const char* LDescripteur = std::getenv("VN_BANC_DESCRIPTEUR_PRESENTATION")) {
    const char c = 'P';
    (void)!write(std::atoi(LDescripteur), &c, 1);
  }
}

template <class F>
F Suivante(const char* ANom)
{
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, ANom));
}
}  // namespace

extern "C"
{
  struct SDL_Renderer;
  struct SDL_Window;

  void SDL_RenderPresent(SDL_Renderer* ARendu)
  {
    static auto LSuivante = Suivante<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    LSuivante(ARendu);
    SignalerPremierePresentation();
  }

  int SDL_UpdateWindowSurface(SDL_Window* AFenetre)
  {
    static auto LSuivante = Suivante<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
    const int LResultat = LSuivante(AFenetre);
    SignalerPremierePresentation();
    return LResultat;
  }
}
