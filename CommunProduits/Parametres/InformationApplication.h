#pragma once
// The identity of an application of the product family: product, kind of application, version,
// platform, distribution country and deployment environment. It names the program in titles,
// lock and socket names, folders, documentation links and the descriptor sent to peers.
//
//   IPtr<IInformationApplication> LInfo(Creer<TInformationApplicationCommuneVarne>(
//       PVN_BREVANE, GAI_AdminServeurDonnees, true, FRANCE, seAucune));
//   LInfo->LibelleVersion(2, 0);          // "BREVANE 2024.1"
//   IPtr<IInformationApplication> LCourante = InformationApplication();   // the registered one

#include <cstdint>
#include <optional>
#include <string>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/Version.h"
#include "Plateforme/Rtti/Rtti.h"

VN_ENUMERATION(TypeGenreApplicationVarne, GAI_Monoposte, GAI_Client, GAI_ServeurDonnees, GAI_Relais, GAI_ServeurHttp, GAI_Controleur,
               GAI_ServiceWeb, GAI_AdminServeurDonnees, GAI_AdminRelais, GAI_AdminServeurHttp, GAI_AdminControleur, GAI_AdminServiceWeb,
               GAI_Veldra, GAI_Indefini, GAI_Surveillant, GAI_AdminClientEchangeData, GAI_ClientEchangeData);

// The maker's products. 9, 10, 16 and 17 are the hosting consoles of the planning product, of
// the product, of the timetable product and of a further edition; 8 is the tools value.
VN_ENUMERATION(TypeProduitVarneth, PVN_NONASSIGNE, PVN_HALVEC, PVN_KLT, PVN_BREVANE, PVN_QX, PVN_PRODUIT5, PVN_PRODUIT6, PVN_PRODUIT7,
               PVN_OUTILS, PVN_CONSOLEQX, PVN_CONSOLEBREVANE, PVN_BREVANEJNV, PVN_PRODUIT12, PVN_PRODUIT13, PVN_PRODUIT14, PVN_PRODUIT15,
               PVN_CONSOLEKLT, PVN_CONSOLEEDITION);

VN_ENUMERATION(TypePaysDistribution, FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, ALLEMAGNE, ANGLETERRE, MAROC, CANADA, USA);

// The names are the system's; on this system a 64-bit program is "win64".
VN_ENUMERATION(TypePlateforme, win32, win64, osx64);

VN_ENUMERATION(TypeEnvironnementDeploiement, ED_Production, ED_PreProduction, ED_Developpement);

// Where the environment comes from besides the command line.
enum TypeSourceEnvironnement : uint8_t { seAucune = 0, seRegistreUtilisateur = 1, seVariableEnvironnement = 2 };

// Options of the version labels.
using TypeOptionsLibelleVersion = uint8_t;
inline constexpr TypeOptionsLibelleVersion olvSansNom = 1;
inline constexpr TypeOptionsLibelleVersion olvNomComplet = 2;
inline constexpr TypeOptionsLibelleVersion olvPlateforme = 16;

// The variable and the registry key that may give the deployment environment.
inline constexpr const char* VariableEnvironnementDeploiement = "VN_ENVIRONNEMENT";
inline constexpr const char* ClefEnvironnementDeploiement = "\\Software\\Varneth\\EnvironnementDeploiement";

std::string CodeGenre(TypeGenreApplicationVarne AGenre);
std::string CodeProduit(TypeProduitVarneth AProduit);
std::string LibelleProduit(TypeProduitVarneth AProduit);
// The full name of an application of genre AGenre of the product named ANomProduit.
std::string NomComplet(const std::string& ANomProduit, TypeGenreApplicationVarne AGenre);
std::string CodePays(TypePaysDistribution APays);
std::string NomRessourceDrapeau(TypePaysDistribution APays);
bool EstEtranger(TypePaysDistribution APays);
std::string TextePlateforme(TypePlateforme APlateforme);
std::string TexteEnvironnement(TypeEnvironnementDeploiement AEnvironnement);
// The position of the text among "production", "staging", "development" (case ignored);
// ED_Production for any other text.
TypeEnvironnementDeploiement EnvironnementDeTexte(const std::string& ATexte);
// The year of a major version number of a product (old releases were numbered from 1).
uint32_t AnneeVersionDe(TypeProduitVarneth AProduit, uint32_t ANumeroMajeur);

// The running program: its path (/proc/self/exe), its binaries folder (without final "/"), the
// ".distrib" file beside it, its version
// (set by the program entry from the build, DefinirVersionExecutableCourant) and its platform.
std::string CheminExecutableCourant();
std::string DossierExecutableCourant();
std::string FichierDistribExecutableCourant();
TypeVersion VersionExecutableCourant();
// Set by the program entry, from the build.
void DefinirVersionExecutableCourant(const TypeVersion& AVersion);
TypePlateforme PlateformeExecutableCourant();

// The country that a ".distrib" file names ("PAYSDISTRIBUTION=ITALIE"); false when the file is
// missing, unreadable, too large or names no country.
[[nodiscard]] bool LirePaysFichierDistrib(const std::string& AFichier, TypePaysDistribution& APays);
// The same from the file's bytes.
[[nodiscard]] bool LirePaysTexteDistrib(const std::string& AOctets, TypePaysDistribution& APays);
// The ".distrib" file of a program: its path with the extension replaced by ".distrib".
std::string FichierDistribDe(const std::string& ACheminExecutable);

struct IInformationApplication : IInterface
{
  VN_IID(IInformationApplication, "{BA438C2C-D1FB-4457-82B3-52BF1C57E4E1}");
  virtual TypeVersion GetVersion() = 0;
  virtual std::string GetNomProduit() = 0;
  virtual std::string GetNomComplet() = 0;
  virtual std::string GetNomAffichage() = 0;
  virtual std::string GetIdentifiant() = 0;
  virtual std::string GetCodeGenre() = 0;
  virtual TypePaysDistribution GetPaysDistribution() = 0;
  // The version label: the year of the major number ("2024"), empty without version.
  virtual std::string GetMillesime() = 0;
  virtual TypeProduitVarneth GetProduit() = 0;
  virtual TypePlateforme GetPlateforme() = 0;
  virtual TypeGenreApplicationVarne GetGenre() = 0;
  virtual bool GetPaysParDefaut() = 0;
  virtual TypeEnvironnementDeploiement GetEnvironnement() = 0;
  // With the registry source also writes the value back; raises ERegistryException when the
  // key is open but the value cannot be written.
  virtual void SetEnvironnement(TypeEnvironnementDeploiement AEnvironnement) = 0;
  virtual std::string LibelleVersion(int ANbNumeros, TypeOptionsLibelleVersion AOptions) = 0;
  virtual std::string LibelleVersionDe(const TypeVersion& AVersion, int ANbNumeros, TypeOptionsLibelleVersion AOptions) = 0;
  virtual std::string LibelleVersionProduit(const TypeVersion& AVersion, int ANbNumeros, TypeOptionsLibelleVersion AOptions,
                                            TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenre) = 0;
  virtual uint32_t AnneeVersionProduit(TypeProduitVarneth AProduit, uint32_t ANumeroMajeur, int32_t ADecalage) = 0;
  virtual uint32_t AnneeVersion(uint32_t ANumeroMajeur) = 0;
  virtual std::string AnneeVersionEnChaine(uint32_t ANumeroMajeur) = 0;
  virtual bool EnvironnementModifiable() = 0;
  // Same identifier, product, genre, first ANbNumeros version numbers and country.
  virtual bool ApplicationsIdentiques(const IPtr<IInformationApplication>& AAutre, int ANbNumeros) = 0;
};

class TInformationApplication : public TObjetInterfacable, public IInformationApplication
{
  VN_CLASSE(TInformationApplication, TObjetInterfacable, IInformationApplication)
public:
  TInformationApplication(const std::string& AIdentifiant, TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenre,
                          const TypeVersion& AVersion, TypePlateforme APlateforme, TypePaysDistribution APays,
                          TypeSourceEnvironnement ASourceEnvironnement);
  // The same with the version and platform of the running program.
  static TInformationApplication* CreateExecutableCourant(const std::string& AIdentifiant, TypeProduitVarneth AProduit,
                                                          TypeGenreApplicationVarne AGenre, TypePaysDistribution APays,
                                                          TypeSourceEnvironnement ASourceEnvironnement);

  TypeVersion GetVersion() override { return FVersion; }
  std::string GetNomProduit() override { return FNomProduit; }
  std::string GetNomComplet() override { return FNomComplet; }
  std::string GetNomAffichage() override { return FNomAffichage; }
  std::string GetIdentifiant() override { return FIdentifiant; }
  std::string GetCodeGenre() override { return FCodeGenre; }
  TypePaysDistribution GetPaysDistribution() override { return FPays; }
  std::string GetMillesime() override { return FMillesime; }
  TypeProduitVarneth GetProduit() override { return FProduit; }
  TypePlateforme GetPlateforme() override { return FPlateforme; }
  TypeGenreApplicationVarne GetGenre() override { return FGenre; }
  bool GetPaysParDefaut() override { return FPaysParDefaut; }
  TypeEnvironnementDeploiement GetEnvironnement() override { return FEnvironnement; }
  void SetEnvironnement(TypeEnvironnementDeploiement AEnvironnement) override;
  std::string LibelleVersion(int ANbNumeros, TypeOptionsLibelleVersion AOptions) override;
  std::string LibelleVersionDe(const TypeVersion& AVersion, int ANbNumeros, TypeOptionsLibelleVersion AOptions) override;
  std::string LibelleVersionProduit(const TypeVersion& AVersion, int ANbNumeros, TypeOptionsLibelleVersion AOptions,
                                    TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenre) override;
  uint32_t AnneeVersionProduit(TypeProduitVarneth AProduit, uint32_t ANumeroMajeur, int32_t ADecalage) override;
  uint32_t AnneeVersion(uint32_t ANumeroMajeur) override;
  std::string AnneeVersionEnChaine(uint32_t ANumeroMajeur) override;
  bool EnvironnementModifiable() override { return FSourceEnvironnement != seAucune; }
  bool ApplicationsIdentiques(const IPtr<IInformationApplication>& AAutre, int ANbNumeros) override;

protected:
  bool FPaysParDefaut = false;

private:
  void DeterminerEnvironnement();

  std::string FIdentifiant;
  TypeProduitVarneth FProduit;
  TypeGenreApplicationVarne FGenre;
  TypeVersion FVersion;
  TypePlateforme FPlateforme;
  TypePaysDistribution FPays;
  TypeEnvironnementDeploiement FEnvironnement = ED_Production;
  TypeSourceEnvironnement FSourceEnvironnement;
  std::string FNomProduit, FNomComplet, FNomAffichage, FCodeGenre, FMillesime;
};

// The identity of the running program of a product: identifier = the product's code, country
// from the program's ".distrib" file when asked (else, or when the file gives none, the default
// country, and GetPaysParDefaut is true).
class TInformationApplicationCommuneVarne : public TInformationApplication
{
  VN_CLASSE(TInformationApplicationCommuneVarne, TInformationApplication)
public:
  TInformationApplicationCommuneVarne(TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenre, bool ALireFichierDistrib,
                                      TypePaysDistribution APaysParDefaut, uint8_t ASourceEnvironnement);

private:
  TInformationApplicationCommuneVarne(TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenre,
                                      std::optional<TypePaysDistribution> APaysLu, TypePaysDistribution APaysParDefaut,
                                      uint8_t ASourceEnvironnement);
  static std::optional<TypePaysDistribution> PaysDuProgramme(bool ALireFichierDistrib);
};

// The process-wide identity from the extension registry; nil only when AAutoriserNil, else the
// registry's "Extension non recensée" error.
IPtr<IInformationApplication> InformationApplication(bool AAutoriserNil = false);
[[nodiscard]] bool TryGetInformationApplication(IPtr<IInformationApplication>& AInformation);
