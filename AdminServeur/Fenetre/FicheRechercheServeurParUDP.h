#pragma once
// The search of data servers on the local network: the dialog sends the discovery request to the
// IPv4 and IPv6 multicast groups of the settings (and to the IPv4 broadcast address while no IPv4
// server answers the group) every 5 seconds, lists the servers that answer and lets the user pick
// one. A server that stops answering leaves the list 7 seconds after its last answer.
//
//   TypeAffichageServeurUDP LServeur;
//   if (TFicheRechercheServeurParUDP::Executer(LParametres, LDefauts, InformationApplication(), true, 2,
//                                              LProduits, LGenres, "Sélectionner", LServeur))
//     ...   // LServeur.Hote, LServeur.PortTCP
//
// The two sockets (IPv4, and IPv6 only) are watched by the window layer: their data arrives as
// the message MessageSocketRechercheUDP of a message-only window, on the main thread, between
// the ticks of the timer. Nothing read from an answer is trusted beyond showing it.
//
// Main thread only.

#include <sys/socket.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/EnvoiHost.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Liste/VnInfoColonneClientGraphique.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Xi/Xi.h"
#include "Plateforme/Fenetres/Messages.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TFicheRechercheServeurParUDP;
class TVnButton;
class TVnEdit;
class TVnFlatBoutonImage;
class TVnLabel;
class TVnSkinListe;
class TVnSkinPanel;

VN_RESOURCESTRING(RechercheServeurParUDP_RS_Titre, "Rechercher un serveur sur le réseau");
VN_RESOURCESTRING(RechercheServeurParUDP_RS_Consigne, "Serveurs du réseau accessible au numéro de port UDP");
VN_RESOURCESTRING(RechercheServeurParUDP_RS_Fermer, "Fermer");
VN_RESOURCESTRING(RechercheServeurParUDP_RS_EchecInitialisation_DSS, "L'initialisation de la recherche UDP a échoué (%2:s, %0:d) : %1:s");
VN_RESOURCESTRING(RechercheServeurParUDP_RS_EchecRecherche_DSS, "La recherche UDP a échoué (%2:s, %0:d) : %1:s");
VN_RESOURCESTRING(RechercheServeurParUDP_RS_TitrePoste, "Poste");
VN_RESOURCESTRING(RechercheServeurParUDP_RS_TitreAdresseIp, "Adresse IP");
VN_RESOURCESTRING(RechercheServeurParUDP_RS_TitrePortTcp, "Port TCP");
VN_RESOURCESTRING(RechercheServeurParUDP_RS_TitreNomBase, "Nom de la base");
VN_RESOURCESTRING(RechercheServeurParUDP_RS_TitreVersion, "Version");
VN_RESOURCESTRING(RechercheServeurParUDP_RS_ServeurIndetermine, "Serveur indéterminé ...");

// The settings of a search, passed in and out: the servers' UDP port and the two multicast groups
// (4 and 16 bytes). They have no built-in value: the caller gives them.
struct TypeParametresRechercheUDPClient
{
  uint16_t Port = 0;
  std::vector<uint8_t> AdresseMulticastIPv4;
  std::vector<uint8_t> AdresseMulticastIPv6;
};

// One server found, one row of the search list.
struct TypeAffichageServeurUDP
{
  std::string Hote;
  // The address the answer came from, without its port.
  std::string StrAdresseIp;
  uint16_t PortTCP = 0;
  TypeProduitVarneth GenreProduit = PVN_NONASSIGNE;
  std::string NomBase;
  std::string StrVersion;
  TypeCompatibiliteApplications VersionCompatible = CA_ApplicationsIncompatibles;
  // Tick count (ms) after which the row expires.
  int64_t TickcountMax = 0;
};
VN_RECORD(TypeAffichageServeurUDP, VN_CHAMP(Hote), VN_CHAMP(StrAdresseIp), VN_CHAMP(PortTCP), VN_CHAMP(GenreProduit), VN_CHAMP(NomBase),
          VN_CHAMP(StrVersion), VN_CHAMP(VersionCompatible), VN_CHAMP(TickcountMax));

// The private message of the sockets' notifications (wParam the socket, lParam the event).
inline constexpr UINT MessageSocketRechercheUDP = WM_USER + 1;
// The resend period and the life of a row after its last answer.
inline constexpr uint32_t IntervalleRechercheUDPMs = 5000;
inline constexpr int64_t DureeVieServeurUDPMs = 7000;
// A datagram longer than this is dropped.
inline constexpr size_t TailleTamponReceptionUDP = 100000;

// The servers found. By address: unique, the address text (locale-aware, case-sensitive) then
// the TCP port, to find the row of a server that answers again. Display: the host name from Z
// to A (locale-aware, case-insensitive), then address and port ascending: the list's order.
class TXiServeurSignaleUDP : public TXi<TypeAffichageServeurUDP>
{
  VN_CLASSE(TXiServeurSignaleUDP, TXi<TypeAffichageServeurUDP>)
public:
  TXiServeurSignaleUDP();
  TIndexComparaison<TypeAffichageServeurUDP>* IndexParAdresse() const { return FIndexParAdresse; }
  TIndexComparaison<TypeAffichageServeurUDP>* IndexAffichage() const { return FIndexAffichage; }

  static int32_t ComparerParAdresse(const TypeAffichageServeurUDP& A, const TypeAffichageServeurUDP& B, int32_t ALevel);
  static int32_t ComparerAffichage(const TypeAffichageServeurUDP& A, const TypeAffichageServeurUDP& B, int32_t ALevel);

private:
  // Hooks of the table, freed with it.
  TIndexComparaison<TypeAffichageServeurUDP>* FIndexParAdresse = nullptr;
  TIndexComparaison<TypeAffichageServeurUDP>* FIndexAffichage = nullptr;
};

// The columns of the search list.
enum TypeColListeServeursUDP : uint8_t { colNomPoste, colAdresseIp, colPortTcp, colNomBase, colVersion };
// "NomPoste", "AdresseIp", "PortTcp", "NomBase", "Version".
std::string NomColonneServeursUDP(TypeColListeServeursUDP AColonne);
std::string TitreColonneServeursUDP(TypeColListeServeursUDP AColonne);
// At 96 DPI.
int32_t LargeurColonneServeursUDP(TypeColListeServeursUDP AColonne);

// One column of the search list: its cells, its title and its edit action are the dialog's.
class TInfoColonneListeServeursUDP : public TVnInfoColonneSuppressionDefinirColonnesAEradiquer
{
  VN_CLASSE(TInfoColonneListeServeursUDP, TVnInfoColonneSuppressionDefinirColonnesAEradiquer)
public:
  TInfoColonneListeServeursUDP() = default;
  // Adds the column named after AColonne to AListe, ALargeur at 96 DPI.
  void CreateCol(TFicheRechercheServeurParUDP* AFiche, TVnSkinListe* AListe, TypeColListeServeursUDP AColonne, int32_t ALargeur);

  TypeColListeServeursUDP Colonne() const { return FColonne; }

  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;
  void DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;
  void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition) override;

private:
  TFicheRechercheServeurParUDP* FFiche = nullptr;  // weak: the dialog owns the list
  TypeColListeServeursUDP FColonne = colNomPoste;
};

// What a data cell shows. Indetermine: the row's product is unknown, and its base-name and
// version cells show "Serveur indéterminé ..." across both.
struct TypeRenduCelluleServeurUDP
{
  std::string Texte;
  bool Italique = false;
  TColor Couleur = clNone;
  bool Indetermine = false;
};

// The colour of the version of an answer needing an update of the console.
inline constexpr TColor CouleurVersionMiseAJourObligatoire = 0x000080FF;  // red 255, green 128, blue 0

class TFicheRechercheServeurParUDP : public TVnSkinForm
{
  VN_CLASSE(TFicheRechercheServeurParUDP, TVnSkinForm)
public:
  explicit TFicheRechercheServeurParUDP(TComponent* AOwner);
  ~TFicheRechercheServeurParUDP() override;

  // Modal. True when the dialog closes with OK and exactly one row selected, which is returned in
  // AServeur. ACourants is written back in every case. ATitre and AConsigne, when given, replace
  // the captions of the dialog and of its instruction label. Raises "Adresse IP invalide." before
  // showing anything when a group of the settings has the wrong length; a search that cannot
  // start shows why and answers false without showing the dialog.
  static bool Executer(TypeParametresRechercheUDPClient& ACourants, const TypeParametresRechercheUDPClient& ADefauts,
                       const IPtr<IInformationApplication>& AInformation, bool AAvecNomBase, int32_t ANbNumerosProches,
                       const TypeEnsembleProduitsVarneth& AProduitsAcceptes, const TypeEnsembleGenresApplicationVarne& AGenresAcceptes,
                       const std::string& ALibelleBoutonCreer, TypeAffichageServeurUDP& AServeur, const std::string* ATitre = nullptr,
                       const std::string* AConsigne = nullptr);

  // What Executer does before the search starts: the request, the captions, the columns, the
  // destinations (raises "Adresse IP invalide."). No socket is opened.
  void Preparer(const TypeParametresRechercheUDPClient& ACourants, const TypeParametresRechercheUDPClient& ADefauts,
                const IPtr<IInformationApplication>& AInformation, bool AAvecNomBase, int32_t ANbNumerosProches,
                const TypeEnsembleProduitsVarneth& AProduitsAcceptes, const TypeEnsembleGenresApplicationVarne& AGenresAcceptes,
                const std::string& ALibelleBoutonCreer, const std::string* ATitre, const std::string* AConsigne);
  // Opens both sockets, starts the timer and sends to both groups; raises the failure's message.
  // Without IPv6 on the machine (EAFNOSUPPORT) the search runs over IPv4 alone.
  void DemarrerRecherche();
  // After a change of port or settings: new destinations, the list emptied, the request sent to
  // both groups (a failure is shown).
  void RedemarrerRecherche();

  // The timer's tick: the IPv4 request (to the broadcast address every other tick while no IPv4
  // server answered the group), the IPv6 request, then the expired rows go.
  void TimerRechercheTimer(TObject* ASender);
  // One datagram received on the IPv4 socket (ASocketIPv4) or the IPv6 one from AExpediteur: a
  // valid announcement adds or replaces the row of its address and TCP port. Anything else is
  // dropped without a word.
  void TraiterDatagramme(const uint8_t* ADonnees, size_t ATaille, const sockaddr_storage& AExpediteur, bool ASocketIPv4);
  // Rows whose time is over go; the selected server stays selected when it is still listed.
  void SupprimerServeursExpires();

  // Leaving the port edit, the settings button, the list's selection and edit action.
  void EditPortUDPExit(TObject* ASender);
  void BoutonParametrageClick(TObject* ASender);
  void ListeServeursUDPSurSelection(TObject* ASender);
  void EditerServeur();

  // The row at data row ARang of the list (from 1, display order); nil when none.
  const TypeAffichageServeurUDP* ServeurAuRang(int32_t ARang) const;
  // The one selected row; nil unless exactly one is selected.
  const TypeAffichageServeurUDP* ServeurSelectionne() const;
  // Whether a server of that standing can be picked.
  static bool EstCompatiblePourSelection(TypeCompatibiliteApplications ACompatibilite);
  TypeRenduCelluleServeurUDP RenduCellule(TypeColListeServeursUDP AColonne, int32_t ARang) const;

  // The drawing and the edit action of the columns.
  void DessinerCelluleServeur(TInfoColonneListeServeursUDP* AColonne, int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState);
  void DessinerTitreServeur(TInfoColonneListeServeursUDP* AColonne, int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState);

  const TypeParametresRechercheUDPClient& Courants() const { return FCourants; }
  TXiServeurSignaleUDP* Serveurs() const { return FServeurs; }
  // 0 the group, 1 the broadcast address.
  int DerniereDestinationIPv4() const { return FDerniereDestinationIPv4; }
  bool AucuneReponseIPv4() const { return FAucuneReponseIPv4; }
  int SocketIPv4() const { return FSocketIPv4; }
  int SocketIPv6() const { return FSocketIPv6; }
  TTimer* TimerRecherche() const { return FTimer; }
  TVnLabel* LabelConsigne() const { return FLabelConsigne; }
  TVnEdit* EditPortUDP() const { return FEditPortUDP; }
  TVnFlatBoutonImage* BoutonParametrage() const { return FBoutonParametrage; }
  TVnSkinListe* ListeServeursUDP() const { return FListeServeursUDP; }
  TVnButton* BoutonFermer() const { return FBoutonFermer; }
  TVnButton* BoutonCreer() const { return FBoutonCreer; }

protected:
  void ConstruireFiche() override;

private:
  struct TypeCleServeur
  {
    std::string Adresse;
    uint16_t Port = 0;
  };
  void ConstruireDestinations();
  void CreerColonnes();
  void AjusterColonneNomPoste();
  void ListeServeursUDPResize(TObject* ASender);
  int OuvrirSocket(int AFamille);
  void FermerSockets();
  void Envoyer(int ASocket, const sockaddr_storage& ADestination);
  void EnvoyerIPv4(int ADestination);
  void EnvoyerAuxGroupes();
  LRESULT ProcedureNotifications(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL);
  std::optional<TypeCleServeur> CleSelection() const;
  void SupprimerServeursExpires(const std::optional<TypeCleServeur>& ASelection);
  void MettreAJourBoutonCreer();
  TRect RectIndetermine(int32_t ARow, const TRect& ARect);

  TypeParametresRechercheUDPClient FCourants;
  TypeParametresRechercheUDPClient FDefauts;
  std::vector<uint8_t> FDemande;
  sockaddr_storage FDestinationGroupeIPv4{};
  sockaddr_storage FDestinationDiffusionIPv4{};
  sockaddr_storage FDestinationGroupeIPv6{};
  int FSocketIPv4 = -1;
  int FSocketIPv6 = -1;
  HWND FFenetreNotifications = 0;
  int FDerniereDestinationIPv4 = 0;
  bool FAucuneReponseIPv4 = true;
  bool FAvecNomBase = true;
  int32_t FNbNumerosProches = 0;
  TypeEnsembleProduitsVarneth FProduitsAcceptes;
  TypeEnsembleGenresApplicationVarne FGenresAcceptes;
  std::vector<uint8_t> FTampon;
  IPtr<IInterface> FGardeServeurs;  // keeps FServeurs alive
  TXiServeurSignaleUDP* FServeurs = nullptr;

  // Owned by the form.
  TTimer* FTimer = nullptr;
  TVnSkinPanel* FPanelConfiguration = nullptr;
  TVnLabel* FLabelConsigne = nullptr;
  TVnEdit* FEditPortUDP = nullptr;
  TVnFlatBoutonImage* FBoutonParametrage = nullptr;
  TVnSkinListe* FListeServeursUDP = nullptr;
  TVnSkinPanel* FPanelBoutons = nullptr;
  TVnButton* FBoutonFermer = nullptr;
  TVnButton* FBoutonCreer = nullptr;
};
