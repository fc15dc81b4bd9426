/*
 * Builds the actions the assistance window shows for a console page. Each provider gathers the
 * shared services once, in its constructor, and its getters turn them into new action objects
 * handed to the caller. The server providers first pass that stored set through DonneesCP(), which
 * overlays what the server currently reports, while the remote-servers provider uses the stored
 * set unchanged. The two makers at the end choose the concrete class and return it behind the
 * common interface.
 */
#include "AdminServeur/Assistance/FournisseursActionsAssistance.h"

#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

namespace
{
// The services every provider starts from: the page's identity (the console's while the entity
// tells none) and what the application registered.
TypeDonneesActionAssistanceCP DonneesCommunes(TEntiteAdministrable* AEntite)
{
  TypeDonneesActionAssistanceCP L;
  // A null entity is accepted here: it takes the same fallback as an entity that returns no
  // identity.
  L.InformationApplication = AEntite ? AEntite->GetInformationApplication() : nullptr;
  if (!L.InformationApplication)
    L.InformationApplication = TSingletonDictionnaireExtensions::Get<IInformationApplication>(true);
  L.ConsultationEtatModeExclusif = TSingletonDictionnaireExtensions::Get<IConsultationEtatModeExclusif>(true);
  L.Attente = TSingletonDictionnaireExtensions::Get<IAttente>(true);
  L.SessionsHttp = TSingletonDictionnaireExtensions::Get<ISessionsClientsHttp>(true);
  return L;
}

// B, the list's element type, and A, the concrete action, must be named by the caller; only the
// constructor arguments P are deduced. Hence calls such as Ajouter<TActionReponse,
// TAAS_AccederAideEnLigne>(L, ...).
template <class B, class A, class... P>
void Ajouter(std::vector<TObjetPossede<B>>& AListe, P&&... AParametres)
{
  AListe.emplace_back(CreerPossede<A>(std::forward<P>(AParametres)...));
}
}  // namespace

// ---- the list of remote servers ----

TFournisseurActionsAssistanceListeServeursADistance::TFournisseurActionsAssistanceListeServeursADistance(TEntiteAdministrable* AEntite,
                                                                                                         std::string ANomImageLogo)
    : FEntite(AEntite), FNomImageLogo(std::move(ANomImageLogo)), FDonneesCP(DonneesCommunes(AEntite))
{}

TypeActionsReponse TFournisseurActionsAssistanceListeServeursADistance::GetReponses()
{
  TypeActionsReponse L;
  Ajouter<TActionReponse, TAAS_AccederAideEnLigne>(L, FDonneesCP);
  return L;
}

// ---- a product-family server ----

TFournisseurActionsAssistanceAdminServeurHlv::TFournisseurActionsAssistanceAdminServeurHlv(TEntiteAdministrable* AEntite,
                                                                                           std::string ANomImageLogo, int)
    : FEntite(AEntite), FNomImageLogo(std::move(ANomImageLogo)), FDonneesCP(DonneesCommunes(AEntite))
{
  FDonneesCP.EnModeClient = false;
  FDonneesAdminServeur.EntiteAdministrable = AEntite;
}

TypeDonneesActionAssistanceCP TFournisseurActionsAssistanceAdminServeurHlv::DonneesCP() const
{
  // Works on a copy, so the set stored at construction stays the baseline: an account number or
  // session read for one call cannot linger in the next.
  TypeDonneesActionAssistanceCP L = FDonneesCP;
  // A null FEntite, or an entity of another class, gives null here and the stored set is returned
  // as it is.
  auto* LServeur = dynamic_cast<TGestionServeurAdministre*>(FEntite);
  if (!LServeur)
    return L;
  // Replaces the identity only when the server has one now. If the constructor fell back to the
  // console's identity, that one remains until the server supplies its own.
  if (IPtr<IInformationApplication> LIdentite = LServeur->GetInformationApplication())
    L.InformationApplication = LIdentite;
  L.NumeroClient = LServeur->GetNumeroClient();
  // While disconnected, or without a session manager, the accessor keeps the value it has in the
  // stored set, which this code never fills.
  if (LServeur->EstConnecte())
    if (IPtr<IGestionSessionsUtilisateurs> LSessions = LServeur->GetGestionSessions())
      L.AccesseurSessionUtilisateur = LSessions->GetAccesseurSessionCourante();
  return L;
}

TypeActionsReponse TFournisseurActionsAssistanceAdminServeurHlv::GetReponses()
{
  // One snapshot serves both actions, so they agree on account and session.
  const TypeDonneesActionAssistanceCP LDonnees = DonneesCP();
  TypeActionsReponse L;
  Ajouter<TActionReponse, TAAS_AccederAideEnLigne>(L, LDonnees);
  Ajouter<TActionReponse, TAAS_AccederForumDiscussionAdminServeurHlv>(L, LDonnees, FDonneesAdminServeur);
  return L;
}

TypeActionsService TFournisseurActionsAssistanceAdminServeurHlv::GetServices()
{
  const TypeDonneesActionAssistanceCP LDonnees = DonneesCP();
  TypeActionsService L;
  Ajouter<TActionService, TAAS_ContacterParMailAdminServeurHlv>(L, LDonnees, FDonneesAdminServeur);
  Ajouter<TActionService, TAAS_AccesTelechargementMiseAJour>(L, LDonnees);
  return L;
}

TObjetPossede<TActionService> TFournisseurActionsAssistanceAdminServeurHlv::GetActionEspaceClient()
{
  return CreerPossede<TAAS_AccesEspaceClientCP>(DonneesCP(), true);
}

// Replaces the inherited list without calling it, so a service added to the base class's
// GetServices() must be added here too. Only the mail action differs.
TypeActionsService TFournisseurActionsAssistanceAdminServeurHlvAvecBase::GetServices()
{
  const TypeDonneesActionAssistanceCP LDonnees = DonneesCP();
  TypeActionsService L;
  Ajouter<TActionService, TAAS_ContacterParMailAdminServeurHlvAvecBase>(L, LDonnees, FDonneesAdminServeur);
  Ajouter<TActionService, TAAS_AccesTelechargementMiseAJour>(L, LDonnees);
  return L;
}

// ---- the banners' makers ----

IPtr<IFournisseurActionsAssistance> CreerFournisseurAssistanceListeServeursADistance(TEntiteAdministrable* AEntite,
                                                                                     const std::string& ALogo)
{
  return IPtr<IFournisseurActionsAssistance>(Creer<TFournisseurActionsAssistanceListeServeursADistance>(AEntite, ALogo));
}

IPtr<IFournisseurActionsAssistance> CreerFournisseurAssistanceServeurBrevane(TEntiteAdministrable* AEntite, const std::string& ALogo,
                                                                             int AOption)
{
  // The console's server pages tell the server's database (the banner's option 1).
  if (AOption == 1)
    return IPtr<IFournisseurActionsAssistance>(Creer<TFournisseurActionsAssistanceAdminServeurHlvAvecBase>(AEntite, ALogo, AOption));
  // Every option other than 1 ends here, including 0 and negative values.
  return IPtr<IFournisseurActionsAssistance>(Creer<TFournisseurActionsAssistanceAdminServeurHlv>(AEntite, ALogo, AOption));
}
