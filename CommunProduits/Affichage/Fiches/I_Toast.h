#pragma once
// The toast: a small coloured window with a glyph and a short text, shown over a control to
// report the state of an operation, hidden by a click, by the code or after a delay. Forms and
// skinned panels own at most one each and reach it only through these interfaces; its factory is
// handed out by the component-service instanciators.
//
//   if (IPtr<IToast> LToast = LInstanciateur->CreerToast(this))
//     LToast->AfficherPendant(GenreToastInformation, "En cours de sélection", PlacementToastCentre, 5000);

#include <cstdint>
#include <string>

#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Dessin/Geometrie.h"

class TControl;

// Kinds of toast (glyph and colour of each in the toast form).
inline constexpr uint8_t GenreToastSucces = 0;
inline constexpr uint8_t GenreToastInformation = 1;
inline constexpr uint8_t GenreToastRemarque = 2;
inline constexpr uint8_t GenreToastAlerte = 3;

// Placements over the anchor control; the last one keeps the position given by DefinirRectangle.
inline constexpr uint8_t PlacementToastCentre = 0;
inline constexpr uint8_t PlacementToastCoinBasDroit = 1;
inline constexpr uint8_t PlacementToastSousLeControle = 2;
inline constexpr uint8_t PlacementToastRectangle = 3;

struct IToast : IInterface
{
  VN_IID(IToast, "{10D421D9-6863-4A38-9B62-95B09F082D95}");
  virtual void Afficher(uint8_t AGenre, const std::string& ATexte, uint8_t APlacement) = 0;
  virtual void Masquer() = 0;
  // Its top-left corner is where a toast of the last placement shows.
  virtual void DefinirRectangle(const TRect& ARect) = 0;
  virtual void AfficherPendant(uint8_t AGenre, const std::string& ATexte, uint8_t APlacement, uint32_t ADelai) = 0;
  virtual bool EstVisible() = 0;
};

struct IInstanciateurToast : IInterface
{
  VN_IID(IInstanciateurToast, "{C188AE06-ECD6-4F1F-AC8A-A83B76C79299}");
  // A new toast over AControl; nil for a nil control.
  virtual IPtr<IToast> CreerToast(TControl* AControl) = 0;
};
