/*
 * Lets the user pick the ENT platform that receives the data, its destination and, in automatic
 * mode, when and on which changes the export runs, then saves the lot through FInfos.
 * ConstruireFrame must have created the controls before Initialiser loads the saved values, and
 * the handlers guarded by FInitialise do nothing until that has succeeded. A change of platform
 * goes through ChangementSocle, which rereads what depends on it, lays the frame out again and
 * recomputes what is enabled. Saving goes the other way: Collecter copies the controls into
 * FDeclencheur and FFiltres, then Enregistrer writes the destination first and the trigger second.
 */
#include "AdminServeur/Bases/FrameHlv_ExportKltVersENT.h"

#include "AdminServeur/Bases/FrameCP_ChoixDonneesExport.h"
#include "AdminServeur/Bases/FrameCP_ExportParPartenaire.h"
#include "AdminServeur/Bases/FrameHlv_ExportBrevane.h"
#include "AdminServeur/Bases/FrameHlv_ExportKltVersENTEssais.h"
#include "AdminServeur/Bases/FrameNewParametresAutomatique.h"
#include "AdminServeur/Bases/UtilitaireCP_EnvoiDonneesExterieur.h"
#include "AdminServeur/Machine/DialogueTestAccesInternet.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/TypesPartagesConsole.h"

namespace
{
using F = TFrameExportKltVersENT;
// These sizes are unscaled: each use passes through AdapterAuDPI, so arithmetic between them must
// be done before scaling.
constexpr int Largeur = 560;
constexpr int Marge = 12;
constexpr int HauteurBandeauGroupe = 20;
constexpr int HauteurPanelENT = 54;
constexpr int HauteurLigneSocle = 30;
constexpr int HauteurChoixManuel = 30;
// Four boxes of 20 each plus 6 of space below, so 86. The 20 must match the step between the boxes
// in ConstruireFrame.
constexpr int HauteurConditions = 4 * 20 + 6;
constexpr int HauteurPanelBtn = 41;

// The index is also the filter's value: PousserDeclencheur and CheckBoxClick cast it to
// TypeFiltreImportExport. Reordering this array or NomsConditions would put a caption or a name on
// the wrong condition.
const TChaineRessource* const TextesConditions[4] = {&FrameHlv_ExportKltVersENT_RS_KLT, &FrameHlv_ExportKltVersENT_RS_Absences,
                                                     &FrameHlv_ExportKltVersENT_RS_ElevesGroupesGAEV,
                                                     &FrameHlv_ExportKltVersENT_RS_ElevesRessources};
const char* const NomsConditions[4] = {"CheckBoxKLT", "CheckBoxAbsences", "CheckBoxGAEV", "CheckBoxRessources"};

// Empty by default, in which case the real check runs. It is shared by all frames of the process.
std::function<bool()> GVerificationAccesInternet;

// Consulted only after a failed exchange with the server, to tell a server that is down from a
// machine that is offline.
bool AccesInternet()
{
  if (GVerificationAccesInternet)
    return GVerificationAccesInternet();
  return VerifierAccesInternet(TSingletonDictionnaireExtensions::Get<ISessionsClientsHttp>(true),
                               TSingletonDictionnaireExtensions::Get<IAttente>(true), false, nullptr);
}

// The warning picture beside the reason a platform cannot be used.
class TImageAttention : public TGraphicControl
{
  VN_CLASSE(TImageAttention, TGraphicControl)
public:
  using TGraphicControl::TGraphicControl;

protected:
  // An exception must not leave a paint handler for a mere decoration, so a failure to get or draw
  // the picture is swallowed, and a null picture draws nothing.
  void Paint() override
  {
    try {
      if (TVnPngImage* LImage = ImageEnCache("EvenementAvertissement"))
        LImage->Draw(Canvas(), Rect(0, 0, GetWidth(), GetHeight()));
    } catch (const std::exception&) {
      // Without the image cache the reason stays, in words.
    }
  }
};
}  // namespace

// Passing an empty function brings the real check back.
void DefinirVerificationAccesInternetExportENT(std::function<bool()> AVerification)
{
  GVerificationAccesInternet = std::move(AVerification);
}

TFrameExportKltVersENT::TFrameExportKltVersENT(TComponent* AOwner) : TVnSkinFrame(AOwner) {}

TFrameExportKltVersENT::~TFrameExportKltVersENT() = default;

// In manual mode, closing the frame without having used a button still saves the choices.
// FResultat stays at reeAucun until a button is used, so a cancel or an export already done is not
// saved again here. An Initialiser that failed leaves FInitialise false, and nothing is written.
// The save comes before the inherited call because Collecter still reads the child controls.
void TFrameExportKltVersENT::BeforeDestruction()
{
  if (FInitialise && !FAutomatique && FResultat == reeAucun) {
    FResultat = reeAnnuler;
    (void)Enregistrer();
  }
  TVnSkinFrame::BeforeDestruction();
}

// Many of the tops and heights given here, such as 0 or 100, are provisional: Disposer sets them
// once it is known which panels show. Left positions and widths are mostly final.
void TFrameExportKltVersENT::ConstruireFrame()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FrameExportKltVersENT");
  SetBounds(0, 0, D(Largeur), D(400));
  const auto Libelle = [&](TWinControl* AParent, const char* ANom, int ALeft, int ATop, int AWidth, int AHeight) {
    auto* l = Creer<TVnLabelPoliceLibre>(this);
    l->SetName(ANom);
    l->SetParent(AParent);
    l->SetBounds(D(ALeft), D(ATop), D(AWidth), D(AHeight));
    return l;
  };
  // A group box spans the frame less a margin on both sides: 560 - 24 = 536 wide before scaling.
  const auto Groupe = [&](const char* ANom) {
    auto* g = Creer<TVnGroupBox>(this);
    g->SetName(ANom);
    g->SetParent(this);
    g->SetBounds(D(Marge), 0, D(Largeur - 2 * Marge), D(100));
    return g;
  };
  // 560 - 24 - 16 = 520: panels placed at 8 inside a group box 536 wide leave 8 on the right as
  // well.
  const int LInterieur = Largeur - 2 * Marge - 16;

  FPanelAvertissement = CreerPanneauNu(this, this, "PanelAvertissement", alNone);
  FPanelAvertissement->SetBounds(D(Marge), D(8), D(Largeur - 2 * Marge), D(52));
  FLabelExplication = Libelle(FPanelAvertissement, "LabelExplication", 0, 0, Largeur - 2 * Marge, 52);
  FLabelExplication->SetWordWrap(true);

  FGBEtablissements = Groupe("GBEtablissements");
  FPanelENT = CreerPanneauNu(this, FGBEtablissements, "PanelENT", alNone);
  FPanelENT->SetBounds(D(8), D(HauteurBandeauGroupe), D(LInterieur), D(HauteurPanelENT));
  FLabelChoixSocleENT = Libelle(FPanelENT, "LabelChoixSocleENT", 0, 5, 140, 18);
  FComboBoxSocleENT = Creer<TVnComboBox>(this);
  FComboBoxSocleENT->SetName("ComboBoxSocleENT");
  FComboBoxSocleENT->SetStyle(csDropDownList);
  FComboBoxSocleENT->SetParent(FPanelENT);
  FComboBoxSocleENT->SetBounds(D(144), D(2), D(240), D(22));
  FComboBoxSocleENT->OnChange = TNotifyEvent(this, &F::ComboBoxSocleENTChange);
  auto* LImage = Creer<TImageAttention>(this);
  LImage->SetName("Image1");
  LImage->SetParent(FPanelENT);
  LImage->SetBounds(0, D(30), D(18), D(18));
  FImage1 = LImage;
  FLabelPasLesDroits = Libelle(FPanelENT, "LabelPasLesDroits", 24, 31, LInterieur - 24, 18);
  DefinirStylePolice(FLabelPasLesDroits, {}, clRed);

  FPanelChoixDonneesManuel = CreerPanneauNu(this, FGBEtablissements, "PanelChoixDonneesManuel", alNone);
  FPanelChoixDonneesManuel->SetBounds(D(8), 0, D(LInterieur), D(HauteurChoixManuel));
  FLblChoixDonneesExport = Libelle(FPanelChoixDonneesManuel, "LblChoixDonneesExport", 0, 6, 220, 18);
  FBtnChoixDonneesExport = Creer<TVnFlatBoutonImage>(this);
  FBtnChoixDonneesExport->SetName("BtnChoixDonneesExport");
  FBtnChoixDonneesExport->AffecterSansImage();
  FBtnChoixDonneesExport->SetCaption("...");
  FBtnChoixDonneesExport->SetParent(FPanelChoixDonneesManuel);
  FBtnChoixDonneesExport->SetBounds(D(224), D(3), D(28), D(22));
  FBtnChoixDonneesExport->OnClick = TNotifyEvent(this, &F::BtnChoixDonneesExportClick);

  FFrameDestination = Creer<TFrameExportParPartenaire>(this);
  FFrameDestination->SetParent(FGBEtablissements);
  FFrameDestination->SetLeft(D(8));

  FGroupBoxAutomatique = Groupe("GroupBoxAutomatique");
  FPanelAutomatique = CreerPanneauNu(this, FGroupBoxAutomatique, "PanelAutomatique", alNone);
  FPanelAutomatique->SetBounds(D(8), D(HauteurBandeauGroupe), D(LInterieur), D(100));
  FFrameAuto = Creer<TFrameNewParametresAuto>(this);
  FFrameAuto->SetParent(FPanelAutomatique);
  FFrameAuto->SetWidth(FPanelAutomatique->GetWidth());
  FPanelConditionsExportAuto = CreerPanneauNu(this, FGroupBoxAutomatique, "PanelConditionsExportAuto", alNone);
  FPanelConditionsExportAuto->SetBounds(D(8), 0, D(LInterieur), D(HauteurConditions));
  FLabelSi = Libelle(FPanelConditionsExportAuto, "LabelSi", 24, 2, 90, 18);
  for (int i = 0; i < 4; ++i) {
    auto* c = Creer<TVnCheckBox>(this);
    c->SetName(NomsConditions[i]);
    c->SetParent(FPanelConditionsExportAuto);
    c->SetBounds(D(118), D(i * 20), D(LInterieur - 118), D(20));
    c->OnClick = TNotifyEvent(this, &F::CheckBoxClick);
    FConditions[i] = c;
  }

  FPanelBtn = CreerPanneauNu(this, this, "PanelBtn", alNone);
  FPanelBtn->SetBounds(0, 0, D(Largeur), D(HauteurPanelBtn));
  // ADroite is the distance from the right margin to the button's right edge. BtnExporter starts
  // at 560 - 12 - 0 - 110 = 438, and BtnAnnuler at 560 - 12 - 116 - 90 = 342, so it ends at 432
  // and leaves a gap of 6.
  const auto Bouton = [&](const char* ANom, int ADroite, int ALargeur, void (F::*AClic)(TObject*)) {
    auto* b = Creer<TVnButton>(this);
    b->SetName(ANom);
    b->SetParent(FPanelBtn);
    b->SetBounds(D(Largeur - Marge - ADroite - ALargeur), D(8), D(ALargeur), D(25));
    b->OnClick = TNotifyEvent(this, AClic);
    return b;
  };
  FBtnExporter = Bouton("BtnExporter", 0, 110, &F::BtnExporterClick);
  FBtnAnnuler = Bouton("BtnAnnuler", 116, 90, &F::BtnAnnulerClick);
  FBtnExporterImmediatement = Bouton("BtnExporterImmediatement", 0, 160, &F::BtnExporterImmediatementClick);
  FBtnExporterImmediatement->SetLeft(D(Marge));
}

// Loads the saved settings into the controls, in the mode given by AAutomatique. When the main
// establishment has no number, it returns the error with its title and text before touching the
// controls, and the caller has to show it. The parent is looked at during this call only, so the
// frame must already be in its host, or Fermer will never close the dialog.
TypeRetourConfiguration TFrameExportKltVersENT::Initialiser(const IPtr<IExportKltVersENT_Hlv>& AInfos, bool AAutomatique)
{
  TypeRetourConfiguration LRetour;
  FInfos = AInfos;
  FAutomatique = AAutomatique;
  FAvecParent = GetParent() != nullptr;
  if (!FInfos->EstRNEPrincipalRenseigne()) {
    LRetour.RetourErreur = tec_ErreurRNE;
    LRetour.Titre = FrameHlv_ExportKltVersENT_RS_ConfigurationErreurConfigurationTitre.Texte();
    LRetour.Explication = FrameHlv_ExportKltVersENT_RS_NumeroRNENonRempli.Texte();
    return LRetour;
  }
  FSocle = FInfos->RechercherSocleENTActif(FAutomatique ? ETA_Automatique : ETA_Manuel);
  // Remembers the platform that was active on opening. RemplirSocles may replace FSocle if that
  // platform is no longer offered, and the difference is what makes Enregistrer switch the old one
  // off.
  FSocleInitial = FSocle;

  // The callbacks may be raised while the controls are being filled. Activer and ActualiserBoutons
  // return at once as long as FInitialise is false, so they do not act on a half-loaded frame.
  FFrameAuto->Initialiser(
    FInfos->DeclenchementSurEvenementsPossible(), [this] { Activer(true); }, [this](bool ACoche) { return SurActivation(ACoche); }, {},
    nullptr, {}, true, false, true);
  FFrameAuto->SetLibelleActivation(FrameHlv_ExportKltVersENT_RS_ActivationExport.Texte());
  FFrameDestination->Initialiser(
    FInfos->GetChoixRepertoire(), FInfos, FSocle, [this] { ActualiserBoutons(); }, FAutomatique, true);
  const uint32_t LPrincipal = FInfos->GetNumeroEtablissementPrincipal();
  FDeclencheur = FInfos->LireDeclencheur(LPrincipal, FSocle);

  const TypeModeProduitExport LMode = FInfos->GetModeProduit();
  const std::string LSecurite = LMode == mpeKlt || LMode == mpeKltHeberge ? FrameHlv_ExportKltVersENT_RS_MessageKLTSocleENT.Texte()
                                                                          : FrameHlv_ExportKltVersENT_RS_MessageBVSocleENT.Texte();
  // Visibility is settled before PousserDeclencheur and Disposer run, since both test it to decide
  // which panels to fill or to place.
  FPanelChoixDonneesManuel->SetVisible(!FAutomatique);
  FGroupBoxAutomatique->SetVisible(FAutomatique);
  FPanelConditionsExportAuto->SetVisible(FAutomatique);
  FBtnExporterImmediatement->SetVisible(FAutomatique);
  if (FAutomatique) {
    FTitre = FrameHlv_ExportKltVersENT_RS_ExportVersENTAuto.Texte();
    FLabelExplication->SetCaption(FrameHlv_ExportKltVersENT_RS_AutoSocleENT.Texte() + " " + LSecurite);
    if (FAvecParent) {
      FBtnExporter->SetCaption(FrameHlv_ExportKltVersENT_RS_BtnEnregistrer.Texte());
    } else {
      FBtnExporter->SetCaption(FrameHlv_ExportKltVersENT_RS_BtnEnregistrerParams.Texte());
      FBtnExporter->SetLeft(::AdapterAuDPI(10, GetCurrentPPI()));
    }
  } else {
    FTitre = FrameHlv_ExportKltVersENT_RS_ExportVersENTManuel.Texte();
    FLabelExplication->SetCaption(FrameHlv_ExportKltVersENT_RS_ManuSocleENT.Texte() + " " + LSecurite);
    FBtnExporter->SetCaption(FrameHlv_ExportKltVersENT_RS_BtnExporter.Texte());
  }

  FFiltres = FInfos->LireExportEtablissement(LPrincipal, FSocle).GenreFiltres;
  PousserDeclencheur();
  FGBEtablissements->SetCaption(FrameHlv_ExportKltVersENT_RS_SocleENT.Texte());
  FLabelChoixSocleENT->SetCaption(FrameHlv_ExportKltVersENT_RS_ChoixSocleENT.Texte());
  FLblChoixDonneesExport->SetCaption(ImportExportRes_RS_ChoixDonneesExport.Texte());
  FGroupBoxAutomatique->SetCaption(FrameHlv_ExportKltVersENT_RS_ExportAutomatique.Texte());
  FLabelSi->SetCaption(FrameHlv_ExportKltVersENT_RS_UniquementSi.Texte());
  for (int i = 0; i < 4; ++i)
    FConditions[i]->SetCaption(TextesConditions[i]->Texte());
  FBtnAnnuler->SetCaption(FrameHlv_ExportKltVersENT_RS_BtnAnnuler.Texte());
  FBtnExporterImmediatement->SetCaption(FrameHlv_ExportKltVersENT_RS_BtnExporterImmediatement.Texte());
  // Must come before RemplirSocles: the call ends in Activer, which would return without enabling
  // anything while this is false.
  FInitialise = true;
  RemplirSocles();
  return LRetour;
}

// Copies FDeclencheur and FFiltres to the controls, the reverse of Collecter. The condition boxes
// are filled only when their panel shows.
void TFrameExportKltVersENT::PousserDeclencheur()
{
  FFrameAuto->SetActif(FDeclencheur.Actif);
  FFrameAuto->SetSurFermeture(FDeclencheur.Frequence == FE_Fermeture);
  FFrameAuto->SetHeure(FDeclencheur.DateOuHeure);
  FFrameAuto->SetIntervalle(FDeclencheur.Intervalle);
  FFrameAuto->SetFiltres(FFiltres);
  if (!FPanelConditionsExportAuto->GetVisible())
    return;
  // The boxes are set without a click: a click would run CheckBoxClick, which would rebuild
  // FFiltres from boxes not yet filled in.
  for (int i = 0; i < 4; ++i)
    SetCocheSansClic(FConditions[i], FFiltres.Contient(static_cast<TypeFiltreImportExport>(i)));
}

// Fills the list of platforms and selects the entry for FSocle, or a substitute when it is absent,
// then treats the result as a change of platform. With an empty list the index stays -1 and FSocle
// becomes CSocleEntAucun.
void TFrameExportKltVersENT::RemplirSocles()
{
  FPartenaires = TCleCryptageExport::GetInfosAffichablePartenairesENT(FInfos->GetSoclesENTProposes());
  std::vector<std::string> LNoms;
  int LChoix = -1;
  for (size_t i = 0; i < FPartenaires.size(); ++i) {
    LNoms.push_back(FPartenaires[i].StrNomAffiche);
    if (LChoix < 0 && FPartenaires[i].SocleEntPartenaire == FSocle)
      LChoix = static_cast<int>(i);
  }
  // Runs only when FSocle was not found, and stops at the first entry that cannot be activated.
  // With entries A, B and C of which only B is not Activable, and a saved platform D, LChoix
  // becomes 1 and FSocle becomes B's.
  for (size_t i = 0; LChoix < 0 && i < FPartenaires.size(); ++i)
    if (!FPartenaires[i].Activable)
      LChoix = static_cast<int>(i);
  FComboBoxSocleENT->SetItems(LNoms);
  FComboBoxSocleENT->SetItemIndex(LChoix);
  // A platform the country does not offer is no choice: the entry shown is the one saved.
  FSocle = LChoix >= 0 ? FPartenaires[LChoix].SocleEntPartenaire : std::string(CSocleEntAucun);
  ChangementSocle();
}

void TFrameExportKltVersENT::ComboBoxSocleENTChange(TObject*)
{
  // The index is -1 when nothing is selected. It is also the index into FPartenaires, so the list
  // must keep the order RemplirSocles gave it.
  const int i = FComboBoxSocleENT->GetItemIndex();
  if (i < 0 || i >= static_cast<int>(FPartenaires.size()))
    return;
  FSocle = FPartenaires[i].SocleEntPartenaire;
  ChangementSocle();
}

// Turns the server's answer into the red reason and, for some answers, a warning box as well. Only
// EEE_OK clears FPasLesDroits, which ChangementSocle set beforehand, so every other answer leaves
// the platform unusable.
void TFrameExportKltVersENT::AfficherReponseSocle(TypeErreurExportENT AReponse, const std::string& ADetail)
{
  switch (AReponse) {
    case EEE_OK: FPasLesDroits = false; break;
    // Having no platform is not an error: no text is set, though FPasLesDroits stays true and
    // keeps the destination disabled.
    case EEE_ENTAucun: break;
    case EEE_EchecCommunicationSweb:
      // The advice to try later is given only if the machine is online; otherwise the reason shown
      // is the communication error itself.
      if (AccesInternet()) {
        FLabelPasLesDroits->SetCaption(FrameHlv_ExportKltVersENT_RS_ServeurIndisponible.Texte());
        (void)AfficherAvertissementAvecTitre(FrameHlv_ExportKltVersENT_RS_ServeurIndisponible.Texte() + "\r\n" +
                                               FrameHlv_ExportKltVersENT_RS_ReessayerPlusTard.Texte(),
                                             Type_ErreurExportENT_RS_ExportVersSocleENTImpossible.Texte());
      } else {
        FLabelPasLesDroits->SetCaption(MessageErreurExportENT(AReponse));
      }
      break;
    case EEE_ENTNonAutorise: {
      const TypeModeProduitExport LMode = FInfos->GetModeProduit();
      FLabelPasLesDroits->SetCaption(LMode == mpeKlt || LMode == mpeKltHeberge
                                       ? FrameHlv_ExportKltVersENT_RS_MessagePasLesDroitsKLT.Texte()
                                       : FrameHlv_ExportKltVersENT_RS_MessagePasLesDroitsBV.Texte());
      break;
    }
    case EEE_RestrictionDepartement: FLabelPasLesDroits->SetCaption(MessageErreurExportENT(AReponse)); break;
    default:
      FLabelPasLesDroits->SetCaption(MessageErreurExportENT(AReponse));
      (void)AfficherAvertissementAvecTitre(MessageErreurExportENT(AReponse, ADetail),
                                           Type_ErreurExportENT_RS_ExportVersSocleENTImpossible.Texte());
      break;
  }
}

// Reloads everything that depends on FSocle: the platform's information and rights, its
// destination and its filters. Called for the first selection as well as for each later one by the
// user.
void TFrameExportKltVersENT::ChangementSocle()
{
  // Starts from refusal, so that an exception or an unexpected answer cannot leave the rights of
  // the previous platform in force.
  FPasLesDroits = true;
  FInfosSocle = {};
  FLabelPasLesDroits->SetCaption({});
  std::string LDetail;
  try {
    AfficherReponseSocle(FInfos->LireInformationSocle(FSocle, FInfosSocle, LDetail), LDetail);
  } catch (const std::exception& E) {
    // The platform stays chosen and unusable; the server says why.
    FInfosSocle = {};
    FLabelPasLesDroits->SetCaption(E.what());
    (void)AfficherAvertissementAvecTitre(E.what(), Type_ErreurExportENT_RS_ExportVersSocleENTImpossible.Texte());
  }
  // The warning is kept for a platform really chosen; with none, FPasLesDroits is true too but
  // there is nothing to explain.
  const bool LAvertir = !EstAucun() && FPasLesDroits;
  FLabelPasLesDroits->SetVisible(LAvertir);
  FImage1->SetVisible(LAvertir);
  // Set before PousserDeclencheur, Disposer and Activer, which all read this visibility: it stands
  // for automatic mode with a platform chosen.
  FPanelConditionsExportAuto->SetVisible(FAutomatique && !EstAucun());
  FFrameDestination->InitialiserSocle(FSocle, FInfosSocle);
  FFiltres = FInfos->LireExportEtablissement(FInfos->GetNumeroEtablissementPrincipal(), FSocle).GenreFiltres;
  PousserDeclencheur();
  Disposer();
  Activer(true);
}

// Stacks the visible panels from top to bottom and fits the frame to them, so it must run again
// after a change of visibility. The running position is y in the frame, g inside the platform
// group and a inside the automatic group.
void TFrameExportKltVersENT::Disposer()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  int y = FPanelAvertissement->GetTop() + FPanelAvertissement->GetHeight() + D(6);
  // The row of the reason a platform cannot be used only while it shows.
  FPanelENT->SetHeight(D(FLabelPasLesDroits->GetVisible() ? HauteurPanelENT : HauteurLigneSocle));
  // Before scaling, with no reason shown in manual mode: 20 + 30 = 50 for the data choice, then 50
  // + 30 = 80 for the destination. With the reason shown, the row takes 54 instead of 30 and the
  // destination moves to 104.
  int g = D(HauteurBandeauGroupe) + FPanelENT->GetHeight();
  if (FPanelChoixDonneesManuel->GetVisible()) {
    FPanelChoixDonneesManuel->SetTop(g);
    g += FPanelChoixDonneesManuel->GetHeight();
  }
  FFrameDestination->SetTop(g);
  g += FFrameDestination->HauteurSouhaitee();
  FGBEtablissements->SetBounds(FGBEtablissements->GetLeft(), y, FGBEtablissements->GetWidth(), g);
  y += g + D(6);
  if (FGroupBoxAutomatique->GetVisible()) {
    FPanelAutomatique->SetHeight(FFrameAuto->GetHeight());
    int a = D(HauteurBandeauGroupe) + FPanelAutomatique->GetHeight();
    if (FPanelConditionsExportAuto->GetVisible()) {
      FPanelConditionsExportAuto->SetTop(a);
      a += FPanelConditionsExportAuto->GetHeight();
    }
    FGroupBoxAutomatique->SetBounds(FGroupBoxAutomatique->GetLeft(), y, FGroupBoxAutomatique->GetWidth(), a + D(4));
    y += FGroupBoxAutomatique->GetHeight();
  }
  FPanelBtn->SetTop(y);
  SetHeight(y + FPanelBtn->GetHeight());
  // The dialog is resized only if this frame is the very control it holds; placed deeper inside
  // another control, the frame leaves the dialog's size alone.
  if (TVnCustomBoiteDeDialogue* b = TVnCustomBoiteDeDialogue::BoiteDeDialogueParente(this); b && b->Controle() == this)
    b->FixerTaille(GetWidth(), GetHeight());
}

// A manual export counts as active at all times; an automatic one follows its activation box.
bool TFrameExportKltVersENT::ExportEnCours() const { return !FAutomatique || FFrameAuto->Actif(); }

// Enables or disables the input controls. The conditions also need the automation to be on, and
// the destination needs the rights on the platform, so passing True does not enable everything.
void TFrameExportKltVersENT::Activer(bool AActif)
{
  if (!FInitialise)
    return;
  FComboBoxSocleENT->SetEnabled(AActif);
  FFrameAuto->Activer(AActif);
  if (FPanelConditionsExportAuto->GetVisible()) {
    const bool LConditions = AActif && ExportEnCours();
    FLabelSi->SetEnabled(LConditions);
    for (TVnCheckBox* c : FConditions)
      c->SetEnabled(LConditions);
  }
  FFrameDestination->Activer(AActif && !FPasLesDroits);
  if (AActif)
    ActualiserBoutons();
  else
    FBtnExporter->SetEnabled(false);
}

// Recomputes which buttons can be used; the destination frame calls it back through the function
// given in Initialiser.
void TFrameExportKltVersENT::ActualiserBoutons()
{
  if (!FInitialise)
    return;
  const bool LConditions = FPanelConditionsExportAuto->GetVisible();
  // With the conditions showing, the automation must be on; otherwise the platform's output format
  // must be MET_XMLV2.
  const bool LPret = (LConditions && FFrameAuto->Actif()) || (!LConditions && FInfosSocle.FormatSortie == MET_XMLV2);
  const bool LOk = LPret && !FPasLesDroits && FFrameDestination->DestinationValide();
  const bool LActif = ExportEnCours();
  // Switching the automation off can always be saved.
  FBtnExporter->SetEnabled((LOk && LActif) || (FAutomatique && !LActif));
  FBtnExporterImmediatement->SetEnabled(LActif && LOk);
}

// Answers the activation box: False refuses the tick, after telling why. Unticking is accepted
// without asking FInfos.
bool TFrameExportKltVersENT::SurActivation(bool ACoche)
{
  if (!ACoche)
    return true;
  std::string LTitre, LMessage;
  if (FInfos->ActivationExportPossible(LTitre, LMessage))
    return true;
  (void)AfficherAvertissementAvecTitre(LMessage, LTitre);
  return false;
}

void TFrameExportKltVersENT::CheckBoxClick(TObject*)
{
  if (!FInitialise)
    return;
  // Starts from the filters held by FFrameAuto so that those without a box here are kept; only the
  // values 0 to 3 are then replaced.
  FFiltres = FFrameAuto->GetFiltres();
  for (int i = 0; i < 4; ++i) {
    const auto LBit = static_cast<TypeFiltreImportExport>(i);
    if (FConditions[i]->GetChecked())
      FFiltres.Inclure(LBit);
    else
      FFiltres.Exclure(LBit);
  }
  // Handed back because Collecter takes the filters from FFrameAuto in automatic mode: kept in
  // FFiltres alone, the change would be lost on saving.
  FFrameAuto->SetFiltres(FFiltres);
  ActualiserBoutons();
}

// Edits the filters of a manual export. They change only on OK and are merely held in FFiltres, to
// be written by the next Enregistrer.
void TFrameExportKltVersENT::BtnChoixDonneesExportClick(TObject*)
{
  // LChoix owns the frame until the dialog exists, so an exception while creating the dialog does
  // not leak it. After the release, LCadre is valid only as long as LBoite.
  TObjetPossede<TFrameCPChoixDonneesExport> LChoix(Creer<TFrameCPChoixDonneesExport>(nullptr));
  LChoix->Initialiser(FFiltres);
  TObjetPossede<TVnBoiteDeDialogueGenerale> LBoite(TVnCustomBoiteDeDialogue::CreateDialogue<TVnBoiteDeDialogueGenerale>(
    FicheProprietaireParDefaut(), TVnBDBoutons{VnBOK, VnBCancel}, ImportExportRes_RS_ChoixDonneesExport.Texte(), LChoix.get()));
  // The dialog frees the controls it holds.
  TFrameCPChoixDonneesExport* LCadre = LChoix.release();
  LBoite->CalculerDimensions(true);
  if (LBoite->ShowModal() == mrOk)
    FFiltres = LCadre->Filtres();
}

void TFrameExportKltVersENT::Collecter()
{
  // Without a platform there is nothing to trigger, so the trigger is collected as inactive even
  // with the box ticked.
  FDeclencheur.Actif = FFrameAuto->Actif() && !EstAucun();
  // Where events can start the export, it runs on closing or on saving; elsewhere the only
  // frequency is a regular interval.
  if (FInfos->DeclenchementSurEvenementsPossible())
    FDeclencheur.Frequence = FFrameAuto->SurFermeture() ? FE_Fermeture : FE_Enregistrement;
  else
    FDeclencheur.Frequence = FE_IntervalleRegulier;
  FDeclencheur.DateOuHeure = FFrameAuto->Heure();
  FDeclencheur.Intervalle = FFrameAuto->GetIntervalle();
  FDeclencheur.IDServiceExecution.clear();
  // In manual mode FFiltres already holds the choice made in BtnChoixDonneesExportClick, and
  // reading FFrameAuto would overwrite it.
  if (FAutomatique)
    FFiltres = FFrameAuto->GetFiltres();
  // A manual export needs an active destination as soon as a platform is chosen, whatever the
  // trigger says; an automatic one is active only along with its trigger.
  FFrameDestination->SetActif(FAutomatique ? FDeclencheur.Actif : !EstAucun());
  FFrameDestination->Finaliser();
}

// Returns whether everything was written, and shows the reason itself when it was not, so callers
// need no message of their own. In manual mode only the destination is written.
bool TFrameExportKltVersENT::Enregistrer()
{
  Collecter();
  bool LOk = FFrameDestination->Enregistrer(FFiltres, FDateModif);
  // Without its destination the trigger is not written: the server keeps what it had.
  if (LOk && FAutomatique) {
    // The call stands before "&& LOk", so one establishment's failure does not stop the others
    // from being written, yet the result stays False.
    for (uint32_t n : FInfos->GetNumerosEtablissements())
      LOk = FInfos->ModifierDeclencheur(n, FSocle, FDeclencheur) && LOk;
    // The old platform is switched off only once the new one is fully written: going from A to B,
    // a refusal on B leaves A exporting as before.
    if (LOk && FSocleInitial != FSocle && FSocleInitial != CSocleEntAucun)
      LOk = DesactiverSocleInitial();
  }
  if (!LOk) {
    const std::string LMotif = FInfos->MotifDernierRefus();
    (void)AfficherAvertissementAvecTitre(LMotif.empty() ? FrameHlv_ExportKltVersENT_RS_EnregistrementRefuse.Texte() : LMotif,
                                         FrameHlv_ExportKltVersENT_RS_EnregistrementImpossible.Texte());
  } else if (FAutomatique) {
    // Moves on only after full success. If switching A off failed, FSocleInitial is still A and
    // the next save tries again; after a success, saving B again has nothing to switch off.
    FSocleInitial = FSocle;
  }
  return LOk;
}

// Clears the active flags of the export and of its trigger for each establishment. Both are read
// first and written back whole, so the other settings survive, and those already inactive are not
// written.
bool TFrameExportKltVersENT::DesactiverSocleInitial()
{
  // The platform left behind stops exporting, or the server would still send it the data.
  bool LOk = true;
  for (uint32_t n : FInfos->GetNumerosEtablissements()) {
    TypeExportationNewPourENT E = FInfos->LireExportEtablissement(n, FSocleInitial);
    if (E.ExportActif) {
      E.ExportActif = false;
      LOk = FInfos->ModifierExportEtablissement(n, E) && LOk;
    }
    TypeDeclencheurTacheAuto LDeclencheur = FInfos->LireDeclencheur(n, FSocleInitial);
    if (LDeclencheur.Actif) {
      LDeclencheur.Actif = false;
      // A start requested through BtnExporterImmediatementClick must not remain on a trigger that
      // is being switched off.
      LDeclencheur.DeclenchementForce = false;
      LOk = FInfos->ModifierDeclencheur(n, FSocleInitial, LDeclencheur) && LOk;
    }
  }
  return LOk;
}

// Ends the modal dialog around the frame. Does nothing if the frame had no parent at Initialiser
// or if its form is not modal, so a frame embedded in an ordinary window stays open.
void TFrameExportKltVersENT::Fermer(bool AValider)
{
  TCustomForm* f = FAvecParent ? ParentForm() : nullptr;
  if (!f || !f->EstModale())
    return;
  if (auto* b = dynamic_cast<TVnCustomBoiteDeDialogue*>(f))
    b->SetBoutonEnfonce(AValider ? VnBOK : VnBCancel);
  f->SetModalResult(AValider ? mrOk : mrCancel);
}

void TFrameExportKltVersENT::BtnExporterClick(TObject*)
{
  // The user confirms sending data outside when the automation is on and the destination is a URL.
  // A refusal returns before anything is collected or written.
  if (FFrameAuto->Actif() && FFrameDestination->URLChoisie() && !ConfirmerEnvoiDonneesExterieur(FInfos->EstUneBaseClient()))
    return;
  FDeclencheur.DeclenchementForce = false;
  const bool LOk = Enregistrer();
  FResultat = reeExporter;
  // A failed save leaves the dialog open, with the entries still there to be corrected.
  if (LOk)
    Fermer(true);
}

// Saves the current settings with a request to start at once, and leaves the frame open.
void TFrameExportKltVersENT::BtnExporterImmediatementClick(TObject*)
{
  FResultat = reeAnnuler;
  // Set before Enregistrer, because Collecter leaves this field alone and it goes out with the
  // trigger. It is cleared right after, so that a later save does not start another export.
  FDeclencheur.DeclenchementForce = true;
  const bool LOk = Enregistrer();
  FDeclencheur.DeclenchementForce = false;
  // A refusal was told instead: the export did not start.
  if (LOk)
    (void)AfficherAvertissement(FrameHlv_ExportKltVersENT_RS_DeclenchementManuelEffectue.Texte());
}

void TFrameExportKltVersENT::BtnAnnulerClick(TObject*)
{
  // Marks the choice as made, which keeps BeforeDestruction from saving a manual export that was
  // cancelled.
  FResultat = reeAnnuler;
  Fermer(false);
}

// Opens the automatic settings in a modal dialog; True only when they were saved. A configuration
// error from Initialiser is shown as a warning instead of the dialog.
bool OuvrirExportKltVersENT(const IPtr<IExportKltVersENT_Hlv>& AInfos)
{
  TObjetPossede<TFrameExportKltVersENT> LFrame(Creer<TFrameExportKltVersENT>(nullptr));
  // The dialog gets no buttons of its own: those of the frame end it through Fermer, which sets
  // the modal result tested below.
  TObjetPossede<TVnBoiteDeDialogueGenerale> LBoite(
    TVnCustomBoiteDeDialogue::CreateDialogue<TVnBoiteDeDialogueGenerale>(FicheProprietaireParDefaut(), TVnBDBoutons{}, "", LFrame.get()));
  bool LValide = false;
  try {
    const TypeRetourConfiguration LRetour = LFrame->Initialiser(AInfos, true);
    if (LRetour.RetourErreur != tec_Ok) {
      (void)AfficherAvertissementAvecTitre(LRetour.Explication, LRetour.Titre);
    } else {
      LBoite->SetCaption(LFrame->Titre());
      // The size is read after Initialiser, since Disposer computes the height there from the
      // panels that show.
      LBoite->FixerTaille(LFrame->GetWidth(), LFrame->GetHeight());
      LBoite->SetPosition(poMainFormCenter);
      LValide = LBoite->ShowModal() == mrOk;
    }
  } catch (...) {
    // LBoite is destroyed before LFrame when the exception unwinds, so a frame still attached
    // would be freed by the dialog and then a second time by LFrame.
    LFrame->SetParent(nullptr);
    throw;
  }
  // The dialog would free what it holds: the frame is ours.
  LFrame->SetParent(nullptr);
  LFrame.reset();
  LBoite.reset();
  return LValide;
}

// Both Brevane kinds open the database copy settings and every other kind opens the ENT export.
// The result is dropped: a caller cannot tell whether anything was saved.
void OuvrirParametrageExportAuto(const IPtr<IExportKltVersENT_Hlv>& AInfos, TypeExportGenre AGenre)
{
  if (AGenre == EG_Brevane || AGenre == EG_BrevaneHeberge)
    (void)OuvrirCopieBrevane(AInfos, AGenre);
  else
    (void)OuvrirExportKltVersENT(AInfos);
}
