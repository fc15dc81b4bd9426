#pragma once
// The plain panels a form's layout is built of: no caption, no bevel, named, aligned in their
// parent; the row of buttons at the bottom of a dialog; and the style and colour of a
// control's own font.
//
//   TVnSkinPanel* LHaut = CreerPanneauNu(this, this, "PanelHaut", alTop);
//   TVnSkinPanel* LBoutons = CreerPanneauBoutons(this, this, D(HauteurPanelBoutons), D(Marge));
//   TVnButton* LOk = AjouterBoutonDialogue(this, LBoutons, "BtnOK", "Valider", D(75), D(3));

#include <string>

#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"

class TVnButton;

// Owned by AOwner, shown in AParent.
TVnSkinPanel* CreerPanneauNu(TComponent* AOwner, TWinControl* AParent, const std::string& ANom, TAlign AAlign);
// "PanelBoutons": AHauteur high at the bottom of AParent, AMarge from its left, right and bottom
// edges; its buttons align at its right.
TVnSkinPanel* CreerPanneauBoutons(TComponent* AOwner, TWinControl* AParent, int AHauteur, int AMarge);
// A button of that row, ALargeur wide, AEcart from the one at its left: the first one added is the
// rightmost.
TVnButton* AjouterBoutonDialogue(TComponent* AOwner, TVnSkinPanel* APanneau, const std::string& ANom, const std::string& ACaption,
                                 int ALargeur, int AEcart);
// AControle's font, with AStyle and ACouleur in place of its own.
void DefinirStylePolice(TControl* AControle, TFontStyles AStyle, TColor ACouleur);
