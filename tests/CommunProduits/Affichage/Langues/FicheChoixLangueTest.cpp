/*
 * Checks the language-choice dialog and the account-security link without a visible screen. The
 * dialog tests go from the preselected entry, through the state of the buttons, to the value
 * stored for an executable and the message shown. The link tests follow the caption and address
 * from the application identity, the translator and the documentation address in the registry to
 * the opening of the page. Registry values, extensions and services are shared state, so each test
 * sets up what it needs.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Langues/FicheChoixLangue.h"
#include "CommunProduits/Affichage/Langues/LabelLienPolitiqueMdP.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Langues/CodeLangueCourante.h"
#include "CommunProduits/Parametres/LienDocumentation.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/CommunProduits/Affichage/Langues/EssaisAffichageLangues.h"
#include "tests/CommunProduits/Parametres/OutilsTestsParametres.h"

using namespace langues_essai;

namespace
{
class EcransLangues : public TestParametres
{
protected:
  void SetUp() override
  {
    // The parameter fixture starts first and stops last, so the windows exist only while its
    // environment is in place.
    TestParametres::SetUp();
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
  }
  void TearDown() override
  {
    // Lets messages still queued run while the windowing layer is up.
    Application->ProcessMessages();
    FinaliserFenetres();
    TestParametres::TearDown();
  }
  // AActive is the language identifier taken as current. The list order is fixed, so English is
  // index 0 and Français index 1 in the combo box.
  static TypeDefinitionsLangues Definitions(uint16_t AActive)
  {
    TypeDefinitionsLangues L;
    for (auto [LId, LNom] : {std::pair<uint16_t, const char*>{1033, "English"}, {1036, "Français"}}) {
      TypeDefinitionLangue D = TypeDefinitionLangue::Create(LId, AActive);
      D.SeuleLangueDeCetteLangueNeutre = true;
      D.Description = LNom;
      L.push_back(D);
    }
    return L;
  }
};

std::vector<std::string> Elements(TVnComboBox* c) { return c->GetItems(); }
}  // namespace

TEST_F(EcransLangues, ChoixSelonLaLangueDeDemarrage)
{
  struct TCas
  {
    uint16_t Active;
    int Indice;
  };
  // 1036 selects index 1 and 1033 index 0; 2057 is in neither definition, so nothing is selected
  // and the index is -1.
  for (const TCas C : {TCas{1036, 1}, TCas{1033, 0}, TCas{2057, -1}}) {
    SCOPED_TRACE(C.Active);
    TObjetPossede<TFicheChoixLangue> f(Creer<TFicheChoixLangue>(Application, Definitions(C.Active), "/opt/varneth/bin/adminserveur"));
    EXPECT_EQ("Choix de la langue de l'application", f->GetCaption());
    EXPECT_EQ((std::vector<std::string>{"English", "Français"}), Elements(f->CBLangues()));
    EXPECT_EQ(C.Indice, f->CBLangues()->GetItemIndex());
    // Nothing selected: nothing to validate.
    EXPECT_EQ(C.Indice >= 0, f->BtnValider()->GetEnabled());
    EXPECT_EQ("&Valider", f->BtnValider()->GetCaption());
    EXPECT_EQ("&Annuler", f->BtnAnnuler()->GetCaption());
    EXPECT_EQ(mrCancel, f->BtnAnnuler()->GetModalResult());
    // The height must follow the explanation, whose label varies with its text: its bottom, a 12
    // pixel gap, then the two panels fill the client area exactly.
    EXPECT_EQ(f->LabelExplication()->GetTop() + f->LabelExplication()->GetHeight() + 12 + f->PanelBas()->GetHeight() +
                f->PanelFermer()->GetHeight(),
              f->ClientHeight());
    EXPECT_EQ(f->PanelBas(), f->CBLangues()->GetParent());
    EXPECT_EQ(f->PanelFermer(), f->BtnValider()->GetParent());
  }
}

TEST_F(EcransLangues, ValiderEnregistreLaLangueDeLUtilisateur)
{
  IPtr<TMessagesEssai> LMessages = Creer<TMessagesEssai>();
  TInscriptionMessagesEssai LInscription(LMessages);
  // The dialog's explanation names the application, so the identity is registered before the
  // dialog is created.
  TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID}, IPtr<IInterface>(IdentiteConsole().get()));
  // No definition has identifier 0, so the dialog opens without a selection and with Valider
  // disabled.
  TObjetPossede<TFicheChoixLangue> f(Creer<TFicheChoixLangue>(Application, Definitions(0), FDossier + "/adminserveur"));
  EXPECT_NE(std::string::npos,
            f->LabelExplication()->GetCaption().find("Choisissez la langue dans laquelle vous souhaitez exécuter " +
                                                     IdentiteConsole()->GetNomAffichage()));
  ASSERT_FALSE(f->BtnValider()->GetEnabled());
  // A click on the disabled button must do nothing: no message, and a modal result still at
  // mrNone.
  f->BtnValider()->Click();
  EXPECT_TRUE(LMessages->Textes.empty());
  EXPECT_EQ(mrNone, f->GetModalResult());
  // Cancelling writes nothing.
  f->BtnAnnuler()->Click();
  EXPECT_EQ(mrCancel, f->GetModalResult());
  // Cleared so that the mrOk expected below can come only from Valider.
  f->SetModalResult(mrNone);
  uint16_t LAucune = 0;
  EXPECT_FALSE(LireLangueExecutable(false, FDossier + "/adminserveur", LAucune));

  // The user picks English: Valider becomes possible.
  f->CBLangues()->ChoisirDepuisListe(0);
  ASSERT_TRUE(f->BtnValider()->GetEnabled());
  f->BtnValider()->Click();
  EXPECT_EQ(mrOk, f->GetModalResult());
  uint16_t LLangue = 0;
  ASSERT_TRUE(LireLangueExecutable(false, FDossier + "/adminserveur", LLangue));
  EXPECT_EQ(1033, LLangue);
  // The value is found with false and not with true, so validating writes just one of the two
  // places.
  EXPECT_FALSE(LireLangueExecutable(true, FDossier + "/adminserveur", LLangue));
  ASSERT_EQ(1u, LMessages->Textes.size());
  EXPECT_EQ(std::to_string(gmAvertissement) + "|La langue \"English\" sera prise en compte au prochain démarrage de l'application.",
            LMessages->Textes[0]);
  // The dictionary is shared by the whole process, so the identity would otherwise remain for
  // later tests.
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
}

namespace
{
// Records each address instead of opening it, so a click starts no browser and the tests can count
// the openings.
class TLienEspion : public TLabelLienPolitiqueMdP
{
  VN_CLASSE(TLienEspion, TLabelLienPolitiqueMdP)
public:
  using TLabelLienPolitiqueMdP::TLabelLienPolitiqueMdP;
  std::vector<std::string> Ouvertes;

protected:
  void OuvrirAdresse(const std::string& AAdresse) override { Ouvertes.push_back(AAdresse); }
};
}  // namespace

TEST_F(EcransLangues, LienDeSecuriteDansLaLangueDuModule)
{
  EcrireValeurMachine(ClefContactsVarneth, NomAdresseDocumentation, "https://aide.example.org");
  // The part common to both languages. The version 2024.1 of the console identity is written with
  // four numbers, and FRANCE gives the final FR.
  const std::string LDebut =
    "https://aide.example.org/redirect.php?produit=bv&page=comment-renforcer-securite&version=2024.1.0.0&distrib=FR";
  TObjetPossede<TForm> LFiche(Creer<TForm>(Application));
  {
    // The inner block frees this link before the next one is built under another translator.
    TObjetPossede<TLienEspion> l(Creer<TLienEspion>(LFiche.get(), IdentiteConsole()));
    EXPECT_EQ("Comment renforcer la sécurité de mon compte ?", l->GetCaption());
    EXPECT_EQ(lHyperText, l->GetLblStyle());
    EXPECT_TRUE(l->GetAutoSize());
    EXPECT_EQ(tlCenter, l->GetLayout());
    EXPECT_EQ(LDebut + "&lg=fr&flag=clientlourd&type=LienDocProduit", l->Adresse());
    l->Click();
    // One click opens exactly one address, the one the link announces.
    EXPECT_EQ(std::vector<std::string>{l->Adresse()}, l->Ouvertes);
  }
  {
    // An English module gives its own language code; the number mode never prefixes it.
    TInscriptionService<ITraducteurChaines> LAnglais(Creer<TTraducteurEssai>(
      std::map<std::string, std::string>{{"CodeLangueCourante_RS_SP_CodeLangue", "en"}, {"LabelLienPolitiqueMdP_RS_Caption", "How?"}}));
    // Created after the translator is registered, so its caption is read in English, and freed
    // before the translator is withdrawn.
    TObjetPossede<TLienEspion> l(Creer<TLienEspion>(LFiche.get(), IdentiteConsole()));
    EXPECT_EQ("How?", l->GetCaption());
    EXPECT_EQ(LDebut + "&lg=en&flag=clientlourd&type=LienDocProduit", l->Adresse());
  }
  EXPECT_NE(std::string::npos, std::string(CodeLangueCourante_RS_SP_CodeLangue.Nom).find("_RS_SP_"));
  // Without the documentation address there is nothing to open.
  TClefRegistre LClef;
  ASSERT_EQ(ERROR_SUCCESS, TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, ClefContactsVarneth, true, LClef));
  // Removes the value written at the start of the test; the new link below must then have an empty
  // address.
  ASSERT_EQ(ERROR_SUCCESS, LClef.SupprimerValeur(NomAdresseDocumentation));
  TObjetPossede<TLienEspion> l(Creer<TLienEspion>(LFiche.get(), IdentiteConsole()));
  EXPECT_EQ("", l->Adresse());
  // With an empty address the click must not reach OuvrirAdresse.
  l->Click();
  EXPECT_TRUE(l->Ouvertes.empty());
}
