#pragma once
// Check boxes and radio buttons drawn without a window: an anti-aliased box followed by the
// caption. The radio button leaves the other radios of its set to the host when it is told
// through OnChecked.
//
//   TDrawCheckbox* LCase = Creer<TDrawCheckbox>(this, &LImage, &LSurvol, false, crHandPoint);
//   LCase->SetCaption("Actif");
//   LCase->SetChecked(true);

#include "CommunProduits/Affichage/Dessin/Types_Dessin.h"
#include "CommunProduits/Affichage/Saisies/VnDrawControl.h"
#include "Plateforme/Dessin/Polices.h"

class TDrawCBRB : public TDrawControl
{
  VN_CLASSE(TDrawCBRB, TDrawControl)
public:
  using TDrawControl::TDrawControl;

  // The side of the box.
  int GetHeight() override;
  int CalculerLargeur() override;
  void CalculerMesures() override;
  void Dessiner() override;
  virtual void SetChecked(bool AValeur) { FChecked = AValeur; }
  bool GetChecked() const { return FChecked; }
  bool EstCoche() override { return FChecked; }
  void SetStylePolice(const TFontStyles& AStyle) { FStylePolice = AStyle; }

protected:
  // The box size before scaling.
  virtual int TailleCase() const = 0;
  virtual void DessinerCase(const TRect& ARect, const TypeEtatDessinCoche& AEtat) = 0;

  bool FChecked = false;
  TFontStyles FStylePolice;
};

class TDrawCheckbox : public TDrawCBRB
{
  VN_CLASSE(TDrawCheckbox, TDrawCBRB)
public:
  using TDrawCBRB::TDrawCBRB;

  void Click() override;
  TypeGenreDrawControl GetGenre() override { return gdcCaseACocher; }

protected:
  int TailleCase() const override { return 11; }
  void DessinerCase(const TRect& ARect, const TypeEtatDessinCoche& AEtat) override;
};

class TDrawRadioButton : public TDrawCBRB
{
  VN_CLASSE(TDrawRadioButton, TDrawCBRB)
public:
  using TDrawCBRB::TDrawCBRB;

  void Click() override;
  // Told, the host deals with the other radios and the repaint.
  void SetChecked(bool AValeur) override;
  void SetOnChecked(const TNotifyEvent& AEvent) { FOnChecked = AEvent; }
  void SetValeurRadio(int AValeur);
  int GetValeurRadio() const { return FValeurRadio; }
  TypeGenreDrawControl GetGenre() override { return gdcBoutonRadio; }

protected:
  int TailleCase() const override { return 13; }
  void DessinerCase(const TRect& ARect, const TypeEtatDessinCoche& AEtat) override;

  TNotifyEvent FOnChecked;
  int FValeurRadio = 0;
};
