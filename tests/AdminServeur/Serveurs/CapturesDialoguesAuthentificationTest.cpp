// The first super-administrator dialog (its rules listed plainly, then marked after a refused
// password) and the login dialog, drawn in real windows and compared with their references.
#include "tests/Commun/ComparaisonCaptures.h"

#include <gtest/gtest.h>

#include "AdminServeur/Serveurs/DlgVerificationMDP.h"
#include "AdminServeur/Serveurs/FicheCreationNouvelUtilisateur.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/AdminServeur/Serveurs/LienPolitiqueEssai.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"

namespace
{
const TypeOptionsGenerationMotDePasse COptions = {OGMDP_AvecAuMoinsUneLettre, OGMDP_AvecAuMoinsUnChiffre,
                                                  OGMDP_AvecAuMoinsUnCaractereSpecial, OGMDP_AvecMelangeMinusculeMajuscule};

HWND FichePremierSuperAdministrateur(bool AApresRefus)
{
  // the marks are the bundle's pictures, found through the image cache; the child process ends
  // without freeing it
  static IPtr<TGestionCacheImages> LCache(Creer<TGestionCacheImages>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID}, IPtr<IInterface>(InterfaceDeBase(LCache.get())));
  static TLienPolitiqueInstalle LLien;
  auto* f = Creer<TFicheCreationNouvelUtilisateur>(Application, COptions, 8);
  f->SetCaption("Création d'un superadministrateur");
  f->Preparer("La mise en service de la base nécessite la création d'au moins un superadministrateur.", ApplicationAdministrationEssai());
  f->EditNom()->SetText("Dupont");
  f->EditPrenom()->SetText("Jean");
  f->EditLogin()->SetText("jdupont");
  f->EditMotDePasse()->SetText("jean2024");
  f->EditMotDePasseConf()->SetText("jean2024");
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  // Long enough, with a letter and a digit; no special character, no capital.
  if (AApresRefus)
    f->BtnOK()->Click();
  return f->Handle();
}

HWND FicheConnexion()
{
  auto* f = Creer<TDlgVerificationMDP>(Application);
  f->SetCaption("Identification");
  f->PreparerAffichage(true, "");
  f->PUserName()->SetText("jdupont");
  f->AffecterEditInitial(f->EditMotDePasse());
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  f->EditMotDePasse()->SetText("secret");
  return f->Handle();
}

constexpr TToleranceCapture ToleranceDialogues{24, 0.002};
}  // namespace

TEST(CapturesDialoguesAuthentificationDeathTest, PremierSuperAdministrateurSansEtAvecCoches)
{
  VN_COMPARER_CAPTURE(
    "Serveurs/PremierSuperAdministrateur", []() -> HWND { return FichePremierSuperAdministrateur(false); }, ToleranceDialogues);
  VN_COMPARER_CAPTURE(
    "Serveurs/PremierSuperAdministrateurRefuse", []() -> HWND { return FichePremierSuperAdministrateur(true); }, ToleranceDialogues);
}

TEST(CapturesDialoguesAuthentificationDeathTest, Connexion)
{
  VN_COMPARER_CAPTURE(
    "Serveurs/Connexion", []() -> HWND { return FicheConnexion(); }, ToleranceDialogues);
}
