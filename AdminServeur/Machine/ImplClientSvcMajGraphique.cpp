/*
 * Leads the user through an update, from the search for a version to the stop of the application.
 * Both decisions query the low-level client, ask through Confirmer, then hand over to
 * TelechargerEtInstaller; failures of that last step go to SignalerEchec and FinDecision gives the
 * result. The low-level client's stop request is the state they share: it silences the boxes and
 * decides what is returned. The secondary client adds the start of another major version, whose
 * path must first pass RefusProgrammeVersionMajeure.
 */
#include "AdminServeur/Machine/ImplClientSvcMajGraphique.h"

#include <sys/stat.h>

#include <filesystem>

#include "AdminServeur/Machine/ErreursSvcMaj.h"
#include "CommunProduits/Affichage/Controles/FrameAfficHtml.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/Resultat.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Reseau/TubesNommes.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
const char* const CRLF = "\r\n";

// A missing key, a missing value and an empty value all lead to the default folder. The setting is
// read again at each call, so a change applies without a restart.
std::string DossierProgrammesSvcMaj()
{
  TClefRegistre LClef;
  std::string LValeur;
  if (TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, ClefServiceMiseAJour, false, LClef) == ERROR_SUCCESS &&
      LClef.LireChaine(ParametreDossierProgrammesSvcMaj, LValeur) == ERROR_SUCCESS && !LValeur.empty())
    return LValeur;
  return DossierProgrammesSvcMajParDefaut;
}

// Owned by root or by the service's account, and writable by its owner alone.
bool ProprietaireDeConfiance(const struct stat& AEtat)
{
  // When the account cannot be found, LCompte means nothing and only root is accepted as owner.
  uid_t LCompte = 0;
  const bool LCompteConnu = UidCompteServiceMiseAJour(LCompte);
  // The mask 022 covers the write bits of group and others: mode 0755 passes, 0775 leaves 020 and
  // is refused.
  return (AEtat.st_uid == 0 || (LCompteConnu && AEtat.st_uid == LCompte)) && (AEtat.st_mode & 022) == 0;
}
}  // namespace

std::string RefusProgrammeVersionMajeure(const std::string& AChemin)
{
  namespace fs = std::filesystem;
  std::error_code LErreur;
  // Both paths are made canonical before they are compared, so that links and ".." are resolved: a
  // link inside the folder that leads elsewhere is judged by its target.
  const fs::path LDossier = fs::canonical(DossierProgrammesSvcMaj(), LErreur);
  if (LErreur)
    return "le dossier des programmes " + DossierProgrammesSvcMaj() + " n'existe pas";
  const fs::path LFichier = fs::canonical(AChemin, LErreur);
  if (LErreur)
    return "le fichier n'existe pas";
  // Compared by path components, not as text: from /opt/varneth, /opt/varneth/v9/app gives v9/app
  // and is accepted, while /opt/varneth2/app gives ../varneth2/app and is refused. The folder
  // itself gives "." and is refused too.
  const fs::path LRelatif = LFichier.lexically_relative(LDossier);
  if (LRelatif.empty() || *LRelatif.begin() == ".." || LRelatif == ".")
    return "il n'est pas dans le dossier des programmes " + LDossier.string();
  struct stat LEtat;
  if (::lstat(LFichier.c_str(), &LEtat) != 0 || !S_ISREG(LEtat.st_mode))
    return "ce n'est pas un fichier ordinaire";
  if (!ProprietaireDeConfiance(LEtat))
    return "il n'appartient ni à root ni au compte du service de mise à jour, ou d'autres comptes peuvent le modifier";
  // Nobody else may replace it either: the folders from the programs folder down to it.
  for (fs::path P = LFichier.parent_path();; P = P.parent_path()) {
    // The check comes before the exit test, so the programs folder itself is covered. The
    // comparison of P with its own parent ends the walk at the root in any case.
    if (::lstat(P.c_str(), &LEtat) != 0 || !ProprietaireDeConfiance(LEtat))
      return "d'autres comptes peuvent modifier le dossier " + P.string();
    if (P == LDossier || P == P.parent_path())
      break;
  }
  return {};
}

bool TClientSvcMajGraphique::Confirmer(const std::string& ATexte)
{
  // A no here makes the callers give up the step, so a question never holds back an application
  // that was already asked to stop.
  if (ClientBasNiveau().GetArretPourMajDemande())
    return false;
  return DemanderConfirmation(ATexte, "") == mrYes;
}

void TClientSvcMajGraphique::Avertir(const std::string& ATexte)
{
  if (!ClientBasNiveau().GetArretPourMajDemande())
    AfficherAvertissement(ATexte);
}

void TClientSvcMajGraphique::SignalerEchec(std::exception_ptr AEchec)
{
  // Rethrown only to sort the failure by type. AEchec must not be null: the callers pass the
  // current exception from inside a catch block.
  try {
    std::rethrow_exception(AEchec);
  } catch (const EAbort&) {
  } catch (const EResultat& E) {
    const IPtr<IErreurTypeMimeNonValide> LMime = Comme<IErreurTypeMimeNonValide>(E.Resultat());
    if (!LMime)
      Avertir(E.Message);
    else if (!ClientBasNiveau().GetArretPourMajDemande())
      AfficherErreurHtml(ImplClientSvcMajGraphique_RS_AfficHtmlTitreFiche.Texte(),
                         ImplClientSvcMajGraphique_RS_AfficHtmlExplicationErreur.Texte(), E.Message, LMime->GetContenuReponse());
  } catch (const Exception& E) {
    Avertir(E.Message);
  } catch (const std::exception& E) {
    Avertir(E.what());
  }
}

void TClientSvcMajGraphique::TelechargerEtInstaller(const TypeVersion& AVersion, bool ADisponible)
{
  // The download comes before the question about the other processes: a user who refuses their
  // stop has the version downloaded but not installed. Failures are left to the caller.
  IClientBasNiveauSvcMaj& C = ClientBasNiveau();
  if (!ADisponible)
    C.TelechargerVersion(AVersion);
  if (C.NombreAutresClientsDeMemeExecutable() != 0) {
    const IPtr<IInformationApplication> LInformation = C.GetInformationApplication();
    const std::string LNom = LInformation ? LInformation->GetNomAffichage() : std::string();
    if (!Confirmer(Format(ImplClientSvcMajGraphique_RS_ConfirmationArretAutresProcessus_S, {LNom})))
      return;
  }
  C.InstallerVersion(AVersion);
}

bool TClientSvcMajGraphique::FinDecision()
{
  // The result follows the stop request, not the success of the steps: after a refused question or
  // a reported failure it is false, unless a stop was asked meanwhile. Without a stop, the
  // notification of scheduled updates is turned on.
  const bool LArret = ClientBasNiveau().GetArretPourMajDemande();
  if (!LArret)
    ClientBasNiveau().SetNotificationMajProgrammee(true);
  return LArret;
}

bool TClientSvcMajGraphique::InstallerDerniereVersion(bool AAutomatique)
{
  IClientBasNiveauSvcMaj& C = ClientBasNiveau();
  const TypeVersion LCourante = VersionCourante();
  TypeVersion LDerniere;
  try {
    LDerniere = C.ChercherDerniereVersion(!AAutomatique);
    C.SetMeilleureVersion(LDerniere);
  } catch (const EAbort&) {
    return false;
  } catch (const std::exception& E) {
    if (!AAutomatique)
      Avertir(E.what());
    return false;
  }
  // An automatic call with MajDemarrage off goes no further than recording the best version: it
  // asks nothing and ends in FinDecision.
  if (!AAutomatique || C.GetParam().MajDemarrage) {
    if (LDerniere > LCourante) {
      try {
        // Availability is queried first because it selects the question, and the possibility of a
        // stop is checked before asking, so that the user does not accept an update that would
        // then be refused.
        const bool LDisponible = C.VersionDisponible(LDerniere);
        std::string LRaison;
        if (!C.ArretPossiblePourDemandeMaj(LRaison))
          throw Exception(LRaison);
        if (Confirmer(LDisponible ? ImplClientSvcMajGraphique_RS_ConfirmationMiseAJour.Texte()
                                  : ImplClientSvcMajGraphique_RS_ConfirmationTelechargement.Texte()))
          TelechargerEtInstaller(LDerniere, LDisponible);
      } catch (...) {
        SignalerEchec(std::current_exception());
      }
    } else if (!AAutomatique)
      Avertir(ImplClientSvcMajGraphique_RS_PasDeMiseAJour.Texte());
  }
  return FinDecision();
}

bool TClientSvcMajGraphique::InstallerVersion(const TypeVersion& AVersion, bool AConnexionPossible, bool AAutomatique)
{
  IClientBasNiveauSvcMaj& C = ClientBasNiveau();
  // Outside any protection: a failed query, the missing connection included, reaches the caller.
  const TypeVersion LCible = VersionAInstaller(C, AVersion, AAutomatique);
  const TypeVersion LCourante = VersionCourante();
  if (!(LCible > LCourante) || EstDeQuatriemeNumeroEleve(LCourante) != EstDeQuatriemeNumeroEleve(AVersion)) {
    C.SetNotificationMajProgrammee(false);
    if (!AAutomatique)
      Avertir(ImplClientSvcMajGraphique_RS_PasDeMiseAJour.Texte());
    return false;
  }
  // Mutes the failures of the two checks below, even when the running version cannot connect.
  const bool LSilencieux = AAutomatique && !C.GetParam().MajDemarrage;
  bool LDisponible = false;
  try {
    LDisponible = C.VersionDisponible(LCible);
    std::string LRaison;
    if (!C.ArretPossiblePourDemandeMaj(LRaison))
      throw Exception(LRaison);
  } catch (const EAbort&) {
    return false;
  } catch (const std::exception& E) {
    if (!LSilencieux)
      Avertir(E.what());
    return false;
  }
  const std::string LQuestion = LDisponible ? ImplClientSvcMajGraphique_RS_ConfirmationMiseAJour.Texte()
                                            : ImplClientSvcMajGraphique_RS_ConfirmationTelechargement.Texte();
  // When the running version can still connect, an automatic call asks only if MajDemarrage is on
  // and the version is already available; a manual call always asks.
  if (!AConnexionPossible) {
    // The running version cannot connect: asked even in automatic mode.
    if (!Confirmer(ImplClientSvcMajGraphique_RS_NonCompatible.Texte() + CRLF + LQuestion))
      return false;
  } else if (LSilencieux || (AAutomatique && !LDisponible) || !Confirmer(LQuestion))
    return false;
  // From here on failures are reported, not propagated, and the result is still taken from
  // FinDecision.
  try {
    TelechargerEtInstaller(LCible, LDisponible);
  } catch (...) {
    SignalerEchec(std::current_exception());
  }
  return FinDecision();
}

bool TClientSvcMajGraphiqueSecondaire::InstallerVersionMajeure(const TypeVersion& AVersion)
{
  IClientBasNiveauSvcMaj& C = ClientBasNiveau();
  // An empty path means that the version is not installed. Failures of the service calls in this
  // method reach the caller, unlike those of the installation step in the decisions above.
  std::string LChemin = C.LaVersionEstInstallee(AVersion);
  const bool LDejaInstallee = !LChemin.empty();
  if (!LDejaInstallee) {
    const IPtr<IInformationApplication> LInformation = C.GetInformationApplication();
    const std::string LNom = LInformation ? LInformation->LibelleVersionDe(AVersion, 4, 2) : AVersion.EnChaine();
    if (!Confirmer(ImplClientSvcMajGraphique_RS_NonCompatible.Texte() + CRLF + CRLF +
                   Format(ImplClientSvcMajGraphique_RS_PropositionInstallationVersionMajeure_S, {LNom})))
      return false;
    // An empty path here ends the attempt with false, and nothing is started.
    LChemin = C.InstallerVersionMajeure(AVersion);
    if (LChemin.empty())
      return false;
  }
  // The path comes from the service: only a program of the maker's programs folder is started.
  if (const std::string LRefus = RefusProgrammeVersionMajeure(LChemin); !LRefus.empty())
    throw Exception(Format(ImplClientSvcMajGraphique_RS_ProgrammeRefuse_SS, {LChemin, LRefus}));
  // Said only after the path has passed its check, so that a start is not announced and then
  // refused.
  if (LDejaInstallee)
    Avertir(ImplClientSvcMajGraphique_RS_NonCompatible.Texte() + CRLF + ImplClientSvcMajGraphique_RS_VersionCompatibleDetectee.Texte());
  LancerEtTerminer(LChemin);
  return true;
}

// The launch comes first: if it throws, Terminate is not reached and this application keeps
// running.
void TClientSvcMajGraphiqueSecondaire::LancerEtTerminer(const std::string& AChemin)
{
  (void)LancerViaShell(AChemin, {}, std::filesystem::path(AChemin).parent_path().string(), "open", false, SW_SHOW, true);
  Application->Terminate();
}
