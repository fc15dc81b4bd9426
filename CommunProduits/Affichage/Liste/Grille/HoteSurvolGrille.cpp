// The grid's side of the hover: the faces TSurvolGrille reads the grid through, made for each
// move, and the move handed to it.

#include <algorithm>
#include <utility>

#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Liste/Grille/SurvolGrille.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"

namespace
{
bool EstGenreOverlay(TypeDrawCtrlKind AGenre) { return AGenre == dckInnerCellsOverlay || AGenre == dckFixedCellsOverlay; }
}  // namespace

// One object answers for the drawing, the controls and the cells, and keeps nothing but a
// reference to the grid. It lives for a single move, so a drawing that may run later must capture
// the grid itself, never this object.
class TVarneListe::THoteSurvol final : public IOverlaySurvol, public IControlesSurvol, public ICellulesSurvol
{
public:
  explicit THoteSurvol(TVarneListe& AGrille) : G(AGrille) {}

  // IOverlaySurvol
  void Dessiner(std::function<void(TCanvas&)> ADessin) override { G.DessinerSurFenetre(std::move(ADessin)); }
  void Voiler(const TRect& ARect) override { G.VoileSurFenetre(ARect); }
  void Effacer() override { G.EffacerSurimpression(); }
  void Presenter() override { G.PresenterImage(); }
  void Recopier() override { G.RecopierImage(); }
  void SurveillerSortie() override { G.SurveillerSortie(); }
  bool Surimpression() const override { return G.FSurimpression; }
  // Expects at least one drawing in FDessinsSurvol. The caller supplies the value FSurimpression
  // is to have once the last drawing is gone.
  void AnnulerDernierDessin(bool ASurimpression) override
  {
    G.FDessinsSurvol.pop_back();
    G.FSurimpression = ASurimpression;
  }
  void DiffererCopies() override
  {
    // Opens a group of copies, with no request left over from before; TerminerCopiesDifferees
    // closes it.
    G.FSurvolDiffere = true;
    G.FSurvolEnAttente = false;
  }
  void TerminerCopiesDifferees() override
  {
    G.FSurvolDiffere = false;
    // The request is a flag, not a count: however often it was raised in the group, one copy is
    // made. It is cleared before the copy, so a second call does not copy again.
    if (std::exchange(G.FSurvolEnAttente, false))
      G.RecopierImage();
  }

  // IControlesSurvol
  TDrawControl* ControleAuPoint(int32_t AX, int32_t AY, TypeCadran ACadran, int32_t AMode) override
  {
    return G.ControleAuPoint(AX, AY, ACadran, AMode, false);
  }
  bool EstControleDeGrille(const TDrawControl* AControle) const override
  {
    // The control is only compared by address with the entries of each list and never read
    // through.
    return std::any_of(G.FDrawControls.begin(), G.FDrawControls.end(),
                       [&](const auto& l) { return std::find(l.begin(), l.end(), AControle) != l.end(); });
  }
  std::vector<TDrawControl*> ControlesOverlay() const override
  {
    // A new list of borrowed pointers at each call: the controls still belong to the grid, and
    // empty entries are left out.
    std::vector<TDrawControl*> LControles;
    for (const auto& l : G.FDrawControls)
      for (TDrawControl* c : l)
        if (c && EstGenreOverlay(G.GenreDrawControl(c)))
          LControles.push_back(c);
    return LControles;
  }
  void SurvolerControlesOverlay(const TPoint& APoint) override { G.SurvolControlesOverlay(APoint); }
  TSize TailleCaractere() const override { return G.FTailleCaractere; }
  void DefinirCurseur(TCursor ACurseur) override { G.SetCursor(ACurseur); }
  TCursor CurseurNormal() const override { return G.FNormalCursor; }

  // ICellulesSurvol
  TListCoord CelluleAuPoint(int32_t AX, int32_t AY) override { return G.MouseCoord(AX, AY); }
  void Axes(TListKltDrawInfo& AAxes) override { G.CalculerAxes(AAxes); }
  TRect RectCellule(int32_t ACol, int32_t ARow, const TListKltDrawInfo& AAxes) override { return G.CellRectAvecAxes(ACol, ARow, AAxes); }
  bool DebutFusion(TListCoord& ACellule) override
  {
    TRect LFusion;
    // The first argument tells whether the cell lies in the fixed columns. The span's rectangle is
    // of no use here and is dropped.
    return G.RectFusion(ACellule.X < G.FFixedCols, ACellule, LFusion);
  }
  THtmlInLine* SaisieHtmlAuPoint(int32_t AX, int32_t AY) override { return G.SaisieHtmlAuPoint(AX, AY); }
  int32_t FixedRows() const override { return G.FFixedRows; }
  int32_t LargeurTraits() const override { return G.FListLineWidth; }
  TColor CouleurSelection() const override { return G.CouleurCadreSelection(); }
  TColor CouleurFoncee() const override { return G.GetJeuCouleurs().CouleurFoncee; }
  bool ModificationAutorisee() const override { return G.FKltOptions.Contient(AvecModification); }
  bool InfosCumulLigne(int32_t ARow, TypeInfoCumul& ACumul) override { return G.InfosCumulLigne(ARow, ACumul); }
  bool ArticleAvecFils(uint32_t AArticle) override { return G.ArticleAvecFils(AArticle); }
  bool EstSurFlecheCumul(const TypeInfoCumul& ACumul, int32_t AX) override { return G.EstSurFlecheCumul(ACumul, AX); }
  int32_t IndentationCumul(const TypeInfoCumul& ACumul, bool AAvecMarge) override { return G.IndentationCumul(ACumul, AAvecMarge); }
  int32_t DecalageTexteCumul(const TypeInfoCumul& ACumul) override { return G.DecalageTexteCumul(ACumul); }
  int32_t BoutonCumulEn(const TypeInfoCumul& ACumul, int32_t AX, TypeBoutonCumul& AGenre) override
  {
    return G.BoutonCumulEn(ACumul, AX, AGenre);
  }
  int32_t TailleBoutonCumul() override { return G.TailleBoutonCumul(); }
  std::function<void(TCanvas&)> DessinFlecheCumul(uint32_t AArticle, const TRect& ARangee, const TypeInfoCumul& ACumul) override
  {
    // The closure holds the grid and its own copies of the rectangle and of the cumul, since this
    // host and the caller's references may be gone when it runs. The grid must outlive it.
    TVarneListe* g = &G;
    return
      [g, AArticle, ARangee, ACumul](TCanvas& c) { (void)g->DessinerFlecheCumul(c, AArticle, ARangee, ACumul, TListKltDrawState{}, true); };
  }
  std::function<void(TCanvas&)> DessinBoutonCumul(const TRect& ABouton, const TypeInfoCumul& ACumul, TypeBoutonCumul AGenre) override
  {
    TVarneListe* g = &G;
    // The final true asks for the highlighted look: the other palette colour and the glyph drawn
    // twice, one pixel apart.
    return [g, ABouton, ACumul, AGenre](TCanvas& c) { g->DessinerBoutonCumul(c, ABouton, ACumul, TListKltDrawState{}, AGenre, true); };
  }
  TTitreSurvol InfosTitre(int32_t ACol) override;
  int32_t TailleMarqueur(const TRect& ARect, int32_t& ATop) override { return G.TailleMarqueur(ARect, ATop); }
  bool EstLigneCreation(const TListCoord& ACellule) const override { return G.EstLigneCreation(ACellule); }
  bool EstSelectionnable(const TListCoord& ACellule) override { return G.EstSelectionnable(ACellule, false); }
  TypeCellSelectKind GenreSelection(const TListCoord& ACellule) override
  {
    // The grid's option gives the starting value, which the panel then receives with the cell's
    // position; without a panel the option alone decides.
    TypeCellSelectKind LGenre = G.FOptions.Contient(goCellSelect) ? ctkCell : ctkRow;
    if (G.FPanneauGrille)
      G.FPanneauGrille->DoSelectKind(ACellule.X, ACellule.Y, LGenre);
    return LGenre;
  }
  void RectPersonnalise(const TListCoord& ACellule, TypeCellSelectKind AGenre, TypeSelectRectDrawing AEtape, TRect& ARect) override
  {
    if (G.FPanneauGrille)
      G.FPanneauGrille->DoSelectCustomRect(ACellule.X, ACellule.Y, AGenre, AEtape, ARect);
  }
  TRect RectMarqueLigne(int32_t ARow) override { return G.RectMarqueLigne(ARow); }
  TRect RectClicCreation() const override { return G.FStructPaint.FRectClickCreation; }
  TAbstractInfoColonne* ColonneAffichee(int32_t ACol) const override { return G.ColonneAffichee(ACol); }
  std::function<void(TCanvas&)> DessinOverlayColonne(TAbstractInfoColonne* AColonne, const TListCoord& ACellule, const TRect& ARect,
                                                     bool ACreation, std::shared_ptr<bool> ARafraichir) override
  {
    TVarneListe* g = &G;
    return [g, AColonne, ACellule, ARect, ACreation, ARafraichir](TCanvas& c) {
      // Looked up again when the drawing runs, because the column may have left the visible ones
      // since the closure was made. The lookup comes before any use of AColonne; when it fails,
      // nothing is drawn and ARafraichir keeps its value.
      if (g->FColonnesVisibles.IndexOf(AColonne) < 0)
        return;
      // The answer goes through a local and reaches the shared flag only once the column has
      // finished drawing. The shared pointer keeps that flag alive as long as the closure.
      bool r = false;
      AColonne->DessinerCelluleOverlay(ACellule.X, ACellule.Y, ARect, &c, ACreation, r);
      *ARafraichir = r;
    };
  }
  void AfficherCadre() override { G.AfficherSurvol(); }
  void ReinitialiserCadre() override { G.ReinitialiserSurvol(); }

private:
  TVarneListe& G;
};

TTitreSurvol TVarneListe::THoteSurvol::InfosTitre(int32_t ACol)
{
  TTitreSurvol LTitre;
  TVnCustomSkinListe* p = G.FPanneau;
  // Without a panel there are no sorts, so the title is not sortable and p is not used further
  // down.
  const int32_t LNombreTris = p ? p->NombreTris() : 0;
  // Column 0 does not sort when it holds the check boxes, whatever the number of sorts.
  LTitre.Triable = LNombreTris > 0 && !(ACol == 0 && G.FPremiereColonneCoche);
  LTitre.Deplacable = G.FPanneauGrille && G.FPanneauGrille->DoAutoriserDeplacementColonne(ACol, ACol);
  LTitre.TriUtile = LTitre.Triable;
  if (!LTitre.Triable)
    return LTitre;
  TAbstractInfoColonne* LColonne = G.ColonneAffichee(ACol);
  TCurseurTri* LCurseur = nullptr;
  // At most the first two sort cursors are looked at. If both were on this column, the second
  // would be kept; with no column shown at ACol, none is.
  for (int32_t k = 1; k <= std::min(2, LNombreTris); ++k)
    if (TCurseurTri* t = p->GetCurseurTri(k); t && LColonne && t->GetNumeroColonne() == LColonne->Numero)
      LCurseur = t;
  // One cursor on this very column without data to sort again: a click would change nothing.
  if (LNombreTris == 1 && !G.FInterfaceurListe && LCurseur)
    LTitre.TriUtile = false;
  // 2 is the upward arrow and 3 the downward one, as in DessinerFlecheTri. A column without a
  // cursor gets 2, a cursor with direction -1 gets 3.
  LTitre.Direction = !LCurseur || LCurseur->GetSensTri() >= 0 ? 2 : 3;
  return LTitre;
}

void TVarneListe::SuivreSurvol(TShiftState AShift, int32_t AX, int32_t AY, TypeCadran ACadran)
{
  // During an edit, or with child controls, the move is not handed on and FSurvol keeps the state
  // it had.
  if (FEditionEnCours || FAvecControlesEnfants)
    return;
  TMouvementSurvol LMouvement;
  LMouvement.Shift = AShift;
  LMouvement.X = AX;
  LMouvement.Y = AY;
  LMouvement.Cadran = ACadran;
  LMouvement.Client = GetClientRect();
  LMouvement.Actif = GetEnabled();
  // Relies on the numbering of the mouse states: a state numbered outside 1 to 4 does not count as
  // a gesture.
  LMouvement.Geste = FEtatSouris >= 1 && FEtatSouris <= 4;
  const bool LRedim = FEtatSouris == RedimLigne || FEtatSouris == RedimColonne;
  // A resize always has its mark; a row or column being moved has one only while the interaction
  // mark is of the move kind.
  LMouvement.GesteAvecMarque = LRedim ||
    ((FEtatSouris == SourisDeplacementLigne || FEtatSouris == SourisDeplacementColonne) &&
     FMarqueInteraction.Genre == TMarqueInteraction::miDeplacement);
  // The last hover was on a resize border and no resize is under way, so the border's look may
  // have to go.
  LMouvement.BordureQuittee = (FEtatSurvolSouris == RedimLigne || FEtatSurvolSouris == RedimColonne) && !LRedim;
  THoteSurvol LHote(*this);
  // The same host serves as the three faces. It ends with this call, so the faces cannot be kept
  // for a later move.
  FSurvol.Suivre(LMouvement, TSurvolGrille::TFaces{LHote, LHote, LHote});
}
