#include "CommunProduits/Parametres/TypesPartagesConsole.h"

#include <gtest/gtest.h>

TEST(TypesPartagesConsoleTest, MotDeSecuriteClientServeur)
{
  uint32_t LMot = 0;
  DefinirInterdiction(LMot, ParametreSecurite_AdresseServeurHttp, ParametreSecurite_AdresseServeur, true);
  DefinirInterdiction(LMot, ParametreSecurite_AdresseClient, ParametreSecurite_AdresseRelais, true);
  EXPECT_EQ(LMot, 33u);
  EXPECT_TRUE(EstInterdit(LMot, ParametreSecurite_AdresseServeurHttp, ParametreSecurite_AdresseControlee));
  // A pair the word cannot ban: never banned, and setting it changes nothing.
  DefinirInterdiction(LMot, ParametreSecurite_AdresseRelais, ParametreSecurite_AdresseClient, true);
  EXPECT_EQ(LMot, 33u);
  EXPECT_FALSE(EstInterdit(0xFFFFFFFFu, ParametreSecurite_AdresseServeur, ParametreSecurite_AdresseRelais));
  DefinirInterdiction(LMot, ParametreSecurite_AdresseClient, ParametreSecurite_AdresseRelais, false);
  EXPECT_EQ(LMot, 1u);
  struct
  {
    TypeParametreSecuriteClientServeur Connectant, Cible;
    uint32_t Bit;
  } const CCas[] = {
    {ParametreSecurite_AdresseRelais, ParametreSecurite_AdresseServeur, 2},
    {ParametreSecurite_AdresseServiceWeb, ParametreSecurite_AdresseInterdite, 4},
    {ParametreSecurite_AdresseClient, ParametreSecurite_AdressePrivilegiee, 8},
    {ParametreSecurite_AdresseClientEchangeData, ParametreSecurite_AdresseServeur, 128},
    {ParametreSecurite_AdresseClient, ParametreSecurite_AdresseServeurHttp, 16},
    {ParametreSecurite_AdresseClient, ParametreSecurite_AdresseServiceWeb, 64},
    {ParametreSecurite_AdresseClient, ParametreSecurite_AdresseClientEchangeData, 256},
  };
  for (const auto& C : CCas)
    EXPECT_EQ(MasqueInterdiction(C.Connectant, C.Cible), C.Bit);
}

TEST(TypesPartagesConsoleTest, FichiersDeSauvegarde)
{
  EXPECT_EQ(FormeFichierSauvegarde("BASE.SAUVS"), 2);
  EXPECT_EQ(FormeFichierSauvegarde("base.sauv.zip"), 1);
  EXPECT_EQ(FormeFichierSauvegarde("base.txt"), 0);
  EXPECT_EQ(FormeFichierSauvegarde("base.arch"), 0);
  EXPECT_EQ(FormeFichierSauvegarde("base.hklts"), 2);
  EXPECT_EQ(FormeFichierSauvegarde("base.HBVN"), 1);
  EXPECT_TRUE(EstExtensionArchiveChiffree(".ZIPS"));
  EXPECT_FALSE(EstExtensionArchiveChiffree(".zip"));
  EXPECT_TRUE(EstExtensionArchive(".hdocjointetablissement"));
  EXPECT_EQ(AjouterSuffixeDuplication("base.2024.bvn"), "base.2024_dupl.bvn");
  EXPECT_EQ(AjouterSuffixeDuplication("base"), "base_dupl");
  EXPECT_EQ(FiltreArchivesChiffrees(true), "chiffrée (*.archs) ...");
  EXPECT_EQ(FiltreArchivesChiffrees(false), "chiffrée (*.archs, *.sauvs) ...");
}

TEST(TypesPartagesConsoleTest, ListesEtTextes)
{
  EXPECT_EQ(DecouperListeSansDoublons(" a ; ;b; a "), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(DecouperListeSansDoublons("").empty());
  EXPECT_EQ(JoindreListe({}), "");
  EXPECT_EQ(JoindreListe({"a", "b"}), "a;b");
  EXPECT_EQ(MessageErreurExportENT(EEE_OK), "");
  EXPECT_EQ(MessageErreurExportENT(EEE_ErreurInterneXml, "d"), "Erreur interne: problème XML\r\nd");
  EXPECT_EQ(LibelleModeDeLogin(TypeModeDeLogin(7)), "???");
  EXPECT_EQ(NomDelegationAuthentification(daWsFed), "Ws-Federation");
  EXPECT_EQ(NomDelegationAuthentification(daAucune), "");
}

TEST(TypesPartagesConsoleTest, NumerosDeTicket)
{
  std::string LMessage;
  for (const char* LValide : {"12-A3", "#5", "42", "  42 "})
    EXPECT_TRUE(ValiderNumeroTicket(LValide, "", true, LMessage)) << LValide;
  EXPECT_TRUE(ValiderNumeroTicket(" ", "", false, LMessage));
  EXPECT_TRUE(LMessage.empty());
  for (const char* LInvalide : {"0-A3", "12-B3", "#", "1 2"})
    EXPECT_FALSE(ValiderNumeroTicket(LInvalide, "", true, LMessage)) << LInvalide;
  EXPECT_FALSE(ValiderNumeroTicket("", "", true, LMessage));
  EXPECT_EQ(LMessage, "Le format du numéro de ticket est incorrect (exemple : 16335-A564 ou #12356 ou 12356).");
  ValiderNumeroTicket("", "000123", true, LMessage);
  EXPECT_NE(LMessage.find("exemple : 123-A564"), std::string::npos);
  ValiderNumeroTicket("", "12a", true, LMessage);
  EXPECT_NE(LMessage.find("exemple : 16335-A564"), std::string::npos);
}

TEST(TypesPartagesConsoleTest, ColonneApplication)
{
  IPtr<IGestionColonneApplication> LColonne(Creer<TGestionColonneApplicationHLV>());
  LColonne->Initialiser();
  EXPECT_EQ(LColonne->NomImage(3, GAI_Relais), "IconeRelaisBV");
  EXPECT_EQ(LColonne->NomImage(11, GAI_Client), "IconeClientBVJnv");
  EXPECT_EQ(LColonne->NomImage(11, GAI_Relais), "");
  EXPECT_TRUE(LColonne->EstDisponible());
}

TEST(TypesPartagesConsoleTest, LibelleEtatConnexion)
{
  const char* const CAttendus[] = {"Connecté en modification", "Connecté en modification", "Connecté en consultation", "", "", "",
                                   "Connexion en cours",       "Connexion en cours",       "Connexion en cours",       ""};
  for (int i = AutoriseModif; i <= DemandeAutomatique; ++i)
    EXPECT_EQ(LibelleEtatConnexion(static_cast<TypeStatutConnexion>(i)), CAttendus[i]) << i;
  EXPECT_EQ(LibelleEtatConnexion(static_cast<TypeStatutConnexion>(10)), "");
}
