#include "AdminServeur/Messagerie/UtilitaireMailSMTP.h"

#include "AdminServeur/Messagerie/DemandeParametresInternet.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

bool TUtilitaireMailSMTP::VerificationParamSMTP()
{
  return VerificationParamSMTP(TSingletonDictionnaireExtensions::Get<IStockageParametresInternet>(true));
}

bool TUtilitaireMailSMTP::VerificationParamSMTP(const IPtr<IStockageParametresInternet>& AStockage)
{
  if (!AStockage)
    return false;
  const TypeParametresSmtp LParametres = AStockage->LireParametresSmtp();
  if (LParametres.ComptesExpediteur.EnvoyerSurLeServeur || !LParametres.ParametresIncomplets())
    return true;
  // A cancelled editor ends the check at once: the user said no, once is enough.
  while (AStockage->LireParametresSmtp().ParametresIncomplets()) {
    AfficherInformation(UtilitaireMailSMTP_RS_CompleterParametres.Texte(), "");
    if (!TDemandeParametresInternet::EditerParametres(AStockage, false, nullptr))
      return false;
  }
  return true;
}

void InscrireVerificationParametresSmtp()
{
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IVerificationParametresSmtp::IID}, IPtr<IInterface>(static_cast<IVerificationParametresSmtp*>(Creer<TVerificationParametresSmtp>())));
}

void RetirerVerificationParametresSmtp() { TSingletonDictionnaireExtensions::SupprimerExtension(IVerificationParametresSmtp::IID); }
