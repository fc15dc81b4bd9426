#pragma once
// The update settings screen over any update client: whether the application reaches the update
// service and the internet, automatic update and its hour, update at start, a search now and the
// service's journal. The console's own client (TAction_MiseAJour) and a managed server's (its
// update page derives from this frame) are shown the same way.
//
//   auto* LFrame = TVnSkinFrame::CreateAvecSkinData<TFrameConfigMaj>(LFiche, LSkinData);
//   LFrame->SetParent(LFiche);
//   LFrame->AffecterClient(LClient);
//
// Holding Shift and Ctrl while the frame is made gives the advanced layout (the group box with
// the two radio buttons); the simple layout shows one check box. Every change of a control is
// sent at once to the client. Main thread only.

#include <cstdint>
#include <string>

#include "AdminServeur/Serveurs/I_ClientSvcMaj.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Fondation/Duree.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;
class TVnCheckBox;
class TVnCheckBoxGroupBox;
class TVnLabel;
class TVnPanelEdit;
class TVnRadioButton;
class TVnSkinPanel;
class TVnSkinData;

VN_RESOURCESTRING(FrameConfigMaj_RS_ServiceMajArrete, "Le service de mise à jour est arrêté.");
VN_RESOURCESTRING(FrameConfigMaj_RS_ServiceMajDemarrer, "Démarrer le service de mise à jour");
VN_RESOURCESTRING(FrameConfigMaj_RS_NonConnecte_S, "%s ne parvient pas à accéder au service de mise à jour.");
VN_RESOURCESTRING(FrameConfigMaj_RS_TelechargementInaccessible_S,
                  "%s est connecté au service de mise à jour, mais ce dernier ne parvient pas à accéder à internet.");
VN_RESOURCESTRING(FrameConfigMaj_RS_Connecte_S, "%s est connecté au service de mise à jour.");
VN_RESOURCESTRING(FrameConfigMaj_RS_cbMajDemarragePrincipal_S, "Mettre à jour à chaque démarrage de %s");
VN_RESOURCESTRING(FrameConfigMaj_RS_cbMajDemarrageSecondaire, "Mettre à jour à chaque connexion");
VN_RESOURCESTRING(FrameConfigMaj_RS_MajDisponible_S, "Il existe une mise à jour plus récente : %s, nous vous recommandons de l'installer.");
VN_RESOURCESTRING(FrameConfigMaj_RS_gbMajAutomatique, "Activer la mise à jour automatique");
VN_RESOURCESTRING(FrameConfigMaj_RS_rbMajHeureFixe, "Mettre à jour silencieusement à heure fixe");
VN_RESOURCESTRING(FrameConfigMaj_RS_rbMajDesQuePossible, "Mettre à jour silencieusement dès que possible");
VN_RESOURCESTRING(FrameConfigMaj_RS_btnRechercherMaj, "Rechercher les mises à jour maintenant");
VN_RESOURCESTRING(FrameConfigMaj_RS_btnJournal, "Voir le journal du service de mise à jour");

// The Windows service of the update service, whose stopped state the screen reports.
inline constexpr const char* CIdentServiceMiseAJour = "MajVarnethService";
// The colour of the text of a service that cannot reach the download server.
inline constexpr TColor CouleurTelechargementInaccessible = RGB(255, 165, 0);

class TFrameConfigMaj : public TVnSkinFrame
{
  VN_CLASSE(TFrameConfigMaj, TVnSkinFrame)
public:
  explicit TFrameConfigMaj(TComponent* AOwner = nullptr);
  ~TFrameConfigMaj() override;

  // Binds the frame to the client (waiting a short while for its connection) and fills it; again
  // after the service was started.
  void AffecterClient(const IPtr<IClientSvcMaj>& AClient);
  // Shows again what the bound client says now (connection, settings, best version), without
  // waiting for the connection: what a refresh pass calls once the client's answers changed.
  void Reafficher();

  // Handlers, public so that the tests drive them as the controls do.
  void SurModifMajAutomatique(TObject* ASender);
  void btnRechercherMajClick(TObject* ASender);
  void btnJournalClick(TObject* ASender);
  void edHeureMajClick(TObject* ASender);
  void hlActionClick(TObject* ASender);
  // What a validated hour entry does: the text becomes the caption, the hour (a fraction of a
  // day) is stored in minutes and sent.
  void ValiderHeureMaj(const std::string& ATexte, TypeDuree AHeure);

  // The parameters as the controls say them.
  TypeParamClientSvcMaj LireParametres() const;

  bool ModeAvance() const { return FModeAvance; }
  int32_t HeureMaj() const { return FHeureMaj; }
  const std::string& NomApplication() const { return FNomApplication; }
  const IPtr<IClientSvcMaj>& Client() const { return FClientSvcMaj; }

  TVnLabel* LabelConnecte() const { return FLabelConnecte; }
  TVnLabel* LabelMeilleureVersion() const { return FLabelMeilleureVersion; }
  TVnLabel* hlAction() const { return FhlAction; }
  TVnCheckBoxGroupBox* gbMajAutomatique() const { return FgbMajAutomatique; }
  TVnRadioButton* rbMajHeureFixe() const { return FrbMajHeureFixe; }
  TVnRadioButton* rbMajDesQuePossible() const { return FrbMajDesQuePossible; }
  TVnSkinPanel* PanelMajHeureFixe() const { return FPanelMajHeureFixe; }
  TVnCheckBox* cbMajHeureFixe() const { return FcbMajHeureFixe; }
  TVnCheckBox* cbMajDesQuePossible() const { return FcbMajDesQuePossible; }
  TVnCheckBox* cbMajDemarrage() const { return FcbMajDemarrage; }
  TVnPanelEdit* edHeureMaj() const { return FedHeureMaj; }
  TVnSkinPanel* PanelBoutons() const { return FPanelBoutons; }
  TVnButton* btnRechercherMaj() const { return FbtnRechercherMaj; }
  TVnButton* btnJournal() const { return FbtnJournal; }

protected:
  void ConstruireFrame() override;
  // The hour moves beside the fixed-hour control of the layout.
  void VnSkinFramePostInitSkinData(TObject* ASender);

private:
  int D(int AValeur);
  void ConstruireOptions();
  void ConstruireBoutons();
  void AfficherEtatConnexion();
  void AfficherParametres();
  void ActiverControles();
  void ActualiserMeilleureVersion();
  void EnvoyerParametres();
  void AjusterHauteur();

  IPtr<IClientSvcMaj> FClientSvcMaj;
  std::string FNomApplication;
  bool FMajHeureFixe = false;
  bool FMajDerniereVersion = false;
  int32_t FHeureMaj = 0;  // minutes after midnight
  bool FModeAvance = false;

  TVnLabel* FLabelConnecte = nullptr;  // the controls are owned by the frame as components
  TVnLabel* FhlAction = nullptr;
  TVnCheckBoxGroupBox* FgbMajAutomatique = nullptr;
  TVnRadioButton* FrbMajHeureFixe = nullptr;
  TVnRadioButton* FrbMajDesQuePossible = nullptr;
  TVnSkinPanel* FPanelMajHeureFixe = nullptr;
  TVnCheckBox* FcbMajHeureFixe = nullptr;
  TVnCheckBox* FcbMajDesQuePossible = nullptr;
  TVnCheckBox* FcbMajDemarrage = nullptr;
  TVnPanelEdit* FedHeureMaj = nullptr;
  TVnSkinPanel* FPanelBoutons = nullptr;
  TVnButton* FbtnRechercherMaj = nullptr;
  TVnButton* FbtnJournal = nullptr;
  TVnLabel* FLabelMeilleureVersion = nullptr;
};
