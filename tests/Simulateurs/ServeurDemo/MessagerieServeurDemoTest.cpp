// The mail sending of the demonstration server: its enciphered settings, and the console's calls
// over TCP, the test send's end included.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "CommunProduits/Serialisation/Erreur.h"
#include "Plateforme/Systeme/Flux.h"
#include "Simulateurs/ServeurDemo/MessagerieServeurDemo.h"
#include "tests/Simulateurs/ServeurDemo/ConfigurationUtilisateurEssai.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleDistanteEssai.h"
#include "tests/Simulateurs/ServeurDemo/PremierAdministrateurEssai.h"

namespace
{
// Checks the mail settings at two levels. First the record is enciphered and read back directly,
// with wrong keys and damaged bytes refused. Then a console connected over TCP sets the same
// settings and profiles on a launched server, which is stopped, searched for clear passwords,
// restarted and asked again. The two lists of rejected addresses, the binary one the console reads
// and the JSON one kept on disk, have their own cases. The helpers build a configuration, search
// bytes for a text and record the end of a test send.
TypeConfigSmtp ConfigAvecMotDePasse(const std::string& AMotDePasse)
{
  TypeConfigSmtp LConfig;
  LConfig.NomServeur = "smtp.lycee.fr";
  LConfig.PortTcpServeur = 587;
  LConfig.AvecAuthentification = true;
  LConfig.Identifiant = TypeLoginOffusque::Create("envoi");
  LConfig.MotDePasse = TypeMotDePasseOffusque::Create(AMotDePasse);
  return LConfig;
}

// The comparison is byte by byte on plain char, so the searched text must stay ASCII: where char
// is signed, an accented byte would never equal its uint8_t value. An empty text counts as found
// in any non-empty data.
bool ContientOctets(const std::vector<uint8_t>& AOctets, const std::string& ATexte)
{
  return std::search(AOctets.begin(), AOctets.end(), ATexte.begin(), ATexte.end()) != AOctets.end();
}

// Receives the end of a test send and keeps what the assertions need: the last result, and the
// number of calls, which tells "not called yet" and "called twice" apart from the one call
// expected. The trace is dropped.
class TFinEnvoiDistante : public TObjetInterfacable, public ICallbackEMail
{
  VN_CLASSE(TFinEnvoiDistante, TObjetInterfacable, ICallbackEMail)
public:
  TFinEnvoiDistante() : TObjetInterfacable(true) {}
  void SurFinEnvoi(const IPtr<IResultat>& AResultat, const std::string& ATrace) override
  {
    Resultat = AResultat;
    ++Appels;
  }
  IPtr<IResultat> Resultat;
  int Appels = 0;
};
}  // namespace

// A full round trip under one key, then four reads that must fail with the same message.
TEST(MessagerieServeurDemo, LesParametresChiffresSeRelisentSousLaMemeCleSeulement)
{
  TMessagerieDemo LMessagerie;
  LMessagerie.Config = ConfigAvecMotDePasse("tres-secret-42");
  LMessagerie.Infos.ListeDomainesAutorises = "lycee.fr;ac-demo.fr";
  LMessagerie.Profils.push_back({"PROFIL-1", "Secours", ConfigAvecMotDePasse("autre-secret-7")});
  // The counter is part of what is enciphered: with PROFIL-1 already given, 2 is the next number,
  // and it must come back so that a reread record does not give PROFIL-1 again.
  LMessagerie.ProchainProfil = 2;
  const std::vector<uint8_t> LCle(32, 0x11);
  const std::vector<uint8_t> LChiffre = MessagerieChiffree(LMessagerie, LCle);
  // One text from each part of the record: the server's configuration, the sending information and
  // a profile.
  for (const char* LClair : {"smtp.lycee.fr", "lycee.fr;ac-demo.fr", "Secours"})
    EXPECT_FALSE(ContientOctets(LChiffre, LClair)) << LClair;

  TMessagerieDemo LLue = LireMessagerieChiffree(LChiffre, LCle, "m");
  EXPECT_TRUE(LLue.Config.Equals(LMessagerie.Config));
  // The passwords are also compared in clear, so the check does not depend on what Equals looks
  // at.
  EXPECT_EQ(LLue.Config.MotDePasse.ValeurEnClair(), "tres-secret-42");
  ASSERT_EQ(LLue.Profils.size(), 1u);
  EXPECT_EQ(LLue.Profils[0].Identifiant, "PROFIL-1");
  EXPECT_EQ(LLue.Profils[0].ConfigSmtp.MotDePasse.ValeurEnClair(), "autre-secret-7");
  EXPECT_EQ(LLue.Infos, LMessagerie.Infos);
  EXPECT_EQ(LLue.ProchainProfil, 2);

  // The smallest damages: the last byte missing, and a single bit flipped in the middle.
  std::vector<uint8_t> LTronque(LChiffre.begin(), LChiffre.end() - 1);
  std::vector<uint8_t> LAltere = LChiffre;
  LAltere[LAltere.size() / 2] ^= 1;
  // In order: a wrong key of the right length, so that only its value can be at fault, then the
  // shortened bytes, the altered bytes and no bytes at all.
  for (const auto& [LOctets, LCleLue] : std::vector<std::pair<std::vector<uint8_t>, std::vector<uint8_t>>>{
         {LChiffre, std::vector<uint8_t>(32, 0x22)}, {LTronque, LCle}, {LAltere, LCle}, {{}, LCle}}) {
    try {
      LireMessagerieChiffree(LOctets, LCleLue, "Messagerie.chiffre");
      // ADD_FAILURE does not leave the test, so the remaining cases still run when one is read by
      // mistake.
      ADD_FAILURE() << "lu";
    } catch (const EExceptionSerialisable& E) {
      // The message carries the name given as third argument and no cause, so the four failures
      // look the same to the caller.
      EXPECT_EQ(E.Message, "Les paramètres de messagerie Messagerie.chiffre sont illisibles.");
    }
  }
}

// The list that the console reads: entries until the end of the bytes.
TEST(MessagerieServeurDemo, LesAdressesIncorrectesSeLisentJusquALaFin)
{
  const std::vector<uint8_t> LOctets = AdressesIncorrectesExemple();
  size_t LPosition = 0;
  // Reads a 32-bit number, lowest byte first, and moves the position on by four: the bytes 01 02
  // 00 00 give 1 + 2 * 256 = 513. at() throws if the data ends inside the number.
  auto Lire32 = [&] {
    uint32_t L = 0;
    for (int i = 0; i < 4; ++i)
      L |= uint32_t(LOctets.at(LPosition++)) << (8 * i);
    return L;
  };
  // A text is its length in bytes, then the bytes themselves with no terminator. The length is not
  // a count of letters: an accented letter takes several bytes in UTF-8.
  auto LireChaine = [&] {
    const uint32_t LTaille = Lire32();
    std::string L(LOctets.begin() + LPosition, LOctets.begin() + LPosition + LTaille);
    LPosition += LTaille;
    return L;
  };
  std::vector<std::pair<std::string, std::string>> LEntrees;
  // No count comes before the list, so only the end of the bytes ends the loop. Each entry is a
  // number, ignored here, then the address, then the message.
  while (LPosition < LOctets.size()) {
    (void)Lire32();
    // The address is read in a statement of its own because both reads move LPosition and C++
    // leaves the order of evaluation of a call's arguments open.
    std::string LAdresse = LireChaine();
    LEntrees.emplace_back(LAdresse, LireChaine());
  }
  EXPECT_EQ(LPosition, LOctets.size());
  ASSERT_EQ(LEntrees.size(), 2u);
  EXPECT_EQ(LEntrees[0].first, "parent.durand@exemple.invalid");
  EXPECT_EQ(LEntrees[1].second, "552 5.2.2 Boîte aux lettres pleine");
}

// The console over TCP: settings and profiles kept enciphered, the test send answers its error.
TEST(ServeurDemoMessagerie, ParametresProfilsEtTestDEnvoi)
{
  // Declared before the server, hence destroyed after it.
  TConfigurationUtilisateurEssai LConfigurationUtilisateur;
  PreparerConsoleEssai();
  TServeurDemoLance LServeur;
  {
    // The inner block closes this console before the server is stopped and its folder is searched.
    TConsoleDistante LDistante(true, LServeur, LServeur.PortTCP());
    ASSERT_TRUE(LDistante.Console);
    TConsoleEssai& LConsole = *LDistante.Console;
    // A fatal assertion inside the helper only returns from the helper; this wrapper makes it end
    // the test as well.
    ASSERT_NO_FATAL_FAILURE(CreerPremierAdministrateurEssai(LConsole));

    IPtr<IServiceConfigurationSMTPServeur> LSmtp = LConsole.Service<IServiceConfigurationSMTPServeur>();
    LSmtp->SetConfiguration(ConfigAvecMotDePasse("mot-de-passe-smtp"));
    // The outer spaces here and in the domains below are deliberate: both values are expected
    // without them after the restart.
    LSmtp->SetAdresseExpediteurSmtpEnvoiMailServeur("  vie.scolaire@lycee.fr ");
    LSmtp->SetListeDomainesAutorises(" lycee.fr;ac-demo.fr ");
    LSmtp->SetEnvoiServeurPossible(true);
    EXPECT_EQ(MessageDe([&] { LSmtp->SetEnvoiServeurParApi(true); }),
              "EExceptionSerialisable: L'envoi par le service d'hébergement n'est pas disponible sur le serveur de démonstration.");
    EXPECT_EQ(MessageDe([&] { LSmtp->InitialiserBEE("/archives/bee.zip"); }),
              "EExceptionSerialisable: Le serveur de démonstration n'a pas de base d'e-mails envoyés : rien n'est repris de « "
              "/archives/bee.zip ».");
    // Still empty after the refused import.
    EXPECT_TRUE(LSmtp->LaBEEEstVide());
    EXPECT_EQ(LSmtp->GetAdressesIncorrectes(), AdressesIncorrectesExemple());

    // The test send: the call returns, its end comes back through the console's callback.
    IPtr<TFinEnvoiDistante> LFin(Creer<TFinEnvoiDistante>());
    LSmtp->Tester("vie.scolaire@lycee.fr", IPtr<ICallbackEMail>(LFin.get()));
    // The callback arrives only while messages are pumped, so the wait pumps until the count
    // reaches 1 or the limit runs out.
    ASSERT_TRUE(PomperServeurDemo([&] { return LFin->Appels == 1; }, 10000));
    ASSERT_TRUE(LFin->Resultat);
    EXPECT_TRUE(LFin->Resultat->EstErreur());
    EXPECT_EQ(LFin->Resultat->GetMessage(),
              "Le serveur de démonstration n'envoie aucun e-mail : le test d'envoi depuis « vie.scolaire@lycee.fr » n'a pas été fait.");

    // A refused test send raises the server's message, and nothing is called back.
    LServeur.DefinirPanne("IServiceConfigurationSMTPServeur", "Tester", "refus");
    EXPECT_EQ(MessageDe([&] { LSmtp->Tester("vie.scolaire@lycee.fr", IPtr<ICallbackEMail>(LFin.get())); }),
              "EExceptionSerialisable: Opération refusée par le serveur de démonstration");
    // The fault would otherwise stay in force for later calls to Tester.
    LServeur.RetirerPannes();
    EXPECT_EQ(LFin->Appels, 1);

    IPtr<IServiceProfilsMessagerie> LProfils = LConsole.Service<IServiceProfilsMessagerie>();
    // The identifier is left empty because the server gives it, numbering the profiles in the
    // order they are added.
    LProfils->AjouterProfil({"", "Secours", ConfigAvecMotDePasse("mot-de-passe-secours")});
    LProfils->AjouterProfil({"", "Rectorat", ConfigAvecMotDePasse("x")});
    TArrayProfilMessagerie LListe = LProfils->RecupererListe();
    ASSERT_EQ(LListe.size(), 2u);
    EXPECT_EQ(LListe[0].Identifiant, "PROFIL-1");
    EXPECT_EQ(LListe[1].Identifiant, "PROFIL-2");
    // The first argument selects the profile; the empty identifier inside the record does not
    // rename it.
    LProfils->ModifierProfil("PROFIL-1", {"", "Secours bis", ConfigAvecMotDePasse("y")});
    LProfils->SupprimerProfil("PROFIL-2");
    EXPECT_EQ(MessageDe([&] { LProfils->SupprimerProfil("PROFIL-2"); }),
              "EExceptionSerialisable: Le profil de messagerie « PROFIL-2 » n'existe pas.");
    EXPECT_EQ(MessageDe([&] {
                // A name made of spaces counts as no name.
                LProfils->AjouterProfil({"", "  ", {}});
              }),
              "EExceptionSerialisable: Un profil de messagerie doit avoir un nom.");
    // Names are unique whatever their case; a profile keeps its own name.
    LProfils->AjouterProfil({"", "Rectorat", ConfigAvecMotDePasse("x")});
    const std::string LDoublon = "EExceptionSerialisable: Un profil de messagerie nommé « secours BIS » existe déjà.";
    EXPECT_EQ(MessageDe([&] { LProfils->AjouterProfil({"", "secours BIS", {}}); }), LDoublon);
    // PROFIL-3 is the second "Rectorat": the number of the deleted PROFIL-2 is not given again.
    // The spaces around the name neither avoid the duplicate nor appear in the message.
    EXPECT_EQ(MessageDe([&] { LProfils->ModifierProfil("PROFIL-3", {"", " secours BIS ", {}}); }), LDoublon);
    LProfils->ModifierProfil("PROFIL-1", {"", "Secours bis", ConfigAvecMotDePasse("y")});
    // Leaves PROFIL-1 alone, which is the single profile expected after the restart.
    LProfils->SupprimerProfil("PROFIL-3");

    IPtr<IServiceEnvoiMailServeur> LEnvoi = LConsole.Service<IServiceEnvoiMailServeur>();
    EXPECT_TRUE(LEnvoi->PermetEnvoi());
    const std::string LJournal = LEnvoi->GetJournal({}, 0);
    // The journal keeps the name the profile had when it was created, although it is now called
    // "Secours bis".
    EXPECT_NE(LJournal.find("Le profil de messagerie « Secours » a été créé."), std::string::npos) << LJournal;
    EXPECT_NE(LJournal.find("aucun e-mail n'est envoyé."), std::string::npos);
    EXPECT_EQ(LJournal.find("Connexion de"), std::string::npos);
  }
  // Nothing of the secrets, nor the settings, in clear in the data folder or the journal. The
  // server stops first: it journals the console's departure, and a folder read while it writes
  // could meet the temporary file of that write.
  LServeur.Arreter();
  for (const auto& E : std::filesystem::recursive_directory_iterator(LServeur.Dossier()))
    if (E.is_regular_file()) {
      // The second password was replaced by "y" before the stop, so this also catches an old value
      // left behind. The one-letter passwords are not searched: any file could contain them by
      // chance.
      for (const char* LSecret : {"mot-de-passe-smtp", "mot-de-passe-secours"})
        EXPECT_FALSE(ContientOctets(LireFichier(E.path().string()), LSecret)) << E.path();
    }

  LServeur.Redemarrer();
  TConsoleDistante LDistante(true, LServeur, LServeur.PortTCP());
  ASSERT_TRUE(LDistante.Console);
  // The administrator created in the first run now logs in by password, so the account has
  // survived the restart too.
  LDistante.Console->SeLoguer("admin", "secret42x");
  IPtr<IServiceConfigurationSMTPServeur> LSmtp = LDistante.Console->Service<IServiceConfigurationSMTPServeur>();
  EXPECT_EQ(LSmtp->GetConfiguration().MotDePasse.ValeurEnClair(), "mot-de-passe-smtp");
  TypeInfosEnvoiMailServeur LInfos = LSmtp->GetInfosEnvoiMailServeur();
  EXPECT_EQ(LInfos.AdresseExpediteurServeurSmtp, "vie.scolaire@lycee.fr");
  // The test never sets this domain; the value expected is the part of the sender's address after
  // the @.
  EXPECT_EQ(LInfos.DomaineServeurSmtp, "lycee.fr");
  EXPECT_EQ(LInfos.ListeDomainesAutorises, "lycee.fr;ac-demo.fr");
  TArrayProfilMessagerie LListe = LDistante.Console->Service<IServiceProfilsMessagerie>()->RecupererListe();
  ASSERT_EQ(LListe.size(), 1u);
  EXPECT_EQ(LListe[0].Nom, "Secours bis");
  EXPECT_EQ(LListe[0].ConfigSmtp.MotDePasse.ValeurEnClair(), "y");
}

// The rejected addresses kept in the data folder: none for an empty file, a refusal for what is
// not a list of entries.
TEST(MessagerieServeurDemo, LesAdressesRejeteesSeLisentDuDossierDeDonnees)
{
  // An empty file and one of white space alone mean the same as an empty array.
  EXPECT_TRUE(LireAdressesIncorrectesDemo("", "a.json").empty());
  EXPECT_TRUE(LireAdressesIncorrectesDemo(" \n", "a.json").empty());
  EXPECT_TRUE(LireAdressesIncorrectesDemo("[]", "a.json").empty());
  EXPECT_EQ(LireAdressesIncorrectesDemo(R"([{"adresse":"a@b.fr","message":"550 inconnu"}])", "a.json"),
            AdressesIncorrectes({{"a@b.fr", "550 inconnu"}}));
  // In order: broken JSON, an object in place of the array, an entry without its message, an
  // address that is a number, and an element that is not an object.
  for (const char* LRefuse : {"{", "{}", R"([{"adresse":"a@b.fr"}])", R"([{"adresse":1,"message":"m"}])", "[1]"}) {
    try {
      (void)LireAdressesIncorrectesDemo(LRefuse, "AdressesIncorrectes.json");
      ADD_FAILURE() << LRefuse;
    } catch (const EExceptionSerialisable& E) {
      EXPECT_EQ(E.Message,
                "La liste des adresses e-mail rejetées AdressesIncorrectes.json est illisible : il faut un tableau d'objets "
                "avec « adresse » et « message ».")
        << LRefuse;
    }
  }
}
