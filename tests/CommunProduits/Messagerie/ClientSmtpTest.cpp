/*
 * Checks the SMTP client at two levels: its helpers for lines, capabilities and envelopes are
 * called directly, then whole sessions run against a scripted peer. Each session test lists the
 * exact bytes that each side sends, queues mails in the recorder, runs the client and compares the
 * ordered events, often with the bytes the peer received. The events separate a session error,
 * reported once as "erreur:", from the failure of each mail. Loops that play several sessions call
 * SetUp before each one, because the recorder and the settings would otherwise carry over.
 */
#include <gtest/gtest.h>

#include <thread>

#include "CommunProduits/Chiffrement/Hachage.h"
#include "Plateforme/Systeme/Base64.h"
#include "Plateforme/Systeme/Exception.h"
#include "tests/CommunProduits/Messagerie/ClientSmtpEssais.h"
#include "tests/Commun/AttendreQue.h"

using namespace smtp_essai;

namespace
{
// The same text as the default body of Courrier: the scripts expect it for mails built without a
// body of their own, so the two must change together.
const std::string Donnees = "Subject: essai\r\n\r\nBonjour\r\n";
// The EHLO reply offers no extension, so after it the client sends one command at a time and waits
// for each answer.
const std::vector<TEtape> AccueilEhlo = {Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"), Envoyer("250 essai\r\n")};

// Takes a view with its length, so the NUL bytes inside the AUTH PLAIN message are encoded and do
// not end the text.
std::string B64(std::string_view ATexte) { return Base64DepuisOctets(reinterpret_cast<const uint8_t*>(ATexte.data()), ATexte.size()); }

bool Contient(const std::string& ATexte, const std::string& AMorceau) { return ATexte.find(AMorceau) != std::string::npos; }
}  // namespace

// ---- Lines, capabilities, envelope ---------------------------------------------------------

TEST(LignesSmtp, DecoupageEtFormes)
{
  // Ten bytes: one whole line of seven, then the three bytes "25\r" of a line still arriving.
  TBytes LDonnees = {'2', '5', '0', ' ', 'a', '\r', '\n', '2', '5', '\r'};
  std::string LLigne;
  ASSERT_TRUE(ExtraireLigneSmtp(LDonnees, false, LLigne));
  EXPECT_EQ(LLigne, "250 a\r\n");
  EXPECT_FALSE(ExtraireLigneSmtp(LDonnees, false, LLigne));  // "25\r" waits for its LF
  // The extracted line has left the buffer (10 - 7 = 3), and the failed attempt took nothing, so
  // the next bytes received can complete the line.
  EXPECT_EQ(LDonnees.size(), 3u);
  LDonnees.push_back('\n');
  ASSERT_TRUE(ExtraireLigneSmtp(LDonnees, false, LLigne));
  EXPECT_EQ(LLigne, "25\r\n");
  TBytes LUtf8 = {'2', '5', '0', ' ', 0xC3, 0xA9, '\r', '\n'};
  // Copied before the first extraction, which removes the line from its buffer.
  TBytes LAscii = LUtf8;
  ASSERT_TRUE(ExtraireLigneSmtp(LUtf8, true, LLigne));
  EXPECT_EQ(LLigne, "250 é\r\n");
  ASSERT_TRUE(ExtraireLigneSmtp(LAscii, false, LLigne));
  // Without UTF-8 the bytes C3 A9 must not be read as one letter; what they become instead is not
  // fixed here.
  EXPECT_EQ(LLigne.find("é"), std::string::npos);

  struct TCas
  {
    const char* Ligne;
    int Position;
  };
  // The position counts from 1: in "250-PIPELINING" the dash is the fourth character. Zero means a
  // line that does not announce another, be it a dash further on, a missing code, or "25x-", where
  // the dash is in place but three digits do not precede it.
  for (const TCas& C :
       {TCas{"250-PIPELINING\r\n", 4}, TCas{"250 a-b\r\n", 0}, TCas{"-x\r\n", 0}, TCas{"25x-\r\n", 0}, TCas{"550 fin\r\n", 0}})
    EXPECT_EQ(PositionTiretReponse(C.Ligne), C.Position) << C.Ligne;

  EXPECT_EQ(TexteVisibleSmtp("EHLO x\r\n"), "EHLO x<cr><lf>");
  // A line break between two commands stays after its visible marks so that the trace remains
  // readable, while the last one is only shown as marks.
  EXPECT_EQ(TexteVisibleSmtp("MAIL\r\nRCPT\r\n"), "MAIL<cr><lf>\r\nRCPT<cr><lf>");
}

TEST(LignesSmtp, CapacitesEhlo)
{
  struct TCas
  {
    const char* Texte;
    bool AuthAcceptee;
    TypeMethodesAuthSmtp Methodes;
  };
  // Names are matched as whole words, so PLAINTEXT does not count as PLAIN, and unknown names are
  // dropped without an error. The order in which the server lists them does not matter, as the
  // result is a set.
  const TCas Cas[] = {
    {"AUTH=LOGIN PLAIN\r\n", true, {masPlain, masLogin}},
    {"AUTH PLAIN LOGIN\r\n", true, {masPlain, masLogin}},
    {"AUTH CRAM-MD5\r\n", true, {}},
    {"AUTH XOAUTH2 OAUTHBEARER\r\n", true, {masOauthBearer, masXOAuth2}},
    {"AUTH PLAINTEXT\r\n", true, {}},
    {"AUTH PLAIN LOGIN\r\n", false, {}},  // nothing accepted: not read
    {"auth plain\r\n", true, {}},  // case-sensitive
  };
  for (const TCas& C : Cas) {
    TypeCapacitesSmtp LCapacites;
    LireCapaciteEhlo(C.Texte, C.AuthAcceptee, LCapacites);
    EXPECT_EQ(LCapacites.MethodesAuth, C.Methodes) << C.Texte;
  }
  TypeCapacitesSmtp LCapacites;
  // One object receives all the lines, as in a session: each line adds its own capability and must
  // leave the earlier ones set.
  for (const char* L : {"PIPELINING\r\n", "STARTTLS\r\n", "SMTPUTF8\r\n", "pipelining\r\n"})
    LireCapaciteEhlo(L, true, LCapacites);
  EXPECT_TRUE(LCapacites.PipeLining && LCapacites.StartTLS && LCapacites.SmtpUtf8);
  TypeCapacitesSmtp LAucune;
  // The keyword must be the whole line: an argument after it makes it unknown.
  LireCapaciteEhlo("PIPELINING 2\r\n", true, LAucune);
  EXPECT_FALSE(LAucune.PipeLining);
  // The sets as bits: the password kind holds the first two (1 + 2 = 3), the OAuth kind the next
  // two (4 + 8 = 12). They do not overlap, so a server offering only one kind leaves nothing in
  // common with the other.
  EXPECT_EQ(MethodesAuthDeGenre(gasIdentifiantMotDePasse).Octets()[0], 3);
  EXPECT_EQ(MethodesAuthDeGenre(gasOAuth).Octets()[0], 12);
}

TEST(LignesSmtp, AdressesEnveloppe)
{
  struct TCas
  {
    const char* Adresse;
    bool MailFrom;
    bool Utf8;
    const char* Attendu;  // nullptr: refused
  };
  // The SMTPUTF8 mark follows the address only in MAIL FROM: the same accented domain gets it
  // there and goes without it in RCPT TO. When the server lacks the extension, the domain is
  // converted and the mailbox name must already be ASCII.
  const TCas Cas[] = {
    {"a@ecole.fr", true, false, "<a@ecole.fr>"},
    {"eleve@école.fr", false, false, "<eleve@xn--cole-9oa.fr>"},
    {"eleve@école.fr", true, true, "<eleve@école.fr> SMTPUTF8"},
    {"élève@école.fr", false, true, "<élève@école.fr>"},
    // the mailbox name has no ASCII form: converting it would name another mailbox
    {"élève@ecole.fr", true, false, nullptr},
    {"école.fr", false, false, nullptr},
    // the last step before the wire: no control character makes a command of its own
    {"a@ecole.fr>\r\nRCPT TO:<x@ailleurs.fr", false, false, nullptr},
    {"a@ecole.fr\nDATA", true, false, nullptr},
    {"a@ecole.fr\r", false, true, nullptr},
    {"élève@école.fr\r\nRSET", false, true, nullptr},
    {"a\tb@ecole.fr", false, false, nullptr},
    {"a@écol\x7f.fr", false, false, nullptr},
  };
  // A refusal quotes the address exactly as given, control characters included.
  for (const TCas& C : Cas) {
    if (C.Attendu)
      EXPECT_EQ(TClientSmtp::AdresseEnveloppe(C.Adresse, C.MailFrom, C.Utf8), C.Attendu) << C.Adresse;
    else
      EXPECT_EQ(pki::MessageDe([&] { TClientSmtp::AdresseEnveloppe(C.Adresse, C.MailFrom, C.Utf8); }),
                std::string("Adresse e-mail incorrecte \"") + C.Adresse + "\"");
  }

  // The explicit lengths keep the NUL inside the strings: 10 characters of address, the NUL and
  // the x make 12, and the message around them adds 28 to reach 40.
  EXPECT_EQ(pki::MessageDe([] { TClientSmtp::AdresseEnveloppe(std::string("a@ecole.fr\0x", 12), false, false); }),
            std::string("Adresse e-mail incorrecte \"a@ecole.fr\0x\"", 40));

  // Four recipients over three kinds give three addresses: the repeated "b" is merged, "B" stays
  // distinct because case counts, and the order is that of the bytes, capitals first.
  TypeCourrierSmtp LCourrier = Courrier("1", "a@ecole.fr", {"c@ecole.fr", "b@ecole.fr"});
  LCourrier.Destinataires[gdeEnCopie].push_back(TypeNomEtAdresseEMail::Create("", "b@ecole.fr"));
  LCourrier.Destinataires[gdeEnCopieCachee].push_back(TypeNomEtAdresseEMail::Create("", "B@ecole.fr"));
  EXPECT_EQ(LCourrier.AdressesDestinataires(), (std::vector<std::string>{"B@ecole.fr", "b@ecole.fr", "c@ecole.fr"}));
  TypeCourrierSmtp LCopie = LCourrier.Dupliquer();
  // The duplicate must carry the blind copies as well, which no header would bring back.
  EXPECT_EQ(LCopie.Destinataires[gdeEnCopieCachee][0].Adresse, "B@ecole.fr");
  EXPECT_EQ(TClientSmtp::CommandesEnveloppe(LCourrier, false),
            (std::vector<std::string>{"MAIL FROM: <a@ecole.fr>\r\n", "RCPT TO: <B@ecole.fr>\r\n", "RCPT TO: <b@ecole.fr>\r\n",
                                      "RCPT TO: <c@ecole.fr>\r\n"}));
  // a blind copy never reaches a header: the envelope is where it would add a recipient
  LCourrier.Destinataires[gdeEnCopieCachee].push_back({"", "d@ecole.fr>\r\nRCPT TO:<x@ailleurs.fr"});
  // One bad address refuses the whole envelope, the valid commands included, so no part of it can
  // be sent.
  EXPECT_EQ(pki::MessageDe([&] { (void)TClientSmtp::CommandesEnveloppe(LCourrier, false); }),
            "Adresse e-mail incorrecte \"d@ecole.fr>\r\nRCPT TO:<x@ailleurs.fr\"");
  // Without this refusal the envelope would be a MAIL FROM with no RCPT TO.
  EXPECT_EQ(pki::MessageDe([] { (void)Courrier("1", "a@ecole.fr", {}).AdressesDestinataires(); }),
            "Impossible d'envoyer un courrier électronique sans destinataire.");
}

// ---- Replies -------------------------------------------------------------------------------

TEST_F(ClientSmtpEssai, ReponsesCoupeesEtGroupees)
{
  // The pauses cut replies inside the code "220" and after "250", so the client has to keep
  // incomplete lines between two reads. With PIPELINING, MAIL FROM and both RCPT TO leave in one
  // write and their three replies are matched in order; DATA still waits for all of them.
  TPairSmtpEssai LPair(Joindre(
    {{Envoyer("22"), Pause(150), Envoyer("0 essai "), Pause(150), Envoyer("ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"),
      // three lines in one write, a multi-line reply ending on its "250 "
      Envoyer("250-essai\r\n250-PIPELINING\r\n250 8BITMIME\r\n"),
      Attendre("MAIL FROM: <a@ecole.fr>\r\nRCPT TO: <b@ecole.fr>\r\nRCPT TO: <c@ecole.fr>\r\n"), Envoyer("250 ok\r\n250"), Pause(100),
      Envoyer(" ok\r\n250 ok\r\n"), Attendre("DATA\r\n"), Envoyer("354 go\r\n"), Attendre(Donnees + ".\r\n"), Envoyer("250 accepté\r\n")},
     Fin}));
  // The recipient given twice must produce a single RCPT TO, and "b" goes before "c" whatever the
  // order here.
  FCallBack->FApprovisionnements = {{Courrier("m1", "a@ecole.fr", {"c@ecole.fr", "b@ecole.fr", "c@ecole.fr"})}};
  Jouer(LPair);
  EXPECT_EQ(Evenements(), Evts{"succès m1"}) << FCallBack->Traces();
}

TEST_F(ClientSmtpEssai, AccueilsEtHelo)
{
  struct TCas
  {
    const char* Accueil;
    const char* Commande;
  };
  // A greeting with the word ESMTP, or one of several lines, leads to EHLO, any other to HELO. A
  // proxy line makes the client wait for the next greeting and judge that one instead;
  // "splitproxy" must not be taken for a proxy, or the client would wait for a second greeting
  // that this script never sends.
  const TCas Cas[] = {
    {"220 essai ESMTP Postfix\r\n", "EHLO"},
    {"220 essai Postfix\r\n", "HELO"},
    {"220-essai\r\n220 suite\r\n", "EHLO"},  // a multi-line greeting is an ESMTP one
    {"220 relais Proxy prêt\r\n220 essai ESMTP\r\n", "EHLO"},  // a proxy's own greeting is skipped
    {"220 relais proxy prêt\r\n220 essai\r\n", "HELO"},
    {"220 splitproxy ESMTP\r\n", "EHLO"},
  };
  for (const TCas& C : Cas) {
    SetUp();
    TPairSmtpEssai LPair(
      Joindre({{Envoyer(C.Accueil), Attendre(std::string(C.Commande) + " poste.ecole.fr\r\n"), Envoyer("250 ok\r\n")}, Fin}));
    Jouer(LPair);
    EXPECT_EQ(Evenements(), Evts{}) << C.Accueil;
    // The empty answer to the first request is enough to end the session with QUIT.
    EXPECT_EQ(FCallBack->FDemandes, 1);
  }
}

TEST_F(ClientSmtpEssai, RcptRefuseEchoueLeCourrierPuisRset)
{
  // The server has already accepted MAIL FROM when it refuses the recipient, so RSET is needed to
  // clear that envelope before the next mail uses the same connection.
  TPairSmtpEssai LPair(Joindre({AccueilEhlo,
                                {Attendre("MAIL FROM: <a@ecole.fr>\r\n"), Envoyer("250 ok\r\n"), Attendre("RCPT TO: <x@ecole.fr>\r\n"),
                                 Envoyer("550-Boite\r\n550-inconnue\r\n550 ici\r\n"), Attendre("RSET\r\n"), Envoyer("250 ok\r\n")},
                                EchangeCourrier("a@ecole.fr", "b@ecole.fr", Donnees),
                                Fin}));
  FCallBack->FApprovisionnements = {{Courrier("m1", "a@ecole.fr", {"x@ecole.fr"}), Courrier("m2", "a@ecole.fr", {"b@ecole.fr"})}};
  Jouer(LPair);
  // The refusal concerns one mail: there is no "erreur:" event, the three lines of the reply are
  // reported unchanged, and m2 is still sent.
  EXPECT_EQ(Evenements(),
            (Evts{"échec m1: Echec de l'échange avec le serveur de messagerie. Message du serveur :\r\n"
                  "550-Boite\r\n550-inconnue\r\n550 ici\r\n",
                  "succès m2"}));
}

// ---- Mails ---------------------------------------------------------------------------------

TEST_F(ClientSmtpEssai, TransparenceDesPoints)
{
  // A dot that starts a line is doubled, even on the very first line, so that the server cannot
  // take it for the end of the mail: "..deux" leaves as "...deux". The dot that ends "fin." stays
  // single.
  const std::string LTexte = ".debut\r\nligne\r\n.point\r\n..deux\r\nfin.\r\n";
  TPairSmtpEssai LPair(
    Joindre({AccueilEhlo, EchangeCourrier("a@ecole.fr", "b@ecole.fr", "..debut\r\nligne\r\n..point\r\n...deux\r\nfin.\r\n"), Fin}));
  FCallBack->FApprovisionnements = {{Courrier("m1", "a@ecole.fr", {"b@ecole.fr"}, LTexte)}};
  Jouer(LPair);
  EXPECT_EQ(Evenements(), Evts{"succès m1"});
}

TEST_F(ClientSmtpEssai, ApprovisionnementsSuccessifsEtVide)
{
  // an empty supply at once: QUIT only
  {
    TPairSmtpEssai LPair(Joindre({AccueilEhlo, Fin}));
    Jouer(LPair);
    EXPECT_EQ(Evenements(), Evts{});
    EXPECT_EQ(LPair.Recu(), "EHLO poste.ecole.fr\r\nQUIT\r\n");
  }
  SetUp();
  TPairSmtpEssai LPair(Joindre(
    {AccueilEhlo, EchangeCourrier("a@ecole.fr", "b@ecole.fr", Donnees), EchangeCourrier("a@ecole.fr", "c@ecole.fr", Donnees), Fin}));
  FCallBack->FApprovisionnements = {{Courrier("m1", "a@ecole.fr", {"b@ecole.fr"})}, {Courrier("m2", "a@ecole.fr", {"c@ecole.fr"})}};
  Jouer(LPair);
  EXPECT_EQ(Evenements(), (Evts{"succès m1", "succès m2"}));
  // Two requests that gave a mail, then the one that came back empty and led to QUIT.
  EXPECT_EQ(FCallBack->FDemandes, 3);
}

TEST_F(ClientSmtpEssai, AdressesAccentuees)
{
  // without SMTPUTF8 the domain goes in its IDNA form
  {
    TPairSmtpEssai LPair(Joindre({AccueilEhlo, EchangeCourrier("a@xn--cole-9oa.fr", "b@xn--cole-9oa.fr", Donnees), Fin}));
    // Both addresses differ only in their domain from plain ASCII ones, so the conversion is
    // enough and the mail goes out.
    FCallBack->FApprovisionnements = {{Courrier("m1", "a@école.fr", {"b@école.fr"})}};
    Jouer(LPair);
    EXPECT_EQ(Evenements(), Evts{"succès m1"});
  }
  // with it, in UTF-8, MAIL FROM marked
  SetUp();
  {
    // Only MAIL FROM carries the SMTPUTF8 mark; the recipient is written in UTF-8 without it.
    TPairSmtpEssai LPair(Joindre(
      {{Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"), Envoyer("250-essai\r\n250 SMTPUTF8\r\n"),
        Attendre("MAIL FROM: <élève@école.fr> SMTPUTF8\r\n"), Envoyer("250 ok\r\n"), Attendre("RCPT TO: <zoé@école.fr>\r\n"),
        Envoyer("250 ok\r\n"), Attendre("DATA\r\n"), Envoyer("354 go\r\n"), Attendre(Donnees + ".\r\n"), Envoyer("250 accepté\r\n")},
       Fin}));
    FCallBack->FApprovisionnements = {{Courrier("m1", "élève@école.fr", {"zoé@école.fr"})}};
    Jouer(LPair);
    EXPECT_EQ(Evenements(), Evts{"succès m1"});
  }
  // an accented mailbox name without SMTPUTF8 cannot be written: the session stops, no QUIT
  SetUp();
  TPairSmtpEssai LPair(Joindre({AccueilEhlo, {AttendreFermeture()}}));
  // The second mail is valid: it shows that the bad address of the first stops the whole session.
  FCallBack->FApprovisionnements = {{Courrier("m1", "a@ecole.fr", {"élève@ecole.fr"}), Courrier("m2", "a@ecole.fr", {"b@ecole.fr"})}};
  Jouer(LPair, false, true);
  EXPECT_EQ(Evenements(), (Evts{"erreur: Adresse e-mail incorrecte \"élève@ecole.fr\"", "échec m1: ", "échec m2: "}));
  // The sender of m1 could have been written, yet MAIL FROM never left: the commands of an
  // envelope are all built before the first is sent.
  EXPECT_EQ(LPair.Recu(), "EHLO poste.ecole.fr\r\n");
}

// ---- Authentication ------------------------------------------------------------------------

TEST_F(ClientSmtpEssai, MecanismesAuth)
{
  struct TCas
  {
    const char* Nom;
    bool OAuth;
    const char* Ehlo;
    std::vector<TEtape> Echange;
  };
  // PLAIN joins an empty identity, the login and the password, each of the last two after a NUL,
  // in UTF-8.
  const std::string LPlain = B64(std::string(1, '\0') + "élève" + std::string(1, '\0') + "mdp€");
  // LOGIN encodes the same login and password in the ANSI code page, so the accented letters give
  // other bytes than in PLAIN.
  const std::string LLogin = Base64DeChaineAnsi("élève"), LMotDePasse = Base64DeChaineAnsi("mdp€");
  // The literal is split after \x01 because the "a" of "auth" is a hexadecimal digit and would be
  // read as part of the escape.
  const std::string LXOAuth2 = B64("user=moi@ecole.fr\x01"
                                   "auth=Bearer jeton.acces\x01\x01");
  // PLAIN is taken over LOGIN when both are offered, whatever their order. In the XOAUTH2 case the
  // server also offers PLAIN, but the kind chosen in the settings rules it out.
  const TCas Cas[] = {
    {"AUTH=", false, "250-essai\r\n250 AUTH=LOGIN PLAIN\r\n", {Attendre("AUTH PLAIN " + LPlain + "\r\n"), Envoyer("235 ok\r\n")}},
    {"PLAIN LOGIN", false, "250-essai\r\n250 AUTH PLAIN LOGIN\r\n", {Attendre("AUTH PLAIN " + LPlain + "\r\n"), Envoyer("235 ok\r\n")}},
    // CRAM-MD5 alone names nothing known: PLAIN is tried
    {"CRAM-MD5", false, "250-essai\r\n250 AUTH CRAM-MD5\r\n", {Attendre("AUTH PLAIN " + LPlain + "\r\n"), Envoyer("235 ok\r\n")}},
    {"LOGIN",
     false,
     "250-essai\r\n250 AUTH LOGIN\r\n",
     {Attendre("AUTH LOGIN\r\n"), Envoyer("334 VXNlcm5hbWU6\r\n"), Attendre(LLogin + "\r\n"), Envoyer("334 UGFzc3dvcmQ6\r\n"),
      Attendre(LMotDePasse + "\r\n"), Envoyer("235 ok\r\n")}},
    // with PIPELINING the three commands of LOGIN leave at once
    {"LOGIN pipeline",
     false,
     "250-PIPELINING\r\n250 AUTH LOGIN\r\n",
     {Attendre("AUTH LOGIN\r\n" + LLogin + "\r\n" + LMotDePasse + "\r\n"), Envoyer("334 VXNlcm5hbWU6\r\n334 UGFzc3dvcmQ6\r\n235 ok\r\n")}},
    {"XOAUTH2", true, "250-essai\r\n250 AUTH XOAUTH2 PLAIN\r\n", {Attendre("AUTH XOAUTH2 " + LXOAuth2 + "\r\n"), Envoyer("235 ok\r\n")}},
  };
  for (const TCas& C : Cas) {
    SetUp();
    if (C.OAuth)
      AvecJeton("moi@ecole.fr", "jeton.acces");
    else
      AvecIdentifiants("élève", "mdp€");
    TPairSmtpEssai LPair(Joindre({{Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"), Envoyer(C.Ehlo)}, C.Echange, Fin}));
    Jouer(LPair);
    EXPECT_EQ(Evenements(), Evts{}) << C.Nom;
    // credentials never show in the trace
    std::string LTraces = FCallBack->Traces();
    // All the secrets are looked for in every case, so one sent by the wrong mechanism would be
    // caught too.
    for (const std::string& LSecret : {LPlain, LLogin, LMotDePasse, LXOAuth2})
      EXPECT_FALSE(Contient(LTraces, LSecret)) << C.Nom << "\n" << LTraces;
    // The mask proves that the command was traced with its secret replaced, and not merely left
    // out.
    EXPECT_TRUE(Contient(LTraces, "********<cr><lf>")) << C.Nom << "\n" << LTraces;
  }
}

TEST_F(ClientSmtpEssai, OAuthBearerEtRefus)
{
  AvecJeton("moi@ecole.fr", "jeton.acces");
  {
    // The script is built from the port because the OAUTHBEARER message names the host and port,
    // and the peer's port is not known beforehand. OAUTHBEARER must win although XOAUTH2 is listed
    // first.
    TPairSmtpEssai LPair([](uint16_t APort) {
      std::string LSasl = B64("n,a=moi@ecole.fr,\x01host=localhost\x01port=" + std::to_string(APort) +
                              "\x01"
                              "auth=Bearer jeton.acces\x01\x01");
      return Joindre({{Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"), Envoyer("250 AUTH XOAUTH2 OAUTHBEARER\r\n"),
                       Attendre("AUTH OAUTHBEARER " + LSasl + "\r\n"), Envoyer("235 ok\r\n")},
                      Fin});
    });
    Jouer(LPair);
    EXPECT_EQ(Evenements(), Evts{});
  }
  // the OAuth kind against a server of passwords only: refused before anything is sent, no QUIT
  SetUp();
  AvecJeton("moi@ecole.fr", "jeton.acces");
  TPairSmtpEssai LPair(Joindre(
    {{Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"), Envoyer("250 AUTH PLAIN LOGIN\r\n"), AttendreFermeture()}}));
  FCallBack->FApprovisionnements = {{Courrier("m1", "a@ecole.fr", {"b@ecole.fr"})}};
  Jouer(LPair, false, true);
  // The choice of kind is never overridden by what the server offers: the client does not fall
  // back to a password mechanism.
  EXPECT_EQ(Evenements(), (Evts{"erreur: Le serveur SMTP ne supporte pas la méthode d'authentification choisie.", "échec m1: "}));
  EXPECT_EQ(LPair.Recu(), "EHLO poste.ecole.fr\r\n");
}

TEST_F(ClientSmtpEssai, AucunIdentifiantSansTLS)
{
  // With encryption required, a server that offers AUTH but no STARTTLS must end the session
  // before any credential is sent.
  FConfig.SansChiffrement = false;
  AvecIdentifiants("moi", "secret");
  TPairSmtpEssai LPair(
    {Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"), Envoyer("250 AUTH PLAIN\r\n"), AttendreFermeture()});
  FCallBack->FApprovisionnements = {{Courrier("m1", "a@ecole.fr", {"b@ecole.fr"})}};
  Jouer(LPair, false, true);
  EXPECT_EQ(
    Evenements(),
    (Evts{"erreur: Le serveur SMTP ne propose pas de connexion chiffrée (TLS) : l'identification n'a pas été envoyée.", "échec m1: "}));
  // Neither AUTH nor QUIT: the client closes as soon as the EHLO reply shows that TLS is not
  // available.
  EXPECT_EQ(LPair.Recu(), "EHLO poste.ecole.fr\r\n");
}

// ---- Errors --------------------------------------------------------------------------------

TEST_F(ClientSmtpEssai, ReponseInattendueNonFatale)
{
  // the session still ends with QUIT; the mails are reported once each
  TPairSmtpEssai LPair(Joindre({{Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"), Envoyer("500 non\r\n")}, Fin}));
  // Neither mail is tried, since the EHLO was refused, but both are still reported. The server's
  // text is in the session error only, and the client does not fall back to HELO.
  FCallBack->FApprovisionnements = {{Courrier("m1", "a@ecole.fr", {"b@ecole.fr"}), Courrier("m2", "a@ecole.fr", {"c@ecole.fr"})}};
  Jouer(LPair);
  EXPECT_EQ(
    Evenements(),
    (Evts{"erreur: Echec de l'échange avec le serveur de messagerie. Message du serveur :\r\n500 non\r\n", "échec m1: ", "échec m2: "}));
}

TEST_F(ClientSmtpEssai, DelaiDepasseFatalSansQuit)
{
  // Far below the 5000 of SetUp, so that the silence of the peer after MAIL FROM ends the test
  // quickly.
  FConfig.TimeOut = 300;
  TPairSmtpEssai LPair(Joindre({AccueilEhlo, {Attendre("MAIL FROM: <a@ecole.fr>\r\n"), AttendreFermeture()}}));
  FCallBack->FApprovisionnements = {{Courrier("m1", "a@ecole.fr", {"b@ecole.fr"})}};
  Jouer(LPair);
  EXPECT_EQ(Evenements(), (Evts{"erreur: Délai d'attente dépassé, le serveur SMTP n'a pas répondu.", "échec m1: "}));
  // A server that no longer answers would not answer QUIT either, so the connection is closed
  // without it.
  EXPECT_EQ(LPair.Recu(), "EHLO poste.ecole.fr\r\nMAIL FROM: <a@ecole.fr>\r\n");
  // Measured by the peer: the client must have waited its full delay before closing.
  EXPECT_GE(LPair.DureeAvantFermetureMs(), 300);
}

TEST_F(ClientSmtpEssai, FermetureUneSecondeApresQuit)
{
  // a server that answers QUIT but keeps the connection is left 1000 ms after the last write
  TPairSmtpEssai LPair(Joindre({AccueilEhlo, {Attendre("QUIT\r\n"), Envoyer("221 au revoir\r\n"), AttendreFermeture()}}));
  Jouer(LPair);
  EXPECT_EQ(Evenements(), Evts{});
  // The bounds leave some slack around 1000 ms. The upper one stays below the TimeOut of 5000 set
  // by SetUp, so it would catch a client that used the general delay after QUIT.
  EXPECT_GE(LPair.DureeAvantFermetureMs(), 900);
  EXPECT_LE(LPair.DureeAvantFermetureMs(), 3500);
  // The delay runs out here as well, but since the mails are already settled it only reaches the
  // trace and makes no error event.
  EXPECT_TRUE(Contient(FCallBack->Traces(), "Délai d'attente dépassé, le serveur SMTP n'a pas répondu.\n"));
}

TEST_F(ClientSmtpEssai, ConnexionCoupeeOuRefusee)
{
  TPairSmtpEssai LPair(Joindre({AccueilEhlo, {Attendre("MAIL FROM: <a@ecole.fr>\r\n"), Couper()}}));
  FCallBack->FApprovisionnements = {{Courrier("m1", "a@ecole.fr", {"b@ecole.fr"}), Courrier("m2", "a@ecole.fr", {"b@ecole.fr"})}};
  Jouer(LPair);
  // A connection cut by the server gives no "erreur:" event: the mails are only reported as
  // failed, including m2, which was never started.
  EXPECT_EQ(Evenements(), (Evts{"échec m1: ", "échec m2: "}));

  // nobody listens: the connection error, every mail failed
  SetUp();
  int LSocket = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in LAdresse{};
  LAdresse.sin_family = AF_INET;
  LAdresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t LTaille = sizeof(LAdresse);
  ASSERT_EQ(bind(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), sizeof(LAdresse)), 0);
  // The address was bound with port 0, so the system picked a free port; it has to be read back
  // before the socket is closed.
  getsockname(LSocket, reinterpret_cast<sockaddr*>(&LAdresse), &LTaille);
  close(LSocket);  // bound, never listened: a port that refuses
  FConfig.PortTcpServeur = ntohs(LAdresse.sin_port);
  FCallBack->FApprovisionnements = {{Courrier("m1", "a@ecole.fr", {"b@ecole.fr"})}};
  // Building the client succeeds, as the name resolves. The refused connection shows up in
  // EnvoyerTout, as an event and not as an exception.
  TClientSmtp LClient(FConfig, IPtr<ICallBackClientSmtp>(FCallBack.get()), false);
  LClient.EnvoyerTout();
  ASSERT_EQ(Evenements().size(), 2u);
  EXPECT_TRUE(Evenements()[0].starts_with("erreur: Erreur de connexion")) << Evenements()[0];
  EXPECT_EQ(Evenements()[1], "échec m1: ");
}

TEST_F(ClientSmtpEssai, InterruptionDepuisUnAutreThread)
{
  // The 800 ms pause leaves the other thread time to ask for the interruption while the client
  // waits. The client still reads the late answer, then ends with QUIT in place of RCPT TO.
  TPairSmtpEssai LPair(Joindre({AccueilEhlo, {Attendre("MAIL FROM: <a@ecole.fr>\r\n"), Pause(800), Envoyer("250 ok\r\n")}, Fin}));
  // m3 sits in a second batch that the client has not yet asked for when it is interrupted. It
  // must be requested and reported as failed, so that no mail is left without an outcome.
  FCallBack->FApprovisionnements = {{Courrier("m1", "a@ecole.fr", {"b@ecole.fr"}), Courrier("m2", "a@ecole.fr", {"b@ecole.fr"})},
                                    {Courrier("m3", "a@ecole.fr", {"b@ecole.fr"})}};
  FConfig.PortTcpServeur = LPair.Port();
  TClientSmtp LClient(FConfig, IPtr<ICallBackClientSmtp>(FCallBack.get()), false);
  // Asked while the client waits for the server's late answer to its first message.
  std::thread LAutre([&] {
    // Waits until the peer has received MAIL FROM: an earlier interruption would stop the session
    // before the step that the script expects.
    EXPECT_TRUE(AttendreQue([&] { return LPair.Recu().find("MAIL FROM") != std::string::npos; }));
    LClient.DemanderInterruption("arrêt de l'application");
  });
  LClient.EnvoyerTout();
  // Joined before the checks, since the thread uses the client and the peer through references to
  // these local variables.
  LAutre.join();
  LPair.Terminer();
  EXPECT_EQ(LPair.Erreurs(), "");
  EXPECT_EQ(Evenements(),
            (Evts{"erreur: L'envoi de courriers électroniques a été interrompu (arrêt de l'application)",
                  "échec m1: ", "échec m2: ", "échec m3: "}));
}

TEST_F(ClientSmtpEssai, ReglagesIncompletsOuNomInconnu)
{
  FConfig.Confirmes = false;
  // Both faults are thrown by the constructor, to the caller; the recorder is not involved.
  EXPECT_EQ(pki::MessageDe([&] { TClientSmtp(FConfig, IPtr<ICallBackClientSmtp>(FCallBack.get()), false); }),
            "Les paramètres d'envoi des e-mails sont incomplets.");
  FConfig.Confirmes = true;
  // The top-level domain "invalid" is reserved and never resolves, so the test does not depend on
  // the network's names.
  FConfig.NomServeur = "nom-inconnu.invalid";
  // Searching backwards from position 0 can only match at the start: the beginning of the message
  // is checked and what follows it is left open.
  EXPECT_EQ(pki::MessageDe([&] {
              TClientSmtp(FConfig, IPtr<ICallBackClientSmtp>(FCallBack.get()), false);
            }).rfind("Échec de la résolution DNS du nom \"nom-inconnu.invalid\"", 0),
            0u);
}

// ---- TLS -----------------------------------------------------------------------------------

TEST_F(ClientSmtpEssai, StartTlsPuisAuthentification)
{
  FConfig.SansChiffrement = false;
  AvecIdentifiants("moi", "secret");
  // EHLO is sent again once TLS is up, because the capabilities read in clear no longer count.
  // AUTH is offered only in the second reply, so the login depends on that reading. The length 11
  // keeps both NULs: 1 + 3 + 1 + 6.
  TPairSmtpEssai LPair(Joindre({{Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"),
                                 Envoyer("250-essai\r\n250 STARTTLS\r\n"), Attendre("STARTTLS\r\n"), Envoyer("220 go\r\n"), DebutTls(),
                                 Attendre("EHLO poste.ecole.fr\r\n"), Envoyer("250-essai\r\n250 AUTH PLAIN\r\n"),
                                 Attendre("AUTH PLAIN " + B64(std::string("\0moi\0secret", 11)) + "\r\n"), Envoyer("235 ok\r\n")},
                                EchangeCourrier("a@ecole.fr", "b@ecole.fr", Donnees),
                                Fin}),
                       CertificatServeur());
  FCallBack->FApprovisionnements = {{Courrier("m1", "a@ecole.fr", {"b@ecole.fr"})}};
  Jouer(LPair);
  EXPECT_EQ(Evenements(), Evts{"succès m1"}) << FCallBack->Traces();
  std::string LTraces = FCallBack->Traces();
  EXPECT_TRUE(Contient(LTraces, "(Négociation TLS)\n"));
  // The version is fixed but the cipher suite is checked by its prefix alone, as the two sides
  // negotiate it.
  EXPECT_TRUE(Contient(LTraces, "Info TLS : TLS 1.3, TLS_")) << LTraces;
  EXPECT_TRUE(Contient(LTraces, "(Fin TLS)\n"));
}

TEST_F(ClientSmtpEssai, TlsImplicite)
{
  FConfig.TLSImplicite = true;
  FConfig.SansChiffrement = false;
  // TLS starts before the greeting here, so the whole SMTP exchange is inside it: one EHLO is
  // enough and no STARTTLS is sent.
  TPairSmtpEssai LPair(Joindre({{DebutTls()}, AccueilEhlo, EchangeCourrier("a@ecole.fr", "b@ecole.fr", Donnees), Fin}),
                       CertificatServeur());
  FCallBack->FApprovisionnements = {{Courrier("m1", "a@ecole.fr", {"b@ecole.fr"})}};
  Jouer(LPair);
  EXPECT_EQ(Evenements(), Evts{"succès m1"}) << FCallBack->Traces();
}

TEST_F(ClientSmtpEssai, CertificatDUnAutreNomRefuse)
{
  for (bool LImplicite : {false, true}) {
    SetUp();
    FConfig.SansChiffrement = false;
    FConfig.TLSImplicite = LImplicite;
    // With implicit TLS the handshake is the first and only step. The other mode needs the clear
    // exchange up to STARTTLS, and both must refuse the certificate alike.
    std::vector<TEtape> LScript = {DebutTls()};
    if (!LImplicite)
      LScript = {Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"),
                 Envoyer("250 STARTTLS\r\n"),    Attendre("STARTTLS\r\n"),
                 Envoyer("220 go\r\n"),          DebutTls()};
    // The authority that signs is trusted, so the name is the only thing wrong with this
    // certificate.
    TPairSmtpEssai LPair(LScript, CertificatServeur("DNS:autre.test"));
    FCallBack->FApprovisionnements = {{Courrier("m1", "a@ecole.fr", {"b@ecole.fr"})}};
    Jouer(LPair, false, true);
    ASSERT_EQ(Evenements().size(), 2u) << LImplicite;
    EXPECT_TRUE(Evenements()[0].starts_with("erreur: Impossible de sécuriser l'échange avec TLS")) << Evenements()[0];
    EXPECT_EQ(Evenements()[1], "échec m1: ");
    // The refusal must come before any of the mail is sent, and there must be no return to clear
    // text.
    EXPECT_FALSE(Contient(LPair.Recu(), "MAIL FROM"));
  }
}

TEST_F(ClientSmtpEssai, Decouverte)
{
  // the port decides the TLS mode; no connection is made before EnvoyerTout
  for (auto [LPort, LImplicite] : {std::pair<uint16_t, bool>{465, true}, {587, false}}) {
    TypeConfigSmtp LConfig = FConfig;
    LConfig.PortTcpServeur = LPort;
    // Set to the opposite of what the port implies, so the check passes only if the constructor
    // has corrected it. SansChiffrement is likewise true in the copied settings and must come out
    // false.
    LConfig.TLSImplicite = !LImplicite;
    LConfig.Confirmes = false;  // discovery asks for no complete settings
    TClientSmtp LClient(LConfig, IPtr<ICallBackClientSmtp>(FCallBack.get()), true);
    EXPECT_EQ(LClient.GetConfigSmtp().TLSImplicite, LImplicite);
    EXPECT_FALSE(LClient.GetConfigSmtp().SansChiffrement);
  }
  // the sessions those modes give, on the peer's port: neither AUTH nor mail, the kinds recorded
  FConfig.SansChiffrement = false;
  // The peer listens on neither 465 nor 587, so the mode given here is the one used.
  FConfig.TLSImplicite = true;
  {
    TPairSmtpEssai LPair(Joindre({{DebutTls(), Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"),
                                   Envoyer("250-essai\r\n250 AUTH XOAUTH2\r\n")},
                                  Fin}),
                         CertificatServeur());
    Jouer(LPair, true);
    EXPECT_EQ(Evenements(), Evts{});
    EXPECT_TRUE(FClient->GetConfigSmtp().AvecAuthentification);
    // The kind is deduced from the mechanisms in the EHLO reply: XOAUTH2 alone means OAuth.
    EXPECT_EQ(FClient->GetConfigSmtp().GenreAuthentification, gasOAuth);
    EXPECT_FALSE(FClient->GetConfigSmtp().AccepterAnciennesVersionsTLS);
    // Discovery must not take mails from the supplier, as it would not send them.
    EXPECT_EQ(FCallBack->FDemandes, 0);
  }
  SetUp();
  FConfig.SansChiffrement = false;
  // Starts from the wrong kind, so that the password kind found at the end can only come from the
  // server's AUTH line.
  FConfig.GenreAuthentification = gasOAuth;
  // The first reply, in clear, has no AUTH line: the kind can only be learnt from the EHLO
  // repeated under TLS, after which QUIT follows directly.
  TPairSmtpEssai LPair(Joindre({{Envoyer("220 essai ESMTP\r\n"), Attendre("EHLO poste.ecole.fr\r\n"),
                                 Envoyer("250-essai\r\n250 STARTTLS\r\n"), Attendre("STARTTLS\r\n"), Envoyer("220 go\r\n"), DebutTls(),
                                 Attendre("EHLO poste.ecole.fr\r\n"), Envoyer("250-essai\r\n250 AUTH=LOGIN PLAIN\r\n")},
                                Fin}),
                       CertificatServeur());
  Jouer(LPair, true);
  EXPECT_EQ(Evenements(), Evts{});
  EXPECT_TRUE(FClient->GetConfigSmtp().AvecAuthentification);
  EXPECT_EQ(FClient->GetConfigSmtp().GenreAuthentification, gasIdentifiantMotDePasse);
}
