#pragma once
// Classes that a module declares in the meta-information registry at start-up and withdraws at
// shut-down. The registry keeps every record it once held, so withdrawing switches the record's
// instanciators off: a name read afterwards creates nothing, and declaring again switches them
// back on.
//
//   TInterrupteurClasses GClasses;
//   class TErreurX : public TErreur { ...
//     static void CompleterMetaInfoClasse(const TClasseDeclarable* C, const IPtr<IMetaInfoClasse>& M)
//     { GClasses.Completer(C, M); } };
//   void Declarer() { GClasses.Activer(); DeclarerClasse<TErreurX>(); }
//   void Retirer() { GClasses.Desactiver(); }

#include <atomic>

#include "CommunProduits/Serialisation/ObjetSerialisable.h"

class TInterrupteurClasses
{
public:
  bool Actif() const { return FActif.load(std::memory_order_acquire); }
  void Activer() { FActif.store(true, std::memory_order_release); }
  void Desactiver() { FActif.store(false, std::memory_order_release); }

  // The class operation CompleterMetaInfoClasse of the classes it switches: the two instanciators
  // of serialisable objects, which create nothing while the switch is off.
  void Completer(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo) const;

private:
  std::atomic<bool> FActif{false};
};

class TInstanciateurRetirable : public TInstanciateurObjetSerialisable
{
  VN_CLASSE(TInstanciateurRetirable, TInstanciateurObjetSerialisable)
public:
  // AInterrupteur is weak: a module's, which lives as long as the program.
  TInstanciateurRetirable(const TClasseObjetSerialisable* AClasse, const TInterrupteurClasses* AInterrupteur)
      : TInstanciateurObjetSerialisable(AClasse), FInterrupteur(AInterrupteur)
  {}
  // Nil while the switch is off.
  TObjetSerialisable* InstancierObjetSerialisable(bool ALiberer) override;

private:
  const TInterrupteurClasses* FInterrupteur;
};
