// The print setup panel of a list inside the printable form, as the user sees it: the page
// layout tab with each output kind the host shows (printer, e-mail, PDF), then the columns tab
// with the column layout box docked below.
#include "../../../Commun/ComparaisonCaptures.h"
#include "CommunProduits/Affichage/Fiches/VnSkinFormImpression.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/Plateforme/Impression/ServiceImpressionFactice.h"
#include "ImprimanteListeDesignEssai.h"
#include "ListeParametrableEssai.h"

namespace
{
// Two plain pointers, so a copy of this struct designates the same form and panel; FicheImprimable
// can return it by value.
struct TMontage
{
  TVnSkinFormImpression* Fiche = nullptr;
  TVnSkinImprimanteListeDesign* Panneau = nullptr;
};

TMontage FicheImprimable(bool AContenu)
{
  // Static, like the content host below: the form is still on screen after this function has
  // returned, and the event set on the panel keeps the address of its host. Locals would leave it
  // dangling.
  static TImprimantesFactices LImprimantes({{"Accueil", true}, {"Secrétariat", false}});
  TMontage M;
  M.Fiche = Creer<TVnSkinFormImpression>(Application, "Impression de la liste", nullptr);
  M.Fiche->SetBounds(30, 30, 700, 500);
  M.Panneau = Creer<TVnSkinImprimanteListeDesign>(M.Fiche);
  static THoteContenuEssai LHoteContenu;
  M.Panneau->OnDefinirContenuListe = TVnSkinImprimanteListeDesign::TOnDefinirContenuListe(&LHoteContenu, &THoteContenuEssai::Definir);
  M.Panneau->SetContenu_Affichage(AContenu);
  M.Panneau->SetBounds(0, 0, 680, 400);
  M.Panneau->SetParent(M.Fiche);
  M.Panneau->RBTout->SetChecked(true);
  M.Panneau->Portrait->SetChecked(true);
  for (TVnNumericEdit* e : {M.Panneau->EHaut, M.Panneau->EBas, M.Panneau->EGauche, M.Panneau->EDroite})
    e->SetValue(1);
  M.Panneau->ELabelFormat->SetItems({"A3", "A4", "Lettre US"});
  // The index counts from zero, so 1 selects "A4"; the items have to be there first.
  M.Panneau->ELabelFormat->SetItemIndex(1);
  return M;
}

// Shows the form, then lays out the panel and asks the form to adjust itself. Messages are pumped
// after each stage, so that what showing and adjusting have queued is handled before the handle
// goes to the capture.
HWND Montrer(TMontage& M)
{
  M.Fiche->Show();
  Application->ProcessMessages();
  M.Panneau->Arranger();
  M.Fiche->DemanderAjustement();
  Application->ProcessMessages();
  return M.Fiche->Handle();
}

// The output kind is chosen while the form is still hidden, so the first layout already sees it.
// The content flag is false here; only the columns capture passes true.
HWND MiseEnPageAvecSortie(TSortieEssai ASortie)
{
  TMontage M = FicheImprimable(false);
  ChoisirSortie(*M.Panneau, ASortie);
  return Montrer(M);
}
}  // namespace

TEST(ImprimanteListeDesignCaptureDeathTest, MiseEnPageVersImprimante)
{
  VN_COMPARER_CAPTURE(
    "Impression/ImprimanteListeDesignImprimante", []() -> HWND { return MiseEnPageAvecSortie(TSortieEssai::Imprimante); },
    (TToleranceCapture{24, 0.002}));
}

TEST(ImprimanteListeDesignCaptureDeathTest, MiseEnPageVersEmail)
{
  VN_COMPARER_CAPTURE(
    "Impression/ImprimanteListeDesignEmail", []() -> HWND { return MiseEnPageAvecSortie(TSortieEssai::Email); },
    (TToleranceCapture{24, 0.002}));
}

TEST(ImprimanteListeDesignCaptureDeathTest, MiseEnPageVersPDF)
{
  VN_COMPARER_CAPTURE(
    "Impression/ImprimanteListeDesignPDF", []() -> HWND { return MiseEnPageAvecSortie(TSortieEssai::PDF); },
    (TToleranceCapture{24, 0.002}));
}

TEST(ImprimanteListeDesignCaptureDeathTest, ContenuAvecLaBoiteDesColonnes)
{
  VN_COMPARER_CAPTURE(
    "Impression/ImprimanteListeDesignContenu",
    []() -> HWND {
      // Must outlive the lambda: the list that refers to this host is captured after the return.
      static THoteListeParametrable LHote;
      TMontage M = FicheImprimable(true);
      ChoisirSortie(*M.Panneau, TSortieEssai::Imprimante);
      M.Panneau->SetListeParametrable(CreerListeParametrable(M.Panneau, LHote));
      M.Panneau->PageControle->SetActivePage(M.Panneau->TabContenu);
      return Montrer(M);
    },
    (TToleranceCapture{24, 0.002}));
}
