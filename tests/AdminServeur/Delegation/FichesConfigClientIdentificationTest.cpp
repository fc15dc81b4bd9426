// The identification dialogs on the headless window back end, run modally: the CAS dialog keeps
// double authentication from closing with its message, gives the frame's values back after
// Valider and nothing after Annuler or the close box; every dialog takes its frame's size above
// its buttons; the CAS provider gives its dialog with the product's frame.
#include "AdminServeur/Delegation/FichesAS_ConfigClientIdentification.h"

#include <gtest/gtest.h>

#include "AdminServeur/Delegation/FramesAS_ConfigClientClaims.h"
#include "AdminServeur/Delegation/ImplFournisseurInformationsCas.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "tests/AdminServeur/Serveurs/MessagesConsoleEnregistres.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
class FichesIdentification : public FichePrincipaleEssai
{
protected:
  TFicheAS_ConfigClientCas* FicheCas(TypeModePremiereConnexion AMode)
  {
    auto* f = Creer<TFicheAS_ConfigClientCas>(FFiche, 0);
    f->SetFrame(Creer<TFrameASConfigClientCasBV>(f));
    TypeParametresCas P;
    P.PremierReconnaissance.ModePremiereConnexion = AMode;
    P.PremierReconnaissance.NomsAttributs[auNom] = "sn";
    P.ParamAuthCas.UrlServeurCas = "https://cas.exemple.fr/cas";
    f->Charger(P);
    return f;
  }
  TMessagesConsoleInstalles FMessages;
};
}  // namespace

TEST_F(FichesIdentification, LaFicheCasSeFermeSelonLeBoutonEtLaDoubleAuthentificationResteOuverte)
{
  enum TAction { Valider, Annuler, CaseFermeture };
  struct
  {
    const char* Cas;
    TypeModePremiereConnexion Mode;
    TAction Action;
    bool Ouverte;  // still open after the action
    int Resultat;
    std::vector<std::string> Messages;
  } LCas[] = {
    {"valider", mpcChercherParIdentite, Valider, false, mrOk, {}},
    {"annuler", mpcChercherParIdentite, Annuler, false, mrCancel, {}},
    {"case de fermeture", mpcChercherParIdentite, CaseFermeture, false, mrCancel, {}},
    {"double authentification",
     mpcDoubleAuth,
     Valider,
     true,
     mrAbort,
     {"Le mode de première connexion \"par double authentification\" est interdit."}},
  };
  for (const auto& c : LCas) {
    FMessages->FBoites.clear();
    TFicheAS_ConfigClientCas* f = FicheCas(c.Mode);
    bool LOuverte = false;
    PendantDialogueModal<TFicheAS_ConfigClientCas>([&](TFicheAS_ConfigClientCas* d) {
      // The frame's value edited in the dialog.
      dynamic_cast<TFrameASConfigClientCasBV*>(d->Frame())->EditAttribut(auNom)->SetText("nom");
      if (c.Action == Valider)
        d->btnValider()->Click();
      else if (c.Action == Annuler)
        d->btnAnnuler()->Click();
      else
        d->Close();
      LOuverte = d->GetModalResult() == mrNone;
    });
    EXPECT_EQ(f->ShowModal(), c.Resultat) << c.Cas;
    EXPECT_EQ(LOuverte, c.Ouverte) << c.Cas;
    std::vector<std::string> LTextes;
    for (const TBoiteEnregistree& B : FMessages.Boites())
      LTextes.push_back(B.Texte);
    EXPECT_EQ(LTextes, c.Messages) << c.Cas;
    TypeParametresCas R;
    f->LireParametres(R);
    EXPECT_EQ(R.PremierReconnaissance.NomsAttributs[auNom], "nom") << c.Cas << ": the caller reads only after OK";
    EXPECT_EQ(R.ParamAuthCas.UrlServeurCas, "https://cas.exemple.fr/cas");
    f->Free();
  }
}

TEST_F(FichesIdentification, ChaqueFichePrendLaTailleDeSaFrameAuDessusDesBoutons)
{
  std::vector<TFicheAS_ConfigClientIdentification*> LFiches;
  LFiches.push_back(FicheCas(mpcChercherParIdentite));
  auto* LSaml = Creer<TFicheAS_ConfigClientSaml>(FFiche);
  LSaml->SetFrame(Creer<TFrameASConfigClientSaml>(LSaml));
  LFiches.push_back(LSaml);
  auto* LWsFed = Creer<TFicheAS_ConfigClientWsFed>(FFiche);
  LWsFed->SetFrame(
    Creer<TFrameASConfigClientWsFed>(LWsFed, std::vector<TypeProfilUtilisateur>{puEleves}, std::vector<std::string>{"Élèves"}));
  LFiches.push_back(LWsFed);
  for (TFicheAS_ConfigClientIdentification* f : LFiches) {
    const int LLargeur = f->Frame()->GetWidth(), LHauteur = f->Frame()->GetHeight();
    EXPECT_EQ(f->GetCaption(), "Identification des utilisateurs");
    EXPECT_EQ(f->btnValider()->GetCaption(), "Valider");
    EXPECT_EQ(f->btnAnnuler()->GetCaption(), "Annuler");
    PendantDialogueModal<TFicheAS_ConfigClientIdentification>([&](TFicheAS_ConfigClientIdentification* d) {
      // Laid out over the client area, the frame keeps its design size.
      EXPECT_EQ(d->Frame()->GetWidth(), LLargeur) << d->ClassName();
      // The one-line SAML frame grows to the form's smallest height.
      if (dynamic_cast<TFicheAS_ConfigClientSaml*>(d))
        EXPECT_GE(d->Frame()->GetHeight(), LHauteur);
      else
        EXPECT_EQ(d->Frame()->GetHeight(), LHauteur) << d->ClassName();
      EXPECT_EQ(d->Frame()->GetTop() + d->Frame()->GetHeight(), d->PanelBoutons()->GetTop()) << d->ClassName();
      EXPECT_EQ(d->Frame()->GetParent(), d);
      EXPECT_EQ(d->Frame()->GetAlign(), alClient);
      d->btnValider()->Click();
    });
    // The SAML and WS-Federation dialogs accept every value.
    EXPECT_EQ(f->ShowModal(), mrOk) << f->ClassName();
    f->Free();
  }
}

TEST_F(FichesIdentification, LeFournisseurCasDuProduitDonneSaFicheAvecLaFrameDuProduit)
{
  IPtr<IFournisseurInformationCas> LProduit(Creer<TFournisseurInformationsCasBV>(TypeParametresASDelegation{}, nullptr, nullptr, nullptr));
  TObjetPossede<TComponent> LFiche(LProduit->CreerFicheIdentification(FFiche));
  auto* f = dynamic_cast<TFicheAS_ConfigClientCas*>(LFiche.get());
  ASSERT_NE(f, nullptr);
  EXPECT_NE(dynamic_cast<TFrameASConfigClientCasBV*>(f->Frame()), nullptr);
  EXPECT_TRUE(f->Gestion());
  IPtr<IFournisseurInformationCas> LCommun(Creer<TFournisseurInformationsCas>(TypeParametresASDelegation{}, nullptr, nullptr, nullptr));
  TObjetPossede<TComponent> LSansFrame(LCommun->CreerFicheIdentification(FFiche));
  auto* g = dynamic_cast<TFicheAS_ConfigClientCas*>(LSansFrame.get());
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->Frame(), nullptr);
  EXPECT_FALSE(g->Gestion());
}
