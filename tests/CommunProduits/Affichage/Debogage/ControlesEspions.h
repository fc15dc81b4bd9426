#pragma once
// Controls whose painting reports to the usage recorder what a toolkit control's would (a glyph
// string, an image resource, a plain text) and counts how often they were painted.

#include <string>

#include "CommunProduits/Fondation/TracePngEcran.h"
#include "Plateforme/Vcl/Controls.h"

class TControleEspion : public TCustomControl
{
  VN_CLASSE(TControleEspion, TCustomControl)
public:
  explicit TControleEspion(TComponent* AOwner = nullptr) : TCustomControl(AOwner) {}
  std::string Glyphes, Image;
  int Peintures = 0;

protected:
  void Paint() override
  {
    ++Peintures;
    TDebuggerListeImage::TraceGlyvoFontChar(Glyphes);
    TDebuggerListeImage::TraceImgRessource(Image);
  }
};

class TGraphiqueEspion : public TGraphicControl
{
  VN_CLASSE(TGraphiqueEspion, TGraphicControl)
public:
  explicit TGraphiqueEspion(TComponent* AOwner = nullptr) : TGraphicControl(AOwner) {}
  std::string Texte;
  int Peintures = 0;

protected:
  void Paint() override
  {
    ++Peintures;
    TDebuggerListeImage::TraceTexteBrut(Texte);
  }
};
