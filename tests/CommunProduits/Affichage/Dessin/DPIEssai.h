#pragma once
// The main form's DPI played by the tests of the pictures and figures: set for the life of
// the object, the screen's again at the end.

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

// The main form that the test points at (nil for none), registered for the life of the object.
class TFichePrincipaleEssai
{
public:
  explicit TFichePrincipaleEssai(const IControleDPI* const* AFiche) : FInscription(Creer<TSource>(AFiche)) {}

private:
  class TSource : public TObjetInterfacable, public IFichePrincipaleDPI
  {
    VN_CLASSE(TSource, TObjetInterfacable, IFichePrincipaleDPI)
  public:
    explicit TSource(const IControleDPI* const* AFiche) : FFiche(AFiche) {}
    const IControleDPI* GetFichePrincipale() override { return *FFiche; }

  private:
    const IControleDPI* const* FFiche;  // weak: the test's variable outlives the registration
  };
  TInscriptionService<IFichePrincipaleDPI> FInscription;
};

class TDPIEssai
{
public:
  explicit TDPIEssai(int ADPI) { FFiche.DPI = ADPI; }
  void Changer(int ADPI) { FFiche.DPI = ADPI; }
  TDPIEssai(const TDPIEssai&) = delete;
  TDPIEssai& operator=(const TDPIEssai&) = delete;

private:
  struct TFiche : IControleDPI
  {
    int DPI;
    int GetCurrentPPI() const override { return DPI; }
    bool EnConception() const override { return false; }
  };
  TFiche FFiche{};
  const IControleDPI* FPointee = &FFiche;
  TFichePrincipaleEssai FInscription{&FPointee};
};
