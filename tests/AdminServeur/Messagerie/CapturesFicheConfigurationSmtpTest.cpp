// The look of the SMTP settings dialog: with a login and password and the application-password
// notice, with OAuth and its token line and the profile button; and the query's wait form.
#include "AdminServeur/Messagerie/FrameParametresMessagerie.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Fiches/VnGaugeInfinie.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
// Offers a single profile and ignores changes. Its presence is what matters to the dialog, which
// gets a null service in the password case.
class TServiceProfilsEssai : public TObjetInterfacable, public IServiceProfilsMessagerie
{
  VN_CLASSE(TServiceProfilsEssai, TObjetInterfacable, IServiceProfilsMessagerie)
public:
  TArrayProfilMessagerie RecupererListe() override { return {TypeProfilMessagerie{"1", "Rectorat", {}}}; }
  void AjouterProfil(const TypeProfilMessagerie&) override {}
  void ModifierProfil(const std::string&, const TypeProfilMessagerie&) override {}
  void SupprimerProfil(const std::string&) override {}
};

// Keeps the query's wait form, to show it again once the query is over.
class TFrameGardantPatience : public TFrameParametresMessagerie
{
  VN_CLASSE(TFrameGardantPatience, TFrameParametresMessagerie)
public:
  using TFrameParametresMessagerie::TFrameParametresMessagerie;
  IPtr<IProgression> Patience;

protected:
  // The assignment yields the kept pointer, so the frame works with the very object the test
  // holds. This second reference keeps the progress object alive after the query has let go of its
  // own.
  IPtr<IProgression> CreerProgression() override { return Patience = TFrameParametresMessagerie::CreerProgression(); }
};

// Both looks share the account and the sign-in flag; AOAuth changes the server, the kind of
// sign-in, the token flag and the presence of the profile service.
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
  // Only the flag is set, with no token or expiry, which is enough for the token line.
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
TEST(CapturesFicheConfigurationSmtpDeathTest, PatienceDeLInterrogation)
{
  // The whole body is one macro argument: commas inside parentheses are harmless, but a bare one,
  // as in a declaration of two variables, would split it.
  VN_COMPARER_CAPTURE(
    "Messagerie/InterrogationServeurSmtp",
    []() -> HWND {
      // Both objects are static because the picture is taken after this function returns. The
      // messages come first, since the registration is built from them.
      static IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
      static TInscriptionMessagesSimplesEssai LInscription(LMessages);
      TypeParametresSmtp P = ParametresSmtpParDefaut;
      // nobody listens there: the query ends at once
      P.ConfigSmtp.NomServeur = "127.0.0.1";
      P.ConfigSmtp.PortTcpServeur = 1;
      P.ConfigSmtp.NomClient = "poste.ecole.fr";
      auto* LHote = Creer<TForm>(Application);
      auto* f = Creer<TFrameGardantPatience>(LHote, nullptr, nullptr, AttenteConsoleDeTestInterface(), P, false);
      f->SetParent(LHote);
      // Patience is filled only during this click, when the query calls CreerProgression; the next
      // line relies on it.
      f->btnInterroger->Click();
      f->Patience->Afficher();
      // The wait form is reached only through the IProgression interface, so its window is looked
      // up by type among the open forms, and the first match is taken.
      for (int i = 0; i < Screen->FormCount(); ++i)
        if (auto* LPatience = dynamic_cast<TVnMerePatience*>(Screen->Forms(i))) {
          // a still gauge: the picture is the form's, not the moment's
          LPatience->Jauge()->Arreter();
          LPatience->SetLeft(20);
          LPatience->SetTop(20);
          return LPatience->Handle();
        }
      // No wait form was found, so there is no window to capture.
      return 0;
    },
    (TToleranceCapture{24, 0.002}));
}
}  // namespace
