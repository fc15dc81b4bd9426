// The SAML, WS-Federation and OpenID Connect settings forms under Xvfb: the SAML form while the
// server checks the metadata address and after the server read it, the WS-Federation form with
// its entity-id box, and the OpenID Connect form with a model chosen.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Delegation/FicheAS_ParametresClientOidc.h"
#include "AdminServeur/Delegation/FrameParametresClientSaml.h"
#include "AdminServeur/Delegation/FrameParametresClientWsFed.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "tests/AdminServeur/Delegation/DoublesFormesMetadata.h"

namespace
{
// Brevane() builds a fresh application description on each call, so two forms drawn in one run
// share no object. The SAML and WS-Federation forms take it directly, and the OpenID Connect form
// gets it through its factory.
IPtr<IInformationApplication> Brevane()
{
  return IPtr<IInformationApplication>(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_ServeurDonnees, TypeVersion{2024, 1}, win64, FRANCE, seAucune));
}

// The position mode is set to poDesigned so that the explicit 40, 40 coordinates decide where the
// window stands. The handle is read after Show and goes back to the capture macro as the window to
// compare.
HWND Montrer(TVnSkinForm* AForme)
{
  AForme->SetPosition(poDesigned);
  AForme->SetLeft(40);
  AForme->SetTop(40);
  AForme->Show();
  return AForme->Handle();
}

// Everything lives as long as the child process that draws it.
HWND FormeSaml(bool AContacte)
{
  auto* LGestionnaire = new TGestionnaireInvocateursMultiples(geiAbandonner);
  IPtr<TObjInvocateurMultipleInterface> LInvocateur = LGestionnaire->GetInvocateur<INotifASIntegrationSaml>();
  auto* LFournisseur = Creer<TFournisseurSamlEssai>();
  // This reference is never released, so the raw pointer stays usable after the temporary IPtr
  // handed to the form has gone. The later read of Verifications depends on it.
  LFournisseur->_AddRef();
  // P is a reference to the double's own settings, so these lines change what the provider holds
  // before the form is built on it.
  TypeParametresSaml& P = LFournisseur->Parametres;
  P.UrlDeService = "https://brevane.lycee-exemple.fr/";
  P.LoginDirect = true;
  P.DirectPasDeReponse = true;
  auto* f = Creer<TFrameParametresClientSaml>(Application, Brevane(), nullptr,
                                              IPtr<IInterface>(static_cast<IFournisseurInformationSaml*>(LFournisseur)), LInvocateur, false,
                                              IdentifiantsAideSamlHalvec(PVN_BREVANE));
  f->Initialiser("Paramètres de la délégation SAML", nullptr, "");
  f->EditUrlServeurSaml()->SetText("https://idp.academie-exemple.fr/idp/shibboleth");
  // Setting the text does not take the focus anywhere, so the handler for leaving the field is
  // called by hand. It has to run before the answer below, which reads the check recorded in
  // Verifications[0].
  f->EditUrlServeurSamlExit(nullptr);
  // With AContacte false, the check stays unanswered and the form is drawn waiting. With true, the
  // test plays the server's answer through the same invoker the form was given, under the call
  // identifier of the recorded check, with a login address and two attributes, uid and mail.
  if (AContacte)
    LInvocateur->Invocateur<INotifASIntegrationSaml>()->SurReussiteVerificationMetadata(
      LFournisseur->Verifications[0].IdAppel, "https://idp.academie-exemple.fr/idp/profile/SAML2/Redirect/SSO",
      {{"urn:oid:0.9.2342.19200300.100.1.1", "uid"}, {"urn:oid:0.9.2342.19200300.100.1.3", "mail"}}, scs_Contacte);
  return Montrer(f);
}

HWND FormeWsFed()
{
  auto* LFournisseur = Creer<TFournisseurWsFedEssai>();
  LFournisseur->_AddRef();
  // EntityIdPossible on the provider and EstEntityIdForce in the settings are both set, so the
  // dedicated identifier is offered and in use in the picture.
  LFournisseur->EntityIdPossible = true;
  TypeParametresWsFed& P = LFournisseur->Parametres;
  P.UrlDeService = "https://brevane.lycee-exemple.fr/";
  // The status is given ready-made in the settings, so this form needs no played notification to
  // show a contacted server.
  P.ServeurContacte = scs_Contacte;
  P.EstEntityIdForce = true;
  P.ParamAuthWsFed.URLMetadataServeur = "https://adfs.academie-exemple.fr/FederationMetadata/2007-06/FederationMetadata.xml";
  P.ParamAuthWsFed.UrlLogin = "https://adfs.academie-exemple.fr/adfs/ls/";
  auto* f = Creer<TFrameParametresClientWsFed>(
    Application, Brevane(), nullptr, IPtr<IInterface>(static_cast<IFournisseurInformationWsFed*>(LFournisseur)), nullptr,
    std::vector<TypeProfilUtilisateur>{}, std::vector<std::string>{}, false, IdentifiantsAideWsFedHalvec(PVN_BREVANE));
  f->Initialiser("Paramètres de la délégation WS-Federation", nullptr, "");
  return Montrer(f);
}

HWND FormeOidc()
{
  auto* LFournisseur = Creer<TFournisseurOidcEssai>();
  LFournisseur->_AddRef();
  LFournisseur->Modeles.Date = 45000;
  // The models are chosen by identifier, not by position: IDModeleConfig = 2 below designates the
  // entry whose first value is 2, the one with a description and a documentation link. The first
  // entry leaves both of them blank.
  LFournisseur->Modeles.Modeles = {{1, "Éducation nationale (ÉduConnect)", "", "", "educonnect.fr"},
                                   {2, "ENT Académie du Nord",
                                    "Fournisseur d'identité des établissements de l'académie : comptes des personnels et des élèves.",
                                    "https://documentation.ent-exemple.fr/oidc", "ent-nord.fr"}};
  TypeParametresOidc& P = LFournisseur->Parametres;
  P.IDModeleConfig = 2;
  P.UrlWellKnown = "https://connexion.ent-nord.fr/.well-known/openid-configuration";
  P.UrlDeService = "https://brevane.lycee-exemple.fr/";
  P.LoginDirect = true;
  P.DirectToutLeTemps = true;
  TFournisseurFrameConfigOidcHlv LFormes(nullptr, Brevane());
  // The form comes from the factory under a general type. The cast gets back the concrete class,
  // on which Initialiser is called.
  auto* f = dynamic_cast<TFicheParametresClientOidc*>(
    LFormes.CreerFrame(IPtr<IFournisseurInformationDelegation>(static_cast<IFournisseurInformationOidc*>(LFournisseur))));
  f->Initialiser("Paramètres de la délégation OpenID Connect", nullptr, "");
  return Montrer(f);
}
}  // namespace

// GoogleTest runs suites whose name ends in DeathTest before the others, so the suffix should be
// kept if the suite is renamed.
TEST(CapturesFormesParametresMetadataDeathTest, SamlPendantEtApresLaVerification)
{
  // The running gauge draws a moving frame: its few pixels are let through.
  VN_COMPARER_CAPTURE(
    "Delegation/ParametresSamlVerification", []() -> HWND { return FormeSaml(false); }, (TToleranceCapture{24, 0.03}));
  // Once the check is answered, the tolerance goes back from 0.03 to 0.002, the value used for the
  // still pictures. The parentheses around TToleranceCapture are needed: the preprocessor would
  // otherwise split the macro's argument at the comma inside the braces.
  VN_COMPARER_CAPTURE(
    "Delegation/ParametresSamlContacte", []() -> HWND { return FormeSaml(true); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFormesParametresMetadataDeathTest, WsFedAvecLIdentifiantDedie)
{
  VN_COMPARER_CAPTURE(
    "Delegation/ParametresWsFed", []() -> HWND { return FormeWsFed(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFormesParametresMetadataDeathTest, OidcAvecUnModeleChoisi)
{
  VN_COMPARER_CAPTURE(
    "Delegation/ParametresOidcModele", []() -> HWND { return FormeOidc(); }, (TToleranceCapture{24, 0.002}));
}
