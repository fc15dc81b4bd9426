// The store's editor over the workstation's mail settings dialog (the options it hands on, the
// server's services taken from their provider, what a validated or cancelled dialog leaves), and
// the check before a document is sent by mail, which insists until the settings can send or the
// user gives up.
#include "AdminServeur/Messagerie/EditeurParametresEmails.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>

#include "AdminServeur/Messagerie/UtilitaireMailSMTP.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Controles/VnPanelTitre.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "tests/AdminServeur/Messagerie/ParametresInternetEssais.h"
#include "tests/AdminServeur/Messagerie/StockageParametresInternetEssai.h"
#include "tests/Commun/FicheEssai.h"
#include "tests/Commun/MessagesSimplesEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
using namespace essais_parametres_internet;

// Answers for the user from inside what would be the dialog's modal loop.
class TEditeurEssai : public TAncienEditeurParametresEmails
{
  VN_CLASSE(TEditeurEssai, TAncienEditeurParametresEmails)
public:
  using TAncienEditeurParametresEmails::TAncienEditeurParametresEmails;
  // Must be set before Editer is called: MontrerFiche calls it without a check, and an empty
  // std::function throws. Its result stands for the dialog's modal result.
  std::function<int(TFicheParametresInternet&)> Reponse;

protected:
  // Replaces the modal wait: the dialog is shown, the scripted answer runs on it at once, and
  // Editer carries on with the returned code in the same call.
  int MontrerFiche(TFicheParametresInternet& AFiche) override
  {
    AFiche.Show();
    return Reponse(AFiche);
  }
};

// Provider of the server's services with a sending service but no profile service, so the editor
// also has to cope with a null one.
class TServicesEssai : public TObjetInterfacable, public IFournisseurServicesMessagerieServeur
{
  VN_CLASSE(TServicesEssai, TObjetInterfacable, IFournisseurServicesMessagerieServeur)
public:
  // Hands out the same object each time, so the test can read on Envoi how often it was
  // questioned.
  IPtr<IServiceEnvoiMailServeur> GetServiceEnvoiMailServeur() override { return IPtr<IServiceEnvoiMailServeur>(Envoi.get()); }
  IPtr<IServiceProfilsMessagerie> GetServiceProfilsMessagerie() override { return nullptr; }
  IPtr<TServiceEnvoiEssai> Envoi{Creer<TServiceEnvoiEssai>()};
};

class EditeurParametresEmails : public FichePrincipaleEssai
{
protected:
  void SetUp() override
  {
    FichePrincipaleEssai::SetUp();
    FMessages = IPtr<TMessagesSimplesEssai>(Creer<TMessagesSimplesEssai>());
    // Registered after the base set-up and withdrawn before the base tear-down, so the message
    // double is active only while the main form's environment exists.
    FInscription = std::make_unique<TInscriptionMessagesSimplesEssai>(FMessages);
  }
  void TearDown() override
  {
    FInscription.reset();
    FichePrincipaleEssai::TearDown();
  }
  IPtr<TMessagesSimplesEssai> FMessages;
  std::unique_ptr<TInscriptionMessagesSimplesEssai> FInscription;
};

TEST_F(EditeurParametresEmails, OptionsServicesEtResultatDeLaFiche)
{
  // The four combinations of the two flags show that each one hides its own control and leaves the
  // other visible.
  const struct
  {
    uint8_t Options;
    bool Identite, Copie;
  } LCas[] = {{0, true, true},
              {OptionEditeurMasquerIdentiteConnectee, false, true},
              {OptionEditeurMasquerCopieEnvoyes, true, false},
              {OptionEditeurMasquerIdentiteConnectee | OptionEditeurMasquerCopieEnvoyes, false, false}};
  for (const auto& c : LCas) {
    SCOPED_TRACE(static_cast<int>(c.Options));
    // A new provider for each row, so the count of one question checked below concerns this row
    // alone.
    IPtr<TServicesEssai> LServices(Creer<TServicesEssai>());
    IPtr<TEditeurEssai> LEditeur(Creer<TEditeurEssai>(nullptr, Identite(), UtilisateurConnecte("Jeanne Martin", "j.martin@ecole.fr"),
                                                      AttenteConsoleDeTestInterface(), true,
                                                      IPtr<IFournisseurServicesMessagerieServeur>(LServices.get())));
    EXPECT_TRUE(LEditeur->EditionInteractive());
    // Copied out while the dialog is open and checked after Editer returns, so the test never
    // touches the dialog once Editer has finished with it.
    bool LIdentite = false, LCopie = false;
    std::string LTitre;
    LEditeur->Reponse = [&](TFicheParametresInternet& f) {
      LIdentite = f.rbUtiliserIdenteConnectee->GetVisible();
      LCopie = f.CBConserverUneCopie->GetVisible();
      LTitre = f.PuceParametresServeurSMTP->GetCaption();
      f.rbIdentitePersonnalisee->Click();
      f.EditName->SetText("Vie scolaire");
      return static_cast<int>(mrOk);
    };
    TypeParametresSmtp P = ParametresCompte("Secrétariat", "secretariat@ecole.fr");
    // P goes in as the current settings and comes out changed when the dialog is validated.
    EXPECT_TRUE(LEditeur->Editer(P, nullptr, c.Options, nullptr, nullptr));
    EXPECT_EQ(LIdentite, c.Identite);
    EXPECT_EQ(LCopie, c.Copie);
    // the server's sending service came from the provider
    EXPECT_EQ(LServices->Envoi->Questions, 1);
    EXPECT_EQ(LTitre, "Paramètres d'envoi : le serveur est configuré pour prendre en charge l'envoi");
    // The typed name replaces "Secrétariat", while the address, which the answer did not touch, is
    // kept.
    EXPECT_EQ(P.GetInfoExpediteur().NomEtAdresse, (TypeNomEtAdresseEMail{"Vie scolaire", "secretariat@ecole.fr"}));
  }
}

TEST_F(EditeurParametresEmails, FicheAnnuleeLaisseLesParametres)
{
  IPtr<TEditeurEssai> LEditeur(Creer<TEditeurEssai>(nullptr, Identite(), nullptr, AttenteConsoleDeTestInterface(), true, nullptr));
  LEditeur->Reponse = [](TFicheParametresInternet& f) {
    // The name is really changed in the dialog before cancelling; otherwise unchanged settings
    // would prove nothing.
    f.EditName->SetText("Autre nom");
    return static_cast<int>(mrCancel);
  };
  TypeParametresSmtp P = ParametresCompte("Secrétariat", "secretariat@ecole.fr");
  EXPECT_FALSE(LEditeur->Editer(P, nullptr, 0, nullptr, nullptr));
  EXPECT_EQ(P.GetInfoExpediteur().NomEtAdresse.Nom, "Secrétariat");
}

// ---- The check before a mail --------------------------------------------------------------------

// Answers each edit in turn: validated with those settings, or cancelled (none).
class TEditeurSequence : public TObjetInterfacable, public IEditeurParametresEMails
{
  VN_CLASSE(TEditeurSequence, TObjetInterfacable, IEditeurParametresEMails)
public:
  // Plays the next scripted answer. An entry with settings is copied into AParametres and gives
  // true; an empty entry gives false and leaves AParametres alone.
  bool Editer(TypeParametresSmtp& AParametres, const IPtr<IGestionnaireMethodeEnvoiEMail>&, uint8_t, TCustomTraceur*,
              const IPtr<IInterface>&) override
  {
    ++Appels;
    // An exhausted queue also counts as a cancel, so a caller that asks more often than scripted
    // is stopped, and the excess shows in Appels. The inner test avoids pop_front on an empty
    // deque, which is undefined.
    if (Reponses.empty() || !Reponses.front()) {
      if (!Reponses.empty())
        Reponses.pop_front();
      return false;
    }
    // Copied before pop_front, which destroys the element.
    AParametres = *Reponses.front();
    Reponses.pop_front();
    return true;
  }
  bool EditionInteractive() override { return true; }
  std::deque<std::optional<TypeParametresSmtp>> Reponses;
  int Appels = 0;
};

// A plain test without the fixture, so it prepares the windows and the message double itself.
TEST(UtilitaireMailSMTP, VerificationJusquaParametresCompletsOuAbandon)
{
  InitialiserFenetres(bfHeadless);
  IPtr<TMessagesSimplesEssai> LMessages(Creer<TMessagesSimplesEssai>());
  TInscriptionMessagesSimplesEssai LInscription(LMessages);
  TypeParametresSmtp LIncomplets = ParametresCompte("Secrétariat", "secretariat@ecole.fr");
  // Clearing the server name is enough to make otherwise complete settings unable to send.
  LIncomplets.ConfigSmtp.NomServeur.clear();
  // Still without a server name, but sent through the managed server: this must be accepted with
  // no message and no edit.
  TypeParametresSmtp LParServeur = LIncomplets;
  LParServeur.ComptesExpediteur.EnvoyerSurLeServeur = true;
  const TypeParametresSmtp LComplets = ParametresCompte("Secrétariat", "secretariat@ecole.fr");
  // The double records a message as its kind, a bar, then its text.
  const std::string LMessage = std::to_string(gmInformation) + "|Veuillez compléter vos paramètres de connexion au serveur de messagerie.";
  // Messages and Editions are the expected counts. In "complétés au second essai", the incomplete
  // settings bring message 1 and edit 1, which returns incomplete ones again; message 2 and edit 2
  // follow, the latter returns complete settings, and the result is true with 2 and 2.
  const struct
  {
    const char* Cas;
    TypeParametresSmtp Stockes;
    std::deque<std::optional<TypeParametresSmtp>> Reponses;
    bool Resultat;
    int Messages, Editions;
  } LCas[] = {
    {"par le serveur", LParServeur, {}, true, 0, 0},
    {"complets", LComplets, {}, true, 0, 0},
    {"complétés", LIncomplets, {LComplets}, true, 1, 1},
    {"complétés au second essai", LIncomplets, {LIncomplets, LComplets}, true, 2, 2},
    // the user said no: no second message
    {"abandon", LIncomplets, {std::nullopt}, false, 1, 1},
    {"abandon au second essai", LIncomplets, {LIncomplets, std::nullopt}, false, 2, 2},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Cas);
    LMessages->Textes.clear();
    // Store and editor are new for each row, so settings written by one row cannot satisfy the
    // next.
    IPtr<TStockageParametresInternetEssai> LStockage(Creer<TStockageParametresInternetEssai>());
    LStockage->Parametres = c.Stockes;
    IPtr<TEditeurSequence> LEditeur(Creer<TEditeurSequence>());
    LEditeur->Reponses = c.Reponses;
    LStockage->Editeur = IPtr<IEditeurParametresEMails>(LEditeur.get());
    EXPECT_EQ(TUtilitaireMailSMTP::VerificationParamSMTP(IPtr<IStockageParametresInternet>(LStockage.get())), c.Resultat);
    // Builds the expected list as the same message repeated: empty for 0, two equal entries for 2.
    // This checks the wording and the count together.
    EXPECT_EQ(LMessages->Textes, std::vector<std::string>(static_cast<size_t>(c.Messages), LMessage));
    EXPECT_EQ(LEditeur->Appels, c.Editions);
  }
  // without a store nothing can send
  EXPECT_FALSE(TUtilitaireMailSMTP::VerificationParamSMTP(nullptr));
}
}  // namespace
