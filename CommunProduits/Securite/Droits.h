#pragma once
// Value objects that the user-sessions manager attaches to a user session, each under its own
// interface's GUID, so that later code asks a session what it may do or whom it serves without
// knowing the session's kind.
//
//   IPtr<IDroitAdministrationServeur> LDroits(Creer<TDroitAdministrationServeur>(24u));
//   if (LDroits->DroitBit3()) ...   // the right the managed-server actions test

#include <cstdint>
#include <string>

#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

struct IDroitAdministrationServeur : IInterface
{
  VN_IID(IDroitAdministrationServeur, "{25E3ADB4-351E-461F-A611-ECC3B2520674}");
  virtual bool DroitBit0() = 0;
  virtual bool DroitBit1() = 0;
  virtual bool DroitBit2() = 0;
  virtual bool DroitBit3() = 0;
  virtual bool DroitBit4() = 0;
};

struct IDroitsApi : IInterface
{
  VN_IID(IDroitsApi, "{5DEE2F79-03CD-4B51-BFAC-3381C44B4A5C}");
  // A copy: changing it leaves the session's rights as they are.
  virtual TypeEnsemble<std::string> GetDroits() = 0;
};

struct IInformationsSessionApi : IInterface
{
  VN_IID(IInformationsSessionApi, "{D2C1951F-616C-46F5-A230-ACFB7EE466B1}");
  virtual int32_t GetNumeroSession() = 0;
};

struct IInformationsSessionClientHttp : IInterface
{
  VN_IID(IInformationsSessionClientHttp, "{99B1762A-5A9B-4344-A220-A40164787372}");
  virtual std::string GetIdentifiantClient() = 0;
};

class TDroitAdministrationServeur : public TObjetInterfacable, public IDroitAdministrationServeur
{
  VN_CLASSE(TDroitAdministrationServeur, TObjetInterfacable, IDroitAdministrationServeur)
public:
  // Bits 0 to 3, the rights of an administrator.
  static constexpr uint32_t DroitsParDefaut = 15;
  TDroitAdministrationServeur() : FDroits(DroitsParDefaut) {}
  explicit TDroitAdministrationServeur(uint32_t ADroits) : FDroits(ADroits) {}

  bool DroitBit0() override { return (FDroits & 1u) != 0; }
  bool DroitBit1() override { return (FDroits & 2u) != 0; }
  bool DroitBit2() override { return (FDroits & 4u) != 0; }
  bool DroitBit3() override { return (FDroits & 8u) != 0; }
  bool DroitBit4() override { return (FDroits & 16u) != 0; }

private:
  uint32_t FDroits;
};

// The class itself marks the super-administrator's session.
class TDroitAdministrationServeurSuperAdministrateur : public TDroitAdministrationServeur
{
  VN_CLASSE(TDroitAdministrationServeurSuperAdministrateur, TDroitAdministrationServeur)
public:
  using TDroitAdministrationServeur::TDroitAdministrationServeur;
};

class TDroit : public TObjetInterfacable
{
  VN_CLASSE(TDroit, TObjetInterfacable)
};

class TDroitsApi : public TDroit, public IDroitsApi
{
  VN_CLASSE(TDroitsApi, TDroit, IDroitsApi)
public:
  explicit TDroitsApi(const TypeEnsemble<std::string>& ADroits);
  TypeEnsemble<std::string> GetDroits() override;

private:
  TypeEnsemble<std::string> FDroits;
};

IPtr<IDroitsApi> CreerDroitsApi(const TypeEnsemble<std::string>& ADroits);

class TInformationsSessionApi : public TObjetInterfacable, public IInformationsSessionApi
{
  VN_CLASSE(TInformationsSessionApi, TObjetInterfacable, IInformationsSessionApi)
public:
  explicit TInformationsSessionApi(int32_t ANumeroSession) : FNumeroSession(ANumeroSession) {}
  int32_t GetNumeroSession() override { return FNumeroSession; }

private:
  int32_t FNumeroSession;
};

class TInformationsSessionClientHttp : public TObjetInterfacable, public IInformationsSessionClientHttp
{
  VN_CLASSE(TInformationsSessionClientHttp, TObjetInterfacable, IInformationsSessionClientHttp)
public:
  explicit TInformationsSessionClientHttp(std::string AIdentifiantClient) : FIdentifiantClient(std::move(AIdentifiantClient)) {}
  std::string GetIdentifiantClient() override { return FIdentifiantClient; }

private:
  std::string FIdentifiantClient;
};
