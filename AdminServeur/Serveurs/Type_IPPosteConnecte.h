#pragma once
// The workstations that a server's TCP security layer has seen, with their blacklisting state,
// and the table the security panel fills from GetListePostesConnectes and walks in the order the
// user chose.
//
//   IPtr<IInterface> LGarde;
//   TXiIPPosteConnecte* LPostes = Creer<TXiIPPosteConnecte>();  LGarde = LPostes;
//   for (const TypeIPPosteConnecte& P : LService->GetListePostesConnectes()) LPostes->AjouterArticle(P);
//   TIterateurXiType<TypeIPPosteConnecte> it;
//   for (it.Init(LPostes->GetIndexSelonTri(3)); it.Suivant();) ...   // non-blacklisted first

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Xi/Xi.h"
#include "Plateforme/Rtti/Rtti.h"

struct TypeIPPosteConnecte
{
  std::vector<uint8_t> IP;
  std::string IdentifiantMachine;
  bool EnBlackListe = false;
  uint32_t NombreSuspension = 0;
  uint32_t PointBlackList = 0;
  int64_t TickcountDernierEvenement = 0;

  TypeIPPosteConnecte Copie() const { return *this; }
};
VN_RECORD(TypeIPPosteConnecte, VN_CHAMP(IP), VN_CHAMP(IdentifiantMachine), VN_CHAMP(EnBlackListe), VN_CHAMP(NombreSuspension),
          VN_CHAMP(PointBlackList), VN_CHAMP(TickcountDernierEvenement));

using TIPPostesConnectesDynArray = std::vector<TypeIPPosteConnecte>;

// Addresses by length first, then bytes; machine identifiers in the user's locale, case-sensitive.
int32_t ComparerAdressesPostes(const TypeIPPosteConnecte& A, const TypeIPPosteConnecte& B);

class TXiIPPosteConnecte : public TXi<TypeIPPosteConnecte>
{
  VN_CLASSE(TXiIPPosteConnecte, TXi<TypeIPPosteConnecte>)
public:
  TXiIPPosteConnecte();

  // 1 by last event, 2 by address (unique), 3 by blacklisting, 4 by suspensions; nil otherwise.
  TIndexComparaison<TypeIPPosteConnecte>* GetIndexSelonTri(uint8_t ASelecteur) const;

  TIndexComparaison<TypeIPPosteConnecte>* IndexParAdresse() const { return FIndexParAdresse; }

  // The comparisons of the four orders; ALevel 1 or 2 stops after that many keys.
  static int32_t ComparerParAdresse(const TypeIPPosteConnecte& A, const TypeIPPosteConnecte& B, int32_t ALevel);
  static int32_t ComparerParDernierEvenement(const TypeIPPosteConnecte& A, const TypeIPPosteConnecte& B, int32_t ALevel);
  static int32_t ComparerParBlackListe(const TypeIPPosteConnecte& A, const TypeIPPosteConnecte& B, int32_t ALevel);
  static int32_t ComparerParSuspensions(const TypeIPPosteConnecte& A, const TypeIPPosteConnecte& B, int32_t ALevel);

private:
  // Hooks of the table, freed with it.
  TIndexComparaison<TypeIPPosteConnecte>* FIndexParAdresse = nullptr;
  TIndexComparaison<TypeIPPosteConnecte>* FIndexParDernierEvenement = nullptr;
  TIndexComparaison<TypeIPPosteConnecte>* FIndexParBlackListe = nullptr;
  TIndexComparaison<TypeIPPosteConnecte>* FIndexParSuspensions = nullptr;
};
