// The OAuth dialog of the SMTP settings: which predefined registration a server and a login are
// offered, what becomes of a stored identifier of the other one, what the controls show and give
// back (never a predefined secret), the token requests against the OAuth peer, the test mail
// through a scripted SMTP server, and the frame's button that opens the dialog.
#include "AdminServeur/Messagerie/FicheConfigOAuthSmtp.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "AdminServeur/Messagerie/FrameParametresMessagerie.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"
#include "CommunProduits/Fondation/JSONUtilitaire.h"
#include "CommunProduits/Parametres/LienDocumentation.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "PairOAuthEssai.h"
#include "Plateforme/Systeme/Base64.h"
#include "Plateforme/Threads/Thread.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Messagerie/PairSmtpEssai.h"
#include "Plateforme/Registre/Registre.h"

namespace
{
using namespace essais_oauth;

const std::string IdEditeur = "8d1c0b3e-7a52-4f0e-9a61-2c4b7e9d1f05";
const std::string IdMinistere = "3f6a9e21-c4d8-4b17-8e0a-5d2f7c19b6a4";
const std::string SecretMinistere = "Mn~7qR2vX9sT4wZ1yB6cD8eF0gH3jK5lP.aQ";
const std::string HoteSmtp = "smtp.office365.com";

TypeEnregistrementsOAuthPredefinis Enregistrements()
{
  TypeEnregistrementsOAuthPredefinis R;
  R.IdClientEditeur = TypeLoginOffusque::Create(IdEditeur).ValeurHexa();
  R.IdClientMinistere = TypeLoginOffusque::Create(IdMinistere).ValeurHexa();
  R.SecretClientMinistere = TypeMotDePasseOffusque::Create(SecretMinistere).ValeurHexa();
  R.HotePlateformeIdentite = "login.example.com";
  R.HoteSmtpMicrosoft365 = HoteSmtp;
  R.SuffixesMinistere = {"@ac-exemple.fr", "@education.example.fr"};
  return R;
}

IPtr<IInformationApplication> Identite()
{
  return IPtr<IInformationApplication>(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1, 0, 7}, win64, FRANCE, seAucune));
}

class TFicheEssai : public TFicheConfigOAuthSmtp
{
  VN_CLASSE(TFicheEssai, TFicheConfigOAuthSmtp)
public:
  TFicheEssai(bool ACtrlShift, TFormulaireEssai* AFormulaire, IPtr<ISessionsClientsHttp> ASessions, IPtr<IAttente> AAttente,
              const TypeParametresSmtp& AParametres, const std::string& AUrlRelais, bool AExpert)
      : TFicheConfigOAuthSmtp(Application, Identite(), std::move(ASessions), std::move(AAttente), AParametres, AUrlRelais, AExpert,
                              nullptr),
        FCtrlShift(ACtrlShift),
        FFormulaire(AFormulaire)
  {}
  std::vector<std::string> Documentations;

protected:
  bool CtrlEtShiftSeuls() const override { return FCtrlShift; }
  void PreparerRecuperateur(TRecuperateurJetonsOAuth2ClientGraphique& ARecuperateur) override
  {
    if (FFormulaire)
      ARecuperateur.DefinirAfficheur(FFormulaire->Afficheur());
  }
  void OuvrirDocumentation(const std::string& AAdresse) override { Documentations.push_back(AAdresse); }

private:
  bool FCtrlShift;
  TFormulaireEssai* FFormulaire;
};

TypeParametresSmtp Parametres(const std::string& AServeur, const std::string& ALogin)
{
  TypeParametresSmtp P = ParametresSmtpParDefaut;
  TypeInfoExpediteurSmtp LCompte;
  LCompte.NomEtAdresse = TypeNomEtAdresseEMail::Create("Secrétariat", "secretariat@ecole.fr");
  LCompte.Confirmes = true;
  P.ComptesExpediteur.AjouterInfoExpediteur(LCompte);
  P.ConfigSmtp.NomServeur = AServeur;
  P.ConfigSmtp.NomClient = "poste.ecole.fr";
  P.ConfigSmtp.AvecAuthentification = true;
  P.ConfigSmtp.GenreAuthentification = gasOAuth;
  if (!ALogin.empty())
    P.ConfigSmtp.Identifiant.AffecterValeur(ALogin);
  return P;
}

class FicheConfigOAuthSmtp : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    FMessages = IPtr<TMessagesSimplesEssai>(Creer<TMessagesSimplesEssai>());
    FInscription = std::make_unique<TInscriptionMessagesSimplesEssai>(FMessages);
    DefinirEnregistrementsOAuthPredefinis(Enregistrements());
    char LModele[] = "/tmp/vn_oauth_fiche_XXXXXX";
    FDossier = ::mkdtemp(LModele);
    FSessions = essais_jetons::SessionsEssai(FDossier + "/http/");
  }
  void TearDown() override
  {
    DefinirEnregistrementsOAuthPredefinis({});
    FInscription.reset();
    std::filesystem::remove_all(FDossier);
    FichePrincipaleEssai::TearDown();
  }
  TObjetPossede<TFicheEssai> Fiche(const TypeParametresSmtp& AParametres, bool ACtrlShift = false, bool AExpert = false)
  {
    return TObjetPossede<TFicheEssai>(
      Creer<TFicheEssai>(ACtrlShift, &FFormulaire, FSessions, FAttente, AParametres, FPair.Url("/relais"), AExpert));
  }

  IPtr<TMessagesSimplesEssai> FMessages;
  std::unique_ptr<TInscriptionMessagesSimplesEssai> FInscription;
  std::string FDossier;
  IPtr<ISessionsClientsHttp> FSessions;
  IPtr<IAttente> FAttente{Creer<essais_jetons::TAttenteEssai>()};
  TPairOAuth FPair;
  TFormulaireEssai FFormulaire;
};

TEST_F(FicheConfigOAuthSmtp, EnregistrementPredefiniSelonServeurEtLogin)
{
  enum TStocke { Aucun, Editeur, Ministere, Autre };
  const struct
  {
    const char* Cas;
    std::string Serveur, Login;
    bool CtrlShift;
    TStocke Stocke;
    const char* Libelle;  // nullptr: nothing predefined
    bool AvecPeripherique;
    bool StockeGarde;
  } LCas[] = {
    {"éditeur, vide", HoteSmtp, "moi@ecole.fr", false, Aucun, "- Application prédéfinie enregistrée par Varneth -", true, false},
    {"hôte sans casse", "SMTP.Office365.COM", "moi@ecole.fr", false, Editeur, "- Application prédéfinie enregistrée par Varneth -", true,
     true},
    {"éditeur, ministère stocké", HoteSmtp, "moi@ecole.fr", false, Ministere, "- Application prédéfinie enregistrée par Varneth -", true,
     false},
    {"ministère par le domaine", HoteSmtp, "prof@AC-Exemple.fr", false, Editeur,
     "- Application prédéfinie enregistrée par le ministère de l'Éducation nationale -", false, false},
    {"ministère, second domaine", HoteSmtp, "x@education.example.fr", false, Ministere,
     "- Application prédéfinie enregistrée par le ministère de l'Éducation nationale -", false, true},
    {"ministère par Ctrl+Shift", HoteSmtp, "moi@ecole.fr", true, Editeur,
     "- Application prédéfinie enregistrée par le ministère de l'Éducation nationale -", false, false},
    {"Ctrl+Shift ramène l'éditeur", HoteSmtp, "prof@ac-exemple.fr", true, Ministere, "- Application prédéfinie enregistrée par Varneth -",
     true, false},
    {"propre application gardée", HoteSmtp, "moi@ecole.fr", false, Autre, "- Application prédéfinie enregistrée par Varneth -", true, true},
    {"autre serveur, éditeur stocké", "smtp.ecole.fr", "moi@ecole.fr", false, Editeur, nullptr, false, false},
    {"autre serveur, ministère stocké", "smtp.ecole.fr", "prof@ac-exemple.fr", true, Ministere, nullptr, false, false},
    {"autre serveur, propre application", "smtp.ecole.fr", "moi@ecole.fr", false, Autre, nullptr, false, true},
  };
  for (const auto& c : LCas) {
    TypeParametresSmtp P = Parametres(c.Serveur, c.Login);
    TypeConfigOAuthSmtp& o = P.ConfigSmtp.ConfigOAuth;
    if (c.Stocke != Aucun) {
      o.IdClient.AffecterValeur(c.Stocke == Editeur ? IdEditeur : c.Stocke == Ministere ? IdMinistere : "mon-appli");
      o.SecretClient.AffecterValeur("secret stocké");
      o.PointTermAutorisation = "https://idp.ecole.fr/autoriser";
      o.PointTermJeton = "https://idp.ecole.fr/jeton";
      o.Etendue = "smtp";
    }
    TObjetPossede<TFicheEssai> f = Fiche(P, c.CtrlShift);
    EXPECT_EQ(f->AvecAppPredefinie(soaCodeGrant), c.Libelle != nullptr) << c.Cas;
    EXPECT_EQ(f->AvecAppPredefinie(soaDeviceGrant), c.AvecPeripherique) << c.Cas;
    if (c.Libelle) {
      EXPECT_EQ(f->lbAppVarne->GetCaption(), c.Libelle) << c.Cas;
    }
    const TypeConfigOAuthSmtp r = f->ConfigOAuthEditee();
    if (c.Stocke != Aucun && c.StockeGarde) {
      // kept: shown as the predefined registration when it is one, else in the edits
      const bool LPredefini = c.Stocke != Autre;
      EXPECT_EQ(f->AppPredefinieUtilisee(), LPredefini) << c.Cas;
      EXPECT_EQ(f->gbAppVarne->GetVisible(), LPredefini) << c.Cas;
      EXPECT_EQ(f->gbAppPerso->GetVisible(), !LPredefini) << c.Cas;
      EXPECT_EQ(f->edIdClient->GetText(), LPredefini ? "" : "mon-appli") << c.Cas;
      EXPECT_EQ(f->edSecretClient->GetText(), LPredefini ? "" : "secret stocké") << c.Cas;
      EXPECT_EQ(r.IdClient.ValeurEnClair(), c.Stocke == Editeur ? IdEditeur : c.Stocke == Ministere ? IdMinistere : "mon-appli") << c.Cas;
    } else if (c.Stocke != Aucun) {
      // the other registration's identifier goes, with its secret; the end points stay
      EXPECT_FALSE(f->AppPredefinieUtilisee()) << c.Cas;
      EXPECT_EQ(f->edIdClient->GetText(), "") << c.Cas;
      EXPECT_EQ(f->edSecretClient->GetText(), "") << c.Cas;
      EXPECT_EQ(f->edPointTermJeton->GetText(), "https://idp.ecole.fr/jeton") << c.Cas;
      EXPECT_EQ(r.IdClient.ValeurEnClair(), "") << c.Cas;
      EXPECT_EQ(f->btnVersAppVarne->GetVisible(), c.Libelle != nullptr) << c.Cas;
    } else {
      // an empty record takes the predefined code grant
      EXPECT_TRUE(f->AppPredefinieUtilisee()) << c.Cas;
      EXPECT_EQ(r.IdClient.ValeurEnClair(), IdEditeur);
      EXPECT_EQ(r.PointTermAutorisation, "https://login.example.com/common/oauth2/v2.0/authorize");
      EXPECT_EQ(r.PointTermJeton, "https://login.example.com/common/oauth2/v2.0/token");
      EXPECT_EQ(r.Etendue, "https://outlook.office.com/SMTP.Send offline_access");
      EXPECT_TRUE(r.Pkce);
      EXPECT_TRUE(f->cbPkce->GetChecked());
    }
  }
}

TEST_F(FicheConfigOAuthSmtp, SansReglageAucunePredefinie)
{
  // each missing piece of the settings withdraws the offer
  const std::function<void(TypeEnregistrementsOAuthPredefinis&)> LRetraits[] = {
    [](TypeEnregistrementsOAuthPredefinis& R) { R = {}; },
    [](TypeEnregistrementsOAuthPredefinis& R) { R.HoteSmtpMicrosoft365.clear(); },
    [](TypeEnregistrementsOAuthPredefinis& R) { R.HotePlateformeIdentite.clear(); },
    [](TypeEnregistrementsOAuthPredefinis& R) { R.IdClientEditeur.clear(); },
    [](TypeEnregistrementsOAuthPredefinis& R) { R.IdClientEditeur = "pas hexadécimal"; },
  };
  for (const auto& LRetrait : LRetraits) {
    TypeEnregistrementsOAuthPredefinis R = Enregistrements();
    LRetrait(R);
    DefinirEnregistrementsOAuthPredefinis(R);
    TObjetPossede<TFicheEssai> f = Fiche(Parametres(HoteSmtp, "moi@ecole.fr"));
    EXPECT_FALSE(f->AvecAppPredefinie(soaCodeGrant));
    EXPECT_FALSE(f->AvecAppPredefinie(soaDeviceGrant));
    EXPECT_TRUE(f->gbAppPerso->GetVisible());
    EXPECT_FALSE(f->btnVersAppVarne->GetVisible());
    EXPECT_FALSE(f->gbAppVarne->GetVisible());
    EXPECT_EQ(f->edPointTermJeton->GetText(), "");
  }
  // an empty ministry suffix is no suffix of every login
  TypeEnregistrementsOAuthPredefinis R = Enregistrements();
  R.SuffixesMinistere = {"", ""};
  DefinirEnregistrementsOAuthPredefinis(R);
  TObjetPossede<TFicheEssai> f = Fiche(Parametres(HoteSmtp, "moi@ecole.fr"));
  EXPECT_EQ(f->lbAppVarne->GetCaption(), "- Application prédéfinie enregistrée par Varneth -");
}

TEST_F(FicheConfigOAuthSmtp, ScenariosEtBascules)
{
  // the ministry has no device registration: choosing that grant shows the own registration
  TObjetPossede<TFicheEssai> f = Fiche(Parametres(HoteSmtp, "prof@ac-exemple.fr"), false, true);
  EXPECT_TRUE(f->gbScenario->GetVisible());
  ASSERT_TRUE(f->AppPredefinieUtilisee());
  EXPECT_TRUE(f->pnPointTermAutorisation->GetVisible());
  EXPECT_FALSE(f->pnPointTermPeripherique->GetVisible());
  f->rbDeviceGrant->Click();
  EXPECT_FALSE(f->AppPredefinieUtilisee());
  EXPECT_TRUE(f->gbAppPerso->GetVisible());
  EXPECT_FALSE(f->gbAppVarne->GetVisible());
  EXPECT_FALSE(f->btnVersAppVarne->GetVisible());
  EXPECT_FALSE(f->pnPointTermAutorisation->GetVisible());
  EXPECT_FALSE(f->cbPkce->GetVisible());
  EXPECT_TRUE(f->pnPointTermPeripherique->GetVisible());
  // the predefined secret never reaches an edit
  EXPECT_EQ(f->edSecretClient->GetText(), "");
  EXPECT_EQ(f->edSecretClient->CaractereMasque(), u'*');
  f->rbCodeGrant->Click();
  EXPECT_TRUE(f->btnVersAppVarne->GetVisible());
  f->btnVersAppVarne->Click();
  EXPECT_TRUE(f->AppPredefinieUtilisee());
  const TypeConfigOAuthSmtp r = f->ConfigOAuthEditee();
  EXPECT_EQ(r.IdClient.ValeurEnClair(), IdMinistere);
  EXPECT_EQ(r.SecretClient.ValeurEnClair(), SecretMinistere);
  EXPECT_EQ(r.PointTermJeton, "https://login.example.com/organizations/oauth2/v2.0/token");
  f.reset();

  // the maker's: the device grant has its own predefined registration
  TObjetPossede<TFicheEssai> e = Fiche(Parametres(HoteSmtp, "moi@ecole.fr"));
  EXPECT_FALSE(e->gbScenario->GetVisible());
  e->rbDeviceGrant->Click();
  EXPECT_TRUE(e->AppPredefinieUtilisee());
  EXPECT_EQ(e->edPointTermPeripherique->GetText(), "https://login.example.com/common/oauth2/v2.0/devicecode");
  EXPECT_EQ(e->ConfigOAuthEditee().Scenario, soaDeviceGrant);
  // one's own: the edits keep what they hold, read with case
  e->btnVersAppPerso->Click();
  EXPECT_TRUE(e->gbAppPerso->GetVisible());
  e->edIdClient->SetText(" Mon-Appli ");
  e->edSecretClient->SetText("s3cret");
  const TypeConfigOAuthSmtp p = e->ConfigOAuthEditee();
  EXPECT_EQ(p.IdClient.ValeurEnClair(), "Mon-Appli");
  EXPECT_TRUE(p.IdClient.ModeComparaison.EstVide());
  EXPECT_EQ(p.SecretClient.ValeurEnClair(), "s3cret");
  EXPECT_EQ(p.PointTermPeripherique, "https://login.example.com/common/oauth2/v2.0/devicecode");
}

TEST_F(FicheConfigOAuthSmtp, BoutonDeTestEtInformationDesJetons)
{
  const struct
  {
    const char* Login;
    bool AvecJetons;
    int64_t ExpirationDansMs;
    bool Visible, Actif, Actualiser;
  } LCas[] = {
    {"", true, 3600000, false, false, true},
    {"moi@ecole.fr", false, 0, true, false, false},
    {"moi@ecole.fr", true, -1000, true, false, true},
    {"moi@ecole.fr", true, 3600000, true, true, true},
  };
  for (const auto& c : LCas) {
    TypeParametresSmtp P = Parametres("smtp.ecole.fr", c.Login);
    P.ConfigSmtp.ConfigOAuth.AvecJetons = c.AvecJetons;
    P.ConfigSmtp.ConfigOAuth.ExpirationJetonAcces = TickMonotoneMs() + c.ExpirationDansMs;
    TObjetPossede<TFicheEssai> f = Fiche(P);
    EXPECT_EQ(f->btnTestEMail->GetVisible(), c.Visible) << c.Login << c.ExpirationDansMs;
    if (c.Visible) {
      EXPECT_EQ(f->btnTestEMail->GetEnabled(), c.Actif) << c.Login << c.ExpirationDansMs;
    }
    EXPECT_EQ(f->btnActualiserJetons->GetEnabled(), c.Actualiser);
    const std::string LInfo = f->lbInfoJetons->GetCaption();
    if (c.AvecJetons)
      EXPECT_TRUE(LInfo.starts_with("Il y a un jeton d'accès et un jeton d'actualisation OAuth. Expiration du jeton d'accès : ")) << LInfo;
    else
      EXPECT_EQ(LInfo, "Il n'y a pas de jeton OAuth pour l'instant");
  }
  // incomplete sender accounts hide it too
  TypeParametresSmtp P = Parametres("smtp.ecole.fr", "moi@ecole.fr");
  P.ComptesExpediteur = {};
  EXPECT_FALSE(Fiche(P)->btnTestEMail->GetVisible());
}

TEST_F(FicheConfigOAuthSmtp, JetonsDemandesPuisActualises)
{
  TypeParametresSmtp P = Parametres("smtp.ecole.fr", "moi@ecole.fr");
  TObjetPossede<TFicheEssai> f = Fiche(P);
  // incomplete: said, nothing asked
  f->btnDemanderJetons->Click();
  EXPECT_EQ(FMessages->Textes, std::vector<std::string>{std::to_string(gmInformation) + "|La configuration OAuth est incomplète."});
  EXPECT_TRUE(FPair.Requetes.empty());

  FFormulaire.SeConnecter = [this](const TypeDemandeAuthNavigateur&) {
    std::unique_ptr<TJsonObject> LInit = TJSONUtilitaire::Parse(FPair.Vers("/relais/init").back().Corps);
    std::string LEtat;
    ASSERT_TRUE(TJSONUtilitaire::GetStringNative(LInit.get(), "paramcallback", LEtat));
    FPair.Connecter(LEtat + "&code=C-1");
  };
  f->edIdClient->SetText("mon-appli");
  f->edSecretClient->SetText("s3cret");
  f->edPointTermAutorisation->SetText(FPair.Url("/autoriser"));
  f->edPointTermJeton->SetText(FPair.Url("/jeton"));
  f->edEtendue->SetText("smtp offline_access");
  FMessages->Textes.clear();
  f->btnDemanderJetons->Click();
  ASSERT_EQ(FFormulaire.Demandes.size(), 1u);
  EXPECT_NE(FFormulaire.Demandes[0].HtmlExplications.find("navigateur externe"), std::string::npos);
  EXPECT_EQ(FMessages->Textes,
            std::vector<std::string>{std::to_string(gmAvertissement) + "|Les jetons OAuth ont été obtenus avec succès."});
  EXPECT_TRUE(f->ConfigOAuth().AvecJetons);
  EXPECT_EQ(f->ConfigOAuth().JetonAcces.ValeurEnClair(), "A-1");
  EXPECT_EQ(f->ConfigOAuth().JetonActualisation.ValeurEnClair(), "R-1");
  EXPECT_TRUE(f->btnActualiserJetons->GetEnabled());
  EXPECT_TRUE(f->btnTestEMail->GetEnabled());
  EXPECT_NE(f->lbInfoJetons->GetCaption().find("Expiration du jeton d'accès :"), std::string::npos);
  // the code went to the token end point with the login hint's account
  ASSERT_EQ(FPair.Vers("/jeton").size(), 1u);
  EXPECT_NE(FPair.Vers("/jeton")[0].Corps.find("code=C-1"), std::string::npos);

  FPair.Reponses["/jeton"] = httptest::Reponse(200, "{\"access_token\":\"A-2\",\"expires_in\":3600,\"refresh_token\":\"R-2\"}", EnteteJson);
  FMessages->Textes.clear();
  f->btnActualiserJetons->Click();
  EXPECT_EQ(FMessages->Textes,
            std::vector<std::string>{std::to_string(gmAvertissement) + "|Les jetons OAuth ont été actualisés avec succès."});
  EXPECT_EQ(f->ConfigOAuth().JetonAcces.ValeurEnClair(), "A-2");
  EXPECT_NE(FPair.Vers("/jeton").back().Corps.find("refresh_token=R-1"), std::string::npos);

  // a refused refresh is shown and leaves the tokens as they were
  FPair.Reponses["/jeton"] = httptest::Reponse(400, "{\"error\":\"invalid_grant\"}", EnteteJson, "Bad Request");
  FMessages->Textes.clear();
  f->btnActualiserJetons->Click();
  ASSERT_EQ(FMessages->Textes.size(), 1u);
  EXPECT_TRUE(FMessages->Textes[0].starts_with(std::to_string(gmInformation) + "|")) << FMessages->Textes[0];
  EXPECT_EQ(f->ConfigOAuth().JetonAcces.ValeurEnClair(), "A-2");
  EXPECT_EQ(f->ConfigOAuthEditee().JetonActualisation.ValeurEnClair(), "R-2");
}

TEST_F(FicheConfigOAuthSmtp, DeviceGrantEtDocumentation)
{
  TypeParametresSmtp P = Parametres("smtp.ecole.fr", "moi@ecole.fr");
  TypeConfigOAuthSmtp& o = P.ConfigSmtp.ConfigOAuth;
  o.Scenario = soaDeviceGrant;
  o.IdClient.AffecterValeur("mon-appli");
  o.PointTermPeripherique = FPair.Url("/peripherique");
  o.PointTermJeton = FPair.Url("/jeton");
  o.Etendue = "smtp";
  TObjetPossede<TFicheEssai> f = Fiche(P, false, true);
  EXPECT_TRUE(f->rbDeviceGrant->GetChecked());
  f->btnDemanderJetonsClick(f.get());
  ASSERT_EQ(FFormulaire.Demandes.size(), 1u);
  EXPECT_EQ(FFormulaire.Demandes[0].Code, "U-1");
  EXPECT_TRUE(f->ConfigOAuth().AvecJetons);

  // without the documentation's address there is nothing to open
  f->lbEnSavoirPlusClick(f.get());
  EXPECT_TRUE(f->Documentations.empty());
  {
    TClefRegistre LClef;
    ASSERT_EQ(TClefRegistre::Creer(HKEY_LOCAL_MACHINE, ClefContactsVarneth, LClef), ERROR_SUCCESS);
    ASSERT_EQ(LClef.EcrireChaine(NomAdresseDocumentation, "https://aide.example.org"), ERROR_SUCCESS);
  }
  f->lbEnSavoirPlusClick(f.get());
  TClefRegistre LClef;
  ASSERT_EQ(ERROR_SUCCESS, TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, ClefContactsVarneth, true, LClef));
  ASSERT_EQ(ERROR_SUCCESS, LClef.SupprimerValeur(NomAdresseDocumentation));
  ASSERT_EQ(f->Documentations.size(), 1u);
  EXPECT_TRUE(f->Documentations[0].starts_with("https://aide.example.org/redirect.php?produit=bv&page=configuration_oauth&"))
    << f->Documentations[0];
  EXPECT_NE(f->Documentations[0].find("&lg=fr&flag=TFicheConfigOAuthSmtp"), std::string::npos) << f->Documentations[0];
}

TEST_F(FicheConfigOAuthSmtp, CourrierDEssaiAvecOAuthBearer)
{
  TypeParametresSmtp P = Parametres("127.0.0.1", "moi@ecole.fr");
  P.ConfigSmtp.SansChiffrement = true;
  P.ConfigSmtp.TimeOut = 10000;
  TypeConfigOAuthSmtp& o = P.ConfigSmtp.ConfigOAuth;
  o.IdClient.AffecterValeur("mon-appli");
  o.PointTermAutorisation = "https://idp/autoriser";
  o.PointTermJeton = "https://idp/jeton";
  o.Etendue = "smtp";
  o.AvecJetons = true;
  o.JetonAcces.AffecterValeur("jeton.acces");
  o.JetonActualisation.AffecterValeur("R-1");
  o.ExpirationJetonAcces = TickMonotoneMs() + 3600000;
  using namespace pair_smtp;
  TPairSmtpEssai LPair([](uint16_t APort) {
    const std::string LTexte = std::string("n,a=moi@ecole.fr,\x01host=127.0.0.1\x01port=") + std::to_string(APort) +
      "\x01"
      "auth=Bearer jeton.acces\x01\x01";
    const std::string LSasl = Base64DepuisOctets(reinterpret_cast<const uint8_t*>(LTexte.data()), LTexte.size());
    return std::vector<TEtape>{Envoyer("220 essai ESMTP\r\n"),
                               Attendre("EHLO poste.ecole.fr\r\n"),
                               Envoyer("250 AUTH OAUTHBEARER\r\n"),
                               Attendre("AUTH OAUTHBEARER " + LSasl + "\r\n"),
                               Envoyer("235 ok\r\n"),
                               Attendre("MAIL FROM: <secretariat@ecole.fr>\r\n"),
                               Envoyer("550 5.7.1 expediteur refuse pour l'essai\r\n"),
                               AttendreFermeture()};
  });
  P.ConfigSmtp.PortTcpServeur = LPair.Port();
  TObjetPossede<TFicheEssai> f = Fiche(P);
  ASSERT_TRUE(f->btnTestEMail->GetEnabled());
  f->btnTestEMail->Click();
  LPair.Terminer();
  EXPECT_EQ(LPair.Erreurs(), "");
  ASSERT_EQ(FMessages->Textes.size(), 1u);
  EXPECT_TRUE(FMessages->Textes[0].starts_with(std::to_string(gmAvertissement) + "|")) << FMessages->Textes[0];
  // the failed send's result instead of "Succès"
  EXPECT_NE(FMessages->Textes[0].find("Des e-mails n'ont pas pu être envoyés : 1/1"), std::string::npos) << FMessages->Textes[0];
  EXPECT_EQ(FMessages->Textes[0].find("jeton.acces"), std::string::npos);
}

// ---- The frame's button ---------------------------------------------------------------------

class TFrameEssai : public TFrameParametresMessagerie
{
  VN_CLASSE(TFrameEssai, TFrameParametresMessagerie)
public:
  using TFrameParametresMessagerie::TFrameParametresMessagerie;
  bool CtrlShift = false;
  std::function<int(TFicheConfigOAuthSmtp&)> Reponse;

protected:
  bool CtrlEtShiftSeuls() const override { return CtrlShift; }
  int MontrerConfigOAuth(TFicheConfigOAuthSmtp& AFiche) override { return Reponse(AFiche); }
};

TEST_F(FicheConfigOAuthSmtp, OuverteParLeBoutonDuCadre)
{
  const struct
  {
    TypeScenarioOAuth Scenario;
    bool CtrlShift;
    bool Expert;
  } LCas[] = {{soaCodeGrant, false, false}, {soaCodeGrant, true, true}, {soaDeviceGrant, false, true}};
  GOptionsCommunProduits.UrlPasserelleNavigateur = "https://relais.example.org/oauth";
  for (const auto& c : LCas) {
    TypeParametresSmtp P = Parametres("smtp.ecole.fr", "moi@ecole.fr");
    P.ConfigSmtp.ConfigOAuth.Scenario = c.Scenario;
    auto* LFrame = Creer<TFrameEssai>(FFiche, nullptr, FSessions, FAttente, P, false);
    LFrame->SetParent(FFiche);
    LFrame->CtrlShift = c.CtrlShift;
    bool LExpert = false;
    // what was typed in the frame reaches the dialog
    LFrame->EditSmtp->SetText(HoteSmtp);
    std::string LServeurVu;
    LFrame->Reponse = [&](TFicheConfigOAuthSmtp& AFiche) {
      LExpert = AFiche.gbScenario->GetVisible();
      LServeurVu = AFiche.AvecAppPredefinie(soaCodeGrant) ? HoteSmtp : "";
      return static_cast<int>(mrCancel);
    };
    LFrame->btnOAuth->Click();
    EXPECT_EQ(LExpert, c.Expert) << c.CtrlShift << c.Scenario;
    EXPECT_EQ(LServeurVu, HoteSmtp);
    // cancelled: the record stays as it was
    EXPECT_TRUE(LFrame->ParametresSmtp().ConfigSmtp.ConfigOAuth.IdClient.ValeurOffusquee.empty());
    LFrame->Free();
  }
  GOptionsCommunProduits.UrlPasserelleNavigateur.clear();

  // validated: its record replaces the frame's and the label follows
  auto* LFrame = Creer<TFrameEssai>(FFiche, nullptr, FSessions, FAttente, Parametres("smtp.ecole.fr", "moi@ecole.fr"), false);
  LFrame->SetParent(FFiche);
  EXPECT_EQ(LFrame->lbOAuth->GetCaption(), "Il n'y a pas de jeton OAuth pour l'instant");
  LFrame->Reponse = [](TFicheConfigOAuthSmtp& AFiche) {
    AFiche.edIdClient->SetText("mon-appli");
    AFiche.edPointTermJeton->SetText("https://idp/jeton");
    const_cast<TypeConfigOAuthSmtp&>(AFiche.ConfigOAuth()).AvecJetons = true;
    return static_cast<int>(mrOk);
  };
  LFrame->btnOAuth->Click();
  const TypeConfigOAuthSmtp& o = LFrame->ParametresSmtp().ConfigSmtp.ConfigOAuth;
  EXPECT_EQ(o.IdClient.ValeurEnClair(), "mon-appli");
  EXPECT_EQ(o.PointTermJeton, "https://idp/jeton");
  EXPECT_EQ(LFrame->lbOAuth->GetCaption(), "Il y a un jeton d'accès et un jeton d'actualisation OAuth.");
  LFrame->Free();
}
}  // namespace
