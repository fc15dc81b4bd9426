#pragma once
// The application's skin service: the skin data of each kind of window, the colour sets that
// choosers offer (light and dark), colour sets kept by number, the application's own colour
// set and the animation of the endless gauges. The graphic application level registers it;
// skinned forms and toasts look it up in the extension registry.
//
//   IPtr<IGestionSkin> LSkin = ...;
//   LSkin->AffecterSkinData(LFiche, 0);   // the form and every skinnable control inside

#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Fiches/VnSkinData.h"
#include "Plateforme/Systeme/Interface.h"

struct IGestionSkin : IInterface
{
  VN_IID(IGestionSkin, "{963E875E-9014-4F46-8E76-BC030FBE1F9A}");
  // A kind outside the list raises the list's range error.
  virtual TVnSkinData* GetSkinData(int32_t AGenre) = 0;
  // Through the control's ISkinnable; nothing for a control that has none.
  virtual void AffecterSkinData(TControl* AControl, int32_t AGenre) = 0;
  virtual TJeuxCouleurs GetJeuxCouleursSkin(int32_t AGenre) = 0;
  // A number never stored raises.
  virtual TJeuxCouleurs GetJeuxCouleursParNumero(int32_t ANumero) = 0;
  // Stores (or replaces) the set and copies it into the main set of the skin data of the same
  // kind, when there is one.
  virtual void SetJeuxCouleursParNumero(int32_t ANumero, const TJeuxCouleurs& AJeu) = 0;
  virtual int32_t NombreJeuxCouleursClairs() = 0;
  // Empty beyond the end.
  virtual std::string NomJeuxCouleursClairs(int32_t APosition) = 0;
  // By name, ignoring case; false and a cleared set when no set bears it.
  virtual bool ChercherJeuxCouleursClairs(const std::string& ANom, TJeuxCouleurs& AJeu) = 0;
  // "NEUTRE" beyond the end.
  virtual TJeuxCouleurs GetJeuxCouleursClairs(int32_t APosition) = 0;
  virtual int32_t NombreJeuxCouleursSombres() = 0;
  virtual std::string NomJeuxCouleursSombres(int32_t APosition) = 0;
  virtual bool ChercherJeuxCouleursSombres(const std::string& ANom, TJeuxCouleurs& AJeu) = 0;
  // Beyond the end: the dark default set.
  virtual TJeuxCouleurs GetJeuxCouleursSombres(int32_t APosition) = 0;
  virtual TJeuxCouleurs GetJeuxCouleursApplication() = 0;
  // Also the gauge colours (third set) of every skin data.
  virtual void SetJeuxCouleursApplication(const TJeuxCouleurs& AJeu) = 0;
  virtual TProgressionAnimation GetAnimationJauge() = 0;
  // Also the animation of every skin data.
  virtual void SetAnimationJauge(TProgressionAnimation AAnimation) = 0;
};
