#pragma once
// Results of operations that can cross process boundaries: a tree of results, of which errors
// carry a message; a result that must interrupt its caller becomes an exception.

#include <exception>
#include <string>
#include <vector>

#include "Plateforme/Systeme/Interface.h"

struct IResultat : IInterface
{
  VN_IID(IResultat, "{AC15BF1D-9D54-4066-8558-52E28EF62EC8}");
  virtual std::string GetMessage() = 0;
  virtual bool EstErreur() = 0;
  virtual bool EstAnnulation() = 0;
  virtual int32_t GetNombreSousResultats() = 0;
  virtual std::vector<IPtr<IResultat>> GetSousResultats() = 0;
  // Every descendant, each before its own descendants.
  virtual std::vector<IPtr<IResultat>> GetTousSousResultats() = 0;
  // A new EResultat (EResultatAnnulation for a cancellation) carrying this result.
  virtual std::exception_ptr CreerException() = 0;
  // Nil is ignored.
  virtual void AjouterSousResultat(const IPtr<IResultat>& AResultat) = 0;
  // Adds this result under AResultat (nothing when nil).
  virtual void AjouterA(const IPtr<IResultat>& AResultat) = 0;
};

// A result that has a title of its own, shown above its message.
struct IResultatAvecTitre : IInterface
{
  VN_IID(IResultatAvecTitre, "{1EAFF3FC-B25F-42B0-81AA-AFA9D7773B01}");
  virtual std::string GetTitre() = 0;
};

// The message of the result, then ASeparateur and the message of each descendant in order;
// with AAvecTitres, the title and CR LF in front of the message of those that have one.
std::string ResultatEnTexte(const IPtr<IResultat>& AResultat, bool AAvecTitres, const std::string& ASeparateur);
