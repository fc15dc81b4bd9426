#pragma once
// The maker's relay and the provider's token end points as the console's OAuth sign-in sees
// them, on the loopback: "/relais/init", "/relais/pull" (428 until the test signs in, then the
// callback query), "/relais/cancel", "/peripherique" and "/jeton", with wrong answers on demand.

#include <map>
#include <mutex>

#include "AdminServeur/Messagerie/RecuperateurJetonOAuth2ClientGraphique.h"
#include "tests/CommunProduits/Messagerie/ActualisationJetonsOAuthEssais.h"
#include "tests/CommunProduits/Securite/ServeurHttpTests.h"

namespace essais_oauth
{
inline const std::string EnteteJson = "Content-Type: application/json; charset=utf-8\r\n";

class TPairOAuth
{
public:
  TPairOAuth()
      : FServeur([this](const httptest::TRequeteRecue& ARequete) {
          std::lock_guard LVerrou(FVerrou);
          Requetes.push_back(ARequete);
          const std::string LChemin = ARequete.Cible.substr(0, ARequete.Cible.find('?'));
          if (LChemin == "/relais/pull" && FRappel.empty())
            return httptest::Reponse(428, "", "", "Precondition Required");
          if (LChemin == "/relais/pull")
            return httptest::Reponse(200, FRappel, "Content-Type: text/plain\r\n");
          auto i = Reponses.find(LChemin);
          return i == Reponses.end() ? httptest::Reponse(404, "", "", "Not Found") : i->second;
        })
  {
    Reponses["/relais/init"] = httptest::Reponse(200, "R-CODE", "Content-Type: text/plain\r\n");
    Reponses["/relais/cancel"] = httptest::Reponse(200, "");
    Reponses["/jeton"] = httptest::Reponse(200, "{\"access_token\":\"A-1\",\"expires_in\":3600,\"refresh_token\":\"R-1\"}", EnteteJson);
    Reponses["/peripherique"] = httptest::Reponse(
      200, "{\"device_code\":\"D-1\",\"user_code\":\"U-1\",\"verification_uri\":\"https://ms/dev\",\"expires_in\":900}", EnteteJson);
  }
  std::string Url(const std::string& AChemin) const { return "http://127.0.0.1:" + std::to_string(FServeur.Port()) + AChemin; }
  // The provider's redirection has reached the relay with this query.
  void Connecter(const std::string& ARappel)
  {
    std::lock_guard LVerrou(FVerrou);
    FRappel = ARappel;
  }
  std::vector<httptest::TRequeteRecue> Vers(const std::string& AChemin)
  {
    std::lock_guard LVerrou(FVerrou);
    std::vector<httptest::TRequeteRecue> LRes;
    for (const httptest::TRequeteRecue& R : Requetes)
      if (R.Cible.substr(0, R.Cible.find('?')) == AChemin)
        LRes.push_back(R);
    return LRes;
  }

  std::map<std::string, httptest::TReponse> Reponses;
  std::vector<httptest::TRequeteRecue> Requetes;

private:
  std::mutex FVerrou;
  std::string FRappel;
  httptest::TServeurHttp FServeur;
};

// The browser-launch form as the retriever sees it: it signs in when asked (through ASeConnecter,
// given the request it was shown with), then polls as the form does until an answer ends it.
struct TFormulaireEssai
{
  bool Accepter = true;
  std::function<void(const TypeDemandeAuthNavigateur&)> SeConnecter;
  std::vector<TypeDemandeAuthNavigateur> Demandes;

  TAfficheurAuthNavigateur Afficheur()
  {
    return [this](TForm*, const TypeDemandeAuthNavigateur& ADemande) {
      Demandes.push_back(ADemande);
      TypeFinAuthNavigateur LFin;
      if (!Accepter)
        return LFin;
      if (SeConnecter)
        SeConnecter(ADemande);
      IPtr<IRequeteHttp> LRequete =
        ADemande.Client->CreerRequete(ADemande.Attente, "POST", ADemande.Chemin, ADemande.Https, false, "HTTP/1.1");
      LRequete->Executer(ADemande.Corps, ADemande.Entetes, true, 0);
      LFin.Ok = true;
      LFin.Statut = LRequete->GetEnteteHttp(WINHTTP_QUERY_STATUS_CODE);
      LFin.TexteStatut = LRequete->GetEnteteHttp(WINHTTP_QUERY_STATUS_TEXT);
      LFin.TypeContenu = LRequete->GetEnteteHttp(WINHTTP_QUERY_CONTENT_TYPE);
      LFin.Corps = LRequete->GetReponse();
      return LFin;
    };
  }
};
}  // namespace essais_oauth
