#pragma once
// The two sort cursors of the list panel and the sort menu of a title click: how many cursors
// the list offers, the column each holds, what the grid reads of them (the search column, the
// columns it saves) and the menu that offers the cursors. Applying a cursor, which sorts the
// data again and keeps the selection with its articles, and reading the cursors back from a
// store stay with the panel, which reaches the cursors' state as their owner. The panel inherits
// this part so that screens keep their calls; it reaches the panel through IHoteCurseursTriListe.
//
//   LListe->SetNombreTris(2);
//   LListe->SetNomColonneTri(1, "Nom");
//
// Main thread only.

#include <array>
#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Liste/I_PanneauListe.h"
#include "CommunProduits/Affichage/Liste/Panneau/MenuTriListe.h"

class TCurseurTri;
class TVarneListe;
class TVnCustomSkinListe;
class TVnPopupMenu;

// What the cursors need of the panel around them.
struct IHoteCurseursTriListe
{
  virtual TVarneListe* Grille() const = 0;
  // An item of the sort menu was chosen.
  virtual void ClicMenuTri(TObject* ASender) = 0;

protected:
  ~IHoteCurseursTriListe() = default;
};

class TCurseursTriListe : public virtual IPanneauGrille
{
public:
  // Index 1 or 2, made on first use; another index gives nil, '' or nothing.
  TCurseurTri* GetCurseurTri(int32_t AIdx);
  std::string GetNomColonneTri(int32_t AIdx) const;
  void SetNomColonneTri(int32_t AIdx, const std::string& ANom);
  int32_t GetNombreTris() const { return FNombreTris; }
  // Clamped to 0..2; the missing cursors up to the count are made, those above it stay.
  void SetNombreTris(int32_t A);
  // The sort cursors are being given their stored columns: nothing sorts meanwhile.
  bool RestaurationTrisEnCours() const { return FRestaurationTrisEnCours; }

  // ---- The sort menu
  // With two cursors: four items choosing the cursor and the direction (two, ascending, without
  // a data interface); their tags are n ascending and -n descending.
  void ConstruireMenuTri();
  TVnPopupMenu* MenuTri() const { return FMenuTri.Menu(); }
  // A title click with two cursors: the menu for that column, at a screen point.
  void AfficherMenuTri(int32_t ANumeroColonne, const TPoint& AEcran);
  int32_t ColonneMenuTri() const { return FMenuTri.Colonne(); }

  // ---- What the grid reads of them
  int32_t NombreTris() override { return FNombreTris; }
  void ReappliquerCurseursTri() override;
  std::string NomColonneTri() override;
  std::string NomColonneTriNumero(int32_t AIdx) override { return GetNomColonneTri(AIdx); }

protected:
  // AListe the panel the cursors stand on, AControle the same as a control (its DPI sizes the
  // menu's pictures); all three are the panel.
  void LierHoteCurseursTri(TVnCustomSkinListe* AListe, TControl* AControle, IHoteCurseursTriListe* AHote)
  {
    FListePanneau = AListe;
    FControle = AControle;
    FHote = AHote;
  }
  // The panel goes: the menu and the cursors with it.
  void LibererCurseursTri();

  // The panel applies the cursors and reads them back from a store.
  int32_t FNombreTris = 0;
  std::array<TCurseurTri*, 2> FCurseursTri{};  // owned
  TMenuTriListe FMenuTri;
  bool FRestaurationTrisEnCours = false;

private:
  void SurClicMenuTri(TObject* ASender) { FHote->ClicMenuTri(ASender); }

  TVnCustomSkinListe* FListePanneau = nullptr;  // weak: the panel
  TControl* FControle = nullptr;  // weak: the panel
  IHoteCurseursTriListe* FHote = nullptr;  // weak: the panel
};
