#include "CommunProduits/Parametres/DossiersParticuliers.h"

#include <filesystem>
#include <system_error>

#include "CommunProduits/Fondation/Chemin.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Systeme/DossiersSysteme.h"

namespace
{
constexpr const char* NomSociete = "Varneth";

std::string AvecSlashFinal(std::string AChemin)
{
  if (AChemin.empty() || AChemin.back() != '/')
    AChemin += '/';
  return AChemin;
}

// Made absolute and normalised without touching the disk (the system's full-path expansion).
std::string CheminComplet(const std::string& AChemin)
{
  std::string LRes = CheminAbsolu("", AChemin, true);
  while (LRes.size() > 1 && LRes.back() == '/')
    LRes.pop_back();
  return LRes;
}

// A text that comes from the command line stays one folder level, whatever it holds.
std::string NomDossierSur(std::string ANom)
{
  for (char& C : ANom)
    if (C == '/' || C == '\0')
      C = '_';
  if (ANom == "." || ANom == "..")
    ANom = "_";
  return ANom;
}

void CreerDossier(const std::string& ADossier)
{
  std::error_code LErreur;
  std::filesystem::create_directories(ADossier, LErreur);
  if (LErreur || !std::filesystem::is_directory(ADossier))
    throw EOSError(Format(DossierSpecial_RS_CreationDossierImpossible_SS,
                          {ADossier, LErreur ? MessageErreurSysteme(LErreur.value()) : MessageErreurSysteme(ENOTDIR)}),
                   LErreur ? LErreur.value() : ENOTDIR);
}

std::string LireSurcharge(const TClefRegistre& AClef, const std::string& ANom)
{
  std::string LValeur;
  return AClef.EstOuverte() && AClef.LireChaine(ANom, LValeur) == ERROR_SUCCESS ? LValeur : std::string();
}

// The shared-data root that the overrides give for the programs of AExecutable's folder.
std::string RacineDonneesCommunesSurchargee(const std::string& ADossierExecutable, const TClefRegistre& AClef)
{
  std::string LRacine = LireSurcharge(AClef, ADossierExecutable);
  return LRacine.empty() ? LireSurcharge(AClef, NomSurchargeDonneesCommunes) : LRacine;
}

std::string DossierDe(const std::string& AChemin)
{
  size_t LPos = AChemin.rfind('/');
  return LPos == std::string::npos ? std::string(".") : (LPos == 0 ? std::string("/") : AChemin.substr(0, LPos));
}
}  // namespace

TypeGenreContexteExecution GenreContexteExecution(const IPtr<IContexteExecution>& AContexte)
{
  IPtr<IGenreContexteExecution> LGenre;
  return Supports(AContexte, LGenre) ? LGenre->GetGenre() : gceServeurs;
}

std::string JoindreChemin(const std::string& AChemin, const std::string& APartie)
{
  return APartie.empty() ? AChemin : CheminAbsolu(AChemin, APartie, false);
}

// --- TSurchargeRepertoireWindows ------------------------------------------------------------

bool TSurchargeRepertoireWindows::Ajouter(const std::string& ANom, const std::string& ADossier)
{
  return FDossiers.emplace(ANom, ADossier).second;
}

std::vector<std::string> TSurchargeRepertoireWindows::Noms()
{
  std::vector<std::string> LNoms;
  for (const auto& [LNom, LDossier] : FDossiers)
    LNoms.push_back(LNom);
  return LNoms;
}

std::string TSurchargeRepertoireWindows::Dossier(const std::string& ANom)
{
  auto It = FDossiers.find(ANom);
  if (It == FDossiers.end())
    throw EListError(DossierSpecial_RS_ElementIntrouvable.Texte());
  return It->second;
}

// --- TDossierSpecial ------------------------------------------------------------------------

TDossierSpecial::TDossierSpecial(const IPtr<IInformationApplication>& AInformation, const IPtr<IContexteExecution>& AContexte,
                                 const IPtr<ISurchargeRepertoiresWindows>& ASurcharges)
    : FInformation(AInformation)
{
  std::vector<std::string> LNoms = ASurcharges ? ASurcharges->Noms() : std::vector<std::string>{};
  if (!LNoms.empty()) {
    // Without the right to change the machine's registry the overrides are simply not kept.
    TClefRegistre LClef;
    if (TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefSurchargeRepertoiresWindows, LClef) == ERROR_SUCCESS)
      for (const std::string& LNom : LNoms)
        LClef.EcrireChaine(LNom, ASurcharges->Dossier(LNom));
  }
  TClefRegistre LClef;
  TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, ClefSurchargeRepertoiresWindows, false, LClef);
  FRacineDonneesCommunes = RacineDonneesCommunesSurchargee(DossierExecutableCourant(), LClef);
  FRacineDocuments = LireSurcharge(LClef, NomSurchargeDocuments);
  if (FRacineDonneesCommunes.empty())
    FRacineDonneesCommunes = DossierMachine();
  if (FRacineDocuments.empty())
    FRacineDocuments = DossierDonneesUtilisateur();
  if (AContexte)
    FDossierApplication = DossierContexteExecution(AContexte);
}

std::string TDossierSpecial::Dossier(TypeBaseDossierSpecial ABase, TypeNiveauDossierSpecial ANiveau, TypeOptionsDossierSpecial AOptions,
                                     const std::string& ASuffixe)
{
  return DossierPourApplication(FInformation->GetCodeGenre(), ABase, ANiveau, AOptions, ASuffixe);
}

std::string TDossierSpecial::DossierPourApplication(const std::string& ANomApplication, TypeBaseDossierSpecial ABase,
                                                    TypeNiveauDossierSpecial ANiveau, TypeOptionsDossierSpecial AOptions,
                                                    const std::string& ASuffixe)
{
  std::string LChemin;
  switch (ABase) {
    case bdsDonneesCommunes: LChemin = FRacineDonneesCommunes; break;
    case bdsDocuments: LChemin = FRacineDocuments; break;
    default: {
      std::string LTemporaire = DossierTemporaire();
      LChemin = LTemporaire.empty() ? std::string("/tmp") : LTemporaire;
    }
  }
  if (LChemin.empty())
    LChemin = DossierExecutableCourant();
  else {
    LChemin = JoindreChemin(LChemin, NomSociete);
    if (ANiveau >= NDS_Produit)
      LChemin = JoindreChemin(LChemin, FInformation->GetIdentifiant());
    if (ANiveau >= NDS_Application)
      LChemin = JoindreChemin(LChemin, ANomApplication);
    if (ANiveau == NDS_ApplicationCommun)
      LChemin = JoindreChemin(LChemin, "TOUTES VERSIONS");
    if (ANiveau == NDS_AppliVersionnee) {
      TypeVersion LVersion = FInformation->GetVersion();
      std::string LCourte = VersionCourte(LVersion).EnChaine("-", 0);
      std::string LMillesime = FInformation->GetMillesime();
      LChemin = JoindreChemin(LChemin,
                              !LMillesime.empty() && LMillesime != std::to_string(LVersion.VersionMajeure())
                                ? Format("VERSION %s (%s)", {LCourte, LMillesime})
                                : Format("VERSION %s", {LCourte}));
    }
  }
  if (AOptions & odsPays)
    LChemin = JoindreChemin(LChemin, CodePays(FInformation->GetPaysDistribution()));
  LChemin = JoindreChemin(LChemin, ASuffixe);
  std::string LInstance;
  if (TLigneDeCommande::ValeurParam("instance", LInstance) && !LInstance.empty())
    LChemin = JoindreChemin(LChemin, NomDossierSur(LInstance));
  LChemin = AvecSlashFinal(CheminComplet(LChemin));
  if (AOptions & odsCreer)
    CreerDossier(LChemin);
  return LChemin;
}

std::string TDossierSpecial::DossierContexteExecution(const IPtr<IContexteExecution>& AContexte)
{
  static constexpr const char* Sous[] = {"Serveurs", "Plannings", "Installations"};
  TypeGenreContexteExecution LGenre = GenreContexteExecution(AContexte);
  if (LGenre == gceSimple)
    return Dossier(bdsDonneesCommunes, NDS_AppliVersionnee, odsCreer, "");
  std::string LChemin = Dossier(bdsDonneesCommunes, NDS_AppliVersionnee, odsCreer | odsPays, "");
  LChemin = JoindreChemin(JoindreChemin(LChemin, Sous[LGenre]), NomDossierSur(AContexte->GetIdentifiant()));
  return AvecSlashFinal(LChemin);
}

std::string TDossierSpecial::GetDossierApplication()
{
  if (FDossierApplication.empty())
    FDossierApplication = FInformation->GetProduit() == PVN_OUTILS
      ? Dossier(bdsDonneesCommunes, NDS_Application, odsCreer, "")
      : Dossier(bdsDonneesCommunes, NDS_AppliVersionnee, odsCreer | odsPays, "");
  return FDossierApplication;
}

bool TDossierSpecial::SetDossierApplication(const std::string& ADossier)
{
  FDossierApplication = ADossier;
  return CreerDossierSiAbsent(ADossier) && std::filesystem::is_directory(ADossier);
}

std::string RepertoireInterneApplication(const std::string& AExecutable)
{
  std::string LExecutable = AExecutable.empty() ? CheminExecutableCourant() : AExecutable;
  TClefRegistre LClef;
  TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, ClefSurchargeRepertoiresWindows, false, LClef);
  std::string LRacine = RacineDonneesCommunesSurchargee(DossierDe(LExecutable), LClef);
  if (LRacine.empty())
    LRacine = DossierMachine();
  // The program's path without its extension, made one folder name.
  std::string LNom = FichierDistribDe(LExecutable);
  LNom.resize(LNom.size() - std::string(".distrib").size());
  std::string LPlat;
  for (char C : LNom)
    if (C == '/')
      LPlat += '#';
    else if (C != ':')
      LPlat += C;
  return AvecSlashFinal(
    JoindreChemin(JoindreChemin(JoindreChemin(JoindreChemin(LRacine, NomSociete), "_Interne"), "Applications"), NomDossierSur(LPlat)));
}
