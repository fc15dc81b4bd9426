// The look of the language-choice dialog offering two languages, and of the account-security
// link at rest and under the mouse, in real windows.
#include "CommunProduits/Affichage/Langues/FicheChoixLangue.h"
#include "CommunProduits/Affichage/Langues/LabelLienPolitiqueMdP.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/CommunProduits/Affichage/Langues/EssaisAffichageLangues.h"

namespace
{
// Builds the form in the requested state and returns its window. Application owns the form, so the
// handle is still valid after the return, when the capture is taken.
HWND FicheDuLien(bool ASurvole)
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 300, 60);
  f->SetCaption("Mot de passe");
  auto* l = Creer<TLabelLienPolitiqueMdP>(f, langues_essai::IdentiteConsole());
  l->SetLeft(12);
  l->SetTop(16);
  l->SetParent(f);
  f->Show();
  // The hover comes from a message sent to the label and not from moving the mouse, so the picture
  // does not depend on where the pointer is.
  if (ASurvole)
    l->Perform(CM_MOUSEENTER);
  return f->Handle();
}
}  // namespace

TEST(CapturesLanguesDeathTest, ChoixEntreDeuxLangues)
{
  VN_COMPARER_CAPTURE(
    "Langues/ChoixLangue",
    []() -> HWND {
      // 1036 is passed as the active language, so the picture shows the second entry, "Français",
      // selected.
      TypeDefinitionsLangues L;
      for (auto [LId, LNom] : {std::pair<uint16_t, const char*>{1033, "English"}, {1036, "Français"}}) {
        TypeDefinitionLangue D = TypeDefinitionLangue::Create(LId, 1036);
        D.SeuleLangueDeCetteLangueNeutre = true;
        D.Description = LNom;
        L.push_back(D);
      }
      // The child process ends without taking it back.
      TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID},
                                                          IPtr<IInterface>(langues_essai::IdentiteConsole().get()));
      auto* f = Creer<TFicheChoixLangue>(Application, L, "/opt/varneth/bin/adminserveur");
      f->Show();
      // Placed after Show, so the fixed position replaces whatever showing the form chose.
      f->SetLeft(40);
      f->SetTop(40);
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesLanguesDeathTest, LienSecuriteAuRepos)
{
  VN_COMPARER_CAPTURE(
    "Langues/LienSecurite", []() -> HWND { return FicheDuLien(false); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesLanguesDeathTest, LienSecuriteSurvole)
{
  // Same form as at rest; the hover flag alone separates the two pictures.
  VN_COMPARER_CAPTURE(
    "Langues/LienSecuriteSurvole", []() -> HWND { return FicheDuLien(true); }, (TToleranceCapture{24, 0.002}));
}
