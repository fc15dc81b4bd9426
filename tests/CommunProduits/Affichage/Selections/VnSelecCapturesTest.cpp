// The look of the choice pop-up in a real window: opened beside a button of a screen, a check
// list of pupils under a panel of the caller, with the custom button beside Annuler and Valider.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Selections/VnSelec.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/CommunProduits/Affichage/Selections/ListeSelecEssai.h"

namespace
{
const std::vector<std::string> cEleves = {"Adam Berthier", "Chloé Dumas", "Élise Fournier", "Gabriel Henry", "Inès Jacob", "Jules Lemoine"};

HWND FicheSelecAvecControleParallele()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 300, 200);
  f->SetCaption("Classe");
  auto* LBouton = Creer<TVnButton>(f);
  LBouton->SetParent(f);
  LBouton->SetCaption("Élèves");
  LBouton->SetBounds(20, 20, 90, 24);
  f->Show();

  // The child process ends without freeing them.
  static TCacheImagesEssai LCache;
  static TContenuLignesEssai LContenu;
  LContenu.Textes = cEleves;
  LContenu.Nombre = static_cast<int32_t>(cEleves.size());
  LContenu.Cochees = {1, 4};
  LContenu.SansCoche = -100;
  auto* s = Creer<TVnSelec>("Élèves de la classe", LBouton);
  auto* LFiltre = Creer<TVnSkinPanel>(s);
  LFiltre->SetCaption("Filtre : tous les élèves");
  LFiltre->SetShowCaption(true);
  LFiltre->SetBounds(0, 0, 200, 24);
  s->DefinirControleParallele(LFiltre, alTop, true);
  s->DefinirBoutonCustom("Nouveau", [](const TRect&) { return 0; });
  s->Liste()->SetNombreLignesFixes(1);
  s->Liste()->DefinirColonnes({0}, {-200});
  (void)s->Executer(&LContenu, {cSelecAutodetruire, cSelecResterSurPerteFocus}, {cSelecAvecCheck, cSelecSansBoutonRecherche});
  return s->Handle();
}
}  // namespace

TEST(VnSelecCapturesDeathTest, BesideAButtonWithACustomButtonAndAParallelControl)
{
  VN_COMPARER_CAPTURE(
    "Selections/VnSelecControleParallele", []() -> HWND { return FicheSelecAvecControleParallele(); }, (TToleranceCapture{24, 0.01}));
}
