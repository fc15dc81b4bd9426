#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/Liste/Grille/ExportDelimiteGrille.h"

namespace
{
using TLignes = std::vector<std::string>;
using TCle = std::pair<int32_t, int32_t>;  // column, row

// A grid answered from tables: a data cell's text is "c<col>r<row>" unless given; the grid has
// 3 columns, one title row and data rows 1 to 4.
class TSourceEssai : public ISourceExportGrille
{
public:
  std::vector<std::optional<std::string>> Noms{"a", "b", "c"};
  std::map<TCle, std::string> Titres;
  std::map<std::pair<std::string, int32_t>, TGroupeExport> Groupes;
  std::set<int32_t> Masquees;
  std::vector<int32_t> Niveaux;
  std::map<TCle, std::pair<int32_t, int32_t>> Fusions;
  std::map<TCle, std::pair<TypeIndexation, std::string>> Indexes;
  // A row's grouping; a cell of a grouping row answers the row's (or, by column, its own).
  std::map<int32_t, TypeInfoCumul> Cumuls;
  std::map<TCle, TypeInfosCell> Infos;  // the descriptor's record of a cell of a grouping row
  std::map<TCle, TypeInfosCell> Contenus;
  int32_t LignesBas = 0, ColonnesTitreBas = 0;
  std::vector<std::string> Droite;
  std::vector<int32_t> PiedsDroite;
  int32_t LigneEnErreur = -1;

  int32_t Captures = 0, CapturesMax = 0;
  std::vector<std::string> Parcours;

  const std::string* NomColonne(int32_t ACol) override
  {
    return ACol >= 0 && ACol < static_cast<int32_t>(Noms.size()) && Noms[ACol] ? &*Noms[ACol] : nullptr;
  }
  const std::string* NomColonneDroite(int32_t AIndex) override { return &Droite.at(static_cast<size_t>(AIndex)); }
  bool Groupe(const std::string& ANom, int32_t ARow, TGroupeExport& AGroupe) override
  {
    const auto i = Groupes.find({ANom, ARow});
    if (i == Groupes.end())
      return false;
    AGroupe = i->second;
    return true;
  }
  std::string TexteTitre(int32_t ACol, int32_t ARow) override
  {
    const auto i = Titres.find({ACol, ARow});
    return i != Titres.end() ? i->second : "T" + std::to_string(ACol);
  }
  TLigneExport Ligne(int32_t ARow) override
  {
    if (ARow == LigneEnErreur)
      throw std::runtime_error("ligne illisible");
    TLigneExport L;
    L.AvecArticle = true;
    L.Article = static_cast<uint32_t>(ARow);
    if (const auto i = Cumuls.find(ARow); i != Cumuls.end())
      L.Cumul = i->second;
    return L;
  }
  TCelluleExport PreparerCellule(int32_t ACol, int32_t ARow, const TypeInfoCumul& ACumulLigne) override
  {
    FCellule = {ACol, ARow};
    FCumul = ACumulLigne;
    FInfos = TypeInfosCell{};
    FContenu = TypeInfosCell{};
    const bool LAvecInfos = Infos.contains(FCellule);
    if (LAvecInfos) {
      FInfos = Infos[FCellule];
      FCumul = TypeInfoCumul{};
    }
    if (Contenus.contains(FCellule))
      FContenu = Contenus[FCellule];
    return TCelluleExport{&FCumul, LAvecInfos, &FInfos, &FContenu};
  }
  std::string TextePrepare() override { return "c" + std::to_string(FCellule.first) + "r" + std::to_string(FCellule.second); }
  std::string TexteInfos(const TypeInfosCell& AInfos) override { return AInfos.FTexte; }
  bool LigneAffichee(int32_t ARow) override { return !Masquees.contains(ARow); }
  bool NiveauLigne(int32_t ARow, int32_t& ANiveau) override
  {
    if (ARow >= static_cast<int32_t>(Niveaux.size()))
      return false;
    ANiveau = Niveaux[static_cast<size_t>(ARow)];
    return true;
  }
  bool PlageFusion(int32_t ACol, int32_t ARow, int32_t& ADebut, int32_t& AFin) override
  {
    const auto i = Fusions.find({ACol, ARow});
    if (i == Fusions.end())
      return false;
    std::tie(ADebut, AFin) = i->second;
    return true;
  }
  void Indexation(int32_t ACol, int32_t ALigneDonnees, TypeIndexation& AType, std::string& ATexte) override
  {
    if (const auto i = Indexes.find({ACol, ALigneDonnees}); i != Indexes.end())
      std::tie(AType, ATexte) = i->second;
  }
  void Progression(int32_t, int32_t, int32_t ARow) override { Parcours.push_back("p" + std::to_string(ARow)); }
  bool ParcourirLigne(int32_t ARow, bool APremiere) override
  {
    Parcours.push_back((APremiere ? "premier" : "suivant") + std::to_string(ARow));
    return true;
  }
  void RestaurerParcours() override { Parcours.emplace_back("rendu"); }
  int32_t NombreLignesBas() override { return LignesBas; }
  int32_t NombreColonnesTitreBas() override { return ColonnesTitreBas; }
  std::string TitreLigneBas(int32_t ACol, int32_t ALigne) override { return "Tb" + std::to_string(ALigne); }
  std::string TexteCelluleBas(int32_t ACol, int32_t ALigne, int32_t) override
  {
    // Without row titles the first cell of the first bottom row holds two lines.
    if (ColonnesTitreBas == 0 && ACol == 0 && ALigne == 0)
      return "x\ny";
    return "b" + std::to_string(ACol) + std::to_string(ALigne);
  }
  int32_t NombreColonnesDroite() override { return static_cast<int32_t>(Droite.size()); }
  std::string TitreDroite(int32_t AIndex, int32_t ARow) override { return "D" + std::to_string(AIndex); }
  std::string TexteDroite(int32_t AIndex, int32_t ARow, const TLigneExport& ALigne) override
  {
    return "d" + std::to_string(AIndex) + "r" + std::to_string(ALigne.Article);
  }
  int32_t NombreCellulesPied(int32_t AIndex) override { return PiedsDroite.at(static_cast<size_t>(AIndex)); }
  std::string TextePiedDroite(int32_t AIndex, int32_t ALigne) override { return "f" + std::to_string(AIndex) + std::to_string(ALigne); }
  void DebuterCapture() override { CapturesMax = std::max(CapturesMax, ++Captures); }
  void TerminerCapture() override { --Captures; }

private:
  TCle FCellule;
  TypeInfoCumul FCumul;
  TypeInfosCell FInfos, FContenu;
};

TExportDelimiteGrille::TForme Forme(bool AModeCellule = false, int32_t ATitres = 1)
{
  TExportDelimiteGrille::TForme F;
  F.ColCount = 3;
  F.FixedRows = 1;
  F.RowCount = 5;
  F.LignesTitre = ATitres;
  F.ModeCellule = AModeCellule;
  return F;
}

TGrilleExport::TPerimetre Perimetre(bool ASelectionSeule = false, std::initializer_list<uint32_t> ALignes = {})
{
  return TGrilleExport::Perimetre(3, 1, 5, ASelectionSeule, false, TypeEnsemble<uint32_t>::CreateDepuisTableau(ALignes), {});
}

TLignes Exporter(TSourceEssai& S, const TGrilleExport::TPerimetre& P = Perimetre(), const TExportDelimiteGrille::TForme& F = Forme(),
                 TExportDelimiteGrille::TOptions O = {u';', -1, false})
{
  return TExportDelimiteGrille(S, F, O).Exporter(P);
}

TypeInfoCumul Groupement(TypeDessinCumul ADessin)
{
  TypeInfoCumul I;
  I.CreateLevel(true, 1, 2, ADessin);
  I.Initialized = true;
  I.Texte = "Total";
  return I;
}
}  // namespace

TEST(ExportDelimiteGrille, UnTitreRepeteSurLaLigneSuivanteOuUnGroupeNeSEcriventQuUneFois)
{
  TSourceEssai S;
  S.Titres = {{{0, 0}, "Nom"}, {{0, 1}, "Nom"}, {{1, 1}, "Prix"}, {{2, 1}, "Prix"}};
  // Row 0: b and c under one group; row 1: a group of one column without a title.
  S.Groupes[{"b", 0}] = TGroupeExport{"Montants", TypeEnsemble<std::string>::CreateDepuisTableau({"b", "c"})};
  S.Groupes[{"c", 0}] = S.Groupes[{"b", 0}];
  S.Groupes[{"b", 1}] = TGroupeExport{"", TypeEnsemble<std::string>::CreateDepuisTableau({"b"})};
  TExportDelimiteGrille::TForme F = Forme(false, 2);
  F.FixedRows = 2;
  const TLignes L = TExportDelimiteGrille(S, F, {u';', -1, false}).Exporter(TGrilleExport::Perimetre(3, 2, 3, false, false, {}, {}));
  ASSERT_EQ(L.size(), 3u);
  EXPECT_EQ(L[0], "Nom;Montants;");
  // The repeated title is left out below; the group without a title gives the cell's text, and
  // the column outside any group keeps its own even when its left neighbour shows the same.
  EXPECT_EQ(L[1], ";Prix;Prix");
  EXPECT_EQ(L[2], "c0r2;c1r2;c2r2");
}

TEST(ExportDelimiteGrille, LesLignesRetenuesSelonLaHauteurLaSelectionEtLeNiveau)
{
  struct TCas
  {
    const char* Nom;
    std::set<int32_t> Masquees;
    TGrilleExport::TPerimetre P;
    int32_t Niveau;
    TLignes Lignes;
  };
  const TCas LCas[] = {
    {"toutes", {}, Perimetre(), -1, {"c0r1;c1r1;c2r1", "c0r2;c1r2;c2r2", "c0r3;c1r3;c2r3", "c0r4;c1r4;c2r4"}},
    {"une masquée", {2}, Perimetre(), -1, {"c0r1;c1r1;c2r1", "c0r3;c1r3;c2r3", "c0r4;c1r4;c2r4"}},
    {"sélection", {3}, Perimetre(true, {1, 3, 4}), -1, {"c0r1;c1r1;c2r1", "c0r4;c1r4;c2r4"}},
    // Levels are known up to row 3: the export of a level stops past them.
    {"niveau", {}, Perimetre(), 1, {"c0r1;c1r1;c2r1", "c0r3;c1r3;c2r3"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TSourceEssai S;
    S.Masquees = c.Masquees;
    S.Niveaux = {0, 1, 2, 1};
    const bool LSelection = c.P.AvecSelection();
    TLignes L = Exporter(S, c.P, Forme(), {u';', c.Niveau, LSelection});
    if (!LSelection && !L.empty())
      L.erase(L.begin());  // the title line
    EXPECT_EQ(L, c.Lignes);
  }
}

TEST(ExportDelimiteGrille, LesChampsDUneLigneSuiventLEcranLesGroupementsEtLesFusions)
{
  TSourceEssai S;
  // Row 1: the screen replaces a cell, row 2 the rest of the line.
  S.Indexes[{1, 1}] = {idxRemplacerCellule, "ix"};
  S.Indexes[{0, 2}] = {idxAjouter, "avant"};
  S.Indexes[{1, 2}] = {idxRemplacerLigne, "fin"};
  // Row 3: a grouping line ends at its first cell.
  S.Cumuls[3] = Groupement(dcLigne);
  // Row 4: a grouping row whose first cell is a descriptor's record spanning two columns.
  S.Cumuls[4] = Groupement(dcLigne);
  TypeInfosCell LLarge;
  LLarge.FDrawCell = dwTexte;
  LLarge.FTexte = "large";
  LLarge.ColSpan = 2;
  S.Infos[{0, 4}] = LLarge;
  S.Infos[{2, 4}] = LLarge;
  TLignes L = Exporter(S);
  ASSERT_EQ(L.size(), 5u);
  EXPECT_EQ(L[1], "c0r1;ix;c2r1");
  EXPECT_EQ(L[2], "avant;c0r2;fin");
  EXPECT_EQ(L[3], "Total");
  // The last record's span is cut at the last column.
  EXPECT_EQ(L[4], "large;;large");

  // A first check column keeps its box and lets a grouping line go on; a merged span's text
  // goes with its first column.
  TSourceEssai C;
  C.Cumuls[1] = Groupement(dcTitre);
  TypeInfosCell LCoche;
  LCoche.FDrawCell = dwCoche;
  LCoche.FTexte = "x";
  C.Contenus[{0, 1}] = LCoche;
  C.Fusions[{2, 2}] = {1, 2};
  TExportDelimiteGrille::TForme F = Forme();
  F.PremiereColonneCoche = true;
  L = Exporter(C, Perimetre(), F);
  EXPECT_EQ(L[1], "x;Total");
  EXPECT_EQ(L[2], "c0r2;c1r2;");
}

TEST(ExportDelimiteGrille, UneCelluleHorsDeLaSelectionEnModeCelluleDonneUnChampVide)
{
  TSourceEssai S;
  const std::vector<TListCoord> LCellules{TListCoord::Create(1, 2), TListCoord::Create(2, 3)};
  const TGrilleExport::TPerimetre P = TGrilleExport::Perimetre(3, 1, 5, true, true, {}, LCellules);
  EXPECT_EQ(Exporter(S, P, Forme(true), {u';', -1, true}), (TLignes{"c1r2;", ";c2r3"}));
}

TEST(ExportDelimiteGrille, LesLignesDuBasPuisLesColonnesDeDroiteSAjoutentAuxLignesEcrites)
{
  struct TCas
  {
    const char* Nom;
    int32_t ColonnesTitreBas;
    TLignes Lignes;
  };
  // Two bottom rows; two right columns, the second with one foot cell. The right fields come
  // after a tab whatever the delimiter.
  const TCas LCas[] = {
    {"sans titres de ligne",
     0,
     {"T0;T1;T2\tD0;D1", "c0r1;c1r1;c2r1\td0r1\td1r1", "c0r2;c1r2;c2r2\td0r2\td1r2", "c0r3;c1r3;c2r3\td0r3\td1r3",
      "c0r4;c1r4;c2r4\td0r4\td1r4", "x;y;b10;b20\tf00\tf10", "b01;b11;b21\tf01\t"}},
    {"un titre de ligne",
     1,
     {"T0;T1;T2\tD0;D1", "c0r1;c1r1;c2r1\td0r1\td1r1", "c0r2;c1r2;c2r2\td0r2\td1r2", "c0r3;c1r3;c2r3\td0r3\td1r3",
      "c0r4;c1r4;c2r4\td0r4\td1r4", "Tb0;b10;b20\tf00\tf10", "Tb1;b11;b21\tf01\t"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TSourceEssai S;
    S.LignesBas = 2;
    S.ColonnesTitreBas = c.ColonnesTitreBas;
    S.Droite = {"r0", "r1"};
    S.PiedsDroite = {2, 1};
    EXPECT_EQ(Exporter(S), c.Lignes);
    EXPECT_EQ(S.Captures, 0);
  }
  // A bottom row's merged span leaves empty fields over the columns it covers.
  TSourceEssai S;
  S.LignesBas = 1;
  S.ColonnesTitreBas = 1;
  S.Fusions[{1, 5}] = {1, 2};
  EXPECT_EQ(Exporter(S).back(), "Tb0;b10;");
}

TEST(ExportDelimiteGrille, LeCurseurDuPanneauEtLaCaptureSontRendusMemeQuandUneLigneEchoue)
{
  TSourceEssai S;
  (void)Exporter(S, Perimetre(true, {2, 3}), Forme(), {u';', -1, true});
  EXPECT_EQ(S.Parcours, (TLignes{"p2", "premier2", "p3", "suivant3", "rendu"}));
  EXPECT_EQ(S.CapturesMax, 1);

  TSourceEssai E;
  E.LigneEnErreur = 2;
  EXPECT_THROW((void)Exporter(E), std::runtime_error);
  EXPECT_EQ(E.Parcours, (TLignes{"p1", "premier1", "p2", "suivant2", "rendu"}));
  EXPECT_EQ(E.Captures, 0);
}
