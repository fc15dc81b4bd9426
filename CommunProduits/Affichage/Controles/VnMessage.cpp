/*
 * Builds the message boxes and decides when each one comes on screen. Afficher is the entry point:
 * a stackable box joins the waiting list of the queue, any other is shown modally at once over
 * what is already there. The waiting list is emptied from Afficher or from the queue's idle step,
 * in both cases while no shown box is visible. The queue holds plain pointers, so a box takes
 * itself out of both lists before it is destroyed. Colour, glyph and stacking reach a box through
 * InitialiserGenre, called while the form is built.
 */
#include "CommunProduits/Affichage/Controles/VnMessage.h"

#include <algorithm>
#include <filesystem>

#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/DossiersSysteme.h"

namespace
{
constexpr TColor BlancTitre = TColor(0xFFFFFF);
constexpr int TaillePoliceTitre = 9;

// Both designate the same queue and are set and cleared together: GPile is the quick access,
// GServicePile the interface reference handed to the service list.
TPileMessagesEnAttente* GPile = nullptr;
IPtr<IServiceVarne> GServicePile;

// With the kind "Information" and an application named Demo the caption is "Information - Demo".
std::string CaptionAvecApplication(const TChaineRessource& AGenre) { return AGenre.Texte() + " - " + NomApplicationMessages(); }

TypeInfoChar GlypheBlanc(TypeCodeChar ACode)
{
  TypeInfoChar LGlyphe;
  LGlyphe.FCodeChar = ACode;
  LGlyphe.FontColor = BlancTitre;
  LGlyphe.BkgColor = clNone;
  return LGlyphe;
}
}  // namespace

std::string NomApplicationMessages()
{
  // Without a registered identity the program's path is used: a program file demo.exe gives
  // "demo".
  if (IPtr<IInformationApplication> LIdentite = TSingletonDictionnaireExtensions::Get<IInformationApplication>(true))
    return LIdentite->GetNomAffichage();
  return std::filesystem::path(CheminProgrammeCourant()).stem().string();
}

// ---- The message box --------------------------------------------------------------------------------

void TVnCustomMessage::ConstruireFiche()
{
  // The inherited construction comes first, because the button panel and the inner control are
  // used just below.
  TVnCustomBoiteDeDialogue::ConstruireFiche();
  OnShow = TNotifyEvent(this, &TVnCustomMessage::SurAffichage);
  InitialiserGenre();
  SetColor(CouleurFondMessage());
  PanneauBoutons()->SetColor(CouleurFondMessage());
  Controle()->SetParentColor(true);
  SetBorderWidth(EpaisseurBordure());
  SetSansBordure(true);
  // The box has no system caption to drag, so a press on the form's own surface moves it just as a
  // press on the title band does.
  OnMouseDown = TMouseEvent(this, &TVnCustomMessage::SurSourisTitre);
}

void TVnCustomMessage::BeforeDestruction()
{
  // Asks for the existing queue only: destroying a box must not create one, in particular once
  // Finaliser has run.
  if (TPileMessagesEnAttente* LPile = TSingletonPileMessagesEnAttente::InstanceExistante())
    LPile->Oublier(this);
  TVnCustomBoiteDeDialogue::BeforeDestruction();
}

void TVnCustomMessage::CreerEntete()
{
  FTitre = Creer<TVnPanelTitre>(this);
  FTitre->SetAlignWithMargins(false);
  FTitre->SetAlign(alTop);
  TFont LPolice = FTitre->GetFont();
  LPolice.SetSize(TaillePoliceTitre);
  FTitre->SetFont(LPolice);
  FTitre->DefinirStyleCaption({fsBold});
  FTitre->DefinirCouleurCaption(BlancTitre);
  FTitre->SetBouton(btAide, false);
  FTitre->SetBouton(btConfiguration, false);
  FTitre->SetColor(CouleurAccent());
  FTitre->OnAideClick = TNotifyEvent(this, &TVnCustomMessage::SurAideTitre);
  FTitre->OnMouseDown = TMouseEvent(this, &TVnCustomMessage::SurSourisTitre);
  FTitre->SetParent(this);
}

int TVnCustomMessage::HauteurEntete()
{
  if (!FTitre)
    return 0;
  return FTitre->GetTop() + FTitre->GetHeight() + FTitre->Margins().GetBottom();
}

void TVnCustomMessage::SetTitre(const std::string& ATitre)
{
  if (FTitre)
    FTitre->SetCaption(ATitre);
}

// The glyph and colour setters accept a box without title band; the colour is then still recorded
// for the frame.
void TVnCustomMessage::AppliquerGenre(TColor ACouleur, TypeCodeChar AGlyphe, bool AEmpilable)
{
  SetCouleurTitre(ACouleur);
  SetGlyphe(GlypheBlanc(AGlyphe));
  SetEmpilable(AEmpilable);
}

void TVnCustomMessage::SetGlyphe(const TypeInfoChar& AGlyphe)
{
  if (FTitre)
    FTitre->AffecterGlypheGauche(AGlyphe);
}

void TVnCustomMessage::SetCouleurTitre(TColor ACouleur)
{
  // Kept apart from the band because Paint draws the frame with it, hence also the repaint below.
  FCouleurTitre = ACouleur;
  if (FTitre)
    FTitre->SetColor(ACouleur);
  Invalidate();
}

void TVnCustomMessage::MettreAJourAide()
{
  if (!FTitre)
    return;
  IPtr<IMonsieurFiche> LFiches = TSingletonDictionnaireExtensions::Get<IMonsieurFiche>(true);
  const bool LAvecAide = LFiches && !IdentifiantAide().empty();
  // The button must exist before its hint is given: DefinirHintBouton ignores an absent button.
  FTitre->SetBouton(btAide, LAvecAide);
  if (LAvecAide)
    FTitre->DefinirHintBouton(btAide, LFiches->TitreFiche(IdentifiantAide()));
}

void TVnCustomMessage::SurAideTitre(TObject*)
{
  // The sheet comes first; the SurAide event is raised when the service is missing or the box has
  // no help identifier.
  if (IPtr<IMonsieurFiche> LFiches = TSingletonDictionnaireExtensions::Get<IMonsieurFiche>(true); LFiches && !IdentifiantAide().empty()) {
    LFiches->AfficherFiche(IdentifiantAide());
    return;
  }
  if (SurAide)
    SurAide(this);
}

void TVnCustomMessage::SurSourisTitre(TObject*, TMouseButton AButton, TShiftState, int, int) { DeplacerFiche(AButton); }

void TVnCustomMessage::SurAffichage(TObject*) { FocaliserBoutonParDefaut(); }

void TVnCustomMessage::FocaliserBoutonParDefaut()
{
  // Close takes the focus when it is the sole button, Yes whenever it is present; with any other
  // set the focus is left alone.
  if (GetBoutons() == TVnBDBoutons{VnBFermer})
    FocaliserBouton(VnBFermer);
  else if (GetBoutons().Contient(VnBYes))
    FocaliserBouton(VnBYes);
}

void TVnCustomMessage::Paint()
{
  TVnCustomBoiteDeDialogue::Paint();
  // The frame in the title's colour, in the band that the border leaves around the body.
  const int e = EpaisseurBordure();
  TCanvas& c = Canvas();
  // A clear brush keeps Rectangle from filling over the body; the solid style is put back at the
  // end for later drawing on this canvas.
  c.Brush().SetStyle(bsClear);
  c.Pen().SetColor(FCouleurTitre);
  c.Pen().SetWidth(std::max(1, e - 1));
  // With a border of 3 on a 300 by 200 box, the pen is 2 wide and the rectangle goes from (2, 2)
  // to (299, 199).
  c.Rectangle(e - 1, e - 1, GetWidth() - e + 2, GetHeight() - e + 2);
  c.Brush().SetStyle(bsSolid);
}

void TVnCustomMessage::DoClose(TCloseAction& AAction)
{
  TVnCustomBoiteDeDialogue::DoClose(AAction);
  // Set after the inherited call so that caFree has the last word; an awaited box keeps its
  // action, since the caller still reads its answer.
  if (FLibererALaFermeture)
    AAction = caFree;
}

void TVnCustomMessage::Afficher(bool AAttendre)
{
  TPileMessagesEnAttente& LPile = TSingletonPileMessagesEnAttente::Instance();
  // AAttendre matters for a stackable box only. If A is on screen, B waits and C is awaited, this
  // call handles messages until A is gone, then B and C are shown in that order before it returns.
  if (FEmpilable) {
    LPile.Mettre(this);
    if (!AAttendre) {
      FLibererALaFermeture = true;
      return;
    }
    LPile.AttendreBoitesAffichees();
  } else {
    LPile.AfficherMaintenant(this);
  }
  // A box shown at once over a queued one on screen leaves the others waiting: they come one
  // after the other once no shown box is visible.
  if (!LPile.UneBoiteAfficheeVisible())
    LPile.AfficherEnAttente();
}

// ---- The three kinds ----------------------------------------------------------------------------------

TVnInformation::TVnInformation(TComponent* AOwner, TControl* AControle)
    : TVnCustomMessage(AOwner, TVnBDBoutons{VnBFermer}, CaptionAvecApplication(VnMessage_RS_Information), AControle)
{}

TVnInformation::TVnInformation(TComponent* AOwner, TVnBDBoutons ABoutons, TControl* AControle)
    : TVnCustomMessage(AOwner, ABoutons, CaptionAvecApplication(VnMessage_RS_Information), AControle)
{}

// Of the three kinds this is the one that stacks, so several notices do not cover each other.
void TVnInformation::InitialiserGenre() { AppliquerGenre(CouleurTitreInformation, GlypheInformation, true); }

TVnConfirmation::TVnConfirmation(TComponent* AOwner, TVnBDBoutons ABoutons, TControl* AControle)
    : TVnCustomMessage(AOwner, ABoutons, CaptionAvecApplication(VnMessage_RS_Confirmation), AControle)
{}

void TVnConfirmation::InitialiserGenre() { AppliquerGenre(CouleurTitreConfirmation, GlypheConfirmation, false); }

TVnMrFiche::TVnMrFiche(TComponent* AOwner, const std::string& ATitre, TControl* AControle)
    : TVnCustomMessage(AOwner, TVnBDBoutons{VnBFermer}, ATitre, AControle)
{}

void TVnMrFiche::InitialiserGenre() { AppliquerGenre(CouleurTitreMrFiche, GlypheMrFiche, false); }

// ---- The waiting queue --------------------------------------------------------------------------------

void TPileMessagesEnAttente::AfficherMaintenant(TVnCustomMessage* ABoite)
{
  // Listed before ShowModal, so that code running inside the modal loop sees the box as shown.
  // Nested shows end in reverse order, so the last entry is this call's own. The box may be freed
  // by its closing: it must not be used after ShowModal.
  FAffichees.push_back(ABoite);
  try {
    ABoite->ShowModal();
  } catch (...) {
    if (!FAffichees.empty())
      FAffichees.pop_back();
    throw;
  }
  if (!FAffichees.empty())
    FAffichees.pop_back();
}

void TPileMessagesEnAttente::AfficherEnAttente()
{
  while (!FEnAttente.empty()) {
    TVnCustomMessage* LBoite = FEnAttente.front();
    // Removed before it is shown, so that a nested call cannot show it twice. The list is read
    // again at each turn, which also takes in boxes queued meanwhile.
    FEnAttente.pop_front();
    AfficherMaintenant(LBoite);
  }
}

bool TPileMessagesEnAttente::UneBoiteAfficheeVisible() const
{
  return std::any_of(FAffichees.begin(), FAffichees.end(), [](TVnCustomMessage* b) { return b && b->GetVisible(); });
}

// The inner loop goes through a copy of the list, because hiding a box may run handlers that
// change it.
void TPileMessagesEnAttente::AttendreBoitesAffichees()
{
  while (UneBoiteAfficheeVisible() && !(Application && Application->Terminated())) {
    // A box answered while this wait runs above its own modal loop: its loop cannot end before
    // this one, so it is hidden now.
    for (TVnCustomMessage* b : std::vector<TVnCustomMessage*>(FAffichees))
      if (b && b->GetVisible() && b->GetModalResult() != mrNone)
        b->Hide();
    Application->HandleMessage();
  }
}

// With A and B shown and B freed before its show returns, the list becomes A, nil and B's own
// removal takes the nil; erasing the entry would make it take A instead.
void TPileMessagesEnAttente::Oublier(TVnCustomMessage* ABoite)
{
  FEnAttente.erase(std::remove(FEnAttente.begin(), FEnAttente.end(), ABoite), FEnAttente.end());
  // The shown list keeps its length (each show removes its own last entry): the slot is cleared.
  std::replace(FAffichees.begin(), FAffichees.end(), ABoite, static_cast<TVnCustomMessage*>(nullptr));
}

// The visibility test matters because a shown box's modal loop can itself reach the idle step,
// which must not open a queued box above it.
bool TPileMessagesEnAttente::Executer()
{
  if (!UneBoiteAfficheeVisible())
    AfficherEnAttente();
  return true;
}

TPileMessagesEnAttente& TSingletonPileMessagesEnAttente::Instance()
{
  if (!GPile) {
    GPile = Creer<TPileMessagesEnAttente>();
    GServicePile = IPtr<IServiceVarne>(GPile);
    EnregistrerFinalisation(&ClasseStatique(), cfFinalisationPrecoce);
    (void)TServicesApplication::Ajouter(GServicePile, dsiIdle, psiEnPremier, true);
  }
  return *GPile;
}

TPileMessagesEnAttente* TSingletonPileMessagesEnAttente::InstanceExistante() { return GPile; }

void TSingletonPileMessagesEnAttente::Finaliser()
{
  if (!GPile)
    return;
  // The local reference keeps the queue alive until it is unregistered, while both globals are
  // already empty: a box destroyed meanwhile finds no queue.
  IPtr<IServiceVarne> LService = std::move(GServicePile);
  GPile = nullptr;
  (void)TServicesApplication::Enlever(LService);
}
