#pragma once
// What kind of client a session serves. The sessions manager puts one of these into a session's
// permanent extensions, under the GUID of its interface, when it opens the session.
//
//   IPtr<IInterface> LInfos(IPtr<IInformationsSessionClientExecutable>(Creer<TInformationsSessionClientExecutable>(
//       PVN_NONASSIGNE, GAI_Monoposte, TypeVersion{2026, 1}, 0, "localhost", false, TGUID{})));
//   LSession->AjouterExtension(IInformationsSessionClientExecutable::IID, LInfos);

#include <string>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Systeme/Guid.h"

struct IInformationsSessionApplicative : IInterface
{
  VN_IID(IInformationsSessionApplicative, "{76A9EDBD-EE28-45B0-A161-A154380EED4D}");
  virtual TypeProduitVarneth GetProduit() = 0;
  virtual TypeGenreApplicationVarne GetGenreApplication() = 0;
  virtual TypeVersion GetVersion() = 0;
};

struct IInformationsSessionClientExecutable : IInterface
{
  VN_IID(IInformationsSessionClientExecutable, "{A0C68666-248B-4A29-BFD0-222A243F4864}");
  virtual TypeProduitVarneth GetProduit() = 0;
  virtual TypeGenreApplicationVarne GetGenreApplication() = 0;
  virtual TypeVersion GetVersion() = 0;
  // The login mode the client used.
  virtual uint8_t GetValeur() = 0;
  virtual std::string GetPoste() = 0;
  // Direct connection: false when the client came through a gateway, whose id is Identifiant.
  virtual bool GetAvecIdentifiant() = 0;
  virtual TGUID GetIdentifiant() = 0;
  virtual void AffecterIdentifiant(const TGUID& AIdentifiant) = 0;
};

class TInformationsSessionApplicative : public TObjetInterfacable, public IInformationsSessionApplicative
{
  VN_CLASSE(TInformationsSessionApplicative, TObjetInterfacable, IInformationsSessionApplicative)
public:
  TInformationsSessionApplicative(TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenreApplication, TypeVersion AVersion)
      : FProduit(AProduit), FGenreApplication(AGenreApplication), FVersion(std::move(AVersion))
  {}
  TypeProduitVarneth GetProduit() override { return FProduit; }
  TypeGenreApplicationVarne GetGenreApplication() override { return FGenreApplication; }
  TypeVersion GetVersion() override { return FVersion; }

private:
  TypeProduitVarneth FProduit;
  TypeGenreApplicationVarne FGenreApplication;
  TypeVersion FVersion;
};

class TInformationsSessionClientExecutable : public TObjetInterfacable, public IInformationsSessionClientExecutable
{
  VN_CLASSE(TInformationsSessionClientExecutable, TObjetInterfacable, IInformationsSessionClientExecutable)
public:
  TInformationsSessionClientExecutable(TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenreApplication, TypeVersion AVersion,
                                       uint8_t AValeur, std::string APoste, bool AAvecIdentifiant, const TGUID& AIdentifiant)
      : FProduit(AProduit),
        FGenreApplication(AGenreApplication),
        FVersion(std::move(AVersion)),
        FPoste(std::move(APoste)),
        FAvecIdentifiant(AAvecIdentifiant),
        FIdentifiant(AIdentifiant),
        FValeur(AValeur)
  {}
  TypeProduitVarneth GetProduit() override { return FProduit; }
  TypeGenreApplicationVarne GetGenreApplication() override { return FGenreApplication; }
  TypeVersion GetVersion() override { return FVersion; }
  uint8_t GetValeur() override { return FValeur; }
  std::string GetPoste() override { return FPoste; }
  bool GetAvecIdentifiant() override { return FAvecIdentifiant; }
  TGUID GetIdentifiant() override { return FIdentifiant; }
  void AffecterIdentifiant(const TGUID& AIdentifiant) override
  {
    FIdentifiant = AIdentifiant;
    FAvecIdentifiant = true;
  }

private:
  TypeProduitVarneth FProduit;
  TypeGenreApplicationVarne FGenreApplication;
  TypeVersion FVersion;
  std::string FPoste;
  bool FAvecIdentifiant;
  TGUID FIdentifiant;
  uint8_t FValeur;
};
