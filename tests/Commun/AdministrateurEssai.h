#pragma once
// The user played by a test as a local administrator or not, for the object's lifetime: every
// question "is the user an administrator?" of the program (EstAdministrateurLocal, the
// server-certificate test) gets this answer until the object goes.
//
//   TAdministrateurEssai LUtilisateur(false);   // an ordinary user
//   LUtilisateur.Definir(true);                 // now an administrator

#include <atomic>

#include "CommunProduits/Chiffrement/SecuriteWindows.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

class TAdministrateurEssai
{
public:
  explicit TAdministrateurEssai(bool AAdministrateur)
      : FReponse(Creer<TReponse>(AAdministrateur)), FInscription(IPtr<IVerificationAdministrateur>(FReponse.get()))
  {}
  TAdministrateurEssai(const TAdministrateurEssai&) = delete;
  TAdministrateurEssai& operator=(const TAdministrateurEssai&) = delete;

  void Definir(bool AAdministrateur) { FReponse->FAdministrateur = AAdministrateur; }
  // How many times the program asked.
  int Questions() const { return FReponse->FQuestions.load(); }

private:
  class TReponse : public TObjetInterfacable, public IVerificationAdministrateur
  {
    VN_CLASSE(TReponse, TObjetInterfacable, IVerificationAdministrateur)
  public:
    explicit TReponse(bool AAdministrateur) : FAdministrateur(AAdministrateur) {}
    bool EstAdministrateur() override
    {
      ++FQuestions;
      return FAdministrateur.load();
    }
    std::atomic<bool> FAdministrateur;
    std::atomic<int> FQuestions{0};
  };

  IPtr<TReponse> FReponse;
  TInscriptionService<IVerificationAdministrateur> FInscription;
};
