#pragma once
// The publication page of a managed server: the TCP port clients connect to directly, the UDP
// announcement that lets them find the server (port and multicast group), and IPv6 listening.
// The page keeps no copy of the settings: it draws from the cache of the server's
// TGestionASConfCommunication adapter, sends each change at once through it, makes it re-read the
// server and redraws. There is no save button.
//
// The base class leaves to the product family whether changes are allowed (GetEtatModification)
// and takes the family's captions at creation; TFrameParametresPublicationServeurHalvec is the
// family's page.
//
// Main thread only. A remote call keeps pumping messages while it waits: the page may be redrawn
// by the entity's refresh service in the middle of one of its own handlers.

#include <string>

#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Fondation/I_Actualisable.h"
#include "CommunProduits/Parametres/Types_PublicationServeur.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TEntiteAdministrable;
class TGestionASConfCommunication;
class TGestionServeurAdministre;
class TVnButton;
class TVnCheckBox;
class TVnCheckBoxGroupBox;
class TVnEdit;
class TVnGroupBox;
class TVnLabel;
class TVnPanelEdit;
class TVnPanelTitre;
class TVnSkinPanel;

VN_RESOURCESTRING(Frame_ParametresPublicationServeurAvecUDP_RS_TitreConnections, "Paramètres de publication");
VN_RESOURCESTRING(Frame_ParametresPublicationServeurAvecUDP_RS_Adresse, "Adresse :");
VN_RESOURCESTRING(Frame_ParametresPublicationServeurAvecUDP_RS_PortTCPServeur, "Port TCP :");
VN_RESOURCESTRING(Frame_ParametresPublicationServeurAvecUDP_RS_PortUDPServeur, "Port UDP :");
VN_RESOURCESTRING(Frame_ParametresPublicationServeurAvecUDP_RS_GroupeMulticast, "Adresse groupe multicast :");
VN_RESOURCESTRING(Frame_ParametresPublicationServeurAvecUDP_RS_RetenterActivationTCP, "Retenter activation TCP");
VN_RESOURCESTRING(Frame_ParametresPublicationServeurAvecUDP_RS_ConfigurationIP, "Configuration IP");
VN_RESOURCESTRING(Frame_ParametresPublicationServeurAvecUDP_RS_ExplicationUDPDesactiveSiGrise_S,
                  "Pour modifier la valeur, veuillez cocher \"%s\"");

// Room for the longest IPv6 text (eight groups of four digits and seven colons, with an IPv4 tail
// it reaches 45).
inline constexpr int LongueurMaxGroupeMulticast = 45;

// The UDP error colour (dark orange).
inline constexpr TColor CouleurErreurActivationUDP = RGB(0xFF, 0x8C, 0x00);

class TFrameParametresPublicationServeurAvecUDP : public TVnSkinFrame, public IActualisable
{
  VN_CLASSE(TFrameParametresPublicationServeurAvecUDP, TVnSkinFrame, IActualisable)
public:
  // AEntite must be a managed server; its adapter is looked up here and not owned.
  TFrameParametresPublicationServeurAvecUDP(TComponent* AOwner, TEntiteAdministrable* AEntite, std::string ACaptionUDP,
                                            std::string ACommentaireUDP, std::string ACaptionTCP, std::string ACommentaireTCP,
                                            std::string ACaptionIPv6);
  void AfterConstruction() override;
  void BeforeDestruction() override;
  void SetParent(TWinControl* AParent) override;

  // IActualisable: redraws from the adapter's cache.
  void Actualiser() override;

  // Handlers, public so that the tests drive them as the controls do.
  void PanelSaisiePortClick(TObject* ASender);
  void SortieSiEnSaisie(TObject* ASender, TMouseButton AButton, TShiftState AShift, int X, int Y);
  void EditAdresseMulticastClick(TObject* ASender);
  void GBConfigurationUDPCBClick(TObject* ASender);
  void cbIPv6Click(TObject* ASender);
  void BtnRetenterActivationTCPClick(TObject* ASender);
  void PanelConfigurationTCPHautGauchePostResize(TObject* ASender);

  // What a validated entry of the multicast group does: a text that is no address is refused
  // with its message and nothing is sent.
  void ValiderSaisieGroupeMulticast(const std::string& ATexte);

  TEntiteAdministrable* GetEntite() const { return FEntite; }
  TGestionASConfCommunication* GetConfCommunication() const { return FConfCommunication; }

  TVnPanelTitre* PanelTitreConnexions() const { return FPanelTitreConnexions; }
  TVnLabel* LabelMessage() const { return FLabelMessage; }
  TVnGroupBox* GBConfigurationTCP() const { return FGBConfigurationTCP; }
  TVnSkinPanel* PanelConfigurationTCPHautGauche() const { return FPanelConfigurationTCPHautGauche; }
  TVnLabel* LabelPourInformations() const { return FLabelPourInformations; }
  TVnEdit* EditNomAvecDomaine() const { return FEditNomAvecDomaine; }
  TVnLabel* LabelPortDEcouteTCP() const { return FLabelPortDEcouteTCP; }
  TVnPanelEdit* PanelSaisiePortDEcouteTCP() const { return FPanelSaisiePortDEcouteTCP; }
  TVnLabel* LabelErreurActivationTCP() const { return FLabelErreurActivationTCP; }
  TVnButton* BtnRetenterActivationTCP() const { return FBtnRetenterActivationTCP; }
  TVnLabel* LabelCommentaireTCP() const { return FLabelCommentaireTCP; }
  TVnCheckBoxGroupBox* GBConfigurationUDP() const { return FGBConfigurationUDP; }
  TVnLabel* LabelCommentaireUDP() const { return FLabelCommentaireUDP; }
  TVnLabel* LabelPortDEcouteUDP() const { return FLabelPortDEcouteUDP; }
  TVnPanelEdit* PanelSaisiePortDEcouteUDP() const { return FPanelSaisiePortDEcouteUDP; }
  TVnLabel* LabelAdresseMulticast() const { return FLabelAdresseMulticast; }
  TVnPanelEdit* EditAdresseMulticast() const { return FEditAdresseMulticast; }
  TVnGroupBox* GBIPv6() const { return FGBIPv6; }
  TVnCheckBox* cbIPv6() const { return FcbIPv6; }

protected:
  // The family's answer for the server's TCP state: the message to show (and whether), and
  // whether the settings may be changed.
  virtual void GetEtatModification(bool AActifTcp, std::string& AMessage, bool& AAfficherMessage, bool& AModifiable) = 0;
  void ConstruireFrame() override;

private:
  // The three groups of the page, top to bottom, and the pieces they are made of.
  void ConstruireConnexionDirecte();
  void ConstruireRechercheAutomatique();
  void ConstruireVersionIP();
  int D(int AValeur);  // a length at the page's DPI
  TVnLabel* Libelle(TWinControl* AParent, const char* ANom, const std::string& ACaption, bool APoliceLibre);
  // A comment across the group, wrapped on two lines.
  TVnLabel* LibelleLong(TWinControl* AParent, const char* ANom, const std::string& ACaption, bool APoliceLibre);
  TVnSkinPanel* Panneau(TWinControl* AParent, const char* ANom);
  // A port field: a click opens its entry, the tag says which port.
  TVnPanelEdit* ChampPort(TWinControl* AParent, const char* ANom, intptr_t ATag);

  // The adapter's re-read then the redraw, after a change.
  void RelireEtActualiser();
  // An exception of a change, shown in an information box.
  static void AfficherErreur(const std::string& AMessage);

  TEntiteAdministrable* FEntite;  // weak: the entity outlives its pages
  TGestionASConfCommunication* FConfCommunication = nullptr;  // weak: owned by the entity
  std::string FCaptionUDP, FCommentaireUDP, FCaptionTCP, FCommentaireTCP, FCaptionIPv6;
  bool FInscrit = false;  // in the entity's refresh list

  TVnPanelTitre* FPanelTitreConnexions = nullptr;
  TVnLabel* FLabelMessage = nullptr;
  TVnGroupBox* FGBConfigurationTCP = nullptr;
  TVnSkinPanel* FPanelConfigurationTCPHaut = nullptr;
  TVnSkinPanel* FPanelConfigurationTCPHautGauche = nullptr;
  TVnSkinPanel* FPanelConfigurationTCPHautDroite = nullptr;
  TVnLabel* FLabelPourInformations = nullptr;
  TVnEdit* FEditNomAvecDomaine = nullptr;
  TVnLabel* FLabelPortDEcouteTCP = nullptr;
  TVnPanelEdit* FPanelSaisiePortDEcouteTCP = nullptr;
  TVnLabel* FLabelErreurActivationTCP = nullptr;
  TVnButton* FBtnRetenterActivationTCP = nullptr;
  TVnLabel* FLabelCommentaireTCP = nullptr;
  TVnCheckBoxGroupBox* FGBConfigurationUDP = nullptr;
  TVnLabel* FLabelCommentaireUDP = nullptr;
  TVnLabel* FLabelPortDEcouteUDP = nullptr;
  TVnPanelEdit* FPanelSaisiePortDEcouteUDP = nullptr;
  TVnLabel* FLabelAdresseMulticast = nullptr;
  TVnPanelEdit* FEditAdresseMulticast = nullptr;
  TVnGroupBox* FGBIPv6 = nullptr;
  TVnCheckBox* FcbIPv6 = nullptr;
};
