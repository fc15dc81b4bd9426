/*
 * Builds the dialog about a base, fills it from the interfaces it is given and sends back an
 * edited comment. AfficherAProposBase creates the form and the two data sources, calls
 * Initialiser, then shows it modally. Initialiser stores its arguments and lets Remplir choose the
 * picture, write the labels, rebuild the frames and set the comment's edit right. The chosen
 * picture also fixes FProduitAffichage, which the version label needs, so that order matters. The
 * first display sizes the window around its lists, and the close button decides whether the
 * comment must be sent.
 */
#include "AdminServeur/Application/FicheAProposBase.h"

#include <algorithm>

#include "AdminServeur/Application/FournisseurDonneesQuantitativesBaseHlvAS.h"
#include "AdminServeur/Application/FrameDonneesQuantitatives.h"
#include "AdminServeur/Application/GestionAProposBaseAS.h"
#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/VnGDIPlus.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/OptionsHalvec.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Objet.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// At 96 DPI.
constexpr int LargeurClientMin = 400;
constexpr int HauteurClientMin = 450;
constexpr int Marge = 10;
// Holds the five information rows: 8 above them plus 5 rows of 17 make 93, within 96.
constexpr int HauteurPanelHaut = 96;
constexpr int LargeurImage = 72;
constexpr int HauteurLigneInfo = 17;
constexpr int LargeurLibelleInfo = 130;
constexpr int HauteurPanelCommentaire = 96;
constexpr int HauteurPanelFermer = 38;
constexpr int LargeurBoutonFermer = 75;
constexpr int LargeurBoutonJournal = 220;
constexpr int MargeHautListes = 3;

// Serves two decisions: whether a base of another product imposes its own picture, and whether the
// console may offer the journal. PVN_NONASSIGNE is not in the list, so an unknown product fails
// both.
bool EstProduitDeLaFamille(TypeProduitVarneth AProduit)
{
  return AProduit == PVN_KLT || AProduit == PVN_BREVANE || AProduit == PVN_BREVANEJNV;
}

// The server may be a Windows machine: either delimiter ends a folder.
size_t DernierDelimiteur(const std::string& AChemin) { return AChemin.find_last_of("/\\"); }

// "C:\bases\essai.klt" gives "essai.klt"; a name without a delimiter comes back whole.
std::string NomFichierDe(const std::string& AChemin)
{
  const size_t LPos = DernierDelimiteur(AChemin);
  return LPos == std::string::npos ? AChemin : AChemin.substr(LPos + 1);
}

// The folder without its last delimiter, but for a root ("/", "C:\").
std::string DossierDe(const std::string& AChemin)
{
  const size_t LPos = DernierDelimiteur(AChemin);
  if (LPos == std::string::npos)
    return {};
  // The root keeps its delimiter: "/essai.klt" gives "/", and "C:\essai.klt", with its delimiter
  // at position 2, gives "C:\". Deeper, "C:\bases\essai.klt" gives "C:\bases".
  if (LPos == 0 || (LPos == 2 && AChemin[1] == ':'))
    return AChemin.substr(0, LPos + 1);
  return AChemin.substr(0, LPos);
}

void MettreEnGras(TControl* AControle)
{
  // Works on a copy of the font, which must be set back to take effect. The style set is replaced,
  // not extended: any other style is lost.
  TFont LPolice = AControle->GetFont();
  LPolice.SetStyle({fsBold});
  AControle->SetFont(LPolice);
}

std::string ExtensionDe(const std::string& ANomFichier)
{
  // The folder is removed first, so that a dot in a folder name is not taken for an extension:
  // "/v1.2/essai" gives an empty string. The result keeps its dot and is in lower case, as the
  // comparisons in ChoisirImageAProposBase expect.
  const std::string LNom = NomFichierDe(ANomFichier);
  const size_t LPoint = LNom.find_last_of('.');
  return LPoint == std::string::npos ? std::string() : MinusculesInvariantes(LNom.substr(LPoint));
}
}  // namespace

void ChoisirImageAProposBase(TypeProduitVarneth AProduitFichier, TypeProduitVarneth AProduitConsole, const std::string& ANomFichier,
                             std::string& ANomImage, TypeProduitVarneth& AProduitAffichage)
{
  // Both outputs are set before any choice, so a case that matches nothing below leaves the
  // console's product and no picture.
  AProduitAffichage = AProduitConsole;
  ANomImage.clear();
  // The file's product wins over the extension here: a PVN_BREVANE file in a PVN_KLT console is
  // shown as PVN_BREVANE, whatever its name.
  if (AProduitFichier != AProduitConsole && EstProduitDeLaFamille(AProduitFichier)) {
    AProduitAffichage = AProduitFichier;
    ANomImage = AProduitFichier == PVN_KLT ? CImageAProposBaseKlt
      : AProduitFichier == PVN_BREVANE     ? CImageAProposBaseBV
                                           : CImageAProposBaseBVJnv;
    return;
  }
  // Reached when the file's product is the console's or is outside the family. The extension still
  // comes before the console: "essai.bvn" in a PVN_KLT console is shown as PVN_BREVANE. A
  // PVN_BREVANEJNV console with neither extension gets no picture.
  const std::string LExtension = ExtensionDe(ANomFichier);
  if (LExtension == ".klt") {
    AProduitAffichage = PVN_KLT;
    ANomImage = CImageAProposBaseKlt;
  } else if (LExtension == ".bvn") {
    AProduitAffichage = PVN_BREVANE;
    ANomImage = CImageAProposBaseBV;
  } else if (AProduitConsole == PVN_KLT)
    ANomImage = CImageAProposBaseKlt;
  else if (AProduitConsole == PVN_BREVANE)
    ANomImage = CImageAProposBaseBV;
}

TFicheAProposBase::TFicheAProposBase(TComponent* AOwner) : TVnSkinForm(AOwner, 1) {}

// Defined here, where VnPngImage.h is included: the unique_ptr FImage needs the complete type to
// delete its picture, and the header only declares it.
TFicheAProposBase::~TFicheAProposBase() = default;

// Creates the controls with the form as owner, empty and with editing and journal turned off;
// Remplir later supplies the data and opens what the rights allow. Every size goes through D,
// which adapts the 96 DPI constants to the form's current resolution.
void TFicheAProposBase::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheAProposBase");
  SetCaption(FicheAProposBase_RS_Titre.Texte());
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);
  SetBorderStyle(bsSizeable);
  SetBorderIcons({biSystemMenu, biMinimize});
  SetClientSize(D(LargeurClientMin), D(HauteurClientMin));

  // A height of 0 leaves the panel's height as created, for panels sized by their alignment or by
  // explicit bounds.
  const auto Panneau = [&](const char* ANom, TWinControl* AParent, TAlign AAlign, int AHauteur) {
    auto* p = Creer<TVnSkinPanel>(this);
    p->SetName(ANom);
    p->SetCaption("");
    p->SetBevelOuter(bvNone);
    if (AHauteur > 0)
      p->SetHeight(AHauteur);
    p->SetAlign(AAlign);
    p->SetParent(AParent);
    return p;
  };

  // From the bottom: the buttons, then the comment; the page control takes what is left.
  FPanelFermer = Panneau("PanelFermer", this, alBottom, D(HauteurPanelFermer));
  FBtnFermer = Creer<TVnButton>(this);
  FBtnFermer->SetName("BtnFermer");
  FBtnFermer->SetCaption(FicheAProposBase_RS_Fermer.Texte());
  FBtnFermer->SetWidth(D(LargeurBoutonFermer));
  // The click decides whether the dialog closes: a refused comment keeps it open.
  FBtnFermer->SetModalResult(mrNone);
  // Escape and Enter both act as a click on this button, so leaving by either also goes through
  // the sending of a changed comment.
  FBtnFermer->SetCancel(true);
  FBtnFermer->SetDefault(true);
  FBtnFermer->SetAlignWithMargins(true);
  FBtnFermer->Margins().Definir(0, D(8), D(Marge), D(8));
  FBtnFermer->SetAlign(alRight);
  FBtnFermer->SetParent(FPanelFermer);
  FBtnFermer->OnClick = TNotifyEvent(this, &TFicheAProposBase::BtnFermerClick);
  FBtnConsulterJournal = Creer<TVnButton>(this);
  FBtnConsulterJournal->SetName("BtnConsulterJournal");
  FBtnConsulterJournal->SetCaption(FicheAProposBase_RS_ConsulterJournal.Texte());
  FBtnConsulterJournal->SetWidth(D(LargeurBoutonJournal));
  // Hidden until Remplir has checked the product, the source and the user's right.
  FBtnConsulterJournal->SetVisible(false);
  FBtnConsulterJournal->SetAlignWithMargins(true);
  FBtnConsulterJournal->Margins().Definir(D(Marge), D(8), 0, D(8));
  FBtnConsulterJournal->SetAlign(alLeft);
  FBtnConsulterJournal->SetParent(FPanelFermer);
  FBtnConsulterJournal->OnClick = TNotifyEvent(this, &TFicheAProposBase::BtnConsulterJournalClick);

  FPanelCommentaire = Panneau("PanelCommentaire", this, alBottom, D(HauteurPanelCommentaire));
  FPanelCommentaire->SetAlignWithMargins(true);
  FPanelCommentaire->Margins().Definir(D(Marge), D(6), D(Marge), 0);
  FLabelTitreCommentaire = Creer<TVnLabel>(this);
  FLabelTitreCommentaire->SetName("LabelTitreCommentaire");
  FLabelTitreCommentaire->SetCaption(FicheAProposBase_RS_CommentaireSurLaBase.Texte());
  MettreEnGras(FLabelTitreCommentaire);
  FLabelTitreCommentaire->SetAlign(alTop);
  FLabelTitreCommentaire->SetParent(FPanelCommentaire);
  FMemoCommentaire = Creer<TVnSpellRichEdit>(this);
  FMemoCommentaire->SetName("MemoCommentaire");
  // The limit is applied while typing, so a longer comment does not reach the server from this
  // field.
  FMemoCommentaire->SetMaxLength(CLongueurMaxCommentaireBase);
  FMemoCommentaire->SetAlignWithMargins(true);
  FMemoCommentaire->Margins().Definir(0, D(3), 0, 0);
  FMemoCommentaire->SetAlign(alClient);
  FMemoCommentaire->SetParent(FPanelCommentaire);
  // Read-only in effect until Remplir knows the user's right; BtnFermerClick also reads this state
  // to decide whether there is anything to send.
  FMemoCommentaire->SetEnabled(false);

  FPanelHaut = Panneau("PanelHaut", this, alTop, D(HauteurPanelHaut));
  FImg1 = Creer<TVnDrawingZone>(this);
  FImg1->SetName("Img1");
  FImg1->SetBounds(D(Marge), 0, D(LargeurImage), D(HauteurPanelHaut));
  FImg1->SetParentColor(true);
  FImg1->OnCustomDraw = TVnCustomDrawEvent(this, &TFicheAProposBase::Img1Dessin);
  FImg1->SetParent(FPanelHaut);
  FPanelInfosBase = Panneau("PanelInfosBase", FPanelHaut, alNone, 0);
  // At 96 DPI the panel starts at 10 + 72 + 10 = 92 and is 400 - 72 - 30 = 298 wide, so it ends at
  // 390, one margin from the edge. The first display recomputes this with the real width.
  FPanelInfosBase->SetBounds(D(Marge) + D(LargeurImage) + D(Marge), 0, D(LargeurClientMin) - D(LargeurImage) - 3 * D(Marge),
                             D(HauteurPanelHaut));
  FPanelInfosBase->SetAnchors({akLeft, akTop, akRight, akBottom});
  // Lays a label on row ALigne, counted from 0. Titles start at the left and values at 130, so row
  // 3 stands at 8 + 3 * 17 = 59 at 96 DPI. Only values stretch with the panel.
  const auto Libelle = [&](const char* ANom, int ALigne, bool AValeur) {
    auto* l = Creer<TVnLabel>(this);
    l->SetName(ANom);
    l->SetCaption("");
    l->SetAutoSize(false);
    const int LGauche = AValeur ? D(LargeurLibelleInfo) : 0;
    l->SetBounds(LGauche, D(8) + ALigne * D(HauteurLigneInfo), FPanelInfosBase->GetWidth() - LGauche, D(HauteurLigneInfo));
    if (AValeur)
      l->SetAnchors({akLeft, akTop, akRight});
    l->SetParent(FPanelInfosBase);
    return l;
  };
  FLabelBase = Libelle("LabelBase", 0, false);
  FLabelValeurBase = Libelle("LabelValeurBase", 0, true);
  MettreEnGras(FLabelValeurBase);
  FLabelValeurVersion = Libelle("LabelValeurVersion", 1, true);
  FLabelDate = Libelle("LabelDate", 2, false);
  FLabelValeurDate = Libelle("LabelValeurDate", 2, true);
  FLabelEmplacement = Libelle("LabelEmplacement", 3, false);
  FLabelValeurEmplacement = Libelle("LabelValeurEmplacement", 3, true);
  FLabelTaille = Libelle("LabelTaille", 4, false);
  FLabelValeurTaille = Libelle("LabelValeurTaille", 4, true);

  FPageControlBase = Creer<TVnPageControl>(this);
  FPageControlBase->SetName("PageControlBase");
  FPageControlBase->SetAlignWithMargins(true);
  FPageControlBase->Margins().Definir(D(Marge), D(4), D(Marge), 0);
  FPageControlBase->SetAlign(alClient);
  FPageControlBase->SetParent(this);
  // Creates a sheet and its filling panel, and hands the panel back through APanneau, since the
  // result is the sheet. The sheet must join the page control before the panel takes it as parent.
  const auto Onglet = [&](const char* ANom, const char* ANomPanneau, TVnSkinPanel*& APanneau) {
    auto* t = Creer<TTabSheet>(this);
    t->SetName(ANom);
    t->SetPageControl(FPageControlBase);
    APanneau = Panneau(ANomPanneau, t, alClient, 0);
    return t;
  };
  FTabDernieresOperations = Onglet("TabDernieresOperations", "PanelHistorique", FPanelHistorique);
  FTabDonnees = Onglet("TabDonnees", "PanelRecapitulatif", FPanelRecapitulatif);
  FTabStructureGrille = Onglet("TabStructureGrille", "PanelStructureBase", FPanelStructureBase);
  // The captions of the creation.
  FTabDernieresOperations->SetCaption(FicheAProposBase_RS_DernieresOperations.Texte());
  FTabDonnees->SetCaption(FicheAProposBase_RS_DonneesPrincipales.Texte());
  FTabStructureGrille->SetCaption(FicheAProposBase_RS_StructureGrille.Texte());
  FPageControlBase->SetActivePage(FTabDernieresOperations);
}

// May be called again on the same form: the frames are rebuilt and the values replaced, but the
// layout of the first display is not redone.
void TFicheAProposBase::Initialiser(const IPtr<IInformationApplication>& AInformation, const IPtr<IGestionAProposBaseHlv>& ADonnees,
                                    const IPtr<IFournisseurDonneesQuantitativesBaseHlv>& AFournisseurQuantites,
                                    const IPtr<IInterface>& ASourceJournal, const IPtr<ISessionsClientsHttp>& ASessionsHttp,
                                    const IPtr<IAttente>& AAttente)
{
  FInformation = AInformation;
  FDonnees = ADonnees;
  FFournisseurQuantites = AFournisseurQuantites;
  FSourceJournal = ASourceJournal;
  FSessionsHttp = ASessionsHttp;
  FAttente = AAttente;
  // Provisional: ChargerImage, called from Remplir, may replace it with the file's product.
  FProduitAffichage = FInformation ? FInformation->GetProduit() : PVN_NONASSIGNE;
  Remplir();
}

void TFicheAProposBase::Remplir()
{
  const TypeProduitVarneth LProduitConsole = FInformation ? FInformation->GetProduit() : PVN_NONASSIGNE;
  const std::string LNomFichier = FDonnees ? FDonnees->GetNomBase(false) : std::string();
  SetCaption(Format(FicheAProposBase_RS_AProposDeLaBase_S, {LNomFichier}));
  FBtnFermer->SetCaption(FicheAProposBase_RS_Fermer.Texte());
  FBtnConsulterJournal->SetCaption(FicheAProposBase_RS_ConsulterJournal.Texte());

  // The order of the tests protects the call on FInformation: when it is nil the product is
  // PVN_NONASSIGNE, which is outside the family, so GetGenre is not reached.
  bool LJournal = FSourceJournal && EstProduitDeLaFamille(LProduitConsole) && FInformation->GetGenre() == GAI_Client && FDonnees;
  if (LJournal) {
    // The rights are asked for only once the other conditions hold; an absent rights object hides
    // the button.
    IPtr<IDroitAdministrationServeur> LDroits = FDonnees->GetDroitsUtilisateur();
    LJournal = LDroits && LDroits->DroitBit0();
  }
  FBtnConsulterJournal->SetVisible(LJournal);

  // The picture comes first, because it settles FProduitAffichage, from which RemplirInformations
  // words the version.
  ChargerImage();
  RemplirInformations();
  CreerFrames();

  // GetCommentaire returns the text and reports the edit right through this variable, so it must
  // run before the field is enabled. Without data the field is empty and disabled.
  bool LDroitDeModifier = false;
  FMemoCommentaire->SetTexteSansEvenement(FDonnees ? FDonnees->GetCommentaire(LDroitDeModifier) : std::string());
  FMemoCommentaire->SetEnabled(FDonnees && LDroitDeModifier);

  // The sheet is hidden for this console, but its frame is still created and filled, and its lists
  // still count in the first layout.
  FTabDonnees->SetTabVisible(LProduitConsole != PVN_BREVANEJNV);
  FPageControlBase->SetActivePage(FTabDernieresOperations);
}

void TFicheAProposBase::ChargerImage()
{
  const TypeProduitVarneth LProduitConsole = FInformation ? FInformation->GetProduit() : PVN_NONASSIGNE;
  const TypeProduitVarneth LProduitFichier = FDonnees ? FDonnees->GetProduitFichier() : PVN_NONASSIGNE;
  ChoisirImageAProposBase(LProduitFichier, LProduitConsole, FDonnees ? FDonnees->GetNomBase(false) : std::string(), FNomImage,
                          FProduitAffichage);
  // The former picture is dropped before loading, so that a second filling cannot keep the picture
  // of another base.
  FImage.reset();
  try {
    // A picture that cannot be loaded is not an error for the dialog: the zone is hidden, while
    // FNomImage keeps the chosen name.
    if (!FNomImage.empty())
      FImage = ChargerPngRessource(FNomImage);
  } catch (const std::exception&) {
    FImage.reset();
  }
  FImg1->SetVisible(FImage != nullptr);
  // A zone that was already visible must be redrawn, because only the picture behind it changed.
  FImg1->Invalidate();
}

void TFicheAProposBase::RemplirInformations()
{
  FLabelBase->SetCaption(FicheAProposBase_RS_Base.Texte());
  FLabelDate->SetCaption(FicheAProposBase_RS_DerniereModification.Texte());
  FLabelEmplacement->SetCaption(FicheAProposBase_RS_Emplacement.Texte());
  FLabelTaille->SetCaption(FicheAProposBase_RS_TailleFichier.Texte());
  // Without data the titles are written and the values keep their former captions.
  if (!FDonnees)
    return;

  std::string LNomBase = FDonnees->GetNomBase(false);
  std::string LBulle = FDonnees->GetNomBase(true);
  // With the debug option, the caption gains the numeric identifier and the tooltip a second line
  // with the other one.
  if (GOptionsHalvec.debug) {
    LNomBase += Format(FicheAProposBase_RS_SP_IdentificateurBase_D, {static_cast<int64_t>(FDonnees->GetIdentificateurBase())});
    LBulle += "\n" + FicheAProposBase_RS_SP_IdentifiantBase.Texte() + FDonnees->GetIdentifiantBase();
  }
  FLabelValeurBase->SetCaption(LNomBase);
  FLabelValeurBase->SetHint(LBulle);

  const TypeVersion LVersion = FDonnees->GetVersionFichier();
  std::string LTexteVersion;
  if (FInformation) {
    // The console words the version itself for its own product; otherwise the wording is asked for
    // the product shown, with the console's kind. Without an identity the label is emptied.
    if (FProduitAffichage == FInformation->GetProduit())
      LTexteVersion = FInformation->LibelleVersionDe(LVersion, 4, 0);
    else
      LTexteVersion = FInformation->LibelleVersionProduit(LVersion, 4, 0, FProduitAffichage, FInformation->GetGenre());
  }
  FLabelValeurVersion->SetCaption(LTexteVersion);

  std::string LTaille, LDate;
  TDateTime LDateModification = 0;
  // One call fills the three values; only the two ready-made texts are displayed.
  FDonnees->GetInfosFichier(LTaille, LDate, LDateModification);
  FLabelValeurDate->SetCaption(LDate);
  // The folder comes from the full name, unlike the short one in the title. The tooltip repeats it
  // because the label has a fixed width and may cut a long path.
  const std::string LDossier = DossierDe(FDonnees->GetNomBase(true));
  FLabelValeurEmplacement->SetCaption(LDossier);
  FLabelValeurEmplacement->SetHint(LDossier);
  FLabelValeurTaille->SetCaption(LTaille);
}

// Empties the three panels' content and builds it anew. It must run after the arguments are
// stored, since the frames receive them here.
void TFicheAProposBase::CreerFrames()
{
  // The pointer is cleared at once, so that a failure in the steps below does not leave it on a
  // freed frame.
  if (FFrameDonnees) {
    FFrameDonnees->Free();
    FFrameDonnees = nullptr;
  }
  // Filled again from scratch when the dialog is initialised again.
  for (TWinControl* LPanneau : {static_cast<TWinControl*>(FPanelHistorique), static_cast<TWinControl*>(FPanelStructureBase)})
    while (LPanneau->ControlCount() > 0)
      LPanneau->Controls(0)->Free();
  // The frames of the two outer sheets depend on both the data and a registered instanciator; when
  // either is absent their panels stay empty. No pointer to them is kept, which is why the loop
  // above finds them through their parent.
  if (FDonnees) {
    if (IPtr<IInstanciateurFramesAProposBase> LFrames = TSingletonDictionnaireExtensions::Get<IInstanciateurFramesAProposBase>(true)) {
      (void)LFrames->CreerFrameInformationBase(this, FPanelHistorique, FicheAProposBase_RS_DernieresOperationsRealisees.Texte(), FDonnees);
      (void)LFrames->CreerFrameStructureGrille(this, FPanelStructureBase, FDonnees);
    }
  }
  // Created even without data, so FFrameDonnees is set after a completed Initialiser, and the
  // first layout can ask it for its size.
  FFrameDonnees = TVnSkinFrame::CreateAvecSkinData<TFrameDonneesQuantitatives>(this, GetVnSkinData());
  FFrameDonnees->SetName("FrameDonneesQuantitatives");
  FFrameDonnees->SetAlign(alClient);
  FFrameDonnees->SetParent(FPanelRecapitulatif);
  FFrameDonnees->Initialiser(FFournisseurQuantites, FInformation, false);
}

void TFicheAProposBase::DoShow()
{
  TVnSkinForm::DoShow();
  // The flag is raised before the layout, so that a display caused by the layout itself would not
  // start it again. Later displays keep the size the user gave.
  if (!FDispose) {
    FDispose = true;
    DisposerAuPremierAffichage();
  }
}

// Waits for the first display because it measures the controls as they are really laid out, then
// enlarges the window so that the lists fit.
void TFicheAProposBase::DisposerAuPremierAffichage()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  FImg1->SetLeft(D(Marge));
  // Without a picture the information takes its place: at 96 DPI it starts at 10 instead of 10 +
  // 72 + 10 = 92.
  const int LGauche = FImg1->GetVisible() ? FImg1->GetLeft() + FImg1->GetWidth() + D(Marge) : D(Marge);
  // The width is held at 0 or more, for a panel narrower than its margins.
  FPanelInfosBase->SetBounds(LGauche, 0, std::max(0, FPanelHaut->GetWidth() - LGauche - D(Marge)), FPanelHaut->GetHeight());

  int LLargeurListes = 0, LHauteurListes = 0;
  if (FFrameDonnees) {
    LLargeurListes = FFrameDonnees->LargeurTotale();
    // The lists stand below their top margin.
    LHauteurListes = FFrameDonnees->GetHauteurMax() + D(MargeHautListes);
  }
  // What the form takes around a sheet of the page control (panels, margins, the page control's
  // frame and tabs), measured on the sheet shown: the others are laid out only when shown.
  TTabSheet* LOnglet = FPageControlBase->GetActivePage();
  // For a client width of 400 and a sheet of 372, the surroundings take 28. Lists of 500 then ask
  // for 528, while lists of 300 ask for 328 and the minimum of 400 wins.
  const int LAutourLargeur = LOnglet ? ClientWidth() - LOnglet->GetWidth() : 0;
  const int LAutourHauteur = LOnglet ? ClientHeight() - LOnglet->GetHeight() : 0;
  const int LLargeur = std::max(D(LargeurClientMin), LAutourLargeur + LLargeurListes);
  const int LHauteur = std::max(D(HauteurClientMin), LAutourHauteur + LHauteurListes);
  SetClientSize(LLargeur, LHauteur);
}

void TFicheAProposBase::Img1Dessin(TVnDrawingZone* AZone, TCanvas& ACanvas, TDrawContexts)
{
  // The picture is owned by FImage and only lent to the drawing; without one nothing is painted.
  if (FImage)
    (void)DessinerImageDansRect(ACanvas, TRect{0, 0, AZone->GetWidth(), AZone->GetHeight()}, FImage.get(), 2, 2);
}

void TFicheAProposBase::BtnFermerClick(TObject*)
{
  // A disabled field means that the user had no edit right when the dialog was filled, so there is
  // nothing to send.
  if (FDonnees && FMemoCommentaire->GetEnabled()) {
    bool LDroitDeModifier = false;
    // The text and the right are read again at closing time: the comment is sent only if the right
    // still holds and the typed text differs from the current one.
    const std::string LCommentaire = FDonnees->GetCommentaire(LDroitDeModifier);
    const std::string LTexte = FMemoCommentaire->GetTexte();
    if (LDroitDeModifier && LTexte != LCommentaire) {
      try {
        FDonnees->ModifierCommentaire(LTexte);
      } catch (const Exception& E) {
        // The typed text stays, so that the user may try again or cancel.
        AfficherAvertissement(E.Message);
        // Leaves before the modal result is set, which is what keeps the dialog open.
        return;
      }
    }
  }
  // Setting the result ends ShowModal; this point is also reached when there was nothing to send.
  SetModalResult(mrOk);
}

void TFicheAProposBase::BtnConsulterJournalClick(TObject*)
{
  // The button is hidden without a source, but this method is public and may be called directly.
  if (!FSourceJournal)
    return;
  // With no journal viewer registered, the click does nothing.
  if (IPtr<IAfficheurJournalAProposBase> LJournal = TSingletonDictionnaireExtensions::Get<IAfficheurJournalAProposBase>(true))
    LJournal->AfficherJournal(this, FicheAProposBase_RS_JournalDesOperations.Texte(), FSourceJournal, FInformation, FSessionsHttp,
                              FAttente);
}

bool AfficherAProposBase(TComponent* AOwner, const IPtr<IInformationApplication>& AInformation, TGestionServeurAdministre* AServeur,
                         const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente)
{
  if (!AServeur)
    return false;
  try {
    // The holder owns the form and frees it on each way out, including an exception.
    TObjetPossede<TFicheAProposBase> LFiche = CreerPossede<TFicheAProposBase>(AOwner);
    IPtr<IGestionAProposBaseHlv> LDonnees(Creer<TGestionAProposBaseAS>(AServeur));
    IPtr<IFournisseurDonneesQuantitativesBaseHlv> LQuantites(Creer<TFournisseurDonneesQuantitativesBaseHlvAS>(AServeur));
    // Filled before it is shown: a server failure while reading goes to the handler below and no
    // window appears. The nil journal source keeps the journal button hidden.
    LFiche->Initialiser(AInformation, LDonnees, LQuantites, nullptr, ASessionsHttp, AAttente);
    (void)LFiche->ShowModal();
    // True means the dialog was shown and closed, not that a comment was changed.
    return true;
  } catch (const std::exception&) {
    // Opening the dialog is a courtesy: a server that cannot describe its base shows nothing.
    return false;
  }
}
