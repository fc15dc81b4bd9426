/*
 * Builds the optional entries at the top of a menu: the caller's actions and, where the
 * environment can be changed, one entry per deployment environment. A visibility test comes first,
 * answered by an option or by a registry value whose reading is remembered. Each entry is a menu
 * item that owns its action and frees it with itself. Configurer takes over the actions it
 * receives in both outcomes: they go to the items, or are freed at once when the menu stays
 * hidden.
 */
#include "AdminServeur/Application/MenuVarne.h"
#include "AdminServeur/Application/MenuVarneEssais.h"

#include <algorithm>
#include <optional>

#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "Plateforme/Registre/Registre.h"

namespace
{
// Empty until the registry has been read; then the answer holds until OublierVisibiliteMenuVarne
// clears it.
std::optional<bool> GMenuVarneVisible;

// Any failure, from a missing key to bytes that do not decode, counts as switched off.
bool LireInterrupteurUsageInterne()
{
  TClefRegistre LClef;
  if (TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, ClefUsageInterne, false, LClef) != ERROR_SUCCESS)
    return false;
  TypeDonneeRegistre LType = REG_NONE;
  std::vector<uint8_t> LDonnees;
  if (LClef.LireValeur(ValeurConfigMenuVarne, LType, LDonnees) != ERROR_SUCCESS)
    return false;
  std::vector<uint8_t> LClair;
  // At least three decoded bytes are required, though only the first two are compared with the
  // marker.
  if (!TryDesoffusquerOctets(LDonnees, LClair) || LClair.size() <= 2)
    return false;
  return LClair[0] == static_cast<uint8_t>(MarqueurMenuVarne[0]) && LClair[1] == static_cast<uint8_t>(MarqueurMenuVarne[1]);
}
}  // namespace

TActionMenuVarne::TActionMenuVarne(const std::string& ACaption, TComponent* AOwner) : TAction(AOwner) { SetCaption(ACaption); }

std::string TActionMenuVarneEnvironnement::Libelle(TypeEnvironnementDeploiement AEnvironnement)
{
  // Any value other than the two listed takes the production caption.
  switch (AEnvironnement) {
    case ED_PreProduction: return MenuVarne_RS_EnvironnementPreProduction;
    case ED_Developpement: return MenuVarne_RS_EnvironnementDeveloppement;
    default: return MenuVarne_RS_EnvironnementProduction;
  }
}

TActionMenuVarneEnvironnement::TActionMenuVarneEnvironnement(TypeEnvironnementDeploiement AEnvironnement,
                                                             const IPtr<IInformationApplication>& AInformation)
    : TActionMenuVarne(Libelle(AEnvironnement)), FEnvironnement(AEnvironnement), FInformation(AInformation)
{
  OnExecute = TNotifyEvent(this, &TActionMenuVarneEnvironnement::SurExecution);
  OnUpdate = TNotifyEvent(this, &TActionMenuVarneEnvironnement::SurMiseAJour);
}

void TActionMenuVarneEnvironnement::SurExecution(TObject*)
{
  if (FInformation)
    FInformation->SetEnvironnement(FEnvironnement);
}

void TActionMenuVarneEnvironnement::SurMiseAJour(TObject*)
{
  // Each entry compares its own environment with the shared current one, so the check mark moves
  // at the next update without the entries knowing each other. Without an information object none
  // is checked.
  SetChecked(FInformation && FInformation->GetEnvironnement() == FEnvironnement);
}

TMenuItemVarne::TMenuItemVarne(TComponent* AOwner, TBasicAction* AAction) : TMenuItem(AOwner), FActionPossedee(AAction)
{
  if (auto* LAction = dynamic_cast<TCustomAction*>(AAction))
    SetCaption(LAction->GetCaption());
  SetAction(AAction);
  // Asks to be told if the action is freed elsewhere, so that Notification clears the pointer and
  // the item does not free it a second time.
  if (FActionPossedee)
    FActionPossedee->FreeNotification(this);
}

void TMenuItemVarne::Notification(TComponent* AComponent, TOperation AOperation)
{
  TMenuItem::Notification(AComponent, AOperation);
  if (AOperation == TOperation::opRemove && AComponent == FActionPossedee)
    FActionPossedee = nullptr;
}

void TMenuItemVarne::BeforeDestruction()
{
  // The order matters: the field is cleared and the item unlinked from the action before the
  // action is freed, so that its destruction finds no link back to an item being destroyed.
  TBasicAction* LAction = FActionPossedee;
  FActionPossedee = nullptr;
  SetAction(nullptr);
  if (LAction) {
    LAction->RemoveFreeNotification(this);
    LAction->Free();
  }
  TMenuItem::BeforeDestruction();
}

bool TMenuVarne::EstVisible()
{
  if (!GOptionsCommunProduits.VerifRegistreMenuVarne)
    return true;
  if (!GMenuVarneVisible) {
    try {
      GMenuVarneVisible = LireInterrupteurUsageInterne();
    } catch (const std::exception&) {
      // A failed reading is remembered as hidden too, so it is not tried again at each call.
      GMenuVarneVisible = false;
    }
  }
  return *GMenuVarneVisible;
}

void OublierVisibiliteMenuVarne() { GMenuVarneVisible.reset(); }

void TMenuVarne::AjouterSeparateur(TMenuItem* AMenu)
{
  auto* LSeparateur = Creer<TMenuItem>(AMenu);
  LSeparateur->SetCaption("-");
  // Inserts at the head, like AjouterMenuAction: what is added last shows first, so Configurer
  // builds the menu from bottom to top.
  AMenu->Insert(0, LSeparateur);
}

void TMenuVarne::AjouterMenuAction(TMenuItem* AMenu, TBasicAction* AAction) { AMenu->Insert(0, Creer<TMenuItemVarne>(AMenu, AAction)); }

bool TMenuVarne::Configurer(TMenuItem* AMenuVarne, const IPtr<IInformationApplication>& AInformationApplication,
                            const std::vector<TActionMenuVarne*>& AActions)
{
  if (!EstVisible()) {
    // Nobody would free them otherwise: the items own their actions.
    for (TActionMenuVarne* LAction : AActions)
      if (LAction)
        LAction->Free();
    return false;
  }
  // Separates the new entries from those already there.
  if (AMenuVarne->Count() > 0)
    AjouterSeparateur(AMenuVarne);
  // Walked backwards so that the head insertions restore the caller's order; nil entries are
  // skipped. With actions A and B and an existing item X, the menu ends as development,
  // pre-production, production, separator, A, B, separator, X.
  for (auto it = AActions.rbegin(); it != AActions.rend(); ++it)
    if (*it)
      AjouterMenuAction(AMenuVarne, *it);
  if (!AActions.empty())
    AjouterSeparateur(AMenuVarne);
  // Added last, hence above the actions, and in the reverse of the order listed here.
  if (AInformationApplication && AInformationApplication->EnvironnementModifiable())
    for (TypeEnvironnementDeploiement LEnvironnement : {ED_Production, ED_PreProduction, ED_Developpement})
      AjouterMenuAction(AMenuVarne, Creer<TActionMenuVarneEnvironnement>(LEnvironnement, AInformationApplication));
  return true;
}
