#include "AdminServeur/Application/GestionMenuConfigurationAdminServeur.h"

#include "AdminServeur/Serveurs/EntiteAdministrable.h"

namespace
{
// The kinds of entity GetGenre answers.
enum : uint8_t { geListeServeursDistants = 1, geServeurDistant = 2, geServeurLocal = 3 };

TypeParametresGestionMenuConfiguration ParametresConsole(TEntiteAdministrable* AEntite, const IPtr<ISessionsClientsHttp>& ASessions,
                                                         const IPtr<IAttente>& AAttente)
{
  TypeParametresGestionMenuConfiguration LParametres;
  if (AEntite) {
    LParametres.DossierSpecial = AEntite->GetDossierSpecial();
    LParametres.InformationApplication = AEntite->GetInformationApplication();
  }
  LParametres.SessionsClientsHttp = ASessions;
  LParametres.Attente = AAttente;
  return LParametres;
}
}  // namespace

TypeAffichagesConfigAdminWindows AffichagesConfigAdminWindowsEntite(TEntiteAdministrable* AEntite)
{
  if (!AEntite)
    return {};
  switch (AEntite->GetGenre()) {
    case geListeServeursDistants: return {cawServeurHttp};
    case geServeurLocal: return {cawServeurHttp, cawServices};
    default: return {cawServices};
  }
}

TGestionMenuConfigurationAdminServeur::TGestionMenuConfigurationAdminServeur(TComponent* AOwner, TEntiteAdministrable* AEntite,
                                                                             const IPtr<ISessionsClientsHttp>& ASessions,
                                                                             const IPtr<IAttente>& AAttente)
    : TGestionMenuConfiguration(AOwner, ParametresConsole(AEntite, ASessions, AAttente)), FEntite(AEntite)
{
  // Declared under the first sector of the applications, the console's sector comes right after it.
  StructureMenu()->AjouterSecteurs(SecteurConfigurationVarne1, {SecteurConfigurationComplement});
  StructureMenu()->SetSeparateur(SecteurConfigurationComplement, true);
  MettreAJourVisibiliteActions();
}

bool TGestionMenuConfigurationAdminServeur::EntiteLocale() const { return FEntite && FEntite->GetLocal(); }

void TGestionMenuConfigurationAdminServeur::MettreAJourVisibiliteActions()
{
  Action_GestionProfilMessagerie->SetVisible(true);
  Action_ConfigClientsHttp->SetVisible(EntiteLocale());
  Action_TesterPerformancesConnexion->SetVisible(false);
  Action_MettreAJourFichierVacances->SetVisible(false);
  Action_AdministrerParametresWindows->SetVisible(true);
  Action_AccederFichiersConfiguration->SetVisible(true);
  Action_APropos->SetVisible(true);
  Action_AProposDeLaBase->SetVisible(Parametres().AvecInformationsBase);
  StructureMenu()->ViderContenu(SecteurConfigurationComplement);
}

void TGestionMenuConfigurationAdminServeur::Action_GestionProfilMessagerieUpdate(TObject* ASender)
{
  TGestionMenuConfiguration::Action_GestionProfilMessagerieUpdate(ASender);
  Action_GestionProfilMessagerie->SetVisible(false);
}

void TGestionMenuConfigurationAdminServeur::Action_GestionProfilMessagerieExecute(TObject*) {}

void TGestionMenuConfigurationAdminServeur::Action_AdministrerParametresWindowsUpdate(TObject* ASender)
{
  TGestionMenuConfiguration::Action_AdministrerParametresWindowsUpdate(ASender);
  Action_AdministrerParametresWindows->SetVisible(FEntite && AffichagesConfigAdminWindowsEntite(FEntite).Contient(cawServeurHttp));
}

void TGestionMenuConfigurationAdminServeur::Action_AccederFichiersConfigurationUpdate(TObject* ASender)
{
  TGestionMenuConfiguration::Action_AccederFichiersConfigurationUpdate(ASender);
  Action_AccederFichiersConfiguration->SetVisible(EntiteLocale());
}

void TGestionMenuConfigurationAdminServeur::Action_AProposUpdate(TObject* ASender)
{
  TGestionMenuConfiguration::Action_AProposUpdate(ASender);
}
