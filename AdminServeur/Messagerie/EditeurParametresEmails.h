#pragma once
// The editor that the mail settings store opens to let the user change this station's mail
// settings: the workstation's mail settings dialog, shown modally over the main form.
//
//   LStockage->SetEditeurParametresEMails(IPtr<IEditeurParametresEMails>(Creer<TAncienEditeurParametresEmails>(
//     LSessions, LInformation, nullptr, LAttente, true, nullptr)));
//
// Main thread only.

#include <cstdint>

#include "AdminServeur/Messagerie/FicheParametresInternet.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Messagerie/I_StockageParametresInternet.h"

// The mail services of the managed server that may send this station's mails; either may be nil.
struct IFournisseurServicesMessagerieServeur : IInterface
{
  VN_IID(IFournisseurServicesMessagerieServeur, "{7EC52CA6-47E1-45B4-BF60-EAA5F1E1701E}");
  virtual IPtr<IServiceEnvoiMailServeur> GetServiceEnvoiMailServeur() = 0;
  virtual IPtr<IServiceProfilsMessagerie> GetServiceProfilsMessagerie() = 0;
};

class TAncienEditeurParametresEmails : public TObjetInterfacable, public IEditeurParametresEMails
{
  VN_CLASSE(TAncienEditeurParametresEmails, TObjetInterfacable, IEditeurParametresEMails)
public:
  // AUtilisateur and AServices may be nil.
  TAncienEditeurParametresEmails(IPtr<ISessionsClientsHttp> ASessionsClientsHttp, IPtr<IInformationApplication> AInformationApplication,
                                 IPtr<IFournisseurUtilisateurConnecteEMail> AUtilisateur, IPtr<IAttente> AAttente,
                                 bool AAvecAnciennesVersionsTLS, IPtr<IFournisseurServicesMessagerieServeur> AServices);

  // AOptions: OptionEditeurMasquerIdentiteConnectee, OptionEditeurMasquerCopieEnvoyes. AContexte is not used.
  bool Editer(TypeParametresSmtp& AParametres, const IPtr<IGestionnaireMethodeEnvoiEMail>& AGestionnaire, uint8_t AOptions,
              TCustomTraceur* ATraceur, const IPtr<IInterface>& AContexte) override;
  bool EditionInteractive() override { return true; }

  bool AvecAnciennesVersionsTLS() const { return FAvecAnciennesVersionsTLS; }
  bool AvecUtilisateurConnecte() const { return FUtilisateur != nullptr; }
  bool AvecServicesServeur() const { return FServices != nullptr; }

protected:
  // The dialog shown modally; tests answer for the user.
  virtual int MontrerFiche(TFicheParametresInternet& AFiche);

private:
  IPtr<ISessionsClientsHttp> FSessionsClientsHttp;
  IPtr<IInformationApplication> FInformationApplication;
  IPtr<IFournisseurUtilisateurConnecteEMail> FUtilisateur;
  IPtr<IAttente> FAttente;
  bool FAvecAnciennesVersionsTLS;
  IPtr<IFournisseurServicesMessagerieServeur> FServices;
};
