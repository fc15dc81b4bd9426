#pragma once
// The databases opened last, as whoever keeps that list registers it in the process-wide
// extension registry, and the file name a database chooser starts from.
//
//   std::string LDepart = NomFichierInitialBase(".vnb", "Brevane/", true);   // "" when nothing fits

#include <cstdint>
#include <string>

#include "Plateforme/Systeme/Interface.h"

enum TypeEvenementBasesOuvertes : uint8_t { evt_ChangementOrdre, evt_ChangementNbBases };

// What the session model reads of the list; its keeper offers more.
struct IGestionDernieresBasesOuvertes : IInterface
{
  VN_IID(IGestionDernieresBasesOuvertes, "{3B41BAAA-565D-4993-88D8-17DA76E853AB}");
  virtual int32_t GetNombreBases() = 0;
  // The path of the entry at AIndice, 0 being the most recent.
  virtual std::string GetCheminBase(int32_t AIndice) = 0;
};

[[nodiscard]] bool TryGetGestionDernieresBasesOuvertes(IPtr<IGestionDernieresBasesOuvertes>& AGestion);

// The most recent database when it fits AExtension (".vnb", dot included), else "*" + AExtension
// in its folder, in the user's documents (ASousChemin below them, "/"-ended) or alone. A
// defaulted name becomes empty with AVideSiDefaut.
std::string NomFichierInitialBase(const std::string& AExtension, const std::string& ASousChemin, bool AVideSiDefaut);
// The user's documents folder, "/"-ended: $XDG_DOCUMENTS_DIR, else $HOME/Documents/.
std::string DossierDocumentsUtilisateur();
