/*
 * Links objects through their own FSuivant field, adding at the tail and taking from the head.
 * Both end pointers are null together when the queue is empty, and the last object's link is null.
 */
#include "CommunProduits/Fondation/ObjetEmpilable.h"

TPileObjetsEmpilables::~TPileObjetsEmpilables()
{
  if (!EstVide())
    Vider(true);
}

// The object must not be in a queue already, since clearing its link would cut that chain.
void TPileObjetsEmpilables::Empiler(TObjetEmpilable* AObjetEmpilable)
{
  if (!AObjetEmpilable)
    return;
  AObjetEmpilable->FSuivant = nullptr;
  if (FDernierObjetEmpilable)
    FDernierObjetEmpilable->FSuivant = AObjetEmpilable;
  else
    FPremierObjetEmpilable = AObjetEmpilable;
  FDernierObjetEmpilable = AObjetEmpilable;
}

bool TPileObjetsEmpilables::TryDepiler(TObjetEmpilable*& AObjetEmpilable, const TObjetEmpilable* APasLui)
{
  AObjetEmpilable = nullptr;
  // APasLui is compared with the head only; it does not make the search go on to later objects.
  if (!FPremierObjetEmpilable || FPremierObjetEmpilable == APasLui)
    return false;
  AObjetEmpilable = FPremierObjetEmpilable;
  FPremierObjetEmpilable = AObjetEmpilable->FSuivant;
  if (!FPremierObjetEmpilable)
    FDernierObjetEmpilable = nullptr;
  AObjetEmpilable->FSuivant = nullptr;
  return true;
}

void TPileObjetsEmpilables::Vider(bool ADetruireObjets)
{
  if (ADetruireObjets) {
    TObjetEmpilable* LObjet;
    // Each object is unlinked before it is freed, so the queue never points at a destroyed one.
    while (TryDepiler(LObjet))
      LObjet->Free();
  }
  FPremierObjetEmpilable = nullptr;
  FDernierObjetEmpilable = nullptr;
}

void TPileObjetsEmpilables::TransfererDepuis(TPileObjetsEmpilables& APile)
{
  if (APile.EstVide() || &APile == this)
    return;
  if (FDernierObjetEmpilable)
    FDernierObjetEmpilable->FSuivant = APile.FPremierObjetEmpilable;
  else
    FPremierObjetEmpilable = APile.FPremierObjetEmpilable;
  FDernierObjetEmpilable = APile.FDernierObjetEmpilable;
  APile.FPremierObjetEmpilable = nullptr;
  APile.FDernierObjetEmpilable = nullptr;
}
