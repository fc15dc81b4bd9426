// The grid's cell controls: the declaration of each kind into the list of its kind, the title
// buttons made once and brought up to date afterwards, the placement of a control in a cell
// rectangle, the lookups by class and name, the exclusion of the radio buttons of one group, the
// drop-down list the combo boxes share, and the developer's source button of the HTML cells.

#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_InstanciateursServicesComposants.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeControlesCellules.h"
#include "CommunProduits/Affichage/Saisies/VnDrawEdit.h"
#include "CommunProduits/Affichage/Saisies/VnDrawZoneRects.h"
#include "CommunProduits/Affichage/Saisies/VnListBox.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"

VN_RESOURCESTRING(VnSkinListe_RS_ParametresHint, "Ouvrir les paramètres");
VN_RESOURCESTRING(VnSkinListe_RS_PopupHint, "Afficher les options");
VN_RESOURCESTRING(VnSkinListe_RS_DebugHtmlHint, "Voir le source HTML de la cellule");

namespace
{
constexpr TypeCodeChar CodeGlypheParametres = 0xF013;
constexpr TypeCodeChar CodeGlyphePopup = 0xE96C;
constexpr TypeCodeChar CodeGlypheDebugHtml = 0xF188;

TypeInfoChar GlypheSimple(TypeCodeChar ACode) { return TypeInfoChar::CreateBasic(ACode, clNone, efsNormal, rGrand); }
}  // namespace

// ---- Cell classes ---------------------------------------------------------------------------------

void TCellButton::AfficherMenu(int X, int Y)
{
  if (auto* LMenu = dynamic_cast<TVnPopupMenu*>(FMenu))
    LMenu->Popup(X, Y);
}

// ---- Kinds and host parameters --------------------------------------------------------------------

void TVarneListe::ParametresHoteDrawControl(TypeDrawCtrlKind AGenre, TCanvas*& ACanvas, TCanvas*& ACanvasFenetre, TWinControl*& AHote,
                                            bool& ASurimpression)
{
  ACanvas = &FBitmap->Canvas();
  ACanvasFenetre = &Canvas();
  AHote = this;
  ASurimpression = AGenre == dckInnerCellsOverlay || AGenre == dckFixedCellsOverlay;
}

TypeDrawCtrlKind TVarneListe::GenreDrawControlDuCadran(TypeCadran ACadran, bool ASurimpression)
{
  if (ACadran == cCentral)
    return ASurimpression ? dckInnerCellsOverlay : dckInnerCells;
  if (ASurimpression)
    return dckFixedCellsOverlay;
  return ACadran == cBottom ? dckFixedBottomCells : dckFixedRightCells;
}

template <class T>
T* TVarneListe::CreerDrawControl(TypeDrawCtrlKind AGenre)
{
  TCanvas* LCanvas = nullptr;
  TCanvas* LCanvasFenetre = nullptr;
  TWinControl* LHote = nullptr;
  bool LSurimpression = false;
  ParametresHoteDrawControl(AGenre, LCanvas, LCanvasFenetre, LHote, LSurimpression);
  T* LControle = ::Creer<T>(LHote, LCanvas, LCanvasFenetre, LSurimpression, crCurseurClic);
  DeclarerDrawControl(LControle, NumeroListeDrawControls(AGenre));
  DefinirGenreDrawControl(LControle, AGenre);
  return LControle;
}

// ---- Declarations -----------------------------------------------------------------------------------

TDrawButton* TVarneListe::DeclarerBoutonImage(const std::string& ANom, const std::string& ANomImage, const std::string& AHint,
                                              const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre)
{
  auto* LBouton = CreerDrawControl<TCellButton>(AGenre);
  LBouton->SetNom(ANom);
  LBouton->SetHint(AHint);
  LBouton->SetOnClick(AOnClick);
  LBouton->ChargerImage(ANomImage);
  return LBouton;
}

TDrawButton* TVarneListe::DeclarerBoutonGlyphes(const std::string& ANom, const TypeInfoChar& AGlyphe, const TypeInfoChar& AGlypheEnfonce,
                                                const std::string& AHint, const TNotifyEvent& AOnClick, int AHauteur, int ALargeur,
                                                TypeDrawCtrlKind AGenre)
{
  auto* LBouton = CreerDrawControl<TCellButton>(AGenre);
  LBouton->SetNom(ANom);
  LBouton->SetHint(AHint);
  LBouton->SetOnClick(AOnClick);
  const int32_t LTaille = TailleStandardDrawControl(static_cast<int32_t>(AGlyphe.FRatio));
  LBouton->DefinirInfoChars(AGlyphe, AGlypheEnfonce, AHauteur == 0 ? LTaille : AHauteur, ALargeur == 0 ? LTaille : ALargeur);
  return LBouton;
}

TDrawButton* TVarneListe::DeclarerBoutonCodes(const std::string& ANom, TypeCodeChar ACode, TypeCodeChar ACodeEnfonce,
                                              const std::string& AHint, const TNotifyEvent& AOnClick, int AHauteur, int ALargeur,
                                              TypeDrawCtrlKind AGenre)
{
  return DeclarerBoutonGlyphes(ANom, GlypheSimple(ACode), GlypheSimple(ACodeEnfonce), AHint, AOnClick, AHauteur, ALargeur, AGenre);
}

TDrawButton* TVarneListe::DeclarerBoutonCode(const std::string& ANom, TypeCodeChar ACode, const std::string& AHint,
                                             const TNotifyEvent& AOnClick, int AHauteur, int ALargeur, TypeDrawCtrlKind AGenre)
{
  return DeclarerBoutonGlyphes(ANom, GlypheSimple(ACode), TypeInfoChar::Empty(), AHint, AOnClick, AHauteur, ALargeur, AGenre);
}

TDrawButton* TVarneListe::DeclarerBoutonInfoChar(const std::string& ANom, const TypeInfoChar& AGlyphe, const std::string& AHint,
                                                 const TNotifyEvent& AOnClick, int AHauteur, int ALargeur, TypeDrawCtrlKind AGenre)
{
  return DeclarerBoutonGlyphes(ANom, AGlyphe, TypeInfoChar::Empty(), AHint, AOnClick, AHauteur, ALargeur, AGenre);
}

TDrawButton* TVarneListe::DeclarerBouton3Points(const std::string& ANom, const std::string& AHint, const TNotifyEvent& AOnClick,
                                                TypeDrawCtrlKind AGenre)
{
  TDrawButton* LBouton = DeclarerBoutonCode(ANom, 0, AHint, AOnClick, 0, 0, AGenre);
  LBouton->SetAvecFleche(true);
  return LBouton;
}

TDrawEdit* TVarneListe::DeclarerEdit(const std::string& ANom, const std::string& AHint, const TNotifyEvent& AOnClick,
                                     TypeDrawCtrlKind AGenre)
{
  auto* LChamp = CreerDrawControl<TDrawEdit>(AGenre);
  LChamp->SetNom(ANom);
  LChamp->SetHint(AHint);
  LChamp->SetOnClick(AOnClick);
  LChamp->SetHeight(TailleStandardDrawControl(0));
  return LChamp;
}

TDrawZoneRects* TVarneListe::DeclarerZones(const TEvenementClicZone& AOnZoneClick, TypeDrawCtrlKind AGenre)
{
  auto* LZones = CreerDrawControl<TDrawZoneRects>(AGenre);
  LZones->SetOnZoneClick(AOnZoneClick);
  LZones->SetHeight(TailleStandardDrawControl(0));
  return LZones;
}

TDrawGroupButtons* TVarneListe::DeclarerBoutonsGroupes(const std::string& ANom, const TEvenementClicBouton& AOnClicBouton,
                                                       TypeDrawCtrlKind AGenre)
{
  auto* LGroupe = CreerDrawControl<TCellGroupedButton>(AGenre);
  LGroupe->SetNom(ANom);
  LGroupe->SetOnClicBouton(AOnClicBouton);
  LGroupe->SetHeight(TailleStandardDrawControl(0));
  return LGroupe;
}

TDrawCombobox* TVarneListe::DeclarerComboBox(const std::string& ANom, const std::string& AHint, const TEvenementChoixElement& AOnChoix,
                                             TypeDrawCtrlKind AGenre)
{
  auto* LCombo = CreerDrawControl<TCellComboBox>(AGenre);
  LCombo->SetNom(ANom);
  LCombo->SetHint(AHint);
  LCombo->SetOnChange(AOnChoix);
  if (!FLinkerListes)
    FLinkerListes = ::Creer<TAutoCloseListBoxAbstractLinker>(this);
  LCombo->SetListe(FLinkerListes);
  return LCombo;
}

TDrawImage* TVarneListe::DeclarerImage(const std::string& ANom, const std::string& ANomImage, const std::string& AHint,
                                       TypeDrawCtrlKind AGenre)
{
  auto* LImage = CreerDrawControl<TCellImage>(AGenre);
  LImage->SetNom(ANom);
  LImage->SetHint(AHint);
  LImage->ChargerImage(ANomImage);
  return LImage;
}

TDrawImage* TVarneListe::DeclarerImageGlyphe(const std::string& ANom, const TypeInfoChar& AGlyphe, const std::string& AHint, int ACote,
                                             TypeDrawCtrlKind AGenre)
{
  auto* LImage = CreerDrawControl<TCellImage>(AGenre);
  LImage->SetNom(ANom);
  LImage->SetHint(AHint);
  const int LCote = ACote == 0 ? TailleStandardDrawControl(1) : ACote;
  LImage->DefinirInfoChar(AGlyphe, LCote, LCote);
  return LImage;
}

TTransparentZoneClick* TVarneListe::DeclarerZoneClick(const std::string& ANom, const std::string& AHint, const TNotifyEvent& AOnClick,
                                                      TypeDrawCtrlKind AGenre)
{
  auto* LZone = CreerDrawControl<TCellZoneClick>(AGenre);
  LZone->SetNom(ANom);
  LZone->SetHint(AHint);
  LZone->SetOnClick(AOnClick);
  return LZone;
}

TDrawToggleSwitch* TVarneListe::DeclarerInterrupteur(const std::string& ANom, const std::string& ALibelleAvant,
                                                     const std::string& ALibelleApres, const std::string& AHint,
                                                     const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre)
{
  auto* LInterrupteur = CreerDrawControl<TCellToggleSwitch>(AGenre);
  LInterrupteur->SetNom(ANom);
  LInterrupteur->SetHint(AHint);
  LInterrupteur->SetOnClick(AOnClick);
  LInterrupteur->SetLibelles(ALibelleAvant, ALibelleApres);
  return LInterrupteur;
}

TDrawCheckbox* TVarneListe::DeclarerCaseACocher(const std::string& ANom, const std::string& ACaption, const std::string& AHint,
                                                const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre)
{
  auto* LCase = CreerDrawControl<TCellCheckbox>(AGenre);
  LCase->SetNom(ANom);
  LCase->SetCaption(ACaption);
  LCase->SetHint(AHint);
  LCase->SetOnClick(AOnClick);
  return LCase;
}

TDrawRadioButton* TVarneListe::DeclarerBoutonRadio(const std::string& ANom, const std::string& ACaption, const std::string& AHint,
                                                   int32_t AGroupe, const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre)
{
  auto* LRadio = CreerDrawControl<TCellRadioButton>(AGenre);
  LRadio->SetNom(ANom);
  LRadio->SetCaption(ACaption);
  LRadio->SetHint(AHint);
  LRadio->SetOnClick(AOnClick);
  LRadio->SetValeurRadio(AGroupe);
  LRadio->SetOnChecked(TNotifyEvent(this, &TVarneListe::SurChangementRadio));
  return LRadio;
}

void TVarneListe::SurChangementRadio(TObject* ASender)
{
  auto* LRadio = static_cast<TDrawRadioButton*>(ASender);
  if (LRadio->GetChecked())
    for (const std::vector<TDrawControl*>& LListe : FDrawControls)
      for (TDrawControl* LControle : LListe)
        if (auto* LAutre = dynamic_cast<TDrawRadioButton*>(LControle);
            LAutre && LAutre != LRadio && LAutre->GetChecked() && LAutre->GetValeurRadio() == LRadio->GetValeurRadio())
          LAutre->SetChecked(false);
  Invalidate();
}

// ---- Title buttons ----------------------------------------------------------------------------------

namespace
{
// A title button shows its picture at the size of class 2, made or brought up to date.
void TaillePictoTitre(TVarneListe& AGrille, TDrawButton* ABouton)
{
  const int LTaille = AGrille.TailleStandardDrawControl(2);
  ABouton->SetTaillePicto(TSize{LTaille, LTaille});
}
}  // namespace

TDrawButton* TVarneListe::DeclarerBoutonTitreAction(const TypeInfoChar& AGlyphe, const std::string& AHint, const TNotifyEvent& AOnClick,
                                                    const std::string& ATexte, TDrawControl*& ABouton)
{
  auto* LBouton = dynamic_cast<TDrawButton*>(ABouton);
  if (!LBouton) {
    LBouton = DeclarerBoutonInfoChar("", AGlyphe, AHint, AOnClick, 0, 0, dckInnerCells);
    ABouton = LBouton;
  } else
    LBouton->SetHint(AHint);
  TaillePictoTitre(*this, LBouton);
  LBouton->SetCaption(ATexte);
  return LBouton;
}

TDrawButton* TVarneListe::DeclarerBoutonTitreParametre(const std::string& AHint, const TNotifyEvent& AOnClick, TDrawControl*& ABouton)
{
  const std::string LHint = AHint.empty() ? std::string(VnSkinListe_RS_ParametresHint) : AHint;
  auto* LBouton = dynamic_cast<TDrawButton*>(ABouton);
  if (!LBouton) {
    LBouton = DeclarerBoutonCode("", CodeGlypheParametres, LHint, AOnClick, 0, 0, dckInnerCells);
    ABouton = LBouton;
  } else
    LBouton->SetHint(LHint);
  TaillePictoTitre(*this, LBouton);
  return LBouton;
}

TDrawButton* TVarneListe::DeclarerBoutonTitrePopup(TVnPopupMenu* AMenu, const std::string& AHint, const TNotifyEvent& AOnClick,
                                                   TDrawControl*& ABouton)
{
  const std::string LHint = AHint.empty() ? std::string(VnSkinListe_RS_PopupHint) : AHint;
  auto* LBouton = dynamic_cast<TDrawButton*>(ABouton);
  if (!LBouton) {
    LBouton = DeclarerBoutonCode("", CodeGlyphePopup, LHint, AOnClick, 0, 0, dckInnerCells);
    LBouton->SetMenu(AMenu);
    ABouton = LBouton;
  } else
    LBouton->SetHint(LHint);
  TaillePictoTitre(*this, LBouton);
  return LBouton;
}

void TAbstractInfoColonne::DeclarerBtnTitreAction(const TypeInfoChar& AInfo, const std::string& AHint, const TNotifyEvent& AOnClick,
                                                  const std::string& ATexte)
{
  if (KltStringList)
    (void)KltStringList->DeclarerBoutonTitreAction(AInfo, AHint, AOnClick, ATexte, FBtnTitleAction);
}

void TAbstractInfoColonne::DeclarerBtnTitreParametre(const std::string& AHint, const TNotifyEvent& AOnClick)
{
  if (KltStringList)
    (void)KltStringList->DeclarerBoutonTitreParametre(AHint, AOnClick, FBtnTitleParametre);
}

void TAbstractInfoColonne::DeclarerBtnTitrePopup(TVnPopupMenu* APopupMenu, const std::string& AHint, const TNotifyEvent& AOnClick)
{
  if (KltStringList)
    (void)KltStringList->DeclarerBoutonTitrePopup(APopupMenu, AHint, AOnClick, FBtnTitlePopupMenu);
}

// ---- Placement ----------------------------------------------------------------------------------------

TRect TVarneListe::PlacerDrawControl(TDrawControl* AControle, const TRect& ACellule, int32_t AAlignH, bool AMargeLarge, int32_t AAlignV)
{
  return PlacerDrawControlSansMarge(AControle, ACellule, AAlignH, AMargeLarge, AAlignV, false);
}

TRect TVarneListe::PlacerDrawControlSansMarge(TDrawControl* AControle, const TRect& ACellule, int32_t AAlignH, bool AMargeLarge,
                                              int32_t AAlignV, bool ASansMarge)
{
  // The entry controls ask for no margin of their own: only the wide margin is left.
  const int32_t M4 = MargeTexte();
  const int32_t W = ACellule.Width(), H = ACellule.Height();
  const int32_t m = ASansMarge ? 0 : AMargeLarge ? M4 : 0;
  const int32_t a = W < 2 * m ? std::max(0, W) : W - 2 * m;
  const int32_t LMinimum = TailleStandardDrawControl(3);
  AControle->SetWidth(std::max(AControle->GetWidth(), LMinimum));
  AControle->SetHeight(std::max(AControle->GetHeight(), LMinimum));
  int32_t w = 0;
  if (AControle->GetEtirer()) {
    w = a;
    AAlignH = 2;
  } else if (AControle->GetAjusterLargeur())
    w = std::min(a, AControle->GetLargeur());
  else
    w = std::min(a, AControle->GetWidth());
  AControle->SetWidth(w);
  const int32_t x = AAlignH == 1 ? ACellule.Right - w - m : AAlignH == 2 ? ACellule.Left + (W - w) / 2 : ACellule.Left + m;
  const int32_t v = 0;
  const int32_t h = std::min(TailleStandardDrawControl(0), AControle->GetHeight());
  AControle->SetHeight(h);
  const int32_t y = AAlignV == 1 ? ACellule.Bottom - h - v : AAlignV == 2 ? ACellule.Top + (H - h) / 2 : ACellule.Top + v;
  AControle->SetVisible(true);
  AControle->SetPosition(TPoint{x, y});
  return TRect{x, y, x + w, y + h};
}

// ---- Lookups and the drop-down ---------------------------------------------------------------------

TDrawControl* TVarneListe::ChercherDrawControl(const TClasse* AClasse, const std::string& ANom) const
{
  for (const std::vector<TDrawControl*>& LListe : FDrawControls)
    for (TDrawControl* LControle : LListe)
      if (LControle->InheritsFrom(AClasse) && LControle->GetNom() == ANom)
        return LControle;
  return nullptr;
}

TDrawButton* TVarneListe::ChercherBouton(const std::string& ANom) const
{
  return static_cast<TDrawButton*>(ChercherDrawControl(&TDrawButton::ClasseStatique(), ANom));
}

bool TVarneListe::ListeDeroulanteOuverte() const { return FLinkerListes && FLinkerListes->DroppedDown(); }

// ---- Developer source buttons of the HTML cells ------------------------------------------------------

void TVarneListe::AjouterBoutonsDebugHtml()
{
  if (!GOptionsLibrairies.debug)
    return;
  for (THtmlDocument* LDocument : FDocumentsHtml) {
    const std::vector<THtmlContent*>& LNoeuds = LDocument->FlatChildNodes();
    if (LNoeuds.empty() || !LNoeuds.front())
      continue;
    auto* LBouton = CreerDrawControl<THtmlDebugButton>(dckInnerCells);
    LBouton->FDocument = LDocument;
    LBouton->SetNom("DebugHtml");
    LBouton->SetHint(VnSkinListe_RS_DebugHtmlHint);
    LBouton->SetOnClick(TNotifyEvent(this, &TVarneListe::ClicBoutonDebugHtml));
    LBouton->SetCouleurs(TCtrlColors{static_cast<TColor>(0x0000FF), clWhite, clNone, 0});
    const int LTaille = TailleStandardDrawControl(1);
    LBouton->DefinirCaractere(CodeGlypheDebugHtml, LTaille, LTaille);
    const TRect LPremier = LNoeuds.front()->ZoneRect();
    LBouton->SetBounds(LPremier.Left - LTaille, LPremier.Top - LTaille, LTaille, LTaille);
    LBouton->SetVisible(true);
    FBoutonDebugHtml = LBouton;
  }
}

void TVarneListe::ClicBoutonDebugHtml(TObject* ASender)
{
  auto* LBouton = dynamic_cast<THtmlDebugButton*>(static_cast<TDrawControl*>(ASender));
  if (!LBouton || !LBouton->FDocument)
    return;
  IPtr<IInstanciateursServicesComposants> LServices = InstanciateursServicesComposants();
  IPtr<IInstanciateurMemoDebugger> LFabrique = LServices ? LServices->InstanciateurMemoDebugger() : nullptr;
  IPtr<IHTMLMemoDebug> LMemo = LFabrique ? LFabrique->CreerMemoDebug(this) : nullptr;
  if (!LMemo)
    return;
  THtmlDocument* LDocument = LBouton->FDocument;
  TRect LPlace{};
  // The document stays in the grid's cache while the editor is open: the paint that would drop it
  // does not run inside the modal window's own loop for this grid.
  (void)LMemo->AfficherSource(LDocument->HTMLString(), LPlace, [this, LDocument](const std::string& ASource) {
    if (std::find(FDocumentsHtml.begin(), FDocumentsHtml.end(), LDocument) == FDocumentsHtml.end())
      return;
    LDocument->SetHTMLString(ASource);
    LDocument->SetReservedDoNotUse(nullptr);
    Invalidate();
  });
}
