#pragma once
// The banner of the remote-servers list entity: its caption in large bold letters. The
// instanciator is what the application object hands to the main window to make it; the
// Configuration menu's "A propos ..." then runs the application's about procedure.
//
//   IPtr<IInstanciateurFrameAdminServeur> LInstanciateur(
//     Creer<TInstanciateurFrameBandeauListeServeursADistance>([this] { AfficherAPropos(); }, ""));
//   TCustomFrame* LBandeau = LInstanciateur->CreerFrameBandeau(LFenetre, LMenu, LEntite, LSkin, LCouleur, LTexte, LMenuConfiguration,
//                                                              LMenus, LFournisseurAssistance);   // no menus
//
// Two services belong to later parts of the console and are registered by them
// (DefinirServicesBandeauListeServeursADistance): the update command of the Configuration menu
// and the assistance actions of the list. Until then the menu has no update command and the
// banner offers no assistance.

#include <functional>
#include <string>
#include <vector>

#include "AdminServeur/Application/I_InstanciateurFrameAdminServeur.h"
#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TEntiteAdministrable;
class TGestionMenuConfiguration;
class TVnLabel;
class TVnSkinPanel;
class TContainedAction;

VN_RESOURCESTRING(FrameBandeauListeServeursADistance_RS_GestionDeLaListeDesServeurs, "Gestion des serveurs administrés à distance");

// The name the update command takes in the Configuration menu: one per menu.
inline constexpr const char* NomActionMiseAJourListeServeursADistance = "Action_MiseAJour";

// What later parts of the console register for the banner; an empty member means not offered.
struct TypeServicesBandeauListeServeursADistance
{
  // The update command, owned by AOwner (the Configuration menu), placed in its "A propos" sector.
  std::function<TContainedAction*(TComponent* AOwner)> CreerActionMiseAJour;
  // The provider of the list's assistance actions, for the entity and the logo of the assistance
  // window's header.
  std::function<IPtr<IFournisseurActionsAssistance>(TEntiteAdministrable* AEntite, const std::string& ALogo)> CreerFournisseurAssistance;
};
void DefinirServicesBandeauListeServeursADistance(const TypeServicesBandeauListeServeursADistance& AServices);
const TypeServicesBandeauListeServeursADistance& ServicesBandeauListeServeursADistance();

class TFrameBandeauListeServeursADistance : public TVnSkinFrame
{
  VN_CLASSE(TFrameBandeauListeServeursADistance, TVnSkinFrame)
public:
  explicit TFrameBandeauListeServeursADistance(TComponent* AOwner = nullptr);
  void BeforeDestruction() override;

  // The background colour and the caption (empty: the default one).
  void Initialiser(TColor ACouleurFond, const std::string& ALibelle);
  void Lier(TEntiteAdministrable* AEntite, TMainMenu* AMenuPrincipal);
  // "A propos ..." runs AAPropos while the banner lives (nothing when empty); the update command,
  // once registered, joins the "A propos" sector.
  void ConfigurerMenuConfiguration(TGestionMenuConfiguration* AMenuConfiguration, std::function<void()> AAPropos);

  TEntiteAdministrable* GetEntite() const { return FEntite; }
  TMainMenu* GetMenuPrincipal() const { return FMenuPrincipal; }
  TVnSkinPanel* PanelEtat() const { return FPanelEtat; }
  TVnLabel* LabelGestionDesPlannings() const { return FLabelGestionDesPlannings; }

protected:
  void ConstruireFrame() override;
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  void AProposExecute(TObject*);

  TEntiteAdministrable* FEntite = nullptr;  // weak: the entity outlives its banner
  TMainMenu* FMenuPrincipal = nullptr;  // weak: the main window's
  TGestionMenuConfiguration* FMenuConfiguration = nullptr;  // free-notified: it may outlive the banner
  std::function<void()> FAPropos;
  TVnSkinPanel* FPanelEtat = nullptr;
  TVnLabel* FLabelGestionDesPlannings = nullptr;
};

class TInstanciateurFrameBandeauListeServeursADistance : public TObjetInterfacable, public IInstanciateurFrameAdminServeur
{
  VN_CLASSE(TInstanciateurFrameBandeauListeServeursADistance, TObjetInterfacable, IInstanciateurFrameAdminServeur)
public:
  // ALibelle empty: the default caption.
  TInstanciateurFrameBandeauListeServeursADistance(std::function<void()> AAPropos, std::string ALibelle);

  // The banner has no menus of its own.
  TCustomFrame* CreerFrameBandeau(TComponent* AOwner, TMainMenu* AMenuPrincipal, TEntiteAdministrable* AEntite, TVnSkinData* ASkinData,
                                  TColor ACouleurFond, const std::string& ALogoEnteteFicheAssistance,
                                  TGestionMenuConfigurationAdminServeur* AMenuConfiguration, std::vector<TypeInfosMenus>& AMenus,
                                  IPtr<IFournisseurActionsAssistance>& AFournisseurAssistance) override;

  const std::string& GetLibelle() const { return FLibelle; }

private:
  std::function<void()> FAPropos;
  std::string FLibelle;
};
