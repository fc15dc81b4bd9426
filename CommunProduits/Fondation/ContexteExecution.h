#pragma once
// The execution context: the name of the instance a process runs for (a managed server's
// context is named by the switch "Serveur" of its command line), with an indicator and data
// that its user attaches.
//
//   IPtr<IContexteExecution> LContexte = CreerContexteExecution("Serveur", false, "", true, false);

#include <string>

#include "CommunProduits/Fondation/ObjetInterfacable.h"

VN_RESOURCESTRING(ContexteExecution_RS_ParametresAbsents, "ATTENTION !!! L'application a été lancée sans les paramètres d'éxécution !");

struct IContexteExecution : IInterface
{
  VN_IID(IContexteExecution, "{E6DCE300-4977-43EE-B67C-2FAC5A354AB8}");
  virtual std::string GetIdentifiant() = 0;
  virtual std::string GetDonnee() = 0;
  virtual void SetDonnee(const std::string& ADonnee) = 0;
  virtual bool GetIndicateur() = 0;
};

class TContexteExecution : public TObjetInterfacable, public IContexteExecution
{
  VN_CLASSE(TContexteExecution, TObjetInterfacable, IContexteExecution)
public:
  TContexteExecution(bool AIndicateur, std::string AIdentifiant) : FIndicateur(AIndicateur), FIdentifiant(std::move(AIdentifiant)) {}

  std::string GetIdentifiant() override { return FIdentifiant; }
  std::string GetDonnee() override { return FDonnee; }
  void SetDonnee(const std::string& ADonnee) override { FDonnee = ADonnee; }
  bool GetIndicateur() override { return FIndicateur; }

private:
  bool FIndicateur;
  std::string FIdentifiant;
  std::string FDonnee;
};

// The identifier: AIdentifiant when not empty, else the value of the switch aCommutateur, else
// (AGenererSiAbsent) the default identifier; else nil when AAutoriserAbsent, else raises
// "ATTENTION !!! L'application a été lancée sans les paramètres d'éxécution !".
IPtr<IContexteExecution> CreerContexteExecution(const std::string& aCommutateur, bool AIndicateur, const std::string& AIdentifiant,
                                                bool AGenererSiAbsent, bool AAutoriserAbsent);
// The MD5 digest of the program path in upper case, as a braced GUID: the same for every
// process started from the same program, whatever the case of its path.
std::string IdentifiantContexteParDefaut();
// Same for a given program path.
std::string IdentifiantContexteDuProgramme(const std::string& ACheminProgramme);
