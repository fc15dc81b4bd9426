#pragma once
// An intrusive first-in, first-out queue: each queued object carries the link to the next one,
// so that queuing allocates nothing. An owner moves a queue shared with another thread into a
// private one in one step (TransfererDepuis) while it holds its lock; the queue itself locks
// nothing.
//
//   class TActionEnvoi : public TObjetEmpilable { ... };
//   LPile.Empiler(Creer<TActionEnvoi>(...));
//   TObjetEmpilable* LAction;
//   while (LPile.TryDepiler(LAction)) ...

#include "Plateforme/Systeme/Objet.h"

class TObjetEmpilable : public TObject
{
  VN_CLASSE(TObjetEmpilable, TObject)
public:
  TObjetEmpilable* Suivant() const { return FSuivant; }

private:
  friend class TPileObjetsEmpilables;
  TObjetEmpilable* FSuivant = nullptr;
};

class TPileObjetsEmpilables : public TObject
{
  VN_CLASSE(TPileObjetsEmpilables, TObject)
public:
  TPileObjetsEmpilables() = default;
  TPileObjetsEmpilables(const TPileObjetsEmpilables&) = delete;
  TPileObjetsEmpilables& operator=(const TPileObjetsEmpilables&) = delete;
  // The objects still queued are destroyed.
  ~TPileObjetsEmpilables() override;

  // At the tail; nil is ignored.
  void Empiler(TObjetEmpilable* AObjetEmpilable);
  // The head, unlinked; false when the queue is empty or its head is APasLui.
  [[nodiscard]] bool TryDepiler(TObjetEmpilable*& AObjetEmpilable, const TObjetEmpilable* APasLui = nullptr);
  bool EstVide() const { return FPremierObjetEmpilable == nullptr; }
  // With ADetruireObjets the objects are destroyed head first; otherwise they are forgotten.
  void Vider(bool ADetruireObjets);
  // Every object of APile at our tail, in order; APile is left empty.
  void TransfererDepuis(TPileObjetsEmpilables& APile);

  TObjetEmpilable* Premier() const { return FPremierObjetEmpilable; }
  TObjetEmpilable* Dernier() const { return FDernierObjetEmpilable; }

private:
  TObjetEmpilable* FPremierObjetEmpilable = nullptr;
  TObjetEmpilable* FDernierObjetEmpilable = nullptr;
};
