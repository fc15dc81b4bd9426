#include "CommunProduits/Fondation/ClasseFinalisable.h"

#include <vector>

#include "Plateforme/Systeme/Exception.h"

VN_RESOURCESTRING(ClasseFinalisable_RS_FinaliserAbstrait, "Erreur interne : Finaliser n'est pas implémenté par cette classe.");

namespace
{
using TListe = std::vector<TypeClasseFinalisable>;

// Registrations of the early and late kinds happen on the main thread.
TListe GListePrecoce;
TListe GListeTardive;
thread_local TListe GListeThread;

// A finaliser that keeps registering classes stops the finalisation of its list past this.
constexpr int CMaxReallongements = 100;

TListe* Liste(TypeGenreClasseFinalisable AGenre)
{
  switch (AGenre) {
    case cfFinalisationPrecoce: return &GListePrecoce;
    case cfFinalisationTardive: return &GListeTardive;
    case cfFinalisationThread: return &GListeThread;
  }
  return nullptr;
}

void FinaliserListe(TListe& AListe)
{
  int LReallongements = 0;
  while (!AListe.empty()) {
    TypeClasseFinalisable LClasse = AListe.back();
    AListe.pop_back();
    size_t LTaille = AListe.size();
    try {
      LClasse->Finaliser();
    } catch (...) {}
    if (AListe.size() > LTaille && ++LReallongements > CMaxReallongements)
      return;
  }
}
}  // namespace

void TClasseFinalisable::Finaliser() { throw EAbstractError(ClasseFinalisable_RS_FinaliserAbstrait.Texte()); }

void TClasseFinalisable::EnregistrerFinalisation(TypeClasseFinalisable AClasse, TypeGenreClasseFinalisable AGenre)
{
  if (TListe* LListe = Liste(AGenre))
    LListe->push_back(AClasse);
}

void TClasseFinalisable::FinaliserTout(TypeGenreClasseFinalisable AGenre)
{
  switch (AGenre) {
    case cfFinalisationPrecoce:
      FinaliserListe(GListePrecoce);
      FinaliserListe(GListeThread);
      break;
    case cfFinalisationTardive:
      FinaliserListe(GListePrecoce);
      FinaliserListe(GListeThread);
      FinaliserListe(GListeTardive);
      break;
    case cfFinalisationThread: FinaliserListe(GListeThread); break;
  }
}

void TClasseFinalisable::ViderListes()
{
  GListePrecoce.clear();
  GListeTardive.clear();
  GListeThread.clear();
}

size_t TClasseFinalisable::NombreEnregistrees(TypeGenreClasseFinalisable AGenre)
{
  TListe* LListe = Liste(AGenre);
  return LListe ? LListe->size() : 0;
}
