#pragma once
// The sort menu of a list with two sort cursors: a title click offers to sort that column by the
// first or the second cursor, up or down. It owns its pop-up menu and remembers the column it
// was shown for; what a chosen item asks of the cursors is decided here, without a window, and
// applied by the panel.
//
//   LMenu.Construire(true, LCote, TNotifyEvent(this, &TPanneau::ClicMenuTri));
//   LMenu.Afficher(LColonne, LPointEcran);
//   // on the click:
//   TMenuTriListe::Action(LMenu.Colonne(), ...)   // aRien, aTrier or aEchangerEtTrier
//
// Main thread only.

#include <cstdint>
#include <optional>

#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Vcl/Classes.h"

class TVnPopupMenu;

// Items of the sort menu.
VN_RESOURCESTRING(VnSkinListe_RS_TriCroissant, "Tri %d croissant");
VN_RESOURCESTRING(VnSkinListe_RS_TriDecroissant, "Tri %d décroissant");
VN_RESOURCESTRING(VnSkinListe_RS_Tri, "Tri %d");

class TMenuTriListe
{
public:
  TMenuTriListe() = default;
  TMenuTriListe(const TMenuTriListe&) = delete;
  TMenuTriListe& operator=(const TMenuTriListe&) = delete;
  ~TMenuTriListe() { Liberer(); }

  // Nil until first built.
  TVnPopupMenu* Menu() const { return FMenu; }
  // The column number of the last title clicked.
  int32_t Colonne() const { return FColonne; }

  // Four items choosing the cursor and the direction (two, ascending, without data to sort);
  // each has a square picture of ACote pixels with the title's arrow. Their tags are n
  // ascending and -n descending; AClic hears them.
  void Construire(bool AAvecDonnees, int32_t ACote, const TNotifyEvent& AClic);
  // Remembers the column, and pops the menu up at a screen point when it has items.
  void Afficher(int32_t AColonne, const TPoint& AEcran);
  void Liberer();

  // ---- What an item asks
  struct TypeItem
  {
    int32_t Curseur = 0;  // 1 or 2 for the menu's items
    int8_t Sens = 1;
  };
  // Nothing for the tag 0 of an object that is no item of the menu.
  static std::optional<TypeItem> LireTag(intptr_t ATag);
  enum TypeAction : uint8_t { aRien, aTrier, aEchangerEtTrier };
  // The item's cursor holds AColonneCurseur in direction ASensCurseur, the other AColonneAutre.
  // Choosing the other cursor's column exchanges the two columns; choosing what the cursor
  // already holds does nothing.
  static TypeAction Action(int32_t AColonne, const TypeItem& AItem, int32_t AColonneCurseur, int8_t ASensCurseur, int32_t AColonneAutre);

private:
  TVnPopupMenu* FMenu = nullptr;  // owned
  int32_t FColonne = 0;
};
