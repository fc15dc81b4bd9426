#include "CommunProduits/Serialisation/InvocateurMultiple.h"

#include <algorithm>

void TPileInvocationsMultiples::Traiter()
{
  while (!FInvocations.empty()) {
    TInvocationMultiple LInvocation = std::move(FInvocations.front());
    FInvocations.pop_front();
    if (LInvocation.Exception && *LInvocation.Exception)
      continue;
    try {
      LInvocation.Service->Transmettre(LInvocation.Abonne.get(), LInvocation.IndiceMethode, LInvocation.Arguments);
    } catch (...) {
      if (LInvocation.Exception)
        *LInvocation.Exception = std::current_exception();
    }
  }
}

TObjInvocateurMultipleInterface::TObjInvocateurMultipleInterface(const IPtr<IInfoServiceInvocable>& AInfo,
                                                                 TypeGestionExceptionInvocationMultiple AGestionException,
                                                                 std::shared_ptr<TPileInvocationsMultiples> APile)
    : TObjetInterfacable(true),
      FInfo(AInfo),
      FGestionException(AGestionException),
      FPile(APile ? std::move(APile) : std::make_shared<TPileInvocationsMultiples>())
{
  FDeclare = ServiceInvocableDeclare(AInfo->GetGuidService());
  if (!FDeclare)
    throw Exception(Format(ConcentrateurDInterface_RS_ServiceNonDeclare_S, {AInfo->GetGuidService().Texte()}));
  FConcentrateur.reset(FDeclare->CreerConcentrateur(this));
}

TObjInvocateurMultipleInterface::~TObjInvocateurMultipleInterface() = default;

IPtr<IInterface> TObjInvocateurMultipleInterface::GetInvocateurMultiple() { return IPtr<IInterface>(FConcentrateur->GetInterface()); }

bool TObjInvocateurMultipleInterface::ChercherInterface(const TGUID& AIID, void** AObj)
{
  return TObjetInterfacable::ChercherInterface(AIID, AObj) ||
    DonnerInterfaceConcentrateur(FConcentrateur.get(), FInfo->GetGuidService(), AIID, AObj);
}

IPtr<IInterface> TObjInvocateurMultipleInterface::InterfaceDe(const IPtr<IInterface>& AAbonne) const
{
  IPtr<IInterface> LInterface;
  if (AAbonne)
    AAbonne->QueryInterface(FInfo->GetGuidService(), LInterface.Sortie());
  return LInterface;
}

bool TObjInvocateurMultipleInterface::Abonner(const IPtr<IInterface>& AAbonne, bool AEnTete)
{
  IPtr<IInterface> LInterface = InterfaceDe(AAbonne);
  if (!LInterface || std::find(FAbonnes.begin(), FAbonnes.end(), LInterface) != FAbonnes.end())
    return false;
  FAbonnes.insert(AEnTete ? FAbonnes.begin() : FAbonnes.end(), LInterface);
  return true;
}

bool TObjInvocateurMultipleInterface::Desabonner(const IPtr<IInterface>& AAbonne)
{
  auto it = std::find(FAbonnes.begin(), FAbonnes.end(), InterfaceDe(AAbonne));
  if (it == FAbonnes.end())
    return false;
  FAbonnes.erase(it);
  return true;
}

void TObjInvocateurMultipleInterface::TraiterAppel(int32_t AIndiceMethode, void* const* AArguments)
{
  IPtr<IAvecInfoServiceInvocable> LGarde(this);
  if (FSuspension != 0)
    return;
  std::exception_ptr LException;
  // Copied: subscribers may subscribe or leave during the call.
  for (const IPtr<IInterface>& LAbonne : std::vector<IPtr<IInterface>>(FAbonnes))
    FPile->Ajouter({LAbonne, AIndiceMethode, AArguments, FGestionException == geiAbandonner ? &LException : nullptr, FDeclare});
  FPile->Traiter();
  if (LException)
    std::rethrow_exception(LException);
}

IPtr<TObjInvocateurMultipleInterface> TGestionnaireInvocateursMultiples::GetInvocateurParInfo(const IPtr<IInfoServiceInvocable>& AInfo)
{
  auto it = FParGuid.find(AInfo->GetGuidService());
  if (it != FParGuid.end())
    return it->second;
  IPtr<TObjInvocateurMultipleInterface> LInvocateur(Creer<TObjInvocateurMultipleInterface>(AInfo, FGestionException));
  FParGuid.emplace(AInfo->GetGuidService(), LInvocateur);
  return LInvocateur;
}
