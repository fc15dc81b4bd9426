// The two small dialogs of the support request: the recipient, which cannot be left while its
// text is not one well-formed address, and the sending method.
#include <gtest/gtest.h>

#include "AdminServeur/Assistance/FicheChangementAdresseContact.h"
#include "AdminServeur/Assistance/FicheCourrierParamAvances.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/UtilitaireAdresseEmail.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "tests/Commun/CacheImagesEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
class FichesParametresCourrier : public FicheEssai
{
protected:
  TCacheImagesEssai FCache;
};
}  // namespace

TEST_F(FichesParametresCourrier, LeDestinataireNeSeQuitteQueSurUneAdresseBienFormee)
{
  struct TCas
  {
    const char* Texte;
    bool Ferme;
  };
  const TCas LCas[] = {{"support@editeur.fr", true}, {"support@editeur", false}, {"abc", false}, {"", false}, {"  ", false}};
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Texte);
    auto* f = Creer<TFicheChangementAdresseContact>(FFiche);
    f->SetAdresse("ancien@editeur.fr");
    f->Show();
    EXPECT_EQ(f->EdtEmailContact()->GetText(), "ancien@editeur.fr");
    f->EdtEmailContact()->SetText(C.Texte);
    // Every change goes into the address at once.
    EXPECT_EQ(f->Adresse(), C.Texte);
    EXPECT_EQ(f->CloseQuery(), C.Ferme);
    EXPECT_EQ(f->EdtEmailContact()->GetFont().GetColor() == CouleurAdresseMailIncorrecte, !C.Ferme);
    f->Free();
  }
}

namespace
{
// The dialog that keeps the answers its loop got when it asked to close.
class TFicheAdresseEssai : public TFicheChangementAdresseContact
{
  VN_CLASSE(TFicheAdresseEssai, TFicheChangementAdresseContact)
public:
  using TFicheChangementAdresseContact::TFicheChangementAdresseContact;
  bool CloseQuery() override
  {
    Reponses.push_back(TFicheChangementAdresseContact::CloseQuery());
    // Once refused, the user types a good address and presses OK.
    if (Reponses.size() == 1)
      Differer([this] {
        EdtEmailContact()->SetText("nouveau@editeur.fr");
        BtnOk()->Click();
      });
    return Reponses.back();
  }
  std::vector<bool> Reponses;
};
}  // namespace

TEST_F(FichesParametresCourrier, AnnulerNeFermePasNonPlusSurUneAdresseMalFormee)
{
  auto* f = Creer<TFicheAdresseEssai>(FFiche);
  f->SetAdresse("ancien@editeur.fr");
  // Cancel on a bad address.
  Differer([f] {
    f->EdtEmailContact()->SetText("pas une adresse");
    f->BtnCancel()->Click();
  });
  EXPECT_EQ(f->ShowModal(), mrOk);
  EXPECT_EQ(f->Reponses, (std::vector<bool>{false, true}));
  EXPECT_EQ(f->Adresse(), "nouveau@editeur.fr");
  f->Free();
}

TEST_F(FichesParametresCourrier, LaMethodeEstCelleDuBoutonClique)
{
  auto* f = Creer<TFicheCourrierParamAvances>(FFiche);
  EXPECT_EQ(f->GetCaption(), "Paramètres avancés");
  EXPECT_TRUE(f->RbMethodeHttp()->GetChecked());
  EXPECT_EQ(f->Methode(), me_Http);
  f->SetMethode(me_Smtp);
  EXPECT_TRUE(f->RbMethodeSmtp()->GetChecked());
  EXPECT_FALSE(f->RbMethodeHttp()->GetChecked());
  EXPECT_EQ(f->Methode(), me_Smtp);
  f->RbMethodeHttp()->Click();
  EXPECT_EQ(f->Methode(), me_Http);
  f->RbMethodeSmtp()->Click();
  EXPECT_EQ(f->Methode(), me_Smtp);
  f->Free();
}
