#include "AdminServeur/Machine/FrameConfigMaj.h"

#include <cmath>

#include "AdminServeur/Machine/ConfigAdminWindows.h"
#include "AdminServeur/Serveurs/ServiceControlManager.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnCheckBoxGroupBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/SaisiesSurPlace.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/Times.h"
#include "CommunProduits/Journal/Ecrans/FrameJournalDesEvenements.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// Geometry at 96 dpi.
constexpr int Marge = 8;
constexpr int LargeurFrame = 560;
constexpr int HauteurCase = 22;
constexpr int LargeurHeure = 64;
constexpr int LargeurChoix = 290;
constexpr int LargeurBouton = 260;
constexpr int HauteurBouton = 26;
constexpr int EcartHeure = 5;

void ColorerPolice(TControl* AControle, TColor ACouleur)
{
  TFont LPolice;
  LPolice.Assign(AControle->GetFont());
  if (LPolice.GetColor() == ACouleur)
    return;
  LPolice.SetColor(ACouleur);
  AControle->SetFont(LPolice);
}

bool ShiftCtrlSeuls() { return EtatTouches() == TShiftState{ssShift, ssCtrl}; }

std::string TexteHeure(int32_t AMinutes) { return TCustomTime::FormatHeure(static_cast<TDateTime>(AMinutes) / 1440.0); }
}  // namespace

TFrameConfigMaj::TFrameConfigMaj(TComponent* AOwner) : TVnSkinFrame(AOwner) {}

TFrameConfigMaj::~TFrameConfigMaj() { FClientSvcMaj = nullptr; }

int TFrameConfigMaj::D(int AValeur) { return ::AdapterAuDPI(AValeur, GetCurrentPPI()); }

void TFrameConfigMaj::ConstruireFrame()
{
  SetName("FrameConfigMaj");
  SetBounds(0, 0, D(LargeurFrame), D(300));
  FModeAvance = ShiftCtrlSeuls();

  auto Libelle = [this](const char* ANom, int ATop) {
    auto* l = Creer<TVnLabelPoliceLibre>(this);
    l->SetName(ANom);
    l->SetCaption("");
    l->SetAutoSize(false);
    l->SetWordWrap(true);
    l->SetHeight(D(34));
    l->SetTop(D(ATop));
    l->SetAlignWithMargins(true);
    l->Margins().Definir(D(Marge), D(4), D(Marge), D(2));
    l->SetAlign(alTop);
    l->SetParent(this);
    return l;
  };
  FLabelConnecte = Libelle("LabelConnecte", 0);
  FhlAction = Libelle("hlAction", 40);
  FhlAction->SetHeight(D(18));
  FhlAction->SetCursor(crHandPoint);
  {
    TFont LPolice;
    LPolice.Assign(FhlAction->GetFont());
    LPolice.SetColor(clBlue);
    LPolice.SetStyle({fsUnderline});
    FhlAction->SetFont(LPolice);
  }
  FhlAction->SetVisible(false);
  FhlAction->OnClick = TNotifyEvent(this, &TFrameConfigMaj::hlActionClick);

  ConstruireOptions();
  ConstruireBoutons();

  FLabelMeilleureVersion = Libelle("LabelMeilleureVersion", 400);
  ColorerPolice(FLabelMeilleureVersion, clRed);

  OnPostInitSkinData = TNotifyEvent(this, &TFrameConfigMaj::VnSkinFramePostInitSkinData);
  // The skin was given before the controls existed: place the hour for it now.
  VnSkinFramePostInitSkinData(this);
}

void TFrameConfigMaj::ConstruireOptions()
{
  const TNotifyEvent LModif(this, &TFrameConfigMaj::SurModifMajAutomatique);
  FgbMajAutomatique = Creer<TVnCheckBoxGroupBox>(this);
  FgbMajAutomatique->SetName("gbMajAutomatique");
  FgbMajAutomatique->SetCaption(FrameConfigMaj_RS_gbMajAutomatique.Texte());
  FgbMajAutomatique->SetAlignWithMargins(true);
  FgbMajAutomatique->Margins().Definir(D(Marge), D(4), D(Marge), D(4));
  FgbMajAutomatique->SetHeight(D(80));
  FgbMajAutomatique->SetTop(D(100));
  FgbMajAutomatique->SetAlign(alTop);
  FgbMajAutomatique->SetParent(this);
  FgbMajAutomatique->SetOnCBClick(LModif);

  auto Radio = [&](const char* ANom, const std::string& ACaption, int ATop) {
    auto* r = Creer<TVnRadioButton>(this);
    r->SetName(ANom);
    r->SetCaption(ACaption);
    r->SetBounds(D(2 * Marge), D(ATop), D(LargeurChoix), D(HauteurCase));
    r->SetParent(FgbMajAutomatique);
    r->OnClick = LModif;
    return r;
  };
  FrbMajHeureFixe = Radio("rbMajHeureFixe", FrameConfigMaj_RS_rbMajHeureFixe.Texte(), 22);
  FrbMajDesQuePossible = Radio("rbMajDesQuePossible", FrameConfigMaj_RS_rbMajDesQuePossible.Texte(), 48);

  FPanelMajHeureFixe = CreerPanneauNu(this, this, "PanelMajHeureFixe", alNone);
  FPanelMajHeureFixe->SetHeight(D(HauteurCase + 6));
  FPanelMajHeureFixe->SetTop(D(200));
  FPanelMajHeureFixe->SetAlignWithMargins(true);
  FPanelMajHeureFixe->Margins().Definir(0, D(6), 0, 0);
  FPanelMajHeureFixe->SetAlign(alTop);

  auto Case = [&](TWinControl* AParent, const char* ANom, const std::string& ACaption, int ATop) {
    auto* c = Creer<TVnCheckBox>(this);
    c->SetName(ANom);
    c->SetCaption(ACaption);
    c->SetBounds(D(Marge), D(ATop), D(LargeurChoix), D(HauteurCase));
    c->SetParent(AParent);
    c->OnClick = LModif;
    return c;
  };
  FcbMajHeureFixe = Case(FPanelMajHeureFixe, "cbMajHeureFixe", FrameConfigMaj_RS_rbMajHeureFixe.Texte(), 3);
  FcbMajDesQuePossible = Case(this, "cbMajDesQuePossible", FrameConfigMaj_RS_gbMajAutomatique.Texte(), 230);
  FcbMajDemarrage = Case(this, "cbMajDemarrage", "", 260);
  for (TVnCheckBox* c : {FcbMajDesQuePossible, FcbMajDemarrage}) {
    c->SetAlignWithMargins(true);
    c->Margins().Definir(D(Marge), D(3), D(Marge), D(3));
    c->SetAlign(alTop);
  }

  FedHeureMaj = Creer<TVnPanelEdit>(this);
  FedHeureMaj->SetName("edHeureMaj");
  FedHeureMaj->SetCaption("");
  FedHeureMaj->SetBounds(0, 0, D(LargeurHeure), D(HauteurCase));
  FedHeureMaj->SetParent(FPanelMajHeureFixe);
  FedHeureMaj->OnClick = TNotifyEvent(this, &TFrameConfigMaj::edHeureMajClick);
}

void TFrameConfigMaj::ConstruireBoutons()
{
  FPanelBoutons = CreerPanneauNu(this, this, "PanelBoutons", alNone);
  FPanelBoutons->SetHeight(D(HauteurBouton + 2 * Marge));
  FPanelBoutons->SetTop(D(300));
  FPanelBoutons->SetAlign(alTop);
  auto Bouton = [&](const char* ANom, const std::string& ACaption, int AGauche, void (TFrameConfigMaj::*AClic)(TObject*)) {
    auto* b = Creer<TVnButton>(this);
    b->SetName(ANom);
    b->SetCaption(ACaption);
    b->SetBounds(D(AGauche), D(Marge), D(LargeurBouton), D(HauteurBouton));
    b->SetParent(FPanelBoutons);
    b->OnClick = TNotifyEvent(this, AClic);
    return b;
  };
  FbtnRechercherMaj =
    Bouton("btnRechercherMaj", FrameConfigMaj_RS_btnRechercherMaj.Texte(), Marge, &TFrameConfigMaj::btnRechercherMajClick);
  FbtnJournal = Bouton("btnJournal", FrameConfigMaj_RS_btnJournal.Texte(), 2 * Marge + LargeurBouton, &TFrameConfigMaj::btnJournalClick);
}

void TFrameConfigMaj::VnSkinFramePostInitSkinData(TObject*)
{
  if (!FedHeureMaj)
    return;
  TControl* LFixe = FModeAvance ? static_cast<TControl*>(FrbMajHeureFixe) : static_cast<TControl*>(FcbMajHeureFixe);
  // Beside the fixed-hour choice, text width of the choice plus a small gap.
  FedHeureMaj->SetParent(LFixe->GetParent());
  FedHeureMaj->SetTop(LFixe->GetTop() + LFixe->GetHeight() / 2 - FedHeureMaj->GetHeight() / 2);
  FedHeureMaj->SetLeft(LFixe->GetLeft() + LFixe->GetWidth() + EcartHeure);
  ColorerPolice(FLabelMeilleureVersion, clRed);
}

void TFrameConfigMaj::AffecterClient(const IPtr<IClientSvcMaj>& AClient)
{
  FClientSvcMaj = AClient;
  if (!FClientSvcMaj)
    return;
  FNomApplication = FClientSvcMaj->GetInformationApplication()->GetNomAffichage();
  FClientSvcMaj->AttendreConnexionServiceMaj();
  Reafficher();
}

void TFrameConfigMaj::Reafficher()
{
  if (!FClientSvcMaj)
    return;
  AfficherEtatConnexion();
  AfficherParametres();
  // Without a best version to follow nor the latest one, there is nothing to search for; the
  // journal button then takes the search button's place.
  const bool LRecherche = FMajDerniereVersion || !FClientSvcMaj->GetMeilleureVersion().Numeros.empty();
  FbtnRechercherMaj->SetVisible(LRecherche);
  FbtnJournal->SetLeft(LRecherche ? D(2 * Marge + LargeurBouton) : FbtnRechercherMaj->GetLeft());
  ActualiserMeilleureVersion();
  AjusterHauteur();
}

void TFrameConfigMaj::AfficherEtatConnexion()
{
  FhlAction->SetVisible(false);
  TypeInfosServiceNT LInfos;
  if (TServiceControlManager::GetInfosServiceNT(CIdentServiceMiseAJour, LInfos) && LInfos.Etat == CEtatServiceArrete) {
    ColorerPolice(FLabelConnecte, clRed);
    FLabelConnecte->SetCaption(FrameConfigMaj_RS_ServiceMajArrete.Texte());
    FLabelConnecte->SetVisible(true);
    FhlAction->SetCaption(FrameConfigMaj_RS_ServiceMajDemarrer.Texte());
    FhlAction->SetVisible(true);
    return;
  }
  std::string LTexte;
  if (FClientSvcMaj->GetConnecte()) {
    FbtnRechercherMaj->SetEnabled(true);
    FbtnJournal->SetEnabled(true);
    if (!FClientSvcMaj->ServiceTelechargementAccessible()) {
      ColorerPolice(FLabelConnecte, CouleurTelechargementInaccessible);
      LTexte = FrameConfigMaj_RS_TelechargementInaccessible_S.Texte();
    } else if (FModeAvance) {
      ColorerPolice(FLabelConnecte, clGreen);
      LTexte = FrameConfigMaj_RS_Connecte_S.Texte();
    }
  } else {
    ColorerPolice(FLabelConnecte, clRed);
    LTexte = FrameConfigMaj_RS_NonConnecte_S.Texte();
    FbtnRechercherMaj->SetEnabled(false);
    FbtnJournal->SetEnabled(false);
  }
  FLabelConnecte->SetVisible(!LTexte.empty());
  FLabelConnecte->SetCaption(LTexte.empty() ? std::string() : Format(LTexte, {FNomApplication}));
}

void TFrameConfigMaj::AfficherParametres()
{
  const TypeParamClientSvcMaj LParam = FClientSvcMaj->GetParam();
  FMajHeureFixe = LParam.OptionsMaj.Contient(osmMajHeureFixe);
  FMajDerniereVersion = LParam.OptionsMaj.Contient(osmDerniereVersion);
  FgbMajAutomatique->SetVisible(FModeAvance);
  FPanelMajHeureFixe->SetVisible(FMajHeureFixe && !FModeAvance);
  FcbMajDesQuePossible->SetVisible(!FMajHeureFixe && !FModeAvance);
  FcbMajDemarrage->SetVisible(FModeAvance || (FMajHeureFixe && FMajDerniereVersion));

  const bool LAuto = LParam.OptionsMaj.Contient(osmMajAutomatique);
  FgbMajAutomatique->SetCBCheckedSansEvenement(LAuto);
  SetCocheSansClic(FcbMajHeureFixe, LAuto);
  SetCocheSansClic(FcbMajDesQuePossible, LAuto);
  SetCheckedSansClic(FrbMajHeureFixe, FMajHeureFixe);
  SetCheckedSansClic(FrbMajDesQuePossible, !FMajHeureFixe);
  SetCocheSansClic(FcbMajDemarrage, LParam.MajDemarrage);
  FcbMajDemarrage->SetCaption(FMajDerniereVersion ? Format(FrameConfigMaj_RS_cbMajDemarragePrincipal_S.Texte(), {FNomApplication})
                                                  : FrameConfigMaj_RS_cbMajDemarrageSecondaire.Texte());
  FHeureMaj = LParam.HeureMaj;
  FedHeureMaj->SetCaption(TexteHeure(FHeureMaj));
  ActiverControles();
}

void TFrameConfigMaj::ActiverControles()
{
  if (FModeAvance) {
    const bool LActif = FgbMajAutomatique->GetCBChecked();
    FrbMajHeureFixe->SetEnabled(LActif);
    FrbMajDesQuePossible->SetEnabled(LActif);
    FedHeureMaj->SetEnabled(LActif && FrbMajHeureFixe->GetChecked());
  } else if (FMajHeureFixe)
    FedHeureMaj->SetEnabled(EstCoche(FcbMajHeureFixe));
}

TypeParamClientSvcMaj TFrameConfigMaj::LireParametres() const
{
  TypeParamClientSvcMaj LParam;
  if (FModeAvance) {
    if (FgbMajAutomatique->GetCBChecked())
      LParam.OptionsMaj.Inclure(osmMajAutomatique);
    if (FrbMajHeureFixe->GetChecked())
      LParam.OptionsMaj.Inclure(osmMajHeureFixe);
  } else if (FMajHeureFixe) {
    LParam.OptionsMaj.Inclure(osmMajHeureFixe);
    if (EstCoche(FcbMajHeureFixe))
      LParam.OptionsMaj.Inclure(osmMajAutomatique);
  } else if (EstCoche(FcbMajDesQuePossible))
    LParam.OptionsMaj.Inclure(osmMajAutomatique);
  if (FMajDerniereVersion)
    LParam.OptionsMaj.Inclure(osmDerniereVersion);
  LParam.HeureMaj = FHeureMaj;
  LParam.MajDemarrage = EstCoche(FcbMajDemarrage);
  return LParam;
}

void TFrameConfigMaj::EnvoyerParametres()
{
  if (!FClientSvcMaj)
    return;
  try {
    FClientSvcMaj->SetParam(LireParametres());
  } catch (const EAbort&) {
  } catch (const Exception& E) {
    (void)AfficherInformation(E.Message, "");
  }
}

void TFrameConfigMaj::SurModifMajAutomatique(TObject*)
{
  ActiverControles();
  EnvoyerParametres();
}

void TFrameConfigMaj::edHeureMajClick(TObject*)
{
  TypeToucheDeValidation LTouche = tvAucune;
  TypeDuree LHeure = FHeureMaj / 1440.0;
  std::string LTexte;
  if (SaisirHeureDansRect(FedHeureMaj, FedHeureMaj->RectTexte(), false, nullptr, LTouche, LHeure, LTexte))
    ValiderHeureMaj(LTexte, LHeure);
}

void TFrameConfigMaj::ValiderHeureMaj(const std::string& ATexte, TypeDuree AHeure)
{
  FedHeureMaj->SetCaption(ATexte);
  FHeureMaj = static_cast<int32_t>(std::lround(AHeure * 1440.0));
  EnvoyerParametres();
}

void TFrameConfigMaj::ActualiserMeilleureVersion()
{
  const TypeVersion LMeilleure = FClientSvcMaj->GetMeilleureVersion();
  const IPtr<IInformationApplication> LInformation = FClientSvcMaj->GetInformationApplication();
  if (LMeilleure > LInformation->GetVersion())
    FLabelMeilleureVersion->SetCaption(
      Format(FrameConfigMaj_RS_MajDisponible_S.Texte(), {LInformation->LibelleVersionDe(LMeilleure, 4, olvSansNom)}));
  else
    FLabelMeilleureVersion->SetCaption("");
}

void TFrameConfigMaj::AjusterHauteur()
{
  Realign();
  SetHeight(FLabelMeilleureVersion->GetTop() + FLabelMeilleureVersion->GetHeight());
}

void TFrameConfigMaj::btnRechercherMajClick(TObject*)
{
  if (!FClientSvcMaj)
    return;
  try {
    if (!FClientSvcMaj->RechercherMaj())
      ActualiserMeilleureVersion();
  } catch (const EAbort&) {
  } catch (const Exception& E) {
    (void)AfficherInformation(E.Message, "");
  }
}

void TFrameConfigMaj::btnJournalClick(TObject*)
{
  if (!FClientSvcMaj)
    return;
  const std::vector<std::string> LCategories = ShiftCtrlSeuls() ? std::vector<std::string>{} : std::vector<std::string>{"HIST"};
  TObjetPossede<TFicheModaleJournalEvenements> LFiche(Creer<TFicheModaleJournalEvenements>(nullptr));
  LFiche->Afficher(IPtr<ISourceJournalEvenements>(FClientSvcMaj), LCategories, {}, FClientSvcMaj->GetInformationApplication(),
                   TSingletonDictionnaireExtensions::Get<ISessionsClientsHttp>(true),
                   TSingletonDictionnaireExtensions::Get<IAttente>(true));
}

void TFrameConfigMaj::hlActionClick(TObject*)
{
  try {
    DemarrerServiceWindows(CIdentServiceMiseAJour, false, false);
  } catch (const EAbort&) {
  } catch (const Exception& E) {
    (void)AfficherInformation(E.Message, "");
  }
  AffecterClient(FClientSvcMaj);
}
