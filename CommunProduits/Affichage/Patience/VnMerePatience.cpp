/*
 * Shows a small borderless wait form with a title, a gauge and an optional interrupt button, and
 * keeps such forms in a factory, each under its identifier. The form's setters store their value,
 * then Rafraichir brings texts, button and look into line and MettreAJourProgression moves the
 * gauge. A deferred factory first keeps only a record of what it is told, with the windows already
 * disabled; Afficher turns that record into a form and replays the settings. An interruption is
 * only a flag raised by the button: the working code has to poll Interruption, which also lets the
 * click be processed.
 */
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"

#include <algorithm>
#include <vector>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/VnGaugeInfinie.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Fiches/VnUtilitairesAffichage.h"
#include "CommunProduits/Serialisation/ProgressionFabriqueAsync.h"
#include "Plateforme/Fenetres/Fenetres.h"

namespace
{
constexpr int LargeurClient = 280;
constexpr int HauteurClient = 280;
constexpr int LargeurCompacte = 360;
constexpr int LargeurClientCompacte = 358;
constexpr int MargeJaugeHorizontale = 54;
constexpr int MargeJaugeVerticale = 6;
constexpr int MargeBouton = 60;
constexpr int TaillePoliceTitre = 9;
// The title label does not size itself, so ApresCreation reserves this many lines of text for it.
constexpr int LignesTitre = 3;
}  // namespace

// ---- The form -------------------------------------------------------------------------------

TVnMerePatience::TVnMerePatience(TComponent* AOwner, IPtr<IDesactivateurFenetres> ADesactivateur, IFabriqueMerePatience* AFabrique,
                                 const TGUID& AIdentifiant, const std::string& ACaption, TVnPatienceOptions AOptions)
    : TVnSkinForm(AOwner, 1),
      FDesactivateur(std::move(ADesactivateur)),
      FFabrique(AFabrique),
      FIdentifiant(AIdentifiant),
      FOptions(AOptions),
      FCaptionInitiale(ACaption.empty() ? VnMerePatience_RS_TraitementEnCours.Texte() : ACaption)
{
  // A disabler received from the factory has already disabled the windows, so DoShow must not do
  // it again. Without one, the form makes its own and DoShow disables the windows when the form
  // appears.
  if (!FDesactivateur) {
    FDesactivateur = CreerDesactivateurFenetres();
    FDesactiverSoiMeme = true;
  }
}

TVnMerePatience::~TVnMerePatience() = default;

// Also reached when the owner form destroys this one, without Liberer: the factory's entry goes
// here too, so its map never keeps a pointer to a dead form.
void TVnMerePatience::BeforeDestruction()
{
  // Told once, before the controls go: the factory must not free the form a second time.
  if (IFabriqueMerePatience* LFabrique = std::exchange(FFabrique, nullptr))
    LFabrique->OublierMerePatience(FIdentifiant);
  TVnSkinForm::BeforeDestruction();
}

// The gauge is created last, and Rafraichir relies on it: once FJaugeInfinie is set, the labels,
// the panel and the button exist too.
void TVnMerePatience::ConstruireFiche()
{
  SetName("VnMerePatience");
  SetClientSize(LargeurClient, HauteurClient);
  Padding().Definir(2, 2, 2, 2);
  SetBorderWidth(1);
  SetPosition(poMainFormCenter);
  SetDefaultMonitor(dmDesktop);
  SetKeyPreview(true);

  FLabelTitre = Creer<TVnLabel>(this);
  FLabelTitre->SetName("FLabelTitre");
  FLabelTitre->SetAlign(alTop);
  FLabelTitre->SetAlignment(taCenter);
  FLabelTitre->SetWordWrap(true);
  FLabelTitre->SetAutoSize(false);
  FLabelTitre->SetAlignWithMargins(true);
  FLabelTitre->SetParent(this);

  // Aligned at the bottom first: the button stays under the wait label.
  FPanelPlaceBoutonStatique = Creer<TPanel>(this);
  FPanelPlaceBoutonStatique->SetName("PanelPlaceBoutonStatique");
  FPanelPlaceBoutonStatique->SetCaption("");
  FPanelPlaceBoutonStatique->SetAlign(alBottom);
  FPanelPlaceBoutonStatique->SetAlignWithMargins(true);
  FPanelPlaceBoutonStatique->Margins().Definir(MargeBouton, 3, MargeBouton, 3);
  FPanelPlaceBoutonStatique->SetParent(this);

  FBoutonInterrompre = Creer<TVnButton>(this);
  FBoutonInterrompre->SetName("FBoutonInterrompre");
  FBoutonInterrompre->SetAlign(alClient);
  FBoutonInterrompre->SetParent(FPanelPlaceBoutonStatique);
  // The button fills the panel, so its own height is given to the panel, which then decides what
  // the button gets.
  FPanelPlaceBoutonStatique->SetHeight(FBoutonInterrompre->GetHeight());

  FLabelPatientez = Creer<TVnLabel>(this);
  FLabelPatientez->SetName("FLabelPatientez");
  FLabelPatientez->SetAlign(alBottom);
  FLabelPatientez->SetAlignment(taCenter);
  FLabelPatientez->SetAlignWithMargins(true);
  FLabelPatientez->SetParent(this);

  FJaugeInfinie = Creer<TVnGaugeInfinie>(this);
  FJaugeInfinie->SetName("FJaugeInfinie");
  // Takes whatever height the title, the wait label and the button panel leave.
  FJaugeInfinie->SetAlign(alClient);
  FJaugeInfinie->SetAlignWithMargins(true);
  FJaugeInfinie->Margins().Definir(MargeJaugeHorizontale, MargeJaugeVerticale, MargeJaugeHorizontale, MargeJaugeVerticale);
  FJaugeInfinie->SetAnimationType(at3CarresAdmin);
  FJaugeInfinie->SetProgressCaptions({});
  // DoShow starts the animation and DoHide stops it, so a form created but not shown does not
  // animate.
  FJaugeInfinie->SetStartAuto(false);
  FJaugeInfinie->SetParent(this);
}

void TVnMerePatience::ApresCreation()
{
  TVnSkinForm::ApresCreation();
  SetSansBordure(true);
  SetDefaultMonitor(dmMainForm);
  FInterrompu = false;
  // The form has no title bar: it moves by its body.
  const TMouseEvent LDeplacer(this, &TVnMerePatience::SurSourisEnfoncee);
  OnMouseDown = LDeplacer;
  FJaugeInfinie->OnMouseDown = LDeplacer;
  FLabelTitre->OnMouseDown = LDeplacer;
  FLabelPatientez->OnMouseDown = LDeplacer;
  OnCloseQuery = TCloseQueryEvent(this, &TVnMerePatience::SurFermeture);
  // The range until a caller sets another: 0 to 100, starting at 0.
  FMin = 0;
  FMax = 100;
  FValeur = 0;
  TFont LPolice = FLabelTitre->GetFont();
  LPolice.SetSize(TaillePoliceTitre);
  LPolice.SetColor(CouleurPolice());
  FLabelTitre->SetFont(LPolice);
  // Measured with the font just given to the label; a change of title font size must come before
  // this line.
  FLabelTitre->SetHeight(LignesTitre * TVnRetaillageObjet::HauteurTexteSelonPolice(LPolice, "Ag"));
  // Only the starting title: SetChangeTitre replaces FTitre, and Rafraichir copies it to the
  // label.
  FTitre = FCaptionInitiale;
  FLabelPatientez->SetCaption(VnMerePatience_RS_VeuillezPatienter.Texte());
  FBoutonInterrompre->SetCaption(VnMerePatience_RS_Interrompre.Texte());
  FBoutonInterrompre->OnClick = TNotifyEvent(this, &TVnMerePatience::SurInterrompre);
  // The form's own colours: the theme's text (given above) on white.
  LPolice = FLabelPatientez->GetFont();
  LPolice.SetColor(CouleurPolice());
  FLabelPatientez->SetFont(LPolice);
  SetColor(clWhite);
  FPanelPlaceBoutonStatique->SetColor(clWhite);
  Rafraichir();
}

void TVnMerePatience::SurSourisEnfoncee(TObject*, TMouseButton ABouton, TShiftState, int, int) { DeplacerFiche(ABouton); }

// Nothing is stopped here; the work goes on until its code reads the flag through Interruption.
void TVnMerePatience::SurInterrompre(TObject*) { FInterrompu = true; }

// While the form is visible a close request is refused, so the user cannot dismiss it and leave
// the work running unseen.
void TVnMerePatience::SurFermeture(TObject*, bool& APeutFermer) { APeutFermer = !GetVisible(); }

void TVnMerePatience::Paint()
{
  TVnSkinForm::Paint();
  const TRect r = GetClientRect();
  // A clear brush makes Rectangle draw the outline alone; a solid one would paint over the form's
  // background.
  Canvas().Brush().SetStyle(bsClear);
  Canvas().Pen().SetStyle(psSolid);
  Canvas().Pen().SetColor(CouleurPolice());
  Canvas().Rectangle(r.Left, r.Top, r.Right, r.Bottom);
}

// The wide, low layout for the at3CarresAdmin animation. Rafraichir runs it again at each refresh
// under that skin, so it works from absolute sizes and adds nothing to the previous result.
void TVnMerePatience::DispositionCompacte()
{
  const int LPPI = GetCurrentPPI();
  const int LBas = ::AdapterAuDPI(1, LPPI);
  FLabelTitre->SetAlignment(taLeftJustify);
  FLabelPatientez->SetAlignment(taLeftJustify);
  for (TControl* c : std::vector<TControl*>{FLabelTitre, FJaugeInfinie, FLabelPatientez}) {
    c->Margins().SetTop(0);
    c->Margins().SetBottom(LBas);
  }
  FPanelPlaceBoutonStatique->Margins().SetTop(0);
  FPanelPlaceBoutonStatique->Margins().SetBottom(0);
  FJaugeInfinie->Margins().SetLeft(FLabelTitre->Margins().GetLeft());
  FJaugeInfinie->Margins().SetRight(FLabelTitre->Margins().GetRight());
  SetWidth(::AdapterAuDPI(LargeurCompacte, LPPI));
  SetClientSize(::AdapterAuDPI(LargeurClientCompacte, LPPI), ClientHeight());
  // Counted at the gauge's own height, not the one the client area gives it now; the form's
  // height follows from it.
  TTailleMinimale LMin = TailleMinimaleAvecMarges(this, false);
  // With a measured height of 250, a gauge now 150 high and a preferred height of 100, the minimum
  // becomes 200. Left out, a stretched gauge would keep the form tall.
  LMin.Hauteur += FJaugeInfinie->HauteurPreferee() - FJaugeInfinie->GetHeight();
  const int LBordures = GetHeight() - ClientHeight();
  TSizeConstraints LContraintes = GetConstraints();
  // The minimum applies to the whole form while the measure is of its content, hence the borders
  // added.
  LContraintes.MinHeight = LMin.Hauteur + LBordures;
  SetConstraints(LContraintes);
  SetHeight(LContraintes.MinHeight);
}

// Brings the controls into line with the options, the texts and the skin. Each property is
// compared first, so that frequent progress calls do not repaint the form when nothing differs.
void TVnMerePatience::Rafraichir()
{
  if (!FJaugeInfinie)
    return;
  bool LChange = false;
  TProgressCaptions LLegendes;
  // An infinite wait has no figure to show, whatever the other options. Otherwise the count wins
  // over the percentage when both are asked for.
  if (!FOptions.Contient(VnPOInfinie)) {
    if (FOptions.Contient(VnPOChiffreProgression))
      LLegendes = {pcMinMax};
    else if (FOptions.Contient(VnPOPourcentageProgression))
      LLegendes = {pcPerCent};
  }
  if (FJaugeInfinie->GetProgressCaptions() != LLegendes) {
    FJaugeInfinie->SetProgressCaptions(LLegendes);
    LChange = true;
  }
  std::string LTexte = FTitre;
  // The secondary text has no label of its own: it follows the title on a new line and shares the
  // title's reserved height.
  if (FOptions.Contient(VnPOInfoSecondaire))
    LTexte += "\n" + FTexteInfo;
  if (FLabelTitre->GetCaption() != LTexte) {
    FLabelTitre->SetCaption(LTexte);
    LChange = true;
  }
  const bool LAvecBouton = FOptions.Contient(VnPOAvecInterruption);
  if (FBoutonInterrompre->GetVisible() != LAvecBouton) {
    FBoutonInterrompre->SetVisible(LAvecBouton);
    LChange = true;
  }
  TVnSkinData* LSkin = GetVnSkinData();
  const TProgressionAnimation LAnimation = LSkin ? LSkin->GetAnimation() : atComboPapillon;
  if (FJaugeInfinie->GetAnimationType() != LAnimation) {
    FJaugeInfinie->SetAnimationType(LAnimation);
    LChange = true;
  }
  FJaugeInfinie->SetJeuCouleur(LSkin ? LSkin->GetJeuCouleurs() : JeuCouleursParDefaut());
  if (LSkin && LAnimation == at3CarresAdmin)
    DispositionCompacte();
  if (LChange && GetVisible())
    Repaint();
}

void TVnMerePatience::MettreAJourProgression(bool ARespirer)
{
  // With a maximum of 100 and a value of 30, the gauge gets 70. A decreasing value already is what
  // remains, so it is not inverted again.
  const bool LRestant = FOptions.Contient(VnPOAfficherRestant) && !FOptions.Contient(VnPODecroissant);
  FJaugeInfinie->SetProgression(FMin, FMax, LRestant ? FMax - FValeur : FValeur);
  // Processing messages lets a click on the button arrive, but it also runs other handlers before
  // returning, so callers must have their own state in order first.
  if (ARespirer && (FOptions.Contient(VnPOAvecInterruption) || FOptions.Contient(VnPOForcerProcessMessage)) && Application)
    Application->ProcessMessages();
}

void TVnMerePatience::SetOptions(TVnPatienceOptions AOptions)
{
  FOptions = AOptions;
  Rafraichir();
  MettreAJourProgression(false);
}

void TVnMerePatience::SetChangeTitre(const std::string& ATexte)
{
  FTitre = ATexte;
  Rafraichir();
}

void TVnMerePatience::SetTexteInfo(const std::string& ATexte)
{
  FTexteInfo = ATexte;
  Rafraichir();
}

// Unlike AvancerDe, the value is taken as given, without bringing it into the range. Messages are
// processed only for a value strictly different from both bounds: in 0 to 100, 40 may do so, 100
// does not.
void TVnMerePatience::SetValeur(int32_t AValeur)
{
  if (AValeur == FValeur)
    return;
  FValeur = AValeur;
  Rafraichir();
  MettreAJourProgression(FValeur != FMax && FValeur != FMin);
}

// An increasing progression restarts from the new minimum, even when the minimum is the same as
// before. Callers must therefore set the value after the bounds.
void TVnMerePatience::SetValeurMin(int32_t AValeur)
{
  FMin = AValeur;
  if (!FOptions.Contient(VnPODecroissant))
    FValeur = AValeur;
  Rafraichir();
  MettreAJourProgression(false);
}

void TVnMerePatience::SetValeurMax(int32_t AValeur)
{
  if (AValeur == FMax)
    return;
  FMax = AValeur;
  // A decreasing progression starts full. An unchanged maximum has returned above and leaves the
  // value alone.
  if (FOptions.Contient(VnPODecroissant))
    FValeur = AValeur;
  Rafraichir();
  MettreAJourProgression(false);
}

void TVnMerePatience::AvancerDe(int32_t APas)
{
  if (FOptions.Contient(VnPODecroissant))
    FValeur -= std::min(FValeur, APas);
  else
    FValeur += APas;
  // Going up, 95 plus 10 ends at 100 in a 0 to 100 range. The inner max keeps the upper bound from
  // falling below the lower one, which std::clamp does not allow.
  FValeur = std::clamp(FValeur, FMin, std::max(FMin, FMax));
  Rafraichir();
  // An infinite wait stays at its maximum once there, yet messages must still be processed for the
  // button to answer.
  MettreAJourProgression(!(FValeur == FMax && !FOptions.Contient(VnPOInfinie)));
}

void TVnMerePatience::Demarrer(int32_t AMaximum)
{
  FMax = AMaximum;
  FMin = 0;
  FValeur = 0;
  // All options are dropped, the interrupt button included; the title stays.
  FOptions = {};
  Afficher();
}

void TVnMerePatience::Avancer(int32_t APas, int32_t AAjoutMaximum)
{
  // The maximum grows before the step, or the step would be cut at the old one: at 100 of 100, a
  // step of 5 with 10 more gives 105 of 110.
  if (AAjoutMaximum != 0)
    FMax += AAjoutMaximum;
  AvancerDe(APas);
  // Done whatever the options, since Demarrer clears those that would make MettreAJourProgression
  // do it.
  if (Application)
    Application->ProcessMessages();
}

void TVnMerePatience::SetSablier(bool AActif)
{
  // The cursor is the whole application's; turning it off gives the default one, not the one shown
  // before.
  if (Screen)
    Screen->SetCursor(AActif ? crHourGlass : crDefault);
}

bool TVnMerePatience::Interruption()
{
  // A waiting click is only seen once messages are processed, so polling this keeps the form
  // responsive. Once the flag is up, it returns without processing any.
  if (!FInterrompu && Application)
    Application->ProcessMessages();
  return FInterrompu;
}

void TVnMerePatience::Afficher()
{
  // A request left from an earlier display must not interrupt the new work.
  FInterrompu = false;
  Rafraichir();
  MettreAJourProgression(false);
  Show();
  // Painted at once, as the caller may start long work without returning to the message loop.
  Repaint();
}

void TVnMerePatience::DoShow()
{
  TVnSkinForm::DoShow();
  FJaugeInfinie->Demarrer();
  // A gauge that starts begins from its minimum: the value set before showing is given again.
  MettreAJourProgression(false);
  CentrerSurParent();
  if (FDesactiverSoiMeme)
    FDesactivateur->Desactiver();
}

void TVnMerePatience::DoHide()
{
  FJaugeInfinie->Arreter();
  FDesactivateur->Reactiver();
  // The windows are enabled again, so a later display has to disable them itself, even when the
  // first disabler came from the factory.
  FDesactiverSoiMeme = true;
  TVnSkinForm::DoHide();
}

// ---- The factory ----------------------------------------------------------------------------

TFabriqueMerePatience::TFabriqueMerePatience(bool ADiffere) : FDiffere(ADiffere) {}

// Each Free erases its entry through BeforeDestruction and OublierMerePatience, so the loop takes
// the first entry anew each time instead of holding an iterator.
TFabriqueMerePatience::~TFabriqueMerePatience()
{
  // Each form forgets itself as it goes.
  while (!FMeresPatience.empty())
    FMeresPatience.begin()->second->Free();
}

TVnMerePatience* TFabriqueMerePatience::MerePatience(const TGUID& AIdentifiant) const
{
  auto it = FMeresPatience.find(AIdentifiant);
  return it == FMeresPatience.end() ? nullptr : it->second;
}

const TypeInfoCreationDiffereeMerePatience* TFabriqueMerePatience::CreationDifferee(const TGUID& AIdentifiant) const
{
  auto it = FCreationsDifferees.find(AIdentifiant);
  return it == FCreationsDifferees.end() ? nullptr : &it->second;
}

TypeInfoCreationDiffereeMerePatience* TFabriqueMerePatience::Differee(const TGUID& AIdentifiant)
{
  auto it = FCreationsDifferees.find(AIdentifiant);
  return it == FCreationsDifferees.end() ? nullptr : &it->second;
}

void TFabriqueMerePatience::Instancier(const TGUID& AIdentifiant, TVnPatienceOptions AOptions, const std::string& ACaption)
{
  TCustomForm* LProprietaire = FichePremierPlan(nullptr);
  if (FDiffere) {
    TypeInfoCreationDiffereeMerePatience LInfo;
    LInfo.Proprietaire = LProprietaire;
    // Asking a VCL form for its handle would create its window, hence the test. The handle lets
    // Afficher check later that the owner still exists without touching its pointer.
    LInfo.FenetreProprietaire = LProprietaire && LProprietaire->HandleAllocated() ? LProprietaire->Handle() : HWND(0);
    LInfo.Desactivateur = CreerDesactivateurFenetres();
    // From here the user can no longer act on the windows, although no form shows yet.
    LInfo.Desactivateur->Desactiver();
    LInfo.Options = AOptions;
    LInfo.Caption = ACaption;
    FCreationsDifferees[AIdentifiant] = std::move(LInfo);
    return;
  }
  // The old form must go before the new one is registered: its BeforeDestruction erases by
  // identifier and would remove the new entry.
  Liberer(AIdentifiant);
  FMeresPatience[AIdentifiant] = Creer<TVnMerePatience>(LProprietaire, nullptr, this, AIdentifiant, ACaption, AOptions);
}

void TFabriqueMerePatience::Liberer(const TGUID& AIdentifiant)
{
  auto it = FMeresPatience.find(AIdentifiant);
  if (it != FMeresPatience.end()) {
    TVnMerePatience* LForme = it->second;
    // Erased before Free, so no lookup finds a form being destroyed; the later call to
    // OublierMerePatience then has nothing to erase.
    FMeresPatience.erase(it);
    LForme->Free();
    return;
  }
  FCreationsDifferees.erase(AIdentifiant);
}

// Shows the existing form, or builds it from the deferred record; an unknown identifier is
// ignored.
void TFabriqueMerePatience::Afficher(const TGUID& AIdentifiant)
{
  if (TVnMerePatience* LForme = MerePatience(AIdentifiant)) {
    LForme->Afficher();
    return;
  }
  auto it = FCreationsDifferees.find(AIdentifiant);
  if (it == FCreationsDifferees.end())
    return;
  TypeInfoCreationDiffereeMerePatience LInfo = std::move(it->second);
  FCreationsDifferees.erase(it);
  // The recorded owner only while its window still shows: it may have closed meanwhile.
  TCustomForm* LProprietaire = nullptr;
  if (LInfo.FenetreProprietaire && IsWindow(LInfo.FenetreProprietaire) && IsWindowVisible(LInfo.FenetreProprietaire))
    LProprietaire = LInfo.Proprietaire;
  if (!LProprietaire)
    LProprietaire = FichePremierPlan(nullptr);
  auto* LForme = Creer<TVnMerePatience>(LProprietaire, LInfo.Desactivateur, this, AIdentifiant, LInfo.Caption, LInfo.Options);
  FMeresPatience[AIdentifiant] = LForme;
  // Only what was set is replayed, so the form's own title and range stand otherwise. The value
  // comes last because setting a bound may move it: with a minimum of 10 and a value of 30, the
  // reverse order would end at 10.
  if (LInfo.TitreDefini)
    LForme->SetChangeTitre(LInfo.Titre);
  if (LInfo.TexteInfoDefini)
    LForme->SetTexteInfo(LInfo.TexteInfo);
  if (LInfo.MinDefini)
    LForme->SetValeurMin(LInfo.Min);
  if (LInfo.MaxDefini)
    LForme->SetValeurMax(LInfo.Max);
  if (LInfo.ValeurDefinie)
    LForme->SetValeur(LInfo.Valeur);
  LForme->Afficher();
}

void TFabriqueMerePatience::Masquer(const TGUID& AIdentifiant)
{
  if (TVnMerePatience* LForme = MerePatience(AIdentifiant))
    LForme->Masquer();
}

// Like the setters below, acts on the form if there is one, else records the value and marks it as
// set for Afficher. An unknown identifier does nothing.
void TFabriqueMerePatience::SetChangeTitre(const TGUID& AIdentifiant, const std::string& ATexte)
{
  if (TVnMerePatience* LForme = MerePatience(AIdentifiant))
    LForme->SetChangeTitre(ATexte);
  else if (auto* LInfo = Differee(AIdentifiant)) {
    LInfo->Titre = ATexte;
    LInfo->TitreDefini = true;
  }
}

void TFabriqueMerePatience::SetTexteInfo(const TGUID& AIdentifiant, const std::string& ATexte)
{
  if (TVnMerePatience* LForme = MerePatience(AIdentifiant))
    LForme->SetTexteInfo(ATexte);
  else if (auto* LInfo = Differee(AIdentifiant)) {
    LInfo->TexteInfo = ATexte;
    LInfo->TexteInfoDefini = true;
  }
}

void TFabriqueMerePatience::SetValeur(const TGUID& AIdentifiant, int32_t AValeur)
{
  if (TVnMerePatience* LForme = MerePatience(AIdentifiant))
    LForme->SetValeur(AValeur);
  else if (auto* LInfo = Differee(AIdentifiant)) {
    LInfo->Valeur = AValeur;
    LInfo->ValeurDefinie = true;
  }
}

void TFabriqueMerePatience::SetValeurMin(const TGUID& AIdentifiant, int32_t AValeurMin)
{
  if (TVnMerePatience* LForme = MerePatience(AIdentifiant))
    LForme->SetValeurMin(AValeurMin);
  else if (auto* LInfo = Differee(AIdentifiant)) {
    LInfo->Min = AValeurMin;
    LInfo->MinDefini = true;
  }
}

void TFabriqueMerePatience::SetValeurMax(const TGUID& AIdentifiant, int32_t AValeurMax)
{
  if (TVnMerePatience* LForme = MerePatience(AIdentifiant))
    LForme->SetValeurMax(AValeurMax);
  else if (auto* LInfo = Differee(AIdentifiant)) {
    LInfo->Max = AValeurMax;
    LInfo->MaxDefini = true;
  }
}

void TFabriqueMerePatience::SetOptions(const TGUID& AIdentifiant, TVnPatienceOptions AOptions)
{
  if (TVnMerePatience* LForme = MerePatience(AIdentifiant))
    LForme->SetOptions(AOptions);
  else if (auto* LInfo = Differee(AIdentifiant))
    LInfo->Options = AOptions;
}

bool TFabriqueMerePatience::Interruption(const TGUID& AIdentifiant)
{
  if (TVnMerePatience* LForme = MerePatience(AIdentifiant))
    return LForme->Interruption();
  // A deferred wait has no button yet, so it is not interrupted. An identifier with neither form
  // nor record answers true, which ends a loop whose indicator is gone.
  return !Differee(AIdentifiant);
}

void TFabriqueMerePatience::NettoyerInterruption(const TGUID& AIdentifiant)
{
  if (TVnMerePatience* LForme = MerePatience(AIdentifiant))
    LForme->NettoyerInterruption();
}

TRect TFabriqueMerePatience::GetScreenRect(const TGUID& AIdentifiant)
{
  TVnMerePatience* LForme = MerePatience(AIdentifiant);
  // Empty while the form is not created.
  return LForme ? RectEcranControle(LForme) : TRect{};
}

// Removes the entry without freeing: the form calls this while it is already being destroyed.
void TFabriqueMerePatience::OublierMerePatience(const TGUID& AIdentifiant) { FMeresPatience.erase(AIdentifiant); }

IPtr<IFabriqueProgression> CreerFabriqueMerePatience(bool ADiffere)
{
  IPtr<IFabriqueProgressionAsync> LFabrique(static_cast<IFabriqueProgressionAsync*>(Creer<TFabriqueMerePatience>(ADiffere)));
  return CreerFabriqueProgression(LFabrique);
}

IPtr<IProgression> CreerProgressionPatience(TVnPatienceOptions AOptions, const std::string& ACaption)
{
  // Not deferred: Instancier builds the form at once, and the windows stay enabled until it is
  // shown.
  return CreerFabriqueMerePatience(false)->Creer(AOptions, ACaption);
}
