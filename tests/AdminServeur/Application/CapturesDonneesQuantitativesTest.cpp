// The look of the database quantities frame in a real window: the merged display gives its three
// lists side by side, each titled by its group.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Application/FrameDonneesQuantitatives.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Fiches/VnSkinData.h"
#include "tests/AdminServeur/Application/DonneesQuantitativesEssai.h"

namespace
{
// FrameDansFiche fills a test supplier with fixed counts, then builds a form, its skin and the
// quantities frame, and passes the supplier to the frame. The single test compares the resulting
// window with its reference picture, so changing a count or the form's size changes the picture.
class TFicheCaptureDonnees : public TVnSkinForm
{
  VN_CLASSE(TFicheCaptureDonnees, TVnSkinForm)
public:
  TFicheCaptureDonnees(TComponent* AOwner, const char* ACaption) : TVnSkinForm(AOwner, TSansRessource{}, ACaption, 1) {}
};

// Everything lives as long as the child process that draws it.
HWND FrameDansFiche()
{
  // The raw pointer is kept to reach Comptes, while the static interface pointer F holds the
  // supplier for the frame.
  auto* LFournisseur = Creer<TFournisseurDonneesEssai>();
  static IPtr<IFournisseurDonneesQuantitativesBaseHlv> F(LFournisseur);
  // Zeros (Parties, Rencontres) and counts up to 15230 are mixed, so the picture shows both
  // extremes.
  const std::pair<TypeDonneeQuantitativeBaseHlv, int32_t> LComptes[] = {
    {DQ_Matieres, 24},
    {DQ_Professeurs, 58},
    {DQ_Classes, 31},
    {DQ_Parties, 0},
    {DQ_Groupes, 64},
    {DQ_Eleves, 812},
    {DQ_ElevesArchives, 1540},
    {DQ_Salles, 40},
    {DQ_Cours, 1210},
    {DQ_MEFs, 12},
    {DQ_AbsencesProfesseurs, 96},
    {DQ_ConseilsDeClasse, 93},
    {DQ_Rencontres, 0},
    {DQ_Amenagements, 7},
    {DQ_Devoirs, 3402},
    {DQ_Notes, 15230},
    {DQ_Appreciations, 4410},
    {DQ_CahiersDeTextes, 6021},
    {DQ_DocumentsJoints, 388},
    {DQ_Absences, 1204},
    {DQ_Retards, 517},
    {DQ_Suivis, 45},
    {DQ_Punitions, 61},
    {DQ_Sanctions, 9},
  };
  // Drops the counts the supplier starts with, so that the table above decides what is shown.
  LFournisseur->Comptes = {};
  // Each count is stored at the numeric value of its enumerator, so the order of the table does
  // not matter.
  for (const auto& [LDonnee, LCompte] : LComptes)
    LFournisseur->Comptes[static_cast<int32_t>(LDonnee)] = LCompte;

  auto* f = Creer<TFicheCaptureDonnees>(Application, "Données principales");
  f->SetBounds(40, 40, 820, 480);
  auto* LSkin = Creer<TVnSkinData>(f);
  LSkin->SetJeuCouleurs({0xF5E6D6, 0xE0B890, 0xB06A2C, 0x5A3210, "Bleu"});
  // The skin must exist with its colours first, since the frame receives it at creation.
  auto* LFrame = TVnSkinFrame::CreateAvecSkinData<TFrameDonneesQuantitatives>(f, LSkin);
  LFrame->SetAlign(alClient);
  LFrame->SetParent(f);
  LFrame->Initialiser(F, ApplicationConsoleEssai(PVN_BREVANE), true);
  (void)LFrame->LargeurTotale();
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesDonneesQuantitativesDeathTest, TroisListesCoteACote)
{
  VN_COMPARER_CAPTURE(
    "Application/DonneesQuantitatives", []() -> HWND { return FrameDansFiche(); }, (TToleranceCapture{24, 0.002}));
}
