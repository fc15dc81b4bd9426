#pragma once
// How a support request travels, as the program decides it: a request made with SME_Applicative
// asks the process-wide calculator, which the console registers at start-up so that its requests
// always go through the maker's assistance web service.
//
//   DefinirCalculateurStrategie(IPtr<ICalculateurStrategieApplicativeMethodeEnvoiCA>(
//     Creer<TCalculateurStrategieApplicativeMethodeEnvoiCAStatique>(SME_ForcerEnvoiHttp)));
//   ...
//   DefinirCalculateurStrategie(nullptr);   // at the end of the run

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Interface.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

// The application's choice, always the web service, or the user's choice.
VN_ENUMERATION(TypeStrategieMethodeEnvoiCA, SME_Applicative, SME_ForcerEnvoiHttp, SME_PermettreChoix);

struct ICalculateurStrategieApplicativeMethodeEnvoiCA : IInterface
{
  VN_IID(ICalculateurStrategieApplicativeMethodeEnvoiCA, "{D580BADC-5068-40FB-B6A3-93C65EAA1637}");
  virtual TypeStrategieMethodeEnvoiCA GetStrategie() = 0;
};

class TCalculateurStrategieApplicativeMethodeEnvoiCAStatique : public TObjetInterfacable,
                                                               public ICalculateurStrategieApplicativeMethodeEnvoiCA
{
  VN_CLASSE(TCalculateurStrategieApplicativeMethodeEnvoiCAStatique, TObjetInterfacable, ICalculateurStrategieApplicativeMethodeEnvoiCA)
public:
  explicit TCalculateurStrategieApplicativeMethodeEnvoiCAStatique(TypeStrategieMethodeEnvoiCA AStrategie)
      : TObjetInterfacable(true), FStrategie(AStrategie)
  {}
  TypeStrategieMethodeEnvoiCA GetStrategie() override { return FStrategie; }

private:
  TypeStrategieMethodeEnvoiCA FStrategie;
};

// Keeps ACalculateur as the process-wide calculator; nil forgets it. Main thread only.
void DefinirCalculateurStrategie(const IPtr<ICalculateurStrategieApplicativeMethodeEnvoiCA>& ACalculateur);
// The calculator kept, nil when none.
IPtr<ICalculateurStrategieApplicativeMethodeEnvoiCA> CalculateurStrategie();
// AStrategie unless it is SME_Applicative: then the calculator's answer, SME_ForcerEnvoiHttp
// without one (an answer of SME_Applicative too).
TypeStrategieMethodeEnvoiCA StrategieEffective(TypeStrategieMethodeEnvoiCA AStrategie);
