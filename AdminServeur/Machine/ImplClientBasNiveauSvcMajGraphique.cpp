/*
 * Decides, in a process with windows, whether the application may stop for an update.
 * ArretPossible runs its checks in order: a data entry in progress refuses at once, a stop asked
 * by the service is then put to the user in the box that CreerBoiteDemandeArretPourMaj builds, and
 * what passes both is left to the base class. A refusal made here returns false with its reason in
 * ARaisonRefus.
 */
#include "AdminServeur/Machine/ImplClientBasNiveauSvcMajGraphique.h"

#include "CommunProduits/Affichage/Patience/PatienceInterlocuteur.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "Plateforme/Vcl/Forms.h"

TVnConfirmationNCheckBoxAvecDelai* CreerBoiteDemandeArretPourMaj(TComponent* AProprietaire)
{
  auto* LBoite = Creer<TVnConfirmationNCheckBoxAvecDelai>(AProprietaire, TVnBDBoutons{VnBOK, VnBCancel});
  LBoite->SetTexteMessage(ClientBasNiveauSvcMajGraphique_RS_DemandeArret.Texte());
  LBoite->SetDelai(DelaiDemandeArretPourMajMs);
  return LBoite;
}

TClientBasNiveauSvcMajGraphique::TClientBasNiveauSvcMajGraphique(const IPtr<IInformationApplication>& AInformationApplication,
                                                                 const IPtr<IAttente>& AAttente,
                                                                 const IPtr<IPersistanceParametresApplicatif>& APersistance,
                                                                 const IPtr<ISessionsClientsHttp>& ASessionsClientsHttp,
                                                                 const TypeParamClientSvcMaj& AParamDefaut)
    : TClientBasNiveauSvcMaj(AInformationApplication, AAttente, APersistance, ASessionsClientsHttp, AParamDefaut,
                             IPtr<IGestionAttenteMaxInterlocuteur>(Creer<TPatienceInterlocuteur>(true)), nullptr)
{}

bool TClientBasNiveauSvcMajGraphique::ArretPossible(bool ADemandeDuService, std::string& ARaisonRefus)
{
  // Tested before the box, so that a user in the middle of an entry is not asked anything.
  if (TSingletonGestionSaisies::EstEnSaisie()) {
    ARaisonRefus = ClientBasNiveauSvcMajGraphique_RS_SaisieEnCours.Texte();
    return false;
  }
  if (ADemandeDuService) {
    TVnConfirmationNCheckBoxAvecDelai* LBoite = CreerBoiteDemandeArretPourMaj(Application ? Application->GetMainForm() : nullptr);
    LBoite->Afficher(true);
    // Closed by the delay, no button: the stop is accepted.
    const bool LAnnule = LBoite->BoutonEnfonce() == VnBCancel;
    // Freed here on both answers, once the button has been read: the owner may be null and would
    // then never free it.
    LBoite->Free();
    if (LAnnule) {
      ARaisonRefus = ClientBasNiveauSvcMajGraphique_RS_AnnuleParUtilisateur.Texte();
      return false;
    }
  }
  return TClientBasNiveauSvcMaj::ArretPossible(ADemandeDuService, ARaisonRefus);
}
