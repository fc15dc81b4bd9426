#pragma once
// The menu of the maker's own staff (developer options, test commands, the deployment
// environment): filled only on machines where the internal-use switch is set, so that it stays
// empty everywhere else.
//
//   TMenuVarne::Configurer(LMenuInterne, InformationApplication(), {Creer<TActionMenuVarne>("Vider le cache")});
//
// The switch is the machine value Software\Varneth\UsageInterne\ConfigMenuVarne, stored
// obfuscated; its clear content begins with a two-character marker of the program. The option
// VerifRegistreMenuVarne off fills the menu on every machine.

#include <string>
#include <vector>

#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Vcl/ActnList.h"
#include "Plateforme/Vcl/Menus.h"

VN_RESOURCESTRING(MenuVarne_RS_EnvironnementProduction, "Environnement Production");
VN_RESOURCESTRING(MenuVarne_RS_EnvironnementPreProduction, "Environnement PréProduction");
VN_RESOURCESTRING(MenuVarne_RS_EnvironnementDeveloppement, "Environnement Développement");

inline constexpr const char* ClefUsageInterne = "Software\\Varneth\\UsageInterne";
inline constexpr const char* ValeurConfigMenuVarne = "ConfigMenuVarne";
// What the clear content of the switch begins with: no secret, only a check that the value is ours.
inline constexpr char MarqueurMenuVarne[2] = {'V', 'N'};

// A command of the internal-use menu; the item made for it owns it.
class TActionMenuVarne : public TAction
{
  VN_CLASSE(TActionMenuVarne, TAction)
public:
  explicit TActionMenuVarne(const std::string& ACaption, TComponent* AOwner = nullptr);
};

// Sets the application's deployment environment; checked while it is the current one.
class TActionMenuVarneEnvironnement : public TActionMenuVarne
{
  VN_CLASSE(TActionMenuVarneEnvironnement, TActionMenuVarne)
public:
  TActionMenuVarneEnvironnement(TypeEnvironnementDeploiement AEnvironnement, const IPtr<IInformationApplication>& AInformation);
  TypeEnvironnementDeploiement GetEnvironnement() const { return FEnvironnement; }
  static std::string Libelle(TypeEnvironnementDeploiement AEnvironnement);

private:
  void SurExecution(TObject*);
  void SurMiseAJour(TObject*);
  TypeEnvironnementDeploiement FEnvironnement;
  IPtr<IInformationApplication> FInformation;
};

// A menu item that frees its action with itself.
class TMenuItemVarne : public TMenuItem
{
  VN_CLASSE(TMenuItemVarne, TMenuItem)
public:
  TMenuItemVarne(TComponent* AOwner, TBasicAction* AAction);
  void BeforeDestruction() override;

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  TBasicAction* FActionPossedee = nullptr;  // owned, free-notified should someone else free it
};

class TMenuVarne
{
public:
  // Whether the internal-use menu is enabled; the switch is read once per process.
  static bool EstVisible();
  // Fills AMenuVarne when enabled, whether it is. The actions become the items' in every case
  // (those of a disabled menu are freed at once).
  static bool Configurer(TMenuItem* AMenuVarne, const IPtr<IInformationApplication>& AInformationApplication,
                         const std::vector<TActionMenuVarne*>& AActions);
  static void AjouterSeparateur(TMenuItem* AMenu);
  static void AjouterMenuAction(TMenuItem* AMenu, TBasicAction* AAction);
};
