#pragma once
// A list manager of support accesses for the tests: it puts its rows in the table, remembers the
// revocation flag it was asked to fill with and what each apply received (the ticked
// identifiers, the days and the ticket).

#include <optional>
#include <vector>

#include "AdminServeur/Assistance/FicheListeTokenSAV.h"
#include "Plateforme/Systeme/Exception.h"

class TGestionnaireListeTokenSAVEssai : public TObjetInterfacable, public IGestionnaireListeTokenSAV
{
  VN_CLASSE(TGestionnaireListeTokenSAVEssai, TObjetInterfacable, IGestionnaireListeTokenSAV)
public:
  struct TApplication
  {
    std::vector<uint32_t> Coches;
    std::optional<TypeAttributionTokenSAV> Attribution;
  };

  void Remplir(TTableAffTokenSAV* ATable, bool ARevocation) override
  {
    Revocations.push_back(ARevocation);
    if (!ErreurRemplir.empty()) {
      // One row reaches the table before the failure.
      if (!Lignes.empty())
        (void)ATable->Ajouter(Lignes.front());
      throw Exception(ErreurRemplir);
    }
    for (const TypeTokenSAV& LLigne : Lignes)
      (void)ATable->Ajouter(LLigne);
  }
  void Appliquer(TTableAffTokenSAV* ATable, const std::optional<TypeAttributionTokenSAV>& AAttribution) override
  {
    Applications.push_back({ATable->NumerosCoches(), AAttribution});
    if (!ErreurAppliquer.empty())
      throw Exception(ErreurAppliquer);
  }
  bool EstDisponible() override { return Disponible; }

  std::vector<TypeTokenSAV> Lignes;
  bool Disponible = true;
  std::string ErreurRemplir;  // not empty: the filling fails with it
  std::string ErreurAppliquer;
  std::vector<bool> Revocations;
  std::vector<TApplication> Applications;
};

// Three accesses ending on three days of 2026.
inline std::vector<TypeTokenSAV> TroisAccesTokenSAV()
{
  TypeTokenSAV a, b, c;
  a.Numero = 11, a.GenreRessource = "Professeur", a.Nom = "Martin", a.Prenom = "Claire", a.Droits = "Consultation";
  a.DateFinValidite = 46030;  // 8 January 2026
  b.Numero = 22, b.GenreRessource = "Élève", b.Nom = "Bernard", b.Prenom = "Lucas", b.Droits = "Modification";
  b.DateFinValidite = 46010;
  c.Numero = 33, c.GenreRessource = "Personnel", c.Nom = "Durand", c.Prenom = "Amélie", c.Droits = "Administration";
  c.DateFinValidite = 46050;
  return {a, b, c};
}
