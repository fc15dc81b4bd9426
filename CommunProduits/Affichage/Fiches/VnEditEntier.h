#pragma once
// An edit that takes only a whole number, right-aligned, within optional bounds. Typing is
// filtered by the length of the bound's text (a minus sign only first); whether the value lies
// within the bounds is DansBornes' answer, not a rule of the typing, so that a user may pass
// through an out-of-range value on the way to the one they want.
//
//   auto* LPort = Creer<TVnEditEntier>(LFiche);
//   LPort->SetParent(LFiche);
//   LPort->SetBornes(false, 1, 65535);
//   LPort->SetValeur(8080);
//   ...
//   if (!LPort->DansBornes()) ...
//
// Main thread only.

#include <cstdint>
#include <string>

#include "Plateforme/Vcl/StdCtrls.h"

VN_RESOURCESTRING(VnEditEntier_RS_TexteSpecial, "XXX");

class TVnEditEntier : public TCustomEdit
{
  VN_CLASSE(TVnEditEntier, TCustomEdit)
public:
  explicit TVnEditEntier(TComponent* AOwner = nullptr);

  int32_t GetValeur() const { return FValeur; }
  // The text becomes the value's.
  void SetValeur(int32_t AValeur);
  int32_t GetMinimum() const { return FMinimum; }
  int32_t GetMaximum() const { return FMaximum; }
  bool GetAutoriserNegatif() const { return FAutoriserNegatif; }
  void SetAutoriserNegatif(bool A) { FAutoriserNegatif = A; }
  // Equal bounds are none. A minimum of 0 or more (with bounds) forbids the minus sign whatever
  // was asked.
  void SetBornes(bool AAutoriserNegatif, int32_t AMinimum, int32_t AMaximum);
  const std::string& GetTexteSpecial() const { return FTexteSpecial; }
  void SetTexteSpecial(const std::string& A) { FTexteSpecial = A; }
  bool GetVideVautZero() const { return FVideVautZero; }
  void SetVideVautZero(bool A) { FVideVautZero = A; }
  // Shows the special text (a new one when given) for a value of 0.
  void AfficherTexteSpecial(const std::string& ATexte = {});

  bool AvecBornes() const { return FMinimum != FMaximum; }
  bool DansBornes() const { return !AvecBornes() || (FMinimum <= FValeur && FValeur <= FMaximum); }
  bool EstVide() const { return GetText().empty(); }

  void KeyPress(char16_t& AKey) override;
  bool VeutTouche(WPARAM AKey, TShiftState AShift) const override;

protected:
  void Change() override;
  void DoExit() override;

private:
  // The longest text the bounds allow for a text whose value is (non-)negative; 0: free.
  size_t LongueurMax(bool ANegatif) const;
  // Digits and at most one minus sign, first, within the length the bounds allow.
  bool FormeAdmise(const std::string& ATexte) const;
  void AfficherTexte(const std::string& ATexte);

  int32_t FValeur = 0;
  int32_t FMinimum = 0;
  int32_t FMaximum = 0;
  bool FAutoriserNegatif = false;
  std::string FTexteSpecial = VnEditEntier_RS_TexteSpecial;
  bool FVideVautZero = false;
  bool FChangementInterne = false;
};
