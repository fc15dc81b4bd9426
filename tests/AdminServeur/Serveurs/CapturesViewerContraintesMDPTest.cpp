// The password rules view drawn in a real window, compared with its reference pictures: the
// rules listed before any try, then marked after a check that meets some and misses others.
#include "tests/Commun/ComparaisonCaptures.h"

#include <gtest/gtest.h>

#include "AdminServeur/Serveurs/ViewerContraintesMDP.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
const TypeOptionsGenerationMotDePasse COptions = {OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre,
                                                  OGMDP_AvecAuMoinsUnCaractereSpecial, OGMDP_AvecMelangeMinusculeMajuscule};

HWND FicheContraintes(bool AVerifier)
{
  // the marks are the bundle's pictures, found through the image cache; the child process ends
  // without freeing it
  static IPtr<TGestionCacheImages> LCache(Creer<TGestionCacheImages>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID}, IPtr<IInterface>(InterfaceDeBase(LCache.get())));
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 340, 240);
  f->SetCaption("Mot de passe");
  f->Show();
  TViewerContraintesMDP* v = TUtilitaireMotDePasseFrame::CreateViewerInitialiseSansCoches(f, 8, COptions, true, false);
  v->SetAlign(alTop);
  if (AVerifier)
    (void)TUtilitaireMotDePasseFrame::VerifContraintesUpdateFrame(8, COptions, "jean2024", {"dupont", "jean"}, false, false, v);
  return f->Handle();
}

constexpr TToleranceCapture ToleranceContraintes{24, 0.002};
}  // namespace

TEST(CapturesViewerContraintesMDPDeathTest, SansEtAvecCoches)
{
  VN_COMPARER_CAPTURE(
    "Serveurs/ViewerContraintesSansCoches", []() -> HWND { return FicheContraintes(false); }, ToleranceContraintes);
  VN_COMPARER_CAPTURE(
    "Serveurs/ViewerContraintesAvecCoches", []() -> HWND { return FicheContraintes(true); }, ToleranceContraintes);
}
