// The look of the delegation page in a real window: two protocols with an active and an inactive
// configuration and the grid of the family's modes; the page of a remote server (no certificate
// buttons); and the certificate choice over a store of test certificates.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Application/DialoguesCertificats.h"
#include "AdminServeur/Delegation/FichesAS_ConfigClientIdentification.h"
#include "AdminServeur/Delegation/FrameAS_ConfigClientCasBV.h"
#include "AdminServeur/Delegation/FrameDelegationAuthentificationHalvec.h"
#include "AdminServeur/Delegation/FramesAS_ConfigClientClaims.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "tests/AdminServeur/Delegation/DoublesPageDelegation.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/CommunProduits/Securite/PkiTests.h"

namespace
{
// Everything lives as long as the child process that draws it.
HWND PageDansFiche(bool ALocal)
{
  // The doubles are created in the order in which they depend on each other: deferred work, then
  // the server that receives it, then the service registered in that server. The added references
  // are never released, so the raw pointers remain good while the page is on screen.
  auto* LTraitements = Creer<TTraitementsDifferesEssai>();
  LTraitements->_AddRef();
  auto* LServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(LTraitements), ApplicationAdministrationEssai(), false,
                                        "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
  LServeur->_AddRef();
  // This flag is the only difference between the two page captures: true gives the local server's
  // page, false the remote one.
  LServeur->DefinirLocal(ALocal);
  auto* LService = Creer<TDelegationsPageEssai>();
  LService->_AddRef();
  // The modes overlap on purpose in the data: ML_ModeAdministratif is listed for both protocols,
  // ML_ModeEnseignant for CAS only and ML_VieScolaire for SAML only. Of the three configurations,
  // IdA alone is active, and it carries ML_ModeEnseignant.
  LService->Descriptions = {
    Description<TDelegationCASAS>(
      true, {ML_ModeAdministratif, ML_ModeEnseignant},
      {{IdA, "ENT académique", true, {ML_ModeEnseignant}, {}, false}, {IdB, "ENT de test", false, {}, {}, false}}),
    Description<TDelegationSamlAS>(false, {ML_ModeAdministratif, ML_VieScolaire}, {{IdC, "Fédération d'identités", false, {}, {}, false}})};
  // The service is filed under its interface's identifier, so the pointer stored must be that of
  // the same interface, hence the cast before the conversion to IInterface. It has to be in place
  // before the adapter is refreshed below.
  LServeur->FServices[IServiceASGestionDelegationsAuthentifications::IID] =
    IPtr<IInterface>(static_cast<IServiceASGestionDelegationsAuthentifications*>(LService));
  // Static storage keeps this object in existence after the function returns, while the window is
  // still being drawn. The image cache below is static too.
  static TComportementFournisseurs LComportement;
  // The adapter is refreshed at once, before the page is created, so that the page finds the
  // descriptions already read. Its pointer is not kept here: it is attached to LServeur, through
  // which the page reaches it.
  Creer<TGestionASDelegationsAuthentification>(LServeur, InstanciateursPageEssai(LComportement))->Actualiser();
  static IPtr<IGestionCacheImages> LCache(Creer<TGestionCacheImages>());

  auto* f = Creer<TForm>(Application);
  f->SetCaption("Délégation d'authentification");
  f->SetBounds(40, 40, 780, 620);
  // The three modes given here are the union of those listed for the two protocols above. A mode
  // added to a description should be added here as well if the grid is to show it.
  auto* LPage = Creer<TFrameDelegationAuthentificationHlv>(
    f, LServeur, nullptr, nullptr, LCache, std::vector<TypeModeDeLogin>{ML_ModeAdministratif, ML_ModeEnseignant, ML_VieScolaire},
    std::vector<TypeOrdinalEspace>{}, "Les paramètres de délégations sont partagés entre le serveur BREVANE et BREVANE.net.",
    "Cochez celle(s) à activer sur le serveur BREVANE afin de définir la délégation de chaque mode de connexion.");
  LPage->SetParent(f);
  f->Show();
  return f->Handle();
}

HWND ChoixCertificat()
{
  // In memory, so that the order is the test's (the keys, hence the thumbprints that name a
  // folder store's files, are drawn afresh in each run).
  std::vector<IPtr<ICertificat>> LCertificats;
  // One authority signs both certificates. It must outlive the loop body, because each request
  // holds only a raw pointer to it and its key is used again for the new signature.
  IPtr<ICertificat> LAutorite = pki::Autorite();
  for (const char* LSujet : {"CN=brevane.college-jean-moulin.fr", "CN=delegation.lycee-victor-hugo.fr"}) {
    pki::TDemande D;
    D.Sujet = LSujet;
    D.Emetteur = LAutorite.get();
    IPtr<ICertificat> LCertificat = pki::Certificat(D);
    // Fixed dates, so that the picture does not change with the day: 2026-09-01 to 2027-08-31.
    X509* LX = LCertificat->Contexte(false);
    // ASN1_TIME_set takes seconds since 1970, and the getm accessors give the certificate's own
    // fields, so the dates are changed in place. Both values fall on midnight UTC, 364 days apart:
    // 1819670400 - 1788220800 = 31449600 seconds.
    ASN1_TIME_set(X509_getm_notBefore(LX), 1788220800);
    ASN1_TIME_set(X509_getm_notAfter(LX), 1819670400);
    // The validity dates belong to the signed part of a certificate, so the first signature no
    // longer matches once they change. The new one is made with the authority's key, as the
    // authority remains the issuer.
    X509_sign(LX, LAutorite->ClePrivee(), EVP_sha256());
    LCertificats.push_back(LCertificat);
  }
  auto* f = Creer<TFicheSelectionCertificat>(Application, CreerMagasinMemoire(LCertificats));
  f->SetLeft(40);
  f->SetTop(40);
  f->Show();
  return f->Handle();
}
// The order counts, because the functions below pick entries by index: 0 serves as the unique
// identifier, 1 as the name and 2 as the group. Each entry pairs the claim's address with the
// label shown for it.
const std::vector<TypeClaim> ClaimsCapture = {{"http://schemas.xmlsoap.org/ws/2005/05/identity/claims/upn", "UPN"},
                                              {"http://schemas.xmlsoap.org/ws/2005/05/identity/claims/surname", "Nom"},
                                              {"http://schemas.xmlsoap.org/claims/Group", "Groupe"}};

HWND FrameClaimsDansFiche(bool AWsFed)
{
  auto* f = Creer<TForm>(Application);
  f->SetCaption("Identification des utilisateurs");
  // The SAML frame needs only a low window, 90 high against 460 for WS-Federation, since it is
  // loaded with a single chosen claim where the other also takes attributes and group filters.
  if (!AWsFed) {
    f->SetBounds(40, 40, 600, 90);
    auto* LFrame = Creer<TFrameASConfigClientSaml>(f);
    LFrame->SetLeft(12);
    LFrame->SetTop(16);
    LFrame->SetParent(f);
    // The second argument is the address of the chosen claim, and it is taken from the list itself
    // so that the choice always matches an entry.
    LFrame->Charger(ClaimsCapture, ClaimsCapture[0].Uri);
  } else {
    f->SetBounds(40, 40, 600, 460);
    // The two lists go together by position: puProfesseurs is labelled "Enseignants", puEleves
    // "Élèves", and so on. They must keep the same length and order.
    auto* LFrame = Creer<TFrameASConfigClientWsFed>(
      f, std::vector<TypeProfilUtilisateur>{puProfesseurs, puEleves, puParents, puPersonnelsAdministratifs},
      std::vector<std::string>{"Enseignants", "Élèves", "Parents", "Personnels administratifs"});
    LFrame->SetLeft(12);
    LFrame->SetTop(12);
    LFrame->SetParent(f);
    TypeParametresWsFed P;
    P.ParamAuthWsFed.Claims = ClaimsCapture;
    P.ParamAuthWsFed.RechercheParIdentite = true;
    P.ParamAuthWsFed.NamespacesAttributs[auwfIdentifiantUnique] = ClaimsCapture[0].Uri;
    P.ParamAuthWsFed.NamespacesAttributs[auwfNom] = ClaimsCapture[1].Uri;
    P.ParamAuthWsFed.NamespacesAttributs[auwfGroupe] = ClaimsCapture[2].Uri;
    // Only two of the four profiles receive group filters, the first with two values and the
    // second with one. The picture thus covers several values, a single value and none.
    P.ParamAuthWsFed.FiltresGroupes[puProfesseurs] = {"enseignants", "profs"};
    P.ParamAuthWsFed.FiltresGroupes[puEleves] = {"eleves"};
    LFrame->Charger(P);
  }
  f->Show();
  return f->Handle();
}
HWND FrameCasBVDansFiche()
{
  auto* f = Creer<TForm>(Application);
  f->SetCaption("Identification des utilisateurs");
  f->SetBounds(40, 40, 760, 540);
  auto* LFrame = Creer<TFrameASConfigClientCasBV>(f);
  LFrame->SetParent(f);
  TypeParametresCas P;
  // The login attribute is both switched on and named, so that the frame has a value to show along
  // with the option.
  P.ParamAuthCas.UtiliserAttributLogin = true;
  P.ParamAuthCas.AttributLogin = "uid";
  // The names are positional: the place in the list decides which attribute a name fills, as the
  // indexed access by auIdProduit in FicheIdentification shows. Removing an entry would shift all
  // those after it.
  P.PremierReconnaissance.NomsAttributs = {"", "ENTPersonProfils", "sn", "givenName", "ENTPersonDateNaissance", "ENTPersonCodePostal", ""};
  P.PremierReconnaissance.FiltresCategories[puProfesseurs].Valeurs = {"National_ENS", "National_DOC"};
  P.PremierReconnaissance.FiltresCategories[puEleves].Valeurs = {"National_ELV"};
  P.PremierReconnaissance.FiltresCategories[puParents].Valeurs = {"National_TUT"};
  LFrame->AfficherParametres(P);
  f->Show();
  return f->Handle();
}
// The three identification dialogs, placed away from the screen's centre.
HWND FicheIdentification(int AProtocole)
{
  // The three branches create different classes but leave their form in this common pointer, so
  // that placement and display are written once at the end.
  TFicheAS_ConfigClientIdentification* f = nullptr;
  if (AProtocole == 0) {
    // CAS works in the opposite order to the other two: the frame is attached first, then the
    // form's own Charger receives the settings. The concrete pointer is kept for that call before
    // it is stored in f.
    auto* LCas = Creer<TFicheAS_ConfigClientCas>(Application, 0);
    LCas->SetFrame(Creer<TFrameASConfigClientCasBV>(LCas));
    TypeParametresCas P;
    // The recognition mode mpcChercherParIdProduit goes with the attribute at auIdProduit set on
    // the next line: the search by product identifier has the name of the attribute to read.
    P.PremierReconnaissance.ModePremiereConnexion = mpcChercherParIdProduit;
    P.PremierReconnaissance.NomsAttributs[auIdProduit] = "ENTPersonJointure";
    LCas->Charger(P);
    f = LCas;
  } else if (AProtocole == 1) {
    f = Creer<TFicheAS_ConfigClientSaml>(Application);
    auto* LFrame = Creer<TFrameASConfigClientSaml>(f);
    // Here the frame is loaded directly and only then attached to the form, which takes no
    // settings itself.
    LFrame->Charger(ClaimsCapture, ClaimsCapture[0].Uri);
    f->SetFrame(LFrame);
  } else {
    f = Creer<TFicheAS_ConfigClientWsFed>(Application);
    // Two profiles are enough for the dialog. The four-profile case is drawn by
    // FrameClaimsDansFiche.
    auto* LFrame = Creer<TFrameASConfigClientWsFed>(f, std::vector<TypeProfilUtilisateur>{puProfesseurs, puEleves},
                                                    std::vector<std::string>{"Enseignants", "Élèves"});
    TypeParametresWsFed P;
    P.ParamAuthWsFed.Claims = ClaimsCapture;
    P.ParamAuthWsFed.NamespacesAttributs[auwfIdentifiantUnique] = ClaimsCapture[0].Uri;
    LFrame->Charger(P);
    f->SetFrame(LFrame);
  }
  f->SetPosition(poDesigned);
  f->SetLeft(40);
  f->SetTop(40);
  f->Show();
  return f->Handle();
}
}  // namespace

// The argument selects the dialog: 0 for CAS, 1 for SAML, and 2, like any other value, for
// WS-Federation.
TEST(CapturesFrameDelegationAuthentificationDeathTest, FichesIdentification)
{
  VN_COMPARER_CAPTURE(
    "Delegation/FicheIdentificationCas", []() -> HWND { return FicheIdentification(0); }, (TToleranceCapture{24, 0.002}));
  VN_COMPARER_CAPTURE(
    "Delegation/FicheIdentificationSaml", []() -> HWND { return FicheIdentification(1); }, (TToleranceCapture{24, 0.002}));
  VN_COMPARER_CAPTURE(
    "Delegation/FicheIdentificationWsFed", []() -> HWND { return FicheIdentification(2); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFrameDelegationAuthentificationDeathTest, ConfigClientCasBV)
{
  VN_COMPARER_CAPTURE(
    "Delegation/ConfigClientCasBV", []() -> HWND { return FrameCasBVDansFiche(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFrameDelegationAuthentificationDeathTest, ClaimsSaml)
{
  VN_COMPARER_CAPTURE(
    "Delegation/ClaimsSaml", []() -> HWND { return FrameClaimsDansFiche(false); }, (TToleranceCapture{24, 0.002}));
}

// The WS-Federation picture also covers the search by identity, which is switched on in the
// settings loaded by FrameClaimsDansFiche.
TEST(CapturesFrameDelegationAuthentificationDeathTest, ClaimsWsFed)
{
  VN_COMPARER_CAPTURE(
    "Delegation/ClaimsWsFed", []() -> HWND { return FrameClaimsDansFiche(true); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFrameDelegationAuthentificationDeathTest, DeuxProtocolesEtLaGrille)
{
  VN_COMPARER_CAPTURE(
    "Delegation/PageDelegation", []() -> HWND { return PageDansFiche(true); }, (TToleranceCapture{24, 0.002}));
}

// Same data as the previous capture with ALocal false, so a difference between the two pictures
// comes from the server being remote.
TEST(CapturesFrameDelegationAuthentificationDeathTest, ServeurDistantSansBoutonsCertificat)
{
  VN_COMPARER_CAPTURE(
    "Delegation/PageDelegationServeurDistant", []() -> HWND { return PageDansFiche(false); }, (TToleranceCapture{24, 0.002}));
}

// The subjects and dates are fixed while the keys are new in each run, so the picture stays stable
// only as long as the dialog shows nothing drawn from the keys.
TEST(CapturesFrameDelegationAuthentificationDeathTest, ChoixDuCertificatDansLeMagasin)
{
  VN_COMPARER_CAPTURE(
    "Delegation/ChoixCertificatDelegation", []() -> HWND { return ChoixCertificat(); }, (TToleranceCapture{24, 0.002}));
}
