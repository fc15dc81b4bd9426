#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "CommunProduits/Communication/FormatsCommunication.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "Plateforme/Systeme/FichierSecret.h"
#include "CommunProduits/Chiffrement/ChiffreursAES.h"
#include "CommunProduits/Chiffrement/Offuscation.h"
#include "tests/CommunProduits/Communication/ServiceCommunicationEssai.h"

// The expected bytes below were computed apart from this code (the ciphers by the openssl
// command, compression by another zlib binding), so that both ends' agreement is really checked.
namespace
{
TBytes Hexa(std::string_view ATexte)
{
  TBytes LOctets;
  EXPECT_TRUE(TryHexaEnTableauOctets(ATexte, LOctets));
  return LOctets;
}

TBytes Octets(std::string_view ATexte) { return TBytes(ATexte.begin(), ATexte.end()); }

TBytes CleEssai()
{
  TBytes LCle(32);
  for (int i = 0; i < 32; ++i)
    LCle[i] = static_cast<uint8_t>(i);
  return LCle;
}

constexpr TGUID GSource = TGUID::Depuis("{00112233-4455-6677-8899-AABBCCDDEEFF}");
constexpr TGUID GCible = TGUID::Depuis("{10213243-5465-7687-98A9-BACBDCEDFE0F}");

TypeMessageCommunication MessageEssai(int32_t AAutorisations) { return {AAutorisations, GSource, GCible, 5, Octets("hi")}; }

struct TCoupleChiffreurs : ::testing::Test
{
  IPtr<IChiffreur> Partage = CreerChiffreurAesCbc(CleEssai(), {});
  IPtr<IChiffreur> Canal = CreerChiffreurAesDepuisSecret(Octets("secret"));

  std::vector<TypeMessageCommunication> Depaqueter(const TBytes& ADonnees, IChiffreur* APremier)
  {
    std::vector<TypeMessageCommunication> LMessages;
    DepaqueterDonnees(ADonnees, APremier, Partage.get(), [&](TypeMessageCommunication& M) { LMessages.push_back(M); });
    return LMessages;
  }
  // One message whose body is AInterne enciphered by the shared cipher, in a block.
  TBytes BlocDe(int32_t AAutorisations, const TBytes& AInterne)
  {
    TBytes LMessage{static_cast<uint8_t>(AAutorisations), static_cast<uint8_t>(AAutorisations >> 8), 0, 0};
    TBytes LCorps = Partage->Chiffrer(AInterne);
    LMessage.insert(LMessage.end(), LCorps.begin(), LCorps.end());
    return ConstruireBlocTransport(ProtocoleCommunication, {LMessage});
  }
};

using TFormats = TCoupleChiffreurs;
const std::string GIncorrect = "Les données reçues ont un format incorrect";
}  // namespace

TEST(FormatsCommunication, TrameEtBlocOctetPourOctet)
{
  EXPECT_EQ(EncapsulerTrame(Octets("abc")), Hexa("a05661726e657468155ed0b200000000616263"));
  EXPECT_EQ(ConstruireBlocTransport(17, {Octets("x"), {}}),
            Hexa("11000000020000000100000078"
                 "00000000"));
  EXPECT_EQ(ConstruireBlocTransport(17, {}), Hexa("1100000000000000"));
  EXPECT_EQ(DecouperBlocTransport(Hexa("11000000020000000100000078"
                                       "00000000")),
            (std::vector<TBytes>{Octets("x"), {}}));
}

TEST_F(TFormats, MessagesOctetPourOctet)
{
  struct TCas
  {
    int32_t Autorisations;
    bool ParLeCanal;
    const char* Attendu;
  };
  const TCas LCas[] = {
    {0x100, false, "000100003faa76a88631da7f2866ceda6da6595e32acf38664dbe6937a62d6d966da69092cb56f91952db55e60eeb9aa31e28e92"},
    {0x500, false,
     "00050000001558cbe99e4771a6576c42462f0a8c4b7fade8f2b256398db55ada13f5c657a9ca70cedc17bde0b137988425d14081d9c023e11eac8737764e87e971955"
     "3d"
     "f"},
    {0x4, true, "040000000834d733c2b2bdb49b185820b111aeae3242f57ce15da4cbb10069a6dc5c18c90f0a1f54539003e1b42917c7eaf05637"},
  };
  for (const TCas& C : LCas) {
    TBytes LAttendu = Hexa(C.Attendu);
    IChiffreur* LPremier = C.ParLeCanal ? Canal.get() : nullptr;
    EXPECT_EQ(EmpaqueterMessage(MessageEssai(C.Autorisations), LPremier, Partage.get()), LAttendu) << C.Autorisations;
    auto LRecus = Depaqueter(ConstruireBlocTransport(17, {LAttendu, LAttendu}), LPremier);
    ASSERT_EQ(LRecus.size(), 2u);
    EXPECT_EQ(LRecus[1].Autorisations, C.Autorisations);
    EXPECT_EQ(LRecus[1].IdSource, GSource);
    EXPECT_EQ(LRecus[1].IdCible, GCible);
    EXPECT_EQ(LRecus[1].IdEchange, 5);
    EXPECT_EQ(LRecus[1].Contenu, Octets("hi"));
  }
}

TEST_F(TFormats, RefusDesBlocsEtDesMessages)
{
  TBytes LBon = EmpaqueterMessage(MessageEssai(0x100), nullptr, Partage.get());
  auto Interne = [&](uint32_t AEnTete, int32_t ALongueur, size_t AContenu) {
    TBytes L{static_cast<uint8_t>(AEnTete), static_cast<uint8_t>(AEnTete >> 8), 0, 0};
    L.insert(L.end(), 36, 0);
    for (int i = 0; i < 4; ++i)
      L.push_back(static_cast<uint8_t>(static_cast<uint32_t>(ALongueur) >> (8 * i)));
    L.insert(L.end(), AContenu, 7);
    return L;
  };
  struct TCas
  {
    const char* Nom;
    TBytes Donnees;
    std::string Attendu;
  };
  const TCas LCas[] = {
    {"vide", {}, GIncorrect},
    {"autre protocole", Hexa("0300000000000000"), GIncorrect},
    {"bloc vide et un neuvième octet", Hexa("110000000000000000"), GIncorrect},
    {"compte au-delà du reste", Hexa("11000000030000000000000000000000"), GIncorrect},
    {"compte négatif", Hexa("11000000ffffffff"), GIncorrect},
    {"longueur négative", Hexa("1100000001000000ffffffff"), GIncorrect},
    {"longueur au-delà", Hexa("110000000100000005000000010203"), GIncorrect},
    {"octets après le dernier",
     [&] {
       TBytes B = ConstruireBlocTransport(17, {LBon});
       B.push_back(0);
       return B;
     }(),
     GIncorrect},
    {"message de 4 octets", ConstruireBlocTransport(17, {Hexa("00010000")}), GIncorrect},
    {"en-tête interne différent", BlocDe(0x100, Interne(0x101, 2, 2)), GIncorrect},
    {"longueur de contenu fausse", BlocDe(0x100, Interne(0x100, 3, 2)), GIncorrect},
    {"message interne trop court", BlocDe(0x100, TBytes(43, 0)), GIncorrect},
    {"notification avant la clé du canal", ConstruireBlocTransport(17, {Hexa("10000000aabbccdd")}), GIncorrect},
    {"autre message avant la clé du canal", ConstruireBlocTransport(17, {Hexa("04000000aabbccdd")}), "Clé de chiffrement non définie."},
  };
  for (const TCas& C : LCas)
    EXPECT_EQ(MessageDe([&] { Depaqueter(C.Donnees, nullptr); }), C.Attendu) << C.Nom;
  // A damaged body raises the cipher's own error.
  TBytes LAbime = LBon;
  LAbime.back() ^= 1;
  EXPECT_NE(MessageDe([&] { Depaqueter(ConstruireBlocTransport(17, {LAbime}), nullptr); }), "");
  // Sending without the channel cipher.
  EXPECT_EQ(MessageDe([&] { EmpaqueterMessage(MessageEssai(0x4), nullptr, Partage.get()); }), "Clé de chiffrement non définie.");
}

// What a sender never writes: refused before anything reaches the interlocutor, whatever the key.
TEST_F(TFormats, RefusDesMessagesIncoherents)
{
  TBytes LBon = EmpaqueterMessage(MessageEssai(0x100), nullptr, Partage.get());
  auto Modifie = [](TBytes AMessage, int ADelta) {
    if (ADelta < 0)
      AMessage.pop_back();
    else
      AMessage.push_back(0);
    return AMessage;
  };
  auto Canal17 = [&](int32_t AAutorisations, int32_t AIdEchange) {
    TypeMessageCommunication M = MessageEssai(AAutorisations);
    M.IdEchange = AIdEchange;
    return ConstruireBlocTransport(17, {EmpaqueterMessage(M, Canal.get(), Partage.get())});
  };
  struct TCas
  {
    const char* Nom;
    TBytes Donnees;
  };
  const TCas LCas[] = {
    {"corps plus court qu'un bloc entier", ConstruireBlocTransport(17, {Modifie(LBon, -1)})},
    {"corps plus long qu'un bloc entier", ConstruireBlocTransport(17, {Modifie(LBon, +1)})},
    {"réponse réfléchie", Canal17(0x48, 5)},
    {"réponse réfléchie sous la clé partagée",
     ConstruireBlocTransport(17, {EmpaqueterMessage(MessageEssai(0x148), nullptr, Partage.get())})},
    {"données de canal sous la clé partagée", Canal17(0x200100, 0)},
    {"données de canal et un autre drapeau", Canal17(0x200020, 0)},
    {"signal de canal et un autre drapeau", Canal17(0x401000, 0)},
    {"données et signal ensemble", Canal17(0x600000, 0)},
    {"données de canal avec un numéro d'appel", Canal17(0x200000, 3)},
    {"signal de canal avec un numéro d'appel", Canal17(0x400000, -1)},
  };
  for (const TCas& C : LCas)
    EXPECT_EQ(MessageDe([&] { Depaqueter(C.Donnees, Canal.get()); }), GIncorrect) << C.Nom;
  // As they are written, both come through.
  EXPECT_EQ(Depaqueter(Canal17(0x200000, 0), Canal.get()).size(), 1u);
  EXPECT_EQ(Depaqueter(Canal17(0x400000, 0), Canal.get()).size(), 1u);

  // The legacy protocol has no reflection either.
  TBytes LHerite = *EmpaqueterMessageHerite(0x148, 1, {0, 0, 0, 0, 0}, nullptr, Partage.get());
  EXPECT_EQ(MessageDe([&] { DepaqueterMessageHerite(LHerite, Partage.get()); }), GIncorrect);
  TBytes LCourt = *EmpaqueterMessageHerite(0x104, 1, Octets("x"), nullptr, Partage.get());
  LCourt[12] -= 1;
  LCourt.pop_back();
  EXPECT_EQ(MessageDe([&] { DepaqueterMessageHerite(LCourt, Partage.get()); }), GIncorrect);
}

TEST_F(TFormats, LesMessagesLivresAvantUnRefusLeRestent)
{
  TBytes LBon = EmpaqueterMessage(MessageEssai(0x100), nullptr, Partage.get());
  std::vector<TypeMessageCommunication> LRecus;
  EXPECT_THROW(DepaqueterDonnees(ConstruireBlocTransport(17, {LBon, Hexa("00010000")}), nullptr, Partage.get(),
                                 [&](TypeMessageCommunication& M) { LRecus.push_back(M); }),
               EFormatDonneesCommunication);
  EXPECT_EQ(LRecus.size(), 1u);
}

// The key exchange switches the channel's cipher while a write is being read: the messages of
// the write after the switching one come as the sender enciphered them by then.
TEST_F(TFormats, UnChiffrementChangeEnCoursDEcritureValantPourLaSuite)
{
  IPtr<IChiffreur> LAutre = CreerChiffreurAesDepuisSecret(Octets("autre secret"));
  const struct
  {
    IChiffreur* Avant;
    IChiffreur* Apres;
  } LCas[] = {{nullptr, Canal.get()}, {Canal.get(), LAutre.get()}};
  for (const auto& C : LCas) {
    // The switching message travels under the shared cipher, the next ones under the channel's.
    const TBytes LEcriture = ConstruireBlocTransport(
      ProtocoleCommunication,
      {EmpaqueterMessage(MessageEssai(AutorisationChiffrementPartage), C.Avant, Partage.get()),
       EmpaqueterMessage(MessageEssai(2), C.Apres, Partage.get()), EmpaqueterMessage(MessageEssai(3), C.Apres, Partage.get())});
    IChiffreur* LCourant = C.Avant;
    std::vector<int32_t> LRecus;
    DepaqueterDonnees(
      LEcriture, [&] { return LCourant; }, Partage.get(),
      [&](TypeMessageCommunication& M) {
        LRecus.push_back(M.Autorisations);
        LCourant = C.Apres;
      });
    EXPECT_EQ(LRecus, (std::vector<int32_t>{AutorisationChiffrementPartage, 2, 3})) << (C.Avant != nullptr);
  }
}

TEST_F(TFormats, ProtocoleHerite)
{
  const TBytes LRequete = Hexa("0300000004010000090000002000000000000000092edc7a0c7363498a5e92a1c1d75fb8a895e039e019549dc0d178d8b7ff3914c51"
                               "20079c03b4bc58e12434a2b27b9de");
  const TBytes LReponse = Hexa("0300000008010000090000001000000001000000092edc7a0c7363498a5e92a1c1d75fb8996306ef3f1597e690b65d24b77a29b1");
  EXPECT_EQ(EmpaqueterMessageHerite(0x104, 9, Octets("req"), nullptr, Partage.get()), LRequete);
  // An answer payload of exactly 5 bytes travels as 8 bytes and comes back as 5.
  const TBytes LTete{0, 2, 0, 0, 0};
  TBytes LPayload = LTete;
  LPayload.insert(LPayload.end(), {'o', 'k'});
  EXPECT_EQ(EmpaqueterMessageHerite(0x108, 9, LPayload, nullptr, Partage.get()), LReponse);

  TypeMessageCommunication LRecu = DepaqueterMessageHerite(LRequete, Partage.get());
  EXPECT_EQ(LRecu.Autorisations, 0x104);
  EXPECT_EQ(LRecu.IdEchange, 9);
  EXPECT_EQ(LRecu.Contenu, Octets("req"));
  LRecu = DepaqueterMessageHerite(LReponse, Partage.get());
  EXPECT_EQ(LRecu.Autorisations, 0x108);
  EXPECT_EQ(LRecu.Contenu, LPayload);
  TBytes LCinq = *EmpaqueterMessageHerite(0x108, 1, LTete, nullptr, Partage.get());
  EXPECT_EQ(DepaqueterMessageHerite(LCinq, Partage.get()).Contenu, LTete);
  // Compressed, received without 0x100: bodies always use the shared cipher.
  TBytes LCompresse = *EmpaqueterMessageHerite(0x504, 2, Octets("abc"), nullptr, Partage.get());
  LCompresse[5] = 0x04;
  EXPECT_EQ(DepaqueterMessageHerite(LCompresse, Partage.get()).Contenu, Octets("abc"));

  // Declarations are never written; other kinds and short answers are refused.
  EXPECT_FALSE(EmpaqueterMessageHerite(0x521, 0, Octets("x"), nullptr, Partage.get()).has_value());
  EXPECT_FALSE(EmpaqueterMessageHerite(0x122, 0, Octets("x"), nullptr, Partage.get()).has_value());
  EXPECT_EQ(MessageDe([&] { EmpaqueterMessageHerite(0x110, 0, Octets("x"), nullptr, Partage.get()); }), GIncorrect);
  EXPECT_EQ(MessageDe([&] { EmpaqueterMessageHerite(0x108, 0, Octets("1234"), nullptr, Partage.get()); }), GIncorrect);
  auto Modifie = [&](size_t APosition, uint8_t AValeur) {
    TBytes L = LRequete;
    L[APosition] = AValeur;
    return L;
  };
  TBytes LTronque(LRequete.begin(), LRequete.end() - 1);
  for (const TBytes& LFaux : {Modifie(0, 17), Modifie(12, 0x21), Modifie(16, 2), LTronque, TBytes(35, 0)})
    EXPECT_EQ(MessageDe([&] { DepaqueterMessageHerite(LFaux, Partage.get()); }), GIncorrect);
}

TEST(FormatsCommunication, LecteurDeTrames)
{
  TBytes LA = EncapsulerTrame(Octets("premier"));
  TBytes LB = EncapsulerTrame(Octets("second"));
  std::vector<TBytes> LTrames;
  std::string LErreur;
  TypeGraviteErreurCommunication LGravite = gecPonctuelle;
  TLecteurTrames LLecteur;
  auto Ajouter = [&](const TBytes& AOctets) {
    return LLecteur.Ajouter(
      AOctets.data(), AOctets.size(), [&](TBytes& T) { LTrames.push_back(T); }, LErreur, LGravite);
  };
  // A lone header of an empty frame is held until more bytes arrive.
  TBytes LVide = EncapsulerTrame(TBytes{});
  EXPECT_TRUE(Ajouter(LVide));
  EXPECT_TRUE(LTrames.empty());
  EXPECT_EQ(LLecteur.NombreOctetsRetenus(), 16u);
  TBytes LDeux = LA;
  LDeux.insert(LDeux.end(), LB.begin(), LB.end());
  EXPECT_TRUE(Ajouter(LDeux));
  EXPECT_EQ(LTrames, (std::vector<TBytes>{{}, Octets("premier"), Octets("second")}));
  EXPECT_EQ(LLecteur.NombreOctetsRetenus(), 0u);
  // Byte by byte.
  LTrames.clear();
  for (uint8_t LOctet : LA)
    EXPECT_TRUE(Ajouter({LOctet}));
  EXPECT_EQ(LTrames, std::vector<TBytes>{Octets("premier")});
  // An incomplete frame asks its missing bytes rounded up to the read step.
  TBytes LGrande = EncapsulerTrame(TBytes(20000, 1));
  EXPECT_TRUE(Ajouter(TBytes(LGrande.begin(), LGrande.begin() + 100)));
  EXPECT_EQ(LLecteur.TailleProchaineLecture(), 32768u);
  EXPECT_TRUE(Ajouter(TBytes(LGrande.begin() + 100, LGrande.end())));
  EXPECT_EQ(LLecteur.TailleProchaineLecture(), 16384u);
  EXPECT_EQ(LTrames.back().size(), 20000u);
}

TEST(FormatsCommunication, RefusDuLecteurDeTrames)
{
  auto EnTete = [](uint8_t AVersion, uint64_t AControle) {
    TBytes L = EncapsulerTrame(Octets("x"));
    L[0] = AVersion;
    for (int i = 0; i < 8; ++i)
      L[8 + i] = static_cast<uint8_t>(AControle >> (8 * i));
    return L;
  };
  TBytes LInconnue = EncapsulerTrame(Octets("x"));
  LInconnue[3] = 'R';
  struct TCas
  {
    const char* Nom;
    TBytes Octets;
    uint32_t LongueurMax;
    std::string Message;
    TypeGraviteErreurCommunication Gravite;
  };
  const uint64_t K = MultiplicateurControleTrame;
  const TCas LCas[] = {
    {"magie", LInconnue, LongueurMaxTrameParDefaut, "Tentative de connexion à une application inconnue (a05661526e65746807ca9a3b00000000).",
     gecIncompatibilite},
    {"ancienne", EnTete(0x9F, K), LongueurMaxTrameParDefaut, "Tentative de connexion à une version qui n'est plus prise en charge (159).",
     gecProtocoleCommunicationVarneObsolete},
    {"récente", EnTete(0xA1, K), LongueurMaxTrameParDefaut, "Tentative de connexion à une version plus récente (161).",
     gecProtocoleCommunicationVarneNonEncoreSupporte},
    {"pas un multiple", EnTete(0xA0, K + 1), LongueurMaxTrameParDefaut, "En-tête de message incorrect.", gecIncompatibilite},
    {"quotient au-delà de 2^31 - 1", EnTete(0xA0, K << 31), LongueurMaxTrameParDefaut, "En-tête de message incorrect.", gecIncompatibilite},
    {"quotient au-delà de 2^32", EnTete(0xA0, K * ((1ull << 32) + 1)), LongueurMaxTrameParDefaut, "En-tête de message incorrect.",
     gecIncompatibilite},
    {"au-delà de la borne", EncapsulerTrame(Octets("12345")), 4, "En-tête de message incorrect.", gecIncompatibilite},
  };
  for (const TCas& C : LCas) {
    TLecteurTrames LLecteur(C.LongueurMax);
    std::string LErreur;
    TypeGraviteErreurCommunication LGravite = gecPonctuelle;
    bool LAppele = false;
    EXPECT_FALSE(LLecteur.Ajouter(
      C.Octets.data(), C.Octets.size(), [&](TBytes&) { LAppele = true; }, LErreur, LGravite))
      << C.Nom;
    EXPECT_FALSE(LAppele);
    EXPECT_EQ(LErreur, C.Message) << C.Nom;
    EXPECT_EQ(LGravite, C.Gravite) << C.Nom;
    EXPECT_EQ(LLecteur.NombreOctetsRetenus(), 0u);
  }
}

TEST(FormatsCommunication, Compression)
{
  TBytes LClair(100000, 'a');
  TBytes LCompresse = CompresserZlib(LClair);
  EXPECT_LT(LCompresse.size(), 1000u);
  EXPECT_EQ(DecompresserZlib(LCompresse.data(), LCompresse.size(), LClair.size()), LClair);
  // More than the bound, damaged, cut short, or followed by other bytes: refused.
  EXPECT_THROW(DecompresserZlib(LCompresse.data(), LCompresse.size(), LClair.size() - 1), EFormatDonneesCommunication);
  TBytes LAbime = LCompresse;
  LAbime[2] ^= 0xFF;
  EXPECT_THROW(DecompresserZlib(LAbime.data(), LAbime.size(), LClair.size()), EFormatDonneesCommunication);
  EXPECT_THROW(DecompresserZlib(LCompresse.data(), LCompresse.size() - 3, LClair.size()), EFormatDonneesCommunication);
  LCompresse.push_back(0);
  EXPECT_THROW(DecompresserZlib(LCompresse.data(), LCompresse.size(), LClair.size()), EFormatDonneesCommunication);
}

TEST(FormatsCommunication, FichierDeLaClePartagee)
{
  std::filesystem::path LDossier = std::filesystem::temp_directory_path() / ("cle-essai-" + std::to_string(getpid()));
  std::filesystem::remove_all(LDossier);
  std::string LFichier = (LDossier / "sous" / "cle").string();
  TBytes LCle = LireOuCreerClePartagee(LFichier);
  EXPECT_EQ(LCle.size(), 32u);
  struct stat LEtat
  {};
  ASSERT_EQ(stat(LFichier.c_str(), &LEtat), 0);
  EXPECT_EQ(LEtat.st_mode & 0777, 0600u);
  EXPECT_EQ(LireOuCreerClePartagee(LFichier), LCle);
  // Not the key in clear.
  std::ifstream LLecture(LFichier);
  std::string LTexte;
  std::getline(LLecture, LTexte);
  EXPECT_EQ(LTexte.find(TableauOctetsEnHexa(LCle, true)), std::string::npos);
  std::ofstream(LFichier) << "n'importe quoi\n";
  EXPECT_NE(MessageDe([&] { LireOuCreerClePartagee(LFichier); }).find("illisible"), std::string::npos);
  // Present but unreadable: refused, never replaced by a new key.
  if (geteuid() != 0) {
    chmod(LFichier.c_str(), 0);
    EXPECT_NE(MessageDe([&] { LireOuCreerClePartagee(LFichier); }).find("illisible"), std::string::npos);
    struct stat LApres
    {};
    ASSERT_EQ(stat(LFichier.c_str(), &LApres), 0);
    EXPECT_EQ(LApres.st_mode & 0777, 0u);
  }
  std::filesystem::remove_all(LDossier);
}

// The automatic-exchange key is kept as the shared key is, in a file of its own, with its own
// refusal; the process's key is handed out obfuscated.
TEST(FormatsCommunication, FichierDeLaCleDEchangeAutomatique)
{
  std::filesystem::path LDossier = std::filesystem::temp_directory_path() / ("cle-echange-essai-" + std::to_string(getpid()));
  std::filesystem::remove_all(LDossier);
  std::string LFichier = (LDossier / "sous" / "cle").string();
  TBytes LCle = LireOuCreerCleEchangeAutomatique(LFichier);
  EXPECT_EQ(LCle.size(), 32u);
  struct stat LEtat
  {};
  ASSERT_EQ(stat(LFichier.c_str(), &LEtat), 0);
  EXPECT_EQ(LEtat.st_mode & 0777, 0600u);
  EXPECT_EQ(LireOuCreerCleEchangeAutomatique(LFichier), LCle);
  // Each key reads the other's file as it reads its own, but says which key it refuses.
  EXPECT_EQ(LireOuCreerClePartagee(LFichier), LCle);
  std::ofstream(LFichier) << "n'importe quoi\n";
  EXPECT_EQ(MessageDe([&] { LireOuCreerCleEchangeAutomatique(LFichier); }),
            "La clé d'échange automatique « " + LFichier + " » est illisible.");
  EXPECT_EQ(MessageDe([&] { LireOuCreerClePartagee(LFichier); }), "La clé de communication partagée « " + LFichier + " » est illisible.");
  std::filesystem::remove_all(LDossier);

  DefinirCleEchangeAutomatique(TBytes(32, 0x3C));
  TBytes LOffusquee = CleEchangeAutomatiqueOffusquee();
  EXPECT_NE(LOffusquee, TBytes(32, 0x3C));
  EXPECT_EQ(DesoffusquerOctets(LOffusquee), TBytes(32, 0x3C));
}

// The key keeps strangers off the channels: a key file that is not the user's own private
// file is refused, with the text that says why, and left as it is.
class TClePartageeRefusee : public ::testing::Test
{
protected:
  void SetUp() override
  {
    char LModele[] = "/tmp/vn_cle_refus_XXXXXX";
    FDossier = mkdtemp(LModele);
  }
  void TearDown() override { std::filesystem::remove_all(FDossier); }

  // Makes a key file, lets AAbimer spoil it (false: it cannot be done here) and checks the refusal.
  void VerifierRefus(const std::string& ANom, const std::function<bool(const std::string&)>& AAbimer, const TChaineRessource& ARefus)
  {
    std::string LFichier = FDossier + "/" + ANom;
    LireOuCreerClePartagee(LFichier);
    std::string LAvant = PremiereLigne(LFichier);
    if (!AAbimer(LFichier))
      GTEST_SKIP() << "the key file cannot be spoilt that way here";
    EXPECT_EQ(MessageDe([&] { LireOuCreerClePartagee(LFichier); }), Format(ARefus, {LFichier})) << ANom;
    EXPECT_EQ(PremiereLigne(LFichier), LAvant) << ANom;
  }
  static std::string PremiereLigne(const std::string& AFichier)
  {
    std::ifstream LLecture(AFichier);
    std::string LTexte;
    std::getline(LLecture, LTexte);
    return LTexte;
  }

  std::string FDossier;
};

TEST_F(TClePartageeRefusee, LisibleParLeGroupeOuLien)
{
  VerifierRefus(
    "lisible", [](const std::string& F) { return chmod(F.c_str(), 0640) == 0; }, FichierSecret_RS_AccessibleAutres_S);
  VerifierRefus(
    "lien",
    [](const std::string& F) {
      std::filesystem::rename(F, F + ".vraie");
      std::filesystem::create_symlink(F + ".vraie", F);
      return true;
    },
    FichierSecret_RS_PasFichierOrdinaire_S);
}

TEST_F(TClePartageeRefusee, FichierDUnAutreUtilisateur)
{
  // Root gives the file to nobody; another account cannot give a file away.
  VerifierRefus(
    "autre", [](const std::string& F) { return geteuid() == 0 && chown(F.c_str(), 65534, static_cast<gid_t>(-1)) == 0; },
    FichierSecret_RS_AutreProprietaire_S);
}

TEST_F(TFormats, UnMessageDuBlocQuiChiffreLeCanalVautPourLesSuivants)
{
  // The first message (shared cipher) keys the channel; the second, under the channel cipher,
  // is read with that key, although the block was unpacked without one.
  TBytes LBloc = ConstruireBlocTransport(
    ProtocoleCommunication,
    {EmpaqueterMessage(MessageEssai(0x100), nullptr, Partage.get()), EmpaqueterMessage(MessageEssai(0x80), Canal.get(), Partage.get())});
  IPtr<IChiffreur> LCle;
  std::vector<int32_t> LLus;
  DepaqueterDonnees(
    LBloc, [&] { return LCle.get(); }, Partage.get(),
    [&](TypeMessageCommunication& M) {
      LLus.push_back(M.Autorisations);
      LCle = CreerChiffreurAesDepuisSecret(Octets("secret"));
    });
  EXPECT_EQ(LLus, (std::vector<int32_t>{0x100, 0x80}));
  // Without the key, the second is refused once the first has been handed over.
  LLus.clear();
  EXPECT_THROW(Depaqueter(LBloc, nullptr), Exception);
}

// ---------------------------------------------------------------------------------------------
// The layouts field by field, as the servers write them. A cipher that leaves the bytes as they
// are, padded to whole blocks as AES-CBC pads them (PKCS#7), shows what goes inside the cipher,
// so that every byte of a write can be written out by hand below.
namespace
{
class TChiffreurVisible : public TChiffreur
{
  VN_CLASSE(TChiffreurVisible, TChiffreur)
public:
  using TChiffreur::Chiffrer;
  using TChiffreur::TryDechiffrer;

  std::vector<uint8_t> Chiffrer(const void* AClair, size_t ALongueur) override
  {
    ++Appels;
    const auto* LClair = static_cast<const uint8_t*>(AClair);
    std::vector<uint8_t> LResultat(LClair, LClair + ALongueur);
    size_t LBourrage = 16 - ALongueur % 16;
    LResultat.insert(LResultat.end(), LBourrage, static_cast<uint8_t>(LBourrage));
    return LResultat;
  }
  bool PeutDechiffrer() override { return true; }
  bool TryDechiffrer(const void* AChiffre, size_t ALongueur, std::vector<uint8_t>& AClair) override
  {
    ++Appels;
    const auto* LChiffre = static_cast<const uint8_t*>(AChiffre);
    if (ALongueur == 0 || ALongueur % 16 != 0 || LChiffre[ALongueur - 1] == 0 || LChiffre[ALongueur - 1] > 16)
      return false;
    AClair.assign(LChiffre, LChiffre + ALongueur - LChiffre[ALongueur - 1]);
    return true;
  }

  int Appels = 0;
};

TBytes Concatener(std::initializer_list<TBytes> AParties)
{
  TBytes LTout;
  for (const TBytes& LPartie : AParties)
    LTout.insert(LTout.end(), LPartie.begin(), LPartie.end());
  return LTout;
}

// GSource and GCible in memory order: Data1, Data2, Data3 little endian, then Data4.
const TBytes CSource = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
const TBytes CCible = {0x43, 0x32, 0x21, 0x10, 0x65, 0x54, 0x87, 0x76, 0x98, 0xA9, 0xBA, 0xCB, 0xDC, 0xED, 0xFE, 0x0F};

// The 44-byte header of a message inside the cipher, then the payload "hi".
TBytes MessageInterne(TBytes AAutorisations, TBytes AIdEchange)
{
  return Concatener({AAutorisations,  // Autorisations, again
                     CSource,  // IdSource
                     CCible,  // IdCible
                     AIdEchange,  // IdEchange
                     {0x02, 0x00, 0x00, 0x00},  // payload length
                     {'h', 'i'}});  // payload
}

struct TVisibles : ::testing::Test
{
  IPtr<TChiffreurVisible> Canal{Creer<TChiffreurVisible>()};
  IPtr<TChiffreurVisible> Partage{Creer<TChiffreurVisible>()};
};
}  // namespace

TEST_F(TVisibles, EcritureComplete)
{
  struct TCas
  {
    const char* Nom;
    TypeMessageCommunication Message;
    TBytes Ecriture;
    bool ParLeCanal;
  };
  const TCas LCas[] = {
    {"sous le chiffre partagé",
     {0x100, GSource, GCible, 5, Octets("hi")},
     Concatener({{0xA0},  // stream version
                 {0x56, 0x61, 0x72, 0x6E, 0x65, 0x74, 0x68},  // "Varneth"
                 {0xC0, 0x81, 0xB2, 0xE6, 0x0E, 0x00, 0x00, 0x00},  // 64 x 1000000007
                 {0x11, 0x00, 0x00, 0x00},  // protocol 17
                 {0x01, 0x00, 0x00, 0x00},  // one message
                 {0x34, 0x00, 0x00, 0x00},  // of 52 bytes
                 {0x00, 0x01, 0x00, 0x00},  // Autorisations in clear
                 MessageInterne({0x00, 0x01, 0x00, 0x00}, {0x05, 0x00, 0x00, 0x00}),
                 {0x02, 0x02}}),  // padding of the last block
     false},
    {"sous le chiffre du canal",
     {0x80004, GSource, GCible, -2, Octets("hi")},
     Concatener({{0xA0},
                 {0x56, 0x61, 0x72, 0x6E, 0x65, 0x74, 0x68},
                 {0xC0, 0x81, 0xB2, 0xE6, 0x0E, 0x00, 0x00, 0x00},
                 {0x11, 0x00, 0x00, 0x00},
                 {0x01, 0x00, 0x00, 0x00},
                 {0x34, 0x00, 0x00, 0x00},
                 {0x04, 0x00, 0x08, 0x00},  // a request that waits for no answer
                 MessageInterne({0x04, 0x00, 0x08, 0x00}, {0xFE, 0xFF, 0xFF, 0xFF}),
                 {0x02, 0x02}}),
     true},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    Canal->Appels = Partage->Appels = 0;
    EXPECT_EQ(EncapsulerTrame(ConstruireBlocTransport(ProtocoleCommunication, {EmpaqueterMessage(C.Message, Canal.get(), Partage.get())})),
              C.Ecriture);
    EXPECT_EQ(Canal->Appels, C.ParLeCanal ? 1 : 0);
    EXPECT_EQ(Partage->Appels, C.ParLeCanal ? 0 : 1);

    TLecteurTrames LLecteur;
    std::string LErreur;
    TypeGraviteErreurCommunication LGravite;
    std::vector<TypeMessageCommunication> LRecus;
    ASSERT_TRUE(LLecteur.Ajouter(
      C.Ecriture.data(), C.Ecriture.size(),
      [&](TBytes& ATrame) {
        DepaqueterDonnees(ATrame, Canal.get(), Partage.get(), [&](TypeMessageCommunication& M) { LRecus.push_back(M); });
      },
      LErreur, LGravite));
    ASSERT_EQ(LRecus.size(), 1u);
    EXPECT_EQ(LRecus[0].Autorisations, C.Message.Autorisations);
    EXPECT_EQ(LRecus[0].IdSource, GSource);
    EXPECT_EQ(LRecus[0].IdCible, GCible);
    EXPECT_EQ(LRecus[0].IdEchange, C.Message.IdEchange);
    EXPECT_EQ(LRecus[0].Contenu, Octets("hi"));
  }
}

// Under 0x400 the whole inner message, header included, is a zlib stream before the cipher. The
// stream below is written by hand with one stored block, which any zlib reads.
TEST_F(TVisibles, MessageCompresse)
{
  const TBytes LInterne = MessageInterne({0x00, 0x05, 0x00, 0x00}, {0x05, 0x00, 0x00, 0x00});
  const TBytes LMessage = Concatener({{0x00, 0x05, 0x00, 0x00},  // Autorisations in clear
                                      {0x78, 0x01},  // zlib header
                                      {0x01, 0x2E, 0x00, 0xD1, 0xFF},  // last block, stored, 46 bytes
                                      LInterne,  //
                                      {0x84, 0xDD, 0x10, 0xCE},  // Adler-32, big endian
                                      TBytes(7, 0x07)});  // padding of the last block
  std::vector<TypeMessageCommunication> LRecus;
  DepaqueterDonnees(ConstruireBlocTransport(ProtocoleCommunication, {LMessage}), nullptr, Partage.get(),
                    [&](TypeMessageCommunication& M) { LRecus.push_back(M); });
  ASSERT_EQ(LRecus.size(), 1u);
  EXPECT_EQ(LRecus[0].Autorisations, 0x500);
  EXPECT_EQ(LRecus[0].Contenu, Octets("hi"));

  // Written, the inflated body is the same inner message (zlib's own level decides the stream).
  TBytes LEcrit = EmpaqueterMessage({0x500, GSource, GCible, 5, Octets("hi")}, nullptr, Partage.get());
  ASSERT_GT(LEcrit.size(), 4u);
  EXPECT_EQ(TBytes(LEcrit.begin(), LEcrit.begin() + 4), (TBytes{0x00, 0x05, 0x00, 0x00}));
  TBytes LCorps;
  ASSERT_TRUE(Partage->TryDechiffrer(LEcrit.data() + 4, LEcrit.size() - 4, LCorps));
  TBytes LInflate(LInterne.size() + 1);
  uLongf LTaille = LInflate.size();
  ASSERT_EQ(uncompress(LInflate.data(), &LTaille, LCorps.data(), LCorps.size()), Z_OK);
  LInflate.resize(LTaille);
  EXPECT_EQ(LInflate, LInterne);
}

TEST_F(TVisibles, ProtocoleHeriteChampParChamp)
{
  const TBytes LEnTeteCommun = {0x03, 0x00, 0x00, 0x00};  // protocol 3
  const TBytes LEtiquette = {0x09, 0x2E, 0xDC, 0x7A, 0x0C, 0x73, 0x63, 0x49, 0x8A, 0x5E, 0x92, 0xA1, 0xC1, 0xD7, 0x5F, 0xB8};
  struct TCas
  {
    const char* Nom;
    int32_t Autorisations;
    TBytes Contenu;
    TBytes Message;
  };
  const TCas LCas[] = {
    {"requête", 0x104, Octets("req"),
     Concatener({LEnTeteCommun,
                 {0x04, 0x01, 0x00, 0x00},  // Autorisations
                 {0x09, 0x00, 0x00, 0x00},  // IdEchange
                 {0x20, 0x00, 0x00, 0x00},  // body length
                 {0x00},  // kind: request
                 {0x00, 0x00, 0x00},  // never read
                 LEtiquette,  // protocol tag
                 // body: the request tag, then the request payload
                 {0xEA, 0xCA, 0x76, 0x17, 0xFE, 0xEA, 0xE1, 0x41, 0xB0, 0x8C, 0x06, 0x74, 0x13, 0xC0, 0x36, 0x08},
                 {'r', 'e', 'q'},
                 TBytes(13, 0x0D)})},  // padding of the last block
    {"réponse",
     0x108,
     {0x00, 0x02, 0x00, 0x00, 0x00, 'o', 'k'},
     Concatener({LEnTeteCommun,
                 {0x08, 0x01, 0x00, 0x00},
                 {0x09, 0x00, 0x00, 0x00},
                 {0x10, 0x00, 0x00, 0x00},
                 {0x01},  // kind: answer
                 {0x00, 0x00, 0x00},
                 LEtiquette,
                 // body: the answer's head rewritten (length, kind, three bytes never read), its data
                 {0x02, 0x00, 0x00, 0x00},
                 {0x00},
                 {0x00, 0x00, 0x00},
                 {'o', 'k'},
                 TBytes(6, 0x06)})},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(EmpaqueterMessageHerite(C.Autorisations, 9, C.Contenu, nullptr, Partage.get()), C.Message);
    TypeMessageCommunication LRecu = DepaqueterMessageHerite(C.Message, Partage.get());
    EXPECT_EQ(LRecu.Autorisations, C.Autorisations);
    EXPECT_EQ(LRecu.IdEchange, 9);
    EXPECT_EQ(LRecu.Contenu, C.Contenu);
  }
}
