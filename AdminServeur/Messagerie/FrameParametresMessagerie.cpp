/*
 * Edits the SMTP settings of the mail service, in a frame that a host can embed or in a modal
 * dialog wrapped around that frame. The frame's FParametresSmtp.ConfigSmtp is the working copy:
 * AfficherConfigSmtp copies it to the controls and LireConfigSmtp reads them back, so an action
 * that needs what was typed reads first. MajVisibilite then derives from the controls what is
 * enabled, shown and how tall the frame is. A query runs the working copy in a client thread while
 * the frame waits, reports through a callback and, unless interrupted, displays the configuration
 * the thread ends with. OAuth settings have no control here: a separate form edits them and they
 * are written straight into the working copy. The dialog adds server profiles and the closing
 * buttons, and its caller collects the result with ConfigSmtpValidee.
 */
#include "AdminServeur/Messagerie/FrameParametresMessagerie.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "AdminServeur/Messagerie/FicheConfigOAuthSmtp.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/HauteurAuContenu.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditMask.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Messagerie/ImplMethodeEnvoiEMailSmtpAsync.h"
#include "CommunProduits/Messagerie/ThreadClientSmtp.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Objet.h"

namespace
{
// At 96 DPI.
constexpr int LargeurFrame = 560;
constexpr int Marge = 8;
constexpr int HauteurLigne = 24;
constexpr int HauteurBouton = 28;
constexpr int RetraitPanneau = 24;
// Slider limits in seconds, while the configuration stores milliseconds. A stored 5000 ms is shown
// as 10 s, and the next LireConfigSmtp writes it back as 10000.
constexpr int TimeOutMinS = 10;
constexpr int TimeOutMaxS = 60;
constexpr TypeCodeChar GlypheReglages = 0xF013;
// At most this long between two looks at the wait form's Interrompre.
constexpr int64_t DelaiVerificationInterruption = 100;

// Single shared instance, built on first use, so it does not depend on the initialisation order of
// other globals.
TypeHotesMessagerie& HotesCourants()
{
  // The list feeds the examples in the server label. The last value is the host for which the
  // application password hint appears.
  static TypeHotesMessagerie LHotes{{"smtp.gmail.com", "smtp.office365.com", "smtp.orange.fr", "smtp.free.fr"}, "smtp.gmail.com"};
  return LHotes;
}

// A secret that never received a value reads as empty.
// Host names are compared as the resolver does: ASCII letters without case.
bool MemeHote(std::string_view A, std::string_view B)
{
  // Sizes are compared first because this form of std::equal takes no end for B and would read
  // past it. "SMTP.Gmail.com" matches "smtp.gmail.com"; a trailing dot makes the names differ.
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string EnClair(const TypeValeurOffusquee& AValeur)
{
  // The stored value is tested before decoding, so ValeurEnClair is not called on a value that was
  // never set.
  return AValeur.ValeurOffusquee.empty() ? std::string() : AValeur.ValeurEnClair();
}

// The session's reports executed while the frame waits, and the wait form's Interrompre
// handed to the session.
class TConditionInterrogation : public TObjetInterfacable, public IConditionFinDAttente
{
  VN_CLASSE(TConditionInterrogation, TObjetInterfacable, IConditionFinDAttente)
public:
  TConditionInterrogation(TThreadClientSmtp* AThread, IPtr<ICallBackClientSmtp> ACallBack, IPtr<IProgression> AProgression)
      : FThread(AThread),
        FProgression(std::move(AProgression)),
        FCondition(Creer<TConditionAttenteThreadClientSmtp>(AThread, std::move(ACallBack)))
  {}
  // Evaluated repeatedly by the wait, so it has to stay quick and bear being called again after an
  // interruption.
  bool EstFinie(bool AArretApplication, bool AAvantBlocage) override
  {
    // The progress form may go on reporting the interruption at later passes; testing the thread's
    // own flag keeps the request from being sent twice.
    if (FProgression->Interruption() && !FThread->GetInterruptionDemandee())
      FThread->DemanderInterruption(FrameParametresMessagerie_RS_InterrogationInterrompue.Texte());
    // An interruption does not end the wait by itself. The inner condition still decides, which
    // leaves the session time to react to the request.
    return FCondition->EstFinie(AArretApplication, AAvantBlocage);
  }

private:
  TThreadClientSmtp* FThread;  // weak: the frame frees it after the wait
  IPtr<IProgression> FProgression;
  IPtr<IConditionFinDAttente> FCondition;
};
}  // namespace

const TypeHotesMessagerie& HotesMessagerie() { return HotesCourants(); }
// Assigns into the same object, so references obtained from HotesMessagerie stay valid but see new
// contents. An open frame keeps the examples it read at creation, whereas the application password
// host is read again at each MajVisibilite.
void DefinirHotesMessagerie(const TypeHotesMessagerie& AHotes) { HotesCourants() = AHotes; }

// Fixed name: a traced query replaces the trace of the previous one.
std::string CheminTraceInterrogateurServeur() { return DossierExecutionUtilisateur() + "/InterrogateurServeur.log"; }

// ---- The query's callback -----------------------------------------------------------------

TCallBackClientSmtpInterrogateurServeur::TCallBackClientSmtpInterrogateurServeur(const std::string& ANomFichierTrace)
    : FNomFichier(ANomFichierTrace)
{
  // An empty name means a query without trace: no file is touched, and the methods below test
  // FTraceur before using it.
  if (FNomFichier.empty())
    return;
  // The trace holds the server's replies and the account's name: the user's eyes only, even
  // when a wider file of that name was left there.
  const int LDescripteur = ::open(FNomFichier.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
  // The mode given to open counts only when the file is created, so fchmod narrows one that
  // already existed. This comes before the tracer is created, hence before the first line is
  // written. O_NONBLOCK keeps open from hanging if a FIFO bears that name.
  if (LDescripteur >= 0) {
    (void)::fchmod(LDescripteur, 0600);
    ::close(LDescripteur);
  }
  // The tracer works from the file name; the descriptor above served only to create the file and
  // set its rights, and is already closed.
  FTraceur = Creer<TTraceurTexte>(FNomFichier);
  FTraceur->Effacer();
}

TCallBackClientSmtpInterrogateurServeur::~TCallBackClientSmtpInterrogateurServeur()
{
  // Reached with a live tracer when FinInterrogation was not run; otherwise that method has
  // already freed it and reset the pointer.
  if (FTraceur)
    FTraceur->Free();
}

void TCallBackClientSmtpInterrogateurServeur::TraiterTrace(const std::string& ATrace)
{
  if (FTraceur)
    FTraceur->TracerChaine(ATrace);
}

// Errors go to the trace and are also kept, because an empty FErreurs is what FinInterrogation
// takes as success. btnInterrogerClick sends caught exceptions through here too.
void TCallBackClientSmtpInterrogateurServeur::TraiterErreur(const std::string& AErreur)
{
  if (FTraceur)
    FTraceur->TracerChaine(AErreur);
  FErreurs.push_back(AErreur);
}

// Closes the query: one message for the whole session, then the trace if there is one. To be
// called after the last report, since the tracer is gone afterwards.
void TCallBackClientSmtpInterrogateurServeur::FinInterrogation()
{
  if (!FErreurs.empty()) {
    std::string LTexte;
    // One error per line, with the separator placed before each line but the first: "a" and "b"
    // give "a\r\nb".
    for (const std::string& LLigne : FErreurs)
      LTexte += (LTexte.empty() ? "" : "\r\n") + LLigne;
    AfficherInformation(LTexte, "");
  } else
    AfficherAvertissement(FrameParametresMessagerie_RS_CommunicationEtablie.Texte());
  // The tracer is released before the viewer is started, so the file is no longer being written
  // when it opens. Resetting the pointer prevents a second Free in the destructor.
  if (FTraceur) {
    FTraceur->Free();
    FTraceur = nullptr;
    OuvrirFichierTrace(FNomFichier);
  }
}

void TCallBackClientSmtpInterrogateurServeur::OuvrirFichierTrace(const std::string& ANomFichier)
{
  // a desktop without a viewer leaves the file where it is
  (void)LancerViaShell(ANomFichier, {}, "", "open", false, SW_SHOWNORMAL, false);
}

// ---- The frame ------------------------------------------------------------------------------

TFrameParametresMessagerie::TFrameParametresMessagerie(TComponent* AOwner, IPtr<IInformationApplication> AInformationApplication,
                                                       IPtr<ISessionsClientsHttp> ASessionsClientsHttp, IPtr<IAttente> AAttente,
                                                       const TypeParametresSmtp& AParametresSmtp, bool AAvecAnciennesVersionsTLS)
    : TVnSkinFrame(AOwner),
      FInformationApplication(std::move(AInformationApplication)),
      FSessionsClientsHttp(std::move(ASessionsClientsHttp)),
      FAttente(std::move(AAttente)),
      FParametresSmtp(AParametresSmtp),
      FAvecAnciennesVersionsTLS(AAvecAnciennesVersionsTLS),
      FLoginParDefaut(AParametresSmtp.GetInfoExpediteur().NomEtAdresse.Adresse)
{
  // The handler fills controls that ConstruireFrame creates, so the event has to fire after the
  // frame is built.
  OnCreate = TFrameEvent(this, &TFrameParametresMessagerie::VnSkinFrameCreate);
}

// Creates the controls without texts or values; VnSkinFrameCreate supplies both. The frame owns
// the controls, while the parent passed to the helpers only decides where they appear.
void TFrameParametresMessagerie::ConstruireFrame()
{
  // Sizes are written for 96 DPI and scaled here: at 144 DPI the width of 560 becomes 840.
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FrameParametresMessagerie");
  SetWidth(D(LargeurFrame));
  const TNotifyEvent LMajVisibilite(this, &TFrameParametresMessagerie::MajVisibilite);

  // Each control is placed below the previous ones before it aligns on top: the order of
  // creation is the order on screen.
  int LOrdre = 0;
  // AHauteur 0 leaves the height alone: labels size themselves, and AjusterHauteur later sizes
  // panels and groups from their contents.
  const auto Empiler = [&](TControl* c, TWinControl* AParent, int AHauteur, int AGauche = Marge) {
    c->SetAlignWithMargins(true);
    c->Margins().Definir(D(AGauche), D(4), D(Marge), 0);
    if (AHauteur > 0)
      c->SetHeight(D(AHauteur));
    // The starting position lies far below any real content and grows with each call: 100100, then
    // 100200. The counter is shared by all parents, which does no harm since only the order among
    // siblings matters.
    c->SetTop(100000 + 100 * ++LOrdre);
    c->SetAlign(alTop);
    c->SetParent(AParent);
  };
  const auto Groupe = [&](const char* ANom, TWinControl* AParent) {
    auto* g = Creer<TVnGroupBox>(this);
    g->SetName(ANom);
    g->Padding().Definir(0, 0, 0, D(Marge));
    Empiler(g, AParent, 0);
    return g;
  };
  // Borderless container, used to indent dependent options, to hide them together, or to hold
  // controls side by side where direct stacking would put them one under the other.
  const auto Panneau = [&](const char* ANom, TWinControl* AParent, int AGauche) {
    auto* p = Creer<TVnSkinPanel>(this);
    p->SetName(ANom);
    p->SetCaption("");
    p->SetBevelOuter(bvNone);
    Empiler(p, AParent, 0, AGauche);
    return p;
  };
  const auto Libelle = [&](const char* ANom, TWinControl* AParent) {
    auto* l = Creer<TVnLabel>(this);
    l->SetName(ANom);
    l->SetAutoSize(true);
    l->SetWordWrap(true);
    Empiler(l, AParent, 0);
    return l;
  };
  // Templated on the control type so that the result can be assigned to a member of the concrete
  // class without a cast.
  const auto Edition = [&]<class E>(E* e, const char* ANom, TWinControl* AParent) {
    e->SetName(ANom);
    Empiler(e, AParent, HauteurLigne);
    return e;
  };
  // Check boxes and radio buttons made here all recompute visibility when clicked, so a new option
  // that shows or hides a panel needs no handler of its own.
  const auto Case = [&]<class C>(C* c, const char* ANom, TWinControl* AParent, int AGauche = Marge) {
    c->SetName(ANom);
    Empiler(c, AParent, 20, AGauche);
    c->OnClick = LMajVisibilite;
    return c;
  };

  gbServeurSmtp = Groupe("gbServeurSmtp", this);
  lbServeurSmtp = Libelle("lbServeurSmtp", gbServeurSmtp);
  EditSmtp = Edition(Creer<TVnEdit>(this), "EditSmtp", gbServeurSmtp);
  EditSmtp->OnChange = LMajVisibilite;
  lbPortTcp = Libelle("lbPortTcp", gbServeurSmtp);
  FLignePort = Panneau("pnPortSmtp", gbServeurSmtp, Marge);
  EditPortSmtp = Creer<TVnNumericEdit>(this);
  EditPortSmtp->SetName("EditPortSmtp");
  EditPortSmtp->SetMinValue(1);
  EditPortSmtp->SetMaxValue(65535);
  EditPortSmtp->SetIncrement(1);
  EditPortSmtp->SetLargeIncrement(10);
  // Provisional value: AfficherConfigSmtp replaces it with the configured port.
  EditPortSmtp->SetValue(PortSmtpParDefaut);
  EditPortSmtp->SetBounds(0, 0, D(90), D(HauteurLigne));
  EditPortSmtp->SetParent(FLignePort);
  btnInterroger = Creer<TVnButton>(this);
  btnInterroger->SetName("btnInterroger");
  // Left edge at 560 - 16 - 240 - 8 = 296 before scaling. The right anchor then keeps the button
  // at that distance from the right edge when the panel widens.
  btnInterroger->SetBounds(D(LargeurFrame - 2 * Marge - 240 - 8), 0, D(240), D(HauteurBouton));
  btnInterroger->SetAnchors({akTop, akRight});
  btnInterroger->SetParent(FLignePort);
  btnInterroger->OnClick = TNotifyEvent(this, &TFrameParametresMessagerie::btnInterrogerClick);

  gbConfig = Groupe("gbConfig", this);
  lbNomClient = Libelle("lbNomClient", gbConfig);
  EditNomClient = Edition(Creer<TVnEdit>(this), "EditNomClient", gbConfig);
  FLigneTimeout = Panneau("pnTimeout", gbConfig, Marge);
  LabelTimeout = Creer<TVnLabel>(this);
  LabelTimeout->SetName("LabelTimeout");
  LabelTimeout->SetBounds(0, D(6), D(170), D(20));
  LabelTimeout->SetParent(FLigneTimeout);
  RegletteTimeout = Creer<TVnTrackBar>(this);
  RegletteTimeout->SetName("RegletteTimeout");
  // Position, minimum, maximum: the slider starts at 10 s and runs from 10 to 60.
  RegletteTimeout->SetParams(TimeOutMinS, TimeOutMinS, TimeOutMaxS);
  RegletteTimeout->SetPageSize(5);
  RegletteTimeout->SetBounds(D(175), 0, D(240), D(32));
  RegletteTimeout->SetParent(FLigneTimeout);
  RegletteTimeout->OnChange = TNotifyEvent(this, &TFrameParametresMessagerie::MettreAJourLabelValeurTimeout);
  LabelValeurTimeout = Creer<TVnLabel>(this);
  LabelValeurTimeout->SetName("LabelValeurTimeout");
  LabelValeurTimeout->SetBounds(D(425), D(6), D(110), D(20));
  LabelValeurTimeout->SetParent(FLigneTimeout);

  cbChiffrement = Case(Creer<TVnCheckBox>(this), "cbChiffrement", gbConfig);
  pnChiffrement = Panneau("pnChiffrement", gbConfig, RetraitPanneau);
  // Radio buttons exclude each other within one parent. The TLS pair lives in pnChiffrement and
  // the authentication pair in pnAuthentification, so the two choices stay independent.
  rbTLSExplicite = Case(Creer<TVnRadioButton>(this), "rbTLSExplicite", pnChiffrement, 0);
  rbTLSImplicite = Case(Creer<TVnRadioButton>(this), "rbTLSImplicite", pnChiffrement, 0);
  cbAccepterAnciennesVersionsTLS = Case(Creer<TVnCheckBox>(this), "cbAccepterAnciennesVersionsTLS", pnChiffrement, 0);

  CheckBoxRequiertAuthentification = Case(Creer<TVnCheckBox>(this), "CheckBoxRequiertAuthentification", gbConfig);
  pnAuthentification = Panneau("pnAuthentification", gbConfig, RetraitPanneau);
  FLigneLogin = Panneau("pnLogin", pnAuthentification, 0);
  LabelNomCompteSMTP = Creer<TVnLabel>(this);
  LabelNomCompteSMTP->SetName("LabelNomCompteSMTP");
  LabelNomCompteSMTP->SetBounds(0, D(4), D(110), D(20));
  LabelNomCompteSMTP->SetParent(FLigneLogin);
  EditNomCompteSMTP = Creer<TVnEdit>(this);
  EditNomCompteSMTP->SetName("EditNomCompteSMTP");
  // Width is 560 - 115 - 24 - 24 - 8 = 389 before scaling: what remains after the label column,
  // the panel's indent and the margins.
  EditNomCompteSMTP->SetBounds(D(115), 0, D(LargeurFrame - 115 - RetraitPanneau - 3 * Marge - 8), D(HauteurLigne));
  EditNomCompteSMTP->SetParent(FLigneLogin);
  rbIdMdp = Case(Creer<TVnRadioButton>(this), "rbIdMdp", pnAuthentification, 0);
  rbOAuth = Case(Creer<TVnRadioButton>(this), "rbOAuth", pnAuthentification, 0);

  pnMotDePasse = Panneau("pnMotDePasse", pnAuthentification, 0);
  FLigneMotDePasse = Panneau("pnLigneMotDePasse", pnMotDePasse, 0);
  LabelMotDePasseSMTP = Creer<TVnLabel>(this);
  LabelMotDePasseSMTP->SetName("LabelMotDePasseSMTP");
  LabelMotDePasseSMTP->SetBounds(0, D(4), D(110), D(20));
  LabelMotDePasseSMTP->SetParent(FLigneMotDePasse);
  EditMotDePasseSMTP = Creer<TVnEditPassword>(this);
  EditMotDePasseSMTP->SetName("EditMotDePasseSMTP");
  // Takes the width of the login field, which must therefore be sized first. That width is already
  // scaled and must not go through D again.
  EditMotDePasseSMTP->SetBounds(D(115), 0, EditNomCompteSMTP->GetWidth(), D(HauteurLigne));
  EditMotDePasseSMTP->SetParent(FLigneMotDePasse);
  lbMdpGMail = Libelle("lbMdpGMail", pnMotDePasse);
  // Undoes the left margin set by Empiler, so the hint lines up with the rows of its panel, which
  // have none.
  lbMdpGMail->Margins().SetLeft(0);

  pnOAuth = Panneau("pnOAuth", pnAuthentification, 0);
  btnOAuth = Creer<TVnFlatBoutonImage>(this);
  btnOAuth->SetName("btnOAuth");
  btnOAuth->SetBounds(0, 0, D(HauteurLigne), D(HauteurLigne));
  btnOAuth->SetParent(pnOAuth);
  btnOAuth->OnClick = TNotifyEvent(this, &TFrameParametresMessagerie::btnOAuthClick);
  lbOAuth = Creer<TVnLabel>(this);
  lbOAuth->SetName("lbOAuth");
  lbOAuth->SetBounds(D(HauteurLigne + 6), D(4), D(400), D(20));
  lbOAuth->SetParent(pnOAuth);
}

void TFrameParametresMessagerie::VnSkinFrameCreate()
{
  const TypeHotesMessagerie& LHotes = HotesMessagerie();
  std::string LExemples;
  // Empty entries are skipped without leaving a stray comma: "a", "" and "b" give "a, b".
  for (const std::string& LHote : LHotes.Exemples)
    if (!LHote.empty())
      LExemples += (LExemples.empty() ? "" : ", ") + LHote;
  gbServeurSmtp->SetCaption(FrameParametresMessagerie_RS_ServeurSmtp.Texte());
  lbServeurSmtp->SetCaption(Format(FrameParametresMessagerie_RS_SpecifiezServeur_S.Texte(), {LExemples}));
  lbPortTcp->SetCaption(FrameParametresMessagerie_RS_SpecifiezPort.Texte());
  btnInterroger->SetCaption(FrameParametresMessagerie_RS_Interroger.Texte());
  gbConfig->SetCaption(FrameParametresMessagerie_RS_ConfigClient.Texte());
  lbNomClient->SetCaption(FrameParametresMessagerie_RS_NomClient.Texte());
  LabelTimeout->SetCaption(FrameParametresMessagerie_RS_DelaiAttente.Texte());
  cbChiffrement->SetCaption(FrameParametresMessagerie_RS_Chiffrement.Texte());
  rbTLSExplicite->SetCaption(FrameParametresMessagerie_RS_TLSExplicite.Texte());
  rbTLSImplicite->SetCaption(FrameParametresMessagerie_RS_TLSImplicite.Texte());
  cbAccepterAnciennesVersionsTLS->SetCaption(FrameParametresMessagerie_RS_AnciennesVersionsTLS.Texte());
  CheckBoxRequiertAuthentification->SetCaption(FrameParametresMessagerie_RS_RequiertAuthentification.Texte());
  LabelNomCompteSMTP->SetCaption(FrameParametresMessagerie_RS_Identifiant.Texte());
  rbIdMdp->SetCaption(FrameParametresMessagerie_RS_IdMdp.Texte());
  rbOAuth->SetCaption(FrameParametresMessagerie_RS_OAuth.Texte());
  LabelMotDePasseSMTP->SetCaption(FrameParametresMessagerie_RS_MotDePasse.Texte());
  lbMdpGMail->SetCaption(FrameParametresMessagerie_RS_MdpApplication.Texte());
  EditMotDePasseSMTP->DefinirCaractereMasque(u'*');
  btnOAuth->AffecterGlyphe(GlypheReglages, clNone);
  // Comes last because the heights computed at the end of it depend on the captions set above,
  // some of which wrap.
  AfficherConfigSmtp(FParametresSmtp.ConfigSmtp);
}

// Replaces the whole working copy, OAuth settings included, and discards whatever was typed but
// not yet read. Used for the initial display, after a query and when a profile is chosen.
void TFrameParametresMessagerie::AfficherConfigSmtp(const TypeConfigSmtp& AConfigSmtp)
{
  // The duplicate is made before the assignment, so the argument may be the member itself, as it
  // is when called from VnSkinFrameCreate.
  FParametresSmtp.ConfigSmtp = AConfigSmtp.Dupliquer();
  const TypeConfigSmtp& c = FParametresSmtp.ConfigSmtp;
  EditSmtp->SetText(c.NomServeur);
  EditPortSmtp->SetValue(c.PortTcpServeur);
  EditNomClient->SetText(c.NomClient);
  // Whole seconds, limited before narrowing to int: 45500 ms gives 45, 90000 gives 60.
  RegletteTimeout->SetPosition(static_cast<int>(std::clamp<int64_t>(c.TimeOut / 1000, TimeOutMinS, TimeOutMaxS)));
  // Called directly because the slider may already stand at this position and then has no change
  // to signal.
  MettreAJourLabelValeurTimeout(this);
  cbChiffrement->SetChecked(!c.SansChiffrement);
  // Both buttons of a pair are set explicitly and without their click handler, so visibility is
  // not recomputed from a half-updated pair. The MajVisibilite at the end covers them.
  SetCheckedSansClic(c.TLSImplicite ? rbTLSImplicite : rbTLSExplicite, true);
  SetCheckedSansClic(c.TLSImplicite ? rbTLSExplicite : rbTLSImplicite, false);
  cbAccepterAnciennesVersionsTLS->SetVisible(FAvecAnciennesVersionsTLS);
  // When the option is not offered the hidden box is unchecked, so the next LireConfigSmtp stores
  // false whatever the configuration said.
  cbAccepterAnciennesVersionsTLS->SetChecked(FAvecAnciennesVersionsTLS && c.AccepterAnciennesVersionsTLS);
  CheckBoxRequiertAuthentification->SetChecked(c.AvecAuthentification);
  // Any kind of authentication other than gasOAuth is displayed as login and password.
  const bool LOAuth = c.GenreAuthentification == gasOAuth;
  SetCheckedSansClic(LOAuth ? rbOAuth : rbIdMdp, true);
  SetCheckedSansClic(LOAuth ? rbIdMdp : rbOAuth, false);
  const std::string LLogin = EnClair(c.Identifiant);
  // The sender's address is proposed when no login is configured. From then on it is ordinary
  // text: the next LireConfigSmtp stores it as the login.
  EditNomCompteSMTP->SetText(LLogin.empty() ? FLoginParDefaut : LLogin);
  EditMotDePasseSMTP->SetText(EnClair(c.MotDePasse));
  MettreAJourLabelOAuth();
  MajVisibilite(this);
}

// Writes the controls into the working copy and returns a reference to it, so the result changes
// with the next read or display and must be duplicated to be kept. ConfigOAuth is left as it was,
// since no control here represents it.
const TypeConfigSmtp& TFrameParametresMessagerie::LireConfigSmtp()
{
  TypeConfigSmtp& c = FParametresSmtp.ConfigSmtp;
  c.NomServeur = std::string(Trim(EditSmtp->GetText()));
  // Truncated and limited while still a double, because converting an out-of-range double to
  // uint16_t is undefined. 587.9 gives 587, 0 gives 1 and 70000 gives 65535.
  c.PortTcpServeur = static_cast<uint16_t>(std::clamp(std::trunc(EditPortSmtp->GetValue()), 1.0, 65535.0));
  c.NomClient = std::string(Trim(EditNomClient->GetText()));
  // Widened before multiplying; 30 on the slider is stored as 30000 ms.
  c.TimeOut = static_cast<int64_t>(RegletteTimeout->GetPosition()) * 1000;
  c.SansChiffrement = !cbChiffrement->GetChecked();
  c.TLSImplicite = rbTLSImplicite->GetChecked();
  c.AccepterAnciennesVersionsTLS = cbAccepterAnciennesVersionsTLS->GetChecked();
  c.AvecAuthentification = CheckBoxRequiertAuthentification->GetChecked();
  c.GenreAuthentification = rbIdMdp->GetChecked() ? gasIdentifiantMotDePasse : gasOAuth;
  // Login and password are taken exactly as typed, spaces included, unlike the server and client
  // names, which are trimmed.
  c.Identifiant.AffecterValeur(EditNomCompteSMTP->GetText());
  // compared with case, as the server compares it
  c.Identifiant.ModeComparaison = {};
  c.MotDePasse.AffecterValeur(EditMotDePasseSMTP->GetText());
  // Set at each read, thus also before a query or the OAuth form, not just when the dialog is
  // accepted.
  c.Confirmes = true;
  return c;
}

// Checks the controls without writing the working copy; the caller still has to read the
// configuration after a true result. Stops at the first refusal, so one message is shown at a
// time.
bool TFrameParametresMessagerie::Valider()
{
  const auto Refuser = [](TVnEdit* AEdit, const TChaineRessource& AMessage) {
    // A control that is hidden or disabled cannot take the focus, so this is tested first; the
    // message is shown either way.
    if (AEdit->CanFocus())
      AEdit->SetFocus();
    AfficherInformation(AMessage.Texte(), "");
    return false;
  };
  if (EditSmtp->GetText().empty())
    return Refuser(EditSmtp, FrameParametresMessagerie_RS_ServeurManquant);
  // The login is required for OAuth as well as for a password: the test does not look at the
  // chosen kind.
  if (CheckBoxRequiertAuthentification->GetChecked() && EditNomCompteSMTP->GetText().empty())
    return Refuser(EditNomCompteSMTP, FrameParametresMessagerie_RS_IdentifiantManquant);
  return true;
}

// Must be called whenever ConfigOAuth is replaced, since nothing else refreshes this text.
void TFrameParametresMessagerie::MettreAJourLabelOAuth()
{
  lbOAuth->SetCaption(FParametresSmtp.ConfigSmtp.ConfigOAuth.AvecJetons ? FrameParametresMessagerie_RS_AvecJetons.Texte()
                                                                        : FrameParametresMessagerie_RS_SansJeton.Texte());
}

void TFrameParametresMessagerie::MettreAJourLabelValeurTimeout(TObject*)
{
  LabelValeurTimeout->SetCaption(Format(FrameParametresMessagerie_RS_Secondes_D.Texte(), {RegletteTimeout->GetPosition()}));
}

// Depends only on the current state of the controls, so it can be called at any time and in any
// number. It serves as handler for the server field, the check boxes and the radio buttons.
void TFrameParametresMessagerie::MajVisibilite(TObject*)
{
  const std::string LServeur(Trim(EditSmtp->GetText()));
  const std::string& LHoteMdp = HotesMessagerie().HoteMotDePasseApplication;
  // Follows the server name as it is typed and ignores case. The host is tested for empty first,
  // otherwise an empty field would match an unset host and show the hint.
  lbMdpGMail->SetVisible(!LHoteMdp.empty() && MemeHote(LServeur, LHoteMdp));
  // Without a server name there is nothing to query or configure: the button and the whole client
  // group are disabled.
  const bool E = gbServeurSmtp->GetEnabled() && !LServeur.empty();
  btnInterroger->SetEnabled(E);
  if (gbConfig->GetEnabled() != E)
    gbConfig->SetEnabled(E);
  if (!E)
    return;
  pnChiffrement->SetVisible(cbChiffrement->GetChecked());
  pnAuthentification->SetVisible(CheckBoxRequiertAuthentification->GetChecked());
  // The two inner panels matter only while their container is shown; they are brought up to date
  // when authentication is switched on again, as that click comes back here.
  if (CheckBoxRequiertAuthentification->GetChecked()) {
    pnMotDePasse->SetVisible(rbIdMdp->GetChecked());
    pnOAuth->SetVisible(rbOAuth->GetChecked());
  }
  AjusterHauteur();
}

void TFrameParametresMessagerie::AjusterHauteur()
{
  // Inner containers first: each takes the height of what it shows.
  for (TWinControl* c : std::initializer_list<TWinControl*>{FLignePort, FLigneTimeout, pnChiffrement, FLigneLogin, FLigneMotDePasse,
                                                            pnMotDePasse, pnOAuth, pnAuthentification, gbServeurSmtp, gbConfig}) {
    AjusterHauteurAuContenu(c);
  }
  (void)OrdonnerControlesAlignes({gbServeurSmtp, gbConfig});
  // The groups may just have changed height, so they are laid out again before the bottom of
  // gbConfig is read. At 96 DPI a bottom of 500 gives a frame of 508.
  Realign();
  // A host that aligns the frame to its client area keeps its own height.
  if (GetAlign() != alClient)
    SetHeight(gbConfig->BoundsRect().Bottom + ::AdapterAuDPI(Marge, GetCurrentPPI()));
}

// Exact comparison: holding Alt or a mouse button as well makes it false. It reads the keys at the
// moment of the call, so callers ask before opening any window.
bool TFrameParametresMessagerie::CtrlEtShiftSeuls() const { return EtatTouches() == TShiftState{ssShift, ssCtrl}; }

IPtr<IProgression> TFrameParametresMessagerie::CreerProgression()
{
  return CreerProgressionPatience({VnPOAvecInterruption}, FrameParametresMessagerie_RS_InterrogationEnCours.Texte());
}

IPtr<ICallBackClientSmtpInterrogateurServeur> TFrameParametresMessagerie::CreerCallBackInterrogation(const std::string& ANomFichierTrace)
{
  return IPtr<ICallBackClientSmtpInterrogateurServeur>(Creer<TCallBackClientSmtpInterrogateurServeur>(ANomFichierTrace));
}

void TFrameParametresMessagerie::btnInterrogerClick(TObject*)
{
  // The session works on the working copy, so what is on screen is read before anything else.
  LireConfigSmtp();
  IPtr<ICallBackClientSmtpInterrogateurServeur> LCallBack =
    CreerCallBackInterrogation(CtrlEtShiftSeuls() ? CheminTraceInterrogateurServeur() : std::string());
  try {
    Interroger(*LCallBack);
  } catch (const Exception& E) {
    // An exception becomes one more error line, so a failed start and a refused session end in the
    // same report. FinInterrogation is reached in both cases and closes the trace.
    LCallBack->TraiterErreur(E.Message);
  }
  LCallBack->FinInterrogation();
}

// Runs one session and returns when its thread has stopped. ACallBack must stay alive for the
// whole call; btnInterrogerClick holds it.
void TFrameParametresMessagerie::Interroger(ICallBackClientSmtp& ACallBack)
{
  // Declared before the progress form and its guard, so it is destroyed after them: the form is
  // already hidden when the thread object goes.
  auto LThread = std::make_unique<TThreadClientSmtp>(IPtr<IReveilThread>(FAttente.get()), FParametresSmtp.ConfigSmtp, true);
  IPtr<IProgression> LProgression = CreerProgression();
  LProgression->Afficher();
  // Hides the progress form on leaving the function, including through an exception. It refers to
  // LProgression and so has to be declared after it.
  struct TFermeture
  {
    IPtr<IProgression>& FProgression;
    ~TFermeture() { FProgression->Masquer(); }
  } LFermeture{LProgression};
  // The callback is handed over before Start, while the thread is not yet running.
  LThread->Approvisionner(ACallBack);
  LThread->Start();
  FAttente->Attendre(
    IPtr<IConditionFinDAttente>(Creer<TConditionInterrogation>(LThread.get(), IPtr<ICallBackClientSmtp>(&ACallBack), LProgression)),
    DelaiVerificationInterruption);
  // The interruption flag and the resulting configuration are read below only once the thread has
  // stopped and can no longer change them.
  LThread->AttendreArret();
  // An interrupted session found nothing worth keeping: what was typed stays.
  if (!LThread->GetInterruptionDemandee())
    AfficherConfigSmtp(LThread->GetConfigSmtp());
}

int TFrameParametresMessagerie::MontrerConfigOAuth(TFicheConfigOAuthSmtp& AFiche) { return AFiche.ShowModal(); }

void TFrameParametresMessagerie::btnOAuthClick(TObject*)
{
  // A scenario other than soaCodeGrant opens the form in expert mode by itself; with soaCodeGrant
  // it takes Ctrl+Shift held during the click.
  const bool LExpert = FParametresSmtp.ConfigSmtp.ConfigOAuth.Scenario != soaCodeGrant || CtrlEtShiftSeuls();
  // The form receives FParametresSmtp, so it must contain the server and login now on screen and
  // not those last displayed.
  LireConfigSmtp();
  TObjetPossede<TFicheConfigOAuthSmtp> LFiche(
    Creer<TFicheConfigOAuthSmtp>(ParentForm(), FInformationApplication, FSessionsClientsHttp, FAttente, FParametresSmtp,
                                 GOptionsCommunProduits.UrlPasserelleNavigateur, LExpert, nullptr));
  if (MontrerConfigOAuth(*LFiche) != mrOk)
    return;
  // Only the OAuth part comes back from the form; the other settings keep what was just read. The
  // result is fetched while LFiche still owns the form.
  FParametresSmtp.ConfigSmtp.ConfigOAuth = LFiche->ConfigOAuthEditee();
  MettreAJourLabelOAuth();
}

// ---- The dialog -----------------------------------------------------------------------------

TFicheConfigurationSmtp::TFicheConfigurationSmtp(TComponent* AOwner, IPtr<IInformationApplication> AInformationApplication,
                                                 IPtr<ISessionsClientsHttp> ASessionsClientsHttp, IPtr<IAttente> AAttente,
                                                 IPtr<IServiceProfilsMessagerie> AServiceProfils, const TypeParametresSmtp& AParametresSmtp,
                                                 bool AAvecAnciennesVersionsTLS)
    : TVnSkinForm(AOwner, 1),
      FInformationApplication(std::move(AInformationApplication)),
      FSessionsClientsHttp(std::move(ASessionsClientsHttp)),
      FAttente(std::move(AAttente)),
      FServiceProfils(std::move(AServiceProfils)),
      FParametresSmtp(AParametresSmtp),
      FAvecAnciennesVersionsTLS(AAvecAnciennesVersionsTLS)
{}

// Builds the profile bar and the buttons only. The settings frame is added by VnSkinFormCreate,
// which also gives the dialog its size.
void TFicheConfigurationSmtp::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheConfigurationSmtp");
  SetPosition(poMainFormCenter);
  SetBorderStyle(bsDialog);

  pnlProfilsMessagerie = Creer<TVnSkinPanel>(this);
  pnlProfilsMessagerie->SetName("pnlProfilsMessagerie");
  pnlProfilsMessagerie->SetCaption("");
  pnlProfilsMessagerie->SetBevelOuter(bvNone);
  pnlProfilsMessagerie->SetHeight(D(HauteurBouton + 2 * Marge));
  pnlProfilsMessagerie->SetAlign(alTop);
  pnlProfilsMessagerie->SetParent(this);
  btnRecuperationProfils = Creer<TVnButton>(this);
  btnRecuperationProfils->SetName("btnRecuperationProfils");
  btnRecuperationProfils->SetBounds(D(Marge), D(Marge), D(300), D(HauteurBouton));
  btnRecuperationProfils->SetParent(pnlProfilsMessagerie);
  btnRecuperationProfils->OnClick = TNotifyEvent(this, &TFicheConfigurationSmtp::btnRecuperationProfilsClick);
  popupChoixProfil = Creer<TVnPopupMenu>(this);
  popupChoixProfil->SetName("popupChoixProfil");

  pnlBoutons = Creer<TVnSkinPanel>(this);
  pnlBoutons->SetName("pnlBoutons");
  pnlBoutons->SetCaption("");
  pnlBoutons->SetBevelOuter(bvNone);
  pnlBoutons->SetHeight(D(HauteurBouton + 2 * Marge));
  pnlBoutons->SetAlign(alBottom);
  pnlBoutons->SetParent(this);
  // ADroite is the distance from the dialog's right edge to the button's left edge. Before
  // scaling, 108 puts Annuler at 452 and 216 puts Valider at 344, which leaves 8 between them.
  const auto Bouton = [&](const char* ANom, int ADroite) {
    auto* b = Creer<TVnButton>(this);
    b->SetName(ANom);
    b->SetBounds(D(LargeurFrame - ADroite), D(Marge), D(100), D(HauteurBouton));
    b->SetAnchors({akTop, akRight});
    b->SetParent(pnlBoutons);
    return b;
  };
  btnAnnuler = Bouton("btnAnnuler", 100 + Marge);
  btnAnnuler->SetModalResult(mrCancel);
  btnAnnuler->SetCancel(true);
  btnValider = Bouton("btnValider", 2 * (100 + Marge));
  btnValider->SetDefault(true);
  // Unlike Annuler, this button carries no modal result: the handler sets it after validation,
  // otherwise the dialog would close on incomplete settings.
  btnValider->OnClick = TNotifyEvent(this, &TFicheConfigurationSmtp::btnValiderClick);
}

void TFicheConfigurationSmtp::ApresCreation()
{
  // The base class finishes its own creation before the frame is added to the form.
  TVnSkinForm::ApresCreation();
  VnSkinFormCreate(this);
}

void TFicheConfigurationSmtp::VnSkinFormCreate(TObject*)
{
  // The frame belongs to the dialog and is freed with it. Edits stay in the frame; the dialog's
  // own FParametresSmtp is not updated.
  FFrame = Creer<TFrameParametresMessagerie>(this, FInformationApplication, FSessionsClientsHttp, FAttente, FParametresSmtp,
                                             FAvecAnciennesVersionsTLS);
  FFrame->SetParent(this);
  Realign();
  SetCaption(FicheConfigurationSmtp_RS_Caption.Texte());
  btnRecuperationProfils->SetCaption(FicheConfigurationSmtp_RS_RecupererProfil.Texte());
  btnAnnuler->SetCaption(FicheConfigurationSmtp_RS_Annuler.Texte());
  btnValider->SetCaption(FicheConfigurationSmtp_RS_Valider.Texte());

  // The profile service is optional. Without it, as with an empty list or a failed request, the
  // profile bar is hidden and the rest works the same.
  if (FServiceProfils) {
    try {
      FProfils = FServiceProfils->RecupererListe();
      // Sorted once, before any menu is built, because menu items refer to profiles by index.
      // Profiles whose names compare equal keep the order in which the service returned them.
      std::stable_sort(FProfils.begin(), FProfils.end(), [](const TypeProfilMessagerie& A, const TypeProfilMessagerie& B) {
        int32_t LRes = 0;
        (void)ComparerTexte(A.Nom, B.Nom, LRes);
        return LRes < 0;
      });
    } catch (const Exception&) {
      // without the server's profiles the settings are typed by hand
      FProfils.clear();
    }
  }
  // Decided before the size is computed, which counts the bar only if it is visible.
  pnlProfilsMessagerie->SetVisible(!FProfils.empty());
  // Measured while the frame still sets its own height. At 96 DPI a frame of 500 gives a client
  // height of 500 + 44 + 44 = 588 with the profile bar, 544 without.
  const int LHauteurFrame = FFrame->GetHeight();
  SetClientSize(FFrame->GetWidth(),
                LHauteurFrame + pnlBoutons->GetHeight() + (pnlProfilsMessagerie->GetVisible() ? pnlProfilsMessagerie->GetHeight() : 0));
  // Done last: once aligned to the client area the frame takes its height from the dialog, so the
  // measure above would no longer reflect its contents.
  FFrame->SetAlign(alClient);
}

// Reads the controls again at each call, so it must be used while the dialog exists. The duplicate
// does not depend on the frame's working copy.
TypeConfigSmtp TFicheConfigurationSmtp::ConfigSmtpValidee() { return FFrame->LireConfigSmtp().Dupliquer(); }

void TFicheConfigurationSmtp::btnRecuperationProfilsClick(TObject*)
{
  // The menu is rebuilt at each click; without this the profiles would be listed again under the
  // previous ones.
  popupChoixProfil->Items()->Clear();
  for (size_t i = 0; i < FProfils.size(); ++i) {
    TMenuItem* LElement = popupChoixProfil->AjouterElement(FProfils[i].Nom, TNotifyEvent(this, &TFicheConfigurationSmtp::ChoixProfilClick));
    // The tag is the index in FProfils, which ChoixProfilClick uses to find the profile, so two
    // profiles with the same name remain distinct.
    LElement->SetTag(static_cast<int>(i));
  }
  // Screen position of the button's lower left corner, so that the menu drops down under it.
  const TPoint P = btnRecuperationProfils->ClientToScreen({0, btnRecuperationProfils->GetHeight()});
  MontrerMenuProfils(P.X, P.Y);
}

void TFicheConfigurationSmtp::MontrerMenuProfils(int X, int Y) { popupChoixProfil->Popup(X, Y); }

void TFicheConfigurationSmtp::ChoixProfilClick(TObject* ASender)
{
  const auto* LElement = dynamic_cast<TMenuItem*>(ASender);
  // Rejects a sender that is not a menu item, then a negative tag before it is converted to an
  // unsigned index, then an index past the list.
  if (!LElement || LElement->GetTag() < 0 || static_cast<size_t>(LElement->GetTag()) >= FProfils.size())
    return;
  // Overwrites all the settings on screen, including any typed by hand. The frame works on a
  // duplicate, so the profile stays intact and can be chosen again.
  FFrame->AfficherConfigSmtp(FProfils[static_cast<size_t>(LElement->GetTag())].ConfigSmtp);
}

void TFicheConfigurationSmtp::btnValiderClick(TObject*)
{
  // Setting the modal result is what closes the dialog. After a refusal it stays open, with the
  // focus on the field to complete when that field can take it.
  if (FFrame->Valider())
    SetModalResult(mrOk);
}
