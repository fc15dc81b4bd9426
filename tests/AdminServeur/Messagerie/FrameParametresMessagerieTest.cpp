// The SMTP settings frame and its dialog: what the controls show of stored settings and what
// they give back, the refusals with the focus on their field, the server query against a
// scripted server (its findings shown, an interruption leaving what was typed, its private
// trace), and the profiles of the managed server.
#include "AdminServeur/Messagerie/FrameParametresMessagerie.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Messagerie/PairSmtpEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"
#include "tests/CommunProduits/Serialisation/ProgressionMuette.h"

namespace
{
using namespace pair_smtp;

// Keeps the trace file it would open.
class TCallBackEssai : public TCallBackClientSmtpInterrogateurServeur
{
  VN_CLASSE(TCallBackEssai, TCallBackClientSmtpInterrogateurServeur)
public:
  // The vector is held by reference, so its owner has to outlive this callback. Here it is the
  // TracesOuvertes member of the TFrameEssai that creates it.
  TCallBackEssai(const std::string& ANom, std::vector<std::string>& AOuverts)
      : TCallBackClientSmtpInterrogateurServeur(ANom), FOuverts(AOuverts)
  {}

protected:
  // Records the name in place of opening anything. The trace on disk that TracePriveeAvecCtrlShift
  // reads back therefore does not come from this override.
  void OuvrirFichierTrace(const std::string& ANom) override { FOuverts.push_back(ANom); }

private:
  std::vector<std::string>& FOuverts;
};

// Frame whose three outside dependencies are under the test's control: the state of the Ctrl and
// Shift keys, the progress display and the query's callback. The rest of the behaviour is that of
// the real frame.
class TFrameEssai : public TFrameParametresMessagerie
{
  VN_CLASSE(TFrameEssai, TFrameParametresMessagerie)
public:
  using TFrameParametresMessagerie::TFrameParametresMessagerie;
  bool CtrlShift = false;
  // Created with the frame and kept by it, so a test can set Interrompue before the click and
  // still read Affichages and Visible once the query is over.
  IPtr<TProgressionMuette> Progression{Creer<TProgressionMuette>()};
  std::vector<std::string> TracesOuvertes;

protected:
  bool CtrlEtShiftSeuls() const override { return CtrlShift; }
  // Hands out the same object on each call, so Affichages counts the displays of all the queries
  // run by one frame.
  IPtr<IProgression> CreerProgression() override { return IPtr<IProgression>(Progression.get()); }
  IPtr<ICallBackClientSmtpInterrogateurServeur> CreerCallBackInterrogation(const std::string& ANom) override
  {
    return IPtr<ICallBackClientSmtpInterrogateurServeur>(Creer<TCallBackEssai>(ANom, TracesOuvertes));
  }
};

// Profile service answering from memory. Reading is scripted by Profils and Echec; the three
// writing methods do nothing and leave Profils as it was.
class TServiceProfilsEssai : public TObjetInterfacable, public IServiceProfilsMessagerie
{
  VN_CLASSE(TServiceProfilsEssai, TObjetInterfacable, IServiceProfilsMessagerie)
public:
  TArrayProfilMessagerie Profils;
  bool Echec = false;
  TArrayProfilMessagerie RecupererListe() override
  {
    // The failure is looked at before the list, so a service with Echec set throws even when
    // Profils is filled.
    if (Echec)
      throw Exception(std::string("Serveur injoignable"));
    return Profils;
  }
  void AjouterProfil(const TypeProfilMessagerie&) override {}
  void ModifierProfil(const std::string&, const TypeProfilMessagerie&) override {}
  void SupprimerProfil(const std::string&) override {}
};

// Shows its menu nowhere: the test picks the item.
class TFicheEssai : public TFicheConfigurationSmtp
{
  VN_CLASSE(TFicheEssai, TFicheConfigurationSmtp)
public:
  using TFicheConfigurationSmtp::TFicheConfigurationSmtp;
  int MenusMontres = 0;

protected:
  void MontrerMenuProfils(int, int) override { ++MenusMontres; }
};

// Common starting point: one sender account, a server name and a client name. Other tests rely on
// these values: the address stands in for an empty login, and the client name is the one the
// scripted server expects after EHLO.
TypeParametresSmtp ParametresEssai()
{
  TypeParametresSmtp P = ParametresSmtpParDefaut;
  TypeInfoExpediteurSmtp LCompte;
  LCompte.NomEtAdresse.Adresse = "secretariat@ecole.fr";
  P.ComptesExpediteur.AjouterInfoExpediteur(LCompte);
  P.ConfigSmtp.NomServeur = "smtp.ecole.fr";
  P.ConfigSmtp.NomClient = "poste.ecole.fr";
  return P;
}

// Captures the simple messages shown during a test in FMessages, so that refusals and reports can
// be compared as text.
class FrameParametresMessagerie : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    FMessages = IPtr<TMessagesSimplesEssai>(Creer<TMessagesSimplesEssai>());
    FInscription = std::make_unique<TInscriptionMessagesSimplesEssai>(FMessages);
  }
  void TearDown() override
  {
    // The registration is dropped before the base class takes its form down, in the reverse order
    // of SetUp.
    FInscription.reset();
    FichePrincipaleEssai::TearDown();
  }
  // Builds a frame and places it on the test's form. The pointer is a bare one: each test calls
  // Free on it before building the next or ending.
  TFrameEssai* Frame(const TypeParametresSmtp& AParametres, bool AAnciennesVersions = false)
  {
    auto* f = Creer<TFrameEssai>(FFiche, nullptr, nullptr, AttenteConsoleDeTestInterface(), AParametres, AAnciennesVersions);
    f->SetParent(FFiche);
    return f;
  }
  IPtr<TMessagesSimplesEssai> FMessages;
  std::unique_ptr<TInscriptionMessagesSimplesEssai> FInscription;
};

// Covers both directions: what the controls show of the stored settings, then what LireConfigSmtp
// returns from those controls.
TEST_F(FrameParametresMessagerie, AffichageEtLectureDesReglages)
{
  // stored time-out (ms) -> seconds on the bar -> read back
  const struct
  {
    // The bar works in whole seconds from 10 to 60. 30999 ms loses its fraction and shows 30, 5000
    // ms is raised to 10, and 90000 ms is lowered to 60.
    int64_t Stocke;
    int Reglette;
    int64_t Relu;
  } LCas[] = {{5000, 10, 10000}, {10000, 10, 10000}, {30000, 30, 30000}, {30999, 30, 30000}, {90000, 60, 60000}};
  for (const auto& c : LCas) {
    TypeParametresSmtp P = ParametresEssai();
    P.ConfigSmtp.TimeOut = c.Stocke;
    TFrameEssai* f = Frame(P);
    EXPECT_EQ(f->RegletteTimeout->GetPosition(), c.Reglette) << c.Stocke;
    EXPECT_EQ(f->LabelValeurTimeout->GetCaption(), std::to_string(c.Reglette) + " secondes");
    // The value read back is the bar's position times 1000, so a stored time-out outside the range
    // or with a fraction of a second is not preserved: 30999 comes back as 30000.
    EXPECT_EQ(f->LireConfigSmtp().TimeOut, c.Relu) << c.Stocke;
    f->Free();
  }

  TypeParametresSmtp P = ParametresEssai();
  // A reference into P, so the changes made through it further down also reach the second frame,
  // which is built from the same P.
  TypeConfigSmtp& c = P.ConfigSmtp;
  // The surrounding spaces are deliberate: reading the settings back must give the name without
  // them.
  c.NomServeur = "  smtp.ecole.fr ";
  c.PortTcpServeur = 2525;
  c.TLSImplicite = true;
  // Stored as accepted, while this first frame is built without the old-versions option. The box
  // is then hidden and the value must be read back as false.
  c.AccepterAnciennesVersionsTLS = true;
  c.AvecAuthentification = true;
  c.GenreAuthentification = gasIdentifiantMotDePasse;
  c.MotDePasse.AffecterValeur("s3cret");
  TFrameEssai* f = Frame(P);
  // an empty stored login shows the sender's address, and is kept as such
  EXPECT_EQ(f->EditNomCompteSMTP->GetText(), "secretariat@ecole.fr");
  EXPECT_EQ(f->EditMotDePasseSMTP->CaractereMasque(), u'*');
  EXPECT_TRUE(f->rbTLSImplicite->GetChecked());
  EXPECT_FALSE(f->rbTLSExplicite->GetChecked());
  // old TLS versions are offered only when asked, and then never ticked behind the user's back
  EXPECT_FALSE(f->cbAccepterAnciennesVersionsTLS->GetVisible());
  EXPECT_TRUE(f->pnMotDePasse->GetVisible());
  EXPECT_FALSE(f->pnOAuth->GetVisible());
  EXPECT_EQ(f->lbOAuth->GetCaption(), "Il n'y a pas de jeton OAuth pour l'instant");
  const TypeConfigSmtp& r = f->LireConfigSmtp();
  EXPECT_EQ(r.NomServeur, "smtp.ecole.fr");
  EXPECT_EQ(r.PortTcpServeur, 2525);
  // The address shown in place of the empty login is returned as a real identifier, no longer as
  // an empty one.
  EXPECT_EQ(r.Identifiant.ValeurEnClair(), "secretariat@ecole.fr");
  EXPECT_TRUE(r.Identifiant.ModeComparaison.EstVide());
  EXPECT_EQ(r.MotDePasse.ValeurEnClair(), "s3cret");
  EXPECT_FALSE(r.AccepterAnciennesVersionsTLS);
  EXPECT_TRUE(r.Confirmes);
  EXPECT_EQ(r.GenreAuthentification, gasIdentifiantMotDePasse);
  f->Free();

  // Second case on the same settings, now with tokens and OAuth chosen. The two panels swap
  // visibility and the label tells that both tokens are present.
  c.ConfigOAuth.AvecJetons = true;
  c.GenreAuthentification = gasOAuth;
  // With the option on, the old-versions box is visible and shows the stored true, the opposite of
  // the first frame.
  f = Frame(P, true);
  EXPECT_TRUE(f->cbAccepterAnciennesVersionsTLS->GetVisible());
  EXPECT_TRUE(f->cbAccepterAnciennesVersionsTLS->GetChecked());
  EXPECT_TRUE(f->pnOAuth->GetVisible());
  EXPECT_FALSE(f->pnMotDePasse->GetVisible());
  EXPECT_EQ(f->lbOAuth->GetCaption(), "Il y a un jeton d'accès et un jeton d'actualisation OAuth.");
  EXPECT_EQ(f->LireConfigSmtp().GenreAuthentification, gasOAuth);
  f->Free();
}

TEST_F(FrameParametresMessagerie, VisibiliteSelonLeServeur)
{
  TypeParametresSmtp P = ParametresEssai();
  P.ConfigSmtp.NomServeur = "";
  TFrameEssai* f = Frame(P);
  EXPECT_FALSE(f->btnInterroger->GetEnabled());
  EXPECT_FALSE(f->gbConfig->GetEnabled());
  // Upper case and a trailing space check that the Gmail name is recognised regardless of both.
  // Changing the text alone must refresh the enabled state and the label, with no other call.
  f->EditSmtp->SetText("SMTP.Gmail.com ");
  EXPECT_TRUE(f->btnInterroger->GetEnabled());
  EXPECT_TRUE(f->gbConfig->GetEnabled());
  EXPECT_TRUE(f->lbMdpGMail->GetVisible());
  f->EditSmtp->SetText("smtp.ecole.fr");
  EXPECT_FALSE(f->lbMdpGMail->GetVisible());
  f->cbChiffrement->SetChecked(false);
  EXPECT_FALSE(f->pnChiffrement->GetVisible());
  f->CheckBoxRequiertAuthentification->SetChecked(false);
  EXPECT_FALSE(f->pnAuthentification->GetVisible());
  f->Free();
}

// Each row fills the server, the authentication box and the login, then compares the result of
// Valider, the message and the focused field. The second row leaves the server empty with a login
// given, and the refusal is about the server.
TEST_F(FrameParametresMessagerie, ValidationRefuseLeChampVide)
{
  const struct
  {
    const char* Serveur;
    bool Authentification;
    const char* Login;
    const char* Message;  // nullptr: accepted
    bool FocusServeur;
  } LCas[] = {
    {"", false, "", "Vous devez spécifier le nom ou l'adresse IP du serveur SMTP dans la rubrique \"Courrier sortant (SMTP)\".", true},
    {"", true, "moi", "Vous devez spécifier le nom ou l'adresse IP du serveur SMTP dans la rubrique \"Courrier sortant (SMTP)\".", true},
    {"smtp.ecole.fr", true, "", "Vous devez spécifier un identifiant pour la connexion au serveur SMTP.", false},
    {"smtp.ecole.fr", false, "", nullptr, false},
    // the raw texts are looked at: spaces pass
    {"  ", true, " ", nullptr, false},
  };
  for (const auto& c : LCas) {
    // The captured messages are shared by all the rows, so they are cleared for the count of one
    // below to concern the current row.
    FMessages->Textes.clear();
    TFrameEssai* f = Frame(ParametresEssai());
    f->EditSmtp->SetText(c.Serveur);
    f->CheckBoxRequiertAuthentification->SetChecked(c.Authentification);
    f->EditNomCompteSMTP->SetText(c.Login);
    // Focus is taken away first, so that finding it on a field afterwards can be put down to
    // Valider.
    FFiche->SetActiveControl(nullptr);
    EXPECT_EQ(f->Valider(), c.Message == nullptr) << c.Serveur << "|" << c.Login;
    if (c.Message) {
      ASSERT_EQ(FMessages->Textes.size(), 1u);
      EXPECT_EQ(FMessages->Textes[0], std::to_string(gmInformation) + "|" + c.Message);
      // The cast gives both branches of the conditional a common type, the edit controls being of
      // different classes.
      EXPECT_TRUE((c.FocusServeur ? static_cast<TWinControl*>(f->EditSmtp) : f->EditNomCompteSMTP)->Focused());
    } else
      EXPECT_TRUE(FMessages->Textes.empty());
    f->Free();
  }
}

// Settings for a query against a scripted server on the local machine. Encryption is off because
// the script exchanges plain SMTP lines, and authentication starts unticked so that a test can see
// whether the query ticks it.
class InterrogationServeur : public FrameParametresMessagerie
{
protected:
  void SetUp() override
  {
    FrameParametresMessagerie::SetUp();
    FParametres = ParametresEssai();
    TypeConfigSmtp& c = FParametres.ConfigSmtp;
    c.NomServeur = "127.0.0.1";
    c.SansChiffrement = true;
    c.TimeOut = 10000;
    c.AvecAuthentification = false;
  }
  TypeParametresSmtp FParametres;
};

// The server announces AUTH XOAUTH2 after EHLO. From that line alone the frame must tick
// authentication, which was off, and choose the OAuth button.
TEST_F(InterrogationServeur, CeQueLeServeurOffreEstAffiche)
{
  TPairSmtpEssai LPair({Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"), Envoyer("250-essai\r\n250 AUTH XOAUTH2\r\n"),
                        Attendre("QUIT\r\n"), Envoyer("221 au revoir\r\n")});
  // The port is taken from the scripted server, which therefore has to exist before the frame is
  // built from these settings.
  FParametres.ConfigSmtp.PortTcpServeur = LPair.Port();
  TFrameEssai* f = Frame(FParametres);
  f->btnInterroger->Click();
  LPair.Terminer();
  EXPECT_EQ(LPair.Erreurs(), "");
  // A successful query is reported with the gmAvertissement kind, whereas the failed one on port
  // 465 is checked for gmInformation.
  EXPECT_EQ(FMessages->Textes, std::vector<std::string>{std::to_string(gmAvertissement) + "|La communication a été établie avec succès."});
  EXPECT_EQ(f->Progression->Affichages, 1);
  // The progress display was shown once and must be hidden again when the click returns.
  EXPECT_FALSE(f->Progression->Visible);
  EXPECT_TRUE(f->CheckBoxRequiertAuthentification->GetChecked());
  EXPECT_TRUE(f->rbOAuth->GetChecked());
  EXPECT_TRUE(f->TracesOuvertes.empty());
  f->Free();
}

TEST_F(InterrogationServeur, Port465DonneLeTLSImplicite)
{
  // nobody listens there: the failure is reported, the port's mode shown all the same
  FParametres.ConfigSmtp.PortTcpServeur = 465;
  FParametres.ConfigSmtp.SansChiffrement = false;
  // Starts from explicit TLS, asserted before the click, so that the implicit mode found
  // afterwards can only come from the query.
  FParametres.ConfigSmtp.TLSImplicite = false;
  FParametres.ConfigSmtp.TimeOut = 10000;
  TFrameEssai* f = Frame(FParametres);
  ASSERT_TRUE(f->rbTLSExplicite->GetChecked());
  f->btnInterroger->Click();
  ASSERT_EQ(FMessages->Textes.size(), 1u);
  // The kind alone is compared, because the rest of the text depends on how the connection fails.
  EXPECT_TRUE(FMessages->Textes[0].starts_with(std::to_string(gmInformation) + "|")) << FMessages->Textes[0];
  EXPECT_TRUE(f->rbTLSImplicite->GetChecked());
  EXPECT_FALSE(f->rbTLSExplicite->GetChecked());
  f->Free();
}

TEST_F(InterrogationServeur, InterruptionLaisseLaSaisie)
{
  // The script sends its greeting and then waits for the connection to close: once interrupted,
  // the client must send no EHLO.
  TPairSmtpEssai LPair({Envoyer("220 essai ESMTP\r\n"), AttendreFermeture()});
  FParametres.ConfigSmtp.PortTcpServeur = LPair.Port();
  TFrameEssai* f = Frame(FParametres);
  // Differs from the stored poste.ecole.fr, so a frame refreshed from its settings after the
  // interruption would be noticed.
  f->EditNomClient->SetText("saisi.ecole.fr");
  f->Progression->Interrompue = true;
  f->btnInterroger->Click();
  LPair.Terminer();
  ASSERT_EQ(FMessages->Textes.size(), 1u);
  EXPECT_NE(FMessages->Textes[0].find("interrogation du serveur interrompue"), std::string::npos) << FMessages->Textes[0];
  EXPECT_EQ(f->EditNomClient->GetText(), "saisi.ecole.fr");
  EXPECT_FALSE(f->CheckBoxRequiertAuthentification->GetChecked());
  f->Free();
}

TEST_F(InterrogationServeur, TracePriveeAvecCtrlShift)
{
  const std::string LChemin = CheminTraceInterrogateurServeur();
  // A trace left by an earlier run would satisfy the existence check below and could bring its own
  // permissions, so it is removed first.
  std::filesystem::remove(LChemin);
  TPairSmtpEssai LPair({Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"), Envoyer("250 essai\r\n"), Attendre("QUIT\r\n"),
                        Envoyer("221 au revoir\r\n")});
  FParametres.ConfigSmtp.PortTcpServeur = LPair.Port();
  FParametres.ConfigSmtp.AvecAuthentification = true;
  // A recognisable password is put in the settings to be searched for in the trace. The script
  // goes from EHLO straight to QUIT, so no authentication takes place.
  FParametres.ConfigSmtp.MotDePasse.AffecterValeur("MotDePasseSecret");
  TFrameEssai* f = Frame(FParametres);
  f->CtrlShift = true;
  f->btnInterroger->Click();
  LPair.Terminer();
  EXPECT_EQ(f->TracesOuvertes, std::vector<std::string>{LChemin});
  EXPECT_TRUE(LChemin.starts_with(DossierExecutionUtilisateur()));
  // The struct keyword is required: the function of the same name hides the type.
  struct stat LInfo
  {};
  ASSERT_EQ(::stat(LChemin.c_str(), &LInfo), 0);
  // The mask drops the file type bits and keeps the permissions. 0600 means reading and writing
  // for the owner and nothing for the group or others.
  EXPECT_EQ(LInfo.st_mode & 0777, 0600u);
  std::ifstream LFichier(LChemin);
  const std::string LTexte((std::istreambuf_iterator<char>(LFichier)), std::istreambuf_iterator<char>());
  EXPECT_NE(LTexte.find("EHLO poste.ecole.fr"), std::string::npos) << LTexte;
  EXPECT_EQ(LTexte.find("MotDePasseSecret"), std::string::npos);
  f->Free();
  std::filesystem::remove(LChemin);
}

// Builds a profile whose identifier derives from its name, for instance id-Rectorat, and whose
// port 465 lets the test recognise settings that came from a profile.
TypeProfilMessagerie Profil(const char* ANom, const char* AServeur)
{
  TypeProfilMessagerie p;
  p.Identifiant = std::string("id-") + ANom;
  p.Nom = ANom;
  p.ConfigSmtp.NomServeur = AServeur;
  p.ConfigSmtp.PortTcpServeur = 465;
  return p;
}

TEST_F(FrameParametresMessagerie, ProfilsDuServeur)
{
  // no service, none received, or the call failing: no profile button, the dialog still works
  IPtr<TServiceProfilsEssai> LVide(Creer<TServiceProfilsEssai>());
  IPtr<TServiceProfilsEssai> LEchec(Creer<TServiceProfilsEssai>());
  LEchec->Echec = true;
  // The failing service does hold a profile, so the missing button is due to the exception and not
  // to an empty list.
  LEchec->Profils = {Profil("a", "smtp.a.fr")};
  for (IPtr<IServiceProfilsMessagerie> LService :
       {IPtr<IServiceProfilsMessagerie>(), IPtr<IServiceProfilsMessagerie>(LVide.get()), IPtr<IServiceProfilsMessagerie>(LEchec.get())}) {
    auto* LFiche = Creer<TFicheEssai>(FFiche, nullptr, nullptr, AttenteConsoleDeTestInterface(), LService, ParametresEssai(), false);
    EXPECT_FALSE(LFiche->pnlProfilsMessagerie->GetVisible());
    EXPECT_EQ(LFiche->GetCaption(), "Paramètres du serveur SMTP");
    LFiche->btnValider->Click();
    // The default test settings name a server, so validation passes and the dialog closes with
    // mrOk in all three cases.
    EXPECT_EQ(LFiche->GetModalResult(), mrOk);
    LFiche->Free();
  }

  IPtr<TServiceProfilsEssai> LService(Creer<TServiceProfilsEssai>());
  // Given out of alphabetical order, since the menu is expected sorted by name: Académie, Collège,
  // Rectorat.
  LService->Profils = {Profil("Rectorat", "smtp.rectorat.fr"), Profil("Collège", "smtp.college.fr"), Profil("Académie", "smtp.ac.fr")};
  auto* LFiche = Creer<TFicheEssai>(FFiche, nullptr, nullptr, AttenteConsoleDeTestInterface(),
                                    IPtr<IServiceProfilsMessagerie>(LService.get()), ParametresEssai(), false);
  EXPECT_TRUE(LFiche->pnlProfilsMessagerie->GetVisible());
  LFiche->btnRecuperationProfils->Click();
  // The second click checks that the menu is rebuilt and not extended: it must still count three
  // items, not six.
  LFiche->btnRecuperationProfils->Click();
  EXPECT_EQ(LFiche->MenusMontres, 2);
  TMenuItem* LMenu = LFiche->popupChoixProfil->Items();
  ASSERT_EQ(LMenu->Count(), 3);
  EXPECT_EQ(LMenu->Items(0)->GetCaption(), "Académie");
  EXPECT_EQ(LMenu->Items(1)->GetCaption(), "Collège");
  EXPECT_EQ(LMenu->Items(2)->GetCaption(), "Rectorat");
  // Rectorat is last in the menu but first in the service's list, so picking by position in the
  // unsorted list would load smtp.ac.fr instead.
  LMenu->Items(2)->Click();
  EXPECT_EQ(LFiche->Frame()->EditSmtp->GetText(), "smtp.rectorat.fr");
  // the sender accounts are not the profile's
  EXPECT_EQ(LFiche->Frame()->ParametresSmtp().ComptesExpediteur.CompteUtilise, "secretariat@ecole.fr");
  EXPECT_EQ(LFiche->ConfigSmtpValidee().PortTcpServeur, 465);

  // Valider stays on the refused field
  LFiche->Frame()->EditSmtp->SetText("");
  LFiche->btnValider->Click();
  EXPECT_EQ(LFiche->GetModalResult(), mrNone);
  // The messages are not cleared in this test, so a count of one also proves that the failing
  // service and the earlier validations showed nothing.
  EXPECT_EQ(FMessages->Textes.size(), 1u);
  LFiche->Free();
}
}  // namespace
