/*
 * Pins down the wire format of the service contracts: the number of each method and the exact
 * bytes of its parameters and answers. A test obtains a proxy, prepares the answer's bytes in the
 * shared recorder, calls a method, then compares the recorded index and parameters and the decoded
 * values. Numbers are little-endian, strings and dynamic arrays start with a 32-bit count, and the
 * outs of an answer come from the last to the first, before the result. The notification test goes
 * the other way and feeds bytes to a local implementation. The contracts must be declared before a
 * proxy or a description is requested, which the fixture does.
 */
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"

#include <gtest/gtest.h>

#include "tests/CommunProduits/Parametres/AppelsEnregistres.h"

namespace
{
// The contracts are declared before each test body, so the declaration has to bear being repeated
// in one process. The recorder is new for each test, but within a test it keeps only the latest
// call: check the index and parameters before calling again.
class ContratsServeursAdministresTest : public ::testing::Test
{
protected:
  void SetUp() override { DeclarerServicesContratsServeursAdministres(); }
  TAppelsEnregistres Appels;
  TInvocateurEnregistreur& Invocateur() { return *Appels.Invocateur; }
};

// Returns the first parameter with exactly this name, or nullptr when there is none. The result
// points into the method's description, so the caller has to hold that description while using it.
const TInfoParametreServiceInvocable* ParametreNomme(TInfoMethodeServiceInvocable* AMethode, const std::string& ANom)
{
  for (int32_t i = 0; i < AMethode->GetNombreParametres(); ++i)
    if (AMethode->GetParametre(i).Nom == ANom)
      return &AMethode->GetParametre(i);
  return nullptr;
}
}  // namespace

// The servers number the methods in declaration order, inherited ones first.
TEST_F(ContratsServeursAdministresTest, NumerotationDesMethodes)
{
  // These seven methods belong to the parent contract and also open the derived one. With
  // IInterface's three in front they take the numbers 3 to 9 in both.
  const std::vector<std::string> CFichiersCP = {
    "ExisteRepertoireOuFichier", "SupprimerFichier",          "DateHeureDerniereModifFichier", "TailleFichier", "NomExecutable",
    "NomCompletBaseEnMemoire",   "ChangerDeSnapshotEnService"};
  // The derived contract's own methods follow the inherited ones, so ChangerBaseServeurEnService
  // gets 3 + 7 = 10. A method added to the parent would shift all five of them.
  std::vector<std::string> LFichiers = CFichiersCP;
  for (const char* N : {"ChangerBaseServeurEnService", "CreerEtChargerBaseVideServeurEnService", "CarteIdentiteBaseEnMemoire",
                        "FichiersAnnexesArchivesPertinentsBaseEnMemoire", "ArchiverManuellement"})
    LFichiers.push_back(N);
  // The position in a list plus 3 is the number sent on the wire: SeLoguer, at position 4, is
  // method 7. Inserting, removing or moving a method renumbers those after it and breaks the
  // dialogue with a server built on the old order, so a change in a list here is a change of
  // protocol.
  struct
  {
    IPtr<IInfoServiceInvocable> Info;
    std::vector<std::string> Noms;
  } const CCas[] = {
    {DecrireService<IServiceASAuthentification>(),
     {"AuthentificationNecessaire", "InitialiserLogin", "IdentifierUtilisateur", "AuthentifierUtilisateur", "SeLoguer",
      "GetModeDeverrouillageSpecialHebergement", "BaseUtilisateursPrete"}},
    {DecrireService<IServiceASAuthentificationAsync>(), {"SeDeloguer"}},
    {DecrireService<IServiceASGestionUtilisateurs>(), {"RecupererOptionsGenerationMotDePasse", "CreerPremierSuperAdministrateur"}},
    {DecrireService<IServiceASConfCommunication>(),
     {"GetInfos", "SetActiverUDP", "SetPortUDP", "SetAdresseGroupeMulticast", "SetPortTCP", "SetIPv6", "SetAdresseEcoute"}},
    {DecrireService<IServiceASPublicationData>(), {"GetEstPublie", "Publier", "Depublier"}},
    {DecrireService<IServiceInfosFichiersServeurCP>(), CFichiersCP},
    {DecrireService<IServiceInfosFichiersServeur>(), LFichiers},
    {DecrireService<IServiceRechercheSauvegardeArchivage>(), {"GetListeBases", "GetInfosBase"}},
    {DecrireService<INotifMiseAJourFichier>(), {"SurReponse", "SurErreur"}},
    {DecrireService<IServiceASFichierBase>(),
     {"GetInfos", "ChargerBase", "FermerBase", "EnregistrerBase", "EnregistrerBaseSous", "CreerCopieDeLaBase",
      "SetMaxDernieresBasesOuvertesVisibles", "DechiffrerArchiveBase"}},
    {DecrireService<IServiceASFichierBaseHalvec>(),
     {"CreerBaseVide", "FabriquerArchiveBase", "DecompacterArchiveBase", "GetNomEtablissement", "GetRneEtablissement",
      "GetInfosAProposBase", "ModifierCommentaireBase", "GetDonneesQuantitativesBaseHlv", "FabriquerArchiveBaseLocale"}},
    {DecrireService<IServiceASArchivageEtSauvegarde>(),
     {"GetInfos", "VerifierRepertoireArchivage", "VerifierRepertoireSauvegarde", "RepertoireArchivageOK", "RepertoireSauvegardeOK",
      "Initialiser", "InitialiserArchivage", "InitialiserSauvegarde", "ModifierParametresArchivage", "ModifierParametresSauvegarde",
      "SauvegarderManuellement", "ArchiverManuellement", "LancerArchivageSpecial"}},
    {DecrireService<IServiceASGestionHebergement>(), {"GenererFichiers"}},
    {DecrireService<IServiceASParametresTacheAuto>(),
     {"LireInfosBasePourExportAuto", "LireDeclencheurAuto", "ModifierDeclencheurAuto", "LireInfosEtablissementBaseNumero",
      "ModifierInfosEtablissementBaseNumero", "LireInfoExportCasIdProduit", "ModifierInfoExportCasIdProduit", "GetParametresLectureAutoKlt",
      "ModifierParametresLectureAutoKlt", "LireListeNumeroEtablissementsBase", "RechercherSocleENTActif", "RechercherAutresPartenaires",
      "LireInformationSoclePourEtablissements", "ActivationExportPossible", "EstUneBaseClient"}},
    {DecrireService<IServiceASConfigMaj>(),
     {"GetInformations", "SetParam", "SetMeilleureVersion", "ChercherDerniereVersionEx", "VersionDisponible", "TelechargerVersion",
      "NombreAutresClientsDeMemeExecutable", "InstallerVersion", "ServiceTelechargementAccessible", "DroitDEcrireDans", "GetJournal",
      "ArretPossiblePourDemandeMaj", "Demarrer", "AttendreConnexionServiceMaj", "MajProgrammee"}},
    {DecrireService<IServiceFournisseurJournalEvenements>(), {"GetJournal", "GetExtractionJournal", "GetJournalServeurAnnexe"}},
    {DecrireService<IServiceSystemeFichiersADistance>(),
     {"EnregistrementCible", "GetInfosServeur", "GetPartageMemorises", "TestAccesChemin", "GetRepertoiresFils", "GetRepertoiresEtFichiers",
      "CreerDossier", "RenommerDossier", "EditerPartage", "RecupererContenuFichier", "EnregistrerContenuFichier"}},
    {DecrireService<ICallbackInfoServeur>(), {"Invoke"}},
    {DecrireService<ICallbackListeRepertoiresEtFichiers>(), {"Invoke"}},
    {DecrireService<ICallbackStatutOperation>(), {"SignalerSucces", "SignalerEchec", "SignalerCodeEchec"}},
    {DecrireService<IAbonneListeServeursAdministresADistance>(),
     {"SurAjoutServeurAdministreADistance", "SurModificationServeurAdministreADistance", "SurSuppressionServeurAdministreADistance"}},
  };
  // The names are compared as whole lists, so an extra method at the end fails as well. The
  // service name in the message tells which row is wrong.
  for (const auto& C : CCas)
    EXPECT_EQ(NomsMethodes(C.Info), C.Noms) << C.Info->GetNomService();
}

TEST_F(ContratsServeursAdministresTest, RechercheDesSauvegardes)
{
  IPtr<IServiceRechercheSauvegardeArchivage> LService = Appels.Service<IServiceRechercheSauvegardeArchivage>();
  // The out string comes first, as its count 1 and the letter x, then the Boolean result in the
  // last byte.
  Invocateur().Reponse = {0x01, 0x00, 0x00, 0x00, 'x', 0x01};
  std::string LCarte;
  EXPECT_TRUE(LService->GetInfosBase("b.sauv", "b", LCarte));
  EXPECT_EQ(LCarte, "x");
  EXPECT_EQ(Invocateur().Guid, IServiceRechercheSauvegardeArchivage::IID);
  EXPECT_EQ(Invocateur().Indice, 4);
  // Two counted UTF-8 strings; the out identity card travels only in the answer.
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "06000000622E73617576"
            "01000000"
            "62");

  // The answer below reads as follows: one date, whose eight bytes are the double 2.0; one index,
  // 0; one name of length 1, f. Each array starts with its count, unlike the open arrays of the
  // request.
  std::vector<std::string> LNoms;
  std::vector<int32_t> LIndex;
  std::vector<double> LDates;
  // The out arrays come back from the last to the first; one file found: "f", mask 0, date 2.0.
  Invocateur().Reponse = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 'f'};
  LService->GetListeBases({"C:\\*.sauv"}, {true}, LNoms, LIndex, LDates);
  // The three out arrays leave no trace in the request. Both inputs hold one element, so each
  // starts with the highest index 0, which must not be taken for an empty array; an empty one
  // sends -1.
  EXPECT_EQ(Invocateur().Indice, 3);
  // Open arrays: the highest index, then the elements.
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "00000000"
            "09000000433A5C2A2E73617576"
            "00000000"
            "01");
  // The three arrays are parallel: position 0 gives the name, the mask and the date of the same
  // file.
  EXPECT_EQ(LNoms, (std::vector<std::string>{"f"}));
  EXPECT_EQ(LIndex, (std::vector<int32_t>{0}));
  EXPECT_EQ(LDates, (std::vector<double>{2.0}));
}

TEST_F(ContratsServeursAdministresTest, Authentification)
{
  IPtr<IServiceASAuthentification> LService = Appels.Service<IServiceASAuthentification>();
  // The out opaque data first, then the result.
  Invocateur().Reponse = OctetsDeHexa("02000000ABCD"
                                      "00000000");
  // Filled from the answer only: the request holds nothing but the Boolean's byte. The four zero
  // bytes after the opaque data are the count of an empty result.
  std::vector<uint8_t> LOpaques;
  EXPECT_TRUE(LService->AuthentificationNecessaire(true, LOpaques).empty());
  EXPECT_EQ(Invocateur().Indice, 3);
  EXPECT_EQ(Hexa(Invocateur().Parametres), "01");
  EXPECT_EQ(LOpaques, (std::vector<uint8_t>{0xAB, 0xCD}));

  // The in-out opaque data goes and comes back; the result follows it.
  Invocateur().Reponse = OctetsDeHexa("0100000077"
                                      "03000000010203");
  // Being in-out, this value is sent as count 1 and byte 11, ahead of the second argument, and is
  // then overwritten by the answer.
  LOpaques = {0x11};
  EXPECT_EQ(LService->AuthentifierUtilisateur(LOpaques, {0x22, 0x33}), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(Invocateur().Indice, 6);
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "0100000011"
            "020000002233");
  // The answer replaces the previous content instead of being added to it: 0x11 is gone.
  EXPECT_EQ(LOpaques, (std::vector<uint8_t>{0x77}));

  // The enumeration travels as a single byte holding its ordinal, so 2 is read as EBUP_EnAttente.
  // Reordering the enumeration would change the meaning of the bytes.
  Invocateur().Reponse = {2};
  EXPECT_EQ(LService->BaseUtilisateursPrete(), EBUP_EnAttente);
  EXPECT_EQ(Invocateur().Indice, 9);
}

TEST_F(ContratsServeursAdministresTest, CommunicationEtPublication)
{
  IPtr<IServiceASConfCommunication> LCommunication = Appels.Service<IServiceASConfCommunication>();
  // 49300 is 0xC094, sent low byte first as 94 C0. The context record adds neither a count nor
  // padding: its three fields take three bytes.
  LCommunication->SetPortTCP(49300, TypeContexteDepublication(MDA_ArretFonctionServeur, true, false));
  EXPECT_EQ(Invocateur().Indice, 7);
  // A 16-bit port, then the context field by field: the reason's byte and two Booleans.
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "94C0"
            "03"
            "01"
            "00");

  // The record comes back field by field, in declaration order.
  Invocateur().Reponse = OctetsDeHexa("01"
                                      "01"
                                      "01000000"
                                      "6D"
                                      "94C0"
                                      "0400000000000000"
                                      "00000000"
                                      "00"
                                      "21A6"
                                      "04000000EF000001"
                                      "03000000"
                                      "6E6F6E"
                                      "02000000");
  // The state is the second out, so its single byte comes first in the answer and the settings
  // record follows. In that record an address is a counted byte array, not a fixed four bytes, and
  // 21 A6 is port 0xA621, that is 42529.
  TypeParametresConfCommunication LParametres;
  TypeEtatActivationCommunication LEtat;
  LCommunication->GetInfos(LParametres, LEtat);
  EXPECT_EQ(Invocateur().Indice, 3);
  EXPECT_TRUE(LEtat.ActifTcp);
  EXPECT_TRUE(LParametres.IPv6);
  EXPECT_EQ(LParametres.NomMachineAvecDomaine, "m");
  EXPECT_EQ(LParametres.PortTCP, 49300);
  // Four zero bytes after a count of 4 make an address of four zeros, which is not the same as an
  // empty array with a count of 0.
  EXPECT_EQ(LParametres.AdresseEcoute, (std::vector<uint8_t>{0, 0, 0, 0}));
  EXPECT_FALSE(LParametres.ActiverUDP);
  EXPECT_EQ(LParametres.PortUDP, 42529);
  EXPECT_EQ(LParametres.AdresseGroupeMulticast, (std::vector<uint8_t>{239, 0, 0, 1}));
  EXPECT_EQ(LParametres.ErreurActivationUDP, "non");
  EXPECT_EQ(LParametres.NbLicencesReserveesAdmins, 2);

  // A second contract on the same recorder: from here on the recorded index and parameters are
  // those of this service, no longer those of the communication one.
  IPtr<IServiceASPublicationData> LPublication = Appels.Service<IServiceASPublicationData>();
  LPublication->Publier(TypeContextePublication(true));
  EXPECT_EQ(Invocateur().Indice, 4);
  EXPECT_EQ(Hexa(Invocateur().Parametres), "01");
}

TEST_F(ContratsServeursAdministresTest, FichiersDuServeur)
{
  IPtr<IServiceInfosFichiersServeur> LService = Appels.Service<IServiceInfosFichiersServeur>();
  // The date comes back as the 8 bytes of its double (2.5: 1900-01-01 at noon), then the result.
  Invocateur().Reponse = OctetsDeHexa("0000000000000440"
                                      "01");
  // The bytes 00 00 00 00 00 00 04 40 are the double 2.5, low byte first. The whole part counts
  // days and the fraction is the time of day.
  TDateTime LDate = 0;
  EXPECT_TRUE(LService->DateHeureDerniereModifFichier("f", LDate));
  EXPECT_EQ(LDate, 2.5);
  // The method is inherited from the parent contract, yet the call carries the derived contract's
  // identifier. A server finds the method by that pair of identifier and number.
  EXPECT_EQ(Invocateur().Guid, IServiceInfosFichiersServeur::IID);
  EXPECT_EQ(Invocateur().Indice, 5);
  // Held in a local variable because the method and parameter pointers taken below refer to this
  // description.
  IPtr<IInfoServiceInvocable> LInfo = DecrireService<IServiceInfosFichiersServeur>();
  TInfoMethodeServiceInvocable* LMethode = LInfo->GetMethode(5);
  const TInfoParametreServiceInvocable* LParametre = ParametreNomme(LMethode, "ADateHeure");
  // Stops the test here, since the following lines dereference the pointer.
  ASSERT_NE(LParametre, nullptr);
  // The declared type keeps its own name while its serialiser treats it as a floating number,
  // which is what makes the date eight bytes of a double.
  EXPECT_EQ(LParametre->GetSerialisateur()->GetTypeLocal()->Nom, "TDateTime");
  EXPECT_TRUE(LParametre->GetSerialisateur()->EstFlottant());

  // A set is a field of bits: 0x12 has bits 1 and 4, the two problems expected below. In the
  // request, 0x22 has bits 1 and 5 for the two kinds of check asked for.
  Invocateur().Reponse = OctetsDeHexa("12");
  TypesExisteCptr LProblemes;
  LService->ExisteRepertoireOuFichier({eTAV_ExisteRepertoire, eTAV_DroitReelDEcrire}, "d", LProblemes);
  EXPECT_EQ(Invocateur().Indice, 3);
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "22"
            "0100000064");
  EXPECT_EQ(LProblemes, (TypesExisteCptr{eTEC_RepertoireNotExiste, eTEC_PasDroitEcriture}));

  // A method with neither out nor result has nothing to read, so the answer is empty. Clearing it
  // also removes the byte left from the previous call.
  Invocateur().Reponse.clear();
  LService->ChangerBaseServeurEnService("a", "b", {eAAFA_Archivage});
  EXPECT_EQ(Invocateur().Indice, 10);
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "0100000061"
            "0100000062"
            "02");

  // Each field gets a recognisable value so that two swapped fields show in the bytes. The seven
  // working days are a fixed array and are sent without a count, one byte per day.
  TypeParametresGrilleNouvelleBase LGrille;
  LGrille.JoursOuvres = {true, true, false, true, true, true, false};
  LGrille.PremierJourSemaine = 2;
  LGrille.PlacesParSequence = 1;
  LGrille.SequencesParJour = 10;
  // One hour as a fraction of a day. 1/24 has no exact binary form, so the expected bytes
  // 555555555555A53F are those of the nearest double.
  LGrille.DureeSequence = 1.0 / 24;
  LGrille.GrillesKltEnCycle = TMG_CycleSansFeries;
  LGrille.NbJoursOuvresParcycle = 5;
  LGrille.SeuilFeriesAMasquer = 1;
  LService->CreerEtChargerBaseVideServeurEnService("n", LGrille);
  EXPECT_EQ(Invocateur().Indice, 11);
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "010000006E"
            "01010001010100"
            "02000000"
            "01000000"
            "0A000000"
            "555555555555A53F"
            "02"
            "05000000"
            "01000000");

  // Seventeen kinds: three bytes, bit n for kind n.
  Invocateur().Reponse = OctetsDeHexa("800000");
  // 80 00 00 has only bit 7, so the result is the kind of ordinal 7. The request 01 00 01 has bits
  // 0 and 16, the two ends of the seventeen kinds, which shows that the third byte is really used.
  EXPECT_EQ(LService->FichiersAnnexesArchivesPertinentsBaseEnMemoire({FAA_Photos, FAA_ImagePageEtablissement}),
            (TypeFichiersAnnexesArchives{FAA_QCM}));
  EXPECT_EQ(Invocateur().Indice, 13);
  EXPECT_EQ(Hexa(Invocateur().Parametres), "010001");
}

TEST_F(ContratsServeursAdministresTest, BaseEnService)
{
  IPtr<IServiceASFichierBase> LService = Appels.Service<IServiceASFichierBase>();
  // The two outs come back from the last to the first: the recent bases, then the loaded base
  // (its version is a counted list of 32-bit numbers, then the two unread instants).
  Invocateur().Reponse = OctetsDeHexa("0A000000"
                                      "05000000"
                                      "01000000"
                                      "0100000078"
                                      "01"
                                      "0100000062"
                                      "01"
                                      "02000000"
                                      "E8070000"
                                      "03000000"
                                      "0000000000000040"
                                      "0000000000000440");
  // Decoded in order: the limits 10 and 5, one recent file x, then the loaded base with its flag,
  // the name b, its modified flag and a version of two numbers, E8 07 00 00 being 2024 and then 3.
  // The last two doubles are 2.0 and 2.5.
  TypeInfosBaseChargee LBase;
  TypeInfosDernieresBasesOuvertesAS LDernieres;
  LService->GetInfos(LBase, LDernieres);
  EXPECT_EQ(Invocateur().Guid, IServiceASFichierBase::IID);
  EXPECT_EQ(Invocateur().Indice, 3);
  // Both parameters are outs, so the request has no bytes at all.
  EXPECT_TRUE(Invocateur().Parametres.empty());
  EXPECT_TRUE(LBase.BaseChargee);
  EXPECT_EQ(LBase.NomFichier, "b");
  EXPECT_TRUE(LBase.SessionModifiee);
  EXPECT_EQ(LBase.Version, (TypeVersion{2024, 3}));
  // The last field of the answer: a field missed or read with the wrong size earlier would give a
  // wrong value here.
  EXPECT_EQ(LBase.DateHeure2, 2.5);
  EXPECT_EQ(LDernieres.MaxBasesOuvertesMemorisees, 10);
  EXPECT_EQ(LDernieres.MaxBasesOuvertesVisibles, 5);
  EXPECT_EQ(LDernieres.DernieresBasesOuvertes, (std::vector<std::string>{"x"}));

  // A text of length 1, the letter t, for the only out. It is declared last and is absent from the
  // four inputs checked below.
  Invocateur().Reponse = OctetsDeHexa("0100000074");
  std::string LTraces;
  LService->ChargerBase("a", "b", true, false, LTraces);
  EXPECT_EQ(Invocateur().Indice, 4);
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "0100000061"
            "0100000062"
            "01"
            "00");
  EXPECT_EQ(LTraces, "t");
}

TEST_F(ContratsServeursAdministresTest, BaseDeLaFamille)
{
  IPtr<IServiceASFichierBaseHalvec> LService = Appels.Service<IServiceASFichierBaseHalvec>();
  // The support archive with its journal: the set {FAA_JournalEvt, FAA_FichierProfils} is 96.
  Invocateur().Reponse = OctetsDeHexa("02000000ABCD");
  // 96 is 0x60, bits 5 and 6 of a three-byte set, sent as 60 00 00. The number 30 follows as 1E 00
  // 00 00.
  EXPECT_EQ(LService->FabriquerArchiveBase({FAA_JournalEvt, FAA_FichierProfils}, 30), (std::vector<uint8_t>{0xAB, 0xCD}));
  EXPECT_EQ(Invocateur().Guid, IServiceASFichierBaseHalvec::IID);
  EXPECT_EQ(Invocateur().Indice, 4);
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "600000"
            "1E000000");

  // 36 counts, 32 bits each, in the order of the categories.
  std::string LComptes;
  // Only one category gets 42 (2A); the others get FFFFFFFF, which a signed 32-bit number reads as
  // -1. A shift by one position would therefore move 42 away from its category.
  for (int i = 0; i < CNombreDonneesQuantitativesBaseHlv; ++i)
    LComptes += i == int(DQ_Eleves) ? "2A000000" : "FFFFFFFF";
  Invocateur().Reponse = OctetsDeHexa(LComptes);
  // The table has a fixed size, so no count precedes it: 36 numbers of 4 bytes make an answer of
  // exactly 144 bytes.
  TypeTableauDonneesQuantitativesBaseHlv LTableau = LService->GetDonneesQuantitativesBaseHlv();
  EXPECT_EQ(Invocateur().Indice, 10);
  EXPECT_EQ(LTableau[DQ_Eleves], 42);
  EXPECT_EQ(LTableau[DQ_AlerteExercice], -1);
}

TEST_F(ContratsServeursAdministresTest, SauvegardesEtArchives)
{
  IPtr<IServiceASArchivageEtSauvegarde> LService = Appels.Service<IServiceASArchivageEtSauvegarde>();
  // The values follow the declaration order of the record, which is also the order of the bytes: a
  // flag, the number 6, the text r, the number 3, then the double 2.5.
  TypeParametresSauvegarde LSauvegarde{true, 6, "r", 3, 2.5};
  LService->ModifierParametresSauvegarde(LSauvegarde);
  EXPECT_EQ(Invocateur().Guid, IServiceASArchivageEtSauvegarde::IID);
  EXPECT_EQ(Invocateur().Indice, 12);
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "01"
            "06000000"
            "0100000072"
            "03000000"
            "0000000000000440");

  // The fields left unset here are sent all the same, as zeros: eight bytes for one of them and
  // one byte for two others. The expected bytes therefore also depend on the record's default
  // values.
  TypeParametresArchivage LArchivage;
  LArchivage.ArchivageActif = true;
  // A set with the single ordinal 1 gives the byte 02, not 01: the byte carries bit 1, not the
  // ordinal itself.
  LArchivage.OptionsArchivage = {oaQuotidien};
  // Half a day, noon, sent as the double 0.5, whose last two bytes are E0 3F.
  LArchivage.HeureArchivage = 0.5;
  LArchivage.NombreArchivesMax = 7;
  LArchivage.RepertoireArchivage = "a";
  LArchivage.AvecDocJoint = true;
  LService->ModifierParametresArchivage(LArchivage);
  EXPECT_EQ(Invocateur().Indice, 11);
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "01"
            "02"
            "000000000000E03F"
            "07000000"
            "0100000061"
            "0000000000000000"
            "00"
            "01"
            "00");
}

TEST_F(ContratsServeursAdministresTest, FichiersHebergement)
{
  IPtr<IServiceASGestionHebergement> LService = Appels.Service<IServiceASGestionHebergement>();
  // The five details (name, count), then the status.
  std::string LDetails = "0100000066"
                         "02000000";
  // Starts at 1 because the first detail is already written. An empty detail still takes eight
  // bytes, four for the length of its name and four for its count, since a fixed array always
  // carries its five elements.
  for (int i = 1; i < 5; ++i)
    LDetails += "00000000"
                "00000000";
  Invocateur().Reponse = OctetsDeHexa(LDetails + "01");
  TArrayDetailFichierGenereH LArray;
  // The status is the method's result and so the last byte of the answer, after all the details; 1
  // stands for SRG_FichiersExistants.
  EXPECT_EQ(LService->GenererFichiers("c", "n", true, LArray), SRG_FichiersExistants);
  EXPECT_EQ(Invocateur().Guid, IServiceASGestionHebergement::IID);
  EXPECT_EQ(Invocateur().Indice, 3);
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "0100000063"
            "010000006E"
            "01");
  EXPECT_EQ(LArray[0].NomFichier, "f");
  EXPECT_EQ(LArray[0].NombreElements, 2);
  // Checks the last of the five elements, so a table read too short or out of step does not pass
  // unnoticed.
  EXPECT_TRUE(LArray[4].NomFichier.empty());
}

namespace
{
// Keeps each callback as one text that starts with the identifier, so a single comparison checks
// the calls, their order and their arguments.
class TNotifMiseAJourEssai : public TObjetInterfacable, public INotifMiseAJourFichier
{
  VN_CLASSE(TNotifMiseAJourEssai, TObjetInterfacable, INotifMiseAJourFichier)
public:
  TNotifMiseAJourEssai() : TObjetInterfacable(true) {}
  void SurReponse(TGUID AIdentifiant, bool AAMettreAJour) override
  {
    Journal.push_back(AIdentifiant.Texte() + (AAMettreAJour ? " oui" : " non"));
  }
  void SurErreur(TGUID AIdentifiant, std::string AMessage) override { Journal.push_back(AIdentifiant.Texte() + " " + AMessage); }
  std::vector<std::string> Journal;
};
}  // namespace

// The cache of remote files calls the console back.
TEST_F(ContratsServeursAdministresTest, NotificationsDeMiseAJour)
{
  // This reference keeps the object alive after ExecuterSur drops its own, so the journal can be
  // read at the end.
  IPtr<TNotifMiseAJourEssai> LNotif(Creer<TNotifMiseAJourEssai>());
  // A GUID takes 16 bytes: a 32-bit and two 16-bit numbers, low byte first, then eight bytes in
  // their written order. So 01 00 00 00 reads as 00000001, while the final 02 stays at the end.
  const std::string CGuid = "01000000"
                            "0000"
                            "0000"
                            "0000000000000002";
  // Method 3 is the first of the contract. Its payload is the GUID and one Boolean byte, and the
  // answer is empty because the method has neither result nor out.
  EXPECT_TRUE(ExecuterSur<INotifMiseAJourFichier>(LNotif.get(), 3, OctetsDeHexa(CGuid + "01")).empty());
  // The payload is the same GUID followed by a counted string: length 3, then the letters erz.
  EXPECT_TRUE(ExecuterSur<INotifMiseAJourFichier>(LNotif.get(), 4, OctetsDeHexa(CGuid + "0300000065727A")).empty());
  EXPECT_EQ(LNotif->Journal,
            (std::vector<std::string>{"{00000001-0000-0000-0000-000000000002} oui", "{00000001-0000-0000-0000-000000000002} erz"}));
}

TEST_F(ContratsServeursAdministresTest, ParametresDeMiseAJour)
{
  IPtr<IServiceASConfigMaj> LService = Appels.Service<IServiceASConfigMaj>();
  TypeParamClientSvcMaj LParam;
  // The two options are bits 0 and 2, hence the byte 05. The calls are chained, each adding one
  // option to the same set.
  LParam.OptionsMaj.Inclure(osmMajAutomatique).Inclure(osmDerniereVersion);
  // Minutes since midnight: 1320 is 22:00, or 0x528, sent as 28 05 00 00.
  LParam.HeureMaj = 1320;
  LParam.MajDemarrage = true;
  LService->SetParam(LParam);
  EXPECT_EQ(Invocateur().Indice, 4);
  // The options as one byte of bits, the hour in minutes, the Boolean.
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "05"
            "28050000"
            "01");

  // The out values come back from the last to the first: the version, the flag, the settings.
  Invocateur().Reponse = OctetsDeHexa("02000000"
                                      "0700000002000000"
                                      "01"
                                      "02"
                                      "3C000000"
                                      "00");
  // Decoded from the answer: two version numbers, 7 and 2, then the flag, then the settings with
  // option bit 1, 60 minutes and a false Boolean.
  TypeParamClientSvcMaj LLu;
  // Starts at false so that the true expected below can only come from the answer.
  bool LConnecte = false;
  TypeVersion LVersion;
  LService->GetInformations(LLu, LConnecte, LVersion);
  EXPECT_EQ(Invocateur().Indice, 3);
  EXPECT_EQ(LVersion, TypeVersion({7, 2}));
  EXPECT_TRUE(LConnecte);
  EXPECT_TRUE(LLu.OptionsMaj.Contient(osmMajHeureFixe));
  EXPECT_EQ(LLu.HeureMaj, 60);
  EXPECT_FALSE(LLu.MajDemarrage);

  // A count of zero is a complete answer for a text result and gives an empty string.
  Invocateur().Reponse = OctetsDeHexa("00000000");
  EXPECT_EQ(LService->GetJournal({"HIST"}, 1), "");
  EXPECT_EQ(Invocateur().Indice, 13);
}

TEST_F(ContratsServeursAdministresTest, FournisseurDuJournal)
{
  IPtr<IServiceFournisseurJournalEvenements> LService = Appels.Service<IServiceFournisseurJournalEvenements>();
  Invocateur().Reponse = OctetsDeHexa("0200000061"
                                      "62");
  // Two categories are sent as an open array, so the first number is the highest index 1, not the
  // count 2. The number that follows the strings is the second argument.
  EXPECT_EQ(LService->GetJournal({"HIST", "ETAT"}, 2), "ab");
  EXPECT_EQ(Invocateur().Indice, 3);
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "01000000"
            "0400000048495354"
            "0400000045544154"
            "02000000");

  Invocateur().Reponse = OctetsDeHexa("00000000");
  EXPECT_EQ(LService->GetJournalServeurAnnexe(GAI_Relais, {}, 0), "");
  EXPECT_EQ(Invocateur().Indice, 5);
  // The genre's byte, an empty open array (highest index -1), the number.
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "03"
            "FFFFFFFF"
            "00000000");

  Invocateur().Reponse = OctetsDeHexa("00000000");
  // A single entry. Being a dynamic array it starts with its count, so 01 00 00 00 means one
  // element here, while the same four bytes meant two in the open array of GetJournal.
  TypeDescripteurArticle LDescripteur = {{tjEleve, 12, "Durand", 0}};
  EXPECT_EQ(LService->GetExtractionJournal(LDescripteur), "");
  EXPECT_EQ(Invocateur().Indice, 4);
  // A dynamic array: its count, then each field as declared (the tag's byte, the identifier, the
  // value, the date as a double).
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "01000000"
            "01"
            "0C000000"
            "06000000447572616E64"
            "0000000000000000");
}

TEST_F(ContratsServeursAdministresTest, TachesAutomatiquesImport)
{
  IPtr<IServiceASParametresTacheAuto> LService = Appels.Service<IServiceASParametresTacheAuto>();
  // The outs come back from the last to the first: the confirmation flag, then the settings.
  Invocateur().Reponse = OctetsDeHexa("01"
                                      "02"
                                      "000000000000E03F"
                                      "03000000"
                                      "0100000064" +
                                      std::string(9 * 16, '0') +
                                      "0500"
                                      "0000000000000840"
                                      "01"
                                      "00"
                                      "01"
                                      "00");
  // In the answer, each of the nine dates takes 8 bytes, or 16 hexadecimal digits, which explains
  // 9 * 16 zeros. The array has a fixed size and no count in front.
  TypeParametresLectureAutoKlt P;
  bool LConfirmation = false;
  LService->GetParametresLectureAutoKlt(P, LConfirmation);
  EXPECT_EQ(Invocateur().Guid, IServiceASParametresTacheAuto::IID);
  EXPECT_EQ(Invocateur().Indice, 10);
  EXPECT_EQ(Hexa(Invocateur().Parametres), "");
  EXPECT_TRUE(LConfirmation);
  EXPECT_EQ(P.FrequenceDActivation, FA_NHeure);
  EXPECT_EQ(P.HeureImport, 0.5);
  EXPECT_EQ(P.IntervalleDImport, 3u);
  EXPECT_EQ(P.RepertoireDeLecture, "d");
  // 05 00 is a two-byte set, low byte first, with bits 0 and 2: the alerts 0 and 2 are present.
  EXPECT_TRUE(P.MessagesDAlerte.Contient(MAIK_Alerte0));
  EXPECT_TRUE(P.MessagesDAlerte.Contient(MAIK_Alerte2));
  EXPECT_EQ(P.DateTimeProchainImportAutoKlt, 3.0);
  EXPECT_EQ(P.ImportAutomatiqueDe, TI_QX);
  EXPECT_TRUE(P.ForcerAffectationRessources);

  // Changes the last of the nine dates, so the request shows eight zero dates and then 2.0; a
  // count or a reversed order would be visible at once.
  P.DateGenerationKlt[8] = 2.0;
  // Replaces the two alerts read earlier. Bit 15 falls in the second byte, hence 00 80. The
  // remaining fields go back with the values just read.
  P.MessagesDAlerte = {MAIK_Alerte15};
  LService->ModifierParametresLectureAutoKlt(P, TI_Klt);
  EXPECT_EQ(Invocateur().Indice, 11);
  // Field by field; the nine dates without a count, the alerts' two bytes, then the sender.
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "02"
            "000000000000E03F"
            "03000000"
            "0100000064" +
              std::string(8 * 16, '0') +
              "0000000000000040"
              "0080"
              "0000000000000840"
              "01"
              "00"
              "01"
              "00"
              "00");
}

TEST_F(ContratsServeursAdministresTest, TachesAutomatiquesExports)
{
  IPtr<IServiceASParametresTacheAuto> LService = Appels.Service<IServiceASParametresTacheAuto>();
  // Two Booleans, the establishment number 7, then a text of two characters: 30 31 is the string
  // 01, not a number.
  Invocateur().Reponse = OctetsDeHexa("01"
                                      "00"
                                      "07000000"
                                      "020000003031");
  const TypeInfosBasePourExportAuto LBase = LService->LireInfosBasePourExportAuto();
  EXPECT_EQ(Invocateur().Indice, 3);
  EXPECT_TRUE(LBase.AvecGestionSite);
  EXPECT_EQ(LBase.NumeroEtablissementPrincipal, 7u);
  EXPECT_EQ(LBase.RNEEtablissementPrincipal, "01");

  // The trigger record: active, frequency 2, the double 0.5, an interval of 0x3C = 60, an empty
  // text and a final Boolean. The call further down sends the same layout in the other direction.
  Invocateur().Reponse = OctetsDeHexa("01"
                                      "02"
                                      "000000000000E03F"
                                      "3C000000"
                                      "00000000"
                                      "00");
  const TypeDeclencheurTacheAuto LDeclencheur = LService->LireDeclencheurAuto(7, EG_ExportENT, "s");
  EXPECT_EQ(Invocateur().Indice, 4);
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "07000000"
            "02"
            "0100000073");
  EXPECT_EQ(LDeclencheur.Frequence, FE_HeureFixe);
  EXPECT_EQ(LDeclencheur.Intervalle, 60);

  // The record follows the three identifying parameters with its fields in the order used for
  // reading. The export kind is again one byte, 0A for ordinal 10, and the interval 30 is sent as
  // 1E.
  LService->ModifierDeclencheurAuto(7, EG_Brevane, "s", TypeDeclencheurTacheAuto{true, FE_IntervalleRegulier, 0.5, 30, "", false});
  EXPECT_EQ(Invocateur().Indice, 5);
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "07000000"
            "0A"
            "0100000073"
            "01"
            "03"
            "000000000000E03F"
            "1E000000"
            "00000000"
            "00");

  // An establishment's record: four fields, then its export field by field, the filters' 8 bytes.
  const std::string LEtablissement = "07000000"
                                     "010000004C"
                                     "00000000"
                                     "00000000"
                                     "01"
                                     "07000000"
                                     "060000004B4F534D4F53"
                                     "01"
                                     "00"
                                     "01"
                                     "00000000"
                                     "0100000075"
                                     "0900000000000000"
                                     "0000000000000000"
                                     "0000000000000000"
                                     "0000000000000000";
  // The same bytes serve as the answer here and as the end of the expected request further down,
  // which checks reading and writing against each other.
  Invocateur().Reponse = OctetsDeHexa(LEtablissement);
  TypeInfoEtablissementPourExportAuto LInfo = LService->LireInfosEtablissementBaseNumero(7, EG_ExportENT, "Aucun");
  EXPECT_EQ(Invocateur().Indice, 6);
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "07000000"
            "02"
            "0500000041756375"
            "6E");
  EXPECT_EQ(LInfo.NomEtRNE, "L");
  EXPECT_EQ(LInfo.SocleENT.Partenaire, "KOSMOS");
  EXPECT_EQ(LInfo.SocleENT.Destination, ED_URL);
  // The filters are a set of 8 bytes. 09 in the first has bits 0 and 3, the two kinds checked
  // here.
  EXPECT_TRUE(LInfo.SocleENT.GenreFiltres.Contient(Modif_Klt));
  EXPECT_TRUE(LInfo.SocleENT.GenreFiltres.Contient(Modif_Ress));

  Invocateur().Reponse = {1};
  // Sends back the record exactly as it was read. A field dropped, shortened or reordered on the
  // way in or out would make the bytes differ from LEtablissement.
  EXPECT_TRUE(LService->ModifierInfosEtablissementBaseNumero(7, EG_ExportENT, LInfo));
  EXPECT_EQ(Invocateur().Indice, 7);
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "07000000"
            "02" +
              LEtablissement);

  // This record carries no field on the wire: an empty answer is enough to read it, and writing it
  // back below produces no bytes.
  Invocateur().Reponse = {};
  (void)LService->LireInfoExportCasIdProduit();
  EXPECT_EQ(Invocateur().Indice, 8);
  LService->ModifierInfoExportCasIdProduit({});
  EXPECT_EQ(Invocateur().Indice, 9);
  EXPECT_EQ(Hexa(Invocateur().Parametres), "");

  // A dynamic array of 32-bit numbers: count 2, then 1 and 5.
  Invocateur().Reponse = OctetsDeHexa("02000000"
                                      "01000000"
                                      "05000000");
  EXPECT_EQ(LService->LireListeNumeroEtablissementsBase(), (std::vector<uint32_t>{1, 5}));
  EXPECT_EQ(Invocateur().Indice, 12);

  Invocateur().Reponse = OctetsDeHexa("060000004B4F534D4F53");
  EXPECT_EQ(LService->RechercherSocleENTActif(ETA_Automatique), "KOSMOS");
  EXPECT_EQ(Invocateur().Indice, 13);
  EXPECT_EQ(Hexa(Invocateur().Parametres), "02");

  // An array of strings has two levels of counts: one element, then the length of that element.
  Invocateur().Reponse = OctetsDeHexa("01000000"
                                      "0100000041");
  EXPECT_EQ(LService->RechercherAutresPartenaires(ETA_Manuel, true), (std::vector<std::string>{"A"}));
  EXPECT_EQ(Invocateur().Indice, 14);
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "01"
            "01");

  // The message, then the platform's record, then the result.
  Invocateur().Reponse = OctetsDeHexa("020000006F6B"
                                      "01"
                                      "00"
                                      "01"
                                      "0100000075"
                                      "00000000"
                                      "08");
  // The message is the last out and so comes first; the platform's record follows and the result
  // closes the answer, where 8 is read as EEE_ENTNonAutorise.
  TypeInformationsSocleENT LSocle;
  std::string LMessage;
  EXPECT_EQ(LService->LireInformationSoclePourEtablissements("K", {1, 5}, LSocle, LMessage), EEE_ENTNonAutorise);
  EXPECT_EQ(Invocateur().Indice, 15);
  // The numbers {1, 5} start with 02 00 00 00, the count, so this parameter is a dynamic array and
  // not an open one, which would send 1.
  EXPECT_EQ(Hexa(Invocateur().Parametres),
            "010000004B"
            "02000000"
            "01000000"
            "05000000");
  EXPECT_EQ(LMessage, "ok");
  EXPECT_TRUE(LSocle.Autorisation);
  EXPECT_EQ(LSocle.URLParDefaut, "u");

  Invocateur().Reponse = OctetsDeHexa("010000006D"
                                      "0100000074"
                                      "01");
  // LMessage still holds the text of the previous call, so finding m below shows that it was
  // overwritten. The message comes first in the answer and the title second, the reverse of the
  // argument order.
  std::string LTitre;
  EXPECT_TRUE(LService->ActivationExportPossible(LTitre, LMessage));
  EXPECT_EQ(Invocateur().Indice, 16);
  EXPECT_EQ(LTitre, "t");
  EXPECT_EQ(LMessage, "m");

  // The last method of the contract, at position 14, hence number 17. It takes nothing and answers
  // with one byte, 0 for false.
  Invocateur().Reponse = {0};
  EXPECT_FALSE(LService->EstUneBaseClient());
  EXPECT_EQ(Invocateur().Indice, 17);
}
