// The look of e-mail address fields in a real window: a good address, a bad one and a list with
// one bad address, and the hint the list's edit then shows.
#include "CommunProduits/Affichage/Controles/VnHintCommun.h"
#include "CommunProduits/Affichage/Saisies/Champs/UtilitaireAdresseEmail.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "Plateforme/Vcl/Forms.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
TVnEdit* Adresses(TForm* AFiche, int ATop, const std::string& AAdresses)
{
  auto* e = Creer<TVnEdit>(AFiche);
  e->SetBounds(10, ATop, 380, 22);
  e->SetParent(AFiche);
  TUtilitaireAdresseEmail::EditerDesAdresses(AAdresses, e);
  return e;
}

TForm* FicheDesAdresses(TVnEdit*& ALaListe)
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 400, 110);
  f->SetCaption("Adresses e-mail");
  (void)Adresses(f, 10, "vie.scolaire@lycee-pasteur.fr");
  (void)Adresses(f, 40, "cpe@lycee-pasteur");
  ALaListe = Adresses(f, 70, "cpe@lycee-pasteur.fr;secretariat@");
  f->Show();
  // A focused field would show its text selected, not its colour.
  f->SetActiveControl(nullptr);
  return f;
}
}  // namespace

TEST(CapturesAdressesEmailDeathTest, BonneEtMauvaisesAdresses)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/AdressesEmail",
    []() -> HWND {
      TVnEdit* LListe = nullptr;
      return FicheDesAdresses(LListe)->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesAdressesEmailDeathTest, BulleDUneListeAvecUneMauvaiseAdresse)
{
  VN_COMPARER_CAPTURE("Fenetre/AdressesEmailBulle", ([]() -> HWND {
                        TVnEdit* LListe = nullptr;
                        (void)FicheDesAdresses(LListe);
                        THintInfo LInfo;
                        LInfo.HintStr = LListe->GetHint();
                        LInfo.HintPos = {300, 160};
                        LInfo.HintData = std::make_shared<TVnHintData>(TPoint{300, 140});
                        AfficherBulleCommune(&LInfo);
                        return BulleCommune() ? BulleCommune()->Handle() : 0;
                      }),
                      (TToleranceCapture{24, 0.002}));
}
