#pragma once
// In-process drag and drop between the windows of the console: a source starts a drag with
// the data it carries and an image; windows that accept drops register as targets; the image
// follows the pointer in a pop-up above everything; releasing the button drops on the target
// under the pointer, Escape or a right click cancels.
//
//   InscrireCibleGlisser(LListe, {
//     [](const TDonneesGlissees& D, TPoint P) { return D.Format == "lignes" ? deDeplacer : deAucun; },
//     [](const TDonneesGlissees& D, TPoint P, TypeEffetDepot E) { ... },
//   });
//   CommencerGlisser(LSource, {"lignes", LLignes}, LImage, {8, 8}, [](TypeEffetDepot E) { ... });

#include <any>
#include <functional>
#include <string>

#include "Plateforme/Fenetres/Fenetres.h"

enum TypeEffetDepot : uint8_t { deAucun, deCopier, deDeplacer, deLier };

struct TDonneesGlissees
{
  std::string Format;  // what the data is, for the targets to decide
  std::any Valeur;
};

struct TCibleGlisser
{
  // The effect the target would accept at this client point (deAucun: refused).
  std::function<TypeEffetDepot(const TDonneesGlissees&, TPoint)> Survol;
  // The drop, with the effect that Survol accepted last.
  std::function<void(const TDonneesGlissees&, TPoint, TypeEffetDepot)> Deposer;
  // The pointer left the target (or the drag ended over it) without a drop.
  std::function<void()> Quitter;
};

void InscrireCibleGlisser(HWND AFenetre, TCibleGlisser ACible);
void DesinscrireCibleGlisser(HWND AFenetre);
bool EstCibleGlisser(HWND AFenetre);

// Starts a drag from the current pointer position. AImage may be nil (no image); the drag keeps
// its own reference to it. AFin gets the effect of the drop (deAucun when cancelled or refused).
// ACurseur, when set, gives the cursor after each move from the effect the target accepts (the
// arrow, or the no-drop cursor over a refusal, otherwise). Raises when a drag is under way.
void CommencerGlisser(HWND ASource, TDonneesGlissees ADonnees, cairo_surface_t* AImage, TPoint APointChaud,
                      std::function<void(TypeEffetDepot)> AFin, std::function<HCURSOR(TypeEffetDepot)> ACurseur = {});
bool GlissementEnCours();
// Replaces the image of the drag under way (nil: none) and its hot spot.
void ChangerImageGlisser(cairo_surface_t* AImage, TPoint APointChaud);
// Ends the drag under way as cancelled.
void AnnulerGlisser();
// Whether the last drag that ended did so by the release of the button (over a target or not);
// false when it was cancelled (Escape, a right click, AnnulerGlisser). Read from AFin.
bool DernierGlisserRelache();
// The pop-up that shows the drag image; 0 when none.
HWND FenetreImageGlisser();
