/*
 * Runs the administration page that sets how the managed server sends its own mails, along with
 * its test send, the list of rejected addresses and the archive locations. Recharger reads the
 * service into FConfigSmtp and FInfos, Afficher carries them to the controls, then
 * CalculerCompletude and MettreAJourIndicateurs derive the warnings and the state of the test
 * button. With CfgEnvoiImmediat a change goes to the service as it is made; without it, changes
 * wait in FInfos and the controls until AppliquerModifications. The test send hands the service a
 * callback object that is also the condition waited on, so the answer and the deadline end the
 * same wait.
 */
#include "AdminServeur/Messagerie/FrameConfigurationEnvoiEmailServeur.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "AdminServeur/Messagerie/FrameParametresMessagerie.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnCheckBoxGroupBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/HauteurAuContenu.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/OutilsAdresseMail.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/Trace.h"
#include "CommunProduits/Messagerie/AffichageResultat.h"
#include "CommunProduits/Serialisation/Erreur.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Horloge.h"
#include "Plateforme/Systeme/Objet.h"

namespace
{
// At 96 DPI.
constexpr int LargeurFrame = 640;
constexpr int Marge = 8;
// Height of an entry line, also the side of the square settings button, so that the button fits
// its row.
constexpr int HauteurLigne = 24;
constexpr int HauteurBouton = 28;
constexpr int LargeurLibelle = 170;
constexpr int LargeurParcourir = 90;
constexpr TypeCodeChar GlypheReglages = 0xF013;

// Bits of FCompletude, each set when that part is acceptable. For instance 1 + 2 + 4 = 7 means
// that name, address and SMTP settings are present but the sender's domain is not accepted: the
// test button stays enabled, and the address is shown in the warning colour with a hint.
constexpr uint8_t BitNom = 1, BitAdresse = 2, BitSmtp = 4, BitDomaine = 8;

// Wraps a local failure as a result, so that an exception or an expired wait is shown through the
// same AfficherResultat call as the server's own answer.
IPtr<IResultat> ErreurDe(const std::string& AMessage) { return IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreur>(AMessage))); }

// Entries are trimmed before being judged or stored, so a name made of spaces counts as empty and
// leaves its bit clear.
std::string Rogne(const std::string& ATexte) { return std::string(Trim(ATexte)); }
}  // namespace

// The name is fixed, so a traced test replaces the trace of the previous one.
std::string CheminTraceTestConfigurationEmailServeur() { return DossierExecutionUtilisateur() + "/TestConfigurationEmailServeur.log"; }

// ---- The test's wait --------------------------------------------------------------------------

TConditionFinDAttenteTestSMTP::TConditionFinDAttenteTestSMTP(IPtr<IAttente> AAttente)
    : FAttente(std::move(AAttente)), FEcheance(TickHorlogeMs() + DelaiMaxTestSMTPMs)
{}

// Polled by the wait. The answer, the application's stop and the deadline all end in FArrive,
// which never goes back to false; that latch is what makes SurFinEnvoi ignore an answer that comes
// after the wait gave up. The second argument plays no part.
bool TConditionFinDAttenteTestSMTP::EstFinie(bool AArretApplication, bool)
{
  // FEcheance was fixed in the constructor, so the time spent starting the send counts too. The
  // comparison is strict: if the deadline were tick 6000, a poll at 6000 would go on waiting and
  // one at 6001 would end.
  if (AArretApplication || FArrive || TickHorlogeMs() > FEcheance)
    FArrive = true;
  return FArrive;
}

// Waits until EstFinie says so and guarantees a result afterwards, which btnTesterEnvoiClick
// relies on when it dereferences GetResultat without a test.
void TConditionFinDAttenteTestSMTP::Attendre()
{
  const TCursor LAvant = Screen->GetCursor();
  Screen->SetCursor(crHourGlass);
  // Puts the former cursor back in its destructor, hence also when the wait throws; otherwise the
  // hourglass would stay on the whole application.
  struct TRestitution
  {
    TCursor C;
    ~TRestitution() { Screen->SetCursor(C); }
  } LRestitution{LAvant};
  FAttente->Attendre(IPtr<IConditionFinDAttente>(static_cast<IConditionFinDAttenteTestSMTP*>(this)), 100);
  // After a timeout or a stop there is no answer, and FResultat is still null: an error without
  // text stands in for it.
  if (!FResultat)
    FResultat = ErreurDe("");
}

// Receives the end of the send and lets EstFinie end the wait. The first answer wins. One that
// comes while the send is still being started, before Attendre, is kept, and the wait then finds
// its condition already met.
void TConditionFinDAttenteTestSMTP::SurFinEnvoi(const IPtr<IResultat>& AResultat, const std::string& ATrace)
{
  // a late answer, after the wait gave up, changes nothing
  if (FArrive)
    return;
  FArrive = true;
  FResultat = AResultat;
  FTrace = ATrace;
}

// ---- The test address's entry -----------------------------------------------------------------

void TFrameSaisieAdresseEMail::ConstruireFrame()
{
  // Sizes are written for 96 DPI and scaled here to the frame's own density: 8 would become 12 at
  // 144 DPI.
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FrameSaisieAdresseEMail");
  // The height is 8 + 20 + 4 + 24 + 8 = 64: margin, label, gap, entry, margin. The entry's top
  // below, Marge + 24, counts the same label and gap, so the two must change together.
  SetBounds(0, 0, D(420), D(Marge + 20 + 4 + HauteurLigne + Marge));
  lblSaisieAdresse = Creer<TVnLabel>(this);
  lblSaisieAdresse->SetName("lblSaisieAdresse");
  lblSaisieAdresse->SetBounds(D(Marge), D(Marge), D(420 - 2 * Marge), D(20));
  lblSaisieAdresse->SetParent(this);
  edtSaisieAdresse = Creer<TVnEdit>(this);
  edtSaisieAdresse->SetName("edtSaisieAdresse");
  edtSaisieAdresse->SetBounds(D(Marge), D(Marge + 24), D(420 - 2 * Marge), D(HauteurLigne));
  edtSaisieAdresse->SetParent(this);
  lblSaisieAdresse->SetCaption(EnvoiEmailServeur_RS_SaisieAdresse.Texte());
}

// Leaves the refused text in place, in the warning colour, for the user to correct when
// DemanderAdresseTest shows the same dialog again.
void TFrameSaisieAdresseEMail::MarquerRefusee()
{
  TFont LPolice = edtSaisieAdresse->GetFont();
  LPolice.SetColor(CouleurAvertissementEnvoiEmail);
  edtSaisieAdresse->SetFont(LPolice);
  // selected, the text would show in the selection's colours instead of the red
  edtSaisieAdresse->SetAutoSelect(false);
  // The caret goes to the end with nothing selected, so typing adds to the refused text instead of
  // replacing it.
  edtSaisieAdresse->SetSelStart(static_cast<int>(edtSaisieAdresse->GetText().size()));
  edtSaisieAdresse->SetSelLength(0);
}

// Puts the entry frame in a dialog with OK and Cancel. The frame still belongs to the caller, who
// must detach it before the dialog is destroyed, as DemanderAdresseTest does.
TVnBoiteDeDialogueGenerale* CreerBoiteSaisieAdresseEMail(TComponent* AOwner, TFrameSaisieAdresseEMail* AFrame)
{
  auto* LBoite = TVnCustomBoiteDeDialogue::CreateDialogue<TVnBoiteDeDialogueGenerale>(AOwner, {VnBCancel, VnBOK},
                                                                                      EnvoiEmailServeur_RS_TesterEnvoi.Texte(), AFrame);
  AFrame->SetCaption(EnvoiEmailServeur_RS_TesterEnvoi.Texte());
  // The entry has the focus from the start, so the address can be typed without a click.
  LBoite->SetActiveControl(AFrame->edtSaisieAdresse);
  return LBoite;
}

// ---- The rejected addresses -------------------------------------------------------------------

const TypeAdresseIncorrecte* TInfoAffichageAdressesIncorrectes::GetArticle(int32_t APosition) const
{
  // Positions count from 0 and anything outside the list gives null. The drawing code leans on
  // this: it passes ARow - 1, which is -1 for the title row.
  if (APosition < 0 || static_cast<size_t>(APosition) >= FAdressesIncorrectes.size())
    return nullptr;
  // Points into the vector itself, so the pointer is good only until the list is next changed; use
  // it at once and do not keep it.
  return &FAdressesIncorrectes[static_cast<size_t>(APosition)];
}

// Ties one column to the shared list of addresses. AInfoAffichage is kept as a plain pointer, so
// it must outlive the column; here it is a member of the form that shows the list.
void TInfoColonneAdressesIncorrectes::CreateCol(TVnSkinListe* AListe, TypeColonneAdressesIncorrectes ATypeColonne,
                                                const TInfoAffichageAdressesIncorrectes* AInfoAffichage)
{
  FTypeColonne = ATypeColonne;
  FInfoAffichage = AInfoAffichage;
  const std::string LTitre =
    ATypeColonne == TCAI_Adresse ? FicheAdressesIncorrectes_RS_Adresse.Texte() : FicheAdressesIncorrectes_RS_Message.Texte();
  // "Adresse" and "Message" are the names by which lstAdressesIncorrectesResize finds the columns,
  // unlike the displayed title, which comes from the resources. Renaming one here without changing
  // it there would stop the widths from being adjusted.
  CreateTitre(AListe, {}, ATypeColonne == TCAI_Adresse ? "Adresse" : "Message", LTitre, LTitre, 200, "", true, nullptr);
}

void TInfoColonneAdressesIncorrectes::DessinerCellule(int32_t, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  TVarneListe* LGrille = GetKltStringList();
  // Row 0 holds the titles, so grid row 1 shows item 0 and grid row 3 shows item 2. A row without
  // an item is left undrawn.
  const TypeAdresseIncorrecte* LArticle = FInfoAffichage ? FInfoAffichage->GetArticle(ARow - 1) : nullptr;
  if (!LGrille || !LArticle)
    return;
  (void)LGrille->DrawStdCell(ARect, FTypeColonne == TCAI_Adresse ? LArticle->Adresse : LArticle->Message, AState, taLeftJustify, {});
}

void TInfoColonneAdressesIncorrectes::DessinerCelluleTitre(int32_t, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  TVarneListe* LGrille = GetKltStringList();
  // Row 0 is the single fixed row, hence the one that carries titles.
  if (!LGrille || ARow != 0)
    return;
  (void)LGrille->DrawFixedCell(
    ARect, FTypeColonne == TCAI_Adresse ? FicheAdressesIncorrectes_RS_Adresse.Texte() : FicheAdressesIncorrectes_RS_Message.Texte(), AState,
    taLeftJustify, {fsBold});
}

void TFicheAdressesIncorrectes::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheAdressesIncorrectes");
  SetCaption(FicheAdressesIncorrectes_RS_Caption.Texte());
  SetPosition(poMainFormCenter);
  SetBorderStyle(bsSizeable);
  SetClientSize(D(560), D(380));
  lstAdressesIncorrectes = Creer<TVnSkinListe>(this);
  TVnSkinListe* L = lstAdressesIncorrectes;
  L->SetName("lstAdressesIncorrectes");
  L->SetAlignWithMargins(true);
  L->Margins().Definir(D(Marge), D(Marge), D(Marge), D(Marge));
  L->SetAlign(alClient);
  L->SetParent(this);
  L->SetFixedCols(0);
  // This one title row is why the drawing code subtracts 1 from the grid row; another value would
  // shift the addresses against their rows.
  L->SetFixedRows(1);
  L->SetScrollBars(ssVertical);
  // May be called before Alimenter has created the columns; the handler returns at once in that
  // case.
  L->OnResize = TNotifyEvent(this, &TFicheAdressesIncorrectes::lstAdressesIncorrectesResize);
}

void TFicheAdressesIncorrectes::ApresCreation()
{
  TVnSkinForm::ApresCreation();
  // after the forms' own minimum
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetConstraints({D(500), D(350), 0, 0});
}

// Decodes the bytes received from the service and rebuilds the list from them. The data comes
// first because the columns draw from FInfoAffichage, then the columns, then the number of rows,
// then the widths, which need the columns to exist. An exception from the decoding goes to the
// caller before the list is touched.
void TFicheAdressesIncorrectes::Alimenter(const std::vector<uint8_t>& AOctets)
{
  FInfoAffichage.CreateCol(LireAdressesIncorrectes(AOctets));
  TVnSkinListe* L = lstAdressesIncorrectes;
  // Without this a second call would add another pair of columns beside the first.
  L->SupprimerColonnes();
  for (TypeColonneAdressesIncorrectes c : {TCAI_Adresse, TCAI_Message})
    Creer<TInfoColonneAdressesIncorrectes>()->CreateCol(L, c, &FInfoAffichage);
  L->DefinirNombreLignesEtLigneCourante(static_cast<int32_t>(FInfoAffichage.Nombre()), 1, 0);
  L->SetAvecBoutonRecherche(true);
  // The handler does nothing while the columns are missing, so the widths are worked out here,
  // once they exist.
  lstAdressesIncorrectesResize(this);
}

// Shares the width left for columns: half to the address, kept between 200 and 300, and the rest
// to the message, never under 200. At 96 DPI, 700 gives 300 and 400; 360 gives 200 and 200, which
// is 40 wider than the space available.
void TFicheAdressesIncorrectes::lstAdressesIncorrectesResize(TObject*)
{
  TVnSkinListe* L = lstAdressesIncorrectes;
  if (!L || !L->EstColonneVisible(std::string("Adresse")))
    return;
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  const int32_t LLargeur = L->GetWidth() - L->LargeurHorsColonnes();
  const int32_t LAdresse = std::clamp(LLargeur / 2, D(200), D(300));
  L->SetLargeurColonneParNom("Adresse", LAdresse);
  L->SetLargeurColonneParNom("Message", std::max(LLargeur - LAdresse, D(200)));
}

// ---- The page ---------------------------------------------------------------------------------

TFrameConfigurationEnvoiEmailServeur::TFrameConfigurationEnvoiEmailServeur(TComponent* AOwner,
                                                                           IPtr<IInformationApplication> AInformationApplication,
                                                                           IPtr<ISessionsClientsHttp> ASessionsClientsHttp,
                                                                           IPtr<IAttente> AAttente,
                                                                           IPtr<IServiceConfigurationSMTPServeur> AService, uint8_t AFlags)
    : TVnSkinFrame(AOwner),
      FInformationApplication(std::move(AInformationApplication)),
      FSessionsClientsHttp(std::move(ASessionsClientsHttp)),
      FAttente(std::move(AAttente)),
      FService(std::move(AService)),
      FFlags(AFlags),
      FNomProduit(FInformationApplication ? LibelleProduit(FInformationApplication->GetProduit()) : std::string())
{}

// Recharger writes into the controls, so they must have been created by the time it runs. It also
// calls FService without a null test: the page needs a service from its creation on.
void TFrameConfigurationEnvoiEmailServeur::AfterConstruction()
{
  TVnSkinFrame::AfterConstruction();
  Recharger();
}

// Creates the controls and their captions, through local helpers that name, place and attach them.
// No value is read from the service here; Recharger brings those in afterwards.
void TFrameConfigurationEnvoiEmailServeur::ConstruireFrame()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FrameConfigurationEnvoiEmailServeur");
  SetWidth(D(LargeurFrame));
  int LOrdre = 0;
  // Stacks a control under the previous ones. The starting top is far below the page and grows
  // with each call, 100100, then 100200, so that top alignment keeps the order of creation. It is
  // set before the alignment and the parent, which would otherwise place the control by its old
  // top. Moving a call to Empiler therefore moves the control on screen.
  const auto Empiler = [&](TControl* c, TWinControl* AParent, int AHauteur, int AGauche = Marge) {
    c->SetAlignWithMargins(true);
    c->Margins().Definir(D(AGauche), D(4), D(Marge), 0);
    // A height of 0 leaves the control as it is: the group boxes use it, since AjusterHauteur
    // sizes them to their contents.
    if (AHauteur > 0)
      c->SetHeight(D(AHauteur));
    c->SetTop(100000 + 100 * ++LOrdre);
    c->SetAlign(alTop);
    c->SetParent(AParent);
  };
  const auto Panneau = [&](const char* ANom, TWinControl* AParent, int AHauteur) {
    auto* p = Creer<TVnSkinPanel>(this);
    p->SetName(ANom);
    p->SetCaption("");
    p->SetBevelOuter(bvNone);
    Empiler(p, AParent, AHauteur);
    return p;
  };
  // The labels the page colours keep the font it gives them.
  const auto Libelle = [&](const char* ANom, TWinControl* AParent, int X, int Y, int ALargeur) {
    TVnLabel* l = Creer<TVnLabelPoliceLibre>(this);
    l->SetName(ANom);
    l->SetBounds(D(X), D(Y), D(ALargeur), D(20));
    l->SetParent(AParent);
    return l;
  };
  const auto Edition = [&](const char* ANom, TWinControl* AParent, int X, int ALargeur) {
    auto* e = Creer<TVnEdit>(this);
    e->SetName(ANom);
    e->SetBounds(D(X), 0, D(ALargeur), D(HauteurLigne));
    e->SetParent(AParent);
    return e;
  };
  const auto Bouton = [&](const char* ANom, TWinControl* AParent, int X, int Y, int ALargeur, TNotifyEvent AClic) {
    auto* b = Creer<TVnButton>(this);
    b->SetName(ANom);
    b->SetBounds(D(X), D(Y), D(ALargeur), D(HauteurBouton));
    b->SetParent(AParent);
    b->OnClick = AClic;
    return b;
  };
  // A template, so that check boxes and radio buttons share it and each caller gets back the
  // concrete type it passed in.
  const auto Case = [&]<class C>(C* c, const char* ANom, TWinControl* AParent, TNotifyEvent AClic) {
    c->SetName(ANom);
    Empiler(c, AParent, 20);
    c->OnClick = AClic;
    return c;
  };
  using T = TFrameConfigurationEnvoiEmailServeur;
  // 640 - 170 - 48 = 422. The entries start at 174, after the label and a gap of 4, and so end at
  // 596, inside the group box.
  const int LLargeurEdit = LargeurFrame - LargeurLibelle - 6 * Marge;

  VnPanelTitre1 = Creer<TVnPanelTitre>(this);
  VnPanelTitre1->SetName("VnPanelTitre1");
  Empiler(VnPanelTitre1, this, 30, 0);

  grpConfigSMTP = Creer<TVnCheckBoxGroupBox>(this);
  grpConfigSMTP->SetName("grpConfigSMTP");
  grpConfigSMTP->Padding().Definir(0, D(12), 0, D(Marge));
  // No height given: it depends on the rows that are visible, which change with the sending mode.
  Empiler(grpConfigSMTP, this, 0);
  grpConfigSMTP->SetOnCBClick(TNotifyEvent(this, &T::grpConfigSMTPCBClick));
  CBActivationNotificationEmail = Case(Creer<TVnCheckBox>(this), "CBActivationNotificationEmail", grpConfigSMTP,
                                       TNotifyEvent(this, &T::CBActivationNotificationEmailClick));
  // Replaces the height of 20 given by Case, to leave room for a caption that wraps.
  CBActivationNotificationEmail->SetHeight(D(36));
  CBActivationNotificationEmail->SetWordWrap(true);
  PanelNomExpediteur = Panneau("PanelNomExpediteur", grpConfigSMTP, HauteurLigne);
  LBNomExpediteur = Libelle("LBNomExpediteur", PanelNomExpediteur, 0, 4, LargeurLibelle);
  EditNomExpediteur = Edition("EditNomExpediteur", PanelNomExpediteur, LargeurLibelle + 4, LLargeurEdit);
  // A change refreshes the warnings at every keystroke, while leaving the entry stores and sends
  // the name. The service is thus not called for each letter.
  EditNomExpediteur->OnChange = TNotifyEvent(this, &T::EditNomExpediteurChange);
  EditNomExpediteur->OnExit = TNotifyEvent(this, &T::EditNomExpediteurExit);
  // Both radio buttons have the same parent, which makes them exclude each other, and the same
  // handler, which reads the state of this one alone.
  RBServiceVarneth = Case(Creer<TVnRadioButton>(this), "RBServiceVarneth", grpConfigSMTP, TNotifyEvent(this, &T::OnChoixModeEnvoi));
  RBPropreSMTP = Case(Creer<TVnRadioButton>(this), "RBPropreSMTP", grpConfigSMTP, TNotifyEvent(this, &T::OnChoixModeEnvoi));
  PanelPropreSMTP = Creer<TVnPanelTitre>(this);
  PanelPropreSMTP->SetName("PanelPropreSMTP");
  PanelPropreSMTP->SetNiveauTitre(TT_Secondaire);
  Empiler(PanelPropreSMTP, grpConfigSMTP, 26);
  PanelParametresSMTP = Panneau("PanelParametresSMTP", grpConfigSMTP, HauteurLigne);
  BTParametresSMTP = Creer<TVnFlatBoutonImage>(this);
  BTParametresSMTP->SetName("BTParametresSMTP");
  BTParametresSMTP->SetBounds(0, 0, D(HauteurLigne), D(HauteurLigne));
  BTParametresSMTP->SetParent(PanelParametresSMTP);
  BTParametresSMTP->OnClick = TNotifyEvent(this, &T::BTParametresSMTPClick);
  LBResumeServeurSMTP = Libelle("LBResumeServeurSMTP", PanelParametresSMTP, HauteurLigne + 6, 4, LargeurFrame - 60);
  // Has the same place as the summary label above it; MettreAJourIndicateurs shows exactly one of
  // the two.
  lblParamIncomplet = Libelle("lblParamIncomplet", PanelParametresSMTP, HauteurLigne + 6, 4, LargeurFrame - 60);
  PanelAdresseExpediteur = Panneau("PanelAdresseExpediteur", grpConfigSMTP, HauteurLigne);
  LBAdresseExpediteurSMTP = Libelle("LBAdresseExpediteurSMTP", PanelAdresseExpediteur, 0, 4, LargeurLibelle);
  EditAdresseExpediteurSMTP = Edition("EditAdresseExpediteurSMTP", PanelAdresseExpediteur, LargeurLibelle + 4, LLargeurEdit);
  EditAdresseExpediteurSMTP->OnExit = TNotifyEvent(this, &T::EditAdresseExpediteurSMTPExit);
  PanelDomaines = Panneau("PanelDomaines", grpConfigSMTP, HauteurLigne);
  LBDomainesAutorises = Libelle("LBDomainesAutorises", PanelDomaines, 0, 4, LargeurLibelle);
  EditDomainesAutorises = Edition("EditDomainesAutorises", PanelDomaines, LargeurLibelle + 4, LLargeurEdit);
  EditDomainesAutorises->OnExit = TNotifyEvent(this, &T::EditDomainesAutorisesExit);
  CBDesactivationProtectionDomaine = Case(Creer<TVnCheckBox>(this), "CBDesactivationProtectionDomaine", grpConfigSMTP,
                                          TNotifyEvent(this, &T::CBDesactivationProtectionDomaineClick));
  TVnSkinPanel* LBoutons = Panneau("PanelBoutonsEnvoi", grpConfigSMTP, HauteurBouton);
  btnAdressesIncorrectes = Bouton("btnAdressesIncorrectes", LBoutons, 0, 0, 300, TNotifyEvent(this, &T::btnAdressesIncorrectesClick));
  btnTesterEnvoi = Bouton("btnTesterEnvoi", LBoutons, LargeurFrame - 4 * Marge - 200, 0, 200, TNotifyEvent(this, &T::btnTesterEnvoiClick));
  TFont LGras = btnTesterEnvoi->GetFont();
  LGras.SetStyle({fsBold});
  btnTesterEnvoi->SetFont(LGras);
  lblParametresIncomplets = Creer<TVnLabelPoliceLibre>(this);
  lblParametresIncomplets->SetName("lblParametresIncomplets");
  lblParametresIncomplets->SetWordWrap(true);
  Empiler(lblParametresIncomplets, grpConfigSMTP, 36);

  // Builds a group with a label, a path and a browse button. The entry and the button are returned
  // through references to the page's members, the group and the label as a pair.
  const auto GroupeEmplacement = [&](const char* ANom, const char* ANomLibelle, const char* ANomEdit, const char* ANomBouton,
                                     TVnEdit*& AEdit, TVnButton*& ABouton, TNotifyEvent AClic) {
    auto* g = Creer<TVnGroupBox>(this);
    g->SetName(ANom);
    g->Padding().Definir(0, D(12), 0, D(Marge));
    Empiler(g, this, 0);
    auto* l = Creer<TVnLabel>(this);
    l->SetName(ANomLibelle);
    Empiler(l, g, 20);
    TVnSkinPanel* p = Panneau((std::string("pn") + ANomEdit).c_str(), g, HauteurBouton);
    // 640 - 90 - 48 = 502 for the path; the button starts at 640 - 90 - 40 = 510, which leaves a
    // gap of 8.
    AEdit = Edition(ANomEdit, p, 0, LargeurFrame - LargeurParcourir - 6 * Marge);
    // The path changes only through the browse button, whose handler passes it on, so the entry
    // needs no exit handler.
    AEdit->SetReadOnly(true);
    ABouton = Bouton(ANomBouton, p, LargeurFrame - LargeurParcourir - 5 * Marge, 0, LargeurParcourir, AClic);
    return std::pair{g, l};
  };
  auto [LArchivage, LLibelleArchivage] = GroupeEmplacement("grpArchivage", "lblEmplacement", "EditEmplacement", "btnParcourir",
                                                           EditEmplacement, btnParcourir, TNotifyEvent(this, &T::btnParcourirClick));
  grpArchivage = LArchivage;
  LLibelleArchivage->SetCaption(EnvoiEmailServeur_RS_RepertoireDestination.Texte());
  auto [LPrecedent, LLibellePrecedent] =
    GroupeEmplacement("grpPrecedent", "lblEmplacementMonoPrec", "EditEmplacementMonoPrec", "btnParcourirMonoPrec", EditEmplacementMonoPrec,
                      btnParcourirMonoPrec, TNotifyEvent(this, &T::btnParcourirMonoPrecClick));
  grpPrecedent = LPrecedent;
  LLibellePrecedent->SetCaption(EnvoiEmailServeur_RS_EmplacementPrecedent.Texte());
  PanelComptesPrecedents = Panneau("PanelComptesPrecedents", grpPrecedent, HauteurBouton);
  lblComptesPrecedents = Libelle("lblComptesPrecedents", PanelComptesPrecedents, 0, 6, LargeurFrame - LargeurParcourir - 6 * Marge);
  btnParcourirComptesPrecedents =
    Bouton("btnParcourirComptesPrecedents", PanelComptesPrecedents, LargeurFrame - LargeurParcourir - 5 * Marge, 0, LargeurParcourir,
           TNotifyEvent(this, &T::btnParcourirComptesPrecedentsClick));

  // The captions, with the server's product name.
  VnPanelTitre1->SetCaption(EnvoiEmailServeur_RS_Titre.Texte());
  grpConfigSMTP->SetCaption(Format(EnvoiEmailServeur_RS_Deleguer_S.Texte(), {FNomProduit}));
  // One product gets the shorter wording; without application information the usual one is used.
  const bool LCourt = FInformationApplication && FInformationApplication->GetProduit() == PVN_QX;
  CBActivationNotificationEmail->SetCaption(LCourt ? EnvoiEmailServeur_RS_NotificationsCourt.Texte()
                                                   : EnvoiEmailServeur_RS_Notifications.Texte());
  LBNomExpediteur->SetCaption(EnvoiEmailServeur_RS_NomExpediteur.Texte());
  RBServiceVarneth->SetCaption(EnvoiEmailServeur_RS_ServiceVarneth.Texte());
  RBPropreSMTP->SetCaption(EnvoiEmailServeur_RS_PropreSMTP.Texte());
  PanelPropreSMTP->SetCaption(Format(EnvoiEmailServeur_RS_ParametresSMTP_S.Texte(), {FNomProduit}));
  lblParamIncomplet->SetCaption(EnvoiEmailServeur_RS_ParamIncomplet.Texte());
  Colorer(lblParamIncomplet, CouleurAvertissementEnvoiEmail);
  lblParamIncomplet->SetVisible(false);
  BTParametresSMTP->AffecterGlyphe(GlypheReglages, clNone);
  LBAdresseExpediteurSMTP->SetCaption(EnvoiEmailServeur_RS_AdresseExpedition.Texte());
  LBDomainesAutorises->SetCaption(EnvoiEmailServeur_RS_DomainesAutorises.Texte());
  CBDesactivationProtectionDomaine->SetCaption(EnvoiEmailServeur_RS_DesactiverProtection.Texte());
  btnAdressesIncorrectes->SetCaption(EnvoiEmailServeur_RS_AdressesIncorrectes.Texte());
  lblParametresIncomplets->SetCaption(Format(EnvoiEmailServeur_RS_ParametresIncomplets_S.Texte(), {FNomProduit}));
  Colorer(lblParametresIncomplets, CouleurAvertissementEnvoiEmail);
  btnTesterEnvoi->SetCaption(EnvoiEmailServeur_RS_TesterEnvoi.Texte());
  grpArchivage->SetCaption(EnvoiEmailServeur_RS_Archivage.Texte());
  grpPrecedent->SetCaption(EnvoiEmailServeur_RS_AnneePrecedente.Texte());
  lblComptesPrecedents->SetCaption(EnvoiEmailServeur_RS_ComptesPrecedents.Texte());
  for (TVnButton* b : {btnParcourir, btnParcourirMonoPrec, btnParcourirComptesPrecedents})
    b->SetCaption(EnvoiEmailServeur_RS_Parcourir.Texte());
  VnPanelTitre1->SetVisible((FFlags & CfgAvecTitre) != 0);
  // A first state taken from the flags alone. Afficher decides again, because the archives also
  // depend on whether the server can send through the API.
  grpArchivage->SetVisible((FFlags & CfgAvecArchives) != 0);
  grpPrecedent->SetVisible((FFlags & CfgAvecArchives) != 0);
}

// The font is a copy: changing its colour has no effect until it is set back on the control.
void TFrameConfigurationEnvoiEmailServeur::Colorer(TControl* AControle, TColor ACouleur)
{
  TFont LPolice = AControle->GetFont();
  LPolice.SetColor(ACouleur);
  AControle->SetFont(LPolice);
}

// An equality, not an inclusion: Ctrl+Shift+Alt does not count.
bool TFrameConfigurationEnvoiEmailServeur::CtrlEtShiftSeuls() const { return EtatTouches() == TShiftState{ssShift, ssCtrl}; }
TWinControl* TFrameConfigurationEnvoiEmailServeur::ControleActif() const { return Screen->GetActiveControl(); }

// Reads the service again and replaces what the page holds, including changes not yet applied. It
// does nothing while the active control is an edit box, whichever form that box is on, since
// refilling would wipe out the text being typed.
void TFrameConfigurationEnvoiEmailServeur::Recharger()
{
  // the user is typing: the next refresh will do
  if (dynamic_cast<TVnEdit*>(ControleActif()))
    return;
  FConfigSmtp = FService->GetConfiguration();
  FInfos = FService->GetInfosEnvoiMailServeur();
  // What the service held at this reading. btnTesterEnvoiClick compares FInfos with it to learn
  // whether changes are still waiting to be applied.
  FInfosLues = FInfos;
  FEnvoiServeurPossibleLu = FService->GetEnvoiServeurPossible();
  // Set without its event, which would otherwise send the value back to the service and call
  // Recharger again.
  grpConfigSMTP->SetCBCheckedSansEvenement(FEnvoiServeurPossibleLu);
  const TNotifyEvent LNotif = CBActivationNotificationEmail->OnClick;
  // The handler is taken off while the box is set; in immediate mode it would write to the service
  // the value just read from it.
  CBActivationNotificationEmail->OnClick = {};
  CBActivationNotificationEmail->SetChecked(FService->GetActivationEnvoiNotifications());
  CBActivationNotificationEmail->OnClick = LNotif;
  EditEmplacement->SetText(FService->GetEmplacementArchivesBEE());
  EditEmplacementMonoPrec->SetText(FService->GetEmplacementMonofichierPrecedent());
  PanelComptesPrecedents->SetVisible(FToujoursComptesPrecedents || FService->LaBEEEstVide());
  Afficher();
}

// Carries FInfos to the controls, then sets what is visible and enabled. The group's check box is
// an input here, not an output: its state is read as it stands, which lets grpConfigSMTPCBClick
// call this after a click.
void TFrameConfigurationEnvoiEmailServeur::Afficher()
{
  // The entries are refilled from FInfos, so typed text survives this only if its exit handler has
  // stored it there.
  EditNomExpediteur->SetText(FInfos.NomExpediteurServeur);
  const bool LApiPossible = FInfos.EnvoiMailParApiPossible;
  RBServiceVarneth->SetVisible(LApiPossible);
  RBPropreSMTP->SetVisible(LApiPossible);
  btnAdressesIncorrectes->SetVisible(LApiPossible);
  // Stands in for the two radio buttons: with no choice of mode to offer, a plain title introduces
  // the SMTP settings.
  PanelPropreSMTP->SetVisible(!LApiPossible);
  // the hosted service keeps the archives itself; a server that loses it shows them again
  const bool LArchives = !LApiPossible && (FFlags & CfgAvecArchives) != 0;
  grpArchivage->SetVisible(LArchives);
  grpPrecedent->SetVisible(LArchives);
  EditAdresseExpediteurSMTP->SetText(FInfos.AdresseExpediteurServeurSmtp);
  EditDomainesAutorises->SetText(FInfos.ListeDomainesAutorises);
  const TNotifyEvent LProtection = CBDesactivationProtectionDomaine->OnClick;
  // Same precaution as in Recharger: without it, showing the value would count as a change made by
  // the user.
  CBDesactivationProtectionDomaine->OnClick = {};
  CBDesactivationProtectionDomaine->SetChecked(FInfos.DesactivationProtectionDomaineNonAutorise);
  CBDesactivationProtectionDomaine->OnClick = LProtection;
  // No click may be raised here, as OnChoixModeEnvoi calls Afficher in turn. Both buttons are set
  // explicitly, so the pair always matches FInfos.
  SetCheckedSansClic(FInfos.EnvoiMailParApi ? RBServiceVarneth : RBPropreSMTP, true);
  SetCheckedSansClic(FInfos.EnvoiMailParApi ? RBPropreSMTP : RBServiceVarneth, false);

  const bool G = grpConfigSMTP->GetCBChecked();
  for (TControl* c : std::initializer_list<TControl*>{PanelNomExpediteur, RBServiceVarneth, RBPropreSMTP, CBActivationNotificationEmail})
    c->SetEnabled(G);
  // The rejected addresses can be asked for only when the server sends through the API.
  btnAdressesIncorrectes->SetEnabled(G && FInfos.EnvoiMailParApi);
  // The SMTP rows stay visible but greyed while the API does the sending, so their values are kept
  // and can still be read.
  const bool LPartieSmtp = G && !FInfos.EnvoiMailParApi;
  for (TControl* c : std::initializer_list<TControl*>{LBAdresseExpediteurSMTP, EditAdresseExpediteurSMTP, LBDomainesAutorises,
                                                      EditDomainesAutorises, CBDesactivationProtectionDomaine, PanelParametresSMTP})
    c->SetEnabled(LPartieSmtp);
  const bool LComptes = !RecuperationComptesPrecedentsBloquee();
  for (TControl* c : std::initializer_list<TControl*>{PanelComptesPrecedents, lblComptesPrecedents, btnParcourirComptesPrecedents})
    c->SetEnabled(LComptes);
  // Done last, once the entries hold their new text, because the calculation reads the name and
  // the address from the entries themselves.
  CalculerCompletude();
  MettreAJourIndicateurs();
}

// Recomputes all the bits from scratch. The name and the address come from the entries, so the
// result follows typing; the protection and the list of domains come from FInfos, so their
// handlers must store the new value before calling this. It changes no control:
// MettreAJourIndicateurs has to follow for the result to show.
void TFrameConfigurationEnvoiEmailServeur::CalculerCompletude()
{
  FCompletude = 0;
  if (!Rogne(EditNomExpediteur->GetText()).empty())
    FCompletude |= BitNom;
  const std::string LAdresse = Rogne(EditAdresseExpediteurSMTP->GetText());
  if (!LAdresse.empty())
    FCompletude |= BitAdresse;
  if (!FConfigSmtp.ParametresIncomplets())
    FCompletude |= BitSmtp;
  // With the protection switched off the domain is accepted whatever the address; the list of
  // domains is then not consulted.
  if (FInfos.DesactivationProtectionDomaineNonAutorise ||
      DomaineExpediteurAutorise(LAdresse, FConfigSmtp.NomServeur, FInfos.ListeDomainesAutorises))
    FCompletude |= BitDomaine;
}

// Turns FCompletude into colours, labels and the state of the test button. It relies on the last
// CalculerCompletude and does not refresh the bits itself.
void TFrameConfigurationEnvoiEmailServeur::MettreAJourIndicateurs()
{
  // Hidden first, so that an unchecked group shows no complaint about settings that are not in
  // use.
  lblParametresIncomplets->SetVisible(false);
  if (!grpConfigSMTP->GetCBChecked())
    btnTesterEnvoi->SetEnabled(false);
  else {
    // Through the API the name is enough; through SMTP the address and the server settings are
    // needed too. With FCompletude at 3, name and address, the test is possible through the API
    // but not through SMTP. The domain bit is left out on purpose of this condition: it brings a
    // warning and never blocks the test.
    const bool LPret = (FCompletude & BitNom) && (FInfos.EnvoiMailParApi || ((FCompletude & BitAdresse) && (FCompletude & BitSmtp)));
    btnTesterEnvoi->SetEnabled(LPret);
    lblParametresIncomplets->SetVisible(!LPret);
  }
  Colorer(LBNomExpediteur, (FCompletude & BitNom) ? clWindowText : CouleurAvertissementEnvoiEmail);
  const bool LSmtp = (FCompletude & BitSmtp) != 0;
  LBResumeServeurSMTP->SetCaption(LSmtp ? FConfigSmtp.Adresse() : std::string());
  LBResumeServeurSMTP->SetVisible(LSmtp);
  lblParamIncomplet->SetVisible(!LSmtp);
  // The label asks for an address that is both present and accepted, while the entry's own colour
  // further down follows the domain alone.
  const bool LAdresseOk = (FCompletude & BitAdresse) && (FCompletude & BitDomaine);
  Colorer(LBAdresseExpediteurSMTP, LAdresseOk ? clWindowText : CouleurAvertissementEnvoiEmail);
  const bool LConseil = !(FCompletude & BitDomaine);
  const std::string LHint = LConseil ? EnvoiEmailServeur_RS_ConseilDomaine.Texte() : std::string();
  for (TControl* c : std::initializer_list<TControl*>{LBAdresseExpediteurSMTP, EditAdresseExpediteurSMTP}) {
    c->SetHint(LHint);
    c->SetShowHint(LConseil);
  }
  Colorer(EditAdresseExpediteurSMTP, LConseil ? CouleurAvertissementEnvoiEmail : clWindowText);
  // Needed here because labels have just been shown or hidden, which changes the height of the
  // group.
  AjusterHauteur();
}

// Works from the inside out: the groups take the height of their contents first, then they are put
// in order, and the bottom of the last gives the height of the page.
void TFrameConfigurationEnvoiEmailServeur::AjusterHauteur()
{
  for (TWinControl* c : std::initializer_list<TWinControl*>{grpConfigSMTP, grpArchivage, grpPrecedent}) {
    AjusterHauteurAuContenu(c, true);
  }
  const int LBas = OrdonnerControlesAlignes({VnPanelTitre1, grpConfigSMTP, grpArchivage, grpPrecedent});
  Realign();
  // A page that fills its parent gets its height from the parent; setting one here would work
  // against the alignment.
  if (GetAlign() != alClient)
    SetHeight(LBas + ::AdapterAuDPI(Marge, GetCurrentPPI()));
}

// ---- Changes ------------------------------------------------------------------------------------

void TFrameConfigurationEnvoiEmailServeur::grpConfigSMTPCBClick(TObject*)
{
  // In immediate mode the service is written first and then read again, so the page shows what the
  // server now holds. Otherwise the new state stays in the check box until AppliquerModifications
  // sends it.
  if (FFlags & CfgEnvoiImmediat) {
    FService->SetEnvoiServeurPossible(grpConfigSMTP->GetCBChecked());
    Recharger();
  } else
    Afficher();
}

void TFrameConfigurationEnvoiEmailServeur::CBActivationNotificationEmailClick(TObject*)
{
  // Nothing to keep aside in the other mode: AppliquerModifications reads the check box itself.
  if (FFlags & CfgEnvoiImmediat)
    FService->SetActivationEnvoiNotifications(CBActivationNotificationEmail->GetChecked());
}

void TFrameConfigurationEnvoiEmailServeur::OnChoixModeEnvoi(TObject*)
{
  const bool LApi = RBServiceVarneth->GetChecked();
  // The service comes before FInfos, here and in the handlers below: if the call throws, the
  // page's record keeps the former value.
  if (FFlags & CfgEnvoiImmediat)
    FService->SetEnvoiServeurParApi(LApi);
  FInfos.EnvoiMailParApi = LApi;
  // The whole page is refreshed and not just the warnings, because the mode decides which rows are
  // enabled.
  Afficher();
}

// Refreshes the warnings while the user types. FInfos and the service are left alone until the
// entry is left.
void TFrameConfigurationEnvoiEmailServeur::EditNomExpediteurChange(TObject*)
{
  CalculerCompletude();
  MettreAJourIndicateurs();
}

// Stores the trimmed name when the entry loses the focus. In immediate mode it is sent on every
// exit, changed or not.
void TFrameConfigurationEnvoiEmailServeur::EditNomExpediteurExit(TObject*)
{
  const std::string LNom = Rogne(EditNomExpediteur->GetText());
  if (FFlags & CfgEnvoiImmediat)
    FService->SetNomExpediteurEnvoiMailServeur(LNom);
  FInfos.NomExpediteurServeur = LNom;
  CalculerCompletude();
  MettreAJourIndicateurs();
}

void TFrameConfigurationEnvoiEmailServeur::EditAdresseExpediteurSMTPExit(TObject*)
{
  const std::string LAdresse = Rogne(EditAdresseExpediteurSMTP->GetText());
  if (FFlags & CfgEnvoiImmediat)
    FService->SetAdresseExpediteurSmtpEnvoiMailServeur(LAdresse);
  FInfos.AdresseExpediteurServeurSmtp = LAdresse;
  // The address has a bearing on two bits, its own and the domain's, so everything is recomputed.
  CalculerCompletude();
  MettreAJourIndicateurs();
}

void TFrameConfigurationEnvoiEmailServeur::EditDomainesAutorisesExit(TObject*)
{
  // Kept as one piece of text, trimmed at its ends only; a new list can clear or raise the warning
  // on an address that has not changed.
  const std::string LDomaines = Rogne(EditDomainesAutorises->GetText());
  if (FFlags & CfgEnvoiImmediat)
    FService->SetListeDomainesAutorises(LDomaines);
  FInfos.ListeDomainesAutorises = LDomaines;
  CalculerCompletude();
  MettreAJourIndicateurs();
}

void TFrameConfigurationEnvoiEmailServeur::CBDesactivationProtectionDomaineClick(TObject*)
{
  const bool LDesactiver = CBDesactivationProtectionDomaine->GetChecked();
  if (FFlags & CfgEnvoiImmediat)
    FService->SetDesactivationProtectionDomainesNonAutorises(LDesactiver);
  FInfos.DesactivationProtectionDomaineNonAutorise = LDesactiver;
  // Must come after the line above, since the calculation reads the protection from FInfos and not
  // from the check box.
  CalculerCompletude();
  MettreAJourIndicateurs();
}

// Sends everything held back when the page is not in immediate mode. The texts come from FInfos,
// which the exit handlers fill, so an entry still being edited must lose the focus first. The SMTP
// settings are absent because BTParametresSMTPClick writes them itself, in both modes.
void TFrameConfigurationEnvoiEmailServeur::AppliquerModifications()
{
  FService->SetEnvoiServeurPossible(grpConfigSMTP->GetCBChecked());
  FService->SetNomExpediteurEnvoiMailServeur(FInfos.NomExpediteurServeur);
  FService->SetEnvoiServeurParApi(FInfos.EnvoiMailParApi);
  FService->SetAdresseExpediteurSmtpEnvoiMailServeur(FInfos.AdresseExpediteurServeurSmtp);
  FService->SetListeDomainesAutorises(FInfos.ListeDomainesAutorises);
  FService->SetDesactivationProtectionDomainesNonAutorises(FInfos.DesactivationProtectionDomaineNonAutorise);
  FService->SetActivationEnvoiNotifications(CBActivationNotificationEmail->GetChecked());
  // A hidden group is skipped, so the service keeps its own location when the page does not offer
  // it.
  if (grpArchivage->GetVisible())
    FService->SetEmplacementArchivesBEE(EditEmplacement->GetText());
  if (grpPrecedent->GetVisible())
    FService->SetEmplacementMonofichierPrecedent(EditEmplacementMonoPrec->GetText());
}

// Builds a full set of parameters around the SMTP settings held by the page: defaults, plus one
// sender with the server's name and an empty address. BTParametresSMTPClick opens the settings
// dialog on it.
TypeParametresSmtp TFrameConfigurationEnvoiEmailServeur::ParametresTest() const
{
  TypeParametresSmtp P = ParametresSmtpParDefaut;
  P.ConfigSmtp = FConfigSmtp;
  TypeInfoExpediteurSmtp LCompte = InfoExpediteurSmtpParDefaut;
  LCompte.NomEtAdresse = TypeNomEtAdresseEMail::Create(FInfos.NomExpediteurServeur, "");
  P.ComptesExpediteur.AjouterInfoExpediteur(LCompte);
  return P;
}

int TFrameConfigurationEnvoiEmailServeur::MontrerConfigurationSmtp(TFicheConfigurationSmtp& AFiche) { return AFiche.ShowModal(); }

// Edits the SMTP settings without losing a change made meanwhile by someone else. Say the dialog
// opened on A and the user validates B. If the service still holds A, B is written; if it already
// holds B, nothing is; if it holds C, the user is asked, and on refusal the page keeps C.
void TFrameConfigurationEnvoiEmailServeur::BTParametresSMTPClick(TObject*)
{
  const TypeParametresSmtp LOuverts = ParametresTest();
  TObjetPossede<TFicheConfigurationSmtp> LFiche(Creer<TFicheConfigurationSmtp>(
    ParentForm(), FInformationApplication, FSessionsClientsHttp, FAttente, nullptr, LOuverts, (FFlags & CfgAnciennesVersionsTLS) != 0));
  if (MontrerConfigurationSmtp(*LFiche) != mrOk)
    return;
  const TypeConfigSmtp LNouvelle = LFiche->ConfigSmtpValidee();
  // Validating without a change writes nothing and asks nothing, even if the service has moved on
  // since.
  if (LNouvelle.Equals(LOuverts.ConfigSmtp))
    return;
  // Read again just before writing, as the dialog may have stayed open for a long time. From here
  // on the page shows the service's current settings, whichever way the question is answered.
  FConfigSmtp = FService->GetConfiguration();
  if (!LNouvelle.Equals(FConfigSmtp)) {
    // another administrator's change is overwritten only when asked
    if (FConfigSmtp.Equals(LOuverts.ConfigSmtp) || DemanderConfirmation(EnvoiEmailServeur_RS_ModifieeParAutre.Texte(), "") == mrYes) {
      FService->SetConfiguration(LNouvelle);
      // After the call, so that a refused write leaves the page with what the service really
      // holds.
      FConfigSmtp = LNouvelle;
    }
  }
  CalculerCompletude();
  MettreAJourIndicateurs();
}

// ---- Test send ----------------------------------------------------------------------------------

int TFrameConfigurationEnvoiEmailServeur::MontrerSaisieAdresse(TVnBoiteDeDialogueGenerale& ABoite, TFrameSaisieAdresseEMail& AFrame)
{
  return ABoite.ShowModal();
}

// Shows the dialog until the address is well formed or the user gives up. AAdresse is overwritten
// at each attempt and may hold a refused text when the result is false, so it is to be used only
// on true.
bool TFrameConfigurationEnvoiEmailServeur::DemanderAdresseTest(std::string& AAdresse)
{
  // The order of these locals matters. They are destroyed in reverse: LReprise first detaches the
  // frame, then the dialog goes, then the frame itself. Declared otherwise, the dialog could free
  // a frame that this function also frees.
  TObjetPossede<TFrameSaisieAdresseEMail> LFrame(Creer<TFrameSaisieAdresseEMail>(nullptr));
  TObjetPossede<TVnBoiteDeDialogueGenerale> LBoite(CreerBoiteSaisieAdresseEMail(ParentForm(), LFrame.get()));
  // the entry is ours: taken back before the dialog frees its children
  struct TReprise
  {
    TFrameSaisieAdresseEMail* F;
    ~TReprise() { F->SetParent(nullptr); }
  } LReprise{LFrame.get()};
  for (;;) {
    if (MontrerSaisieAdresse(*LBoite, *LFrame) != mrOk)
      return false;
    AAdresse = Rogne(LFrame->edtSaisieAdresse->GetText());
    if (TOutilsAdresseMail::EstCorrectementFormee(AAdresse))
      return true;
    LFrame->MarquerRefusee();
  }
}

IPtr<IProgression> TFrameConfigurationEnvoiEmailServeur::CreerProgression() { return CreerProgressionPatience({}, ""); }

void TFrameConfigurationEnvoiEmailServeur::OuvrirFichierTrace(const std::string& ANomFichier)
{
  // a desktop without a viewer leaves the file where it is
  (void)LancerViaShell(ANomFichier, {}, "", "open", false, SW_SHOWNORMAL, false);
}

// Runs a test send: applies the waiting changes if need be, asks for an address, starts the send,
// waits for the answer and shows it. The service is given just the address and the callback, so
// what is tested is the configuration it holds, not the one on screen.
void TFrameConfigurationEnvoiEmailServeur::btnTesterEnvoiClick(TObject*)
{
  // Read before anything else, since the user will have let go of the keys by the time the dialogs
  // close.
  const bool LTrace = CtrlEtShiftSeuls();
  TypeParametresSmtp LParametres = ParametresTest();
  // The server can only test what it has received. In deferred mode a difference from the last
  // reading must therefore be applied first, and refusing that cancels the test.
  if (!(FFlags & CfgEnvoiImmediat) && (!FInfos.Equals(FInfosLues) || grpConfigSMTP->GetCBChecked() != FEnvoiServeurPossibleLu)) {
    if (DemanderConfirmation(EnvoiEmailServeur_RS_ValiderAvantTest.Texte(), "") != mrYes)
      return;
    AppliquerModifications();
    // The new reference, so that a second test with nothing changed does not ask again.
    FInfosLues = FInfos;
    FEnvoiServeurPossibleLu = grpConfigSMTP->GetCBChecked();
  }
  std::string LAdresse;
  if (!DemanderAdresseTest(LAdresse))
    return;
  LParametres.ComptesExpediteur.InfoExpediteurs.back().NomEtAdresse.Adresse = LAdresse;
  IPtr<IProgression> LProgression = CreerProgression();
  LProgression->Afficher();
  // Created just before the send because its deadline runs from its construction, and after the
  // address dialog, so that the time spent typing does not count.
  IPtr<TConditionFinDAttenteTestSMTP> LCondition(Creer<TConditionFinDAttenteTestSMTP>(FAttente));
  IPtr<IResultat> LResultat;
  bool LLeve = false;
  try {
    FService->Tester(LAdresse, IPtr<ICallbackEMail>(static_cast<ICallbackEMail*>(LCondition.get())));
  } catch (const Exception& E) {
    // The send could not be started, so no answer will come: the message becomes the result, and
    // both the wait and the trace are skipped.
    LResultat = ErreurDe(E.Message);
    LLeve = true;
  }
  if (!LLeve) {
    LCondition->Attendre();
    LResultat = LCondition->GetResultat();
  }
  const std::string LTitre =
    LResultat->EstErreur() ? EnvoiEmailServeur_RS_EchecConnexion.Texte() : EnvoiEmailServeur_RS_ConnexionEtablie.Texte();
  // Taken away before the result appears, so the two windows are not on screen together.
  LProgression->Masquer();
  (void)AfficherResultat(LResultat, LTitre, false, true, emDefaut);
  // A trace needs the keys held at the click and a send that did start. After a timeout the file
  // is still written, with an empty dialogue.
  if (LTrace && !LLeve) {
    const std::string LChemin = CheminTraceTestConfigurationEmailServeur();
    // the server's dialogue names the accounts: the user's eyes only
    const int LDescripteur = ::open(LChemin.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    if (LDescripteur >= 0) {
      (void)::fchmod(LDescripteur, 0600);
      ::close(LDescripteur);
    }
    {
      // The tracer lives in a block of its own, so it is destroyed before the file is opened for
      // display.
      TObjetPossede<TTraceurTexte> LTraceur(Creer<TTraceurTexte>(LChemin));
      LTraceur->SetAvecDateEtHeure(false);
      // Empties what the previous test left, as the file name never changes.
      LTraceur->Effacer();
      LTraceur->TracerChaine(LCondition->GetTrace());
    }
    OuvrirFichierTrace(LChemin);
  }
}

// ---- Rejected addresses, folders and previous accounts -----------------------------------------

void TFrameConfigurationEnvoiEmailServeur::MontrerAdressesIncorrectes(TFicheAdressesIncorrectes& AFiche) { (void)AFiche.ShowModal(); }

// Fetches the rejected addresses and shows them, or a congratulation when there are none. The
// progress window is hidden on every way out, before a message, a dialog or an exception reaches
// the user.
void TFrameConfigurationEnvoiEmailServeur::btnAdressesIncorrectesClick(TObject*)
{
  IPtr<IProgression> LProgression = CreerProgression();
  LProgression->Afficher();
  std::vector<uint8_t> LOctets;
  try {
    LOctets = FService->GetAdressesIncorrectes();
  } catch (...) {
    LProgression->Masquer();
    // Thrown again so that the usual error handling still sees it; this block exists just to hide
    // the progress.
    throw;
  }
  if (LOctets.empty()) {
    LProgression->Masquer();
    (void)AfficherMessageSimple(true, EnvoiEmailServeur_RS_Felicitations.Texte(), "", gmAvertissement, BoutonsMessageDepuisValeur(8),
                                nullptr, true, true, emDefaut, {});
    return;
  }
  TObjetPossede<TFicheAdressesIncorrectes> LFiche(Creer<TFicheAdressesIncorrectes>(ParentForm()));
  try {
    // Decodes the bytes, which can fail, hence the same protection as for the call to the service.
    LFiche->Alimenter(LOctets);
  } catch (...) {
    LProgression->Masquer();
    throw;
  }
  LProgression->Masquer();
  MontrerAdressesIncorrectes(*LFiche);
}

void TFrameConfigurationEnvoiEmailServeur::btnParcourirClick(TObject*)
{
  // The search starts from the folder now shown. If the user cancels, or no folder chooser has
  // been provided, the page is left as it was.
  std::string LDossier = EditEmplacement->GetText();
  if (!FChoixRepertoire || !FChoixRepertoire->ChoisirRepertoire(LDossier, false, EnvoiEmailServeur_RS_RechercherDossier.Texte(), ""))
    return;
  EditEmplacement->SetText(LDossier);
  if (FFlags & CfgEnvoiImmediat)
    FService->SetEmplacementArchivesBEE(LDossier);
}

void TFrameConfigurationEnvoiEmailServeur::btnParcourirMonoPrecClick(TObject*)
{
  std::string LFichier;
  if (!FChoixFichier ||
      !FChoixFichier->ChoisirFichier(LFichier, false, EnvoiEmailServeur_RS_RechercherFichier.Texte(), "",
                                     EditEmplacementMonoPrec->GetText(), "bee", TypeDefinitionsFiltre({{"BEE", ".bee"}}, false), false))
    return;
  // The user picks a file but its folder is what is kept: "/srv/archives/a.bee" gives
  // "/srv/archives", and a name without a slash gives an empty text.
  const size_t LBarre = LFichier.find_last_of('/');
  const std::string LDossier = LBarre == std::string::npos ? std::string() : LFichier.substr(0, LBarre);
  EditEmplacementMonoPrec->SetText(LDossier);
  if (FFlags & CfgEnvoiImmediat)
    FService->SetEmplacementMonofichierPrecedent(LDossier);
}

void TFrameConfigurationEnvoiEmailServeur::btnParcourirComptesPrecedentsClick(TObject*)
{
  std::string LFichier;
  if (!FChoixFichier ||
      !FChoixFichier->ChoisirFichier(LFichier, false, EnvoiEmailServeur_RS_RechercherFichier.Texte(), "", "", "archbee",
                                     TypeDefinitionsFiltre({{"archive", ".archbee"}}, false), false))
    return;
  // The question is asked only when the base already has contents; an empty one is filled straight
  // away.
  if (!FService->LaBEEEstVide() && DemanderConfirmation(EnvoiEmailServeur_RS_BaseNonVide.Texte(), "") != mrYes)
    return;
  // Takes effect at once in both modes; AppliquerModifications has no part in it.
  FService->InitialiserBEE(LFichier);
}
