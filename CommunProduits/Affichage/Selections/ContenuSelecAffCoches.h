#pragma once
// The check states of TContenuSelecAff<T>: included at the end of ContenuSelecAff.h, never on its
// own.

#include "CommunProduits/Affichage/Selections/ContenuSelecAff.h"

template <class T>
bool TContenuSelecAff<T>::AppliquerEtatCoche(TListeSelec* AListe, int32_t AGenre, TTableauCardinaux& ANumeros)
{
  return false;
}

template <class T>
void TContenuSelecAff<T>::ResoudreCoches()
{}

template <class T>
void TContenuSelecAff<T>::InitialiserCoches(TListeSelec* AListe)
{}

template <class T>
bool TContenuSelecAff<T>::EstCochableArticle(TListeSelec* AListe, uint32_t ANumero, const T& AContenu, int32_t ACol)
{
  return true;
}

template <class T>
void TContenuSelecAff<T>::SurRequeteSelection(TListeSelec* AListe, int32_t ALigne, int32_t AColonne, bool& AAccepter)
{
  TContenuSelec::SurRequeteSelection(AListe, ALigne, AColonne, AAccepter);
}

template <class T>
bool TContenuSelecAff<T>::EstSelectionnable(TListeSelec* AListe, int32_t ALigne, int32_t AColonne)
{
  return TContenuSelec::EstSelectionnable(AListe, ALigne, AColonne);
}

template <class T>
void TContenuSelecAff<T>::CocherLignes(TListeSelec* AListe, TypeEtatCoche AEtat, const TypeLignesSelec& ALignes)
{
  TContenuSelec::CocherLignes(AListe, AEtat, ALignes);
}

template <class T>
bool TContenuSelecAff<T>::PropagerCoches(TListeSelec* AListe, bool AEtendreCle, bool AGarderInvisibles, TypeLignesSelec& ACochees,
                                         TypeLignesSelec& ADecochees)
{
  return TContenuSelec::PropagerCoches(AListe, AEtendreCle, AGarderInvisibles, ACochees, ADecochees);
}

template <class T>
TypeLignesSelec TContenuSelecAff<T>::GetLignesAssociees(int32_t ALigne)
{
  return TContenuSelec::GetLignesAssociees(ALigne);
}

template <class T>
TypeEtatCoche TContenuSelecAff<T>::GetEtatCocheInitial(TListeSelec* AListe, int32_t ALigne)
{
  return TContenuSelec::GetEtatCocheInitial(AListe, ALigne);
}

template <class T>
TypeEtatCoche TContenuSelecAff<T>::GetEtatCocheGeneral(TListeSelec* AListe)
{
  return TContenuSelec::GetEtatCocheGeneral(AListe);
}

template <class T>
bool TContenuSelecAff<T>::EstCocheEditable(int32_t ALigne)
{
  return TContenuSelec::EstCocheEditable(ALigne);
}

template <class T>
bool TContenuSelecAff<T>::GetLignesCocheGenerale(TListeSelec* AListe, TypeEtatCoche AEtat, TypeLignesSelec& ALignes)
{
  return TContenuSelec::GetLignesCocheGenerale(AListe, AEtat, ALignes);
}

template <class T>
void TContenuSelecAff<T>::SurDecocherLigne(TListeSelec* AListe, int32_t ALigne)
{
  TContenuSelec::SurDecocherLigne(AListe, ALigne);
}

template <class T>
bool TContenuSelecAff<T>::SontCompatibles(TListeSelec* AListe, int32_t ALigneReference, int32_t ALigne)
{
  return TContenuSelec::SontCompatibles(AListe, ALigneReference, ALigne);
}

template <class T>
bool TContenuSelecAff<T>::EstValidable(TListeSelec* AListe, const TypeLignesSelec& ACochees, const TypeLignesSelec& ADecochees)
{
  return TContenuSelec::EstValidable(AListe, ACochees, ADecochees);
}

template <class T>
bool TContenuSelecAff<T>::EstSelectionUnique(TListeSelec* AListe)
{
  return false;
}

template <class T>
std::string TContenuSelecAff<T>::GetTexteNombreSelectionnes()
{
  return {};
}

template <class T>
std::string TContenuSelecAff<T>::GetTexteNombreComptes()
{
  return {};
}

template <class T>
void TContenuSelecAff<T>::RecevoirLibelleExtraction(std::function<std::string()> ATexte)
{}

template <class T>
bool TContenuSelecAff<T>::EstCumulCoche(uint32_t ANumero)
{
  return false;
}

template <class T>
bool TContenuSelecAff<T>::PropageCoche(uint32_t ANumero)
{
  return false;
}

template <class T>
TypeEtatCoche TContenuSelecAff<T>::EtatCalcule(TListeSelec* AListe, uint32_t ANumero, bool AInitial)
{
  return cEtatDecoche;
}

template <class T>
TypeEtatCoche TContenuSelecAff<T>::EtatCourant(TListeSelec* AListe, uint32_t ANumero)
{
  return cEtatDecoche;
}

template <class T>
TypeEnsemble<uint32_t> TContenuSelecAff<T>::NumerosDeReferences(std::span<const uint32_t> AReferences)
{
  return {};
}

template <class T>
TypeEtatCoche TContenuSelecAff<T>::EtatAgrege(TListeSelec* AListe, uint32_t ANumero, bool AInitial)
{
  return cEtatDecoche;
}

template <class T>
void TContenuSelecAff<T>::DefinirEtat(TListeSelec* AListe, uint32_t ANumero, TypeEtatCoche AEtat, int32_t AMode)
{}

template <class T>
void TContenuSelecAff<T>::AppliquerCompatibilite(TListeSelec* AListe, uint32_t AArticle, TypeEtatCoche AEtat)
{}

template <class T>
bool TContenuSelecAff<T>::Propager(TListeSelec* AListe, uint32_t AParent, TypeEtatCoche AEtat, int32_t AMode)
{
  return true;
}

template <class T>
TypeEtatCoche TContenuSelecAff<T>::EtatSuivant(TListeSelec* AListe, uint32_t AParent)
{
  return cEtatCoche;
}

template <class T>
void TContenuSelecAff<T>::InstallerCompteurs()
{}
