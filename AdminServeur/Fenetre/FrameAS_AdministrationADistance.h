#pragma once
// The remote administration page of a local managed server ("Administration à distance"):
// whether consoles of other machines may administer it over TCP, the port they connect to, and
// the address blocks they may connect from. Every change goes to the server at once through its
// IServiceASAdministrationDistance; the page shows what the server's adapter
// (TGestionASAdministrationADistance, re-read before the pages at each refresh pass) last read.
//
//   LConstructeur->DefinirCreateur(psaAdministrationADistance, CreerInstanciateurAdministrationADistance);
//   ...
//   auto* LPage = Creer<TFrameAdministrationADistance>(LFenetre, LServeur);   // what the tab makes
//
// Without the server's service the page shows the adapter's last values and its actions send
// nothing. Main thread only.

#include <cstdint>
#include <string>

#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "AdminServeur/Fenetre/EditionBlocsIp.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "AdminServeur/Fenetre/ColonneBlocsIp.h"
#include "CommunProduits/Affichage/Liste/VnInfoColonneClientGraphique.h"
#include "CommunProduits/Fondation/I_Actualisable.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TFrameAdministrationADistance;
class TGestionASAdministrationADistance;
class TGestionServeurAdministre;
class TGestionServeurAdministreServeurHalvec;
class TVnButton;
class TVnCheckBox;
class TVnLabel;
class TVnPanelEdit;
class TVnPanelTitre;
class TVnSkinListe;
class TVnSkinPanel;
struct IServiceASAdministrationDistance;

VN_RESOURCESTRING(FrameAS_AdministrationADistance_RS_Titre, "Autoriser l'administration à distance");
VN_RESOURCESTRING(FrameAS_AdministrationADistance_RS_PortTCP, "Port d'administration TCP");
VN_RESOURCESTRING(FrameAS_AdministrationADistance_RS_Politique, "Paramètres de sécurité");
VN_RESOURCESTRING(FrameAS_AdministrationADistance_RS_ValeursParDefaut, "Valeurs par défaut");
VN_RESOURCESTRING(FrameAS_AdministrationADistance_RS_InformationSecurite,
                  "Définissez les blocs d'adresses IP autorisées à se connecter au serveur à distance :");
VN_RESOURCESTRING(FrameAS_AdministrationADistance_RS_HintModification,
                  "Pour modifier cette valeur, veuillez cocher l'option \"Configurer l'administration\"");
VN_RESOURCESTRING(FrameAS_AdministrationADistance_RS_AvertissementAucunBlocDefini,
                  "Vous n'avez défini aucun bloc d'adresses IP : personne n'est autorisé à se connecter au serveur à distance");
VN_RESOURCESTRING(FrameAS_AdministrationADistance_RS_ActivationImpossible, "Impossible d'activer l'administration à distance");
VN_RESOURCESTRING(FrameAS_AdministrationADistance_RS_DesactivationImpossible, "Impossible de désactiver l'administration à distance");

// The one column of the allowed blocks: the page's block texts, in bold.
class TInfoColonneVnSkinListe1 : public TInfoColonneBlocsIp
{
  VN_CLASSE(TInfoColonneVnSkinListe1, TInfoColonneBlocsIp)
public:
  TInfoColonneVnSkinListe1() = default;
  // Adds the column "BlocIp" to AListe.
  void CreateCol(TFrameAdministrationADistance* AFrame, TVnSkinListe* AListe, int32_t ALargeur);

protected:
  const TypeEditionBlocsIp* EditionDeLaGrille(TVarneListe*) override;
  void EditerBloc(TVarneListe*, int32_t ARow) override;

private:
  TFrameAdministrationADistance* FFrame = nullptr;  // weak: the frame owns the list
};

class TFrameAdministrationADistance : public TVnSkinFrame, public IActualisable
{
  VN_CLASSE(TFrameAdministrationADistance, TVnSkinFrame, IActualisable)
public:
  // AEntite: the managed server, whose adapter the page reads (nil: an empty page that sends
  // nothing). The page is in the entity's refresh list while it lives.
  TFrameAdministrationADistance(TComponent* AOwner, TGestionServeurAdministre* AEntite);
  void BeforeDestruction() override;

  // IActualisable: the adapter's values on screen (nothing while an in-place entry is open).
  void Actualiser() override;
  // The adapter's values on screen, whatever is being typed.
  void Afficher();

  // The handlers, as the controls call them.
  void chkActiverClick(TObject* ASender);
  void VnPanelEditPortClick(TObject* ASender);
  void SortieSiEnSaisie(TObject* ASender, TMouseButton AButton, TShiftState AShift, int X, int Y);
  void btnDefautClick(TObject* ASender);
  void ListesSurSuppression(TObject* ASender);
  std::string VnSkinListe1SurAccederHint(TObject* ASender, int32_t ACol, int32_t ARow, const std::string& ANomColonne,
                                         int32_t& ALargeurSup);
  bool VnSkinListe1SurForcerHint(TObject* ASender, int32_t ARow, const std::string& ANomColonne) { return true; }
  std::string VnSkinListe1SurAccederInfoFantome(TObject* ASender, int32_t ACol, int32_t ARow);

  // What the column does for a row of the grid: the entry dialog for its block, then the whole
  // list to the server when the dialog changed it.
  void EditerBloc(int32_t ARow);

  const TypeEditionBlocsIp& Edition() const { return FEdition; }
  TGestionASAdministrationADistance* Adaptateur() const { return FAdaptateur; }

  // The controls, for the owner and the tests.
  TVnPanelTitre* PanelTitre() const { return VnPanelTitre; }
  TVnCheckBox* CaseAutoriser() const { return chkAutoriser; }
  TVnLabel* LabelPort() const { return lblPort; }
  TVnPanelEdit* PanelPort() const { return VnPanelEditPort; }
  TVnLabel* LabelPolitique() const { return lblPolitique; }
  TVnButton* BoutonDefaut() const { return btnDefaut; }
  TVnLabel* LabelInfoSecurite() const { return lblInfoSecurite; }
  TVnSkinListe* ListeBlocs() const { return VnSkinListe1; }
  TVnLabel* LabelAucuneAdresse() const { return LabelAucuneAdresseDefinie; }
  TVnLabel* LabelErreur() const { return LabelErreurActivation; }
  TVnLabel* LabelExplicationBas() const { return LabelExplication; }

protected:
  void ConstruireFrame() override;

private:
  // The server's service; nil when it does not offer it.
  IPtr<IServiceASAdministrationDistance> Service() const;
  // Sends the switch and the port; a refusal is shown under its title. The adapter reads the
  // server again in every case.
  void SetParametresAdministration(bool AActiver, uint16_t APortTCP);
  // Sends the whole list of blocks (a refusal reaches the caller), then the server is read again.
  void AffecterBlocsIpAutorisees();
  void RelireAdaptateur();
  void RecompterLignes();
  void ListeResize(TObject* ASender);

  TGestionServeurAdministre* FEntite = nullptr;  // weak: the entity outlives its pages
  TGestionASAdministrationADistance* FAdaptateur = nullptr;  // weak: owned by the entity
  TypeEditionBlocsIp FEdition;
  bool FInscrit = false;  // in the entity's refresh list
  bool FEnModification = false;  // the port entry or the block dialog is open

  // The form's controls (owned by the frame).
  TVnPanelTitre* VnPanelTitre = nullptr;
  TVnCheckBox* chkAutoriser = nullptr;
  TVnSkinPanel* VnPanelContenu = nullptr;
  TVnLabel* LabelErreurActivation = nullptr;
  TVnLabel* lblPort = nullptr;
  TVnPanelEdit* VnPanelEditPort = nullptr;
  TVnLabel* lblPolitique = nullptr;
  TVnButton* btnDefaut = nullptr;
  TVnLabel* lblInfoSecurite = nullptr;
  TVnSkinListe* VnSkinListe1 = nullptr;
  TVnLabel* LabelAucuneAdresseDefinie = nullptr;
  TVnLabel* LabelExplication = nullptr;
};

// The page instanciator of the remote administration (local servers only: the page table gives
// the tab to them alone).
class TInstanciateurFrameAdministrationADistance : public TInstanciateurFrameAS
{
  VN_CLASSE(TInstanciateurFrameAdministrationADistance, TInstanciateurFrameAS)
public:
  using TInstanciateurFrameAS::TInstanciateurFrameAS;
  // A new TFrameAdministrationADistance for the entity as a managed server; the caller owns it.
  TControl* CreerFrame(TComponent* AOwner) override;
};

// The maker the page engine gets for psaAdministrationADistance.
IPtr<IInstanciateurFrameAS> CreerInstanciateurAdministrationADistance(TGestionServeurAdministreServeurHalvec* AServeur,
                                                                      const TypeInstanciateurPageServeurAdministre& AArguments);
