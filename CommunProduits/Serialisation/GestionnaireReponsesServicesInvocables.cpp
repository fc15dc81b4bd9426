/*
 * Keeps the subscribers of pending calls in a map by call number and passes each answer, exception
 * or abandon to the right one. A final event removes the entry before the subscriber is told, then
 * closes with SurFin. Events for an unknown number are ignored, so a late or repeated answer does
 * nothing.
 */
#include "CommunProduits/Serialisation/GestionnaireReponsesServicesInvocables.h"

#include <limits>

int32_t TGestionnaireReponsesServicesInvocables::EnregistrerAbonne(const IPtr<IAbonneReponseServiceInvocable>& AAbonne)
{
  // After a wrap a long call may still wait under a small number: it keeps it.
  do {
    // Tested before the increment, which would overflow: after 2147483647 comes 1, or 2 if 1 is
    // still pending.
    if (FDernierNumero == std::numeric_limits<int32_t>::max())
      FDernierNumero = 0;
    ++FDernierNumero;
  } while (FAbonnes.count(FDernierNumero) != 0);
  FAbonnes.emplace(FDernierNumero, AAbonne);
  FNumerosRecents.push_back(FDernierNumero);
  return FDernierNumero;
}

void TGestionnaireReponsesServicesInvocables::AbandonnerNumerosRecents(const std::string& AMessage)
{
  std::vector<int32_t> LNumeros;
  // Emptied before subscribers are called, so numbers they register meanwhile go into a new list.
  // Numbers already answered are no longer in the map, and Abandonner skips them.
  LNumeros.swap(FNumerosRecents);
  for (int32_t n : LNumeros)
    Abandonner(n, true, AMessage);
}

void TGestionnaireReponsesServicesInvocables::SurReponse(int32_t ANumeroAppel, int32_t AIndice,
                                                         const IPtr<IContexteSerialisation>& AContexte, const TBytes& AOctets,
                                                         int32_t AAutorisations)
{
  auto it = FAbonnes.find(ANumeroAppel);
  if (it == FAbonnes.end())
    return;
  // This copy keeps the subscriber alive once its map entry is erased.
  IPtr<IAbonneReponseServiceInvocable> LAbonne = it->second;
  if (AIndice != -1) {
    // A callback invocation: the number stays registered.
    LAbonne->SurReponse(AIndice, AContexte, AOctets, AAutorisations);
    return;
  }
  FAbonnes.erase(it);
  LAbonne->SurReponse(AIndice, AContexte, AOctets, AAutorisations);
  LAbonne->SurFin(false, std::string());
}

void TGestionnaireReponsesServicesInvocables::SurException(int32_t ANumeroAppel, std::exception_ptr AException)
{
  auto it = FAbonnes.find(ANumeroAppel);
  if (it == FAbonnes.end())
    return;
  IPtr<IAbonneReponseServiceInvocable> LAbonne = it->second;
  FAbonnes.erase(it);
  LAbonne->SurException(AException);
  LAbonne->SurFin(false, std::string());
}

void TGestionnaireReponsesServicesInvocables::Abandonner(int32_t ANumeroAppel, bool AAvecErreur, const std::string& AMessage)
{
  if (ANumeroAppel == 0) {
    // Number 0 stands for all calls. The map is detached first, so a subscriber that registers a
    // new call from SurFin neither disturbs this loop nor is ended by it.
    auto LAbonnes = std::move(FAbonnes);
    FAbonnes.clear();
    for (auto& [n, LAbonne] : LAbonnes)
      LAbonne->SurFin(AAvecErreur, AMessage);
    return;
  }
  auto it = FAbonnes.find(ANumeroAppel);
  if (it == FAbonnes.end())
    return;
  IPtr<IAbonneReponseServiceInvocable> LAbonne = it->second;
  FAbonnes.erase(it);
  LAbonne->SurFin(AAvecErreur, AMessage);
}
