#pragma once
// The displayer of trace texts of the diagnostic screens: it remembers the last text shown
// under each key, so that an unchanged text can be skipped and a changed one compared with
// the previous.

#include <cstdint>
#include <string>

#include "CommunProduits/Serialisation/I_Resultat.h"

struct IAfficheurTrace : IInterface
{
  VN_IID(IAfficheurTrace, "{AEF44BCD-AD98-4D93-847E-286E926C3E11}");
  // AMode goes unchanged to the concrete displayer (the trace window: 0 do not show, 1 show
  // without waiting, other values show and wait until closed).
  virtual void AfficherTrace(const std::string& ATitre, const std::string& ATexte, const std::string& ACle, bool ASiChange,
                             uint8_t AMode) = 0;
  virtual void AfficherResultat(const std::string& ATitre, const IPtr<IResultat>& AResultat, const std::string& ACle, bool ASiChange,
                                uint8_t AMode) = 0;
  virtual void OublierTrace(const std::string& ACle) = 0;
  // Nothing is shown until every Suspendre is matched by a Reprendre.
  virtual void Suspendre() = 0;
  virtual void Reprendre() = 0;
};

// Hands out one displayer per name (a managed server's application), registered in the
// extension registry by the graphic level: lower layers reach the trace window through it.
struct IFabriqueAfficheursTrace : IInterface
{
  VN_IID(IFabriqueAfficheursTrace, "{A3F8C126-4D59-4E7B-9B10-6C2D8E47F5A3}");
  virtual IPtr<IAfficheurTrace> CreerAfficheurTrace(const std::string& ANom) = 0;
};
