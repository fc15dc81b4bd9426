#pragma once
// The update client of a process with windows: it asks the user before downloading and
// installing and before stopping the other processes of the same program, says when nothing newer
// exists, and shows what a proxy answered instead of the download. Once the service has asked the
// application to stop, it shows nothing: questions answer no, warnings are dropped.
// TClientSvcMajGraphiqueSecondaire is the console's when it administers remote servers: it can
// also start, or have the service install, the major version a server needs.
//
//   IPtr<TClientSvcMajGraphiqueSecondaire> LClient(Creer<TClientSvcMajGraphiqueSecondaire>(LBasNiveau));
//   if (LClient->InstallerVersionMajeure(LVersionServeur)) ... the console is ending
//
// Main thread only.

#include "AdminServeur/Machine/ImplClientSvcMaj.h"

VN_RESOURCESTRING(ImplClientSvcMajGraphique_RS_PasDeMiseAJour, "Vous disposez déjà de la dernière version.");
VN_RESOURCESTRING(ImplClientSvcMajGraphique_RS_ConfirmationMiseAJour, "Une version plus récente est disponible. Voulez-vous l'installer ?");
VN_RESOURCESTRING(ImplClientSvcMajGraphique_RS_ConfirmationTelechargement,
                  "Voulez-vous télécharger et installer une version plus récente ?");
VN_RESOURCESTRING(ImplClientSvcMajGraphique_RS_ConfirmationArretAutresProcessus_S,
                  "%s est lancé plusieurs fois. Acceptez-vous l'arrêt des autres processus pour mise à jour ?");
VN_RESOURCESTRING(ImplClientSvcMajGraphique_RS_NonCompatible, "Cette version ne vous permet pas de vous connecter.");
VN_RESOURCESTRING(ImplClientSvcMajGraphique_RS_AfficHtmlTitreFiche, "Mise à jour impossible");
VN_RESOURCESTRING(ImplClientSvcMajGraphique_RS_AfficHtmlExplicationErreur,
                  "Un proxy empêche la mise à jour automatique d'VARNETH de fonctionner correctement.");
VN_RESOURCESTRING(ImplClientSvcMajGraphique_RS_VersionCompatibleDetectee,
                  "La version compatible étant déjà installée, elle va être lancée.");
VN_RESOURCESTRING(ImplClientSvcMajGraphique_RS_PropositionInstallationVersionMajeure_S, "Voulez-vous installer la version compatible %s ?");
VN_RESOURCESTRING(ImplClientSvcMajGraphique_RS_ProgrammeRefuse_SS,
                  "Le programme %s donné par le service de mise à jour n'est pas lancé : %s");

// The machine setting (under the update service's key) of the folder that holds the maker's
// installed programs, and its default: another major version is started only from there.
inline constexpr const char* ParametreDossierProgrammesSvcMaj = "DossierProgrammes";
inline constexpr const char* DossierProgrammesSvcMajParDefaut = "/opt/varneth";

// Empty when APath may be started as another version of the product: a regular file inside the
// programs folder, owned by root or by the update service's account, that nobody else may write
// (nor the folders between); else why not, in French.
std::string RefusProgrammeVersionMajeure(const std::string& AChemin);

class TClientSvcMajGraphique : public TClientSvcMaj
{
  VN_CLASSE(TClientSvcMajGraphique, TClientSvcMaj)
public:
  using TClientSvcMaj::TClientSvcMaj;

  bool InstallerDerniereVersion(bool AAutomatique) override;
  bool InstallerVersion(const TypeVersion& AVersion, bool AConnexionPossible, bool AAutomatique) override;

protected:
  // Yes or no; no without a box once the service asked the application to stop.
  bool Confirmer(const std::string& ATexte);
  void Avertir(const std::string& ATexte);

private:
  // A failure of an installation step: an abort is dropped, a proxy's page is shown in its
  // window, anything else is warned with its message.
  void SignalerEchec(std::exception_ptr AEchec);
  // Downloads unless ADisponible, then installs, once the user accepted the stop of the other
  // processes of the program when there are some.
  void TelechargerEtInstaller(const TypeVersion& AVersion, bool ADisponible);
  bool FinDecision();
};

class TClientSvcMajGraphiqueSecondaire : public TClientSvcMajGraphique, public IClientSvcMajSecondaire
{
  VN_CLASSE(TClientSvcMajGraphiqueSecondaire, TClientSvcMajGraphique, IClientSvcMajSecondaire)
  VN_CLIENT_SVC_MAJ_PAR(TClientSvcMajGraphique)
public:
  using TClientSvcMajGraphique::TClientSvcMajGraphique;

  bool InstallerVersion(const TypeVersion& AVersion, bool AConnexionPossible, bool AAutomatique) override
  {
    return TClientSvcMajGraphique::InstallerVersion(AVersion, AConnexionPossible, AAutomatique);
  }
  // The installed compatible version is started, else offered to the service to install; true
  // when it was started and the application is ending.
  bool InstallerVersionMajeure(const TypeVersion& AVersion) override;

protected:
  // Starts the program (after its check) and asks the application to end.
  virtual void LancerEtTerminer(const std::string& AChemin);
};
