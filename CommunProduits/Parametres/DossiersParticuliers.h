#pragma once
// The folders of the tree where every local file of the programs lives: maker, product,
// application, then either every version or one version, with the country and an instance.
//
//   IPtr<IDossierSpecial> LDossiers = TSingletonDictionnaireExtensions::Get<IDossierSpecial>();
//   std::string LConfig = LDossiers->Dossier(bdsDonneesCommunes, NDS_AppliVersionnee, odsCreer | odsPays, "");
//   // /var/lib/varneth/Varneth/BREVANE/ADMINSERVEUR/VERSION 2024-0/FR/
//
// The roots stand for the system's known folders, taken from Plateforme/Systeme/DossiersSysteme:
// shared application data is the machine folder (DossierMachine: /var/lib/varneth, or
// VN_DOSSIER_MACHINE), the user's documents his XDG data folder (DossierDonneesUtilisateur), the
// temporary folder the user's. An administrator moves the roots with the machine-wide values of
// the key SOFTWARE\Varneth\SurchargeRepertoiresWindows.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/ContexteExecution.h"
#include "CommunProduits/Parametres/InformationApplication.h"

VN_ENUMERATION(TypeNiveauDossierSpecial, NDS_Societe, NDS_Produit, NDS_Application, NDS_ApplicationCommun, NDS_AppliVersionnee);

// The root a folder of the tree starts from.
enum TypeBaseDossierSpecial : uint8_t { bdsDonneesCommunes = 0, bdsDocuments = 1, bdsTemporaire = 2 };

using TypeOptionsDossierSpecial = uint8_t;
inline constexpr TypeOptionsDossierSpecial odsCreer = 1;  // create it with its parents
inline constexpr TypeOptionsDossierSpecial odsPays = 2;  // add the distribution country code

inline constexpr const char* ClefSurchargeRepertoiresWindows = "SOFTWARE\\Varneth\\SurchargeRepertoiresWindows";
inline constexpr const char* NomSurchargeDonneesCommunes = "CSIDL_COMMON_APPDATA";
inline constexpr const char* NomSurchargeDocuments = "CSIDL_MYDOCUMENTS";

VN_RESOURCESTRING(DossierSpecial_RS_ElementIntrouvable, "Élément introuvable");
VN_RESOURCESTRING(DossierSpecial_RS_CreationDossierImpossible_SS, "Impossible de créer le dossier « %s » : %s");

// The kind of an execution context, which chooses its folder. A context that does not tell its
// kind is a server's (the kind the system gives by default).
enum TypeGenreContexteExecution : uint8_t { gceServeurs, gcePlannings, gceInstallations, gceSimple };
struct IGenreContexteExecution : IInterface
{
  VN_IID(IGenreContexteExecution, "{6C0A40E4-2F43-4F0B-9B4D-52E0C2B1D7A1}");
  virtual TypeGenreContexteExecution GetGenre() = 0;
};
class TContexteExecutionAvecGenre : public TContexteExecution, public IGenreContexteExecution
{
  VN_CLASSE(TContexteExecutionAvecGenre, TContexteExecution, IGenreContexteExecution)
public:
  TContexteExecutionAvecGenre(bool AIndicateur, std::string AIdentifiant, TypeGenreContexteExecution AGenre)
      : TContexteExecution(AIndicateur, std::move(AIdentifiant)), FGenre(AGenre)
  {}
  TypeGenreContexteExecution GetGenre() override { return FGenre; }

private:
  TypeGenreContexteExecution FGenre;
};
TypeGenreContexteExecution GenreContexteExecution(const IPtr<IContexteExecution>& AContexte);

struct ISurchargeRepertoiresWindows : IInterface
{
  VN_IID(ISurchargeRepertoiresWindows, "{FF8041E9-5993-4B71-9F0B-0012AAB871B3}");
  // False when the name is there already.
  virtual bool Ajouter(const std::string& ANom, const std::string& ADossier) = 0;
  virtual std::vector<std::string> Noms() = 0;
  // Raises EListError "Élément introuvable" for a name that is not there.
  virtual std::string Dossier(const std::string& ANom) = 0;
};

class TSurchargeRepertoireWindows : public TObjetInterfacable, public ISurchargeRepertoiresWindows
{
  VN_CLASSE(TSurchargeRepertoireWindows, TObjetInterfacable, ISurchargeRepertoiresWindows)
public:
  bool Ajouter(const std::string& ANom, const std::string& ADossier) override;
  std::vector<std::string> Noms() override;
  std::string Dossier(const std::string& ANom) override;

private:
  std::map<std::string, std::string> FDossiers;
};

struct IDossierSpecial : IInterface
{
  VN_IID(IDossierSpecial, "{97D44588-E77B-4674-AF7C-41BC63C241CF}");
  // A folder of the tree, ending with "/", with the genre code as application folder name.
  virtual std::string Dossier(TypeBaseDossierSpecial ABase, TypeNiveauDossierSpecial ANiveau, TypeOptionsDossierSpecial AOptions,
                              const std::string& ASuffixe) = 0;
  virtual std::string DossierPourApplication(const std::string& ANomApplication, TypeBaseDossierSpecial ABase,
                                             TypeNiveauDossierSpecial ANiveau, TypeOptionsDossierSpecial AOptions,
                                             const std::string& ASuffixe) = 0;
  virtual std::string DossierContexteExecution(const IPtr<IContexteExecution>& AContexte) = 0;
  virtual std::string GetDossierApplication() = 0;
  // Replaces the application folder and creates it; false when it cannot be created.
  virtual bool SetDossierApplication(const std::string& ADossier) = 0;
};

class TDossierSpecial : public TObjetInterfacable, public IDossierSpecial
{
  VN_CLASSE(TDossierSpecial, TObjetInterfacable, IDossierSpecial)
public:
  // Writes the given overrides into the machine-wide key when the user may (silently skipped
  // otherwise), then reads the roots from it.
  TDossierSpecial(const IPtr<IInformationApplication>& AInformation, const IPtr<IContexteExecution>& AContexte,
                  const IPtr<ISurchargeRepertoiresWindows>& ASurcharges);

  std::string Dossier(TypeBaseDossierSpecial ABase, TypeNiveauDossierSpecial ANiveau, TypeOptionsDossierSpecial AOptions,
                      const std::string& ASuffixe) override;
  std::string DossierPourApplication(const std::string& ANomApplication, TypeBaseDossierSpecial ABase, TypeNiveauDossierSpecial ANiveau,
                                     TypeOptionsDossierSpecial AOptions, const std::string& ASuffixe) override;
  std::string DossierContexteExecution(const IPtr<IContexteExecution>& AContexte) override;
  std::string GetDossierApplication() override;
  bool SetDossierApplication(const std::string& ADossier) override;

  const std::string& RacineDonneesCommunes() const { return FRacineDonneesCommunes; }
  const std::string& RacineDocuments() const { return FRacineDocuments; }

private:
  IPtr<IInformationApplication> FInformation;
  std::string FDossierApplication;
  std::string FRacineDonneesCommunes;
  std::string FRacineDocuments;
};

// The internal folder of a program (the running one when AExecutable is empty), where its
// option override files live: <shared data>/Varneth/_Interne/Applications/<path with "#">/.
std::string RepertoireInterneApplication(const std::string& AExecutable = "");
// Joins a path and a part the system's way: a part that is an absolute path replaces the path.
std::string JoindreChemin(const std::string& AChemin, const std::string& APartie);
