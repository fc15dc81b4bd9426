#pragma once
// The serialisable base of verification reports: a descendant gathers what a check found, is
// sent, and tidies its content before it is used (Consolider).

#include "CommunProduits/Serialisation/ObjetSerialisable.h"

class TRapportVerification : public TObjetSerialisable
{
  VN_CLASSE(TRapportVerification, TObjetSerialisable)
public:
  explicit TRapportVerification(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  virtual void Consolider() {}
};
