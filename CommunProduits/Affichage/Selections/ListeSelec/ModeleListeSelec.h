#pragma once
// What a selection list shows, as its surface reads it: the content (not owned) and its host, the
// number of lines, the options, the display's two flags, the list control and its grid, and where
// content lines and content columns sit among the list control's rows and columns. The list
// derives from it and keeps the work of loading, drawing and input.
//
//   LListe->GetRangListe(LRow);        // grid row to content line, title rows negative
//   LListe->GetColonneListe(2);        // content column 2 in the grid, -1 when not shown
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Selections/ListeSelec/AccesColonnesListeSelec.h"
#include "CommunProduits/Affichage/Selections/Type_ListeSelec.h"
#include "Plateforme/Systeme/Interface.h"

class TContenuSelec;
class TVnSkinListe;
class TVarneListe;
struct IPersistanceColonnes;

class TModeleListeSelec : public TAccesColonnesListeSelec
{
public:
  TVnSkinListe* ListeChoix() const { return FListeChoix; }
  TVarneListe* Grille() const { return FGrille; }
  IContainerListeSelec* GetConteneur() const { return FConteneur.get(); }
  TContenuSelec* GetContenu() const { return FContenu; }

  // ---- Options. A check list without any line action (mask 0x280EC0) colours no selection and
  // selects one line at a time.
  void SetOptions(const TypeOptionsListeSelec& AOptions);
  virtual TypeOptionsListeSelec GetOptions() const { return FOptions; }
  bool OptionsDefinies() const { return FOptionsDefinies; }
  bool AvecSelectionLignes() const { return FAvecSelectionLignes; }
  bool AffichageInitialise() const { return FAffichageInitialise; }
  bool MiseAJourEnCours() const { return FMiseAJourEnCours; }

  virtual int32_t GetNombreLignes() const { return FNombreLignes; }
  virtual int32_t GetHauteurLigneDefaut() const;
  void SetAvecBoutonExportCSV(bool A);
  // ALignes without the lines the row search hides, in their order.
  virtual TypeLignesSelec FiltrerLignesVisibles(const TypeLignesSelec& ALignes);

  // Grid row to content line (title rows negative) and back.
  int32_t GetRangListe(int32_t ARow) const;
  int32_t GetRangVue(int32_t ALigne) const;
  // The creation line: the last fixed row when the list shows it.
  bool EstLigneNouveau(int32_t ARow) const;
  bool EstLigneInvalide(int32_t ALigne) const;

  std::string GetNomColonne(int32_t AColonne) const;
  // The last column of that name; -1 when none.
  int32_t GetColonneDeNom(const std::string& ANom) const;
  // Content column to grid column and back (-1 outside); grid column 0 is the check column.
  int32_t GetColonneListe(int32_t AColonne) const;
  int32_t GetColonneContenu(int32_t AColonneListe) const;
  TypeCoordListeSelec GetCoordSelec(const TListCoord& ACoord) const;
  // The check column is shown: the option, and a column named "Check" in the list control.
  bool AvecColonneCoche() const;
  TRect GetRectCellule(int32_t ACol, int32_t ARow);
  // A whole row, from the first content column (or the check column) to the last grid column.
  TRect GetRectLigne(int32_t ARow, bool AAvecCoche = true);
  int32_t GetLargeurTexte(const std::string& ATexte);

protected:
  explicit TModeleListeSelec(IContainerListeSelec* AConteneur) : FConteneur(AConteneur) {}
  ~TModeleListeSelec() = default;

  // Hooks for what no screen gives yet: a store of the column arrangement (read back each time
  // the columns are made), and the grouping, total-row and unsortable-column settings.
  virtual IPersistanceColonnes* GetPersistanceColonnes() { return nullptr; }
  virtual std::vector<int32_t> GetColonnesRegroupement() const { return {}; }
  virtual std::vector<int32_t> GetColonnesTotal() const { return {}; }
  virtual std::vector<int32_t> GetColonnesNonTriables() const { return {}; }

  // The content's lines, in order, that AGarder keeps; none without a content.
  TypeLignesSelec LignesDuContenu(const std::function<bool(int32_t)>& AGarder) const;
  // The list this model is part of, as the content's questions name it.
  TListeSelec* Liste();
  const TListeSelec* Liste() const;

  TContenuSelec* FContenu = nullptr;  // not owned
  IPtr<IContainerListeSelec> FConteneur;
  TVnSkinListe* FListeChoix = nullptr;  // owned by the frame
  TVarneListe* FGrille = nullptr;  // weak: ListeChoix's
  int32_t FNombreLignes = 0;
  TypeOptionsListeSelec FOptions;
  bool FOptionsDefinies = false;
  bool FAvecSelectionLignes = false;
  bool FMiseAJourEnCours = false;
  bool FAffichageInitialise = false;
};
