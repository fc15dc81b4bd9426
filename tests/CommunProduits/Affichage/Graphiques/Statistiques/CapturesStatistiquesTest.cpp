// The look of the statistics pages in a real window.
#include <functional>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheFonctionsStats.h"
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheGenerationGraphiquePointHisto.h"
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheGenerationStatistiquesListe.h"
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheSkinListeStats.h"
#include "CommunProduits/Affichage/Graphiques/VnPieGraph.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/CommunProduits/Affichage/Graphiques/Statistiques/SourceStatistiquesEssai.h"

namespace
{
// Each capture in the file is compared with this one tolerance, so loosening it for one page
// loosens the comparison for the others too.
const TToleranceCapture Tolerance{24, 0.004};

// A window holding the page made by ACreer over a source that AColonnes fills; the whole
// columns marked selected are drawn.
HWND FichePage(const std::function<void(TSourceStatistiquesEssai&)>& AColonnes,
               const std::function<TCustomForm*(TForm*, const IPtr<IDataSourceListe>&)>& ACreer,
               const std::function<void(TCustomForm*)>& AApres = {})
{
  // The order matters from here on. The source is filled before the page is built over it, the
  // page is placed and shown, and the refresh and AApres come last, so that AApres acts on a page
  // that already has its data.
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 699, 420);
  f->SetCaption("Statistiques");
  auto* LSource = Creer<TSourceStatistiquesEssai>();
  // The interface reference is taken before the source goes to AColonnes and ACreer. The raw
  // pointer is kept beside it because the filling methods belong to the test class, while the page
  // is given the interface.
  const IPtr<IDataSourceListe> LInterface(LSource);
  AColonnes(*LSource);
  TCustomForm* LPage = ACreer(f, LInterface);
  LPage->SetParent(f);
  LPage->SetAlign(alClient);
  LPage->Show();
  f->Show();
  IPtr<IFicheStats> LStats;
  // The refresh goes through IFicheStats, so one helper serves pages of different classes. A page
  // whose counted part lacks that interface is shown without any refresh.
  if (Supports(PartieComptee(LPage), LStats))
    LStats->Refresh();
  if (AApres)
    AApres(LPage);
  return f->Handle();
}

TCustomForm* PagePointHisto(TForm* AOwner, const IPtr<IDataSourceListe>& ASource)
{
  return Creer<TFormGenerationGraphiquePointHisto>(AOwner, ASource);
}
}  // namespace

TEST(CapturesStatistiquesDeathTest, NuageDePointsAvecPointsConfondus)
{
  VN_COMPARER_CAPTURE(
    "Graphiques/StatistiquesNuage",
    []() -> HWND {
      return FichePage(
        [](TSourceStatistiquesEssai& s) {
          // Gives 25 values: five equal to 3, then 6, 12, 15, 21 and so on up to 102, with no
          // further duplicates. With five series, the root of 25, the equal values are the first
          // five in sorted order, so they share the first abscissa with one in each series.
          std::vector<double> V(5, 3.0);
          for (int i = 1; i <= 20; ++i)
            V.push_back(5.0 * i + (i % 3));
          s.AjouterColonne("Notes de l'examen", CellulesNombres(V))->Selected = true;
        },
        PagePointHisto);
    },
    Tolerance);
}

TEST(CapturesStatistiquesDeathTest, HistogrammeDesTextes)
{
  VN_COMPARER_CAPTURE(
    "Graphiques/StatistiquesHistogramme",
    []() -> HWND {
      return FichePage(
        [](TSourceStatistiquesEssai& s) {
          // Counted in order of appearance this gives 6A three times, 6B once, 5A twice and 4C
          // once. The bars are thus of unequal height and not already sorted by size.
          s.AjouterColonne("Classe", CellulesTextes({"6A", "6B", "6A", "5A", "6A", "5A", "4C"}), dwTexte)->Selected = true;
        },
        PagePointHisto);
    },
    Tolerance);
}

TEST(CapturesStatistiquesDeathTest, CamembertAvecValeursDuSecteurChoisi)
{
  VN_COMPARER_CAPTURE(
    "Graphiques/StatistiquesCamembert",
    []() -> HWND {
      return FichePage(
        [](TSourceStatistiquesEssai& s) {
          // The sectors hold 4 Anglais, 3 Latin, 2 Grec and 1 Italien. The sizes all differ, which
          // fixes the order of the sectors without relying on a tie.
          std::vector<TypeInfosCell> LCellules =
            CellulesTextes({"Anglais", "Latin", "Anglais", "Grec", "Anglais", "Latin", "Anglais", "Latin", "Italien", "Grec"});
          // Only this column is marked selected. Marking "Nom" as well would make the page treat
          // the cells as a custom selection with no source column.
          s.AjouterColonne("Option", LCellules, dwTexte)->Selected = true;
          s.AjouterColonne(
            "Nom", CellulesTextes({"Martin", "Bernard", "Dubois", "Thomas", "Robert", "Richard", "Petit", "Durand", "Leroy", "Moreau"}),
            dwTexte);
          s.SetCells(-1, &LCellules);
        },
        [](TForm* AOwner, const IPtr<IDataSourceListe>& ASource) -> TCustomForm* {
          return Creer<TFormGenerationStatistiquesListe>(AOwner, ASource);
        },
        [](TCustomForm* APage) {
          // The cast is unchecked and relies on the creating lambda just above making exactly this
          // class. The two must be changed together.
          auto* p = static_cast<TFormGenerationStatistiquesListe*>(APage);
          // Sectors are ordered by decreasing count, so index 0 is Anglais. The handler is called
          // directly, without a mouse message, and it fills the list of values that the capture
          // shows.
          p->PieGraphValueClick(nullptr, p->PieGraph()->Serie()[0], 0, 0);
        });
    },
    Tolerance);
}

TEST(CapturesStatistiquesDeathTest, FonctionsGroupeesParNiveau)
{
  VN_COMPARER_CAPTURE(
    "Graphiques/StatistiquesFonctions",
    []() -> HWND {
      return FichePage(
        [](TSourceStatistiquesEssai& s) {
          // Gathers the cells of the three columns, nine in all, because the source takes them in
          // a single SetCells call once the loop has ended.
          std::vector<TypeInfosCell> LToutes;
          const std::vector<std::pair<std::string, std::vector<double>>> LColonnes{
            {"Maths", {12, 15.5, 8}}, {"Physique", {9, 14, 17}}, {"Anglais", {11, 13, 10}}};
          for (size_t c = 0; c < LColonnes.size(); ++c) {
            std::vector<TypeInfosCell> LCellules;
            for (size_t i = 0; i < LColonnes[c].second.size(); ++i) {
              // The level alternates as i % 2 + 1: rows 0 and 2 are at level 1 and row 1 is at
              // level 2. For Maths, level 1 holds 12 and 8 and level 2 holds 15.5.
              LCellules.push_back(CelluleNombre(LColonnes[c].second[i], static_cast<int32_t>(i), static_cast<int32_t>(i % 2) + 1));
              // X ties the cell to its column. It is set before the cells are copied into LToutes,
              // so the column and the overall selection carry the same position.
              LCellules.back().FCellPos.X = static_cast<int32_t>(c);
            }
            LToutes.insert(LToutes.end(), LCellules.begin(), LCellules.end());
            s.AjouterColonne(LColonnes[c].first, LCellules);
          }
          s.SetCells(-1, &LToutes);
        },
        [](TForm* AOwner, const IPtr<IDataSourceListe>& ASource) -> TCustomForm* { return Creer<TFormFonctionsStats>(AOwner, ASource); },
        [](TCustomForm* APage) {
          auto* p = static_cast<TFormFonctionsStats*>(APage);
          // The box is ticked first, then the handler is called by hand, so that the page is
          // rebuilt with one block per level before the capture.
          p->CBSepLvl()->SetChecked(true);
          p->CBSepColClick(nullptr);
        });
    },
    Tolerance);
}

namespace
{
// The statistics window over a column of marks, shown and refreshed as the list opens it; AApres
// acts on it next.
HWND FenetreNotes(const std::function<void(TFormSkinListeStats*)>& AApres = {})
{
  auto* LSource = Creer<TSourceStatistiquesEssai>();
  const IPtr<IDataSourceListe> LInterface(LSource);
  std::vector<TypeInfosCell> LCellules = CellulesNombres({12, 15.5, 8, 11, 17, 9, 14, 10, 13});
  // Places the selected cells in column 1, rows 1 to 9. The column added below gets a separately
  // built set of cells, which does not carry these positions.
  for (size_t i = 0; i < LCellules.size(); ++i)
    LCellules[i].FCellPos = TPoint{1, static_cast<int32_t>(i) + 1};
  LSource->AjouterColonne("Notes", CellulesNombres({12, 15.5, 8, 11, 17, 9, 14, 10, 13}))->Selected = true;
  LSource->SetCells(-1, &LCellules);
  auto* f = Creer<TFormSkinListeStats>(Application, LInterface);
  f->SetLeft(40);
  f->SetTop(40);
  f->Show();
  // Lets the messages queued by Show be handled before AApres runs, so that it acts on a window
  // that is already laid out.
  Application->ProcessMessages();
  if (AApres)
    AApres(f);
  return f->Handle();
}
}  // namespace

TEST(CapturesStatistiquesDeathTest, FenetreAvecLaPlageEtLeNuage)
{
  VN_COMPARER_CAPTURE(
    "Graphiques/StatistiquesFenetre", []() -> HWND { return FenetreNotes(); }, Tolerance);
}

TEST(CapturesStatistiquesDeathTest, FenetrePendantLaSelection)
{
  VN_COMPARER_CAPTURE(
    "Graphiques/StatistiquesFenetreAttente",
    []() -> HWND {
      // The callback runs after the window has been filled and shown, so the capture covers the
      // passage from displayed results to the waiting state, not a window that never had data.
      return FenetreNotes([](TFormSkinListeStats* f) {
        // As the list does when a selection starts.
        f->Clear();
        f->ShowSelectionInProgress();
      });
    },
    Tolerance);
}
