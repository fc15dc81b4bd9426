#include "CommunProduits/Fondation/TracePngEcran.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "CommunProduits/Fondation/OptionsDeveloppeur.h"

namespace
{
// The controls report from the main thread; the lock only makes a stray report from another
// thread harmless, and is taken only while the option is on.
std::mutex GVerrou;
std::map<TDebuggerListeImage::TDebugType, TypeEnsemble<std::string>> GUtilisations;
// The table the names were read from, held so that another registered one is told apart.
IPtr<ITableNomsGlyphes> GTableLue;
std::unique_ptr<std::vector<TypeNomGlyphe>> GNomsGlyphes;

void EnregistrerUtilisation(TDebuggerListeImage::TDebugType AGenre, const std::string& ATexte)
{
  if (!EspionStructureVarne() || ATexte.empty() || (ATexte.size() == 1 && ATexte[0] == '\0'))
    return;
  std::lock_guard LVerrou(GVerrou);
  GUtilisations[AGenre].Inclure(ATexte);
}
}  // namespace

void TDebuggerListeImage::Reset()
{
  std::lock_guard LVerrou(GVerrou);
  GUtilisations.clear();
}

void TDebuggerListeImage::TraceImgRessource(const std::string& AImgRes) { EnregistrerUtilisation(dtPng, AImgRes); }

void TDebuggerListeImage::TraceTexteBrut(const std::string& ATexte) { EnregistrerUtilisation(dtTextBrut, ATexte); }

void TDebuggerListeImage::TraceGlyvoFontChar(const std::string& AChars) { EnregistrerUtilisation(dtGlyvoChar, AChars); }

std::map<TDebuggerListeImage::TDebugType, TypeEnsemble<std::string>> TDebuggerListeImage::Utilisations()
{
  std::lock_guard LVerrou(GVerrou);
  return GUtilisations;
}

const std::vector<TypeNomGlyphe>& TDebuggerListeImage::NomsGlyphes()
{
  IPtr<ITableNomsGlyphes> LTable = TServiceInscrit<ITableNomsGlyphes>::Courant();
  std::lock_guard LVerrou(GVerrou);
  if (!LTable) {
    static const std::vector<TypeNomGlyphe> CAucun;
    return CAucun;
  }
  if (!GNomsGlyphes || LTable.get() != GTableLue.get()) {
    GNomsGlyphes = std::make_unique<std::vector<TypeNomGlyphe>>(LTable->NomsGlyphes());
    GTableLue = LTable;
  }
  return *GNomsGlyphes;
}

void TDebuggerListeImage::Finaliser()
{
  std::lock_guard LVerrou(GVerrou);
  GUtilisations.clear();
  GNomsGlyphes.reset();
  GTableLue = nullptr;
}
