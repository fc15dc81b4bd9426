#pragma once
// The row search of the list panel: the search edit in its box over the top right corner, the
// candidate texts taken from what the grid would export, the filter that hides the rows the edit
// did not find (their parents stay, so that a found row keeps its place in the tree), the
// selection given back at the close, and the countdown of a long text collection. The panel
// inherits it so that screens keep their calls; it reaches the panel only through
// IHoteRechercheListe.
//
//   LierHoteRecherche(this, this);   // in the panel's constructor
//   OuvrirRecherche();               // Ctrl+F and the search button
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Liste/I_PanneauListe.h"
#include "CommunProduits/Affichage/Liste/Panneau/FiltreLignesRecherche.h"
#include "Plateforme/Fenetres/Messages.h"

class TObject;
class THourglass;
class TSearchResults;
class TVarneListe;
class TVnAscenseurHListe;
class TVnAscenseurVListe;
class TVnSkinPanel;
class TWinControl;
struct IListeSmartSearch;

// What the search needs of the panel around it.
struct IHoteRechercheListe
{
  virtual TVarneListe* Grille() const = 0;
  virtual TVnAscenseurVListe* AscenseurV() const = 0;
  virtual TVnAscenseurHListe* AscenseurH() const = 0;
  // The grid's selection changed under the search.
  virtual void NotifierSelection() = 0;
  virtual void MettreAJourEtatBoutons() = 0;
  virtual void Reorganiser() = 0;
  virtual bool DebutMiseAJour() = 0;
  virtual void FinMiseAJour() = 0;

protected:
  ~IHoteRechercheListe() = default;
};

class TRechercheLignesListe : public virtual IPanneauGrille
{
public:
  struct TypeCandidatRecherche
  {
    std::string Texte;  // the row's cells joined by a space
    int32_t Ligne = 0;  // its grid row
  };
  // The candidates of the search, one per data row (grouping rows expanded first); empty when
  // the list has no data row or no text.
  std::vector<TypeCandidatRecherche> CandidatsRecherche();
  // The search edit's results (each object a grid row, see ObjetLigneRecherche): the matching
  // rows and every parent above them stay, the other rows get a height of 0; an empty text
  // shows every row. The selection is emptied: it could hold rows the filter hides.
  void FiltrerLignes(TObject* ASender, const std::string& AText, const TSearchResults& AResults);
  // The candidates carry their grid row as their object, shifted by one: the edit's nil means
  // that nothing is chosen, never row 0.
  static TObject* ObjetLigneRecherche(int32_t ALigne) { return reinterpret_cast<TObject*>(static_cast<intptr_t>(ALigne) + 1); }
  static int32_t LigneObjetRecherche(TObject* AObjet) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(AObjet) - 1); }
  // Keeps the selected data rows to give them back when the search closes.
  void MemoriserSelectionAvantRecherche();
  // At the close: a list left without selection gets back the rows kept at the opening; a
  // selection made meanwhile stays and is scrolled into view.
  void RestaurerSelectionApresRecherche();
  const TypeEnsemble<int32_t>& LignesFiltrees() const { return FFiltre.Lignes(); }
  // Progress of a long row-text collection started at DebutFiltrage (monotonic ms): the countdown
  // shows only after half a second, centred on the grid; nothing before.
  void AfficherSablier(double AMin, double AMax, double APosition);
  void MasquerSablier();
  void SetDebutFiltrage(int64_t ADebutMs) { FDebutFiltrage = ADebutMs; }
  THourglass* Sablier() const { return FSablier; }
  static constexpr int64_t DelaiSablierMs = 500;

  // ---- The search edit: opening, closing, rebuilding
  // True while the search box is shown.
  bool RechercheAffichee() const;
  bool EstRechercheActive() const { return RechercheAffichee(); }
  // Loads the candidates into the edit (created on first use) and sizes its box; false when
  // there is nothing to search.
  bool PreparerRecherche();
  // Ctrl+F and the search button: the box over the top right corner, the bar's buttons frozen.
  void OuvrirRecherche();
  // ARestaurer: the selection from before the search comes back when none was made meanwhile.
  void FermerRecherche(bool ARestaurer);
  // After a re-sort: the same text searched again over the rows in their new order.
  void RelancerRecherche();
  // Top edge 0, right edge on the vertical bar's.
  void PlacerRecherche();
  IListeSmartSearch* EditRecherche() const { return FRecherche; }
  TVnSkinPanel* PanneauRecherche() const { return FPanneauRecherche; }

  // ---- What the grid asks and tells of the search
  // The press on a cell while the search text is empty closes the search (and goes no further).
  bool FermerRechercheVide() override { return FermerSiTexteVide(); }
  bool RechercheLignesAffichee() override { return RechercheAffichee(); }
  bool LigneMasqueeParRecherche(int32_t ALigneDonnees) override;
  void FermerRechercheLignes(bool ARestaurer) override { FermerRecherche(ARestaurer); }
  // A row-text collection (the candidates, an export) starts: its countdown is timed from now.
  void DebutCollecteTextes() override;
  void ProgressionCollecteTextes(double AMin, double AMax, double APosition) override { AfficherSablier(AMin, AMax, APosition); }
  void FinCollecteTextes() override { MasquerSablier(); }

protected:
  // AConteneur owns and parents the box and the countdown; both are the panel.
  void LierHoteRecherche(TWinControl* AConteneur, IHoteRechercheListe* AHote)
  {
    FConteneur = AConteneur;
    FHote = AHote;
  }
  // The panel goes: the edit losing the focus meanwhile finds nothing to give back.
  void ArreterRecherche() { FArretee = true; }
  // The press on a cell while the search text is empty closes the search; true when it did.
  bool FermerSiTexteVide();
  // Escape after the screen's OnKeyDown.
  void ToucheRecherche(WPARAM AKey);
  // The rows the search shows changed: the bars, the layout and the grid follow.
  void ReafficherApresFiltre();
  TFiltreLignesRecherche& FiltreRecherche() { return FFiltre; }

private:
  void SurRechercheChoisie(TObject* ASender);
  void SurBoutonRecherche(TObject* ASender);
  void SurToucheRecherche(TObject* ASender, char16_t& AKey);
  void SurSortieRecherche(TObject* ASender);
  TVarneListe* GrilleHote() const { return FHote->Grille(); }

  TWinControl* FConteneur = nullptr;  // weak: the panel
  IHoteRechercheListe* FHote = nullptr;  // weak: the panel
  TVnSkinPanel* FPanneauRecherche = nullptr;  // owned by the panel as component, nil until first use
  IListeSmartSearch* FRecherche = nullptr;  // owned by the box
  THourglass* FSablier = nullptr;  // owned by the panel as component, nil until first needed
  int64_t FDebutFiltrage = 0;  // monotonic ms
  bool FConstructionRechercheEnCours = false;
  bool FArretee = false;
  TFiltreLignesRecherche FFiltre;  // the rows the row search hides, the selection kept at its opening
};
