#pragma once
// The base of the printable dialogs: a skinned form around the print setup panel of a list,
// which it refits to the height that panel's content needs whenever a refit is asked for. The
// title and the interface given at creation are kept for the subclass.
//
//   class TFicheImpressionEleves : public TVnSkinFormImpression
//   {
//     using TVnSkinFormImpression::TVnSkinFormImpression;
//     void InitialiserControles() override { /* the panel and its options */ }
//   };
//
// Main thread only.

#include <string>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "Plateforme/Systeme/Interface.h"

// What the form needs of the print setup panel of a list: the height its content needs. The
// panel control implements it.
class IPanneauConfigurationImpression
{
public:
  virtual ~IPanneauConfigurationImpression() = default;
  virtual int HauteurContenuNecessaire() = 0;
};

class TVnSkinFormImpression : public TVnSkinForm
{
  VN_CLASSE(TVnSkinFormImpression, TVnSkinForm)
public:
  TVnSkinFormImpression(TComponent* AOwner, std::string ATitre, IPtr<IInterface> AInterface);

  const std::string& Titre() const { return FTitre; }
  const IPtr<IInterface>& InterfaceDonnee() const { return FInterface; }

  // Hook of the subclasses for their controls.
  virtual void InitialiserControles() {}
  // The first child control that is a print setup panel; nil without one.
  TControl* PanneauImpression() const;

  // The base request, without the vertical scroll bar, then the client height fitted to the
  // panel and the panel to the client area.
  void DemanderAjustement() override;

protected:
  void ConstruireFiche() override {}

private:
  std::string FTitre;
  IPtr<IInterface> FInterface;
};
