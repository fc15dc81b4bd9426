/*
 * Keeps a grid and a table of nodes in step: the table holds the tree, its displayed ranks become
 * grid rows, and a single column draws them. The table's hooks and the list's events both end in
 * handlers here, which pass them to the screen's events with node numbers and records instead of
 * rows. Ranks count from 1 and grid rows from 0 with the title rows first, so rank and row differ
 * by FixedRows() - 1. Operations that shift rows run in an update block, which remembers the
 * selected nodes by number and selects them again at its end.
 */
#include "CommunProduits/Affichage/Liste/VnTreeviewListe.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnTreeviewColonne.h"
#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Fenetres/Messages.h"

// Reads the node that a drag carries as an extension, put there by DoDragCreate. On false AOrigine
// is untouched, so callers must test the result before using it.
bool NoeudGlisse(TDragControlVarne* ADrag, TypeNodeInfo& AOrigine)
{
  IPtr<ITreeviewDragInfo> LInfo;
  if (!ADrag || !ADrag->DicoExtensions().TryGet<ITreeviewDragInfo>(LInfo) || !LInfo)
    return false;
  AOrigine = LInfo->GetOriginNodeInfo();
  return true;
}

TVnTreeviewListe::TVnTreeviewListe(TComponent* AOwner) : TVnCustomSkinListe(AOwner) {}

TVnTreeviewListe::~TVnTreeviewListe()
{
  // The table outlives no hook of ours: a refresh after this point would call a dead control.
  if (FTable) {
    FTable->SurRafraichissement = nullptr;
    FTable->Emetteur = nullptr;
  }
}

void TVnTreeviewListe::AfterConstruction()
{
  TVnCustomSkinListe::AfterConstruction();
  FShowLines = true;
  FSelectionMemorisee = {};
  ConfigureTreeview();
}

// 16 pixels at 96 PPI, scaled and rounded for others: 120 PPI gives 20, 144 PPI gives 24. The
// exact 96 case skips the floating-point step.
int32_t TVnTreeviewListe::HauteurLigneParDefaut() const
{
  const int LPpi = Grille()->GetCurrentPPI();
  return LPpi == 96 ? 16 : Round(16.0 * LPpi / 96.0);
}

// Runs once from AfterConstruction, when the inherited part is ready. The table must exist before
// the column and the hooks are made, since the handlers below use FTable without testing it.
void TVnTreeviewListe::ConfigureTreeview()
{
  SetOptions({});
  SetFixedRows(0);
  SetFixedCols(0);
  SetRowCount(0);
  SetKltOptions({});
  SetDefaultRowHeight(HauteurLigneParDefaut());
  Grille()->SetShowHint(true);
  Grille()->SetCouleurFond(CouleurFondMessage());
  SetScrollBars(ssVertical);

  FTable = Creer<TTableAffTreeList>();
  FGardeTable = IPtr<IAvecConteneur>(FTable);
  FTable->Emetteur = this;
  FTable->SurAccepterDeploiement = TProcAcceptNodeEvent(this, &TVnTreeviewListe::TableDeploiement);
  FTable->SurAccepterRepliement = TProcAcceptNodeEvent(this, &TVnTreeviewListe::TableRepliement);
  FTable->SurNoeudCoche = TProcCheckNodeEvent(this, &TVnTreeviewListe::TableCoche);
  // Shares its handler with the ordinary collapse, so OnNodeCollapsing also decides whether a node
  // left without children is collapsed.
  FTable->SurReplierSiVide = TProcAcceptNodeEvent(this, &TVnTreeviewListe::TableRepliement);
  FTable->SurSuppressionNoeuds = TProcDeletingEvent(this, &TVnTreeviewListe::TableSuppression);
  // Whenever the table calls this hook, the grid's row count, and the heights if they vary, are
  // brought back in line with the displayed nodes.
  FTable->SurRafraichissement = [this] { RecompterLignes(); };
  // The grid owns its columns; the tree view keeps a weak pointer to its one column.
  FColonne = Creer<TInfoColonneTreeList>();
  FColonne->CreateColTreeList(this);
  Grille()->AjouterColonne(FColonne);

  // The tree view takes these list events for itself and offers node events in their place; giving
  // one of them another handler cuts the matching behaviour below.
  SurSuppression = TNotifyEvent(this, &TVnTreeviewListe::ListeSuppression);
  SurSelection = TNotifyEvent(this, &TVnTreeviewListe::ListeSelection);
  OnKeyDown = TEvenementToucheListe(this, &TVnTreeviewListe::ListeTouche);
  OnBoutonPlusClick = TNotifyEvent(this, &TVnTreeviewListe::ListeBoutonPlus);
  OnBoutonCrayonClick = TNotifyEvent(this, &TVnTreeviewListe::ListeBoutonCrayon);

  IPtr<IInterfaceurListe> LInterfaceur;
  if (Supports<IInterfaceurListe>(IPtr<IInterface>(InterfaceDeBase(FTable)), LInterfaceur))
    SetInterfaceurListe(LInterfaceur);
  LibelleExtraction()->SetVisible(false);
  LibelleSelection()->SetVisible(false);
  SetAvecBoutonDeploiement(true);
  // Comes last because the column takes its width from the finished list, after the settings
  // above.
  AjusterLargeurColonne();
}

// The test lets Reorganiser call this before ConfigureTreeview has made the column.
void TVnTreeviewListe::AjusterLargeurColonne()
{
  if (FColonne && Grille())
    FColonne->AjusterLargeur();
}

void TVnTreeviewListe::Reorganiser()
{
  TVnCustomSkinListe::Reorganiser();
  AjusterLargeurColonne();
}

// The inherited call comes first so that the heights are computed again from the scaled default
// row height. The table may not exist yet when a scale change arrives.
void TVnTreeviewListe::ChangeScale(int M, int D)
{
  TVnCustomSkinListe::ChangeScale(M, D);
  if (!FTable)
    return;
  const bool LOuvert = DebutMiseAJour();
  RecompterLignes();
  if (LOuvert)
    FinMiseAJour();
}

// ---- Properties --------------------------------------------------------------------------------

void TVnTreeviewListe::ChangerOption(TKltOption AOption, bool AValeur)
{
  // The options are read as a copy, changed by one member and written back whole, so the other
  // options survive.
  TKltOptions LOptions = GetKltOptions();
  if (AValeur)
    LOptions.Inclure(AOption);
  else
    LOptions.Exclure(AOption);
  SetKltOptions(LOptions);
}

// AChamp is the property's own field, passed by reference. An unchanged value returns early and
// costs no repaint.
void TVnTreeviewListe::ChangerAspect(bool& AChamp, bool AValeur)
{
  if (AChamp == AValeur)
    return;
  AChamp = AValeur;
  Redessiner();
}

// Two settings go together: the pencil button and the grid's right to open an entry. CreerNoeud
// switches the second alone for the time of one entry.
void TVnTreeviewListe::SetActiverEdition(bool A)
{
  SetAvecBoutonCrayon(A);
  ChangerOption(AvecModification, A);
}

void TVnTreeviewListe::SetActiverSuppression(bool A)
{
  SetAvecBoutonPoubelle(A);
  ChangerOption(AvecSuppression, A);
}

void TVnTreeviewListe::SetShowNodePath(bool A)
{
  if (FShowNodePath == A)
    return;
  FShowNodePath = A;
  // The node rows are counted before the title row appears or goes, because RowCount() includes
  // it. With 10 nodes and no title row this is 10, and the grid is then given 10 node rows below 1
  // fixed row.
  const int32_t LLignes = RowCount() - FixedRows();
  SetFixedRows(A ? 1 : 0);
  DefinirNombreLignes(LLignes, false);
  Redessiner();
}

void TVnTreeviewListe::SetVariableRowHeight(bool A)
{
  if (FVariableRowHeight == A)
    return;
  FVariableRowHeight = A;
  // Switching on lets RecompterLignes give each row its height from its node's line count;
  // switching off has to put the default height back row by row.
  if (A) {
    RecompterLignes();
    return;
  }
  const bool LOuvert = DebutMiseAJour();
  for (int32_t r = FixedRows(); r < RowCount(); ++r)
    SetRowHeights(r, DefaultRowHeight());
  if (LOuvert)
    FinMiseAJour();
}

// ---- Nodes -------------------------------------------------------------------------------------

void TVnTreeviewListe::ModifierNoeud(uint32_t ANumero, const TypeTreeNode& ANoeud)
{
  TypeTreeNode LStocke;
  if (!FTable->TrouverNoeud(ANumero, LStocke))
    return;
  // Starts from the caller's record, then takes back from the stored one what ties the node to the
  // tree: father, children, level, sort field, visibility and expansion. A caller working from an
  // outdated copy therefore cannot break the links.
  TypeTreeNode LNouveau = ANoeud;
  LNouveau.ChampTri = LStocke.ChampTri;
  LNouveau.Visible = LStocke.Visible;
  LNouveau.NumeroPere = LStocke.NumeroPere;
  LNouveau.EstDeploye = LStocke.EstDeploye;
  LNouveau.Level = LStocke.Level;
  LNouveau.NumerosFils = LStocke.NumerosFils;
  // The old check state is kept on purpose: the change has to pass through CocherNoeud below. For
  // a stored unchecked node given as checked, the record is written unchecked first and then
  // checked by the table.
  LNouveau.Checked = LStocke.Checked;
  LNouveau.AlignAsCheckType = LStocke.AlignAsCheckType;
  LNouveau.GroupIndex = LStocke.GroupIndex;
  // The document is shared by the records' copies: dropping the stored pointer frees the old
  // one once no copy holds it.
  const bool LCocheDifferente = ANoeud.Checked != LStocke.Checked || ANoeud.CheckType != LStocke.CheckType;
  (void)FTable->EcrireNoeud(ANumero, LNouveau);
  // Runs after the write, so the table already knows the new CheckType when it applies the state.
  // The ccConstraints context tells OnNodeChecked that this was not a user action.
  if (LCocheDifferente)
    FTable->CocherNoeud(ANumero, ANoeud.Checked, ccConstraints);
  Redessiner();
}

// The block brings the selection back on the nodes that remain, at their new rows. OnNodeDeleting
// can refuse the deletion through TableSuppression.
void TVnTreeviewListe::SupprimerNoeuds(const TTableauCardinaux& ANumeros)
{
  const bool LOuvert = DebutMiseAJour();
  FTable->SupprimerNoeuds(ANumeros);
  if (LOuvert)
    FinMiseAJour();
}

void TVnTreeviewListe::Vider()
{
  FTable->Vider();
  // The grid's row count is separate from the table's, so it is set again once the table is empty.
  RecompterLignes();
}

// Returns a copy of the record: changing it does nothing to the tree until it is given to
// ModifierNoeud. An unknown number throws, unlike most lookups here, which answer 0 or an empty
// record.
TypeTreeNode TVnTreeviewListe::GetNoeud(uint32_t ANumero) const
{
  TypeTreeNode LNoeud;
  if (!FTable->TrouverNoeud(ANumero, LNoeud))
    throw EExceptionArticleInexistant(FTable, ANumero);
  return LNoeud;
}

// Goes through the nodes one by one, collapsed branches included, and returns the first match, or
// 0 when none matches. A null AData finds the first node without data.
uint32_t TVnTreeviewListe::TrouverNoeudParData(const TObject* AData) const
{
  const TTableauCardinaux LNumeros = FTable->GetTousLesNumeros();
  for (int32_t i = 0; i < LNumeros.Length(); ++i) {
    TypeTreeNode LNoeud;
    if (FTable->TrouverNoeud(LNumeros[i], LNoeud) && LNoeud.Data == AData)
      return LNumeros[i];
  }
  return 0;
}

// Climbs from the father of ANumero, so a node is not its own descendant. DepotPropose relies on
// this to keep a branch from being dropped into itself.
bool TVnTreeviewListe::EstDescendant(uint32_t ANumero, uint32_t AAscendant) const
{
  if (ANumero == 0 || AAscendant == 0 || !FTable->ArticleExiste(ANumero))
    return false;
  // The depth bounds the walk should a link ever loop.
  for (int32_t n = FTable->GetNombreNoeuds(); n >= 0; --n) {
    ANumero = FTable->GetNumeroPere(ANumero);
    if (ANumero == 0)
      return false;
    if (ANumero == AAscendant)
      return true;
  }
  return false;
}

// ---- Selection and view ------------------------------------------------------------------------

int32_t TVnTreeviewListe::LigneDuNoeud(uint32_t ANumero) const
{
  if (ANumero == 0 || !FTable->ArticleExiste(ANumero))
    return -1;
  const int32_t LRang = FTable->GetRangDeNumero(ANumero);
  // Rank 1 is row 0 without a title row and row 1 with one. A node without a rank, such as one
  // inside a collapsed branch, gives -1 like an unknown one.
  return LRang > 0 ? LRang + FixedRows() - 1 : -1;
}

// Selected rows without a node are left out, so the result can be shorter than
// NombreLignesSelectionnees(); ClicBoutonFleche checks both counts for that reason.
std::vector<uint32_t> TVnTreeviewListe::GetNoeudsSelectionnes() const
{
  std::vector<uint32_t> LNoeuds;
  for (int32_t i = 1; i <= NombreLignesSelectionnees(); ++i) {
    const uint32_t LNumero = FTable->GetNumeroDeRang(static_cast<int32_t>(LigneSelectionnee(i)));
    if (LNumero != 0)
      LNoeuds.push_back(LNumero);
  }
  return LNoeuds;
}

// Takes the last entry of the selection, whereas ListeSelection and EditerNoeud take the first;
// the two differ once several rows are selected. Returns 0 when nothing is selected.
uint32_t TVnTreeviewListe::GetNoeudSelectionne() const
{
  const int32_t LNombre = NombreLignesSelectionnees();
  return LNombre > 0 ? FTable->GetNumeroDeRang(static_cast<int32_t>(LigneSelectionnee(LNombre))) : 0;
}

void TVnTreeviewListe::RendreNoeudVisible(uint32_t ANumero)
{
  if (ANumero == 0 || !FTable->ArticleExiste(ANumero))
    return;
  // The ancestors are expanded before the rank is asked for: a node in a collapsed branch has no
  // row to select.
  FTable->DeployerAscendants(ANumero);
  ViderSelection();
  const int32_t LRang = FTable->GetRangDeNumero(ANumero);
  if (LRang > 0) {
    (void)TVnCustomSkinListe::SelectionnerLigne(static_cast<uint32_t>(LRang));
    AfficherSelection();
  }
  Redessiner();
}

// Clears the selection even for 0 or an unknown number, so SelectionnerNoeud(0) empties it.
// OnNodeChange is then not raised here, since no record is found.
void TVnTreeviewListe::SelectionnerNoeud(uint32_t ANumero)
{
  ViderSelection();
  RendreNoeudVisible(ANumero);
  TypeTreeNode LNoeud;
  if (OnNodeChange && FTable->TrouverNoeud(ANumero, LNoeud))
    OnNodeChange(this, ANumero, LNoeud);
  Redessiner();
}

void TVnTreeviewListe::SelectionnerNoeuds(const std::vector<uint32_t>& ANumeros)
{
  ViderSelection();
  for (uint32_t LNumero : ANumeros) {
    // Numbers deleted since the caller noted them are skipped, which lets CreerNoeud hand back an
    // earlier selection without checking it.
    if (LNumero == 0 || !FTable->ArticleExiste(LNumero))
      continue;
    FTable->DeployerAscendants(LNumero);
    const int32_t LRang = FTable->GetRangDeNumero(LNumero);
    if (LRang > 0)
      (void)TVnCustomSkinListe::SelectionnerLigne(static_cast<uint32_t>(LRang));
  }
  Redessiner();
}

void TVnTreeviewListe::DeployerNoeud(uint32_t ANumero, bool ARecursif)
{
  const bool LOuvert = DebutMiseAJour();
  FTable->DeployerNoeud(ANumero, ARecursif);
  if (LOuvert)
    FinMiseAJour();
}

// Does nothing for a node without a box or a disabled one. The new state is the opposite of the
// one read before the call.
void TVnTreeviewListe::BasculerCoche(uint32_t ANumero)
{
  TypeTreeNode LNoeud;
  if (!FTable->TrouverNoeud(ANumero, LNoeud) || LNoeud.CheckType == ncNone || !LNoeud.Enabled)
    return;
  FTable->CocherNoeud(ANumero, !LNoeud.Checked, ccUserAction);
  // Raised once per click or key press, after CocherNoeud has returned and so after the node
  // changes it reports.
  if (OnEndOfCheckConstraints)
    OnEndOfCheckConstraints(this);
  Redessiner();
}

void TVnTreeviewListe::SupprimerSelection()
{
  // The numbers are taken before the deletion, because ranks no longer lead to the same nodes
  // afterwards.
  const std::vector<uint32_t> LNoeuds = GetNoeudsSelectionnes();
  if (LNoeuds.empty())
    return;
  SupprimerNoeuds(TTableauCardinaux(LNoeuds));
  // Whatever the update block left selected becomes the single selection, and OnNodeChange reports
  // it. With nothing left the number is 0 and the selection stays empty.
  SelectionnerNoeud(GetNoeudSelectionne());
}

// Brings the grid to the number of displayed nodes, then sets the heights when they vary. It is
// also the table's refresh hook, so it can run in the middle of a table operation.
void TVnTreeviewListe::RecompterLignes()
{
  const int32_t LLignes = FTable->GetNombreLignesAffichees();
  DefinirNombreLignes(LLignes, false);
  if (!FVariableRowHeight)
    return;
  // Uses the inherited block, not the tree view's own: that one would open and close a block on
  // the table as well, whose refresh hook is this very method.
  const bool LOuvert = TVnCustomSkinListe::DebutMiseAJour();
  for (int32_t LRang = 1; LRang <= LLignes; ++LRang) {
    TypeTreeNode LNoeud;
    // A node of 3 lines over a default of 16 pixels gets 48; a line count of 0 still gets 16,
    // since a row must stay visible.
    const int32_t LHauteur = FTable->TrouverNoeud(FTable->GetNumeroDeRang(LRang), LNoeud)
      ? DefaultRowHeight() * std::max<int32_t>(1, LNoeud.NombreLignes)
      : DefaultRowHeight();
    // Turns the rank into a grid row: with one title row, rank 1 is row 1.
    SetRowHeights(LRang + FixedRows() - 1, LHauteur);
  }
  if (LOuvert)
    TVnCustomSkinListe::FinMiseAJour();
}

// Skips the repaint while the table is in an update block, when ranks and rows may not agree yet.
void TVnTreeviewListe::Redessiner()
{
  if (FTable && !FTable->EstEnMiseAJour())
    Invalidate();
}

// ---- Update blocks -----------------------------------------------------------------------------

bool TVnTreeviewListe::DebutMiseAJour()
{
  // A nested block is opened too: each caller closes its own, only the outermost acts.
  if (++FProfondeurMiseAJour > 1)
    return true;
  (void)TVnCustomSkinListe::DebutMiseAJour();
  // Node numbers are kept, not rows, because the rows may move before the block closes. They are
  // read now, while the ranks still match the grid's selected rows.
  FSelectionMemorisee = {};
  if (FTable->DebutMiseAJour())
    for (uint32_t LNumero : GetNoeudsSelectionnes())
      (void)FSelectionMemorisee.Inclure(LNumero);
  return true;
}

void TVnTreeviewListe::FinMiseAJour()
{
  // A close without an opening is ignored, and an inner close only lowers the depth. With two
  // nested blocks the depth goes from 2 to 1 without effect, then from 1 to 0, where the work
  // below is done.
  if (FProfondeurMiseAJour == 0 || --FProfondeurMiseAJour > 0)
    return;
  // The table closes first so that the ranks asked for below are the final ones. The inherited
  // block closes last, so the selection is rebuilt while the grid is still held.
  if (FTable->FinMiseAJour() && FSelectionMemorisee.Count() > 0) {
    // Rows moved during the block: the same nodes are selected again where they now stand.
    ViderSelection();
    for (int32_t i = 0; i < FSelectionMemorisee.Count(); ++i) {
      const uint32_t LNumero = FSelectionMemorisee[i];
      // A node that was deleted, or that has no rank any more, simply drops out of the selection.
      const int32_t LRang = FTable->ArticleExiste(LNumero) ? FTable->GetRangDeNumero(LNumero) : 0;
      if (LRang > 0)
        (void)TVnCustomSkinListe::SelectionnerLigne(static_cast<uint32_t>(LRang));
    }
    FSelectionMemorisee = {};
  }
  TVnCustomSkinListe::FinMiseAJour();
}

// ---- Hooks of the table and events of the list -------------------------------------------------

void TVnTreeviewListe::TableDeploiement(TObject*, uint32_t ANumero, const TypeTreeNode& ANode, bool& AAccept)
{
  if (OnNodeExpanding)
    OnNodeExpanding(this, ANumero, ANode, AAccept);
}

void TVnTreeviewListe::TableRepliement(TObject*, uint32_t ANumero, const TypeTreeNode& ANode, bool& AAccept)
{
  if (OnNodeCollapsing)
    OnNodeCollapsing(this, ANumero, ANode, AAccept);
}

void TVnTreeviewListe::TableCoche(TObject*, uint32_t ANumero, const TypeTreeNode& ANode, TypeCheckContext AContext)
{
  if (OnNodeChecked)
    OnNodeChecked(this, ANumero, ANode, AContext);
}

void TVnTreeviewListe::TableSuppression(TObject*, const TTableauCardinaux& ANumeros, bool& AAccept)
{
  // Deletion is accepted unless the screen refuses it. The expand and collapse hooks above instead
  // leave AAccept as the table set it.
  AAccept = true;
  if (OnNodeDeleting)
    OnNodeDeleting(this, ANumeros, AAccept);
}

// Reports the first selected entry. An emptied selection is reported too, as number 0 with a blank
// record, so handlers must expect 0.
void TVnTreeviewListe::ListeSelection(TObject*)
{
  if (!OnNodeChange)
    return;
  const uint32_t LNumero = NombreLignesSelectionnees() > 0 ? FTable->GetNumeroDeRang(static_cast<int32_t>(LigneSelectionnee(1))) : 0;
  TypeTreeNode LNoeud;
  if (LNumero == 0 || !FTable->TrouverNoeud(LNumero, LNoeud))
    LNoeud = TypeTreeNode{};
  OnNodeChange(this, LNumero, LNoeud);
}

namespace
{
// Function keys have consecutive virtual key codes: F1 is 0x70 and F2 is 0x71.
constexpr WPARAM cToucheF2 = VK_F1 + 1;
}  // namespace

// Space toggles the first selected node's box, the numeric pad's plus creates a node and F2 edits
// the caption, the last two when the list allows it. AKey is not changed.
void TVnTreeviewListe::ListeTouche(TObject*, WPARAM& AKey, TShiftState)
{
  if (AKey == VK_SPACE) {
    const std::vector<uint32_t> LNoeuds = GetNoeudsSelectionnes();
    if (!LNoeuds.empty())
      BasculerCoche(LNoeuds.front());
  } else if (AKey == VK_ADD && GetActiverCreation())
    (void)CreerNoeud();
  else if (AKey == cToucheF2 && GetActiverEdition())
    EditerNoeud();
}

// Adds an empty node under the selected one, opens its caption for entry and keeps it if the entry
// is stored. Otherwise the node is removed, the former selection returns and the result is 0.
// While the entry runs, CreationEditee stands in for the screen's OnNodeEdited and notes whether
// the caption was stored.
uint32_t TVnTreeviewListe::CreerNoeud()
{
  const std::vector<uint32_t> LAvant = GetNoeudsSelectionnes();
  const uint32_t LPere = GetNoeudSelectionne();
  const uint32_t LNumero = FTable->AjouterFils(LPere, 2, DefaultTreeNode("", nullptr));
  if (LNumero == 0)
    return 0;
  // A collapsed father would leave the new node without a row, and so without a cell to edit.
  if (LPere != 0)
    DeployerNoeud(LPere, false);
  ViderSelection();
  const int32_t LLigne = LigneDuNoeud(LNumero);
  if (LLigne >= 0) {
    (void)TVnCustomSkinListe::SelectionnerLigne(static_cast<uint32_t>(LLigne - FixedRows() + 1));
    AfficherSelection();
  }

  // Only a stored entry counts as validated: an abandoned one, one the screen refused, or no
  // entry at all leave no empty node behind. The entry runs even when the list does not offer
  // the edition of existing captions.
  const bool LAvaitModification = GetKltOptions().Contient(AvecModification);
  // The screen's handler is set aside, not lost: CreationEditee calls it and TFinCreation puts it
  // back.
  FOnNodeEditedEcran = OnNodeEdited;
  OnNodeEdited = TProcNodeEvent(this, &TVnTreeviewListe::CreationEditee);
  FNoeudCree = LNumero;
  FCreationValidee = false;
  // Restores the handler and the edit option from its destructor, so they return to their former
  // state whether the entry ends normally or throws. FCreationValidee is left alone because it is
  // read afterwards.
  struct TFinCreation
  {
    TVnTreeviewListe* Arbre;
    bool AvaitModification;
    ~TFinCreation()
    {
      Arbre->OnNodeEdited = Arbre->FOnNodeEditedEcran;
      Arbre->FOnNodeEditedEcran = nullptr;
      Arbre->FNoeudCree = 0;
      Arbre->ChangerOption(AvecModification, AvaitModification);
    }
  };
  auto LRetirer = [&] {
    // The screen may have deleted the node itself during the entry, hence the test.
    if (FTable->ArticleExiste(LNumero))
      SupprimerNoeuds(TTableauCardinaux(std::vector<uint32_t>{LNumero}));
    SelectionnerNoeuds(LAvant);
  };
  try {
    // Lives inside the try block so that it is destroyed before the catch body or the test below
    // runs. The screen's own handler is thus back in place when the node is removed or selected.
    TFinCreation LFin{this, LAvaitModification};
    ChangerOption(AvecModification, true);
    // The entry must be over when this returns, since its outcome is read just below. Without a
    // row no entry opens, and the node is removed as not validated.
    if (LLigne >= 0)
      (void)Grille()->EditerCellule({FixedCols(), LLigne});
  } catch (...) {
    LRetirer();
    // The exception goes on to the caller once the half-made node is gone.
    throw;
  }
  if (FCreationValidee && FTable->ArticleExiste(LNumero)) {
    SelectionnerNoeud(LNumero);
    return LNumero;
  }
  LRetirer();
  return 0;
}

void TVnTreeviewListe::CreationEditee(TObject* ASender, uint32_t ANumero, const TypeTreeNode& ANode)
{
  // Compares numbers because another node's edition may be reported during the entry; that one
  // must not validate the new node.
  if (ANumero == FNoeudCree)
    FCreationValidee = true;
  if (FOnNodeEditedEcran)
    FOnNodeEditedEcran(ASender, ANumero, ANode);
}

// ---- Pictures of the nodes ----------------------------------------------------------------------

bool TVnTreeviewListe::GlypheDIndex(int32_t AIndex, TypeInfoChar& AGlyphe) const
{
  // An index outside the list gives false and leaves AGlyphe as it was. The negative case is ruled
  // out before the conversion to an unsigned size.
  if (AIndex < 0 || static_cast<size_t>(AIndex) >= FGlyphes.size())
    return false;
  AGlyphe = FGlyphes[static_cast<size_t>(AIndex)];
  return true;
}

TVnPngImage* TVnTreeviewListe::ImageDIndex(int32_t AIndex) const
{
  // An empty entry counts as no picture, like an index out of range: callers get nullptr and must
  // test for it.
  if (AIndex < 0 || static_cast<size_t>(AIndex) >= FImages.size() || FImages[static_cast<size_t>(AIndex)].empty())
    return nullptr;
  return ImageEnCache(FImages[static_cast<size_t>(AIndex)]);
}

void TVnTreeviewListe::EditerNoeud()
{
  if (NombreLignesSelectionnees() == 0)
    return;
  const int32_t LLigne = static_cast<int32_t>(LigneSelectionnee(1)) + FixedRows() - 1;
  (void)Grille()->EditerCellule({FixedCols(), LLigne});
  // Brings the keyboard back to the grid after the entry, provided the grid can take the focus.
  if (Grille()->CanFocus())
    Grille()->SetFocus();
}

// ---- Dragging nodes ---------------------------------------------------------------------------

TypeDepotNoeud TVnTreeviewListe::DepotPropose(uint32_t AOrigine, uint32_t ADestination, bool AMoitieLointaine) const
{
  TypeTreeNode LCible;
  // Refuses a node dropped on itself, an unknown node, and a target inside the dragged branch,
  // which would make the branch its own ancestor.
  if (AOrigine == 0 || AOrigine == ADestination || !FTable->ArticleExiste(AOrigine) || !FTable->TrouverNoeud(ADestination, LCible) ||
      EstDescendant(ADestination, AOrigine))
    return TypeDepotNoeud::Refuse;
  const bool LDedans = LCible.ActionDrop.Contient(adDropIn);
  const bool LPosition = LCible.ActionDrop.Contient(adMovePos);
  // The line lies on the side the node arrives at: below the target when it comes from above,
  // above it when it comes from below.
  const bool LOrigineAuDessus = FTable->GetRangDeNumero(AOrigine) < FTable->GetRangDeNumero(ADestination);
  const TypeDepotNoeud LLigne = LOrigineAuDessus ? TypeDepotNoeud::LigneDessous : TypeDepotNoeud::LigneDessus;
  // When the target takes both kinds of drop, the half of the row decides. Dragging from rank 2 to
  // rank 5, the lower half gives LigneDessous and the upper half gives Dedans.
  if (LDedans && LPosition)
    return AMoitieLointaine ? LLigne : TypeDepotNoeud::Dedans;
  if (LDedans)
    return TypeDepotNoeud::Dedans;
  return LPosition ? LLigne : TypeDepotNoeud::Refuse;
}

// ---- The panel's operations --------------------------------------------------------------------

TypeNodeInfo TVnTreeviewListe::InfoNoeud(uint32_t ANumero) const
{
  TypeNodeInfo LInfo;
  // An absent node gives a blank record; DoDropInfos recognises it by its number 0.
  if (ANumero == 0 || !FTable->TrouverNoeud(ANumero, LInfo.Node))
    return {};
  LInfo.Numero = ANumero;
  // The table answers -1 for a top-level node; its place among the root's children is wanted.
  LInfo.Index = LInfo.Node.NumeroPere == 0 ? FTable->GetRacine().NumerosFils.Rechercher(ANumero) : FTable->GetPositionDansPere(ANumero);
  // The rank counted from 0: the first displayed node has 0, and a rank of 0 gives -1.
  LInfo.AbsoluteIndex = FTable->GetRangDeNumero(ANumero) - 1;
  return LInfo;
}

// Tag 1 moves the node down among its siblings, any other tag moves it up. It acts on a single
// selected node, and the inherited handling follows in every case.
void TVnTreeviewListe::ClicBoutonFleche(intptr_t ATag)
{
  const std::vector<uint32_t> LNoeuds = GetNoeudsSelectionnes();
  if (NombreLignesSelectionnees() == 1 && LNoeuds.size() == 1) {
    const uint32_t LNumero = LNoeuds.front();
    bool LAccepte = true;
    // The screen is asked when there is a sibling on that side to change places with; without one,
    // MonterDescendre alone decides.
    if (OnNodeUpDown) {
      const uint32_t LFrere = ATag == 1 ? FTable->GetFrereSuivant(LNumero) : FTable->GetFrerePrecedent(LNumero);
      if (LFrere != 0)
        OnNodeUpDown(this, InfoNoeud(LNumero), InfoNoeud(LFrere), LAccepte);
    }
    if (LAccepte && FTable->MonterDescendre(LNumero, ATag == 1 ? 1 : -1)) {
      // The selection is held by row, so it has to follow the node to its new rank.
      ViderSelection();
      const int32_t LRang = FTable->GetRangDeNumero(LNumero);
      if (LRang > 0)
        (void)TVnCustomSkinListe::SelectionnerLigne(static_cast<uint32_t>(LRang));
    }
  }
  TVnCustomSkinListe::ClicBoutonFleche(ATag);
}

// Returns true on every path, so the answer here stands. A screen's OnNodeAcceptUpDown replaces
// the table's answer entirely; otherwise the arrows stay off unless exactly one node is selected.
bool TVnTreeviewListe::SurUpdateEtatBoutonsFlechesHandled(bool& ABas, bool& AHaut)
{
  ABas = AHaut = false;
  if (!FTable)
    return true;
  const std::vector<uint32_t> LNoeuds = GetNoeudsSelectionnes();
  if (OnNodeAcceptUpDown) {
    OnNodeAcceptUpDown(this, TTableauCardinaux(LNoeuds), ABas, AHaut);
    return true;
  }
  if (NombreLignesSelectionnees() == 1 && LNoeuds.size() == 1)
    FTable->EtatMonterDescendre(LNoeuds.front(), ABas, AHaut);
  return true;
}

void TVnTreeviewListe::MettreAJourEtatBoutons()
{
  // The inherited update comes first, then the bin and pencil states are overwritten with the
  // tree's own rules. The scroll bar that holds the buttons may not exist yet.
  TVnCustomSkinListe::MettreAJourEtatBoutons();
  if (!AscenseurV() || !FTable)
    return;
  const bool LSelection = NombreLignesSelectionnees() > 0;
  bool LSuppression = LSelection;
  // Asked with a selection only, since it receives the grid cell of the first selected row: entry
  // 3 under one title row is row 3.
  if (SurRequeteSuppression && LSelection)
    LSuppression = SurRequeteSuppression(this, TListCoord{FixedCols(), static_cast<int32_t>(LigneSelectionnee(1)) + FixedRows() - 1});
  AscenseurV()->BoutonInterne(bPoubelle)->SetEnabled(LSuppression);
  AscenseurV()->BoutonInterne(bCrayon)->SetEnabled(LSelection);
}

void TVnTreeviewListe::AppliquerCouleursGrille(TJeuxCouleurs& ACouleursTitre, TJeuxCouleurs& ACouleursCellules)
{
  // The list must hold at least two sets: at(1) throws with fewer, and back() needs a list that is
  // not empty.
  const std::vector<TJeuxCouleurs> LJeux = ListeJeuxCouleurs();
  // The built-in sets: the second is the neutral one, the last the dark one.
  const TColor LCouleur = ModeSombreActif() ? LJeux.back().CouleurClaire : LJeux.at(1).CouleurClaire;
  // The four shades of both sets become one colour, so title and cells are painted flat and alike.
  for (TJeuxCouleurs* LJeu : {&ACouleursTitre, &ACouleursCellules})
    LJeu->CouleurClaire = LJeu->CouleurMoyen = LJeu->CouleurFoncee = LJeu->CouleurSombre = LCouleur;
}

void TVnTreeviewListe::DoDeploiement(bool ADeployer, uint32_t AArticle)
{
  // The inherited call goes first, so the record read below and given to the event shows the node
  // as it stands after it.
  TVnCustomSkinListe::DoDeploiement(ADeployer, AArticle);
  const TProcNodeEvent& LEvenement = ADeployer ? OnNodeExpanded : OnNodeCollapsed;
  if (!LEvenement)
    return;
  TypeTreeNode LNoeud;
  if (AArticle == 0 || !FTable->TrouverNoeud(AArticle, LNoeud))
    LNoeud = TypeTreeNode{};
  LEvenement(this, AArticle, LNoeud);
}

// ---- Pointer ----------------------------------------------------------------------------------

void TVnTreeviewListe::GrilleAvantMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
  // Notes whether the press falls on the node that is already selected, so that GrilleMouseUp can
  // take it for a request to edit. Double clicks and other buttons clear the mark.
  TVnCustomSkinListe::GrilleAvantMouseDown(Button, Shift, X, Y);
  FSecondClic = false;
  if (Button != mbLeft || Shift.Contient(ssDouble))
    return;
  const TListCoord LCellule = Grille()->MouseCoord(X, Y);
  // Row to rank: row 3 is rank 4 without a title row and rank 3 with one. Title rows and the space
  // outside the rows give no node.
  const int32_t LRang = LCellule.Y - FixedRows() + 1;
  const uint32_t LNumero = LCellule.Y >= FixedRows() && LRang >= 1 ? FTable->GetNumeroDeRang(LRang) : 0;
  FSecondClic = LNumero != 0 && LNumero == GetNoeudSelectionne();
}

void TVnTreeviewListe::GrilleMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
  TVnCustomSkinListe::GrilleMouseUp(Button, Shift, X, Y);
  const TListCoord LCellule = Grille()->MouseCoord(X, Y);
  const int32_t LRang = LCellule.Y - FixedRows() + 1;
  const uint32_t LNumero = LCellule.Y >= FixedRows() && LRang >= 1 ? FTable->GetNumeroDeRang(LRang) : 0;
  TypeTreeNode LNoeud;
  TypeInfoCumul LCumul;
  // Disabled nodes react neither on the box nor on the caption.
  if (LNumero == 0 || !FTable->TrouverNoeud(LNumero, LNoeud) || !LNoeud.Enabled || !FTable->GetInfoCumul(LNumero, LCumul))
    return;
  const int32_t x = Grille()->CellRect(LCellule.X, LCellule.Y).Left + Grille()->DecalageTexteCumul(LCumul);
  // The check zone is a square as wide as the default row height, even on a taller row. With the
  // text at x = 40 and a height of 16, the box takes 40 to 55 and the caption starts at 56;
  // without a box it starts at 40.
  const int32_t h = DefaultRowHeight();
  const bool LAvecCoche = LNoeud.CheckType != ncNone;
  if (LAvecCoche && X >= x && X < x + h) {
    bool LAccepte = true;
    if (OnNodeChecking)
      OnNodeChecking(this, LNumero, LNoeud, LAccepte);
    if (LAccepte)
      BasculerCoche(LNumero);
    // A click on the box ends here even when OnNodeChecking refused it, so it cannot open the
    // caption's entry.
    return;
  }
  if (FSecondClic && X >= (LAvecCoche ? x + h : x)) {
    // The mark is cleared before the entry opens, so that one press opens at most one entry.
    FSecondClic = false;
    (void)Grille()->EditerCellule(LCellule);
  }
}

// ---- Hints -------------------------------------------------------------------------------------

void TVnTreeviewListe::SetOnNodeAccederHint(const TProcNodeStringEvent& A)
{
  // The list's hint hook is connected from the first time the screen sets this event; before that
  // the tree view does not step in.
  FOnNodeAccederHint = A;
  SurAccederHint = TEvenementAccederHint(this, &TVnTreeviewListe::ListeAccederHint);
}

void TVnTreeviewListe::SetOnNodeForcerHint(const TProcAcceptNodeEvent& A)
{
  FOnNodeForcerHint = A;
  SurForcerHint = TEvenementForcerHint(this, &TVnTreeviewListe::ListeForcerHint);
}

// ALigne is already a rank counted from 1, not a grid row, so FixedRows() plays no part. The
// caption is the starting text, which the screen's handler may rewrite.
std::string TVnTreeviewListe::ListeAccederHint(TObject*, int32_t, int32_t ALigne, const std::string&, int32_t&)
{
  const uint32_t LNumero = ALigne > 0 ? FTable->GetNumeroDeRang(ALigne) : 0;
  TypeTreeNode LNoeud;
  if (LNumero == 0 || !FTable->TrouverNoeud(LNumero, LNoeud))
    return {};
  std::string LTexte = LNoeud.Caption;
  if (FOnNodeAccederHint)
    FOnNodeAccederHint(this, LNumero, LNoeud, LTexte);
  return LTexte;
}

bool TVnTreeviewListe::ListeForcerHint(TObject*, int32_t ALigne, const std::string&)
{
  const uint32_t LNumero = ALigne > 0 ? FTable->GetNumeroDeRang(ALigne) : 0;
  TypeTreeNode LNoeud;
  // Without a handler, or for a row without a node, the hint is not forced.
  bool LForcer = false;
  if (FOnNodeForcerHint && LNumero != 0 && FTable->TrouverNoeud(LNumero, LNoeud))
    FOnNodeForcerHint(this, LNumero, LNoeud, LForcer);
  return LForcer;
}

// ---- Dragging nodes: the panel's drag operations ----------------------------------------------

uint32_t TVnTreeviewListe::NoeudDeLigne(int32_t ALigne) const
{
  // Rows of the title and rows outside the grid give 0. With one title row and RowCount() at 6,
  // rows 1 to 5 are ranks 1 to 5.
  if (!FTable || ALigne < FixedRows() || ALigne >= RowCount())
    return 0;
  return FTable->GetNumeroDeRang(ALigne - FixedRows() + 1);
}

// Prepares the drag for the node of the pressed row; false means that no drag starts. The node's
// record is taken now and travels with the drag, so a receiving tree view can read it through
// NoeudGlisse.
bool TVnTreeviewListe::DoDragCreate(const TListCoord& AOrigin, TDragControlVarne*)
{
  const uint32_t LNumero = NoeudDeLigne(AOrigin.Y);
  if (LNumero == 0)
    return false;
  FDrag.reset();
  const TypeNodeInfo LOrigine = InfoNoeud(LNumero);
  auto LDrag = std::make_unique<TDragControlVarne>(Grille(), dlaChangerPosition);
  LDrag->DicoExtensions().AjouterExtension(ITreeviewDragInfo::IID,
                                           IPtr<IInterface>(static_cast<ITreeviewDragInfo*>(Creer<TTreeViewDragInfo>(LOrigine))));
  LDrag->Title = LOrigine.Node.Caption;
  if (OnDragCreate) {
    TDragControlVarne* LPropose = LDrag.get();
    const bool LDemarre = OnDragCreate(this, LOrigine, LPropose);
    // The screen may put its own drag in place of the proposed one. The tree view then owns the
    // new object and the proposed one is freed here; a null replacement counts as a refusal.
    if (LPropose != LDrag.get())
      LDrag.reset(LPropose);
    if (!LDemarre || !LDrag) {
      LDrag.reset();
      return false;
    }
  }
  FDrag = std::move(LDrag);
  return true;
}

// Runs while a drag passes over the rows and settles the look, the overlay line, the hint and the
// acceptance. The overlay line also matters later: DoDropInfos reads it to tell a drop inside the
// target from one beside it.
void TVnTreeviewListe::DoDragInfos(TDragControlVarne* ADragInfos, TDragState AState, const TListCoord& AOrigin,
                                   const TListCoord& ADestination)
{
  if (!ADragInfos)
    return;
  const uint32_t LDestination = NoeudDeLigne(ADestination.Y);
  TypeNodeInfo LOrigine;
  const bool LAvecNoeud = NoeudGlisse(ADragInfos, LOrigine);
  const bool LDeCetteGrille = ADragInfos->Control() == Grille() || ADragInfos->Control() == this;
  if (!LDeCetteGrille) {
    TypeTreeNode LCible;
    // For a drag from another control the tree view only marks the row, and only if its target
    // takes exactly both kinds of drop; the rest is up to the screen's handler.
    if (FTable->TrouverNoeud(LDestination, LCible) && LCible.ActionDrop == TypeActionDrop{adDropIn, adMovePos})
      ADragInfos->OverlayLine = dlpInside;
    if (OnDragInfos)
      OnDragInfos(this, ADragInfos, AState, LAvecNoeud ? LOrigine : TypeNodeInfo{}, InfoNoeud(LDestination));
    return;
  }

  const uint32_t LOrigineLigne = NoeudDeLigne(AOrigin.Y);
  // A first answer based on rows alone, which stands for a drag that carries no node; the node
  // rules below replace it.
  if (LOrigineLigne != 0 && LDestination != 0) {
    ADragInfos->SetAcceptDrag(AOrigin.Y != ADestination.Y);
    ADragInfos->HintParDefaut();
  }
  if (LAvecNoeud && LDestination != 0) {
    // The pointer's place on the target row is the cursor's: the panel's drag names cells only.
    const TRect LRect = Grille()->CellRect(FixedCols(), ADestination.Y);
    const TPoint LPointeur = Grille()->ScreenToClient(GetCursorPos());
    const bool LOrigineAuDessus = FTable->GetRangDeNumero(LOrigine.Numero) < FTable->GetRangDeNumero(LDestination);
    const int32_t LMilieu = LRect.Top + LRect.Height() / 2;
    // The far half is the one away from the origin. On a row from 100 to 116 the middle is 108: a
    // pointer at 110 is in the far half when coming from above, and one at 103 when coming from
    // below.
    const bool LMoitieLointaine = LOrigineAuDessus ? LPointeur.Y >= LMilieu : LPointeur.Y < LMilieu;
    const bool LMemeNoeud = LOrigine.Numero == LDestination;
    const TypeDepotNoeud LDepot = LMemeNoeud ? TypeDepotNoeud::Refuse : DepotPropose(LOrigine.Numero, LDestination, LMoitieLointaine);
    ADragInfos->OverlayRect = LRect;
    switch (LDepot) {
      case TypeDepotNoeud::Dedans:
        ADragInfos->SetLookDragAction(dlaInsererDedans);
        ADragInfos->OverlayLine = dlpInside;
        ADragInfos->SetAcceptDrag(true);
        ADragInfos->HintParDefaut();
        break;
      case TypeDepotNoeud::LigneDessous:
      case TypeDepotNoeud::LigneDessus:
        ADragInfos->SetLookDragAction(dlaChangerPosition);
        ADragInfos->OverlayLine = LDepot == TypeDepotNoeud::LigneDessous ? dlpBottom : dlpTop;
        ADragInfos->SetAcceptDrag(true);
        ADragInfos->HintParDefaut();
        break;
      case TypeDepotNoeud::Refuse:
        ADragInfos->OverlayLine = dlpNone;
        ADragInfos->SetAcceptDrag(false);
        // Over its own row the drag simply goes nowhere; elsewhere the refusal says why.
        if (!LMemeNoeud) {
          ADragInfos->SetLookDragAction(dlaDeplacement);
          ADragInfos->Hint = VnTreeviewListe_RS_ActionImpossible.Texte();
        }
        break;
    }
  }
  // Called last so that the screen sees the tree view's choice and can change it on the drag.
  if (OnDragInfos)
    OnDragInfos(this, ADragInfos, AState, LAvecNoeud ? LOrigine : InfoNoeud(LOrigineLigne), InfoNoeud(LDestination));
}

// Carries out the drop of a node within this tree, after asking the screen. The kind comes from
// the overlay line left by DoDragInfos and from the direction of the move.
void TVnTreeviewListe::DoDropInfos(TDragControlVarne* ADragInfos, TDropTargetInfo ATargetInfo, const TListCoord& AOrigin,
                                   const TListCoord& ADestination)
{
  if (!ADragInfos)
    return;
  TypeNodeInfo LOrigine;
  const bool LAvecNoeud = NoeudGlisse(ADragInfos, LOrigine);
  const bool LDeCetteGrille = ADragInfos->Control() == Grille() || ADragInfos->Control() == this;
  TypeNodeInfo LDestination = InfoNoeud(NoeudDeLigne(ADestination.Y));
  const uint32_t LOrigineLigne = NoeudDeLigne(AOrigin.Y);
  // A drop from another control goes to the screen's handler and moves nothing here; a drop on the
  // same row or on no node ends without a move.
  if (!LDeCetteGrille || AOrigin.Y == ADestination.Y || LOrigineLigne == 0 || LDestination.Numero == 0) {
    if (!LDeCetteGrille && OnDropInfos) {
      TypeDropKind LGenre = ADragInfos->OverlayLine == dlpInside ? dkInside : dkBottom;
      bool LAccepte = true;
      OnDropInfos(this, ADragInfos, ATargetInfo, LAvecNoeud ? LOrigine : TypeNodeInfo{}, LDestination, LGenre, LAccepte);
    }
    return;
  }
  // A drag without node information falls back on the node of the row where it began.
  if (!LAvecNoeud)
    LOrigine = InfoNoeud(LOrigineLigne);
  // Without the inside mark the direction decides: from row 2 to row 5 gives dkBottom, from row 5
  // to row 2 gives dkUp.
  TypeDropKind LGenre = ADragInfos->OverlayLine == dlpInside ? dkInside : ADestination.Y > AOrigin.Y ? dkBottom : dkUp;
  bool LAccepte = true;
  if (OnDropInfos)
    OnDropInfos(this, ADragInfos, ATargetInfo, LOrigine, LDestination, LGenre, LAccepte);
  if (!LAccepte || !FTable->DeplacerNoeud(LOrigine.Numero, LDestination.Numero, LGenre))
    return;
  // The move changes the ranks, so the old row selection is dropped and the rank is read again. It
  // can be missing if the node landed inside a collapsed one, and then nothing is selected.
  ViderSelection();
  const int32_t LRang = FTable->GetRangDeNumero(LOrigine.Numero);
  if (LRang > 0)
    (void)TVnCustomSkinListe::SelectionnerLigne(static_cast<uint32_t>(LRang));
  // The node has new siblings, so the states of the buttons are worked out again.
  MettreAJourEtatBoutons();
  Redessiner();
}
