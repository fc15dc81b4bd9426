// The look of the option editor in server mode (two sets grouped, an option away from its
// default in bold, the defaults ticked) and of the typed value dialog of an enumeration, in
// real windows.
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Affichage/Options/FicheParametrageVarne.h"
#include "CommunProduits/Affichage/Options/FrameSaisieDiverse.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/CommunProduits/Affichage/Options/WrappersEssai.h"

namespace
{
HWND EditeurServeur()
{
  // The child process ends without freeing them.
  static IPtr<TGestionCacheImages> LCache(Creer<TGestionCacheImages>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID},
                                                      IPtr<IInterface>(static_cast<IGestionCacheImages*>(LCache.get())));
  static TypeOptionsEssai LRecordA;
  static TypeOptionsEssai LRecordB;
  LRecordB.Niveau = 7;
  auto* LA = new TWrapperEssai("Options Journal", &LRecordA);
  auto* LB = new TWrapperEssai("Options Réseau", &LRecordB);
  TVnFicheParametrageVarne* f = CreerFicheParametrage("Options dynamique du serveur", false, meoServeur);
  f->AjouterWrapper(LA);
  f->AjouterWrapper(LB);
  f->SetBounds(40, 40, 760, 420);
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  return f->Handle();
}

HWND SaisieEnumeration()
{
  auto* LCadre = Creer<TFrameDeSaisieDiverse>(nullptr);
  TVnBoiteDeDialogueGenerale* b = PreparerDialogueSaisieDiverse(
    LCadre, TypeValeurProp(int32_t(1)), "Modification de Debug.Mode (Enumeration)", nullptr, {"Aucun", "Fichier", "Console"}, 0);
  b->Show();
  b->SetLeft(40);
  b->SetTop(40);
  return b->Handle();
}
}  // namespace

TEST(CapturesOptionsDeathTest, EditeurEnModeServeur)
{
  VN_COMPARER_CAPTURE("Options/EditeurServeur", &EditeurServeur, (TToleranceCapture{24, 0.01}));
}

TEST(CapturesOptionsDeathTest, SaisieDUneEnumeration)
{
  VN_COMPARER_CAPTURE("Options/SaisieEnumeration", &SaisieEnumeration, (TToleranceCapture{24, 0.01}));
}
