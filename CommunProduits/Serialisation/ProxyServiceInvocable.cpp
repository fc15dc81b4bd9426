#include "CommunProduits/Serialisation/ProxyServiceInvocable.h"

#include <algorithm>

#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "Plateforme/Systeme/Flux.h"

void TProxyServiceInvocable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TObjetSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireGuid(FGuidService);
  AFormateur->EcrireBooleen(FAsynchronePossible);
}

void TProxyServiceInvocable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TObjetSerialisable::Deserialiser(AFormateur, AFormat);
  FGuidService = AFormateur->LireGuid();
  FAsynchronePossible = AFormateur->LireBooleen();
}

void TProxyServiceInvocable::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  AFormateur->EcrireDebutSection("Classe");
  AFormateur->EcrireChaine(ClassName());
  AFormateur->EcrireFinSection();
  AFormateur->EcrireDebutSection("Service");
  AFormateur->EcrireGuid(FGuidService);
  AFormateur->EcrireFinSection();
  AFormateur->EcrireDebutSection("AsynchronePossible");
  AFormateur->EcrireBooleen(FAsynchronePossible);
  AFormateur->EcrireFinSection();
}

IPtr<IProxyServiceInvocable> TListeProxiesServicesInvocables::GetProxy(const TGUID& AGuidService) const
{
  auto it = FProxies.find(AGuidService);
  if (it == FProxies.end())
    throw EProxyNonRecense_GraveNePasIgnorer(ProxyServiceInvocable_RS_ProxyIntrouvable_S, {AGuidService.Texte()});
  return it->second;
}

void TListeProxiesServicesInvocables::SetProxy(const TGUID& AGuidService, const IPtr<IProxyServiceInvocable>& AProxy)
{
  if (!AProxy) {
    FProxies.erase(AGuidService);
    FOrdre.erase(std::remove(FOrdre.begin(), FOrdre.end(), AGuidService), FOrdre.end());
    return;
  }
  if (FProxies.insert_or_assign(AGuidService, AProxy).second)
    FOrdre.push_back(AGuidService);
}

void TListeProxiesServicesInvocables::AjouterProxy(const IPtr<IProxyServiceInvocable>& AProxy)
{
  SetProxy(AProxy->GetGuidService(), AProxy);
}

bool TListeProxiesServicesInvocables::TryGetServiceDeGuid(const TGUID& AGuidService, IPtr<IInterface>& AService) const
{
  auto it = FProxies.find(AGuidService);
  if (it == FProxies.end())
    return false;
  IPtr<IInterface> LCandidat = it->second->GetImplementation();
  if (!LCandidat)
    LCandidat = IPtr<IInterface>(it->second.get());
  IPtr<IInterface> LService;
  if (LCandidat->QueryInterface(AGuidService, LService.Sortie()) != S_OK || !LService)
    return false;
  AService = LService;
  return true;
}

IPtr<IInterface> TListeProxiesServicesInvocables::GetServiceDeGuid(const TGUID& AGuidService) const
{
  IPtr<IInterface> LService;
  if (!TryGetServiceDeGuid(AGuidService, LService))
    throw EProxyNonRecense_GraveNePasIgnorer(ProxyServiceInvocable_RS_ProxyIntrouvable_S, {AGuidService.Texte()});
  return LService;
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(int32_t ATypeDeClient) const
{
  TypeTableauProxies LRes;
  for (const TGUID& LGuid : FOrdre) {
    const auto& LProxy = FProxies.at(LGuid);
    if ((LProxy->GetOptions() & ATypeDeClient) != 0)
      LRes.push_back(LProxy);
  }
  return LRes;
}

TBytes TListeProxiesServicesInvocables::InvoquerService(const TGUID& AGuidService, int32_t AIndiceMethode, const TBytes& AParametres,
                                                        const TBytes& ADonneesAnnexes,
                                                        const IPtr<IGestionDonneesAnnexes>& AGestionDonneesAnnexes,
                                                        const IPtr<IContexteSerialisation>& AContexte, int32_t AAutorisations)
{
  IPtr<IProxyServiceInvocable> LProxy = GetProxy(AGuidService);
  IPtr<ITransactionBackendServices> LPortee;
  if (AGestionDonneesAnnexes && (AAutorisations & AutorisationSansDonneesAnnexes) == 0) {
    TBytesStream LFlux(ADonneesAnnexes);
    TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
    AGestionDonneesAnnexes->LireDonneesAnnexes(LPortee, LFormateur.CommeFormatter(), AAutorisations);
  }
  auto Journaliser = [&](const std::exception& e) {
    if (FJournalInvocations)
      FJournalInvocations->JournaliserException(e, AGuidService, AIndiceMethode, AAutorisations);
  };
  if (LPortee) {
    try {
      LPortee->Commencer(FJournalInvocations);
    } catch (const std::exception& e) {
      Journaliser(e);
      throw;
    }
  }
  TBytes LReponse;
  try {
    LReponse = LProxy->ExecuterAppel(AIndiceMethode, AContexte, AParametres, AAutorisations, FJournalInvocations);
  } catch (const std::exception& e) {
    Journaliser(e);
    if (LPortee)
      LPortee->Terminer(false);
    throw;
  }
  if (LPortee)
    LPortee->Terminer(true);
  return LReponse;
}
