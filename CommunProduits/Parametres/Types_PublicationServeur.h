#pragma once
// The values of a managed server's network settings and of the publication of its data, as its
// communication and publication contracts carry them.
//
//   LService->SetPortTCP(49300, TypeContexteDepublication(MDA_ArretFonctionServeur, true, true));

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Parametres/TypesPartagesConsole.h"
#include "Plateforme/Rtti/Rtti.h"

struct TypeParametresConfCommunication
{
  bool IPv6 = false;
  std::string NomMachineAvecDomaine;
  uint16_t PortTCP = 0;
  std::vector<uint8_t> AdresseEcoute;
  // Empty when TCP started.
  std::string ErreurActivationTCP;
  bool ActiverUDP = false;
  uint16_t PortUDP = 0;
  std::vector<uint8_t> AdresseGroupeMulticast;
  std::string ErreurActivationUDP;
  int32_t NbLicencesReserveesAdmins = 0;
};
VN_RECORD(TypeParametresConfCommunication, VN_CHAMP(IPv6), VN_CHAMP(NomMachineAvecDomaine), VN_CHAMP(PortTCP), VN_CHAMP(AdresseEcoute),
          VN_CHAMP(ErreurActivationTCP), VN_CHAMP(ActiverUDP), VN_CHAMP(PortUDP), VN_CHAMP(AdresseGroupeMulticast),
          VN_CHAMP(ErreurActivationUDP), VN_CHAMP(NbLicencesReserveesAdmins));

struct TypeEtatActivationCommunication
{
  bool ActifTcp = false;
};
VN_RECORD(TypeEtatActivationCommunication, VN_CHAMP(ActifTcp));

struct TypeContextePublication
{
  bool VerifierEmplacementBase = false;

  TypeContextePublication() = default;
  explicit TypeContextePublication(bool AVerifierEmplacementBase) : VerifierEmplacementBase(AVerifierEmplacementBase) {}
};
// Not an aggregate: its constructor from the flag is explicit, as the contracts' callers write it; one member.
VN_RECORD_NON_COMPTABLE(TypeContextePublication, (), 1, VN_CHAMP(VerifierEmplacementBase));

struct TypeContexteDepublication
{
  TypeModeDeconnexionApplicatif Motif = MDA_Aucun;
  bool VerifierModeExclusif = false;
  bool VerifierClients = false;

  TypeContexteDepublication() = default;
  TypeContexteDepublication(TypeModeDeconnexionApplicatif AMotif, bool AVerifierModeExclusif, bool AVerifierClients)
      : Motif(AMotif), VerifierModeExclusif(AVerifierModeExclusif), VerifierClients(AVerifierClients)
  {}
};
// Not an aggregate: built in one expression by the callers of the contracts (see above); three members.
VN_RECORD_NON_COMPTABLE(TypeContexteDepublication, (), 3, VN_CHAMP(Motif), VN_CHAMP(VerifierModeExclusif), VN_CHAMP(VerifierClients));
