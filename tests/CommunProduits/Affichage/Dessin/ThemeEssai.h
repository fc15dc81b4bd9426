#pragma once
// The library option of the dark theme, played by the tests: its reader registered for the life
// of the object, off at first.

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TThemeEssai
{
public:
  TThemeEssai() : FInscription(Creer<TLecteur>(&FSombre)) {}
  TThemeEssai(const TThemeEssai&) = delete;
  TThemeEssai& operator=(const TThemeEssai&) = delete;

  void Sombre(bool ASombre) { FSombre = ASombre; }

private:
  class TLecteur : public TObjetInterfacable, public ILecteurModeSombre
  {
    VN_CLASSE(TLecteur, TObjetInterfacable, ILecteurModeSombre)
  public:
    explicit TLecteur(const bool* ASombre) : FSombre(ASombre) {}
    bool ModeSombre() override { return *FSombre; }

  private:
    const bool* FSombre;  // weak: the theme outlives its registration
  };
  bool FSombre = false;
  TInscriptionService<ILecteurModeSombre> FInscription;
};
