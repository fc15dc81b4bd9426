#pragma once
// A message handler that records every box it is asked to show and answers questions with a
// chosen result, pushed on a handler stack registered in the extension registry for the life of
// the installer; and a minimised main window for the jobs that look at it.

#include <deque>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/I_ServiceMessageSimple.h"
#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "AdminServeur/Serveurs/I_ServiceNTVarne.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

struct TBoiteEnregistree
{
  std::string Genre;  // "delai", "information", "avertissement", "question", "simple"
  std::string Texte;
  std::string Titre;
  int32_t Delai = 0;
};

// The box a call stands for: the four short forms by their kind and buttons, any other call
// to Afficher is "simple".
std::string GenreBoite(TypeGenreMessage AGenre, const TypeBoutonsMessage& ABoutons, TControl* AControle, bool AAjusterLargeur,
                       bool AAttendre, TypeEmpilement AEmpilement);

class TMessagesConsoleEnregistres : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TMessagesConsoleEnregistres, TObjetInterfacable, IGestionMessageSimple)
public:
  int32_t Afficher(bool AAfficher, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre,
                   TypeBoutonsMessage ABoutons, TControl* AControle, bool AAjusterLargeur, bool AAttendre, TypeEmpilement AEmpilement,
                   TypeOptionsMessage AOptions) override
  {
    const std::string LGenre = GenreBoite(AGenre, ABoutons, AControle, AAjusterLargeur, AAttendre, AEmpilement);
    FBoites.push_back({LGenre, ATexte, ATitre});
    return LGenre == "question" || LGenre == "simple" ? Reponse() : CResultatModalOui;
  }
  int32_t AfficherAvecDelai(const std::string& ATexte, const std::string& ATitre, uint32_t ADelai, TypeGenreMessage, TypeBoutonsMessage,
                            bool, TypeEmpilement, TypeOptionsMessage) override
  {
    FBoites.push_back({"delai", ATexte, ATitre, static_cast<int32_t>(ADelai)});
    return 1;
  }
  bool EstInteractif() override { return true; }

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

// Registers a handler stack with AGestion on top (and, when asked, the answer "this process is a
// service") while it lives; the calling thread becomes the window layer's main thread, the only
// one whose messages reach a handler.
class TGestionMessagesInstallee
{
public:
  explicit TGestionMessagesInstallee(const IPtr<IGestionMessageSimple>& AGestion, bool AServiceNT = false);
  ~TGestionMessagesInstallee();
  TGestionMessagesInstallee(const TGestionMessagesInstallee&) = delete;
  TGestionMessagesInstallee& operator=(const TGestionMessagesInstallee&) = delete;

private:
  // The process's own answer, put back afterwards (a program with the machine layer has one).
  bool FServiceNT;
  IPtr<IInterface> FServiceNTAvant;
};

// The recording handler, installed.
class TMessagesConsoleInstalles
{
public:
  explicit TMessagesConsoleInstalles(bool AServiceNT = false);
  TMessagesConsoleEnregistres* operator->() const { return FMessages.get(); }
  const std::vector<TBoiteEnregistree>& Boites() const { return FMessages->FBoites; }

private:
  IPtr<TMessagesConsoleEnregistres> FMessages;
  TGestionMessagesInstallee FInstallation;
};

// The application's main window, minimised or not, for its lifetime.
class TFenetrePrincipaleEssai
{
public:
  TFenetrePrincipaleEssai();
  ~TFenetrePrincipaleEssai();
  TFenetrePrincipaleEssai(const TFenetrePrincipaleEssai&) = delete;
  TFenetrePrincipaleEssai& operator=(const TFenetrePrincipaleEssai&) = delete;
  void SetMinimisee(bool AMinimisee);

private:
  TForm* FFiche;
};
