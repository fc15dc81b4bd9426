/*
 * Shows the sessions connected to a server and lets the user close them or ask their clients for
 * information. Actualiser fills FTable from FServiceInfos and gives FListe the row count; the list
 * reaches the rows through the table's bridge, and the column objects paint them through
 * LigneAuRang. Commands go from the menu or the list's delete event to FAction, which in turn can
 * refresh the frame as its subscriber. Row pointers belong to the table, so they are used at once
 * and not kept across a refresh. BeforeDestruction undoes these links before the table goes.
 */
#include "AdminServeur/Application/FrameUtilisateurConnecte.h"

#include <algorithm>
#include <array>

#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
constexpr const char* ImageModeExclusif = "ConnexionModeExclusif";
constexpr const char* ImageModeExclusifVerrouille = "ConnexionModeExclusifVerrouille";
// The rows that come through a relay: their user text is shifted under the relay's.
constexpr const char* PrefixeRelaye = "  ";

// The three statuses that count as an open connection; PeutDeconnecter refuses a row with any
// other.
bool EstStatutConnecte(TypeStatutConnexion AStatut)
{
  return AStatut == AutoriseModif || AStatut == AutoriseModifRestreinte || AStatut == AutoriseConsult;
}

// The cached picture of a resource; none without the cache service or without a name.
const TVnPngImage* ImageCache(const std::string& ANom)
{
  if (ANom.empty())
    return nullptr;
  // The argument true accepts a missing service, which is why the result is tested before use.
  IPtr<IGestionCacheImages> LCache = TSingletonDictionnaireExtensions::Get<IGestionCacheImages>(true);
  return LCache ? LCache->Image(ANom) : nullptr;
}

// The one-row question by application kind; empty for a kind that has none.
std::string QuestionDeconnexion(TypeGenreApplicationVarne AGenre, const TypeAffUtilisateurConnecte& ALigne)
{
  // An empty answer has two effects: ConfirmerDeconnexion refuses without asking, and
  // ReconstruireMenu greys the item out for a single row.
  switch (AGenre) {
    case GAI_Client: return FrameUtilisateurConnecte_RS_ConfirmerUtilisateur.Texte() + " '" + ALigne.StrAffiche[TCUC_NomUtil] + "' ?";
    case GAI_Relais: return FrameUtilisateurConnecte_RS_ConfirmerRelais.Texte();
    case GAI_ServeurHttp: return FrameUtilisateurConnecte_RS_ConfirmerServeurHttp.Texte();
    case GAI_ServiceWeb: return FrameUtilisateurConnecte_RS_ConfirmerServiceWeb.Texte();
    case GAI_ClientEchangeData: return FrameUtilisateurConnecte_RS_ConfirmerEchangeData.Texte();
    default: return {};
  }
}

// The number of bytes of the UTF-8 code point that ends at AFin (exclusive) in ATexte.
size_t TailleDernierCaractere(const std::string& ATexte, size_t AFin)
{
  // Steps back over UTF-8 continuation bytes (10xxxxxx) to the byte that starts the character. For
  // "é", stored as C3 A9, A9 is skipped and C3 stops the loop, which gives 2. With AFin at 0 the
  // result is 0.
  size_t i = AFin;
  while (i > 0) {
    --i;
    if ((static_cast<unsigned char>(ATexte[i]) & 0xC0) != 0x80)
      break;
  }
  return AFin - i;
}
}  // namespace

// Cuts a workstation text down to the name before its first colon. "PC1 :x" has its colon at index
// 4 and a one-byte space before it, so the first 3 bytes remain: "PC1". The character before the
// colon is dropped whatever it is, so "AB:x" gives "A".
std::string NomPosteDeTexte(const std::string& APoste)
{
  const size_t LDeuxPoints = APoste.find(':');
  if (LDeuxPoints == std::string::npos)
    return APoste;
  // The colon must stand at the third character or beyond (characters, not bytes): the name is
  // what comes before it, less the character that separates them.
  const size_t LDernier = TailleDernierCaractere(APoste, LDeuxPoints);
  // Covers a colon at the very start (no character before it) and one after a single character,
  // where nothing would be left as a name; both return the text whole.
  if (LDernier == 0 || LDernier >= LDeuxPoints)
    return APoste;
  return APoste.substr(0, LDeuxPoints - LDernier);
}

// ---- Columns ---------------------------------------------------------------------------------------

void TInfoColUtilisateurConnecte::CreateCol(TVnSkinListe* AListe, TFrameUtilisateurConnecte* AFrame, const TObjetsParClasse& AObjets,
                                            TypeColonneUtilisateurConnecte AGenre)
{
  FGenre = AGenre;
  FFrame = AFrame;
  const std::string LTitre = TitreColonneUtilisateurConnecte(AGenre);
  CreateTitre(AListe, AObjets, NomColonneUtilisateurConnecte(AGenre), LTitre, LTitre, LargeurColonneUtilisateurConnecte(AGenre),
              BulleColonneUtilisateurConnecte(AGenre), false, nullptr);
}

void TInfoColUtilisateurConnecte::DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  TVarneListe* LGrille = GetKltStringList();
  if (!LGrille || !FFrame)
    return;
  // Turns a grid row into a table rank, which starts at 1. With the one fixed row set by
  // DefinirColonnes, grid row 1 is rank 1 and title row 0 is rank 0, for which LigneAuRang returns
  // null.
  const TypeAffUtilisateurConnecte* LLigne = FFrame->LigneAuRang(ARow - LGrille->FixedRows() + 1);
  if (!LLigne)
    return;
  DessinerLigne(*LLigne, ARect, AState);
}

void TInfoColUtilisateurConnecte::DessinerCumulPersonnalise(uint32_t ANumero, const TRect& ACellRect, const TRect& ALineRect,
                                                            TListKltDrawState AState, const TypeInfoCumul& AInfosCumul)
{
  TVarneListe* LGrille = GetKltStringList();
  TAffichageListeUtilisateurConnecte* LTable = FFrame ? FFrame->Table() : nullptr;
  TypeAffUtilisateurConnecte* LLigne = nullptr;
  // ANumero is an article number and not a rank, so the row is looked up directly in the table.
  // Only relay group rows are painted here; for other groups the method returns without drawing.
  if (!LGrille || !LTable || !LTable->TrouverArticle(ANumero, LLigne) || LLigne->GenreCumul != gcuc_relais)
    return;
  TRect LRect = ACellRect;
  // The relay's first cell takes the whole start of the line, under the group row's arrow.
  if (FGenre == TCUC_Poste)
    LRect.Left = std::min({LRect.Left, ALineRect.Left, LGrille->LargeurColonneCoche()});
  DessinerLigne(*LLigne, LRect, AState);
}

// Paints one cell for both connection rows and relay group rows. It uses the grid and FFrame
// without testing them, so callers must have checked both. ARect and AState are copies, so changes
// to them stay in this call.
void TInfoColUtilisateurConnecte::DessinerLigne(const TypeAffUtilisateurConnecte& ALigne, TRect ARect, TListKltDrawState AState)
{
  TVarneListe* LGrille = GetKltStringList();
  // The row of the current session is drawn as not editable; PeutDeconnecter refuses the same
  // session.
  if (ALigne.IdSession == FFrame->IdSessionCourante())
    AState.Inclure(gdNotEditable);
  const bool LRelaye = !ALigne.ConnexionDirecte;
  const TFontStyles LStyle = LRelaye ? TFontStyles{fsItalic} : TFontStyles{};
  const std::string LPrefixe = LRelaye ? PrefixeRelaye : "";
  // The column kind is the index into StrAffiche, so the enumeration and that array must keep the
  // same order.
  const std::string& LTexte = ALigne.StrAffiche[static_cast<size_t>(FGenre)];
  switch (FGenre) {
    case TCUC_Poste: {
      // The shift applies only to a plain row with a parent whose group information is
      // initialised; otherwise the rectangle stays equal to ARect and one ordinary draw is enough.
      TRect LTexteRect = ARect;
      TypeInfoCumul LCumulPere;
      // A child lines its workstation up under the text of its group row.
      if (ALigne.GenreCumul == gcuc_aucun && ALigne.Pere != 0 && FFrame->Table()->GetInfoCumul(ALigne.Pere, LCumulPere) &&
          LCumulPere.Initialized)
        LTexteRect.Left += LGrille->DecalageTexteCumul(LCumulPere);
      if (LTexteRect.Left == ARect.Left) {
        (void)LGrille->DrawStdCell(ARect, LTexte, AState, taLeftJustify, LStyle);
        break;
      }
      // The text rectangle no longer covers the left of the cell, so the background is filled over
      // all of ARect first and the text is then drawn with a clear brush. Filling only the text's
      // rectangle would leave the shifted strip unpainted.
      if (!LGrille->CanvasSansHandle())
        LGrille->FillStdCell(ARect, AState);
      (void)LGrille->DrawStdCell(LTexteRect, LTexte, AState, taLeftJustify, LStyle, clNone, bsClear);
      break;
    }
    case TCUC_NomUtil: (void)LGrille->DrawStdCell(ARect, LPrefixe + LTexte, AState, taLeftJustify, LStyle); break;
    case TCUC_EtatCnx: {
      // The locked picture wins when both flags are set. With neither, the empty name makes
      // ImageCache return null and the cell has no picture.
      const char* LImage = ALigne.ModeExclusifVerrouille ? ImageModeExclusifVerrouille : ALigne.ModeExclusif ? ImageModeExclusif : "";
      (void)LGrille->DrawPicCell(ARect, ImageCache(LImage), AState, taLeftJustify, taVerticalCenter, LPrefixe + LTexte, taLeftJustify,
                                 LStyle, clNone, bsSolid);
      break;
    }
    case TCUC_Appli: {
      const IPtr<IGestionColonneApplication>& LService = FFrame->GestionColonneApplication();
      // Without the service the picture name is empty; DefinirColonnes then leaves this column out
      // as well.
      const std::string LImage = LService ? LService->NomImage(static_cast<int32_t>(ALigne.Produit), ALigne.GenreClient) : std::string();
      (void)LGrille->DrawPicCell(ARect, ImageCache(LImage), AState, taLeftJustify, taVerticalCenter, LTexte, taLeftJustify, LStyle, clNone,
                                 bsSolid);
      break;
    }
    default: (void)LGrille->DrawStdCell(ARect, LTexte, AState, taLeftJustify, LStyle); break;
  }
}

// ---- Frame ---------------------------------------------------------------------------------------

TFrameUtilisateurConnecte::TFrameUtilisateurConnecte(TComponent* AOwner, const IPtr<IServiceInfosServeur>& AServiceInfos)
    : TVnSkinFrame(AOwner), FServiceInfos(AServiceInfos)
{}

TFrameUtilisateurConnecte::~TFrameUtilisateurConnecte() = default;

void TFrameUtilisateurConnecte::ConstruireFrame()
{
  // The table comes before the list because DefinirColonnes and Actualiser return at once unless
  // both exist.
  FTable.reset(Creer<TAffichageListeUtilisateurConnecte>());
  FTable->SetOrdonnerParMode(false);

  FListe = Creer<TVnSkinListe>(this);
  FListe->SetName("ListeConnections");
  FListe->SetAlign(alClient);
  FListe->SetParent(this);
  FListe->SetKltOptions(TKltOptions{AvecMultiSelec, AvecSuppression, AvecModification});
  FListe->SetAvecBoutonRecherche(true);
  FListe->SetAvecBoutonFamilles(true);
  FListe->SetAvecBoutonExportCSV(false);
  FListe->SetShowHintTitre(true);
  FListe->OnDragTitle = TEvenementTitreDrag(this, &TFrameUtilisateurConnecte::ListeConnectionsSurAccederInfoFantome);
  FListe->SurSuppression = TNotifyEvent(this, &TFrameUtilisateurConnecte::ListeConnectionsSurSuppression);
  FListe->SurTrierColonnes = TEvenementTrierColonnes(this, &TFrameUtilisateurConnecte::ListeConnectionsSurTrierColonnes);
  FListe->OnBoutonFamillesClick = TNotifyEvent(this, &TFrameUtilisateurConnecte::ListeConnectionsBoutonFamillesClick);
  FListe->SurAccederHint = TEvenementAccederHint(this, &TFrameUtilisateurConnecte::ListeConnectionsSurAccederHint);
  FListe->SurForcerHint = TEvenementForcerHint(this, &TFrameUtilisateurConnecte::ListeConnectionsSurForcerHint);
  // The list may have no such button, hence the test. The same hint is given for the pressed and
  // the released state.
  if (TVnSkinListeBoutonImage* LFamilles = FListe->GetBoutonInterne(bCumulEnListe)) {
    LFamilles->SetHint(FrameUtilisateurConnecte_RS_OrdonnerParMode.Texte());
    LFamilles->HintEnfonce = FrameUtilisateurConnecte_RS_OrdonnerParMode.Texte();
    LFamilles->HintNonEnfonce = FrameUtilisateurConnecte_RS_OrdonnerParMode.Texte();
  }
  OnPostResize = TNotifyEvent(this, &TFrameUtilisateurConnecte::VnSkinFramePostResize);

  // Columns first: this call connects the list to the table and sets the sort columns, then
  // Actualiser reads the sessions.
  DefinirColonnes();
  Actualiser();
}

void TFrameUtilisateurConnecte::BeforeDestruction()
{
  // Unsubscribing comes first, so the action cannot ask for a refresh while the frame is being
  // taken apart.
  if (FAction) {
    FAction->SetAbonne(nullptr);
    FAction = nullptr;
  }
  // The list may paint or ask its bridge until it goes: it lets go of the table and the menu first.
  if (FListe) {
    FListe->SetPopupListe(nullptr);
    FListe->SetInterfaceurListe(nullptr);
  }
  // Done once the list has dropped the bridge, which belongs to the table. Methods called later
  // find FTable null and return.
  FTable.reset();
  TVnSkinFrame::BeforeDestruction();
}

void TFrameUtilisateurConnecte::DefinirAction(const IPtr<IActionAffichageUtilisateurConnecte>& AAction)
{
  // The previous action must forget this frame before it is replaced, or it would go on refreshing
  // a frame that no longer uses it.
  if (FAction)
    FAction->SetAbonne(nullptr);
  FAction = AAction;
  // Cleared first, so that removing the action does not leave the session of the old one behind.
  FIdSessionCourante = TGUID{};
  if (FAction) {
    FAction->SetAbonne(IPtr<IActualisable>(static_cast<IActualisable*>(this)));
    FIdSessionCourante = FAction->GetIdSessionCourante();
  }
  Actualiser();
}

void TFrameUtilisateurConnecte::DefinirGestionColonneApplication(const IPtr<IGestionColonneApplication>& AService)
{
  FGestionColonneApplication = AService;
  // The service's presence decides whether the application column exists, its availability whether
  // the table handles versions; a service that is present but unavailable gives the column without
  // them. Initialiser is called before EstDisponible is asked.
  if (FGestionColonneApplication) {
    FGestionColonneApplication->Initialiser();
    if (FTable)
      FTable->SetAvecVersions(FGestionColonneApplication->EstDisponible());
  } else if (FTable)
    FTable->SetAvecVersions(false);
  // The set of columns depends on the service, so they are rebuilt before the refresh.
  DefinirColonnes();
  Actualiser();
}

// Rereads the sessions and repaints. It can be reached before the frame is built, through
// DefinirAction for instance, so a missing table, service or list makes it do nothing.
void TFrameUtilisateurConnecte::Actualiser()
{
  if (!FTable || !FServiceInfos || !FListe)
    return;
  (void)FTable->Remplir(FServiceInfos);
  // The count is taken after Remplir, as the number of rows may have changed with the new read.
  FListe->DefinirNombreLignesEtLigneCourante(FTable->GetNombreLignes(), 1, 0);
  FListe->Invalidate();
}

bool TFrameUtilisateurConnecte::EstServeurEnModeExclusif() const { return FTable && FTable->GetServeurModeExclusif(); }

// Can be called again at any time: the columns are removed and recreated, while the menu is
// created once and reused.
void TFrameUtilisateurConnecte::DefinirColonnes()
{
  if (!FListe || !FTable)
    return;
  FListe->SupprimerColonnes();
  FListe->SetFixedRows(1);
  FListe->SetInterfaceurListe(FTable->Interfaceur());

  // The application column sits second, right after the workstation, and only when its service is
  // set.
  std::vector<TypeColonneUtilisateurConnecte> LColonnes = {TCUC_Poste};
  if (FGestionColonneApplication)
    LColonnes.push_back(TCUC_Appli);
  LColonnes.insert(LColonnes.end(), {TCUC_EtatCnx, TCUC_Mode, TCUC_NomUtil, TCUC_Base, TCUC_DureeCnx});
  for (TypeColonneUtilisateurConnecte LGenre : LColonnes)
    Creer<TInfoColUtilisateurConnecte>()->CreateCol(FListe, this, {}, LGenre);

  // The menu starts without items; ReconstruireMenu fills it just before each display, from the
  // selection of that moment.
  if (!FMenu) {
    FMenu = Creer<TVnPopupMenu>(this);
    FMenu->OnInitBeforePopup = TNotifyEvent(this, &TFrameUtilisateurConnecte::MenuAvantAffichage);
  }
  FListe->SetPopupListe(FMenu);

  // The cursors keep the columns the user chose; they are given their defaults once.
  FListe->SetNombreTris(0);
  if (FListe->GetNomColonneTri(1).empty())
    FListe->SetNomColonneTri(1, NomColonneUtilisateurConnecte(TCUC_Poste));
  if (FListe->GetNomColonneTri(2).empty())
    FListe->SetNomColonneTri(2, NomColonneUtilisateurConnecte(TCUC_NomUtil));
  // The table receives the two sort columns before the list's number of sorts goes back from 0 to
  // 2, so both work on the same columns from then on.
  TransmettreColonnesTri();
  FListe->SetNombreTris(2);
  // The list shows the table's rows, none before the first read.
  FListe->DefinirNombreLignesEtLigneCourante(FTable->GetNombreLignes(), 1, 0);
}

// Translates the list's two sort column names into column kinds for the table. It does not test
// FListe or FTable; both callers do so first.
void TFrameUtilisateurConnecte::TransmettreColonnesTri()
{
  FTable->DefinirColonnesTri(
    {ColonneUtilisateurConnecteDeNom(FListe->GetNomColonneTri(1)), ColonneUtilisateurConnecteDeNom(FListe->GetNomColonneTri(2))});
}

void TFrameUtilisateurConnecte::ListeConnectionsSurTrierColonnes(TObject*, TypeTrisChanges)
{
  if (!FListe || !FTable)
    return;
  // A new sort order does not reread the server: the table takes the new columns and the list is
  // only repainted.
  TransmettreColonnesTri();
  FListe->Invalidate();
}

// Goes from a display rank, starting at 1, to an article number and then to the row. Number 0
// means no article. The result is null for a rank below 1, an unknown rank or a missing table, so
// each caller tests it.
const TypeAffUtilisateurConnecte* TFrameUtilisateurConnecte::LigneAuRang(int32_t ARang) const
{
  if (!FTable || ARang < 1)
    return nullptr;
  const uint32_t LNumero = FTable->GetNumeroArticleAuRang(ARang);
  TypeAffUtilisateurConnecte* LLigne = nullptr;
  return LNumero != 0 && FTable->TrouverArticle(LNumero, LLigne) ? LLigne : nullptr;
}

std::vector<const TypeAffUtilisateurConnecte*> TFrameUtilisateurConnecte::LignesSelectionnees() const
{
  std::vector<const TypeAffUtilisateurConnecte*> LLignes;
  if (!FListe)
    return LLignes;
  // Selected positions start at 1. A position without a row is skipped, so the result can be
  // shorter than NombreLignesSelectionnees.
  for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i)
    if (const TypeAffUtilisateurConnecte* LLigne = LigneAuRang(static_cast<int32_t>(FListe->LigneSelectionnee(i))))
      LLignes.push_back(LLigne);
  return LLignes;
}

// Accepts a row with a session of its own, other than the current one, and an open status. Only
// gcuc_mode groups are excluded by kind, so a relay's group row can pass when it carries a
// session.
bool TFrameUtilisateurConnecte::PeutDeconnecter(const TypeAffUtilisateurConnecte& ALigne) const
{
  // A user-kind group row stands for no connection: it has no session to close.
  return ALigne.GenreCumul != gcuc_mode && ALigne.IdSession != TGUID{} && ALigne.IdSession != FIdSessionCourante &&
    EstStatutConnecte(ALigne.Statut);
}

// A single row gets the question of its application kind, several rows a common one. Any answer
// but mrYes refuses.
bool TFrameUtilisateurConnecte::ConfirmerDeconnexion(TypeGenreApplicationVarne AGenre, bool AUneSeuleLigne,
                                                     const TypeAffUtilisateurConnecte& ALigne)
{
  const std::string LQuestion =
    AUneSeuleLigne ? QuestionDeconnexion(AGenre, ALigne) : FrameUtilisateurConnecte_RS_ConfirmerPlusieurs.Texte();
  if (LQuestion.empty())
    return false;
  return DemanderConfirmation(LQuestion, "") == mrYes;
}

bool TFrameUtilisateurConnecte::ActionsDisponibles() const { return FAction && FAction->ServiceInfosDisponible(); }

void TFrameUtilisateurConnecte::DeconnecterSelection()
{
  if (!FListe || !ActionsDisponibles())
    return;
  const std::vector<const TypeAffUtilisateurConnecte*> LLignes = LignesSelectionnees();
  // The sessions are taken before the first call: the action refreshes the list after each one,
  // and the rows then stand for other connections.
  std::vector<TGUID> LSessions;
  // Sessions are collected from the last selected row to the first, leaving out those
  // PeutDeconnecter refuses: rows 1, 2 and 3 with row 2 refused give 3, then 1.
  for (auto LIt = LLignes.rbegin(); LIt != LLignes.rend(); ++LIt)
    if (PeutDeconnecter(**LIt))
      LSessions.push_back((*LIt)->IdSession);
  if (LSessions.empty())
    return;
  // Counts the rows selected in the list, not the sessions kept: three selected rows with one
  // eligible session still bring up the question for several.
  const bool LUneSeule = FListe->NombreLignesSelectionnees() == 1;
  if (LUneSeule && LLignes.size() != 1)
    return;
  if (!ConfirmerDeconnexion(LLignes.front()->GenreClient, LUneSeule, *LLignes.front()))
    return;
  // The local pointer keeps the same action for the whole loop, even if a refresh caused by one
  // call replaces FAction.
  const IPtr<IActionAffichageUtilisateurConnecte> LAction = FAction;
  for (const TGUID& LSession : LSessions)
    LAction->DeconnecterSession(LSession, MDA_DeconnexionParAdministrateur);
}

void TFrameUtilisateurConnecte::DemanderInfosClientsSelection()
{
  if (!ActionsDisponibles())
    return;
  TypeSessionsClients LSessions;
  // Takes each selected row that resolves, without the PeutDeconnecter test, and sends the
  // workstation name without what follows it in the text.
  for (const TypeAffUtilisateurConnecte* LLigne : LignesSelectionnees())
    LSessions.push_back(TypeSessionClient{LLigne->IdSession, NomPosteDeTexte(LLigne->Poste)});
  if (LSessions.empty())
    return;
  const IPtr<IActionAffichageUtilisateurConnecte> LAction = FAction;
  LAction->DemanderInfosClients(LSessions);
}

void TFrameUtilisateurConnecte::ReconstruireMenu()
{
  if (!FMenu || !FListe)
    return;
  // Cleared before the early return below, so a menu opened without a selection or a service does
  // not show the items of the previous time.
  FMenu->Items()->Clear();
  const std::vector<const TypeAffUtilisateurConnecte*> LLignes = LignesSelectionnees();
  // Without the server's service the items would do nothing: they are not offered.
  if (LLignes.empty() || !ActionsDisponibles())
    return;
  std::string LCaption;
  bool LActif = false;
  // Both counts must be 1: the list has one selected position and that position still leads to a
  // row.
  if (FListe->NombreLignesSelectionnees() == 1 && LLignes.size() == 1) {
    const TypeAffUtilisateurConnecte& LLigne = *LLignes.front();
    const std::string& LUtilisateur = LLigne.StrAffiche[TCUC_NomUtil];
    if (LLigne.GenreClient == GAI_Relais)
      LCaption = Format(FrameUtilisateurConnecte_RS_DeconnecterRelais, {LUtilisateur});
    else if (LLigne.GenreClient == GAI_ServeurHttp)
      LCaption = Format(FrameUtilisateurConnecte_RS_DeconnecterServeurHttp, {LUtilisateur});
    else
      LCaption = Format(FrameUtilisateurConnecte_RS_DeconnecterUtilisateur, {LUtilisateur});
    // A kind the console has no question for is not disconnected from here.
    LActif = PeutDeconnecter(LLigne) && !QuestionDeconnexion(LLigne.GenreClient, LLigne).empty();
  } else {
    LCaption = FrameUtilisateurConnecte_RS_DeconnecterPlusieurs.Texte();
    // One row that can be disconnected is enough to enable the item, because DeconnecterSelection
    // leaves the others out.
    LActif = std::any_of(LLignes.begin(), LLignes.end(), [this](const TypeAffUtilisateurConnecte* L) { return PeutDeconnecter(*L); });
  }
  FMenu->AjouterElement(LCaption, TNotifyEvent(this, &TFrameUtilisateurConnecte::MenuDeconnecterClick))->SetEnabled(LActif);
  (void)FMenu->AjouterElement(FrameUtilisateurConnecte_RS_DemanderInfos.Texte(),
                              TNotifyEvent(this, &TFrameUtilisateurConnecte::MenuDemanderInfosClick));
}

void TFrameUtilisateurConnecte::MenuAvantAffichage(TObject*) { ReconstruireMenu(); }

void TFrameUtilisateurConnecte::MenuDeconnecterClick(TObject*) { DeconnecterSelection(); }

void TFrameUtilisateurConnecte::MenuDemanderInfosClick(TObject*) { DemanderInfosClientsSelection(); }

// The delete event does not pass through the menu and its greyed item, so DeconnecterSelection
// makes its own checks.
void TFrameUtilisateurConnecte::ListeConnectionsSurSuppression(TObject*) { DeconnecterSelection(); }

std::string TFrameUtilisateurConnecte::ListeConnectionsSurAccederInfoFantome(TObject*, int32_t, int32_t) { return InfoFantome(); }

std::string TFrameUtilisateurConnecte::ListeConnectionsSurAccederHint(TObject*, int32_t, int32_t ALigne, const std::string& ANomColonne,
                                                                      int32_t&)
{
  // The list's line is used directly as a rank; a line below 1 gives no hint.
  return HintCellule(ColonneUtilisateurConnecteDeNom(ANomColonne), ALigne);
}

bool TFrameUtilisateurConnecte::ListeConnectionsSurForcerHint(TObject*, int32_t ALigne, const std::string& ANomColonne)
{
  return ForcerHint(ColonneUtilisateurConnecteDeNom(ANomColonne), ALigne);
}

// Reads Poste, StrIdentite and StrBase rather than the StrAffiche text that the cell paints. An
// empty string means there is no hint.
std::string TFrameUtilisateurConnecte::HintCellule(TypeColonneUtilisateurConnecte AColonne, int32_t ARang) const
{
  const TypeAffUtilisateurConnecte* LLigne = LigneAuRang(ARang);
  if (!LLigne)
    return {};
  switch (AColonne) {
    case TCUC_Poste: return LLigne->Poste;
    case TCUC_NomUtil: return LLigne->StrIdentite;
    case TCUC_Base: return LLigne->StrBase;
    case TCUC_EtatCnx:
      if (LLigne->ModeExclusif)
        return FrameUtilisateurConnecte_RS_HintModeExclusif.Texte();
      if (LLigne->ModeExclusifVerrouille)
        return FrameUtilisateurConnecte_RS_HintModeExclusifVerrouille.Texte();
      return {};
    case TCUC_Appli: return LLigne->StrVersion;
    default: return {};
  }
}

// The application column forces its hint without looking at the row. The state column forces it
// only for a row in one of the two exclusive modes, the cases where HintCellule has a text for it.
bool TFrameUtilisateurConnecte::ForcerHint(TypeColonneUtilisateurConnecte AColonne, int32_t ARang) const
{
  if (AColonne == TCUC_Appli)
    return true;
  if (AColonne != TCUC_EtatCnx)
    return false;
  const TypeAffUtilisateurConnecte* LLigne = LigneAuRang(ARang);
  return LLigne && (LLigne->ModeExclusif || LLigne->ModeExclusifVerrouille);
}

std::string TFrameUtilisateurConnecte::InfoFantome() const
{
  const std::vector<const TypeAffUtilisateurConnecte*> LLignes = LignesSelectionnees();
  // The text shown while dragging names the user of the first selected row only, even when several
  // are selected.
  return LLignes.empty() ? std::string("???") : LLignes.front()->StrAffiche[TCUC_NomUtil];
}

void TFrameUtilisateurConnecte::DefinirOrdonnerParMode(bool AOrdonner)
{
  if (!FTable || !FListe)
    return;
  FTable->SetOrdonnerParMode(AOrdonner);
  // The selection is dropped before the refill because regrouping changes which row stands at each
  // position, and a kept selection could point at other connections.
  FListe->ViderSelection();
  Actualiser();
}

void TFrameUtilisateurConnecte::ListeConnectionsBoutonFamillesClick(TObject*)
{
  TVnSkinListeBoutonImage* LBouton = FListe ? FListe->GetBoutonInterne(bCumulEnListe) : nullptr;
  // The button's state after the click is the new setting: pressed groups the rows by user kind,
  // released does not.
  if (LBouton)
    DefinirOrdonnerParMode(LBouton->EstEnfonce());
}

// Shares the width left by the mode, state and duration columns among the others, in proportion to
// their present widths. With 600 left and widths of 100, 50 and 50, the sum is 200 and they become
// 300, 150 and 150. The division rounds down, so a few pixels can stay unused: 100 shared by three
// equal columns gives 33 each.
void TFrameUtilisateurConnecte::AjusterColonnes()
{
  if (!FListe)
    return;
  const auto LLargeur = [this](TypeColonneUtilisateurConnecte AGenre) {
    return FListe->GetLargeurColonneParNom(NomColonneUtilisateurConnecte(AGenre));
  };
  const int32_t LReste =
    GetWidth() - LLargeur(TCUC_Mode) - LLargeur(TCUC_EtatCnx) - LLargeur(TCUC_DureeCnx) - FListe->LargeurHorsColonnes();
  std::vector<TypeColonneUtilisateurConnecte> LPartagees = {TCUC_Poste, TCUC_Base, TCUC_NomUtil};
  if (FGestionColonneApplication)
    LPartagees.push_back(TCUC_Appli);
  // The sum and the products are 64-bit, since a width multiplied by the remaining space could
  // overflow 32 bits.
  int64_t LSomme = 0;
  for (TypeColonneUtilisateurConnecte LGenre : LPartagees)
    LSomme += LLargeur(LGenre);
  // Nothing to share, or a frame too narrow for the fixed columns: the widths stay.
  if (LSomme <= 0 || LReste <= 0)
    return;
  // All new widths are worked out before the first is set, because LLargeur reads the list's live
  // widths.
  std::vector<int32_t> LNouvelles;
  for (TypeColonneUtilisateurConnecte LGenre : LPartagees)
    LNouvelles.push_back(static_cast<int32_t>(static_cast<int64_t>(LLargeur(LGenre)) * LReste / LSomme));
  for (size_t i = 0; i < LPartagees.size(); ++i)
    FListe->SetLargeurColonneParNom(NomColonneUtilisateurConnecte(LPartagees[i]), LNouvelles[i]);
}

void TFrameUtilisateurConnecte::VnSkinFramePostResize(TObject*) { AjusterColonnes(); }
