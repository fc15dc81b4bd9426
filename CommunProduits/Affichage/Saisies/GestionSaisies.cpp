/*
 * Keeps the single in-place entry of the process in file-level variables that the static methods
 * read and change. Registering an editor resets the state and installs a mouse filter; each
 * watched click then goes through FiltrerClic, which asks ClicAutorise and, on a refusal, sets a
 * validating state and stops the click. Nothing here closes the editor: an entry is ended by
 * writing the state, to which the editor has to react. Registering null removes the filter and
 * lets go of the editor, and finalisation takes the same path.
 */
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisiesEssais.h"

#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
struct TGestionSaisieEnCours
{
  IPtr<IControleDynamiqueSaisie> ControleDynamiqueSaisie;
  int Filtre = 0;  // the click filter of the window layer; 0 when none
};

TEtatSaisie GEtat = esInit;
bool GValidationParClavier = false;
TGestionSaisieEnCours GEnCours;
std::function<bool()> GTest;
bool GEnregistree = false;

bool TestParDefaut() { return GEnCours.ControleDynamiqueSaisie && GEnCours.ControleDynamiqueSaisie->EstEnSaisie(); }

// The range from WM_LBUTTONDBLCLK to WM_MBUTTONDBLCLK also covers the right and middle buttons,
// releases included. Mouse moves and the left release have lower values and are not watched.
bool EstClicSurveille(UINT AMessage)
{
  return AMessage == WM_NCLBUTTONDOWN || AMessage == WM_LBUTTONDOWN || (AMessage >= WM_LBUTTONDBLCLK && AMessage <= WM_MBUTTONDBLCLK);
}

bool EstListeOuMenu(HWND AFenetre)
{
  const std::string LClasse = GetClassName(AFenetre);
  return LClasse == NomClasseListeDeroulante || LClasse == NomClasseMenuSysteme || LClasse == NomClasseMenuSurgissant ||
    LClasse == NomClasseListeDeroulanteBoite;
}

// Answering true stops the message. A refused click is stopped even when no entry is showing; only
// the change of state depends on EstEnSaisie.
bool FiltrerClic(TMsg& AMsg)
{
  if (!EstClicSurveille(AMsg.message) || !IsWindowVisible(AMsg.hwnd) || !IsWindowEnabled(AMsg.hwnd))
    return false;
  if (TSingletonGestionSaisies::ClicAutorise(AMsg))
    return false;
  if (TSingletonGestionSaisies::EstEnSaisie())
    TSingletonGestionSaisies::SetEtatSaisie(esValidationParClickAilleurs);
  return true;
}

// Finaliser clears the flag, so an entry started after a finalisation registers the class again.
void EnregistrerFinalisationUneFois()
{
  if (GEnregistree)
    return;
  GEnregistree = true;
  TClasseFinalisable::EnregistrerFinalisation(&TSingletonGestionSaisies::ClasseStatique(), cfFinalisationPrecoce);
}
}  // namespace

TRect RectangleEditionSaisie(TControl* AControle, const TRect& ARect)
{
  if (auto* LHote = dynamic_cast<ISaisieCustomEdition*>(AControle))
    return LHote->RectangleEdition(ARect);
  return ARect;
}

int ValeurSaisieCustomEdition(TControl* AControle, int ADefaut)
{
  if (auto* LHote = dynamic_cast<ISaisieCustomEdition*>(AControle))
    return LHote->ValeurEdition(ADefaut);
  return ADefaut;
}

TEtatSaisie TSingletonGestionSaisies::GetEtatSaisie() { return GEtat; }

void TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie AEtat)
{
  // The other states leave the keyboard flag alone, so it outlives them until esInit is set
  // through this method.
  GEtat = AEtat;
  if (AEtat == esInit)
    GValidationParClavier = false;
  else if (AEtat == esValidationParClavier)
    GValidationParClavier = true;
}

bool TSingletonGestionSaisies::ValidationParClavier() { return GValidationParClavier; }

bool TSingletonGestionSaisies::EstEnSaisie() { return GTest ? GTest() : TestParDefaut(); }

bool TSingletonGestionSaisies::SortirSiEnSaisie(bool AAbandon)
{
  const bool LEnSaisie = EstEnSaisie();
  if (LEnSaisie)
    SetEtatSaisie(AAbandon ? esAnnulation : esValidationParSortirSiEnSaisie);
  return LEnSaisie;
}

void TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(IControleDynamiqueSaisie* AControle)
{
  EnregistrerFinalisationUneFois();
  if (AControle) {
    GEnCours.ControleDynamiqueSaisie = AControle;
    // Written directly because SetEtatSaisie(esInit) would also clear the keyboard flag.
    GEtat = esInit;
    // An editor that replaces another without a null in between reuses the filter already
    // installed, so there is never more than one.
    if (!GEnCours.Filtre)
      GEnCours.Filtre = AjouterFiltre(tfSouris, &FiltrerClic);
    return;
  }
  if (GEnCours.Filtre)
    RetirerFiltre(GEnCours.Filtre);
  GEnCours.Filtre = 0;
  GEnCours.ControleDynamiqueSaisie = nullptr;
}

IControleDynamiqueSaisie* TSingletonGestionSaisies::ControleDynamiqueSaisie() { return GEnCours.ControleDynamiqueSaisie.get(); }

void DefinirTestSaisie(std::function<bool()> ATest) { GTest = std::move(ATest); }

bool TSingletonGestionSaisies::ClicAutorise(const TMsg& AMsg)
{
  IControleDynamiqueSaisie* LEditeur = GEnCours.ControleDynamiqueSaisie.get();
  if (!LEditeur)
    return true;
  const HWND LFenetreEditeur = LEditeur->GetHandleSaisie();
  // A modal window above the editor's form: the click is the modal window's business.
  if (LFenetreEditeur && IsWindow(LFenetreEditeur) && !IsWindowEnabled(LFenetreEditeur))
    return true;
  if (TCustomForm* LFiche = FicheDeFenetre(AMsg.hwnd)) {
    // Controls own no window here: the click is the editor's when it falls on the editor or on
    // a control inside it.
    auto* LControleEditeur = dynamic_cast<TControl*>(LEditeur);
    // A non-client click carries screen coordinates, which the hit test below could not use, so it
    // is refused first.
    if (!LControleEditeur || AMsg.message == WM_NCLBUTTONDOWN)
      return false;
    TPoint p{GetXLParam(AMsg.lParam), GetYLParam(AMsg.lParam)};
    TControl* LCible = LFiche->ControlAtPos(p, true, true);
    for (TControl* c = LCible; c; c = c->GetParent())
      if (c == LControleEditeur)
        return true;
    return false;
  }
  // Reached only when the clicked window belongs to no form.
  return EstListeOuMenu(AMsg.hwnd);
}

void TSingletonGestionSaisies::Finaliser()
{
  // This call may itself register the finalisation, so the flag is cleared after it, not before.
  AffecterControleDynamiqueSaisie(nullptr);
  GEnregistree = false;
}

bool EditerTexteCelluleSurPlace(TControl* AListe, const TRect& ARectEdition, int ALongueurMax, uint32_t AOptions,
                                TypeFiltreToucheValidation AFiltre, TypeToucheDeValidation& AToucheFinale, std::string& ATexte)
{
  IPtr<ISaisiesSurPlace> LSaisies = SaisiesSurPlace();
  if (!LSaisies)
    return false;
  if (AOptions & OptionValidationParFlecheDroite) {
    // Replaces the caller's filter. The shift state is ignored, so Tab and Shift+Tab both end as
    // tvRetour; for other keys AToucheFinale is left unwritten.
    AFiltre = [](uint16_t AKey, TShiftState, bool, bool, TypeToucheDeValidation& AToucheFinale) {
      if (AKey != VK_RETURN && AKey != VK_TAB && AKey != VK_RIGHT)
        return false;
      AToucheFinale = tvRetour;
      return true;
    };
  }
  return LSaisies->SaisirTexteDansRect(AListe, ARectEdition, ALongueurMax, false, false, AFiltre, AToucheFinale, ATexte, nullptr, false);
}
