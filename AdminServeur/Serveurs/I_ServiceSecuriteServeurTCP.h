#pragma once
// The remote contract of a managed server's TCP security layer: security level, application
// filtering, blacklisting of workstations and address blocks. The methods keep their order:
// calls travel by method number.

#include <array>
#include <cstdint>
#include <vector>

#include "AdminServeur/Serveurs/Type_IPPosteConnecte.h"
#include "CommunProduits/Communication/AdresseIp.h"
#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Systeme/Interface.h"

struct TypeParametreInterdictionApplication
{
  uint32_t FValeur = 0;
};
VN_RECORD(TypeParametreInterdictionApplication, VN_CHAMP(FValeur));

// The nine client/server security parameters, from the controlled address to the address of the
// data-exchange clients; they index the blacklisting blocks.
using TypeParametreSecuriteClientServeur = uint8_t;
inline constexpr TypeParametreSecuriteClientServeur ParametreSecurite_AdresseControlee = 0;
inline constexpr TypeParametreSecuriteClientServeur ParametreSecurite_AdresseClientEchangeData = 8;
inline constexpr size_t CNombreParametresSecuriteClientServeur = 9;

using TypeBlocsIpBlacklistage = std::array<std::vector<TypeBlocIp>, CNombreParametresSecuriteClientServeur>;

struct IServiceSecuriteServeurTCP : IInterface
{
  VN_IID(IServiceSecuriteServeurTCP, "{40F51CBA-5ED6-4DF6-8A5E-F9C779446FA2}");
  virtual bool GetModePasDeBlackListage() = 0;
  virtual bool GetModeBlackListageMachine() = 0;
  virtual TIPPostesConnectesDynArray GetListePostesConnectes() = 0;
  virtual std::vector<TDateTime> GetDatesSaturation() = 0;
  virtual int32_t GetNiveauSecurite() = 0;
  virtual void GetParametres(int32_t& ANiveauSecurite, bool& AFiltrageDesApplications, bool& AGererParInterdiction,
                             TypeParametreInterdictionApplication& AInterdictionApplication,
                             TypeBlocsIpBlacklistage& ABlocsIpBlacklistage, bool& AConsistant) = 0;
  virtual void SetModePasDeBlackListage(bool AValeur) = 0;
  virtual void SetModeBlackListageMachine(bool AValeur) = 0;
  virtual void SetNiveauSecurite(int32_t ANiveauSecurite) = 0;
  virtual void SetOptionsSecurite(bool AFiltrageDesApplications, bool AGererParInterdiction) = 0;
  virtual void SetInterdictionApplication(const TypeParametreInterdictionApplication& AInterdictionApplication) = 0;
  virtual void SetBlocsIpBlacklistage(const TypeBlocsIpBlacklistage& ABlocsIpBlacklistage) = 0;
  virtual void EffacerBlackList() = 0;
};
