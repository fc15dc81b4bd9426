// The lists of the programs with windows (ModulesAdminServeur.h).
#include <memory>

#include "AdminServeur/Application/DialoguesCertificats.h"
#include "AdminServeur/Application/FicheSaisieLibellesServeurAdministre.h"
#include "AdminServeur/Application/GestionMenuConfiguration.h"
#include "AdminServeur/Assistance/FournisseursActionsAssistance.h"
#include "AdminServeur/Assistance/ModulesAssistance.h"
#include "AdminServeur/Bases/ModulesBases.h"
#include "AdminServeur/Fenetre/FrameBandeauListeServeursADistance.h"
#include "AdminServeur/Machine/ActionMiseAJour.h"
#include "AdminServeur/Messagerie/FicheGestionProfilsMessagerie.h"
#include "AdminServeur/Messagerie/UtilitaireMailSMTP.h"
#include "AdminServeur/Machine/ModulesMachineFenetres.h"
#include "AdminServeur/ModulesAdminServeur.h"
#include "AdminServeur/Serveurs/FicheCreationNouvelUtilisateur.h"
#include "CommunProduits/Affichage/Langues/FicheChoixLangue.h"
#include "CommunProduits/Affichage/Langues/LabelLienPolitiqueMdP.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Langues/ChangementDeLangue.h"
#include "CommunProduits/ModulesCommunProduits.h"

namespace
{
size_t NombreLangues() { return DefinitionsLangues().size(); }

// The languages of the Configuration menu come from a library beside the application frame's.
void InstallerLanguesMenuConfiguration() { TGestionMenuConfiguration::DefinirServicesLangues({&NombreLangues, &ChoisirLangue}); }

void RetirerLanguesMenuConfiguration() { TGestionMenuConfiguration::DefinirServicesLangues({}); }


// The first super-administrator dialog of the managed servers sits below the languages' display
// module that makes its link label.
class TInstanciateurLabelLienPolitiqueMdP : public TObjetInterfacable, public IInstanciateurLabelLienPolitiqueMdP
{
  VN_CLASSE(TInstanciateurLabelLienPolitiqueMdP, TObjetInterfacable, IInstanciateurLabelLienPolitiqueMdP)
public:
  TControl* CreerLabelLienPolitiqueMdP(TComponent* AOwner, const IPtr<IInformationApplication>& AInformation) override
  {
    return Creer<TLabelLienPolitiqueMdP>(AOwner, AInformation);
  }
};

std::unique_ptr<TInscriptionService<IInstanciateurLabelLienPolitiqueMdP>> GInscriptionLienPolitique;

void InscrireInstanciateurLienPolitique()
{
  GInscriptionLienPolitique = std::make_unique<TInscriptionService<IInstanciateurLabelLienPolitiqueMdP>>(
    IPtr<IInstanciateurLabelLienPolitiqueMdP>(Creer<TInstanciateurLabelLienPolitiqueMdP>()));
}

void RetirerInstanciateurLienPolitique() { GInscriptionLienPolitique.reset(); }

// The update command of the remote-servers banner's Configuration menu: only that member of the
// banner's services is ours.
void InscrireActionMiseAJourBandeau()
{
  TypeServicesBandeauListeServeursADistance LServices = ServicesBandeauListeServeursADistance();
  LServices.CreerActionMiseAJour = [](TComponent* AOwner) -> TContainedAction* { return Creer<TAction_MiseAJour>(AOwner); };
  DefinirServicesBandeauListeServeursADistance(LServices);
}

void RetirerActionMiseAJourBandeau()
{
  TypeServicesBandeauListeServeursADistance LServices = ServicesBandeauListeServeursADistance();
  LServices.CreerActionMiseAJour = nullptr;
  DefinirServicesBandeauListeServeursADistance(LServices);
}

// The assistance window of the remote-servers page, whose banner sits above the support library.
void InscrireFournisseurAssistanceListeServeurs()
{
  TypeServicesBandeauListeServeursADistance LServices = ServicesBandeauListeServeursADistance();
  LServices.CreerFournisseurAssistance = &CreerFournisseurAssistanceListeServeursADistance;
  DefinirServicesBandeauListeServeursADistance(LServices);
}

void RetirerFournisseurAssistanceListeServeurs()
{
  TypeServicesBandeauListeServeursADistance LServices = ServicesBandeauListeServeursADistance();
  LServices.CreerFournisseurAssistance = nullptr;
  DefinirServicesBandeauListeServeursADistance(LServices);
}

const TModule GModulesFenetres[] = {
  {"LanguesMenuConfiguration", &InstallerLanguesMenuConfiguration, &RetirerLanguesMenuConfiguration},
  {"InstanciateurLabelLienPolitiqueMdP", &InscrireInstanciateurLienPolitique, &RetirerInstanciateurLienPolitique},
  {"SaisieLibellesServeurAdministre", &InscrireSaisieLibellesServeurAdministre, &RetirerSaisieLibellesServeurAdministre},
  {"DialoguesCertificats", &InscrireDialoguesCertificats, &RetirerDialoguesCertificats},
  {"ActionMiseAJourBandeau", &InscrireActionMiseAJourBandeau, &RetirerActionMiseAJourBandeau},
  {"FournisseurActionsAssistanceListeServeursADistance", &InscrireFournisseurAssistanceListeServeurs,
   &RetirerFournisseurAssistanceListeServeurs},
  // The Configuration menu's mail-profile command opens the dialog of the mail screens' library.
  {"GestionnaireProfilsMessagerie", &InscrireGestionnaireProfilsMessagerie, &RetirerGestionnaireProfilsMessagerie},
  // The print preview's mail command asks the mail screens' check of this station's settings.
  {"VerificationParametresSmtp", &InscrireVerificationParametresSmtp, &RetirerVerificationParametresSmtp},
};
}  // namespace

std::vector<TListeModules> ModulesPlateformeCommunProduitsEtAdminServeur()
{
  std::vector<TListeModules> LListes = ModulesPlateformeEtCommunProduits();
  for (TListeModules LListe : ModulesAdminServeur())
    LListes.push_back(LListe);
  LListes.push_back(ModulesMachineFenetres());
  LListes.push_back(ModulesBases());
  LListes.push_back(ModulesAssistance());
  LListes.push_back(GModulesFenetres);
  return LListes;
}
