#pragma once
// A provider of assistance actions described by the test: each action is made from its line
// (caption, glyph, visibility, kind of footer control), afresh at every call as the real
// providers do, and writes its caption in the provider's list of runs when it runs.

#include <memory>
#include <string>
#include <vector>

#include "AdminServeur/Application/ActionsAssistance.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

struct TLigneActionAssistanceEssai
{
  std::string Caption;
  TypeCodeChar Glyphe = 0xF128;
  TypeGenreVisibiliteActionAssistance Visibilite = GVAA_Visible;
  TActionFooter::TypeCtrlFooter Ctrl = TActionFooter::cfFlat;
};
using TLignesActionsAssistanceEssai = std::vector<TLigneActionAssistanceEssai>;

// What the provider's actions did: the captions of those run, and how many are alive.
struct TSuiviActionsAssistanceEssai
{
  std::vector<std::string> Executees;
  int Vivantes = 0;
};
using TExecutionsAssistanceEssai = std::shared_ptr<TSuiviActionsAssistanceEssai>;

template <class B>
class TActionAssistanceEssai : public B
{
public:
  template <class... A>
  TActionAssistanceEssai(const TLigneActionAssistanceEssai& ALigne, TExecutionsAssistanceEssai AExecutions, A&&... AArguments)
      : B(ALigne.Caption, ALigne.Glyphe, lbStdRoundRect, std::forward<A>(AArguments)...),
        FVisibilite(ALigne.Visibilite),
        FExecutions(std::move(AExecutions))
  {
    ++FExecutions->Vivantes;
  }
  ~TActionAssistanceEssai() override { --FExecutions->Vivantes; }
  TypeGenreVisibiliteActionAssistance Visibilite() override { return FVisibilite; }
  void Execute() override { FExecutions->Executees.push_back(this->GetCaption()); }

private:
  TypeGenreVisibiliteActionAssistance FVisibilite;
  TExecutionsAssistanceEssai FExecutions;
};

class TFournisseurActionsAssistanceEssai : public TObjetInterfacable, public IFournisseurActionsAssistance
{
  VN_CLASSE(TFournisseurActionsAssistanceEssai, TObjetInterfacable, IFournisseurActionsAssistance)
public:
  std::string GetNomImageLogo() override { return Logo; }
  TypeActionsQuestion GetQuestions() override
  {
    ++Demandes;
    TypeActionsQuestion L;
    for (const TLigneActionAssistanceEssai& l : Questions)
      L.emplace_back(Creer<TActionAssistanceEssai<TActionQuestion>>(l, Executions, "https://assistance.example/" + l.Caption));
    return L;
  }
  TypeActionsReponse GetReponses() override { return Faire<TActionReponse>(Reponses); }
  TypeActionsService GetServices() override { return Faire<TActionService>(Services); }
  TypeActionsFooter GetActionsFooter() override
  {
    TypeActionsFooter L;
    for (const TLigneActionAssistanceEssai& l : Footer)
      L.emplace_back(Creer<TActionAssistanceEssai<TActionFooter>>(l, Executions, l.Ctrl));
    return L;
  }
  TObjetPossede<TActionService> GetActionEspaceClient() override { return nullptr; }

  std::string Logo;
  TLignesActionsAssistanceEssai Questions, Reponses, Services, Footer;
  TExecutionsAssistanceEssai Executions = std::make_shared<TSuiviActionsAssistanceEssai>();
  int Demandes = 0;  // of the questions: one per window

private:
  template <class B>
  std::vector<TObjetPossede<B>> Faire(const TLignesActionsAssistanceEssai& ALignes)
  {
    std::vector<TObjetPossede<B>> L;
    for (const TLigneActionAssistanceEssai& l : ALignes)
      L.emplace_back(Creer<TActionAssistanceEssai<B>>(l, Executions));
    return L;
  }
};

// n actions captioned APrefixe 1 to n.
inline TLignesActionsAssistanceEssai LignesAssistanceEssai(const std::string& APrefixe, int n)
{
  TLignesActionsAssistanceEssai L;
  for (int i = 1; i <= n; ++i)
    L.push_back({APrefixe + " " + std::to_string(i)});
  return L;
}
