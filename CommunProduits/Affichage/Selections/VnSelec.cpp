/*
 * Runs a form built around one selection list and returns what was chosen. A run stores its
 * options, loads the content into the list, shows the form and waits until the modal result leaves
 * cResultatSelecOuvert. The list answers through the container methods, which resize the form,
 * refresh the validate button or end the run. Size flows outward: the list's bounds plus
 * everything around it give the client size, which is then fitted to the work area and placed
 * beside the protected rectangle. A few flags tell the form's own resizing apart from outside
 * resizing, and FListe becomes null as soon as teardown starts.
 */
#include "CommunProduits/Affichage/Selections/VnSelec.h"

#include <algorithm>

#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Fiches/VnUtilitairesAffichage.h"
#include "CommunProduits/Affichage/Selections/ContenuSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "Plateforme/Vcl/ExtCtrls.h"

namespace
{
// The designed sizes, at 96 dots per inch.
constexpr int CLargeurClient = 249;
constexpr int CHauteurClient = 239;
constexpr int CLargeurMin = 165;
constexpr int CHauteurMin = 50;
constexpr int CHauteurPanelBoutons = 22;
constexpr int CLargeurBouton = 69;
constexpr int CLargeurBoutonCustom = 73;
constexpr int CLargeurBoutonAide = 20;
constexpr int CMargeBouton = 3;
// The gap between the protected rectangle and the form.
constexpr int CEcartRectangle = 5;
// The least height a cut leaves.
constexpr int CHauteurMinCoupe = 20;
constexpr int CLargeurIcone = 16;

// No control gives an empty rectangle, which the rest of the form reads as nothing to stand
// beside.
TRect RectangleEcran(TControl* AControle) { return AControle ? RectEcranControle(AControle) : TRect{}; }

// Margins take up room only when the control aligns with them, so they count as zero otherwise.
int LargeurMarges(TControl* AControle)
{
  return AControle->GetAlignWithMargins() ? AControle->Margins().GetLeft() + AControle->Margins().GetRight() : 0;
}

int HauteurMarges(TControl* AControle)
{
  return AControle->GetAlignWithMargins() ? AControle->Margins().GetTop() + AControle->Margins().GetBottom() : 0;
}
}  // namespace

// ---- Construction -----------------------------------------------------------------------------

TVnSelec::TVnSelec(const std::string& ACaption, TControl* AControle) : TVnSelec(ACaption, RectangleEcran(AControle)) {}

// The caption and the rectangle are only kept here; FormCreate uses them once the controls exist.
TVnSelec::TVnSelec(const std::string& ACaption, const TRect& ARectProtege)
    : TVnSkinForm(FichePremierPlan(nullptr), 1), FRectProtege(ARectProtege), FCaption(ACaption)
{}

TVnSelec::~TVnSelec() = default;

void TVnSelec::ConstruireFiche()
{
  SetName("");
  SetCaption(VnSelec_RS_Caption.Texte());
  SetClientSize(CLargeurClient, CHauteurClient);
  SetBorderWidth(1);
  // The form sees keys before the focused control does.
  TCustomForm::SetKeyPreview(true);
  SetPosition(poDesigned);
  HorzScrollBar().Visible = false;
  VertScrollBar().Visible = false;

  FPanelBoutons = Creer<TPanel>(this);
  FPanelBoutons->SetName("PanelBoutons");
  FPanelBoutons->SetParent(this);
  FPanelBoutons->SetAlignWithMargins(true);
  FPanelBoutons->SetHeight(CHauteurPanelBoutons);
  FPanelBoutons->SetAlign(alBottom);
  FPanelBoutons->SetBevelOuter(bvNone);
  FPanelBoutons->SetAlignment(taRightJustify);
  const auto Bouton = [this](const char* ANom, int ALargeur) {
    auto* b = Creer<TVnButton>(this);
    b->SetName(ANom);
    b->SetAutoSize(false);
    b->SetParent(FPanelBoutons);
    b->SetWidth(ALargeur);
    b->SetAlignWithMargins(true);
    // Only the left margin is set, because PlacerBoutons works from the right and takes off each
    // button's width plus its left margin.
    b->Margins().Definir(CMargeBouton, 0, 0, 0);
    return b;
  };
  FBoutonValider = Bouton("BoutonValider", CLargeurBouton);
  FBoutonValider->SetCaption(VnSelec_RS_Valider.Texte());
  // Stays disabled until MettreAJourBoutonValider learns from the list that the choice can be
  // validated.
  FBoutonValider->SetEnabled(false);
  FBoutonValider->OnClick = TNotifyEvent(this, &TVnSelec::BoutonValiderClick);
  FBoutonFermer = Bouton("BoutonFermer", CLargeurBouton);
  FBoutonFermer->SetCaption(VnSelec_RS_Annuler.Texte());
  FBoutonFermer->SetCancel(true);
  FBoutonFermer->SetModalResult(cResultatSelecAnnule);
  FBoutonFermer->OnClick = TNotifyEvent(this, &TVnSelec::BoutonFermerClick);
  FBoutonCustom = Bouton("BoutonCustom", CLargeurBoutonCustom);
  FBoutonCustom->SetCaption(VnSelec_RS_Nouveau.Texte());
  FBoutonCustom->SetVisible(false);
  FBoutonCustom->OnClick = TNotifyEvent(this, &TVnSelec::BoutonCustomClick);
  FBoutonAide = Creer<TVnFlatBoutonImage>(this);
  FBoutonAide->SetName("BoutonAide");
  FBoutonAide->SetParent(FPanelBoutons);
  FBoutonAide->SetBounds(0, 0, CLargeurBoutonAide, CHauteurPanelBoutons);
  FBoutonAide->SetAlignWithMargins(true);
  FBoutonAide->Margins().Definir(CMargeBouton, 0, 0, 0);
  FBoutonAide->SetVisible(false);

  FPanelPrincipal = Creer<TVnSkinPanel>(this);
  FPanelPrincipal->SetName("PanelPrincipal");
  FPanelPrincipal->SetParent(this);
  FPanelPrincipal->SetAlignWithMargins(true);
  FPanelPrincipal->SetAlign(alClient);
  // The panel follows the form by alignment: the list follows the panel once it is realigned.
  FPanelPrincipal->OnResize = TNotifyEvent(this, &TVnSelec::VnSkinFormResize);

  // FListe is still null while this call runs, so a callback arriving during it stops at the null
  // tests in Redimensionner and MettreAJourBoutonValider.
  FListe = TListeSelec::CreatePopup(this, this);
  FListe->SetParent(FPanelPrincipal);

  OnClose = TCloseEvent(this, &TVnSelec::VnSkinFormArrondieClose);
  OnResize = TNotifyEvent(this, &TVnSelec::VnSkinFormResize);
}

void TVnSelec::ApresCreation()
{
  TVnSkinForm::ApresCreation();
  FormCreate(this);
}

void TVnSelec::FormCreate(TObject*)
{
  // The constraints are read whole, changed and set back, so the maxima keep their values.
  TSizeConstraints LContraintes = GetConstraints();
  LContraintes.MinWidth = CLargeurMin;
  LContraintes.MinHeight = CHauteurMin;
  SetConstraints(LContraintes);
  if (!FCaption.empty())
    SetCaption(FCaption);
  FBoutonFermer->SetCaption(VnSelec_RS_Annuler.Texte());
  FBoutonValider->SetCaption(VnSelec_RS_Valider.Texte());
  FBoutonCustom->SetCaption("");
  FBoutonCustom->SetVisible(false);
  FBoutonAide->SetVisible(false);
  FPanelPrincipal->SetShowCaption(true);
  // Comes after the visibility changes, since hidden buttons are skipped in the layout.
  PlacerBoutons();
  SetClientSize(LargeurBoutons() + LargeurCadre(), ClientHeight());
  if (FRectProtege.IsEmpty())
    SetPosition(poDesigned);
  else
    DefinirRectangle(Bounds(FRectProtege.Right + CEcartRectangle, FRectProtege.Bottom + CEcartRectangle, GetWidth(), GetHeight()));
}

void TVnSelec::BeforeDestruction()
{
  // The list and its content are dismantled here, while the form's controls still exist, and not
  // again if destruction is already under way.
  if (!EnDestruction()) {
    // A caller's control shown here goes back to nobody before the form frees its children.
    if (FControleParallele && FControleParallele->GetParent() == this && FControleParallele->GetOwner() != this)
      FControleParallele->SetParent(nullptr);
    FControleParallele = nullptr;
    if (FListe) {
      // With this option the content is taken out of the list before it is freed, so the list does
      // not hold a dead pointer when it is freed in turn.
      if (FOptions.Contient(cSelecDetruireContenu)) {
        if (TContenuSelec* LContenu = FListe->ExtraireContenu())
          LContenu->Free();
      }
      // The field is cleared before the list is freed, so callbacks sent during its destruction
      // meet a null FListe.
      TListeSelec* LListe = FListe;
      FListe = nullptr;
      LListe->Free();
    }
  }
  TVnSkinForm::BeforeDestruction();
}

// ---- Sizes --------------------------------------------------------------------------------------

int32_t TVnSelec::LargeurBoutons() const
{
  // At the designed sizes, with the custom button hidden, this is 69 + 69 + 3 = 141. The help
  // button is not counted.
  int32_t LLargeur = FBoutonFermer->GetWidth() + FBoutonValider->GetWidth() + FBoutonValider->Margins().GetLeft();
  if (FBoutonCustom->GetVisible())
    LLargeur += FBoutonCustom->GetWidth() + FBoutonCustom->Margins().GetLeft();
  return LLargeur;
}

int32_t TVnSelec::LargeurCadre() const { return 2 * GetBorderWidth() + LargeurMarges(FPanelBoutons); }

// The part of the client width that is not list. Adding it to a list width gives the client width,
// and subtracting it goes back, so both directions must use this one sum. FLargeurSupp is the room
// of a control docked left or right.
int32_t TVnSelec::LargeurHorsListe() const { return 2 * GetBorderWidth() + LargeurMarges(FPanelPrincipal) + FLargeurSupp; }

int32_t TVnSelec::HauteurHorsListe() const
{
  // The vertical counterpart also counts the button row, and FHauteurSupp for a control docked
  // above or below the list.
  return 2 * GetBorderWidth() + HauteurMarges(FPanelPrincipal) + FPanelBoutons->GetHeight() + HauteurMarges(FPanelBoutons) + FHauteurSupp;
}

void TVnSelec::PlacerBoutons()
{
  // From the right: Valider, Annuler, the custom button, the help button; a hidden one leaves no gap.
  int LDroite = FPanelBoutons->ClientWidth();
  // In a 200 wide panel Valider starts at 200 - 69 = 131, the next right edge is 131 - 3 = 128,
  // and Annuler starts at 59. With Valider hidden, Annuler takes the right edge.
  for (TControl* c : std::initializer_list<TControl*>{FBoutonValider, FBoutonFermer, FBoutonCustom, FBoutonAide}) {
    if (!c->GetVisible())
      continue;
    c->SetBounds(LDroite - c->GetWidth(), 0, c->GetWidth(), FPanelBoutons->ClientHeight());
    LDroite -= c->GetWidth() + c->Margins().GetLeft();
  }
}

// ---- Runs ---------------------------------------------------------------------------------------

int32_t TVnSelec::Executer(TContenuSelec* AContenu, const TypeOptionsSelec& AOptions, const TypeOptionsListeSelec& AOptionsListe)
{
  // While this is false, Redimensionner takes the requested height as it is; once true, the list
  // can only grow in height.
  FAffiche = false;
  // Stored before the content is loaded, because Redimensionner reads these options if the list
  // calls back during loading.
  FOptions = AOptions;
  if (FOptions.Contient(cSelecResizeable))
    SetResizeable(true);
  if (!FListe->SetContenu(AContenu, AOptionsListe)) {
    Abandonner();
    return cResultatSelecAbandon;
  }
  FAffiche = true;
  return AfficherEtAttendre();
}

void TVnSelec::Abandonner()
{
  // The content refused: nothing is shown, and a self-freeing form goes now.
  SetModalResult(cResultatSelecAbandon);
  // A visible form goes through Close, where the close handler chooses between freeing and hiding.
  // A hidden one has no close to go through, and Release defers the freeing until the methods
  // still running on this object have returned.
  if (GetVisible())
    Close();
  else if (FOptions.Contient(cSelecAutodetruire))
    Release();
}

int32_t TVnSelec::AfficherEtAttendre()
{
  // Clears the result of an earlier run; the wait below lasts as long as this value stays.
  SetModalResult(cResultatSelecOuvert);
  if (FOptions.Contient(cSelecModale)) {
    SetFormStyle(fsNormal);
    return ShowModal();
  }
  Show();
  // A self-freeing form does not wait: the caller gets cResultatSelecOuvert at once and must not
  // count on the form still existing later.
  if (FOptions.Contient(cSelecAutodetruire))
    return cResultatSelecOuvert;
  // A non-modal run pumps messages here, so the caller is held while other windows stay usable.
  // The loop ends when a button, a validation, a close or a hide sets another result.
  while (GetModalResult() == cResultatSelecOuvert) {
    Application->HandleMessage();
    // The application is ending, so no user action may come to end the wait.
    if (Application->Terminated()) {
      SetModalResult(cResultatSelecAbandon);
      break;
    }
  }
  // Read before closing, so that nothing done by the close can change what the caller receives.
  const int32_t LResultat = GetModalResult();
  if (GetVisible())
    Close();
  return LResultat;
}

int32_t TVnSelec::LargeurColonneUnique(int32_t ALargeurMin)
{
  // Only a list showing exactly one column is widened for its caption; any other number gives -1,
  // and the caller then leaves the width alone.
  const std::vector<int32_t>& LAffichees = FListe->GetColonnesAffichees();
  if (LAffichees.size() != 1)
    return -1;
  const int32_t LColonne = LAffichees.front();
  int32_t LLargeur = std::max(ALargeurMin, FListe->GetLargeurAutoColonne(LColonne));
  // The caption shows above the list: its width in bold, two borders and the icon.
  TFont LPolice;
  LPolice.Assign(GetFont());
  LPolice.SetStyle(LPolice.GetStyle().Inclure(fsBold));
  // Half the difference between outer and client width is one border. A form 255 wide with a
  // client width of 249 has borders of 3, so a caption 120 wide needs 120 + 6 + 16 = 142.
  const int32_t LBord = std::max(0, (GetWidth() - ClientWidth()) / 2);
  LLargeur = std::max(LLargeur, TVnRetaillageObjet::LargeurTexteSelonPolice(LPolice, GetCaption()) + 2 * LBord + CLargeurIcone);
  FListe->SetLargeurColonne(LColonne, LLargeur, false);
  return LLargeur;
}

void TVnSelec::PreparerChoix(int32_t ALargeurMin)
{
  // The list takes at least its ideal width, and no less than the room the form already offers it.
  FLargeurListe = std::max(FListe->GetLargeurIdeale(), ClientWidth() - LargeurHorsListe());
  const int32_t LColonne = LargeurColonneUnique(ALargeurMin);
  // The column width excludes the list's fixed part, which is added back before comparing.
  if (LColonne >= 0)
    FLargeurListe = std::max(FLargeurListe, LColonne + FListe->GetLargeurFixe());
  FListe->SetWidth(FLargeurListe);
  SetClientSize(FLargeurListe + LargeurHorsListe(), ClientHeight());
  // This is set for the two line-choosing runs; Executer does not set it and ends through
  // SurValidation.
  FBoutonValider->SetModalResult(cResultatSelecValide);
}

int32_t TVnSelec::ChoisirLigne(TContenuSelec* AContenu, int32_t ANombreLignes, int32_t ADefaut, int32_t AAnnulation,
                               const TypeOptionsSelec& AOptions, const TypeOptionsListeSelec& AOptionsListe, int32_t ALargeurMin)
{
  FAffiche = false;
  FOptions = AOptions;
  // The answer is read from the list after the wait. Self-freeing would skip that wait and could
  // destroy the list, so it is removed. Without cSelecResterSurPerteFocus, a non-modal form closes
  // as cancelled when it loses activation.
  FOptions.Exclure(cSelecResterSurPerteFocus);
  FOptions.Exclure(cSelecAutodetruire);
  if (FOptions.Contient(cSelecResizeable))
    SetResizeable(true);
  if (!FListe->SetContenuSimple(AContenu, ANombreLignes, ADefaut, AOptionsListe, 0)) {
    Abandonner();
    return AAnnulation;
  }
  PreparerChoix(ALargeurMin);
  FAffiche = true;
  if (AfficherEtAttendre() == cResultatSelecAnnule)
    return AAnnulation;
  // An empty selection gives the same value as a cancel; with several lines selected, the first
  // one is returned.
  const TypeLignesSelec LLignes = FListe->GetLignesSelectionnees();
  return LLignes.Length() == 0 ? AAnnulation : LLignes[0];
}

TypeLignesSelec TVnSelec::ChoisirLignes(TContenuSelec* AContenu, int32_t ANombreLignes, const TypeLignesSelec& ASelection,
                                        const TypeOptionsSelec& AOptions, const TypeOptionsListeSelec& AOptionsListe, int32_t& AModalResult)
{
  FAffiche = false;
  FOptions = AOptions;
  // Same exclusions as in ChoisirLigne, for the same reason: the lines are read from the list once
  // the wait is over.
  FOptions.Exclure(cSelecResterSurPerteFocus);
  FOptions.Exclure(cSelecAutodetruire);
  if (FOptions.Contient(cSelecResizeable))
    SetResizeable(true);
  // The width passed is what the present client area leaves for the list.
  if (!FListe->SetContenuEnum(AContenu, ANombreLignes, ASelection, AOptionsListe, ClientWidth() - LargeurHorsListe())) {
    Abandonner();
    AModalResult = cResultatSelecAbandon;
    return {};
  }
  PreparerChoix(0);
  FAffiche = true;
  // Handed back to the caller because an empty result is ambiguous: it can be a cancel or a
  // validated choice of no line.
  AModalResult = AfficherEtAttendre();
  if (AModalResult == cResultatSelecAnnule)
    return {};
  // With check boxes the checks are the answer, and lines merely selected are ignored.
  return FListe->GetOptions().Contient(cSelecAvecCheck) ? FListe->GetLignesCochees() : FListe->GetLignesSelectionnees();
}

void TVnSelec::DefinirBoutonCustom(const std::string& ACaption, TypeActionBoutonCustom AAction)
{
  FBoutonCustom->SetCaption(ACaption);
  // An empty caption hides the button, and the row is then laid out again to close or open its
  // gap.
  FBoutonCustom->SetVisible(!ACaption.empty());
  FActionCustom = std::move(AAction);
  PlacerBoutons();
}

void TVnSelec::DefinirControleParallele(TControl* AControle, TAlign AAlign, bool AAppliquer)
{
  // The control stays the caller's unless this form owns it; BeforeDestruction detaches it on that
  // basis. Passing null only forgets it.
  FControleParallele = AControle;
  FAlignParallele = AAlign;
  if (!AControle)
    return;
  AControle->SetParent(this);
  if (!AAppliquer)
    return;
  // The size is read before alignment, which can stretch the control to the form.
  FLargeurParallele = AControle->GetWidth();
  FHauteurParallele = AControle->GetHeight();
  AControle->SetAlignWithMargins(true);
  AControle->SetAlign(AAlign);
  if (AAlign == alTop || AAlign == alBottom) {
    // Reserves the control's height outside the list, so HauteurHorsListe includes it in each
    // later size computation.
    FHauteurSupp = FHauteurParallele + HauteurMarges(AControle);
    if (AAlign == alBottom)
      // Between the list and the buttons.
      AControle->SetTop(FPanelBoutons->GetTop() - AControle->GetHeight() - 1);
  } else if (AAlign == alLeft || AAlign == alRight) {
    // A control at the side takes width from the form and also forces the list to be at least as
    // tall as it is.
    FLargeurSupp = FLargeurParallele + LargeurMarges(AControle);
    FListe->SetHauteurMin(FHauteurParallele);
  }
}

// ---- The list's container -----------------------------------------------------------------------

void TVnSelec::SurChangementSelection(IListeSelec*) { MettreAJourBoutonValider(); }

void TVnSelec::SurValidation(IListeSelec*, TypeEtatValidation AEtat)
{
  // Raised by BoutonFermerClick while it validates: the content hears the choice, but the closing
  // is left to that method.
  if (FValidationSansFermeture)
    return;
  // The other two states, start and waiting, leave the form open.
  if (AEtat == cValidationAbort)
    DefinirResultat(cResultatSelecAbandon);
  else if (AEtat == cValidationOk)
    DefinirResultat(cResultatSelecValide);
}

void TVnSelec::SurModification(IListeSelec*, int32_t, int32_t) {}

void TVnSelec::SurEdition(IListeSelec*, bool AEnCours)
{
  // Closing and the custom action are blocked during an edit. When it ends, Valider is not simply
  // enabled again: the list is asked whether the choice is valid.
  FBoutonCustom->SetEnabled(!AEnCours);
  FBoutonFermer->SetEnabled(!AEnCours);
  if (AEnCours)
    FBoutonValider->SetEnabled(false);
  else
    MettreAJourBoutonValider();
}

void TVnSelec::Redimensionner(IListeSelec*, int32_t ALargeur, int32_t AHauteur)
{
  if (!FListe)
    return;
  // The list is never made narrower than the buttons unless width adapting is off: a request for
  // 100 against 141 of buttons gives 141.
  int32_t LLargeur = FOptions.Contient(cSelecSansAdapterLargeur) ? FListe->GetWidth() : std::max(ALargeur, LargeurBoutons());
  if (FControleParallele && (FAlignParallele == alTop || FAlignParallele == alBottom))
    LLargeur = std::max(LLargeur, FLargeurParallele);
  int32_t LHauteur = FOptions.Contient(cSelecSansAdapterHauteur) ? FListe->GetHeight() : AHauteur;
  // Once the run is showing, a smaller request does not shrink the list: at 200 high, a request
  // for 150 keeps 200.
  if (FAffiche)
    LHauteur = std::max(LHauteur, FListe->GetHeight());
  FListe->SetBounds(FListe->GetLeft(), FListe->GetTop(), LLargeur, LHauteur);
  FLargeurListe = LLargeur;
  // Before the form is visible only the list changes; the show handler applies its size to the
  // form later.
  if (GetVisible()) {
    AppliquerTailleListe();
    AdapterHauteurEcran();
  }
  // With no lines and a caption on the panel, the list is hidden so that the caption can be read
  // in its place.
  FListe->SetVisible(FListe->GetNombreLignes() > 0 || FPanelPrincipal->GetCaption().empty());
}

void TVnSelec::MettreAJourBoutonValider()
{
  if (FListe)
    FBoutonValider->SetEnabled(FListe->EstValidable());
}

// ---- Show, size and placement -------------------------------------------------------------------

void TVnSelec::DoShow()
{
  TVnSkinForm::DoShow();
  VnSkinFormArrondieShow(this);
}

bool TVnSelec::ValiderMasque() const
{
  const TypeOptionsListeSelec LOptions = FListe->GetOptions();
  // Valider has nothing to confirm when the list neither colours its selection nor offers checks
  // or cell editing. Adding cSelecAvecCheck, for instance, makes this false and keeps the button.
  const bool LSansEffet = LOptions.Contient(cSelecSansColorierSelection) && !LOptions.Contient(cSelecAvecCheck) &&
    !LOptions.Contient(cSelecEditableDoubleClic) && !LOptions.Contient(cSelecEditableCrayon);
  return LSansEffet || FOptions.Contient(cSelecAvecBoutonFermer) || LOptions.Contient(cSelecEditionPure);
}

void TVnSelec::VnSkinFormArrondieShow(TObject*)
{
  // Must be set before AdapterHauteurEcran, which does nothing without it. It also lets SetBounds
  // start treating size changes as outside resizing.
  FGardeRedimensionnement = true;
  MettreAJourBoutonValider();
  FPanelPrincipal->SetAlign(alClient);
  FListe->SetAlignWithMargins(true);
  // Hidden before the layout, so that the remaining button moves to the right edge.
  // BoutonFermerClick also tests this visibility to decide whether closing must validate.
  if (ValiderMasque()) {
    FBoutonValider->SetVisible(false);
    FBoutonFermer->SetCaption(VnSelec_RS_Fermer.Texte());
  }
  PlacerBoutons();
  AppliquerTailleListe();
  AdapterHauteurEcran();
  // Still set only if the height fitting above did not already place the form, since Placer
  // empties the rectangle.
  if (!FRectProtege.IsEmpty())
    Placer();
}

void TVnSelec::AppliquerTailleListe()
{
  // The earlier value is put back rather than false, so a nested call does not end the outer one's
  // protection. While the flag is set, SetBounds does not readjust the columns for this change.
  const bool LAvant = FEnMiseEnPlace;
  FEnMiseEnPlace = true;
  SetClientSize(FListe->GetWidth() + LargeurHorsListe(), FListe->GetHeight() + HauteurHorsListe());
  FEnMiseEnPlace = LAvant;
  // Called for the constraints it sets on the form; the four values it returns are not used.
  int LMinLargeur = 0, LMinHauteur = 0, LMaxLargeur = 0, LMaxHauteur = 0;
  VnSkinFormConstrainedResize(this, LMinLargeur, LMinHauteur, LMaxLargeur, LMaxHauteur);
  PlacerBoutons();
}

void TVnSelec::AdapterHauteurEcran()
{
  if (!GetVisible() || !FListe || !FGardeRedimensionnement)
    return;
  const TRect W = ZoneTravailSelec();
  // The part of the form below the work area: top 700 and height 500 with a bottom at 1160 give
  // 40.
  int32_t c = GetTop() + GetHeight() - W.Bottom;
  if (c > 0) {
    // The first fitting moves the form; later ones first try to shorten the list, as long as it
    // stays at or above its minimum height.
    if (FAdapte && FListe->GetHeight() - c >= FListe->GetHauteurMin()) {
      FListe->SetHeight(FListe->GetHeight() - c);
      AppliquerTailleListe();
      c = GetTop() + GetHeight() - W.Bottom;
    }
    if (c > 0) {
      // Makes a 1 by 1 rectangle that lifts the form by exactly c. With top 700 and c = 40 it
      // starts at 654 and ends at 655; adding the gap of 5 gives 660, and 660 + 500 is 1160. The
      // left edge works out unchanged.
      if (FRectProtege.IsEmpty())
        FRectProtege = Bounds(GetLeft() - 6, GetTop() - 6 - c, 1, 1);
      Placer();
      // Placing may have cut the form's height, so the list takes what remains, down to zero.
      FListe->SetHeight(std::max(0, ClientHeight() - HauteurHorsListe()));
    }
  }
  FAdapte = true;
}

TRect TVnSelec::ZoneTravailSelec()
{
  // The monitor is chosen from the parent, then the protected rectangle, then the foreground form,
  // and last this form itself.
  if (TWinControl* LParent = GetParent()) {
    const TPoint p = LParent->ClientToScreen({0, 0});
    return MoniteurDeRect(Bounds(p.X, p.Y, LParent->GetWidth(), LParent->GetHeight())).ZoneTravail;
  }
  if (!FRectProtege.IsEmpty())
    return MoniteurDeRect(FRectProtege).ZoneTravail;
  if (TCustomForm* LFiche = FichePremierPlan(this))
    return MoniteurDeRect(LFiche->BoundsRect()).ZoneTravail;
  return MoniteurDeRect(BoundsRect()).ZoneTravail;
}

TRect TVnSelec::CalculerPlacement(const TRect& ARectProtege, const TRect& AZone, int32_t ALargeur, int32_t AHauteur)
{
  int32_t x = ARectProtege.Right + CEcartRectangle;
  int32_t y = ARectProtege.Bottom + CEcartRectangle;
  // Positive values are overflows. In a zone of 1000 by 800, a rectangle from (900, 700) to (950,
  // 720) and a form of 200 by 300 give x = 955, y = 725, dx = 155 and dy = 225. The form is tall,
  // so it goes above at 700 - 300 - 5 = 395, and x slides back to 800.
  const int32_t dx = x + ALargeur - AZone.Right;
  const int32_t dy = y + AHauteur - AZone.Bottom;
  if (dx > 0 && dy > 0) {
    // Both sides overflow: a tall form goes above the rectangle, a wide one to its left.
    if (AHauteur >= ALargeur) {
      y = std::max(AZone.Top, ARectProtege.Top - AHauteur - CEcartRectangle);
      x -= dx;
    } else {
      x = std::max(AZone.Left, ARectProtege.Left - ALargeur - CEcartRectangle);
      y -= dy;
    }
  } else if (dx > 0) {
    x -= dx;
  } else if (dy > 0) {
    y -= dy;
  }
  int32_t h = AHauteur;
  // Sliding up can pass the top of the zone. A form 900 high in a zone from 0 to 800 ends at y =
  // -100, so its height is cut to 800 and it starts at 0.
  if (y < AZone.Top) {
    h = std::max(CHauteurMinCoupe, h - (AZone.Top - y));
    y = AZone.Top;
  }
  return Bounds(x, y, ALargeur, h);
}

void TVnSelec::Placer()
{
  const TRect LBornes = CalculerPlacement(FRectProtege, ZoneTravailSelec(), GetWidth(), GetHeight());
  const bool LAvant = FGardeSuspendue;
  // Suspends the resize handling in SetBounds, as this change comes from the form itself.
  FGardeSuspendue = true;
  SetBounds(LBornes.Left, LBornes.Top, LBornes.Width(), LBornes.Height());
  FGardeSuspendue = LAvant;
  // The rectangle serves one placement only; FPlaceParRectangle remembers that it happened, so the
  // base class does not move or refit the form afterwards.
  FRectProtege = {};
  FPlaceParRectangle = true;
}

void TVnSelec::Positionner()
{
  // Placed beside its rectangle: the owner form does not move it again.
  if (FPlaceParRectangle || !FRectProtege.IsEmpty())
    return;
  TVnSkinForm::Positionner();
}

uint8_t TVnSelec::AjusterAZoneDeTravail()
{
  // The form fits itself to the work area (its height is cut): never scroll bars.
  if (FPlaceParRectangle || !FRectProtege.IsEmpty())
    return 0;
  return TVnSkinForm::AjusterAZoneDeTravail();
}

void TVnSelec::PeutDefiler(bool& APeutDefiler) { APeutDefiler = false; }

// ---- Resizing -----------------------------------------------------------------------------------

void TVnSelec::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
  // Only a change of size on a visible form, not made by its own placement or sizing, reaches the
  // list; plain moves go straight to the base class.
  if (FGardeRedimensionnement && !FGardeSuspendue && !FEnMiseEnPlace && GetVisible() && (AWidth != GetWidth() || AHeight != GetHeight())) {
    bool LAccepte = true;
    SelecCanResize(this, AWidth, AHeight, LAccepte);
    if (!LAccepte)
      return;
  }
  TVnSkinForm::SetBounds(ALeft, ATop, AWidth, AHeight);
}

void TVnSelec::SelecCanResize(TObject*, int& ANouvelleLargeur, int& ANouvelleHauteur, bool& AAccepte)
{
  AAccepte = true;
  FRedimensionne = true;
  if (!FListe)
    return;
  if (ANouvelleHauteur != GetHeight())
    FListe->CalculerNombreLignesVisibles();
  // The form still has its old size, so the list's future width is derived: a form 260 wide with
  // 240 inside the list, going to 300, gives 300 - 20 = 280.
  if (!FListe->GetOptions().Contient(cSansAjusterLargeurAuto))
    FListe->AjusterLargeursColonnes(ANouvelleLargeur - (GetWidth() - FListe->ClientWidth()), false, 0);
}

void TVnSelec::VnSkinFormConstrainedResize(TObject*, int& AMinLargeur, int& AMinHauteur, int& AMaxLargeur, int& AMaxHauteur)
{
  if (!FListe)
    return;
  const int LNonClientL = GetWidth() - ClientWidth();
  const int LNonClientH = GetHeight() - ClientHeight();
  int LListeL = LargeurBoutons();
  int LListeH = FListe->GetHauteurMin();
  if (FControleParallele && (FAlignParallele == alTop || FAlignParallele == alBottom))
    LListeL = std::max(LListeL, FLargeurParallele);
  if (FControleParallele && (FAlignParallele == alLeft || FAlignParallele == alRight))
    LListeH = std::max(LListeH, FHauteurParallele);
  // The list's minimum, what surrounds it and the window frame are added up, because constraints
  // apply to the outer size.
  AMinLargeur = std::max(CLargeurMin, LListeL + LargeurHorsListe() + LNonClientL);
  AMinHauteur = std::max(CHauteurMinCoupe, LListeH + HauteurHorsListe() + LNonClientH);
  // Zero means no maximum.
  AMaxLargeur = 0;
  AMaxHauteur = 0;
  TSizeConstraints LContraintes = GetConstraints();
  // Capped at the present size, so that setting the constraints does not enlarge the form: a
  // computed minimum of 300 on a form 250 wide becomes 250.
  LContraintes.MinWidth = std::min(AMinLargeur, GetWidth());
  LContraintes.MinHeight = std::min(AMinHauteur, GetHeight());
  SetConstraints(LContraintes);
}

void TVnSelec::VnSkinFormResize(TObject*)
{
  if (!FListe || !FPanelPrincipal)
    return;
  // The list has no alignment of its own filling the panel here; its bounds are set by hand at
  // each resize, and the buttons then follow the new right edge.
  FListe->SetBounds(0, 0, FPanelPrincipal->ClientWidth(), FPanelPrincipal->ClientHeight());
  PlacerBoutons();
}

// ---- Closing and buttons ------------------------------------------------------------------------

void TVnSelec::DefinirResultat(int32_t AResultat)
{
  // A modal run ends by this value alone, while a non-modal form must also be closed.
  SetModalResult(AResultat);
  if (!FOptions.Contient(cSelecModale) && GetVisible())
    Close();
}

void TVnSelec::BoutonValiderClick(TObject*)
{
  // The outcome is not read here: a successful validation closes the form through SurValidation.
  if (FListe)
    (void)FListe->Valider();
}

void TVnSelec::BoutonFermerClick(TObject*)
{
  if (FListe && !FListe->GetOptions().Contient(cSelecEditionPure) && !FBoutonValider->GetVisible()) {
    // With "Fermer" alone the content still hears the choice, but the form closes as cancelled.
    FValidationSansFermeture = true;
    // The flag must drop even when validation throws, or later validations by the list would no
    // longer close the form.
    try {
      (void)FListe->Valider();
    } catch (...) {
      FValidationSansFermeture = false;
      throw;
    }
    FValidationSansFermeture = false;
  }
  DefinirResultat(cResultatSelecAnnule);
}

void TVnSelec::BoutonCustomClick(TObject*)
{
  if (!FActionCustom || !FListe)
    return;
  // The action receives the screen rectangle of the choice list. Answers 1 and 2 both refresh the
  // list, 1 passing true and 2 false; other answers change nothing. A refresh that fails abandons
  // the run.
  const int32_t LReponse = FActionCustom(RectangleEcran(FListe->ListeChoix()));
  if (LReponse == 1 || LReponse == 2)
    if (!FListe->Actualiser(LReponse == 1))
      DefinirResultat(cResultatSelecAbandon);
}

void TVnSelec::VnSkinFormArrondieClose(TObject*, TCloseAction& AAction)
{
  // A close that brought no result counts as a cancel, which also ends the wait in
  // AfficherEtAttendre.
  if (GetModalResult() == cResultatSelecOuvert)
    SetModalResult(cResultatSelecAnnule);
  // Hiding keeps the form and its list alive, so the run can still read the chosen lines.
  AAction = FOptions.Contient(cSelecAutodetruire) ? caFree : caHide;
}

void TVnSelec::VnSkinFormActivate(TObject*) { FGardeRedimensionnement = true; }

void TVnSelec::VnSkinFormArrondieDeactivate(TObject*)
{
  if (FEnFermeture || FOptions.Contient(cSelecResterSurPerteFocus) || FOptions.Contient(cSelecModale) || !GetVisible())
    return;
  // Closing can deactivate the window again; the flag stops that second pass from calling Close
  // once more.
  FEnFermeture = true;
  Close();
  FEnFermeture = false;
}

void TVnSelec::Activate()
{
  TVnSkinForm::Activate();
  VnSkinFormActivate(this);
}

void TVnSelec::Deactivate()
{
  TVnSkinForm::Deactivate();
  VnSkinFormArrondieDeactivate(this);
}

// Gives a waiting run a way out when the form is hidden directly, without Close. Modal runs and
// forms that stay on loss of focus keep their result untouched.
void TVnSelec::DoHide()
{
  TVnSkinForm::DoHide();
  // Hidden by someone else than its own closing: the run ends as a close.
  if (!FEnFermeture && GetModalResult() == cResultatSelecOuvert && !FOptions.Contient(cSelecModale) &&
      !FOptions.Contient(cSelecResterSurPerteFocus))
    SetModalResult(cResultatSelecAnnule);
}
