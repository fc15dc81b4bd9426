/*
 * Runs the mail settings dialog on behalf of a settings store. The constructor keeps the services
 * the dialog needs; Editer turns the option bits into the dialog's options, loads the settings,
 * shows the dialog through MontrerFiche and copies the settings back when it answers mrOk.
 */
#include "AdminServeur/Messagerie/EditeurParametresEmails.h"

#include "Plateforme/Systeme/Objet.h"
#include "Plateforme/Vcl/Forms.h"

TAncienEditeurParametresEmails::TAncienEditeurParametresEmails(IPtr<ISessionsClientsHttp> ASessionsClientsHttp,
                                                               IPtr<IInformationApplication> AInformationApplication,
                                                               IPtr<IFournisseurUtilisateurConnecteEMail> AUtilisateur,
                                                               IPtr<IAttente> AAttente, bool AAvecAnciennesVersionsTLS,
                                                               IPtr<IFournisseurServicesMessagerieServeur> AServices)
    : FSessionsClientsHttp(std::move(ASessionsClientsHttp)),
      FInformationApplication(std::move(AInformationApplication)),
      FUtilisateur(std::move(AUtilisateur)),
      FAttente(std::move(AAttente)),
      FAvecAnciennesVersionsTLS(AAvecAnciennesVersionsTLS),
      FServices(std::move(AServices))
{}

int TAncienEditeurParametresEmails::MontrerFiche(TFicheParametresInternet& AFiche) { return AFiche.ShowModal(); }

bool TAncienEditeurParametresEmails::Editer(TypeParametresSmtp& AParametres, const IPtr<IGestionnaireMethodeEnvoiEMail>& AGestionnaire,
                                            uint8_t AOptions, TCustomTraceur* ATraceur, const IPtr<IInterface>&)
{
  // Both stay null when there is no FServices, and the dialog is created with them as they are.
  IPtr<IServiceEnvoiMailServeur> LEnvoi;
  IPtr<IServiceProfilsMessagerie> LProfils;
  if (FServices) {
    LEnvoi = FServices->GetServiceEnvoiMailServeur();
    LProfils = FServices->GetServiceProfilsMessagerie();
  }
  TFicheParametresInternet::TypeOptions LOptions;
  LOptions.MasquerIdentiteConnectee = (AOptions & OptionEditeurMasquerIdentiteConnectee) != 0;
  LOptions.MasquerCopie = (AOptions & OptionEditeurMasquerCopieEnvoyes) != 0;
  LOptions.AvecAnciennesVersionsTLS = FAvecAnciennesVersionsTLS;
  // Without a main form, for instance before it is created, the dialog belongs to Application
  // instead.
  TComponent* LProprietaire = Application->GetMainForm() ? static_cast<TComponent*>(Application->GetMainForm()) : Application;
  TObjetPossede<TFicheParametresInternet> LFiche(Creer<TFicheParametresInternet>(
    LProprietaire, FSessionsClientsHttp, FInformationApplication, FAttente, LEnvoi, LProfils, FUtilisateur, LOptions, ATraceur));
  // The settings and the sending methods must be in the dialog before MontrerFiche, which returns
  // once the user has finished.
  LFiche->ChargerParametres(AParametres);
  LFiche->SetGestionnaireMethodeEnvoiEMail(AGestionnaire);
  // A result other than mrOk leaves AParametres untouched, so the caller can tell from false that
  // there is nothing to write.
  if (MontrerFiche(*LFiche) != mrOk)
    return false;
  AParametres = LFiche->LireParametres();
  return true;
}
