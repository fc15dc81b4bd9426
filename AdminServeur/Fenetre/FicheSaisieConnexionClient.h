#pragma once
// The connection-entry dialog of a remote server: host name or IP address, TCP port and
// description, with an optional panel that opens the server search on the local network (a
// server picked there closes the dialog at once, validated). The main window opens it through
// ISaisieConnexionClient (TSaisieConnexionClient, registered by InscrireSaisieConnexionClient)
// to change the address of a server it cannot reach, without the search.
//
//   std::string LHote = LServeur.AdresseServeur, LDescription = LServeur.Description;
//   uint16_t LPort = LServeur.PortServeur;
//   TypeProduitVarneth LProduit = PVN_NONASSIGNE;
//   if (TFicheSaisieConnexionClient::Executer(LInformation, {}, LParametres, false, 0, {}, {}, LPortsInterdits, LHote, LPort,
//                                             LDescription, LProduit))
//     ...
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Fenetre/FicheRechercheServeurParUDP.h"
#include "AdminServeur/Serveurs/I_SaisieConnexionClient.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;
class TVnEdit;
class TVnFlatBoutonImage;
class TVnLabel;
class TVnSkinPanel;

VN_RESOURCESTRING(FicheSaisieConnexionClient_RS_Titre, "Modifier le serveur");
VN_RESOURCESTRING(FicheSaisieConnexionClient_RS_Explications, "Saisissez les paramètres de connexion directe au serveur :");
VN_RESOURCESTRING(FicheSaisieConnexionClient_RS_NomDomaine, "Adresse de la machine (Nom ou IP) :");
VN_RESOURCESTRING(FicheSaisieConnexionClient_RS_Port, "Port TCP :");
VN_RESOURCESTRING(FicheSaisieConnexionClient_RS_Description, "Désignation du serveur :");
VN_RESOURCESTRING(FicheSaisieConnexionClient_RS_RechercherServeurUDP,
                  "Recherchez un serveur si vous êtes sur le réseau d'un établissement");
VN_RESOURCESTRING(FicheSaisieConnexionClient_RS_Selectionner, "Sélectionner");

class TFicheSaisieConnexionClient : public TVnSkinForm
{
  VN_CLASSE(TFicheSaisieConnexionClient, TVnSkinForm)
public:
  explicit TFicheSaisieConnexionClient(TComponent* AOwner);

  // Modal. True when validated: AHote (trimmed), APort and ADescription hold the entry (the
  // description given when a search picked the server), and AProduit, only when the host or the
  // port changed, the product of the server picked (PVN_NONASSIGNE when none was). ACourants is
  // written back in every case. ANbNumerosProches, AProduitsAcceptes and AGenresAcceptes go to
  // the search, which decides which servers can be picked. A port of APortsInterdits is refused.
  static bool Executer(const IPtr<IInformationApplication>& AInformation, const TypeParametresRechercheUDPClient& ADefauts,
                       TypeParametresRechercheUDPClient& ACourants, bool AAvecRecherche, int32_t ANbNumerosProches,
                       const TypeEnsembleProduitsVarneth& AProduitsAcceptes, const TypeEnsembleGenresApplicationVarne& AGenresAcceptes,
                       const std::vector<uint16_t>& APortsInterdits, std::string& AHote, uint16_t& APort, std::string& ADescription,
                       TypeProduitVarneth& AProduit);

  // What Executer does before showing the dialog: the inputs kept, the caption, the search panel
  // shown or not and the height fitted, the edits filled (the port empty for 0).
  void Initialiser(const IPtr<IInformationApplication>& AInformation, const TypeParametresRechercheUDPClient& ADefauts,
                   const TypeParametresRechercheUDPClient& ACourants, bool AAvecRecherche, int32_t ANbNumerosProches,
                   const TypeEnsembleProduitsVarneth& AProduitsAcceptes, const TypeEnsembleGenresApplicationVarne& AGenresAcceptes,
                   const std::vector<uint16_t>& APortsInterdits, const std::string& AHote, uint16_t APort, const std::string& ADescription);
  // What Executer answers once validated (see there); AProduit is left alone when the host and
  // the port are those given. Raises when the port text does not read.
  void Lire(std::string& AHote, uint16_t& APort, std::string& ADescription, TypeProduitVarneth& AProduit) const;
  // The search settings, as the search dialog left them.
  const TypeParametresRechercheUDPClient& ParametresCourants() const { return FCourants; }

  // What a search that returned a row does: its host and port into the edits, the row kept as
  // the server picked, and the dialog closed as validated.
  void ChoisirServeur(const TypeAffichageServeurUDP& AServeur);
  bool AServeurChoisi() const { return FAvecServeurChoisi; }
  const TypeAffichageServeurUDP& ServeurChoisi() const { return FServeurChoisi; }
  // The rule of BtnValider: host and port not blank, a description, and a port that passes the
  // checks (a reserved port does; a forbidden one does not).
  bool SaisieValide() const;

  TVnSkinPanel* PanelSaisieManuelle() const { return FPanelSaisieManuelle; }
  TVnLabel* LabelExplications() const { return FLabelExplications; }
  TVnLabel* LabelNomDomaine() const { return FLabelNomDomaine; }
  TVnEdit* EditNomDHote() const { return FEditNomDHote; }
  TVnLabel* LabelPort() const { return FLabelPort; }
  TVnEdit* EditPort() const { return FEditPort; }
  TVnLabel* LabelDescription() const { return FLabelDescription; }
  TVnEdit* EditDescription() const { return FEditDescription; }
  TVnSkinPanel* PanelRechercheUDP() const { return FPanelRechercheUDP; }
  TVnLabel* LabelRechercherServeurUDP() const { return FLabelRechercherServeurUDP; }
  TVnFlatBoutonImage* BtnRechercherServeurUDP() const { return FBtnRechercherServeurUDP; }
  TVnSkinPanel* PanelBoutons() const { return FPanelBoutons; }
  TVnButton* BtnAnnuler() const { return FBtnAnnuler; }
  TVnButton* BtnValider() const { return FBtnValider; }

  bool CloseQuery() override;

protected:
  void ConstruireFiche() override;

private:
  void EditChange(TObject*);
  void EditPortExit(TObject*);
  void EditNomDHoteExit(TObject*);
  void BtnRechercherServeurUDPClick(TObject*);
  void MettreAJourBtnValider();
  void AjusterHauteur();
  std::string TextePort() const;

  IPtr<IInformationApplication> FInformation;
  TypeParametresRechercheUDPClient FDefauts;
  TypeParametresRechercheUDPClient FCourants;
  bool FAvecRecherche = false;
  int32_t FNbNumerosProches = 0;
  TypeEnsembleProduitsVarneth FProduitsAcceptes;
  TypeEnsembleGenresApplicationVarne FGenresAcceptes;
  std::vector<uint16_t> FPortsInterdits;
  // The values given, against which Lire tells whether the server changed.
  std::string FHoteInitial;
  uint16_t FPortInitial = 0;
  std::string FDescriptionInitiale;
  TypeAffichageServeurUDP FServeurChoisi;
  bool FAvecServeurChoisi = false;

  // All owned by the form.
  TVnSkinPanel* FPanelSaisieManuelle = nullptr;
  TVnLabel* FLabelExplications = nullptr;
  TVnLabel* FLabelNomDomaine = nullptr;
  TVnEdit* FEditNomDHote = nullptr;
  TVnLabel* FLabelPort = nullptr;
  TVnEdit* FEditPort = nullptr;
  TVnLabel* FLabelDescription = nullptr;
  TVnEdit* FEditDescription = nullptr;
  TVnSkinPanel* FPanelRechercheUDP = nullptr;
  TVnLabel* FLabelRechercherServeurUDP = nullptr;
  TVnFlatBoutonImage* FBtnRechercherServeurUDP = nullptr;
  TVnSkinPanel* FPanelBoutons = nullptr;
  TVnButton* FBtnAnnuler = nullptr;
  TVnButton* FBtnValider = nullptr;
};

// The entry the main window reaches through ISaisieConnexionClient: the dialog without the
// search, over a remote-server entry edited in place.
class TSaisieConnexionClient : public TObjetInterfacable, public ISaisieConnexionClient
{
  VN_CLASSE(TSaisieConnexionClient, TObjetInterfacable, ISaisieConnexionClient)
public:
  bool Saisir(const std::string& ATitre, const IPtr<IInformationApplication>& AInformation, TypeServeurAdministreADistance& AServeur,
              const std::vector<uint16_t>& APortsInterdits) override;
};

// The registration of the entry for the application's life, and its end.
void InscrireSaisieConnexionClient();
void DesinscrireSaisieConnexionClient();
