// The look of the SMTP settings dialog: with a login and password and the application-password
// notice, with OAuth and its token line and the profile button; and the query's wait form.
#include "AdminServeur/Messagerie/FrameParametresMessagerie.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
class TServiceProfilsEssai : public TObjetInterfacable, public IServiceProfilsMessagerie
{
  VN_CLASSE(TServiceProfilsEssai, TObjetInterfacable, IServiceProfilsMessagerie)
public:
  TArrayProfilMessagerie RecupererListe() override { return {TypeProfilMessagerie{"1", "Rectorat", {}}}; }
  void AjouterProfil(const TypeProfilMessagerie&) override {}
  void ModifierProfil(const std::string&, const TypeProfilMessagerie&) override {}
  void SupprimerProfil(const std::string&) override {}
};

HWND Fiche(bool AOAuth)
{
  TypeParametresSmtp P = ParametresSmtpParDefaut;
  TypeInfoExpediteurSmtp LCompte;
  LCompte.NomEtAdresse.Adresse = "secretariat@ecole.fr";
  P.ComptesExpediteur.AjouterInfoExpediteur(LCompte);
  TypeConfigSmtp& c = P.ConfigSmtp;
  c.NomServeur = AOAuth ? "smtp.office365.com" : "smtp.gmail.com";
  c.NomClient = "poste-12.ecole.fr";
  c.TimeOut = 20000;
  c.AvecAuthentification = true;
  c.GenreAuthentification = AOAuth ? gasOAuth : gasIdentifiantMotDePasse;
  c.MotDePasse.AffecterValeur("motdepasse");
  c.ConfigOAuth.AvecJetons = AOAuth;
  IPtr<IServiceProfilsMessagerie> LProfils;
  if (AOAuth)
    LProfils = IPtr<IServiceProfilsMessagerie>(Creer<TServiceProfilsEssai>());
  auto* f = Creer<TFicheConfigurationSmtp>(Application, nullptr, nullptr, AttenteConsoleDeTestInterface(), LProfils, P, true);
  f->Show();
  f->SetLeft(20);
  f->SetTop(20);
  return f->Handle();
}

TEST(CapturesFicheConfigurationSmtpDeathTest, AvecMotDePasse)
{
  VN_COMPARER_CAPTURE(
    "Messagerie/ConfigurationSmtpMotDePasse", []() -> HWND { return Fiche(false); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFicheConfigurationSmtpDeathTest, AvecOAuth)
{
  VN_COMPARER_CAPTURE(
    "Messagerie/ConfigurationSmtpOAuth", []() -> HWND { return Fiche(true); }, (TToleranceCapture{24, 0.002}));
}
}  // namespace
