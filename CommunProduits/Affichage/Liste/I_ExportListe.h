#pragma once
// Two services the list's copy to the clipboard uses. A screen that shows several lists as one
// assigns an IGestionExportCSVMultiListes to its panel, which then copies that text instead of
// the grid's. A picture drawn in a cell without text is exported as the text the registered
// IServiceTexteImageListe gives for it; without one, such cells export nothing.
//
//   if (IPtr<IServiceTexteImageListe> LService = TServiceInscrit<IServiceTexteImageListe>::Courant())
//     LTexte = LService->TexteImage(LCapture->GetGraphic());

#include <string>

#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

class TGraphic;

struct IGestionExportCSVMultiListes : IInterface
{
  VN_IID(IGestionExportCSVMultiListes, "{C3CB40B7-E66F-4383-947A-344C2DDC7E0B}");
  // The text of every list managed, fields separated by ADelimiteur.
  virtual void TexteExport(std::string& AText, char16_t ADelimiteur) = 0;
};

struct IServiceTexteImageListe : IInterface
{
  VN_IID(IServiceTexteImageListe, "{3B3FABC3-7AD5-411D-B69C-5510EC1BFA34}");
  // The text standing for a picture captured from a cell; empty when it has none.
  virtual std::string TexteImage(TGraphic* AImage) = 0;
};
