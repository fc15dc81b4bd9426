// The list panel: children, construction, binding, update bracket, buttons, captions and what
// the grid tells it. The layout and the sizes are in VnSkinListePanneauDisposition.cpp.

#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "Plateforme/Threads/Thread.h"

#include <set>
#include <algorithm>
#include <atomic>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Fiches/MenuContextuel.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/OptionsDeveloppeur.h"
#include "CommunProduits/Xi/XiIndex.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"

// ---- Fixed bottom rows, fixed right columns, free zone -----------------------------------------

void TVnCustomSkinListe::TypeFixedBottomRow::CreateRow(TVnCustomSkinListe* ASkinListe)
{
  FSkinListe = ASkinListe;
  FVarneListe = ASkinListe ? ASkinListe->Grille() : nullptr;
}

int32_t TVnCustomSkinListe::TypeFixedBottomRow::GetRowHeight() const
{
  if (!FVarneListe)
    return FRowHeight;
  if (FDefaultRowHeight)
    return static_cast<int32_t>(std::lround(FVarneListe->DefaultRowHeight() * FVarneListe->GetRatioZoomY()));
  // The grid's zoom has one vertical factor for every row height.
  const int32_t LZoomee = static_cast<int32_t>(std::lround(FRowHeight * FVarneListe->GetRatioZoomY()));
  return LZoomee * FVarneListe->GetCurrentPPI() / 96;
}

void TVnCustomSkinListe::TypeFixedBottomRow::SetRowHeight(int32_t AValeur)
{
  FDefaultRowHeight = false;
  FRowHeight = AValeur;
  if (FSkinListe)
    FSkinListe->Reorganiser();
}

void TVnCustomSkinListe::TypeFixedRightCol::CreateCol(TVnCustomSkinListe* ASkinListe)
{
  FSkinListe = ASkinListe;
  FVarneListe = ASkinListe ? ASkinListe->Grille() : nullptr;
}

int32_t TVnCustomSkinListe::TypeFixedRightCol::GetColWidth() const
{
  if (FDefaultColWidth)
    return FVarneListe ? FVarneListe->DefaultColWidth() : 0;
  return FColWidth;
}

void TVnCustomSkinListe::TypeFixedRightCol::SetColWidth(int32_t AValeur)
{
  FDefaultColWidth = false;
  FColWidth = AValeur;
  if (FSkinListe)
    FSkinListe->Reorganiser();
}

void TVnCustomSkinListe::TypeFixedRightCol::SetInfoColonne(TAbstractInfoColonne* AColonne)
{
  FInfoColonne = AColonne;
  if (FSkinListe)
    FSkinListe->Reorganiser();
}

void TVnCustomSkinListe::TInfosZoneLibre::SetCaption(const std::string& AValeur)
{
  if (AValeur == FCaption)
    return;
  FCaption = std::string(Trim(AValeur));
  if (FSkinListe && FSkinListe->GetVisible())
    FSkinListe->Reorganiser();
}

void TVnCustomSkinListe::TInfosZoneLibre::SetVisible(bool AValeur)
{
  if (AValeur == FVisible)
    return;
  FVisible = AValeur;
  if (FSkinListe && FSkinListe->GetVisible())
    FSkinListe->Reorganiser();
}

// ---- Construction and destruction --------------------------------------------------------------

namespace
{
std::atomic<bool> GBoutonsCSVMasques{false};
}  // namespace

bool AvecBoutonsCSVMasques() { return GBoutonsCSVMasques; }
void SetAvecBoutonsCSVMasques(bool AValeur) { GBoutonsCSVMasques = AValeur; }

TVnCustomSkinListe::TVnCustomSkinListe(TComponent* AOwner) : TVnCustomSkinPanel(AOwner)
{
  LierEmetteur(this, this);
  LierHoteRecherche(this, this);
  LierHoteBoutons(this, AvecBoutonsCSVMasques());
  LierHoteVisuTableAff(this, this);
}

void TVnCustomSkinListe::AfterConstruction()
{
  TVnCustomSkinPanel::AfterConstruction();
  // The children are made here rather than in the constructor, so that CreerGrille is the most
  // derived one.
  FLargeurAscenseurV = GetSystemMetricsForDpi(SM_CXVSCROLL, GetCurrentPPI()) + 2;
  FHauteurAscenseurH = GetSystemMetricsForDpi(SM_CYHSCROLL, GetCurrentPPI()) + 2;
  FHauteurZoneLibre = 0;
  FMiseAJourEnCours = true;
  FCurseursTri = {};

  FListe = CreerGrille();
  LierGrille(FListe);
  FListe->SetName("Liste");
  FListe->SetParent(this);
  AppliquerJeuxCouleurs(JeuCouleursParDefaut());

  FAscenseurV = Creer<TVnAscenseurVListe>(this, this);
  FAscenseurV->SetParent(this);
  FAscenseurH = Creer<TVnAscenseurHListe>(this, this);
  FAscenseurH->SetParent(this);
  FLibelleExtraction = Creer<TInfosLibelle>(this, FAscenseurH->LabelExtraction());
  FLibelleSelection = Creer<TInfosLibelle>(this, FAscenseurH->LabelSelection());
  FZoneLibre = Creer<TInfosZoneLibre>();
  FZoneLibre->CreateLibre(this);

  SetScrollBars(ssBoth);
  FShowHintTitre = false;
  FNiveauCourant = 0;
  FNombreColonnesFigees = 0;

  SetColor(CouleurFondPanneau());
  SetShowHint(true);
  SetAvecBoutonExportCSV(!BoutonsCSVMasques());
  SetVisuTableAffModale(true);

  FListe->SetCouleurCreation(ModeSombreActif() ? TColor(0) : TColor(0xFFFFFF));
  SetBounds(GetLeft(), GetTop(), FListe->GetWidth(), FListe->GetHeight());

  CablerGlisser();
  SetTailleLignes(1);
  FListe->ReinitialiserZoom(false);
  FMiseAJourEnCours = false;
}

TVnCustomSkinListe::~TVnCustomSkinListe()
{
  FEnDestruction = true;
  ArreterRecherche();
  FFicheStatistiques = nullptr;
  FermerVisuTableAff();
  FSourceStatistiques = nullptr;
  LiberationEnfants();
}

void TVnCustomSkinListe::BeforeDestruction()
{
  // The owned components go in the inherited step: the grid and what stands on it go first.
  FEnDestruction = true;
  ArreterRecherche();
  FermerStatistiques();
  FermerVisuTableAff();
  FSourceStatistiques = nullptr;
  LiberationEnfants();
  TVnCustomSkinPanel::BeforeDestruction();
}

void TVnCustomSkinListe::LiberationEnfants()
{
  // The fixed lists, the captions and the grid go before the bars, which the component list
  // frees after: nothing the bars reach during their destruction is left half freed.
  FFixedRightCols.clear();
  FFixedBottomRows.clear();
  if (FListe) {
    FListe->DefinirPanneauGrille(nullptr);
    TVarneListe* LListe = FListe;
    FListe = nullptr;
    LierGrille(nullptr);
    LListe->Free();
  }
  if (FMenuContextuel) {
    FMenuContextuel->_Release();
    FMenuContextuel = nullptr;
  }
  if (FPopupListe && FPopupListeDuPanneau) {
    if (GetPopupMenu() == FPopupListe)
      SetPopupMenu(nullptr);
    FPopupListe->Free();
  }
  FPopupListe = nullptr;
  FMenuTri.Liberer();
  for (TCurseurTri*& LCurseur : FCurseursTri) {
    if (LCurseur)
      LCurseur->Free();
    LCurseur = nullptr;
  }
  for (TInfosLibelle** LLibelle : {&FLibelleExtraction, &FLibelleSelection}) {
    if (*LLibelle)
      (*LLibelle)->Free();
    *LLibelle = nullptr;
  }
  if (FZoneLibre) {
    FZoneLibre->Free();
    FZoneLibre = nullptr;
  }
  FLargeursNaturelles.clear();
}

TVarneListe* TVnCustomSkinListe::CreerGrille()
{
  TVarneListe* LGrille = Creer<TVarneListe>(this);
  LGrille->CreateListe(this);
  LGrille->DefinirPanneauGrille(this);
  return LGrille;
}

// ---- Drag redirection ---------------------------------------------------------------------------

namespace
{
// A drag whose source is a control inside the panel is the panel's own drag.
TObject* SourcePanneau(TObject* ASource, TVnCustomSkinListe* APanneau)
{
  if (auto* LControle = dynamic_cast<TControl*>(ASource))
    for (TControl* c = LControle; c; c = c->GetParent())
      if (c == APanneau)
        return APanneau;
  return ASource;
}
}  // namespace

void TVnCustomSkinListe::RedirigerDragOver(TObject* ASender, TObject* ASource, int X, int Y, TDragState AEtat, bool& AAccepte)
{
  TPoint LPoint{X, Y};
  if (auto* LControle = dynamic_cast<TControl*>(ASender); LControle && LControle != this)
    LPoint = ScreenToClient(LControle->ClientToScreen(LPoint));
  TControl::DragOver(SourcePanneau(ASource, this), LPoint.X, LPoint.Y, AEtat, AAccepte);
}

void TVnCustomSkinListe::RedirigerDragDrop(TObject* ASender, TObject* ASource, int X, int Y)
{
  DragDrop(SourcePanneau(ASource, this), X, Y);
}

void TVnCustomSkinListe::RedirigerEndDrag(TObject* ASender, TObject* ACible, int X, int Y) { DoEndDrag(SourcePanneau(ACible, this), X, Y); }

void TVnCustomSkinListe::CablerGlisser()
{
  const TDragOverEvent LSurvol(this, &TVnCustomSkinListe::RedirigerDragOver);
  const TDragDropEvent LDepot(this, &TVnCustomSkinListe::RedirigerDragDrop);
  const TEndDragEvent LFin(this, &TVnCustomSkinListe::RedirigerEndDrag);
  FListe->OnDragOver = LSurvol;
  FListe->OnDragDrop = LDepot;
  FListe->OnEndDrag = LFin;
  std::vector<TComponent*> LAParcourir{this};
  for (size_t i = 0; i < LAParcourir.size(); ++i) {
    TComponent* LProprietaire = LAParcourir[i];
    for (int c = 0; c < LProprietaire->ComponentCount(); ++c) {
      TComponent* LComposant = LProprietaire->Components(c);
      auto* LControle = dynamic_cast<TControl*>(LComposant);
      if (!LControle)
        continue;
      LControle->OnDragOver = LSurvol;
      LControle->OnDragDrop = LDepot;
      LControle->OnEndDrag = LFin;
      if (dynamic_cast<TWinControl*>(LControle) && LControle != this)
        LAParcourir.push_back(LControle);
    }
  }
}

// ---- Binding --------------------------------------------------------------------------------------

void TVnCustomSkinListe::SetInterfaceurListe(const IPtr<IInterfaceurListe>& AIntf)
{
  if (AIntf) {
    GetBoutonInterne(bVisuTableAff)->SetVisible(EspionStructureVarne());
    FAscenseurV->MettreAJourVisibilite();
  }
  FListe->SetInterfaceurListe(AIntf);
  if (AIntf)
    ConstruireMenuTri();
  FermerStatistiques();
}

const IPtr<IInterfaceurListe>& TVnCustomSkinListe::GetInterfaceurListe() const { return FListe->GetInterfaceurListe(); }

// ---- Sort cursors and menus -----------------------------------------------------------------------

TCurseurTri* TVnCustomSkinListe::GetCurseurTri(int32_t AIdx)
{
  if (AIdx < 1 || AIdx > 2)
    return nullptr;
  TCurseurTri*& LCurseur = FCurseursTri[static_cast<size_t>(AIdx - 1)];
  if (!LCurseur) {
    LCurseur = Creer<TCurseurTri>();
    LCurseur->Init(AIdx, this);
  }
  return LCurseur;
}

std::string TVnCustomSkinListe::GetNomColonneTri(int32_t AIdx) const
{
  if (AIdx < 1 || AIdx > 2 || !FCurseursTri[static_cast<size_t>(AIdx - 1)])
    return {};
  return FCurseursTri[static_cast<size_t>(AIdx - 1)]->GetNomColonne();
}

void TVnCustomSkinListe::SetNomColonneTri(int32_t AIdx, const std::string& ANom)
{
  if (TCurseurTri* LCurseur = GetCurseurTri(AIdx))
    LCurseur->SetNomColonne(ANom);
}

TVnPopupMenu* TVnCustomSkinListe::GetPopupListe()
{
  if (!FPopupListe) {
    FPopupListe = Creer<TVnPopupMenu>(nullptr);
    FPopupListeDuPanneau = true;
    SetPopupMenu(FPopupListe);
  }
  return FPopupListe;
}

void TVnCustomSkinListe::SetPopupListe(TVnPopupMenu* AMenu)
{
  // The list's menu is the one a right click shows, unless the program gave the panel another.
  const bool LMenuDeLaListe = !GetPopupMenu() || GetPopupMenu() == FPopupListe;
  if (FPopupListe && FPopupListeDuPanneau && FPopupListe != AMenu) {
    if (GetPopupMenu() == FPopupListe)
      SetPopupMenu(nullptr);
    FPopupListe->Free();
  }
  FPopupListeDuPanneau = false;
  FPopupListe = AMenu;
  if (LMenuDeLaListe)
    SetPopupMenu(AMenu);
}

TMenuContextuel* TVnCustomSkinListe::GetMenuContextuel()
{
  if (!FMenuContextuel) {
    FMenuContextuel = Creer<TMenuContextuel>(GetPopupListe());
    FMenuContextuel->_AddRef();
  }
  return FMenuContextuel;
}

// ---- Buttons of the bars --------------------------------------------------------------------------

TVnSkinListeBoutonImage* TVnCustomSkinListe::AjouterBouton(bool AVertical, int32_t APosition)
{
  TVnAscenseurListe* LBarre = AVertical ? static_cast<TVnAscenseurListe*>(FAscenseurV) : static_cast<TVnAscenseurListe*>(FAscenseurH);
  auto* LBouton = Creer<TVnSkinListeBoutonImage>(this, false);
  LBouton->SetTabStop(false);
  LBouton->SetParent(LBarre);
  LBarre->InsererBouton(LBouton, APosition);
  return LBouton;
}

TVnSkinListeBoutonImage* TVnCustomSkinListe::GetBoutonInterne(TypeBoutonInterne AIndex) { return FAscenseurV->BoutonInterne(AIndex); }

void TVnCustomSkinListe::SetGestionExportCSVMultiListes(const IPtr<IGestionExportCSVMultiListes>& A)
{
  FGestionExportCSVMultiListes = A;
  if (FAscenseurV->ExisteBoutonInterne(bExport))
    FAscenseurV->PreparerMenuExport();
  Reorganiser();
}

TScrollStyle TVnCustomSkinListe::GetScrollBars() const
{
  const bool V = FAscenseurV && FAscenseurV->ScrollBar() && FAscenseurV->ScrollBar()->GetVisible();
  const bool H = FAscenseurH && FAscenseurH->ScrollBar() && FAscenseurH->ScrollBar()->GetVisible();
  return V && H ? ssBoth : V ? ssVertical : H ? ssHorizontal : ssNone;
}

void TVnCustomSkinListe::SetScrollBars(TScrollStyle A)
{
  FAscenseurV->ScrollBar()->SetVisible(A == ssVertical || A == ssBoth);
  FAscenseurH->ScrollBar()->SetVisible(A == ssHorizontal || A == ssBoth);
  FAscenseurV->MettreAJourVisibilite();
  FAscenseurH->MettreAJourVisibilite();
  Reorganiser();
}

void TVnCustomSkinListe::DebutCollecteTextes() { SetDebutFiltrage(TickMonotoneMs()); }

// ---- Fixed bottom rows and right columns ----------------------------------------------------------

void TVnCustomSkinListe::SetNombreFixedBottomRows(int32_t ANombre)
{
  ANombre = std::max(0, ANombre);
  while (NombreFixedBottomRows() < ANombre) {
    auto LLigne = std::make_unique<TypeFixedBottomRow>();
    LLigne->CreateRow(this);
    FFixedBottomRows.push_back(std::move(LLigne));
  }
  if (NombreFixedBottomRows() > ANombre)
    FFixedBottomRows.resize(static_cast<size_t>(ANombre));
  if (FAscenseurV->ExisteBoutonInterne(bExport))
    FAscenseurV->PreparerMenuExport();
  Reorganiser();
}

TVnCustomSkinListe::TypeFixedBottomRow* TVnCustomSkinListe::FixedBottomRow(int32_t AIndex) const
{
  return AIndex >= 0 && AIndex < NombreFixedBottomRows() ? FFixedBottomRows[static_cast<size_t>(AIndex)].get() : nullptr;
}

int32_t TVnCustomSkinListe::GetFixedBottomRowHeight(int32_t AIndex) const
{
  const TypeFixedBottomRow* LLigne = FixedBottomRow(AIndex);
  return LLigne ? LLigne->GetRowHeight() : 0;
}

void TVnCustomSkinListe::AjusterHauteursFixedBottomRows()
{
  for (auto& LLigne : FFixedBottomRows)
    if (LLigne->FDefaultRowHeight)
      LLigne->FRowHeight = FListe->DefaultRowHeight();
  Invalidate();
}

void TVnCustomSkinListe::SetNombreFixedRightCols(int32_t ANombre)
{
  ANombre = std::max(0, ANombre);
  while (NombreFixedRightCols() < ANombre) {
    auto LColonne = std::make_unique<TypeFixedRightCol>();
    LColonne->CreateCol(this);
    FFixedRightCols.push_back(std::move(LColonne));
  }
  if (NombreFixedRightCols() > ANombre)
    FFixedRightCols.resize(static_cast<size_t>(ANombre));
  Reorganiser();
}

TVnCustomSkinListe::TypeFixedRightCol* TVnCustomSkinListe::FixedRightCol(int32_t AIndex) const
{
  return AIndex >= 0 && AIndex < NombreFixedRightCols() ? FFixedRightCols[static_cast<size_t>(AIndex)].get() : nullptr;
}

TAbstractInfoColonne* TVnCustomSkinListe::ColonneFixeDroite(int32_t AIndex)
{
  const TypeFixedRightCol* LColonne = FixedRightCol(AIndex);
  return LColonne ? LColonne->GetInfoColonne() : nullptr;
}

int32_t TVnCustomSkinListe::LargeurColonneFixeDroite(int32_t AIndex)
{
  const TypeFixedRightCol* LColonne = FixedRightCol(AIndex);
  return LColonne ? LColonne->GetColWidth() : 0;
}

void TVnCustomSkinListe::SetNombreColonnesTitreBas(int32_t A)
{
  FNombreColonnesTitreBas = A;
  Reorganiser();
}

void TVnCustomSkinListe::SupprimerColonnes()
{
  // The right columns show descriptors of the grid: they go first.
  FFixedRightCols.clear();
  FLargeursNaturelles.clear();
  FListe->SupprimerColonnes();
}

TVarneListe::TMetaInfosCell* TVnCustomSkinListe::CelluleColonneDroiteAuPoint(const TPoint& APoint, TListCoord& ACellule)
{
  ACellule = TListCoord::Create(-1, -1);
  if (NombreFixedRightCols() == 0)
    return nullptr;
  TVarneListe::TypeStructPaint& S = FListe->StructPaint();
  const TypeDelimiteurCadranMatrix& C = S.FCadranMatrice;
  const int32_t LDebutColonnes = C.GetLimite(cmRightFixed, lDebut), LFinColonnes = C.GetLimite(cmRightFixed, lFin);
  if (LDebutColonnes < 0)
    return nullptr;
  const int32_t LDebutLignes = C.GetLimite(cmTopFixed, lDebut) >= 0 ? C.GetLimite(cmTopFixed, lDebut) : C.GetLimite(cmVertNormal, lDebut);
  const int32_t LFinLignes = std::max(C.GetLimite(cmTopFixed, lFin), C.GetLimite(cmVertNormal, lFin));
  if (LDebutLignes < 0)
    return nullptr;
  for (int32_t p = LDebutLignes; p <= LFinLignes && p < static_cast<int32_t>(S.FMatricesInfosCells.size()); ++p) {
    auto& LCellules = S.FMatricesInfosCells[static_cast<size_t>(p)].FCellules;
    for (int32_t q = LDebutColonnes; q <= LFinColonnes && q < static_cast<int32_t>(LCellules.size()); ++q) {
      TVarneListe::TMetaInfosCell* LMeta = LCellules[static_cast<size_t>(q)].get();
      if (LMeta && LMeta->FInitialized && LMeta->FCellRect.Contains(APoint)) {
        ACellule = TListCoord::Create(q, p);
        return LMeta;
      }
    }
  }
  return nullptr;
}

TVarneListe::TMetaInfosCell* TVnCustomSkinListe::CelluleLigneBasAuPoint(const TPoint& APoint, TListCoord& ACellule)
{
  ACellule = TListCoord::Create(-1, -1);
  if (NombreFixedBottomRows() == 0)
    return nullptr;
  TVarneListe::TypeStructPaint& S = FListe->StructPaint();
  const TypeDelimiteurCadranMatrix& C = S.FCadranMatrice;
  const int32_t LDebut = C.GetLimite(cmBottomFixed, lDebut), LFin = C.GetLimite(cmBottomFixed, lFin);
  if (LDebut < 0)
    return nullptr;
  for (int32_t p = LDebut; p <= LFin && p < static_cast<int32_t>(S.FMatricesInfosCells.size()); ++p) {
    auto& LCellules = S.FMatricesInfosCells[static_cast<size_t>(p)].FCellules;
    for (int32_t q = 0; q < S.FNBColsVisible && q < static_cast<int32_t>(LCellules.size()); ++q) {
      TVarneListe::TMetaInfosCell* LMeta = LCellules[static_cast<size_t>(q)].get();
      if (LMeta && LMeta->FInitialized && LMeta->FCellRect.Contains(APoint)) {
        ACellule = TListCoord::Create(LMeta->FInfosCell.FCellPos.X, LMeta->FInfosCell.FCellPos.Y);
        return LMeta;
      }
    }
  }
  return nullptr;
}

// ---- Forwarders -----------------------------------------------------------------------------------

void TVnCustomSkinListe::SetFixedCols(int32_t AValeur)
{
  FListe->SetFixedCols(AValeur);
  Reorganiser();
}

void TVnCustomSkinListe::SetFixedRows(int32_t AValeur)
{
  FListe->SetFixedRows(AValeur);
  MettreAJourEtatBoutons();
}

void TVnCustomSkinListe::SetColCount(int32_t AValeur)
{
  FListe->SetColCount(AValeur);
  TListKltDrawInfo LAxes;
  FListe->CalculerAxes(LAxes);
  FAscenseurH->MettreAJourPlage(LAxes);
}

// ---- Colours, buttons, captions, selection --------------------------------------------------------

void TVnCustomSkinListe::AppliquerJeuxCouleurs(const TJeuxCouleurs& ACouleurs)
{
  FListe->AppliquerJeuCouleurs(ACouleurs);
  TJeuxCouleurs LTitre = ACouleurs, LCellules = ACouleurs;
  AppliquerCouleursGrille(LTitre, LCellules);
}

void TVnCustomSkinListe::AppliquerCouleursGrille(TJeuxCouleurs& ACouleursTitre, TJeuxCouleurs& ACouleursCellules) {}

void TVnCustomSkinListe::ClicBoutonFleche(intptr_t ATag)
{
  if (OnBoutonFlecheClick)
    OnBoutonFlecheClick(this, ATag);
  MettreAJourEtatBoutons();
  FListe->Invalidate();
}

bool TVnCustomSkinListe::SurUpdateEtatBoutonsFlechesHandled(bool& ABas, bool& AHaut)
{
  if (!SurUpdateEtatBoutonsFleches)
    return false;
  SurUpdateEtatBoutonsFleches(this, ABas, AHaut);
  return true;
}

void TVnCustomSkinListe::NotifierDeploiement(bool ADeployer)
{
  if (SurDeploiement)
    SurDeploiement(this, ADeployer);
  MettreAJourEtatBoutons();
}

void TVnCustomSkinListe::MettreAJourEtatBoutons()
{
  if (!FListe || !FAscenseurV)
    return;
  const IPtr<IInterfaceurListe>& LIntf = FListe->GetInterfaceurListe();
  TIndexComparaison_* LTable = LIntf ? LIntf->GetClassementTri() : nullptr;
  const bool LAvecLignes = LTable ? LTable->Nombre() > 0 : FListe->RowCount() - FListe->FixedRows() > 0;

  if (GetAvecBouton(bFlecheHaut)) {
    bool LHaut = false, LBas = false;
    if (!SurUpdateEtatBoutonsFlechesHandled(LBas, LHaut)) {
      const TypeEnsemble<uint32_t>& LSelection = FListe->Selection();
      if (LSelection.Count() == 1) {
        // A data row r (from 1): the creation row above the first one counts as a row.
        const int32_t r = static_cast<int32_t>(LSelection[0]);
        const int32_t LCreation = FListe->GetKltOptions().Contient(AvecCreation) ? 1 : 0;
        LHaut = LAvecLignes && r + LCreation > std::max(1, FListe->FixedRows());
        LBas = r < FListe->RowCount() - FListe->FixedRows();
      }
    }
    FAscenseurV->BoutonInterne(bFlecheHaut)->SetEnabled(LHaut && !FModeTableur);
    FAscenseurV->BoutonInterne(bFlecheBas)->SetEnabled(LBas && !FModeTableur);
  }
  if (GetAvecBouton(bDeploiement) && LIntf)
    FAscenseurV->BoutonInterne(bDeploiement)->SetEnfonceSansClic(LIntf->EstToutDeploye());
  if (GetAvecBouton(bRecherche))
    FAscenseurV->BoutonInterne(bRecherche)->SetEnabled(LAvecLignes);
}

void TVnCustomSkinListe::AfficherInfos()
{
  if (!FListe)
    return;
  if (FLibelleExtraction && FLibelleExtraction->GetVisible())
    FLibelleExtraction->AfficherExtraction(FListe->RowCount() - FListe->FixedRows());
  if (FLibelleSelection && FLibelleSelection->GetVisible()) {
    const bool LModeCellules = FListe->GetOptions().Contient(goCellSelect);
    if (LModeCellules && !FListe->CellsSelection().empty()) {
      std::set<int32_t> LLignes, LColonnes;
      for (const TListCoord& C : FListe->CellsSelection()) {
        LLignes.insert(C.Y);
        LColonnes.insert(C.X);
      }
      FLibelleSelection->AfficherSelection(true, static_cast<int64_t>(FListe->CellsSelection().size()),
                                           static_cast<int32_t>(LLignes.size()), static_cast<int32_t>(LColonnes.size()),
                                           FListe->CouleurCadreSelection());
    } else {
      const int64_t n = FListe->Selection().Count();
      FLibelleSelection->AfficherSelection(LModeCellules, n, static_cast<int32_t>(n), LModeCellules && n > 0 ? 1 : 0,
                                           FListe->CouleurCadreSelection());
    }
  }
  if (SurAfficherInfos)
    SurAfficherInfos(this);
}

void TVnCustomSkinListe::NotifierSelection()
{
  FListe->Repaint();
  SignalerSelectionVisuTableAff();
  if (SurAfficherInfos)
    SurAfficherInfos(this);
  if (!FModeTableur) {
    if (SurSelection)
      SurSelection(this);
    FListe->Invalidate();
  } else if (FListe->GetEtatSouris() != TVarneListe::SourisSelection)
    // A drag hands its selection over once, at the release.
    FListe->TransmettreSelectionStatistiques();
  MettreAJourEtatBoutons();
}

// ---- The update bracket ---------------------------------------------------------------------------

bool TVnCustomSkinListe::DebutMiseAJour()
{
  if (FMiseAJourEnCours)
    return false;
  FTravauxDifferes = 0;
  FMiseAJourEnCours = true;
  FListe->DebutMiseAJourGrille();
  return true;
}

void TVnCustomSkinListe::FinMiseAJour()
{
  FListe->FinMiseAJourGrille();
  for (auto& LLigne : FFixedBottomRows)
    if (LLigne->FDefaultRowHeight)
      LLigne->FRowHeight = FListe->DefaultRowHeight();
  FMiseAJourEnCours = false;
  if (FTravauxDifferes & TravailVisibiliteAscenseurs) {
    FTravauxDifferes &= static_cast<uint8_t>(~TravailVisibiliteAscenseurs);
    FAscenseurV->MettreAJourVisibilite();
    FAscenseurH->MettreAJourVisibilite();
  }
  if (FTravauxDifferes & TravailReorganiser) {
    FTravauxDifferes &= static_cast<uint8_t>(~TravailReorganiser);
    Reorganiser();
  }
  MettreAJourEtatBoutons();
}

bool TVnCustomSkinListe::DiffererVisibiliteAscenseurs()
{
  if (!FMiseAJourEnCours)
    return false;
  FTravauxDifferes |= TravailVisibiliteAscenseurs;
  return true;
}

// ---- What the grid tells its panel ----------------------------------------------------------------

bool TVnCustomSkinListe::RequeteCreation(const TListCoord& ACellule)
{
  if (RechercheAffichee())
    return false;
  return !SurRequeteCreation || SurRequeteCreation(this, ACellule);
}

void TVnCustomSkinListe::DoSuppression()
{
  if (SurSuppression)
    SurSuppression(this);
  MettreAJourEtatBoutons();
}

void TVnCustomSkinListe::ColonneDeplacee(int32_t ADe, int32_t AVers)
{
  Reorganiser();
  if (OnColumnMoved)
    OnColumnMoved(this, ADe, AVers);
}

void TVnCustomSkinListe::TailleColonneChangee(int32_t ANumero)
{
  TListKltDrawInfo LAxes;
  FListe->CalculerAxes(LAxes);
  FAscenseurH->MettreAJourPlage(LAxes);
  if (SurTailleColonneChangee)
    SurTailleColonneChangee(this, ANumero);
}

void TVnCustomSkinListe::LargeursColonnesChangees()
{
  TListKltDrawInfo LAxes;
  FListe->CalculerAxes(LAxes);
  FAscenseurH->MettreAJourPlage(LAxes);
  if (OnColWidthsChanged)
    OnColWidthsChanged(this);
  Reorganiser();
}

void TVnCustomSkinListe::HauteursLignesChangees()
{
  AjusterHauteursFixedBottomRows();
  Reorganiser();
  if (OnRowHeightsChanged)
    OnRowHeightsChanged(this);
}

void TVnCustomSkinListe::ReappliquerCurseursTri()
{
  // A cursor on a column that was hidden moves to the nearest shown one; a cursor beyond the
  // count sorts nothing and stays where it was.
  for (int32_t i = 1; i <= std::min(2, FNombreTris); ++i)
    if (TCurseurTri* LCurseur = FCurseursTri[static_cast<size_t>(i - 1)]; LCurseur && LCurseur->GetNumeroColonne() > 0)
      LCurseur->SetNumeroColonne(LCurseur->GetNumeroColonne());
}

bool TVnCustomSkinListe::LigneMasqueeParRecherche(int32_t ALigneDonnees)
{
  return FiltreRecherche().Masque(ALigneDonnees + FListe->FixedRows() - 1);
}

bool TVnCustomSkinListe::ZoomPermis() { return !FGestionExportCSVMultiListes && FAscenseurV && FAscenseurV->GetVisible(); }

void TVnCustomSkinListe::ActiverBoutonsZoom(bool AZoomArriere, bool AZoomAvant)
{
  if (!FAscenseurH)
    return;
  FAscenseurH->BoutonZoomMoins()->SetEnabled(AZoomArriere);
  FAscenseurH->BoutonZoomPlus()->SetEnabled(AZoomAvant);
}

bool TVnCustomSkinListe::DefilementVerticalPermis() { return FAscenseurV && FAscenseurV->GetVisible(); }

void TVnCustomSkinListe::DoAvancer()
{
  if (SurAvancer)
    (void)SurAvancer(this, FListe->GetCurrent());
}

void TVnCustomSkinListe::DoRowCountChanged()
{
  MettreAJourEtatBoutons();
  TListKltDrawInfo LAxes;
  FListe->CalculerAxes(LAxes);
  FAscenseurV->MettreAJourPlage(LAxes);
  FAscenseurV->PositionnerControles();
  FLargeursNaturelles.clear();
  if (OnRowCountChanged)
    OnRowCountChanged(this);
}

void TVnCustomSkinListe::DoTopLeftChanged()
{
  Reorganiser();
  FAscenseurV->PositionnerControles();
  FAscenseurH->PositionnerControles();
  if (OnTopLeftChanged)
    OnTopLeftChanged(this);
}

bool TVnCustomSkinListe::DoAutoriserDeplacementColonne(int32_t ACol, int32_t APosColDest)
{
  bool LAutorise = FListe->GetOptions().Contient(goColMoving);
  // A fixed check column stays first.
  if (LAutorise && FListe->GetPremiereColonneCoche())
    LAutorise = ACol > 0 && APosColDest > 0;
  if (LAutorise && SurAutoriserDeplacementColonne)
    LAutorise = SurAutoriserDeplacementColonne(this, ACol, APosColDest);
  return LAutorise;
}

void TVnCustomSkinListe::DoCalcColWidth(int32_t ACol, int32_t& ALargeur, bool& AAccepte)
{
  if (OnCalcColWidth)
    OnCalcColWidth(FListe, ACol, ALargeur, AAccepte);
}

void TVnCustomSkinListe::DoRequeteSelectionBloc()
{
  if (!FModeTableur && SurRequeteSelectionBloc)
    SurRequeteSelectionBloc(this);
}

int32_t TVnCustomSkinListe::LargeurDisponibleColonnes()
{
  return GetWidth() - (FAscenseurV && FAscenseurV->GetVisible() ? FLargeurAscenseurV : 0);
}

void TVnCustomSkinListe::DoTerminerEdition()
{
  if (SurTerminerEdition)
    SurTerminerEdition(FListe);
  MettreAJourEtatBoutons();
}

bool TVnCustomSkinListe::DoContinuerEdition(const TListCoord& ACellule, TypeToucheDeValidation ATouche, TListCoord& AOffset)
{
  if (!SurContinuerEdition)
    return false;
  SurContinuerEdition(FListe, ACellule, ATouche, AOffset);
  return true;
}

bool TVnCustomSkinListe::DoTerminerCreation()
{
  const bool LResultat = !SurTerminerCreation || SurTerminerCreation(FListe);
  MettreAJourEtatBoutons();
  return LResultat;
}

void TVnCustomSkinListe::DoKeyDown(WPARAM& AKey, TShiftState AShift)
{
  if (OnKeyDown)
    OnKeyDown(this, AKey, AShift);
}

void TVnCustomSkinListe::DoToucheGrille(WPARAM& AKey, TShiftState AShift)
{
  DoKeyDown(AKey, AShift);
  ToucheRecherche(AKey);
}

std::string TVnCustomSkinListe::NomColonneTri()
{
  // Read without making the cursor: a list without one has no search column.
  const TCurseurTri* LCurseur = FCurseursTri[0];
  return LCurseur ? LCurseur->GetNomColonne() : std::string();
}

void TVnCustomSkinListe::DoMouseEnter()
{
  if (OnMouseEnter)
    OnMouseEnter(this);
}

void TVnCustomSkinListe::DoMouseLeave()
{
  if (OnMouseLeave)
    OnMouseLeave(this);
}

void TVnCustomSkinListe::GrilleMouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
  if (OnMouseDown)
    OnMouseDown(this, Button, Shift, X, Y);
}

void TVnCustomSkinListe::GrilleMouseMove(TShiftState Shift, int X, int Y)
{
  if (OnMouseMove)
    OnMouseMove(this, Shift, X, Y);
}

void TVnCustomSkinListe::GrilleMouseUp(TMouseButton Button, TShiftState Shift, int X, int Y)
{
  if (OnMouseUp)
    OnMouseUp(this, Button, Shift, X, Y);
}

void TVnCustomSkinListe::DoDrawControlClick(TDrawControl* AControle, uint32_t ALigne, TAbstractInfoColonne* AColonne,
                                            TypeDrawCtrlKind AZone)
{
  if (OnDrawControlClick)
    OnDrawControlClick(AControle, ALigne, AColonne, AZone);
}

bool TVnCustomSkinListe::DoBoutonCumulClick(uint32_t AArticle, TypeBoutonCumul AGenre, const TRect& ARect)
{
  if (!OnBoutonCumulClick)
    return false;
  OnBoutonCumulClick(this, AArticle, AGenre, ARect);
  return true;
}

void TVnCustomSkinListe::DoHtmlBeforeBrowse(const TListCoord& ACellule, THtmlContent* ALien, bool& AOuvrir)
{
  if (OnHtmlBeforeBrowse)
    OnHtmlBeforeBrowse(FListe, ACellule.X, ACellule.Y, ALien, AOuvrir);
}

bool TVnCustomSkinListe::EcouteNoeudHtml(TypeEvenementNoeudHtml AEvenement)
{
  return static_cast<bool>(AEvenement == enhRelachement ? OnHtmlNodeMouseUp : OnHtmlNodeMouseMove);
}

void TVnCustomSkinListe::DoNoeudHtml(TypeEvenementNoeudHtml AEvenement, int32_t ACol, int32_t ARow, TAbstractInfoColonne* AColonne,
                                     const std::vector<THtmlBlock*>& ABlocs, const std::vector<THtmlInLine*>& AInlines)
{
  const TListeHitTestEvent& LEvenement = AEvenement == enhRelachement ? OnHtmlNodeMouseUp : OnHtmlNodeMouseMove;
  if (LEvenement)
    LEvenement(FListe, ACol, ARow, AColonne, ABlocs, AInlines);
}

bool TVnCustomSkinListe::DoDragCreate(const TListCoord& AOrigin, TDragControlVarne* ACustomDragCtrl)
{
  return !OnDragCreate || OnDragCreate(this, AOrigin, ACustomDragCtrl);
}

bool TVnCustomSkinListe::GlisserCreation(const TListCoord& AOrigine, TDragControlVarne*& ADrag)
{
  const bool LDemarre = DoDragCreate(AOrigine, ADrag);
  if (TDragControlVarne* LPropre = PrendreDragPropre())
    ADrag = LPropre;
  return LDemarre;
}

void TVnCustomSkinListe::DoDragInfos(TDragControlVarne* ADragInfos, TDragState AState, const TListCoord& AOrigin,
                                     const TListCoord& ADestination)
{
  if (OnDragInfos)
    OnDragInfos(this, ADragInfos, AState, AOrigin, ADestination);
}

void TVnCustomSkinListe::DoDropInfos(TDragControlVarne* ADragInfos, TDropTargetInfo ATargetInfo, const TListCoord& AOrigin,
                                     const TListCoord& ADestination)
{
  if (!OnDropInfos)
    return;
  OnDropInfos(this, ADragInfos, ATargetInfo, AOrigin, ADestination);
  MettreAJourEtatBoutons();
}

// ---- Skin, pointer, wheel, shell file drags, developer report -------------------------------------

void TVnCustomSkinListe::InitialiserSkinData(TVnSkinData* ASkinData)
{
  if (ASkinData && FListe) {
    AppliquerJeuxCouleurs(ASkinData->GetJeuCouleurs());
    FListe->Invalidate();
  }
  TVnCustomSkinPanel::InitialiserSkinData(ASkinData);
}

void TVnCustomSkinListe::CMMouseEnter(TMessage& AMessage)
{
  FEnTeteSurvole = TListCoord::Create(-1, -1);
  TVnCustomSkinPanel::CMMouseEnter(AMessage);
}

void TVnCustomSkinListe::CMMouseLeave(TMessage& AMessage)
{
  if (FModeTableur) {
    FEnTeteSurvole = TListCoord::Create(-1, -1);
    FAncreEnTetes = TListCoord::Create(-1, -1);
  }
  EffacerSurvolGrille();
  Invalidate();
  TVnCustomSkinPanel::CMMouseLeave(AMessage);
}

bool TVnCustomSkinListe::DoMouseWheel(TShiftState AShift, int ADelta, TPoint APos)
{
  return FListe ? FListe->DoMouseWheel(AShift, ADelta, APos) : TVnCustomSkinPanel::DoMouseWheel(AShift, ADelta, APos);
}

void TVnCustomSkinListe::EffacerSurvolGrille()
{
  // The veil of a shell file drag is painted over the grid's image: a repaint takes it away.
  FRectFichierSurvole = TRect{};
  if (FListe)
    FListe->Invalidate();
}

TRect TVnCustomSkinListe::RectDepotFichier(const TPoint& APoint, int32_t& ACol, int32_t& ARow)
{
  const TListCoord LCellule = FListe->MouseCoord(APoint.X, APoint.Y);
  ACol = LCellule.X;
  ARow = LCellule.Y;
  if (ACol < 0 || ARow < 0)
    return TRect{};
  const TListKltDrawInfo& LAxes = FListe->StructPaint().FDrawInfo;
  const bool LCreation = FListe->GetKltOptions().Contient(AvecCreation) && FListe->FixedRows() > 0;
  if (LCreation && ARow == FListe->FixedRows() - 1) {
    const TRect LLigne = FListe->CellRect(ACol, ARow, true);
    return TRect{0, LLigne.Top, std::min(LAxes.ListBoundaryX, LAxes.ListWidth), LLigne.Bottom};
  }
  if (ARow < FListe->FixedRows() - 1)
    return TRect{};
  return FListe->CellRect(ACol, ARow, true);
}

bool TVnCustomSkinListe::DoFileDragEnter(TShiftState AShift, TPoint APoint, TDragCursor& ACurseur)
{
  FRectFichierSurvole = TRect{};
  return TVnCustomSkinPanel::DoFileDragEnter(AShift, APoint, ACurseur);
}

bool TVnCustomSkinListe::DoFileDragOver(TShiftState AShift, TPoint APoint, TDragCursor& ACurseur, bool& ARetour)
{
  const bool LResultat = TVnCustomSkinPanel::DoFileDragOver(AShift, APoint, ACurseur, ARetour);
  if (!FListe)
    return LResultat;
  // The list veils the cell under the pointer, not the whole panel.
  ARetour = false;
  const TPoint LPoint = FListe->ScreenToClient(ClientToScreen(APoint));
  int32_t LCol = -1, LRow = -1;
  TRect LRect = RectDepotFichier(LPoint, LCol, LRow);
  if (OnFileCustomDragListe)
    OnFileCustomDragListe(this, APoint, LCol, LRow, LRect);
  const bool LVide = LRect.IsEmpty();
  const bool LChange = !(LRect == FRectFichierSurvole);
  if ((LVide && !FRectFichierSurvole.IsEmpty()) || LChange)
    FListe->Invalidate();
  if (!LVide && LChange && !FListe->CanvasSansHandle())
    DessinerOverlay(FListe->GetCanvas(), LRect, LResultat ? 1 : 0);
  FRectFichierSurvole = LRect;
  return LResultat;
}

bool TVnCustomSkinListe::DoFileDragLeave()
{
  EffacerSurvolGrille();
  return TVnCustomSkinPanel::DoFileDragLeave();
}

bool TVnCustomSkinListe::DoFileDrop(TShiftState AShift, TPoint APoint, TDragCursor& ACurseur)
{
  EffacerSurvolGrille();
  return TVnCustomSkinPanel::DoFileDrop(AShift, APoint, ACurseur);
}

std::unique_ptr<TypeDicoDebug> TVnCustomSkinListe::InformationsDebug()
{
  std::unique_ptr<TypeDicoDebug> LDico = TVnCustomSkinPanel::InformationsDebug();
  if (!LDico)
    LDico = std::make_unique<TypeDicoDebug>();
  if (FCalculHauteursTitreDesactive)
    LDico->AjouterInfo(dgInfos, VnSkinListe_DebugHauteursTitreDesactive);
  if (NombreFixedBottomRows() > 0)
    LDico->AjouterInfo(dgInfos, Format("<div>%d FixedBottomRows</div>", {NombreFixedBottomRows()}));
  if (NombreFixedRightCols() > 0) {
    std::string LTable = "<table border=\"1\"><tr><th>Rang</th><th>Nom</th><th>Titre</th><th>Largeur</th><th>Rect</th></tr>";
    for (int32_t i = 0; i < NombreFixedRightCols(); ++i) {
      const TypeFixedRightCol* LColonne = FixedRightCol(i);
      const TAbstractInfoColonne* LInfo = LColonne->GetInfoColonne();
      LTable += "<tr>" + Format("<td>%d</td>", {i + 1}) + Format("<td>%s</td>", {LInfo ? LInfo->Nom : std::string()}) +
        Format("<td>%s</td>", {LInfo ? LInfo->TitreLong : std::string()}) + Format("<td>%d</td>", {LColonne->GetColWidth()}) +
        Format("<td>%s</td>", {LInfo ? FormaterRectDebug(LInfo->GetDisplayRect()) : std::string()}) + "</tr>";
    }
    LDico->AjouterInfo(dgInfosColonnes, LTable + "</table>");
  }
  LDico->AjouterInfo(dgInfos, Format("NombreTris: %d", {FNombreTris}));
  for (int32_t i = 0; i < 2; ++i)
    if (FCurseursTri[static_cast<size_t>(i)])
      LDico->AjouterInfo(dgInfos, Format("- Tri%d : %s", {i + 1, FCurseursTri[static_cast<size_t>(i)]->GetNomColonne()}));
  return LDico;
}

namespace
{
// The items of a menu as nested lists; hidden items are marked, separators kept.
std::string DescriptionMenu(const TMenuItem* AItem)
{
  std::string LTexte = "<ul>";
  for (int i = 0; i < AItem->Count(); ++i) {
    const TMenuItem* LItem = AItem->Items(i);
    LTexte += "<li>" + LItem->GetCaption();
    if (!LItem->GetVisible())
      LTexte += " (masqué)";
    if (LItem->Count() > 0)
      LTexte += DescriptionMenu(LItem);
    LTexte += "</li>";
  }
  return LTexte + "</ul>";
}
}  // namespace

std::unique_ptr<TypeDicoDebug> TVnCustomSkinListe::GetInfosDebug(TypesDebugGenerique AGenres)
{
  std::unique_ptr<TypeDicoDebug> LDico = InformationsDebug();
  if (OptionsDeveloppeurListe())
    LDico->Fusionner(FListe->InfosDebug(AGenres));
  if (AGenres.Contient(dgInfosMenu)) {
    TPopupMenu* LMenu = GetPopupMenu() ? GetPopupMenu() : GetPopupListe();
    if (LMenu->OnPopup)
      LMenu->OnPopup(LMenu);
    LDico->AjouterInfo(dgInfosMenu, DescriptionMenu(LMenu->Items()));
  }
  return LDico;
}

std::unique_ptr<TDbgCommandList> TVnCustomSkinListe::CommandesDebug()
{
  std::unique_ptr<TDbgCommandList> LListe = TVnCustomSkinPanel::CommandesDebug();
  if (!OptionsDeveloppeurListe())
    return LListe;
  if (!LListe)
    LListe = std::make_unique<TDbgCommandList>();
  const std::unique_ptr<TDbgCommandList> LGrille = FListe->CommandesDebug();
  for (TDbgCommand& LCommande : *LGrille)
    if (LCommande.Execute)
      LListe->AjouterCommande(LCommande.Name, LCommande.Execute, LCommande.Tag, LCommande.Data);
    else
      LListe->AjouterOuvertureUnite(LCommande.Name, LCommande.ClassName);
  return LListe;
}

bool TVnCustomSkinListe::OptionsDeveloppeurListe()
{
  if (EspionStructureVarne())
    return true;
  IPtr<ILecteurOptionDebugHtml> LDebug = TServiceInscrit<ILecteurOptionDebugHtml>::Courant();
  return LDebug && LDebug->Debug();
}

// ---- The transient message -----------------------------------------------------------------------

void TVnCustomSkinListe::AfficherMessage(int32_t AGenre, const std::string& ATexte, bool AFermerAuClic, uint32_t ADuree)
{
  (void)AFermerAuClic;
  AfficherToastPendant(static_cast<uint8_t>(AGenre), ATexte, PlacementToastCentre, ADuree);
}
