/*
 * Builds a titled window of three tabs and passes the list's refresh and clear calls on to the
 * page inside each tab. The three pages read one shared source; the window itself only looks at
 * that source's cell vector, to word the selected range in its title. Positionner refreshes
 * everything and then brings forward the tab whose page has something to show. When the source
 * offers no IDataAccess there are no pages, and Refresh and Clear touch nothing but the title and
 * the waiting message.
 */
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheSkinListeStats.h"

#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheFonctionsStats.h"
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheGenerationGraphiquePointHisto.h"
#include "CommunProduits/Affichage/Graphiques/Statistiques/FicheGenerationStatistiquesListe.h"
#include "CommunProduits/Affichage/Graphiques/StatistiquesListe.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "Plateforme/Systeme/Format.h"

// Only stores the source; the controls are made in ConstruireFiche, so the panel, tab and page
// pointers are null until that has run.
TFormSkinListeStats::TFormSkinListeStats(TComponent* AOwner, const IPtr<IDataSourceListe>& ASource)
    : TVnSkinForm(AOwner, 1), FSource(ASource)
{}

TFormSkinListeStats::~TFormSkinListeStats() = default;

void TFormSkinListeStats::ConstruireFiche()
{
  SetName("FormSkinListeStats");
  SetCaption(FicheCP_SkinListeStats_RS_Caption.Texte());
  SetResizeable(true);
  SetMaximiser(true);
  SetClientSize(AdapterAuDPI(LargeurClient), AdapterAuDPI(HauteurClient));

  FPanelTitre = Creer<TVnPanelTitre>(this);
  FPanelTitre->SetName("PanelTitre");
  FPanelTitre->SetAlign(alTop);
  FPanelTitre->SetHeight(AdapterAuDPI(26));
  FPanelTitre->SetBouton(btAide, true);
  FPanelTitre->SetBouton(btQuitter, true);
  FPanelTitre->OnQuitterClick = TNotifyEvent(this, &TFormSkinListeStats::SurQuitter);
  FPanelTitre->SetParent(this);

  FPageCtrlStats = Creer<TVnPageControl>(this);
  FPageCtrlStats->SetName("PageCtrlStats");
  FPageCtrlStats->SetAlign(alClient);
  FPageCtrlStats->SetParent(this);
  FTSFunc = CreerOnglet("TSFunc", FicheCP_SkinListeStats_RS_StatistiquesNumeriques.Texte(), -1);
  FTSPie = CreerOnglet("TSPie", FicheCP_SkinListeStats_RS_StatistiquesCamembert.Texte(), 1);
  FTSHistoBase = CreerOnglet("TSHistoBase", FicheCP_SkinListeStats_RS_PointHistogramme.Texte(), 2);
  // This tab stays in front when there are no pages, since Positionner then returns before
  // choosing one.
  FPageCtrlStats->SetActivePage(FTSHistoBase);

  // Without results to read the pages would have nothing to show: the window keeps its title only.
  if (IPtr<IDataAccess> LAcces; Supports(FSource, LAcces)) {
    // The address is taken once and read again at each Refresh, so the source must refill this
    // same vector rather than replace it. FSource keeps the source alive meanwhile.
    FCells = LAcces->GetCells();
    FPageFonctions = Creer<TFormFonctionsStats>(this, FSource);
    FPageCamembert = Creer<TFormGenerationStatistiquesListe>(this, FSource);
    FPagePointHisto = Creer<TFormGenerationGraphiquePointHisto>(this, FSource);
    // Positionner reads slots 0 and 2 by index: changing the order here changes which tab it
    // opens.
    FPages = {IPtr<IFicheStats>(FPageFonctions), IPtr<IFicheStats>(FPageCamembert), IPtr<IFicheStats>(FPagePointHisto)};
    Incruster(FPageFonctions, FTSFunc);
    Incruster(FPageCamembert, FTSPie);
    Incruster(FPagePointHisto, FTSHistoBase);
  }
  FPanelTitre->SetCaption(FicheCP_SkinListeStats_RS_SelectionnerCellules.Texte());
}

TTabSheet* TFormSkinListeStats::CreerOnglet(const char* ANom, const std::string& ACaption, int AImage)
{
  auto* t = Creer<TTabSheet>(this);
  t->SetName(ANom);
  t->SetCaption(ACaption);
  t->SetImageIndex(AImage);
  t->SetPageControl(FPageCtrlStats);
  return t;
}

void TFormSkinListeStats::Incruster(TCustomForm* APage, TTabSheet* AOnglet)
{
  APage->SetParent(AOnglet);
  APage->SetAlign(alClient);
  APage->Show();
}

void TFormSkinListeStats::BeforeDestruction()
{
  // The page references are let go before the base class goes on with its own teardown. The pages
  // belong to the form, so emptying this list gives up references, not ownership.
  if (!EnDestruction())
    FPages.clear();
  TVnSkinForm::BeforeDestruction();
}

void TFormSkinListeStats::SurQuitter(TObject*) { Close(); }

// Empty until ConstruireFiche has made the title panel.
std::string TFormSkinListeStats::Titre() const { return FPanelTitre ? FPanelTitre->GetCaption() : std::string(); }

void TFormSkinListeStats::Refresh()
{
  if (FCells && FSource) {
    // A cell at (0, 0) stands for no position: the range starts at the first cell that has one.
    const TypeInfosCell* LPremiere = nullptr;
    for (const TypeInfosCell& c : *FCells)
      if (c.FCellPos.X != 0 || c.FCellPos.Y != 0) {
        LPremiere = &c;
        break;
      }
    // Finding a positioned cell also proves that the vector is not empty, which back() needs.
    // Cells at (0, 0), (2, 5) and (3, 9) give the range from the name of (2, 5) to the name of (3,
    // 9); with no positioned cell the title keeps its former text.
    if (LPremiere)
      FPanelTitre->SetCaption(Format(FicheCP_SkinListeStats_RS_PlageSelection_SS.Texte(),
                                     {FSource->GetCellName(LPremiere->FCellPos), FSource->GetCellName(FCells->back().FCellPos)}));
  }
  MasquerMessageAttente();
  for (const IPtr<IFicheStats>& p : FPages)
    p->Refresh();
}

void TFormSkinListeStats::Clear()
{
  // A message put up by ShowSelectionInProgress is not removed here; Refresh does that.
  FPanelTitre->SetCaption(FicheCP_SkinListeStats_RS_SelectionnerCellules.Texte());
  for (const IPtr<IFicheStats>& p : FPages)
    p->Clear();
}

void TFormSkinListeStats::ShowSelectionInProgress()
{
  AfficherMessageAttente(true, FicheCP_SkinListeStats_RS_EnCoursSelection.Texte(), false);
}

bool TFormSkinListeStats::HasData()
{
  for (const IPtr<IFicheStats>& p : FPages)
    if (p->HasData())
      return true;
  return false;
}

void TFormSkinListeStats::Positionner()
{
  TVnSkinForm::Positionner();
  // The pages must have read the current cells before HasData is asked of them below.
  Refresh();
  if (FPages.empty())
    return;
  // The chart comes first, then the grouped statistics; the pie is the fallback and is not asked
  // whether it has data.
  if (FPages[2]->HasData())
    FPageCtrlStats->SetActivePage(FTSHistoBase);
  else if (FPages[0]->HasData())
    FPageCtrlStats->SetActivePage(FTSFunc);
  else
    FPageCtrlStats->SetActivePage(FTSPie);
}
