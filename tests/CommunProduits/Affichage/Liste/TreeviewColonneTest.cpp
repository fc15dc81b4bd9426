#include "CommunProduits/Affichage/Liste/VnTreeviewColonne.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "CommunProduits/Affichage/Liste/VnTreeviewListe.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// A tree view on a headless form and its tree column, nodes named by their captions.
class TreeviewColonne : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    A = Creer<TVnTreeviewListe>(FFiche);
    A->SetBounds(0, 0, 300, 300);
    A->SetParent(FFiche);
    FColonne.CreateColTreeList(A);
  }
  uint32_t Fils(const std::string& APere, const std::string& ANom, const std::string& ACaption = {})
  {
    return Noms[ANom] = A->AjouterNoeud(APere.empty() ? 0 : Noms.at(APere), DefaultTreeNode(ACaption.empty() ? ANom : ACaption, nullptr));
  }
  TypeOptionsCumul Options(const std::string& ANom)
  {
    TypeInfoCumul LInfos;
    TypeInfosCell LCell;
    EXPECT_TRUE(FColonne.CompleterInfosCumul(Noms.at(ANom), LInfos, LCell));
    EXPECT_EQ(LInfos.GestionFlecheSansFils, gfssInvisible);
    return LInfos.OptionsCumul;
  }
  // One pixel a byte: the tests choose the cell's width against the path's length.
  std::string Chemin(const std::string& ANom, int32_t ALargeur)
  {
    return CheminTitreNoeud(*A->TableArbre(), Noms.at(ANom), ALargeur, [](const std::string& S) { return static_cast<int32_t>(S.size()); });
  }

  struct TRefus : TObject
  {
    uint32_t Refuse = 0;
    void Changement(TObject*, uint32_t ANumero, const TypeTreeNode&, bool& AAccept) { AAccept = ANumero != Refuse; }
  } FRefus;

  TVnTreeviewListe* A = nullptr;
  TInfoColonneTreeList FColonne;
  std::map<std::string, uint32_t> Noms;
};

TEST_F(TreeviewColonne, LaColonneSansNomNiLargeurAppartientAuTreeview)
{
  EXPECT_EQ(FColonne.Nom, "0");
  EXPECT_EQ(FColonne.Largeur, 0);
  EXPECT_EQ(FColonne.Treeview(), A);
}

TEST_F(TreeviewColonne, LesOptionsDuGroupeSuiventLaListeEtLesEvenements)
{
  Fils("", "A");
  Fils("A", "B");
  EXPECT_EQ(Options("A"), (TypeOptionsCumul{ocDeployable, ocSelectionnable}));

  A->SetLockButtons(true);
  A->SetActiverDragDrop(true);
  A->SetActiverEdition(true);
  EXPECT_EQ(Options("A"), (TypeOptionsCumul{ocDraggable, ocEditable, ocSelectionnable}));

  A->SetLockButtons(false);
  FRefus.Refuse = Noms.at("B");
  A->OnNodeChanging = TProcAcceptNodeEvent(&FRefus, &TRefus::Changement);
  EXPECT_FALSE(Options("B").Contient(ocSelectionnable));
  EXPECT_TRUE(Options("B").Contient(ocDeployable));
  EXPECT_TRUE(Options("A").Contient(ocSelectionnable));
}

TEST_F(TreeviewColonne, LeCheminDuTitreRaccourcitLesAscendantsTropLongs)
{
  Fils("", "A", "Administration");
  Fils("A", "B", "Bb");
  Fils("B", "C", "Comptes des personnels\r\nseconde ligne");
  Fils("", "D", "D");

  const std::string LComplet = " \\Administration\\Bb\\Comptes des personnels";
  struct
  {
    std::string Noeud;
    int32_t Largeur;
    std::string Attendu;
  } const Cas[] = {
    {"C", 100, LComplet},
    {"C", static_cast<int32_t>(LComplet.size()) - 2, LComplet},  // exactly as wide as the cell
    {"C", static_cast<int32_t>(LComplet.size()) - 3, " \\Administr...\\Bb\\Comptes des personnels"},
    {"A", 3, " \\Administration"},  // the node's own text is never cut
    {"D", 0, " \\D"},
  };
  for (const auto& c : Cas)
    EXPECT_EQ(Chemin(c.Noeud, c.Largeur), c.Attendu) << c.Noeud << " " << c.Largeur;

  EXPECT_EQ(CheminTitreNoeud(*A->TableArbre(), 9999, 100, nullptr), "");
}

TEST_F(TreeviewColonne, LeCheminCoupeParCaracteresEtLitLeTexteDuHtml)
{
  Noms["H"] = A->AjouterNoeud(0, DefaultHtmlTreeNode("<b>Élèves</b> inscrits à l'étude", nullptr));
  // Twelve characters in more than twelve bytes: not long enough to be cut.
  Fils("H", "E", "Élèves étude");
  Fils("E", "F", "F");
  EXPECT_EQ(Chemin("F", 1000), " \\Élèves inscrits à l'étude\\Élèves étude\\F");
  // The cut keeps nine whole characters.
  EXPECT_EQ(Chemin("F", 10), " \\Élèves in...\\Élèves étude\\F");
}
}  // namespace
