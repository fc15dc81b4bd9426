/*
 * Finds the row that best matches a typed text by collecting candidates in a TListeMatchs and
 * letting it pick one. ChercherValeurDansColonne reduces the typed text to lower case without
 * accents, reads a kind, a value and a suffix from it, then scans the cells in display order by
 * value or by text. A second scan looks for plain prefixes when the first gave no candidate of
 * weight 4, and the last row of the typed kind serves when there is still nothing. Each scan stops
 * at its first decisive cell, so the result depends on the order of the cells.
 */
#include "CommunProduits/Affichage/DonneesListe/ParseurListe.h"

#include <cmath>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "Plateforme/Systeme/Unicode.h"

void TListeMatchs::AjouterMatch(TypeMethodeParseur AMethode, uint8_t APonderation, int32_t AIndex, TypeDrawCell ATypeCell, double ADistance,
                                int32_t AProfondeur, bool AAvant)
{
  // The sign of the distance is dropped here; AAvant alone still tells on which side of the typed
  // text the cell sorts.
  const TMatchParse LNouveau{AMethode, APonderation, AIndex, std::fabs(ADistance), AProfondeur, AAvant, ATypeCell};
  for (TMatchParse& LMatch : FMatchs) {
    if (LMatch.Methode != AMethode)
      continue;
    // For "dupont" typed, "dubois" differs at character 2 with distance 14 (p - b); "durand"
    // differs there too with distance 2 (r - p) and takes its place.
    const bool LMieux = LNouveau.Profondeur > LMatch.Profondeur ||
      (LNouveau.Profondeur == LMatch.Profondeur &&
       (LNouveau.Distance < LMatch.Distance || (LNouveau.Distance == LMatch.Distance && !LMatch.Avant)));
    if (LMieux) {
      // The weight stays that of the method's first candidate, whatever the replacing call passes.
      const uint8_t LPonderation = LMatch.Ponderation;
      LMatch = LNouveau;
      LMatch.Ponderation = LPonderation;
    }
    return;
  }
  FMatchs.push_back(LNouveau);
}

bool TListeMatchs::ComparerTexteMatch(int32_t AIndex, TypeDrawCell ATypeCell, const std::string& ATexteCellule,
                                      const std::string& ATexteTape, uint8_t APonderation, bool AProche)
{
  if (ATexteCellule.empty() || ATexteTape.empty())
    return false;
  if (ATexteCellule.starts_with(ATexteTape)) {
    AjouterMatch(apStartsWith, 4, AIndex, ATypeCell, 0, 0, false);
    return true;
  }
  if (!AProche)
    return false;
  // Walked in place, character by character: this runs for every cell of the column.
  size_t LOctetCellule = 0, LOctetTape = 0;
  // When one text ends before any difference, as with cell "du" for "dupont" typed, the loop ends
  // and adds no candidate.
  for (int32_t P = 0; LOctetCellule < ATexteCellule.size() && LOctetTape < ATexteTape.size(); ++P) {
    const char32_t LCarCellule = LireCaractereUtf8(ATexteCellule, LOctetCellule);
    const char32_t LCarTape = LireCaractereUtf8(ATexteTape, LOctetTape);
    if (LCarCellule == LCarTape)
      continue;
    AjouterMatch(apOrd, APonderation, AIndex, ATypeCell, static_cast<double>(LCarTape) - static_cast<double>(LCarCellule), P,
                 LCarTape < LCarCellule);
    break;
  }
  return false;
}

bool TListeMatchs::AvecPonderation(uint8_t APonderation) const
{
  for (const TMatchParse& LMatch : FMatchs)
    if (LMatch.Ponderation == APonderation)
      return true;
  return false;
}

TMatchParse TListeMatchs::Meilleur(size_t ANombreCellules) const
{
  TMatchParse LRes;
  // The starting value is a placeholder that a real candidate replaces: either its distance is
  // below twice the number of cells, or its weight is above 0. Avant is set so that the
  // equal-distance rule cannot fire against the placeholder.
  LRes.Distance = 2.0 * static_cast<double>(ANombreCellules);
  LRes.Ponderation = 0;
  LRes.Profondeur = 0;
  LRes.Avant = true;
  for (const TMatchParse& C : FMatchs) {
    const bool LPrendre = C.Distance < LRes.Distance || (LRes.Profondeur > 0 && LRes.Profondeur < C.Profondeur) ||
      (C.Distance == LRes.Distance && !LRes.Avant && !C.Avant) || (C.Distance != LRes.Distance && C.Ponderation > LRes.Ponderation);
    if (LPrendre)
      LRes = C;
  }
  return LRes;
}

namespace
{
std::string TexteDeRecherche(std::string_view ATexte) { return SupprimerAccents(MinusculesLocaleUtilisateur(ATexte)); }

// The date a partial typed date stands for: missing parts from the reference date (the first
// dated cell, else today); 0 when the parts make no date.
bool DateCible(const std::string& ATape, const std::vector<TypeInfosCell>& ACellules, TDateTime& ACible)
{
  uint16_t LAnnee = 0, LMois = 0, LJour = 0;
  if (!DecomposerDateSaisie(ATape, LAnnee, LMois, LJour))
    return false;
  // Today is taken without its time of day; the first cell holding a date above 0 replaces it.
  // With only day 15 typed and a first date of 12 March 2024, the target is 15 March 2024.
  TDateTime LReference = std::floor(UtcMsEnDateTime(MaintenantUtcMs(), false));
  for (const TypeInfosCell& LCellule : ACellules)
    if (LCellule.FDrawCell == dwDate && LCellule.FValue > 0) {
      LReference = LCellule.FValue;
      break;
    }
  const TDateDecomposee LRef = DecomposerDateTime(LReference);
  const int32_t LM = LMois == 0 ? LRef.Mois : LMois;
  const int32_t LA = LAnnee == 0 ? LRef.Annee : AnneeSaisieSurQuatreChiffres(LAnnee);
  if (!TryEncodeDate(LA, LM, LJour, ACible))
    ACible = 0;
  return true;
}

// The search text of a cell, from its cache (filled here when the list did not prepare it).
const std::string& TexteParseur(const TypeInfosCell& ACellule)
{
  ACellule.PreparerTexteParseur();
  return ACellule.FStringForParseur;
}

bool EstGenreValeur(TypeDrawCell AGenre) { return AGenre == dwNombre || AGenre == dwTime || AGenre == dwDuree || AGenre == dwValTexte; }
}  // namespace

TMatchParse ChercherValeurDansColonne(const std::string& ATexte, const std::vector<TypeInfosCell>& ACellules, TypeDrawCell ATypeCellule)
{
  std::string LTape = TexteDeRecherche(ATexte);
  // The limit counts characters while resize counts bytes, so it is converted first; cutting at a
  // raw byte count could split a UTF-8 character.
  LTape.resize(OctetDuCaractere(LTape, LongueurSaisieRecherche));
  TypeInfosCell LCelluleTapee;
  LCelluleTapee.CreateDepuisTexte(LTape);
  double LValeurTapee = LCelluleTapee.FValue;
  if (ATypeCellule == dwDate) {
    TDateTime LCible = 0;
    if (DateCible(LTape, ACellules, LCible))
      LValeurTapee = LCible;
  }
  const std::string LSuffixeTape = TexteDeRecherche(LCelluleTapee.FSuffix);

  TListeMatchs LMatchs;
  int32_t LDerniereDuGenre = -1;
  for (const TypeInfosCell& LCellule : ACellules) {
    const int32_t LIndex = LCellule.FCellPos.Y;
    // Remembers the fallback row. For numbers, times and durations only cells below the typed
    // value count: with 10, 20, 30 and 50 typed, it ends on the row of 30.
    if (LCellule.FDrawCell == LCelluleTapee.FDrawCell &&
        (!EstGenreValeur(LCelluleTapee.FDrawCell) || LCellule.FValue < LCelluleTapee.FValue))
      LDerniereDuGenre = LIndex;
    const double LValeur = LCellule.FValue;
    bool LArreter = false;
    switch (ATypeCellule) {
      case dwNombre:
      case dwTime:
      case dwDuree:
      case dwDate:
        // The scan ends at the first value that is not below the typed one: in 5, 10, 15, typing
        // 12 stops at 15 with a distance of 3.
        if (LValeur == LValeurTapee) {
          LMatchs.AjouterMatch(apValeur, 4, LIndex, LCellule.FDrawCell, 0, 0, false);
          LArreter = true;
        } else if (LValeur > LValeurTapee) {
          if (ATypeCellule == dwDate || LMatchs.Matchs().empty())
            LMatchs.AjouterMatch(apValeurPresque, 3, LIndex, LCellule.FDrawCell, LValeur - LValeurTapee, 0, true);
          LArreter = true;
        }
        break;
      case dwValTexte:
        if (LValeur > LValeurTapee) {
          if (LMatchs.Matchs().empty())
            LMatchs.AjouterMatch(apValeurTextePresque, 3, LIndex, LCellule.FDrawCell, LValeur - LValeurTapee, 0, true);
          LArreter = true;
        } else if (LValeur == LValeurTapee) {
          // With equal values the suffix decides. A suffix that merely differs leaves an
          // alphabetical candidate and the scan goes on, so a later cell with the same value can
          // still match better.
          if (LSuffixeTape.empty()) {
            LMatchs.AjouterMatch(apValeur, 4, LIndex, LCellule.FDrawCell, 0, 0, false);
            LArreter = true;
          } else
            LArreter = LMatchs.ComparerTexteMatch(LIndex, LCellule.FDrawCell, TexteDeRecherche(LCellule.FSuffix), LSuffixeTape, 4, true);
        }
        break;
      default: LArreter = LMatchs.ComparerTexteMatch(LIndex, LCellule.FDrawCell, TexteParseur(LCellule), LTape, 4, true); break;
    }
    if (LArreter)
      break;
  }

  // A next greater value weighs only 3, so a prefix is still sought. Typing 1 in 5, 10 first gives
  // 5; if the search text of the second cell starts with "1", that cell wins with distance 0.
  if (!LMatchs.AvecPonderation(4))
    for (const TypeInfosCell& LCellule : ACellules)
      if (LMatchs.ComparerTexteMatch(LCellule.FCellPos.Y, LCellule.FDrawCell, TexteParseur(LCellule), LTape, 4, false))
        break;

  if (LMatchs.Matchs().empty() && LDerniereDuGenre >= 0)
    LMatchs.AjouterMatch(apPire, 1, LDerniereDuGenre, LCelluleTapee.FDrawCell, static_cast<double>(ACellules.size()), 0, true);
  return LMatchs.Meilleur(ACellules.size());
}
