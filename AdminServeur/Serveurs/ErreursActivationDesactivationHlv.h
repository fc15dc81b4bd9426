#pragma once
// The stop refusal of the product family's data servers: it knows the kind of application being
// stopped and composes its question from the counts of connected clients. The servers compose
// it; the console only rebuilds it (the family's servers declare the class when they are built).

#include "AdminServeur/Serveurs/ErreursActivationDesactivationServeur.h"
#include "CommunProduits/Parametres/InformationApplication.h"

VN_RESOURCESTRING(ErreursActivationDesactivationHlv_RS_UtilisateurConnecte, "Un utilisateur est connecté.");
VN_RESOURCESTRING(ErreursActivationDesactivationHlv_RS_UtilisateursConnectes_D, "%d utilisateurs sont connectés.");
VN_RESOURCESTRING(ErreursActivationDesactivationHlv_RS_ServeurWebConnecte_S, "La base est publiée sur Internet avec %s.");
VN_RESOURCESTRING(ErreursActivationDesactivationHlv_RS_ServeursWebConnectes_DS, "%0:d %1:s sont connectés.");
VN_RESOURCESTRING(ErreursActivationDesactivationHlv_RS_RelaisConnecte_S, "Un %s est connecté.");
VN_RESOURCESTRING(ErreursActivationDesactivationHlv_RS_RelaisConnectes_DS, "%0:d %1:s sont connectés.");
VN_RESOURCESTRING(ErreursActivationDesactivationHlv_RS_ConfirmerDesactivationRelais, "Confirmez-vous l'arrêt du relais ?");
VN_RESOURCESTRING(ErreursActivationDesactivationHlv_RS_ConfirmerDesactivationServeur, "Confirmez-vous l'arrêt du serveur ?");

class EErreurArretMiseEnServiceClientsConnectesHlv : public EErreurArretMiseEnServiceClientsConnectes
{
  VN_EXCEPTION_SERIALISABLE(EErreurArretMiseEnServiceClientsConnectesHlv, EErreurArretMiseEnServiceClientsConnectes)
public:
  EErreurArretMiseEnServiceClientsConnectesHlv(std::string AMessage, std::string ATitre, std::string ANomServeurDonnees,
                                               const TypeDecompteSessions& ADecompteSessions, TypeGenreApplicationVarne AGenreApplication)
      : EErreurArretMiseEnServiceClientsConnectes(std::move(AMessage), std::move(ATitre), std::move(ANomServeurDonnees), ADecompteSessions),
        FGenreApplication(AGenreApplication)
  {}

  std::string ConstruireTitre() const override { return {}; }
  // One line (CR LF) per kind of connected client, then the question.
  std::string ConstruireMessage() const override;

  TypeGenreApplicationVarne GetGenreApplication() const { return FGenreApplication; }

private:
  // Does not travel: a rebuilt refusal stops a data server.
  TypeGenreApplicationVarne FGenreApplication = GAI_ServeurDonnees;
};
