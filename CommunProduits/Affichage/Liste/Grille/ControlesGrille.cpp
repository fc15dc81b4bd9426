// The controls the list grid places in its cells and titles: declaration, placement, lookup and
// removal.

#include "CommunProduits/Affichage/Liste/Grille/ControlesGrille.h"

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

// Hints the title buttons below fall back on when the caller passes an empty one.
VN_RESOURCESTRING(VnSkinListe_RS_ParametresHint, "Ouvrir les paramètres");
VN_RESOURCESTRING(VnSkinListe_RS_PopupHint, "Afficher les options");

namespace
{
constexpr TypeCodeChar CodeGlypheParametres = 0xF013;
constexpr TypeCodeChar CodeGlyphePopup = 0xE96C;

// A one-character glyph with colour clNone. Its ratio rGrand is what DeclarerBoutonGlyphes later
// converts into a size when the caller gives none.
TypeInfoChar GlypheSimple(TypeCodeChar ACode) { return TypeInfoChar::CreateBasic(ACode, clNone, efsNormal, rGrand); }

// A title button shows its picture at the size of class 2, made or brought up to date.
void TaillePictoTitre(TControlesGrille& AGrille, TDrawButton* ABouton)
{
  const int LTaille = AGrille.TailleStandardDrawControl(2);
  ABouton->SetTaillePicto(TSize{LTaille, LTaille});
}
}  // namespace

// Outside the centre an overlay has one kind whatever the quadrant. Without overlay, every
// quadrant other than cCentral and cBottom counts as the right one.
TypeDrawCtrlKind TControlesGrille::GenreDrawControlDuCadran(TypeCadran ACadran, bool ASurimpression)
{
  if (ACadran == cCentral)
    return ASurimpression ? dckInnerCellsOverlay : dckInnerCells;
  if (ASurimpression)
    return dckFixedCellsOverlay;
  return ACadran == cBottom ? dckFixedBottomCells : dckFixedRightCells;
}

// Common path of the Declarer methods: the kind gives the host, canvases and overlay flag, the
// control is made, entered in the list of its kind, then its exact kind is recorded. The template
// body lives in this file, so a class created from another source file needs an explicit
// instantiation here, like the one at the end.
template <class T>
T* TControlesGrille::CreerDrawControl(TypeDrawCtrlKind AGenre)
{
  TCanvas* LCanvas = nullptr;
  TCanvas* LCanvasFenetre = nullptr;
  TWinControl* LHote = nullptr;
  bool LSurimpression = false;
  ParametresHoteDrawControl(AGenre, LCanvas, LCanvasFenetre, LHote, LSurimpression);
  T* LControle = ::Creer<T>(LHote, LCanvas, LCanvasFenetre, LSurimpression, crCurseurClic);
  // The list comes first: DefinirGenreDrawControl purges the kinds of controls that are in no
  // list, so a control recorded but not listed would lose its kind at the next declaration.
  DeclarerDrawControl(LControle, NumeroListeDrawControls(AGenre));
  // Needed beside the list number, since several kinds share a list: dckFixedBottomCells and
  // dckFixedCellsOverlay both go to list 2.
  DefinirGenreDrawControl(LControle, AGenre);
  return LControle;
}

TDrawButton* TControlesGrille::DeclarerBoutonImage(const std::string& ANom, const std::string& ANomImage, const std::string& AHint,
                                                   const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre)
{
  auto* LBouton = CreerDrawControl<TCellButton>(AGenre);
  LBouton->SetNom(ANom);
  LBouton->SetHint(AHint);
  LBouton->SetOnClick(AOnClick);
  LBouton->ChargerImage(ANomImage);
  return LBouton;
}

// The other glyph button methods end here, so naming, hint, click and size rules for them are
// changed in this one place.
TDrawButton* TControlesGrille::DeclarerBoutonGlyphes(const std::string& ANom, const TypeInfoChar& AGlyphe,
                                                     const TypeInfoChar& AGlypheEnfonce, const std::string& AHint,
                                                     const TNotifyEvent& AOnClick, int AHauteur, int ALargeur, TypeDrawCtrlKind AGenre)
{
  auto* LBouton = CreerDrawControl<TCellButton>(AGenre);
  LBouton->SetNom(ANom);
  LBouton->SetHint(AHint);
  LBouton->SetOnClick(AOnClick);
  // The glyph's ratio, taken as a number, is the size class. Height and width fall back on it
  // separately: a height of 0 with a width of 40 gives the standard height and a width of 40.
  const int32_t LTaille = TailleStandardDrawControl(static_cast<int32_t>(AGlyphe.FRatio));
  LBouton->DefinirInfoChars(AGlyphe, AGlypheEnfonce, AHauteur == 0 ? LTaille : AHauteur, ALargeur == 0 ? LTaille : ALargeur);
  return LBouton;
}

TDrawButton* TControlesGrille::DeclarerBoutonCodes(const std::string& ANom, TypeCodeChar ACode, TypeCodeChar ACodeEnfonce,
                                                   const std::string& AHint, const TNotifyEvent& AOnClick, int AHauteur, int ALargeur,
                                                   TypeDrawCtrlKind AGenre)
{
  return DeclarerBoutonGlyphes(ANom, GlypheSimple(ACode), GlypheSimple(ACodeEnfonce), AHint, AOnClick, AHauteur, ALargeur, AGenre);
}

TDrawButton* TControlesGrille::DeclarerBoutonCode(const std::string& ANom, TypeCodeChar ACode, const std::string& AHint,
                                                  const TNotifyEvent& AOnClick, int AHauteur, int ALargeur, TypeDrawCtrlKind AGenre)
{
  // The empty glyph fills the pressed-state argument, as this form has a single picture.
  return DeclarerBoutonGlyphes(ANom, GlypheSimple(ACode), TypeInfoChar::Empty(), AHint, AOnClick, AHauteur, ALargeur, AGenre);
}

TDrawButton* TControlesGrille::DeclarerBoutonInfoChar(const std::string& ANom, const TypeInfoChar& AGlyphe, const std::string& AHint,
                                                      const TNotifyEvent& AOnClick, int AHauteur, int ALargeur, TypeDrawCtrlKind AGenre)
{
  return DeclarerBoutonGlyphes(ANom, AGlyphe, TypeInfoChar::Empty(), AHint, AOnClick, AHauteur, ALargeur, AGenre);
}

TDrawButton* TControlesGrille::DeclarerBouton3Points(const std::string& ANom, const std::string& AHint, const TNotifyEvent& AOnClick,
                                                     TypeDrawCtrlKind AGenre)
{
  // Character code 0 is passed because this button gets an arrow, turned on just after, in place
  // of a chosen glyph.
  TDrawButton* LBouton = DeclarerBoutonCode(ANom, 0, AHint, AOnClick, 0, 0, AGenre);
  LBouton->SetAvecFleche(true);
  return LBouton;
}

TDrawEdit* TControlesGrille::DeclarerEdit(const std::string& ANom, const std::string& AHint, const TNotifyEvent& AOnClick,
                                          TypeDrawCtrlKind AGenre)
{
  auto* LChamp = CreerDrawControl<TDrawEdit>(AGenre);
  LChamp->SetNom(ANom);
  LChamp->SetHint(AHint);
  LChamp->SetOnClick(AOnClick);
  // Size class 0 is also the height limit applied at placement, so the field keeps this height
  // when it is placed.
  LChamp->SetHeight(TailleStandardDrawControl(0));
  return LChamp;
}

// No name is set on the zones, unlike the other controls declared here, so the caller should keep
// the returned pointer rather than count on a search by name.
TDrawZoneRects* TControlesGrille::DeclarerZones(const TEvenementClicZone& AOnZoneClick, TypeDrawCtrlKind AGenre)
{
  auto* LZones = CreerDrawControl<TDrawZoneRects>(AGenre);
  LZones->SetOnZoneClick(AOnZoneClick);
  LZones->SetHeight(TailleStandardDrawControl(0));
  return LZones;
}

TDrawGroupButtons* TControlesGrille::DeclarerBoutonsGroupes(const std::string& ANom, const TEvenementClicBouton& AOnClicBouton,
                                                            TypeDrawCtrlKind AGenre)
{
  auto* LGroupe = CreerDrawControl<TCellGroupedButton>(AGenre);
  LGroupe->SetNom(ANom);
  LGroupe->SetOnClicBouton(AOnClicBouton);
  LGroupe->SetHeight(TailleStandardDrawControl(0));
  return LGroupe;
}

TDrawCombobox* TControlesGrille::DeclarerComboBox(const std::string& ANom, const std::string& AHint, const TEvenementChoixElement& AOnChoix,
                                                  TypeDrawCtrlKind AGenre)
{
  auto* LCombo = CreerDrawControl<TCellComboBox>(AGenre);
  LCombo->SetNom(ANom);
  LCombo->SetHint(AHint);
  LCombo->SetOnChange(AOnChoix);
  // One drop-down list serves all the combos of the grid. It is made with the first combo, so
  // FLinkerListes stays null in a grid without any, and the methods that read it must allow for
  // that.
  if (!FLinkerListes)
    FLinkerListes = ::Creer<TAutoCloseListBoxAbstractLinker>(&FenetreGrille());
  LCombo->SetListe(FLinkerListes);
  return LCombo;
}

TDrawImage* TControlesGrille::DeclarerImage(const std::string& ANom, const std::string& ANomImage, const std::string& AHint,
                                            TypeDrawCtrlKind AGenre)
{
  auto* LImage = CreerDrawControl<TCellImage>(AGenre);
  LImage->SetNom(ANom);
  LImage->SetHint(AHint);
  LImage->ChargerImage(ANomImage);
  return LImage;
}

TDrawImage* TControlesGrille::DeclarerImageGlyphe(const std::string& ANom, const TypeInfoChar& AGlyphe, const std::string& AHint, int ACote,
                                                  TypeDrawCtrlKind AGenre)
{
  auto* LImage = CreerDrawControl<TCellImage>(AGenre);
  LImage->SetNom(ANom);
  LImage->SetHint(AHint);
  // The picture is square. A side of 0 takes size class 1; any other value is used as given.
  const int LCote = ACote == 0 ? TailleStandardDrawControl(1) : ACote;
  LImage->DefinirInfoChar(AGlyphe, LCote, LCote);
  return LImage;
}

TTransparentZoneClick* TControlesGrille::DeclarerZoneClick(const std::string& ANom, const std::string& AHint, const TNotifyEvent& AOnClick,
                                                           TypeDrawCtrlKind AGenre)
{
  auto* LZone = CreerDrawControl<TCellZoneClick>(AGenre);
  LZone->SetNom(ANom);
  LZone->SetHint(AHint);
  LZone->SetOnClick(AOnClick);
  return LZone;
}

TDrawToggleSwitch* TControlesGrille::DeclarerInterrupteur(const std::string& ANom, const std::string& ALibelleAvant,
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

TDrawCheckbox* TControlesGrille::DeclarerCaseACocher(const std::string& ANom, const std::string& ACaption, const std::string& AHint,
                                                     const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre)
{
  auto* LCase = CreerDrawControl<TCellCheckbox>(AGenre);
  LCase->SetNom(ANom);
  LCase->SetCaption(ACaption);
  LCase->SetHint(AHint);
  LCase->SetOnClick(AOnClick);
  return LCase;
}

TDrawRadioButton* TControlesGrille::DeclarerBoutonRadio(const std::string& ANom, const std::string& ACaption, const std::string& AHint,
                                                        int32_t AGroupe, const TNotifyEvent& AOnClick, TypeDrawCtrlKind AGenre)
{
  auto* LRadio = CreerDrawControl<TCellRadioButton>(AGenre);
  LRadio->SetNom(ANom);
  LRadio->SetCaption(ACaption);
  LRadio->SetHint(AHint);
  LRadio->SetOnClick(AOnClick);
  // The group number is what ties radio buttons together: checking one unchecks those carrying the
  // same number.
  LRadio->SetValeurRadio(AGroupe);
  LRadio->SetOnChecked(TNotifyEvent(this, &TControlesGrille::SurChangementRadio));
  return LRadio;
}

// The cast is unchecked, so this handler may only be attached to radio buttons, as
// DeclarerBoutonRadio does.
void TControlesGrille::SurChangementRadio(TObject* ASender)
{
  auto* LRadio = static_cast<TDrawRadioButton*>(ASender);
  // The search covers the three lists, so buttons of one group exclude each other even when one
  // sits in the centre and another in a fixed quadrant. An unchecked sender changes no other
  // button, which keeps the unchecking of the others from going round in circles.
  if (LRadio->GetChecked())
    for (const std::vector<TDrawControl*>& LListe : FDrawControls)
      for (TDrawControl* LControle : LListe)
        if (auto* LAutre = dynamic_cast<TDrawRadioButton*>(LControle);
            LAutre && LAutre != LRadio && LAutre->GetChecked() && LAutre->GetValeurRadio() == LRadio->GetValeurRadio())
          LAutre->SetChecked(false);
  // Done whether the sender was checked or not, so that both states get painted.
  InvaliderGrille();
}

// ABouton is the caller's slot, passed again at each call. When it holds no button, one is made
// and stored there; otherwise the same button is kept and just its hint, picture size and caption
// are refreshed. The glyph and the click handler therefore count at creation only.
TDrawButton* TControlesGrille::DeclarerBoutonTitreAction(const TypeInfoChar& AGlyphe, const std::string& AHint,
                                                         const TNotifyEvent& AOnClick, const std::string& ATexte, TDrawControl*& ABouton)
{
  auto* LBouton = dynamic_cast<TDrawButton*>(ABouton);
  if (!LBouton) {
    // Title buttons are made as dckInnerCells, so they go into list 0 along with the controls of
    // the cells.
    LBouton = DeclarerBoutonInfoChar("", AGlyphe, AHint, AOnClick, 0, 0, dckInnerCells);
    ABouton = LBouton;
  } else
    LBouton->SetHint(AHint);
  TaillePictoTitre(*this, LBouton);
  LBouton->SetCaption(ATexte);
  return LBouton;
}

TDrawButton* TControlesGrille::DeclarerBoutonTitreParametre(const std::string& AHint, const TNotifyEvent& AOnClick, TDrawControl*& ABouton)
{
  const std::string LHint = AHint.empty() ? std::string(VnSkinListe_RS_ParametresHint) : AHint;
  // A null slot gives null here too, so the first call and a slot holding another class of control
  // both lead to a creation.
  auto* LBouton = dynamic_cast<TDrawButton*>(ABouton);
  if (!LBouton) {
    LBouton = DeclarerBoutonCode("", CodeGlypheParametres, LHint, AOnClick, 0, 0, dckInnerCells);
    ABouton = LBouton;
  } else
    LBouton->SetHint(LHint);
  TaillePictoTitre(*this, LBouton);
  return LBouton;
}

TDrawButton* TControlesGrille::DeclarerBoutonTitrePopup(TVnPopupMenu* AMenu, const std::string& AHint, const TNotifyEvent& AOnClick,
                                                        TDrawControl*& ABouton)
{
  const std::string LHint = AHint.empty() ? std::string(VnSkinListe_RS_PopupHint) : AHint;
  auto* LBouton = dynamic_cast<TDrawButton*>(ABouton);
  if (!LBouton) {
    LBouton = DeclarerBoutonCode("", CodeGlyphePopup, LHint, AOnClick, 0, 0, dckInnerCells);
    // The menu is attached at creation only: a later call with another AMenu keeps the first one.
    LBouton->SetMenu(AMenu);
    ABouton = LBouton;
  } else
    LBouton->SetHint(LHint);
  TaillePictoTitre(*this, LBouton);
  return LBouton;
}

// The usual placement: a margin is left only when AMargeLarge asks for it.
TRect TControlesGrille::PlacerDrawControl(TDrawControl* AControle, const TRect& ACellule, int32_t AAlignH, bool AMargeLarge,
                                          int32_t AAlignV)
{
  return PlacerDrawControlSansMarge(AControle, ACellule, AAlignH, AMargeLarge, AAlignV, false);
}

// Sizes the control for the cell, places it, shows it and returns the rectangle it takes. For both
// alignments 1 means the far edge (right, bottom), 2 the centre, and other values the near edge.
// With a cell 100 wide, a margin of 4 and a control 30 wide, x is Left + 4, Left + 35 when
// centred, or Right - 34 when aligned right.
TRect TControlesGrille::PlacerDrawControlSansMarge(TDrawControl* AControle, const TRect& ACellule, int32_t AAlignH, bool AMargeLarge,
                                                   int32_t AAlignV, bool ASansMarge)
{
  // The entry controls ask for no margin of their own: only the wide margin is left.
  const int32_t M4 = MargeTexte();
  const int32_t W = ACellule.Width(), H = ACellule.Height();
  const int32_t m = ASansMarge ? 0 : AMargeLarge ? M4 : 0;
  // Width left between the two margins: 92 for a cell of 100 with a margin of 4. A cell narrower
  // than both margins gives its whole width, and a negative width counts as 0.
  const int32_t a = W < 2 * m ? std::max(0, W) : W - 2 * m;
  const int32_t LMinimum = TailleStandardDrawControl(3);
  // The minimum is applied before the limit of the cell, so the cell has the last word on the
  // width: a minimum of 16 with 10 available ends at 10.
  AControle->SetWidth(std::max(AControle->GetWidth(), LMinimum));
  AControle->SetHeight(std::max(AControle->GetHeight(), LMinimum));
  int32_t w = 0;
  // A stretched control takes all the available width, and centring it puts back equal margins:
  // (100 - 92) / 2 = 4. One that adjusts its width gives it through GetLargeur; the others keep
  // their current width, cut to what is available.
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
  // The height is capped by size class 0, not by the height of the cell.
  const int32_t h = std::min(TailleStandardDrawControl(0), AControle->GetHeight());
  AControle->SetHeight(h);
  const int32_t y = AAlignV == 1 ? ACellule.Bottom - h - v : AAlignV == 2 ? ACellule.Top + (H - h) / 2 : ACellule.Top + v;
  // ControleAuPoint ignores invisible controls, so it is this placement that lets the mouse find
  // the control.
  AControle->SetVisible(true);
  AControle->SetPosition(TPoint{x, y});
  return TRect{x, y, x + w, y + h};
}

// Returns the first match going through lists 0, 1 and 2. Names are not checked for duplicates at
// declaration, so of two controls with the same name and a fitting class the later one is never
// reached.
TDrawControl* TControlesGrille::ChercherDrawControl(const TClasse* AClasse, const std::string& ANom) const
{
  for (const std::vector<TDrawControl*>& LListe : FDrawControls)
    for (TDrawControl* LControle : LListe)
      if (LControle->InheritsFrom(AClasse) && LControle->GetNom() == ANom)
        return LControle;
  return nullptr;
}

TDrawButton* TControlesGrille::ChercherBouton(const std::string& ANom) const
{
  // The cast is sound because the search has already tested the class; a null result stays null.
  return static_cast<TDrawButton*>(ChercherDrawControl(&TDrawButton::ClasseStatique(), ANom));
}

bool TControlesGrille::ListeDeroulanteOuverte() const { return FLinkerListes && FLinkerListes->DroppedDown(); }

// List 0 holds the central controls, overlay or not, list 1 those on the right, list 2 those at
// the bottom and the fixed overlays. DrawControlsDuCadran and GenreDrawControl rely on the same
// numbers, so the three must change together.
int32_t TControlesGrille::NumeroListeDrawControls(TypeDrawCtrlKind AGenre)
{
  switch (AGenre) {
    case dckFixedRightCells: return 1;
    case dckFixedBottomCells:
    case dckFixedCellsOverlay: return 2;
    default: return 0;
  }
}

// Gives the list to search for a quadrant and, in AGenres, the kinds to keep from it, since a list
// can mix plain and overlay controls. Modes 1 and 2 add the overlay kind. The result points at the
// grid's own list, so no control may be added or removed while it is being walked.
const std::vector<TDrawControl*>* TControlesGrille::DrawControlsDuCadran(TypeCadran ACadran, int32_t AModeSurimpression,
                                                                         TEnsemble<TypeDrawCtrlKind>& AGenres) const
{
  const bool LSurimpression = AModeSurimpression == 1 || AModeSurimpression == 2;
  // Emptied first, so a quadrant without controls gives null and an empty set.
  AGenres = {};
  switch (ACadran) {
    case cCentral:
      AGenres.Inclure(dckInnerCells);
      if (LSurimpression)
        AGenres.Inclure(dckInnerCellsOverlay);
      return &FDrawControls[0];
    case cBottom:
      AGenres.Inclure(dckFixedBottomCells);
      if (LSurimpression)
        AGenres.Inclure(dckFixedCellsOverlay);
      return &FDrawControls[2];
    case cRight:
    case cFooter:
      AGenres.Inclure(dckFixedRightCells);
      if (LSurimpression)
        AGenres.Inclure(dckFixedCellsOverlay);
      return &FDrawControls[1];
  }
  return nullptr;
}

bool TControlesGrille::EstListeDeroulante(const TControl* AControle) const
{
  // The shared drop-down is a list box in a pop-up window of its own: either may be the one told.
  const auto* LLiaison = dynamic_cast<const TAutoCloseListBoxAbstractLinker*>(FLinkerListes);
  // The test on AControle matters: with no list box yet, a null control would otherwise compare
  // equal to the null list and pass for the drop-down.
  if (!LLiaison || !AControle)
    return false;
  const TAutoCloseListBox* LListe = LLiaison->ListBox();
  return AControle == LListe || (LListe && AControle == LListe->Fenetre());
}

// The recorded kind comes first, as only it tells an overlay from a plain control. Without a
// record the kind is deduced from the list, and a control found nowhere counts as dckInnerCells.
TypeDrawCtrlKind TControlesGrille::GenreDrawControl(TDrawControl* AControle) const
{
  for (const auto& [LControle, LGenre] : FGenresControles)
    if (LControle == AControle)
      return LGenre;
  for (int32_t l = 0; l < 3; ++l) {
    const auto& LListe = FDrawControls[static_cast<size_t>(l)];
    if (std::find(LListe.begin(), LListe.end(), AControle) != LListe.end())
      return l == 1 ? dckFixedRightCells : l == 2 ? dckFixedBottomCells : dckInnerCells;
  }
  return dckInnerCells;
}

// An earlier entry for the same address is dropped before the new one is added, so a control has
// one kind at most, and one created where a freed control stood does not inherit its kind.
void TControlesGrille::DefinirGenreDrawControl(TDrawControl* AControle, TypeDrawCtrlKind AGenre)
{
  // Controls freed since take no room: only the grid's own are kept.
  std::erase_if(FGenresControles, [&](const auto& e) {
    return e.first == AControle || std::none_of(FDrawControls.begin(), FDrawControls.end(), [&](const auto& l) {
             return std::find(l.begin(), l.end(), e.first) != l.end();
           });
  });
  FGenresControles.emplace_back(AControle, AGenre);
}

// Finds the control under a point. Mode 0 considers the plain controls, mode 1 the plain and
// overlay ones. AForcer also accepts disabled controls, but not invisible ones.
TDrawControl* TControlesGrille::ControleAuPoint(int32_t AX, int32_t AY, TypeCadran ACadran, int32_t AModeSurimpression, bool AForcer)
{
  TEnsemble<TypeDrawCtrlKind> LGenres;
  const std::vector<TDrawControl*>* LListe = DrawControlsDuCadran(ACadran, AModeSurimpression, LGenres);
  if (!LListe)
    return nullptr;
  // Mode 2 looks for the overlay controls alone.
  if (AModeSurimpression == 2) {
    LGenres.Exclure(dckInnerCells);
    LGenres.Exclure(dckFixedBottomCells);
    LGenres.Exclure(dckFixedRightCells);
  }
  // The first hit in list order wins, so where two controls overlap the position in the list
  // decides, not the kind.
  for (TDrawControl* c : *LListe)
    if (c && LGenres.Contient(GenreDrawControl(c)) && c->GetVisible() && (AForcer || c->GetEnabled()) && c->Contient(TPoint{AX, AY}))
      return c;
  return nullptr;
}

// To be called before a control is destroyed, as every removal below does. It clears the pointers
// and the recorded kind that refer to the control, but leaves the lists to the caller.
void TControlesGrille::OublierDrawControl(TDrawControl* AControle)
{
  // Neither the capture nor the hover may outlive the control they point at.
  if (FControleCapture == AControle)
    FControleCapture = nullptr;
  OublierControleSurvole(AControle);
  if (FBoutonDebugHtml == AControle)
    FBoutonDebugHtml = nullptr;
  std::erase_if(FGenresControles, [AControle](const auto& e) { return e.first == AControle; });
}

void TControlesGrille::RetirerDrawControls()
{
  for (std::vector<TDrawControl*>& LListe : FDrawControls) {
    std::vector<TDrawControl*> LControles;
    // The list is emptied before the first destruction, so code run by a destructor finds no
    // control of this list that is about to be freed.
    LControles.swap(LListe);
    for (TDrawControl* LControle : LControles) {
      OublierDrawControl(LControle);
      TObject::Detruire(LControle);
    }
  }
}

// Destroys the control and returns the position it had in its own list, so a replacement can go to
// the same place. A control in none of the lists gives -1 and is not destroyed.
int32_t TControlesGrille::RetirerDrawControl(TDrawControl* AControle)
{
  for (std::vector<TDrawControl*>& LListe : FDrawControls) {
    auto it = std::find(LListe.begin(), LListe.end(), AControle);
    if (it == LListe.end())
      continue;
    // Computed before the erase, which invalidates the iterator.
    const int32_t LPosition = static_cast<int32_t>(it - LListe.begin());
    LListe.erase(it);
    OublierDrawControl(AControle);
    TObject::Detruire(AControle);
    return LPosition;
  }
  return -1;
}

void TControlesGrille::RetirerDrawControlsDeClasse(const TClasse* AClasse)
{
  for (std::vector<TDrawControl*>& LListe : FDrawControls)
    for (size_t i = LListe.size(); i-- > 0;)
      if (LListe[i]->InheritsFrom(AClasse)) {
        // The index runs downwards, so erasing item i does not shift the items still to be
        // examined. The control leaves the list before it is destroyed.
        TDrawControl* LControle = LListe[i];
        LListe.erase(LListe.begin() + static_cast<std::ptrdiff_t>(i));
        OublierDrawControl(LControle);
        TObject::Detruire(LControle);
      }
}

// Sends each control a release of the mouse at 0, 0 with no shift keys, so none stays pressed. The
// walk uses a copy of each list, since the handlers may change the list itself.
void TControlesGrille::RelacherControlesCellule()
{
  for (std::vector<TDrawControl*>& LListe : FDrawControls)
    for (TDrawControl* LControle : std::vector<TDrawControl*>(LListe))
      if (LControle)
        (void)LControle->MouseUp(TShiftState{}, 0, 0);
}

void TControlesGrille::ClicControleCellule(TDrawControl* AControle, int32_t AX, int32_t AY)
{
  // Read before the click, whose handler may scroll or rearrange the grid and so change the zone
  // under the point.
  const int32_t LZone = ZonePoint(TPoint{AX, AY});
  AControle->Click();
  // The control's own handler may have taken it out of the grid: the panel is told of a live one.
  const bool LPresent = std::any_of(FDrawControls.begin(), FDrawControls.end(), [AControle](const std::vector<TDrawControl*>& L) {
    return std::find(L.begin(), L.end(), AControle) != L.end();
  });
  // Up to this test AControle is only compared as an address, never followed, because Click may
  // have destroyed it. Without a panel there is nobody to tell.
  if (!LPresent || !FPanneauGrille)
    return;
  const TListCoord LCellule = MouseCoord(AX, AY);
  // The panel counts data rows from 1 and gets 0 for the fixed rows: with 2 fixed rows, grid row 2
  // becomes 1, row 5 becomes 4 and row 1 becomes 0.
  const uint32_t LLigne = LCellule.Y >= FFixedRows ? static_cast<uint32_t>(LCellule.Y - FFixedRows + 1) : 0;
  // The kind reported comes from the zone, not from the control's record, so an overlay control is
  // announced with the plain kind of the place where it was clicked.
  const TypeDrawCtrlKind LGenre = LZone == 0 ? dckInnerCells : LZone == 1 ? dckFixedRightCells : dckFixedBottomCells;
  // A point left of the first column has no column to report, hence the null.
  FPanneauGrille->DoDrawControlClick(AControle, LLigne, LCellule.X >= 0 ? ColonneAffichee(LCellule.X) : nullptr, LGenre);
}

// The source buttons of the HTML cells are made by the grid itself.
template THtmlDebugButton* TControlesGrille::CreerDrawControl<THtmlDebugButton>(TypeDrawCtrlKind AGenre);
