#pragma once
// The control-tree inspector as the graphic level sees it: its options, the form's interface and
// the factory that F11 asks to open it.
//
//   IPtr<IInstanciateurFicheEspionStructureF11> LF11(Creer<TInstanciateurF11>());
//   if (LF11->OuvrirFicheEspion()) ...   // the key counts as handled

#include <array>
#include <cstddef>
#include <cstdint>

#include "CommunProduits/Journal/InfosDebug.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Vcl/Forms.h"

inline constexpr size_t NombreGenresDebug = dgSurAccederHint + 1;

// The inspector's options, kept by its factory from one opening to the next (not saved).
struct TypeOptionsEspionF11
{
  // Which kinds of debug information are shown, in the kinds' order.
  std::array<bool, NombreGenresDebug> InfosDebug{true, true, false, false, true, false};
  bool Efficience = true;
  bool Images = true;
  // Controls that are not really shown go into the tree.
  bool AfficherInvisibles = true;
  uint8_t ModeSurimpression = 0;
  friend bool operator==(const TypeOptionsEspionF11&, const TypeOptionsEspionF11&) = default;
};

struct IFicheEspionStructureF11 : IInterface
{
  VN_IID(IFicheEspionStructureF11, "{5CF2FE7F-AD26-4D4D-AC2E-812C9AC7BEFC}");
  // As the user changed them while the form was open.
  virtual TypeOptionsEspionF11 GetOptions() = 0;
  virtual TModalResult AfficherModal() = 0;
};

struct IInstanciateurFicheEspionStructureF11 : IInterface
{
  VN_IID(IInstanciateurFicheEspionStructureF11, "{FE1163EB-C988-48DA-B76A-8E447C25B1A8}");
  // False when nothing was opened (no control found, or an inspector is open already).
  virtual bool OuvrirFicheEspion() = 0;
};
