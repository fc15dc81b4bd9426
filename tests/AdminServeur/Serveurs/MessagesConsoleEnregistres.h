#pragma once
// A message service that records every box it is asked to show and answers questions with a
// chosen result; registered in the extension registry for the life of the object.

#include <deque>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/I_ServiceMessageSimple.h"
#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "AdminServeur/Serveurs/I_ServiceNTVarne.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

struct TBoiteEnregistree
{
  std::string Genre;  // "delai", "information", "avertissement", "question"
  std::string Texte;
  std::string Titre;
  int32_t Delai = 0;
};

class TMessagesConsoleEnregistres : public TObjetInterfacable, public IServiceMessagesConsole, public IServiceMessageSimple
{
  VN_CLASSE(TMessagesConsoleEnregistres, TObjetInterfacable, IServiceMessagesConsole, IServiceMessageSimple)
public:
  int32_t AfficherMessageSimple(bool, const std::string& ATexte, const std::string& ATitre, uint8_t, int32_t, bool, bool, bool,
                                bool) override
  {
    FBoites.push_back({"simple", ATexte, ATitre});
    return Reponse();
  }
  int32_t AfficherMessageAvecDelai(const std::string& ATexte, const std::string& ATitre, int32_t ADelaiMs, uint8_t, int32_t, bool, bool,
                                   bool) override
  {
    FBoites.push_back({"delai", ATexte, ATitre, ADelaiMs});
    return 1;
  }
  void AfficherInformation(const std::string& ATexte, const std::string& ATitre) override
  {
    FBoites.push_back({"information", ATexte, ATitre});
  }
  void AfficherAvertissement(const std::string& ATexte, const std::string& ATitre) override
  {
    FBoites.push_back({"avertissement", ATexte, ATitre});
  }
  int32_t DemanderConfirmation(const std::string& ATexte, const std::string& ATitre) override
  {
    FBoites.push_back({"question", ATexte, ATitre});
    return Reponse();
  }
  bool ApplicationMinimisee() override { return false; }

  // The answers to the questions in turn, then FReponse.
  int32_t Reponse()
  {
    if (FReponses.empty())
      return FReponse;
    int32_t L = FReponses.front();
    FReponses.pop_front();
    return L;
  }

  std::vector<TBoiteEnregistree> FBoites;
  std::deque<int32_t> FReponses;
  int32_t FReponse = CResultatModalOui;
};

// Registers a message service (and, when asked, the answer "this process is a service") while
// it lives.
class TMessagesConsoleInstalles
{
public:
  explicit TMessagesConsoleInstalles(bool AServiceNT = false);
  ~TMessagesConsoleInstalles();
  TMessagesConsoleEnregistres* operator->() const { return FMessages.get(); }
  const std::vector<TBoiteEnregistree>& Boites() const { return FMessages->FBoites; }

private:
  IPtr<TMessagesConsoleEnregistres> FMessages;
};
