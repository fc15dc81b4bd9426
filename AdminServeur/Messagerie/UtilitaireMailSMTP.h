#pragma once
// The check made before the console sends a document by e-mail: settings that cannot send yet
// open the workstation's mail settings editor until they can, or until the user gives up.
//
//   if (!TUtilitaireMailSMTP::VerificationParamSMTP()) return;   // the user cancelled: no mail
//
// Main thread only.

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Messagerie/I_StockageParametresInternet.h"
#include "CommunProduits/Messagerie/I_VerificationParametresSmtp.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(UtilitaireMailSMTP_RS_CompleterParametres, "Veuillez compléter vos paramètres de connexion au serveur de messagerie.");

class TUtilitaireMailSMTP
{
public:
  TUtilitaireMailSMTP() = delete;

  // Over the store of the extension registry; false without one.
  static bool VerificationParamSMTP();
  // True when sending may go on: through the managed server, or with complete settings.
  static bool VerificationParamSMTP(const IPtr<IStockageParametresInternet>& AStockage);
};

// The check as the screens below the mail screens ask it (the print preview), over the store of
// the extension registry.
class TVerificationParametresSmtp : public TObjetInterfacable, public IVerificationParametresSmtp
{
  VN_CLASSE(TVerificationParametresSmtp, TObjetInterfacable, IVerificationParametresSmtp)
public:
  bool VerifierParametresSmtp() override { return TUtilitaireMailSMTP::VerificationParamSMTP(); }
};

// Registers and removes the check under IVerificationParametresSmtp (a module of the programs with
// windows).
void InscrireVerificationParametresSmtp();
void RetirerVerificationParametresSmtp();
