// The look of the hint window in a real window: a plain hint wrapped at 450 pixels, an HTML
// hint with a glyph picture, and a hint taller than the screen cut with its red marker.
#include "CommunProduits/Affichage/Controles/VnHintCommun.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
// Fills a THintInfo by hand, as a hover over a control would, and hands it to the shared hint
// window. The form is shown and declared active before the hint is asked for, so keep that order.
HWND MontrerBulle(const std::string& ATexte)
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 200, 100);
  f->Show();
  Screen->DefinirFicheActive(f);
  THintInfo LInfo;
  LInfo.HintStr = ATexte;
  LInfo.HintPos = {300, 60};
  LInfo.HintData = std::make_shared<TVnHintData>(TPoint{300, 40});
  AfficherBulleCommune(&LInfo);
  // The result is 0 when no shared hint window exists, so the capture gets a null handle instead
  // of a null pointer being followed.
  return BulleCommune() ? BulleCommune()->Handle() : 0;
}
}  // namespace

TEST(CapturesBullesDeathTest, BulleSimpleRepliee)
{
  // The tolerance keeps its own parentheses: braces do not group macro arguments, so the comma in
  // {24, 0.002} would split it in two.
  VN_COMPARER_CAPTURE(
    "Controles/BulleSimple",
    []() -> HWND {
      // The text holds no line break, so those in the picture come from the wrapping. Its bare &
      // belongs to a plain hint, where nothing is escaped.
      return MontrerBulle("Enregistre la fiche du serveur & ses réglages de publication, puis recharge la liste des utilisateurs connectés "
                          "depuis le serveur administré, sans fermer les sessions ouvertes ni les transferts de fichiers en cours.");
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesBullesDeathTest, BulleHtml)
{
  VN_COMPARER_CAPTURE(
    "Controles/BulleHtml",
    []() -> HWND {
      std::string LCadenas;
      // The image tag is written into LCadenas, so this call must come before the string is joined
      // between the title and the sentence.
      BaliseImgGlyphe(LCadenas, 16, TypeInfoChar::CreateBasic(C_icon_lock, clNone, efsNormal, rNormal), 0x1E00DC);
      return MontrerBulle(FormaterTexteHTML("<div style=\"font-weight: bold\">Serveur verrouillé</div>" + LCadenas +
                                              " L'administration est réservée au <span style=\"color: #C00000\">super-"
                                              "administrateur</span>.<br /><i>Demandez-lui de vous ouvrir une session.</i>",
                                            0));
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesBullesDeathTest, BulleHauteCoupee)
{
  VN_COMPARER_CAPTURE(
    "Controles/BulleHauteCoupee",
    []() -> HWND {
      std::string LTexte;
      // Each line ends with its own break and carries its number, so the picture tells at which
      // line the cut fell.
      for (int i = 1; i <= 120; ++i)
        LTexte += "Base " + std::to_string(i) + " : sauvegardée, archivée et mise en service\n";
      return MontrerBulle(LTexte);
    },
    (TToleranceCapture{24, 0.002}));
}
