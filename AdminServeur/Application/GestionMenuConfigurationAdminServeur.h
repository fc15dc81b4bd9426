#pragma once
// The console's Configuration menu, bound to the entity the main window shows (a managed server,
// the remote-servers list, or none at start). The main window makes a new one at each change of
// entity, attaches it to its Configuration item and hands it the parts of the Windows settings
// screen the console offers; the entity's banner may hook its own handlers onto its actions.
//
//   auto* LMenu = Creer<TGestionMenuConfigurationAdminServeur>(LFenetre, LEntite, LSessions, LAttente);
//   LMenu->SetAffichagesConfigAdminWindows(LOptions);
//   LMenu->AffecterMenuConfiguration(LCmdConfiguration);
//   LMenu->MettreAJourVisibiliteActions();

#include "AdminServeur/Application/GestionMenuConfiguration.h"

class TEntiteAdministrable;

// The console's own commands.
inline constexpr const char* SecteurConfigurationComplement = "SecteurConfigurationComplement";

// The parts of the Windows settings screen that an entity answers for: both for a managed server
// of this machine, the services for a remote one, the HTTP server for the remote-servers list.
TypeAffichagesConfigAdminWindows AffichagesConfigAdminWindowsEntite(TEntiteAdministrable* AEntite);

class TGestionMenuConfigurationAdminServeur : public TGestionMenuConfiguration
{
  VN_CLASSE(TGestionMenuConfigurationAdminServeur, TGestionMenuConfiguration)
public:
  // AEntite is not owned and may be nil.
  TGestionMenuConfigurationAdminServeur(TComponent* AOwner, TEntiteAdministrable* AEntite, const IPtr<ISessionsClientsHttp>& ASessions,
                                        const IPtr<IAttente>& AAttente);

  TEntiteAdministrable* GetEntite() const { return FEntite; }
  TypeAffichagesConfigAdminWindows GetAffichagesConfigAdminWindows() const { return FAffichagesConfigAdminWindows; }
  void SetAffichagesConfigAdminWindows(TypeAffichagesConfigAdminWindows A) { FAffichagesConfigAdminWindows = A; }
  // Also called by the main window once the menu is attached; empties the console's sector.
  void MettreAJourVisibiliteActions();

  void Action_GestionProfilMessagerieUpdate(TObject* ASender) override;
  void Action_GestionProfilMessagerieExecute(TObject* ASender) override;
  void Action_AdministrerParametresWindowsUpdate(TObject* ASender) override;
  void Action_AccederFichiersConfigurationUpdate(TObject* ASender) override;
  void Action_AProposUpdate(TObject* ASender) override;

private:
  // A managed server of this machine, or the remote-servers list.
  bool EntiteLocale() const;
  TEntiteAdministrable* FEntite = nullptr;  // weak
};
