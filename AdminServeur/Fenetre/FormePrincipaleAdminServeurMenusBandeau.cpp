/*
 * Puts a banner's commands into the main menu and takes them out again, and serves the page shown
 * for a server that cannot be reached. Adding walks each chain of parent captions, reuses the
 * menus it finds, makes the others, and lets one comparison rule place each new item. The vector
 * of added items is the only record of what was made, so removal needs that same vector while the
 * items are still alive. A made parent menu shows or hides itself through its action's update.
 */
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurMenusBandeau.h"

#include <algorithm>

#include "AdminServeur/Fenetre/FormePrincipaleAdminServeur.h"
#include "AdminServeur/Serveurs/I_SaisieConnexionClient.h"
#include "AdminServeur/Serveurs/ListeServeursAdministresADistance.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

namespace
{
std::string SansEsperluette(std::string ATexte)
{
  std::erase(ATexte, '&');
  return ATexte;
}

// A command as the platform sees it: something runs when it is chosen.
bool AvecGestionnaire(const TMenuItem* AItem)
{
  if (AItem->OnClick)
    return true;
  TBasicAction* LAction = AItem->GetAction();
  return LAction && LAction->OnExecute;
}

TMenuItem* CreerSeparateur(TComponent* AProprietaire, TMenuItem* AParent, int AGroupIndex, std::vector<TMenuItem*>& AAjoutes)
{
  auto* LSeparateur = Creer<TMenuItem>(AProprietaire);
  // The caption "-" is what makes the item a line, and ComparerMenusBandeau asks IsLine, so it is
  // set before the insertion.
  LSeparateur->SetCaption("-");
  InsererMenuBandeau(AParent, LSeparateur, AGroupIndex);
  AAjoutes.push_back(LSeparateur);
  return LSeparateur;
}
}  // namespace

TActionVerifierFilsVisible::TActionVerifierFilsVisible(TComponent* AOwner, const std::string& ACaption, TMenuItem* AMenu)
    : TAction(AOwner), FCaptionMenu(ACaption), FMenu(AMenu)
{
  SetCaption(ACaption);
  OnUpdate = TNotifyEvent(this, &TActionVerifierFilsVisible::SurUpdate);
  OnExecute = TNotifyEvent(this, &TActionVerifierFilsVisible::SurExecute);
}

void TActionVerifierFilsVisible::SurUpdate(TObject*) { VerifierFilsVisibles(*this); }

// Does nothing, yet has to stay connected: AvecGestionnaire looks at OnExecute, so a new parent
// menu, still childless, is sorted by caption instead of as an item with no command.
void TActionVerifierFilsVisible::SurExecute(TObject*) {}

void VerifierFilsVisibles(TActionVerifierFilsVisible& AAction)
{
  AAction.SetCaption(AAction.GetCaptionMenu());
  TMenuItem* LMenu = AAction.GetMenu();
  bool LVisible = false;
  if (LMenu)
    for (int i = 0; i < LMenu->Count() && !LVisible; ++i) {
      TMenuItem* LFils = LMenu->Items(i);
      // Updates the child first: when it is itself a made parent menu, this runs
      // VerifierFilsVisibles on it, so its visibility is settled before it is read.
      LFils->InitiateAction();
      LVisible = LFils->GetVisible() && !LFils->IsLine();
    }
  if (LVisible == AAction.GetVisible())
    return;
  AAction.SetVisible(LVisible);
  if (LMenu && LMenu->GetParent()) {
    LMenu->GetParent()->RethinkLines();
    // Shown menus are redrawn only on a change of their items: off and on again.
    AAction.SetVisible(!LVisible);
    AAction.SetVisible(LVisible);
  }
}

TMenuItem* TrouverMenuParCaption(const TMenuItem* AParent, const std::string& ACaption)
{
  const std::string LCherche = SansEsperluette(ACaption);
  for (int i = 0; i < AParent->Count(); ++i) {
    TMenuItem* LFils = AParent->Items(i);
    int32_t LResultat = 0;
    if (!ComparerTexteSansCasse(SansEsperluette(LFils->GetCaption()), LCherche, LResultat))
      return LFils;
  }
  return nullptr;
}

int ComparerMenusBandeau(const TMenuItem* ANouveau, int AGroupIndex, const TMenuItem* AExistant)
{
  // Group indexes are bytes on the platform: they compare as such.
  const auto LGroupe = static_cast<uint8_t>(AGroupIndex);
  // With the cast, 300 compares as 44, the value InsererMenuBandeau stores afterwards.
  if (LGroupe != AExistant->GetGroupIndex())
    return LGroupe < AExistant->GetGroupIndex() ? -1 : 1;
  // A new line goes to the head of its group; commands added to that group later compare greater
  // than it and fall below.
  if (ANouveau->IsLine())
    return -1;
  if (AExistant->IsLine())
    return 1;
  if (!AvecGestionnaire(ANouveau) && ANouveau->Count() == 0)
    return -1;
  if (AvecGestionnaire(AExistant) || AExistant->Count() > 0) {
    // The return value only tells whether the texts differ; the order is in the sign of LResultat.
    int32_t LResultat = 0;
    (void)ComparerTexteSansCasse(ANouveau->GetCaption(), AExistant->GetCaption(), LResultat);
    return LResultat < 0 ? -1 : (LResultat > 0 ? 1 : 0);
  }
  return 1;
}

void InsererMenuBandeau(TMenuItem* AParent, TMenuItem* ANouveau, int AGroupIndex)
{
  // An equal item does not stop the search, so a newcomer lands after an item of the same group
  // and caption.
  int LPlace = AParent->Count();
  for (int i = 0; i < AParent->Count(); ++i)
    if (ComparerMenusBandeau(ANouveau, AGroupIndex, AParent->Items(i)) < 0) {
      LPlace = i;
      break;
    }
  AParent->Insert(LPlace, ANouveau);
  ANouveau->SetGroupIndex(static_cast<uint8_t>(AGroupIndex));
}

void AjouterMenusBandeau(TMenu* AMenu, TComponent* AProprietaire, const std::vector<TypeInfosMenus>& AMenus, int AIndexBouclier,
                         std::vector<TMenuItem*>& AAjoutes)
{
  for (const TypeInfosMenus& LInfos : AMenus) {
    TMenuItem* LParent = AMenu->Items();
    for (const TypeInfosMenuPere& LPere : LInfos.MenusPeres) {
      TMenuItem* LMenu = TrouverMenuParCaption(LParent, LPere.Caption);
      // A menu that is found is not recorded, so RetirerMenusBandeau leaves it in place; its BREAK
      // is not looked at either.
      if (!LMenu) {
        if (LPere.BREAK)
          CreerSeparateur(AProprietaire, LParent, LPere.GroupIndex, AAjoutes);
        LMenu = Creer<TMenuItem>(AProprietaire);
        // Given before the insertion, because the caption and the handler that decide the menu's
        // place come from this action.
        LMenu->SetAction(Creer<TActionVerifierFilsVisible>(AProprietaire, LPere.Caption, LMenu));
        InsererMenuBandeau(LParent, LMenu, LPere.GroupIndex);
        AAjoutes.push_back(LMenu);
      }
      LParent = LMenu;
    }
    for (const TypeAction& LTypeAction : LInfos.Actions) {
      if (!LTypeAction.Action)
        continue;
      // The line goes to the head of the action's group, not straight above this command: with
      // "Copier" alone in group 3, adding "Coller" with a break in group 3 gives the line,
      // "Coller", "Copier".
      if (LTypeAction.Options.Contient(OFM_Break))
        CreerSeparateur(AProprietaire, LParent, LTypeAction.Action->GetGroupIndex(), AAjoutes);
      auto* LItem = Creer<TMenuItem>(AProprietaire);
      LItem->SetAction(LTypeAction.Action);
      if (LTypeAction.Options.Contient(OFM_Elevation) && AIndexBouclier >= 0)
        LItem->SetImageIndex(AIndexBouclier);
      InsererMenuBandeau(LParent, LItem, LTypeAction.Action->GetGroupIndex());
      AAjoutes.push_back(LItem);
    }
  }
  TMenuItem* LRacine = AMenu->Items();
  for (int i = 0; i < LRacine->Count(); ++i) {
    TMenuItem* LMenu = LRacine->Items(i);
    // Children are updated before their menu, and the lines are rethought last, since they depend
    // on which items ended up visible.
    for (int j = 0; j < LMenu->Count(); ++j)
      LMenu->Items(j)->InitiateAction();
    LMenu->InitiateAction();
    LMenu->RethinkLines();
  }
}

void RetirerMenusBandeau(std::vector<TMenuItem*>& AAjoutes)
{
  std::vector<TMenuItem*> LAjoutes;
  // Swapped out first, so the caller's vector is empty at once and a second call finds nothing to
  // free.
  LAjoutes.swap(AAjoutes);
  // Parents were recorded before their children. Going backwards, a child has left its parent by
  // the time the parent is freed with whatever it still contains.
  for (auto it = LAjoutes.rbegin(); it != LAjoutes.rend(); ++it) {
    TMenuItem* LItem = *it;
    // Read while the item exists. Only the actions made for parent menus match; a command's action
    // came from the caller and is left alone.
    auto* LVerification = dynamic_cast<TActionVerifierFilsVisible*>(LItem->GetAction());
    if (LItem->GetParent())
      LItem->GetParent()->Remove(LItem);
    LItem->Free();
    if (LVerification && LVerification->GetMenu() == LItem)
      LVerification->Free();
  }
}

void IndiceErreurConnexion(const std::vector<THtmlContent*>& AContenus, const std::vector<TypeDerniereErreurServeur>& AServeurs,
                           std::string& AHint)
{
  for (THtmlContent* LContenu : AContenus) {
    // The cast also passes over null entries.
    if (!dynamic_cast<THtmlBlock*>(LContenu) || LContenu->Id() != IdentifiantBlocErreurConnexion)
      continue;
    const std::string LIdentifiant = LContenu->Title();
    for (const TypeDerniereErreurServeur& LServeur : AServeurs) {
      int32_t LResultat = 0;
      if (!ComparerTexteSansCasse(LServeur.IdentifiantUnique, LIdentifiant, LResultat)) {
        AHint = LServeur.DerniereErreur.empty() ? FormePrincipaleAdminServeur_RS_AucunMessage.Texte() : LServeur.DerniereErreur;
        return;
      }
    }
    return;
  }
}

bool ModifierServeurADistance(IListeServeursAdministresADistance* AListe, const std::string& AIdentifiant,
                              const IPtr<IInformationApplication>& AInformation)
{
  IPtr<ISaisieConnexionClient> LSaisie = TServiceInscrit<ISaisieConnexionClient>::Courant();
  if (!AListe || !LSaisie)
    return false;
  // A working copy: the dialog edits it, and the list is written only after a confirmation. The
  // try covers the lookup alone, so an exception from ModifierServeur reaches the caller.
  TypeServeurAdministreADistance LServeur;
  try {
    LServeur = AListe->GetServeur(AIdentifiant);
  } catch (const Exception&) {
    // A local server's page, or a server removed since the page was made.
    return false;
  }
  if (!LSaisie->Saisir(FormePrincipaleAdminServeur_RS_AjouterUnServeur.Texte(), AInformation, LServeur, AListe->GetPortsInterdits()))
    return false;
  AListe->ModifierServeur(AIdentifiant, LServeur);
  return true;
}
