#pragma once
// A grid bound to data as a screen binds it: a display table whose order is a Xi index (its
// articles shown by rank), grouping rows, columns that answer a record per article, and a panel
// that notes what the grid asks and tells it.

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Xi/Xi.h"
#include "tests/CommunProduits/Affichage/DonneesListe/InterfaceurListeEssai.h"

// ---- The panel -----------------------------------------------------------------------------------

class TPanneauGrilleEssai : public IPanneauGrille
{
public:
  bool RequeteSelection(const TListCoord& ACellule) override { return Demande("Selection", ACellule, AccordSelection); }
  bool RequeteCreation(const TListCoord& ACellule) override { return Demande("Creation", ACellule, AccordCreation); }
  bool RequeteModification(const TListCoord& ACellule) override { return Demande("Modification", ACellule, AccordModification); }
  bool RequeteSuppression(const TListCoord& ACellule) override { return Demande("Suppression", ACellule, AccordSuppression); }
  bool RequeteDeplacement(const TListCoord& ACellule) override { return Demande("Deplacement", ACellule, true); }
  void AutoriserChangerTailleColonne(int32_t ACol, bool& AAutorise) override
  {
    Noter("AutoriserTaille " + std::to_string(ACol));
    if (RedimensionnementImpose >= 0)
      AAutorise = RedimensionnementImpose != 0;
  }
  bool DoCreation() override
  {
    Noter("SurCreation");
    return true;
  }
  void DoModification() override
  {
    Noter("SurModification");
    if (PendantGestionnaire)
      PendantGestionnaire();
    if (Echec)
      throw EInvalidListOperation("échec du gestionnaire");
  }
  void DoSuppression() override
  {
    Noter("SurSuppression");
    if (PendantGestionnaire)
      PendantGestionnaire();
    if (Echec)
      throw EInvalidListOperation("échec du gestionnaire");
  }
  void ColonneDeplacee(int32_t ADe, int32_t AVers) override
  {
    Noter("ColonneDeplacee " + std::to_string(ADe) + ">" + std::to_string(AVers));
  }
  void TailleColonneChangee(int32_t ANumero) override { Noter("TailleColonneChangee " + std::to_string(ANumero)); }
  void LargeursColonnesChangees() override { Noter("LargeursColonnesChangees"); }
  void HauteursLignesChangees() override { Noter("HauteursLignesChangees"); }
  void ReappliquerCurseursTri() override { Noter("ReappliquerCurseursTri"); }
  int32_t NombreTris() override { return Tris; }
  bool TitresReservesAuPanneau() override { return TitresReserves; }
  bool LigneMasqueeParRecherche(int32_t ALigneDonnees) override { return LignesMasquees.count(ALigneDonnees) > 0; }
  int32_t NombreColonnesFixesDroite() override { return static_cast<int32_t>(ColonnesDroite.size()); }
  TAbstractInfoColonne* ColonneFixeDroite(int32_t AIndex) override { return ColonnesDroite.at(static_cast<size_t>(AIndex)); }
  int32_t LargeurColonneFixeDroite(int32_t AIndex) override { return ColonneFixeDroite(AIndex)->Largeur; }
  int32_t NombreLignesFixesBas() override { return static_cast<int32_t>(LignesBas.size()); }
  int32_t HauteurLigneFixeBas(int32_t AIndex) override { return LignesBas.at(static_cast<size_t>(AIndex)); }
  bool ModeTableur() override { return Tableur; }
  bool DebutMiseAJour() override
  {
    Noter("DebutMiseAJour");
    return true;
  }
  void FinMiseAJour() override { Noter("FinMiseAJour"); }
  void Reorganiser() override { Noter("Reorganiser"); }
  bool ZoomPermis() override { return true; }
  void ActiverBoutonsZoom(bool AZoomArriere, bool AZoomAvant) override
  {
    BoutonZoomArriere = AZoomArriere;
    BoutonZoomAvant = AZoomAvant;
  }
  bool DefilementVerticalPermis() override { return true; }

  // How many times the journal holds that entry.
  int Nombre(const std::string& AEntree) const { return static_cast<int>(std::count(Journal.begin(), Journal.end(), AEntree)); }

  bool AccordSelection = true, AccordCreation = true, AccordModification = true, AccordSuppression = true;
  int RedimensionnementImpose = -1;  // -1: the grid's own answer stands
  bool Echec = false;
  std::function<void()> PendantGestionnaire;
  int32_t Tris = 0;
  bool TitresReserves = false;
  bool Tableur = false;
  std::set<int32_t> LignesMasquees;  // data rows hidden by the row search
  std::vector<TAbstractInfoColonne*> ColonnesDroite;  // weak
  std::vector<int32_t> LignesBas;
  bool BoutonZoomArriere = false, BoutonZoomAvant = false;
  std::vector<std::string> Journal;

private:
  bool Demande(const std::string& ANom, const TListCoord& ACellule, bool AReponse)
  {
    Noter(ANom + " " + std::to_string(ACellule.X) + "," + std::to_string(ACellule.Y));
    return AReponse;
  }
  void Noter(const std::string& AEntree) { Journal.push_back(AEntree); }
};

// ---- The display table ---------------------------------------------------------------------------

struct TypeLigneAffichee
{
  int32_t Rang = 0;
};
VN_RECORD(TypeLigneAffichee, VN_CHAMP(Rang));
using TXiLignesAffichees = TXi<TypeLigneAffichee>;

// Articles shown in the order of their rank; some are grouping rows.
class TInterfaceurDonneesEssai : public TInterfaceurListeEssai
{
  VN_CLASSE(TInterfaceurDonneesEssai, TInterfaceurListeEssai)
public:
  TInterfaceurDonneesEssai() : FXi(Creer<TXiLignesAffichees>()), FGarde(FXi) { FOrdre = FXi->CreerIndex(true, {"Rang"}, ""); }

  // A new article shown at that rank (from 1); its number.
  uint32_t Ajouter(int32_t ARang) { return FXi->AjouterArticle(TypeLigneAffichee{ARang}); }
  // The article leaves the table, and so the display.
  void Retirer(uint32_t ANumero) { (void)FXi->SupprimerArticle(ANumero); }
  // Articles shown at ranks 1 to n, numbered in reverse so that numbers and ranks differ.
  std::vector<uint32_t> Remplir(int32_t n)
  {
    std::vector<uint32_t> LNumeros(static_cast<size_t>(n));
    for (int32_t r = n; r >= 1; --r)
      LNumeros[static_cast<size_t>(r - 1)] = Ajouter(r);
    return LNumeros;
  }

  TIndexComparaison_* GetClassementTri() override { return SansOrdre ? nullptr : FOrdre; }
  bool GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo) override
  {
    auto it = Cumuls.find(ANumero);
    if (it == Cumuls.end())
      return false;
    AInfo = it->second;
    return true;
  }
  bool AFils(uint32_t ANumero) override { return AvecFils.count(ANumero) > 0; }

  bool SansOrdre = false;
  std::map<uint32_t, TypeInfoCumul> Cumuls;
  std::set<uint32_t> AvecFils;

private:
  TXiLignesAffichees* FXi;
  IPtr<IAvecConteneur> FGarde;
  TIndexComparaison_* FOrdre = nullptr;  // weak: the table keeps it
};

// ---- Columns --------------------------------------------------------------------------------------

// A column whose cell is "<name>:<article>", unless it is told otherwise.
class TColonneDonneesEssai : public TInfoColonne
{
  VN_CLASSE(TColonneDonneesEssai, TInfoColonne)
public:
  explicit TColonneDonneesEssai(const std::string& ANom, int32_t ALargeur = 80) : TInfoColonne(ANom, ALargeur, "") { Autorisee = true; }

  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell) override
  {
    ++Demandes;
    if (Echec)
      throw EInvalidListOperation("échec de la colonne");
    if (SansReponse)
      return false;
    AInfosCell.FDrawCell = dwTexte;
    AInfosCell.FTexte = Nom + ":" + std::to_string(ANumero);
    AInfosCell.FCellRect = TRect{-1, -1, -1, -1};
    if (auto it = Fusions.find(ANumero); it != Fusions.end())
      AInfosCell.ColSpan = it->second;
    if (NonEditable)
      AState.Inclure(gdNotEditable);
    return true;
  }
  bool CompleterInfosCumul(uint32_t ANumero, TypeInfoCumul& AInfosCumul, TypeInfosCell& ASpecialiserCell) override
  {
    ++Completions;
    return !RefuseCumul;
  }

  int Demandes = 0;
  int Completions = 0;
  bool Echec = false;
  bool SansReponse = false;
  bool NonEditable = false;
  bool RefuseCumul = false;
  std::map<uint32_t, int32_t> Fusions;  // article to the span of its cell
};

// ---- The grid -------------------------------------------------------------------------------------

class TGrilleDonneesEssai : public TVarneListe
{
  VN_CLASSE(TGrilleDonneesEssai, TVarneListe)
public:
  using TVarneListe::GetRowHeights;
  using TVarneListe::TVarneListe;

  void Click() override { ++Clics; }
  void TopLeftChanged() override { ++TopLeftChanges; }

  TColonneDonneesEssai* Colonne(int32_t ANumero) { return static_cast<TColonneDonneesEssai*>(InfoColonne(ANumero)); }
  void SetTailleLignes(uint8_t ATaille) { FTailleLignes = ATaille; }
  void SetPremiereColonneCoche(bool A) { FPremiereColonneCoche = A; }
  void SetZoomDirect(int32_t A) { FZoom = A; }
  void SetRatioZoomY(double A) { FRatioZoomY = A; }
  void SetEditionEnCours(bool A) { FEditionEnCours = A; }
  void SetCanvasExport(TCanvas* A) { FCanvasExport = A; }
  void SetLibellesCreation(const std::string& ALong, const std::string& ACourt)
  {
    FLibelleCreationLong = ALong;
    FLibelleCreationCourt = ACourt;
  }
  void SelectionnerLignes(std::initializer_list<uint32_t> ALignes)
  {
    for (uint32_t l : ALignes)
      (void)FSelection.Inclure(l);
  }
  bool PeintureSuspendue() const { return FPeintureSuspendue; }
  bool DansGetInfosCell() const { return FDansGetInfosCell; }

  int Clics = 0;
  int TopLeftChanges = 0;
};

// A grid of AColonnes columns "C1", "C2"... of width ALargeur, ALignes rows of ARowHeight, of
// AWidth × AHeight pixels, one fixed column and one fixed row (a title row of 30), the panel given.
struct TGrilleMontee
{
  TGrilleMontee(int32_t AColonnes, int32_t ALignes, int32_t ALargeur = 80, int32_t AHauteurLigne = 20, int32_t AWidth = 400,
                int32_t AHeight = 200)
  {
    G->DefinirPanneauGrille(&Panneau);
    G->SetDefaultRowHeight(AHauteurLigne);
    G->SetHauteurTitre(30);
    G->SetHauteurGroupe(18);
    G->SetBounds(0, 0, AWidth, AHeight);
    for (int32_t i = 1; i <= AColonnes; ++i)
      (void)G->AjouterColonne(Creer<TColonneDonneesEssai>("C" + std::to_string(i), ALargeur));
    // Columns added one by one take the fixed column away with the first: a screen sets it after.
    G->SetFixedCols(std::min(1, AColonnes));
    G->SetRowCount(ALignes);
    Panneau.Journal.clear();
  }
  // Binds a table showing ALignes - FixedRows articles.
  std::vector<uint32_t> Lier()
  {
    Interfaceur = Creer<TInterfaceurDonneesEssai>();
    GardeInterfaceur = IPtr<IInterfaceurListe>(Interfaceur);
    std::vector<uint32_t> LNumeros = Interfaceur->Remplir(G->RowCount() - G->FixedRows());
    G->SetInterfaceurListe(GardeInterfaceur);
    return LNumeros;
  }
  TGrilleDonneesEssai& operator*() { return *G; }
  TGrilleDonneesEssai* operator->() { return G.get(); }

  TPanneauGrilleEssai Panneau;
  IPtr<IInterfaceurListe> GardeInterfaceur;
  TInterfaceurDonneesEssai* Interfaceur = nullptr;  // weak: held by the reference above
  TObjetPossede<TGrilleDonneesEssai> G = CreerPossede<TGrilleDonneesEssai>();
};
