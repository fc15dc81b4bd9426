/*
 * Makes the backups and archives of the base in service, keeps their settings inside the base file
 * itself, and puts another base in service. TServiceSauvegardesDemo checks the caller's session
 * and its arguments, then hands the work to TSauvegardesServeurDemo, which the schedules also use.
 * Files are prepared as a batch, pass a point where a fault can be provoked, and are then
 * committed; the settings or the state and the journal follow. When the journal refuses its line,
 * what was just written is undone, so that files, settings and journal tell the same story. The
 * first base of the server's state is the one in service throughout.
 */
#include "Simulateurs/ServeurDemo/SauvegardesServeurDemo.h"

#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <optional>

#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Fondation/Zip.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Parametres/TypesPartagesConsole.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "CommunProduits/Serialisation/ExceptionGestionFichierADistance.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Format.h"
#include "Simulateurs/ServeurDemo/BaseFichierDemo.h"
#include "Simulateurs/ServeurDemo/JournalEvenementsServeurDemo.h"
#include "Simulateurs/ServeurDemo/PannesServeurDemo.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

namespace fs = std::filesystem;

namespace
{
// Written in the VERSION element by CarteEnTexte; LireCarte does not look at it.
constexpr const char* CVersionCarte = "Millesime2018";
// The annex folders of the data folder that an archive may carry, by the flag that asks for them.
constexpr const char* CDossierPhotos = "Photos";
constexpr const char* CDossierDocumentsJoints = "DocumentsJoints";
constexpr const char* CDossierCourriers = "Courriers";
// The backups per day that the console may choose. Each value divides 24, so the integer division
// of ProchaineSauvegardeAutomatique gives an exact number of hours: 6 a day is one every 4 hours.
constexpr int32_t CFrequences[] = {24, 12, 6, 4, 2, 1};

std::string Texte(const std::vector<uint8_t>& AOctets) { return std::string(AOctets.begin(), AOctets.end()); }

// Turns the file's time, in seconds since 1 January 1970, into days since 30 December 1899, the
// origin of TDateTime; 25569 is the number of days between the two. A file modified at second
// 129600 gives 1.5 + 25569 = 25570.5. No time zone is applied, and 0 means that the file could not
// be examined.
TDateTime DateModification(const std::string& AChemin)
{
  struct stat LInfo
  {};
  if (::stat(AChemin.c_str(), &LInfo) != 0)
    return 0;
  return (static_cast<double>(LInfo.st_mtim.tv_sec) + LInfo.st_mtim.tv_nsec / 1e9) / 86400.0 + 25569.0;
}

bool FinitPar(const std::string& ATexte, std::string_view AFin)
{
  // The size test must come first: with a text shorter than the ending, the unsigned subtraction
  // would wrap and compare would raise an exception.
  return ATexte.size() >= AFin.size() && ATexte.compare(ATexte.size() - AFin.size(), AFin.size(), AFin) == 0;
}

// The name of a backup or an archive: the base's, the instant, and a number when that second
// already has one.
std::string NomLibre(const fs::path& ADossier, const std::string& ARacine, const std::string& AExtension)
{
  // The date part has a fixed width, so for one base the order of the names is the order in time;
  // Archiver relies on it to find the oldest archives. A base Lycee saved on 5 March 2024 at
  // 14:15:02 gives Lycee_20240305_141502, then Lycee_20240305_141502_2 if that name is taken.
  const std::string LDate = FormatDateTime("yyyymmdd\"_\"hhnnss", MaintenantDateHeure());
  fs::path LChemin = ADossier / (ARacine + "_" + LDate + AExtension);
  for (int N = 2; fs::exists(LChemin); ++N)
    LChemin = ADossier / (ARacine + "_" + LDate + "_" + std::to_string(N) + AExtension);
  return LChemin.string();
}

[[noreturn]] void LeverEcriture(const std::string& AChemin, int AErreur)
{
  throw EExceptionSerialisable(Format(SauvegardesServeurDemo_RS_EcritureImpossible_SS, {AChemin, RaisonErreurFichier(AErreur)}));
}

// A writer of the batch, its temporary written whole.
std::unique_ptr<TEcritureAtomique> Preparer(const std::string& AChemin, std::string_view AOctets)
{
  // Mode 0600 keeps the file to the account that runs the server.
  auto LEcriture = std::make_unique<TEcritureAtomique>(AChemin, 0600);
  if (int LErreur = LEcriture->Creer(); LErreur != 0)
    LeverEcriture(AChemin, LErreur);
  if (int LErreur = LEcriture->Ecrire(AOctets); LErreur != 0)
    LeverEcriture(AChemin, LErreur);
  return LEcriture;
}

// Any failure to create, write or add the temporary leaves as an exception that names the final
// path, so callers only have the result of Valider to test.
void AjouterAuLot(TLotEcrituresAtomiques& ALot, const std::string& AChemin, std::string_view AOctets)
{
  if (int LErreur = ALot.Ajouter(Preparer(AChemin, AOctets)); LErreur != 0)
    LeverEcriture(AChemin, LErreur);
}

void AjouterDossierAuZip(TZipFile& AZip, const fs::path& ADossier, const std::string& ANom)
{
  // The error code makes a missing or unreadable folder count as absent: the archive is made
  // without it rather than refused.
  std::error_code LErreur;
  if (!fs::is_directory(ADossier / ANom, LErreur))
    return;
  std::vector<fs::path> LFichiers;
  for (const fs::directory_entry& E : fs::recursive_directory_iterator(ADossier / ANom, LErreur))
    if (E.is_regular_file())
      LFichiers.push_back(E.path());
  // Directory order varies from one file system to another; sorting gives the same order of
  // entries for the same files.
  std::sort(LFichiers.begin(), LFichiers.end());
  // Names are taken relative to the data folder, so an entry keeps its annex folder:
  // Photos/6A/1.jpg, with forward slashes.
  for (const fs::path& F : LFichiers)
    AZip.Add(LireFichier(F.string()), fs::relative(F, ADossier).generic_string(), 8);
}

// The base that an archive holds (its entry NomBaseDansArchiveDemo), and its card; false when it
// holds no base.
bool BaseDeLArchive(const std::vector<uint8_t>& AZip, std::vector<uint8_t>& ABase, std::string* ACarte = nullptr)
{
  // An archive that cannot be read counts as one without a base; the caller chooses whether that
  // is an error (MettreEnService) or simply no card (CarteDe).
  try {
    bool LTrouvee = false;
    for (auto& [LNom, LOctets] : EntreesArchiveZipDemo(AZip, std::string())) {
      if (LNom == NomBaseDansArchiveDemo) {
        ABase = std::move(LOctets);
        LTrouvee = true;
      } else if (ACarte && LNom == NomCarteArchive) {
        *ACarte = Texte(LOctets);
      }
    }
    return LTrouvee;
  } catch (const Exception&) {
    return false;
  }
}

// Compares field by field. EcrireParametres skips the write when this returns true, so a field
// added to the settings must be added here too, or a change of that field alone would be lost
// without a word.
bool MemesParametres(const TParametresSauvegardesDemo& A, const TParametresSauvegardesDemo& B)
{
  const TypeParametresSauvegarde &S = A.Sauvegarde, &T = B.Sauvegarde;
  const TypeParametresArchivage &X = A.Archivage, &Y = B.Archivage;
  bool LOptions = true;
  for (TypeOptionArchivage O : {oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture})
    LOptions = LOptions && X.OptionsArchivage.Contient(O) == Y.OptionsArchivage.Contient(O);
  return S.SauvegardeActive == T.SauvegardeActive && S.FrequenceSauvegarde == T.FrequenceSauvegarde &&
    S.RepertoireSauvegarde == T.RepertoireSauvegarde && S.CompteurDerniereSauvegarde == T.CompteurDerniereSauvegarde &&
    S.DateDerniereSauvegarde == T.DateDerniereSauvegarde && X.ArchivageActif == Y.ArchivageActif && LOptions &&
    X.HeureArchivage == Y.HeureArchivage && X.NombreArchivesMax == Y.NombreArchivesMax && X.RepertoireArchivage == Y.RepertoireArchivage &&
    X.DateProchainArchivage == Y.DateProchainArchivage && X.AvecPhoto == Y.AvecPhoto && X.AvecDocJoint == Y.AvecDocJoint &&
    X.AvecLettreEnvoyee == Y.AvecLettreEnvoyee;
}

// The counts of the card, in its order, from the categories of the base (none: not carried).
struct TNombreCarte
{
  const char* Element;
  int32_t Categorie;  // -1: the base does not count it
};
// A category of -1 becomes a count of -1 in CarteBase, which CarteEnTexte leaves out: the card
// then has no NBSITES element at all, rather than a false 0. The other categories are indexes into
// the Quantites of the base.
constexpr TNombreCarte CNombresCarte[] = {
  {"NBMATIERES", DQ_Matieres},
  {"NBPROFS", DQ_Professeurs},
  {"NBCLASSES", DQ_Classes},
  {"NBPARTIES", DQ_Parties},
  {"NBGROUPES", DQ_Groupes},
  {"NBSALLES", DQ_Salles},
  {"NBSITES", -1},
  {"NBELEVES", DQ_Eleves},
  {"NBRESPONSABLES", -1},
  {"NBPERSONNELS", -1},
  {"NBCOURS", DQ_Cours},
  {"NBCOURSPLACES", DQ_CoursPlaces},
  {"NBCOURSNONPLACES", DQ_CoursNonPlaces},
  {"NBCOURSENECHEC", DQ_CoursEnEchec},
  {"NBCONSEILS", DQ_ConseilsDeClasse},
  {"NBRENCONTRES", DQ_Rencontres},
  {"NBABSENCESRESSOURCES", DQ_AbsencesProfesseurs},
  {"NBMEFS", DQ_MEFs},
  {"NBSERVICEPREVISIONNELS", -1},
  {"NBDEVOIRS", DQ_Devoirs},
  {"NBEVALUATIONS", DQ_Evaluations},
  {"NBABSENCESELEVES", DQ_Absences},
  {"NBNOTES", DQ_Notes},
  {"NBAPPREC", DQ_Appreciations},
  {"NBDOCJOINT", DQ_DocumentsJoints},
  {"NBANCIENELEVE", DQ_ElevesArchives},
  {"NBSANCTION", DQ_Sanctions},
  {"NBRETARD", DQ_Retards},
  {"NBSUIVI", DQ_Suivis},
  {"NBPUNITION", DQ_Punitions},
  {"NBCAHIERTEXTE", DQ_CahiersDeTextes},
  {"NBAMENAGEMENTS", DQ_Amenagements},
  {"NBRESEVALS", DQ_Validations},
};

}  // namespace

// LireDateCarte expects exactly this form, as in 2024-03-05 14:15:02; the fraction of a second is
// lost.
std::string DateCarte(TDateTime ADate) { return FormatDateTime("yyyy\"-\"mm\"-\"dd hh\":\"nn\":\"ss", ADate); }

// Returns 0 for whatever is not a complete and valid date, so a card with a bad date still reads.
TDateTime LireDateCarte(const std::string& ATexte)
{
  int32_t A = 0, M = 0, J = 0, H = 0, Mi = 0, S = 0;
  char LReste = 0;
  // The last %c catches anything after the seconds: "2024-03-05 14:15:02Z" fills seven fields
  // instead of six and is refused, as is a text cut short.
  if (std::sscanf(ATexte.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &A, &M, &J, &H, &Mi, &S, &LReste) != 6)
    return 0;
  TDateTime LJour = 0;
  // The negative tests are needed because %2d accepts a sign. TryEncodeDate refuses a day that
  // does not exist, such as 30 February.
  if (!TryEncodeDate(A, M, J, LJour) || H > 23 || Mi > 59 || S > 59 || H < 0 || Mi < 0 || S < 0)
    return 0;
  return LJour + EncodeTime(H, Mi, S, 0);
}

std::string CarteEnTexte(const TCarteDemo& ACarte)
{
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("CARTEIDENTITE");
  xmlNode* LRacine = LDocument.Racine();
  TXMLUtils::AjouterNoeudTexte(LRacine, "VERSION", CVersionCarte);
  TXMLUtils::AjouterNoeudTexte(LRacine, "DATECONSTRUCTION", DateCarte(ACarte.DateConstruction));
  TXMLUtils::AjouterNoeudTexte(LRacine, "DATEECRITURE", DateCarte(ACarte.DateEcriture));
  TXMLUtils::AjouterNoeudTexte(LRacine, "NOMBASEORIGINAL", ACarte.NomBaseOriginal.empty() ? AucuneValeurCarte : ACarte.NomBaseOriginal);
  // The client reference is written in the hexadecimal form of TypeLoginOffusque, which LireCarte
  // turns back with CreateHexa. An empty reference is replaced first by the same marker as an
  // empty base name.
  TXMLUtils::AjouterNoeudTexte(
    LRacine, "REFERENCECLIENT",
    TypeLoginOffusque::Create(ACarte.ReferenceClient.empty() ? std::string(AucuneValeurCarte) : ACarte.ReferenceClient).ValeurHexa());
  // Negative counts mean "not counted" and give no element; 0 is a real count and is written.
  for (const auto& [LElement, LNombre] : ACarte.Nombres)
    if (LNombre >= 0)
      TXMLUtils::AjouterNoeudInt(LRacine, LElement, LNombre);
  return TXMLUtils::DocumentEnChaine(LDocument.Get(), false);
}

// Reads into a local card and moves it to ACarte at the very end, so a refused card leaves the
// caller's value as it was.
bool LireCarte(const std::string& ATexte, TCarteDemo& ACarte)
{
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(ATexte.data(), ATexte.size());
  if (!LLu || !EstElement(LLu.Valeur().Racine(), "CARTEIDENTITE"))
    return false;
  const xmlNode* LRacine = LLu.Valeur().Racine();
  TCarteDemo LCarte;
  LCarte.NomBaseOriginal = TXMLUtils::ValeurTexte(LRacine, "NOMBASEORIGINAL", AucuneValeurCarte);
  LCarte.DateConstruction = LireDateCarte(TXMLUtils::ValeurTexte(LRacine, "DATECONSTRUCTION", ""));
  LCarte.DateEcriture = LireDateCarte(TXMLUtils::ValeurTexte(LRacine, "DATEECRITURE", ""));
  try {
    // A reference that cannot be turned back refuses the whole card, unlike a date, which falls
    // back to 0.
    LCarte.ReferenceClient = TypeLoginOffusque::CreateHexa(TXMLUtils::ValeurTexte(LRacine, "REFERENCECLIENT", "")).ValeurEnClair();
  } catch (const Exception&) {
    return false;
  }
  for (const xmlNode* N = PremierElementFils(LRacine); N; N = N->next) {
    // The walk follows the raw sibling links, which also pass through text nodes such as
    // indentation.
    if (!EstElement(N))
      continue;
    const std::string LNom = reinterpret_cast<const char*>(N->name);
    int32_t LNombre = 0;
    // Any element whose name starts with NB is taken as a count, in the order of the document,
    // even when CNombresCarte does not know it. A value that is not a number refuses the card.
    if (LNom.rfind("NB", 0) == 0) {
      if (!TryStrToInt(TXMLUtils::ValeurTexte(N, ".", ""), LNombre))
        return false;
      LCarte.Nombres.emplace_back(LNom, LNombre);
    }
  }
  ACarte = std::move(LCarte);
  return true;
}

// The first moment strictly after AApres at the time of day of AHeure, whose date part is ignored.
// With AHeure 0.75 (18:00), AApres 45000.5 gives 45000.75, but AApres 45000.75 gives 45001.75. An
// archive made exactly on time is therefore planned for the next day and not for the same instant
// again.
TDateTime ProchaineHeure(TDateTime AHeure, TDateTime AApres)
{
  const double LHeure = AHeure - std::floor(AHeure);
  TDateTime LProchaine = std::floor(AApres) + LHeure;
  while (LProchaine <= AApres)
    LProchaine += 1;
  return LProchaine;
}

// The settings of a base that stores none, and the values that the Initialiser calls go back to.
// Both tasks are active: a backup every 6 hours (24 / 4) and an archive each day at 23:00, with 10
// archives kept. The two folders are only named here, not created, and VerifierDossierServeur
// refuses the work while they are missing.
TParametresSauvegardesDemo ParametresSauvegardesParDefaut(const std::string& ADossier, TDateTime AMaintenant)
{
  TParametresSauvegardesDemo P;
  P.Sauvegarde.SauvegardeActive = true;
  P.Sauvegarde.FrequenceSauvegarde = 4;
  P.Sauvegarde.RepertoireSauvegarde = (fs::path(ADossier) / "Sauvegardes").string();
  P.Archivage.ArchivageActif = true;
  P.Archivage.OptionsArchivage = {oaQuotidien};
  P.Archivage.HeureArchivage = EncodeTime(23, 0, 0, 0);
  P.Archivage.NombreArchivesMax = 10;
  P.Archivage.RepertoireArchivage = (fs::path(ADossier) / "Archives").string();
  P.Archivage.DateProchainArchivage = ProchaineHeure(P.Archivage.HeureArchivage, AMaintenant);
  return P;
}

// Returns the reason why the folder cannot be used, or an empty text when it can. The checks go
// from the text of the path to the disk, so the first reason found is the most precise one.
std::string VerifierDossierServeur(const std::string& AChemin)
{
  if (Trim(AChemin).empty())
    return SauvegardesServeurDemo_RS_AucunDossier.Texte();
  if (!fs::path(AChemin).is_absolute())
    return Format(SauvegardesServeurDemo_RS_CheminRelatif_S, {AChemin});
  struct stat LInfo
  {};
  if (::stat(AChemin.c_str(), &LInfo) != 0)
    return Format(SauvegardesServeurDemo_RS_DossierAbsent_S, {AChemin});
  if (!S_ISDIR(LInfo.st_mode))
    return Format(SauvegardesServeurDemo_RS_PasUnDossier_S, {AChemin});
  // Creating a file in a folder takes both the right to write and the right to pass through it.
  if (::access(AChemin.c_str(), W_OK | X_OK) != 0)
    return Format(SauvegardesServeurDemo_RS_EcritureInterdite_S, {AChemin});
  return std::string();
}

// Splits the mask into a folder and a pattern for the file name: /srv/Archives/Lycee_* looks in
// /srv/Archives for names that start with Lycee_. Wildcards in the folder part are not expanded,
// and a mask without a folder gives an empty list. The result is sorted by full path.
std::vector<std::string> FichiersDuMasque(const std::string& AMasque, bool AAvecSousDossiers, size_t AEntreesMax)
{
  std::vector<std::string> LFichiers;
  const fs::path LMasque(AMasque);
  const fs::path LDossier = LMasque.parent_path();
  const std::string LModele = LMasque.filename().string();
  std::error_code LErreur;
  if (LDossier.empty() || LModele.empty() || !fs::is_directory(LDossier, LErreur))
    return LFichiers;
  size_t LVues = 0;
  auto Retenir = [&](const fs::directory_entry& E) {
    // Counts the entries looked at, not the files kept, so AEntreesMax bounds the time spent on a
    // large tree even when nothing matches.
    ++LVues;
    std::error_code LErreurFichier;
    if (E.is_regular_file(LErreurFichier) && ::fnmatch(LModele.c_str(), E.path().filename().c_str(), 0) == 0)
      LFichiers.push_back(E.path().string());
  };
  if (AAvecSousDossiers) {
    for (const fs::directory_entry& E : fs::recursive_directory_iterator(LDossier, fs::directory_options::skip_permission_denied, LErreur))
      if (LVues < AEntreesMax)
        Retenir(E);
      else
        break;
  } else {
    for (const fs::directory_entry& E : fs::directory_iterator(LDossier, LErreur))
      if (LVues < AEntreesMax)
        Retenir(E);
      else
        break;
  }
  // Archiver depends on this order to drop the oldest archives first.
  std::sort(LFichiers.begin(), LFichiers.end());
  return LFichiers;
}

// Stored with the base; a base whose settings were never set (no folder) has the defaults.
TParametresSauvegardesDemo TSauvegardesServeurDemo::Parametres() const
{
  // The defaults come first and each half is replaced on its own: a base that stores only backup
  // settings still gets the default archive settings. A base file that cannot be read raises here,
  // which the schedules and NettoyerTemporaires catch.
  TParametresSauvegardesDemo P = ParametresSauvegardesParDefaut(FServeur.Dossier(), MaintenantDateHeure());
  const std::string LFichier = FichierBase();
  if (LFichier.empty())
    return P;
  const TBaseFichierDemo LBase = ChargerBaseDemo(LFichier);
  if (!LBase.Sauvegarde.RepertoireSauvegarde.empty())
    P.Sauvegarde = LBase.Sauvegarde;
  if (!LBase.Archivage.RepertoireArchivage.empty())
    P.Archivage = LBase.Archivage;
  return P;
}

// Writes the settings into the base file and returns true, or returns false without writing when
// they are already there. AAncien receives the whole file as it was, which the callers write back
// when the journal then fails.
bool TSauvegardesServeurDemo::EcrireParametres(const TParametresSauvegardesDemo& AParametres, std::vector<uint8_t>& AAncien)
{
  const std::string LFichier = Base();
  AAncien = LireFichierBaseDemo(LFichier);
  // Parsed from the bytes just kept in AAncien, so the copy to restore and the base to change come
  // from a single reading.
  TBaseFichierDemo LBase = LireBaseDemo(Texte(AAncien), fs::path(LFichier).filename().string());
  // Settings never stored are always written: Parametres gave the defaults in their place, so
  // comparing with the empty values of the file would mean nothing.
  if (!LBase.Sauvegarde.RepertoireSauvegarde.empty() && !LBase.Archivage.RepertoireArchivage.empty() &&
      MemesParametres({LBase.Archivage, LBase.Sauvegarde}, AParametres))
    return false;
  LBase.Sauvegarde = AParametres.Sauvegarde;
  LBase.Archivage = AParametres.Archivage;
  EnregistrerBaseDemo(LFichier, LBase);
  return true;
}

void TSauvegardesServeurDemo::EnregistrerParametres(const TParametresSauvegardesDemo& AParametres, const std::string& AEvenement)
{
  std::vector<uint8_t> LAncien;
  // Unchanged settings leave neither a write nor a line in the journal.
  if (!EcrireParametres(AParametres, LAncien))
    return;
  try {
    FServeur.Journaliser(CategorieJournalSauvegardes, StatutJournalInformation, AEvenement);
  } catch (...) {
    // The base and the journal agree: the settings go back as they were.
    EcrireFichierAtomique(FichierBase(), std::span<const uint8_t>(LAncien), 0600);
    throw;
  }
}

void TSauvegardesServeurDemo::JournaliserTravail(const std::vector<std::string>& AFichiers, const TParametresSauvegardesDemo& AParametres,
                                                 const std::string& AEvenement)
{
  // A base that cannot be written (read-only) keeps its counter or its date: the work is kept.
  std::vector<uint8_t> LAncien;
  // Tells whether the base file was really replaced. Without it, a failed write followed by a
  // failed journal would put back LAncien, which may still be empty, over a base that never
  // changed.
  bool LEcrits = false;
  try {
    LEcrits = EcrireParametres(AParametres, LAncien);
  } catch (const Exception&) {}
  try {
    FServeur.Journaliser(CategorieJournalSauvegardes, StatutJournalInformation, AEvenement);
  } catch (...) {
    // What the journal does not tell of is not kept.
    std::error_code LIgnore;
    // Removal errors are ignored so that the failure of the journal remains the exception the
    // caller receives.
    for (const std::string& F : AFichiers)
      fs::remove(F, LIgnore);
    if (LEcrits)
      EcrireFichierAtomique(FichierBase(), std::span<const uint8_t>(LAncien), 0600);
    throw;
  }
}

// The path of the first base of the state, or an empty text when there is no base or its file is
// missing. The callers use the empty text as "nothing in service"; Base() is the variant for work
// that cannot go on without one.
std::string TSauvegardesServeurDemo::FichierBase() const
{
  const TEtatServeurDemo& LEtat = FServeur.Etat();
  if (LEtat.Bases.empty())
    return std::string();
  std::string LChemin = CheminBaseServeurDemo(FServeur.Dossier(), LEtat.Bases.front());
  std::error_code LErreur;
  return fs::is_regular_file(LChemin, LErreur) ? LChemin : std::string();
}

std::string TSauvegardesServeurDemo::NomBase() const
{
  return FServeur.Etat().Bases.empty() ? std::string() : FServeur.Etat().Bases.front().Nom;
}

std::string TSauvegardesServeurDemo::Base() const
{
  // Two refusals are kept apart: the state names no base, or it names one whose file is not on the
  // disk.
  if (FServeur.Etat().Bases.empty())
    throw EExceptionSerialisable(SauvegardesServeurDemo_RS_AucuneBase.Texte());
  std::string LChemin = FichierBase();
  if (LChemin.empty())
    throw EExceptionSerialisable(
      Format(SauvegardesServeurDemo_RS_BaseIntrouvable_S, {CheminBaseServeurDemo(FServeur.Dossier(), FServeur.Etat().Bases.front())}));
  return LChemin;
}

// Builds the card from the base file as it is now. Without a file only the name is set: no counts
// and no dates.
TCarteDemo TSauvegardesServeurDemo::CarteBase() const
{
  TCarteDemo LCarte;
  LCarte.NomBaseOriginal = NomBase();
  const std::string LFichier = FichierBase();
  if (!LFichier.empty()) {
    const TBaseFichierDemo LBase = ChargerBaseDemo(LFichier);
    for (const TNombreCarte& N : CNombresCarte)
      LCarte.Nombres.emplace_back(N.Element, N.Categorie < 0 ? -1 : LBase.Quantites[static_cast<size_t>(N.Categorie)]);
  }
  struct stat LInfo
  {};
  if (!LFichier.empty() && ::stat(LFichier.c_str(), &LInfo) == 0) {
    LCarte.DateEcriture = DateModification(LFichier);
    // st_ctim is the last change of the file's status, which a rename or a change of rights also
    // moves, so it can be later than the last write. The minimum below keeps the construction date
    // from passing the writing date.
    LCarte.DateConstruction = static_cast<double>(LInfo.st_ctim.tv_sec) / 86400.0 + 25569.0;
    LCarte.DateConstruction = std::min(LCarte.DateConstruction, LCarte.DateEcriture);
  }
  return LCarte;
}

// Called once the temporaries are written and before they are committed, so that tests can stop
// the work at its most delicate moment. A fault reaches this point through the method name with a
// suffix, for instance "SauvegarderManuellement:ecriture". Only a refusal and a departure act
// here; the other two kinds are ignored. The document of the faults is read afresh at each step.
void TSauvegardesServeurDemo::PanneEtape(const std::string& AService, const std::string& AMethode)
{
  TPannesDossierServeurDemo LPannes(FServeur.Dossier());
  const TPanneServeurDemo* LPanne = PanneApplicable(LPannes.Actuelles(), AService, AMethode + ":ecriture", FSocketLocale);
  if (!LPanne)
    return;
  // SIGKILL ends the process without running any destructor, so the temporaries stay on the disk
  // as after a crash; NettoyerTemporaires removes them at the next start.
  if (LPanne->Genre == PSD_Depart)
    ::kill(::getpid(), SIGKILL);
  if (LPanne->Genre == PSD_Refus)
    LeverRefusPanne(*LPanne);
}

// Copies the base file to a free name with its card beside it, and returns the path of the copy.
// Whatever prevents the work (no base, unusable folder, failed write, refused journal) raises an
// exception, and the files already in place are removed.
std::string TSauvegardesServeurDemo::Sauvegarder(TypeSauvegardeDemo AGenre)
{
  const std::string LBase = Base();
  TParametresSauvegardesDemo LParametres = Parametres();
  if (std::string LRaison = VerifierDossierServeur(LParametres.Sauvegarde.RepertoireSauvegarde); !LRaison.empty())
    throw EExceptionSerialisable(Format(SauvegardesServeurDemo_RS_DossierSauvegardes_S, {LRaison}));
  const std::string LCible =
    NomLibre(LParametres.Sauvegarde.RepertoireSauvegarde, fs::path(LBase).stem().string(), ExtensionSauvegardeDemo);
  const std::vector<uint8_t> LOctets = LireFichierBaseDemo(LBase);
  TLotEcrituresAtomiques LLot;
  // The card and the copy go into one batch, as a backup without its card would give the console
  // nothing to show in GetInfosBase.
  AjouterAuLot(LLot, LCible + ExtensionCarteDemo, CarteEnTexte(CarteBase()));
  AjouterAuLot(LLot, LCible, std::string_view(reinterpret_cast<const char*>(LOctets.data()), LOctets.size()));
  PanneEtape("IServiceASArchivageEtSauvegarde", AGenre == ESD_Manuelle ? "SauvegarderManuellement" : "SauvegardeAutomatique");
  if (int LErreur = LLot.Valider(); LErreur != 0) {
    // One of the two files may already have its final name when the other fails. Removing LCible
    // cannot touch an earlier backup, since NomLibre chose a name that did not exist.
    std::error_code LIgnore;
    fs::remove(LCible + ExtensionCarteDemo, LIgnore);
    fs::remove(LCible, LIgnore);
    LeverEcriture(LCible, LErreur);
  }
  // Changed only in memory here, after the files are in place; JournaliserTravail stores them. The
  // copy therefore carries the counter and date from before this backup.
  LParametres.Sauvegarde.CompteurDerniereSauvegarde += 1;
  LParametres.Sauvegarde.DateDerniereSauvegarde = MaintenantDateHeure();
  JournaliserTravail(
    {LCible, LCible + ExtensionCarteDemo}, LParametres,
    Format(AGenre == ESD_Manuelle ? SauvegardesServeurDemo_RS_JournalSauvegarde_SS : SauvegardesServeurDemo_RS_JournalSauvegardeAuto_SS,
           {NomBase(), LCible}));
  return LCible;
}

// Builds a zip with the base, its card and the annex folders that the settings ask for, commits
// it, then removes the archives beyond the number kept. The kind decides the name, the fault
// point, the journal's text and whether the next daily date moves.
std::string TSauvegardesServeurDemo::Archiver(TypeArchiveDemo AGenre)
{
  const std::string LBase = Base();
  TParametresSauvegardesDemo LParametres = Parametres();
  // A refers to LParametres itself, not to a copy: the new date set below is visible through it.
  const TypeParametresArchivage& A = LParametres.Archivage;
  if (std::string LRaison = VerifierDossierServeur(A.RepertoireArchivage); !LRaison.empty())
    throw EExceptionSerialisable(Format(SauvegardesServeurDemo_RS_DossierArchives_S, {LRaison}));
  const std::string LRacine = fs::path(LBase).stem().string();
  // The _speciale part of the name is what later exempts the archive from the removal of the
  // oldest.
  const std::string LCible =
    NomLibre(A.RepertoireArchivage, AGenre == EAD_Speciale ? LRacine + "_speciale" : LRacine, ExtensionArchiveDemo);
  // The whole archive is built in memory, so an annex file that fails to read leaves nothing on
  // the disk.
  TBytesStream LFlux;
  {
    TZipFile LZip;
    LZip.Open(&LFlux, zmWrite);
    LZip.Add(LireFichierBaseDemo(LBase), NomBaseDansArchiveDemo, 8);
    const std::string LCarte = CarteEnTexte(CarteBase());
    LZip.Add(TBytes(LCarte.begin(), LCarte.end()), NomCarteArchive, 8);
    const fs::path LDossier(FServeur.Dossier());
    if (A.AvecPhoto)
      AjouterDossierAuZip(LZip, LDossier, CDossierPhotos);
    if (A.AvecDocJoint)
      AjouterDossierAuZip(LZip, LDossier, CDossierDocumentsJoints);
    if (A.AvecLettreEnvoyee)
      AjouterDossierAuZip(LZip, LDossier, CDossierCourriers);
    // Close completes the zip with its directory; the bytes of LFlux are not a valid archive
    // before it.
    LZip.Close();
  }
  TLotEcrituresAtomiques LLot;
  AjouterAuLot(LLot, LCible, std::string_view(reinterpret_cast<const char*>(LFlux.Bytes().data()), LFlux.Bytes().size()));
  // Each kind is named after the call or schedule that starts it, so a fault can target the daily
  // archive without touching the manual one.
  PanneEtape(AGenre == EAD_Manuelle ? "IServiceInfosFichiersServeur" : "IServiceASArchivageEtSauvegarde",
             AGenre == EAD_Manuelle     ? "ArchiverManuellement"
               : AGenre == EAD_Speciale ? "LancerArchivageSpecial"
                                        : "ArchivageQuotidien");
  if (int LErreur = LLot.Valider(); LErreur != 0)
    LeverEcriture(LCible, LErreur);
  // Only the daily archive moves a setting (the date of the next one).
  if (AGenre == EAD_Quotidienne)
    LParametres.Archivage.DateProchainArchivage = ProchaineHeure(A.HeureArchivage, MaintenantDateHeure());
  // Called for the other kinds too, although their settings are unchanged: EcrireParametres then
  // finds nothing to write, unless the base had no stored settings, and only the journal gets its
  // line.
  JournaliserTravail(
    {LCible}, LParametres,
    Format(AGenre == EAD_Speciale ? SauvegardesServeurDemo_RS_JournalArchiveSpeciale_SS : SauvegardesServeurDemo_RS_JournalArchive_SS,
           {NomBase(), LCible}));
  // The oldest ordinary archives of the base go beyond the number kept; the special ones stay.
  std::vector<std::string> LArchives =
    FichiersDuMasque((fs::path(A.RepertoireArchivage) / (LRacine + "_*" + ExtensionArchiveDemo)).string(), false);
  // The pattern above also matches the special archives, which must neither be removed nor count
  // towards the number kept.
  std::erase_if(LArchives, [&](const std::string& F) { return fs::path(F).filename().string().rfind(LRacine + "_speciale_", 0) == 0; });
  // A stored number of 0 or less is raised to 1, so this step never removes all the archives.
  const size_t LGardees = static_cast<size_t>(std::max(1, A.NombreArchivesMax));
  for (size_t I = 0; I + LGardees < LArchives.size(); ++I) {
    std::error_code LIgnore;
    fs::remove(LArchives[I], LIgnore);
  }
  return LCible;
}

// Finds the card in one of three places: inside an archive, beside a backup, or computed on the
// spot for the base in service. ACarte is changed only when the result is true.
bool TSauvegardesServeurDemo::CarteDe(const std::string& AFichier, std::string& ACarte) const
{
  // Any file of the machine may be named: what does not read (too big, no base) has no card.
  try {
    std::error_code LErreur;
    if (!fs::is_regular_file(AFichier, LErreur))
      return false;
    std::string LTexte;
    if (FinitPar(AFichier, ExtensionArchiveDemo)) {
      std::vector<uint8_t> LBase;
      if (!BaseDeLArchive(LireFichierBaseDemo(AFichier), LBase, &LTexte))
        return false;
    } else if (fs::is_regular_file(AFichier + ExtensionCarteDemo, LErreur)) {
      LTexte = Texte(LireFichierBaseDemo(AFichier + ExtensionCarteDemo));
    } else if (AFichier == FichierBase()) {
      LTexte = CarteEnTexte(CarteBase());
    }
    TCarteDemo LCarte;
    // The card is parsed only to refuse a damaged one; the caller receives the text as found. An
    // archive that holds a base but no card ends here too, with an empty text.
    if (LTexte.empty() || !LireCarte(LTexte, LCarte))
      return false;
    ACarte = LTexte;
    return true;
  } catch (const Exception&) {
    return false;
  }
}

// Brings a backup, an archive or a base file down to the bytes of a base, then leaves the
// replacement to Installer. The reading and the checks all come before Installer, so a refused
// file changes nothing on the server.
void TSauvegardesServeurDemo::MettreEnService(const std::string& AFichier, const std::string& ANomCible,
                                              const TypesActionAFaireAvant& AAvant)
{
  std::error_code LErreur;
  if (!fs::path(AFichier).is_absolute() || !fs::is_regular_file(AFichier, LErreur))
    throw EExceptionSerialisable(Format(SauvegardesServeurDemo_RS_FichierIntrouvable_S, {AFichier}));
  // A secured archive is deciphered under the server's key; an archive gives its base; the
  // result must be a base of this server (a refusal of the database files otherwise).
  std::vector<uint8_t> LOctets = LireFichierBaseDemo(AFichier);
  const std::string LNom = fs::path(AFichier).filename().string();
  // The content decides first. A file whose name has form 2 but whose bytes are not those of a
  // secured archive is refused rather than read as something else.
  if (EstArchiveSecuriseeDemo(LOctets))
    LOctets = ZipDArchiveSecuriseeDemo(LOctets, CleArchivesSecuriseesDemo(FServeur.Dossier()), LNom);
  else if (FormeFichierSauvegarde(AFichier) == 2)
    throw EExceptionSerialisable(Format(SauvegardesServeurDemo_RS_ArchiveChiffree_S, {AFichier}));
  // PK are the first two bytes of a zip. The test comes after the deciphering, so the zip taken
  // from a secured archive passes through it as well.
  if (LOctets.size() >= 2 && LOctets[0] == 'P' && LOctets[1] == 'K') {
    std::vector<uint8_t> LBase;
    if (!BaseDeLArchive(LOctets, LBase))
      throw EExceptionSerialisable(Format(SauvegardesServeurDemo_RS_PasUneArchive_S, {AFichier}));
    LOctets = std::move(LBase);
  }
  (void)LireBaseDemo(Texte(LOctets), LNom);
  // AEvenement is called by Installer with the name that the base finally takes, which is not
  // known here.
  Installer(LOctets, ANomCible, AAvant, "ChangerBaseServeurEnService", [&](const std::string& ABase) {
    return Format(SauvegardesServeurDemo_RS_JournalMiseEnService_SS, {AFichier, ABase});
  });
}

// Writes the bytes of a base at its destination and makes it the first base of the state. The
// order is: choose the target, refuse to overwrite a foreign file, make the requested backups,
// write the file, then change the state and the journal. A failure of the last step puts the
// former file back.
void TSauvegardesServeurDemo::Installer(const std::vector<uint8_t>& LOctets, const std::string& ANomCible,
                                        const TypesActionAFaireAvant& AAvant, const std::string& AMethode,
                                        const std::function<std::string(const std::string&)>& AEvenement)
{
  // Where it goes: a name of Bases/ (with the extension of the base in service when it has
  // none), a full name, or the file of the base in service.
  const std::string LExtension =
    FServeur.Etat().Bases.empty() ? std::string(".vnb") : fs::path(FServeur.Etat().Bases.front().Fichier).extension().string();
  std::string LCible;
  std::string LNom = NomBase();
  if (Trim(ANomCible).empty()) {
    if (FServeur.Etat().Bases.empty())
      throw EExceptionSerialisable(Format(SauvegardesServeurDemo_RS_NomInvalide_S, {ANomCible}));
    LCible = CheminBaseServeurDemo(FServeur.Dossier(), FServeur.Etat().Bases.front());
  } else if (fs::path(ANomCible).is_absolute()) {
    // A full name may lie outside Bases/; the state then keeps the whole path, as LFichierEtat
    // shows below.
    LCible = ANomCible;
    LNom = fs::path(ANomCible).stem().string();
  } else {
    fs::path LSeul(ANomCible);
    // A name alone must stay directly in Bases/: "sous/Essai" and "../Essai" have a parent part
    // and are refused. "." and ".." have none, so they are tested apart.
    if (LSeul.has_parent_path() || ANomCible == "." || ANomCible == "..")
      throw EExceptionSerialisable(Format(SauvegardesServeurDemo_RS_NomInvalide_S, {ANomCible}));
    // With Lycee.vnb in service, the name Essai becomes Essai.vnb; a name that has an extension
    // keeps its own.
    if (!LSeul.has_extension())
      LSeul += LExtension;
    LCible = (fs::path(FServeur.Dossier()) / "Bases" / LSeul).string();
    LNom = LSeul.stem().string();
  }
  if (LNom.empty())
    LNom = fs::path(LCible).stem().string();
  // Only a base of this server is replaced: any other file the console names stays as it is.
  std::error_code LErreur;
  // Empty when the target did not exist. The failure path depends on the difference: a former file
  // is written back, while a new one is removed.
  std::optional<std::vector<uint8_t>> LAncien;
  if (fs::exists(LCible, LErreur)) {
    try {
      LAncien = LireFichierBaseDemo(LCible);
      (void)LireBaseDemo(Texte(*LAncien), fs::path(LCible).filename().string());
    } catch (const Exception&) {
      throw EExceptionSerialisable(Format(SauvegardesServeurDemo_RS_CibleEtrangere_S, {LCible}));
    }
  }
  // What the console asked to keep of the base in service comes first.
  if (AAvant.Contient(eAAFA_Sauvegarde) && !FichierBase().empty())
    Sauvegarder(ESD_Manuelle);
  if (AAvant.Contient(eAAFA_Archivage) && !FichierBase().empty())
    Archiver(EAD_Manuelle);
  TLotEcrituresAtomiques LLot;
  AjouterAuLot(LLot, LCible, std::string_view(reinterpret_cast<const char*>(LOctets.data()), LOctets.size()));
  PanneEtape("IServiceInfosFichiersServeur", AMethode);
  if (int LErreurLot = LLot.Valider(); LErreurLot != 0)
    LeverEcriture(LCible, LErreurLot);
  const fs::path LBases = fs::path(FServeur.Dossier()) / "Bases";
  // A base directly in Bases/ is noted by its file name alone, so the data folder can be moved as
  // a whole; any other is noted by its full path.
  const std::string LFichierEtat = fs::path(LCible).parent_path() == LBases ? fs::path(LCible).filename().string() : LCible;
  try {
    FServeur.Modifier(
      [&](TEtatServeurDemo& E) {
        // Only the first entry changes; the other bases of the state keep their place.
        if (E.Bases.empty())
          E.Bases.push_back({LNom, LFichierEtat});
        else
          E.Bases.front() = {LNom, LFichierEtat};
      },
      CategorieJournalSauvegardes, AEvenement(LNom));
  } catch (...) {
    // The state and the journal did not take the change: the file it replaced comes back.
    std::error_code LIgnore;
    // The result of this write is ignored on purpose: the exception that led here is the one the
    // caller must receive.
    if (LAncien)
      (void)EssayerEcrireFichierAtomique(LCible, std::span<const uint8_t>(*LAncien), 0600);
    else
      fs::remove(LCible, LIgnore);
    throw;
  }
}

// Deletes a backup, an archive or a base that is not in service, with the card beside it. The
// place and the name are checked before the disk is touched, so a refusal for a file outside the
// server's folders does not tell whether it exists.
void TSauvegardesServeurDemo::Supprimer(const std::string& AFichier)
{
  const TParametresSauvegardesDemo LParametres = Parametres();
  // The ".." and "." parts are folded before the folders are compared: /d/Archives/../x counts as
  // a file of /d, not of /d/Archives.
  const fs::path LFichier = fs::path(AFichier).lexically_normal();
  // A folder written with a final separator is the same folder.
  auto Dans = [&](const std::string& ADossier) {
    // /d/Archives/ ends with an empty file name after normalisation, and taking its parent gives
    // /d/Archives. Only direct children match; a file in a subfolder is refused.
    fs::path LDossier = fs::path(ADossier).lexically_normal();
    if (LDossier.has_parent_path() && LDossier.filename().empty())
      LDossier = LDossier.parent_path();
    return !ADossier.empty() && LFichier.parent_path() == LDossier;
  };
  const std::string LNom = LFichier.filename().string();
  const bool LSauvegarde =
    FinitPar(LNom, ExtensionSauvegardeDemo) || FinitPar(LNom, ExtensionArchiveDemo) || FormeFichierSauvegarde(LNom) == 2;
  // The backup and archive folders are chosen by the console and may hold unrelated files, so the
  // name must also have the form of a backup or an archive there. In Bases/ any file is admitted,
  // apart from the base in service, refused next.
  const bool LAdmis = LFichier.is_absolute() &&
    ((LSauvegarde && (Dans(LParametres.Sauvegarde.RepertoireSauvegarde) || Dans(LParametres.Archivage.RepertoireArchivage))) ||
     Dans((fs::path(FServeur.Dossier()) / "Bases").string()));
  if (!LAdmis)
    throw EExceptionSerialisable(Format(SauvegardesServeurDemo_RS_SuppressionInterdite_S, {AFichier}));
  if (LFichier.string() == FichierBase())
    throw EExceptionSerialisable(Format(SauvegardesServeurDemo_RS_SuppressionBaseEnService_S, {AFichier}));
  std::error_code LErreur;
  if (!fs::is_regular_file(LFichier, LErreur))
    throw EExceptionSerialisable(Format(SauvegardesServeurDemo_RS_FichierIntrouvable_S, {AFichier}));
  // Written before the removal: if the journal fails, its exception leaves the file in place, so
  // no file disappears without a trace.
  FServeur.Journaliser(CategorieJournalSauvegardes, StatutJournalInformation,
                       Format(SauvegardesServeurDemo_RS_JournalSuppression_S, {AFichier}));
  if (!fs::remove(LFichier, LErreur))
    throw EExceptionSerialisable(Format(SauvegardesServeurDemo_RS_EcritureImpossible_SS, {AFichier, RaisonErreurFichier(LErreur.value())}));
  // Many files have no card, so a failure here is ignored.
  fs::remove(LFichier.string() + ExtensionCarteDemo, LErreur);
}

// Removes what a batch left when the process died between the writing of the temporaries and their
// commit. It must run while no backup is in progress; the schedules call it in their constructor,
// before they register with the idle step.
void TSauvegardesServeurDemo::NettoyerTemporaires()
{
  TParametresSauvegardesDemo LParametres;
  try {
    LParametres = Parametres();
  } catch (const Exception&) {
    // An unreadable base must not prevent the start: the default folders are cleaned instead of
    // those it would have named.
    LParametres = ParametresSauvegardesParDefaut(FServeur.Dossier(), MaintenantDateHeure());
  }
  for (const std::string& LDossier : {LParametres.Sauvegarde.RepertoireSauvegarde, LParametres.Archivage.RepertoireArchivage,
                                      (fs::path(FServeur.Dossier()) / "Bases").string()}) {
    std::error_code LErreur;
    for (const fs::directory_entry& E : fs::directory_iterator(LDossier, LErreur)) {
      const std::string LNom = E.path().filename().string();
      for (const char* LExtension : {ExtensionSauvegardeDemo, ExtensionArchiveDemo, ExtensionCarteDemo, ExtensionBaseDemo, ".vnb"}) {
        // Both parts are required: Lycee.vnb.tmp is removed, whether or not more characters
        // follow, while notes.tmp stays, as it may belong to another program.
        const size_t LPos = LNom.find(std::string(LExtension) + ".tmp");
        if (LPos != std::string::npos && E.is_regular_file()) {
          std::error_code LIgnore;
          fs::remove(E.path(), LIgnore);
          break;
        }
      }
    }
  }
}

namespace
{
// Answers the console's calls about backups, archives and server files. Every service call checks
// the caller's session first, directly or through the method it relies on. Refusals leave as
// serialisable exceptions, and the real work is done by FSauvegardes, which knows whether the
// caller came by the local socket so that faults apply accordingly.
class TServiceSauvegardesDemo : public TServiceInvocable,
                                public IServiceASArchivageEtSauvegarde,
                                public IServiceInfosFichiersServeur,
                                public IServiceRechercheSauvegardeArchivage
{
  VN_CLASSE(TServiceSauvegardesDemo, TServiceInvocable, IServiceASArchivageEtSauvegarde, IServiceInfosFichiersServeur,
            IServiceInfosFichiersServeurCP, IServiceRechercheSauvegardeArchivage)
public:
  TServiceSauvegardesDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur, bool ASocketLocale)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()),
        FServeur(AServeur),
        FInterlocuteur(AInterlocuteur),
        FSauvegardes(*AServeur, ASocketLocale)
  {
    DeclarerClasse<EExceptionGestionFichierADistance>();
  }
  void DeclarerProxies() override
  {
    // One proxy for each interface named in VN_CLASSE, including the CP one, which the class does
    // not list among its bases. An interface added to the class needs its line here too.
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceASArchivageEtSauvegarde>(), 128, false, nullptr));
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceInfosFichiersServeur>(), 128, false, nullptr));
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceInfosFichiersServeurCP>(), 128, false, nullptr));
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceRechercheSauvegardeArchivage>(), 128, false, nullptr));
  }

  // IServiceASArchivageEtSauvegarde
  void GetInfos(TypeParametresArchivage& AArchivage, TypeParametresSauvegarde& ASauvegarde, bool& AContexteSAVBaseClient) override
  {
    VerifierConnecte();
    TParametresSauvegardesDemo P = FSauvegardes.Parametres();
    AArchivage = P.Archivage;
    ASauvegarde = P.Sauvegarde;
    AContexteSAVBaseClient = false;
  }
  std::string VerifierRepertoireArchivage() override
  {
    VerifierConnecte();
    return VerifierDossierServeur(FSauvegardes.Parametres().Archivage.RepertoireArchivage);
  }
  std::string VerifierRepertoireSauvegarde() override
  {
    VerifierConnecte();
    return VerifierDossierServeur(FSauvegardes.Parametres().Sauvegarde.RepertoireSauvegarde);
  }
  bool RepertoireArchivageOK() override { return VerifierRepertoireArchivage().empty(); }
  bool RepertoireSauvegardeOK() override { return VerifierRepertoireSauvegarde().empty(); }
  void Initialiser(bool ARAJDateArchivage) override
  {
    VerifierConnecte();
    // Both halves go back to their defaults, but Defauts keeps the counter and date of the last
    // backup.
    TParametresSauvegardesDemo P = Defauts(ARAJDateArchivage);
    FSauvegardes.EnregistrerParametres(P, SauvegardesServeurDemo_RS_JournalInitialisation);
  }
  void InitialiserArchivage(bool ARAJDateArchivage) override
  {
    VerifierConnecte();
    TParametresSauvegardesDemo P = FSauvegardes.Parametres();
    // The settings are read first and only one half is replaced, so the backup half is written
    // back as it was.
    P.Archivage = Defauts(ARAJDateArchivage).Archivage;
    FSauvegardes.EnregistrerParametres(P, SauvegardesServeurDemo_RS_JournalParametresArchivage);
  }
  void InitialiserSauvegarde() override
  {
    VerifierConnecte();
    TParametresSauvegardesDemo P = FSauvegardes.Parametres();
    // The false has no effect here: it concerns the archive date, and only the backup half is
    // taken.
    P.Sauvegarde = Defauts(false).Sauvegarde;
    FSauvegardes.EnregistrerParametres(P, SauvegardesServeurDemo_RS_JournalParametresSauvegarde);
  }
  // The date of the next archive follows the time of day; the server keeps it.
  void ModifierParametresArchivage(const TypeParametresArchivage& AParametres) override
  {
    VerifierConnecte();
    if (AParametres.NombreArchivesMax < 1 || AParametres.NombreArchivesMax > 100)
      throw EExceptionSerialisable(Format(SauvegardesServeurDemo_RS_NombreArchivesInvalide_D, {AParametres.NombreArchivesMax}));
    // Only the time of day counts, whatever date part the console's value carries.
    if (!std::isfinite(AParametres.HeureArchivage) || AParametres.HeureArchivage < 0)
      throw EExceptionSerialisable(SauvegardesServeurDemo_RS_HeureInvalide.Texte());
    TypeParametresArchivage LNouveaux = AParametres;
    // 45000.75 becomes 0.75, that is 18:00. Storing the fraction alone also makes the comparison
    // of hours below meaningful.
    LNouveaux.HeureArchivage = AParametres.HeureArchivage - std::floor(AParametres.HeureArchivage);
    VerifierChemin(AParametres.RepertoireArchivage);
    TParametresSauvegardesDemo P = FSauvegardes.Parametres();
    const bool LHeureChangee = P.Archivage.HeureArchivage != LNouveaux.HeureArchivage;
    const TDateTime LProchain = P.Archivage.DateProchainArchivage;
    P.Archivage = LNouveaux;
    // The next date is kept when the hour is the same, so saving another setting does not postpone
    // an archive already due. It is computed again for a new hour or when none was planned; the
    // date sent by the console is never used.
    P.Archivage.DateProchainArchivage =
      LHeureChangee || LProchain == 0 ? ProchaineHeure(LNouveaux.HeureArchivage, MaintenantDateHeure()) : LProchain;
    FSauvegardes.EnregistrerParametres(P, SauvegardesServeurDemo_RS_JournalParametresArchivage);
  }
  // The counter and the date of the last backup are the server's.
  void ModifierParametresSauvegarde(const TypeParametresSauvegarde& AParametres) override
  {
    VerifierConnecte();
    if (std::find(std::begin(CFrequences), std::end(CFrequences), AParametres.FrequenceSauvegarde) == std::end(CFrequences))
      throw EExceptionSerialisable(Format(SauvegardesServeurDemo_RS_FrequenceInvalide_D, {AParametres.FrequenceSauvegarde}));
    VerifierChemin(AParametres.RepertoireSauvegarde);
    TParametresSauvegardesDemo P = FSauvegardes.Parametres();
    // Copied one by one, as taking the whole structure would overwrite the counter and the date of
    // the last backup with the console's values.
    P.Sauvegarde.SauvegardeActive = AParametres.SauvegardeActive;
    P.Sauvegarde.FrequenceSauvegarde = AParametres.FrequenceSauvegarde;
    P.Sauvegarde.RepertoireSauvegarde = AParametres.RepertoireSauvegarde;
    FSauvegardes.EnregistrerParametres(P, SauvegardesServeurDemo_RS_JournalParametresSauvegarde);
  }
  void SauvegarderManuellement() override
  {
    VerifierConnecte();
    FSauvegardes.Sauvegarder(ESD_Manuelle);
  }
  void ArchiverManuellement() override
  {
    VerifierConnecte();
    FSauvegardes.Archiver(EAD_Manuelle);
  }
  void LancerArchivageSpecial() override
  {
    VerifierConnecte();
    FSauvegardes.Archiver(EAD_Speciale);
  }

  // IServiceInfosFichiersServeurCP
  void ExisteRepertoireOuFichier(const TypesExisteAVerifier& AVerifier, const std::string& ANom, TypesExisteCptr& ACptr) override
  {
    VerifierConnecte();
    // The answer is a set of findings: left empty, it means that the requested checks all passed.
    ACptr = {};
    try {
      if (Trim(ANom).empty()) {
        ACptr.Inclure(eTEC_NomRepertoireVide);
        return;
      }
      // A full file name is checked in its folder.
      const fs::path LDossier = AVerifier.Contient(eTAV_NomFichierComplet) ? fs::path(ANom).parent_path() : fs::path(ANom);
      std::error_code LErreur;
      // Creation comes before the existence test, so a folder that could not be created is
      // reported as missing. A relative path is never created, as it would depend on the current
      // folder of the server.
      if (AVerifier.Contient(eTAV_CreerRepertoire) && !fs::path(LDossier).empty() && LDossier.is_absolute())
        fs::create_directories(LDossier, LErreur);
      const bool LDossierExiste = fs::is_directory(LDossier, LErreur);
      if ((AVerifier.Contient(eTAV_ExisteRepertoire) || AVerifier.Contient(eTAV_CreerRepertoire)) && !LDossierExiste)
        ACptr.Inclure(eTEC_RepertoireNotExiste);
      if (AVerifier.Contient(eTAV_ExisteFichier) && !fs::is_regular_file(ANom, LErreur))
        ACptr.Inclure(eTEC_FichierNotExiste);
      if (AVerifier.Contient(eTAV_Local) && CheminSurDisqueReseau(ANom))
        ACptr.Inclure(eTEC_NotLocal);
      // A missing folder also counts as one without the right to write.
      if (AVerifier.Contient(eTAV_DroitReelDEcrire) && (!LDossierExiste || ::access(LDossier.c_str(), W_OK | X_OK) != 0))
        ACptr.Inclure(eTEC_PasDroitEcriture);
    } catch (const std::exception&) {
      ACptr.Inclure(eTEC_ErreurLorsDuTraitement);
    }
  }
  void SupprimerFichier(const std::string& ANomFichierComplet) override
  {
    VerifierConnecte();
    FSauvegardes.Supprimer(ANomFichierComplet);
  }
  bool DateHeureDerniereModifFichier(const std::string& ANom, TDateTime& ADateHeure) override
  {
    VerifierConnecte();
    std::error_code LErreur;
    if (!fs::is_regular_file(ANom, LErreur))
      return false;
    ADateHeure = DateModification(ANom);
    return true;
  }
  bool TailleFichier(const std::string& ANom, int64_t& ATaille) override
  {
    VerifierConnecte();
    std::error_code LErreur;
    if (!fs::is_regular_file(ANom, LErreur))
      return false;
    // The file may vanish after the test above; the error code then turns the answer into false.
    ATaille = static_cast<int64_t>(fs::file_size(ANom, LErreur));
    return !LErreur;
  }
  std::string NomExecutable() override
  {
    VerifierConnecte();
    std::error_code LErreur;
    // On Linux this link leads to the running program; the result is an empty text when it cannot
    // be read.
    return fs::read_symlink("/proc/self/exe", LErreur).string();
  }
  std::string NomCompletBaseEnMemoire() override
  {
    VerifierConnecte();
    return FSauvegardes.FichierBase();
  }
  // The demonstration server keeps no snapshot of its base.
  bool ChangerDeSnapshotEnService(const std::string&, bool, bool) override
  {
    VerifierConnecte();
    return false;
  }

  // IServiceInfosFichiersServeur
  // The connections close once the answer has left, as a restart closes them: each console
  // connects again and finds the new base.
  void ChangerBaseServeurEnService(const std::string& AFichier, const std::string& ANomCible, const TypesActionAFaireAvant& AAvant) override
  {
    VerifierConnecte();
    FSauvegardes.MettreEnService(AFichier, ANomCible, AAvant);
    // Reached only when the base was changed: a refusal raises before it and the connections stay
    // open.
    RedemarrerApresReponse();
  }
  void CreerEtChargerBaseVideServeurEnService(const std::string& ANomCible, const TypeParametresGrilleNouvelleBase& AParametres) override
  {
    VerifierConnecte();
    FSauvegardes.MettreEnServiceBaseVide(ANomCible, AParametres);
    RedemarrerApresReponse();
  }
  std::string CarteIdentiteBaseEnMemoire() override
  {
    VerifierConnecte();
    if (FSauvegardes.FichierBase().empty())
      return std::string();
    return CarteEnTexte(FSauvegardes.CarteBase());
  }
  // The annex folders this server has.
  TypeFichiersAnnexesArchives FichiersAnnexesArchivesPertinentsBaseEnMemoire(const TypeFichiersAnnexesArchives& AFichiers) override
  {
    VerifierConnecte();
    TypeFichiersAnnexesArchives LPertinents;
    // Keeps only the requested kinds that this server can archive; asking for none gives an empty
    // set.
    for (TypeFichierAnnexeArchive F : {FAA_Photos, FAA_DocumentsJoints, FAA_CourriersArchives})
      if (AFichiers.Contient(F))
        LPertinents.Inclure(F);
    return LPertinents;
  }

  // IServiceRechercheSauvegardeArchivage
  void GetListeBases(const std::vector<std::string>& AMasques, const std::vector<TBooleen>& AAvecSousDossiers,
                     std::vector<std::string>& ANoms, std::vector<int32_t>& AIndex, std::vector<double>& ADates) override
  {
    VerifierConnecte();
    // The three lists are parallel: entry n gives a file, the rank of the mask that found it and
    // its date. A file that matches two masks appears twice, once for each rank.
    ANoms.clear();
    AIndex.clear();
    ADates.clear();
    for (size_t I = 0; I < AMasques.size(); ++I)
      for (const std::string& F : FichiersDuMasque(AMasques[I], I < AAvecSousDossiers.size() && AAvecSousDossiers[I].Valeur)) {
        // A card goes with its backup and is not a base to offer; GetInfosBase gives its content.
        if (FinitPar(F, ExtensionCarteDemo))
          continue;
        ANoms.push_back(F);
        AIndex.push_back(static_cast<int32_t>(I));
        ADates.push_back(DateModification(F));
      }
  }
  bool GetInfosBase(const std::string& AFichier, const std::string&, std::string& ACarte) override
  {
    VerifierConnecte();
    return FSauvegardes.CarteDe(AFichier, ACarte);
  }

private:
  TGUID Appelant() const { return FInterlocuteur->GetIdAppelantEnCours(); }
  void VerifierConnecte() const
  {
    if (!FServeur->EstConnecte(Appelant()))
      throw ESANonAutorise();
  }
  // Checks only the form of the path, not the folder itself, so the console can record a folder
  // that will be created later. VerifierDossierServeur examines the disk when the work is done.
  void VerifierChemin(const std::string& AChemin) const
  {
    if (Trim(AChemin).empty())
      throw EExceptionSerialisable(SauvegardesServeurDemo_RS_AucunDossier.Texte());
    if (!fs::path(AChemin).is_absolute())
      throw EExceptionSerialisable(Format(SauvegardesServeurDemo_RS_CheminRelatif_S, {AChemin}));
  }
  // The defaults, with what belongs to the history of the base carried over: the counter and date
  // of the last backup always, the date of the next archive unless ARAJDateArchivage asks for a
  // new one.
  TParametresSauvegardesDemo Defauts(bool ARAJDateArchivage) const
  {
    TParametresSauvegardesDemo LActuels = FSauvegardes.Parametres();
    TParametresSauvegardesDemo P = ParametresSauvegardesParDefaut(FServeur->Dossier(), MaintenantDateHeure());
    P.Sauvegarde.CompteurDerniereSauvegarde = LActuels.Sauvegarde.CompteurDerniereSauvegarde;
    P.Sauvegarde.DateDerniereSauvegarde = LActuels.Sauvegarde.DateDerniereSauvegarde;
    if (!ARAJDateArchivage)
      P.Archivage.DateProchainArchivage = LActuels.Archivage.DateProchainArchivage;
    return P;
  }
  // Asks for the restart through ApresReponse, tied to the channel and number of the current call,
  // so the console gets its answer before the connections close. The main loop then sees
  // RedemarrageDemande, moves the TCP end point and calls FermerCanauxSessions.
  void RedemarrerApresReponse()
  {
    uint64_t LCanal = 0;
    TypeInfoRoutageInterlocuteur LRoute;
    if (FInterlocuteur->TryGetRoute(Appelant(), LRoute))
      if (auto* LIntermediaire = dynamic_cast<TIntermediaireServiceCommunication*>(LRoute.Intermediaire.get()))
        LCanal = LIntermediaire->GetCanal();
    // The lambda captures the server and not this: it runs after the call, when this service may
    // already be gone with its channel.
    TServeurDemo* LServeur = FServeur;
    FServeur->ApresReponse(LCanal, FInterlocuteur->GetNumeroAppelEnCours(), [LServeur] { LServeur->RedemarrageDemande = true; });
  }
  TServeurDemo* FServeur;  // weak
  TInterlocuteur* FInterlocuteur;  // weak
  TSauvegardesServeurDemo FSauvegardes;
};
}  // namespace

// Closes the channels of the sessions that belong to the given AInterlocuteur, leaving out those
// without a route. A null AInterlocuteur closes nothing.
void FermerCanauxSessions(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur)
{
  std::vector<IPtr<IIntermediaireCommunication>> LCanaux;
  for (const TSessionDemo* S : AServeur.Sessions()) {
    TypeInfoRoutageInterlocuteur LRoute;
    if (AInterlocuteur && S->Interlocuteur == AInterlocuteur && AInterlocuteur->TryGetRoute(S->IdAppelant, LRoute))
      if (IPtr<IIntermediaireCommunication> LCanal = Interroger<IIntermediaireCommunication>(LRoute.Intermediaire))
        LCanaux.push_back(LCanal);
  }
  // The signals come after the walk: closing a channel may end its session and change the list
  // being read. The references held in LCanaux keep each channel alive until its turn.
  for (const IPtr<IIntermediaireCommunication>& C : LCanaux)
    C->RecevoirSignalCanal();
}

void ServirSauvegardes(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur, bool ASocketLocale)
{
  Creer<TServiceSauvegardesDemo>(AServeur, AInterlocuteur, ASocketLocale);
}

// Creates an empty base from the grid and puts it in service through Installer, which also
// replaces or restores files as for an existing base.
void TSauvegardesServeurDemo::MettreEnServiceBaseVide(const std::string& ANomCible, const TypeParametresGrilleNouvelleBase& AGrille)
{
  // A grid needs at least one working day, one sequence a day and one place in each sequence;
  // otherwise there would be no slot to fill.
  if (std::none_of(AGrille.JoursOuvres.begin(), AGrille.JoursOuvres.end(), [](bool J) { return J; }) || AGrille.SequencesParJour == 0 ||
      AGrille.PlacesParSequence == 0)
    throw EExceptionSerialisable(SauvegardesServeurDemo_RS_GrilleVide.Texte());
  // The school stays the one of the base in service.
  std::string LEtablissement, LRne;
  if (std::string LFichier = FichierBase(); !LFichier.empty()) {
    const TBaseFichierDemo LActuelle = ChargerBaseDemo(LFichier);
    LEtablissement = LActuelle.NomEtablissement;
    LRne = LActuelle.RneEtablissement;
  }
  TypeVersion LVersion;
  (void)TypeVersion::TryDepuisChaine(FServeur.Etat().Version, LVersion);
  const std::string LTexte = BaseDemoEnTexte(BaseVideDemo(AGrille, LVersion, LEtablissement, LRne));
  // The set of prior actions is empty, so no backup or archive of the former base is made first.
  Installer(std::vector<uint8_t>(LTexte.begin(), LTexte.end()), ANomCible, {}, "CreerEtChargerBaseVideServeurEnService",
            [](const std::string& ABase) { return Format(SauvegardesServeurDemo_RS_JournalBaseVide_S, {ABase}); });
}
