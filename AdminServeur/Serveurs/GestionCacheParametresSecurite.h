#pragma once
// The last values that a managed server's TCP security service gave: security level, filtering
// options, the nine address lists, the consistency flag, the workstations seen over TCP and the
// saturation dates. The security pages read them from here; the settings page also reaches the
// service through the cache when it saves. The cache does not know how to reach the server: a
// descendant gives the interlocutor (TGestionASCacheParametresSecurite for a managed server).
//
//   TGestionCacheParametresSecurite* LCache = LServeur->Get_<TGestionCacheParametresSecurite>();
//   LCache->Relire();                                   // a failing remote call reaches the caller
//   for (const TypeIPPosteConnecte& P : LCache->GetListePostesConnectes()) ...
//   if (LCache->EffacerBlackList()) ...                 // false: not cleared (a failure was shown)
//
// Main thread only.

#include <cstdint>
#include <vector>

#include "AdminServeur/Serveurs/Type_SecuriteServeurTCP.h"
#include "CommunProduits/Fondation/I_Actualisable.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/I_Interlocuteur.h"

// Declared only: the service's header brings the Xi tables (the workstations' table), which the
// managed-server classes that include this header do not need. Callers of TryGetService and
// GetListePostesConnectes include I_ServiceSecuriteServeurTCP.h.
struct IServiceSecuriteServeurTCP;
struct TypeIPPosteConnecte;

class TGestionCacheParametresSecurite : public TObjetInterfacable, public IActualisable
{
  VN_CLASSE(TGestionCacheParametresSecurite, TObjetInterfacable, IActualisable)
public:
  // ALibererAZero false for a cache that its owner frees (an entity's adapter).
  explicit TGestionCacheParametresSecurite(bool ALibererAZero = true);
  ~TGestionCacheParametresSecurite() override;

  // The interlocutor through which the server is reached; false (and nil) when there is none.
  virtual bool GetInterlocuteur(IPtr<IInterlocuteur>& AInterlocuteur) = 0;
  // The proxy of the server's security service; false and nil without an interlocutor or when
  // the interlocutor's proxies do not hold it.
  [[nodiscard]] bool TryGetService(IPtr<IServiceSecuriteServeurTCP>& AService);

  // Reads the parameters, then the workstations, then the saturation dates, each replacing its
  // values as a whole once the call has answered. A failing call reaches the caller: what was
  // read before it stays, the rest keeps its previous values. Without the service nothing changes.
  void Relire();
  void Actualiser() override { Relire(); }

  // Releases the suspended addresses on the server, then re-reads. The failure of either call is
  // shown in a warning box (the server's text, no title) and the cache keeps the values it had
  // before the failing call. True when the server cleared them, even if the re-read then failed;
  // false when it refused or could not be reached, and without the service (nothing shown then).
  bool EffacerBlackList();

  void LireParametres(int32_t& ANiveauSecurite, bool& AFiltrageDesApplications, bool& AGererParInterdiction,
                      TypeParametreInterdictionApplication& AInterdictionApplication, TypeBlocsIpBlacklistage& ABlocsIpBlacklistage,
                      bool& AConsistant) const;
  int32_t GetNiveauSecurite() const { return FNiveauSecurite; }
  bool GetConsistant() const { return FConsistant; }
  const std::vector<TypeIPPosteConnecte>& GetListePostesConnectes() const { return FListePostesConnectes; }
  const std::vector<double>& GetDatesSaturation() const { return FDatesSaturation; }

private:
  int32_t FNiveauSecurite = 0;
  bool FFiltrageDesApplications = false;
  bool FGererParInterdiction = false;
  TypeParametreInterdictionApplication FInterdictionApplication;
  TypeBlocsIpBlacklistage FBlocsIpBlacklistage;
  bool FConsistant = false;
  std::vector<TypeIPPosteConnecte> FListePostesConnectes;
  std::vector<double> FDatesSaturation;
};
