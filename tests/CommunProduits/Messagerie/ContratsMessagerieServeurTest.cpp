/*
 * Checks the messaging service contracts by what a call encodes and decodes: service identities,
 * method numbers, parameter bytes and replies. A call on a service obtained from Appels leaves its
 * method number and parameters in the recorder, and a reply placed there beforehand is what the
 * call decodes. Each check therefore reads the recorder right after its call. The last test feeds
 * recorded parameters into a real receiver to cover the round trip.
 */
#include "CommunProduits/Messagerie/ContratsMessagerieServeur.h"

#include <gtest/gtest.h>

#include "CommunProduits/Serialisation/Erreur.h"
#include "tests/CommunProduits/Parametres/AppelsEnregistres.h"

namespace
{
// Receiving end of the callback: it keeps only the latest result and trace, for a test to inspect
// what came out of the decoding.
class TFinEnvoiEssai : public TObjetInterfacable, public ICallbackEMail
{
  VN_CLASSE(TFinEnvoiEssai, TObjetInterfacable, ICallbackEMail)
public:
  TFinEnvoiEssai() : TObjetInterfacable(true) {}
  void SurFinEnvoi(const IPtr<IResultat>& AResultat, const std::string& ATrace) override
  {
    Resultat = AResultat;
    Trace = ATrace;
  }
  IPtr<IResultat> Resultat;
  std::string Trace;
};

class ContratsMessagerieServeurTest : public ::testing::Test
{
protected:
  void SetUp() override { DeclarerServicesContratsMessagerieServeur(); }
  TAppelsEnregistres Appels;
  TInvocateurEnregistreur& Invocateur() { return *Appels.Invocateur; }
};
}  // namespace

// The servers number the methods in declaration order; the callback is the servers' own contract.
TEST_F(ContratsMessagerieServeurTest, IdentitesEtNumerotation)
{
  EXPECT_EQ(ICallbackEMail::IID, TGUID::Depuis("{149053CA-C0B6-4DBD-970D-5B08CA2F3704}"));
  // Order matters as much as the names, since position gives the number. Numbering starts at 3, so
  // SetListeDomainesAutorises, twelfth in its list, is called as 3 + 11 = 14.
  struct
  {
    IPtr<IInfoServiceInvocable> Info;
    std::vector<std::string> Noms;
  } const CCas[] = {
    {DecrireService<ICallbackEMail>(), {"SurFinEnvoi"}},
    {DecrireService<IServiceConfigurationSMTPServeur>(),
     {"SetConfiguration",
      "GetConfiguration",
      "SetEnvoiServeurPossible",
      "GetEnvoiServeurPossible",
      "SetEnvoiServeurParApi",
      "GetActivationEnvoiNotifications",
      "SetActivationEnvoiNotifications",
      "GetInfosEnvoiMailServeur",
      "SetNomExpediteurEnvoiMailServeur",
      "SetAdresseExpediteurApiEnvoiMailServeur",
      "SetAdresseExpediteurSmtpEnvoiMailServeur",
      "SetListeDomainesAutorises",
      "SetDesactivationProtectionDomainesNonAutorises",
      "Tester",
      "GetAdressesIncorrectes",
      "SetEmplacementArchivesBEE",
      "GetEmplacementArchivesBEE",
      "SetEmplacementMonofichierPrecedent",
      "GetEmplacementMonofichierPrecedent",
      "LaBEEEstVide",
      "InitialiserBEE"}},
    {DecrireService<IServiceProfilsMessagerie>(), {"RecupererListe", "AjouterProfil", "ModifierProfil", "SupprimerProfil"}},
    {DecrireService<IServiceEnvoiMailServeur>(), {"GetInfosEnvoiMailServeur", "PermetEnvoi", "GetJournal"}},
  };
  for (const auto& C : CCas)
    EXPECT_EQ(NomsMethodes(C.Info), C.Noms) << C.Info->GetNomService();
}

TEST_F(ContratsMessagerieServeurTest, ExpediteurEtDomainesDuServeur)
{
  IPtr<IServiceConfigurationSMTPServeur> LService = Appels.Service<IServiceConfigurationSMTPServeur>();
  LService->SetListeDomainesAutorises("a.fr;b.fr");
  EXPECT_EQ(Invocateur().Indice, 14);
  // A string travels as a four-byte length, low byte first, then its characters: 09000000
  // announces the 9 bytes of a.fr;b.fr.
  EXPECT_EQ(Hexa(Invocateur().Parametres), "09000000612E66723B622E6672");

  // The record field by field, in declaration order.
  Invocateur().Reponse = OctetsDeHexa("01"
                                      "00"
                                      "0100000078"
                                      "00000000"
                                      "0300000061407A"
                                      "010000007A"
                                      "04000000612E6672"
                                      "01");
  // In the reply above, 01 and 00 give the two API flags, 0100000078 is the one-character name x,
  // and 00000000 is an empty string, which still takes its four length bytes.
  TypeInfosEnvoiMailServeur LInfos = LService->GetInfosEnvoiMailServeur();
  EXPECT_EQ(Invocateur().Indice, 10);
  EXPECT_TRUE(LInfos.EnvoiMailParApiPossible);
  EXPECT_FALSE(LInfos.EnvoiMailParApi);
  EXPECT_EQ(LInfos.NomExpediteurServeur, "x");
  EXPECT_EQ(LInfos.AdresseExpediteurServeurApi, "");
  EXPECT_EQ(LInfos.AdresseExpediteurServeurSmtp, "a@z");
  EXPECT_EQ(LInfos.DomaineServeurSmtp, "z");
  EXPECT_EQ(LInfos.ListeDomainesAutorises, "a.fr");
  EXPECT_TRUE(LInfos.DesactivationProtectionDomaineNonAutorise);

  IPtr<IServiceProfilsMessagerie> LProfils = Appels.Service<IServiceProfilsMessagerie>();
  LProfils->SupprimerProfil("p1");
  EXPECT_EQ(Invocateur().Indice, 6);
  EXPECT_EQ(Hexa(Invocateur().Parametres), "020000007031");

  IPtr<IServiceEnvoiMailServeur> LEnvoi = Appels.Service<IServiceEnvoiMailServeur>();
  // The reply must be in place before the call, because PermetEnvoi decodes its return value from
  // it; the byte 1 reads as true.
  Invocateur().Reponse = {1};
  EXPECT_TRUE(LEnvoi->PermetEnvoi());
  EXPECT_EQ(Invocateur().Indice, 4);
}

// The end of a test send crosses with its result as an object: an error stays an error, with its
// message.
TEST_F(ContratsMessagerieServeurTest, LaFinDEnvoiPorteSonResultat)
{
  Appels.Service<ICallbackEMail>()->SurFinEnvoi(IPtr<IErreur>(Creer<TErreur>("Aucun e-mail n'est envoyé.")), "220 prêt");
  EXPECT_EQ(Invocateur().Indice, 3);
  IPtr<TFinEnvoiEssai> LFin(Creer<TFinEnvoiEssai>());
  // Index 3 designates SurFinEnvoi; the bytes recorded by the call above are decoded again and
  // handed to LFin.
  ExecuterSur<ICallbackEMail>(LFin.get(), 3, Invocateur().Parametres);
  // An ASSERT, because the next lines dereference the result and the test must stop here if none
  // arrived.
  ASSERT_TRUE(LFin->Resultat);
  EXPECT_TRUE(LFin->Resultat->EstErreur());
  EXPECT_EQ(LFin->Resultat->GetMessage(), "Aucun e-mail n'est envoyé.");
  EXPECT_EQ(LFin->Trace, "220 prêt");
}
