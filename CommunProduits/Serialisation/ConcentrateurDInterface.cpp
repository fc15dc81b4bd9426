#include "CommunProduits/Serialisation/ConcentrateurDInterface.h"

#include <mutex>
#include <unordered_map>

#include "Plateforme/Systeme/Exception.h"

bool DonnerInterfaceConcentrateur(TInterfaceConcentrateur* AConcentrateur, const TGUID& AGuid, const TGUID& AIID, void** AObj)
{
  if (!AConcentrateur || AIID != AGuid)
    return false;
  IInterface* LInterface = AConcentrateur->GetInterface();
  LInterface->_AddRef();
  *AObj = LInterface;
  return true;
}

void TExecutionAppel::LireEntrees(void* const* AArguments)
{
  for (int32_t i = 0; i < FMethode->GetNombreParametres(); ++i) {
    TInfoParametreServiceInvocable& p = FMethode->GetParametre(i);
    if (ContientMode(p.Modes, mpEntrant))
      p.GetSerialisateur()->DeserialiserValeur(AArguments[i], FFormateur, FFormat, false);
  }
}

void TExecutionAppel::EcrireSorties(void* const* AArguments)
{
  TStream* LFlux = FFormateur->GetFlux();
  LFlux->SetSize(0);
  LFlux->SetPosition(0);
  for (int32_t i = FMethode->GetNombreParametres() - 1; i >= 0; --i) {
    TInfoParametreServiceInvocable& p = FMethode->GetParametre(i);
    if (ContientMode(p.Modes, mpSortant))
      p.GetSerialisateur()->SerialiserValeur(AArguments[i], FFormateur, FFormat, p.EstEntreeSortie());
  }
}

void TExecutionAppel::Liberer(void* const* AArguments) noexcept
{
  for (int32_t i = FMethode->GetNombreParametres() - 1; i >= 0; --i) {
    TInfoParametreServiceInvocable& p = FMethode->GetParametre(i);
    try {
      p.GetSerialisateur()->ViderValeur(AArguments[i], !p.NePasLibererLaValeur);
    } catch (...) {
      // A destructor that raises while the call unwinds loses its object, not the call.
    }
  }
}

namespace
{

std::mutex& VerrouServices()
{
  static std::mutex LVerrou;
  return LVerrou;
}

std::unordered_map<TGUID, TServiceInvocableDeclare>& ServicesDeclares()
{
  static std::unordered_map<TGUID, TServiceInvocableDeclare> LServices;
  return LServices;
}

}  // namespace

void DeclarerServiceInvocable(const TServiceInvocableDeclare& AService)
{
  std::lock_guard LVerrou(VerrouServices());
  ServicesDeclares().emplace(AService.Guid, AService);
}

const TServiceInvocableDeclare* ServiceInvocableDeclare(const TGUID& AGuid)
{
  std::lock_guard LVerrou(VerrouServices());
  auto it = ServicesDeclares().find(AGuid);
  return it == ServicesDeclares().end() ? nullptr : &it->second;
}

IPtr<IInfoServiceInvocable> DecrireServiceDeclare(const TGUID& AGuid, int32_t AAutorisationsSpeciales)
{
  const TServiceInvocableDeclare* LService = ServiceInvocableDeclare(AGuid);
  if (!LService)
    throw Exception(Format(ConcentrateurDInterface_RS_ServiceNonDeclare_S, {AGuid.Texte()}));
  return LService->Decrire(AAutorisationsSpeciales);
}
