/*
 * Answers the chooser dialog's questions about folders and files straight from the local disk.
 * Every service method ignores the target name it receives and does its work before returning: it
 * hands the result to the data callback, if there is one, then closes the operation through Finir.
 * When a listing or a read fails, only the status callback hears of it, so the data callback never
 * gets a partial result. Executer builds such a service and runs the remote file or folder chooser
 * over it. The two registration functions at the end put the dialogs into the extension registry
 * and take them out again.
 */
#include "CommunProduits/Affichage/Selections/ServiceSystemeFichiersLocal.h"

#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "CommunProduits/Affichage/Selections/ChoixFichierLocal.h"
#include "CommunProduits/Affichage/Selections/FicheChoixADistance.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "Plateforme/Systeme/Format.h"

namespace fs = std::filesystem;

namespace
{
// An empty AErreur means success, so a failure must always come with a text. A null status is
// accepted, which lets callers leave out the callback.
void Finir(const IPtr<ICallbackStatutOperation>& AStatut, const std::string& AErreur = {})
{
  if (!AStatut)
    return;
  if (AErreur.empty())
    AStatut->SignalerSucces();
  else
    AStatut->SignalerEchec(AErreur);
}

std::string Echec(const std::string& AChemin, const std::error_code& AErreur)
{
  return Format(ServiceFichiersLocal_RS_Echec_SS.Texte(), {AChemin, AErreur.message()});
}

// Makes a new chooser with default options at each call; the service uses it only to test, read
// and write files, without showing it.
IPtr<TGUIChoixFichierLocal> FichierLocal() { return IPtr<TGUIChoixFichierLocal>(Creer<TGUIChoixFichierLocal>(TOpenOptions{})); }

bool EstCache(const fs::path& AChemin) { return AChemin.filename().string().starts_with('.'); }

// Names of one folder: not empty, not "." or "..", no "/" and no control character.
bool NomDossierValide(const std::string& ANom)
{
  if (ANom.empty() || ANom == "." || ANom == "..")
    return false;
  // The unsigned type matters: where char is signed, the UTF-8 bytes of "É" would be negative,
  // fall below 0x20 and get accented names refused.
  for (unsigned char c : ANom)
    if (c == '/' || c < 0x20 || c == 0x7F)
      return false;
  return true;
}

// Days as a TDateTime in local time. For st_mtime 43200 at one hour east of UTC: (43200 + 3600) /
// 86400 + 25569 = 25569.5417, which is 13:00 on 1 January 1970.
TDateTime DateModification(const fs::path& AChemin)
{
  struct stat LInfos
  {};
  // stat follows symbolic links, so a link whose target is gone ends here with date 0.
  if (stat(AChemin.c_str(), &LInfos) != 0)
    return 0;
  struct tm LLocal
  {};
  localtime_r(&LInfos.st_mtime, &LLocal);
  return (static_cast<double>(LInfos.st_mtime) + static_cast<double>(LLocal.tm_gmtoff)) / 86400.0 + 25569.0;
}

bool CorrespondAuxFiltres(const std::string& ANom, const std::vector<std::string>& AFiltres)
{
  if (AFiltres.empty())
    return true;
  for (const std::string& LFiltre : AFiltres) {
    // An extension with its dot or a mask; ".*" and "*" take every file.
    std::string LMasque = LFiltre.starts_with('.') ? "*" + LFiltre : LFiltre;
    // ".txt" has become "*.txt" and takes "NOTE.TXT" too, as case is ignored. "*.*" needs its own
    // test because fnmatch would refuse a name without a dot, such as "Makefile".
    if (LMasque == "*.*" || LMasque == "*" || fnmatch(LMasque.c_str(), ANom.c_str(), FNM_CASEFOLD) == 0)
      return true;
  }
  return false;
}
}  // namespace

void TServiceSystemeFichiersLocal::GetInfosServeur(const std::string&, IPtr<ICallbackInfoServeur> ACallback,
                                                   IPtr<ICallbackStatutOperation> AStatut)
{
  TypeInfosServeur LInfos;
  const char* LUtilisateur = std::getenv("USER");
  LInfos.NomUtilisateur = LUtilisateur ? LUtilisateur : "";
  char LMachine[256] = {};
  // One byte is held back because gethostname may cut a long name without ending it; the zeroed
  // array then still supplies the terminator.
  if (gethostname(LMachine, sizeof(LMachine) - 1) == 0)
    LInfos.NomMachineServeur = LMachine;
  LInfos.DisquesLocaux.push_back({ServiceFichiersLocal_RS_Racine.Texte(), "/"});
  if (const char* LHome = std::getenv("HOME"); LHome && *LHome)
    LInfos.DisquesLocaux.push_back({ServiceFichiersLocal_RS_Dossier.Texte(), LHome});
  // A base folder that doesn't exist sets its own LErreur and is skipped, leaving the other one
  // unaffected. Any direct subfolder is listed, whether or not something is mounted on it.
  for (const char* LBase : {"/media", "/mnt"}) {
    std::error_code LErreur;
    for (fs::directory_iterator it(LBase, LErreur), fin; !LErreur && it != fin; it.increment(LErreur))
      if (it->is_directory(LErreur))
        LInfos.DisquesLocaux.push_back({it->path().filename().string(), it->path().string()});
  }
  if (ACallback)
    ACallback->Invoke(LInfos);
  Finir(AStatut);
}

void TServiceSystemeFichiersLocal::GetPartageMemorises(const std::string&, IPtr<ICallbackPartageMemorises> ACallback,
                                                       IPtr<ICallbackStatutOperation> AStatut)
{
  // An empty list followed by success, so a caller waiting for the answer still gets one.
  if (ACallback)
    ACallback->Invoke({});
  Finir(AStatut);
}

void TServiceSystemeFichiersLocal::TestAccesChemin(const std::string&, const std::string& AChemin, bool ACheminEstUnFichier,
                                                   bool AVerifierDroitEcrire, IPtr<ICallbackAccesChemin> ACallback,
                                                   IPtr<ICallbackStatutOperation> AStatut)
{
  bool LAccessible;
  if (ACheminEstUnFichier)
    LAccessible =
      FichierLocal()->TesterAcces(AChemin, AVerifierDroitEcrire) && (!AVerifierDroitEcrire || fs::is_regular_file(fs::path(AChemin)));
  else
    LAccessible = IPtr<TGUIChoixRepertoireLocal>(Creer<TGUIChoixRepertoireLocal>(false))->TesterAcces(AChemin, AVerifierDroitEcrire);
  // A refused access is an answer, not a failure: the callback receives false and the status still
  // reports success.
  if (ACallback)
    ACallback->Invoke(LAccessible);
  Finir(AStatut);
}

void TServiceSystemeFichiersLocal::GetRepertoiresFils(const std::string&, const std::string& ARepertoirePere, bool AFichiersCaches,
                                                      IPtr<ICallbackListeRepertoire> ACallback, IPtr<ICallbackStatutOperation> AStatut)
{
  std::vector<std::string> LFils;
  std::error_code LErreur;
  for (fs::directory_iterator it(ARepertoirePere, LErreur), fin; !LErreur && it != fin; it.increment(LErreur)) {
    // Kept apart from LErreur so that one entry that can't be examined is left out without ending
    // the walk.
    std::error_code LErreurEntree;
    if (it->is_directory(LErreurEntree) && (AFichiersCaches || !EstCache(it->path())))
      LFils.push_back(it->path().string());
  }
  if (LErreur) {
    Finir(AStatut, Echec(ARepertoirePere, LErreur));
    return;
  }
  // The walk gives no defined order. This one compares bytes of the full path, so "Zoo" comes
  // before "abc".
  std::sort(LFils.begin(), LFils.end());
  if (ACallback)
    ACallback->Invoke(LFils);
  Finir(AStatut);
}

void TServiceSystemeFichiersLocal::GetRepertoiresEtFichiers(const std::string&, const std::string& ARepertoirePere,
                                                            const std::vector<std::string>& AFiltres, bool AFichiersCaches,
                                                            IPtr<ICallbackListeRepertoiresEtFichiers> ACallback,
                                                            IPtr<ICallbackStatutOperation> AStatut)
{
  TFichierOuRepertoireDynArray LEntrees;
  std::error_code LErreur;
  for (fs::directory_iterator it(ARepertoirePere, LErreur), fin; !LErreur && it != fin; it.increment(LErreur)) {
    if (!AFichiersCaches && EstCache(it->path()))
      continue;
    std::error_code LErreurEntree;
    TypeFichierOuRepertoire LEntree;
    LEntree.Nom = it->path().filename().string();
    // Whatever isn't a folder counts as a file, including an entry whose type can't be read.
    LEntree.EstUnFichier = !it->is_directory(LErreurEntree);
    if (LEntree.EstUnFichier) {
      // Filters apply to files only; folders stay listed so that the user can still go down into
      // them.
      if (!CorrespondAuxFiltres(LEntree.Nom, AFiltres))
        continue;
      // On error file_size returns the largest uintmax_t, hence the explicit 0 below.
      uintmax_t LTaille = it->file_size(LErreurEntree);
      LEntree.Taille = LErreurEntree ? 0 : static_cast<int64_t>(LTaille);
    }
    LEntree.DateModification = DateModification(it->path());
    LEntrees.push_back(std::move(LEntree));
  }
  if (LErreur) {
    Finir(AStatut, Echec(ARepertoirePere, LErreur));
    return;
  }
  if (ACallback)
    ACallback->Invoke(LEntrees);
  Finir(AStatut);
}

void TServiceSystemeFichiersLocal::CreerDossier(const std::string&, const std::string& ADossierPere, const std::string& ANouveauRepertoire,
                                                IPtr<ICallbackStatutOperation> AStatut)
{
  // Checked before joining: a name starting with "/" would replace the parent path altogether, and
  // ".." would leave it.
  if (!NomDossierValide(ANouveauRepertoire)) {
    Finir(AStatut, Format(ServiceFichiersLocal_RS_NomDossierInvalide_S.Texte(), {ANouveauRepertoire}));
    return;
  }
  fs::path LChemin = fs::path(ADossierPere) / ANouveauRepertoire;
  std::error_code LErreur;
  // create_directory returns false without an error when the folder already exists; that case is
  // turned into a failure so the user learns nothing was created.
  if (!fs::create_directory(LChemin, LErreur) && !LErreur)
    LErreur = std::make_error_code(std::errc::file_exists);
  Finir(AStatut, LErreur ? Echec(LChemin.string(), LErreur) : std::string());
}

void TServiceSystemeFichiersLocal::RenommerDossier(const std::string&, const std::string& ADossierPere, const std::string& AAncienNom,
                                                   const std::string& ANouveauNom, IPtr<ICallbackStatutOperation> AStatut)
{
  for (const std::string& LNom : {AAncienNom, ANouveauNom})
    if (!NomDossierValide(LNom)) {
      Finir(AStatut, Format(ServiceFichiersLocal_RS_NomDossierInvalide_S.Texte(), {LNom}));
      return;
    }
  fs::path LNouveau = fs::path(ADossierPere) / ANouveauNom;
  std::error_code LErreur;
  // Tested first because rename silently replaces an existing empty folder.
  if (fs::exists(LNouveau, LErreur))
    LErreur = std::make_error_code(std::errc::file_exists);
  else
    fs::rename(fs::path(ADossierPere) / AAncienNom, LNouveau, LErreur);
  Finir(AStatut, LErreur ? Echec(LNouveau.string(), LErreur) : std::string());
}

void TServiceSystemeFichiersLocal::EditerPartage(const std::string&, const std::string&, bool, IPtr<ICallbackStatutOperation> AStatut)
{
  // Always a failure, whatever the arguments.
  Finir(AStatut, ServiceFichiersLocal_RS_PartagesNonGeres.Texte());
}

void TServiceSystemeFichiersLocal::RecupererContenuFichier(const std::string&, const std::string& AChemin,
                                                           IPtr<ICallbackContenuFichier> ACallback, IPtr<ICallbackStatutOperation> AStatut)
{
  std::vector<uint8_t> LContenu;
  // LireContenu only says yes or no, so the message carries a general input/output error rather
  // than the precise cause.
  if (!FichierLocal()->LireContenu(AChemin, LContenu)) {
    Finir(AStatut, Echec(AChemin, std::make_error_code(std::errc::io_error)));
    return;
  }
  if (ACallback)
    ACallback->Invoke(LContenu);
  Finir(AStatut);
}

void TServiceSystemeFichiersLocal::EnregistrerContenuFichier(const std::string&, const std::string& AChemin,
                                                             const std::vector<uint8_t>& AContenu, IPtr<ICallbackStatutOperation> AStatut)
{
  bool LEcrit = FichierLocal()->EcrireContenu(AChemin, AContenu);
  Finir(AStatut, LEcrit ? std::string() : Echec(AChemin, std::make_error_code(std::errc::io_error)));
}

bool TDialoguesFichiersLocaux::Executer(const TypeDemandeDialogueFichiers& ADemande, std::vector<std::string>& AChoix)
{
  IPtr<IServiceSystemeFichiersADistance> LService(Creer<TServiceSystemeFichiersLocal>());
  IPtr<IAttente> LAttente = TSingletonDictionnaireExtensions::Get<IAttente>(true);
  std::string LChemin = ADemande.RepertoireDefaut;
  // The proposed name is joined to the start folder: with no folder, "a.txt" becomes "./a.txt".
  if (!ADemande.NomPropose.empty())
    LChemin = (fs::path(LChemin.empty() ? "." : LChemin) / ADemande.NomPropose).string();
  bool LChoisi;
  if (ADemande.Genre == gdfRepertoire) {
    LChoisi = ChoisirRepertoireADistance(LService, ADemande.Titre, ADemande.LibelleBouton, LChemin, "", LAttente);
  } else {
    std::vector<TypeDefinitionFiltre> LFiltres;
    for (const TypeTypeFichierDialogue& LType : ADemande.TypesFichier) {
      // The chooser gets extensions rather than masks: "*.txt" becomes ".txt", and "*.*" becomes
      // ".*", which CorrespondAuxFiltres widens back to every file.
      std::string LMasque = LType.Masque.starts_with('*') ? LType.Masque.substr(1) : LType.Masque;
      LFiltres.emplace_back(LType.Nom, LMasque);
    }
    // Without any declared type, a single unnamed filter shows every file.
    if (LFiltres.empty())
      LFiltres.emplace_back("", ".*");
    LChoisi = ChoisirFichierADistance(LService, {}, ADemande.Titre, ADemande.LibelleBouton, TypeDefinitionsFiltre(LFiltres, false), LChemin,
                                      ADemande.ExtensionDefaut, "", LAttente, ADemande.Genre == gdfEnregistrer,
                                      ADemande.Options.Contient(fdoForceShowHidden));
  }
  // On cancel AChoix keeps what the caller had in it.
  if (!LChoisi)
    return false;
  // LChemin served as the starting point and now holds the chosen path; there is never more than
  // one.
  AChoix = {LChemin};
  return true;
}

void InscrireDialoguesFichiers()
{
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IDialoguesFichiersLocaux::IID}, IPtr<IInterface>(static_cast<IDialoguesFichiersLocaux*>(Creer<TDialoguesFichiersLocaux>())));
  InscrireDialoguesChoixADistance();
  InscrireFabriqueExplorateurADistance();
}

// Undoes the registrations in the reverse order of InscrireDialoguesFichiers.
void DesinscrireDialoguesFichiers()
{
  DesinscrireFabriqueExplorateurADistance();
  DesinscrireDialoguesChoixADistance();
  TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesFichiersLocaux::IID);
}
