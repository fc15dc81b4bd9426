/*
 * Lets the user enter, check and save a single destination, a hosting number or a folder, for the
 * main establishment. Initialiser must run first: it creates the controls and keeps the services
 * the other methods use. Typing in the entry and enabling it both lead to Verifier, which puts the
 * message on the controls and then tells the owner through the change callback. EntreesValides and
 * Enregistrer do not rely on that last result; they run the same check again on the current text.
 */
#include "AdminServeur/Bases/FrameHlv_OptionsPourExportBrevane.h"

#include "AdminServeur/Bases/Utilitaires_AffichageExportVersENT.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
constexpr int Gauche = 20;
constexpr int HauteurEdit = 22;
constexpr int HauteurCadre = 30;
}  // namespace

int TFrameOptionsPourExportBrevane::Initialiser(const IPtr<IGUIChoixRepertoire>& AChoixRepertoire,
                                                const IPtr<IExportKltVersENT_Hlv>& AInfos, TypeExportGenre AGenre, bool AAutomatique,
                                                std::function<void()> ASurChangement)
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  FChoixRepertoire = AChoixRepertoire;
  FInfos = AInfos;
  FGenre = AGenre;
  FAutomatique = AAutomatique;
  FSurChangement = std::move(ASurChangement);
  const uint32_t LPrincipal = FInfos->GetNumeroEtablissementPrincipal();
  int x = D(Gauche);
  // The label comes first because x then moves past it: before scaling it starts at 20 + 40 = 60
  // and is 120 wide, so the number's entry starts at 180. A folder's entry starts at 20.
  if (FGenre == EG_BrevaneHeberge) {
    auto* l = Creer<TVnLabel>(this);
    l->SetName("LabelNoHebergement");
    l->SetParent(this);
    l->SetCaption(FrameHlv_OptionsPourExportBrevane_RS_NoHebergement.Texte());
    l->SetBounds(x + D(40), D(7), D(120), D(18));
    FComposants.RLabelNoHeberg = l;
    x = l->GetLeft() + l->GetWidth();
  }
  auto* e = Creer<TVnEdit>(this);
  e->SetName("EditEntree");
  e->SetParent(this);
  e->SetBounds(x, D(4), D(FGenre == EG_BrevaneHeberge ? 214 : 360), D(HauteurEdit));
  // The tag carries the establishment's number; EntreesValides and Enregistrer read it back from
  // here.
  e->SetTag(static_cast<intptr_t>(LPrincipal));
  // The stored value goes in unchecked: the check runs once the dialog enables the entry.
  e->SetText(FInfos->LireCheminOuHebergement(LPrincipal, FGenre));
  // Wired after the stored text is in, so loading it cannot start a check.
  e->OnChange = TNotifyEvent(this, &TFrameOptionsPourExportBrevane::EditChange);
  FComposants.REdit = e;
  FComposants.RControlsWarn = {e};
  if (FGenre != EG_BrevaneHeberge) {
    auto* b = Creer<TVnButton>(this);
    b->SetName("BtnParcourir");
    b->SetParent(this);
    b->SetCaption(FrameHlv_OptionsPourExportBrevane_RS_Parcourir.Texte());
    b->SetBounds(e->GetLeft() + e->GetWidth() + D(5), e->GetTop() + (e->GetHeight() - D(24)) / 2, D(90), D(24));
    b->OnClick = TNotifyEvent(this, &TFrameOptionsPourExportBrevane::BtnParcourirClick);
    FComposants.RBtnParcourir = b;
  }
  SetHeight(D(HauteurCadre));
  return GetHeight();
}

std::string TFrameOptionsPourExportBrevane::Texte() const { return SansBlancsAuxBords(FComposants.REdit->GetText()); }

// AMessage is emptied for a valid entry. A hosting number only has to be non-empty, while a folder
// must also pass TesterAcces; without a directory chooser no folder is valid.
bool TFrameOptionsPourExportBrevane::EstValide(const std::string& ATexte, std::string& AMessage) const
{
  if (FGenre == EG_BrevaneHeberge) {
    AMessage = ATexte.empty() ? Chaines_ClientsServeurs_RS_ExportAutoNoHebergeObligatoire.Texte() : std::string();
    return !ATexte.empty();
  }
  if (ATexte.empty()) {
    AMessage = Chaines_ClientsServeurs_RS_ExportAutoRepObligatoire.Texte();
    return false;
  }
  if (!FChoixRepertoire || !FChoixRepertoire->TesterAcces(ATexte, true)) {
    AMessage = Format(Chaines_ClientsServeurs_RS_ExportAutoRepInexistant, {ATexte});
    return false;
  }
  AMessage.clear();
  return true;
}

void TFrameOptionsPourExportBrevane::Activer(bool AActif)
{
  FActif = AActif;
  // The manual mode keeps the entry enabled whatever AActif says. FActif still holds the value
  // received, which EntreesValides and Enregistrer look at.
  const bool LActif = FActif || !FAutomatique;
  FComposants.REdit->SetEnabled(LActif);
  if (FComposants.RBtnParcourir)
    FComposants.RBtnParcourir->SetEnabled(LActif);
  if (FComposants.RLabelNoHeberg)
    FComposants.RLabelNoHeberg->SetEnabled(LActif);
  // Comes after the enabled states are set, since a warning is shown on an enabled entry alone.
  Verifier();
}

void TFrameOptionsPourExportBrevane::Verifier()
{
  // A text change during the check comes back here through EditChange. The nested call stops at
  // once, and the loop below sees the new text and checks again.
  if (FVerification)
    return;
  FVerification = true;
  std::string LTexte;
  do {
    LTexte = Texte();
    for (TControl* c : FComposants.RControlsWarn) {
      c->SetHint({});
      c->SetShowHint(false);
    }
    const bool LValide = EstValide(LTexte, FMessage);
    if (FComposants.REdit->GetEnabled() && !LValide)
      for (TControl* c : FComposants.RControlsWarn) {
        c->SetHint(FMessage);
        c->SetShowHint(true);
      }
  } while (LTexte != Texte());
  FVerification = false;
  // Called once the flag is down, so the owner may change the entry from its callback and get a
  // fresh check.
  if (FSurChangement)
    FSurChangement();
}

void TFrameOptionsPourExportBrevane::EditChange(TObject*) { Verifier(); }

void TFrameOptionsPourExportBrevane::BtnParcourirClick(TObject*)
{
  std::string LDossier = FComposants.REdit->GetText();
  if (FChoixRepertoire && FChoixRepertoire->ChoisirRepertoire(LDossier, false, Chaines_ClientsServeurs_RS_ExporterDans.Texte(), ""))
    FComposants.REdit->SetText(LDossier);
}

// Holds one number at most. An inactive destination gives none, even in the manual mode where the
// entry can be typed in.
std::vector<uint32_t> TFrameOptionsPourExportBrevane::EntreesValides() const
{
  std::string LMessage;
  if (FActif && EstValide(Texte(), LMessage))
    return {static_cast<uint32_t>(FComposants.REdit->GetTag())};
  return {};
}

bool TFrameOptionsPourExportBrevane::Enregistrer(const std::string& ASujet)
{
  // False lets the owner's save go on: a disabled entry has nothing to write.
  if (!FComposants.REdit->GetEnabled())
    return false;
  const uint32_t LEtablissement = static_cast<uint32_t>(FComposants.REdit->GetTag());
  std::string LMessage;
  const std::string LTexte = Texte();
  // An invalid entry is not written. It stops the save when the destination is active and is
  // passed over otherwise.
  if (!EstValide(LTexte, LMessage))
    return FActif;
  TypeExportationNewPourENT E;
  E.Automatique = FAutomatique;
  E.NumeroEtablissement = LEtablissement;
  E.Partenaire = ASujet;
  E.Destination = ED_Chemin;
  E.GenreFiltres = FFiltres;
  E.TousEtabsEnsembles = true;
  E.ExportActif = true;
  E.Chemin = LTexte;
  // A refused write stops the save as an invalid entry does: the trigger must not go active.
  const bool LExport = FInfos->ModifierExportClientServeur(LEtablissement, E);
  const bool LDestination = LExport && FInfos->ModifierCheminOuHebergement(LEtablissement, FGenre, LTexte);
  return !LDestination;
}
