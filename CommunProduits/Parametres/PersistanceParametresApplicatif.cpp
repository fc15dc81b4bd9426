#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/Chemin.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Empreintes/Empreintes.h"
#include "Plateforme/Systeme/Horloge.h"

namespace
{

const uint8_t MarqueUtf8[] = {0xEF, 0xBB, 0xBF};

// Position of the extension's "." in the file name part, npos when the name has none.
size_t PositionExtension(const std::string& AChemin)
{
  size_t LPoint = AChemin.rfind('.');
  size_t LBarre = AChemin.rfind('/');
  if (LPoint == std::string::npos || (LBarre != std::string::npos && LPoint < LBarre))
    return std::string::npos;
  return LPoint;
}

std::string SansExtension(const std::string& AChemin)
{
  size_t LPoint = PositionExtension(AChemin);
  return LPoint == std::string::npos ? AChemin : AChemin.substr(0, LPoint);
}

std::string Extension(const std::string& AChemin)
{
  size_t LPoint = PositionExtension(AChemin);
  return LPoint == std::string::npos ? std::string() : AChemin.substr(LPoint);
}

std::string NomSansDossier(const std::string& AChemin)
{
  size_t LBarre = AChemin.rfind('/');
  return LBarre == std::string::npos ? AChemin : AChemin.substr(LBarre + 1);
}

// The last write of a file in ns since 1970; 0 when it cannot be read.
int64_t DateFichier(const std::string& AChemin)
{
  struct stat LEtat;
  if (::stat(AChemin.c_str(), &LEtat) != 0)
    return 0;
  return static_cast<int64_t>(LEtat.st_mtim.tv_sec) * 1000000000 + LEtat.st_mtim.tv_nsec;
}

bool FichierExiste(const std::string& AChemin)
{
  std::error_code LErreur;
  return std::filesystem::exists(AChemin, LErreur);
}

void EcrireTexteUtf8AvecMarque(const std::string& AChemin, const std::string& ATexte)
{
  std::string LOctets(reinterpret_cast<const char*>(MarqueUtf8), sizeof(MarqueUtf8));
  LOctets += ATexte;
  EcrireFichierAtomique(AChemin, LOctets.data(), LOctets.size());
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::string TPersistanceParametresApplicatif::CheminFichier(const std::string& AChemin)
{
  std::string LProgramme = TLigneDeCommande::ParamStr(0);
  if (AChemin.empty())
    return SansExtension(LProgramme) + ExtensionParametresApplicatif;
  if (AChemin.back() == '/')
    return DevelopperVariablesEnvironnement(AChemin) + SansExtension(NomSansDossier(LProgramme)) + ExtensionParametresApplicatif;
  return AChemin;
}

std::string TPersistanceParametresApplicatif::NomFichierCorrompu(const std::string& AFichier)
{
  return SansExtension(AFichier) + SuffixeFichierCorrompu + Extension(AFichier);
}

std::string TPersistanceParametresApplicatif::NomFichierErreurCorruption(const std::string& AFichier)
{
  return NomFichierCorrompu(AFichier) + ".txt";
}

std::string TPersistanceParametresApplicatif::NomFichierSauvegarde(const std::string& AFichier, TDateTime AMaintenantLocal)
{
  TSystemTime LHeure = UtcMsEnSystemTime(DateTimeEnUtcMs(AMaintenantLocal, true));
  char LDate[32];
  std::snprintf(LDate, sizeof(LDate), "%04u_%02u_%02u_%02u_%02u", LHeure.wYear, LHeure.wMonth, LHeure.wDay, LHeure.wHour, LHeure.wMinute);
  size_t LBarre = AFichier.rfind('/');
  std::string LDossier = LBarre == std::string::npos ? std::string() : AFichier.substr(0, LBarre + 1);
  return Format("%s%s_%s%s", {LDossier, SansExtension(NomSansDossier(AFichier)), std::string(LDate), Extension(AFichier)});
}

std::string TPersistanceParametresApplicatif::NomMutex(const std::string& AFichier)
{
  std::array<uint8_t, 16> LEmpreinte = EmpreinteMd5(MinusculesLocaleUtilisateur(AFichier));
  return "Global\\" + TableauOctetsEnHexa(std::vector<uint8_t>(LEmpreinte.begin(), LEmpreinte.end()), true);
}

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(const std::string& AChemin, const std::string& AVersion,
                                                                   TypeNiveauDossierSpecial ANiveau)
    : FNomFichier(CheminFichier(AChemin)), FVersion(AVersion), FNiveau(ANiveau), FMutex(NomMutex(FNomFichier))
{
  LireFichier();
}

TPersistanceParametresApplicatif::~TPersistanceParametresApplicatif()
{
  try {
    SetAvecServiceVarneSurveillance(false);
  } catch (...) {
    // The application services are already gone at the end of the process.
  }
}

IPtr<IPersistanceParametresApplicatifPartages> TPersistanceParametresApplicatif::CreateAvecVersion(const std::string& AChemin,
                                                                                                   const std::string& AVersion)
{
  return IPtr<IPersistanceParametresApplicatifPartages>(Creer<TPersistanceParametresApplicatif>(AChemin, AVersion));
}

IPtr<IPersistanceParametresApplicatifPartages> TPersistanceParametresApplicatif::Create(const IPtr<IInformationApplication>& AInformation,
                                                                                        const std::string& AChemin)
{
  return CreateAvecVersion(AChemin, AInformation->GetVersion().EnChaine("."));
}

IPtr<IPersistanceParametresApplicatifPartages>
TPersistanceParametresApplicatif::CreateConfig(const IPtr<IInformationApplication>& AInformation,
                                               const IPtr<IDossierSpecial>& ADossierSpecial, TypeNiveauDossierSpecial ANiveau)
{
  std::string LDossier = ADossierSpecial->Dossier(bdsDonneesCommunes, ANiveau, odsCreer | odsPays, "");
  return IPtr<IPersistanceParametresApplicatifPartages>(
    Creer<TPersistanceParametresApplicatif>(LDossier + NomFichierConfig, AInformation->GetVersion().EnChaine("."), ANiveau));
}

IPtr<IPersistanceParametresApplicatifPartages>
TPersistanceParametresApplicatif::CreateExe(const IPtr<IInformationApplication>& AInformation, const IPtr<IDossierSpecial>& ADossierSpecial)
{
  std::string LNom = SansExtension(NomSansDossier(TLigneDeCommande::ParamStr(0)));
  std::string LSuffixe;
  if (TLigneDeCommande::ValeurParam(CommutateurSuffixeXcfg, LSuffixe) && !LSuffixe.empty())
    LNom = Format("%s_%s", {LNom, LSuffixe});
  std::string LDossier = ADossierSpecial->GetDossierApplication();
  if (!LDossier.empty() && LDossier.back() != '/')
    LDossier += '/';
  return IPtr<IPersistanceParametresApplicatifPartages>(Creer<TPersistanceParametresApplicatif>(
    LDossier + LNom + ExtensionParametresApplicatif, AInformation->GetVersion().EnChaine("."), NDS_Application));
}

// ---------------------------------------------------------------------------------------------

void TPersistanceParametresApplicatif::NouveauDocumentAvecRacine()
{
  FDocument = std::make_shared<TDocumentXml>(TXMLUtils::NouveauDocumentAvecRacine(NomRacineParametresApplicatif));
}

std::vector<uint8_t> TPersistanceParametresApplicatif::LireOctetsFichier()
{
  std::string LErreur;
  for (int LEssai = 1;; ++LEssai) {
    try {
      return ::LireFichier(FNomFichier);
    } catch (const Exception& E) {
      LErreur = E.Message;
    }
    if (LEssai >= NombreEssaisOuvertureParametres)
      break;
    DormirSelonHorloge(PauseEssaiOuvertureParametresMs);
  }
  throw EPersistanceParametresApplicatif(PersistanceParametresApplicatif_RS_LectureImpossible_SS, {FNomFichier, LErreur});
}

void TPersistanceParametresApplicatif::MettreDeCote(const std::string& AErreur)
{
  std::string LCorrompu = NomFichierCorrompu(FNomFichier);
  std::error_code LErreur;
  std::filesystem::remove(LCorrompu, LErreur);
  std::filesystem::rename(FNomFichier, LCorrompu, LErreur);
  try {
    EcrireTexteUtf8AvecMarque(NomFichierErreurCorruption(FNomFichier), AErreur);
  } catch (const Exception&) {
    // The set-aside copy is what matters; its note is a courtesy.
  }
  NouveauDocumentAvecRacine();
  FCorrompu = true;
}

void TPersistanceParametresApplicatif::LireFichier()
{
  TVerrouMutexNomme LVerrou(FMutex);
  FCorrompu = FichierExiste(NomFichierCorrompu(FNomFichier));
  if (!FichierExiste(FNomFichier)) {
    NouveauDocumentAvecRacine();
    return;
  }
  // A file that cannot be read is left where it is and the document in memory kept, so that
  // nothing overwrites settings that are only out of reach for a moment.
  std::vector<uint8_t> LOctets = LireOctetsFichier();
  FDateFichier = DateFichier(FNomFichier);
  TOptionsLectureXml LOptions;
  LOptions.NomDocument = FNomFichier;
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(LOctets.data(), LOctets.size(), LOptions);
  if (!LLu) {
    MettreDeCote(PersistanceParametresApplicatif_RS_ErreurLectureXml.Texte());
    return;
  }
  TDocumentXml LDocument = std::move(LLu).Valeur();
  xmlNode* LRacine = LDocument.Racine();
  if (!LRacine || MajusculesInvariantes(NomNoeud(LRacine)) != NomRacineParametresApplicatif) {
    MettreDeCote(PersistanceParametresApplicatif_RS_RootInvalide.Texte());
    return;
  }
  FDocument = std::make_shared<TDocumentXml>(std::move(LDocument));
}

bool TPersistanceParametresApplicatif::EcrireFichier()
{
  if (xmlNode* LRacine = GetNodeRoot())
    TXMLUtils::AffecterAttribut(LRacine, AttributVersionParametresApplicatif, FVersion);
  bool LRefuse = false;
  {
    TVerrouMutexNomme LVerrou(FMutex);
    if (FTraitementModifExterne) {
      int64_t LDate = DateFichier(FNomFichier);
      if (LDate != FDateFichier) {
        FDateFichier = LDate;
        LRefuse = true;
      }
    }
    if (!LRefuse) {
      std::filesystem::path LDossier = std::filesystem::path(FNomFichier).parent_path();
      std::error_code LErreur;
      if (!LDossier.empty())
        std::filesystem::create_directories(LDossier, LErreur);
      TXMLUtils::SauverDocument(FDocument->Get(), FNomFichier);
      FDateFichier = DateFichier(FNomFichier);
    }
  }
  if (!LRefuse)
    return true;
  IPtr<IPersistanceParametresApplicatif> LSoi(this);
  IPtr<ITraitementModifExternePersistanceApplicatif> LTraitement = FTraitementModifExterne;
  LTraitement->SurModificationExterne(LSoi, true);
  return false;
}

TypeVersion TPersistanceParametresApplicatif::GetVersion()
{
  std::string LTexte;
  if (!LireAttribut(GetNodeRoot(), AttributVersionParametresApplicatif, LTexte))
    return TypeVersion();
  std::vector<uint32_t> LNumeros;
  for (const std::string& LPartie : DecouperChaine(LTexte, "."))
    LNumeros.push_back(static_cast<uint32_t>(StrToInt(LPartie)));
  return TypeVersion(std::move(LNumeros));
}

bool TPersistanceParametresApplicatif::AtteindreNoeud(const std::string& aNom, xmlNode*& aNoeud, bool& aModele, int32_t& aVersion)
{
  aModele = false;
  aNoeud = TXMLUtils::SelectionnerNoeud(GetNodeRoot(), aNom);
  if (!aNoeud)
    return false;
  aVersion = TXMLUtils::ValeurAttributInt(aNoeud, AttributVersionParametresApplicatif, 1);
  return true;
}

xmlNode* TPersistanceParametresApplicatif::AjouterNoeud(const std::string& aNom, int32_t aVersion, bool aRecreer)
{
  xmlNode* LRacine = GetNodeRoot();
  xmlNode* LNoeud = TXMLUtils::SelectionnerNoeud(LRacine, aNom);
  if (LNoeud && aRecreer) {
    TXMLUtils::SupprimerNoeud(LNoeud);
    LNoeud = nullptr;
  }
  if (!LNoeud)
    LNoeud = TXMLUtils::AjouterNoeudFils(LRacine, aNom);
  if (aVersion != 0)
    TXMLUtils::AffecterAttribut(LNoeud, AttributVersionParametresApplicatif, std::to_string(aVersion));
  return LNoeud;
}

void TPersistanceParametresApplicatif::ReInitialiserDocument(bool AConserverAncienFichier)
{
  if (AConserverAncienFichier && FichierExiste(FNomFichier)) {
    std::string LSauvegarde = NomFichierSauvegarde(FNomFichier, UtcMsEnDateTime(MaintenantUtcMs(), false));
    if (!FichierExiste(LSauvegarde)) {
      try {
        TVerrouMutexNomme LVerrou(FMutex);
        std::vector<uint8_t> LOctets = ::LireFichier(FNomFichier);
        EcrireFichierAtomique(LSauvegarde, LOctets.data(), LOctets.size());
      } catch (const Exception&) {
        // A backup that cannot be made does not stop the reset.
      }
    }
  }
  NouveauDocumentAvecRacine();
  (void)EcrireFichier();
}

void TPersistanceParametresApplicatif::EffacerCorruption()
{
  std::error_code LErreur;
  std::filesystem::remove(NomFichierCorrompu(FNomFichier), LErreur);
  FCorrompu = false;
}

void TPersistanceParametresApplicatif::SetAvecServiceVarneSurveillance(bool AAvecServiceVarne)
{
  if (AAvecServiceVarne == GetAvecServiceVarneSurveillance())
    return;
  if (AAvecServiceVarne) {
    FTraitementSurveillance = IPtr<ITraitementSurModificationFichier>(Creer<TTraitementModifExternePersistanceApplicatif>(this));
    IPtr<IServiceVarneSurveillantModificationFichier> LSurveillant(
      Creer<TSurveillantModificationFichier>(FNomFichier, FTraitementSurveillance, FILE_NOTIFY_CHANGE_LAST_WRITE));
    FServiceSurveillance = LSurveillant;
    TServicesApplication::Ajouter(FServiceSurveillance, dsiIdle, psiIndifferent, true);
    return;
  }
  IPtr<IServiceVarne> LService = std::move(FServiceSurveillance);
  FServiceSurveillance = nullptr;
  static_cast<TTraitementModifExternePersistanceApplicatif*>(FTraitementSurveillance.get())->Detacher();
  FTraitementSurveillance = nullptr;
  LService->SetActif(false);
  if (IPtr<IServiceVarneSurveillantModificationFichier> LSurveillant = Comme<IServiceVarneSurveillantModificationFichier>(LService))
    LSurveillant->Detacher();
  TServicesApplication::Enlever(LService);
}

void TPersistanceParametresApplicatif::VerifierModifExterne()
{
  if (!FTraitementModifExterne)
    return;
  int64_t LDate = DateFichier(FNomFichier);
  if (LDate == FDateFichier)
    return;
  FDateFichier = LDate;
  IPtr<IPersistanceParametresApplicatif> LSoi(this);
  IPtr<ITraitementModifExternePersistanceApplicatif> LTraitement = FTraitementModifExterne;
  LTraitement->SurModificationExterne(LSoi, false);
}
