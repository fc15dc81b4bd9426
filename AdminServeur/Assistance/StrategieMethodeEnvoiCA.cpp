/*
 * Holds one process-wide calculator and uses it to settle how a request travels.
 * StrategieEffective consults it only for SME_Applicative; the other values pass through
 * unchanged.
 */
#include "AdminServeur/Assistance/StrategieMethodeEnvoiCA.h"

namespace
{
IPtr<ICalculateurStrategieApplicativeMethodeEnvoiCA>& Calculateur()
{
  // Created at first use and returned by reference, so that the setter can replace it.
  static IPtr<ICalculateurStrategieApplicativeMethodeEnvoiCA> LCalculateur;
  return LCalculateur;
}
}  // namespace

void DefinirCalculateurStrategie(const IPtr<ICalculateurStrategieApplicativeMethodeEnvoiCA>& ACalculateur) { Calculateur() = ACalculateur; }

IPtr<ICalculateurStrategieApplicativeMethodeEnvoiCA> CalculateurStrategie() { return Calculateur(); }

TypeStrategieMethodeEnvoiCA StrategieEffective(TypeStrategieMethodeEnvoiCA AStrategie)
{
  if (AStrategie != SME_Applicative)
    return AStrategie;
  // This copy keeps the calculator alive during the call.
  IPtr<ICalculateurStrategieApplicativeMethodeEnvoiCA> LCalculateur = Calculateur();
  TypeStrategieMethodeEnvoiCA LStrategie = LCalculateur ? LCalculateur->GetStrategie() : SME_ForcerEnvoiHttp;
  // A calculator that answers "ask the application" would leave the request undecided.
  return LStrategie == SME_Applicative ? SME_ForcerEnvoiHttp : LStrategie;
}
