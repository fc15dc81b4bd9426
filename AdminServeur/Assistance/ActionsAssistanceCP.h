#pragma once
// The support actions of the assistance window that need no server: the maker's knowledge base,
// the discussion forum (its server-page form logs in first), the support request, the
// establishment's customer area and the update's download. Each copies, when made, the services
// it works with, so later changes of them do not reach it.
//
//   TypeDonneesActionAssistanceCP LDonnees;
//   LDonnees.InformationApplication = LIdentite;
//   LDonnees.SessionsHttp = LSessions;
//   TypeActionsReponse LReponses;
//   LReponses.emplace_back(CreerPossede<TAAS_AccederAideEnLigne>(LDonnees));
//
// Main thread only. The site requests run on their own threads and report through their
// graphic answer user; the support request runs its wizard modally.

#include <string>

#include "AdminServeur/Application/ActionsAssistance.h"
#include "AdminServeur/Serveurs/I_GestionSessionsUtilisateurs.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(ActionsAssistanceCP_RS_BaseDeConnaissances, "Base de connaissances");
VN_RESOURCESTRING(ActionsAssistanceCP_RS_ForumDeDiscussion, "Forum de discussion");
VN_RESOURCESTRING(ActionsAssistanceCP_RS_ContacterAssistance, "Contacter le service d'assistance technique");
VN_RESOURCESTRING(ActionsAssistanceCP_RS_ContacterAssistanceBis,
                  "Nous vous répondrons par mail ou par téléphone selon la nature de votre demande et la disponibilité de nos "
                  "techniciens");
VN_RESOURCESTRING(ActionsAssistanceCP_RS_CompteEtablissement, "Compte établissement");
VN_RESOURCESTRING(ActionsAssistanceCP_RS_TelechargerMiseAJour, "Télécharger la mise à jour");
VN_RESOURCESTRING(ActionsAssistanceCP_RS_AdresseNonConfiguree,
                  "L'adresse des pages d'aide de l'éditeur n'est pas configurée sur cet ordinateur : la page ne peut pas être ouverte.");

// The pages of the maker's documentation redirect that the actions open.
inline constexpr const char* PageAideEnLigneAssistance = "AssistanceAideEnLigne";
inline constexpr const char* PageContactAssistance = "assistance-email";
// The flag the redirect receives from the assistance window.
inline constexpr const char* FlagServiceAssistance = "ServiceAssistance";

// The services the actions use.
struct TypeDonneesActionAssistanceCP
{
  // False in the console.
  bool EnModeClient = false;
  IPtr<IAttente> Attente;
  // Carried for the actions that may need it; none reads it yet.
  IPtr<IConsultationEtatModeExclusif> ConsultationEtatModeExclusif;
  IPtr<IInformationApplication> InformationApplication;
  IPtr<ISessionsClientsHttp> SessionsHttp;
  // The current user, for the nominative data of the customer area; nil when unknown.
  IPtr<IAccesseurLectureSessionCourante> AccesseurSessionUtilisateur;
  // The establishment's customer account number; empty when unknown.
  std::string NumeroClient;
};

// Opens a page of the maker's site through the documentation redirect.
class TAAS_AccederSiteVarnethCP : public TActionReponse
{
  VN_CLASSE(TAAS_AccederSiteVarnethCP, TActionReponse)
public:
  TAAS_AccederSiteVarnethCP(const TypeDonneesActionAssistanceCP& ADonneesCP, const std::string& ACaption, TypeCodeChar ANomImage,
                            TypeLookBouton ALookBouton, std::string APage = {});

  TypeGenreVisibiliteActionAssistance Visibilite() override { return GVAA_Visible; }
  // Raises when the machine names no documentation address, or the browser cannot start.
  void Execute() override;
  const std::string& GetPage() const { return FPage; }

protected:
  TypeDonneesActionAssistanceCP FDonneesCP;
  std::string FPage;
};

class TAAS_AccederAideEnLigne : public TAAS_AccederSiteVarnethCP
{
  VN_CLASSE(TAAS_AccederAideEnLigne, TAAS_AccederSiteVarnethCP)
public:
  explicit TAAS_AccederAideEnLigne(const TypeDonneesActionAssistanceCP& ADonneesCP);
};

// Shown only while the developer option DemandeAccesForum.actif is set; the console's forum
// access is its server-page form.
class TAAS_AccederForumDiscussionCP : public TActionReponse
{
  VN_CLASSE(TAAS_AccederForumDiscussionCP, TActionReponse)
public:
  explicit TAAS_AccederForumDiscussionCP(const TypeDonneesActionAssistanceCP& ADonneesCP);
  TypeGenreVisibiliteActionAssistance Visibilite() override;

protected:
  // Asks the forum's login end point for an access; its answer opens the forum or says why not.
  void DemanderAccesForum(bool AEstAdmin);

  TypeDonneesActionAssistanceCP FDonneesCP;
};

// The support request; what it sends and when it is shown belongs to its server-page forms.
class TAAS_ContacterParMailCP : public TActionService
{
  VN_CLASSE(TAAS_ContacterParMailCP, TActionService)
public:
  explicit TAAS_ContacterParMailCP(const TypeDonneesActionAssistanceCP& ADonneesCP);
  const std::string& GetPage() const { return FPage; }

protected:
  TypeDonneesActionAssistanceCP FDonneesCP;
  std::string FPage;
};

// The establishment's customer area, for the countries whose customers have one (France, Italy,
// Switzerland), while the customer account is known and the current user can be read. With
// nominative data the user's names and address are read once, when the action is made.
class TAAS_AccesEspaceClientCP : public TActionService
{
  VN_CLASSE(TAAS_AccesEspaceClientCP, TActionService)
public:
  TAAS_AccesEspaceClientCP(const TypeDonneesActionAssistanceCP& ADonneesCP, bool AAvecInfosNominatives);

  TypeGenreVisibiliteActionAssistance Visibilite() override;
  void Execute() override;

  bool GetAvecInfosNominatives() const { return FAvecInfosNominatives; }
  const std::string& GetNom() const { return FNom; }
  const std::string& GetPrenom() const { return FPrenom; }
  const std::string& GetEmail() const { return FEmail; }

private:
  TypeDonneesActionAssistanceCP FDonneesCP;
  bool FAvecInfosNominatives = false;
  std::string FNom, FPrenom, FEmail;
};

// The update's download form; the window never shows it, the update page offers it.
class TAAS_AccesTelechargementMiseAJour : public TActionService
{
  VN_CLASSE(TAAS_AccesTelechargementMiseAJour, TActionService)
public:
  explicit TAAS_AccesTelechargementMiseAJour(const TypeDonneesActionAssistanceCP& ADonneesCP);

  TypeGenreVisibiliteActionAssistance Visibilite() override { return GVAA_Invisible; }
  void Execute() override;

private:
  TypeDonneesActionAssistanceCP FDonneesCP;
};
