#pragma once
// What the assistance window offers on the console's pages: on the list of remote servers, the
// knowledge base; on a product-family server's pages, the knowledge base and the forum as
// answers, the support request and the update's download as services, and the establishment's
// customer area for a caller that shows it apart.
//
//   IPtr<IFournisseurActionsAssistance> LFournisseur(
//     Creer<TFournisseurActionsAssistanceAdminServeurHlvAvecBase>(LServeur, "LogoEnteteAssistance", 1));
//   TypeActionsReponse LReponses = LFournisseur->GetReponses();   // new actions, the caller's
//
// Every call makes its actions afresh with the services of the moment: the server's customer
// account and its console session as they are when the window opens. The entity must outlive
// the provider (the page's banner holds it). Main thread only.

#include <string>

#include "AdminServeur/Assistance/ActionsAssistanceAdminServeur.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TFournisseurActionsAssistanceListeServeursADistance : public TObjetInterfacable, public IFournisseurActionsAssistance
{
  VN_CLASSE(TFournisseurActionsAssistanceListeServeursADistance, TObjetInterfacable, IFournisseurActionsAssistance)
public:
  TFournisseurActionsAssistanceListeServeursADistance(TEntiteAdministrable* AEntite, std::string ANomImageLogo);

  std::string GetNomImageLogo() override { return FNomImageLogo; }
  TypeActionsQuestion GetQuestions() override { return {}; }
  TypeActionsReponse GetReponses() override;
  TypeActionsService GetServices() override { return {}; }
  TypeActionsFooter GetActionsFooter() override { return {}; }
  TObjetPossede<TActionService> GetActionEspaceClient() override { return nullptr; }

  const TypeDonneesActionAssistanceCP& GetDonneesCP() const { return FDonneesCP; }

protected:
  TEntiteAdministrable* FEntite = nullptr;  // weak
  std::string FNomImageLogo;
  TypeDonneesActionAssistanceCP FDonneesCP;
};

class TFournisseurActionsAssistanceAdminServeurHlv : public TObjetInterfacable, public IFournisseurActionsAssistance
{
  VN_CLASSE(TFournisseurActionsAssistanceAdminServeurHlv, TObjetInterfacable, IFournisseurActionsAssistance)
public:
  // AOption is the banner's; these providers do not read it.
  TFournisseurActionsAssistanceAdminServeurHlv(TEntiteAdministrable* AEntite, std::string ANomImageLogo, int AOption = 0);

  std::string GetNomImageLogo() override { return FNomImageLogo; }
  TypeActionsQuestion GetQuestions() override { return {}; }
  TypeActionsReponse GetReponses() override;
  TypeActionsService GetServices() override;
  TypeActionsFooter GetActionsFooter() override { return {}; }
  // With the current user's names.
  TObjetPossede<TActionService> GetActionEspaceClient() override;

  // The services of the moment: the server's account number, and its current session while
  // it is connected.
  TypeDonneesActionAssistanceCP DonneesCP() const;
  const TypeDonneesActionAssistanceAdminServeur& GetDonneesAdminServeur() const { return FDonneesAdminServeur; }

protected:
  TEntiteAdministrable* FEntite = nullptr;  // weak
  std::string FNomImageLogo;
  TypeDonneesActionAssistanceCP FDonneesCP;
  TypeDonneesActionAssistanceAdminServeur FDonneesAdminServeur;
};

// The console's server pages: the support request tells the server's database.
class TFournisseurActionsAssistanceAdminServeurHlvAvecBase : public TFournisseurActionsAssistanceAdminServeurHlv
{
  VN_CLASSE(TFournisseurActionsAssistanceAdminServeurHlvAvecBase, TFournisseurActionsAssistanceAdminServeurHlv)
public:
  using TFournisseurActionsAssistanceAdminServeurHlv::TFournisseurActionsAssistanceAdminServeurHlv;
  TypeActionsService GetServices() override;
};

// The providers the page banners make (the remote-servers banner's slot is filled by the
// console's windows, which see that banner).
IPtr<IFournisseurActionsAssistance> CreerFournisseurAssistanceListeServeursADistance(TEntiteAdministrable* AEntite,
                                                                                     const std::string& ALogo);
IPtr<IFournisseurActionsAssistance> CreerFournisseurAssistanceServeurBrevane(TEntiteAdministrable* AEntite, const std::string& ALogo,
                                                                             int AOption);
