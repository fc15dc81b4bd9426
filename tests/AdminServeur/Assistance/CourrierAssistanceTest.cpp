// The support request's data: the details remembered from one request to the next, the sending
// strategy, the completeness check, the temporary folder, and the console holding its strategy.
#include <fstream>
#include <functional>

#include "CommunProduits/Parametres/OptionsCommunProduits.h"

#include "AdminServeur/Assistance/PageCourrierAssistance.h"
#include "Plateforme/Registre/Registre.h"
#include "tests/AdminServeur/Assistance/CourrierAssistanceEssais.h"

using namespace courrier_essai;

namespace
{
// Adds two helpers to the shared support-request fixture. EcrireMachine prepares the machine-wide
// values a request reads when it is created, so it is called before Courrier(). Completer brings a
// fresh request to the state where VerificationConformiteInfos finds nothing to report, and a test
// then breaks just the detail it is about.
class CourrierAssistance : public CourrierAssistanceEssai
{
protected:
  static void EcrireMachine(const std::string& AClef, const std::string& ANom, const std::string& AValeur)
  {
    TClefRegistre LClef;
    // The assertions leave only this helper, not the test that called it: after a failure here the
    // test still runs on and fails on its own expectations.
    ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, AClef, LClef), ERROR_SUCCESS);
    ASSERT_EQ(LClef.EcrireChaine(ANom, AValeur), ERROR_SUCCESS);
  }
  // Fills a request as the wizard would, complete.
  static void Completer(TCourrierAssistance& C)
  {
    C.SetDescription({"Les sauvegardes échouent."});
    C.SetNomExpediteur("Mme Martin");
    // The number alone is enough for the phone test. The reverse, a dialling code without a
    // number, counts as no phone at all in VerificationDansLOrdre.
    C.SetTelephone(TypeTelephone::Create("", "0123456789"));
    C.SetEmailContact("support@editeur.fr");
    C.SetAdresseExpediteur("martin@lycee.fr");
    // With an empty list of topics, none has to be chosen. A list holding a topic but no choice
    // would make the completeness check answer TECIFonctionDemande, so this line keeps the topics
    // of the product out of the other cases.
    C.SetFonctionsDemandes({});
  }
};
}  // namespace

TEST_F(CourrierAssistance, PremiereUtilisationSurLePoste)
{
  // Must be in the registry before the request is created, since the recipient expected below
  // comes from it.
  EcrireMachine("SOFTWARE\\Varneth\\Contacts\\FR", "AdresseMailSAV.PVN_BREVANE", "sav-brevane@editeur.fr");
  TypeInfoExpediteurSmtp LCompte = InfoExpediteurSmtpParDefaut;
  // Only the address is filled in, the name staying empty. With no sender address remembered yet,
  // the request proposes the one of this stored account.
  LCompte.NomEtAdresse = TypeNomEtAdresseEMail::Create("", "secretariat@lycee.fr");
  FStockage->Parametres.ComptesExpediteur.AjouterInfoExpediteur(LCompte);

  std::unique_ptr<TCourrierAssistance> C = Courrier();
  EXPECT_EQ(C->ClefRegistre(), CClef);
  EXPECT_EQ(C->NumeroClient(), "");
  EXPECT_EQ(C->NomEtablissement(), "");
  EXPECT_EQ(C->RneEtablissement(), "");
  EXPECT_EQ(C->NomExpediteur(), "");
  EXPECT_EQ(C->Telephone().GetNumero(), "");
  EXPECT_EQ(C->Portable().GetIndicatif(), "");
  EXPECT_TRUE(C->TelephoneDirect());
  EXPECT_FALSE(C->VersionHebergee());
  EXPECT_EQ(C->GetMethodeEnvoi(), me_Http);
  // The database goes only with the sender's consent, which no step has given yet.
  EXPECT_FALSE(C->AvecBase());
  EXPECT_EQ(C->EmailContact(), "sav-brevane@editeur.fr");
  EXPECT_EQ(C->AdresseExpediteur(), "secretariat@lycee.fr");
  EXPECT_EQ(C->VersionLogiciel(), (TypeVersion{2024, 1, 0, 7}));
  EXPECT_FALSE(C->FonctionsDemandes().empty());
  // Reading writes nothing.
  EXPECT_FALSE(std::filesystem::exists(FDossier + "/config/Registre/HKEY_CURRENT_USER.xml"));
}

TEST_F(CourrierAssistance, EnModeDebugLeDestinataireEstCeluiDesOptions)
{
  // The same machine value as on a first use, present so that the debug address has something to
  // take precedence over.
  EcrireMachine("SOFTWARE\\Varneth\\Contacts\\FR", "AdresseMailSAV.PVN_BREVANE", "sav-brevane@editeur.fr");
  // These options are global to the process. They are copied, changed for the creation of one
  // request, and put back before the expectation, so a failed expectation cannot leave debug on
  // for later tests. Reading the recipient after the restoration also shows that the request
  // settled it at creation.
  const TypeOptionsCommunProduits LAvant = GOptionsCommunProduits;
  GOptionsCommunProduits.debug = true;
  GOptionsCommunProduits.CourrierAssistance.emaildestinataire = "developpeur@editeur.fr";
  std::unique_ptr<TCourrierAssistance> C = Courrier();
  GOptionsCommunProduits = LAvant;
  EXPECT_EQ(C->EmailContact(), "developpeur@editeur.fr");
}

// The remembered method as stored, read through the strategy that lets the user choose (with a
// service address, so that the web service stays possible).
TEST_F(CourrierAssistance, MethodeRetenueLue)
{
  ::setenv(VariableUrlAssistance, "https://assistance.editeur.fr/v1/", 1);
  // Only the exact identifier me_Smtp selects e-mail. An empty value, an unknown word and the
  // digit "1" all fall back to me_Http, so the stored form is the name of the value and not its
  // number.
  const std::pair<const char*, TypeMethodeEnvoi> LCas[] = {
    {"", me_Http}, {"xyz", me_Http}, {"me_Http", me_Http}, {"me_Smtp", me_Smtp}, {"1", me_Http},
  };
  for (const auto& [LStockee, LAttendue] : LCas) {
    // Written before Courrier() is called, and a new request is created for each row, because the
    // remembered method is read from the store and not pushed to a living request.
    EcrireRetenue("MethodeEnvoiCourrier", LStockee);
    EXPECT_EQ(Courrier(SME_PermettreChoix)->GetMethodeEnvoi(), LAttendue) << LStockee;
  }
  ::unsetenv(VariableUrlAssistance);
}

TEST_F(CourrierAssistance, StrategieEtMethodeEnvoi)
{
  // The first four fields are the situation, the last two what the request must answer in it.
  struct TCas
  {
    TypeStrategieMethodeEnvoiCA Demandee;
    // An int and not the enumeration, so that -1 can stand for no calculator. Other values are
    // cast back to the strategy when the calculator is created.
    int Calculateur;  // -1: none, else the strategy it answers
    TypeMethodeEnvoi Retenue;
    bool AvecAdresse;
    TypeStrategieMethodeEnvoiCA Strategie;
    TypeMethodeEnvoi Methode;
  };
  // A calculator counts only when SME_Applicative is asked for: row four asks for
  // SME_PermettreChoix, so its calculator's SME_ForcerEnvoiHttp changes nothing. Without a
  // calculator, or with one that answers SME_Applicative itself, the result is
  // SME_ForcerEnvoiHttp. Under SME_PermettreChoix the remembered method holds, except that me_Http
  // without a service address becomes me_Smtp, as in row one. Under SME_ForcerEnvoiHttp the method
  // is me_Http whatever was remembered, even with no address.
  const TCas LCas[] = {
    {SME_PermettreChoix, -1, me_Http, false, SME_PermettreChoix, me_Smtp},
    {SME_PermettreChoix, -1, me_Http, true, SME_PermettreChoix, me_Http},
    {SME_PermettreChoix, -1, me_Smtp, true, SME_PermettreChoix, me_Smtp},
    {SME_PermettreChoix, SME_ForcerEnvoiHttp, me_Smtp, true, SME_PermettreChoix, me_Smtp},
    {SME_ForcerEnvoiHttp, SME_PermettreChoix, me_Smtp, false, SME_ForcerEnvoiHttp, me_Http},
    {SME_Applicative, -1, me_Smtp, false, SME_ForcerEnvoiHttp, me_Http},
    {SME_Applicative, SME_PermettreChoix, me_Smtp, false, SME_PermettreChoix, me_Smtp},
    {SME_Applicative, SME_ForcerEnvoiHttp, me_Smtp, false, SME_ForcerEnvoiHttp, me_Http},
    {SME_Applicative, SME_Applicative, me_Smtp, false, SME_ForcerEnvoiHttp, me_Http},
  };
  for (const TCas& K : LCas) {
    if (K.AvecAdresse)
      ::setenv(VariableUrlAssistance, "https://assistance.editeur.fr/v1/", 1);
    else
      ::unsetenv(VariableUrlAssistance);
    // Set or cleared on every row, like the address just above. Both outlive the request, so a row
    // that skipped this would inherit the calculator of the row before it.
    DefinirCalculateurStrategie(K.Calculateur < 0 ? nullptr
                                                  : IPtr<ICalculateurStrategieApplicativeMethodeEnvoiCA>(
                                                      Creer<TCalculateurStrategieApplicativeMethodeEnvoiCAStatique>(
                                                        static_cast<TypeStrategieMethodeEnvoiCA>(K.Calculateur))));
    EcrireRetenue("MethodeEnvoiCourrier", TypeInfo<TypeMethodeEnvoi>()->NomValeur(K.Retenue));
    std::unique_ptr<TCourrierAssistance> C = Courrier(K.Demandee);
    // This label hides the array LCas inside the loop body. The loop has already bound its range,
    // so the iteration is unaffected, but the table cannot be reached by that name from here on.
    const std::string LCas = TypeInfo<TypeStrategieMethodeEnvoiCA>()->NomValeur(K.Demandee) + " " + std::to_string(K.Calculateur) + " " +
      TypeInfo<TypeMethodeEnvoi>()->NomValeur(K.Retenue) + (K.AvecAdresse ? " adresse" : "");
    EXPECT_EQ(C->StrategieMethodeEnvoi(), K.Strategie) << LCas;
    EXPECT_EQ(C->GetMethodeEnvoi(), K.Methode) << LCas;
  }
  ::unsetenv(VariableUrlAssistance);
}

// Each setter writes its value at once, trimmed (phones: their digits); the flags only when they
// change; the ticket, subject and recipient never.
TEST_F(CourrierAssistance, ValeursRetenuesEcritesAuFilDeLaSaisie)
{
  // One request serves all the rows, so their order matters: each setter acts on what the previous
  // rows left.
  std::unique_ptr<TCourrierAssistance> C = Courrier();
  struct TCas
  {
    std::function<void(TCourrierAssistance&)> Saisie;
    const char* Nom;
    const char* Stockee;
  };
  // The three TelephoneDirect rows form a sequence. True is the starting value, so setting it
  // stores nothing and "" is read; false is a change and stores "0"; true is then a change again
  // and stores "1". VersionHebergee starts at false and follows the same rule. In the last three
  // rows "" means that the setter left nothing in the store.
  const TCas LCas[] = {
    {[](TCourrierAssistance& X) { X.SetNumeroClient("  016335 "); }, "NumeroClient", "016335"},
    {[](TCourrierAssistance& X) { X.SetNomEtablissement(" Lycée Colbert "); }, "NomEtablissement", "Lycée Colbert"},
    {[](TCourrierAssistance& X) { X.SetRneEtablissement("0750001A "); }, "RneEtablissement", "0750001A"},
    {[](TCourrierAssistance& X) { X.SetNomExpediteur(" Mme Martin"); }, "NomExpediteur", "Mme Martin"},
    {[](TCourrierAssistance& X) { X.SetTelephone(TypeTelephone::Create("+33", " 01 23 45 67 89 ")); }, "Telephone", "0123456789"},
    {[](TCourrierAssistance& X) { X.SetTelephoneInd(TypeTelephone::Create("+33", "")); }, "TelephoneIndicatif", "33"},
    {[](TCourrierAssistance& X) { X.SetPortable(TypeTelephone::Create("", "06.12.34.56.78")); }, "Portable", "0612345678"},
    {[](TCourrierAssistance& X) { X.SetPortableInd(TypeTelephone::Create("(+262)", "")); }, "PortableIndicatif", "262"},
    {[](TCourrierAssistance& X) { X.SetTelephoneDirect(true); }, "TelephoneDirect", ""},
    {[](TCourrierAssistance& X) { X.SetTelephoneDirect(false); }, "TelephoneDirect", "0"},
    {[](TCourrierAssistance& X) { X.SetTelephoneDirect(true); }, "TelephoneDirect", "1"},
    {[](TCourrierAssistance& X) { X.SetVersionHebergee(false); }, "VersionHebergee", ""},
    {[](TCourrierAssistance& X) { X.SetVersionHebergee(true); }, "VersionHebergee", "1"},
    {[](TCourrierAssistance& X) { X.SetMethodeEnvoi(me_Smtp); }, "MethodeEnvoiCourrier", "me_Smtp"},
    {[](TCourrierAssistance& X) { X.SetNumTicket(" 16335-A564 "); }, "NumTicket", ""},
    {[](TCourrierAssistance& X) { X.SetObjetDemande("Sauvegardes"); }, "ObjetDemande", ""},
    {[](TCourrierAssistance& X) { X.SetEmailContact("a@b.fr"); }, "EmailContact", ""},
  };
  for (const TCas& K : LCas) {
    K.Saisie(*C);
    // Read while the request is still alive, which proves that the setter itself wrote the value
    // and that it was not saved later, on destruction.
    EXPECT_EQ(LireRetenue(*C, K.Nom), K.Stockee) << K.Nom;
  }
  // The ticket is trimmed like the rest, but lives only in this request; the store has just been
  // shown not to hold it.
  EXPECT_EQ(C->NumTicket(), "16335-A564");
  EXPECT_EQ(C->Telephone().GetIndicatif(), "33");

  // The next request starts from them.
  C.reset();
  // The first request was destroyed before this one is created, so whatever is found below can
  // only come from the store.
  C = Courrier();
  EXPECT_EQ(C->NumeroClient(), "016335");
  EXPECT_EQ(C->NomEtablissement(), "Lycée Colbert");
  EXPECT_EQ(C->RneEtablissement(), "0750001A");
  EXPECT_EQ(C->NomExpediteur(), "Mme Martin");
  // Number and dialling code are stored under separate names, "0123456789" and "33". The displayed
  // text puts them together again, with the code padded by blanks and the digits grouped in pairs.
  EXPECT_EQ(ValeurTelephone(C->Telephone()), "(+  33) 01 23 45 67 89");
  EXPECT_EQ(C->Portable().GetNumero(), "0612345678");
  EXPECT_EQ(C->Portable().GetIndicatif(), "262");
  EXPECT_TRUE(C->TelephoneDirect());
  EXPECT_TRUE(C->VersionHebergee());
  EXPECT_EQ(C->NumTicket(), "");
  EXPECT_EQ(C->ObjetDemande(), "");
}

TEST_F(CourrierAssistance, VerificationDansLOrdre)
{
  // Each case starts from a request filled by Completer, spoils it with Manque, and names the
  // single error expected.
  struct TCas
  {
    std::function<void(TCourrierAssistance&)> Manque;
    TypeErreurConformiteInfos Attendue;
  };
  // The check reports only the first error it meets, in this order: description, sender's name,
  // phone, addresses, topic. The rows with several faults fix that order: with description, name
  // and phone all missing the answer is TECIDescription, and with the description restored it
  // becomes TECINomExpediteur.
  const TCas LCas[] = {
    {[](TCourrierAssistance&) {}, TECIAucun},
    // Only the mobile: the phone test passes.
    {[](TCourrierAssistance& X) {
       X.SetTelephone(TypeTelephone());
       X.SetPortable(TypeTelephone::Create("", "0612345678"));
     },
     TECIAucun},
    {[](TCourrierAssistance& X) { X.SetDescription({}); }, TECIDescription},
    {[](TCourrierAssistance& X) {
       X.SetDescription({});
       X.SetNomExpediteur("");
       X.SetTelephone(TypeTelephone());
     },
     TECIDescription},
    {[](TCourrierAssistance& X) {
       // A lone blank is as good as no name, since the setter trims what it receives.
       X.SetNomExpediteur(" ");
       X.SetTelephone(TypeTelephone());
     },
     TECINomExpediteur},
    {[](TCourrierAssistance& X) {
       // A dialling code without digits does not satisfy the phone test, and the phone is reported
       // ahead of the empty recipient.
       X.SetTelephone(TypeTelephone::Create("33", ""));
       X.SetEmailContact("");
     },
     TECITelephone},
    {[](TCourrierAssistance& X) { X.SetEmailContact(""); }, TECIEmail},
    {[](TCourrierAssistance& X) { X.SetAdresseExpediteur(""); }, TECIEmail},
    {[](TCourrierAssistance& X) { X.SetAdresseExpediteur("martin.lycee.fr"); }, TECIEmail},
    {[](TCourrierAssistance& X) { X.SetEmailContact("support@editeur"); }, TECIEmail},
    // Topics offered and none chosen: after the name, phone and address tests.
    {[](TCourrierAssistance& X) {
       X.SetFonctionsDemandes({{29, "Emploi du temps"}});
     },
     TECIFonctionDemande},
    {[](TCourrierAssistance& X) {
       X.SetFonctionsDemandes({{29, "Emploi du temps"}});
       X.SetAdresseExpediteur("");
     },
     TECIEmail},
    {[](TCourrierAssistance& X) {
       X.SetFonctionsDemandes({{29, "Emploi du temps"}});
       // The code is one of those just offered, so the choice is accepted. Setting the list must
       // come first: a code that is not in the list is ignored, as SujetInconnuNeChangeRien shows.
       X.SetCodeFonctionDemande(29);
     },
     TECIAucun},
  };
  int i = 0;
  for (const TCas& K : LCas) {
    // Each case on a first use: what the last one typed is not remembered.
    std::filesystem::remove_all(FDossier + "/config");
    // The previous request went out of scope at the end of the last turn, so the configuration was
    // removed with no request open on it.
    std::unique_ptr<TCourrierAssistance> C = Courrier();
    Completer(*C);
    K.Manque(*C);
    EXPECT_EQ(static_cast<int>(C->VerificationConformiteInfos()), static_cast<int>(K.Attendue)) << "cas " << i++;
  }
}

TEST_F(CourrierAssistance, SujetInconnuNeChangeRien)
{
  std::unique_ptr<TCourrierAssistance> C = Courrier(SME_Applicative, Identite(PVN_KLT, FRANCE));
  // Fatal on purpose: front() on an empty list is undefined, so the test must stop here if this
  // product offers no topic.
  ASSERT_FALSE(C->FonctionsDemandes().empty());
  const TypeFonctionDemandeWDI LPremiere = C->FonctionsDemandes().front();
  C->SetCodeFonctionDemande(LPremiere.CodeWDI);
  // A code expected to be absent from the list. Both the code and its label must stay on the first
  // topic, neither being cleared nor changed without the other.
  C->SetCodeFonctionDemande(123456);
  EXPECT_EQ(C->CodeFonctionDemande(), LPremiere.CodeWDI);
  EXPECT_EQ(C->FonctionDemande(), LPremiere.Libelle);
}

TEST_F(CourrierAssistance, DossierTemporaireRefaitVideEtRetireAvecLaDemande)
{
  // The name is appended without a separator, so FTemporaire has to end with one. The folder
  // reported by the request is compared with this exact text.
  const std::string LSav = FTemporaire + "SAV";
  // The remains are a subfolder with a file in it, so the request has to empty the folder
  // recursively when it is created.
  std::filesystem::create_directories(LSav + "/ancien");
  std::ofstream(LSav + "/ancien/Base.zip") << "reste d'une demande";
  {
    std::unique_ptr<TCourrierAssistance> C = Courrier();
    EXPECT_EQ(C->RepertoireTempAssistance(), LSav);
    ASSERT_TRUE(std::filesystem::is_directory(LSav));
    EXPECT_TRUE(std::filesystem::is_empty(LSav));
    // Leaves a file behind before the block ends, so that destroying the request has to remove a
    // folder that is not empty.
    std::ofstream(LSav + "/Base.zip") << "base";
  }
  EXPECT_FALSE(std::filesystem::exists(LSav));
}

TEST_F(CourrierAssistance, SansStockageDeParametresLaDemandeNeSeFaitPas)
{
  // Has to happen before the request is created, since it is the creation that must fail. Any
  // exception type is accepted.
  TSingletonDictionnaireExtensions::SupprimerExtension(IStockageParametresInternet::IID);
  EXPECT_ANY_THROW(Courrier());
  EXPECT_EQ(GetStockageParametresInternet(true), nullptr);
}

TEST(EtapeSuivante, SeuleLaBaseOfferteDonneUneSecondeEtape)
{
  // The function is static and works on the option alone, so these tests need neither a request
  // nor the fixture.
  EXPECT_FALSE(TCourrierAssistance::EtapeSuivante(objSansBaseJointe));
  EXPECT_TRUE(TCourrierAssistance::EtapeSuivante(objBaseJointeAChoisir));
  EXPECT_TRUE(TCourrierAssistance::EtapeSuivante(objBaseJointeEnMemoire));
}

TEST(VerificationExistenceBase, CheminVideOuAbsent)
{
  EXPECT_FALSE(TCourrierAssistance::VerificationExistenceBase(""));
  EXPECT_FALSE(TCourrierAssistance::VerificationExistenceBase("/nulle/part/Base.bvn"));
  // On Linux this path leads to the running executable, so it exists as long as the test runs and
  // no file has to be prepared.
  EXPECT_TRUE(TCourrierAssistance::VerificationExistenceBase("/proc/self/exe"));
}
