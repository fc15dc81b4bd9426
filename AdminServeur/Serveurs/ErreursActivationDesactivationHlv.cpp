/*
 * Composes the question put before stopping a server that still has clients. ConstruireMessage
 * appends one line per kind of client present to a single string, and AjouterLigneServeursWeb does
 * so for both web kinds. The question comes last, so with no client counted it is the whole
 * message.
 */
#include "AdminServeur/Serveurs/ErreursActivationDesactivationHlv.h"

namespace
{
constexpr const char* FinDeLigne = "\r\n";

// The name the running application gives to a kind of application of its product.
std::string NomGenre(TypeGenreApplicationVarne AGenre)
{
  // Without an information object the product name handed to NomComplet is empty.
  IPtr<IInformationApplication> LInfo = InformationApplication(true);
  return NomComplet(LInfo ? LInfo->GetNomProduit() : std::string(), AGenre);
}

void AjouterLigneServeursWeb(std::string& AMessage, int32_t ANombre, TypeGenreApplicationVarne AGenre)
{
  // The plural text takes the count as argument 0 and the name as argument 1, so this order must
  // match %0:d and %1:s. Zero adds nothing.
  if (ANombre == 1)
    AMessage += Format(ErreursActivationDesactivationHlv_RS_ServeurWebConnecte_S, {NomGenre(AGenre)}) + FinDeLigne;
  else if (ANombre > 1)
    AMessage += Format(ErreursActivationDesactivationHlv_RS_ServeursWebConnectes_DS, {ANombre, NomGenre(AGenre)}) + FinDeLigne;
}
}  // namespace

std::string EErreurArretMiseEnServiceClientsConnectesHlv::ConstruireMessage() const
{
  std::string LMessage;
  // NbClientsEchangeData and NbServeurs add no line. With NbClientsLourd = 3 and NbRelais = 1, the
  // message is the plural user line, the singular relay line, then the question.
  const TypeDecompteSessions& D = FDecompteSessions;
  if (D.NbClientsLourd == 1)
    LMessage += ErreursActivationDesactivationHlv_RS_UtilisateurConnecte.Texte() + FinDeLigne;
  else if (D.NbClientsLourd > 1)
    LMessage += Format(ErreursActivationDesactivationHlv_RS_UtilisateursConnectes_D, {D.NbClientsLourd}) + FinDeLigne;
  AjouterLigneServeursWeb(LMessage, D.NbServeursHttp, GAI_ServeurHttp);
  AjouterLigneServeursWeb(LMessage, D.NbServicesWeb, GAI_ServiceWeb);
  if (D.NbRelais == 1)
    LMessage += Format(ErreursActivationDesactivationHlv_RS_RelaisConnecte_S, {NomGenre(GAI_Relais)}) + FinDeLigne;
  else if (D.NbRelais > 1)
    LMessage += Format(ErreursActivationDesactivationHlv_RS_RelaisConnectes_DS, {D.NbRelais, NomGenre(GAI_Relais)}) + FinDeLigne;
  LMessage += FGenreApplication == GAI_Relais ? ErreursActivationDesactivationHlv_RS_ConfirmerDesactivationRelais.Texte()
                                              : ErreursActivationDesactivationHlv_RS_ConfirmerDesactivationServeur.Texte();
  return LMessage;
}
