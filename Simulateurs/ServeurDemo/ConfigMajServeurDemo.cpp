/*
 * Reads and writes the update settings document of the data folder and answers the console's
 * update calls from it. No settings are kept in memory: a call that needs them loads the document
 * again through ChargerConfigMaj, so an edit of the file counts from the next call. The setters
 * share one path, Modifier, which loads, changes a copy, compares, then hands the new text and its
 * journal event to EcrireFichierJournalise. Each call of the service starts by checking that its
 * caller is connected. Whether the update service is there comes from the document or, when it
 * says nothing, from a probe of the pipe's socket and lock file.
 */
#include "Simulateurs/ServeurDemo/ConfigMajServeurDemo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "Plateforme/Reseau/TubesNommes.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Format.h"
#include "Simulateurs/ServeurDemo/JournalEvenementsServeurDemo.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

namespace
{
constexpr const char* CRacine = "ConfigMaj";
constexpr const char* CElementParam = "TypeParamClientSvcMajV1";

// Empty text gives a version with no number, which means "none" in the rest of the code. Text that
// is no version is refused, with the attribute's name as the reason, so that a typing error does
// not pass for "none".
TypeVersion LireVersion(const xmlNode* ANoeud, const char* AAttribut, const std::string& ANom)
{
  std::string LTexte = TXMLUtils::ValeurAttribut(ANoeud, AAttribut);
  TypeVersion LVersion;
  if (!LTexte.empty() && !TypeVersion::TryDepuisChaine(LTexte, LVersion))
    throw EExceptionSerialisable(Format(ConfigMajServeurDemo_RS_DocumentIllisible_SS, {ANom, std::string(AAttribut)}));
  return LVersion;
}

// Three states: "1" is true, "0" is false, empty text is unset and leaves the answer to the pipe.
// Other text, such as "true", is refused rather than read as not connected.
std::optional<bool> LireServiceConnecte(const xmlNode* ANoeud, const std::string& ANom)
{
  const std::string LTexte = TXMLUtils::ValeurAttribut(ANoeud, "ServiceConnecte");
  if (LTexte.empty())
    return std::nullopt;
  if (LTexte == "1" || LTexte == "0")
    return LTexte == "1";
  throw EExceptionSerialisable(Format(ConfigMajServeurDemo_RS_DocumentIllisible_SS, {ANom, std::string("ServiceConnecte")}));
}

// Both versions stay empty and ServiceConnecte stays unset: nothing is offered, and the state of
// the pipe decides the connection.
TConfigMajDemo ConfigParDefaut()
{
  TConfigMajDemo LConfig;
  LConfig.Param.OptionsMaj.Inclure(osmMajAutomatique);
  LConfig.Param.MajDemarrage = true;
  return LConfig;
}
}  // namespace

// A document is taken whole or refused: each failure below raises before LConfig is returned, so
// callers never get half-read settings.
TConfigMajDemo LireConfigMaj(const std::string& ATexte, const std::string& ANom)
{
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(ATexte.data(), ATexte.size());
  if (!LLu)
    throw EExceptionSerialisable(Format(ConfigMajServeurDemo_RS_DocumentIllisible_SS, {ANom, LLu.Message()}));
  const xmlNode* LRacine = LLu.Valeur().Racine();
  TConfigMajDemo LConfig;
  bool LTrouve = false;
  try {
    // The root's name is tested first, and the && keeps the parameters of a foreign document from
    // being read. A wrong root and a right one without its parameters end in the same refusal,
    // which names the expected element.
    LTrouve = EstElement(LRacine, CRacine) && LConfig.Param.DeserialiserDepuisXml(LRacine);
  } catch (const EConvertError& E) {
    // A value that does not convert becomes the same kind of refusal as broken XML, so callers
    // have one exception type to expect for a bad document.
    throw EExceptionSerialisable(Format(ConfigMajServeurDemo_RS_DocumentIllisible_SS, {ANom, E.Message}));
  }
  if (!LTrouve)
    throw EExceptionSerialisable(Format(ConfigMajServeurDemo_RS_DocumentIllisible_SS, {ANom, std::string(CElementParam)}));
  LConfig.MeilleureVersion = LireVersion(LRacine, "MeilleureVersion", ANom);
  LConfig.VersionPubliee = LireVersion(LRacine, "VersionPubliee", ANom);
  LConfig.ServiceConnecte = LireServiceConnecte(LRacine, ANom);
  return LConfig;
}

// The inverse of LireConfigMaj: what is empty or unset is left out, and its absence reads back as
// empty or unset.
std::string ConfigMajEnTexte(const TConfigMajDemo& AConfig)
{
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine(CRacine);
  xmlNode* LRacine = LDocument.Racine();
  if (!AConfig.MeilleureVersion.Numeros.empty())
    TXMLUtils::AffecterAttribut(LRacine, "MeilleureVersion", AConfig.MeilleureVersion.EnChaine());
  if (!AConfig.VersionPubliee.Numeros.empty())
    TXMLUtils::AffecterAttribut(LRacine, "VersionPubliee", AConfig.VersionPubliee.EnChaine());
  // Unset must not be written as "0": the next rewrite, by SetParam for instance, would then turn
  // "ask the pipe" into a fixed "not connected".
  if (AConfig.ServiceConnecte)
    TXMLUtils::AffecterAttribut(LRacine, "ServiceConnecte", *AConfig.ServiceConnecte ? "1" : "0");
  AConfig.Param.SerialiserDansXml(LRacine);
  return TXMLUtils::DocumentEnChaine(LDocument.Get(), true);
}

// The defaults stand for a missing file, not for an unreadable one. That one raises, naming its
// path, and so is not replaced by defaults at the next change of a setting.
TConfigMajDemo ChargerConfigMaj(const std::string& ADossier)
{
  std::string LChemin = (std::filesystem::path(ADossier) / NomFichierConfigMaj).string();
  if (!std::filesystem::exists(LChemin))
    return ConfigParDefaut();
  std::vector<uint8_t> LOctets = LireFichier(LChemin);
  return LireConfigMaj(std::string(LOctets.begin(), LOctets.end()), LChemin);
}

TypeVersion DerniereVersion(const TConfigMajDemo& AConfig, const TypeVersion& AVersionServeur)
{
  // With a server at 2024.1, a published 2025.0.3 is returned; a published 2024.1 or 2024.0 leaves
  // the server's own version.
  if (!AConfig.VersionPubliee.Numeros.empty() && TypeVersion::Comparer(AConfig.VersionPubliee, AVersionServeur) > 0)
    return AConfig.VersionPubliee;
  return AVersionServeur;
}

bool ServiceMiseAJourEnService()
{
  std::string LChemin;
  struct stat LInfo
  {};
  // The path is filled in before lstat uses it. lstat does not follow links, so a symbolic link at
  // that place does not count as a socket.
  if (CheminTubeNomme(NomTubeServiceMiseAJour, LChemin) != 0 || ::lstat(LChemin.c_str(), &LInfo) != 0 || !S_ISSOCK(LInfo.st_mode))
    return false;
  // The process that serves a pipe holds the lock file beside its socket; a socket whose lock
  // can be taken is a leftover of a service gone.
  const int LVerrou = ::open((LChemin + ".verrou").c_str(), O_RDONLY | O_CLOEXEC);
  if (LVerrou < 0)
    return false;
  // The lock is tried without waiting: EWOULDBLOCK means that another process holds it, thus that
  // the pipe is served. It is asked shared, so that two probes at the same moment do not take each
  // other for the owner. If it is obtained, closing the descriptor gives it back.
  const bool LTenu = ::flock(LVerrou, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(LVerrou);
  return LTenu;
}

bool ServiceMajConnecte(const TConfigMajDemo& AConfig)
{
  // The test is on the presence of the value: a document that says "0" answers false without a
  // look at the pipe.
  return AConfig.ServiceConnecte ? *AConfig.ServiceConnecte : ServiceMiseAJourEnService();
}

namespace
{
class TServiceConfigMajDemo : public TServiceInvocable, public IServiceASConfigMaj
{
  VN_CLASSE(TServiceConfigMajDemo, TServiceInvocable, IServiceASConfigMaj)
public:
  TServiceConfigMajDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), FServeur(AServeur), FInterlocuteur(AInterlocuteur)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceASConfigMaj>(), 128, false, nullptr));
  }

  void GetInformations(TypeParamClientSvcMaj& AParam, bool& AConnecte, TypeVersion& AMeilleureVersion) override
  {
    VerifierConnecte();
    // The three answers come from a single load, so they agree with one another even if the
    // document is rewritten meanwhile.
    TConfigMajDemo LConfig = ChargerConfigMaj(FServeur->Dossier());
    AParam = LConfig.Param;
    AConnecte = ServiceMajConnecte(LConfig);
    AMeilleureVersion = LConfig.MeilleureVersion;
  }
  void SetParam(const TypeParamClientSvcMaj& AParam) override
  {
    VerifierConnecte();
    // Minutes after midnight, from 0 to 1439: 1320 is 22:00, and 1440 is refused. The check comes
    // before Modifier, so a refused hour writes and journals nothing.
    if (AParam.HeureMaj < 0 || AParam.HeureMaj >= 24 * 60)
      throw EExceptionSerialisable(Format(ConfigMajServeurDemo_RS_HeureInvalide_D, {AParam.HeureMaj}));
    // Only Param is replaced; the versions and ServiceConnecte keep what the document says.
    Modifier([&](TConfigMajDemo& C) { C.Param = AParam; }, ConfigMajServeurDemo_RS_JournalParametres);
  }
  void SetMeilleureVersion(const TypeVersion& AVersion) override
  {
    VerifierConnecte();
    Modifier([&](TConfigMajDemo& C) { C.MeilleureVersion = AVersion; },
             Format(ConfigMajServeurDemo_RS_JournalMeilleureVersion_S, {AVersion.EnChaine()}));
  }
  void ChercherDerniereVersionEx(bool, TypeVersion& AVersion) override
  {
    VerifierConnecte();
    TypeVersion LServeur;
    (void)TypeVersion::TryDepuisChaine(FServeur->Etat().Version, LServeur);
    AVersion = DerniereVersion(ChargerConfigMaj(FServeur->Dossier()), LServeur);
  }
  // Nothing is ever downloaded here.
  bool VersionDisponible(const TypeVersion&) override
  {
    VerifierConnecte();
    return false;
  }
  void TelechargerVersion(const TypeVersion&) override
  {
    VerifierConnecte();
    throw EExceptionSerialisable(std::string(ConfigMajServeurDemo_RS_AucuneInstallation));
  }
  int32_t NombreAutresClientsDeMemeExecutable() override
  {
    VerifierConnecte();
    return 0;
  }
  void InstallerVersion(const TypeVersion&) override
  {
    VerifierConnecte();
    throw EExceptionSerialisable(std::string(ConfigMajServeurDemo_RS_AucuneInstallation));
  }
  // The service reaches the download server as far as the demonstration goes: downloads are
  // refused all the same, with their own message.
  bool ServiceTelechargementAccessible() override
  {
    VerifierConnecte();
    return ServiceMajConnecte(ChargerConfigMaj(FServeur->Dossier()));
  }
  // The real folder of this machine: a folder the server's account may write into.
  bool DroitDEcrireDans(const std::string& ACheminUnc) override
  {
    VerifierConnecte();
    struct stat LInfo
    {};
    // Creating an entry in a folder takes the search right as well as the write right, hence both
    // flags. stat follows links, so a link to a folder is accepted.
    return !ACheminUnc.empty() && ::stat(ACheminUnc.c_str(), &LInfo) == 0 && S_ISDIR(LInfo.st_mode) &&
      ::access(ACheminUnc.c_str(), W_OK | X_OK) == 0;
  }
  // The journal of the update service, which does not run: none.
  std::string GetJournal(const std::vector<std::string>&, int32_t) override
  {
    VerifierConnecte();
    return std::string();
  }
  // A stop would end the sessions of the connected users and of the other consoles: refused
  // while there are some.
  bool ArretPossiblePourDemandeMaj(std::string& ARaisonRefus) override
  {
    VerifierConnecte();
    // Connected users and console sessions are added up, less the caller's own. With 2 users and 3
    // sessions, one of them the caller's, the refusal counts 4.
    int32_t LAutres = static_cast<int32_t>(FServeur->Etat().Connectes.size());
    for (const TSessionDemo* S : FServeur->Sessions())
      if (S->IdAppelant != Appelant())
        ++LAutres;
    ARaisonRefus = LAutres == 0 ? std::string() : Format(ConfigMajServeurDemo_RS_ClientsConnectes_D, {LAutres});
    return LAutres == 0;
  }
  // The console never starts the server's update client; there is none to start.
  void Demarrer() override { VerifierConnecte(); }
  void AttendreConnexionServiceMaj() override { VerifierConnecte(); }
  bool MajProgrammee(TypeProduitVarneth& AProduit, TypeGenreApplicationVarne& AGenreApp, TypeVersion& AVersion,
                     int32_t& ANbSecondesAvantMaj, TypeNatureDelaiAvantMaj& ANatureDelai) override
  {
    VerifierConnecte();
    // The outputs are all given a value although the answer is false, so that none goes back to
    // the console unset.
    AProduit = PVN_BREVANE;
    AGenreApp = GAI_ServeurDonnees;
    AVersion = TypeVersion();
    ANbSecondesAvantMaj = 0;
    ANatureDelai = ndmDelaiLong;
    return false;
  }

private:
  TGUID Appelant() const { return FInterlocuteur->GetIdAppelantEnCours(); }
  void VerifierConnecte() const
  {
    if (!FServeur->EstConnecte(Appelant()))
      throw ESANonAutorise();
  }
  // An unchanged setting writes nothing; a change is written, then journaled (EcrireFichierJournalise).
  void Modifier(const std::function<void(TConfigMajDemo&)>& AModification, const std::string& AEvenement)
  {
    // Taken before the load, because ChargerConfigMaj gives the defaults when there is no file.
    // Without it, a first setting equal to the defaults would look unchanged and the document
    // would not be created.
    const bool LExistait = std::filesystem::exists(std::filesystem::path(FServeur->Dossier()) / NomFichierConfigMaj);
    const TConfigMajDemo LAncienne = ChargerConfigMaj(FServeur->Dossier());
    TConfigMajDemo LNouvelle = LAncienne;
    AModification(LNouvelle);
    if (LNouvelle == LAncienne && LExistait)
      return;
    EcrireFichierJournalise(*FServeur, NomFichierConfigMaj, ConfigMajEnTexte(LNouvelle), CategorieJournalMiseAJour, AEvenement);
  }
  TServeurDemo* FServeur;  // weak
  TInterlocuteur* FInterlocuteur;  // weak
};
}  // namespace

void ServirConfigMaj(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur) { Creer<TServiceConfigMajDemo>(AServeur, AInterlocuteur); }
