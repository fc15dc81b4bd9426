#pragma once
// The grid and the columns as the tests drive them: the grid's notifications are counted (and
// one may raise), its protected state is reachable, and columns count their destructions.

#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

class TGrilleEssai : public TVarneListe
{
  VN_CLASSE(TGrilleEssai, TVarneListe)
public:
  using TVarneListe::TVarneListe;

  void AvantChangementNombreLignes() override { ++AvantChangements; }
  void NombreLignesChange() override
  {
    ++ChangementsLignes;
    if (EchecChangementLignes)
      throw EInvalidListOperation("échec de la notification");
  }
  void PreTopLeftChanged(const TListCoord& AAncien, const TListCoord& ANouveau) override { Deplacements.push_back({AAncien, ANouveau}); }
  void TopLeftChanged() override { ++TopLeftChanges; }

  // The grid's own column tables and arrays, as its column API will fill them.
  void AjouterColonneEssai(TAbstractInfoColonne* AColonne)
  {
    FColonnesOrdreCreation.Ajouter(AColonne);
    RattacherColonne(AColonne, FColonnesOrdreCreation.Count());
    FColonnesOrdonnees.Ajouter(AColonne);
    FColonnesVisibles.Ajouter(AColonne);
  }
  void AjouterControleEssai(int32_t AListe, TDrawControl* AControle) { FDrawControls.at(static_cast<size_t>(AListe)).push_back(AControle); }
  TTableauDimensions& Largeurs() { return FColWidths; }
  TTableauDimensions& Hauteurs() { return FRowHeights; }
  void SetDefaultRowHeight(int32_t A) { FDefaultRowHeight = A; }
  void SetKltOptions(TKltOptions A) { FKltOptions = A; }
  void SetPremiereColonneCoche(bool A) { FPremiereColonneCoche = A; }
  void SetInvalidationBloquee(bool A) { FInvalidationBloquee = A; }
  void SetCanvasExport(TCanvas* A) { FCanvasExport = A; }
  void SetZoom(int32_t A) { FZoom = A; }

  int AvantChangements = 0;
  int ChangementsLignes = 0;
  bool EchecChangementLignes = false;
  std::vector<std::pair<TListCoord, TListCoord>> Deplacements;
  int TopLeftChanges = 0;
};

class TColonneEssai : public TInfoColonne
{
  VN_CLASSE(TColonneEssai, TInfoColonne)
public:
  explicit TColonneEssai(const std::string& ANom = "Colonne", int* ADestructions = nullptr, int* ALiberations = nullptr)
      : TInfoColonne(ANom, 80, ""), FDestructions(ADestructions), FLiberations(ALiberations)
  {}
  ~TColonneEssai() override
  {
    if (FDestructions)
      ++*FDestructions;
    // The grid gave back the column's resources first.
    if (FLiberations && !FStatInfosCell)
      ++*FLiberations;
  }

private:
  int* FDestructions;  // weak: the test's counters
  int* FLiberations;
};
