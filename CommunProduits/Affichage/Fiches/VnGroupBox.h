#pragma once
// The group box of the toolkit: its background filled with its colour, its enabled state passed
// on to what it holds, the caption band given back to the children when it has no caption, and
// its height fitted to its children on request.
//
// Main thread only.

#include <memory>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnTransmetteurActivation.h"
#include "Plateforme/Vcl/StdCtrls.h"

class TVnCustomGroupBox : public TCustomGroupBox, public IClientRectAtypique, public ITransmetteurActivable
{
  VN_CLASSE(TVnCustomGroupBox, TCustomGroupBox, IClientRectAtypique, ITransmetteurActivable)
public:
  explicit TVnCustomGroupBox(TComponent* AOwner = nullptr);
  ~TVnCustomGroupBox() override;

  bool GetGestionActivation() const { return FGestionActivation; }
  void SetGestionActivation(bool A) { FGestionActivation = A; }

  // ITransmetteurActivable
  TNotifyEvent GetSurActivation() override;
  void SetSurActivation(TNotifyEvent AEvenement) override;
  void MAJActivationDesDescandants(bool AActivation) override;

  // IClientRectAtypique: (0, 0, width, height) as the client adjustment leaves it.
  TRect GetClientRectAtypique() override { return RectClient(); }
  TRect RectClient() const;
  // RectClient with its right grown by its left and its bottom by its top: its top is the
  // height taken above the client area.
  TRect MargesClient() const;
  // The height that gives this client height; nothing for a left-, right- or client-aligned box.
  void SetHauteurClient(int AHauteur);
  // The client height that the visible children need.
  void AjusterHauteur();

  void AdjustClientRect(TRect& ARect) const override;
  TStyleElements GetStyleElements() const { return FStyleElements; }

protected:
  void Paint() override;
  void CMEnabledChanged(TMessage& AMessage) override;

private:
  std::unique_ptr<TVnTransmetteurActivation> FTransmetteur;
  bool FGestionActivation = true;
  TStyleElements FStyleElements;
};

class TVnGroupBox : public TVnCustomGroupBox
{
  VN_CLASSE(TVnGroupBox, TVnCustomGroupBox)
public:
  using TVnCustomGroupBox::TVnCustomGroupBox;
};
