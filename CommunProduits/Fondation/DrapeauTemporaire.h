#pragma once
// A flag given a value for the life of a scope, and its former value back at the scope's end,
// however it ends: the re-entry guards of the handlers.
//
//   TDrapeauTemporaire LGarde(FVerificationEnCours);   // true until the end of the block

class TDrapeauTemporaire
{
public:
  explicit TDrapeauTemporaire(bool& ADrapeau, bool AValeur = true) : FDrapeau(ADrapeau), FAvant(ADrapeau) { FDrapeau = AValeur; }
  ~TDrapeauTemporaire() { FDrapeau = FAvant; }
  TDrapeauTemporaire(const TDrapeauTemporaire&) = delete;
  TDrapeauTemporaire& operator=(const TDrapeauTemporaire&) = delete;

private:
  bool& FDrapeau;
  bool FAvant;
};
