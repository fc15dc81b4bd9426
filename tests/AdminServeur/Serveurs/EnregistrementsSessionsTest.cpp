#include <gtest/gtest.h>

#include <functional>

#include "AdminServeur/Serveurs/ErreursActivationDesactivationServeur.h"
#include "AdminServeur/Serveurs/Type_IPPosteConnecte.h"
#include "AdminServeur/Serveurs/Type_UtilisateurConnecte.h"
#include "AdminServeur/Serveurs/Types_SessionsUtilisateurs.h"
#include "tests/CommunProduits/Serialisation/OutilsSerialisation.h"

// The records of sessions and connected stations as the servers lay them out in calls: the fields
// one after the other in declaration order, no padding and no count; Booleans and enumerations on
// their one stored byte, integers little endian in their width, texts as a 4-byte length and their
// UTF-8 bytes, GUIDs as their 16 bytes, arrays as a 4-byte count and their elements. The bytes are
// written out by hand; both directions are checked: the demonstration server writes these records
// with the same code as the console reads them.
namespace
{
struct TCasEnregistrement
{
  const char* Nom;
  std::function<TBytes()> Ecrire;
  TBytes Attendu;
  std::function<void(const TBytes&)> RelireEtVerifier;
};

TBytes Concatener(std::initializer_list<TBytes> AParties)
{
  TBytes LTout;
  for (const TBytes& LPartie : AParties)
    LTout.insert(LTout.end(), LPartie.begin(), LPartie.end());
  return LTout;
}

constexpr TGUID CSession = TGUID::Depuis("{00112233-4455-6677-8899-AABBCCDDEEFF}");
constexpr TGUID CPasserelle = TGUID::Depuis("{10213243-5465-7687-98A9-BACBDCEDFE0F}");
const TBytes CSessionOctets = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
const TBytes CPasserelleOctets = {0x43, 0x32, 0x21, 0x10, 0x65, 0x54, 0x87, 0x76, 0x98, 0xA9, 0xBA, 0xCB, 0xDC, 0xED, 0xFE, 0x0F};

TypeAffUtilisateurConnecte LigneExemple()
{
  TypeAffUtilisateurConnecte L;
  L.ValeurTri = -2;
  L.Visible = true;
  L.Deploye = false;
  L.Deployable = true;
  L.Pere = 0x01020304;
  L.ConnexionDirecte = true;
  L.IdentifiantPasserelle = CPasserelle;
  L.IdSession = CSession;
  L.IdentUtilisateur = 0x80000001u;
  L.GenreClient = GAI_Client;
  L.Statut = AutoriseConsult;
  L.Produit = PVN_BREVANE;
  L.Poste = "pc";
  L.Espace = "";
  L.StrVersion = "v";
  L.StrIdentite = "é";
  L.StrBase = "b";
  L.GenreBaseDemandee = GBD_BaseSauvegarde;
  L.GenreUtilisateur = 9;
  L.HeureConnexion = 2.5;
  L.ModeExclusif = false;
  L.ModeExclusifVerrouille = true;
  L.StrAffiche = {"1", "2", "3", "4", "5", "6", "7"};
  L.GenreCumul = gcuc_mode;
  L.Version = TypeVersion{2024, 1};
  return L;
}

const TCasEnregistrement CCas[] = {
  {"session d'un client",
   [] {
     TypeSessionClient S{CSession, "poste"};
     return OctetsParametre(S);
   },
   Concatener({CSessionOctets,  // IdSession
               {0x05, 0x00, 0x00, 0x00, 'p', 'o', 's', 't', 'e'}}),  // NomPoste
   [](const TBytes& AOctets) {
     TypeSessionClient S;
     LireParametre(AOctets, S);
     EXPECT_EQ(S.IdSession, CSession);
     EXPECT_EQ(S.NomPoste, "poste");
   }},
  {"sessions des clients",
   [] {
     TypeSessionsClients L = {{CSession, "a"}, {TGUID{}, ""}};
     return OctetsParametre(L);
   },
   Concatener({{0x02, 0x00, 0x00, 0x00},  // count
               CSessionOctets,  // first: IdSession
               {0x01, 0x00, 0x00, 0x00, 'a'},  // first: NomPoste
               TBytes(16, 0),  // second: the empty GUID
               {0x00, 0x00, 0x00, 0x00}}),  // second: an empty NomPoste
   [](const TBytes& AOctets) {
     TypeSessionsClients L;
     LireParametre(AOctets, L);
     ASSERT_EQ(L.size(), 2u);
     EXPECT_EQ(L[0].IdSession, CSession);
     EXPECT_EQ(L[0].NomPoste, "a");
     EXPECT_EQ(L[1].IdSession, TGUID{});
     EXPECT_EQ(L[1].NomPoste, "");
   }},
  {"poste connecté",
   [] {
     TypeIPPosteConnecte P{{192, 168, 1, 77}, "m1", true, 3, 0x80000000u, -5};
     return OctetsParametre(P);
   },
   {
     0x04, 0x00, 0x00, 0x00, 192,  168,  1,    77,  // IP: count, then the address bytes
     0x02, 0x00, 0x00, 0x00, 'm',  '1',  // IdentifiantMachine
     0x01,  // EnBlackListe
     0x03, 0x00, 0x00, 0x00,  // NombreSuspension
     0x00, 0x00, 0x00, 0x80,  // PointBlackList
     0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // TickcountDernierEvenement, -5
   },
   [](const TBytes& AOctets) {
     TypeIPPosteConnecte P;
     LireParametre(AOctets, P);
     EXPECT_EQ(P.IP, (std::vector<uint8_t>{192, 168, 1, 77}));
     EXPECT_EQ(P.IdentifiantMachine, "m1");
     EXPECT_TRUE(P.EnBlackListe);
     EXPECT_EQ(P.NombreSuspension, 3u);
     EXPECT_EQ(P.PointBlackList, 0x80000000u);
     EXPECT_EQ(P.TickcountDernierEvenement, -5);
   }},
  {"décompte des sessions",
   [] {
     TypeDecompteSessions D{1, 2, 3, 4, 5, -1};
     return OctetsParametre(D);
   },
   {
     0x01, 0x00, 0x00, 0x00,  // NbClientsLourd
     0x02, 0x00, 0x00, 0x00,  // NbServeursHttp
     0x03, 0x00, 0x00, 0x00,  // NbServicesWeb
     0x04, 0x00, 0x00, 0x00,  // NbClientsEchangeData
     0x05, 0x00, 0x00, 0x00,  // NbRelais
     0xFF, 0xFF, 0xFF, 0xFF,  // NbServeurs
   },
   [](const TBytes& AOctets) {
     TypeDecompteSessions D;
     LireParametre(AOctets, D);
     EXPECT_EQ(D.NbClientsLourd, 1);
     EXPECT_EQ(D.NbServeursHttp, 2);
     EXPECT_EQ(D.NbServicesWeb, 3);
     EXPECT_EQ(D.NbClientsEchangeData, 4);
     EXPECT_EQ(D.NbRelais, 5);
     EXPECT_EQ(D.NbServeurs, -1);
   }},
  {"contexte d'impersonnalisation",
   [] {
     TypeContexteImpersonnalisation C{3};
     return OctetsParametre(C);
   },
   {0x03, 0x00, 0x00, 0x00},  // NiveauImpersonnalisation
   [](const TBytes& AOctets) {
     TypeContexteImpersonnalisation C;
     LireParametre(AOctets, C);
     EXPECT_EQ(C.NiveauImpersonnalisation, 3);
   }},
  {"utilisateur connecté",
   [] {
     TypeAffUtilisateurConnecte L = LigneExemple();
     return OctetsParametre(L);
   },
   Concatener({
     {0xFE, 0xFF, 0xFF, 0xFF,  // ValeurTri, -2
      0x01,  // Visible
      0x00,  // Deploye
      0x01,  // Deployable
      0x04, 0x03, 0x02, 0x01,  // Pere
      0x01},  // ConnexionDirecte
     CPasserelleOctets,  // IdentifiantPasserelle
     CSessionOctets,  // IdSession
     {0x01, 0x00, 0x00, 0x80,  // IdentUtilisateur
      0x01,  // GenreClient: GAI_Client
      0x02,  // Statut: AutoriseConsult
      0x03,  // Produit: PVN_BREVANE
      0x02, 0x00, 0x00, 0x00, 'p',  'c',  // Poste
      0x00, 0x00, 0x00, 0x00,  // Espace
      0x01, 0x00, 0x00, 0x00, 'v',  // StrVersion
      0x02, 0x00, 0x00, 0x00, 0xC3, 0xA9,  // StrIdentite
      0x01, 0x00, 0x00, 0x00, 'b',  // StrBase
      0x04,  // GenreBaseDemandee: GBD_BaseSauvegarde
      0x09,  // GenreUtilisateur
      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0x40,  // HeureConnexion, 2.5 days
      0x00,  // ModeExclusif
      0x01,  // ModeExclusifVerrouille
      0x01, 0x00, 0x00, 0x00, '1',  // StrAffiche: seven texts, no count
      0x01, 0x00, 0x00, 0x00, '2',  0x01, 0x00, 0x00, 0x00, '3', 0x01, 0x00, 0x00, 0x00, '4',
      0x01, 0x00, 0x00, 0x00, '5',  0x01, 0x00, 0x00, 0x00, '6', 0x01, 0x00, 0x00, 0x00, '7',
      0x02,  // GenreCumul: gcuc_mode
      0x02, 0x00, 0x00, 0x00,  // Version: count of numbers
      0xE8, 0x07, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00},  // 2024, 1
   }),
   [](const TBytes& AOctets) {
     TypeAffUtilisateurConnecte L;
     LireParametre(AOctets, L);
     const TypeAffUtilisateurConnecte A = LigneExemple();
     EXPECT_EQ(L.ValeurTri, A.ValeurTri);
     EXPECT_EQ(L.Visible, A.Visible);
     EXPECT_EQ(L.Deploye, A.Deploye);
     EXPECT_EQ(L.Deployable, A.Deployable);
     EXPECT_EQ(L.Pere, A.Pere);
     EXPECT_EQ(L.ConnexionDirecte, A.ConnexionDirecte);
     EXPECT_EQ(L.IdentifiantPasserelle, A.IdentifiantPasserelle);
     EXPECT_EQ(L.IdSession, A.IdSession);
     EXPECT_EQ(L.IdentUtilisateur, A.IdentUtilisateur);
     EXPECT_EQ(L.GenreClient, A.GenreClient);
     EXPECT_EQ(L.Statut, A.Statut);
     EXPECT_EQ(L.Produit, A.Produit);
     EXPECT_EQ(L.Poste, A.Poste);
     EXPECT_EQ(L.Espace, A.Espace);
     EXPECT_EQ(L.StrVersion, A.StrVersion);
     EXPECT_EQ(L.StrIdentite, A.StrIdentite);
     EXPECT_EQ(L.StrBase, A.StrBase);
     EXPECT_EQ(L.GenreBaseDemandee, A.GenreBaseDemandee);
     EXPECT_EQ(L.GenreUtilisateur, A.GenreUtilisateur);
     EXPECT_EQ(L.HeureConnexion, A.HeureConnexion);
     EXPECT_EQ(L.ModeExclusif, A.ModeExclusif);
     EXPECT_EQ(L.ModeExclusifVerrouille, A.ModeExclusifVerrouille);
     EXPECT_EQ(L.StrAffiche, A.StrAffiche);
     EXPECT_EQ(L.GenreCumul, A.GenreCumul);
     EXPECT_EQ(L.Version, A.Version);
   }},
};
}  // namespace

TEST(EnregistrementsSessions, OctetPourOctetDansLesDeuxSens)
{
  for (const TCasEnregistrement& C : CCas) {
    SCOPED_TRACE(C.Nom);
    EXPECT_EQ(C.Ecrire(), C.Attendu);
    C.RelireEtVerifier(C.Attendu);
  }
}
