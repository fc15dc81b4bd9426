// The main window's menus: the banner's menus, the shield, the internal-use commands and the page
// shown for a server the console cannot reach.

#include "AdminServeur/Fenetre/FormePrincipaleAdminServeur.h"
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurMenusBandeau.h"
#include "AdminServeur/Serveurs/GestionOptionsDynamiques.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "AdminServeur/Serveurs/ServicesServeurAdministre.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Chiffrement/SecuriteWindows.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"

void TFormePrincipaleAdminServeur::AjouterMenus(int ALigne, const std::vector<TypeInfosMenus>& AMenus)
{
  // The shield index exists only for a user who is not an administrator (PreparerBouclier).
  AjouterMenusBandeau(FMainMenu, this, AMenus, FIndexBouclier, FMenusAjoutes.Menus[ALigne]);
}

void TFormePrincipaleAdminServeur::RetirerMenus(int ALigne) { RetirerMenusBandeau(FMenusAjoutes.Menus[ALigne]); }

void TFormePrincipaleAdminServeur::InsererMenuOrdonne(TMenuItem* AParent, TMenuItem* ANouveau, int AGroupIndex)
{
  InsererMenuBandeau(AParent, ANouveau, AGroupIndex);
}

int TFormePrincipaleAdminServeur::ComparerMenus(TMenuItem* ANouveau, int AGroupIndex, TMenuItem* AExistant)
{
  return ComparerMenusBandeau(ANouveau, AGroupIndex, AExistant);
}

void TFormePrincipaleAdminServeur::PreparerBouclier()
{
  FIndexBouclier = -1;
  if (EstAdministrateurLocal())
    return;
  if (!FImagesMenu)
    FImagesMenu = Creer<TImageList>(this);
  FMainMenu->SetImages(FImagesMenu);
  TBitmap LBouclier;
  // Only the list's first picture is the shield: a list that already held one is not ours.
  if (ChargerIconeBouclier(LBouclier) && FImagesMenu->Add(LBouclier) == 0) {
    FIndexBouclier = FImagesMenu->Count() - 1;
    FAjouterunserveur->SetImageIndex(FIndexBouclier);
  }
}

void TFormePrincipaleAdminServeur::CmdOptionsdebugClick(TObject*) { CommandeOptionsDebugAdminServeur(); }

void TFormePrincipaleAdminServeur::CmdOptionsDebugServeurClick(TObject*)
{
  auto* LServeur = dynamic_cast<TGestionServeurAdministre*>(FEntiteCourante);
  if (!LServeur || !LServeur->EstConnecte())
    return;
  // Asks for the session (the login form when locked) before anything is read.
  CommandeOptionsDebugServeur(LServeur);
}

void TFormePrincipaleAdminServeur::ExplorerOptionsdebugServeurClick(TObject*)
{
  if (!FGestionServeurs)
    return;
  // Without a compatible server program the folder would be the console's own.
  const std::string LExecutable = FGestionServeurs->GetCheminExecutableCompatible();
  if (LExecutable.empty())
    return;
  (void)LancerViaShell(RepertoireInterneApplication(LExecutable), {}, "", "explore", false, 1, true);
}

void TFormePrincipaleAdminServeur::CmdDeclencherExceptionClick(TObject*)
{
  throw Exception(FormePrincipaleAdminServeur_RS_ExceptionTest.Texte());
}

void TFormePrincipaleAdminServeur::CmdDeclenchementExceptionServeurExecute(TObject*)
{
  if (!FEntiteCourante || !FEntiteCourante->Deverrouiller())
    return;
  auto* LServeur = dynamic_cast<TGestionServeurAdministre*>(FEntiteCourante);
  if (!LServeur)
    return;
  try {
    LServeur->GetServiceAdministrationApplicatifServeur()->GenererException();
  } catch (const std::exception&) {
    // The server's report is what is being tried: the console has nothing to add.
  }
}

void TFormePrincipaleAdminServeur::CmdDeclenchementExceptionServeurUpdate(TObject*)
{
  FCmdDeclenchementExceptionServeur->SetEnabled(FEntiteCourante != nullptr);
}

void TFormePrincipaleAdminServeur::VnHtmlViewerBeforeBrowse(TVnCustomHTMLViewer*, THtmlContent* AHC, bool& AExecute)
{
  // The link is no address to open: it names the remote server whose address is to be changed.
  AExecute = false;
  if (AHC)
    (void)ModifierServeurADistance(FListeADistance.get(), AHC->URL(), FInformationApplication);
}

void TFormePrincipaleAdminServeur::VnHtmlViewerHint(TVnCustomHTMLViewer*, const std::vector<THtmlContent*>& AHCs, std::string& AHint)
{
  if (!FGestionServeurs)
    return;
  std::vector<TypeDerniereErreurServeur> LServeurs;
  for (TGestionServeurAdministreSignale* LServeur : FGestionServeurs->GetServeurs())
    LServeurs.push_back({LServeur->GetIdentifiantUnique(), LServeur->GetDerniereErreur()});
  IndiceErreurConnexion(AHCs, LServeurs, AHint);
}
