#pragma once
// The skinned dialog of the toolkit: a skinned form made without construction step that shows
// one control as its body and, under it, a bar of standard buttons chosen from a set of kinds.
// The button pressed is remembered and turned into the modal result (ResultatDuBouton).
//
//   auto* LBoite = TVnCustomBoiteDeDialogue::CreateDialogue<TVnBoiteDeDialogueGenerale>(
//     FicheProprietaireParDefaut(), {VnBCancel, VnBOK}, "Renommer", LCadre);
//   LBoite->SetActionBouton(VnBOK, TNotifyEvent(this, &TPage::Renommer));
//   if (LBoite->ShowModal() == mrOk) ...
//
// The control stays owned by whoever created it; the dialog only parents it. Escape presses
// Annuler, else Non pour tous, else Non, else Fermer. Main thread only.

#include <array>
#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Fiches/TypesBoutonsDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"

class TVnButton;
class TVnSkinPanel;

// Lengths of the dialog at 96 DPI.
inline constexpr int EpaisseurBordureDialogue = 3;
inline constexpr int LargeurMinimaleCorpsDialogue = 450;
inline constexpr int HauteurMinimaleCorpsDialogue = 80;
inline constexpr int HauteurBarreBoutonsDialogue = 32;
inline constexpr int EcartBoutonsDialogue = 6;

class TVnCustomBoiteDeDialogue : public TVnSkinForm
{
  VN_CLASSE(TVnCustomBoiteDeDialogue, TVnSkinForm)
public:
  // The dialog's body is AControle (never nil); ABoutons may be empty (no bar).
  TVnCustomBoiteDeDialogue(TComponent* AOwner, TVnBDBoutons ABoutons, const std::string& ACaption, TControl* AControle);
  ~TVnCustomBoiteDeDialogue() override;

  // The virtual constructor: a dialog of class C, which takes the same four arguments.
  template <class C>
  static C* CreateDialogue(TComponent* AOwner, TVnBDBoutons ABoutons, const std::string& ACaption, TControl* AControle)
  {
    return Creer<C>(AOwner, ABoutons, ACaption, AControle);
  }

  TVnBDBoutons GetBoutons() const { return FBoutons; }
  void SetBoutons(TVnBDBoutons ABoutons);
  // Ignored for VnBAucun.
  void SetActionBouton(TVnBDBouton ABouton, TNotifyEvent AAction);
  void SetBoutonActif(TVnBDBouton ABouton, bool AActif);
  bool GetBoutonActif(TVnBDBouton ABouton) const { return FSlots[ABouton].Actif; }
  // The focus to that button (to the bar when the kind has none), when it can take it; never fails.
  void FocaliserBouton(TVnBDBouton ABouton);
  // A fixed body size: the automatic size is off from now on.
  void FixerTaille(int ALargeur, int AHauteur);
  // AMinimum: the body is at least 450 × 80 at the form's DPI.
  void CalculerDimensions(bool AMinimum);
  static int ResultatDuBouton(TVnBDBouton ABouton);
  // The nearest dialog among the parents of AControle; nil when none.
  static TVnCustomBoiteDeDialogue* BoiteDeDialogueParente(TControl* AControle);

  TControl* Controle() const { return FControle; }
  TVnSkinPanel* PanneauBoutons() const { return FPanneauBoutons; }
  // The button of a kind in the set; nil otherwise.
  TVnButton* Bouton(TVnBDBouton ABouton) const { return FSlots[ABouton].Bouton; }
  const std::string& CaptionBouton(TVnBDBouton ABouton) const { return FSlots[ABouton].Caption; }
  TVnBDBouton BoutonEnfonce() const { return FBoutonEnfonce; }
  // What a window closed without a button answers is the result of VnBAucun (0).
  void SetBoutonEnfonce(TVnBDBouton ABouton) { FBoutonEnfonce = ABouton; }
  bool TailleAutomatique() const { return FTailleAutomatique; }
  TSize TailleCorps() const { return FTailleCorps; }
  int EpaisseurBordure() const { return FEpaisseurBordure; }

  // The hooks and steps of the dialog, in the order the message boxes override them.
  virtual void CreerEntete() {}
  virtual int HauteurEntete() { return 0; }
  virtual void MettreAJourAide() {}
  virtual void SetTitre(const std::string& ATitre) { SetCaption(ATitre); }
  // Shows the dialog modally here (AAttendre is for the boxes that queue).
  virtual void Afficher(bool AAttendre);

  // The result is the pressed button's (ResultatDuBouton).
  TModalResult ShowModal() override;
  void ChangeScale(int M, int D) override;
  void KeyDown(WPARAM& AKey, TShiftState AShift) override;
  void ApresCreation() override;
  void AvantAffichage() override;

protected:
  void ConstruireFiche() override;
  void SetEpaisseurBordure(int A) { FEpaisseurBordure = A; }

private:
  struct TSlotBouton
  {
    TVnButton* Bouton = nullptr;  // owned by the dialog (through the bar)
    int Largeur = 0;
    TNotifyEvent Action;
    bool Actif = false;
    std::string Caption;
  };
  void SurTouche(TObject* ASender, WPARAM& AKey, TShiftState AShift);
  void SurClicBouton(TObject* ASender);
  void CreerBoutons();
  void DisposerBoutons();
  void CalculerLargeurMinimale();
  void LibererBoutons();

  TControl* FControle = nullptr;  // weak, not owned
  TVnBDBoutons FBoutons;
  TVnBDBoutons FBoutonsInitiaux;
  std::string FCaptionInitiale;
  TVnSkinPanel* FPanneauBoutons = nullptr;  // owned by the dialog
  std::array<TSlotBouton, NombreGenresBoutons> FSlots;
  TVnBDBouton FBoutonEnfonce = VnBAucun;
  TSize FTailleCorps{};
  bool FTailleAutomatique = true;
  int FEpaisseurBordure = EpaisseurBordureDialogue;
};

// The plain dialog, with a single border.
class TVnBoiteDeDialogueGenerale : public TVnCustomBoiteDeDialogue
{
  VN_CLASSE(TVnBoiteDeDialogueGenerale, TVnCustomBoiteDeDialogue)
public:
  using TVnCustomBoiteDeDialogue::TVnCustomBoiteDeDialogue;

protected:
  void ConstruireFiche() override;
  void Paint() override;
};
