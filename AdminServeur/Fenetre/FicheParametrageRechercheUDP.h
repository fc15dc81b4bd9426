#pragma once
// The advanced settings of the server search on the local network: the servers' UDP port and the
// IPv4 and IPv6 multicast groups the request goes to. Each field is checked when it is left.
//
//   if (TFicheParametrageRechercheUDP::Executer(LParametres, LDefauts))
//     ...   // LParametres holds what was typed
//
// Main thread only.

#include <string>

#include "AdminServeur/Fenetre/FicheRechercheServeurParUDP.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;
class TVnEdit;
class TVnLabel;
class TVnSkinPanel;

VN_RESOURCESTRING(FicheParametrageRechercheUDP_RS_Titre, "Paramétrage avancé recherche UDP");
VN_RESOURCESTRING(FicheParametrageRechercheUDP_RS_Port, "Port :");
VN_RESOURCESTRING(FicheParametrageRechercheUDP_RS_AdresseMulticastIPv4, "Adresse groupe multicast IP v4 :");
VN_RESOURCESTRING(FicheParametrageRechercheUDP_RS_AdresseMulticastIPv6, "Adresse groupe multicast IP v6 :");
VN_RESOURCESTRING(FicheParametrageRechercheUDP_RS_Reinitialiser, "Réinitialiser");

// The longest text each group edit takes: a dotted IPv4 address; an IPv6 address with an IPv4 tail.
inline constexpr int LongueurMaxGroupeIPv4 = 15;
inline constexpr int LongueurMaxGroupeIPv6 = 45;

class TFicheParametrageRechercheUDP : public TVnSkinForm
{
  VN_CLASSE(TFicheParametrageRechercheUDP, TVnSkinForm)
public:
  explicit TFicheParametrageRechercheUDP(TComponent* AOwner);

  // Modal. True when validated: ACourants then holds the settings read from the dialog.
  // "Réinitialiser" shows ADefauts.
  static bool Executer(TypeParametresRechercheUDPClient& ACourants, const TypeParametresRechercheUDPClient& ADefauts);

  // The defaults kept and the current settings shown (port empty for 0, IPv6 in its short form).
  void Initialiser(const TypeParametresRechercheUDPClient& ACourants, const TypeParametresRechercheUDPClient& ADefauts);
  // The settings as typed; raises the message of the first field that does not read.
  TypeParametresRechercheUDPClient LireParametres() const;
  // What "Réinitialiser" does: the defaults into the three edits, the focus in the port edit.
  void Reinitialiser();

  TVnLabel* LabelPort() const { return FLabelPort; }
  TVnEdit* EditPort() const { return FEditPort; }
  TVnLabel* LabelAdresseMulticastIPv4() const { return FLabelAdresseMulticastIPv4; }
  TVnEdit* EditAdresseMulticastIPv4() const { return FEditAdresseMulticastIPv4; }
  TVnLabel* LabelAdresseMulticastIPv6() const { return FLabelAdresseMulticastIPv6; }
  TVnEdit* EditAdresseMulticastIPv6() const { return FEditAdresseMulticastIPv6; }
  TVnSkinPanel* PanelBtns() const { return FPanelBtns; }
  TVnButton* BoutonReInitialiser() const { return FBoutonReInitialiser; }
  TVnButton* BoutonAnnuler() const { return FBoutonAnnuler; }
  TVnButton* BoutonValider() const { return FBoutonValider; }

  bool CloseQuery() override;

protected:
  void ConstruireFiche() override;
  void DoShow() override;

private:
  void EditPortExit(TObject*);
  void EditAdresseExit(TObject* ASender);
  void BoutonReInitialiserClick(TObject*);
  // The check of a field when it is left: false with the message shown and the focus given back.
  bool VerifierPort();
  bool VerifierAdresse(TVnEdit* AEdit);
  // The focus moves to AControl: the checks of the field left do not apply.
  bool FocusVers(const TWinControl* AControl) const;

  TypeParametresRechercheUDPClient FDefauts;
  bool FVerificationEnCours = false;

  // All owned by the form.
  TVnLabel* FLabelPort = nullptr;
  TVnEdit* FEditPort = nullptr;
  TVnLabel* FLabelAdresseMulticastIPv4 = nullptr;
  TVnEdit* FEditAdresseMulticastIPv4 = nullptr;
  TVnLabel* FLabelAdresseMulticastIPv6 = nullptr;
  TVnEdit* FEditAdresseMulticastIPv6 = nullptr;
  TVnSkinPanel* FPanelBtns = nullptr;
  TVnButton* FBoutonReInitialiser = nullptr;
  TVnButton* FBoutonAnnuler = nullptr;
  TVnButton* FBoutonValider = nullptr;
};
