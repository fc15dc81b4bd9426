/*
 * Looks up the control under the mouse and the focused one, then runs the inspector modally on
 * them. Each opening finds both afresh, holds them through weak handles, hands the form the
 * current options and takes them back when the modal call returns. FFiche is set only for the
 * length of that call, and its being set is what refuses a second opening.
 */
#include "CommunProduits/Affichage/Debogage/InstanciateurF11.h"

#include "CommunProduits/Affichage/Debogage/FicheEspionStructureF11.h"
#include "CommunProduits/Affichage/Debogage/PoigneeControle.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "Plateforme/Fenetres/Fenetres.h"

TInstanciateurF11::TInstanciateurF11()
    : TObjetInterfacable(true),
      FSousCurseur(std::make_unique<TPoigneeControle>(nullptr)),
      FFocus(std::make_unique<TPoigneeControle>(nullptr))
{}

TInstanciateurF11::~TInstanciateurF11() = default;

TControl* TInstanciateurF11::SousCurseur() const { return FSousCurseur->Controle(); }

TControl* TInstanciateurF11::Focus() const { return FFocus->Controle(); }

void TInstanciateurF11::ChercherControleSousCurseur()
{
  FFocus = std::make_unique<TPoigneeControle>(Screen ? Screen->GetActiveControl() : nullptr);
  const TPoint P = GetCursorPos();
  TControl* LControle = FicheDeFenetre(WindowFromPoint(P));
  if (auto* LFiche = dynamic_cast<TCustomForm*>(LControle))
    if (TControl* LProfond = LFiche->ControlAtPos(LFiche->ScreenToClient(P), true, true))
      LControle = LProfond;
  if (!LControle && Screen)
    LControle = Screen->GetActiveForm();
  FSousCurseur = std::make_unique<TPoigneeControle>(LControle);
}

bool TInstanciateurF11::OuvrirFicheEspion()
{
  if (FFiche)
    return false;
  ChercherControleSousCurseur();
  if (!SousCurseur())
    return false;
  auto* LFiche = Creer<TFicheEspionStructureF11>(this, FOptions, SousCurseur(), Focus());
  FFiche = LFiche;
  try {
    FFiche->AfficherModal();
    FOptions = FFiche->GetOptions();
  } catch (...) {
    // The interface pointer is dropped before Free, so FFiche never refers to a destroyed form.
    // Options are not taken back on this path: the previous ones stay.
    FFiche = nullptr;
    LFiche->Free();
    throw;
  }
  FFiche = nullptr;
  LFiche->Free();
  return true;
}

bool TLecteurInspectionStructure::InspectionStructure() { return GOptionsLibrairies.EspionStructureVarne; }
