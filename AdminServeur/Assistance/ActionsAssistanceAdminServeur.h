#pragma once
// The support actions of a page of the server bar (a managed server, or the list of remote
// servers): shown while the page's entity is connected, they log the user in first and do
// nothing more when that fails.
//
//   TypeDonneesActionAssistanceAdminServeur LServeur{LEntite};
//   LServices.emplace_back(CreerPossede<TAAS_ContacterParMailAdminServeurHlvAvecBase>(LDonneesCP, LServeur));
//
// The entity must outlive the action (the page's banner holds both). Main thread only.

#include "AdminServeur/Assistance/ActionsAssistanceCP.h"
#include "AdminServeur/Assistance/Type_OptionBaseJointe.h"
#include "AdminServeur/Serveurs/AdaptateursProduitServeur.h"

class TEntiteAdministrable;

struct TypeDonneesActionAssistanceAdminServeur
{
  TEntiteAdministrable* EntiteAdministrable = nullptr;  // weak
};

// The forum, as the administrator of the connected server.
class TAAS_AccederForumDiscussionAdminServeur : public TAAS_AccederForumDiscussionCP
{
  VN_CLASSE(TAAS_AccederForumDiscussionAdminServeur, TAAS_AccederForumDiscussionCP)
public:
  TAAS_AccederForumDiscussionAdminServeur(const TypeDonneesActionAssistanceCP& ADonneesCP,
                                          const TypeDonneesActionAssistanceAdminServeur& ADonneesAdminServeur);
  TypeGenreVisibiliteActionAssistance Visibilite() override;
  void Execute() override;

protected:
  TypeDonneesActionAssistanceAdminServeur FDonneesAdminServeur;
};

class TAAS_AccederForumDiscussionAdminServeurHlv : public TAAS_AccederForumDiscussionAdminServeur
{
  VN_CLASSE(TAAS_AccederForumDiscussionAdminServeurHlv, TAAS_AccederForumDiscussionAdminServeur)
public:
  using TAAS_AccederForumDiscussionAdminServeur::TAAS_AccederForumDiscussionAdminServeur;
};

// The support request of a connected server: the wizard with the files the user adds, without
// the server's database.
class TAAS_ContacterParMailAdminServeur : public TAAS_ContacterParMailCP
{
  VN_CLASSE(TAAS_ContacterParMailAdminServeur, TAAS_ContacterParMailCP)
public:
  TAAS_ContacterParMailAdminServeur(const TypeDonneesActionAssistanceCP& ADonneesCP,
                                    const TypeDonneesActionAssistanceAdminServeur& ADonneesAdminServeur);
  TypeGenreVisibiliteActionAssistance Visibilite() override;
  void Execute() override;

protected:
  // True once the user has an authenticated connection to the entity's server.
  bool Connecter();
  void LancerCourrier(const IPtr<IInfoBasePourEnvoiAssistance>& AInfoBase);

  TypeDonneesActionAssistanceAdminServeur FDonneesAdminServeur;
};

// The same, once the user is logged in.
class TAAS_ContacterParMailAdminServeurHlv : public TAAS_ContacterParMailAdminServeur
{
  VN_CLASSE(TAAS_ContacterParMailAdminServeurHlv, TAAS_ContacterParMailAdminServeur)
public:
  using TAAS_ContacterParMailAdminServeur::TAAS_ContacterParMailAdminServeur;
  void Execute() override;
};

// Once the user is logged in, the request of a product-family server also tells the server's
// database and establishment; the database itself goes only if the sender consents in the wizard.
class TAAS_ContacterParMailAdminServeurHlvAvecBase : public TAAS_ContacterParMailAdminServeur
{
  VN_CLASSE(TAAS_ContacterParMailAdminServeurHlvAvecBase, TAAS_ContacterParMailAdminServeur)
public:
  using TAAS_ContacterParMailAdminServeur::TAAS_ContacterParMailAdminServeur;
  void Execute() override;
  // The database source of a product-family server; nil for any other entity.
  IPtr<IInfoBasePourEnvoiAssistance> CreerInfoBase();
};
