/*
 * Checks the store that sits between the mail settings and the strategies that keep them: its
 * options, its revision number, its default strategies, its checks before a sending method is
 * created and its notification. Most tests plug strategies in memory into the store, all working
 * on the fixture's FReglages, so a test can change the settings behind the store's back or count
 * the writes that reach them. The others let the store choose its strategy by kind and look at the
 * registry or the settings file.
 */
#include "CommunProduits/Messagerie/StockageParametresInternet.h"

#include <gtest/gtest.h>

#include "ActualisationJetonsOAuthEssais.h"
#include "StockageMessagerieEssais.h"

using namespace essais_jetons;

namespace
{
class TNotificationEssai : public TObjetInterfacable, public INotificationComptesExpediteur
{
  VN_CLASSE(TNotificationEssai, TObjetInterfacable, INotificationComptesExpediteur)
public:
  void ComptesExpediteurModifies() override { ++Appels; }
  int Appels = 0;
};

// Creates nothing: it notes the server name of the settings it receives, which shows whether
// GetParametresEmail got as far as asking for a sending method, and with which settings.
class TGestionnaireEssai : public TObjetInterfacable, public IGestionnaireMethodeEnvoiEMail
{
  VN_CLASSE(TGestionnaireEssai, TObjetInterfacable, IGestionnaireMethodeEnvoiEMail)
public:
  IPtr<IMethodeEnvoiEMail> CreerMethodeEnvoiEMail(const TypeParametresSmtp& AParametres) override
  {
    Serveurs.push_back(AParametres.ConfigSmtp.NomServeur);
    return nullptr;
  }
  IPtr<IConvertisseurEMail> CreerConvertisseurEMail(const TypeParametresSmtp&) override { return nullptr; }
  IPtr<IProtectionEnvoi> CreerProtectionEnvoi(const TypeParametresSmtp&) override { return nullptr; }
  void AjouterConstructeur(const IPtr<IConstructeurMethodeEnvoiEMail>&) override {}
  std::vector<std::string> Serveurs;
};

// The smallest settings that name a server and are confirmed; the remaining values are filled in
// last, from the defaults.
TypeConfigSmtp ConfigComplete()
{
  TypeConfigSmtp LConfig = ConfigSmtpParDefaut;
  LConfig.NomServeur = "smtp.ecole.fr";
  LConfig.Confirmes = true;
  LConfig.CompleterValeursParDefaut();
  return LConfig;
}

class StockageParametresInternet : public TestStockageMessagerie
{
protected:
  // Leaves the strategies to the store, which picks them from AGenre, so these tests touch the
  // registry or the file of the temporary folder.
  IPtr<TStockageParametresInternet> Stockage(uint8_t AGenre, uint8_t AOptions)
  {
    return IPtr<TStockageParametresInternet>(
      Creer<TStockageParametresInternet>(AGenre, AOptions, FInfo, FDossiers, nullptr, nullptr, nullptr, nullptr));
  }
  // Both strategies share FReglages, a member of the fixture, so it outlives the stores made in a
  // test body and several stores see the same settings.
  IPtr<TStockageParametresInternet> StockageMemoire(uint8_t AOptions)
  {
    IPtr<TStockageParametresInternet> LStockage = Stockage(2, AOptions);
    LStockage->SetStrategieConfigSmtp(IPtr<IStrategieConfigSmtp>(Creer<TStrategieConfigMemoire>(FReglages)));
    LStockage->SetStrategieComptesExpediteur(IPtr<IStrategieComptesExpediteur>(Creer<TStrategieComptesMemoire>(FReglages)));
    return LStockage;
  }
  // The flag exists at two levels, on the account and on the whole set. Both are raised here, so a
  // test can tell which of them the store changes.
  void CompteEnvoyantParLeServeur()
  {
    TypeInfoExpediteurSmtp LCompte = InfoExpediteurSmtpParDefaut;
    LCompte.NomEtAdresse = TypeNomEtAdresseEMail::Create("Moi", "moi@ecole.fr");
    LCompte.EnvoyerSurLeServeur = true;
    LCompte.Confirmes = true;
    FReglages.Comptes = ComptesExpediteurParDefaut;
    FReglages.Comptes.AjouterInfoExpediteur(LCompte);
    FReglages.Comptes.EnvoyerSurLeServeur = true;
  }
  TReglagesMemoire FReglages;
};
}  // namespace

// The option clears the flag of the whole set in what is read, but the account itself keeps its
// own. The last line reads the same settings without the option and finds the flag still raised,
// so it is the option that hides it.
TEST_F(StockageParametresInternet, Option4EnvoiDepuisLePoste)
{
  CompteEnvoyantParLeServeur();
  IPtr<TStockageParametresInternet> LStockage = StockageMemoire(OptionStockageEnvoiDepuisLePoste);
  EXPECT_FALSE(LStockage->LireComptesExpediteur().EnvoyerSurLeServeur);
  EXPECT_FALSE(LStockage->LireParametresSmtp().ComptesExpediteur.EnvoyerSurLeServeur);
  EXPECT_TRUE(LStockage->GetInfoExpediteur().EnvoyerSurLeServeur);
  EXPECT_TRUE(StockageMemoire(0)->LireComptesExpediteur().EnvoyerSurLeServeur);
}

// The revision tells users of the store that the settings differ from the last ones seen. Through
// this test it goes 0, then 1 at the first read of new settings, stays at 1 for equal settings and
// for a change of confirmation alone, then 2 for another server and 3 for the port changed from
// outside.
TEST_F(StockageParametresInternet, Revision)
{
  IPtr<TStockageParametresInternet> LStockage = StockageMemoire(0);
  EXPECT_EQ(LStockage->GetRevisionConfigSmtp(), 0);
  FReglages.Config = ConfigComplete();
  (void)LStockage->LireConfigSmtp();
  EXPECT_EQ(LStockage->GetRevisionConfigSmtp(), 1);
  struct TCas
  {
    const char* Nom;
    std::function<void(TypeConfigSmtp&)> Changement;
    int32_t Ajout;
  };
  const TCas LCas[] = {
    {"égaux", [](TypeConfigSmtp&) {}, 0},
    {"confirmation seule", [](TypeConfigSmtp& A) { A.Confirmes = !A.Confirmes; }, 0},
    {"autre serveur", [](TypeConfigSmtp& A) { A.NomServeur = "smtp.autre.fr"; }, 1},
  };
  for (const TCas& LUnCas : LCas) {
    TypeConfigSmtp LConfig = FReglages.Config;
    LUnCas.Changement(LConfig);
    // Taken again at each turn, since the revision keeps growing from one case to the next and
    // only the difference matters.
    int32_t LAvant = LStockage->GetRevisionConfigSmtp();
    LStockage->EcrireConfigSmtp(LConfig);
    EXPECT_EQ(LStockage->GetRevisionConfigSmtp(), LAvant + LUnCas.Ajout) << LUnCas.Nom;
  }
  // another program changed the settings: the next read sees a new revision
  FReglages.Config.PortTcpServeur = 25;
  int32_t LAvant = LStockage->GetRevisionConfigSmtp();
  (void)LStockage->LireConfigSmtp();
  EXPECT_EQ(LStockage->GetRevisionConfigSmtp(), LAvant + 1);
}

// Passing null does not leave the store without a strategy if its kind has a default one. The
// write counter of FReglages is the witness: it must stay at 1 while the later writes land
// elsewhere.
TEST_F(StockageParametresInternet, StrategieNulleRetablitCelleParDefaut)
{
  // the registry store writes under the user's key once its strategy comes back
  IPtr<TStockageParametresInternet> LRegistre = Stockage(GenreStockageRegistre, 0);
  LRegistre->SetStrategieConfigSmtp(IPtr<IStrategieConfigSmtp>(Creer<TStrategieConfigMemoire>(FReglages)));
  LRegistre->EcrireConfigSmtp(ConfigComplete());
  EXPECT_EQ(FReglages.EcrituresConfig, 1);
  LRegistre->SetStrategieConfigSmtp(nullptr);
  LRegistre->EcrireConfigSmtp(ConfigComplete());
  EXPECT_EQ(FReglages.EcrituresConfig, 1);
  TClefRegistre LClef;
  // The key exists only if the second write went to the registry, as the first one went to memory.
  EXPECT_EQ(TClefRegistre::Ouvrir(HKEY_CURRENT_USER, ClefParametresSmtp, false, LClef), ERROR_SUCCESS);
  EXPECT_TRUE(LRegistre->LireConfigSmtp().Confirmes);

  // a store of no kind has none: it reads the defaults and writes nothing
  IPtr<TStockageParametresInternet> LAucun = StockageMemoire(0);
  LAucun->SetStrategieConfigSmtp(nullptr);
  LAucun->SetStrategieComptesExpediteur(nullptr);
  LAucun->EcrireConfigSmtp(ConfigComplete());
  EXPECT_EQ(FReglages.EcrituresConfig, 1);
  EXPECT_EQ(LAucun->LireConfigSmtp().NomServeur, "");
  EXPECT_TRUE(LAucun->LireComptesExpediteur().InfoExpediteurs.empty());

  // the settings file by default
  IPtr<TStockageParametresInternet> LFichier = Stockage(GenreStockageFichierParametres, 0);
  LFichier->EcrireConfigSmtp(ConfigComplete());
  EXPECT_TRUE(std::filesystem::exists(FichierConfig()));
}

// Goes through the checks in the order they stop the caller: incomplete settings, then OAuth
// tokens to renew, and only then the creation of the sending method.
TEST_F(StockageParametresInternet, ParametresEmail)
{
  IPtr<TStockageParametresInternet> LStockage = StockageMemoire(OptionStockageEnvoiDepuisLePoste);
  IPtr<TGestionnaireEssai> LGestionnaire(Creer<TGestionnaireEssai>());
  // Both pointers designate the same object, so the names it records can be read through
  // LGestionnaire.
  LStockage->SetGestionnaireMethodeEnvoiEMail(IPtr<IGestionnaireMethodeEnvoiEMail>(LGestionnaire.get()));
  // no account in use: incomplete, a silent abort
  try {
    (void)LStockage->GetParametresEmail();
    ADD_FAILURE();
  } catch (const EAbort& E) {
    EXPECT_EQ(E.Message, "Les paramètres d'envoi des e-mails sont incomplets.");
  }
  CompteEnvoyantParLeServeur();
  FReglages.Config = ConfigComplete();
  FReglages.Config.AvecAuthentification = true;
  FReglages.Config.GenreAuthentification = gasOAuth;
  FReglages.Config.Identifiant.AffecterValeur("moi");
  FReglages.Config.ConfigOAuth.IdClient.AffecterValeur("client");
  FReglages.Config.ConfigOAuth.PointTermAutorisation = "https://auth/a";
  FReglages.Config.ConfigOAuth.PointTermJeton = "https://auth/j";
  FReglages.Config.ConfigOAuth.Etendue = "smtp";
  FReglages.Config.ConfigOAuth.AvecJetons = true;
  FReglages.Config.ConfigOAuth.JetonAcces.AffecterValeur("a");
  FReglages.Config.ConfigOAuth.JetonActualisation.AffecterValeur("r");
  try {
    (void)LStockage->GetParametresEmail();
    ADD_FAILURE();
  } catch (const EAbort&) {
    // EAbort is the sign of incomplete settings, so it is caught apart: here only the tokens may
    // be at fault, and that is reported by an ordinary exception with a message to show.
    ADD_FAILURE() << "complete settings";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Les jetons OAuth pour l'envoi des e-mails doivent d'abord être actualisés.");
  }
  // Neither of the two refusals may have reached the manager.
  EXPECT_TRUE(LGestionnaire->Serveurs.empty());
  // One hour ahead, 3600000 ms on the same clock as TickCountMs. The tokens themselves do not
  // change; the expiry alone decides that they can be used.
  FReglages.Config.ConfigOAuth.ExpirationJetonAcces = TickCountMs() + 3600000;
  (void)LStockage->GetParametresEmail();
  EXPECT_EQ(LGestionnaire->Serveurs, std::vector<std::string>{"smtp.ecole.fr"});
}

// Only a write of the accounts by themselves notifies. EcrireParametresSmtp also carries accounts,
// yet the counter stays at 0 after it.
TEST_F(StockageParametresInternet, NotificationDesComptes)
{
  IPtr<TStockageParametresInternet> LStockage = StockageMemoire(0);
  IPtr<TNotificationEssai> LNotification(Creer<TNotificationEssai>());
  LStockage->SetNotificationComptesExpediteur(IPtr<IInterface>(static_cast<INotificationComptesExpediteur*>(LNotification.get())));
  LStockage->EcrireParametresSmtp(ParametresSmtpParDefaut);
  EXPECT_EQ(LNotification->Appels, 0);
  LStockage->EcrireComptesExpediteur(ComptesExpediteurParDefaut);
  EXPECT_EQ(LNotification->Appels, 1);
  EXPECT_EQ(LStockage->GetOptions(), 0);
}
