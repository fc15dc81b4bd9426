// What the user sees of the support access list: three accesses, in grant mode with one row
// ticked, the days and a ticket typed, and in revoke mode with two rows ticked.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Assistance/FicheListeTokenSAV.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/AdminServeur/Assistance/GestionnaireListeTokenSAVEssai.h"

namespace
{
// One builder for both modes: AAttribution selects the mode of the form and decides whether a
// ticket is typed, and ARangsCoches gives the rows to tick.
HWND FicheListeTokenSAV(bool AAttribution, const std::vector<int32_t>& ARangsCoches)
{
  static IPtr<TGestionCacheImages> LCache(Creer<TGestionCacheImages>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID}, IPtr<IInterface>(InterfaceDeBase(LCache.get())));
  auto* LPrincipale = Creer<TForm>(Application);
  LPrincipale->SetBounds(0, 0, 900, 600);
  Application->SetMainForm(LPrincipale);

  // Static, as the form goes on using the manager after this function has returned its handle.
  static IPtr<TGestionnaireListeTokenSAVEssai> LGestionnaire(Creer<TGestionnaireListeTokenSAVEssai>());
  // The rows are in the manager before the form is built on it.
  LGestionnaire->Lignes = TroisAccesTokenSAV();
  auto* f = Creer<TFicheListeTokenSAV>(LPrincipale, IPtr<IGestionnaireListeTokenSAV>(LGestionnaire.get()), AAttribution);
  f->SetBounds(20, 20, f->GetWidth(), f->GetHeight());
  f->Show();
  // The call inverts the tick and does not set it, so a rank listed twice would end up unticked.
  // Ranks count from 1: {1, 3} ticks the first and last of the three rows.
  for (int32_t LRang : ARangsCoches)
    f->InverserCocheAuRang(LRang);
  // The ticket belongs to the granting of an access; in revoke mode the field is left as the form
  // presents it.
  if (AAttribution)
    f->EditTicketSAV()->SetText("16335-A564");
  return f->Handle();
}

HWND FicheAttribution() { return FicheListeTokenSAV(true, {2}); }
HWND FicheRevocation() { return FicheListeTokenSAV(false, {1, 3}); }
}  // namespace

TEST(CapturesFicheListeTokenSAVDeathTest, AttributionAvecUneLigneCocheeEtUnTicket)
{
  VN_COMPARER_CAPTURE("Assistance/FicheListeTokenSAVAttribution", FicheAttribution, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFicheListeTokenSAVDeathTest, RevocationAvecDeuxLignesCochees)
{
  VN_COMPARER_CAPTURE("Assistance/FicheListeTokenSAVRevocation", FicheRevocation, (TToleranceCapture{24, 0.002}));
}
