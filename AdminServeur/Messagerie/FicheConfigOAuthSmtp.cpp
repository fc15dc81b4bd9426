/*
 * Runs the dialog that edits the OAuth settings for sending mail over SMTP, and obtains, renews
 * and tries out the tokens. Its working state is the copy in FParametresSmtp:
 * ChoisirEnregistrementsPredefinis adjusts it first, AfficherConfigOAuth shows it in the controls,
 * and LireControles copies the controls back before a token request, a test or ConfigOAuthEditee.
 * FScenario and FAppPredefinieUtilisee hold the two choices outside the record, and MajVisibilite
 * derives the visible rows and the height from them, so code that changes either one must end with
 * MajVisibilite.
 */
#include "AdminServeur/Messagerie/FicheConfigOAuthSmtp.h"

#include <algorithm>
#include <cctype>

#include "AdminServeur/Messagerie/RecuperateurJetonOAuth2ClientGraphique.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Langues/CodeLangueCourante.h"
#include "CommunProduits/Messagerie/ImplMethodeEnvoiEMailSmtpAsync.h"
#include "CommunProduits/Messagerie/MethodeEnvoiEMail.h"
#include "CommunProduits/Messagerie/ProtectionEnvoi.h"
#include "CommunProduits/Messagerie/TestParametresSMTP.h"
#include "CommunProduits/Parametres/LienDocumentation.h"
#include "CommunProduits/Serialisation/FormatageResultat.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Objet.h"

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 600;
constexpr int Marge = 8;
constexpr int HauteurLigne = 24;
constexpr int HauteurBouton = 28;
constexpr int LargeurLibelle = 200;

constexpr const char* PageDocumentation = "configuration_oauth";

// The static is built at the first call and then shared by reference: the setter below assigns
// into the very object that the getter returns.
TypeEnregistrementsOAuthPredefinis& EnregistrementsCourants()
{
  static TypeEnregistrementsOAuthPredefinis LEnregistrements;
  return LEnregistrements;
}

bool MemeTexteAscii(std::string_view A, std::string_view B)
{
  // The sizes are compared first because std::equal reads as many characters of B as A holds. The
  // casts matter too: std::tolower is undefined for a negative char, which accented bytes can be.
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool FinitPar(std::string_view ATexte, std::string_view ASuffixe)
{
  return !ASuffixe.empty() && ATexte.size() >= ASuffixe.size() && MemeTexteAscii(ATexte.substr(ATexte.size() - ASuffixe.size()), ASuffixe);
}

// A secret that never received a value reads as empty.
std::string EnClair(const TypeValeurOffusquee& AValeur)
{
  return AValeur.ValeurOffusquee.empty() ? std::string() : AValeur.ValeurEnClair();
}

// A setting that does not read as an obfuscated value offers nothing.
template <class T>
bool LireValeurStockee(const std::string& AHexa, T& AValeur)
{
  if (AHexa.empty())
    return false;
  try {
    // AValeur is assigned before the test, so it may have changed even when the answer is false.
    // Callers have to go by the result.
    AValeur = T::CreateHexa(AHexa);
    return !EnClair(AValeur).empty();
  } catch (const Exception&) {
    return false;
  }
}

bool MemeIdentifiant(const TypeLoginOffusque& A, const TypeLoginOffusque& B)
{
  // Two empty identifiers do not count as the same one; an empty stored identifier must not pass
  // for a predefined application. A value that cannot be compared answers false as well.
  if (A.ValeurOffusquee.empty() || B.ValeurOffusquee.empty())
    return false;
  try {
    return A.MemeValeurQue(B);
  } catch (const Exception&) {
    return false;
  }
}

TypeConfigOAuthSmtp Enregistrement(TypeScenarioOAuth AScenario, const std::string& AHote, const std::string& ATenant,
                                   const TypeLoginOffusque& AIdClient, const TypeMotDePasseOffusque& ASecret)
{
  // Tenant "common" with soaDeviceGrant gives addresses ending in /common/oauth2/v2.0/devicecode
  // and /common/oauth2/v2.0/token. Just one of the two sign-in endpoints is filled, according to
  // the scenario.
  const std::string LBase = "https://" + AHote + "/" + ATenant + "/oauth2/v2.0/";
  TypeConfigOAuthSmtp c;
  c.Scenario = AScenario;
  c.IdClient = AIdClient;
  c.SecretClient = ASecret;
  if (AScenario == soaCodeGrant)
    c.PointTermAutorisation = LBase + "authorize";
  else
    c.PointTermPeripherique = LBase + "devicecode";
  c.PointTermJeton = LBase + "token";
  c.Etendue = EtendueSmtpMicrosoft365;
  return c;
}

// The index into FAppPredefinie and FAvecAppPredefinie: 1 for the device grant, 0 for the code
// grant and anything else.
size_t Indice(TypeScenarioOAuth AScenario) { return AScenario == soaDeviceGrant ? 1 : 0; }
}  // namespace

const TypeEnregistrementsOAuthPredefinis& EnregistrementsOAuthPredefinis() { return EnregistrementsCourants(); }
// To be called before a dialog is created: ApresCreation copies what it needs from these records,
// and a dialog already open does not look at them again.
void DefinirEnregistrementsOAuthPredefinis(const TypeEnregistrementsOAuthPredefinis& AEnregistrements)
{
  EnregistrementsCourants() = AEnregistrements;
}

TFicheConfigOAuthSmtp::TFicheConfigOAuthSmtp(TComponent* AOwner, IPtr<IInformationApplication> AInformationApplication,
                                             IPtr<ISessionsClientsHttp> ASessionsClientsHttp, IPtr<IAttente> AAttente,
                                             const TypeParametresSmtp& AParametresSmtp, std::string AUrlPasserelle, bool AExpert,
                                             TCustomTraceur* ATraceur)
    : TVnSkinForm(AOwner, 1),
      FInformationApplication(std::move(AInformationApplication)),
      FSessionsClientsHttp(std::move(ASessionsClientsHttp)),
      FAttente(std::move(AAttente)),
      FParametresSmtp(AParametresSmtp),
      FUrlPasserelle(std::move(AUrlPasserelle)),
      FExpert(AExpert),
      FTraceur(ATraceur),
      FLoginHint(EnClair(AParametresSmtp.ConfigSmtp.Identifiant))
{}

void TFicheConfigOAuthSmtp::ConstruireFiche()
{
  // Sizes in this method are written for 96 DPI and go through D. The height of 400 is
  // provisional, since AjusterHauteur computes the real one from the visible rows.
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheConfigOAuthSmtp");
  SetPosition(poMainFormCenter);
  SetBorderStyle(bsDialog);
  SetClientSize(D(LargeurClient), D(400));

  int LOrdre = 0;
  const auto Empiler = [&](TControl* c, TWinControl* AParent, int AHauteur) {
    c->SetAlignWithMargins(true);
    c->Margins().Definir(D(Marge), D(4), D(Marge), 0);
    if (AHauteur > 0)
      c->SetHeight(D(AHauteur));
    // Controls aligned to the top are stacked by their Top, so each new row gets a larger one,
    // 100100 then 100200, far below the rows already placed. It must be set before the alignment
    // and the parent, or the row could slip in above earlier ones.
    c->SetTop(100000 + 100 * ++LOrdre);
    c->SetAlign(alTop);
    c->SetParent(AParent);
  };
  const auto Groupe = [&](const char* ANom, int AHauteur) {
    auto* g = Creer<TVnGroupBox>(this);
    g->SetName(ANom);
    Empiler(g, this, AHauteur);
    return g;
  };
  const auto Bouton = [&](const char* ANom, TWinControl* AParent, int X, int Y, int ALargeur, TNotifyEvent AClic) {
    auto* b = Creer<TVnButton>(this);
    b->SetName(ANom);
    b->SetBounds(D(X), D(Y), D(ALargeur), D(HauteurBouton));
    b->SetParent(AParent);
    b->OnClick = AClic;
    return b;
  };
  const auto Libelle = [&](const char* ANom, TWinControl* AParent, int X, int Y, int ALargeur) {
    auto* l = Creer<TVnLabel>(this);
    l->SetName(ANom);
    l->SetBounds(D(X), D(Y), D(ALargeur), D(20));
    l->SetParent(AParent);
    return l;
  };
  // A label and its edit side by side.
  const auto Ligne = [&]<class E>(const char* ANom, E* AEdit, const char* ANomEdit, TVnSkinPanel*& APanneau) {
    APanneau = Creer<TVnSkinPanel>(this);
    APanneau->SetName(ANom);
    APanneau->SetCaption("");
    APanneau->SetBevelOuter(bvNone);
    Empiler(APanneau, this, HauteurLigne);
    // The label's name comes from the panel's, whose first two letters are dropped: "pnEtendue"
    // gives "lbEtendue". The label must stay the first child of the panel, because
    // VnSkinFormCreate finds it as Controls(0).
    Libelle((std::string("lb") + (ANom + 2)).c_str(), APanneau, 0, 4, LargeurLibelle);
    AEdit->SetName(ANomEdit);
    AEdit->SetBounds(D(LargeurLibelle + 4), 0, D(LargeurClient - LargeurLibelle - 4 - 3 * Marge), D(HauteurLigne));
    AEdit->SetParent(APanneau);
    return AEdit;
  };

  gbScenario = Groupe("gbScenario", 74);
  rbCodeGrant = Creer<TVnRadioButton>(this);
  rbCodeGrant->SetName("rbCodeGrant");
  rbCodeGrant->SetBounds(D(12), D(20), D(LargeurClient - 40), D(20));
  rbCodeGrant->SetParent(gbScenario);
  rbCodeGrant->OnClick = TNotifyEvent(this, &TFicheConfigOAuthSmtp::rbCodeGrantClick);
  rbDeviceGrant = Creer<TVnRadioButton>(this);
  rbDeviceGrant->SetName("rbDeviceGrant");
  rbDeviceGrant->SetBounds(D(12), D(44), D(LargeurClient - 40), D(20));
  rbDeviceGrant->SetParent(gbScenario);
  rbDeviceGrant->OnClick = TNotifyEvent(this, &TFicheConfigOAuthSmtp::rbDeviceGrantClick);

  gbAppPerso = Groupe("gbAppPerso", 124);
  lbIdClient = Libelle("lbIdClient", gbAppPerso, 12, 24, 90);
  edIdClient = Creer<TVnEdit>(this);
  edIdClient->SetName("edIdClient");
  edIdClient->SetBounds(D(104), D(20), D(LargeurClient - 104 - 12 - 2 * Marge), D(HauteurLigne));
  edIdClient->SetParent(gbAppPerso);
  lbSecretClient = Libelle("lbSecretClient", gbAppPerso, 12, 56, 90);
  edSecretClient = Creer<TVnEditPassword>(this);
  edSecretClient->SetName("edSecretClient");
  edSecretClient->SetBounds(D(104), D(52), edIdClient->GetWidth(), D(HauteurLigne));
  edSecretClient->SetParent(gbAppPerso);
  btnVersAppVarne = Bouton("btnVersAppVarne", gbAppPerso, 104, 86, 280, TNotifyEvent(this, &TFicheConfigOAuthSmtp::btnVersAppVarneClick));

  gbAppVarne = Groupe("gbAppVarne", 88);
  lbAppVarne = Libelle("lbAppVarne", gbAppVarne, 12, 22, LargeurClient - 40);
  btnVersAppPerso = Bouton("btnVersAppPerso", gbAppVarne, 12, 48, 280, TNotifyEvent(this, &TFicheConfigOAuthSmtp::btnVersAppPersoClick));

  edPointTermAutorisation = Ligne("pnPointTermAutorisation", Creer<TVnEdit>(this), "edPointTermAutorisation", pnPointTermAutorisation);
  edPointTermPeripherique = Ligne("pnPointTermPeripherique", Creer<TVnEdit>(this), "edPointTermPeripherique", pnPointTermPeripherique);
  edPointTermJeton = Ligne("pnPointTermJeton", Creer<TVnEdit>(this), "edPointTermJeton", pnPointTermJeton);
  edEtendue = Ligne("pnEtendue", Creer<TVnEdit>(this), "edEtendue", pnEtendue);
  cbPkce = Creer<TVnCheckBox>(this);
  cbPkce->SetName("cbPkce");
  Empiler(cbPkce, this, 20);

  // The token state, the link and the buttons stay at the bottom whatever the top shows.
  FBas = Creer<TVnSkinPanel>(this);
  FBas->SetName("pnBas");
  FBas->SetCaption("");
  FBas->SetBevelOuter(bvNone);
  // At 96 DPI this makes 40 + 24 + 28 + 8 + 28 + 16 = 144, while the last buttons start at 112 and
  // end at 140. A change to the rows below has to be carried into this sum.
  FBas->SetHeight(D(40 + 24 + HauteurBouton + Marge + HauteurBouton + 2 * Marge));
  FBas->SetAlign(alBottom);
  FBas->SetParent(this);
  lbInfoJetons = Libelle("lbInfoJetons", FBas, Marge, Marge, LargeurClient - 2 * Marge);
  lbInfoJetons->SetWordWrap(true);
  lbInfoJetons->SetHeight(D(34));
  // Clicking the token text recomputes the visible rows and the token state.
  lbInfoJetons->OnClick = TNotifyEvent(this, &TFicheConfigOAuthSmtp::MajVisibilite);
  lbEnSavoirPlus = Libelle("lbEnSavoirPlus", FBas, Marge, 44, 300);
  lbEnSavoirPlus->SetLblStyle(lHyperText);
  lbEnSavoirPlus->OnClick = TNotifyEvent(this, &TFicheConfigOAuthSmtp::lbEnSavoirPlusClick);
  const int LYJetons = 44 + 24;
  // Three buttons and four margins share the width: (600 - 32) / 3 = 189, so they start at 8, 205
  // and 394.
  const int LLargeur = (LargeurClient - 4 * Marge) / 3;
  btnDemanderJetons =
    Bouton("btnDemanderJetons", FBas, Marge, LYJetons, LLargeur, TNotifyEvent(this, &TFicheConfigOAuthSmtp::btnDemanderJetonsClick));
  btnActualiserJetons = Bouton("btnActualiserJetons", FBas, 2 * Marge + LLargeur, LYJetons, LLargeur,
                               TNotifyEvent(this, &TFicheConfigOAuthSmtp::btnActualiserJetonsClick));
  btnTestEMail = Bouton("btnTestEMail", FBas, 3 * Marge + 2 * LLargeur, LYJetons, LLargeur,
                        TNotifyEvent(this, &TFicheConfigOAuthSmtp::btnTestEMailClick));
  const int LYFin = LYJetons + HauteurBouton + 2 * Marge;
  // The button has no click handler: it just closes the dialog with mrOk. The edited values are
  // collected by ConfigOAuthEditee, which reads the controls at that moment.
  btnValider = Bouton("btnValider", FBas, LargeurClient - 2 * (100 + Marge), LYFin, 100, {});
  btnValider->SetModalResult(mrOk);
  btnValider->SetDefault(true);
  btnAnnuler = Bouton("btnAnnuler", FBas, LargeurClient - (100 + Marge), LYFin, 100, {});
  btnAnnuler->SetModalResult(mrCancel);
  btnAnnuler->SetCancel(true);
}

// The comparison is on the whole set, so a third key held down, such as Alt, makes it false.
bool TFicheConfigOAuthSmtp::CtrlEtShiftSeuls() const { return EtatTouches() == TShiftState{ssShift, ssCtrl}; }

void TFicheConfigOAuthSmtp::ApresCreation()
{
  // The order counts: the predefined applications must be chosen before VnSkinFormCreate, which
  // shows their label and the configuration they may have filled in. The controls have to exist by
  // then.
  TVnSkinForm::ApresCreation();
  ChoisirEnregistrementsPredefinis();
  VnSkinFormCreate(this);
}

void TFicheConfigOAuthSmtp::ChoisirEnregistrementsPredefinis()
{
  const TypeEnregistrementsOAuthPredefinis& R = EnregistrementsOAuthPredefinis();
  TypeLoginOffusque LIdEditeur, LIdMinistere;
  TypeMotDePasseOffusque LSecretMinistere;
  // An identifier that is missing, unreadable or empty makes its application unavailable; the
  // secret's result is ignored, so the ministry application is offered on its identifier alone.
  const bool LAvecEditeur = LireValeurStockee(R.IdClientEditeur, LIdEditeur);
  const bool LAvecMinistere = LireValeurStockee(R.IdClientMinistere, LIdMinistere);
  (void)LireValeurStockee(R.SecretClientMinistere, LSecretMinistere);
  TypeConfigOAuthSmtp& c = FParametresSmtp.ConfigSmtp.ConfigOAuth;
  // A stored identifier of a registration that is not offered here would sign in as someone
  // else's application: it goes, with its secret.
  const auto ViderSi = [&c](bool AAvec, const TypeLoginOffusque& AId) {
    if (AAvec && MemeIdentifiant(c.IdClient, AId)) {
      c.IdClient = {};
      c.SecretClient = {};
    }
  };

  const std::string& LServeur = FParametresSmtp.ConfigSmtp.NomServeur;
  // Both hosts must be configured. The test on HoteSmtpMicrosoft365 also prevents an empty server
  // name from matching an empty setting.
  const bool LMicrosoft365 =
    !R.HoteSmtpMicrosoft365.empty() && !R.HotePlateformeIdentite.empty() && MemeTexteAscii(LServeur, R.HoteSmtpMicrosoft365);
  if (!LMicrosoft365) {
    // For another mail server neither predefined application applies, so a stored identifier
    // belonging to one of them is removed. An identifier the user registered is kept.
    ViderSi(LAvecEditeur, LIdEditeur);
    ViderSi(LAvecMinistere, LIdMinistere);
  } else {
    const bool LCasMinistere = FinitPar(FLoginHint, R.SuffixesMinistere[0]) || FinitPar(FLoginHint, R.SuffixesMinistere[1]);
    // The inequality acts as an exclusive or: Ctrl+Shift held while the dialog is created swaps
    // the choice. A ministry login without the keys gets the ministry application, the same login
    // with them gets the publisher's, and another login with them gets the ministry's.
    if (LCasMinistere != CtrlEtShiftSeuls()) {
      FLibelleAppPredefinie = FicheConfigOAuthSmtp_RS_AppMinistere.Texte();
      // The ministry application exists for the code grant alone, so choosing the device grant
      // later falls back to the personal registration.
      FAvecAppPredefinie = {LAvecMinistere, false};
      if (LAvecMinistere)
        FAppPredefinie[0] = Enregistrement(soaCodeGrant, R.HotePlateformeIdentite, "organizations", LIdMinistere, LSecretMinistere);
      ViderSi(LAvecEditeur, LIdEditeur);
    } else {
      FLibelleAppPredefinie = FicheConfigOAuthSmtp_RS_AppEditeur.Texte();
      // The publisher's application serves both scenarios with one identifier and no secret.
      FAvecAppPredefinie = {LAvecEditeur, LAvecEditeur};
      if (LAvecEditeur) {
        FAppPredefinie[0] = Enregistrement(soaCodeGrant, R.HotePlateformeIdentite, "common", LIdEditeur, {});
        FAppPredefinie[1] = Enregistrement(soaDeviceGrant, R.HotePlateformeIdentite, "common", LIdEditeur, {});
      }
      ViderSi(LAvecMinistere, LIdMinistere);
    }
  }
  // Index 0 is the code grant, the scenario for which the PKCE box is shown. This comes before the
  // copy into the configuration below, so that an empty configuration receives it too.
  FAppPredefinie[0].Pkce = true;
  for (TypeConfigOAuthSmtp& p : FAppPredefinie)
    p.CompleterValeursParDefaut();
  // Opening the dialog on an empty configuration preselects the predefined code grant. The whole
  // record is replaced, which is why the token fields are carried over one by one.
  if (c.EstVide() && FAvecAppPredefinie[0]) {
    // the tokens, if any, stay with the record
    TypeConfigOAuthSmtp LNouvelle = FAppPredefinie[0];
    LNouvelle.AvecJetons = c.AvecJetons;
    LNouvelle.JetonAcces = c.JetonAcces;
    LNouvelle.JetonActualisation = c.JetonActualisation;
    LNouvelle.ExpirationJetonAcces = c.ExpirationJetonAcces;
    c = LNouvelle;
  }
}

void TFicheConfigOAuthSmtp::VnSkinFormCreate(TObject*)
{
  SetCaption(FicheConfigOAuthSmtp_RS_Caption.Texte());
  gbScenario->SetCaption(FicheConfigOAuthSmtp_RS_Scenario.Texte());
  rbCodeGrant->SetCaption(FicheConfigOAuthSmtp_RS_CodeGrant.Texte());
  rbDeviceGrant->SetCaption(FicheConfigOAuthSmtp_RS_DeviceGrant.Texte());
  gbAppPerso->SetCaption(FicheConfigOAuthSmtp_RS_Enregistrement.Texte());
  lbIdClient->SetCaption(FicheConfigOAuthSmtp_RS_IdClient.Texte());
  lbSecretClient->SetCaption(FicheConfigOAuthSmtp_RS_SecretClient.Texte());
  edSecretClient->DefinirCaractereMasque(u'*');
  btnVersAppVarne->SetCaption(FicheConfigOAuthSmtp_RS_VersAppPredefinie.Texte());
  gbAppVarne->SetCaption(FicheConfigOAuthSmtp_RS_Enregistrement.Texte());
  lbAppVarne->SetCaption(FLibelleAppPredefinie);
  btnVersAppPerso->SetCaption(FicheConfigOAuthSmtp_RS_VersAppPerso.Texte());
  // The cast is unchecked and relies on Ligne having put the label in the panel before the edit.
  static_cast<TVnLabel*>(pnPointTermAutorisation->Controls(0))->SetCaption(FicheConfigOAuthSmtp_RS_PointTermAutorisation.Texte());
  static_cast<TVnLabel*>(pnPointTermPeripherique->Controls(0))->SetCaption(FicheConfigOAuthSmtp_RS_PointTermPeripherique.Texte());
  static_cast<TVnLabel*>(pnPointTermJeton->Controls(0))->SetCaption(FicheConfigOAuthSmtp_RS_PointTermJeton.Texte());
  static_cast<TVnLabel*>(pnEtendue->Controls(0))->SetCaption(FicheConfigOAuthSmtp_RS_Etendue.Texte());
  cbPkce->SetCaption(FicheConfigOAuthSmtp_RS_Pkce.Texte());
  lbEnSavoirPlus->SetCaption(FicheConfigOAuthSmtp_RS_EnSavoirPlus.Texte());
  btnDemanderJetons->SetCaption(FicheConfigOAuthSmtp_RS_DemanderJetons.Texte());
  btnActualiserJetons->SetCaption(FicheConfigOAuthSmtp_RS_ActualiserJetons.Texte());
  btnTestEMail->SetCaption(FicheConfigOAuthSmtp_RS_TestEMail.Texte());
  btnValider->SetCaption(FicheConfigOAuthSmtp_RS_Valider.Texte());
  btnAnnuler->SetCaption(FicheConfigOAuthSmtp_RS_Annuler.Texte());

  gbScenario->SetVisible(FExpert);
  // A test needs a login and complete sender accounts. The visibility is settled here because
  // MettreAJourInfoJetons, reached through the two calls below, enables the button only if it is
  // visible.
  btnTestEMail->SetVisible(!FLoginHint.empty() && !FParametresSmtp.ComptesExpediteur.ParametresIncomplets());
  AfficherConfigOAuth(FParametresSmtp.ConfigSmtp.ConfigOAuth, true);
  MajVisibilite(this);
}

void TFicheConfigOAuthSmtp::AfficherConfigOAuth(const TypeConfigOAuthSmtp& AConfig, bool AEnTotalite)
{
  // A full display also takes the scenario from the configuration and works out whether its
  // identifier is that of the predefined application. With false, the caller has already set both
  // choices and the endpoints, scope and PKCE box are simply refilled.
  if (AEnTotalite) {
    FScenario = AConfig.Scenario;
    const size_t i = Indice(FScenario);
    FAppPredefinieUtilisee = FAvecAppPredefinie[i] && MemeIdentifiant(FAppPredefinie[i].IdClient, AConfig.IdClient);
    // A click event here would run ChangerScenario before the fields below are filled.
    SetCheckedSansClic(FScenario == soaCodeGrant ? rbCodeGrant : rbDeviceGrant, true);
    SetCheckedSansClic(FScenario == soaCodeGrant ? rbDeviceGrant : rbCodeGrant, false);
    MettreAJourInfoJetons();
  }
  // With a predefined application the two edits are left alone: its identifier and secret are not
  // displayed, and what the user typed earlier is still there on returning to the personal
  // registration.
  if (!FAppPredefinieUtilisee) {
    edIdClient->SetText(EnClair(AConfig.IdClient));
    edSecretClient->SetText(EnClair(AConfig.SecretClient));
  }
  edPointTermAutorisation->SetText(AConfig.PointTermAutorisation);
  edPointTermPeripherique->SetText(AConfig.PointTermPeripherique);
  edPointTermJeton->SetText(AConfig.PointTermJeton);
  edEtendue->SetText(AConfig.Etendue);
  cbPkce->SetChecked(AConfig.Pkce);
}

void TFicheConfigOAuthSmtp::LireControles()
{
  TypeConfigOAuthSmtp& c = FParametresSmtp.ConfigSmtp.ConfigOAuth;
  c.Scenario = FScenario;
  // The edits do not hold the predefined identifier and secret, so they come from the table. The
  // endpoints and the scope are read from their edits in both cases.
  if (FAppPredefinieUtilisee) {
    c.IdClient = FAppPredefinie[Indice(FScenario)].IdClient;
    c.SecretClient = FAppPredefinie[Indice(FScenario)].SecretClient;
  } else {
    c.IdClient.AffecterValeur(edIdClient->GetText());
    c.IdClient.ModeComparaison = {};
    c.SecretClient.AffecterValeur(edSecretClient->GetText());
  }
  c.PointTermAutorisation = edPointTermAutorisation->GetText();
  c.PointTermPeripherique = edPointTermPeripherique->GetText();
  c.PointTermJeton = edPointTermJeton->GetText();
  c.Etendue = edEtendue->GetText();
  c.Pkce = cbPkce->GetChecked();
}

TypeConfigOAuthSmtp TFicheConfigOAuthSmtp::ConfigOAuthEditee()
{
  // Reads the controls first, so the caller gets the latest input, and returns a duplicate instead
  // of the dialog's own record.
  LireControles();
  return FParametresSmtp.ConfigSmtp.ConfigOAuth.Dupliquer();
}

void TFicheConfigOAuthSmtp::MajVisibilite(TObject*)
{
  const size_t i = Indice(FScenario);
  gbAppPerso->SetVisible(!FAppPredefinieUtilisee);
  // The way back to the predefined application is offered when one exists for the current
  // scenario. The group height follows: the secret's edit ends at 76 and fits in 88, while the
  // button ends at 114 and needs 124.
  btnVersAppVarne->SetVisible(!FAppPredefinieUtilisee && FAvecAppPredefinie[i]);
  // the group ends below its last shown control
  gbAppPerso->SetHeight(::AdapterAuDPI(btnVersAppVarne->GetVisible() ? 124 : 88, GetCurrentPPI()));
  gbAppVarne->SetVisible(FAppPredefinieUtilisee);
  pnPointTermAutorisation->SetVisible(FScenario == soaCodeGrant);
  cbPkce->SetVisible(FScenario == soaCodeGrant);
  pnPointTermPeripherique->SetVisible(FScenario == soaDeviceGrant);
  MettreAJourInfoJetons();
  AjusterHauteur();
}

void TFicheConfigOAuthSmtp::AjusterHauteur()
{
  // Shown again, a control would come back where it was hidden: the rows are put back in their
  // order from the top.
  const int LBas = OrdonnerControlesAlignes(
    {gbScenario, gbAppPerso, gbAppVarne, pnPointTermAutorisation, pnPointTermPeripherique, pnPointTermJeton, pnEtendue, cbPkce});
  // The height is the bottom of the last visible row, a margin and the bottom panel, so hiding a
  // row shrinks the window instead of leaving a gap.
  SetClientSize(ClientWidth(), LBas + ::AdapterAuDPI(Marge, GetCurrentPPI()) + FBas->GetHeight());
  Realign();
}

void TFicheConfigOAuthSmtp::MettreAJourInfoJetons()
{
  // The state comes from the record and not from the edits: typing a new identifier does not alter
  // what is said of the tokens held.
  const TypeConfigOAuthSmtp& c = FParametresSmtp.ConfigSmtp.ConfigOAuth;
  if (c.AvecJetons)
    lbInfoJetons->SetCaption(FicheConfigOAuthSmtp_RS_AvecJetons.Texte() + " " + FicheConfigOAuthSmtp_RS_Expiration.Texte() + " " +
                             FormatDateTime("c", TickEnDateTime(c.ExpirationJetonAcces, false)));
  else
    lbInfoJetons->SetCaption(FicheConfigOAuthSmtp_RS_SansJeton.Texte());
  // Renewing needs existing tokens. A test mail needs more: tokens that are not due for renewal.
  btnActualiserJetons->SetEnabled(c.AvecJetons);
  if (btnTestEMail->GetVisible())
    btnTestEMail->SetEnabled(c.AvecJetons && !c.JetonsOAuthAMettreAJour());
}

void TFicheConfigOAuthSmtp::ChangerScenario(TypeScenarioOAuth AScenario)
{
  FScenario = AScenario;
  // A predefined application follows the scenario if it supports it, and its endpoints replace
  // those shown. Otherwise the dialog turns to the personal registration; going back to the first
  // scenario does not reselect the predefined one, but its button reappears. With a personal
  // registration the fields keep their text.
  if (FAppPredefinieUtilisee) {
    if (FAvecAppPredefinie[Indice(AScenario)])
      AfficherConfigOAuth(FAppPredefinie[Indice(AScenario)], false);
    else
      FAppPredefinieUtilisee = false;
  }
  MajVisibilite(this);
}

void TFicheConfigOAuthSmtp::rbCodeGrantClick(TObject*) { ChangerScenario(soaCodeGrant); }
void TFicheConfigOAuthSmtp::rbDeviceGrantClick(TObject*) { ChangerScenario(soaDeviceGrant); }

void TFicheConfigOAuthSmtp::btnVersAppVarneClick(TObject*)
{
  if (!FAvecAppPredefinie[Indice(FScenario)])
    return;
  FAppPredefinieUtilisee = true;
  // The flag is set before this call so that the identifier and secret edits are not overwritten.
  AfficherConfigOAuth(FAppPredefinie[Indice(FScenario)], false);
  MajVisibilite(this);
}

void TFicheConfigOAuthSmtp::btnVersAppPersoClick(TObject*)
{
  // The endpoints and scope of the predefined application stay in their edits as a starting point;
  // the identifier and secret edits reappear with their earlier content.
  FAppPredefinieUtilisee = false;
  MajVisibilite(this);
}

void TFicheConfigOAuthSmtp::lbEnSavoirPlusClick(TObject*)
{
  // An empty address means there is no page to show, and the click does nothing.
  const std::string LAdresse = LienDocumentationApplication(FInformationApplication, PageDocumentation,
                                                            CodeLangueCourante_RS_SP_CodeLangue.Texte(), "TFicheConfigOAuthSmtp");
  if (!LAdresse.empty())
    OuvrirDocumentation(LAdresse);
}

void TFicheConfigOAuthSmtp::OuvrirDocumentation(const std::string& AAdresse)
{
  // a desktop without a browser leaves the link unopened
  (void)LancerViaShell(AAdresse, {}, "", "open", false, SW_SHOWNORMAL, false);
}

void TFicheConfigOAuthSmtp::DemanderJetons(bool AActualiser)
{
  try {
    // The controls are read into the record before the request, so the settings stay updated there
    // even if the request fails; the tokens alone are protected by the copies below.
    LireControles();
    TypeConfigOAuthSmtp& c = FParametresSmtp.ConfigSmtp.ConfigOAuth;
    // The exception is caught at the end of this same method, so missing settings are reported
    // like a failed request, in a message, and the dialog stays open.
    if (c.ParametresIncomplets(AActualiser))
      throw Exception(FicheConfigOAuthSmtp_RS_Incomplete.Texte());
    TRecuperateurJetonsOAuth2ClientGraphique LRecuperateur(
      FAttente, FSessionsClientsHttp, c.Scenario, FUrlPasserelle, c.PointTermAutorisation, c.PointTermPeripherique, c.PointTermJeton,
      c.IdClient, c.SecretClient, c.Etendue, FLoginHint, c.Pkce, AActualiser ? std::string() : FicheConfigOAuthSmtp_RS_Explications.Texte(),
      false);
    PreparerRecuperateur(LRecuperateur);
    // Written into a copy: a failed request leaves the edited tokens as they were.
    bool LOk = false;
    bool LAvecJetons = c.AvecJetons;
    TypeMotDePasseOffusque LAcces = c.JetonAcces, LActualisation = c.JetonActualisation;
    int64_t LExpiration = c.ExpirationJetonAcces;
    if (AActualiser)
      LRecuperateur.ActualiserJetons(LOk, LAvecJetons, LAcces, LActualisation, LExpiration);
    // the sign-in dialog is owned by the application: it is modal over this one all the same
    else if (c.Scenario == soaDeviceGrant)
      LRecuperateur.DemanderJetonsDeviceGrant(nullptr, FTraceur, LOk, LAvecJetons, LAcces, LActualisation, LExpiration);
    else
      LRecuperateur.DemanderJetonsCodeGrant(nullptr, FTraceur, LOk, LAvecJetons, LAcces, LActualisation, LExpiration);
    // A request that ends without success and without an exception, as opposed to an error,
    // changes nothing and shows no message here.
    if (!LOk)
      return;
    // The four token fields are replaced together, since the expiry belongs to the access token
    // received with it. The label and buttons are refreshed before the message appears.
    c.AvecJetons = LAvecJetons;
    c.JetonAcces = LAcces;
    c.JetonActualisation = LActualisation;
    c.ExpirationJetonAcces = LExpiration;
    MettreAJourInfoJetons();
    AfficherAvertissement(AActualiser ? FicheConfigOAuthSmtp_RS_JetonsActualises.Texte() : FicheConfigOAuthSmtp_RS_JetonsObtenus.Texte());
  } catch (const Exception& E) {
    AfficherInformation(E.Message, "");
  }
}

void TFicheConfigOAuthSmtp::btnDemanderJetonsClick(TObject*) { DemanderJetons(false); }
void TFicheConfigOAuthSmtp::btnActualiserJetonsClick(TObject*) { DemanderJetons(true); }

void TFicheConfigOAuthSmtp::btnTestEMailClick(TObject*)
{
  // The test uses the settings as they stand on screen, whether or not the user validates them
  // afterwards.
  LireControles();
  IPtr<TGestionnaireMethodeEnvoiEMail> LGestionnaire(
    Creer<TGestionnaireMethodeEnvoiEMail>(IPtr<IInstanciateurConvertisseurEMail>(Creer<TInstanciateurConvertisseurStandard>()),
                                          IPtr<IInstanciateurProtectionEnvoi>(Creer<TInstanciateurProtectionEnvoiCasParCas>())));
  // The manager is local to this test and is given the SMTP method as its one constructor, so it
  // has to be added before Tester runs.
  LGestionnaire->AjouterConstructeur(IPtr<IConstructeurMethodeEnvoiEMail>(Creer<TConstructeurMethodeSmtpAsync>(FAttente)));
  TTestParametresSMTP LTest(FInformationApplication);
  LTest.FParametresSmtp = FParametresSmtp;
  LTest.FGestionnaireMethodeEnvoiEMail = LGestionnaire;
  LTest.FTraceur = FTraceur;
  const IPtr<IResultat> LResultat = LTest.Tester(nullptr);
  // A null result means success; otherwise the result's text and details are shown.
  AfficherAvertissement(LResultat ? TexteResultatAvecDetails(LResultat, 0) : FicheConfigOAuthSmtp_RS_Succes.Texte());
}
