#pragma once
// The colours the list grid paints with: the palette derived from the skin's colour set and the
// theme, the backgrounds of the draw states, of the totals, of the grouping levels and of the
// shaded cells. Computed once per colour set; read by every cell painted.

#include <array>
#include <cstdint>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/DonneesListe/TypesListeVarne.h"

class TCouleursGrille
{
public:
  static constexpr int32_t NombrePalette = 38;
  using TPalette = std::array<TColor, NombrePalette>;

  // The colours of the set in the light or the dark theme; AFond is the grid's background,
  // which the light palette takes at position 35.
  void Appliquer(const TJeuxCouleurs& AJeu, bool ASombre, TColor AFond);

  const TJeuxCouleurs& Jeu() const { return FJeu; }
  // Other painting code reads the palette by position: the order is the contract.
  const TPalette& Palette() const { return FPalette; }
  const std::array<TColor, 10>& Etats() const { return FEtats; }
  // The selection's colour of the paint under way.
  TColor SelectionCourante() const { return FSelectionCourante; }
  void DefinirSelectionCourante(TColor ACouleur) { FSelectionCourante = ACouleur; }

  // The background of a cell in these states: selected, deactivated, then by alternation,
  // fixed or plain, darker when the cell is not editable.
  TColor CouleurEtat(TListKltDrawState AEtats) const;
  // A total's background and text when not selected.
  void CouleursTotal(TListKltDrawState AEtat, TypeTotalStyle AStyle, TColor& AFond, TColor& ATexte) const;
  // The background of grouping level ANiveau (from 1) among ANombreNiveaux: two levels or
  // fewer share one colour, three to five have four, six or more five; the deepest colour is
  // shared by every level past them.
  TColor CouleurNiveauCumul(int32_t ANiveau, int32_t ANombreNiveaux) const;
  TColor FondOmbre() const { return FFondOmbre; }
  TColor TexteOmbre() const { return FTexteOmbre; }

private:
  TJeuxCouleurs FJeu;
  TPalette FPalette{};
  std::array<TColor, 10> FEtats{};
  TColor FSelectionCourante = 0;
  std::array<std::array<TColor, 3>, 3> FFondsTotal{};
  std::array<TColor, 3> FTextesTotal{};
  std::array<TColor, 5> FCumul{};
  TColor FFondOmbre = 0, FTexteOmbre = 0;
};
