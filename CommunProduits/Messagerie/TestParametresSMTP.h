#pragma once
// Sends one test e-mail with settings being edited, before they are stored: from the account
// in use to that same account, so that the administrator sees in the mailbox that sending works.
//
//   TTestParametresSMTP LTest(LInformationApplication);
//   LTest.FParametresSmtp = LEdites;
//   LTest.FGestionnaireMethodeEnvoiEMail = LGestionnaire;
//   IPtr<IResultat> R = LTest.Tester(nullptr);   // never raises: failures are error results

#include "CommunProduits/Messagerie/I_MethodeEnvoiEMail.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(TestParametresSMTP_RS_Objet_SS, "Test d'envoi d'e-mail (%0:s, %1:s)");
VN_RESOURCESTRING(TestParametresSMTP_RS_CeciEstUnTest, "Ceci est un test.");

class TTestParametresSMTP
{
public:
  explicit TTestParametresSMTP(IPtr<IInformationApplication> AInformationApplication)
      : FInformationApplication(std::move(AInformationApplication))
  {}

  // The settings under test count as confirmed.
  IPtr<IResultat> Tester(const IPtr<ICallbackEMail>& ACallback);

  TypeParametresSmtp FParametresSmtp;
  TCustomTraceur* FTraceur = nullptr;  // borrowed, may be nil
  IPtr<IGestionnaireMethodeEnvoiEMail> FGestionnaireMethodeEnvoiEMail;
  IPtr<IInformationApplication> FInformationApplication;
};
