/*
 * Turns a colour set, the theme and a background into the tables that the lookups below read by
 * index. Appliquer must therefore run first and again on each change of set or theme. The
 * selection colour stands apart: Appliquer leaves it alone, and CouleurEtat returns whatever was
 * last set.
 */
#include "CommunProduits/Affichage/Liste/Grille/CouleursGrille.h"

#include <algorithm>

void TCouleursGrille::Appliquer(const TJeuxCouleurs& AJeu, bool ASombre, TColor AFond)
{
  FJeu = AJeu;
  const auto& g = PaletteGris;
  // The values are positional: inserting or removing one shifts every later index, and a list that
  // is too short would compile, with zeros at its end.
  FPalette = {AJeu.CouleurClaire,
              AJeu.CouleurMoyen,
              AJeu.CouleurClaire,
              g[4],
              g[3],
              AJeu.CouleurFoncee,
              AJeu.CouleurMoyen,
              AJeu.CouleurClaire,
              g[4],
              g[3],
              ASombre ? g[1] : g[7],
              clWhite,
              g[7],
              g[8],
              g[7],
              g[7],
              clWhite,
              AJeu.CouleurFoncee,
              clWhite,
              g[4],
              g[5],
              g[7],
              g[8],
              g[7],
              0xFFFFFF,
              g[3],
              g[3],
              g[2],
              0,
              g[3],
              g[3],
              g[2],
              0,
              ASombre ? g[5] : g[2],
              ASombre ? g[2] : g[5],
              ASombre ? AJeu.CouleurSombre : AFond,
              ASombre ? TColor{0xFFFFFF} : AJeu.CouleurFoncee,
              ASombre ? AJeu.CouleurClaire : AJeu.CouleurFoncee};
  FEtats = CouleursEtatsListe(ASombre);
  // Totals (plain, first and second alternation) and grouping rows follow the colour set.
  FFondsTotal = {{{AJeu.CouleurFoncee, AJeu.CouleurFoncee, AJeu.CouleurFoncee},
                  {AJeu.CouleurClaire, AJeu.CouleurClaire, g[2]},
                  {AJeu.CouleurMoyen, AJeu.CouleurMoyen, AJeu.CouleurClaire}}};
  FTextesTotal = {clWhite, clBlack, clBlack};
  FCumul = {AJeu.CouleurFoncee, AJeu.CouleurMoyen, AJeu.CouleurClaire, g[3], g[2]};
  FFondOmbre = ASombre ? g[7] : g[2];
  FTexteOmbre = ASombre ? g[2] : g[7];
}

TColor TCouleursGrille::CouleurEtat(TListKltDrawState AEtats) const
{
  // The order of the tests is the priority: selection hides deactivation, which hides alternation,
  // and an alternated fixed cell gets its alternation colour.
  if (AEtats.Contient(gdSelected))
    return FSelectionCourante;
  if (AEtats.Contient(gdDeactivate))
    return FEtats[8];
  // Entries 0 to 3 serve non-editable cells and 4 to 7 the others, so an editable cell in second
  // alternation reads entry 5.
  const size_t LBase = AEtats.Contient(gdNotEditable) ? 0 : 4;
  if (AEtats.Contient(gdAlternate1))
    return FEtats[LBase];
  if (AEtats.Contient(gdAlternate2))
    return FEtats[LBase + 1];
  if (AEtats.Contient(gdFixed))
    return FEtats[LBase + 2];
  return FEtats[LBase + 3];
}

void TCouleursGrille::CouleursTotal(TListKltDrawState AEtat, TypeTotalStyle AStyle, TColor& AFond, TColor& ATexte) const
{
  const auto& LFonds = FFondsTotal[static_cast<size_t>(AStyle)];
  // The style picks the row and the alternation the column; the text colour depends on the style
  // alone.
  AFond = AEtat.Contient(gdAlternate1) ? LFonds[1] : AEtat.Contient(gdAlternate2) ? LFonds[2] : LFonds[0];
  ATexte = FTextesTotal[static_cast<size_t>(AStyle)];
}

TColor TCouleursGrille::CouleurNiveauCumul(int32_t ANiveau, int32_t ANombreNiveaux) const
{
  if (ANombreNiveaux <= 2)
    return FCumul[2];
  const int32_t LNombre = ANombreNiveaux <= 5 ? 4 : 5;
  // Clamping keeps levels below 1 or too deep inside the table. With 4 levels, level 1 reads entry
  // 1; with 6, level 1 reads entry 0 and level 6 entry 4.
  const int32_t LIndex = std::clamp(ANiveau, 1, LNombre) - 1;
  return FCumul[static_cast<size_t>(LIndex + (LNombre == 4 ? 1 : 0))];
}
