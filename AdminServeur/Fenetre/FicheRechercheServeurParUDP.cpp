/*
 * Searches for servers by UDP and lets the user choose one in a modal dialog. Executer prepares
 * the dialog, opens an IPv4 and an IPv6 socket and sends the first requests, which a timer then
 * repeats. Answers reach a message window, are decoded into the table FServeurs, and the grid
 * draws its rows from that table by display rank. An entry lives only as long as answers renew it:
 * accepted answers and timer ticks both end by removing expired entries and bringing row count,
 * selection and create button back in line. Ranks move when the table changes, so the selection is
 * remembered by address and port.
 */
#include "AdminServeur/Fenetre/FicheRechercheServeurParUDP.h"
#include "AdminServeur/Fenetre/FicheRechercheServeurParUDPEssais.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "AdminServeur/Fenetre/FicheParametrageRechercheUDP.h"
#include "AdminServeur/Serveurs/DecouverteUdp.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/Generics.Commun.h"
#include "CommunProduits/Fondation/UtilitairesReseau.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 813;
constexpr int HauteurClient = 285;
constexpr int LargeurMinimale = 830;
constexpr int HauteurMinimale = 325;
constexpr int Marge = 10;
constexpr int HauteurPanelConfiguration = 36;
constexpr int HauteurPanelBoutons = 26;
constexpr int LargeurBouton = 90;
constexpr int LargeurEditPort = 60;
constexpr int TailleBoutonParametrage = 24;
constexpr int EcartControles = 5;

// The glyph of the settings button.
constexpr TypeCodeChar GlypheParametrage = 0xF013;

// Titre points to the resource string, not to its text, so the title is read anew at each call of
// TitreColonneServeursUDP.
struct TypeDescriptionColonne
{
  const char* Nom;
  const TChaineRessource* Titre;
  int32_t Largeur;
  int MargeTitre;
};

const std::array<TypeDescriptionColonne, 5>& Colonnes()
{
  // The rows follow the ordinals of TypeColListeServeursUDP, because Description uses the ordinal
  // as index. A column added to one must take the same place in the other.
  static const std::array<TypeDescriptionColonne, 5> LColonnes{{
    {"NomPoste", &RechercheServeurParUDP_RS_TitrePoste, 180, 5},
    {"AdresseIp", &RechercheServeurParUDP_RS_TitreAdresseIp, 180, 3},
    {"PortTcp", &RechercheServeurParUDP_RS_TitrePortTcp, 60, 3},
    {"NomBase", &RechercheServeurParUDP_RS_TitreNomBase, 180, 3},
    {"Version", &RechercheServeurParUDP_RS_TitreVersion, 180, 3},
  }};
  return LColonnes;
}

const TypeDescriptionColonne* Description(TypeColListeServeursUDP AColonne)
{
  const size_t i = static_cast<size_t>(AColonne);
  // A value outside the table gives null, which the name, title and width functions turn into an
  // empty text or a width of 0.
  return i < Colonnes().size() ? &Colonnes()[i] : nullptr;
}

// Data cells: 5 pixels from the left.
constexpr int MargeCellule = 5;

// One observer for the whole process, kept in a function so that it is created at first use. It
// may be empty, which Envoyer checks before calling it.
TObservateurEnvoiUDP& ObservateurEnvois()
{
  static TObservateurEnvoiUDP LObservateur;
  return LObservateur;
}

// Fills the format with the error code, the system's text for it and the function name, in that
// order; the format strings passed here must expect the same order.
[[noreturn]] void LeverEchec(const TChaineRessource& AFormat, const char* AFonction, int ACode)
{
  const std::string LMessage = Format(AFormat, {ACode, MessageErreurSysteme(ACode), std::string(AFonction)});
  throw Exception(LMessage);
}

// Result for the index comparisons: ports 80 and 443 give -1, equal ports 0.
int32_t Ordre(uint16_t A, uint16_t B) { return A < B ? -1 : (A > B ? 1 : 0); }

// bind and sendto get the size of the family's own structure, not that of the larger
// sockaddr_storage. Whatever is not IPv6 is measured as IPv4.
socklen_t TailleAdresse(const sockaddr_storage& AAdresse)
{
  return AAdresse.ss_family == AF_INET6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
}
}  // namespace

std::string NomColonneServeursUDP(TypeColListeServeursUDP AColonne)
{
  const TypeDescriptionColonne* D = Description(AColonne);
  return D ? D->Nom : "";
}

std::string TitreColonneServeursUDP(TypeColListeServeursUDP AColonne)
{
  const TypeDescriptionColonne* D = Description(AColonne);
  return D ? D->Titre->Texte() : "";
}

int32_t LargeurColonneServeursUDP(TypeColListeServeursUDP AColonne)
{
  const TypeDescriptionColonne* D = Description(AColonne);
  return D ? D->Largeur : 0;
}

// ---- Table ---------------------------------------------------------------------------------------

int32_t TXiServeurSignaleUDP::ComparerParAdresse(const TypeAffichageServeurUDP& A, const TypeAffichageServeurUDP& B, int32_t ALevel)
{
  // Level 1 stops at the address, while level 0 goes on to the TCP port. Two servers at one
  // address on ports 2000 and 2001 are therefore two entries, and a lookup at level 0 needs both
  // values to match.
  if (int32_t LOrdre = CompareStringUtilisateur(A.StrAdresseIp, B.StrAdresseIp); LOrdre != 0 || ALevel == 1)
    return LOrdre;
  return Ordre(A.PortTCP, B.PortTCP);
}

int32_t TXiServeurSignaleUDP::ComparerAffichage(const TypeAffichageServeurUDP& A, const TypeAffichageServeurUDP& B, int32_t ALevel)
{
  // Z before A.
  if (int32_t LOrdre = CompareStringUtilisateur(B.Hote, A.Hote, NORM_IGNORECASE); LOrdre != 0 || ALevel == 1)
    return LOrdre;
  // Under one host name, compared without regard to case, the address and then the port decide, so
  // that several servers of a host keep a steady order in the list.
  if (int32_t LOrdre = CompareStringUtilisateur(A.StrAdresseIp, B.StrAdresseIp); LOrdre != 0 || ALevel == 2)
    return LOrdre;
  return Ordre(A.PortTCP, B.PortTCP);
}

TXiServeurSignaleUDP::TXiServeurSignaleUDP()
{
  // This index finds the entry an answer belongs to; the second one gives the order of the rows. A
  // number found through the first is turned into a row by asking the second for its rank.
  FIndexParAdresse = CreerIndex(TComparaisonTypee(&ComparerParAdresse), true);
  FIndexAffichage = CreerIndex(TComparaisonTypee(&ComparerAffichage), false);
}

// ---- Columns -------------------------------------------------------------------------------------

void TInfoColonneListeServeursUDP::CreateCol(TFicheRechercheServeurParUDP* AFiche, TVnSkinListe* AListe, TypeColListeServeursUDP AColonne,
                                             int32_t ALargeur)
{
  // The drawing and edit handlers of the column do nothing without this pointer, so it is set
  // before the title is created.
  FFiche = AFiche;
  FColonne = AColonne;
  const std::string LTitre = TitreColonneServeursUDP(AColonne);
  CreateTitre(AListe, {}, NomColonneServeursUDP(AColonne), LTitre, LTitre, ALargeur, "", true, nullptr);
}

void TInfoColonneListeServeursUDP::DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  if (FFiche)
    FFiche->DessinerCelluleServeur(this, ACol, ARow, ARect, AState);
}

void TInfoColonneListeServeursUDP::DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  if (FFiche)
    FFiche->DessinerTitreServeur(this, ACol, ARow, ARect, AState);
}

void TInfoColonneListeServeursUDP::AppliquerProcedureEdition(int32_t, int32_t, TypeToucheDeValidation&, bool& AContinuerEdition)
{
  // No editing in place: the edit action picks the server.
  AContinuerEdition = false;
  if (FFiche)
    FFiche->EditerServeur();
}

// ---- Dialog --------------------------------------------------------------------------------------

void DefinirObservateurEnvoisRechercheUDP(TObservateurEnvoiUDP AObservateur) { ObservateurEnvois() = std::move(AObservateur); }

TFicheRechercheServeurParUDP::TFicheRechercheServeurParUDP(TComponent* AOwner) : TVnSkinForm(AOwner, 1)
{
  FServeurs = Creer<TXiServeurSignaleUDP>();
  // Holds an interface reference on the table for as long as the dialog lives; FServeurs is the
  // typed pointer to the same object.
  FGardeServeurs = IPtr<IInterface>(static_cast<IInterface*>(FServeurs));
  // Allocated once for all receptions. Its size is also the limit above which
  // ProcedureNotifications drops a datagram.
  FTampon.resize(TailleTamponReceptionUDP);
  // Must exist before OuvrirSocket runs, which has the events of each socket sent to this window.
  FFenetreNotifications = AllouerFenetreMessages(
    [this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT { return ProcedureNotifications(h, m, w, l); }, "TRechercheServeurParUDP");
}

TFicheRechercheServeurParUDP::~TFicheRechercheServeurParUDP()
{
  // The window first: no notification reaches a dialog that is going.
  if (FFenetreNotifications)
    DestroyWindow(FFenetreNotifications);
  FFenetreNotifications = 0;
  FermerSockets();
}

// Builds what does not depend on the search. The columns, the port text, the caption of the create
// button and the final places of the port field and settings button come from Preparer, which must
// run afterwards.
void TFicheRechercheServeurParUDP::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheRechercheServeurParUDP");
  SetCaption(RechercheServeurParUDP_RS_Titre.Texte());
  SetPosition(poMainFormCenter);
  SetBorderStyle(bsSizeable);
  SetClientSize(D(LargeurClient), D(HauteurClient));
  SetConstraints({D(LargeurMinimale), D(HauteurMinimale), 0, 0});

  FTimer = Creer<TTimer>(this);
  // Stays off until DemarrerRecherche, since a tick needs the destinations and the sockets.
  FTimer->SetEnabled(false);
  FTimer->SetInterval(IntervalleRechercheUDPMs);
  FTimer->SetOnTimer(TNotifyEvent(this, &TFicheRechercheServeurParUDP::TimerRechercheTimer));

  FPanelBoutons = CreerPanneauBoutons(this, this, D(HauteurPanelBoutons), D(Marge));
  // The first one added is the rightmost.
  FBoutonFermer =
    AjouterBoutonDialogue(this, FPanelBoutons, "BoutonFermer", RechercheServeurParUDP_RS_Fermer.Texte(), D(LargeurBouton), D(3));
  FBoutonFermer->SetModalResult(mrCancel);
  FBoutonFermer->SetCancel(true);
  FBoutonCreer = AjouterBoutonDialogue(this, FPanelBoutons, "BoutonCreer", "", D(LargeurBouton), D(3));
  // Executer takes mrOk as a choice made and then reads the selected row, so the button must be
  // enabled only while that row is acceptable.
  FBoutonCreer->SetModalResult(mrOk);
  FBoutonCreer->SetEnabled(false);

  FPanelConfiguration = CreerPanneauNu(this, this, "PanelConfiguration", alTop);
  FPanelConfiguration->SetHeight(D(HauteurPanelConfiguration));

  FLabelConsigne = Creer<TVnLabel>(this);
  FLabelConsigne->SetName("LabelConsigne");
  FLabelConsigne->SetAutoSize(true);
  FLabelConsigne->SetCaption(RechercheServeurParUDP_RS_Consigne.Texte());
  FLabelConsigne->SetLeft(D(Marge));
  FLabelConsigne->SetParent(FPanelConfiguration);
  // Centred after the caption and the parent are set, because the automatic height depends on
  // them. A panel 36 high and a label 16 high give a top of 10.
  FLabelConsigne->SetTop((FPanelConfiguration->ClientHeight() - FLabelConsigne->GetHeight()) / 2);

  FEditPortUDP = Creer<TVnEdit>(this);
  FEditPortUDP->SetName("EditPortUDP");
  FEditPortUDP->SetText("");
  // Five characters are enough for the highest port, 65535.
  FEditPortUDP->SetMaxLength(5);
  FEditPortUDP->SetWidth(D(LargeurEditPort));
  FEditPortUDP->SetParent(FPanelConfiguration);
  FEditPortUDP->SetTop((FPanelConfiguration->ClientHeight() - FEditPortUDP->GetHeight()) / 2);
  FEditPortUDP->OnExit = TNotifyEvent(this, &TFicheRechercheServeurParUDP::EditPortUDPExit);

  FBoutonParametrage = Creer<TVnFlatBoutonImage>(this);
  FBoutonParametrage->SetName("BoutonParametrage");
  // The left edge of 0 is provisional: Preparer moves the button once the width of the prompt is
  // known.
  FBoutonParametrage->SetBounds(0, (FPanelConfiguration->ClientHeight() - D(TailleBoutonParametrage)) / 2, D(TailleBoutonParametrage),
                                D(TailleBoutonParametrage));
  FBoutonParametrage->AffecterGlyphe(GlypheParametrage, clNone);
  FBoutonParametrage->SetParent(FPanelConfiguration);
  FBoutonParametrage->OnClick = TNotifyEvent(this, &TFicheRechercheServeurParUDP::BoutonParametrageClick);

  auto* L = Creer<TVnSkinListe>(this);
  FListeServeursUDP = L;
  L->SetName("ListeServeursUDP");
  L->SetAlignWithMargins(true);
  L->Margins().Definir(D(Marge), 0, D(Marge), D(Marge));
  L->SetAlign(alClient);
  L->SetParent(this);
  // Modification is switched on for the edit action only: it ends in AppliquerProcedureEdition,
  // which refuses the editing and validates the server instead.
  L->SetKltOptions({AvecModification});
  L->SetFixedCols(0);
  L->SetFixedRows(1);
  L->SetDefaultMinColWidth(5);
  L->SetScrollBars(ssVertical);
  L->SetAvecBoutonExportCSV(false);
  L->LibelleExtraction()->SetVisible(false);
  L->LibelleSelection()->SetVisible(false);
  L->SurSelection = TNotifyEvent(this, &TFicheRechercheServeurParUDP::ListeServeursUDPSurSelection);
  L->OnResize = TNotifyEvent(this, &TFicheRechercheServeurParUDP::ListeServeursUDPResize);
}

// ---- Start ---------------------------------------------------------------------------------------

bool TFicheRechercheServeurParUDP::Executer(TypeParametresRechercheUDPClient& ACourants, const TypeParametresRechercheUDPClient& ADefauts,
                                            const IPtr<IInformationApplication>& AInformation, bool AAvecNomBase, int32_t ANbNumerosProches,
                                            const TypeEnsembleProduitsVarneth& AProduitsAcceptes,
                                            const TypeEnsembleGenresApplicationVarne& AGenresAcceptes,
                                            const std::string& ALibelleBoutonCreer, TypeAffichageServeurUDP& AServeur,
                                            const std::string* ATitre, const std::string* AConsigne)
{
  auto* LFiche = Creer<TFicheRechercheServeurParUDP>(Application);
  // Runs on each way out, exceptions included. The settings go back to the caller even when the
  // user cancels, so a port changed in the dialog is kept, and they are read before Free destroys
  // the dialog that holds them.
  struct TLiberation
  {
    TFicheRechercheServeurParUDP* Fiche;
    TypeParametresRechercheUDPClient& Courants;
    ~TLiberation()
    {
      Courants = Fiche->Courants();
      Fiche->Free();
    }
  } LLiberation{LFiche, ACourants};

  LFiche->Preparer(ACourants, ADefauts, AInformation, AAvecNomBase, ANbNumerosProches, AProduitsAcceptes, AGenresAcceptes,
                   ALibelleBoutonCreer, ATitre, AConsigne);
  try {
    LFiche->DemarrerRecherche();
  } catch (const Exception& E) {
    // A search that cannot start ends before the dialog is shown. Closing the sockets first keeps
    // answers from being handled while the message is on screen.
    LFiche->FermerSockets();
    AfficherInformation(E.Message, "");
    return false;
  }
  if (LFiche->ShowModal() != mrOk)
    return false;
  const TypeAffichageServeurUDP* LServeur = LFiche->ServeurSelectionne();
  if (!LServeur)
    return false;
  // Copied while the dialog still exists: LServeur belongs to its table, and the guard frees the
  // dialog on return.
  AServeur = *LServeur;
  return true;
}

void TFicheRechercheServeurParUDP::Preparer(const TypeParametresRechercheUDPClient& ACourants,
                                            const TypeParametresRechercheUDPClient& ADefauts,
                                            const IPtr<IInformationApplication>& AInformation, bool AAvecNomBase, int32_t ANbNumerosProches,
                                            const TypeEnsembleProduitsVarneth& AProduitsAcceptes,
                                            const TypeEnsembleGenresApplicationVarne& AGenresAcceptes,
                                            const std::string& ALibelleBoutonCreer, const std::string* ATitre, const std::string* AConsigne)
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  // The dialog works on its own copy; the caller's settings change only when the guard in Executer
  // copies them back.
  FCourants = ACourants;
  FDefauts = ADefauts;
  // Built once: each later request, to a group or to broadcast, sends these same bytes.
  FDemande = ConstruireDemandeUDP(AInformation.get());
  FNbNumerosProches = ANbNumerosProches;
  FProduitsAcceptes = AProduitsAcceptes;
  FGenresAcceptes = AGenresAcceptes;
  // True until an IPv4 answer arrives while the multicast group is the last IPv4 destination.
  // While it is true, the ticks also try broadcast.
  FAucuneReponseIPv4 = true;
  FAvecNomBase = AAvecNomBase;
  if (ATitre)
    SetCaption(*ATitre);
  if (AConsigne)
    FLabelConsigne->SetCaption(*AConsigne);
  // Comes after the prompt may have been replaced, since the field starts where the prompt ends
  // and the button where the field ends.
  FEditPortUDP->SetLeft(FLabelConsigne->GetLeft() + FLabelConsigne->GetWidth() + D(EcartControles));
  FBoutonParametrage->SetLeft(FEditPortUDP->GetLeft() + FEditPortUDP->GetWidth() + D(EcartControles));
  CreerColonnes();
  FEditPortUDP->SetText(PortVersTexte(FCourants.Port));
  ConstruireDestinations();
  FBoutonCreer->SetCaption(ALibelleBoutonCreer);
}

void TFicheRechercheServeurParUDP::ConstruireDestinations()
{
  // Built in local variables and copied to the fields together at the end, so that an exception
  // halfway leaves the earlier destinations usable for the ticks.
  sockaddr_storage LGroupeIPv4{}, LDiffusionIPv4{}, LGroupeIPv6{};
  LGroupeIPv4.ss_family = AF_INET;
  SetAdresseIPv4(LGroupeIPv4, FCourants.AdresseMulticastIPv4);
  SetPortIPv4(LGroupeIPv4, FCourants.Port);
  LDiffusionIPv4.ss_family = AF_INET;
  // The limited broadcast address, which routers do not forward: it reaches only the local
  // network, but needs no multicast support there.
  SetAdresseIPv4(LDiffusionIPv4, TOctetsIp{255, 255, 255, 255});
  SetPortIPv4(LDiffusionIPv4, FCourants.Port);
  LGroupeIPv6.ss_family = AF_INET6;
  SetAdresseIPv6(LGroupeIPv6, FCourants.AdresseMulticastIPv6);
  SetPortIPv6(LGroupeIPv6, FCourants.Port);
  // Nothing changes unless all three could be made.
  FDestinationGroupeIPv4 = LGroupeIPv4;
  FDestinationDiffusionIPv4 = LDiffusionIPv4;
  FDestinationGroupeIPv6 = LGroupeIPv6;
}

void TFicheRechercheServeurParUDP::CreerColonnes()
{
  TVnSkinListe* L = FListeServeursUDP;
  L->SupprimerColonnes();
  for (TypeColListeServeursUDP C : {colNomPoste, colAdresseIp, colPortTcp, colNomBase, colVersion}) {
    // The base-name column is not created at all, rather than hidden. AjusterColonneNomPoste
    // therefore asks whether a column is visible before reading its width.
    if (C == colNomBase && !FAvecNomBase)
      continue;
    Creer<TInfoColonneListeServeursUDP>()->CreateCol(this, L, C, LargeurColonneServeursUDP(C));
  }
  // The grid holds no data of its own, only a row count that must agree with the table.
  L->DefinirNombreLignesEtLigneCourante(FServeurs->NombreArticles(), 1, 0);
  AjusterColonneNomPoste();
}

void TFicheRechercheServeurParUDP::AjusterColonneNomPoste()
{
  TVnSkinListe* L = FListeServeursUDP;
  if (!L)
    return;
  // The host column takes what the others leave. With a list 900 wide, 20 outside the columns and
  // 180 + 60 + 180 + 180 = 600 for the others, it gets 280; with a list 500 wide the rest is -120
  // and the minimum column width applies.
  int32_t LAutres = 0;
  for (TypeColListeServeursUDP C : {colAdresseIp, colPortTcp, colNomBase, colVersion}) {
    const std::string LNom = NomColonneServeursUDP(C);
    if (L->EstColonneVisible(LNom))
      LAutres += L->GetLargeurColonneParNom(LNom);
  }
  const int32_t LReste = L->GetWidth() - L->LargeurHorsColonnes() - LAutres;
  L->SetLargeurColonneParNom(NomColonneServeursUDP(colNomPoste), std::max(LReste, L->GetDefaultMinColWidth()));
}

void TFicheRechercheServeurParUDP::ListeServeursUDPResize(TObject*) { AjusterColonneNomPoste(); }

// ---- Sockets -------------------------------------------------------------------------------------

int TFicheRechercheServeurParUDP::OuvrirSocket(int AFamille)
{
  // Non-blocking, because the socket is read and written from the dialog's message and timer
  // handlers, where waiting would freeze the window.
  int s = socket(AFamille, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_UDP);
  // A machine whose IPv6 is switched off still finds its IPv4 servers.
  if (s < 0 && AFamille == AF_INET6 && errno == EAFNOSUPPORT)
    return -1;
  if (s < 0)
    LeverEchec(RechercheServeurParUDP_RS_EchecInitialisation_DSS, "socket", errno);
  // The descriptor is still only in a local variable, out of reach of FermerSockets, so each
  // failure has to close it here before throwing.
  const auto Echec = [s](const char* AFonction, int ACode) {
    close(s);
    LeverEchec(RechercheServeurParUDP_RS_EchecInitialisation_DSS, AFonction, ACode);
  };
  const int LUn = 1;
  // IPv4 answers come to the IPv4 socket, with their IPv4 address text.
  if (AFamille == AF_INET6 && setsockopt(s, IPPROTO_IPV6, IPV6_V6ONLY, &LUn, sizeof(LUn)) != 0)
    Echec("setsockopt", errno);
  // The result is itself the error code, 0 for success, which is why errno is not read here.
  if (int e = SurveillerDescripteur(FFenetreNotifications, s, MessageSocketRechercheUDP))
    Echec("SurveillerDescripteur", e);
  sockaddr_storage LLocale{};
  LLocale.ss_family = static_cast<sa_family_t>(AFamille);
  // The any address of the family, port 0: zeros.
  if (bind(s, reinterpret_cast<const sockaddr*>(&LLocale), TailleAdresse(LLocale)) != 0) {
    // Kept at once, as the calls that undo the watch and close the socket may overwrite errno.
    const int e = errno;
    CesserSurveillance(s);
    Echec("bind", e);
  }
  // Without this option the system refuses to send to 255.255.255.255.
  if (setsockopt(s, SOL_SOCKET, SO_BROADCAST, &LUn, sizeof(LUn)) != 0) {
    const int e = errno;
    CesserSurveillance(s);
    Echec("setsockopt", e);
  }
  return s;
}

void TFicheRechercheServeurParUDP::FermerSockets()
{
  for (int* s : {&FSocketIPv4, &FSocketIPv6}) {
    if (*s < 0)
      continue;
    // The watch ends before the close: the system may give the same number to the next descriptor
    // opened, which would then be watched in its place. The field becomes -1, so a second call
    // finds nothing to close.
    CesserSurveillance(*s);
    close(*s);
    *s = -1;
  }
}

void TFicheRechercheServeurParUDP::DemarrerRecherche()
{
  InitialiserWinsock();
  // Ends an earlier search first, as its descriptors would be lost when the fields are
  // overwritten.
  FermerSockets();
  FSocketIPv4 = OuvrirSocket(AF_INET);
  // May be -1 on a machine without IPv6; Envoyer then sends nothing for that family and the IPv4
  // search goes on. Other failures throw and leave the IPv4 socket to be closed by the caller or
  // the destructor.
  FSocketIPv6 = OuvrirSocket(AF_INET6);
  FTimer->SetEnabled(true);
  EnvoyerAuxGroupes();
}

void TFicheRechercheServeurParUDP::Envoyer(int ASocket, const sockaddr_storage& ADestination)
{
  // Called before the socket is tested, so the observer also sees the destinations of a family
  // that has no socket.
  if (ObservateurEnvois())
    ObservateurEnvois()(ADestination);
  if (ASocket < 0)
    return;
  if (sendto(ASocket, FDemande.data(), FDemande.size(), 0, reinterpret_cast<const sockaddr*>(&ADestination), TailleAdresse(ADestination)) >=
      0)
    return;
  const int e = errno;
  // A group without route (or a host out of reach) is no failure of the search: nobody there.
  if (e == EHOSTUNREACH || e == ENETUNREACH)
    return;
  LeverEchec(RechercheServeurParUDP_RS_EchecRecherche_DSS, "sendto", e);
}

void TFicheRechercheServeurParUDP::EnvoyerIPv4(int ADestination)
{
  // Noted before the send, so that a request that fails still counts as the last one. The next
  // tick and TraiterDatagramme both rely on this value: 0 for the group, 1 for broadcast.
  FDerniereDestinationIPv4 = ADestination;
  Envoyer(FSocketIPv4, ADestination == 1 ? FDestinationDiffusionIPv4 : FDestinationGroupeIPv4);
}

void TFicheRechercheServeurParUDP::EnvoyerAuxGroupes()
{
  EnvoyerIPv4(0);
  Envoyer(FSocketIPv6, FDestinationGroupeIPv6);
}

void TFicheRechercheServeurParUDP::TimerRechercheTimer(TObject*)
{
  try {
    // Without an answer to the group the ticks alternate: after the first request to 0 come 1, 0,
    // 1 and so on. Once FAucuneReponseIPv4 is false the result is 0 each time, and broadcast is no
    // longer used.
    EnvoyerIPv4(FDerniereDestinationIPv4 == 0 && FAucuneReponseIPv4 ? 1 : 0);
    Envoyer(FSocketIPv6, FDestinationGroupeIPv6);
  } catch (const Exception& E) {
    // No tick while the message is shown.
    FTimer->SetEnabled(false);
    AfficherInformation(E.Message, "");
    FTimer->SetEnabled(true);
  }
  // Outside the try block, so that servers that have gone silent leave the list even when sending
  // fails.
  SupprimerServeursExpires();
}

void TFicheRechercheServeurParUDP::RedemarrerRecherche()
{
  try {
    // If the new destinations cannot be made, the list is left as it was and the ticks go on with
    // the earlier ones.
    ConstruireDestinations();
  } catch (const Exception& E) {
    AfficherInformation(E.Message, "");
    return;
  }
  // The grid is emptied before the table, so that at no moment does it count rows whose entries
  // are gone. The button follows, since nothing is selected any more.
  FListeServeursUDP->Grille()->ViderSelection();
  FListeServeursUDP->DefinirNombreLignesEtLigneCourante(0, 1, 0);
  FServeurs->Vider();
  MettreAJourBoutonCreer();
  try {
    // The sockets are kept: they are bound to a local port of the system's choosing, which does
    // not depend on the destination port. The timer also goes on running.
    EnvoyerAuxGroupes();
  } catch (const Exception& E) {
    FTimer->SetEnabled(false);
    AfficherInformation(E.Message, "");
    FTimer->SetEnabled(true);
  }
  FListeServeursUDP->Invalidate();
}

// ---- Answers -------------------------------------------------------------------------------------

LRESULT TFicheRechercheServeurParUDP::ProcedureNotifications(HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL)
{
  if (AMessage != MessageSocketRechercheUDP)
    return DefWindowProc(AFenetre, AMessage, AW, AL);
  const int s = static_cast<int>(AW);
  // A message may still be waiting for a socket that has since been closed, so only the two
  // current descriptors are accepted. The test for a negative value is needed because an absent
  // socket is itself stored as -1.
  if (s < 0 || (s != FSocketIPv4 && s != FSocketIPv6))
    return 0;
  if (WSAGETSELECTERROR(AL) != 0 || WSAGETSELECTEVENT(AL) != FD_READ)
    return 0;
  sockaddr_storage LExpediteur{};
  socklen_t LTaille = sizeof(LExpediteur);
  // MSG_TRUNC: the datagram's real length, so that one longer than the buffer is known and dropped.
  const ssize_t n = recvfrom(s, FTampon.data(), FTampon.size(), MSG_TRUNC, reinterpret_cast<sockaddr*>(&LExpediteur), &LTaille);
  // Zero or less covers an empty datagram, an error and a non-blocking socket with nothing left to
  // read; each is passed over without a message, since the next request brings new answers.
  if (n <= 0 || static_cast<size_t>(n) > FTampon.size())
    return 0;
  TraiterDatagramme(FTampon.data(), static_cast<size_t>(n), LExpediteur, s == FSocketIPv4);
  return 0;
}

void TFicheRechercheServeurParUDP::TraiterDatagramme(const uint8_t* ADonnees, size_t ATaille, const sockaddr_storage& AExpediteur,
                                                     bool ASocketIPv4)
{
  // An empty result means that the datagram is not an answer to this search, and it then changes
  // neither the list nor the choice between group and broadcast.
  const std::vector<uint8_t> LAnnonce = VerifierEtExtraireReponseUDP(ADonnees, ATaille);
  if (LAnnonce.empty())
    return;
  // Only an answer received while the group was the last destination shows that multicast works.
  // One that follows a broadcast leaves the alternation in place.
  if (ASocketIPv4 && FDerniereDestinationIPv4 == 0)
    FAucuneReponseIPv4 = false;
  // Taken before the table changes: a new server may be inserted above the selected row, whose
  // number would then stand for another server.
  const std::optional<TypeCleServeur> LSelection = CleSelection();
  try {
    TEnvoiHostServeurAncien LHost;
    // Without a TCP port there is nothing to connect to: the entry would read back no port.
    if (!LHost.Deserialiser(LAnnonce) || LHost.FPortTCP == 0)
      return;
    // The sender's UDP port is cleared in a copy, so that the address text, which is half of the
    // key, does not depend on it. The port shown and compared is the TCP port announced in the
    // answer. Families other than IPv4 and IPv6 are dropped.
    sockaddr_storage LAdresse = AExpediteur;
    if (LAdresse.ss_family == AF_INET)
      SetPortIPv4(LAdresse, 0);
    else if (LAdresse.ss_family == AF_INET6)
      SetPortIPv6(LAdresse, 0);
    else
      return;
    TypeAffichageServeurUDP LServeur;
    LServeur.Hote = LHost.FHost;
    LServeur.StrAdresseIp = SockAddrVersTexte(LAdresse, TailleAdresse(LAdresse));
    LServeur.PortTCP = LHost.FPortTCP;
    LServeur.GenreProduit = LHost.FGenreProduit;
    LServeur.NomBase = LHost.FNomFichier;
    LServeur.StrVersion = LHost.FStrVersion;
    uint8_t LRaison = 0;
    LServeur.VersionCompatible = LHost.Compatibilite(FNbNumerosProches, 0, 0, FProduitsAcceptes, FGenresAcceptes, LRaison);
    // Each answer moves the limit forward, so an entry disappears only when its server has been
    // silent for the whole lifetime.
    LServeur.TickcountMax = TickHorloge() + DureeVieServeurUDPMs;
    // Looks for the same address and TCP port; 0 means not found. A known server is replaced in
    // full, so a changed name or version shows at once, and repeated answers add no rows. A server
    // answering over both IPv4 and IPv6 has two address texts and so two rows.
    const uint32_t LExistant = FServeurs->IndexParAdresse()->NumeroCorrespondant(LServeur, 0);
    if (LExistant != 0)
      (void)FServeurs->ModifierArticle(LExistant, LServeur);
    else
      (void)FServeurs->AjouterArticle(LServeur);
  } catch (const std::exception&) {
    // An answer that cannot be read is no server.
    return;
  }
  // Passes the key read before the insertion; the version without argument would read the
  // selection from ranks that have already moved.
  SupprimerServeursExpires(LSelection);
}

std::optional<TFicheRechercheServeurParUDP::TypeCleServeur> TFicheRechercheServeurParUDP::CleSelection() const
{
  TVarneListe* LGrille = FListeServeursUDP->Grille();
  // No selection gives no value, which is not the same as the empty key returned below for a
  // selected row without a server: the first leaves the grid's selection alone, the second has it
  // cleared.
  if (LGrille->NombreLignesSelectionnees() == 0)
    return std::nullopt;
  const TypeAffichageServeurUDP* LServeur = ServeurAuRang(static_cast<int32_t>(LGrille->LigneSelectionnee(1)));
  // This key has port 0, which TraiterDatagramme never lets into the table, so it matches no
  // entry.
  if (!LServeur)
    return TypeCleServeur{};
  return TypeCleServeur{LServeur->StrAdresseIp, LServeur->PortTCP};
}

// For callers that have not touched the table: the selection is read here, before the removal
// below.
void TFicheRechercheServeurParUDP::SupprimerServeursExpires() { SupprimerServeursExpires(CleSelection()); }

void TFicheRechercheServeurParUDP::SupprimerServeursExpires(const std::optional<TypeCleServeur>& ASelection)
{
  const int64_t LMaintenant = TickHorloge();
  // The numbers are collected first and removed together afterwards, so that the table does not
  // change under its iterator. An entry whose limit equals the current tick is still kept.
  std::vector<uint32_t> LExpires;
  for (auto it = FServeurs->Iterateur(); it.Suivant();)
    if (it.Courant->TickcountMax < LMaintenant)
      LExpires.push_back(it.Numero());
  if (!LExpires.empty())
    (void)FServeurs->SupprimerArticles(LExpires);
  TVarneListe* LGrille = FListeServeursUDP->Grille();
  // The new row count is set before a row is selected, as the rank found below refers to the table
  // after the removal.
  FListeServeursUDP->DefinirNombreLignesEtLigneCourante(FServeurs->NombreArticles(), 1, 0);
  if (ASelection) {
    LGrille->ViderSelection();
    TypeAffichageServeurUDP LCle;
    LCle.StrAdresseIp = ASelection->Adresse;
    LCle.PortTCP = ASelection->Port;
    // From key to number to rank: the entry is found by address, then its present row by display
    // order. If it has just expired the number is 0 and the selection stays empty, which disables
    // the create button below.
    if (const uint32_t n = FServeurs->IndexParAdresse()->NumeroCorrespondant(LCle, 0); n != 0) {
      const int32_t LRang = FServeurs->IndexAffichage()->RangDeNumero(n);
      if (LRang > 0)
        (void)LGrille->SelectionnerLigne(static_cast<uint32_t>(LRang));
    }
  }
  MettreAJourBoutonCreer();
  FListeServeursUDP->Invalidate();
}

// ---- Rows ----------------------------------------------------------------------------------------

const TypeAffichageServeurUDP* TFicheRechercheServeurParUDP::ServeurAuRang(int32_t ARang) const
{
  // Ranks run from 1 to the number of entries, so with three servers 0 and 4 give null. Drawing
  // and selection rely on this when the grid asks for a row the table does not have.
  if (ARang <= 0 || ARang > FServeurs->NombreArticles())
    return nullptr;
  const uint32_t n = FServeurs->IndexAffichage()->NumeroAuRang(ARang);
  return n != 0 ? FServeurs->GetArticle(n, cModeArticleDefaut) : nullptr;
}

const TypeAffichageServeurUDP* TFicheRechercheServeurParUDP::ServeurSelectionne() const
{
  TVarneListe* LGrille = FListeServeursUDP->Grille();
  // Exactly one row must be selected; with none or several there is no choice to validate.
  // Selected rows are counted from 1.
  if (LGrille->NombreLignesSelectionnees() != 1)
    return nullptr;
  return ServeurAuRang(static_cast<int32_t>(LGrille->LigneSelectionnee(1)));
}

// A server whose update is optional or obligatory can still be chosen. The other values,
// incompatible versions or applications among them, keep the create button disabled.
bool TFicheRechercheServeurParUDP::EstCompatiblePourSelection(TypeCompatibiliteApplications ACompatibilite)
{
  switch (ACompatibilite) {
    case CA_MiseAJourInutile:
    case CA_MiseAJourPossible:
    case CA_MiseAJourObligatoire:
    case CA_VersionsCompatibles: return true;
    default: return false;
  }
}

void TFicheRechercheServeurParUDP::MettreAJourBoutonCreer()
{
  // Works from the present selection and table, so it has to be called after each change of
  // either. A new answer can also change the compatibility of a row that stays selected.
  const TypeAffichageServeurUDP* LServeur = ServeurSelectionne();
  FBoutonCreer->SetEnabled(LServeur && EstCompatiblePourSelection(LServeur->VersionCompatible));
}

void TFicheRechercheServeurParUDP::ListeServeursUDPSurSelection(TObject*) { MettreAJourBoutonCreer(); }

void TFicheRechercheServeurParUDP::EditerServeur()
{
  // The state is computed again first, so that the edit action follows the same rule as the button
  // and cannot validate an incompatible server.
  MettreAJourBoutonCreer();
  if (FBoutonCreer->GetEnabled())
    SetModalResult(mrOk);
}

void TFicheRechercheServeurParUDP::EditPortUDPExit(TObject*)
{
  const std::string LTexte(Trim(FEditPortUDP->GetText()));
  // An emptied field is no error: the port in use is written back at the end and the search goes
  // on.
  if (!LTexte.empty()) {
    uint16_t LPort = 0;
    std::string LMessage;
    if (!VerifierTextePort(LTexte, true, {}, LPort, LMessage)) {
      // The text stays, for the user to mend.
      AfficherInformation(LMessage, "");
      if (FEditPortUDP->CanFocus())
        FEditPortUDP->SetFocus();
      return;
    }
    // Leaving the field without changing the port must not empty the list, so the search restarts
    // only for a different value.
    if (LPort != FCourants.Port) {
      FCourants.Port = LPort;
      RedemarrerRecherche();
    }
  }
  // Also tidies what was typed: a port entered with spaces around it is shown again in its plain
  // form.
  FEditPortUDP->SetText(PortVersTexte(FCourants.Port));
}

// ---- Drawing -------------------------------------------------------------------------------------

TypeRenduCelluleServeurUDP TFicheRechercheServeurParUDP::RenduCellule(TypeColListeServeursUDP AColonne, int32_t ARang) const
{
  TypeRenduCelluleServeurUDP R;
  const TypeAffichageServeurUDP* S = ServeurAuRang(ARang);
  // A row without a server gives an empty text and the default style.
  if (!S)
    return R;
  // An unassigned product kind means that base name and version are not known. The row is then in
  // italics, and both cells carry the same text, marked Indetermine so that it is drawn once
  // across the two.
  R.Italique = S->GenreProduit == PVN_NONASSIGNE;
  switch (AColonne) {
    case colNomPoste: R.Texte = S->Hote; break;
    case colAdresseIp: R.Texte = S->StrAdresseIp; break;
    case colPortTcp: R.Texte = std::to_string(S->PortTCP); break;
    case colNomBase:
    case colVersion:
      if (R.Italique) {
        R.Texte = RechercheServeurParUDP_RS_ServeurIndetermine.Texte();
        R.Indetermine = true;
        break;
      }
      R.Texte = AColonne == colNomBase ? S->NomBase : S->StrVersion;
      if (AColonne == colVersion) {
        // Only the version cell is coloured: one colour for an obligatory update, which can still
        // be selected, and red for the incompatible cases, which cannot.
        if (S->VersionCompatible == CA_MiseAJourObligatoire)
          R.Couleur = CouleurVersionMiseAJourObligatoire;
        else if (S->VersionCompatible == CA_VersionsIncompatibles || S->VersionCompatible == CA_ApplicationsIncompatibles)
          R.Couleur = clRed;
      }
      break;
  }
  return R;
}

TRect TFicheRechercheServeurParUDP::RectIndetermine(int32_t ARow, const TRect& ARect)
{
  // The base-name and version cells of the row, as far as they are shown.
  TVarneListe* LGrille = FListeServeursUDP->Grille();
  // Starts from the cell being drawn and widens only to the left and right, so top and bottom stay
  // those of the row. Cells from 420 to 600 and from 600 to 780 give a run from 420 to 780.
  TRect LUnion = ARect;
  for (int32_t c = 0; c < LGrille->ColCount(); ++c) {
    // Goes by displayed position and asks each column what it is, so the run is right even when
    // the base-name column was not created; it is then the version cell alone.
    auto* LColonne = dynamic_cast<TInfoColonneListeServeursUDP*>(LGrille->ColonneAffichee(c));
    if (!LColonne || (LColonne->Colonne() != colNomBase && LColonne->Colonne() != colVersion))
      continue;
    const TRect r = LGrille->CellRect(c, ARow);
    if (r.IsEmpty())
      continue;
    LUnion.Left = std::min(LUnion.Left, r.Left);
    LUnion.Right = std::max(LUnion.Right, r.Right);
  }
  return LUnion;
}

void TFicheRechercheServeurParUDP::DessinerCelluleServeur(TInfoColonneListeServeursUDP* AColonne, int32_t, int32_t ARow, TRect& ARect,
                                                          TListKltDrawState AState)
{
  TVarneListe* LGrille = FListeServeursUDP->Grille();
  // Turns a grid row into a rank counted from 1: with one fixed title row, row 1 is rank 1.
  const int32_t LRang = ARow - LGrille->FixedRows() + 1;
  if (!ServeurAuRang(LRang))
    return;
  const TypeRenduCelluleServeurUDP R = RenduCellule(AColonne->Colonne(), LRang);
  TFontStyles LStyle;
  if (R.Italique)
    LStyle.Inclure(fsItalic);
  if (!R.Indetermine) {
    (void)LGrille->DrawStdCell(ARect, R.Texte, AState, taLeftJustify, LStyle, R.Couleur, bsSolid, taVerticalCenter, MargeCellule);
    return;
  }
  // Here each cell draws the text for itself, centred within its own bounds, instead of sharing
  // one run.
  if (LGrille->CanvasSansHandle()) {
    (void)LGrille->DrawStdCell(ARect, R.Texte, AState, taCenter, LStyle, R.Couleur);
    return;
  }
  // One text centred across both cells. The grid draws its separator between them, left to
  // right: the last cell shown of the two paints the whole run over it, the others their
  // background only.
  const TRect LRun = RectIndetermine(ARow, ARect);
  // With a run from 420 to 780, the cell ending at 600 fills its background and stops; the one
  // ending at 780 paints the whole run. Drawing the text from the left cell would let the
  // separator and the right cell's background cover it.
  if (ARect.Right < LRun.Right) {
    LGrille->FillStdCell(ARect, AState);
    return;
  }
  LGrille->FillStdCell(LRun, AState);
  (void)LGrille->DrawStdCell(LRun, R.Texte, AState, taCenter, LStyle, R.Couleur, bsClear);
}

void TFicheRechercheServeurParUDP::DessinerTitreServeur(TInfoColonneListeServeursUDP* AColonne, int32_t, int32_t, TRect& ARect,
                                                        TListKltDrawState AState)
{
  (void)FListeServeursUDP->Grille()->DrawFixedCell(ARect, TitreColonneServeursUDP(AColonne->Colonne()), AState, taCenter, {fsBold});
}

// ---- Settings ------------------------------------------------------------------------------------

void TFicheRechercheServeurParUDP::BoutonParametrageClick(TObject*)
{
  // Without a confirmed change the current search and its list go on untouched.
  if (!TFicheParametrageRechercheUDP::Executer(FCourants, FDefauts))
    return;
  // The port can be changed in that dialog too. The field is updated before the restart, so that
  // leaving it later does not compare an outdated text with the new port and bring the old one
  // back.
  FEditPortUDP->SetText(PortVersTexte(FCourants.Port));
  RedemarrerRecherche();
}
