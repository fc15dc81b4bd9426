/*
 * Answers the console's remote file requests by mapping Windows-style paths onto a folder tree
 * below the server's data folder. A path goes through two stages: a purely textual split that
 * yields a root and a list of checked names, then a join under the served folder that looks at
 * each step on disk for links. The service object keeps no list of shares in memory: they are read
 * again from their text file whenever a path is analysed or located. Operations run inside one
 * wrapper that checks the connection first, then turns the outcome, exceptions included, into a
 * call on the status callback. Changes to folders, files and shares are journalled before they are
 * made.
 */
#include "Simulateurs/ServeurDemo/SystemeFichiersServeurDemo.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "CommunProduits/Parametres/Type_AuthentificationAS.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

namespace fs = std::filesystem;

namespace
{
bool EstSeparateur(char C) { return C == '\\' || C == '/'; }

// Runs of separators and leading or trailing ones give no empty names: "\a\\b/c\" yields a, b, c.
std::vector<std::string> Decouper(std::string_view ATexte)
{
  std::vector<std::string> LNoms;
  std::string LNom;
  for (char C : ATexte) {
    if (EstSeparateur(C)) {
      if (!LNom.empty())
        LNoms.push_back(LNom);
      LNom.clear();
    } else
      LNom += C;
  }
  if (!LNom.empty())
    LNoms.push_back(LNom);
  return LNoms;
}

// Ignores case, as Windows does for server and share names.
bool MemeTexte(std::string_view A, std::string_view B) { return MinusculesInvariantes(A) == MinusculesInvariantes(B); }
}  // namespace

bool NomValideServeurDemo(const std::string& ANom)
{
  if (ANom.empty() || ANom == "." || ANom == ".." || ANom.size() > NAME_MAX)
    return false;
  // The unsigned type matters: bytes of a multi-byte UTF-8 character are 0x80 or more, and as
  // signed chars they would be negative, fall under 0x20 and refuse every accented name.
  for (unsigned char C : ANom)
    if (C < 0x20 || C == 0x7F || std::string_view("\\/:*?\"<>|").find(static_cast<char>(C)) != std::string_view::npos)
      return false;
  return true;
}

bool PartageValideServeurDemo(const std::string& AChemin)
{
  // Only backslashes are accepted here, whereas AnalyserCheminServeurDemo also takes slashes; what
  // gets remembered thus has a single spelling.
  if (AChemin.size() < 2 || AChemin[0] != '\\' || AChemin[1] != '\\')
    return false;
  const std::string LReste = AChemin.substr(2);
  const size_t LBarre = LReste.find('\\');
  if (LBarre == std::string::npos)
    return false;
  // Everything after the first backslash counts as the share name, so a deeper path fails by
  // itself: "\\srv\a\b" leaves "a\b", which holds a forbidden backslash. A trailing backslash or
  // an empty server name fails the same way.
  return NomValideServeurDemo(LReste.substr(0, LBarre)) && NomValideServeurDemo(LReste.substr(LBarre + 1));
}

namespace
{
// The names under the disk or the share: "." skipped, any invalid name refuses the whole path.
void GarderNoms(const std::vector<std::string>& ANoms, TCheminServeurDemo& ARes)
{
  // Names met before the invalid one stay in ARes.Noms, so callers must test Refuse before they
  // use the list. A ".." step is refused by NomValideServeurDemo rather than resolved.
  for (const std::string& N : ANoms) {
    if (N == ".")
      continue;
    if (!NomValideServeurDemo(N)) {
      ARes.Refuse = true;
      return;
    }
    ARes.Noms.push_back(N);
  }
}
}  // namespace

// Works on the text alone and never touches the disk. Refuse and Inconnu may both be set, so
// Refuse has to be tested first.
TCheminServeurDemo AnalyserCheminServeurDemo(const std::string& AChemin, const std::vector<std::string>& APartages)
{
  TCheminServeurDemo LRes;
  if (AChemin.size() >= 2 && EstSeparateur(AChemin[0]) && EstSeparateur(AChemin[1])) {
    // \\serveur\partage\...: the share must be one of those remembered.
    std::vector<std::string> LNoms = Decouper(std::string_view(AChemin).substr(2));
    // A server without a share, such as "\\srv", designates no folder and is refused rather than
    // reported as unknown.
    if (LNoms.size() < 2 || !NomValideServeurDemo(LNoms[0]) || !NomValideServeurDemo(LNoms[1])) {
      LRes.Refuse = true;
      return LRes;
    }
    // Rebuilt with backslashes so that "//srv/share/x" compares equal to a remembered
    // "\\srv\share".
    const std::string LPartage = "\\\\" + LNoms[0] + "\\" + LNoms[1];
    for (size_t i = 0; i < APartages.size(); ++i)
      if (MemeTexte(APartages[i], LPartage))
        LRes.Partage = static_cast<int32_t>(i);
    // The names are still examined for an undeclared share, so a ".." below it gives a refusal and
    // not merely an unknown root.
    LRes.Inconnu = LRes.Partage < 0;
    LNoms.erase(LNoms.begin(), LNoms.begin() + 2);
    GarderNoms(LNoms, LRes);
    return LRes;
  }
  // "C:" alone is accepted as the root of the disk, while "C:notes" is refused because its third
  // character is not a separator.
  if (AChemin.size() < 2 || AChemin[1] != ':' || !std::isalpha(static_cast<unsigned char>(AChemin[0])) ||
      (AChemin.size() > 2 && !EstSeparateur(AChemin[2]))) {
    // A relative path, a path without its drive, or a drive followed by a relative name.
    LRes.Refuse = true;
    return LRes;
  }
  // Another drive letter is well formed but absent: "D:\a" is unknown, not refused.
  LRes.Inconnu = AChemin[0] != 'C' && AChemin[0] != 'c';
  GarderNoms(Decouper(std::string_view(AChemin).substr(2)), LRes);
  return LRes;
}

// Turns an analysed path into a local one without requiring that it exist; callers check existence
// and kind themselves. AChemin.Partage must be an index into this same APartages, and at() throws
// if it lies beyond the end.
std::string CheminLocalServeurDemo(const std::string& ARacine, const TCheminServeurDemo& AChemin, const std::vector<std::string>& APartages)
{
  // The console's spelling of the path is not known here, so the message gets an empty text; Local
  // catches this exception and raises it again with the path.
  if (AChemin.Refuse || AChemin.Inconnu)
    throw EExceptionSerialisable(SystemeFichiersServeurDemo_RS_CheminRefuse_S, {std::string()});
  fs::path LChemin = fs::path(ARacine);
  if (AChemin.Partage < 0)
    LChemin /= "C";
  else {
    // Lowercasing makes the folder independent of the spelling declared: "\\SRV\Echanges" lives in
    // Partages/srv/echanges. EnregistrerPartages creates it through this same function, so both
    // sides agree.
    const std::vector<std::string> LNoms = Decouper(APartages.at(static_cast<size_t>(AChemin.Partage)));
    LChemin = LChemin / "Partages" / MinusculesInvariantes(LNoms.at(0)) / MinusculesInvariantes(LNoms.at(1));
  }
  // Every step that exists is a real folder or, last, a real file: a link would lead anywhere.
  for (size_t i = 0; i < AChemin.Noms.size(); ++i) {
    LChemin /= AChemin.Noms[i];
    struct stat LInfo
    {};
    // lstat describes the link itself; stat would follow it and the test below would never see
    // one.
    if (::lstat(LChemin.c_str(), &LInfo) != 0) {
      // A name or a path too long for the system can name nothing below the served folder.
      if (errno == ENAMETOOLONG)
        throw EExceptionSerialisable(SystemeFichiersServeurDemo_RS_CheminRefuse_S, {std::string()});
      // A missing step is no error, since the path may name a folder or file about to be created.
      continue;
    }
    if (S_ISLNK(LInfo.st_mode))
      throw EExceptionSerialisable(SystemeFichiersServeurDemo_RS_CheminRefuse_S, {std::string()});
  }
  return LChemin.string();
}

namespace
{
TDateTime DateModification(const struct stat& AInfo)
{
  // TDateTime counts days from 30 December 1899, and 25569 is that count at the Unix epoch. A
  // tv_sec of 129600 is 1.5 days, which gives 25570.5: noon on 2 January 1970, in UTC.
  return (static_cast<double>(AInfo.st_mtim.tv_sec) + AInfo.st_mtim.tv_nsec / 1e9) / 86400.0 + 25569.0;
}

// "C:\" is left alone and "C:\a" becomes "C:\a\". After a final slash the added backslash only
// makes an empty step, which Decouper drops.
std::string AvecBarre(std::string AChemin)
{
  if (AChemin.empty() || AChemin.back() != '\\')
    AChemin += '\\';
  return AChemin;
}

// Whether a file name answers one of the filters (".xml", "*.xml", "*.*", "*"); no filter: all.
bool RepondAuxFiltres(const std::string& ANom, const std::vector<std::string>& AFiltres)
{
  if (AFiltres.empty())
    return true;
  const std::string LNom = MinusculesInvariantes(ANom);
  for (std::string LFiltre : AFiltres) {
    LFiltre = MinusculesInvariantes(LFiltre);
    if (LFiltre == "*" || LFiltre == "*.*" || LFiltre.empty())
      return true;
    // Only a leading star is a wildcard; what remains is compared with the end of the name.
    // "*.xml" becomes ".xml", and "Rapport.XML", 11 characters once lowercased, is compared from
    // position 7 and matches. A star elsewhere is taken literally.
    if (LFiltre[0] == '*')
      LFiltre.erase(0, 1);
    if (LNom.size() >= LFiltre.size() && LNom.compare(LNom.size() - LFiltre.size(), LFiltre.size(), LFiltre) == 0)
      return true;
  }
  return false;
}

// One instance serves one interlocutor. The operations with a status callback put their whole body
// in Repondre, so they report failures by throwing. Result callbacks are optional and are invoked
// before the final status.
class TServiceSystemeFichiersDemo : public TServiceInvocable, public IServiceSystemeFichiersADistance
{
  VN_CLASSE(TServiceSystemeFichiersDemo, TServiceInvocable, IServiceSystemeFichiersADistance)
public:
  // Both pointers are dereferenced at once, so neither may be null.
  TServiceSystemeFichiersDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), FServeur(*AServeur), FInterlocuteur(AInterlocuteur)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceSystemeFichiersADistance>(), 128, false, nullptr));
  }

  // The console never registers a worker: nothing to keep.
  void EnregistrementCible(const std::string&, IPtr<ICallbackWorkerServiceSystemeFichiersADistance>) override { VerifierConnecte(); }
  void GetInfosServeur(const std::string&, IPtr<ICallbackInfoServeur> ACallback, IPtr<ICallbackStatutOperation> AStatut) override
  {
    Repondre(AStatut, [&] {
      TypeInfosServeur LInfos;
      LInfos.NomUtilisateur = "Administrateur";
      LInfos.NomMachineServeur = FServeur.NomPosteLocal();
      LInfos.DisquesLocaux.push_back({SystemeFichiersServeurDemo_RS_NomDisque.Texte(), DisqueDemo});
      LInfos.PartagesMemorises = PartagesEnRecords();
      if (ACallback)
        ACallback->Invoke(LInfos);
    });
  }
  void GetPartageMemorises(const std::string&, IPtr<ICallbackPartageMemorises> ACallback, IPtr<ICallbackStatutOperation> AStatut) override
  {
    Repondre(AStatut, [&] {
      if (ACallback)
        ACallback->Invoke(PartagesEnRecords());
    });
  }
  void TestAccesChemin(const std::string&, const std::string& AChemin, bool ACheminEstUnFichier, bool AVerifierDroitEcrire,
                       IPtr<ICallbackAccesChemin> ACallback, IPtr<ICallbackStatutOperation> AStatut) override
  {
    Repondre(AStatut, [&] {
      // An unknown root is admitted here because it is a legitimate answer to the question: the
      // result is false and the status is success. A refused path still ends in failure.
      const TCheminServeurDemo LAnalyse = Analyser(AChemin, true);
      bool LAccessible = false;
      if (!LAnalyse.Inconnu) {
        const std::string LLocal = Local(AChemin, LAnalyse);
        struct stat LInfo
        {};
        // The kind must match before rights are considered: a folder tested as a file gives false
        // even if it is readable.
        if (::stat(LLocal.c_str(), &LInfo) == 0 && (ACheminEstUnFichier ? S_ISREG(LInfo.st_mode) : S_ISDIR(LInfo.st_mode)))
          LAccessible = ::access(LLocal.c_str(), AVerifierDroitEcrire ? R_OK | W_OK : R_OK) == 0;
      }
      if (ACallback)
        ACallback->Invoke(LAccessible);
    });
  }
  void GetRepertoiresFils(const std::string&, const std::string& ARepertoirePere, bool AFichiersCaches,
                          IPtr<ICallbackListeRepertoire> ACallback, IPtr<ICallbackStatutOperation> AStatut) override
  {
    Repondre(AStatut, [&] {
      std::vector<std::string> LFils;
      // The results are full console paths built on the parent as it was received, so they can be
      // sent back as they are: "C:\a" and "b" give "C:\a\b".
      for (const TypeFichierOuRepertoire& E : Lister(ARepertoirePere, AFichiersCaches))
        if (!E.EstUnFichier)
          LFils.push_back(AvecBarre(ARepertoirePere) + E.Nom);
      if (ACallback)
        ACallback->Invoke(LFils);
    });
  }
  void GetRepertoiresEtFichiers(const std::string&, const std::string& ARepertoirePere, const std::vector<std::string>& AFiltres,
                                bool AFichiersCaches, IPtr<ICallbackListeRepertoiresEtFichiers> ACallback,
                                IPtr<ICallbackStatutOperation> AStatut) override
  {
    Repondre(AStatut, [&] {
      TFichierOuRepertoireDynArray LEntrees;
      // Filters apply to files only; folders always pass, so that browsing deeper stays possible.
      // The loop keeps the returned list alive, which allows its entries to be moved out.
      for (TypeFichierOuRepertoire& E : Lister(ARepertoirePere, AFichiersCaches))
        if (!E.EstUnFichier || RepondAuxFiltres(E.Nom, AFiltres))
          LEntrees.push_back(std::move(E));
      if (ACallback)
        ACallback->Invoke(LEntrees);
    });
  }
  void CreerDossier(const std::string&, const std::string& ADossierPere, const std::string& ANouveauRepertoire,
                    IPtr<ICallbackStatutOperation> AStatut) override
  {
    Repondre(AStatut, [&] {
      const std::string LPere = DossierExistant(ADossierPere);
      // The name is checked on its own before it is joined: "a\b" appended to the parent would be
      // split into two valid steps and create a folder at another level.
      VerifierNom(ANouveauRepertoire);
      const std::string LNouveau =
        Local(AvecBarre(ADossierPere) + ANouveauRepertoire, Analyser(AvecBarre(ADossierPere) + ANouveauRepertoire));
      // A file of that name counts as existing too.
      if (fs::exists(fs::symlink_status(LNouveau)))
        throw EExceptionSerialisable(SystemeFichiersServeurDemo_RS_DossierExistant_S, {ANouveauRepertoire});
      // Journalled before mkdir: an exception from the journal leaves the disk unchanged, and
      // nothing comes between mkdir and the reading of its errno.
      FServeur.Journaliser(CategorieJournalFichiers, StatutJournalInformation,
                           Format(SystemeFichiersServeurDemo_RS_JournalDossierCree_S, {AvecBarre(ADossierPere) + ANouveauRepertoire}));
      if (::mkdir(LNouveau.c_str(), 0700) != 0)
        EchecSysteme(ANouveauRepertoire);
      (void)LPere;
    });
  }
  void RenommerDossier(const std::string&, const std::string& ADossierPere, const std::string& AAncienNom, const std::string& ANouveauNom,
                       IPtr<ICallbackStatutOperation> AStatut) override
  {
    Repondre(AStatut, [&] {
      DossierExistant(ADossierPere);
      VerifierNom(AAncienNom);
      VerifierNom(ANouveauNom);
      // The source has to be a real folder, so a file cannot be renamed through this operation.
      const std::string LAncien = DossierExistant(AvecBarre(ADossierPere) + AAncienNom);
      const std::string LNouveau = Local(AvecBarre(ADossierPere) + ANouveauNom, Analyser(AvecBarre(ADossierPere) + ANouveauNom));
      // Needed because rename silently replaces an existing empty folder. Giving a folder its
      // present name is refused here as well.
      if (fs::exists(fs::symlink_status(LNouveau)))
        throw EExceptionSerialisable(SystemeFichiersServeurDemo_RS_DossierExistant_S, {ANouveauNom});
      FServeur.Journaliser(
        CategorieJournalFichiers, StatutJournalInformation,
        Format(SystemeFichiersServeurDemo_RS_JournalDossierRenomme_SS, {AvecBarre(ADossierPere) + AAncienNom, ANouveauNom}));
      if (::rename(LAncien.c_str(), LNouveau.c_str()) != 0)
        EchecSysteme(AAncienNom);
    });
  }
  void EditerPartage(const std::string&, const std::string& ANomPartage, bool APartage, IPtr<ICallbackStatutOperation> AStatut) override
  {
    Repondre(AStatut, [&] {
      if (!PartageValideServeurDemo(ANomPartage))
        throw EExceptionSerialisable(SystemeFichiersServeurDemo_RS_PartageInvalide_S, {ANomPartage});
      std::vector<std::string> LPartages = Partages();
      auto LTrouve = std::find_if(LPartages.begin(), LPartages.end(), [&](const std::string& P) { return MemeTexte(P, ANomPartage); });
      // Declaring a share already known, or removing one that is not, succeeds with no write and
      // no journal entry. Past this line, a removal is sure to have a valid LTrouve to erase.
      if (APartage == (LTrouve != LPartages.end()))
        return;
      if (APartage)
        LPartages.push_back(ANomPartage);
      else
        LPartages.erase(LTrouve);
      FServeur.Journaliser(
        CategorieJournalFichiers, StatutJournalInformation,
        Format(APartage ? SystemeFichiersServeurDemo_RS_JournalPartageDeclare_S : SystemeFichiersServeurDemo_RS_JournalPartageRetire_S,
               {ANomPartage}));
      // Removal only rewrites the list. The share's folder and contents stay on disk and are found
      // again if it is declared later.
      EnregistrerPartages(LPartages);
    });
  }
  void RecupererContenuFichier(const std::string&, const std::string& AChemin, IPtr<ICallbackContenuFichier> ACallback,
                               IPtr<ICallbackStatutOperation> AStatut) override
  {
    Repondre(AStatut, [&] {
      const std::string LLocal = Local(AChemin, Analyser(AChemin));
      struct stat LInfo
      {};
      if (::stat(LLocal.c_str(), &LInfo) != 0 || !S_ISREG(LInfo.st_mode))
        throw EExceptionSerialisable(SystemeFichiersServeurDemo_RS_CheminInconnu_S, {AChemin});
      // Tested before reading, so an oversized file is never loaded. Exactly 64 MiB still passes;
      // one byte more does not.
      if (LInfo.st_size > TailleMaxFichierDemo)
        throw EExceptionSerialisable(SystemeFichiersServeurDemo_RS_FichierTropGrand_S, {AChemin});
      std::ifstream LFlux(LLocal, std::ios::binary);
      std::vector<uint8_t> LContenu((std::istreambuf_iterator<char>(LFlux)), std::istreambuf_iterator<char>());
      // A file that could not be opened also gives an empty LContenu; only the stream's state
      // tells it from a file that is really empty.
      if (!LFlux.good() && !LFlux.eof())
        EchecSysteme(AChemin);
      if (ACallback)
        ACallback->Invoke(LContenu);
    });
  }
  void EnregistrerContenuFichier(const std::string&, const std::string& AChemin, const std::vector<uint8_t>& AContenu,
                                 IPtr<ICallbackStatutOperation> AStatut) override
  {
    Repondre(AStatut, [&] {
      const TCheminServeurDemo LAnalyse = Analyser(AChemin);
      // No names means the path is a bare root such as "C:\", which cannot be a file.
      if (LAnalyse.Noms.empty())
        throw EExceptionSerialisable(SystemeFichiersServeurDemo_RS_CheminInconnu_S, {AChemin});
      if (static_cast<int64_t>(AContenu.size()) > TailleMaxFichierDemo)
        throw EExceptionSerialisable(SystemeFichiersServeurDemo_RS_FichierTropGrand_S, {AChemin});
      const std::string LLocal = Local(AChemin, LAnalyse);
      // Missing parent folders are not created on the way, and an existing folder cannot be the
      // target.
      if (!fs::is_directory(fs::path(LLocal).parent_path()) || fs::is_directory(LLocal))
        throw EExceptionSerialisable(SystemeFichiersServeurDemo_RS_CheminInconnu_S, {AChemin});
      FServeur.Journaliser(CategorieJournalFichiers, StatutJournalInformation,
                           Format(SystemeFichiersServeurDemo_RS_JournalFichierEcrit_S, {AChemin}));
      if (int LErreur = EssayerEcrireFichierAtomique(LLocal, std::span<const uint8_t>(AContenu.data(), AContenu.size()), 0600)) {
        // The error arrives as a return value while EchecSysteme reads errno, hence the copy.
        errno = LErreur;
        EchecSysteme(AChemin);
      }
    });
  }

private:
  void VerifierConnecte()
  {
    if (!FServeur.EstConnecte(FInterlocuteur->GetIdAppelantEnCours()))
      throw ESANonAutorise();
  }
  // Runs AFaire and tells its end through the status callback: the error text on failure.
  template <class F>
  void Repondre(const IPtr<ICallbackStatutOperation>& AStatut, F&& AFaire)
  {
    // Outside the try on purpose: an unconnected caller gets the exception itself, not a failure
    // through the status callback.
    VerifierConnecte();
    // The handlers go from specific to general. std::filesystem errors derive from
    // std::system_error and so keep their number; the last handler has no system code and sends 0.
    try {
      AFaire();
    } catch (const EExceptionSerialisable& E) {
      // The service's own refusals, written with the console's paths.
      if (AStatut)
        AStatut->SignalerEchec(E.Message);
      return;
    } catch (const std::system_error& E) {
      // The system's text names the server's own folders: only its error number goes out.
      if (AStatut)
        AStatut->SignalerEchec(Format(SystemeFichiersServeurDemo_RS_EchecInterne_D, {E.code().value()}));
      return;
    } catch (const std::exception&) {
      if (AStatut)
        AStatut->SignalerEchec(Format(SystemeFichiersServeurDemo_RS_EchecInterne_D, {0}));
      return;
    }
    // Outside the try, so an exception raised while signalling success is not followed by a
    // failure signal for the same operation.
    if (AStatut)
      AStatut->SignalerSucces();
  }
  // Must be called right after the failing system call, before anything else can change errno.
  [[noreturn]] static void EchecSysteme(const std::string& AChemin)
  {
    throw EExceptionSerialisable(SystemeFichiersServeurDemo_RS_EchecSysteme_SD, {AChemin, errno});
  }
  static void VerifierNom(const std::string& ANom)
  {
    if (!NomValideServeurDemo(ANom))
      throw EExceptionSerialisable(SystemeFichiersServeurDemo_RS_NomDossierInvalide_S, {ANom});
  }

  std::string Racine() const { return (fs::path(FServeur.Dossier()) / DossierSystemeFichiersDemo).string(); }
  // Lies beside the served folder, not in it, so the list of shares is not among the files the
  // console browses.
  std::string FichierPartages() const { return (fs::path(FServeur.Dossier()) / NomFichierPartagesDemo).string(); }

  // The remembered shares; the first start remembers one, a share of this machine.
  std::vector<std::string> Partages()
  {
    std::ifstream LFlux(FichierPartages());
    // Only a file that cannot be opened brings the default back, and this read then writes to
    // disk. An empty file opens normally and means no shares, so removing the last one lasts.
    if (!LFlux) {
      std::vector<std::string> LDefaut = {"\\\\" + FServeur.NomPosteLocal() + "\\Echanges"};
      EnregistrerPartages(LDefaut);
      return LDefaut;
    }
    std::vector<std::string> LPartages;
    // Blank or malformed lines are dropped, which guarantees CheminLocalServeurDemo both a server
    // and a share name for every entry.
    for (std::string L; std::getline(LFlux, L);)
      if (PartageValideServeurDemo(L))
        LPartages.push_back(L);
    return LPartages;
  }
  void EnregistrerPartages(const std::vector<std::string>& APartages)
  {
    std::string LTexte;
    for (const std::string& P : APartages)
      LTexte += P + "\n";
    EcrireFichierAtomique(FichierPartages(), std::string_view(LTexte), 0600);
    // With only the index set and no names, the path is the share's own root. Folders that already
    // exist are left as they are.
    for (size_t i = 0; i < APartages.size(); ++i) {
      TCheminServeurDemo LPartage;
      LPartage.Partage = static_cast<int32_t>(i);
      fs::create_directories(CheminLocalServeurDemo(Racine(), LPartage, APartages));
    }
  }
  TDisqueOuPartageDynArray PartagesEnRecords()
  {
    TDisqueOuPartageDynArray LRes;
    for (const std::string& P : Partages())
      LRes.push_back({P, P});
    return LRes;
  }

  // Refused paths raise their refusal; unknown roots too unless AInconnuAdmis.
  TCheminServeurDemo Analyser(const std::string& AChemin, bool AInconnuAdmis = false)
  {
    TCheminServeurDemo LRes = AnalyserCheminServeurDemo(AChemin, Partages());
    // Tested before Inconnu, since a path can be both and the refusal must prevail even when
    // AInconnuAdmis is true.
    if (LRes.Refuse)
      throw EExceptionSerialisable(SystemeFichiersServeurDemo_RS_CheminRefuse_S, {AChemin});
    if (LRes.Inconnu && !AInconnuAdmis)
      throw EExceptionSerialisable(SystemeFichiersServeurDemo_RS_CheminInconnu_S, {AChemin});
    return LRes;
  }
  std::string Local(const std::string& AChemin, const TCheminServeurDemo& AAnalyse)
  {
    // Makes sure "C:\" exists on a fresh server before any path below it is examined.
    fs::create_directories(fs::path(Racine()) / "C");
    try {
      return CheminLocalServeurDemo(Racine(), AAnalyse, Partages());
    } catch (const EExceptionSerialisable&) {
      // Replaces the empty text of the inner exception with the path the console sent.
      throw EExceptionSerialisable(SystemeFichiersServeurDemo_RS_CheminRefuse_S, {AChemin});
    }
  }
  // Returns the local path of a folder that must already exist; a file or a missing entry is
  // reported as an unknown path.
  std::string DossierExistant(const std::string& AChemin)
  {
    const std::string LLocal = Local(AChemin, Analyser(AChemin));
    if (!fs::is_directory(fs::symlink_status(LLocal)))
      throw EExceptionSerialisable(SystemeFichiersServeurDemo_RS_CheminInconnu_S, {AChemin});
    return LLocal;
  }
  // The entries of a folder, by name; links are never shown, hidden entries (a leading dot) only
  // when asked.
  TFichierOuRepertoireDynArray Lister(const std::string& ADossier, bool AFichiersCaches)
  {
    const std::string LLocal = DossierExistant(ADossier);
    TFichierOuRepertoireDynArray LEntrees;
    for (const fs::directory_entry& E : fs::directory_iterator(LLocal)) {
      const std::string LNom = E.path().filename().string();
      // Linux allows names such as "a:b" that the path analysis refuses; they are hidden because
      // the console could not open them.
      if ((!AFichiersCaches && LNom[0] == '.') || !NomValideServeurDemo(LNom))
        continue;
      struct stat LInfo
      {};
      // An entry that vanished since it was read is skipped, as are links, sockets and devices.
      if (::lstat(E.path().c_str(), &LInfo) != 0 || !(S_ISREG(LInfo.st_mode) || S_ISDIR(LInfo.st_mode)))
        continue;
      TypeFichierOuRepertoire LEntree;
      LEntree.EstUnFichier = S_ISREG(LInfo.st_mode);
      LEntree.Nom = LNom;
      LEntree.Taille = LEntree.EstUnFichier ? static_cast<int64_t>(LInfo.st_size) : 0;
      LEntree.DateModification = DateModification(LInfo);
      LEntrees.push_back(std::move(LEntree));
    }
    // The directory iterator promises no order. This one compares bytes, so "B" comes before "a",
    // and files and folders are mixed.
    std::sort(LEntrees.begin(), LEntrees.end(),
              [](const TypeFichierOuRepertoire& A, const TypeFichierOuRepertoire& B) { return A.Nom < B.Nom; });
    return LEntrees;
  }

  // Held by reference, so the server must live longer than this service.
  TServeurDemo& FServeur;
  TInterlocuteur* FInterlocuteur;  // weak
};
}  // namespace

void ServirSystemeFichiers(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur)
{
  // The constructor passes the interlocutor's proxy list to the base class; this function keeps no
  // pointer to the service.
  Creer<TServiceSystemeFichiersDemo>(&AServeur, AInterlocuteur);
}
