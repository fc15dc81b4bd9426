/*
 * Builds and shows the pop-up menu that picks a sort cursor and a direction, and decides what the
 * choice means. The sign and size of an item's tag carry the choice from Construire to LireTag,
 * whose result Action compares with what the cursors hold. Action only returns a decision and
 * changes no cursor.
 */
#include "CommunProduits/Affichage/Liste/Panneau/MenuTriListe.h"

#include <cstdlib>

#include "CommunProduits/Affichage/Dessin/VnDraw6Etats.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Vcl/Controls.h"

void TMenuTriListe::Construire(bool AAvecDonnees, int32_t ACote, const TNotifyEvent& AClic)
{
  if (!FMenu)
    FMenu = Creer<TVnPopupMenu>(nullptr);
  FMenu->Items()->Clear();

  // One square picture per item, the arrow two thirds of its side, drawn like the title's.
  const int32_t s = ACote;
  // A side of 15 gives an arrow of 10, drawn from x 2 and y 5.
  const int32_t g = 2 * s / 3;
  TCustomImageList* LImages = FMenu->GetImages();
  if (!LImages) {
    LImages = Creer<TImageList>(FMenu);
    FMenu->SetImages(LImages);
  }
  // Emptied along with the items, so a rebuilt menu does not pile up pictures from the previous
  // build.
  LImages->SetSize(s, s);
  LImages->Clear();
  TBitmap LImage(s, s);

  for (int32_t n = 1; n <= 2; ++n)
    for (int8_t LSens : {int8_t(1), int8_t(-1)}) {
      if (!AAvecDonnees && LSens < 0)
        continue;
      const TChaineRessource& LFormat = !AAvecDonnees ? VnSkinListe_RS_Tri
        : LSens > 0                                   ? VnSkinListe_RS_TriCroissant
                                                      : VnSkinListe_RS_TriDecroissant;
      TCanvas& c = LImage.Canvas();
      c.Brush().SetStyle(bsSolid);
      c.Brush().SetColor(clMenu);
      // The same bitmap serves each item, so the fill wipes the previous arrow.
      c.FillRect(TRect{0, 0, s, s});
      (void)DessinerFleche(c, (s - g) / 2, g / 2, g, LSens > 0 ? 2 : 3, clBlack, n == 1 ? clBlack : TColor(0xFFFFFF));
      // Transparency is applied to a copy; the working bitmap stays as it is for the next item.
      TBitmap LTransparente(LImage);
      LTransparente.RendreTransparente(ColorToRGB(clMenu));
      TDrawMenuItem* LElement = FMenu->AjouterElement(Format(LFormat, {n}), AClic);
      // Cursor 2 descending gets the tag -2, which LireTag reads back as cursor 2, direction -1.
      LElement->SetTag(LSens > 0 ? n : -n);
      LElement->SetImageIndex(LImages->Add(LTransparente));
    }
}

void TMenuTriListe::Afficher(int32_t AColonne, const TPoint& AEcran)
{
  // Stored before the menu pops up, so that a click handler reads the column of this title.
  FColonne = AColonne;
  if (FMenu && FMenu->Items()->Count() > 0)
    FMenu->Popup(AEcran.X, AEcran.Y);
}

void TMenuTriListe::Liberer()
{
  // Clearing the pointer lets the destructor call this again after an explicit release.
  if (FMenu) {
    FMenu->Free();
    FMenu = nullptr;
  }
}

std::optional<TMenuTriListe::TypeItem> TMenuTriListe::LireTag(intptr_t ATag)
{
  if (ATag == 0)
    return std::nullopt;
  return TypeItem{static_cast<int32_t>(std::abs(ATag)), static_cast<int8_t>(ATag > 0 ? 1 : -1)};
}

TMenuTriListe::TypeAction TMenuTriListe::Action(int32_t AColonne, const TypeItem& AItem, int32_t AColonneCurseur, int8_t ASensCurseur,
                                                int32_t AColonneAutre)
{
  // Tested first, so it wins whatever the direction. With cursor 1 on column 3 and cursor 2 on
  // column 5, choosing cursor 1 for column 5 exchanges them; choosing it for column 3 in its
  // present direction does nothing, and in the other direction sorts.
  if (AColonneAutre == AColonne)
    return aEchangerEtTrier;
  if (AColonneCurseur == AColonne && ASensCurseur == AItem.Sens)
    return aRien;
  return aTrier;
}
