/*
 * Holds a local copy of a server's TCP security data, so that the getters answer without a remote
 * call. Relire and EffacerBlackList both start with TryGetService, which asks the descendant for
 * the interlocutor and searches its proxies. Until a first read succeeds, the fields keep their
 * initial values: level 0, flags false, empty lists of workstations and dates.
 */
#include "AdminServeur/Serveurs/GestionCacheParametresSecurite.h"

#include <utility>

#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "AdminServeur/Serveurs/I_ServiceSecuriteServeurTCP.h"
#include "CommunProduits/Serialisation/ProxyServiceInvocable.h"

TGestionCacheParametresSecurite::TGestionCacheParametresSecurite(bool ALibererAZero) : TObjetInterfacable(ALibererAZero) {}

TGestionCacheParametresSecurite::~TGestionCacheParametresSecurite() = default;

bool TGestionCacheParametresSecurite::TryGetService(IPtr<IServiceSecuriteServeurTCP>& AService)
{
  // Cleared first, so that each false return leaves the caller with a null pointer and not an
  // earlier service.
  AService = nullptr;
  IPtr<IInterlocuteur> LInterlocuteur;
  if (!GetInterlocuteur(LInterlocuteur) || !LInterlocuteur)
    return false;
  TListeProxiesServicesInvocables* LProxies = LInterlocuteur->GetListeProxies();
  IPtr<IInterface> LService;
  if (!LProxies || !LProxies->TryGetServiceDeGuid(IServiceSecuriteServeurTCP::IID, LService) || !LService)
    return false;
  // The cast relies on the lookup just above having used the IID of this same interface; the two
  // must change together.
  AService = IPtr<IServiceSecuriteServeurTCP>(static_cast<IServiceSecuriteServeurTCP*>(LService.get()));
  return true;
}

void TGestionCacheParametresSecurite::Relire()
{
  IPtr<IServiceSecuriteServeurTCP> LService;
  if (!TryGetService(LService))
    return;

  // Into locals first: a call that fails half-way through its answer changes nothing.
  int32_t LNiveau = 0;
  bool LFiltrage = false, LParInterdiction = false, LConsistant = false;
  TypeParametreInterdictionApplication LInterdiction;
  TypeBlocsIpBlacklistage LBlocs;
  LService->GetParametres(LNiveau, LFiltrage, LParInterdiction, LInterdiction, LBlocs, LConsistant);
  FNiveauSecurite = LNiveau;
  FFiltrageDesApplications = LFiltrage;
  FGererParInterdiction = LParInterdiction;
  FInterdictionApplication = LInterdiction;
  FBlocsIpBlacklistage = std::move(LBlocs);
  FConsistant = LConsistant;

  // These are two further calls after GetParametres, so the three answers are not one snapshot:
  // the server may change between them.
  FListePostesConnectes = LService->GetListePostesConnectes();
  FDatesSaturation = LService->GetDatesSaturation();
}

bool TGestionCacheParametresSecurite::EffacerBlackList()
{
  IPtr<IServiceSecuriteServeurTCP> LService;
  // Relire looks the service up again for itself. If it has gone by then, the re-read does nothing
  // and the result is still true.
  if (!TryGetService(LService))
    return false;
  bool LEfface = false;
  try {
    LService->EffacerBlackList();
    // Set between the two calls: placed after Relire, a failed re-read would be reported as a
    // failed clearing.
    LEfface = true;
    Relire();
  } catch (const Exception& E) {
    (void)AfficherAvertissement(E.Message);
  }
  return LEfface;
}

void TGestionCacheParametresSecurite::LireParametres(int32_t& ANiveauSecurite, bool& AFiltrageDesApplications, bool& AGererParInterdiction,
                                                     TypeParametreInterdictionApplication& AInterdictionApplication,
                                                     TypeBlocsIpBlacklistage& ABlocsIpBlacklistage, bool& AConsistant) const
{
  // The six values come from one GetParametres answer, since Relire stores them together with no
  // remote call in between.
  ANiveauSecurite = FNiveauSecurite;
  AFiltrageDesApplications = FFiltrageDesApplications;
  AGererParInterdiction = FGererParInterdiction;
  AInterdictionApplication = FInterdictionApplication;
  ABlocsIpBlacklistage = FBlocsIpBlacklistage;
  AConsistant = FConsistant;
}
