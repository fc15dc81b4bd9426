#pragma once
// The toolkit's splitter, 8 pixels thick with a drawn groove that darkens under the mouse, and
// its etched separator line, 2 pixels thick whatever size it is given.
//
//   auto* LSeparation = Creer<TVnSplitter>(LFiche);
//   LSeparation->SetParent(LFiche);
//   LSeparation->SetAlign(alLeft);      // after the control it resizes
//   auto* LTrait = Creer<TVnLineSep>(LFiche);
//   LTrait->SetVertical(true);
//
// Main thread only.

#include "Plateforme/Vcl/ExtCtrls.h"

// Thickness of the toolkit's splitter and of its separator line, and where the groove runs, at
// 96 DPI.
inline constexpr int EpaisseurSplitter = 8;
inline constexpr int PositionRainureSplitter = 3;
inline constexpr int EpaisseurLigneSeparation = 2;

class TVnSplitter : public TSplitter
{
  VN_CLASSE(TVnSplitter, TSplitter)
public:
  explicit TVnSplitter(TComponent* AOwner = nullptr);
  // The mouse is over the splitter (the screen cursor inside its screen rectangle).
  bool Survole() const;

protected:
  void RequestAlign() override;
  void Paint() override;
  void CMMouseEnter(TMessage& AMessage) override;
  void CMMouseLeave(TMessage& AMessage) override;
};

class TVnLineSep : public TBevel
{
  VN_CLASSE(TVnLineSep, TBevel)
public:
  explicit TVnLineSep(TComponent* AOwner = nullptr);
  bool GetVertical() const { return FVertical; }
  void SetVertical(bool A);

protected:
  void Resize() override;

private:
  void RetablirEpaisseur();
  bool FVertical = false;
};
