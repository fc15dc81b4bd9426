/*
 * Reads a table into rows of typed cells and arranges them for display as a sorted, grouped and
 * filtered tree. TTableXiData::Charger takes the source's values in one flat list, cuts it into
 * rows and gives each cell both its value and its text. TAffichageTableXi adds group rows to the
 * same table, linked to their children by FNumeroPere, and compares rows for the sort. TInfoColXi
 * draws one cell index of those rows in a grid column. The cell's TypeAff decides throughout which
 * member holds the value, so loading, comparing and drawing must agree on it.
 */
#include "CommunProduits/Affichage/Debogage/VnXiTableOverview.h"

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <map>

#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/DateFormat.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "Plateforme/Systeme/Format.h"
#include "CommunProduits/Fondation/Generics.Commun.h"
#include "CommunProduits/Xi/DbgXi.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"

// An index outside the row gives an error text rather than failing. A group row has no cells, so
// it gives that text for every index.
std::string TypeLigneTable::GetStrChamp(int32_t AIndex) const
{
  if (AIndex < 0 || AIndex >= Champs.Count())
    return VnXiTableOverview_RS_ErreurChamp.Texte();
  return Champs[AIndex].Champ;
}

bool TypeLigneTable::GetRefInvalide(int32_t AIndex) const { return AIndex >= 0 && AIndex < Champs.Count() && Champs[AIndex].RefInvalide; }

// Chooses how a field is stored, compared and drawn, from the kind of its type and then, where one
// kind covers several uses, from the type's name. "Cardinal" and "TColor" are both tkInteger but
// become sUInt and sColor. Kinds not listed become sOther and are shown by their text alone.
TypeAffichable TypeAffichableDe(const TInfoChamp* AChamp)
{
  // No field means the article number's column, which holds an unsigned number.
  if (!AChamp)
    return sUInt;
  const TTypeInfo* LType = AChamp->GetTypeInfo();
  if (!LType)
    return sOther;
  const std::string& LNom = LType->Nom;
  switch (LType->Kind) {
    case tkInteger: return LNom == "Cardinal" ? sUInt : (LNom == "TColor" ? sColor : sInt);
    case tkInt64: return LNom == "UInt64" ? sUInt64 : sInt64;
    case tkFloat:
      if (LNom == "TDate" || LNom == "TDateTime")
        return sDate;
      if (LNom == "TTime")
        return sTime;
      return LNom == "TypeDuree" ? sDuree : sFloat;
    case tkChar:
    case tkString:
    case tkWChar:
    case tkLString:
    case tkWString:
    case tkUString: return sString;
    case tkDynArray: return sDynArray;
    case tkClassRef:
    case tkPointer: return sPointer;
    default: return sOther;
  }
}

namespace
{
// Reads the value straight from its address, and gives 0 when it is empty or not a float. A single
// takes four bytes, so it must be read as a float before it is widened.
double ValeurFlottante(const TValue& AValeur)
{
  const void* LAdresse = AValeur.Adresse();
  if (!LAdresse || AValeur.Kind() != tkFloat)
    return 0;
  return AValeur.TypeInfo()->FloatType == ftSingle ? *static_cast<const float*>(LAdresse) : *static_cast<const double*>(LAdresse);
}

// Tries the ordinal conversion first, then reads pointers, class references and 64-bit integers
// from their address. Whatever remains gives 0.
int64_t ValeurEntiere(const TValue& AValeur)
{
  int64_t LOrdinal = 0;
  if (AValeur.TryAsOrdinal(LOrdinal))
    return LOrdinal;
  const void* LAdresse = AValeur.Adresse();
  if (LAdresse && (AValeur.Kind() == tkPointer || AValeur.Kind() == tkClassRef))
    return static_cast<int64_t>(reinterpret_cast<uintptr_t>(*static_cast<void* const*>(LAdresse)));
  if (LAdresse && AValeur.Kind() == tkInt64)
    return *static_cast<const int64_t*>(LAdresse);
  return 0;
}

// The value's text is taken, not copied: the loading reads each value once.
TChampInfo CelluleDe(TValueAffichable& AValeur, TypeAffichable AType)
{
  TChampInfo LCellule;
  LCellule.TypeAff = AType;
  // Each kind fills one member, and ComparerCellules and RemplirCellule read that same member
  // back. A new kind has to be added in all three places. Dates, times, durations and floats fall
  // to the default and share Value.
  switch (AType) {
    case sColor:
    case sInt: LCellule.IntValue = static_cast<int32_t>(ValeurEntiere(AValeur.Value)); break;
    case sInt64:
    case sPointer: LCellule.Int64Value = ValeurEntiere(AValeur.Value); break;
    case sUInt: LCellule.UIntValue = static_cast<uint32_t>(ValeurEntiere(AValeur.Value)); break;
    case sUInt64: LCellule.UInt64Value = static_cast<uint64_t>(ValeurEntiere(AValeur.Value)); break;
    case sString:
    case sDynArray:
    case sOther: LCellule.Champ = std::move(AValeur.AsString); break;
    default: LCellule.Value = ValeurFlottante(AValeur.Value);
  }
  return LCellule;
}

// The format must expect an unsigned long long, which is what the parameter converts each argument
// to. The longest use, "$" with 16 hexadecimal digits, fits well within the 32 characters.
std::string Formater(const char* AFormat, unsigned long long AValeur)
{
  char LTampon[32];
  std::snprintf(LTampon, sizeof(LTampon), AFormat, AValeur);
  return LTampon;
}

// A number of the integer kinds, as the cell constructors take it.
double ValeurNumerique(const TChampInfo& AChamp)
{
  switch (AChamp.TypeAff) {
    case sInt: return AChamp.IntValue;
    case sUInt: return AChamp.UIntValue;
    case sInt64: return static_cast<double>(AChamp.Int64Value);
    default: return static_cast<double>(AChamp.UInt64Value);
  }
}

template <class T>
int32_t Signe(const T& A, const T& B)
{
  return A < B ? -1 : (B < A ? 1 : 0);
}

// A NaN is neither below nor above any number, so it would compare equal to all of them and upset
// the sort. It is ranked as 0 instead.
double SansNaN(double AValeur) { return std::isnan(AValeur) ? 0 : AValeur; }

// "#%.6x": at least six lowercase hexadecimal digits.
std::string CodeCouleur(uint32_t ACouleur)
{
  char LTampon[12];
  char* LFin = LTampon + sizeof(LTampon);
  char* p = LFin;
  // Digits are written backwards from the end of the buffer, at least six and more while bits
  // remain. 255 gives f, f and four zeros, so "#0000ff"; a full 32-bit value needs eight digits
  // and still fits with the "#".
  for (int n = 0; n < 6 || ACouleur != 0; ++n, ACouleur >>= 4)
    *--p = "0123456789abcdef"[ACouleur & 0xF];
  *--p = '#';
  return std::string(p, LFin);
}

// What the texts of the cells share through one loading: the locale's date pattern, read once.
struct TFormatsTextes
{
  const TFormatSettings& Reglages = FormatSettingsParDefaut();
  const std::string ModeleDate = CalculerFormatsDate(Reglages).Affichage;
};

// A cell's text as its list cell would give it (RemplirCellule, then the cell's text), written
// straight for the kinds a table holds most: whole numbers within the digits the number format
// keeps, dates (with four-digit years, and the time unless at midnight) and colours. False for
// the others, which go through the list cell.
bool TexteDirect(const TChampInfo& AChamp, const TFormatsTextes& AFormats, std::string& ATexte)
{
  constexpr double LExact = 1e15;
  switch (AChamp.TypeAff) {
    case sInt:
    case sUInt:
    case sInt64:
    case sUInt64: {
      const double LValeur = ValeurNumerique(AChamp);
      // From this size on, the number is left to the list cell, so both ways give the same text.
      if (!(std::fabs(LValeur) < LExact))
        return false;
      ATexte = std::to_string(static_cast<int64_t>(LValeur));
      return true;
    }
    case sDate: {
      ATexte.clear();
      // A date of zero or less has an empty text. The result is still true, so that the list cell
      // is not asked for another one.
      if (!(AChamp.Value > 0))
        return true;
      const double LFraction = AChamp.Value - std::floor(AChamp.Value);
      std::string LTexte = FormatDateTime(AFormats.ModeleDate, AChamp.Value, AFormats.Reglages);
      // The same threshold as in RemplirCellule decides whether the time is shown. They have to
      // change together, or the stored text would differ from the drawn cell.
      if (!(std::fabs(LFraction) < 1.1574074074074074e-8))
        LTexte = Format(
          "%s %s %s",
          {LTexte, DateFormat_RS_ALHeure.Texte(), HeureEnChaineInvariante(AChamp.Value, {dfAnnee4Digits, dfAvecHeures, dfAvecSecondes})});
      ATexte = std::string(Trim(LTexte));
      return true;
    }
    case sColor: ATexte = CodeCouleur(static_cast<uint32_t>(AChamp.IntValue)); return true;
    default: return false;
  }
}
}  // namespace

// ---- TTableXiData

void TTableXiData::Progresser(const std::string& ATexte, int32_t APosition, int32_t ATotal)
{
  if (FOnProgress)
    FOnProgress(ATexte, APosition, ATotal);
}

// Loads the source in three steps: the values of all articles, the kind of each column, then the
// rows with their texts. A null or empty source adds no rows, and the table is sorted in every
// case.
void TTableXiData::Charger(TCustomXi* ATable)
{
  FSource = ATable;
  if (ATable && ATable->NombreArticles() > 0) {
    try {
      int32_t LTotal = ATable->NombreArticles();
      Progresser(VnXiTableOverview_RS_Serialisation.Texte(), 0, LTotal);
      TTableauCardinaux LNumeros = ATable->ListeNumeros();
      std::span<const uint32_t> LSpan(LNumeros.Elements());
      // The result is flat, one article after another: the value of column p in row i is at i *
      // LColonnes + p.
      std::vector<TValueAffichable> LValeurs = TDbgXi::ValeursAffichables(ATable, LSpan, static_cast<int32_t>(LSpan.size()) - 1);
      std::vector<std::string> LDescriptions = TDbgXi::DescriptionChamps(ATable);
      std::vector<TypeAffichable> LTypes;
      for (size_t p = 0; p < LDescriptions.size(); ++p) {
        std::string LNom = LDescriptions[p].substr(0, LDescriptions[p].find(' '));
        // Column 0 is the article number, which has no field to look up, so its kind is set by
        // hand.
        LTypes.push_back(p == 0 ? sUInt : TypeAffichableDe(GetInfoChamp(ATable->InfosChamps(), LNom)));
      }
      Progresser(VnXiTableOverview_RS_Decoupage.Texte(), 0, LTotal);
      size_t LColonnes = LTypes.size();
      TypeInfosCell LCell;  // each cell form starts it afresh
      const TFormatsTextes LFormats;
      // Only complete rows are read. With 3 columns and 7 values, rows 0 and 1 use six of them and
      // row 2 would need nine, so the loop stops. Without columns nothing is read.
      for (size_t i = 0; LColonnes > 0 && (i + 1) * LColonnes <= LValeurs.size(); ++i) {
        TypeLigneTable LLigne;
        for (size_t p = 0; p < LColonnes; ++p) {
          // This moves the text out of LValeurs, so the entry must not be read again afterwards.
          TChampInfo LCellule = CelluleDe(LValeurs[i * LColonnes + p], LTypes[p]);
          // The number is kept twice: FNumeroDistant for finding the source article, and as text
          // in cell 0 for display.
          if (p == 0) {
            LLigne.FNumeroDistant = LCellule.UIntValue;
            // The quick way is tried first, then the list cell. A kind that neither can write
            // keeps its empty text.
            LCellule.Champ = std::to_string(LCellule.UIntValue);
          } else if (LCellule.Champ.empty() && !TexteDirect(LCellule, LFormats, LCellule.Champ) && RemplirCellule(LCellule, LCell))
            LCellule.Champ = LCell.ToString(iceDefault);
          LLigne.Champs.Ajouter(LCellule);
        }
        Ajouter(LLigne);
        if (FOnProgress)
          FOnProgress("", static_cast<int32_t>(i + 1), LTotal);
      }
    } catch (...) {
      // The rows read so far stay: a developer aid shows what it could read.
    }
    // Sent after a failure too, so that whoever shows the progress is told that it has ended.
    Progresser("", -1, 0);
  }
  Retrier();
}

// Turns a value into a list cell according to its kind. False means that the kind has no form of
// its own, as with dynamic arrays, and the caller then uses the raw text in Champ. Loading and
// drawing both come through here.
bool TTableXiData::RemplirCellule(const TChampInfo& AChamp, TypeInfosCell& ACell)
{
  switch (AChamp.TypeAff) {
    case sDate: {
      double LFraction = AChamp.Value - std::floor(AChamp.Value);
      // A fraction of a day this small counts as midnight, and only the date is shown.
      if (std::fabs(LFraction) < 1.1574074074074074e-8)
        ACell.CreateDate(AChamp.Value, {dfAnnee4Digits}, 0);
      else
        ACell.CreateDate(AChamp.Value, {dfAnnee4Digits, dfAvecHeures, dfAvecSecondes}, 0);
      return true;
    }
    case sTime: ACell.CreateTime(AChamp.Value); return true;
    case sDuree: ACell.CreateDuree(AChamp.Value, nullptr, azDefaut); return true;
    case sColor:
      // A swatch filled with the colour, followed by its hexadecimal code.
      ACell.CreateShapeText(
        TShapeInfos::CreateFull(csFixedRect, "", TCtrlColors::CreateMulti(clBlack, AChamp.IntValue, clBlack, AChamp.IntValue), "", pFin),
        taLeftJustify, taVerticalCenter, Formater("#%.6llx", static_cast<uint32_t>(AChamp.IntValue)), taLeftJustify);
      return true;
    case sFloat: ACell.CreateNombre(AChamp.Value, 2, azDefaut, false); return true;
    case sInt:
    case sUInt:
    case sInt64:
    case sUInt64: ACell.CreateNombre(ValeurNumerique(AChamp), 0, azDefaut, false); return true;
    case sPointer:
      ACell.CreateValTexte(static_cast<double>(AChamp.Int64Value), "", Formater("$%llx", static_cast<uint64_t>(AChamp.Int64Value)), 0,
                           azDefaut);
      return true;
    case sString: ACell.CreateStd(AChamp.Champ, taLeftJustify, ""); return true;
    default: return false;
  }
}

// Reads data rows only and returns false for a group row, although ALigne has been filled by then.
// Code that must handle groups calls Lire or TrouverArticle instead.
bool TTableXiData::GetLigne(uint32_t ANumero, TypeLigneTable& ALigne) { return Lire(ANumero, ALigne) && !ALigne.FEstUnPere; }

// Adds the filter to the base class's own conditions. MarquerFiltre skips group rows, so a filter
// does not hide a group by itself, even when it hides all its children.
bool TTableXiData::EstLigneAffichee(uint32_t ANumero)
{
  if (!TXiTableAffListe<TypeLigneTable>::EstLigneAffichee(ANumero))
    return false;
  TypeLigneTable* LLigne = nullptr;
  return TrouverArticle(ANumero, LLigne) && !LLigne->FFiltre;
}

// ---- TAffichageTableXi

void TAffichageTableXi::Charger(TCustomXi* ATable)
{
  Vider();
  // Emptying the table removes the group rows too, so the list of grouped fields has to go with
  // them. The sort column is reset before loading, because the sort at the end of loading reads
  // it.
  FGroupBy.clear();
  FColonneTri = 0;
  TTableXiData::Charger(ATable);
  RafraichirClassementAffichage();
}

// Follows the kind of A and assumes that B has the same one, which holds for two cells of one
// column. Texts are compared by the user's locale.
int32_t TAffichageTableXi::ComparerCellules(const TChampInfo& A, const TChampInfo& B)
{
  switch (A.TypeAff) {
    case sColor:
    case sInt: return Signe(A.IntValue, B.IntValue);
    case sInt64:
    case sPointer: return Signe(A.Int64Value, B.Int64Value);
    case sUInt: return Signe(A.UIntValue, B.UIntValue);
    case sUInt64: return Signe(A.UInt64Value, B.UInt64Value);
    case sString:
    case sDynArray:
    case sOther: return CompareStringUtilisateur(A.Champ, B.Champ);
    default: return Signe(SansNaN(A.Value), SansNaN(B.Value));
  }
}

int32_t TAffichageTableXi::ComparerLignesT(const TypeLigneTable& A, const TypeLigneTable& B)
{
  int32_t LRes;
  // BasculerGroupBy puts data rows under groups of one field at a time, and groups are ordered by
  // their titles rather than by the sort column.
  if (A.FEstUnPere)
    LRes = ComparerCellules(A.FTitle, B.FTitle);
  else if (A.FReference != B.FReference)
    LRes = A.FReference ? -1 : 1;
  else if (FColonneTri < 0 || FColonneTri >= A.Champs.Count() || FColonneTri >= B.Champs.Count())
    LRes = 0;
  else {
    const TChampInfo& LA = A.Champs[FColonneTri];
    const TChampInfo& LB = B.Champs[FColonneTri];
    // A cell with a Vue text is sorted by that text, as it is also what GetInfosCell draws.
    LRes = LA.Vue.empty() ? ComparerCellules(LA, LB) : CompareStringUtilisateur(LA.Vue, LB.Vue);
  }
  // The direction applies to all the cases above, so a descending sort also reverses the groups
  // and puts the reference rows last.
  return LRes * GetSensTri(1);
}

// Tells the grid whether a row is a group and at which level. The options are added even when the
// answer is false, as it is for a data row.
bool TAffichageTableXi::GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo)
{
  AInfo.OptionsCumul.Inclure(ocSelectionnable).Inclure(ocDeployable);
  TypeLigneTable* LLigne = nullptr;
  if (!TrouverArticle(ANumero, LLigne) || !LLigne->FEstUnPere)
    return false;
  int32_t LNiveau = 0;
  for (size_t i = 0; i < FGroupBy.size(); ++i)
    if (FGroupBy[i] == LLigne->FGroupByChamp)
      LNiveau = static_cast<int32_t>(i);
  // The level starts a fresh record: the grid's article number and the options are kept, the
  // paint reads the columns' group texts by that number.
  const uint32_t LArticle = AInfo.NumeroArticle;
  const TypeOptionsCumul LOptions = AInfo.OptionsCumul;
  AInfo.CreateLevel(LLigne->FEstDeploye, LNiveau + 1, NombreNiveaux(), dcLigne);
  AInfo.NumeroArticle = LArticle;
  AInfo.OptionsCumul = LOptions;
  return true;
}

// Takes a cell index, not a grid position, and sorts at once. The direction is read separately,
// during the comparison.
void TAffichageTableXi::SetColonneTri(int32_t AIndex)
{
  FColonneTri = AIndex;
  Retrier();
}

bool TAffichageTableXi::EstGroupePar(const TInfoChamp* AChamp) const
{
  return std::find(FGroupBy.begin(), FGroupBy.end(), AChamp) != FGroupBy.end();
}

std::vector<uint32_t> TAffichageTableXi::NumerosGroupes()
{
  std::vector<uint32_t> LRes;
  TTableauCardinaux LNumeros = ListeNumeros();
  for (uint32_t n : LNumeros.Elements()) {
    TypeLigneTable* LLigne = nullptr;
    if (TrouverArticle(n, LLigne) && LLigne->FEstUnPere)
      LRes.push_back(n);
  }
  return LRes;
}

// Splits the data rows under APere into one new group for each distinct text of cell AIndex. Rows
// 1, 2 and 3 holding "a", "b" and "a" give two groups, with rows 1 and 3 under the first and row 2
// under the second.
void TAffichageTableXi::GrouperFils(uint32_t APere, const TInfoChamp* AChamp, int32_t AIndex)
{
  // The map lives for one call, so the same text under two different parents gives two separate
  // groups.
  std::map<std::string, uint32_t> LGroupes;
  TTableauCardinaux LFils = GetDescendants(APere, true, false);
  for (uint32_t n : LFils.Elements()) {
    TypeLigneTable LLigne;
    // Groups already under this parent are refused here and stay where they are.
    if (!GetLigne(n, LLigne))
      continue;
    // An index outside the row gives an empty cell, so such rows gather in one group.
    TChampInfo LCellule = AIndex >= 0 && AIndex < LLigne.Champs.Count() ? LLigne.Champs[AIndex] : TChampInfo{};
    auto LGroupe = LGroupes.find(LCellule.Champ);
    if (LGroupe == LGroupes.end()) {
      TypeLigneTable LPere;
      LPere.FEstUnPere = true;
      LPere.FEstDeploye = true;
      LPere.FGroupByChamp = AChamp;
      // The title keeps the whole cell of the first row met, so groups sort by value and draw like
      // a cell of that column.
      LPere.FTitle = LCellule;
      LPere.FNumeroPere = APere;
      LGroupe = LGroupes.emplace(LCellule.Champ, Ajouter(LPere)).first;
    }
    LLigne.FNumeroPere = LGroupe->second;
    (void)Modifier(n, LLigne);
  }
}

// Removes the groups of one field and moves their children up to the parent of the group. When
// grouped by A and then B, removing A gives the groups of B the parent 0.
void TAffichageTableXi::Degrouper(const std::vector<uint32_t>& AGroupes, const TInfoChamp* AChamp)
{
  for (uint32_t g : AGroupes) {
    TypeLigneTable LGroupe;
    if (!Lire(g, LGroupe) || LGroupe.FGroupByChamp != AChamp)
      continue;
    TTableauCardinaux LFils = GetDescendants(g, true, false);
    for (uint32_t n : LFils.Elements()) {
      TypeLigneTable LLigne;
      // Lire is used because the children may be groups themselves, which GetLigne would refuse.
      if (Lire(n, LLigne)) {
        LLigne.FNumeroPere = LGroupe.FNumeroPere;
        (void)Modifier(n, LLigne);
      }
    }
    (void)SupprimerArticle(g);
  }
}

// Adds the field to the grouping, or takes it out if it is already there. The display is not
// refreshed here; the caller does that through Actualiser.
void TAffichageTableXi::BasculerGroupBy(const TInfoChamp* AChamp, int32_t AIndex)
{
  // Taken before any group is added, so the loop below goes over the earlier groups only and never
  // over those it creates.
  std::vector<uint32_t> LGroupes = NumerosGroupes();
  if (!EstGroupePar(AChamp)) {
    FGroupBy.push_back(AChamp);
    // The first field groups the rows from the root, 0. A further field subdivides the existing
    // groups, which nests it below them.
    if (LGroupes.empty())
      GrouperFils(0, AChamp, AIndex);
    else
      for (uint32_t g : LGroupes)
        GrouperFils(g, AChamp, AIndex);
  } else {
    Degrouper(LGroupes, AChamp);
    FGroupBy.erase(std::find(FGroupBy.begin(), FGroupBy.end(), AChamp));
  }
  // Either way the groups may have gained or lost children, so every count is taken again, over a
  // fresh list of groups.
  for (uint32_t g : NumerosGroupes()) {
    TypeLigneTable LGroupe;
    if (Lire(g, LGroupe)) {
      LGroupe.FCntFils = NombreFils(g);
      (void)Modifier(g, LGroupe);
    }
  }
}

// Changes a copy of the row and writes it back. Group rows and unknown numbers are ignored.
void TAffichageTableXi::MarquerFiltre(uint32_t ANumero, bool AValeur)
{
  TypeLigneTable LLigne;
  if (!GetLigne(ANumero, LLigne))
    return;
  LLigne.FFiltre = AValeur;
  (void)Modifier(ANumero, LLigne);
}

void TAffichageTableXi::EffacerFiltres()
{
  TTableauCardinaux LNumeros = ListeNumeros();
  for (uint32_t n : LNumeros.Elements())
    MarquerFiltre(n, false);
}

// ---- TInfoColXi

void TInfoColXi::CreateCol(TVnSkinListe* AListe, TAffichageTableXi* AAffichageXi, int32_t AIndex, const std::string& ALong,
                           const TInfoChamp* AChamp, TCustomXi* ATable, const TInfoChamp* AParent)
{
  std::string LLong = ALong;
  // The type's name makes the second line of the title.
  if (AChamp)
    LLong += "\r\n" + (AChamp->GetTypeInfo() ? AChamp->GetTypeInfo()->Nom : std::string("nil"));
  int32_t LNombre = AListe && AListe->Grille() ? AListe->Grille()->NombreColonnes() : 0;
  // The column count makes the name unique, even for two fields with the same title. The first
  // column, "Numero", becomes "Numero0".
  std::string LNom = LLong + std::to_string(LNombre);
  CreateTitre(AListe, TObjetsParClasse{}, LNom, "", LLong, 10, "", AChamp == nullptr, nullptr);
  FChamp = AChamp;
  FTable = ATable;
  FParent = AParent;
  FTypeAff = TypeAffichableDe(AChamp);
  FAffichageXi = AAffichageXi;
  // Reads FTypeAff, so it has to come after the line that sets it.
  RemplirChaineTypeCol();
  // AIndex counts from 0 and grid positions from 1. A negative index leaves the column where it
  // was added.
  if (AIndex >= 0 && AListe && AListe->Grille())
    AListe->Grille()->DeplacerColonneParNom(LNom, AIndex + 1);
}

// Builds a sample cell in the form that RemplirCellule gives this kind. All the whole-number kinds
// share the largest signed 32-bit number, and those without a case share a 26-letter text.
void TInfoColXi::RemplirChaineTypeCol()
{
  switch (FTypeAff) {
    case sDate: ChaineTypeCol.CreateDate(MaintenantLocal(), {dfAnnee4Digits}, 0); break;
    case sTime: ChaineTypeCol.CreateTime(MaintenantLocal() - std::floor(MaintenantLocal())); break;
    case sDuree: ChaineTypeCol.CreateDuree(416.6666666666667, nullptr, azDefaut); break;
    case sColor: ChaineTypeCol.CreateStd("___ #AARRGGBB", taLeftJustify, ""); break;
    case sFloat: ChaineTypeCol.CreateNombre(10000000, 2, azDefaut, false); break;
    case sInt:
    case sUInt:
    case sInt64:
    case sUInt64: ChaineTypeCol.CreateNombre(2147483647, 0, azDefaut, false); break;
    default: ChaineTypeCol.CreateStd("ABCDEFGHIJKLMNOPQRSTUVWXYZ", taLeftJustify, "");
  }
}

bool TInfoColXi::GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell)
{
  TypeLigneTable* LLigne = nullptr;
  // A group row has no cells: the grid draws its band from CompleterInfosCumul's text, which a
  // cell record would cover.
  if (!FAffichageXi || !FAffichageXi->TrouverArticle(ANumero, LLigne) || LLigne->FEstUnPere)
    return false;
  TChampInfo LCellule = FIndexChamp >= 0 && FIndexChamp < LLigne->Champs.Count() ? LLigne->Champs[FIndexChamp] : TChampInfo{};
  // A Vue text replaces the value and is drawn in italics. Otherwise the value is drawn by its
  // kind, or its raw text in navy when the kind has no form.
  if (!LCellule.Vue.empty()) {
    AInfosCell.CreateStd(LCellule.Vue, taLeftJustify, "");
    AInfosCell.SetFontStyle(TFontStyles(AInfosCell.FFontStyle).Inclure(fsItalic));
  } else if (!TTableXiData::RemplirCellule(LCellule, AInfosCell)) {
    AInfosCell.CreateStd(LCellule.Champ, taLeftJustify, "");
    AInfosCell.SetFontColor(clNavy);
  }
  // Comes after the cell is built, since it overrides the colour. The strike-out is added to the
  // styles already set, so an italic text stays italic.
  if (LCellule.RefInvalide) {
    AInfosCell.SetFontColor(clRed);
    AInfosCell.SetFontStyle(TFontStyles(AInfosCell.FFontStyle).Inclure(fsStrikeOut));
    AInfosCell.FHint = VnXiTableOverview_RS_ReferenceInvalide.Texte();
  }
  if (FIndexChamp == 0 && LLigne->FReference)
    AInfosCell.SetFontStyle(TFontStyles(AInfosCell.FFontStyle).Inclure(fsBold));
  // The parent's background takes precedence over the table's. CreateColDbg passes neither, so its
  // columns get no background here.
  if (FParent)
    AInfosCell.SetCustomBkgColor(CouleurFondParent);
  else if (FTable)
    AInfosCell.SetCustomBkgColor(CouleurFondTable);
  return true;
}

// Gives a group row its band text, made from the title cell in the same way as an ordinary cell,
// so a group of dates reads like the dates in the column. Kinds without a form give their raw
// text.
bool TInfoColXi::CompleterInfosCumul(uint32_t ANumero, TypeInfoCumul& AInfosCumul, TypeInfosCell& ASpecialiserCell)
{
  TypeLigneTable* LLigne = nullptr;
  if (!FAffichageXi || !FAffichageXi->TrouverArticle(ANumero, LLigne))
    return false;
  TypeInfosCell LCell;
  AInfosCumul.Texte = TTableXiData::RemplirCellule(LLigne->FTitle, LCell) ? LCell.ToString(iceDefault) : LLigne->FTitle.Champ;
  return true;
}
