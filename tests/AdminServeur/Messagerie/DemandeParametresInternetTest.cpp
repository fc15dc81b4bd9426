// Asking for this machine's mail settings before a mail: the editor's options, what is written
// back, and when the sending chain is refused.
#include "AdminServeur/Messagerie/DemandeParametresInternet.h"

#include <gtest/gtest.h>

#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/AdminServeur/Messagerie/StockageParametresInternetEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"

namespace
{

// One row of the options table: the flags the store reports, whether the caller asks to hide the
// copy option, and the flags the editor must then receive.
struct TCasOptions
{
  uint8_t OptionsStockage;
  bool MasquerCopie;
  uint8_t Attendues;
};

// Wires a store double to an editor double. Tests set their fields, run the request, then read the
// calls they recorded. Those that pass the store to EditerParametres need nothing more; those that
// go through DemanderParametresEmail must call Inscrire first, because that function takes no
// argument and finds the store in the extension dictionary.
class DemandeParametresInternetTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // The message boxes answer on the main thread only.
    InitialiserFenetres(bfHeadless);
    FStockage = IPtr<TStockageParametresInternetEssai>(Creer<TStockageParametresInternetEssai>());
    FEditeur = IPtr<TEditeurParametresEMailsEssai>(Creer<TEditeurParametresEMailsEssai>());
    FStockage->Editeur = IPtr<IEditeurParametresEMails>(FEditeur.get());
  }
  void TearDown() override
  {
    // The dictionary is shared by the whole process. A store left in it would be found by later
    // tests, among them the one that expects a refusal when there is none.
    if (FInscrit)
      TSingletonDictionnaireExtensions::SupprimerExtension(IStockageParametresInternet::IID);
  }
  void Inscrire()
  {
    TSingletonDictionnaireExtensions::AjouterExtensions({IStockageParametresInternet::IID},
                                                        IPtr<IInterface>(static_cast<IStockageParametresInternet*>(FStockage.get())));
    // Set once the store has been added, so TearDown removes only what this test registered.
    FInscrit = true;
  }
  IPtr<IStockageParametresInternet> Stockage() { return IPtr<IStockageParametresInternet>(FStockage.get()); }

  IPtr<TStockageParametresInternetEssai> FStockage;
  IPtr<TEditeurParametresEMailsEssai> FEditeur;
  IPtr<TMessagesSimplesEssai> FMessages = IPtr<TMessagesSimplesEssai>(Creer<TMessagesSimplesEssai>());
  // Declared after FMessages because members are built in order of declaration and destroyed in
  // reverse: the message double exists before it is registered and outlives its registration.
  TInscriptionMessagesSimplesEssai FInscriptionMessages{FMessages};
  bool FInscrit = false;
};

TEST_F(DemandeParametresInternetTest, LesOptionsDeLEditeurSuiventLeStockageEtLaCopie)
{
  // The editor flag of the store hides the connected identity, and the caller's request hides the
  // copy option. Sending from the workstation adds nothing by itself (last row), and the fourth
  // row checks that the two editor flags are combined rather than one replacing the other.
  const TCasOptions LCas[] = {
    {0, false, 0},
    {0, true, OptionEditeurMasquerCopieEnvoyes},
    {OptionStockageEditeur, false, OptionEditeurMasquerIdentiteConnectee},
    {OptionStockageEditeur | OptionStockageEnvoiDepuisLePoste, true,
     OptionEditeurMasquerIdentiteConnectee | OptionEditeurMasquerCopieEnvoyes},
    {OptionStockageEnvoiDepuisLePoste, false, 0},
  };
  for (const TCasOptions& LUnCas : LCas) {
    SCOPED_TRACE(std::to_string(LUnCas.OptionsStockage) + (LUnCas.MasquerCopie ? " copie masquée" : ""));
    // The same editor serves all the rows, so its calls are cleared for the check of exactly one
    // call to hold per row.
    FEditeur->Appels.clear();
    FStockage->Options = LUnCas.OptionsStockage;
    ASSERT_TRUE(TDemandeParametresInternet::EditerParametres(Stockage(), LUnCas.MasquerCopie, nullptr));
    ASSERT_EQ(FEditeur->Appels.size(), 1u);
    EXPECT_EQ(FEditeur->Appels[0].Options, LUnCas.Attendues);
  }
}

TEST_F(DemandeParametresInternetTest, LEditionValideeSEcritEtLAnnuleeNeChangeRien)
{
  // Two different addresses tell apart what the store held before and what the editor gave back.
  FStockage->Parametres = ParametresSmtpCompletsEssai("avant@ecole.fr");
  IPtr<IInterface> LContexte(Creer<TObjetInterfacable>());
  FStockage->Contexte = LContexte;
  FEditeur->Resultat = ParametresSmtpCompletsEssai("apres@ecole.fr");

  FEditeur->Valider = false;
  EXPECT_FALSE(TDemandeParametresInternet::EditerParametres(Stockage(), false, nullptr));
  // The count catches a write of identical settings, which the comparison of the account alone
  // would miss.
  EXPECT_EQ(FStockage->Ecritures, 0);
  EXPECT_EQ(FStockage->Parametres.ComptesExpediteur.CompteUtilise, "avant@ecole.fr");

  FEditeur->Valider = true;
  EXPECT_TRUE(TDemandeParametresInternet::EditerParametres(Stockage(), false, nullptr));
  EXPECT_EQ(FStockage->Parametres.ComptesExpediteur.CompteUtilise, "apres@ecole.fr");
  ASSERT_EQ(FEditeur->Appels.size(), 2u);
  // The editor is opened on what the store holds, with its context.
  EXPECT_EQ(FEditeur->Appels[1].Parametres.ComptesExpediteur.CompteUtilise, "avant@ecole.fr");
  EXPECT_EQ(FEditeur->Appels[1].Contexte.get(), LContexte.get());
}

TEST_F(DemandeParametresInternetTest, SansEditeurRienNEstEditeNiEcrit)
{
  // A store without an editor and a missing store both give false, without an exception.
  FStockage->Editeur = nullptr;
  EXPECT_FALSE(TDemandeParametresInternet::EditerParametres(Stockage(), false, nullptr));
  EXPECT_FALSE(TDemandeParametresInternet::EditerParametres(nullptr, false, nullptr));
  EXPECT_EQ(FStockage->Ecritures, 0);
}

TEST_F(DemandeParametresInternetTest, DesParametresUtilisablesDonnentLaChaineSansRienOuvrir)
{
  Inscrire();
  FStockage->Parametres = ParametresSmtpCompletsEssai();
  EXPECT_NO_THROW(DemanderParametresEmail());
  EXPECT_TRUE(FEditeur->Appels.empty());
  EXPECT_TRUE(FMessages->Textes.empty());
  // The tokens are asked for once, with true, and the sending chain is then taken once.
  EXPECT_EQ(FStockage->DemandesJetons, std::vector<bool>{true});
  EXPECT_EQ(FStockage->AppelsGetParametresEmail, 1);
}

// What opens the editor, what is shown first, and what the refusal says when the user gives up.
struct TCasDemande
{
  const char* Nom;
  bool Complets;
  uint8_t EtatJetons;
  bool MessageAffiche;
  std::string Raison;
};

TEST_F(DemandeParametresInternetTest, DesParametresInutilisablesOuvrentLEditeurEtLAbandonLeRefuse)
{
  Inscrire();
  // Each row has a single cause. The first has empty settings; the second has complete ones, so
  // only the state of the tokens can open the editor.
  const TCasDemande LCas[] = {
    {"incomplets", false, EtatJetonsEnvoiParServeur, false, ParametresInternet_RS_ParametresIncomplets.Texte()},
    {"jetons en échec", true, EtatJetonsActualisationImpossible, true, DemandeParametresInternet_RS_EchecActualisationJetons.Texte()},
  };
  for (const TCasDemande& LUnCas : LCas) {
    SCOPED_TRACE(LUnCas.Nom);
    FEditeur->Appels.clear();
    FMessages->Textes.clear();
    FStockage->Parametres = LUnCas.Complets ? ParametresSmtpCompletsEssai() : TypeParametresSmtp{};
    FStockage->EtatJetons = LUnCas.EtatJetons;
    FEditeur->Valider = false;
    // Written as a try block because the text of the exception is compared as well as its type.
    try {
      DemanderParametresEmail();
      ADD_FAILURE() << "an abandoned edit must refuse the sending";
    } catch (const EAbort& E) {
      EXPECT_EQ(std::string(E.what()), LUnCas.Raison);
    }
    EXPECT_EQ(FEditeur->Appels.size(), 1u);
    // The copy option is offered: the request is about a mail to send.
    EXPECT_EQ(FEditeur->Appels[0].Options & OptionEditeurMasquerCopieEnvoyes, 0);
    EXPECT_EQ(FMessages->Textes.size(), LUnCas.MessageAffiche ? 1u : 0u);
    if (LUnCas.MessageAffiche) {
      // The reason is searched for within the recorded text, which is not expected to equal it.
      EXPECT_NE(FMessages->Textes[0].find(LUnCas.Raison), std::string::npos);
    }
  }
}

TEST_F(DemandeParametresInternetTest, UneEditionValideeDonneLaChaineDesParametresEcrits)
{
  Inscrire();
  // The store keeps its initial settings, which must be unusable for the editor to open and its
  // answer to be written.
  FEditeur->Resultat = ParametresSmtpCompletsEssai("nouveau@ecole.fr");
  EXPECT_NO_THROW(DemanderParametresEmail());
  EXPECT_EQ(FStockage->Parametres.ComptesExpediteur.CompteUtilise, "nouveau@ecole.fr");
  EXPECT_EQ(FStockage->AppelsGetParametresEmail, 1);

  // Still unusable after the edit: the store's own refusal reaches the caller.
  FStockage->Parametres = {};
  // The editor validates again but returns empty settings. The request must end with an exception
  // after that, not reopen the editor without end.
  FEditeur->Resultat = TypeParametresSmtp{};
  EXPECT_THROW(DemanderParametresEmail(), EAbort);
}

// Inscrire is deliberately not called, so the dictionary holds no store.
TEST_F(DemandeParametresInternetTest, SansStockageLaDemandeEstRefusee) { EXPECT_THROW(DemanderParametresEmail(), EAbort); }

}  // namespace
