/*
 * Edits the mail settings of a store, and checks before a mail goes out that those settings can
 * serve. DemanderParametresEmail takes the store from the extension registry and looks first for
 * incomplete settings, then for a failed token refresh. Either case goes through EditerParametres,
 * which runs the store's editor and writes the result back.
 */
#include "AdminServeur/Messagerie/DemandeParametresInternet.h"

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Messagerie/ParametresInternet.h"

VN_RESOURCESTRING(DemandeParametresInternet_RS_AucunStockage, "Les paramètres d'envoi des e-mails de ce poste ne sont pas accessibles.");

uint8_t OptionsEditeurParametresEMails(uint8_t AOptionsStockage, bool AMasquerCopieSauvegardeMail)
{
  uint8_t LOptions = 0;
  if (AMasquerCopieSauvegardeMail)
    LOptions |= OptionEditeurMasquerCopieEnvoyes;
  // The two flags are independent: a store with OptionStockageEditeur and a true
  // AMasquerCopieSauvegardeMail give both editor bits.
  if (AOptionsStockage & OptionStockageEditeur)
    LOptions |= OptionEditeurMasquerIdentiteConnectee;
  return LOptions;
}

bool TDemandeParametresInternet::EditerParametres(const IPtr<IStockageParametresInternet>& AStockageParametresInternet,
                                                  bool AMasquerCopieSauvegardeMail, TCustomTraceur* ATraceur)
{
  if (!AStockageParametresInternet)
    return false;
  IPtr<IEditeurParametresEMails> LEditeur = AStockageParametresInternet->GetEditeurParametresEMails();
  if (!LEditeur)
    return false;
  // The editor works on this local copy, so a cancelled edit leaves the store unchanged.
  TypeParametresSmtp LParametres = AStockageParametresInternet->LireParametresSmtp();
  IPtr<IInterface> LContexte = AStockageParametresInternet->GetContexteEditeur();
  uint8_t LOptions = OptionsEditeurParametresEMails(AStockageParametresInternet->GetOptions(), AMasquerCopieSauvegardeMail);
  IPtr<IGestionnaireMethodeEnvoiEMail> LGestionnaire = AStockageParametresInternet->GetGestionnaireMethodeEnvoiEMail();
  if (!LEditeur->Editer(LParametres, LGestionnaire, LOptions, ATraceur, LContexte))
    return false;
  AStockageParametresInternet->EcrireParametresSmtp(LParametres);
  return true;
}

TypeParametresEmail DemanderParametresEmail()
{
  IPtr<IStockageParametresInternet> LStockage = TSingletonDictionnaireExtensions::Get<IStockageParametresInternet>(true);
  if (!LStockage)
    throw EAbort(DemandeParametresInternet_RS_AucunStockage.Texte());
  // The message is also the flag: while it stays empty no editor opens, and when the edit fails it
  // becomes the text of the EAbort. Incomplete settings skip the token refresh altogether, and a
  // refresh result other than EtatJetonsActualisationImpossible counts as usable.
  std::string LMessage;
  if (LStockage->LireParametresSmtp().ParametresIncomplets())
    LMessage = ParametresInternet_RS_ParametresIncomplets.Texte();
  else if (LStockage->MettreAJourJetonsOAuth(true) == EtatJetonsActualisationImpossible) {
    LMessage = DemandeParametresInternet_RS_EchecActualisationJetons.Texte();
    AfficherInformation(LMessage, "");
  }
  if (!LMessage.empty() && !TDemandeParametresInternet::EditerParametres(LStockage, false, nullptr))
    throw EAbort(LMessage);
  return LStockage->GetParametresEmail();
}
