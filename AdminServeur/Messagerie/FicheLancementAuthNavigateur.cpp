#include "AdminServeur/Messagerie/FicheLancementAuthNavigateur.h"

#include <qrencode.h>

#include <algorithm>
#include <memory>

#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnGaugeInfinie.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/Trace.h"
#include "CommunProduits/Securite/ClientHttp.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Objet.h"

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 460;
constexpr int Marge = 8;
constexpr int HauteurBouton = 28;
constexpr int LargeurBoutonNavigateur = 300;
constexpr int CoteFlashCode = 160;
constexpr int HauteurLigneCopie = 24;
constexpr int CoteBoutonCopier = 24;
constexpr int HauteurJauge = 22;
constexpr int ZoneCalmeQRCode = 2;
// The icon font draws its copy picture here (59718 holds a chart in this font).
constexpr TypeCodeChar GlypheCopier = 0xEA07;
// The device grant's "still waiting" error, quotes included, as the token end point writes it.
constexpr std::string_view AttenteAutorisation = "\"authorization_pending\"";

bool ContientOctets(const std::vector<uint8_t>& ACorps, std::string_view AMotif)
{
  return std::search(ACorps.begin(), ACorps.end(), AMotif.begin(), AMotif.end()) != ACorps.end();
}

// The poll's wait: the caller's, which also ends when the dialog is being closed (the close box
// and Cancel only set the modal result, read by the modal loop that the poll holds up), so that
// closing interrupts the running poll at once.
class TAttenteFiche : public TObjetInterfacable, public IAttente
{
  VN_CLASSE(TAttenteFiche, TObjetInterfacable, IAttente, IReveilThread)
public:
  TAttenteFiche(TFicheLancementAuthNavigateur* AFiche, IPtr<IAttente> AAttente) : FFiche(AFiche), FAttente(std::move(AAttente)) {}
  void Attendre(const IPtr<IConditionFinDAttente>& ACondition, int64_t ADelaiMaxAvantVerif) override
  {
    constexpr int64_t DelaiVerification = 100;
    FAttente->Attendre(IPtr<IConditionFinDAttente>(Creer<TCondition>(FFiche, ACondition)),
                       ADelaiMaxAvantVerif > 0 ? std::min(ADelaiMaxAvantVerif, DelaiVerification) : DelaiVerification);
  }
  bool AttenteEnCours() override { return FAttente->AttenteEnCours(); }
  void* DesactiverFenetres() override { return FAttente->DesactiverFenetres(); }
  void ReactiverFenetres(void* AFenetres) override { FAttente->ReactiverFenetres(AFenetres); }
  void Reveiller(TObject* AEmetteur) override { FAttente->Reveiller(AEmetteur); }
  void ActiverReveilSurInactiviteLongue() override { FAttente->ActiverReveilSurInactiviteLongue(); }
  void DesactiverReveilSurInactiviteLongue() override { FAttente->DesactiverReveilSurInactiviteLongue(); }

private:
  class TCondition : public TObjetInterfacable, public IConditionFinDAttente
  {
    VN_CLASSE(TCondition, TObjetInterfacable, IConditionFinDAttente)
  public:
    TCondition(TFicheLancementAuthNavigateur* AFiche, IPtr<IConditionFinDAttente> ACondition)
        : FFiche(AFiche), FCondition(std::move(ACondition))
    {}
    bool EstFinie(bool AArretApplication, bool AAvantBlocage) override
    {
      if (FFiche->GetModalResult() != mrNone)
        FFiche->Interrompre();
      return FCondition->EstFinie(AArretApplication, AAvantBlocage);
    }

  private:
    TFicheLancementAuthNavigateur* FFiche;
    IPtr<IConditionFinDAttente> FCondition;
  };
  TFicheLancementAuthNavigateur* FFiche;
  IPtr<IAttente> FAttente;
};

// Frees the encoder's symbol whatever happens.
struct TSymboleQR
{
  QRcode* Symbole;
  ~TSymboleQR() { QRcode_free(Symbole); }
};
}  // namespace

TypeModulesQRCode ModulesQRCode(const std::string& ATexte, int AZoneCalme)
{
  TSymboleQR LSymbole{
    QRcode_encodeData(static_cast<int>(ATexte.size()), reinterpret_cast<const unsigned char*>(ATexte.data()), 0, QR_ECLEVEL_L)};
  if (!LSymbole.Symbole)
    throw Exception(std::string("L'adresse est trop longue pour être montrée en QR code."));
  const int LLargeur = LSymbole.Symbole->width;
  TypeModulesQRCode LRes;
  LRes.Cote = LLargeur + 2 * AZoneCalme;
  LRes.Sombres.assign(static_cast<size_t>(LRes.Cote) * LRes.Cote, false);
  for (int y = 0; y < LLargeur; ++y)
    for (int x = 0; x < LLargeur; ++x)
      // the low bit of each module byte is its colour; the others say what the module is for
      LRes.Sombres[static_cast<size_t>(y + AZoneCalme) * LRes.Cote + x + AZoneCalme] =
        (LSymbole.Symbole->data[static_cast<size_t>(y) * LLargeur + x] & 1) != 0;
  return LRes;
}

TBitmap ImageQRCode(const TypeModulesQRCode& AModules)
{
  TBitmap LImage(AModules.Cote, AModules.Cote);
  for (int y = 0; y < AModules.Cote; ++y) {
    uint32_t* LLigne = LImage.ScanLine(y);
    for (int x = 0; x < AModules.Cote; ++x)
      LLigne[x] = AModules.Sombre(y, x) ? 0xFF000000u : 0xFFFFFFFFu;
  }
  LImage.Modifie();
  return LImage;
}

std::string MasquerSecretsInterrogation(std::string_view ACorps)
{
  std::string LTexte = MasquerJetonsReponse(ACorps);
  size_t LPos = 0;
  while ((LPos = LTexte.find("code=", LPos)) != std::string::npos) {
    // "device_code=…" or "user_code=…" are other names; only the parameter itself is a secret
    if (LPos > 0 && LTexte[LPos - 1] != '&' && LTexte[LPos - 1] != '?' && LTexte[LPos - 1] != '"' && LTexte[LPos - 1] != ' ') {
      LPos += 5;
      continue;
    }
    const size_t LDebut = LPos + 5;
    size_t LFin = LDebut;
    while (LFin < LTexte.size() && LTexte[LFin] != '&' && LTexte[LFin] != '"' && LTexte[LFin] != ' ' && LTexte[LFin] != '\r' &&
           LTexte[LFin] != '\n')
      ++LFin;
    LTexte.replace(LDebut, LFin - LDebut, "***");
    LPos = LDebut + 3;
  }
  return LTexte;
}

TFicheLancementAuthNavigateur::TFicheLancementAuthNavigateur(TComponent* AOwner, const TypeDemandeAuthNavigateur& ADemande)
    : TVnSkinForm(AOwner, 1), FDemande(ADemande)
{}

template <class L>
L* TFicheLancementAuthNavigateur::CreerLibelle(const char* ANom, const std::string& ACaption)
{
  auto* l = Creer<L>(this);
  l->SetName(ANom);
  l->SetAutoSize(true);
  l->SetWordWrap(true);
  l->SetCaption(ACaption);
  l->SetAlignWithMargins(true);
  l->Margins().Definir(::AdapterAuDPI(Marge, GetCurrentPPI()), ::AdapterAuDPI(4, GetCurrentPPI()), ::AdapterAuDPI(Marge, GetCurrentPPI()),
                       0);
  l->SetTop(ClientHeight());
  l->SetAlign(alTop);
  l->SetParent(this);
  return l;
}

TVnEdit* TFicheLancementAuthNavigateur::CreerLigneCopie(const char* ANomPanel, const char* ANomEdit, const char* ANomBouton,
                                                        TVnFlatBoutonImage*& ABouton, TNotifyEvent AClic)
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  auto* LPanel = Creer<TVnSkinPanel>(this);
  LPanel->SetName(ANomPanel);
  LPanel->SetCaption("");
  LPanel->SetBevelOuter(bvNone);
  LPanel->SetAlignWithMargins(true);
  LPanel->Margins().Definir(D(Marge), D(2), D(Marge), 0);
  LPanel->SetHeight(D(HauteurLigneCopie));
  LPanel->SetTop(ClientHeight());
  LPanel->SetAlign(alTop);
  LPanel->SetParent(this);

  ABouton = Creer<TVnFlatBoutonImage>(this);
  ABouton->SetName(ANomBouton);
  ABouton->SetWidth(D(CoteBoutonCopier));
  ABouton->SetAlign(alRight);
  ABouton->SetParent(LPanel);
  ABouton->OnClick = AClic;

  auto* LEdit = Creer<TVnEdit>(this);
  LEdit->SetName(ANomEdit);
  LEdit->SetReadOnly(true);
  LEdit->SetAlignWithMargins(true);
  LEdit->Margins().Definir(0, 0, D(4), 0);
  LEdit->SetAlign(alClient);
  LEdit->SetParent(LPanel);
  return LEdit;
}

void TFicheLancementAuthNavigateur::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheLancementAuthNavigateur");
  SetPosition(poMainFormCenter);
  SetClientSize(D(LargeurClient), D(600));

  // Top to bottom: each control is placed below the previous one before it aligns.
  FHtlmViewerExplications = Creer<TVnHTMLViewer>(this);
  FHtlmViewerExplications->SetName("HtlmViewerExplications");
  FHtlmViewerExplications->SetRemoveScroll(true);
  FHtlmViewerExplications->SetAlignWithMargins(true);
  FHtlmViewerExplications->Margins().Definir(D(Marge), D(Marge), D(Marge), D(4));
  FHtlmViewerExplications->SetHeight(D(40));
  FHtlmViewerExplications->SetAlign(alTop);
  FHtlmViewerExplications->SetParent(this);

  const auto Titre = [&](const char* ANom) {
    auto* t = Creer<TVnPanelTitre>(this);
    t->SetName(ANom);
    t->SetNiveauTitre(TT_Secondaire);
    t->SetTop(ClientHeight());
    t->SetAlign(alTop);
    t->SetParent(this);
    return t;
  };
  FLabelDepuisCePoste = Titre("LabelDepuisCePoste");

  FPanelNavigateur = Creer<TVnSkinPanel>(this);
  FPanelNavigateur->SetName("PanelNavigateur");
  FPanelNavigateur->SetCaption("");
  FPanelNavigateur->SetBevelOuter(bvNone);
  FPanelNavigateur->SetHeight(D(HauteurBouton + 2 * Marge));
  FPanelNavigateur->SetTop(ClientHeight());
  FPanelNavigateur->SetAlign(alTop);
  FPanelNavigateur->SetParent(this);
  FBtnNavigateur = Creer<TVnButton>(this);
  FBtnNavigateur->SetName("btnNavigateur");
  FBtnNavigateur->SetBounds((D(LargeurClient) - D(LargeurBoutonNavigateur)) / 2, D(Marge), D(LargeurBoutonNavigateur), D(HauteurBouton));
  FBtnNavigateur->SetAnchors({akTop});
  FBtnNavigateur->SetParent(FPanelNavigateur);
  FBtnNavigateur->OnClick = TNotifyEvent(this, &TFicheLancementAuthNavigateur::btnNavigateurClick);

  FLabelDepuisAutrePeripherique = Titre("LabelDepuisAutrePeripherique");
  FLabelQRCode = CreerLibelle("LabelQRCode", "");

  FPanelFlashCode = Creer<TVnSkinPanel>(this);
  FPanelFlashCode->SetName("PanelFlashCode");
  FPanelFlashCode->SetCaption("");
  FPanelFlashCode->SetBevelOuter(bvNone);
  FPanelFlashCode->SetHeight(D(CoteFlashCode + 8));
  FPanelFlashCode->SetTop(ClientHeight());
  FPanelFlashCode->SetAlign(alTop);
  FPanelFlashCode->SetParent(this);
  FImgFlashCode = Creer<TPaintBox>(this);
  FImgFlashCode->SetName("imgFlashCode");
  FImgFlashCode->SetBounds((D(LargeurClient) - D(CoteFlashCode)) / 2, D(4), D(CoteFlashCode), D(CoteFlashCode));
  FImgFlashCode->SetAnchors({akTop});
  FImgFlashCode->SetParent(FPanelFlashCode);
  FImgFlashCode->OnPaint = TNotifyEvent(this, &TFicheLancementAuthNavigateur::PeindreFlashCode);

  FLabelAdresse = CreerLibelle("LabelAdresse", "");
  FEdUrl = CreerLigneCopie("PanelUrl", "edUrl", "btnCopierUrl", FBtnCopierUrl,
                           TNotifyEvent(this, &TFicheLancementAuthNavigateur::btnCopierUrlClick));
  FLabelCode = CreerLibelle("LabelCode", "");
  FEdCode = CreerLigneCopie("PanelCode", "edCode", "btnCopierCode", FBtnCopierCode,
                            TNotifyEvent(this, &TFicheLancementAuthNavigateur::btnCopierCodeClick));
  // its own colour: red, whatever the style
  FLabelErreur = CreerLibelle<TVnLabelPoliceLibre>("LabelErreur", "");

  FPanelAnnuler = Creer<TVnSkinPanel>(this);
  FPanelAnnuler->SetName("PanelAnnuler");
  FPanelAnnuler->SetCaption("");
  FPanelAnnuler->SetBevelOuter(bvNone);
  FPanelAnnuler->SetAlignWithMargins(true);
  FPanelAnnuler->Margins().Definir(D(Marge), D(Marge), D(Marge), D(Marge));
  FPanelAnnuler->SetTop(ClientHeight());
  FPanelAnnuler->SetAlign(alTop);
  FPanelAnnuler->SetParent(this);
  FLabelPatience = Creer<TVnLabel>(this);
  FLabelPatience->SetName("LabelPatience");
  FLabelPatience->SetAlignment(taCenter);
  FLabelPatience->SetAlign(alTop);
  FLabelPatience->SetParent(FPanelAnnuler);
  FVnGauge = Creer<TVnGaugeInfinie>(this);
  FVnGauge->SetName("VnGauge");
  FVnGauge->SetAnimationType(at3CarresAdmin);
  FVnGauge->SetProgressCaptions({});
  FVnGauge->SetStartAuto(true);
  FVnGauge->SetAlignWithMargins(true);
  FVnGauge->Margins().Definir(D(60), D(4), D(60), D(4));
  FVnGauge->SetHeight(D(HauteurJauge));
  FVnGauge->SetTop(D(40));
  FVnGauge->SetAlign(alTop);
  FVnGauge->SetParent(FPanelAnnuler);
  FBtnAnnuler = Creer<TVnButton>(this);
  FBtnAnnuler->SetName("btnAnnuler");
  FBtnAnnuler->SetCancel(true);
  FBtnAnnuler->SetModalResult(mrCancel);
  FBtnAnnuler->SetAlignWithMargins(true);
  FBtnAnnuler->Margins().Definir(D(120), D(4), D(120), 0);
  FBtnAnnuler->SetHeight(D(HauteurBouton));
  FBtnAnnuler->SetTop(D(80));
  FBtnAnnuler->SetAlign(alTop);
  FBtnAnnuler->SetParent(FPanelAnnuler);
  FPanelAnnuler->SetHeight(FLabelPatience->GetHeight() + D(HauteurJauge + 8 + HauteurBouton + 4));

  FTmPull = Creer<TTimer>(this);
  FTmPull->SetName("tmPull");
  OnClose = TCloseEvent(this, &TFicheLancementAuthNavigateur::VnSkinFormClose);
}

void TFicheLancementAuthNavigateur::ApresCreation()
{
  TVnSkinForm::ApresCreation();
  VnSkinFormCreate(this);
}

void TFicheLancementAuthNavigateur::AvantAffichage()
{
  TVnSkinForm::AvantAffichage();
  VnSkinFormShow(this);
}

void TFicheLancementAuthNavigateur::VnSkinFormCreate(TObject*)
{
  SetCaption(FicheLancementAuthNavigateur_RS_Caption.Texte());
  FBtnNavigateur->SetCaption(FicheLancementAuthNavigateur_RS_Navigateur.Texte());
  FBtnAnnuler->SetCaption(FicheLancementAuthNavigateur_RS_Annuler.Texte());
  FLabelDepuisCePoste->SetCaption(FicheLancementAuthNavigateur_RS_DepuisCePoste.Texte());
  FLabelDepuisAutrePeripherique->SetCaption(FicheLancementAuthNavigateur_RS_DepuisAutrePeripherique.Texte());
  FLabelQRCode->SetCaption(FicheLancementAuthNavigateur_RS_QRCode.Texte());
  FLabelAdresse->SetCaption(FicheLancementAuthNavigateur_RS_Adresse.Texte());
  FLabelCode->SetCaption(FicheLancementAuthNavigateur_RS_Code.Texte());
  FLabelPatience->SetCaption(FicheLancementAuthNavigateur_RS_Patience.Texte());
  FHtlmViewerExplications->Document().SetDocMargin(0);
  (void)FHtlmViewerExplications->ChargerHTML(FDemande.HtmlExplications);
  for (TVnFlatBoutonImage* b : {FBtnCopierUrl, FBtnCopierCode}) {
    b->AffecterGlyphe(GlypheCopier, clNone);
    b->SetHint(FicheLancementAuthNavigateur_RS_Copier.Texte());
    b->SetShowHint(true);
  }
  TFont LPolice = FLabelErreur->GetFont();
  LPolice.SetColor(clRed);
  FLabelErreur->SetFont(LPolice);
  FLabelErreur->SetVisible(false);
  FEdUrl->SetText(FDemande.Adresse);
  FEdCode->SetText(FDemande.Code);
  try {
    FImageQRCode = ImageQRCode(ModulesQRCode(FDemande.Adresse, ZoneCalmeQRCode));
  } catch (const Exception&) {
    // An address too long for any QR code: the other ways to sign in stay.
    FLabelQRCode->SetVisible(false);
    FPanelFlashCode->SetVisible(false);
  }
  FTmPull->SetInterval(static_cast<uint32_t>(std::max<int32_t>(1, FDemande.IntervalleMs)));
  FTmPull->SetOnTimer(TNotifyEvent(this, &TFicheLancementAuthNavigateur::tmPullTimer));
}

void TFicheLancementAuthNavigateur::VnSkinFormShow(TObject*)
{
  const int LLargeur =
    std::max(1, ClientWidth() - FHtlmViewerExplications->Margins().GetLeft() - FHtlmViewerExplications->Margins().GetRight());
  TRect LZone = Rect(0, 0, LLargeur, 0);
  const TRect LContenu = FHtlmViewerExplications->CalculerTailleDocument(LZone, LLargeur, nullptr, false);
  FHtlmViewerExplications->SetHeight(std::max(1, LContenu.Height()));
  FHtlmViewerExplications->MettreEnPage(false);
  AjusterHauteur();
}

void TFicheLancementAuthNavigateur::AjusterHauteur()
{
  Realign();
  SetClientSize(ClientWidth(),
                FPanelAnnuler->BoundsRect().Bottom + FPanelAnnuler->Margins().GetBottom() + FPanelAnnuler->Margins().GetTop());
}

void TFicheLancementAuthNavigateur::AfficherErreur(const std::string& ATexte)
{
  if (FLabelErreur->GetVisible() && FLabelErreur->GetCaption() == ATexte)
    return;
  FLabelErreur->SetCaption(ATexte);
  if (!FLabelErreur->GetVisible()) {
    // just above the bottom panel
    FLabelErreur->SetTop(FPanelAnnuler->GetTop() - 1);
    FLabelErreur->SetVisible(true);
  }
  AjusterHauteur();
}

void TFicheLancementAuthNavigateur::PeindreFlashCode(TObject*)
{
  // Stretched module by module, so that the modules stay sharp at any size.
  TCanvas& c = FImgFlashCode->Canvas();
  const int n = FImageQRCode.Width();
  if (n == 0)
    return;
  const int LCote = std::min(FImgFlashCode->GetWidth(), FImgFlashCode->GetHeight());
  c.Brush().SetColor(clWhite);
  c.FillRect(Rect(0, 0, LCote, LCote));
  c.Brush().SetColor(clBlack);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (FImageQRCode.CouleurPixel(x, y) == clBlack)
        c.FillRect(Rect(x * LCote / n, y * LCote / n, (x + 1) * LCote / n, (y + 1) * LCote / n));
}

void TFicheLancementAuthNavigateur::tmPullTimer(TObject*)
{
  if (FRequeteEnCours || FFermee)
    return;
  try {
    {
      IPtr<IRequeteHttp> LRequete = FDemande.Client->CreerRequete(IPtr<IAttente>(Creer<TAttenteFiche>(this, FDemande.Attente)), "POST",
                                                                  FDemande.Chemin, FDemande.Https, false, "HTTP/1.1");
      FRequeteEnCours = LRequete;
      // released whatever happens, so that the next tick may poll again
      const std::shared_ptr<void> LLiberer(nullptr, [this](void*) { FRequeteEnCours = nullptr; });
      LRequete->Executer(FDemande.Corps, FDemande.Entetes, true, 0);
      FStatut = LRequete->GetEnteteHttp(WINHTTP_QUERY_STATUS_CODE);
      FTexteStatut = LRequete->GetEnteteHttp(WINHTTP_QUERY_STATUS_TEXT);
      FTypeContenu = LRequete->GetEnteteHttp(WINHTTP_QUERY_CONTENT_TYPE);
      FCorps = LRequete->GetReponse();
    }
    Tracer();
    if (FErreurInterrogation) {
      FErreurInterrogation = false;
      FLabelErreur->SetVisible(false);
      AjusterHauteur();
    }
    if (FStatut != "428" && !ContientOctets(FCorps, AttenteAutorisation)) {
      FTmPull->SetEnabled(false);
      SetModalResult(mrOk);
    }
  } catch (const Exception& E) {
    // Closing interrupts the poll: its error says nothing to anyone.
    if (FFermee || GetModalResult() != mrNone)
      return;
    FErreurInterrogation = true;
    AfficherErreur(Format(FicheLancementAuthNavigateur_RS_ErreurInterrogation_S.Texte(), {E.Message}));
  }
}

void TFicheLancementAuthNavigateur::Tracer()
{
  if (!FDemande.Traceur)
    return;
  const std::string LCorps(FCorps.begin(), FCorps.end());
  FDemande.Traceur->TracerChaine("[TFicheLancementAuthNavigateur.tmPullTimer]");
  FDemande.Traceur->TracerChaine(FStatut + ", " + FTypeContenu);
  FDemande.Traceur->TracerChaine(MasquerSecretsInterrogation(LCorps));
}

bool TFicheLancementAuthNavigateur::OuvrirAdresse(const std::string& AAdresse)
{
  return LancerViaShell(AAdresse, {}, "", "open", false, SW_SHOWNORMAL, false);
}

void TFicheLancementAuthNavigateur::btnNavigateurClick(TObject*)
{
  if (!OuvrirAdresse(FDemande.Adresse))
    AfficherErreur(FicheLancementAuthNavigateur_RS_ErreurNavigateur.Texte());
}

void TFicheLancementAuthNavigateur::btnCopierUrlClick(TObject*) { (void)EcrireTextePressePapiers(FDemande.Adresse); }

void TFicheLancementAuthNavigateur::btnCopierCodeClick(TObject*) { (void)EcrireTextePressePapiers(FDemande.Code); }

void TFicheLancementAuthNavigateur::VnSkinFormClose(TObject*, TCloseAction&)
{
  FFermee = true;
  FTmPull->SetEnabled(false);
  Interrompre();
}

void TFicheLancementAuthNavigateur::Interrompre()
{
  if (auto* LRequete = dynamic_cast<TRequeteHttp*>(FRequeteEnCours.get()))
    LRequete->Interrompre();
}

TypeFinAuthNavigateur AfficherFicheLancementAuthNavigateur(TForm* AOwner, const TypeDemandeAuthNavigateur& ADemande)
{
  TObjetPossede<TFicheLancementAuthNavigateur> LFiche(
    Creer<TFicheLancementAuthNavigateur>(AOwner ? static_cast<TComponent*>(AOwner) : Application, ADemande));
  TypeFinAuthNavigateur LFin;
  LFin.Ok = LFiche->ShowModal() == mrOk;
  LFin.Statut = LFiche->StatutReponse();
  LFin.TexteStatut = LFiche->TexteStatutReponse();
  LFin.TypeContenu = LFiche->TypeContenuReponse();
  LFin.Corps = LFiche->CorpsReponse();
  return LFin;
}
