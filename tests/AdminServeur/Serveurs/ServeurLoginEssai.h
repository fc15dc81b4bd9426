#pragma once
// A signalled managed server of the tests whose login is the console's own: only its two
// dialogs are stood in for, answering from a script; and a login subscriber that writes down
// what it is told.

#include <deque>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/DialoguesAuthentification.h"
#include "AdminServeur/Serveurs/GestionSessionsUtilisateurs.h"
#include "MessagesConsoleEnregistres.h"
#include "ServeurSignaleEssai.h"

class TServeurLoginEssai : public TServeurSignaleEssai
{
  VN_CLASSE(TServeurLoginEssai, TServeurSignaleEssai)
public:
  using TServeurSignaleEssai::TServeurSignaleEssai;
  bool Deverrouiller() override { return TGestionServeurAdministreSignale::Deverrouiller(); }
  void InitialiserGestionSessions() override { InscrireQuiEtRemplisseursAdminServeur(*GetGestionSessions()); }

  // One answer of the login dialog; the script empty: cancelled.
  struct TSaisie
  {
    std::string Login;
    std::string MotDePasse;
  };
  // One answer of the first super-administrator dialog; Valider false: cancelled.
  struct TCreation
  {
    bool Valider = true;
    std::string Nom{}, Prenom{}, Login{}, MotDePasse{};
  };
  std::deque<TSaisie> FSaisies;
  std::deque<TCreation> FCreations;
  // The login each login dialog proposed; what each creation dialog was given (name|first
  // name|login|password, as the dialog would show them), with its minimum length.
  std::vector<std::string> FLoginsProposes;
  std::vector<std::string> FCreationsMontrees;

protected:
  bool SaisirIdentifiants(const std::string& ALogin, std::string& ALoginSaisi, TypeMotDePasseOffusque& AMotDePasse) override
  {
    FLoginsProposes.push_back(ALogin);
    if (FSaisies.empty())
      return false;
    ALoginSaisi = FSaisies.front().Login;
    AMotDePasse = MotDePasseOffusqueTelQueSaisi(FSaisies.front().MotDePasse);
    FSaisies.pop_front();
    return true;
  }
  bool SaisirPremierSuperAdministrateur(TypeOptionsGenerationMotDePasse, int32_t ATailleMin, std::string& ANom, std::string& APrenom,
                                        TypeLoginOffusque& ALogin, TypeMotDePasseOffusque& AMotDePasse) override
  {
    auto Clair = [](const TypeValeurOffusquee& V) { return V.ValeurOffusquee.empty() ? std::string() : V.ValeurEnClair(); };
    FCreationsMontrees.push_back(ANom + "|" + APrenom + "|" + Clair(ALogin) + "|" + Clair(AMotDePasse) + "|" + std::to_string(ATailleMin));
    if (FCreations.empty() || !FCreations.front().Valider) {
      if (!FCreations.empty())
        FCreations.pop_front();
      return false;
    }
    const TCreation C = FCreations.front();
    FCreations.pop_front();
    ANom = C.Nom;
    APrenom = C.Prenom;
    ALogin = TypeLoginOffusque::Create(C.Login);
    AMotDePasse = MotDePasseOffusqueTelQueSaisi(C.MotDePasse);
    return true;
  }
};

class TAbonneLoginEssai : public TObjetInterfacable, public IAbonneEvenementLoginServeurAdministre
{
  VN_CLASSE(TAbonneLoginEssai, TObjetInterfacable, IAbonneEvenementLoginServeurAdministre)
public:
  void SurMemorisationLogin(const TypeLoginOffusque& ALogin) override { FEvenements.push_back("memorisation " + Clair(ALogin)); }
  void SurServeurBaseUtilisateursPret() override { FEvenements.push_back("base prete"); }
  void SurReussiteLogin(const TypeLoginOffusque& ALogin, const TypeIdSession& AIdSession, uint32_t AIdent) override
  {
    FEvenements.push_back("reussite " + Clair(ALogin) + " " + std::to_string(static_cast<int32_t>(AIdent)));
    FSessions.push_back(AIdSession);
  }
  void SurDeLogin(bool ASurVerrouillage) override { FEvenements.push_back(ASurVerrouillage ? "delogin verrouillage" : "delogin"); }
  std::vector<std::string> FEvenements;
  std::vector<TGUID> FSessions;

private:
  static std::string Clair(const TypeLoginOffusque& A) { return A.ValeurOffusquee.empty() ? std::string() : A.ValeurEnClair(); }
};

// The texts of the boxes of one kind ("information", "avertissement", ...), in order.
inline std::vector<std::string> TextesBoites(const std::vector<TBoiteEnregistree>& ABoites, const std::string& AGenre)
{
  std::vector<std::string> L;
  for (const TBoiteEnregistree& B : ABoites)
    if (B.Genre == AGenre)
      L.push_back(B.Texte);
  return L;
}
