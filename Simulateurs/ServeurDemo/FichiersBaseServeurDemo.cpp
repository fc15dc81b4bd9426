/*
 * Serves the console's requests on database files: opening, saving, creating, archiving and
 * describing the base in service. ServirFichiersBase creates two services for an interlocutor,
 * each holding a TFichiersBaseDemo that gives access to the same server. Their remote methods
 * first check that the caller is connected, and names sent by the console pass through
 * CheminConsole before a file is touched. The base in service is the first one of the server's
 * state and is loaded from its file at each use. Base changes go through EcrireBaseJournalisee,
 * which ties the write to its journal entry, and a newly opened base is then recorded by
 * MettreEnService.
 */
#include "Simulateurs/ServeurDemo/FichiersBaseServeurDemo.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Serialisation/ExceptionGestionFichierADistance.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Format.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

using nlohmann::json;

namespace
{
// Being noreturn, it lets callers go on without an else: after the test on LBase in
// DecompacterArchiveBase, for instance, the pointer is known to be set.
[[noreturn]] void Refuser(const std::string& AMessage, const std::string& ATitre = {})
{
  throw EExceptionGestionFichierADistance(AMessage, ATitre);
}

// File extensions are ASCII: their case is ignored as the product's file dialogs ignore it.
bool MemeTexteAscii(std::string_view A, std::string_view B)
{
  // The sizes are compared first because std::equal reads as many characters of B as A has. The
  // casts to unsigned char are needed since tolower is undefined for negative char values, which
  // accented bytes can be.
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
           return std::tolower(static_cast<unsigned char>(X)) == std::tolower(static_cast<unsigned char>(Y));
         });
}

// The file's read-only mark counts as the product's read-only attribute, even for a user (root)
// whom the system would let write.
bool EnLectureSeule(const std::string& AChemin)
{
  // access also fails for a path that does not exist, so an absent file counts as read-only here.
  // Callers must know the file exists first, by an is_regular_file test or by having just loaded
  // it.
  struct stat LInfos
  {};
  return ::access(AChemin.c_str(), W_OK) != 0 || (::stat(AChemin.c_str(), &LInfos) == 0 && (LInfos.st_mode & S_IWUSR) == 0);
}

std::string NomSeul(const std::string& AChemin) { return std::filesystem::path(AChemin).filename().string(); }

std::string CheminRecentes(const TServeurDemo& AServeur)
{
  return (std::filesystem::path(AServeur.Dossier()) / NomFichierBasesRecentes).string();
}

// A missing file is the normal case of a new server and gives the default list. A damaged one
// raises instead, so NoterRecente and SetMaxDernieresBasesOuvertesVisibles stop before overwriting
// it.
TBasesRecentesDemo ChargerRecentes(const TServeurDemo& AServeur)
{
  const std::string LChemin = CheminRecentes(AServeur);
  if (!std::filesystem::exists(LChemin))
    return {};
  std::vector<uint8_t> LOctets = LireFichier(LChemin);
  return LireBasesRecentes(std::string(LOctets.begin(), LOctets.end()), LChemin);
}

void EnregistrerRecentes(const TServeurDemo& AServeur, const TBasesRecentesDemo& ARecentes)
{
  EcrireFichierServeurDemo(CheminRecentes(AServeur), NomFichierBasesRecentes, BasesRecentesEnTexte(ARecentes));
}

// Returns the modification time as local text and sets ADate by the same day count as
// MaintenantDateHeure. When the file cannot be examined the text is empty and ADate is left
// untouched, so the caller must give it a value beforehand.
std::string DateFichier(const std::string& AChemin, TDateTime& ADate)
{
  struct stat LInfos
  {};
  if (::stat(AChemin.c_str(), &LInfos) != 0)
    return {};
  ADate = static_cast<double>(LInfos.st_mtime) / 86400.0 + 25569.0;
  std::tm LLocale{};
  localtime_r(&LInfos.st_mtime, &LLocale);
  char LTampon[32];
  std::strftime(LTampon, sizeof LTampon, "%d/%m/%Y %H:%M", &LLocale);
  return LTampon;
}

// Turns the grid's parameters into what the console displays. Working days become a list of names:
// with only the first and third flags set, the text is "Lundi, Mercredi".
TypeInfoParametresGrille InfoGrille(const TypeParametresGrilleNouvelleBase& G)
{
  static const char* const CJours[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
  TypeInfoParametresGrille I;
  for (size_t i = 0; i < G.JoursOuvres.size(); ++i)
    if (G.JoursOuvres[i])
      I.JoursOuvres += (I.JoursOuvres.empty() ? "" : ", ") + std::string(CJours[i]);
  I.PremierJourSemaine = G.PremierJourSemaine == 1 ? "Dimanche" : "Lundi";
  I.PlacesParSequence = G.PlacesParSequence;
  I.SequencesParJour = G.SequencesParJour;
  I.DureeSequence = G.DureeSequence;
  I.GrillesKltEnCycle = G.GrillesKltEnCycle;
  I.NbJoursOuvresParCycle = G.NbJoursOuvresParcycle;
  I.SeuilFeriesAMasquer = G.SeuilFeriesAMasquer;
  // DureeSequence is a fraction of a day, so multiplying by 1440 gives minutes. A sequence of 1/24
  // day with 2 places gives 60 / 2 = 30 minutes; adding 0.5 rounds to the nearest minute. The test
  // avoids dividing by zero for a grid without places.
  const int LMinutesPas = G.PlacesParSequence ? static_cast<int>(G.DureeSequence * 1440.0 / G.PlacesParSequence + 0.5) : 0;
  I.StrDureePasHoraire = Format("%d min", {LMinutesPas});
  return I;
}

// A new base needs at least one working day, 1 to 48 sequences a day, 1 to 60 places in each and a
// positive duration. CreerBaseVide checks this before it resolves the file name or writes
// anything.
bool GrilleValide(const TypeParametresGrilleNouvelleBase& G)
{
  return std::any_of(G.JoursOuvres.begin(), G.JoursOuvres.end(), [](bool B) { return B; }) && G.SequencesParJour > 0 &&
    G.SequencesParJour <= 48 && G.PlacesParSequence > 0 && G.PlacesParSequence <= 60 && G.DureeSequence > 0;
}

// The base entry of an archive: the server's own name, else the first of the base extension.
const std::vector<uint8_t>* EntreeBase(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& AEntrees,
                                       const std::string& AExtension)
{
  // A full pass looks for the server's own entry name before any extension is considered, so it
  // wins even when another base comes earlier in the archive. The pointer returned aims into
  // AEntrees, which must outlive it.
  for (const auto& E : AEntrees)
    if (E.first == NomBaseDansArchiveDemo)
      return &E.second;
  const std::string LExtension = AExtension.empty() ? std::string(ExtensionBaseDemo) : AExtension;
  // The size test protects the subtraction: for an entry name shorter than the extension, the
  // unsigned difference would wrap and substr would throw.
  for (const auto& E : AEntrees)
    if (E.first.size() >= LExtension.size() && MemeTexteAscii(E.first.substr(E.first.size() - LExtension.size()), LExtension))
      return &E.second;
  return nullptr;
}

// Writes a file other than the base in service and turns each failure into a refusal with a title
// that the console can show. It does not journal; its callers do so once the write has succeeded.
void EcrireFichierRefusable(const std::string& AChemin, const std::vector<uint8_t>& AOctets)
{
  std::error_code LExiste;
  if (std::filesystem::is_regular_file(AChemin, LExiste) && EnLectureSeule(AChemin))
    Refuser(Format(FichiersBaseServeurDemo_RS_ModificationLectureSeule_S, {NomSeul(AChemin)}),
            BaseFichierDemo_RS_EnregistrementImpossible.Texte());
  if (int LErreur = EssayerEcrireFichierAtomique(AChemin, std::span<const uint8_t>(AOctets), 0600))
    Refuser(Format(BaseFichierDemo_RS_EcritureImpossible_SS, {AChemin, RaisonErreurFichier(LErreur)}),
            BaseFichierDemo_RS_EnregistrementImpossible.Texte());
}

// What both services share: the caller's check, the base in service and its changes.
class TFichiersBaseDemo
{
public:
  TFichiersBaseDemo(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur) : FServeur(AServeur), FInterlocuteur(AInterlocuteur) {}

  // Called first by the remote methods of both services, before they read or write anything. The
  // caller is identified afresh on each call, so a user who has since disconnected is refused.
  void VerifierConnecte() const
  {
    if (!FServeur.EstConnecte(FInterlocuteur->GetIdAppelantEnCours()))
      throw ESANonAutorise();
  }

  // The base of AChemin put into service: the state's only base, and the first recent one.
  void MettreEnService(const std::string& AChemin, const TBaseFichierDemo& ABase)
  {
    // Modifier receives the change and the journal text together. The assignment replaces the
    // whole list, so the state holds exactly one base afterwards, under the establishment's name
    // and with the path given.
    FServeur.Modifier(
      [&](TEtatServeurDemo& E) {
        E.Bases = {TBaseDemo{ABase.NomEtablissement, AChemin}};
      },
      CategorieJournalBase, Format(FichiersBaseServeurDemo_RS_JournalOuverture_S, {AChemin}));
    NoterRecente(AChemin);
  }
  // Moves AChemin to the front without duplicating it: noting C in [A, B, C] gives [C, A, B]. The
  // comparison is on the exact text, which is why callers pass a path already resolved by
  // CheminFichierConsole.
  void NoterRecente(const std::string& AChemin)
  {
    TBasesRecentesDemo LRecentes = ChargerRecentes(FServeur);
    LRecentes.Noms.erase(std::remove(LRecentes.Noms.begin(), LRecentes.Noms.end(), AChemin), LRecentes.Noms.end());
    LRecentes.Noms.insert(LRecentes.Noms.begin(), AChemin);
    // Trimming comes after the insertion, so the oldest name drops out and never the one just
    // noted.
    if (LRecentes.Noms.size() > static_cast<size_t>(MaxBasesRecentesMemorisees))
      LRecentes.Noms.resize(MaxBasesRecentesMemorisees);
    EnregistrerRecentes(FServeur, LRecentes);
  }

  TServeurDemo& FServeur;
  TInterlocuteur* FInterlocuteur;  // weak
};

// The service for the base as a file: open, close, save, copy and decrypt. It keeps no copy of the
// base between calls, only access to the server through F.
class TServiceFichierBaseDemo : public TServiceInvocable, public IServiceASFichierBase
{
  VN_CLASSE(TServiceFichierBaseDemo, TServiceInvocable, IServiceASFichierBase)
public:
  TServiceFichierBaseDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), F(*AServeur, AInterlocuteur)
  {
    // These are the two exception classes this service raises on purpose: the plain refusal, and
    // the request to save under another name.
    DeclarerClasse<EExceptionGestionFichierADistance>();
    DeclarerClasse<EExceptionGFADDemandeEnregistrerSous>();
  }
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceASFichierBase>(), 128, false, nullptr));
  }

  void GetInfos(TypeInfosBaseChargee& AInfos, TypeInfosDernieresBasesOuvertesAS& ADernieres) override
  {
    F.VerifierConnecte();
    // Resets whatever the caller passed in, so that without a base in service the answer reads as
    // no base loaded.
    AInfos = {};
    if (std::string LChemin = CheminBaseEnService(F.FServeur); !LChemin.empty()) {
      AInfos.BaseChargee = true;
      AInfos.NomFichier = LChemin;
      try {
        AInfos.Version = ChargerBaseDemo(LChemin).Version;
      } catch (const Exception&) {
        // A file damaged behind the server's back: the console still sees which base is in service.
      }
    }
    // The whole remembered list is sent along with both limits; cutting it down to the visible
    // number is left to the console.
    const TBasesRecentesDemo LRecentes = ChargerRecentes(F.FServeur);
    ADernieres.MaxBasesOuvertesMemorisees = MaxBasesRecentesMemorisees;
    ADernieres.MaxBasesOuvertesVisibles = LRecentes.MaxVisibles;
    ADernieres.DernieresBasesOuvertes = LRecentes.Noms;
  }

  // An older base is converted to the server's version (and written so); the traces say so
  // unless the console forced the conversion. A base that cannot be written here is opened
  // only under a new name, which the console asks its user for.
  void ChargerBase(const std::string& ANomFichier, const std::string& ANomFichierEnregistrerSous, bool AModeConversionForcee, bool,
                   std::string& ATraces) override
  {
    // The order matters from here on: the source is read and its version accepted before any
    // target is chosen, the target is written before it is put into service, and a failure at any
    // step leaves the previous base in service.
    F.VerifierConnecte();
    ATraces.clear();
    if (Trim(ANomFichier).empty())
      Refuser(FichiersBaseServeurDemo_RS_NomVide.Texte(), BaseFichierDemo_RS_OuvertureImpossible.Texte());
    const std::string LSource = CheminFichierConsole(F.FServeur, ANomFichier);
    TBaseFichierDemo LBase = ChargerBaseDemo(LSource);
    const TypeVersion LVersion = VersionBasesServeurDemo(F.FServeur);
    // The arguments are reversed compared with the call further down. A non-empty text for going
    // from the server's version to the base's means that the base is the newer one, and it is
    // refused because it cannot be converted backwards.
    if (TracesConversionBaseDemo(LVersion, LBase.Version) != "")
      Refuser(Format(BaseFichierDemo_RS_VersionPlusRecente_SS, {NomSeul(LSource), LBase.Version.EnChaine()}),
              BaseFichierDemo_RS_OuvertureImpossible.Texte());
    std::string LCible = LSource;
    // A name to save under takes precedence, so a read-only source raises the request only on a
    // call without one. The console's second call, with a name, then goes through.
    if (!Trim(ANomFichierEnregistrerSous).empty())
      LCible = CheminFichierConsole(F.FServeur, ANomFichierEnregistrerSous);
    else if (EnLectureSeule(LSource))
      throw EExceptionGFADDemandeEnregistrerSous(Format(FichiersBaseServeurDemo_RS_LectureSeule_S, {NomSeul(LSource)}),
                                                 FichiersBaseServeurDemo_RS_TitreLectureSeule.Texte());
    const std::string LTraces = TracesConversionBaseDemo(LBase.Version, LVersion);
    if (!LTraces.empty()) {
      // The conversion is recorded in the base's own history before the write below, so the file
      // carries its new version and the reason for it together.
      LBase.Historique.push_back(OperationServeurDemo(LTraces));
      LBase.Version = LVersion;
    }
    // Opening a base that is already at the server's version, under its own name, writes nothing
    // to it.
    if (LCible != LSource || !LTraces.empty())
      EcrireBaseJournalisee(F.FServeur, LCible, LBase, Format(FichiersBaseServeurDemo_RS_JournalEnregistrement_S, {LCible}));
    F.MettreEnService(LCible, LBase);
    if (!AModeConversionForcee)
      ATraces = LTraces;
  }

  void FermerBase() override
  {
    F.VerifierConnecte();
    const std::string LChemin = CheminBaseEnService(F.FServeur);
    // Closing when nothing is open does nothing and leaves no journal entry.
    if (LChemin.empty())
      return;
    // A server without base cannot stay published.
    F.FServeur.Modifier(
      [&](TEtatServeurDemo& E) {
        E.Bases.clear();
        E.Publie = false;
      },
      CategorieJournalBase, Format(FichiersBaseServeurDemo_RS_JournalFermeture_S, {LChemin}));
  }

  // Rewrites the base from its own file under the server's current version. Without a base in
  // service, BaseEnService refuses before the empty path could be used for writing.
  void EnregistrerBase() override
  {
    F.VerifierConnecte();
    const std::string LChemin = CheminBaseEnService(F.FServeur);
    TBaseFichierDemo LBase = BaseEnService(F.FServeur);
    LBase.Version = VersionBasesServeurDemo(F.FServeur);
    EcrireBaseJournalisee(F.FServeur, LChemin, LBase, Format(FichiersBaseServeurDemo_RS_JournalEnregistrement_S, {LChemin}));
  }

  // The copy becomes the base in service, and the former file stays as it was. As the write comes
  // first, a target that cannot be written leaves the server on its present base.
  void EnregistrerBaseSous(const std::string& ANomFichierBase) override
  {
    F.VerifierConnecte();
    if (Trim(ANomFichierBase).empty())
      Refuser(FichiersBaseServeurDemo_RS_NomVide.Texte(), BaseFichierDemo_RS_EnregistrementImpossible.Texte());
    TBaseFichierDemo LBase = BaseEnService(F.FServeur);
    LBase.Version = VersionBasesServeurDemo(F.FServeur);
    const std::string LCible = CheminFichierConsole(F.FServeur, ANomFichierBase);
    EcrireBaseJournalisee(F.FServeur, LCible, LBase, Format(FichiersBaseServeurDemo_RS_JournalEnregistrement_S, {LCible}));
    F.MettreEnService(LCible, LBase);
  }

  std::vector<uint8_t> CreerCopieDeLaBase() override
  {
    F.VerifierConnecte();
    // The result is dropped on purpose: the call is there to refuse when no base is in service and
    // to check that the file loads. The bytes returned are then the file's own, not a rewritten
    // version.
    BaseEnService(F.FServeur);
    return LireFichierBaseDemo(CheminBaseEnService(F.FServeur));
  }

  void SetMaxDernieresBasesOuvertesVisibles(int32_t AMax) override
  {
    F.VerifierConnecte();
    // Both ends are accepted, so 0 hides the list without erasing it. LireBasesRecentes enforces
    // the same bounds, so a number let through here can be read back.
    if (AMax < 0 || AMax > MaxBasesRecentesMemorisees)
      Refuser(Format(FichiersBaseServeurDemo_RS_MaxInvalide_D, {AMax}));
    TBasesRecentesDemo LRecentes = ChargerRecentes(F.FServeur);
    LRecentes.MaxVisibles = AMax;
    EnregistrerRecentes(F.FServeur, LRecentes);
  }

  // Takes off only the encryption: the target receives the zip held in the secured archive, not
  // the base inside it. Extracting the base is the work of DecompacterArchiveBase. The key is the
  // one obtained for this server's data folder, as in FabriquerArchiveBaseLocale.
  void DechiffrerArchiveBase(const std::string& ANomArchiveChiffree, const std::string& ANomBaseDechiffree) override
  {
    F.VerifierConnecte();
    const std::string LSource = CheminFichierConsole(F.FServeur, ANomArchiveChiffree);
    const std::string LCible = CheminFichierConsole(F.FServeur, ANomBaseDechiffree);
    const std::vector<uint8_t> LZip =
      ZipDArchiveSecuriseeDemo(LireFichierBaseDemo(LSource), CleArchivesSecuriseesDemo(F.FServeur.Dossier()), NomSeul(LSource));
    EcrireFichierRefusable(LCible, LZip);
    F.FServeur.Journaliser(CategorieJournalBase, StatutJournalInformation,
                           Format(FichiersBaseServeurDemo_RS_JournalDechiffrement_SS, {LSource, LCible}));
  }

private:
  TFichiersBaseDemo F;
};

// The service for the base's content: creation, archives, comment and descriptive data. It shares
// the connection check and the recording of the base in service with the other service through its
// own TFichiersBaseDemo.
class TServiceFichierBaseHalvecDemo : public TServiceInvocable, public IServiceASFichierBaseHalvec
{
  VN_CLASSE(TServiceFichierBaseHalvecDemo, TServiceInvocable, IServiceASFichierBaseHalvec)
public:
  TServiceFichierBaseHalvecDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), F(*AServeur, AInterlocuteur)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceASFichierBaseHalvec>(), 128, false, nullptr));
  }

  // The name and the grid are both checked before a path is resolved, so a refused request leaves
  // no file behind. The new base goes into service only once its file is written and journaled.
  void CreerBaseVide(const TypeParametresGrilleNouvelleBase& AParametrage, const std::string& ANomFichier) override
  {
    F.VerifierConnecte();
    if (Trim(ANomFichier).empty())
      Refuser(FichiersBaseServeurDemo_RS_NomVide.Texte(), BaseFichierDemo_RS_EnregistrementImpossible.Texte());
    if (!GrilleValide(AParametrage))
      Refuser(FichiersBaseServeurDemo_RS_GrilleInvalide.Texte(), BaseFichierDemo_RS_EnregistrementImpossible.Texte());
    const std::string LCible = CheminFichierConsole(F.FServeur, ANomFichier);
    const TBaseFichierDemo LBase = BaseVideDemo(AParametrage, VersionBasesServeurDemo(F.FServeur));
    EcrireBaseJournalisee(F.FServeur, LCible, LBase, Format(FichiersBaseServeurDemo_RS_JournalCreation_S, {LCible}));
    F.MettreEnService(LCible, LBase);
  }

  // The validity days belong to the product's support archives; the demonstration's never expire.
  std::vector<uint8_t> FabriquerArchiveBase(const TypeFichiersAnnexesArchives& ATypeFichiersSuppl, int32_t) override
  {
    F.VerifierConnecte();
    return ArchiveBaseEnService(F.FServeur, ATypeFichiersSuppl);
  }

  // Extracts the base from an archive without opening it. The answer is true whenever the method
  // returns, since failures leave as exceptions.
  bool DecompacterArchiveBase(const std::string& ANomFichierArchive, const std::string& ANomFichierBaseDecompactee,
                              const std::string& AExtensionBase) override
  {
    F.VerifierConnecte();
    const std::string LSource = CheminFichierConsole(F.FServeur, ANomFichierArchive);
    const std::string LCible = CheminFichierConsole(F.FServeur, ANomFichierBaseDecompactee);
    std::vector<uint8_t> LOctets = LireFichierBaseDemo(LSource);
    // The content decides whether to decrypt, not the file's extension, so a renamed archive is
    // still handled. From here on LOctets is a zip in both cases.
    if (EstArchiveSecuriseeDemo(LOctets))
      LOctets = ZipDArchiveSecuriseeDemo(LOctets, CleArchivesSecuriseesDemo(F.FServeur.Dossier()), NomSeul(LSource));
    // LEntrees must stay a named variable until the end of the method, because LBase points into
    // it.
    const auto LEntrees = EntreesArchiveZipDemo(LOctets, NomSeul(LSource));
    const std::vector<uint8_t>* LBase = EntreeBase(LEntrees, AExtensionBase);
    if (!LBase)
      Refuser(Format(FichiersBaseServeurDemo_RS_ArchiveSansBase_S, {NomSeul(LSource)}), FichiersBaseServeurDemo_RS_TitreArchive.Texte());
    // Only a base of this server is written out: the console opens it next.
    LireBaseDemo(std::string_view(reinterpret_cast<const char*>(LBase->data()), LBase->size()), NomSeul(LSource));
    EcrireFichierRefusable(LCible, *LBase);
    F.FServeur.Journaliser(CategorieJournalBase, StatutJournalInformation,
                           Format(FichiersBaseServeurDemo_RS_JournalDecompactage_SS, {LCible, LSource}));
    return true;
  }

  std::string GetNomEtablissement() override
  {
    // The path is tested first because BaseEnService refuses when there is no base, whereas here
    // having none is an ordinary answer given as an empty name. The same holds for the next
    // method.
    F.VerifierConnecte();
    return CheminBaseEnService(F.FServeur).empty() ? std::string() : BaseEnService(F.FServeur).NomEtablissement;
  }
  std::string GetRneEtablissement() override
  {
    F.VerifierConnecte();
    return CheminBaseEnService(F.FServeur).empty() ? std::string() : BaseEnService(F.FServeur).RneEtablissement;
  }

  void GetInfosAProposBase(std::string& ACommentaireBase, TypeVersion& AVersionFichierBase, TypeProduitVarneth& AProduitFichierBase,
                           std::string& AStrTailleFichier, std::string& AStrDateModification, TDateTime& ADateModification,
                           TEventsBase& AEventBases, bool& ADroitDeModifierCommentaire,
                           TypeInfoParametresGrille& AInfoParametresGrille) override
  {
    F.VerifierConnecte();
    // Loading comes first and refuses when no base is in service, so the path used below is known
    // to name a file that has just been read.
    const TBaseFichierDemo LBase = BaseEnService(F.FServeur);
    const std::string LChemin = CheminBaseEnService(F.FServeur);
    ACommentaireBase = LBase.Commentaire;
    AVersionFichierBase = LBase.Version;
    AProduitFichierBase = PVN_BREVANE;
    std::error_code LErreur;
    const uintmax_t LTaille = std::filesystem::file_size(LChemin, LErreur);
    // Sizes are rounded up to the next Ko: 1 byte and 1024 bytes both show 1, and 1025 shows 2. On
    // an error file_size returns the largest possible value, which is why the error code is tested
    // rather than the size.
    AStrTailleFichier = Format("%d Ko", {static_cast<int64_t>(LErreur ? 0 : (LTaille + 1023) / 1024)});
    // Needed before the call, as DateFichier does not set the date when it fails.
    ADateModification = 0;
    AStrDateModification = DateFichier(LChemin, ADateModification);
    AEventBases = LBase.Historique;
    ADroitDeModifierCommentaire = !EnLectureSeule(LChemin);
    AInfoParametresGrille = InfoGrille(LBase.Grille);
  }

  void ModifierCommentaireBase(const std::string& ACommentaireBase) override
  {
    F.VerifierConnecte();
    TBaseFichierDemo LBase = BaseEnService(F.FServeur);
    // An unchanged comment is neither written nor journaled, so confirming the dialog without
    // editing leaves the file's date alone.
    if (LBase.Commentaire == ACommentaireBase)
      return;
    LBase.Commentaire = ACommentaireBase;
    EcrireBaseJournalisee(F.FServeur, CheminBaseEnService(F.FServeur), LBase, FichiersBaseServeurDemo_RS_JournalCommentaire.Texte());
  }

  TypeTableauDonneesQuantitativesBaseHlv GetDonneesQuantitativesBaseHlv() override
  {
    F.VerifierConnecte();
    return BaseEnService(F.FServeur).Quantites;
  }

  // A name ending in ".archs" or ".sauvs" gets a secured archive, any other a plain zip.
  void FabriquerArchiveBaseLocale(const std::string& ANomFichierArchive, const TypeFichiersAnnexesArchives& ATypeFichiersSuppl) override
  {
    F.VerifierConnecte();
    if (Trim(ANomFichierArchive).empty())
      Refuser(FichiersBaseServeurDemo_RS_NomVide.Texte(), FichiersBaseServeurDemo_RS_TitreArchive.Texte());
    const std::string LCible = CheminFichierConsole(F.FServeur, ANomFichierArchive);
    std::vector<uint8_t> LZip = ArchiveBaseEnService(F.FServeur, ATypeFichiersSuppl);
    // Only the last extension counts, taken from the resolved path and compared without case:
    // "ecole.vnb.ARCHS" is secured, while "ecole.archs.zip" stays a plain zip.
    const std::string LExtension = std::filesystem::path(LCible).extension().string();
    if (MemeTexteAscii(LExtension, ExtensionArchiveSecuriseeDemo) || MemeTexteAscii(LExtension, ExtensionSauvegardeSecuriseeDemo))
      LZip = ArchiveSecuriseeDemo(LZip, CleArchivesSecuriseesDemo(F.FServeur.Dossier()));
    EcrireFichierRefusable(LCible, LZip);
    F.FServeur.Journaliser(CategorieJournalBase, StatutJournalInformation, Format(FichiersBaseServeurDemo_RS_JournalArchive_S, {LCible}));
  }

private:
  TFichiersBaseDemo F;
};
}  // namespace

// Reads the list that BasesRecentesEnTexte writes. Both keys are required, and each problem raises
// the same message with ANom, the name or path to show.
TBasesRecentesDemo LireBasesRecentes(const std::string& ATexte, const std::string& ANom)
{
  // With exceptions turned off, a syntax error gives a discarded value, which is turned into the
  // ordinary refusal inside the try below.
  const json LDocument = json::parse(ATexte, nullptr, false);
  TBasesRecentesDemo L;
  try {
    if (LDocument.is_discarded() || !LDocument.is_object())
      throw Exception("document invalide");
    for (const json& N : LDocument.at("bases"))
      L.Noms.push_back(N.get<std::string>());
    const json& LMax = LDocument.at("visibles");
    if (!LMax.is_number_integer() || LMax.get<int64_t>() < 0 || LMax.get<int64_t>() > MaxBasesRecentesMemorisees)
      throw Exception("nombre de bases visibles invalide");
    L.MaxVisibles = LMax.get<int32_t>();
    // A longer list is shortened rather than refused, keeping the most recent names since they
    // come first. This lets the maximum be lowered without making existing files unreadable.
    if (L.Noms.size() > static_cast<size_t>(MaxBasesRecentesMemorisees))
      L.Noms.resize(MaxBasesRecentesMemorisees);
  } catch (const json::exception& E) {
    throw EExceptionSerialisable(Format(EtatServeurDemo_RS_DocumentIllisible_SS, {ANom, std::string(E.what())}));
  } catch (const Exception& E) {
    throw EExceptionSerialisable(Format(EtatServeurDemo_RS_DocumentIllisible_SS, {ANom, E.Message}));
  }
  return L;
}

std::string BasesRecentesEnTexte(const TBasesRecentesDemo& ARecentes)
{
  return json{{"bases", ARecentes.Noms}, {"visibles", ARecentes.MaxVisibles}}.dump(1, '\t') + "\n";
}

// A file needs two path elements, a sub-folder and a name: "Bases/ecole.vnb" passes and "Bases"
// alone does not.
std::string CheminFichierConsole(const TServeurDemo& AServeur, const std::string& ANom) { return CheminConsole(AServeur, ANom, 2); }

// A single element is enough for a folder, so "Bases" itself is accepted here.
std::string CheminDossierConsole(const TServeurDemo& AServeur, const std::string& ANom) { return CheminConsole(AServeur, ANom, 1); }

// Returns the absolute path for a name given by the console, or refuses it. A relative name starts
// from Bases, so "ecole.vnb" becomes "Bases/ecole.vnb" seen from the data folder, and
// "../Archives/a.zip" becomes "Archives/a.zip".
std::string CheminConsole(const TServeurDemo& AServeur, const std::string& ANom, std::ptrdiff_t AProfondeurMin)
{
  // The demonstration writes nowhere else than the sub-folders of its data folder, whatever a
  // console (or a forged call) names: links and ".." are resolved before the check, and the
  // server's own documents (the folder's files, the journal, the options) are out of reach.
  std::error_code LErreur;
  // The data folder is resolved in the same way as the name. If it were itself reached through a
  // link, comparing a resolved path with an unresolved one would place its own files outside.
  const std::filesystem::path LDossier = std::filesystem::weakly_canonical(AServeur.Dossier(), LErreur);
  const std::filesystem::path LNom(ANom);
  const std::filesystem::path LChemin =
    std::filesystem::weakly_canonical(LNom.is_absolute() ? LNom : std::filesystem::path(AServeur.Dossier()) / "Bases" / LNom, LErreur);
  const std::filesystem::path LRelatif = LChemin.lexically_relative(LDossier);
  // The first element tells where the path lies: ".." means outside the data folder, "." the
  // folder itself, and an empty relative path that no relation could be established.
  const std::string LPremier = LRelatif.empty() ? std::string() : LRelatif.begin()->string();
  // A std::string may contain a null character, at which system calls stop reading, so the path
  // checked and the path opened would differ; such names are refused.
  if (LErreur || ANom.find('\0') != std::string::npos || LPremier.empty() || LPremier == ".." || LPremier == "." ||
      std::distance(LRelatif.begin(), LRelatif.end()) < AProfondeurMin || LPremier == "Journal" || LPremier == "Options")
    Refuser(Format(FichiersBaseServeurDemo_RS_HorsDossier_S, {ANom}));
  return LChemin.string();
}

// The version that bases are written with is the server's own. If its text cannot be read, or
// yields no number, 1.0 stands in so that comparisons always have something to work with. The
// const_cast only serves to call Etat(), whose result is read and not changed.
TypeVersion VersionBasesServeurDemo(const TServeurDemo& AServeur)
{
  TypeVersion LVersion;
  if (!TypeVersion::TryDepuisChaine(const_cast<TServeurDemo&>(AServeur).Etat().Version, LVersion) || LVersion.Numeros.empty())
    LVersion = TypeVersion{1, 0};
  return LVersion;
}

// An empty string means that no base is in service, and callers test for it. Only the first entry
// of the list counts.
std::string CheminBaseEnService(TServeurDemo& AServeur)
{
  const TEtatServeurDemo& LEtat = AServeur.Etat();
  return LEtat.Bases.empty() ? std::string() : CheminBaseServeurDemo(AServeur.Dossier(), LEtat.Bases.front());
}

// Loads the file anew at each call and returns a copy. Changes made to that copy are lost unless
// they are written back, which the services do through EcrireBaseJournalisee.
TBaseFichierDemo BaseEnService(TServeurDemo& AServeur)
{
  const std::string LChemin = CheminBaseEnService(AServeur);
  if (LChemin.empty())
    Refuser(FichiersBaseServeurDemo_RS_AucuneBase.Texte());
  return ChargerBaseDemo(LChemin);
}

// Keeps the file and the journal in step: a base change that cannot be journaled is undone before
// the exception goes on to the caller.
void EcrireBaseJournalisee(TServeurDemo& AServeur, const std::string& AChemin, const TBaseFichierDemo& ABase, const std::string& AEvenement)
{
  std::error_code LErreur;
  const bool LExistait = std::filesystem::is_regular_file(AChemin, LErreur);
  // The rename of an atomic write would replace a read-only file as any other.
  if (LExistait && EnLectureSeule(AChemin))
    Refuser(Format(FichiersBaseServeurDemo_RS_ModificationLectureSeule_S, {NomSeul(AChemin)}),
            BaseFichierDemo_RS_EnregistrementImpossible.Texte());
  // The former bytes are kept in memory before the write, as they are the only means of restoring
  // the file afterwards.
  const std::vector<uint8_t> LAncien = LExistait ? LireFichierBaseDemo(AChemin) : std::vector<uint8_t>();
  EnregistrerBaseDemo(AChemin, ABase);
  try {
    AServeur.Journaliser(CategorieJournalBase, StatutJournalInformation, AEvenement);
  } catch (...) {
    // A file that existed gets its former bytes back, and one that did not is removed. The outcome
    // of this attempt is ignored so that the caller receives the journal's exception rather than a
    // second one.
    if (LExistait)
      (void)EssayerEcrireFichierAtomique(AChemin, std::span<const uint8_t>(LAncien), 0600);
    else
      std::filesystem::remove(AChemin, LErreur);
    throw;
  }
}

std::vector<uint8_t> ArchiveBaseEnService(TServeurDemo& AServeur, const TypeFichiersAnnexesArchives& AAnnexes)
{
  // Called for its checks alone: without a base in service, or with one that does not load, no
  // archive is made. The archive takes the file's bytes as they are.
  BaseEnService(AServeur);
  std::vector<std::pair<std::string, std::vector<uint8_t>>> LEntrees;
  LEntrees.emplace_back(NomBaseDansArchiveDemo, LireFichierBaseDemo(CheminBaseEnService(AServeur)));
  // The two options lead to the same journal file, so asking for both still adds it once. A
  // journal that does not exist yet is left out without failing the archive.
  if (AAnnexes.Contient(FAA_JournalEvt) || AAnnexes.Contient(FAA_JournalOperations)) {
    const std::string LJournal = (std::filesystem::path(AServeur.Dossier()) / "Journal" / NomFichierJournal).string();
    std::error_code LErreur;
    if (std::filesystem::is_regular_file(LJournal, LErreur))
      LEntrees.emplace_back(std::string("Journal/") + NomFichierJournal, LireFichierBaseDemo(LJournal));
  }
  return ArchiveZipDemo(LEntrees);
}

void CreerBaseDemonstrationSiAbsente(TServeurDemo& AServeur)
{
  // The demonstration state names a base of Bases/ before any file exists: it is made on the first start.
  const std::vector<TBaseDemo>& LBases = AServeur.Etat().Bases;
  // The path is tested first because a non-empty one proves that the list has an entry, which
  // front() needs. A base given by an absolute path is never created here, and an existing file is
  // never overwritten.
  if (std::string LChemin = CheminBaseEnService(AServeur);
      !LChemin.empty() && std::filesystem::path(LBases.front().Fichier).is_relative() && !std::filesystem::exists(LChemin)) {
    TBaseFichierDemo LBase = BaseVideDemo(GrilleParDefautDemo(), VersionBasesServeurDemo(AServeur), AServeur.Etat().Bases.front().Nom);
    // Sample figures, so that the console has quantities to show for a base that contains no real
    // data.
    LBase.Quantites[DQ_Matieres] = 24;
    LBase.Quantites[DQ_Professeurs] = 58;
    LBase.Quantites[DQ_Classes] = 31;
    LBase.Quantites[DQ_Eleves] = 812;
    LBase.Quantites[DQ_Salles] = 40;
    LBase.Quantites[DQ_Notes] = 15230;
    LBase.Quantites[DQ_Absences] = 1204;
    try {
      EnregistrerBaseDemo(LChemin, LBase);
    } catch (const Exception& E) {
      // A folder that cannot be written yet: the console sees a base it cannot open, and says why.
      AServeur.JournaliserSiPossible(CategorieJournalBase, StatutJournalAvertissement, E.Message);
    }
  }
}

// Entry point, called with the interlocutor that the services will answer. When the server defers
// its start-up writes, the demonstration base is not made here, and
// CreerBaseDemonstrationSiAbsente has to be called later. Calling this for several interlocutors
// is harmless to the base, since it is created only while its file is absent.
void ServirFichiersBase(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur)
{
  if (!AServeur.EcrituresDemarrageDifferees())
    CreerBaseDemonstrationSiAbsente(AServeur);
  Creer<TServiceFichierBaseDemo>(&AServeur, AInterlocuteur);
  Creer<TServiceFichierBaseHalvecDemo>(&AServeur, AInterlocuteur);
}
