#pragma once
// Asking the user for this machine's mail settings when the console is about to send a mail:
//
//   // The support request, a document sent by mail: the sending chain, after the settings
//   // were edited when they could not serve (EAbort when the user gave up).
//   TypeParametresEmail LEnvoi = DemanderParametresEmail();
//
//   // The settings editor of a store opened on what it holds; written back when validated.
//   if (TDemandeParametresInternet::EditerParametres(LStockage, false, nullptr)) ...
//
// The editor is the one the store was given (IStockageParametresInternet::SetEditeurParametresEMails);
// without one nothing can be edited and the request answers as a cancelled edit. Main thread only.

#include "CommunProduits/Messagerie/I_StockageParametresInternet.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TCustomTraceur;

VN_RESOURCESTRING(DemandeParametresInternet_RS_EchecActualisationJetons,
                  "L'actualisation des jetons OAuth pour l'envoi des e-mails a échoué.");

class TDemandeParametresInternet
{
public:
  // Opens the store's editor on the stored settings; writes them back and answers true when the
  // user validated. AMasquerCopieSauvegardeMail hides the option that keeps a copy of sent mails;
  // the connected identity is hidden when the store's options say so (OptionStockageEditeur).
  static bool EditerParametres(const IPtr<IStockageParametresInternet>& AStockageParametresInternet, bool AMasquerCopieSauvegardeMail,
                               TCustomTraceur* ATraceur);
};

// The options given to the editor for a store's options and the copy choice.
uint8_t OptionsEditeurParametresEMails(uint8_t AOptionsStockage, bool AMasquerCopieSauvegardeMail);

// The sending chain of the store of the extension registry. Incomplete settings, or an OAuth token
// refresh that failed (its message shown first), open the editor; a cancelled edit raises EAbort
// with the reason. Raises what the store's GetParametresEmail raises when the settings still cannot
// serve, and EAbort when no store is registered.
TypeParametresEmail DemanderParametresEmail();
