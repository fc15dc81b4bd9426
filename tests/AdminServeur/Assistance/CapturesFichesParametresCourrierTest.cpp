// What the user sees of the support request's two small dialogs: the recipient with a malformed
// address in red, and the sending method with the e-mail road chosen.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Assistance/FicheChangementAdresseContact.h"
#include "AdminServeur/Assistance/FicheCourrierParamAvances.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

namespace
{
// Registers the image cache and creates the main form that owns the dialog. The cache is static
// because the dialog is drawn after the functions below have returned.
TForm* Principale()
{
  static IPtr<TGestionCacheImages> LCache(Creer<TGestionCacheImages>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID}, IPtr<IInterface>(InterfaceDeBase(LCache.get())));
  auto* LPrincipale = Creer<TForm>(Application);
  LPrincipale->SetBounds(0, 0, 900, 600);
  Application->SetMainForm(LPrincipale);
  return LPrincipale;
}

HWND FicheAdresseMalFormee()
{
  // Principale() is evaluated before the dialog's constructor runs, so the image cache is already
  // registered when the dialog is built.
  auto* f = Creer<TFicheChangementAdresseContact>(Principale());
  f->SetAdresse("support@editeur");
  f->SetBounds(20, 20, f->GetWidth(), f->GetHeight());
  f->Show();
  return f->Handle();
}

HWND FicheMethodeSmtp()
{
  auto* f = Creer<TFicheCourrierParamAvances>(Principale());
  // The choice is made through the form's own setter and before Show, so the window opens with the
  // e-mail road selected.
  f->SetMethode(me_Smtp);
  f->SetBounds(20, 20, f->GetWidth(), f->GetHeight());
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesFichesParametresCourrierDeathTest, DestinataireMalForme)
{
  VN_COMPARER_CAPTURE("Assistance/FicheChangementAdresseContact", FicheAdresseMalFormee, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFichesParametresCourrierDeathTest, MethodeParEmail)
{
  VN_COMPARER_CAPTURE("Assistance/FicheCourrierParamAvances", FicheMethodeSmtp, (TToleranceCapture{24, 0.002}));
}
