// The browser-launch dialog: what ends its polling and what keeps it open, the one poll at a
// time that closing interrupts, a poll that fails shown on its red line, the browser that does
// not start, the copy buttons, the trace and the QR code drawn from the encoder's modules.
#include "AdminServeur/Messagerie/FicheLancementAuthNavigateur.h"

#include <gtest/gtest.h>
#include <qrencode.h>

#include <deque>
#include <filesystem>

#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/Trace.h"
#include "CommunProduits/Serialisation/ServicesApplication.h"
#include "PairOAuthEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/HorlogeEssai.h"

namespace
{
using essais_jetons::TPointTermJeton;

// The test's wait, which runs an action once the first time it loops: the administrator's
// gesture while a poll is under way.
class TAttenteAvecGeste : public TObjetInterfacable, public IAttente
{
  VN_CLASSE(TAttenteAvecGeste, TObjetInterfacable, IAttente, IReveilThread)
public:
  // The condition is asked before anything else, so a poll that has already ended returns without
  // running the gesture or sleeping. Otherwise each pass invokes the idle service and sleeps one
  // millisecond, on the calling thread, until the condition reports its end.
  void Attendre(const IPtr<IConditionFinDAttente>& ACondition, int64_t) override
  {
    while (!ACondition->EstFinie(false, true)) {
      // The member is emptied before the gesture is called, not after, so a gesture that leads
      // back into this wait cannot start itself a second time.
      if (Geste)
        std::exchange(Geste, nullptr)();
      TServicesApplication::Invoquer(dsiIdle);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  bool AttenteEnCours() override { return false; }
  // Nothing is disabled here, so the null handed back stands for no windows and ReactiverFenetres
  // has nothing to restore.
  void* DesactiverFenetres() override { return nullptr; }
  void ReactiverFenetres(void*) override {}
  void Reveiller(TObject*) override {}
  void ActiverReveilSurInactiviteLongue() override {}
  void DesactiverReveilSurInactiviteLongue() override {}
  // Empty means a plain wait. Since it is used up by the first pass that finds it, a test that
  // wants a gesture in several polls has to set it again before each of them.
  std::function<void()> Geste;
};

// A client whose polls answer from a script: an answer, or a failure with its message.
class TClientScripte : public TObjetInterfacable, public IClientHttp
{
  VN_CLASSE(TClientScripte, TObjetInterfacable, IClientHttp)
public:
  // A step left at its defaults is an answer with status 428 and no failure, which is the status
  // that keeps the dialog open. A script can therefore write {} for "still waiting".
  struct TPas
  {
    std::string Echec;  // raised when not empty
    std::string Statut = "428";
  };
  // Steps are taken from the front, one for each request created. Once the script has run out,
  // further requests get a default step, so polling on past the end meets 428 and not an error.
  std::deque<TPas> Pas;
  int Requetes = 0;

  // The step is bound to the request when it is created, and the server, path and other arguments
  // are ignored. The dialog has to create one request per poll for step N to be the answer to poll
  // N.
  IPtr<IRequeteHttp> CreerRequete(const IPtr<IAttente>&, const std::string&, const std::string&, bool, bool, const std::string&) override
  {
    ++Requetes;
    TPas LPas = Pas.empty() ? TPas{} : Pas.front();
    if (!Pas.empty())
      Pas.pop_front();
    return IPtr<IRequeteHttp>(Creer<TRequete>(LPas));
  }

private:
  class TRequete : public TObjetInterfacable, public IRequeteHttp
  {
    VN_CLASSE(TRequete, TObjetInterfacable, IRequeteHttp)
  public:
    explicit TRequete(TPas APas) : FPas(std::move(APas)) {}
    void AffecterTimeOuts(int32_t, int32_t, int32_t, int32_t) override {}
    // The failure is raised on execution, once the request exists and has been counted, so
    // Requetes includes the polls that fail.
    void Executer(const std::vector<uint8_t>&, const std::string&, bool, int32_t) override
    {
      if (!FPas.Echec.empty())
        throw Exception(FPas.Echec);
    }
    std::vector<uint8_t> GetReponse() override { return {}; }
    // Any level other than the status code gives an empty text, and the body is empty too, so the
    // dialog has nothing but the scripted status to judge by.
    std::string GetEnteteHttp(uint32_t ANiveau) override { return ANiveau == WINHTTP_QUERY_STATUS_CODE ? FPas.Statut : ""; }
    std::string GetEnteteHttpParNom(const std::string&) override { return ""; }

  private:
    TPas FPas;
  };
};

// Keeps the addresses the dialog would open, and fails them when asked.
class TFicheEssai : public TFicheLancementAuthNavigateur
{
  VN_CLASSE(TFicheEssai, TFicheLancementAuthNavigateur)
public:
  using TFicheLancementAuthNavigateur::TFicheLancementAuthNavigateur;
  std::vector<std::string> Ouvertes;
  bool NavigateurAbsent = false;

protected:
  // The address is recorded before the outcome is decided, so a test can check what was attempted
  // even when the browser is said to be missing. Returning false is what makes the dialog report
  // the failure on its red line.
  bool OuvrirAdresse(const std::string& AAdresse) override
  {
    Ouvertes.push_back(AAdresse);
    return !NavigateurAbsent;
  }
};

// A timer falls due one millisecond after its interval.
constexpr int64_t Intervalle = 5001;
const std::string AdresseEssai = "https://relais.example/oauth?code=R-CODE";

// Every test gets its own temporary directory for the HTTP sessions, its own end point and its own
// wait. The wait is kept as its concrete type so that a test can give it a gesture after the
// request holding it has been built.
class FicheLancementAuthNavigateur : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    // mkdtemp writes the chosen name over the six X's, so the template has to be a writable array
    // and not a pointer to a literal.
    char LModele[] = "/tmp/vn_lancement_XXXXXX";
    FDossier = ::mkdtemp(LModele);
    FSessions = essais_jetons::SessionsEssai(FDossier + "/http/");
    FAttente = IPtr<TAttenteAvecGeste>(Creer<TAttenteAvecGeste>());
  }
  void TearDown() override
  {
    // An answer still held by Retenir is let go first, so the rest of the tear-down does not run
    // with an exchange pending.
    FPoint.Relacher();
    FichePrincipaleEssai::TearDown();
    std::filesystem::remove_all(FDossier);
  }
  // The request that polls the test's end point.
  TypeDemandeAuthNavigateur Demande(IPtr<IClientHttp> AClient = {})
  {
    // The end point's address is split in two: the server name and port go to the client, while
    // the path and its query go into the request. A client passed as argument replaces the first
    // half, and the path is still filled in.
    const TypeUrlRequeteHttp LUrl = FSessions->DecomposerUrl(FPoint.Url());
    TypeDemandeAuthNavigateur LDemande;
    LDemande.Code = "U-1234";
    LDemande.Adresse = AdresseEssai;
    LDemande.Client = AClient ? AClient : FSessions->GetSessionAvecProxy()->CreerClient(LUrl.NomServeur, LUrl.PortTcp);
    // This is another reference to the fixture's own wait, not a new one, which is how a gesture
    // set on FAttente reaches the poll.
    LDemande.Attente = IPtr<IAttente>(FAttente.get());
    LDemande.Chemin = LUrl.ParamUrl + LUrl.ExtraInfo;
    LDemande.Entetes = "Content-Type: application/x-www-form-urlencoded";
    const std::string LCorps = "grant_type=device_code&device_code=D-1";
    LDemande.Corps.assign(LCorps.begin(), LCorps.end());
    // This goes with the constant Intervalle: 5000 ms here makes an advance of 5001 ms one tick.
    // Changing one without the other would leave the clock-driven tests waiting for a poll that
    // does not come.
    LDemande.IntervalleMs = 5000;
    LDemande.HtmlExplications = "<p>Connectez-vous avec le compte de <b>l'établissement</b>.</p>";
    return LDemande;
  }
  TFicheEssai* Fiche(const TypeDemandeAuthNavigateur& ADemande)
  {
    // The dialog is shown without a modal loop, so a test can call tmPullTimer itself and read the
    // result as soon as it returns. The messages pending after Show are processed first, so that
    // sizes and visibility are read once the form is settled.
    auto* f = Creer<TFicheEssai>(FFiche, ADemande);
    f->Show();
    Application->ProcessMessages();
    return f;
  }

  std::string FDossier;
  IPtr<ISessionsClientsHttp> FSessions;
  IPtr<TAttenteAvecGeste> FAttente;
  TPointTermJeton FPoint;
};

TEST_F(FicheLancementAuthNavigateur, CreationRemplitLesControles)
{
  TypeDemandeAuthNavigateur LDemande = Demande();
  // The interval differs from the 5000 that Demande sets, so finding 7000 on the timer proves that
  // it was taken from the request.
  LDemande.IntervalleMs = 7000;
  TFicheEssai* f = Fiche(LDemande);
  EXPECT_EQ("Demande d'autorisation", f->GetCaption());
  EXPECT_EQ("Faire la demande depuis mon navigateur", f->BtnNavigateur()->GetCaption());
  EXPECT_EQ("Annuler ma demande", f->BtnAnnuler()->GetCaption());
  EXPECT_EQ("Il peut vous être demandé de saisir ou de confirmer ce code :", f->LabelCode()->GetCaption());
  EXPECT_EQ("En attente de l'authentification", f->LabelPatience()->GetCaption());
  EXPECT_EQ(AdresseEssai, f->EdUrl()->GetText());
  EXPECT_EQ("U-1234", f->EdCode()->GetText());
  EXPECT_TRUE(f->EdUrl()->GetReadOnly());
  EXPECT_TRUE(f->EdCode()->GetReadOnly());
  for (TVnFlatBoutonImage* b : {f->BtnCopierUrl(), f->BtnCopierCode()})
    EXPECT_EQ("Copier dans le presse-paprier", b->GetHint());
  EXPECT_FALSE(f->LabelErreur()->GetVisible());
  EXPECT_EQ(clRed, f->LabelErreur()->GetFont().GetColor());
  EXPECT_TRUE(f->TmPull()->GetEnabled());
  EXPECT_EQ(7000u, f->TmPull()->GetInterval());
  // The form ends with the bottom panel, the explanation fits its text.
  EXPECT_GE(f->ClientHeight(), f->PanelAnnuler()->BoundsRect().Bottom);
  // The upper bound allows 20 pixels under the bottom panel at most; without it a form left far
  // too tall would still pass the check above.
  EXPECT_LE(f->ClientHeight(), f->PanelAnnuler()->BoundsRect().Bottom + 20);
  EXPECT_FALSE(f->CorpsReponse().size());
}

// Each answer of the relay or of the token end point, and whether it ends the sign-in.
TEST_F(FicheLancementAuthNavigateur, LaReponseDecideDeLaFin)
{
  const std::string LJson = "Content-Type: application/json\r\n";
  // Fin means that polling stops, not that the sign-in succeeded: the 500 and slow_down end it
  // just as the tokens do, and the caller reads the answer to find out. The dialog stays open on
  // 428 and on a 400 whose JSON carries authorization_pending as a quoted value, even under
  // error_description, while the bare word in plain text ends it.
  const struct
  {
    const char* Cas;
    httptest::TReponse Reponse;
    bool Fin;
  } LCas[] = {
    {"relais en attente", httptest::Reponse(428, "", "", "Precondition Required"), false},
    {"rappel du relais", httptest::Reponse(200, "state=E&code=C-1", "Content-Type: text/plain\r\n"), true},
    {"erreur du relais", httptest::Reponse(500, "", "", "Internal Server Error"), true},
    {"autorisation en attente", httptest::Reponse(400, "{\"error\":\"authorization_pending\"}", LJson, "Bad Request"), false},
    {"ralentir", httptest::Reponse(400, "{\"error\":\"slow_down\"}", LJson, "Bad Request"), true},
    {"dans une autre valeur", httptest::Reponse(400, "{\"error_description\":\"authorization_pending\"}", LJson), false},
    {"mot nu", httptest::Reponse(400, "authorization_pending", "Content-Type: text/plain\r\n"), true},
    {"jetons", httptest::Reponse(200, "{\"access_token\":\"A\"}", LJson), true},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Cas);
    FPoint.Repondre(c.Reponse);
    TFicheEssai* f = Fiche(Demande());
    // The end point serves all the rows and its count keeps growing, so each row measures the
    // difference: exactly one request for one call of the timer's handler.
    const size_t LAvant = FPoint.NombreRequetes();
    f->tmPullTimer(nullptr);
    EXPECT_EQ(LAvant + 1, FPoint.NombreRequetes());
    EXPECT_EQ("POST", FPoint.Derniere().Methode);
    EXPECT_EQ("grant_type=device_code&device_code=D-1", FPoint.Derniere().Corps);
    EXPECT_EQ(c.Fin ? mrOk : mrNone, f->GetModalResult());
    // The timer must be running again when the dialog stays open, or there would be no next poll,
    // and stopped once the result is set, or another poll could replace the answer the caller is
    // about to read.
    EXPECT_EQ(!c.Fin, f->TmPull()->GetEnabled());
    EXPECT_FALSE(f->InterrogationEnCours());
    EXPECT_FALSE(f->LabelErreur()->GetVisible());
    f->Free();
  }
}

TEST_F(FicheLancementAuthNavigateur, LaDerniereReponseEstGardee)
{
  FPoint.Repondre(httptest::Reponse(200, "state=E&code=C-1", "Content-Type: text/plain\r\n", "OK"));
  TFicheEssai* f = Fiche(Demande());
  f->tmPullTimer(nullptr);
  // The status is kept as text and apart from its reason phrase, and the content type comes back
  // without the header's name or line ending.
  EXPECT_EQ("200", f->StatutReponse());
  EXPECT_EQ("OK", f->TexteStatutReponse());
  EXPECT_EQ("text/plain", f->TypeContenuReponse());
  EXPECT_EQ("state=E&code=C-1", std::string(f->CorpsReponse().begin(), f->CorpsReponse().end()));
}

// The dialog shown modally polls at each tick of its timer, and its caller reads the end.
TEST_F(FicheLancementAuthNavigateur, ModaleJusquALaFinDeLInterrogation)
{
  THorlogeEssai LHorloge;
  FPoint.Repondre(httptest::Reponse(428, "", "", "Precondition Required"));
  // The scenario is registered before the dialog is shown, because
  // AfficherFicheLancementAuthNavigateur does not return until the modal loop has ended.
  PendantDialogueModal<TFicheLancementAuthNavigateur>([&](TFicheLancementAuthNavigateur* f) {
    LHorloge.Avancer(Intervalle);
    EXPECT_TRUE(AttendreQue([&] { return FPoint.NombreRequetes() == 1; }));
    EXPECT_EQ(mrNone, f->GetModalResult());
    // The answer is replaced before the clock moves; the other way round, the second tick could
    // still meet the 428. The two ticks account for the two requests counted at the end.
    FPoint.Repondre(httptest::Reponse(200, "state=E&code=C-1", "Content-Type: text/plain\r\n"));
    LHorloge.Avancer(Intervalle);
    EXPECT_TRUE(AttendreQue([&] { return f->GetModalResult() == mrOk; }));
  });
  const TypeFinAuthNavigateur LFin = AfficherFicheLancementAuthNavigateur(FFiche, Demande());
  EXPECT_TRUE(LFin.Ok);
  EXPECT_EQ("200", LFin.Statut);
  EXPECT_EQ("state=E&code=C-1", std::string(LFin.Corps.begin(), LFin.Corps.end()));
  EXPECT_EQ(2u, FPoint.NombreRequetes());
}

// Cancel and the close box only ask the modal loop to end; the poll that holds that loop up is
// interrupted at once, and the caller gets a result other than OK.
TEST_F(FicheLancementAuthNavigateur, FermerInterromptLInterrogationEnCours)
{
  for (const bool LCaseFermeture : {false, true}) {
    SCOPED_TRACE(LCaseFermeture ? "case de fermeture" : "Annuler");
    THorlogeEssai LHorloge;
    // The end point keeps its answer back, so the poll cannot finish by itself and the closing
    // gesture is sure to find it under way.
    FPoint.Retenir();
    const size_t LAvant = FPoint.NombreRequetes();
    bool LEnCours = false;
    // This runs from inside the wait of the poll, itself called by the timer's handler, while the
    // modal loop is held up. It first waits for the request to reach the end point, so that what
    // gets interrupted is an exchange really started. LEnCours is read before closing, since the
    // flag is down afterwards.
    FAttente->Geste = [&] {
      auto* f = dynamic_cast<TFicheLancementAuthNavigateur*>(Screen->GetActiveForm());
      ASSERT_NE(nullptr, f);
      ASSERT_TRUE(AttendreQue([&] { return FPoint.NombreRequetes() == LAvant + 1; }));
      LEnCours = f->InterrogationEnCours();
      if (LCaseFermeture)
        f->Close();
      else
        f->BtnAnnuler()->Click();
    };
    PendantDialogueModal<TFicheLancementAuthNavigateur>([&](TFicheLancementAuthNavigateur* f) {
      LHorloge.Avancer(Intervalle);
      EXPECT_TRUE(AttendreQue([&] { return f->GetModalResult() != mrNone; }));
      EXPECT_FALSE(f->InterrogationEnCours());
      // An interrupted poll is not a failed one: the error line has to stay hidden although the
      // exchange did not complete.
      EXPECT_FALSE(f->LabelErreur()->GetVisible());
    });
    const TypeFinAuthNavigateur LFin = AfficherFicheLancementAuthNavigateur(FFiche, Demande());
    EXPECT_TRUE(LEnCours);
    EXPECT_FALSE(LFin.Ok);
    // The held answer is released before the next turn, which starts by holding the end point
    // again.
    FPoint.Relacher();
  }
}

// A poll that fails shows why on the red line, once for each new error, and the next tick polls
// again; an answer that keeps the dialog open clears that line.
TEST_F(FicheLancementAuthNavigateur, EchecDInterrogationSurLaLigneRouge)
{
  IPtr<TClientScripte> LClient(Creer<TClientScripte>());
  // Four steps for the four calls below: a failure, the same failure again, a different one, then
  // a default 428.
  LClient->Pas = {{"Relais injoignable"}, {"Relais injoignable"}, {"Délai dépassé"}, {}};
  TFicheEssai* f = Fiche(Demande(IPtr<IClientHttp>(LClient.get())));
  const int LHauteurSansErreur = f->ClientHeight();
  const std::string LPrefixe = "La vérification de l'authentification a échoué, nouvel essai en cours : ";

  f->tmPullTimer(nullptr);
  EXPECT_TRUE(f->LabelErreur()->GetVisible());
  EXPECT_EQ(LPrefixe + "Relais injoignable", f->LabelErreur()->GetCaption());
  const int LHauteurAvecErreur = f->ClientHeight();
  // The form grows to make room for the red line, and the bottom panel moves below it; a fixed
  // height would hide the Cancel button.
  EXPECT_GT(LHauteurAvecErreur, LHauteurSansErreur);
  EXPECT_GT(f->PanelAnnuler()->GetTop(), f->LabelErreur()->GetTop());
  EXPECT_TRUE(f->TmPull()->GetEnabled());
  EXPECT_EQ(mrNone, f->GetModalResult());

  f->tmPullTimer(nullptr);
  // The same message a second time, then another message, leave the height as it was: the line is
  // reused and the form does not grow at each failure.
  EXPECT_EQ(LHauteurAvecErreur, f->ClientHeight());
  f->tmPullTimer(nullptr);
  EXPECT_EQ(LPrefixe + "Délai dépassé", f->LabelErreur()->GetCaption());
  EXPECT_EQ(LHauteurAvecErreur, f->ClientHeight());

  f->tmPullTimer(nullptr);
  EXPECT_FALSE(f->LabelErreur()->GetVisible());
  // The height has to come back to its exact starting value, so the room given to the error is
  // taken back in full when the line is hidden.
  EXPECT_EQ(LHauteurSansErreur, f->ClientHeight());
  EXPECT_EQ(4, LClient->Requetes);
  EXPECT_TRUE(f->TmPull()->GetEnabled());
}

// The real client's failure: nothing leaves the timer's handler for the application's error box.
TEST_F(FicheLancementAuthNavigateur, RelaisInjoignableSansBoiteDErreur)
{
  // a port that nothing listens on any more
  uint16_t LPort = 0;
  ::close(httptest::EcouterBoucleLocale(LPort));
  // EcouterBoucleLocale gave a free port and its socket has just been closed, so the connection to
  // that port on the loopback is refused, with no outside network involved.
  TFicheEssai* f = Fiche(Demande(FSessions->GetSessionAvecProxy()->CreerClient("127.0.0.1", LPort)));
  // The second round shows that a failed poll leaves the dialog able to poll again: the
  // in-progress flag is down and the timer is on.
  for (int i = 0; i < 2; ++i) {
    EXPECT_NO_THROW(f->tmPullTimer(nullptr));
    EXPECT_TRUE(f->LabelErreur()->GetVisible());
    // rfind from position 0 gives 0 when the caption starts with this text. What follows is the
    // client's own message, which depends on the system and is not compared.
    EXPECT_EQ(0u, f->LabelErreur()->GetCaption().rfind("La vérification de l'authentification a échoué", 0));
    EXPECT_TRUE(f->TmPull()->GetEnabled());
    EXPECT_FALSE(f->InterrogationEnCours());
  }
}

TEST_F(FicheLancementAuthNavigateur, NavigateurEtPressePapiers)
{
  for (const bool LAbsent : {false, true}) {
    SCOPED_TRACE(LAbsent ? "sans navigateur" : "navigateur");
    TFicheEssai* f = Fiche(Demande());
    f->NavigateurAbsent = LAbsent;
    const int LHauteur = f->ClientHeight();
    f->BtnNavigateur()->Click();
    // One click gives one attempt with the unchanged address, whether or not the browser starts.
    EXPECT_EQ(std::vector<std::string>{AdresseEssai}, f->Ouvertes);
    EXPECT_EQ(LAbsent, f->LabelErreur()->GetVisible());
    if (LAbsent) {
      EXPECT_EQ("Impossible de lancer votre navigateur par défaut", f->LabelErreur()->GetCaption());
      EXPECT_GE(f->ClientHeight(), LHauteur + f->LabelErreur()->GetHeight());
      EXPECT_GE(f->ClientHeight(), f->PanelAnnuler()->BoundsRect().Bottom);
    } else
      EXPECT_EQ(LHauteur, f->ClientHeight());
    f->Free();
  }
  TFicheEssai* f = Fiche(Demande());
  f->BtnCopierUrl()->Click();
  EXPECT_EQ(AdresseEssai, LireTextePressePapiers());
  f->BtnCopierCode()->Click();
  EXPECT_EQ("U-1234", LireTextePressePapiers());
}

TEST_F(FicheLancementAuthNavigateur, TraceSansSecrets)
{
  TObjetPossede<TCustomTraceur> LTrace(Creer<TCustomTraceur>(""));
  TypeDemandeAuthNavigateur LDemande = Demande();
  LDemande.Traceur = LTrace.get();
  FPoint.Repondre(httptest::Reponse(200, "{\"access_token\":\"A-SECRET\",\"refresh_token\":\"R-SECRET\",\"expires_in\":3600}",
                                    "Content-Type: application/json\r\n"));
  TFicheEssai* f = Fiche(LDemande);
  f->tmPullTimer(nullptr);
  // The trace can be read back here only if the tracer writes to memory, so the cast is asserted
  // before its bytes are used.
  auto* LMemoire = dynamic_cast<TMemoryStream*>(LTrace->GetStream());
  ASSERT_NE(nullptr, LMemoire);
  const std::string LTexte(LMemoire->Octets().begin(), LMemoire->Octets().end());
  EXPECT_NE(std::string::npos, LTexte.find("[TFicheLancementAuthNavigateur.tmPullTimer]"));
  EXPECT_NE(std::string::npos, LTexte.find("200, application/json"));
  // Both token values contain SECRET, so a single search covers the two. The expires_in check that
  // follows shows that the body is still traced, with just the values replaced.
  EXPECT_EQ(std::string::npos, LTexte.find("SECRET"));
  EXPECT_NE(std::string::npos, LTexte.find("\"expires_in\":3600"));
}

TEST(MasquerSecretsInterrogation, CodeEtJetons)
{
  // The parameter is masked when its whole name is code, at the start, after ? or after &, and up
  // to the next &: in the first row C-1 becomes *** and session_state is kept. Names that merely
  // end in code, such as device_code and user_code, come back unchanged, as does the empty body.
  const struct
  {
    const char* Corps;
    const char* Attendu;
  } LCas[] = {
    {"state=E&code=C-1&session_state=x", "state=E&code=***&session_state=x"},
    {"code=C-1", "code=***"},
    {"?code=C-1", "?code=***"},
    {"device_code=D-1&user_code=U", "device_code=D-1&user_code=U"},
    {"{\"access_token\":\"A\",\"x\":1}", "{\"access_token\":\"***\",\"x\":1}"},
    {"", ""},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(c.Attendu, MasquerSecretsInterrogation(c.Corps)) << c.Corps;
}

// The drawn picture is the encoder's matrix for the address, one pixel per module, in a quiet
// zone of two light modules; a longer address gives a denser code in the same place.
TEST_F(FicheLancementAuthNavigateur, QRCodeDeLAdresse)
{
  int LCoteCourt = 0;
  // The first address has 40 characters and the second 347. At level L they need versions 3 and 12
  // of the QR code, that is 29 and 65 modules a side, and so pictures of 33 and 69 pixels.
  for (const std::string& LAdresse : {AdresseEssai, AdresseEssai + "&state=" + std::string(300, 'x')}) {
    TypeDemandeAuthNavigateur LDemande = Demande();
    LDemande.Adresse = LAdresse;
    TFicheEssai* f = Fiche(LDemande);
    // Version 0 lets the encoder choose the smallest size that holds the data. The version and the
    // correction level must be those the dialog uses, or the two matrices would differ even with a
    // correct drawing.
    QRcode* LQr =
      QRcode_encodeData(static_cast<int>(LAdresse.size()), reinterpret_cast<const unsigned char*>(LAdresse.data()), 0, QR_ECLEVEL_L);
    ASSERT_NE(nullptr, LQr);
    const TBitmap& LImage = f->ImageFlashCode();
    ASSERT_EQ(LQr->width + 4, LImage.Width());
    ASSERT_EQ(LQr->width + 4, LImage.Height());
    int LDifferences = 0;
    for (int y = 0; y < LImage.Height(); ++y)
      for (int x = 0; x < LImage.Width(); ++x) {
        // Picture coordinates are brought back to module coordinates: pixels 0 and 1 give -2 and
        // -1, which fall in the quiet zone.
        const int mx = x - 2, my = y - 2;
        // The bounds are tested before the array is read, so the margin counts as light without an
        // access outside the matrix. Modules are stored row by row, and the lowest bit of each
        // byte says whether it is dark.
        const bool LSombre = mx >= 0 && my >= 0 && mx < LQr->width && my < LQr->width && (LQr->data[my * LQr->width + mx] & 1);
        // Differences are counted and compared once, so a wrong picture gives one failure with its
        // extent and not thousands of them.
        LDifferences += LImage.CouleurPixel(x, y) != (LSombre ? clBlack : clWhite);
      }
    EXPECT_EQ(0, LDifferences);
    if (LCoteCourt == 0)
      LCoteCourt = LQr->width;
    else
      EXPECT_GT(LQr->width, LCoteCourt);
    QRcode_free(LQr);
    // The control keeps its 160 pixels a side for both addresses; the denser code is shown with
    // smaller modules.
    EXPECT_EQ(160, f->ImgFlashCode()->GetWidth());
    EXPECT_EQ(160, f->ImgFlashCode()->GetHeight());
    f->Free();
  }
}

// An address too long for any QR code leaves the QR code out, and the rest of the dialog.
TEST_F(FicheLancementAuthNavigateur, AdresseTropLonguePourUnQRCode)
{
  TypeDemandeAuthNavigateur LDemande = Demande();
  // This makes 4029 bytes, while the largest QR code holds 2953 at the lowest correction level.
  LDemande.Adresse = "https://relais.example/?code=" + std::string(4000, 'x');
  // The function itself throws; the dialog, created just below with the same address, has to
  // absorb that and hide the picture's container along with its label.
  EXPECT_THROW(ModulesQRCode(LDemande.Adresse, 2), Exception);
  TFicheEssai* f = Fiche(LDemande);
  EXPECT_FALSE(f->ImgFlashCode()->GetParent()->GetVisible());
  EXPECT_FALSE(f->LabelQRCode()->GetVisible());
  EXPECT_EQ(LDemande.Adresse, f->EdUrl()->GetText());
  EXPECT_TRUE(f->BtnNavigateur()->GetVisible());
  EXPECT_GE(f->ClientHeight(), f->PanelAnnuler()->BoundsRect().Bottom);
}

// The retriever's device grant shows this dialog unless told otherwise: with the device answer's
// code and address, polling the token end point until it gives the tokens.
TEST_F(FicheLancementAuthNavigateur, LeRecuperateurMontreLaFiche)
{
  THorlogeEssai LHorloge;
  essais_oauth::TPairOAuth LPair;
  TRecuperateurJetonsOAuth2ClientGraphique LRecuperateur(IPtr<IAttente>(FAttente.get()), FSessions, soaDeviceGrant, LPair.Url("/relais"),
                                                         LPair.Url("/autorisation"), LPair.Url("/peripherique"), LPair.Url("/jeton"),
                                                         TypeLoginOffusque::Create("client id"), TypeMotDePasseOffusque::Create(""),
                                                         "smtp offline", "", false, "<p>Connectez-vous</p>", false);
  PendantDialogueModal<TFicheLancementAuthNavigateur>([&](TFicheLancementAuthNavigateur* f) {
    EXPECT_EQ("U-1", f->EdCode()->GetText());
    EXPECT_EQ("https://ms/dev", f->EdUrl()->GetText());
    // A single advance has to bring the tokens, since one request to /jeton is expected at the
    // end; the interval in the peer's device answer must therefore not exceed 5000 ms.
    LHorloge.Avancer(Intervalle);
    EXPECT_TRUE(AttendreQue([&] { return f->GetModalResult() == mrOk; }));
  });
  bool LOk = false, LAvecJetons = false;
  TypeMotDePasseOffusque LAcces = TypeMotDePasseOffusque::Create(""), LActualisation = TypeMotDePasseOffusque::Create("");
  int64_t LExpiration = 0;
  LRecuperateur.DemanderJetonsDeviceGrant(FFiche, nullptr, LOk, LAvecJetons, LAcces, LActualisation, LExpiration);
  EXPECT_TRUE(LOk);
  EXPECT_EQ("A-1", LAcces.ValeurEnClair());
  EXPECT_EQ(1u, LPair.Vers("/jeton").size());
}
}  // namespace
