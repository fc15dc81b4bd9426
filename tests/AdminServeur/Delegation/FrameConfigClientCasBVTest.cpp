// The product's CAS user-matching frame on the headless window back end: the panel of each
// first-connection mode and the refusal of double authentication, a record shown and read back
// (repeated profile values once, the fields the frame does not edit untouched), the login
// attribute's enabling and the caption of the profile values.
#include "AdminServeur/Delegation/FrameAS_ConfigClientCasBV.h"

#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
class ConfigClientCasBV : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(0, 0, 760, 560);
    FFrame = Creer<TFrameASConfigClientCasBV>(FFiche);
    FFrame->SetParent(FFiche);
  }
  static TypeParametresCas Parametres()
  {
    TypeParametresCas P;
    P.ParamAuthCas.UtiliserAttributLogin = true;
    P.ParamAuthCas.AttributLogin = "uid";
    P.ParamAuthCas.UrlServeurCas = "https://cas.exemple.fr/cas";
    TypePremiereReconnaissance& R = P.PremierReconnaissance;
    R.ModePremiereConnexion = mpcChercherParIdentite;
    R.NomsAttributs = {"login", "profil", "sn", "givenName", "birthDate", "postalCode", "idBrevane"};
    R.FiltresCategories[puInconnu].Valeurs = {"autre"};
    R.FiltresCategories[puProfesseurs].Valeurs = {"enseignant", "prof"};
    R.FiltresCategories[puEleves].Valeurs = {"eleve"};
    R.FiltresCategories[puPersonnelsTechniques].Valeurs = {"agent"};
    return P;
  }
  TFrameASConfigClientCasBV* FFrame = nullptr;
};
}  // namespace

TEST_F(ConfigClientCasBV, ChaqueModeMontreSonPanneauEtLaDoubleAuthentificationEstRefusee)
{
  struct
  {
    int Position;
    bool InfoAuth, IdProduit, AccesRefuse, Valide;
  } LCas[] = {
    {mpcChercherParIdentite, true, false, false, true},
    {mpcChercherParIdProduit, false, true, false, true},
    {mpcDoubleAuth, false, false, false, false},
    {mpcRefuserAcces, false, false, true, true},
  };
  ASSERT_EQ(FFrame->ComboPremiereConnexion()->Count(), 4);
  EXPECT_EQ(FFrame->ComboPremiereConnexion()->GetItems()[2], "Par double authentification");
  for (const auto& c : LCas) {
    FFrame->ComboPremiereConnexion()->Choisir(c.Position);
    EXPECT_EQ(FFrame->PanelInfoAuth()->GetVisible(), c.InfoAuth) << c.Position;
    EXPECT_EQ(FFrame->PanelIdProduit()->GetVisible(), c.IdProduit) << c.Position;
    EXPECT_EQ(FFrame->PanelAccesRefuse()->GetVisible(), c.AccesRefuse) << c.Position;
    std::string LMessage = "?";
    EXPECT_EQ(FFrame->Valider(LMessage), c.Valide) << c.Position;
    EXPECT_EQ(LMessage, c.Valide ? "" : "Le mode de première connexion \"par double authentification\" est interdit.");
  }
}

TEST_F(ConfigClientCasBV, UnEnregistrementAfficheEstReluSansToucherAuReste)
{
  const TypeParametresCas P = Parametres();
  FFrame->AfficherParametres(P);
  EXPECT_TRUE(FFrame->rbAttributLogin()->GetChecked());
  EXPECT_TRUE(FFrame->edNomAttributLogin()->GetEnabled());
  EXPECT_EQ(FFrame->EditAttribut(auCategories)->GetText(), "profil");
  EXPECT_EQ(FFrame->EditAttribut(auIdProduit)->GetText(), "idBrevane");
  EXPECT_EQ(FFrame->EditsProfils()[0]->GetText(), "enseignant;prof");
  EXPECT_EQ(FFrame->LibellesProfils()[3]->GetCaption(), "Entreprise (Maîtres de stage) :");
  EXPECT_EQ(FFrame->GroupBoxFiltres()->GetCaption(), "Personnalisation des valeurs de l'attribut CAS \"profil\"");

  // Unchanged, the record comes back as it was.
  TypeParametresCas R;
  FFrame->LireParametres(R, P);
  EXPECT_EQ(R, P);

  // Edited: repeated values and empty pieces once; the fields the frame does not edit kept.
  FFrame->EditsProfils()[0]->SetText("prof;; prof ;enseignant");
  FFrame->EditAttribut(auNom)->SetText("nom");
  FFrame->rbSubject()->SetChecked(true);
  EXPECT_FALSE(FFrame->edNomAttributLogin()->GetEnabled());
  FFrame->ComboPremiereConnexion()->Choisir(mpcRefuserAcces);
  TypeParametresCas LBase = P;
  LBase.PremierReconnaissance.NomsAttributs[auLogin] = "login du serveur";
  FFrame->LireParametres(R, LBase);
  const TypePremiereReconnaissance& L = R.PremierReconnaissance;
  EXPECT_EQ(L.FiltresCategories[puProfesseurs].Valeurs.size(), 2u);
  EXPECT_EQ(JoindreValeursAttribut(L.FiltresCategories[puProfesseurs]).find("prof;prof"), std::string::npos);
  EXPECT_EQ(L.FiltresCategories[puInconnu].Valeurs, std::vector<std::string>{"autre"});
  EXPECT_EQ(L.FiltresCategories[puPersonnelsTechniques].Valeurs, std::vector<std::string>{"agent"});
  EXPECT_EQ(L.NomsAttributs[auLogin], "login du serveur");
  EXPECT_EQ(L.NomsAttributs[auNom], "nom");
  EXPECT_EQ(L.ModePremiereConnexion, mpcRefuserAcces);
  EXPECT_FALSE(R.ParamAuthCas.UtiliserAttributLogin);
  EXPECT_EQ(R.ParamAuthCas.UrlServeurCas, "https://cas.exemple.fr/cas");
}

TEST_F(ConfigClientCasBV, LeTitreDesValeursSuitLeNomDeLAttributDeProfil)
{
  TypeParametresCas P = Parametres();
  P.PremierReconnaissance.NomsAttributs[auCategories].clear();
  FFrame->AfficherParametres(P);
  const std::string LTitre = FFrame->GroupBoxFiltres()->GetCaption();
  ASSERT_GE(LTitre.size(), 2u);
  EXPECT_EQ(LTitre.substr(LTitre.size() - 2), "\"\"");
  FFrame->EditAttribut(auCategories)->SetText("categorie");
  EXPECT_EQ(FFrame->GroupBoxFiltres()->GetCaption(), "Personnalisation des valeurs de l'attribut CAS \"categorie\"");
  P.ParamAuthCas.UtiliserAttributLogin = false;
  P.PremierReconnaissance.NomsAttributs[auCategories] = "autre";
  FFrame->ActualiserSelonParametres(P);
  EXPECT_FALSE(FFrame->edNomAttributLogin()->GetEnabled());
  EXPECT_EQ(FFrame->GroupBoxFiltres()->GetCaption(), "Personnalisation des valeurs de l'attribut CAS \"autre\"");
}

TEST_F(ConfigClientCasBV, LesEditsGardentLeurLargeurMinimaleEtLeGroupeContientLesPanneaux)
{
  for (TypeAttributUtilisateur a : {auNom, auPrenom, auDateNaissance, auCodePostal, auCategories, auIdProduit})
    EXPECT_GE(FFrame->EditAttribut(a)->GetWidth(), 100) << a;
  EXPECT_LT(FFrame->EditAttribut(auNom)->GetLeft() + FFrame->EditAttribut(auNom)->GetWidth(), FFrame->EditAttribut(auPrenom)->GetLeft());
  for (TVnEdit* e : FFrame->EditsProfils())
    EXPECT_GE(e->GetWidth(), 100);
  const int LFondPanneau = FFrame->PanelInfoAuth()->GetTop() + FFrame->PanelInfoAuth()->GetHeight();
  EXPECT_LE(LFondPanneau, FFrame->GroupBoxPremiereConnexion()->GetHeight());
  EXPECT_EQ(FFrame->GetHeight(), FFrame->GroupBoxPremiereConnexion()->GetTop() + FFrame->GroupBoxPremiereConnexion()->GetHeight() + 3);
}
