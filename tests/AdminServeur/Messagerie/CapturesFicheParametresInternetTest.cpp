// The look of the workstation's mail settings dialog: a connected user and settings of its own
// with their summary, offered by a server that sends; then the server's settings chosen, the
// personal identity typed and the copy kept.
#include "AdminServeur/Messagerie/FicheParametresInternet.h"
#include "tests/AdminServeur/Messagerie/ParametresInternetEssais.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
using namespace essais_parametres_internet;

HWND Fiche(bool AParametresDuServeur)
{
  IPtr<TServiceEnvoiEssai> LService(Creer<TServiceEnvoiEssai>());
  TypeParametresSmtp P = ParametresCompte("Secrétariat du lycée", "secretariat@lycee.fr");
  TypeInfoExpediteurSmtp& LCompte = P.ComptesExpediteur.InfoExpediteurs[0];
  LCompte.EnvoyerSurLeServeur = AParametresDuServeur;
  LCompte.UtiliserIdentiteConnecte = !AParametresDuServeur;
  LCompte.ConserverUneCopie = AParametresDuServeur;
  LCompte.AdresseDesCopies = AParametresDuServeur ? "archives@lycee.fr" : "";
  LCompte.AdresseReponse = AParametresDuServeur ? "" : "vie.scolaire@lycee.fr";
  IPtr<IFournisseurUtilisateurConnecteEMail> LUtilisateur;
  if (!AParametresDuServeur)
    LUtilisateur = UtilisateurConnecte("Jeanne Martin", "j.martin@lycee.fr;jeanne@perso.fr");
  auto* f = Creer<TFicheParametresInternet>(Application, nullptr, Identite(), AttenteConsoleDeTestInterface(),
                                            IPtr<IServiceEnvoiMailServeur>(LService.get()), nullptr, LUtilisateur,
                                            TFicheParametresInternet::TypeOptions{}, nullptr);
  f->ChargerParametres(P);
  f->Show();
  f->SetLeft(20);
  f->SetTop(20);
  return f->Handle();
}

TEST(CapturesFicheParametresInternetDeathTest, ParametresPropres)
{
  VN_COMPARER_CAPTURE(
    "Messagerie/ParametresInternetPropres", []() -> HWND { return Fiche(false); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFicheParametresInternetDeathTest, ParametresDuServeur)
{
  VN_COMPARER_CAPTURE(
    "Messagerie/ParametresInternetServeur", []() -> HWND { return Fiche(true); }, (TToleranceCapture{24, 0.002}));
}
}  // namespace
