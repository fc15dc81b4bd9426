#include "Plateforme/Systeme/Aleatoire.h"

#include <sys/random.h>

#include <cerrno>

#include "Plateforme/Systeme/Exception.h"

void RemplirAleatoire(void* ATampon, size_t ATaille)
{
  auto* LOctets = static_cast<unsigned char*>(ATampon);
  while (ATaille > 0) {
    ssize_t LLus = getrandom(LOctets, ATaille, 0);
    if (LLus < 0) {
      if (errno == EINTR)
        continue;
      LeverErreurSysteme("getrandom", errno);
    }
    LOctets += LLus;
    ATaille -= static_cast<size_t>(LLus);
  }
}
