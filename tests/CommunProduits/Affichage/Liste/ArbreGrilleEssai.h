/*
 * Supplies a display table with a parent and child tree, a panel with canned answers, and a struct
 * that mounts a grid on both. The tree is one map from child to parent, and parents, direct
 * children and deeper descendants are worked out by searching it. Calls that matter to a test are
 * written down as short strings in vectors, while public fields set beforehand what the doubles
 * reply. A test mounts TArbreMonte, declares links and groups by grid row, sends keys, then reads
 * the logs.
 */
#pragma once
// A grid bound to a tree of articles: the display table knows parents and children, expands on
// request (noting each call), and the panel answers the keyboard's and the search's questions.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "CommunProduits/Xi/XiIndex.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

class TInterfaceurArbreEssai : public TInterfaceurDonneesEssai
{
  VN_CLASSE(TInterfaceurArbreEssai, TInterfaceurDonneesEssai)
public:
  TInterfaceurArbreEssai() { Hierarchique = true; }

  uint32_t GetNumeroPere(uint32_t ANumero) override
  {
    // An article without an entry in Peres gets 0, so 0 means "no parent" and cannot serve as a
    // parent's number.
    auto it = Peres.find(ANumero);
    return it == Peres.end() ? 0 : it->second;
  }
  TTableauCardinaux GetDescendants(uint32_t ANumero, bool AFilsDirectsSeulement, bool ATrier) override
  {
    std::vector<uint32_t> LResultat;
    // Depth first, in the order of the child numbers: with 2 and 3 under 1 and 4 under 2, the
    // descendants of 1 come out as 2, 4, 3. The recursion ends only because Peres holds no cycle;
    // an article placed under its own descendant would never return.
    for (const auto& [LFils, LPere] : Peres)
      if (LPere == ANumero) {
        LResultat.push_back(LFils);
        if (!AFilsDirectsSeulement) {
          const TTableauCardinaux LSous = GetDescendants(LFils, false, ATrier);
          LResultat.insert(LResultat.end(), LSous.begin(), LSous.end());
        }
      }
    // In the display order, as the table gives them.
    if (ATrier && GetClassementTri())
      std::sort(LResultat.begin(), LResultat.end(),
                [this](uint32_t a, uint32_t b) { return GetClassementTri()->RangDeNumero(a) < GetClassementTri()->RangDeNumero(b); });
    return TTableauCardinaux(LResultat);
  }
  bool AFils(uint32_t ANumero) override
  {
    for (const auto& [LFils, LPere] : Peres)
      if (LPere == ANumero)
        return true;
    return false;
  }
  bool DeployerLigne(uint32_t ANumero, bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros) override
  {
    // Logged before any change, for example "Deployer 12", so a refused request (Change false) is
    // noted too.
    Appels.push_back((ADeploye ? "Deployer " : "Replier ") + std::to_string(ANumero));
    if (auto it = Cumuls.find(ANumero); it != Cumuls.end())
      it->second.FEstDeploye = ADeploye;
    // A collapse takes the descendants out of the display, as a tree display table does.
    if (!ADeploye && RetirerAuRepli)
      for (uint32_t n : GetDescendants(ANumero, false, false)) {
        // GetDescendants returned a separate list, so erasing from Peres here does not disturb the
        // loop. Collecting the whole branch first matters: once a child's link is gone, its own
        // children can no longer be reached from ANumero.
        Retirer(n);
        Peres.erase(n);
      }
    // ANumeros is filled only when LignesGardees is set; otherwise the caller's array stays as it
    // came.
    AContexte = LignesGardees;
    if (LignesGardees)
      ANumeros = TTableauCardinaux(LignesApres);
    return Change;
  }
  bool DeployerLignes(const TTableauCardinaux& ANumeros, bool ADeploye, bool& AContexte, TTableauCardinaux& ANumerosResultat) override
  {
    // The whole batch makes one entry, such as "DeployerLignes 4 7". Unlike DeployerLigne, nothing
    // in Cumuls or Peres changes.
    std::string LAppel = ADeploye ? "DeployerLignes" : "ReplierLignes";
    for (uint32_t n : ANumeros)
      LAppel += " " + std::to_string(n);
    Appels.push_back(LAppel);
    return Change;
  }
  bool DeployerTout(bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros) override
  {
    Appels.push_back(ADeploye ? "DeployerTout" : "ReplierTout");
    return Change;
  }

  std::map<uint32_t, uint32_t> Peres;  // child to parent
  std::vector<std::string> Appels;
  bool Change = true;
  bool LignesGardees = false;
  bool RetirerAuRepli = false;
  std::vector<uint32_t> LignesApres;
};

class TPanneauArbreEssai : public TPanneauGrilleEssai
{
public:
  bool RechercheLignesAffichee() override { return RechercheAffichee; }
  void DoSelectKind(int32_t ACol, int32_t ARow, TypeCellSelectKind& AGenre) override
  {
    if (GenreImpose)
      AGenre = *GenreImpose;
  }
  bool DoParseur(const std::string& ATexte, int32_t& ALigne) override
  {
    // Without a parser the call is refused and leaves no trace in TextesParseur, so an empty log
    // also proves that no text was accepted.
    if (!AvecParseur)
      return false;
    TextesParseur.push_back(ATexte);
    ALigne = ReponseParseur;
    return true;
  }
  std::string NomColonneTri() override { return ColonneTri; }
  void DoDeploiement(bool ADeployer, uint32_t AArticle) override
  {
    Deploiements.push_back((ADeployer ? "+" : "-") + std::to_string(AArticle));
  }

  bool RechercheAffichee = false;
  // Borrowed: the value pointed to must outlive the calls to DoSelectKind; null leaves the kind as
  // the grid proposed it.
  const TypeCellSelectKind* GenreImpose = nullptr;
  bool AvecParseur = false;
  int32_t ReponseParseur = -1;
  std::vector<std::string> TextesParseur;
  std::string ColonneTri;
  void TransmettreStatistiquesSelection(std::vector<TypeInfosCell>&& ACellules) override { ++Statistiques; }

  std::vector<std::string> Deploiements;
  int Statistiques = 0;
};

// A column whose cells have one kind and the texts the test gives by article.
class TColonneTextesEssai : public TColonneDonneesEssai
{
  VN_CLASSE(TColonneTextesEssai, TColonneDonneesEssai)
public:
  using TColonneDonneesEssai::TColonneDonneesEssai;
  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override
  {
    if (!TColonneDonneesEssai::GetInfosCell(ANumero, AState, AInfosCell))
      return false;
    // The kind applies to the whole column, but the text is replaced only for articles listed in
    // Textes; the others keep the base column's text.
    AInfosCell.FDrawCell = Genre;
    if (auto it = Textes.find(ANumero); it != Textes.end())
      AInfosCell.FTexte = it->second;
    return true;
  }
  TypeDrawCell Genre = dwTexte;
  std::map<uint32_t, std::string> Textes;
};

// A grid on the tree table and the panel above, ALignes rows in all, columns "C1"... ("C2" the
// column of text cells).
struct TArbreMonte
{
  explicit TArbreMonte(int32_t ALignes, int32_t AColonnes = 3, int32_t AHauteur = 200) : M(AColonnes, ALignes, 80, 20, 400, AHauteur)
  {
    M->DefinirPanneauGrille(&Panneau);
    Interfaceur = Creer<TInterfaceurArbreEssai>();
    M.GardeInterfaceur = IPtr<IInterfaceurListe>(Interfaceur);
    // One article per data row, fixed rows left out, which is what lets Article turn a grid row
    // into an index.
    Numeros = Interfaceur->Remplir(M->RowCount() - M->FixedRows());
    M->SetInterfaceurListe(M.GardeInterfaceur);
  }
  // The article shown on grid row ARow.
  uint32_t Article(int32_t ARow) const { return Numeros.at(static_cast<size_t>(ARow - M.G->FixedRows())); }
  void Groupe(int32_t ARow, bool ADeploye, TypeOptionsCumul AOptions = {ocDeployable}, int32_t ANiveau = 1)
  {
    TypeInfoCumul c;
    c.CreateLevel(ADeploye, ANiveau, 3, dcLigne);
    c.OptionsCumul = AOptions;
    c.Initialized = true;
    Interfaceur->Cumuls[Article(ARow)] = c;
  }
  // Both arguments are grid rows: with one fixed row, Pere(3, 2) makes Numeros[1] the parent of
  // Numeros[2].
  void Pere(int32_t AFils, int32_t APere) { Interfaceur->Peres[Article(AFils)] = Article(APere); }
  WPARAM Touche(WPARAM AKey, TShiftState AShift = {})
  {
    M->KeyDown(AKey, AShift);
    return AKey;
  }

  TGrilleMontee M;
  TPanneauArbreEssai Panneau;
  TInterfaceurArbreEssai* Interfaceur = nullptr;  // weak: M.GardeInterfaceur holds it
  std::vector<uint32_t> Numeros;
};
