/*
 * Computes grid cell sizes from the explicit sizes of the controls inside. Single-cell controls
 * set the base size of each row and column, then spanning controls enlarge the last cell they
 * cover if the others fall short. Both sizing functions change the grid with its alignment
 * suspended by a scoped guard and realign it once that scope closes. The one-line variant also
 * rewrites the controls' alignment and margins.
 */
#include "CommunProduits/Affichage/Fiches/UtilitaireCP_Affichage.h"

#include <cmath>
#include <vector>

namespace
{
bool Absent(TGridPanel* AGrille) { return !AGrille || !AGrille->GetVisible(); }

// Alignment is held off while the sizes change, so that the panel lays its cells out once.
class TMiseAJourGrille
{
public:
  explicit TMiseAJourGrille(TGridPanel* AGrille) : FGrille(AGrille) { FGrille->DisableAlign(); }
  // Being in the destructor, this pairs with DisableAlign on every way out of the scope.
  ~TMiseAJourGrille() { FGrille->EnableAlign(); }
  TMiseAJourGrille(const TMiseAJourGrille&) = delete;
  TMiseAJourGrille& operator=(const TMiseAJourGrille&) = delete;

private:
  TGridPanel* FGrille;
};
}  // namespace

int HauteurAvecMarges(TControl* AControle)
{
  return AControle->GetExplicitHeight() +
    (AControle->GetAlignWithMargins() ? AControle->Margins().GetTop() + AControle->Margins().GetBottom() : 0);
}

int LargeurAvecMarges(TControl* AControle)
{
  return AControle->GetExplicitWidth() +
    (AControle->GetAlignWithMargins() ? AControle->Margins().GetLeft() + AControle->Margins().GetRight() : 0);
}

void TypeSpanAjust::AjusterSur(TGridPanel* AGrille, bool AColonnes) const
{
  std::vector<TCellItem>& LCellules = AColonnes ? AGrille->ColumnCollection() : AGrille->RowCollection();
  // A span running past the grid is cut at its last cell; with no cells LFin is -1 and the next
  // test returns.
  const int LFin = std::min(FIndexSpanFin, static_cast<int>(LCellules.size()) - 1);
  if (FIndexSpanDebut < 0 || LFin < FIndexSpanDebut)
    return;
  // Cells of 50, 30 and 40 for a need of 150: 100 is left after the first, 70 after the second, so
  // the last grows from 40 to 70. For a need of 60, 10 is left after the first, the second holds
  // it and nothing changes.
  double LReste = FDimSpan;
  for (int i = FIndexSpanDebut; i < LFin; ++i) {
    const double v = LCellules[static_cast<size_t>(i)].Value;
    if (v >= LReste)
      return;
    LReste = std::round(LReste - v);
  }
  TCellItem& LDerniere = LCellules[static_cast<size_t>(LFin)];
  LDerniere.Value = std::max(LDerniere.Value, LReste);
}

void AjusterGridPanel(TGridPanel* AGrille)
{
  if (Absent(AGrille))
    return;
  const int nc = static_cast<int>(AGrille->ColumnCollection().size()), nl = static_cast<int>(AGrille->RowCollection().size());
  const bool LEtiree = AGrille->GetAlign() == alTop || AGrille->GetAlign() == alBottom || AGrille->GetAlign() == alClient;
  std::vector<int> LHauteurs(static_cast<size_t>(nl), 0), LLargeurs(static_cast<size_t>(nc), 0);
  std::vector<TypeSpanAjust> LSpansLignes, LSpansColonnes;
  {
    TMiseAJourGrille LMiseAJour(AGrille);
    const std::vector<TControlItem> LItems = AGrille->ControlCollection();
    for (int i = 0; i < nc; ++i)
      for (int j = 0; j < nl; ++j)
        for (const TControlItem& LItem : LItems) {
          if (LItem.Column != i || LItem.Row != j)
            continue;
          TControl* c = LItem.Control;
          const TAlign LAlignement = c->GetAlign();
          // The alignment is lifted only for the measurement and restored at once.
          c->SetAlign(alNone);
          const int h = HauteurAvecMarges(c), w = LargeurAvecMarges(c);
          c->SetAlign(LAlignement);
          if (LItem.RowSpan < 2)
            LHauteurs[static_cast<size_t>(j)] = std::max(LHauteurs[static_cast<size_t>(j)], h);
          else
            LSpansLignes.push_back(TypeSpanAjust::Create(j, j + LItem.RowSpan - 1, h));
          if (LEtiree && i == nc - 1)
            continue;
          if (LItem.ColumnSpan < 2)
            LLargeurs[static_cast<size_t>(i)] = std::max(LLargeurs[static_cast<size_t>(i)], w);
          else if (!(LEtiree && i + LItem.ColumnSpan - 1 >= nc - 1))
            LSpansColonnes.push_back(TypeSpanAjust::Create(i, i + LItem.ColumnSpan - 1, w));
        }
    int LTotalHauteur = 0, LTotalLargeur = 0;
    for (int j = 0; j < nl; ++j) {
      // A row with no single-row control starts at 0 and gets height only from a span ending on
      // it.
      AGrille->RowCollection()[static_cast<size_t>(j)] = TCellItem{ssAbsolute, static_cast<double>(LHauteurs[static_cast<size_t>(j)])};
      LTotalHauteur += LHauteurs[static_cast<size_t>(j)];
    }
    for (const TypeSpanAjust& s : LSpansLignes)
      s.AjusterSur(AGrille, false);
    for (int i = 0; i < nc; ++i) {
      if (LEtiree && i == nc - 1)
        continue;
      AGrille->ColumnCollection()[static_cast<size_t>(i)] = TCellItem{ssAbsolute, static_cast<double>(LLargeurs[static_cast<size_t>(i)])};
      LTotalLargeur += LLargeurs[static_cast<size_t>(i)];
    }
    // AjusterSur reads cell values as pixels. That holds here, since the spans kept touch only
    // columns just made absolute.
    for (const TypeSpanAjust& s : LSpansColonnes)
      s.AjusterSur(AGrille, true);
    // The totals are taken before the spans grew their last cells, as the screens were laid out.
    AGrille->SetClientSize(LEtiree ? AGrille->ClientWidth() : LTotalLargeur, LTotalHauteur);
  }
  AGrille->Realign();
}

void AjusterGridPanelEnLigne(TGridPanel* AGrille)
{
  if (Absent(AGrille) || AGrille->ControlCount() == 0)
    return;
  {
    TMiseAJourGrille LMiseAJour(AGrille);
    int T = 0;
    for (int k = 0; k < AGrille->ControlCount(); ++k) {
      AGrille->Controls(k)->SetAlign(alNone);
      T = std::max(T, AGrille->Controls(k)->GetExplicitHeight());
    }
    const int R = std::max(T, HauteurAvecMarges(AGrille->Controls(AGrille->ControlCount() - 1)));
    AGrille->SetClientSize(AGrille->ClientWidth(), R * static_cast<int>(AGrille->RowCollection().size()));
    for (int k = 0; k < AGrille->ControlCount(); ++k) {
      TControl* c = AGrille->Controls(k);
      // These margins were ignored until now; they are zeroed because the margins are switched on
      // just below.
      if (!c->GetAlignWithMargins())
        c->Margins().Definir(0, 0, 0, 0);
      // With a tallest control of 30, one of 21 gets 4.5 rounded to 5 added to its top margin.
      if (c->GetExplicitHeight() < T)
        c->Margins().SetTop(c->Margins().GetTop() + static_cast<int>(std::lround((T - c->GetExplicitHeight()) / 2.0)));
      c->SetAlignWithMargins(true);
      c->SetAlign(alLeft);
    }
    // Measured after the loop above, so that the margins now in force count in the widths.
    std::vector<int> LLargeurs(AGrille->ColumnCollection().size(), 0);
    for (const TControlItem& i : AGrille->ControlCollection())
      if (i.ColumnSpan == 1)
        LLargeurs[static_cast<size_t>(i.Column)] = std::max(LLargeurs[static_cast<size_t>(i.Column)], LargeurAvecMarges(i.Control));
    // A column without a single-column control has width 0 here and keeps its former size.
    for (size_t i = 0; i < LLargeurs.size(); ++i)
      if (LLargeurs[i] > 0)
        AGrille->ColumnCollection()[i] = TCellItem{ssAbsolute, static_cast<double>(LLargeurs[i])};
  }
  AGrille->Realign();
}

void AjusterGridPanelComplet(TGridPanel* AGrille)
{
  // The order matters: the first call sets the margins that the second one measures, and the
  // second has the last word on cell sizes and client area.
  AjusterGridPanelEnLigne(AGrille);
  AjusterGridPanel(AGrille);
}

void PlacerBoutonADroite(TControl* AControle, TControl* ABouton)
{
  if (!AControle || !ABouton)
    return;
  // The button keeps its own size: a control at left 10 and 100 wide puts it at left 110.
  ABouton->SetBounds(AControle->GetLeft() + AControle->GetWidth(), AControle->GetTop(), ABouton->GetWidth(), ABouton->GetHeight());
}
