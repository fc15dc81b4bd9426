#pragma once
// What a selection list asks of its data. The list owns no lines: every question about lines,
// cells, checks, titles, hints, editing, deletion, dragging, sorting and typed search goes to one
// content. A content that overrides nothing answers as told beside each operation; Valider and
// ChargerLignes have no default.
//
//   class TContenuEleves : public TContenuSelec {
//     bool ChargerLignes(TListeSelec*, TypeLignesSelec&, TypeLignesSelec&, int32_t& ANombre, bool) override
//     { ANombre = static_cast<int32_t>(FEleves.size()); return false; }
//     std::string GetTexteCellule(TListeSelec*, int32_t, int32_t ALigne) override { return FEleves[ALigne].Nom; }
//     ...
//   };

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/I_InterfaceurListe.h"
#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "CommunProduits/Affichage/Selections/Type_ListeSelec.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Dessin/Canvas.h"
#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Dessin/Polices.h"
#include "Plateforme/Vcl/Controls.h"

class TVarneListe;
class TVnPngImage;
class THtmlDocument;
class THtmlBlock;
class THtmlInLine;
class TDragControlVarne;
class TCanvas;

// A title row: 0 the top one.
using TypeLigneTitre = int32_t;

// How a cell is drawn: prepared by the list, completed by the content, read by the column.
struct TypeOptionsAffichageCellule
{
  int32_t FRang = 0;  // grid row
  TVarneListe* FListe = nullptr;
  bool FFixedCell = false;
  TypeAffichageCellule FTypeCellule = caa_Standard;
  bool FAfficherEnHtml = false;
  bool FConserverFondCelluleHtml = false;
  TColor FCouleur = 0;  // caa_Couleur
  bool FEstSelectionne = false;
  TypeTotalStyle FTotalStyle = tsDarkTotal;
  std::vector<TypeBoutonCellule> FBoutonsCellule;
  bool AlternerCouleurs = false;
  bool EstEditable = false;
  bool FusionLigneEntiere = false;
  std::vector<int32_t> ColsContenuAFusionner;
  std::pair<int32_t, int32_t> RowsViewAFusionner{0, 0};  // first and last grid rows
  TAlignment HAlign = taLeftJustify;
  TVerticalAlignment VAlign = taAlignTop;
  TFontStyles FontStyles;
  TColor FontColor = 0;  // clNone: the drawing keeps its own
  bool FontColorMemeSurSelection = false;
  TBrushStyle BrushStyle = bsSolid;
  int32_t Indentation = 0;
  int32_t MargeGauche = 0;
  int32_t MargeDroite = 0;
  int32_t DecalageDroiteTexte = -1;  // -1: none
  bool AppliquerHauteurLigneDefaut = false;
  TypeInfoCumul InfosCumul;
  TypeInfosCell SpecialiserCell;  // replaces the standard drawing when filled

  TypeOptionsAffichageCellule() = default;
  TypeOptionsAffichageCellule(TVarneListe* AListe, int32_t ARang, bool AFixedCell);

  void InitStandard();
  bool InitTotal(TypeTotalStyle AStyle);
  void InitCumul(int32_t ANiveau, bool AEditable);
  // Keeping the cell's background makes the brush clear.
  void AfficherHtml(bool AConserverFond);
  TListKltDrawState GetState() const;
};

struct TypeOptionsAffichageTitre
{
  bool FCelluleFusionnee = false;
  std::vector<int32_t> FColsContenuFusion;
  TypeLigneTitre FBottomRowFusion = 0;
  TypeLigneTitre FTopRowFusion = 0;
  std::vector<TypeBoutonCellule> FBoutonsCellule;
  bool FAfficherCoche = false;
  TypeCocheSelec FEtatCocheSelec = csPasDeCoche;
  std::string FTitreColBtnCle;
  TBrushStyle BrushStyle = bsSolid;

  void FusionnerCellules(const std::vector<int32_t>& AColonnes, TypeLigneTitre ALigneHaut, TypeLigneTitre ALigneBas);
};

struct TypeOptionsAffichageImageCellule
{
  TAlignment HAlign = taCenter;
  TVerticalAlignment VAlign = taVerticalCenter;
  bool TextePourExportCSVUniquement = false;  // the picture alone is drawn
  TColor FontColor = 0;
  std::string Hint;
};

// Operations TraiterException is offered.
enum : int32_t { cOperationSelecEdition = 0, cOperationSelecCreation = 2, cOperationSelecSuppression = 3 };

// Lines are content lines from 0; line -1 is the title row in check and hint questions (the
// creation line in creation and edit calls); column -1 is the whole line or the check column.
class TContenuSelec : public TObjetInterfacable
{
  VN_CLASSE(TContenuSelec, TObjetInterfacable)
public:
  explicit TContenuSelec(bool ALibererAZero = true) : TObjetInterfacable(ALibererAZero) {}

  // While set, the sources of the list's automatic selection and extraction captions.
  std::function<std::string()> LibelleSelection;
  std::function<std::string()> LibelleExtraction;

  virtual IPtr<IInterfaceurListe> GetInterfaceurListe() { return {}; }
  virtual void AvantChangementRegroupement(TListeSelec* AListe) {}
  virtual void ApresChangementRegroupement(TListeSelec* AListe) {}
  // True: accepted. False: the list reloads the lines.
  virtual bool Valider(TListeSelec* AListe, const TypeLignesSelec& ACochees, const TypeLignesSelec& ADecochees);
  // True refuses the load; on false the list takes the count and the explicit checks.
  virtual bool ChargerLignes(TListeSelec* AListe, TypeLignesSelec& ACochees, TypeLignesSelec& ADecochees, int32_t& ANombreLignes,
                             bool AConserverSelection);
  virtual bool EstLigneCumul(TListeSelec* AListe, int32_t ALigne) { return false; }
  virtual void GetGenreSelection(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, uint8_t& AGenre) { AGenre = 0; }
  virtual int32_t GetNombreLignes(TListeSelec* AListe) { return AListe->GetNombreLignes(); }
  virtual void SurAffectationListe(TListeSelec* AListe) {}
  virtual void SurRequeteSelection(TListeSelec* AListe, int32_t ALigne, int32_t AColonne, bool& AAccepter) {}
  virtual bool EstSelectionnable(TListeSelec* AListe, int32_t ALigne, int32_t AColonne) { return true; }
  // Each line that is selectable and whose request is accepted takes the state.
  virtual void CocherLignes(TListeSelec* AListe, TypeEtatCoche AEtat, const TypeLignesSelec& ALignes);
  virtual bool GetLigneDeNumeroArticle(uint32_t ANumeroArticle, int32_t& ALigne);
  virtual bool GetNumeroArticle(int32_t ALigne, uint32_t& ANumeroArticle);
  // True when the arrays were rewritten.
  virtual bool PropagerCoches(TListeSelec* AListe, bool AOption1, bool AOption2, TypeLignesSelec& ACochees, TypeLignesSelec& ADecochees)
  {
    return false;
  }
  // The lines whose check follows this line's.
  virtual TypeLignesSelec GetLignesAssociees(int32_t ALigne) { return TypeLignesSelec{ALigne}; }
  virtual void ApresInitialisation(TListeSelec* AListe) {}
  virtual bool CorrigerCoches(TListeSelec* AListe, TypeLignesSelec& ACochees, TypeLignesSelec& ADecochees) { return false; }
  // A line neither checked nor unchecked explicitly.
  virtual TypeEtatCoche GetEtatCocheInitial(TListeSelec* AListe, int32_t ALigne) { return cEtatDecoche; }
  // The title's check box: checked when exactly the visible checkable lines are checked.
  virtual TypeEtatCoche GetEtatCocheGeneral(TListeSelec* AListe);
  virtual bool AvecCoche(int32_t ALigne) { return true; }
  virtual bool AvecGrandeCoche(int32_t ALigne) { return false; }
  virtual bool EstCocheEditable(int32_t ALigne) { return AvecCoche(ALigne) && !EstCocheVerrouillee(ALigne); }
  // The lines a click on the title's check box changes from AEtat; false: nothing applies.
  virtual bool GetLignesCocheGenerale(TListeSelec* AListe, TypeEtatCoche AEtat, TypeLignesSelec& ALignes);
  virtual bool AutoriserDessinCoche(TListeSelec* AListe, int32_t ALigne, const TRect& ARect, const TypeOptionsAffichageCellule& AOptions,
                                    TCanvas* ACanvas)
  {
    return true;
  }
  virtual void SurDecocherLigne(TListeSelec* AListe, int32_t ALigne) {}
  // A collapse in a cell selection forgets the selected cells: they may lie in the hidden lines.
  virtual void SurDeploiement(TListeSelec* AListe, int32_t ALigne, bool ADeploye);
  virtual void SurClicBoutonDeploiement(TListeSelec* AListe, bool AEtatBouton) {}
  virtual void SurClicBoutonCumul(TListeSelec* AListe, int32_t ALigne, TypeBoutonCumul ABouton, const TRect& ARectBouton) {}
  virtual std::string GetHintBoutonCumul(TListeSelec* AListe, int32_t ALigne, TypeBoutonCumul ABouton) { return {}; }
  virtual void SurClicTitre(TListeSelec* AListe, TypeLigneTitre ALigneTitre, int32_t AColonne, TPoint APoint) {}
  virtual void AvantTraitementSelection(TListeSelec* AListe) {}
  virtual void SurClicCellule(TListeSelec* AListe, int32_t ALigne, int32_t AColonne, TPoint APoint, TShiftState AShift) {}
  virtual void SurToucheEnfoncee(TListeSelec* AListe, uint16_t& ATouche, TShiftState AShift) {}
  // True: edited (the line may have moved).
  virtual bool EditerCellule(TListeSelec* AListe, TypeModeEditionSelec AMode, int32_t AColonne, int32_t& ALigne) { return false; }
  virtual bool ValiderEditionLigne(TListeSelec* AListe, TypeEtatValidation AEtat, int32_t& ALigne) { return false; }
  virtual bool AutoriserCreation(TListeSelec* AListe, TObject* ASender, int32_t ARequete) { return true; }
  virtual void SurCreationLigne(TListeSelec* AListe, TypeEtatValidation AEtat) {}
  // True: handled; false lets the exception go on.
  virtual bool TraiterException(int32_t AOperation, const std::exception& AException) { return false; }
  virtual void SignalerSuppressionImpossible(TListeSelec* AListe, const TypeLignesSelec& ALignes);
  virtual bool EstValidableParDoubleClic(TListeSelec* AListe);
  virtual bool ConfirmerSuppression(TListeSelec* AListe, const TypeLignesSelec& ALignes) { return false; }
  virtual void SupprimerLignes(TListeSelec* AListe, const TypeLignesSelec& ALignes) {}
  virtual bool AutoriserSuppression(TListeSelec* AListe, const TypeLignesSelec& ALignes, std::string& AMessage);
  virtual bool AutoriserGlisser(TListeSelec* AListe, TDragControlVarne* ADrag, TypeCoordListeSelec& AOrigine)
  {
    return AListe->GetOptions().Contient(cSelecSupprAvecInfoFantome);
  }
  virtual void SurInfosGlisser(TListeSelec* AListe, TDragControlVarne* ADrag, TDragState AEtat, TypeCoordListeSelec& AOrigine,
                               TypeCoordListeSelec& ADestination)
  {}
  // Empty: the list's own text.
  virtual std::string GetTitreGlisser(TListeSelec* AListe, const TypeCoordListeSelec& ACoord) { return {}; }
  virtual void SurDepot(TListeSelec* AListe, TDragControlVarne* ADrag, TDropTargetInfo AGenre, const TypeCoordListeSelec& AOrigine,
                        const TypeCoordListeSelec& ADestination)
  {}
  virtual bool AccepterDepot(TListeSelec* AListe, const TypeCoordListeSelec& AOrigine, const TypeCoordListeSelec& ADestination,
                             bool AEchange)
  {
    return true;
  }
  // The new line of the moved line; -1: not moved.
  virtual int32_t DeplacerLigne(TListeSelec* AListe, int32_t AOrigine, int32_t ADestination) { return -1; }
  // -1 before line 0 is left to the caller.
  virtual void GetLignesVoisines(TListeSelec* AListe, int32_t ALigne, int32_t& APrecedente, int32_t& ASuivante)
  {
    APrecedente = ALigne - 1;
    ASuivante = ALigne + 1;
  }
  // -2: the list searches itself through GetTexteRecherche.
  virtual int32_t GetRangInsertion(TListeSelec* AListe, const std::string& ATexte) { return -2; }
  virtual std::string GetTexteRecherche(TListeSelec* AListe, int32_t AColonne, int32_t ALigne)
  {
    return GetTexteCellule(AListe, AColonne, ALigne);
  }
  virtual void SurChangementTri(TListeSelec* AListe, int32_t AColonneTri1, int32_t AColonneTri2) {}
  virtual bool AutoriserTri(TListeSelec* AListe, int32_t AColonne, TPoint APoint) { return true; }
  // Whether a line may be selected or stay checked with the reference line.
  virtual bool SontCompatibles(TListeSelec* AListe, int32_t ALigneReference, int32_t ALigne) { return true; }
  virtual std::string GetTexteCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne) { return {}; }
  // False leaves the text undrawn.
  virtual bool GetOptionsAffichageCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, TypeOptionsAffichageCellule& AOptions)
  {
    return true;
  }
  virtual std::string GetTexteLigneBas(TListeSelec* AListe, int32_t AColonne, int32_t ALigneBas, TypeOptionsAffichageCellule& AOptions)
  {
    return {};
  }
  // Pictures stay the content's.
  virtual TVnPngImage* GetImageCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, TypeOptionsAffichageImageCellule& AOptions)
  {
    return nullptr;
  }
  virtual TypeInfoChar GetGlyphCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, TypeOptionsAffichageCellule& AOptions)
  {
    return TypeInfoChar::Empty();
  }
  virtual TVnPngImage* GetImageLigneBas(TListeSelec* AListe, int32_t AColonne, int32_t ALigneBas,
                                        TypeOptionsAffichageImageCellule& AOptions)
  {
    return nullptr;
  }
  // Asked only with cSelecAvecDocumentHtml.
  virtual THtmlDocument* GetDocumentHtmlCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne) { return nullptr; }
  virtual void SurDessinCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, const TypeOptionsAffichageCellule& AOptions,
                                TCanvas* ACanvas, const TRect& ARect)
  {}
  virtual void SurDessinLigneBas(TListeSelec* AListe, int32_t AColonne, int32_t ALigneBas, const TypeOptionsAffichageCellule& AOptions,
                                 TCanvas* ACanvas, const TRect& ARect)
  {}
  virtual void DessinerOverlayCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, const TRect& ARect, TCanvas* ACanvasOverlay,
                                      bool ASurLigneNouveau, bool ARafraichir)
  {}
  virtual std::string GetTitreColonne(TListeSelec* AListe, int32_t AColonne, TypeLigneTitre ALigneTitre) { return {}; }
  // When the title does not fit beside its picture.
  virtual std::string GetTitreCourtColonne(TListeSelec* AListe, int32_t AColonne, TypeLigneTitre ALigneTitre) { return {}; }
  virtual TVnPngImage* GetImageTitre(TListeSelec* AListe, int32_t AColonne, TypeLigneTitre ALigneTitre, TPicTextPosition& APosition)
  {
    return nullptr;
  }
  // The title's picture, with whether it may be dropped when the title fits without it.
  virtual TVnPngImage* GetImageTitreFacultative(TListeSelec* AListe, int32_t AColonne, TypeLigneTitre ALigneTitre,
                                                TPicTextPosition& APosition, bool& AFacultative)
  {
    AFacultative = false;
    return GetImageTitre(AListe, AColonne, ALigneTitre, APosition);
  }
  virtual TypeInfoChar GetGlyphTitre(TListeSelec* AListe, int32_t AColonne, TypeLigneTitre ALigneTitre) { return TypeInfoChar::Empty(); }
  // The title row comes before the column here.
  virtual bool GetOptionsAffichageTitre(TListeSelec* AListe, TypeLigneTitre ALigneTitre, int32_t AColonne,
                                        TypeOptionsAffichageTitre& AOptions)
  {
    return true;
  }
  virtual void ApresDessinCellule(TListeSelec* AListe, TypeLigneTitre ALigneTitre, int32_t AColonne, TCanvas* ACanvas, const TRect& ARect)
  {}
  // True: not editable in place.
  virtual bool EstCelluleVerrouillee(TListeSelec* AListe, int32_t AColonne, int32_t ALigne) { return false; }
  virtual bool EstCocheVerrouillee(int32_t ALigne) { return false; }
  // A title's hint is its title; a line's (column -1) is none.
  virtual std::string GetHintCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, bool& AForcer);
  virtual std::string GetHintLigneBas(TListeSelec* AListe, int32_t AColonne, int32_t ALigneBas) { return {}; }
  virtual std::string GetHintTitre(TListeSelec* AListe, int32_t AColonne, TypeLigneTitre ALigneTitre) { return {}; }
  virtual void SurDoubleClicLigneBas(TListeSelec* AListe, int32_t AColonne, int32_t ALigneBas) {}
  virtual int32_t GetHauteurLigne(TListeSelec* AListe, int32_t ALigne) { return AListe->GetHauteurLigneDefaut(); }
  virtual bool AutoriserCalculLargeur(int32_t AColonne) { return true; }
  // True once any line was checked or unchecked explicitly.
  virtual bool EstValidable(TListeSelec* AListe, const TypeLignesSelec& ACochees, const TypeLignesSelec& ADecochees);
  virtual bool EstLigneRecherchable(TListeSelec* AListe, int32_t ALigne) { return true; }
  virtual void SurLigneTrouvee(TListeSelec* AListe, int32_t ALigne) {}
  virtual void SurClicNoeudHtml(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, const std::vector<THtmlBlock*>& ABlocs,
                                const std::vector<THtmlInLine*>& AEnLigne)
  {}
  virtual void AvantNavigationHtml(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, const std::string& AContenuHtml, bool& AExecuter,
                                   bool& AVerifier)
  {}
  virtual void ApresDefilement(TListeSelec* AListe) {}
};

// A content whose line count the caller gives (the list's simple installer): it loads nothing,
// accepts every validation and edits no cell.
class TContenuSelecSimple : public TContenuSelec
{
  VN_CLASSE(TContenuSelecSimple, TContenuSelec)
public:
  using TContenuSelec::TContenuSelec;

  bool Valider(TListeSelec* AListe, const TypeLignesSelec& ACochees, const TypeLignesSelec& ADecochees) override { return true; }
  bool ChargerLignes(TListeSelec* AListe, TypeLignesSelec& ACochees, TypeLignesSelec& ADecochees, int32_t& ANombreLignes,
                     bool AConserverSelection) override
  {
    return true;
  }
  bool EstCelluleVerrouillee(TListeSelec* AListe, int32_t AColonne, int32_t ALigne) override { return true; }
};
