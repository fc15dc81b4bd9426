/*
 * Checks CAS settings, first as the plain value TypeParamAuthCas, then inside the delegation that
 * carries them. The value tests cover the login and validation addresses built from the settings,
 * their correction, and their XML form with the lines reported to a journal. The delegation tests
 * cover defaults, copying, comparison and the XML and binary round trips. Settings are changed by
 * taking a copy with GetParamAuthCas, editing it and handing it back with SetParamAuthCas, whereas
 * the first-connection recognition object is edited in place.
 */
#include <gtest/gtest.h>

#include "EssaisDelegation.h"

using namespace EssaisDelegation;

namespace
{
// Settings that need one base address, from which the login and validation addresses are derived.
// ConfigStandard keeps the value true given by Initialiser.
TypeParamAuthCas Standard(const std::string& AServeur)
{
  TypeParamAuthCas LParam;
  LParam.Initialiser();
  LParam.UrlServeurCas = AServeur;
  return LParam;
}

// Settings with two full addresses and no base: with ConfigStandard false, the login and
// validation addresses are each used as given.
TypeParamAuthCas NonStandard(const std::string& ALogin, const std::string& AValidation)
{
  TypeParamAuthCas LParam;
  LParam.Initialiser();
  LParam.ConfigStandard = false;
  LParam.UrlLoginCas = ALogin;
  LParam.UrlValidationCas = AValidation;
  return LParam;
}

// The lines a reading reports.
class TJournalEssai : public TObjetInterfacable, public ICustomJournal
{
  VN_CLASSE(TJournalEssai, TObjetInterfacable, ICustomJournal)
public:
  // The one call that leaves a trace; the other logging calls are accepted and dropped, so Lignes
  // holds exactly the texts passed here, in order.
  void Tracer(const std::string& ATexte) override { Lignes.push_back(ATexte); }
  void TracerJson(std::unique_ptr<nlohmann::json>) override {}
  void FormatterEtTracer(const std::string&, std::initializer_list<TArgFormat>) override {}
  void Indenter() override {}
  void Desindenter() override {}
  uint8_t GetNiveau() override { return 1; }
  void SetNiveau(uint8_t) override {}
  void SetEntete(const std::string&) override {}
  std::vector<std::string> Lignes;
};

// Ends with a slash while the rows below pass "/" as ParamUrl, and the expected service has a
// single slash at its end: joining the two must not double it.
const char* const Publique = "https://brevane.lycee.fr/";
}  // namespace

TEST(TypeParamAuthCas, AdressesDeConnexionEtDeValidation)
{
  struct TCas
  {
    const char* Nom;
    TypeParamAuthCas Param;
    std::string ParamUrl;
    std::string Requete;
    // Empty leaves the ticket parameter out. Otherwise it is encoded, so "ST-1&service=x" becomes
    // "ST-1%26service%3Dx" and cannot add a second service parameter.
    std::string Ticket;
    // Empty, like Validation, when the settings hold no address; a caller must be ready for that
    // rather than for an exception.
    std::string Connexion;
    std::string Validation;
  };
  // Every "/" of the service is encoded; the address helpers keep ":".
  const std::string LService = "https:%2F%2Fbrevane.lycee.fr%2F";
  // A method found in a validation address is recognised whatever its case and written back in its
  // usual spelling with the matching parameter: "SAMLVALIDATE" gives "samlValidate?TARGET=", while
  // proxyValidate takes "service=".
  const TCas LCas[] = {
    {"standard, service encodé", Standard("https://cas.fr/cas"), "/", "/serviceValidate?service=", "",
     "https://cas.fr/cas/login?service=" + LService, "https://cas.fr/cas/serviceValidate?service=" + LService},
    {"standard sans serveur", Standard(""), "/", "/samlValidate?TARGET=", "ST-1", "", ""},
    {"ticket encodé", Standard("https://cas.fr"), "/", "/samlValidate?TARGET=", "ST-1&service=x",
     "https://cas.fr/login?service=" + LService, "https://cas.fr/samlValidate?TARGET=" + LService + "&ticket=ST-1%26service%3Dx"},
    {"méthode de l'adresse de validation gagnante", NonStandard("https://c/login", "https://c/p3/serviceValidate"), "/",
     "/samlValidate?TARGET=", "", "https://c/login?service=" + LService, "https://c/p3/serviceValidate?service=" + LService},
    {"méthode en capitales", NonStandard("https://c/login", "https://c/SAMLVALIDATE"), "/", "/serviceValidate?service=", "T",
     "https://c/login?service=" + LService, "https://c/samlValidate?TARGET=" + LService + "&ticket=T"},
    {"proxyValidate", NonStandard("https://c/login", "https://c/proxyValidate"), "/", "", "", "https://c/login?service=" + LService,
     "https://c/proxyValidate?service=" + LService},
    {"adresse sans méthode : celle demandée", NonStandard("https://c/login", "https://c/valider"), "/", "/serviceValidate?service=", "",
     "https://c/login?service=" + LService, "https://c/valider/serviceValidate?service=" + LService},
    {"non standard sans adresses", NonStandard("", ""), "/", "/serviceValidate?service=", "T", "", ""},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(C.Param.GetUrlAuthServeurCas(Publique, C.ParamUrl), C.Connexion);
    EXPECT_EQ(C.Param.GetUrlValidServeurCas(Publique, C.ParamUrl, C.Requete, C.Ticket), C.Validation);
  }
}

TEST(TypeParamAuthCas, AdressesRenseigneesEtCorrection)
{
  struct TCas
  {
    const char* Nom;
    TypeParamAuthCas Param;
    // Standard settings need the server address, the others need both login and validation. A bare
    // "/login" or "/samlValidate" counts as no address.
    bool Renseignee;
  };
  const TCas LCas[] = {
    {"standard", Standard("https://cas.fr"), true},
    {"standard vide", Standard(""), false},
    {"/login seul", NonStandard("/login", "https://c/samlValidate"), false},
    {"/samlValidate seul", NonStandard("https://c/login", "/samlValidate"), false},
    {"non standard complet", NonStandard("https://c/login", "https://c/samlValidate"), true},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(C.Param.UrlCasEstRenseignee(), C.Renseignee);
  }

  // Two trailing slashes, because one call to Corriger removes only one: "cas//" becomes "cas/",
  // and the second call gives "cas".
  TypeParamAuthCas LParam = Standard("https://cas.fr/cas//");
  LParam.UrlValidationCas = "https://c/v/";
  LParam.UrlLoginCas = "https://c/l";
  // Corriger puts this flag back to true, and that change is what makes the first call answer
  // true.
  LParam.DirectToutLeTemps = false;
  EXPECT_TRUE(LParam.Corriger());
  EXPECT_EQ(LParam.UrlServeurCas, "https://cas.fr/cas/");
  EXPECT_EQ(LParam.UrlValidationCas, "https://c/v");
  EXPECT_EQ(LParam.UrlLoginCas, "https://c/l");
  EXPECT_TRUE(LParam.DirectToutLeTemps);
  EXPECT_FALSE(LParam.Corriger());  // a slash removed alone answers false
  EXPECT_EQ(LParam.UrlServeurCas, "https://cas.fr/cas");
}

TEST(TypeParamAuthCas, FormeXml)
{
  TypeParamAuthCas LParam = Standard("https://cas.fr");
  LParam.ErreursAEnvoyer = {eCAS_TicketManquant, eCAS_ErreurFormatDateNaissance};
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("Cas");
  // Fills the element it is given and does not create it, so the caller chooses the name, here
  // "Cas".
  LParam.SerialiserDansXml(LDocument.Racine());
  const std::string LAttendu =
    "<Cas><Version>1</Version><IDModeleConfig>0</IDModeleConfig><ModelePersonnalisee>false</ModelePersonnalisee>"
    "<LoginDirect>false</LoginDirect><AccesInviteSansCAS>false</AccesInviteSansCAS><LoginDirectToutLeTemps>true</LoginDirectToutLeTemps>"
    "<LoginDirectPasDeReponse>false</LoginDirectPasDeReponse><ConfigStandard>true</ConfigStandard><UrlServeurCas>https://cas.fr</"
    "UrlServeurCas>"
    "<UrlLoginCas/><UrlValidationCas/><UtiliserAttributLogin>false</UtiliserAttributLogin><AttributLogin/>"
    "<ActiverEMail>false</ActiverEMail><AdresseEMail/><ErreursAEnvoyer><TypeErreurCAS>eCAS_TicketManquant</TypeErreurCAS>"
    "<TypeErreurCAS>eCAS_ErreurFormatDateNaissance</TypeErreurCAS></ErreursAEnvoyer></Cas>";
  // Empty texts are still written, as empty elements such as UrlLoginCas, and each error of the
  // set becomes one TypeErreurCAS child bearing the constant's name.
  EXPECT_EQ(SerialiserNoeud(LDocument.Racine()), LAttendu);
  TypeParamAuthCas LRelu;
  TElement LElement(LAttendu);
  // No journal is needed here, since each error name in the text is known and there is nothing to
  // report.
  LRelu.DeserialiserDepuisXml(LElement.Racine, nullptr);
  // LRelu never went through Initialiser, so the equality does not lean on the defaults it sets.
  EXPECT_EQ(LRelu, LParam);
}

TEST(TypeParamAuthCas, LectureDesErreursAEnvoyer)
{
  // Holds an error that is not in the default set, so that a set left alone, one reset to the
  // default and one replaced by the reading can be told apart.
  const TypeListeErreursAuthentification LAvant{eCAS_Conf_RNE};
  struct TCas
  {
    const char* Nom;
    const char* Xml;
    TypeListeErreursAuthentification Attendu;
    std::vector<std::string> Lignes;
  };
  // Absent and empty differ: no ErreursAEnvoyer element gives the default set, an empty one keeps
  // the current set. Once it has children, they replace the set even if none is recognised, which
  // leaves it empty. An unknown name costs one journal line and does not stop the reading of the
  // others.
  const TCas LCas[] = {
    {"élément absent : l'ensemble par défaut", "<Cas/>", ErreursAuthentificationParDefaut(), {}},
    {"élément vide : l'ensemble d'avant", "<Cas><ErreursAEnvoyer/></Cas>", LAvant, {}},
    {"noms inconnus seuls : ensemble vide",
     "<Cas><ErreursAEnvoyer><TypeErreurCAS>eCAS_Rien</TypeErreurCAS></ErreursAEnvoyer></Cas>",
     {},
     {"TypeParamAuthCas : Erreur déserialisation valeur TypeErreurCAS : eCAS_Rien"}},
    {"casse ignorée",
     "<Cas><ErreursAEnvoyer><TypeErreurCAS>ECAS_TICKETMANQUANT</TypeErreurCAS><TypeErreurCAS>x</TypeErreurCAS></ErreursAEnvoyer></Cas>",
     {eCAS_TicketManquant},
     {"TypeParamAuthCas : Erreur déserialisation valeur TypeErreurCAS : x"}},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TypeParamAuthCas LParam;
    LParam.ErreursAEnvoyer = LAvant;
    IPtr<TJournalEssai> LJournal(Creer<TJournalEssai>());
    TElement LElement(C.Xml);
    LParam.DeserialiserDepuisXml(LElement.Racine, LJournal.get());
    EXPECT_EQ(LParam.ErreursAEnvoyer, C.Attendu);
    EXPECT_EQ(LJournal->Lignes, C.Lignes);
    // No row has a ConfigStandard element, and the settings are standard after each reading.
    EXPECT_TRUE(LParam.ConfigStandard);
  }
  // The default set: no user found, several found.
  TypeListeErreursAuthentification LDefaut = ErreursAuthentificationParDefaut();
  // The count catches an error added to or dropped from the default set, which the membership
  // checks below would miss.
  EXPECT_EQ(LDefaut.Nombre(), 13u);
  EXPECT_TRUE(LDefaut.Contient(eCAS_AucunTrouve_IdCAS_sansSAML));
  EXPECT_TRUE(LDefaut.Contient(eCAS_Plusieurs_IdBrevane));
  EXPECT_FALSE(LDefaut.Contient(eCAS_Conf_RNE));
}

TEST(ParametresDelegationCas, InstanciateurEtNomParDefaut)
{
  TInstanciateurParametresDelegationCas LInstanciateur(&TParametresDelegationCas::ClasseStatique());
  IPtr<IParametresDelegationAuthentificationCAS> LCas;
  // Supports asks the new object for its CAS interface; the assertion stops the test before LCas
  // is used empty.
  ASSERT_TRUE(Supports(LInstanciateur.Instancier(IdA, "", SourceA), LCas));
  EXPECT_EQ(LCas->GetNom(), "CAS");
  EXPECT_EQ(LCas->GetProtocole(), daCAS);
  EXPECT_EQ(LCas->GetId(), IdA);
  // The instance comes out with its settings already at their defaults, without a call to
  // Initialiser by the caller.
  EXPECT_TRUE(LCas->GetParamAuthCas().DirectToutLeTemps);
  EXPECT_EQ(LCas->GetParamAuthCas().ErreursAEnvoyer, ErreursAuthentificationParDefaut());
  // A given name is kept; only the empty one is replaced by "CAS".
  EXPECT_EQ(LInstanciateur.Instancier(IdA, "ENT", SourceA)->GetNom(), "ENT");
}

TEST(ParametresDelegationCas, CopieAvecSaPropreReconnaissance)
{
  IPtr<IParametresDelegationAuthentificationCAS> LOriginal = NouveauCas();
  // A local copy: the new address reaches the delegation only through SetParamAuthCas.
  TypeParamAuthCas LParam = LOriginal->GetParamAuthCas();
  LParam.UrlServeurCas = "https://cas.fr";
  LOriginal->SetParamAuthCas(LParam);
  // No setter follows, because the getter gives access to the delegation's own object.
  LOriginal->GetReconnaissancePremiereConnexion()->SetModePremiereConnexion(mpcDoubleAuth);

  IPtr<IParametresDelegationAuthentificationCAS> LCopie = NouveauCas("copie");
  LCopie->CopierParametres(LOriginal.get());
  EXPECT_TRUE(LCopie->EstIdentique(LOriginal.get()));
  EXPECT_TRUE(LCopie->EstMemeServeur(LOriginal.get()));
  // If the copy shared the original's recognition object, this would change both. The original has
  // to keep mpcDoubleAuth, and the difference alone makes the two delegations no longer identical.
  LCopie->GetReconnaissancePremiereConnexion()->SetModePremiereConnexion(mpcRefuserAcces);
  EXPECT_EQ(LOriginal->GetReconnaissancePremiereConnexion()->GetModePremiereConnexion(), mpcDoubleAuth);
  EXPECT_FALSE(LCopie->EstIdentique(LOriginal.get()));
}

TEST(ParametresDelegationCas, ComparaisonEtMemeServeur)
{
  struct TCas
  {
    const char* Nom;
    // Applied to the settings of LB only, which is the argument of both comparisons; LA keeps the
    // defaults.
    std::function<void(TypeParamAuthCas&)> Changer;
    bool Identique;
    bool MemeServeur;
  };
  // The error sets are compared by inclusion: LB may send more errors than LA and still be
  // identical, but not fewer. They play no part in EstMemeServeur. The login address breaks
  // identity, yet the server stays the same, because standard settings do not use that address.
  const TCas LCas[] = {
    {"rien", [](TypeParamAuthCas&) {}, true, true},
    {"adresse du serveur", [](TypeParamAuthCas& P) { P.UrlServeurCas = "https://autre"; }, false, false},
    {"adresse de connexion, en standard", [](TypeParamAuthCas& P) { P.UrlLoginCas = "https://autre"; }, false, true},
    {"plus d'erreurs à envoyer", [](TypeParamAuthCas& P) { P.ErreursAEnvoyer.Inclure(eCAS_Conf_RNE); }, true, true},
    {"moins d'erreurs à envoyer", [](TypeParamAuthCas& P) { P.ErreursAEnvoyer.Exclure(eCAS_Plusieurs_IdCAS); }, false, true},
    {"non standard", [](TypeParamAuthCas& P) { P.ConfigStandard = false; }, false, false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    IPtr<IParametresDelegationAuthentificationCAS> LA = NouveauCas(), LB = NouveauCas();
    TypeParamAuthCas LParam = LB->GetParamAuthCas();
    C.Changer(LParam);
    LB->SetParamAuthCas(LParam);
    // The direction counts: swapping LA and LB would exchange the roles in the two rows about
    // errors to send.
    EXPECT_EQ(LA->EstIdentique(LB.get()), C.Identique);
    EXPECT_EQ(LA->EstMemeServeur(LB.get()), C.MemeServeur);
  }
}

TEST(ParametresDelegationCas, AttributsQualifiesEtOptions)
{
  IPtr<IParametresDelegationAuthentificationCAS> LCas = NouveauCas();
  // Without UtiliserAttributLogin there is no attribute to qualify, and the result is empty rather
  // than the bare namespace.
  EXPECT_EQ(LCas->GetAttributLoginQualifie(), "");
  TypeParamAuthCas LParam = LCas->GetParamAuthCas();
  LParam.UtiliserAttributLogin = true;
  LParam.AttributLogin = "uid";
  LParam.LoginDirect = true;
  LCas->SetParamAuthCas(LParam);
  // Guest access has two views, the delegation's own accessor and AccesInviteSansCAS in the
  // settings; setting it through the first must show in both.
  LCas->SetAccesInvite(true);
  EXPECT_EQ(LCas->GetAttributLoginQualifie(), std::string(EspaceNomsCas) + "uid");
  EXPECT_EQ(LCas->GetNomAttributQualifie(auCategories), std::string(EspaceNomsCas) + "categories");
  EXPECT_TRUE(LCas->GetParamAuthCas().AccesInviteSansCAS);
  EXPECT_TRUE(LCas->GetAccesInvite());
  EXPECT_TRUE(LCas->AutoriseLoginDirect());
}

TEST(ParametresDelegationCas, FormesXmlEtBinaireSeRelisent)
{
  IPtr<IParametresDelegationAuthentificationCAS> LCas = NouveauCas();
  TypeParamAuthCas LParam = LCas->GetParamAuthCas();
  LParam.UrlServeurCas = "https://cas.fr/cas";
  LParam.AdresseEMail = "admin@lycee.fr";
  LCas->SetParamAuthCas(LParam);
  LCas->SetActif(true);
  // Moves the recognition object away from its initial state, so that the comparisons below also
  // cover its trip through both forms.
  LCas->GetReconnaissancePremiereConnexion()->SetIdentifiantIntegrateur(DEIP_Kosmos);

  // The short form holds the shared attributes only.
  EXPECT_EQ(EnXml(LCas.get(), false),
            "<Delegation Protocole=\"daCAS\" Id=\"{00112233-4455-6677-8899-AABBCCDDEEFF}\" Nom=\"CAS lycée\" Actif=\"true\"/>");
  std::string LComplet = EnXml(LCas.get(), true);
  // Starts with an empty name, so "CAS lycée" can only come from the element.
  IPtr<IParametresDelegationAuthentificationCAS> LRelu = NouveauCas("");
  TElement LElement(LComplet);
  EXPECT_FALSE(LRelu->LireXML(LElement.Racine, 3));
  EXPECT_TRUE(LRelu->EstIdentique(LCas.get()));
  EXPECT_EQ(LRelu->GetNom(), "CAS lycée");
  EXPECT_TRUE(LRelu->GetActif());

  IPtr<IParametresDelegationAuthentificationCAS> LBinaire = NouveauCas("");
  // The active flag is not checked on this one, since the binary form of the shared fields does
  // not carry it.
  DepuisBinaire(LBinaire.get(), EnBinaire(LCas.get()));
  EXPECT_TRUE(LBinaire->EstIdentique(LCas.get()));
  EXPECT_EQ(LBinaire->GetNom(), "CAS lycée");

  // Version 2 took the active flag from its own child.
  TElement LAncien("<D Protocole=\"daCAS\" Id=\"{00112233-4455-6677-8899-AABBCCDDEEFF}\" Nom=\"X\"><ActiverAuth>true</ActiverAuth></D>");
  IPtr<IParametresDelegationAuthentificationCAS> LV2 = NouveauCas("");
  EXPECT_FALSE(LV2->LireXML(LAncien.Racine, 2));
  EXPECT_TRUE(LV2->GetActif());
}

TEST(ParametresDelegationCas, TexteXmlIllisibleDansLaFormeBinaire)
{
  IPtr<IParametresDelegationAuthentificationEduConnect> LEdu = NouvelEduConnect();
  // The shared fields have the same layout for both protocols, so an EduConnect stream can be
  // turned into a CAS one by changing its start and its end.
  TBytes LOctets = EnBinaire(LEdu.get());
  LOctets.pop_back();  // the environment: the CAS form has a string there
  // The protocol is a little-endian 32-bit integer, so replacing its first byte is enough.
  LOctets[0] = daCAS;
  // A string as the stream stores it: a length of 4 on four bytes, then "<Cas", an opening tag cut
  // short. The length is right, so it is the XML parser that fails, not the reading of the stream.
  for (uint8_t o : {4, 0, 0, 0, int('<'), int('C'), int('a'), int('s')})
    LOctets.push_back(o);
  IPtr<IParametresDelegationAuthentificationCAS> LCas = NouveauCas();
  EXPECT_THROW(DepuisBinaire(LCas.get(), LOctets), EErreurXml);
}

TEST(ParametresDelegationCas, AidesDesEcrans)
{
  // With or without a final slash, the address gets exactly one before the query.
  EXPECT_EQ(UrlLoginDirect("https://brevane.fr"), "https://brevane.fr/?login=true");
  EXPECT_EQ(UrlLoginDirect("https://brevane.fr/"), "https://brevane.fr/?login=true");
  EXPECT_EQ(LibelleProfilUtilisateur(puEleves), "Élèves");
  // The label is a fixed wording that cannot be deduced from the constant's name.
  EXPECT_EQ(LibelleProfilUtilisateur(puPersonnelsTechniques), "Appariteurs");
}
