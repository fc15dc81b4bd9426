// The counts of a database's main data: which kinds each product's console shows and in which
// group, the merged display, the display table of a group, the frame of side-by-side lists and
// the provider that reads the counts from a managed server once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdminServeur/Application/FournisseurDonneesQuantitativesBaseHlvAS.h"
#include "AdminServeur/Application/FrameDonneesQuantitatives.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "tests/AdminServeur/Application/DonneesQuantitativesEssai.h"
#include "tests/AdminServeur/Serveurs/DoublesServeursAdministres.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
using TLignes = std::vector<TypeAffDonneeQuantitativeBase>;

std::vector<std::string> Noms(const TLignes& ALignes)
{
  std::vector<std::string> L;
  for (const auto& LLigne : ALignes)
    L.push_back(LLigne.NomDonnee);
  return L;
}

TLignes LignesDuGroupe(int32_t AGroupe, TypeProduitVarneth AProduit, bool AFusion, IPtr<IFournisseurDonneesQuantitativesBaseHlv> AF = {})
{
  if (!AF)
    AF = IPtr<IFournisseurDonneesQuantitativesBaseHlv>(Creer<TFournisseurDonneesEssai>());
  TTableAffHlvDonneesQuantitatives LTable(AGroupe, AF, ApplicationConsoleEssai(AProduit), AFusion);
  EXPECT_EQ(LTable.NombreLignes(), static_cast<int32_t>(LTable.Lignes().size()));
  return LTable.Lignes();
}

const std::vector<std::string> CRessourcesBrevane{
  "Matières", "Professeurs", "Classes", "Parties", "Groupes", "Élèves", "Élèves archivés (BREVANE)"};

struct TCasProduit
{
  TypeProduitVarneth Produit;
  bool Fusion;
  size_t Lignes[3];
};
}  // namespace

// How many rows each group gets, by product and in the merged display.
TEST(DonneesQuantitatives, LesGroupesMontresParProduit)
{
  const TCasProduit LCas[] = {
    {PVN_BREVANE, false, {7, 0, 16}},   {PVN_BREVANEJNV, false, {7, 0, 16}}, {PVN_KLT, false, {8, 7, 0}},     {PVN_QX, false, {0, 0, 0}},
    {PVN_NONASSIGNE, false, {0, 0, 0}}, {PVN_QX, true, {8, 6, 10}},          {PVN_BREVANE, true, {8, 6, 10}},
  };
  for (const TCasProduit& C : LCas)
    for (int32_t g = 0; g < 3; ++g)
      EXPECT_EQ(LignesDuGroupe(g, C.Produit, C.Fusion).size(), C.Lignes[g])
        << "produit " << C.Produit << " fusion " << C.Fusion << " groupe " << g;
  // Without an identity only the merged display has rows.
  auto F = IPtr<IFournisseurDonneesQuantitativesBaseHlv>(Creer<TFournisseurDonneesEssai>());
  EXPECT_EQ(TTableAffHlvDonneesQuantitatives(0, F, nullptr, false).NombreLignes(), 0);
  EXPECT_EQ(TTableAffHlvDonneesQuantitatives(0, F, nullptr, true).NombreLignes(), 8);
  EXPECT_EQ(TTableAffHlvDonneesQuantitatives(3, F, ApplicationConsoleEssai(PVN_KLT), true).NombreLignes(), 0);
}

// The rows themselves: in kind order, with their names and counts; rooms, alerts and the
// running-courses counts left out where they must be.
TEST(DonneesQuantitatives, LesLignesSuiventLOrdreDesGenres)
{
  EXPECT_EQ(Noms(LignesDuGroupe(0, PVN_BREVANE, false)), CRessourcesBrevane);
  std::vector<std::string> LRessourcesKlt = CRessourcesBrevane;
  LRessourcesKlt.push_back("Salles");
  EXPECT_EQ(Noms(LignesDuGroupe(0, PVN_KLT, false)), LRessourcesKlt);
  EXPECT_EQ(Noms(LignesDuGroupe(1, PVN_KLT, false)),
            (std::vector<std::string>{"Cours", "MEF", "Absences de professeur", "Absences de classes", "Conseils de classe", "Rencontres",
                                      "Aménagements"}));
  EXPECT_EQ(Noms(LignesDuGroupe(2, PVN_BREVANE, false)),
            (std::vector<std::string>{"Devoirs", "QCM", "Corrigés de devoirs", "Notes", "Évaluations", "Validations", "Appréciations",
                                      "Cahiers de textes", "Documents Joints", "Absences", "Retards", "Suivis", "Punitions", "Sanctions",
                                      "Orientations", "Stages"}));
  // The counts are the provider's, in kind order.
  for (const auto& LLigne : LignesDuGroupe(2, PVN_BREVANE, false))
    EXPECT_EQ(LLigne.Donnee, static_cast<int32_t>(LLigne.TypeDonnee) * 10) << LLigne.NomDonnee;
  const TLignes LKlt = LignesDuGroupe(1, PVN_KLT, false);
  for (size_t i = 1; i < LKlt.size(); ++i)
    EXPECT_LT(static_cast<int32_t>(LKlt[i - 1].TypeDonnee), static_cast<int32_t>(LKlt[i].TypeDonnee));

  // Kinds 9 to 11 belong to no group, whatever the product or display.
  for (TypeDonneeQuantitativeBaseHlv LDonnee : {DQ_CoursPlaces, DQ_CoursNonPlaces, DQ_CoursEnEchec}) {
    EXPECT_EQ(GroupeDonneeQuantitative(LDonnee), -1);
    for (TypeProduitVarneth P : {PVN_KLT, PVN_BREVANE, PVN_BREVANEJNV, PVN_QX})
      for (bool LFusion : {false, true})
        for (int32_t g = 0; g < 3; ++g)
          for (const auto& LLigne : LignesDuGroupe(g, P, LFusion))
            EXPECT_NE(LLigne.TypeDonnee, LDonnee);
  }
  EXPECT_EQ(GroupeDonneeQuantitative(DQ_Salles), 0);
  EXPECT_EQ(GroupeDonneeQuantitative(DQ_Cours), 1);
  EXPECT_EQ(GroupeDonneeQuantitative(DQ_AlerteExercice), 2);
  EXPECT_EQ(NomDonneeQuantitative(DQ_CoursEnEchec), "Cours en echec");
}

// A count of 0 is a row like any other; column 0 names it, column 1 counts it in decimal.
TEST(DonneesQuantitatives, UnComptePasseEnTexte)
{
  auto* LFournisseur = Creer<TFournisseurDonneesEssai>();
  IPtr<IFournisseurDonneesQuantitativesBaseHlv> F(LFournisseur);
  LFournisseur->Comptes[DQ_Matieres] = 0;
  LFournisseur->Comptes[DQ_Eleves] = 1234567;
  TTableAffHlvDonneesQuantitatives LTable(0, F, ApplicationConsoleEssai(PVN_BREVANE), false);
  const TLignes L = LTable.Lignes();
  ASSERT_EQ(L.front().TypeDonnee, DQ_Matieres);
  EXPECT_EQ(LTable.GetTexte(0, L.front(), 0), "Matières");
  EXPECT_EQ(LTable.GetTexte(0, L.front(), 1), "0");
  EXPECT_EQ(LTable.GetTexte(0, L[5], 1), "1234567");
  EXPECT_EQ(LTable.GetTitre(), "Ressources");
  EXPECT_EQ(LTable.GetGroupe(), 0);
  // Without a provider every count is 0 and still shown.
  TTableAffHlvDonneesQuantitatives LSans(2, nullptr, ApplicationConsoleEssai(PVN_BREVANE), false);
  ASSERT_EQ(LSans.NombreLignes(), 16);
  for (const auto& LLigne : LSans.Lignes())
    EXPECT_EQ(LSans.GetTexte(0, LLigne, 1), "0");
}

// The merged display: the masks of each group, the teachers' absences renamed.
TEST(DonneesQuantitatives, LAffichageFusionne)
{
  EXPECT_EQ(MasqueDonneesQuantitativesAffichees(0, PVN_QX, true), 0xFFull);
  EXPECT_EQ(MasqueDonneesQuantitativesAffichees(1, PVN_QX, true), 0x3B100ull);
  EXPECT_EQ(MasqueDonneesQuantitativesAffichees(2, PVN_QX, true), 0x0FF240000ull);
  EXPECT_EQ(MasqueDonneesQuantitativesAffichees(2, PVN_BREVANE, false), 0x3FFFC0000ull);
  EXPECT_EQ(MasqueDonneesQuantitativesAffichees(0, PVN_BREVANE, false), 0x7Full);
  EXPECT_EQ(Noms(LignesDuGroupe(1, PVN_BREVANE, true)),
            (std::vector<std::string>{"Cours", "MEF", "Absences de prof/classe", "Conseils de classe", "Rencontres", "Aménagements"}));
  EXPECT_EQ(Noms(LignesDuGroupe(2, PVN_KLT, true)),
            (std::vector<std::string>{"Devoirs", "Notes", "Appréciations", "Cahiers de textes", "Documents Joints", "Absences", "Retards",
                                      "Suivis", "Punitions", "Sanctions"}));
  EXPECT_EQ(NomDonneeQuantitative(DQ_AbsencesProfesseurs, false), "Absences de professeur");
  EXPECT_EQ(TitreGroupeDonneesQuantitatives(1), "Données Klt");
  EXPECT_EQ(TitreGroupeDonneesQuantitatives(2), "Données BREVANE");
  EXPECT_EQ(TitreGroupeDonneesQuantitatives(3), "");
}

// ---- The frame ----------------------------------------------------------------------------

namespace
{
class FrameDonneesQuantitatives : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(0, 0, 900, 500);
    FFrame = Creer<TFrameDonneesQuantitatives>(FFiche);
    FFrame->SetAlign(alClient);
    FFrame->SetParent(FFiche);
  }
  void TearDown() override
  {
    if (FFrame)
      FFrame->Free();
    FFrame = nullptr;
    FicheEssai::TearDown();
  }
  std::vector<std::string> Titres()
  {
    std::vector<std::string> L;
    for (auto* c : FFrame->Contenus())
      L.push_back(c->GetTitre());
    return L;
  }
  void Initialiser(TypeProduitVarneth AProduit, bool AFusion)
  {
    FFrame->Initialiser(IPtr<IFournisseurDonneesQuantitativesBaseHlv>(Creer<TFournisseurDonneesEssai>()), ApplicationConsoleEssai(AProduit),
                        AFusion);
  }
  TFrameDonneesQuantitatives* FFrame = nullptr;
};
}  // namespace

// One list per group that has rows, in group order, titled by the group, side by side.
TEST_F(FrameDonneesQuantitatives, UneListeParGroupeNonVide)
{
  Initialiser(PVN_BREVANE, false);
  EXPECT_EQ(Titres(), (std::vector<std::string>{"Ressources", "Données BREVANE"}));
  ASSERT_EQ(FFrame->Listes().size(), 2u);
  TListeSelec* LPremiere = FFrame->Listes()[0];
  EXPECT_EQ(LPremiere->GetParent(), FFrame->PanelDonnees());
  EXPECT_EQ(LPremiere->GetAlign(), alLeft);
  EXPECT_EQ(LPremiere->GetNombreLignes(), 7);
  EXPECT_EQ(FFrame->Listes()[1]->GetNombreLignes(), 16);
  EXPECT_EQ(LPremiere->GetContenu()->GetTitreColonne(LPremiere, 0, 0), "Ressources");
  EXPECT_EQ(LPremiere->GetContenu()->GetTexteCellule(LPremiere, 0, 0), "Matières");
  EXPECT_EQ(LPremiere->GetContenu()->GetTexteCellule(LPremiere, 1, 0), "0");
  EXPECT_EQ(LPremiere->GetContenu()->GetTexteCellule(LPremiere, 1, 6), "60");
  // The first list touches the left edge; each next one keeps 3 pixels from it; all 3 from the top.
  const int32_t LMarge = AdapterAuDPI(3, PixelsPerInchEcran());
  EXPECT_EQ(LPremiere->Margins().GetLeft(), 0);
  EXPECT_EQ(LPremiere->Margins().GetTop(), LMarge);
  EXPECT_EQ(FFrame->Listes()[1]->Margins().GetLeft(), LMarge);
  EXPECT_EQ(FFrame->Listes()[1]->Margins().GetRight(), 0);
  EXPECT_EQ(FFrame->Listes()[1]->Margins().GetBottom(), 0);
  EXPECT_GT(FFrame->Listes()[1]->GetLeft(), LPremiere->GetLeft() + LPremiere->GetWidth());

  Initialiser(PVN_KLT, false);
  EXPECT_EQ(Titres(), (std::vector<std::string>{"Ressources", "Données Klt"}));
  EXPECT_EQ(FFrame->Listes()[0]->GetNombreLignes(), 8);
  EXPECT_EQ(FFrame->Listes()[1]->GetNombreLignes(), 7);
  Initialiser(PVN_BREVANE, true);
  EXPECT_EQ(Titres(), (std::vector<std::string>{"Ressources", "Données Klt", "Données BREVANE"}));
  Initialiser(PVN_QX, false);
  EXPECT_TRUE(FFrame->Listes().empty());
  EXPECT_EQ(FFrame->LargeurTotale(), 0);
}

// The widest list's width for all, and the total with the gaps.
TEST_F(FrameDonneesQuantitatives, LargeurTotale)
{
  Initialiser(PVN_BREVANE, true);
  ASSERT_EQ(FFrame->Listes().size(), 3u);
  int32_t LLargeurMax = 0, LHauteurMax = 0;
  for (TListeSelec* L : FFrame->Listes()) {
    LLargeurMax = std::max(LLargeurMax, L->GetLargeurIdeale());
    LHauteurMax = std::max(LHauteurMax, L->GetHauteurIdeale());
  }
  EXPECT_EQ(FFrame->GetLargeurMax(), LLargeurMax);
  EXPECT_EQ(FFrame->GetHauteurMax(), LHauteurMax);
  // The list of the most rows is the tallest.
  EXPECT_EQ(FFrame->Listes()[2]->GetHauteurIdeale(), LHauteurMax);
  const int32_t LMarge = AdapterAuDPI(3, PixelsPerInchEcran());
  EXPECT_EQ(FFrame->LargeurTotale(), 3 * LLargeurMax + 2 * LMarge);
  for (TListeSelec* L : FFrame->Listes())
    EXPECT_EQ(L->GetWidth(), LLargeurMax);
}

// ---- The provider over a managed server -------------------------------------------------------

namespace
{
class FournisseurDonneesQuantitativesAS : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FServeur = Creer<TServeurEssai>(nullptr, IPtr<IGestionTraitementDiffere>(FTraitements.get()), ApplicationAdministrationEssai(), false,
                                    "Icone", "Icone64", GAI_ServeurDonnees, nullptr);
  }
  void TearDown() override
  {
    FServeur = nullptr;
    FTraitements->Vider();
  }
  void Publier()
  {
    FServeur->FServices[IServiceASFichierBaseHalvec::IID] = IPtr<IInterface>(static_cast<IServiceASFichierBaseHalvec*>(FService.get()));
  }

  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
  IPtr<TFichierBaseHalvecQuantitesEssai> FService{Creer<TFichierBaseHalvecQuantitesEssai>()};
  IPtr<TServeurEssai> FServeur;
};
}  // namespace

// One call at creation; every later question reads the kept counts.
TEST_F(FournisseurDonneesQuantitativesAS, LitLesComptesUneFois)
{
  Publier();
  FService->Comptes[DQ_Eleves] = 812;
  FService->Comptes[DQ_AlerteExercice] = 3;
  IPtr<IFournisseurDonneesQuantitativesBaseHlv> F(Creer<TFournisseurDonneesQuantitativesBaseHlvAS>(FServeur.get()));
  EXPECT_EQ(FService->Appels, 1);
  FService->Comptes[DQ_Eleves] = 1;
  EXPECT_EQ(F->GetDonneeQuantitative(DQ_Eleves), 812);
  EXPECT_EQ(F->GetDonneeQuantitative(DQ_AlerteExercice), 3);
  EXPECT_EQ(F->GetDonneeQuantitative(DQ_Matieres), 0);
  EXPECT_EQ(F->GetDonneeQuantitative(static_cast<TypeDonneeQuantitativeBaseHlv>(36)), 0);
  EXPECT_EQ(FService->Appels, 1);
  // The frame over it shows the server's counts.
  TTableAffHlvDonneesQuantitatives LTable(0, F, ApplicationConsoleEssai(PVN_BREVANE), false);
  EXPECT_EQ(LTable.Lignes()[5].Donnee, 812);
}

// A server without the database service, or one that refuses: the creation fails with its message.
TEST_F(FournisseurDonneesQuantitativesAS, RefusSansLeService)
{
  try {
    IPtr<IFournisseurDonneesQuantitativesBaseHlv> F(Creer<TFournisseurDonneesQuantitativesBaseHlvAS>(FServeur.get()));
    ADD_FAILURE() << "créé sans le service";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Service non recensé " + IServiceASFichierBaseHalvec::IID.Texte());
  }
  EXPECT_EQ(FService->Appels, 0);
  Publier();
  FService->Refus = [] { throw Exception("Aucune base n'est en service sur le serveur."); };
  try {
    IPtr<IFournisseurDonneesQuantitativesBaseHlv> F(Creer<TFournisseurDonneesQuantitativesBaseHlvAS>(FServeur.get()));
    ADD_FAILURE() << "créé malgré le refus";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Aucune base n'est en service sur le serveur.");
  }
}
