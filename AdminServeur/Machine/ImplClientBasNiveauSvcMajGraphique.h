#pragma once
// The low-level update client of a process with windows: before the service stops the
// application for an installation, the user is asked, and the question accepts itself after
// 20 seconds without an answer; a data entry in progress refuses the stop.
//
//   IPtr<IClientBasNiveauSvcMaj> LClient(Creer<TClientBasNiveauSvcMajGraphique>(LInfo, LAttente, LConfig,
//                                                                               LSessions, LDefaut));

#include "AdminServeur/Machine/ImplClientBasNiveauSvcMaj.h"
#include "CommunProduits/Affichage/Controles/FrameNCheckBox.h"

VN_RESOURCESTRING(ClientBasNiveauSvcMajGraphique_RS_SaisieEnCours, "Une saisie est en cours.");
VN_RESOURCESTRING(ClientBasNiveauSvcMajGraphique_RS_DemandeArret,
                  "Le service de mise à jour demande l'arrêt de l'application pour installer une version plus récente. "
                  "Cliquez sur \"Annuler\" si vous souhaitez annuler cette installation.");
VN_RESOURCESTRING(ClientBasNiveauSvcMajGraphique_RS_AnnuleParUtilisateur, "L'installation a été annulée par l'utilisateur.");

inline constexpr uint32_t DelaiDemandeArretPourMajMs = 20000;

// The question, owned by AProprietaire, not shown yet.
TVnConfirmationNCheckBoxAvecDelai* CreerBoiteDemandeArretPourMaj(TComponent* AProprietaire);

class TClientBasNiveauSvcMajGraphique : public TClientBasNiveauSvcMaj
{
  VN_CLASSE(TClientBasNiveauSvcMajGraphique, TClientBasNiveauSvcMaj)
public:
  TClientBasNiveauSvcMajGraphique(const IPtr<IInformationApplication>& AInformationApplication, const IPtr<IAttente>& AAttente,
                                  const IPtr<IPersistanceParametresApplicatif>& APersistance,
                                  const IPtr<ISessionsClientsHttp>& ASessionsClientsHttp, const TypeParamClientSvcMaj& AParamDefaut);

protected:
  bool ArretPossible(bool ADemandeDuService, std::string& ARaisonRefus) override;
};
