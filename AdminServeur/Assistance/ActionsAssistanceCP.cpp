/*
 * Carries out the support actions that work without a server, by two routes. Documentation and
 * download pages are turned into an address and opened in the browser by OuvrirPage. Forum and
 * customer-area requests are gathered by DemandePour into one structure, which goes to the test
 * listener if one is set, otherwise to a web service with a graphic answer handler. The listener
 * is shared by the whole process; the other data is the copy each action made when it was built.
 */
#include "AdminServeur/Assistance/ActionsAssistanceCP.h"

#include "AdminServeur/Assistance/ActionsAssistanceCPEssais.h"
#include "AdminServeur/Assistance/ServiceAccesSiteClient.h"
#include "AdminServeur/Serveurs/Qui.h"
#include "CommunProduits/Langues/CodeLangueCourante.h"
#include "CommunProduits/Parametres/LienDocumentation.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "Plateforme/Fenetres/Messages.h"

namespace
{
// The static is created on first use and returned by reference, so
// DefinirEcouteDemandesSiteAssistance can assign to it. An empty function tests as false, and the
// actions then call the real services.
TEcouteDemandesSiteAssistance& EcouteEssai()
{
  static TEcouteDemandesSiteAssistance LEcoute;
  return LEcoute;
}

// The redirect's address opened in the browser; a machine that names no endpoint says so.
void OuvrirPage(const std::string& AUrl)
{
  // An empty address is how the callers' link functions report that nothing is configured; raising
  // here gives the user a message instead of an empty browser call.
  if (AUrl.empty())
    throw Exception(ActionsAssistanceCP_RS_AdresseNonConfiguree.Texte());
  OuvrirAdresseAssistance(AUrl, SW_SHOW);
}

IPtr<IExploitantReponseAccesSiteClient> ExploitantGraphique()
{
  return IPtr<IExploitantReponseAccesSiteClient>(Creer<TExploitationReponseAccesSiteClientGraphique>());
}

// The product and version the sites are told of; the default identity without one.
TypeDemandeSiteAssistance DemandePour(const TypeDonneesActionAssistanceCP& ADonnees, bool AForum)
{
  // Without product information, country and product stay empty and the version keeps its default;
  // the customer number is filled in either way.
  TypeDemandeSiteAssistance L;
  L.Forum = AForum;
  L.NumeroClient = ADonnees.NumeroClient;
  if (const IPtr<IInformationApplication>& LInfo = ADonnees.InformationApplication) {
    L.Pays = CodePays(LInfo->GetPaysDistribution());
    L.Produit = LInfo->GetNomProduit();
    L.Version = LInfo->GetVersion();
  }
  return L;
}

// Any other country gives false, and Visibilite then hides the customer area.
bool PaysAvecEspaceClient(TypePaysDistribution APays) { return APays == FRANCE || APays == ITALIE || APays == SUISSE; }
}  // namespace

void DefinirEcouteDemandesSiteAssistance(TEcouteDemandesSiteAssistance AEcoute) { EcouteEssai() = std::move(AEcoute); }

// ---- the knowledge base ----

TAAS_AccederSiteVarnethCP::TAAS_AccederSiteVarnethCP(const TypeDonneesActionAssistanceCP& ADonneesCP, const std::string& ACaption,
                                                     TypeCodeChar ANomImage, TypeLookBouton ALookBouton, std::string APage)
    : TActionReponse(ACaption, ANomImage, ALookBouton), FDonneesCP(ADonneesCP), FPage(std::move(APage))
{}

void TAAS_AccederSiteVarnethCP::Execute()
{
  // Missing product information raises the same message as an empty address, since the link is
  // built from the product, version and country.
  const IPtr<IInformationApplication>& LInfo = FDonneesCP.InformationApplication;
  if (!LInfo)
    throw Exception(ActionsAssistanceCP_RS_AdresseNonConfiguree.Texte());
  OuvrirPage(LienDocumentation(LInfo->GetProduit(), LInfo->GetVersion(), LInfo->GetPaysDistribution(), FPage,
                               CodeLangueCourante_RS_SP_CodeLangue.Texte(), FlagServiceAssistance));
}

TAAS_AccederAideEnLigne::TAAS_AccederAideEnLigne(const TypeDonneesActionAssistanceCP& ADonneesCP)
    : TAAS_AccederSiteVarnethCP(ADonneesCP, ActionsAssistanceCP_RS_BaseDeConnaissances.Texte(), 0xF128, lbStdRoundRect,
                                PageAideEnLigneAssistance)
{}

// ---- the forum ----

TAAS_AccederForumDiscussionCP::TAAS_AccederForumDiscussionCP(const TypeDonneesActionAssistanceCP& ADonneesCP)
    : TActionReponse(ActionsAssistanceCP_RS_ForumDeDiscussion.Texte(), 0xF086, lbNoFrameBottomDown), FDonneesCP(ADonneesCP)
{}

TypeGenreVisibiliteActionAssistance TAAS_AccederForumDiscussionCP::Visibilite()
{
  // The option is read at each call, so a change shows at the next query of the visibility.
  return GOptionsCommunProduits.DemandeAccesForum.actif ? GVAA_Visible : GVAA_Invisible;
}

void TAAS_AccederForumDiscussionCP::DemanderAccesForum(bool AEstAdmin)
{
  TypeDemandeSiteAssistance L = DemandePour(FDonneesCP, true);
  L.EstAdmin = AEstAdmin;
  // With a listener set, the request stops here: the service is not created and nothing is posted.
  if (EcouteEssai()) {
    EcouteEssai()(L);
    return;
  }
  IPtr<TServiceDemandeAccesForum> LService(Creer<TServiceDemandeAccesForum>(FDonneesCP.SessionsHttp, ExploitantGraphique()));
  LService->DemanderAccesForum(L.NumeroClient, L.Pays, L.Produit, L.Version, L.EstAdmin);
}

// ---- the support request ----

TAAS_ContacterParMailCP::TAAS_ContacterParMailCP(const TypeDonneesActionAssistanceCP& ADonneesCP)
    : TActionService(ActionsAssistanceCP_RS_ContacterAssistance.Texte(), ActionsAssistanceCP_RS_ContacterAssistanceBis.Texte(), 0xF003),
      FDonneesCP(ADonneesCP),
      FPage(PageContactAssistance)
{}

// ---- the customer area ----

TAAS_AccesEspaceClientCP::TAAS_AccesEspaceClientCP(const TypeDonneesActionAssistanceCP& ADonneesCP, bool AAvecInfosNominatives)
    : TActionService(ActionsAssistanceCP_RS_CompteEtablissement.Texte(), 0xF2BE, lbNoFrameBottomUp),
      FDonneesCP(ADonneesCP),
      FAvecInfosNominatives(AAvecInfosNominatives)
{
  // Without the flag or the accessor the session is not read, and the three name fields stay
  // empty.
  if (!FAvecInfosNominatives || !FDonneesCP.AccesseurSessionUtilisateur)
    return;
  IPtr<ISessionUtilisateur> LSession;
  try {
    // Reading the session may raise; catching it here lets the action be built all the same, so
    // the window keeps its entry.
    LSession = FDonneesCP.AccesseurSessionUtilisateur->GetSessionCourante();
  } catch (const Exception&) {
    // The session is out of reach for now: the area opens without the user's names.
    return;
  }
  // No session, no user, or a user without nominative data all give a null pointer, and the fields
  // stay empty. LSession stays in scope while LInfos, a bare pointer, is used.
  if (auto* LInfos = dynamic_cast<IInfosNominativesQui*>(LSession ? LSession->GetQui() : nullptr)) {
    FNom = LInfos->GetNom();
    FPrenom = LInfos->GetPrenom();
    FEmail = LInfos->GetEmail();
  }
}

TypeGenreVisibiliteActionAssistance TAAS_AccesEspaceClientCP::Visibilite()
{
  const IPtr<IInformationApplication>& LInfo = FDonneesCP.InformationApplication;
  // The country is checked first. A French establishment with a customer number and a session
  // accessor gets the entry; the same one with an empty number does not.
  if (!LInfo || !PaysAvecEspaceClient(LInfo->GetPaysDistribution()))
    return GVAA_Invisible;
  // The area is the establishment's: without its account, or without a user to name, nothing to open.
  if (FDonneesCP.NumeroClient.empty() || !FDonneesCP.AccesseurSessionUtilisateur)
    return GVAA_Invisible;
  return GVAA_Visible;
}

void TAAS_AccesEspaceClientCP::Execute()
{
  // The names come from the constructor, not from the session of the moment, so a user who logs in
  // later is not seen by this action. Without nominative data they are sent as empty strings.
  TypeDemandeSiteAssistance L = DemandePour(FDonneesCP, false);
  L.AvecInfosNominatives = FAvecInfosNominatives;
  L.Nom = FNom;
  L.Prenom = FPrenom;
  L.Email = FEmail;
  if (EcouteEssai()) {
    EcouteEssai()(L);
    return;
  }
  IPtr<TServiceAccesSiteClient> LService(Creer<TServiceAccesSiteClient>(FDonneesCP.SessionsHttp, ExploitantGraphique()));
  LService->AccederEspaceClient(L.NumeroClient, L.Pays, L.Produit, L.Version, "", L.AvecInfosNominatives, L.Nom, L.Prenom, L.Email);
}

// ---- the update's download ----

TAAS_AccesTelechargementMiseAJour::TAAS_AccesTelechargementMiseAJour(const TypeDonneesActionAssistanceCP& ADonneesCP)
    : TActionService(ActionsAssistanceCP_RS_TelechargerMiseAJour.Texte(), 0xF019, lbNoFrameBottomUp), FDonneesCP(ADonneesCP)
{}

void TAAS_AccesTelechargementMiseAJour::Execute()
{
  // Without product information the address is empty, so OuvrirPage raises its message instead of
  // opening a page.
  OuvrirPage(FDonneesCP.InformationApplication ? LienTelechargementMiseAJour(FDonneesCP.InformationApplication, FlagServiceAssistance)
                                               : std::string());
}
