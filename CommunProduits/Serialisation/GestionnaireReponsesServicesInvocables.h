#pragma once
// Numbers the calls of an interlocutor that expect an answer and hands each arriving answer,
// exception or abandon to the subscriber waiting under its number.

#include <map>
#include <vector>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/I_GestionnaireReponsesServicesInvocables.h"

class TGestionnaireReponsesServicesInvocables : public TObjetInterfacable, public IGestionnaireReponsesServicesInvocables
{
  VN_CLASSE(TGestionnaireReponsesServicesInvocables, TObjetInterfacable, IGestionnaireReponsesServicesInvocables)
public:
  TGestionnaireReponsesServicesInvocables() : TObjetInterfacable(true) {}

  // Numbers run from 1 to 2147483647, then from 1 again, skipping those still pending.
  int32_t EnregistrerAbonne(const IPtr<IAbonneReponseServiceInvocable>& AAbonne) override;
  void OublierNumerosRecents() override { FNumerosRecents.clear(); }
  void AbandonnerNumerosRecents(const std::string& AMessage) override;
  void SurReponse(int32_t ANumeroAppel, int32_t AIndice, const IPtr<IContexteSerialisation>& AContexte, const TBytes& AOctets,
                  int32_t AAutorisations) override;
  void SurException(int32_t ANumeroAppel, std::exception_ptr AException) override;
  void Abandonner(int32_t ANumeroAppel, bool AAvecErreur, const std::string& AMessage) override;
  bool EstVide() override { return FAbonnes.empty(); }

  // For tests of the wrap of the numbers.
  void SetDernierNumero(int32_t ANumero) { FDernierNumero = ANumero; }

private:
  std::map<int32_t, IPtr<IAbonneReponseServiceInvocable>> FAbonnes;
  int32_t FDernierNumero = 0;
  std::vector<int32_t> FNumerosRecents;
};
