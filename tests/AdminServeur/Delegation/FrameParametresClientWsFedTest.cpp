// The WS-Federation settings form on the headless window back end, with a provider double and a
// real multicast invoker: the entity-id box by what the server can manage, what a successful
// check takes of the server's reading, and the identification dialog replacing the working copy.
#include "AdminServeur/Delegation/FrameParametresClientWsFed.h"

#include <gtest/gtest.h>

#include "AdminServeur/Delegation/FichesAS_ConfigClientIdentification.h"
#include "AdminServeur/Delegation/FramesAS_ConfigClientClaims.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Fiches/VnGaugeInfinie.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "tests/AdminServeur/Delegation/DoublesFormeCas.h"
#include "tests/AdminServeur/Delegation/DoublesFormesMetadata.h"
#include "tests/AdminServeur/Serveurs/MessagesConsoleEnregistres.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/Commun/FicheEssai.h"

namespace
{
// The record is filled so that a lost or overwritten value shows: the dedicated identifier is
// forced, the identifier is one of the two claims, and only the pupils have a group filter. As
// with the SAML fixture, the record is changed before Forme() is called and the test frees the
// form.
class FormeParametresWsFed : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    TypeParametresWsFed& P = FFournisseur->Parametres;
    P.UrlDeService = "https://brevane.exemple.fr/";
    P.ServeurContacte = scs_Contacte;
    P.EstEntityIdForce = true;
    P.ParamAuthWsFed.URLMetadataServeur = "https://sts.exemple.fr/FederationMetadata.xml";
    P.ParamAuthWsFed.UrlLogin = "https://sts.exemple.fr/adfs/ls/";
    P.ParamAuthWsFed.Claims = {{"urn:upn", "UPN"}, {"urn:groupe", "Groupe"}};
    P.ParamAuthWsFed.NamespacesAttributs[auwfIdentifiantUnique] = "urn:upn";
    // No filter is given for puProfesseurs: the identification dialog fills that one, and this one
    // has to come through untouched.
    P.ParamAuthWsFed.FiltresGroupes[puEleves] = {"eleves"};
    P.ParamAuthWsFed.FEntityId = "https://brevane.exemple.fr/entite";
  }
  TFrameParametresClientWsFed* Forme()
  {
    IPtr<IInformationApplication> LApplication(
      Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_ServeurDonnees, TypeVersion{2024, 1}, win64, FRANCE, seAucune));
    // The profiles and their labels are two parallel lists matched by position, so puProfesseurs,
    // at index 1, goes with "Enseignants". Both must keep the same length and order.
    auto* f = Creer<TFrameParametresClientWsFed>(FFiche, LApplication, IPtr<IInterface>(static_cast<IMonsieurFiche*>(FFiches.get())),
                                                 IPtr<IInterface>(static_cast<IFournisseurInformationWsFed*>(FFournisseur.get())),
                                                 FInvocateur, std::vector<TypeProfilUtilisateur>{puEleves, puProfesseurs},
                                                 std::vector<std::string>{"Élèves", "Enseignants"}, false,
                                                 IdentifiantsAideWsFedHalvec(PVN_BREVANE));
    f->Initialiser("Paramètres WS-Federation", nullptr, "");
    return f;
  }
  INotifASIntegrationWsFed* Serveur() { return FInvocateur->Invocateur<INotifASIntegrationWsFed>().get(); }
  IPtr<TFournisseurWsFedEssai> FFournisseur = Creer<TFournisseurWsFedEssai>();
  IPtr<TMonsieurFicheEssai> FFiches = Creer<TMonsieurFicheEssai>();
  // Declared before FInvocateur, which is obtained from it during initialisation.
  TGestionnaireInvocateursMultiples FGestionnaire{geiAbandonner};
  IPtr<TObjInvocateurMultipleInterface> FInvocateur = FGestionnaire.GetInvocateur<INotifASIntegrationWsFed>();
  TMessagesConsoleInstalles FMessages;
};
}  // namespace

TEST_F(FormeParametresWsFed, LaCaseDeLIdentifiantDedieSuitCeQueLeServeurPermet)
{
  for (bool LPossible : {false, true}) {
    FFournisseur->EntityIdPossible = LPossible;
    // The provider serves both passes, so the count restarts for the single write expected of
    // each.
    FFournisseur->Ecritures = 0;
    TFrameParametresClientWsFed* f = Forme();
    EXPECT_EQ(f->pnlEntityIdForce()->GetVisible(), LPossible);
    // An impossible identifier leaves the caption empty as well as the panel hidden, so the
    // caption is filled only when the box can be used.
    EXPECT_EQ(f->chkEntityIdForce()->GetCaption().empty(), !LPossible);
    EXPECT_TRUE(f->chkEntityIdForce()->GetChecked()) << "loaded, shown or not";
    EXPECT_EQ(f->edtUrlLogin()->GetText(), "https://sts.exemple.fr/adfs/ls/") << "the record holds the login address";
    PendantDialogueModal<TFrameParametresClientWsFed>([&](TFrameParametresClientWsFed* d) {
      // The box is changed only when it is on display, as a user could. The hidden pass therefore
      // checks that a stored true survives a validation, the other that an unticked box writes
      // false.
      if (LPossible)
        d->chkEntityIdForce()->SetChecked(false);
      d->BtnOK()->Click();
    });
    EXPECT_TRUE(f->Executer());
    EXPECT_EQ(FFournisseur->Ecritures, 1);
    // Hidden: the value goes back as it came.
    EXPECT_EQ(FFournisseur->Parametres.EstEntityIdForce, !LPossible) << LPossible;
    // The validation has written into the record, so the starting value is put back whatever the
    // pass left there.
    FFournisseur->Parametres.EstEntityIdForce = true;
    f->Free();
  }
}

TEST_F(FormeParametresWsFed, UneVerificationReussieNeChangeQueLesClaimsEtLAdresseDAuthentification)
{
  // Starting from an error lets the test see the label first and then be sure that scs_Contacte
  // came from the answer.
  FFournisseur->Parametres.ServeurContacte = scs_Erreur;
  TFrameParametresClientWsFed* f = Forme();
  EXPECT_TRUE(f->lblErreurContactServeur()->GetVisible());
  f->EditUrlServeurWsFed()->SetText("https://sts2.exemple.fr/FederationMetadata.xml");
  f->EditUrlServeurWsFedExit(nullptr);
  ASSERT_EQ(FFournisseur->Verifications.size(), 1u);
  EXPECT_TRUE(f->gaugeContactServeur()->GetVisible());
  // Typed while the check is still running: the answer must not bring back the name held by the
  // record.
  f->EditNomDelegation()->SetText("ADFS du rectorat");

  // The server's reading holds other values everywhere: only two of them are taken.
  TypeParamAuthWsFed LLu;
  LLu.Claims = {{"urn:mail", "Courriel"}};
  LLu.UrlLogin = "https://sts2.exemple.fr/adfs/ls/";
  LLu.URLMetadataServeur = "https://ailleurs/";
  LLu.RechercheParIdentite = true;
  LLu.NamespacesAttributs[auwfIdentifiantUnique] = "urn:autre";
  LLu.FEntityId = "https://autre/";
  LLu.LoginDirect = true;
  // The identifier is taken from what the provider received, as a real server would do to address
  // its answer.
  Serveur()->SurReussiteVerificationMetadata(FFournisseur->Verifications[0].IdAppel, LLu, scs_Contacte);

  EXPECT_EQ(f->Statut(), scs_Contacte);
  EXPECT_TRUE(f->BtnOK()->GetEnabled());
  EXPECT_EQ(FInvocateur->NombreAbonnes(), 0);
  // Nothing has been validated, so the provider's record is still the original and serves as a
  // base, to which the typed values and the two accepted ones are added. Comparing whole records
  // means that any other value taken from LLu, such as FEntityId or LoginDirect, makes the test
  // fail.
  TypeParametresWsFed LAttendu = FFournisseur->Parametres;
  LAttendu.Nom = "ADFS du rectorat";
  LAttendu.ParamAuthWsFed.URLMetadataServeur = "https://sts2.exemple.fr/FederationMetadata.xml";
  LAttendu.ParamAuthWsFed.Claims = LLu.Claims;
  LAttendu.ParamAuthWsFed.UrlLogin = LLu.UrlLogin;
  // Both radio buttons off in the record: "Tout le temps" was shown selected.
  LAttendu.ParamAuthWsFed.DirectToutLeTemps = true;
  // The record's own status is carried as it was; the form's is the server's.
  EXPECT_EQ(f->CopieTravail(), LAttendu);
  EXPECT_EQ(f->edtUrlLogin()->GetText(), "https://sts2.exemple.fr/adfs/ls/");
  EXPECT_EQ(f->EditUrlServeurWsFed()->GetText(), "https://sts2.exemple.fr/FederationMetadata.xml");
  f->Free();
}

TEST_F(FormeParametresWsFed, LeDialogueDIdentificationValideRemplaceToutLaCopieDeTravail)
{
  TFrameParametresClientWsFed* f = Forme();
  // Typed before the dialog: the dialog starts from the controls' values.
  f->EditUrlService()->SetText("https://autre.exemple.fr/");
  // Cancelling first leaves the working copy as loaded, so the validated pass starts from the same
  // values and its differences come from the validation alone.
  for (bool LValider : {false, true}) {
    PendantDialogueModal<TFicheAS_ConfigClientWsFed>([&](TFicheAS_ConfigClientWsFed* d) {
      auto* LFrame = dynamic_cast<TFrameASConfigClientWsFed*>(d->Frame());
      ASSERT_NE(LFrame, nullptr);
      // One edit for each profile given in Forme(). The count is asserted because index 1, the
      // teachers' edit, is used next.
      ASSERT_EQ(LFrame->EditsGroupes().size(), 2u);
      LFrame->EditsGroupes()[1]->SetText("profs");
      LFrame->chkRechercheParIdentite()->SetChecked(true);
      if (LValider)
        d->btnValider()->Click();
      else
        d->btnAnnuler()->Click();
    });
    f->btnParametresIdentification()->Click();
    // Bound after the dialog has closed, once a validation has replaced the copy.
    const TypeParamAuthWsFed& P = f->CopieTravail().ParamAuthWsFed;
    EXPECT_EQ(P.RechercheParIdentite, LValider);
    EXPECT_EQ(P.FiltresGroupes[puProfesseurs], LValider ? std::vector<std::string>{"profs"} : std::vector<std::string>{});
    EXPECT_EQ(P.FiltresGroupes[puEleves], std::vector<std::string>{"eleves"});
    EXPECT_EQ(f->CopieTravail().UrlDeService, LValider ? "https://autre.exemple.fr/" : "https://brevane.exemple.fr/") << LValider;
  }
  f->Free();
}
