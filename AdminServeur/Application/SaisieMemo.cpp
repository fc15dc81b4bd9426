/*
 * Holds one dialog function for the whole program and forwards both SaisirMemo forms to it.
 */
#include "AdminServeur/Application/SaisieMemo.h"

namespace
{
TypeSaisieMemo& SaisieInstallee()
{
  // Built on first use, so installing works even during another module's static initialisation.
  static TypeSaisieMemo GSaisie;
  return GSaisie;
}
}  // namespace

void InstallerSaisieMemo(TypeSaisieMemo ASaisie) { SaisieInstallee() = std::move(ASaisie); }

bool SaisieMemoInstallee() { return static_cast<bool>(SaisieInstallee()); }

bool SaisirMemo(const std::string& ATitre, const std::string& ALibelle, int32_t ALongueurMax, std::string& ATexte, bool& AModifie,
                bool AModifiable, const std::string& AAide, bool AEntreeRetourLigne)
{
  AModifie = false;
  // A copy, so that an installation made while the dialog runs does not destroy the running
  // function.
  const TypeSaisieMemo LSaisie = SaisieInstallee();
  return LSaisie && LSaisie(ATitre, ALibelle, ALongueurMax, ATexte, AModifie, AModifiable, AAide, AEntreeRetourLigne);
}

bool SaisirMemo(const std::string& ATitre, const std::string& ALibelle, int32_t ALongueurMax, std::string& ATexte, bool AModifiable,
                const std::string& AAide, bool AEntreeRetourLigne)
{
  bool LModifie = false;
  return SaisirMemo(ATitre, ALibelle, ALongueurMax, ATexte, LModifie, AModifiable, AAide, AEntreeRetourLigne);
}
