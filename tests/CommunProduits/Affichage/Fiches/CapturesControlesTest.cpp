// The look of the toolkit's standard controls in a real window: a frame with a label of each
// style, buttons, a scroll bar, a track bar and a list view, in the light and in the dark theme.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "tests/CommunProduits/Affichage/Dessin/ThemeEssai.h"

namespace
{
// Builds the same form for both captures, with the theme as the only difference. The form owns
// every control, while the frame is the parent of all those drawn inside it.
HWND FicheDesControles(bool ASombre)
{
  // Registered before any control takes its colours; the child process ends without freeing it.
  static TThemeEssai LTheme;
  // The theme object is static, so the mode is set explicitly on every call instead of relying on
  // its initial state.
  LTheme.Sombre(ASombre);

  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 420, 250);
  f->SetCaption("Contrôles");
  auto* LFrame = Creer<TVnFrame>(f);
  // The frame fills the client area, so the coordinates given to the controls below are relative
  // to that whole area.
  LFrame->SetAlign(alClient);
  LFrame->SetParent(f);
  LFrame->SetShowCaption("Cadre de démonstration");
  LFrame->SetShowCaptionHAlign(taLeftJustify);
  LFrame->SetShowCaptionVAlign(taAlignBottom);

  const std::pair<TypeLblStyle, const char*> LStyles[] = {
    {lDefault, "Libellé ordinaire"},   {lHyperText, "Lien hypertexte"}, {lBaseConnaissance, "Base de connaissance"},
    {LMainInformation, "Information"}, {lDark, "Libellé sombre"},       {lWarning, "Avertissement"},
  };
  // Labels go down in steps of 20, from y = 8 to y = 108 for the sixth, which leaves the row at y
  // = 180 free for the buttons.
  int y = 8;
  for (const auto& [LStyle, LTexte] : LStyles) {
    auto* l = Creer<TVnLabel>(f);
    l->SetLblStyle(LStyle);
    l->SetCaption(LTexte);
    l->SetLeft(8);
    l->SetTop(y);
    l->SetParent(LFrame);
    y += 20;
  }

  auto* LBarre = Creer<TVnScrollBar>(f);
  LBarre->SetBounds(200, 8, 200, 17);
  LBarre->DefinirParametres(0, 99, 30, 10);
  LBarre->SetParent(LFrame);

  auto* LCurseur = Creer<TVnTrackBar>(f);
  LCurseur->SetBounds(200, 32, 200, 30);
  LCurseur->SetPosition(4);
  LCurseur->SetParent(LFrame);

  auto* LListe = Creer<TVnListView>(f);
  LListe->SetBounds(200, 68, 200, 100);
  LListe->Columns().Add("Serveur", 110);
  LListe->Columns().Add("État", 80);
  for (const char* s : {"Lycée Pasteur", "Collège Curie", "École Jaurès", "Lycée Hugo"})
    LListe->Items().Add(s).SubItems.push_back("démarré");
  // Keeps the selected row highlighted even when the list doesn't have the focus, so the picture
  // doesn't depend on which control holds it.
  LListe->SetHideSelection(false);
  // Indexes start at 0, so the second row, "Collège Curie", is selected; the rows have to be added
  // first.
  LListe->SetItemIndex(1);
  LListe->SetParent(LFrame);

  auto* LDesactive = Creer<TVnButton>(f);
  LDesactive->SetCaption("Désactivé");
  LDesactive->SetBounds(8, 180, 69, 22);
  LDesactive->SetEnabled(false);
  LDesactive->SetParent(LFrame);
  auto* LAnnuler = Creer<TVnButton>(f);
  // The two buttons are 69 wide with a gap of 12: 250 + 69 + 12 = 331. The second ends at 400,
  // level with the right edge of the list and bars above.
  LAnnuler->SetBounds(250, 180, 69, 22);
  LAnnuler->SetParent(LFrame);
  LAnnuler->SetCaption("Annuler");
  auto* LValider = Creer<TVnButton>(f);
  LValider->SetBounds(331, 180, 69, 22);
  LValider->SetParent(LFrame);
  LValider->SetCaption("Enregistrer");
  // Both buttons join group 1 only after their bounds, parent and captions are set, so the group
  // works from their final text and place.
  LAnnuler->SetGroupeAlignementIndex(1);
  LValider->SetGroupeAlignementIndex(1);

  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesControlesDeathTest, FrameDesControlesStandard)
{
  // The lambda takes no argument, so the theme choice is fixed inside it.
  VN_COMPARER_CAPTURE(
    "Fiches/ControlesStandard", []() -> HWND { return FicheDesControles(false); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesControlesDeathTest, FrameDesControlesStandardEnModeSombre)
{
  // The dark theme has its own reference name, so the two captures never compare against each
  // other.
  VN_COMPARER_CAPTURE(
    "Fiches/ControlesStandardSombre", []() -> HWND { return FicheDesControles(true); }, (TToleranceCapture{24, 0.002}));
}
