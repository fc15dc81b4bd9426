#pragma once
// The scrolling of a selection list and the cell controls it realises once the scrolling stops.
// A scroll starts when the top row moves or the bar is dragged, and ends when the bar is released
// or when the timer finds no move for a while; the controls registered meanwhile wait for it.
// The list hands over its grid and its timer, says whether it shows, and hears when the ready
// controls were realised; nothing else of the list is reached from here.
//
//   TDefilementListeSelec LDefilement([&] { return LListe->Showing(); }, [&] { ... });
//   LDefilement.Brancher(LGrille, LTimer);
//   LDefilement.Inscrire(LControle, 3);   // realised on a later turn of the message loop
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "CommunProduits/Affichage/Fiches/GardeComposants.h"
#include "Plateforme/Vcl/Classes.h"

class TVarneListe;
class TTimer;
class TControleParesseuxBase;
struct TListCoord;

class TDefilementListeSelec
{
public:
  TDefilementListeSelec(std::function<bool()> AVisible, std::function<void()> AApresRealisation);
  ~TDefilementListeSelec();
  TDefilementListeSelec(const TDefilementListeSelec&) = delete;
  TDefilementListeSelec& operator=(const TDefilementListeSelec&) = delete;

  // The grid the controls are given and the timer that ends a scroll (both the list's).
  void Brancher(TVarneListe* AGrille, TTimer* ATimer);
  bool EnCours() const { return FEnCours; }
  TTimer* Timer() const { return FTimer; }
  bool AvecControles() const { return !FControles.empty(); }

  // Registered (with the grid, AValeur and the scrolling state) or told the scrolling state on
  // the next turn of the message loop; a control freed meanwhile is skipped.
  void Inscrire(TControleParesseuxBase* AControle, intptr_t AValeur);
  void Signaler(TControleParesseuxBase* AControle);
  // The ready controls realised and forgotten, while the list shows.
  void Actualiser();
  // The list goes: the registered controls are forgotten.
  void Oublier() { FControles.clear(); }

  // The grid's events.
  void SurDebutDefilement(TObject* ASender);
  void SurPreTopLeft(TObject* ASender, const TListCoord& AAncien, const TListCoord& ANouveau);
  void SurFinDefilement(TObject* ASender);
  void SurHauteursLignes(TObject* ASender);
  void SurTimer(TObject* ASender);

private:
  void Demarrer(uint32_t AIntervalle);
  void Terminer();

  std::function<bool()> FVisible;
  std::function<void()> FApresRealisation;
  TVarneListe* FGrille = nullptr;  // weak: the list's
  TTimer* FTimer = nullptr;  // owned by the list's frame
  bool FEnCours = false;
  std::vector<TObject*> FControles;  // weak: dropped by FGarde when freed
  // The cell controls registered or told, until they are freed: a queued step or the settling
  // never reaches a control that went meanwhile.
  TGardeComposantsPossedee FGarde;
};
