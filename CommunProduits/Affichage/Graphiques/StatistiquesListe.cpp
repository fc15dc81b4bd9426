/*
 * Turns a copied selection of cells into two results: a table of the numeric cells, and coloured
 * groups ordered by weight. SetCells stores the cells and runs ComputeStats, which fills the
 * table, aggregates it with ComputeFuncResult to learn how far numbers, dates and times spread,
 * and picks from that how finely to label. Each cell then gets a label from LibelleCellule, and
 * cells with the same label form a group. The results are members cleared and refilled in place,
 * so the pointers given out by the accessors stay valid from one computation to the next.
 */
#include "CommunProduits/Affichage/Graphiques/StatistiquesListe.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "CommunProduits/Affichage/Graphiques/ComparaisonDoubles.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "Plateforme/Systeme/Format.h"

const std::array<TColor, 10> StatsColors = {0xC0DCC0, 0xFF6666, 0x66FFFF, 0x9966FF, 0x33CC99,
                                            0xFF9966, 0x66CCFF, 0xFFCC66, 0x6699FF, 0xFFFF66};

namespace
{
// Beyond this many distinct texts a text column groups by first characters; counting further
// would change nothing.
constexpr int32_t MaxTextesDistincts = 30;
// Both this limit and the ratio below must be exceeded before numbers are cut into intervals.
constexpr int32_t MaxNombresDistincts = 30;
constexpr double RatioNombresDistincts = 0.5;
constexpr int32_t MaxIntervalles = 10;

const char* const TexteVide = "<vide>";

int32_t ComparerValeurs(double A, double B) { return ComparerDoublesTolerant(A, B); }

TypeInfosCell CelluleNombre(double AValeur, int32_t ADecimales)
{
  TypeInfosCell LCellule;
  LCellule.CreateNombre(AValeur, ADecimales, azDefaut, false);
  return LCellule;
}

// The first character of a text, whole even when it takes several bytes.
std::string PremierCaractere(const std::string& ATexte)
{
  if (ATexte.empty())
    return {};
  // The lead byte of a UTF-8 sequence tells its length: "é" starts with 0xC3, which lies between
  // 0xC0 and 0xE0, so two bytes are kept. A text cut in the middle of a sequence gives the bytes
  // it has.
  const auto LOctet = static_cast<unsigned char>(ATexte[0]);
  size_t LLongueur = 1;
  if (LOctet >= 0xF0)
    LLongueur = 4;
  else if (LOctet >= 0xE0)
    LLongueur = 3;
  else if (LOctet >= 0xC0)
    LLongueur = 2;
  return ATexte.substr(0, std::min(LLongueur, ATexte.size()));
}

enum TModeDate { mdJour, mdMois, mdAnnee };
enum TModeHeure { mhSeconde, mhMinute, mhHeure };

// How the cells of this computation are labelled.
struct TModesGroupement
{
  // At 0 each number is labelled with its own text. The other modes likewise start at their
  // finest, and ComputeStats only coarsens them.
  double Intervalle = 0;
  TModeDate ModeDate = mdJour;
  TModeHeure ModeHeure = mhSeconde;
  bool TextesParInitiale = false;
};

// May return an empty string; ComputeStats then substitutes the label of the empty group.
std::string LibelleCellule(const TypeInfosCell& ACellule, const TModesGroupement& AModes)
{
  switch (ACellule.FDrawCell) {
    case dwTexte: {
      const std::string LTexte = ACellule.ToString(iceStat);
      return AModes.TextesParInitiale ? PremierCaractere(LTexte) : LTexte;
    }
    case dwNombre:
    case dwValTexte: {
      const double LNombre = ACellule.GetStatDouble();
      // A number that is not one keeps its text, as without an interval.
      if (AModes.Intervalle > 0 && std::isfinite(LNombre)) {
        // + 0.0 turns the -0 of a small negative number into the group of 0.
        const double k = std::trunc(LNombre / AModes.Intervalle) + 0.0;
        // With an interval of 10, 37.5 gives k = 3 and the label "30.0 < X < 40.0", while 40 gives
        // k = 4 and belongs to the next group.
        return Format("%.1f < X < %.1f", {k * AModes.Intervalle, (k + 1) * AModes.Intervalle});
      }
      return ACellule.ToString(iceStat);
    }
    case dwDate: {
      const double LNombre = ACellule.GetStatDouble();
      // Written as a negation so that NaN leaves here too, along with zero and negative values,
      // instead of reaching the date breakdown.
      if (!(LNombre > 0))
        return {};
      const TDateDecomposee LDate = DecomposerDateTime(LNombre);
      switch (AModes.ModeDate) {
        case mdAnnee: return std::to_string(LDate.Annee);
        // Months count from 1 and the names from 0: March, month 3, reads slot 2.
        case mdMois: return FormatSettingsParDefaut().ShortMonthNames[static_cast<size_t>(LDate.Mois - 1)];
        case mdJour: return std::to_string(LDate.Jour);
      }
      return {};
    }
    case dwTime: {
      const TDateDecomposee LHeure = DecomposerDateTime(ACellule.GetStatDouble());
      switch (AModes.ModeHeure) {
        case mhHeure: return std::to_string(LHeure.Heure);
        case mhMinute: return std::to_string(LHeure.Minute);
        case mhSeconde: return std::to_string(LHeure.Seconde);
      }
      return {};
    }
    case dwCoche: return ACellule.EstCoche() ? "X" : "";
    default: return ACellule.ToString(iceStat);
  }
}
}  // namespace

// This test decides which cells become table rows and which kinds ComputeFuncResult accepts. A
// kind accepted here without a case in that function's switch still gets a minimum, maximum and
// count, but its sum and average stay 0.
bool EstTypeStatistique(TypeDrawCell AType)
{
  switch (AType) {
    case dwNombre:
    case dwCurrency:
    case dwDate:
    case dwPeriode:
    case dwTime:
    case dwDuree:
    case dwCoche:
    case dwValTexte:
    case dwNote:
    case dwNoteBareme:
    case dwCoeff:
    case dwBareme:
    case dwBonus: return true;
    default: return false;
  }
}

bool EstTypeTexte(TypeDrawCell AType) { return AType == dwTexte || AType == dwTel || AType == dwMail || AType == dwLink; }

bool EstTypeHoraire(TypeDrawCell AType) { return AType == dwTime || AType == dwDuree; }

bool EstTypeCumule(TypeDrawCell AType) { return AType == dwNombre || AType == dwValTexte; }

// ---- TXiStatsData ------------------------------------------------------------------------------

TXiStatsData::TXiStatsData() { DefinirChamps("", "", "", "", "FChampTri", ""); }

// Compares the stored cells themselves, not the copies of kind, column and level kept beside them
// in the row. Kinds rank by their position in the enumeration.
int32_t TXiStatsData::ComparerLignesT(const TLigneData& A, const TLigneData& B)
{
  auto LComparer = [](int32_t X, int32_t Y) { return X < Y ? -1 : (X > Y ? 1 : 0); };
  if (int32_t LRes = LComparer(static_cast<int32_t>(A.FValue.FDrawCell), static_cast<int32_t>(B.FValue.FDrawCell)))
    return LRes;
  if (int32_t LRes = LComparer(A.FValue.FCellPos.X, B.FValue.FCellPos.X))
    return LRes;
  return LComparer(A.FValue.Level, B.FValue.Level);
}

// The counters must go with the rows: ComputeStats relies on them to know which kinds are present.
void TXiStatsData::Vider()
{
  FTypeCounts = {};
  TXiTableAffListe<TLigneData>::Vider();
}

// ---- ComputeFuncResult ---------------------------------------------------------------------------

bool ComputeFuncResult(TXiStatsData* AData, TypeDrawCell AKind, int32_t AColumn, int32_t ALevel, TFuncResult& AResult)
{
  // Filled before any exit, so a caller that gets false still holds five readable cells.
  for (TypeInfosCell& LCellule : AResult)
    LCellule = CelluleNombre(0, 0);
  if (!EstTypeStatistique(AKind) || !AData)
    return false;

  const bool LHoraire = EstTypeHoraire(AKind);
  double LSomme = 0;
  int64_t LHeures = 0;
  int64_t LMinutes = 0;
  int32_t n = 0;
  const TypeInfosCell* LDerniere = nullptr;
  const TypeInfosCell* LMin = nullptr;
  const TypeInfosCell* LMax = nullptr;
  for (auto it = AData->Iterateur(); it.Suivant();) {
    const TypeInfosCell& LCellule = it.Courant->FValue;
    if (LCellule.FDrawCell != AKind || (AColumn >= 0 && LCellule.FCellPos.X != AColumn) || (ALevel >= 0 && LCellule.Level != ALevel))
      continue;
    // The last matching row lends its suffix, format or scale to the results, even if its own
    // number is NaN and is left out of them.
    LDerniere = &LCellule;
    const double v = LCellule.GetStatDouble();
    // One NaN would spoil the sum, and as the first value it would remain the minimum and maximum,
    // since every comparison with it is false.
    if (std::isnan(v))
      continue;
    if (LHoraire) {
      const double LJours = std::trunc(v);
      LSomme += LJours;
      const TDateDecomposee LHeure = DecomposerDateTime(v - LJours);
      LHeures += LHeure.Heure;
      LMinutes += LHeure.Minute;
    } else
      LSomme += v;
    // The strict comparisons keep the first of several equal cells, here and for the maximum.
    if (!LMin || v < LMin->GetStatDouble())
      LMin = &LCellule;
    if (!LMax || v > LMax->GetStatDouble())
      LMax = &LCellule;
    ++n;
  }
  // Past this point LMin, LMax and LDerniere are set and the division by n is defined.
  if (n == 0)
    return false;
  // Values of 1.5 and 0.75 days leave 1 whole day and 12 + 18 = 30 hours, so the sum is 1 + 30 /
  // 24 = 2.25 days.
  if (LHoraire)
    LSomme += static_cast<double>(LHeures) / 24.0 + static_cast<double>(LMinutes) / 1440.0;

  AResult[ftCnt] = CelluleNombre(n, 0);
  AResult[ftMin] = *LMin;
  AResult[ftMax] = *LMax;
  const double a = LSomme / n;
  TypeInfosCell& LSum = AResult[ftSum];
  TypeInfosCell& LAvg = AResult[ftAvg];
  switch (AKind) {
    case dwNombre:
      LSum.CreateNombre(LSomme, 2, azDefaut, false);
      LAvg.CreateNombre(a, 2, azDefaut, false);
      break;
    case dwCurrency:
      LSum.CreateMonetaire(LSomme, 0, LDerniere->FSuffix, false);
      LAvg.CreateMonetaire(a, 0, LDerniere->FSuffix, false);
      break;
    // Adding dates has no meaning, so the sum is a date of value 0; the average is a real one,
    // 45000 and 45002 giving 45001. Times of day are treated the same way below.
    case dwDate:
      LSum.CreateDate(0, TypeDateTimeFormat{dfAnnee4Digits}, 0);
      LAvg.CreateDate(a, LDerniere->FDateFormat, 0);
      break;
    case dwTime:
      LSum.CreateTime(0);
      LAvg.CreateTime(a);
      break;
    case dwDuree:
      if (LDerniere->FAvecFormatDuree)
        LSum.CreateDureeAvecFormat(LSomme, LDerniere->FIOutilDuree, LDerniere->FFormatDuree, azDefaut);
      else
        LSum.CreateDuree(LSomme, LDerniere->FIOutilDuree, azDefaut);
      LAvg.CreateDuree(a, LDerniere->FIOutilDuree, azDefaut);
      break;
    // The sum repeats the number of rows, and the average keeps the 0 set at the start.
    case dwCoche: LSum = CelluleNombre(n, 0); break;
    case dwValTexte:
      LSum.CreateValTexte(LSomme, LDerniere->FSuffix, "", 2, azDefaut);
      LAvg.CreateValTexte(a, LDerniere->FSuffix, "", 2, azDefaut);
      break;
    case dwNote:
      LSum.CreateNote(nullptr, LSomme, true, false, true, false);
      LAvg.CreateNote(nullptr, a, true, false, true, false);
      break;
    case dwNoteBareme: {
      // The last row's scale serves for the whole set. Two notes adding up to 30 on a scale of 20
      // average 30 / 20 / 2 = 0.75, a share of the scale.
      const TypeNote LBareme = LDerniere->FBareme;
      LSum.CreateNoteBareme(nullptr, LSomme, LBareme);
      // A note without a scale averages as it stands.
      LAvg.CreateNoteBareme(nullptr, LBareme != 0 ? LSomme / LBareme / n : a, LBareme);
      break;
    }
    case dwCoeff:
      LSum.CreateCoefficient(nullptr, LSomme, true);
      LAvg.CreateCoefficient(nullptr, a, true);
      break;
    case dwBareme:
      LSum.CreateBareme(nullptr, LSomme, true);
      LAvg.CreateBareme(nullptr, a, true);
      break;
    case dwBonus:
      LSum.CreateBonus(nullptr, LSomme);
      LAvg.CreateBonus(nullptr, a);
      break;
    default: break;
  }
  return true;
}

// ---- TDoubleComparer -------------------------------------------------------------------------------

TDoubleComparer* TDoubleComparer::CreateDico(const TypeDico* ADico)
{
  // Only the address is kept, so the dictionary must outlive the comparer.
  auto* LComparateur = Creer<TDoubleComparer>();
  LComparateur->FDico = ADico;
  return LComparateur;
}

int32_t TDoubleComparer::Compare(const std::string& ALeft, const std::string& ARight) const
{
  // The right label's weight is passed first, which reverses the order and puts the heavier group
  // ahead. Both labels must be in the dictionary, as at() throws on an unknown one.
  return ComparerValeurs(FDico->at(ARight).FValue, FDico->at(ALeft).FValue);
}

// ---- TGenStatsObject ---------------------------------------------------------------------------------

TGenStatsObject::TGenStatsObject()
{
  FStatsData = Creer<TXiStatsData>();
  FGardeStatsData = IPtr<IAvecConteneur>(FStatsData);
}

TGenStatsObject::~TGenStatsObject() = default;

void TGenStatsObject::SetCells(int32_t ALevel, const std::vector<TypeInfosCell>* ACells)
{
  FLevel = ALevel;
  if (!ACells)
    return;
  // The copy frees the results from the caller's vector, and assigning into the member keeps the
  // address that GetCells gives out.
  FCells = *ACells;
  ComputeStats();
}

void TGenStatsObject::ClearCells()
{
  // The group positions index FCells, so the two are emptied together.
  FGroupCells.clear();
  FCells.clear();
}

void TGenStatsObject::ComputeStats()
{
  // Emptied before the early return, so that an empty selection leaves no results of the previous
  // one.
  FGroupCells.clear();
  FGroupedValues.clear();
  FStatsData->Vider();
  if (FCells.empty())
    return;

  // Rows of every level enter the table, whatever FLevel is; the level is filtered later, when
  // ComputeFuncResult is called.
  for (const TypeInfosCell& LCellule : FCells) {
    if (!EstTypeStatistique(LCellule.FDrawCell))
      continue;
    TLigneData LLigne;
    LLigne.FColonne = LCellule.FCellPos.X;
    LLigne.FLevel = LCellule.Level;
    LLigne.FType = LCellule.FDrawCell;
    // The conversion is applied to the row's copy, so the cells in FCells keep their original form
    // for the labels.
    LLigne.FValue = LCellule;
    LLigne.FValue.ConvertToStat();
    (void)FStatsData->Ajouter(LLigne);
    ++FStatsData->FTypeCounts[LCellule.FDrawCell];
  }
  FStatsData->Retrier();

  auto LDuNiveau = [this](const TypeInfosCell& ACellule) { return FLevel < 0 || ACellule.Level == FLevel; };
  // The numbers are gathered, then the set is built with one sort: inserting them one by one
  // moves the set's tail each time, which a large selection of distinct numbers makes quadratic.
  std::vector<double> LTousNombres;
  TypeEnsemble<std::string> LTextes;
  for (const TypeInfosCell& LCellule : FCells) {
    if (!LDuNiveau(LCellule))
      continue;
    if (EstTypeStatistique(LCellule.FDrawCell))
      LTousNombres.push_back(LCellule.GetStatDouble());
    else if (EstTypeTexte(LCellule.FDrawCell) && LTextes.Count() < MaxTextesDistincts)
      LTextes.Inclure(LCellule.ToString(iceStat));
  }

  const TypeEnsemble<double> LNombres = TypeEnsemble<double>::CreateDepuisTableau(std::span<const double>(LTousNombres));
  TModesGroupement LModes;
  // Gathering stops at the limit, hence >= and not >: 29 distinct texts keep their full labels, 30
  // or more are grouped by first character.
  LModes.TextesParInitiale = LTextes.Count() >= MaxTextesDistincts;
  for (int32_t k = TBornesEnumeration<TypeDrawCell>::Min; k <= TBornesEnumeration<TypeDrawCell>::Max; ++k) {
    const auto LType = static_cast<TypeDrawCell>(k);
    if (FStatsData->FTypeCounts[LType] <= 0)
      continue;
    TFuncResult R;
    switch (LType) {
      case dwNombre:
      case dwValTexte:
        // 100 numbers from 0 to 200 with 60 distinct values pass both tests, 60 > 30 and 60 / 100
        // > 0.5, and give intervals of 200 / 10 = 20. With the same 60 values over 200 cells the
        // ratio is 0.3 and each number keeps its own label. As more than 30 distinct values are
        // required, the divisor here is 10.
        if (ComputeFuncResult(FStatsData, LType, -1, FLevel, R) && LNombres.Count() > MaxNombresDistincts &&
            static_cast<double>(LNombres.Count()) / R[ftCnt].GetStatDouble() > RatioNombresDistincts)
          LModes.Intervalle = (R[ftMax].GetStatDouble() - R[ftMin].GetStatDouble()) / std::min(LNombres.Count(), MaxIntervalles);
        break;
      case dwDate:
        if (ComputeFuncResult(FStatsData, LType, -1, FLevel, R)) {
          const TDateDecomposee LMin = DecomposerDateTime(R[ftMin].GetStatDouble());
          const TDateDecomposee LMax = DecomposerDateTime(R[ftMax].GetStatDouble());
          const int32_t LAnnees = LMax.Annee - LMin.Annee;
          // 2020 to 2023 is labelled by year. Within a smaller span, January to May gives 5 - 1 -
          // 1 = 3 and is labelled by month, while January to April gives 2 and stays by day.
          if (LAnnees > 2)
            LModes.ModeDate = mdAnnee;
          else if (LAnnees * 12 + LMax.Mois - LMin.Mois - 1 > 2)
            LModes.ModeDate = mdMois;
        }
        break;
      case dwTime:
        if (ComputeFuncResult(FStatsData, LType, -1, FLevel, R)) {
          const TDateDecomposee LMin = DecomposerDateTime(R[ftMin].GetStatDouble());
          const TDateDecomposee LMax = DecomposerDateTime(R[ftMax].GetStatDouble());
          // 8:00 to 11:30 spans three hours and is labelled by hour; 8:10 to 8:14 is labelled by
          // minute.
          if (LMax.Heure - LMin.Heure > 2)
            LModes.ModeHeure = mhHeure;
          else if (LMax.Minute - LMin.Minute > 2)
            LModes.ModeHeure = mhMinute;
        }
        break;
      case dwDuree: LModes.ModeHeure = mhHeure; break;
      default: break;
    }
  }

  TDoubleComparer::TypeDico LGroupes;
  // Keeps the labels in order of first appearance, which the unordered dictionary cannot give.
  std::vector<std::string> LLibelles;
  for (int32_t j = 0; j < static_cast<int32_t>(FCells.size()); ++j) {
    const TypeInfosCell& LCellule = FCells[static_cast<size_t>(j)];
    // Skipped cells still use up their position: j must remain an index into FCells for those who
    // read the groups.
    if (!LDuNiveau(LCellule) || LCellule.FDrawCell == dwHtml)
      continue;
    std::string LLibelle = LibelleCellule(LCellule, LModes);
    // Empty texts, unticked boxes and dates not above zero all end up in this one group.
    if (LLibelle.empty())
      LLibelle = TexteVide;
    // Three ticked boxes make a group "X" of weight 3, whereas two numbers 5 that share a label
    // make a group of weight 10.
    double LPoids = 1;
    if (EstTypeCumule(LCellule.FDrawCell)) {
      // A number that is not one weighs nothing: it would spoil its group's weight and the order.
      LPoids = LCellule.GetStatDouble();
      if (std::isnan(LPoids))
        LPoids = 0;
    }
    // Inserts only when the label is new, so the caption and kind come from the group's first cell
    // and later cells add nothing but weight.
    auto [it, LNouveau] = LGroupes.try_emplace(LLibelle);
    if (LNouveau) {
      it->second.FCaption = LLibelle;
      it->second.FValue = LPoids;
      it->second.FType = LCellule.FDrawCell;
      LLibelles.push_back(LLibelle);
    } else
      it->second.FValue += LPoids;
    FGroupCells[LLibelle].Inclure(j);
  }

  TDoubleComparer* LComparateur = TDoubleComparer::CreateDico(&LGroupes);
  // Holds the comparer until the function ends; LGroupes, declared earlier, is destroyed after it.
  IPtr<IAvecConteneur> LGarde(LComparateur);
  // A stable sort leaves groups of equal weight in order of first appearance, so the same
  // selection gives the same order and colours.
  std::stable_sort(LLibelles.begin(), LLibelles.end(),
                   [LComparateur](const std::string& A, const std::string& B) { return LComparateur->Compare(A, B) < 0; });
  FGroupedValues.reserve(LLibelles.size());
  for (size_t j = 0; j < LLibelles.size(); ++j) {
    TGroupedValues LGroupe = LGroupes.at(LLibelles[j]);
    // Colours follow the rank after sorting: the heaviest group takes the first one, and the
    // eleventh starts the palette again.
    LGroupe.FColor = StatsColors[j % StatsColors.size()];
    FGroupedValues.push_back(std::move(LGroupe));
  }
}
