#pragma once
// What rows dragged out of a list or a tree carry: a title, the action the drop would do (or
// why it cannot), an extension registry through which the source and the targets exchange what
// is dragged, and the image that follows the pointer: a card with the title and, below it, the
// message of the current action with its glyph. The targets set the action, the acceptance and
// an optional hint as the pointer moves; the image is drawn again when the pointer enters
// another control.
//
//   void TListe::DoStartDrag(TDragObject*& ADragObject)        // the protocol frees the object
//   {
//     auto* LDrag = new TDragControlVarne(this, dlaChangerPosition);
//     LDrag->Title = "3 élèves";
//     LDrag->DicoExtensions().Ajouter<IElevesGlisses>(LEleves);
//     ADragObject = LDrag;
//   }
//   void TArbre::DragOver(TObject* ASource, int X, int Y, TDragState AState, bool& AAccept)
//   {
//     auto* LDrag = dynamic_cast<TDragControlVarne*>(ASource);  // the target
//     LDrag->SetLookDragAction(dlaInsererDedans);
//     LDrag->SetAcceptDrag(AAccept = true);
//   }
//
// The protocol gives the control under the pointer (DragTarget) and asks GetDragCursor at each
// move, which draws the card again when that control changed.
//
// The card is drawn on a transparent surface: what lies around its two blocks shows through.

#include <cstdint>
#include <memory>
#include <string>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"
#include "CommunProduits/Fondation/DictionnaireExtensions.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Vcl/Classes.h"
#include "Plateforme/Vcl/Controls.h"

class THtmlDocument;

VN_RESOURCESTRING(VnDragControlVarne_RS_Suppression, "Supprimer la sélection");
VN_RESOURCESTRING(VnDragControlVarne_RS_Deplacement, "Déplacement");
VN_RESOURCESTRING(VnDragControlVarne_RS_DeplacementImpossible, "Ce déplacement ne peut pas être effectué");
VN_RESOURCESTRING(VnDragControlVarne_RS_InsererAuRang, "Insérer au rang");
VN_RESOURCESTRING(VnDragControlVarne_RS_InsererAuRangImpossible, "L'insertion à ce rang n'est pas possible");
VN_RESOURCESTRING(VnDragControlVarne_RS_IntervertirRang, "Changer de rang");
VN_RESOURCESTRING(VnDragControlVarne_RS_RangDessous, "Déplacer en-dessous");
VN_RESOURCESTRING(VnDragControlVarne_RS_RangDessus, "Déplacer au-dessus");
VN_RESOURCESTRING(VnDragControlVarne_RS_IntervertirRangImpossible, "Ce rang est réservé");
VN_RESOURCESTRING(VnDragControlVarne_RS_InsererDedans, "Déposer dedans");
VN_RESOURCESTRING(VnDragControlVarne_RS_InsererDedansImpossible, "Impossible d'ajouter ici");
VN_RESOURCESTRING(VnDragControlVarne_RS_Extraire, "Retirer");
VN_RESOURCESTRING(VnDragControlVarne_RS_ExtraireImpossible, "Impossible de retirer");

// Where the target draws the drop line of a row.
VN_ENUMERATION(TDropLinePosition, dlpNone, dlpBottom, dlpTop, dlpInside);

// The custom cursors of the drags, registered at start from the cursor resources of the same
// names; crDragVcl the platform's drag cursor.
inline constexpr TCursor crDragVcl = -12;
inline constexpr TCursor CurseurInclureDans = 31, CurseurActionImpossible = 38, CurseurChangerGroupe = 39, CurseurChangerListe = 40,
                         CurseurChangerOrdre = 41, CurseurSuppression = 42;

// The codes of EtatDrag, 0 to 11: no action, then each action accepted (odd) and refused (even
// after it), as the list's drag has always numbered them.
inline constexpr int NombreEtatsDrag = 12;

// The glyph colour of a state: none, the canvas colour, or a colour of the icon-font palette.
enum class TypeCouleurEtatDrag : uint8_t { Aucune, Defaut, Rouge, Verte, Orange };

struct TDescriptionEtatDrag
{
  const TChaineRessource* Texte;  // nil: no text (the drop-line texts of code 6 are apart)
  TypeCodeChar Glyphe;  // 0: none
  TypeCouleurEtatDrag Couleur;
  TCursor Curseur;
};
const TDescriptionEtatDrag& DescriptionEtatDrag(int ACode);

class TDragControlVarne : public TDragControlObjectEx
{
  VN_CLASSE(TDragControlVarne, TDragControlObjectEx)
public:
  // CreateDrag: for the source control (weak), the drag's default action.
  TDragControlVarne(TControl* AControl, TDragAction ADefaultAction);
  ~TDragControlVarne() override;

  bool AcceptDrag() const { return FAcceptDrag; }
  void SetAcceptDrag(bool AAccept) { FAcceptDrag = AAccept; }
  TDragAction LookDragAction() const { return FDragAction; }
  void SetLookDragAction(TDragAction AAction) { FDragAction = AAction; }
  TDragAction DefaultAction() const { return FDefaultAction; }
  TDictionnaireExtensions& DicoExtensions() { return FDicoExtensions; }
  // The glyph of the message block; a caller that sets it keeps it whatever the state.
  const TypeInfoChar& Icone() const { return FIcone; }
  void SetIcone(const TypeInfoChar& AIcone)
  {
    FIcone = AIcone;
    FCustomImg = true;
  }

  // Where the pointer is: over the source, over no control, over another control.
  bool OnOrigin() const { return DragTarget() == Control(); }
  bool NoWhere() const { return DragTarget() == nullptr; }
  bool SomeWhereElse() const { return !OnOrigin() && !NoWhere(); }

  void HintParDefaut() { Hint.clear(); }
  // The default action, no hint, no acceptance, the glyph of the states.
  void Reinitialiser();
  // The title and width of the source, kept while the pointer is over other controls.
  void Backup();
  void Restore();

  int EtatDrag() const;
  // The text of the message block: the hint, else the text of the state.
  std::string TexteMessage() const;
  // Draws the card again for the control under the pointer; nothing while there is no title.
  void RecreateImgDrag(TControl* ASender, TDragState AState);
  // The cursor over the control under the pointer (DragTarget); a change of control saves or
  // restores the source's title, draws the card again and tells OnNotifyTargetChange.
  TCursor GetDragCursor(bool AAccepted, int X, int Y) override;
  // The card, once drawn.
  const TBitmap* GetDragImage(TPoint& APointChaud) override;
  // The image that follows the pointer and its hot spot.
  const TBitmap& ImageDrag() const { return FImageDrag; }
  TPoint PointChaud() const { return FPointChaud; }
  // How many times the card was drawn.
  int NombreDessins() const { return FNombreDessins; }

  // An image list holding one white 1x1 image, its hot spot at (0, -1), for a drag that shows
  // nothing.
  static std::unique_ptr<TBitmap> CreerImageDragVide(TPoint& APointChaud);

  std::string Hint;  // replaces the text of the action when set
  std::string Title;  // text, or HTML behind the HTML marker
  TRect OverlayRect;
  TDropLinePosition OverlayLine = dlpNone;
  int32_t DefaultWidth = 240;  // width of the texts at 96 DPI
  int32_t FontSize = 8;  // of the HTML texts
  TNotifyEvent OnNotifyTargetChange;

private:
  TypeInfoChar FIcone;
  bool FCustomImg = false;
  TControl* FTarget;  // weak: the control under the pointer at the last drawing
  std::unique_ptr<THtmlDocument> FHtmlDoc;
  TBitmap FImageDrag;
  TPoint FPointChaud;
  TDragAction FDefaultAction;
  TDragAction FDragAction = dlaAucun;
  bool FAcceptDrag = false;
  bool FBkp = false;
  int32_t FBkpDefaultWidth = 0;
  std::string FBkpTitle;
  TDictionnaireExtensions FDicoExtensions;
  int FNombreDessins = 0;
};
