/*
 * Pins the binary form of the calls to the update services: the order and index of the methods,
 * the interface identifiers, and the bytes of arguments and answers. Each table row makes a real
 * call through a recorder that keeps what is sent and returns a prepared answer, so encoding and
 * decoding are both checked without a server. VerifierAppels runs the rows, while the lambdas
 * check the values decoded from the answer. Both ends must agree on these bytes, so a method moved
 * or a parameter retyped shows up here as a failed row.
 */
#include "AdminServeur/Machine/IntfSvcMaj.h"

#include <gtest/gtest.h>

#include <functional>

#include "AdminServeur/Serveurs/ServicesServeurAdministre.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "tests/CommunProduits/Parametres/AppelsEnregistres.h"

namespace
{
// One row of a table: the call to make and the identifier, index and argument bytes that it must
// produce. Faire may also check the decoded results. Rows without a result or out value leave
// Reponse empty.
struct TAppel
{
  const char* Nom;
  std::function<void(TAppelsEnregistres&)> Faire;
  TGUID Guid;
  // The first method of a service has index 3, because, as in COM, 0 to 2 belong to the three
  // methods of the base interface.
  int32_t Indice;
  const char* Parametres;
  const char* Reponse = "";
};

// Every row gets a recorder of its own, so nothing left by one call can satisfy the next. The
// answer has to be loaded before Faire runs, since the call decodes it before returning, and the
// recorded fields mean something only afterwards.
void VerifierAppels(const std::vector<TAppel>& AAppels)
{
  for (const TAppel& A : AAppels) {
    // Adds the method's name to any failure of this pass, including those raised inside Faire.
    SCOPED_TRACE(A.Nom);
    TAppelsEnregistres LAppels;
    LAppels.Invocateur->Reponse = OctetsDeHexa(A.Reponse);
    A.Faire(LAppels);
    EXPECT_EQ(LAppels.Invocateur->Guid, A.Guid);
    EXPECT_EQ(LAppels.Invocateur->Indice, A.Indice);
    EXPECT_EQ(Hexa(LAppels.Invocateur->Parametres), A.Parametres);
  }
}

// 2024 does not fit in one byte, so this takes the long form: FF and three numbers of four bytes
// make 13 bytes, hence the length 0D000000 in front of it in the tables.
const TypeVersionV1 CVersion = static_cast<TypeVersionV1>(TypeVersion{2024, 1, 7});
// Four different bytes, so that the order shows: it travels as 04030201.
constexpr uint32_t CProcessus = 0x01020304;
}  // namespace

TEST(ContratsSvcMaj, VersionCompacte)
{
  struct
  {
    TypeVersion Version;
    // The long form writes its numbers with the high byte first, 2024 being 000007E8, unlike the
    // integers of the calls. A first byte of FF announces it, which is why 255 still fits the
    // short form in a later place, as in 0600FF, but not in the first.
    const char* Octets;
  } const CCas[] = {
    {{}, ""},
    {{6, 0, 255}, "0600FF"},
    // A first number of 255 or more, or another above 255: the long form.
    {{2024, 1, 7}, "FF000007E80000000100000007"},
    {{6, 256}, "FF0000000600000100"},
  };
  for (const auto& C : CCas) {
    SCOPED_TRACE(C.Octets);
    const TypeVersionV1 LOctets = static_cast<TypeVersionV1>(C.Version);
    EXPECT_EQ(Hexa(LOctets), C.Octets);
    // The way back is checked too; the empty version gives no byte and must return with no number.
    EXPECT_EQ(TypeVersion::DepuisOctets(LOctets).Numeros, C.Version.Numeros);
  }
}

// A call identifies its method by index, so moving or inserting a name would shift the calls that
// follow it. The index is the position in this list plus 3: ChercherDerniereVersionEx, at position
// 11, has index 14 in the table below.
TEST(ContratsSvcMaj, MethodesDansLOrdreDuService)
{
  struct
  {
    IPtr<IInfoServiceInvocable> Info;
    std::vector<std::string> Noms;
  } const CCas[] = {
    {DecrireService<IServiceSvcMaj>(),
     {"ChangerOptionsMaj", "ChercherDerniereVersion", "VersionDisponible", "TelechargerVersion", "NombreAutresClientsDeMemeExecutable",
      "InstallerVersion", "ValiderParametresWinhttp", "ServiceTelechargementAccessible", "DroitDEcrireDans", "GetJournal",
      "InstallerVersionAEchoue", "ChercherDerniereVersionEx"}},
    {DecrireService<IServiceSvcMajMajeure>(), {"LaVersionEstInstallee", "InstallerVersionMajeure"}},
    {DecrireService<INotifClientSvcMaj>(), {"PretAServir", "NouvelleVersionDisponible", "ProgressionTelechargement"}},
    {DecrireService<IServiceClientSvcMaj>(), {"GetInfoMaj", "ArretPossiblePourMaj", "ArretPourMaj"}},
    {DecrireService<IAbonneClientSvcMaj>(), {"SurArretPourMaj", "SurMajProgrammee", "SurMajAnnulee"}},
  };
  for (const auto& C : CCas)
    EXPECT_EQ(NomsMethodes(C.Info), C.Noms) << C.Info->GetNomService();
}

// The bytes a call sends, as the service reads them: integers in little-endian order, the set of
// options as one byte, a compact version as a dynamic array (its length, then its bytes), an open
// array as its highest index then its elements; out values travel only in the answer.
TEST(ContratsSvcMaj, OctetsDUnAppelParMethodeDuService)
{
  // The parameter's type is spelled out here, so Service needs no "template" keyword; the generic
  // lambdas of the next test, where the type is deduced, cannot do without it.
  auto S = [](TAppelsEnregistres& A) { return A.Service<IServiceSvcMaj>(); };
  const TGUID G = IServiceSvcMaj::IID;
  TypeOptionsSvcMaj LOptions;
  // These two options set bits 0 and 2, hence the byte 05. The delay after it, 1320, is 0x528 and
  // travels as 28050000.
  LOptions.Inclure(osmMajAutomatique);
  LOptions.Inclure(osmDerniereVersion);
  VerifierAppels({
    {"ChangerOptionsMaj", [&](auto& A) { S(A)->ChangerOptionsMaj(CProcessus, LOptions, 1320); }, G, 3,
     "04030201"
     "05"
     "28050000"},
    {"ChercherDerniereVersion",
     [&](auto& A) {
       TypeVersionV1 V;
       // V is absent from the bytes sent. In the answer, length 2 and the bytes 06 01 give the
       // version 6.1, and 01000000 then gives the result 1.
       EXPECT_EQ(S(A)->ChercherDerniereVersion(CProcessus, true, V), 1);
       EXPECT_EQ(TypeVersion::DepuisOctets(V).Numeros, (std::vector<uint32_t>{6, 1}));
     },
     // The out values come back first, then the result.
     G, 4,
     "04030201"
     "01",
     "020000000601"
     "01000000"},
    {"VersionDisponible", [&](auto& A) { EXPECT_TRUE(S(A)->VersionDisponible(CProcessus, CVersion)); }, G, 5,
     "04030201"
     "0D000000"
     "FF000007E80000000100000007",
     "01"},
    {"TelechargerVersion", [&](auto& A) { S(A)->TelechargerVersion(CProcessus, CVersion); }, G, 6,
     "04030201"
     "0D000000"
     "FF000007E80000000100000007"},
    {"NombreAutresClientsDeMemeExecutable", [&](auto& A) { EXPECT_EQ(S(A)->NombreAutresClientsDeMemeExecutable(CProcessus), 2); }, G, 7,
     "04030201", "02000000"},
    {"InstallerVersion", [&](auto& A) { S(A)->InstallerVersion(CProcessus, CVersion); }, G, 8,
     "04030201"
     "0D000000"
     "FF000007E80000000100000007"},
    {"ValiderParametresWinhttp", [&](auto& A) { S(A)->ValiderParametresWinhttp(); }, G, 9, ""},
    {"ServiceTelechargementAccessible", [&](auto& A) { EXPECT_TRUE(S(A)->ServiceTelechargementAccessible()); }, G, 10, "", "01"},
    {"DroitDEcrireDans", [&](auto& A) { EXPECT_FALSE(S(A)->DroitDEcrireDans("/opt/v/")); }, G, 11,
     "07000000"
     "2F6F70742F762F",
     "00"},
    {"GetJournal",
     [&](auto& A) {
       // Two strings make a highest index of 1; each follows with its length, 3 for MAJ and 1 for
       // T, and the last 01000000 is the second argument.
       EXPECT_EQ(S(A)->GetJournal({"MAJ", "T"}, 1), "x");
     },
     G, 12,
     "01000000"
     "030000004D414A"
     "0100000054"
     "01000000",
     "0100000078"},
    {"InstallerVersionAEchoue", [&](auto& A) { EXPECT_TRUE(S(A)->InstallerVersionAEchoue(CProcessus, CVersion, 60)); }, G, 13,
     "04030201"
     "0D000000"
     "FF000007E80000000100000007"
     "3C000000",
     "01"},
    {"ChercherDerniereVersionEx",
     [&](auto& A) {
       TypeVersionV1 V;
       // No result here, unlike ChercherDerniereVersion, so the answer stops after the version's
       // bytes.
       S(A)->ChercherDerniereVersionEx(CProcessus, false, V);
       EXPECT_EQ(TypeVersion::DepuisOctets(V).Numeros, (std::vector<uint32_t>{6, 1}));
     },
     G, 14,
     "04030201"
     "00",
     "020000000601"},
  });
}

// The major-version service takes the formatter form of a version (its count, then each number).
TEST(ContratsSvcMaj, OctetsDUnAppelParMethodeDesAutresContrats)
{
  // In this form the version gives 02000000, E8070000, 01000000: a count, then little-endian
  // numbers, where the compact form would write 2024 as 000007E8.
  const TypeVersion LVersion{2024, 1};
  VerifierAppels({
    {"LaVersionEstInstallee",
     [&](auto& A) {
       // The array holds one name, so the bytes open with its highest index, 00000000, and not
       // with a count of 1.
       EXPECT_EQ(
         A.template Service<IServiceSvcMajMajeure>()->LaVersionEstInstallee({"B_win64"}, "B_linux64", "adminserveur", "FR", LVersion),
         "/opt/b");
     },
     IServiceSvcMajMajeure::IID, 3,
     "00000000"
     "07000000425F77696E3634"
     "09000000425F6C696E75783634"
     "0C00000061646D696E73657276657572"
     "020000004652"
     "02000000"
     "E8070000"
     "01000000",
     "060000002F6F70742F62"},
    {"InstallerVersionMajeure",
     [&](auto& A) {
       // A length of zero in the answer is decoded as an empty text.
       EXPECT_EQ(A.template Service<IServiceSvcMajMajeure>()->InstallerVersionMajeure(CProcessus, "B_linux64", "Console 2024", LVersion),
                 "");
     },
     IServiceSvcMajMajeure::IID, 4,
     "04030201"
     "09000000425F6C696E75783634"
     "0C000000436F6E736F6C652032303234"
     "02000000"
     "E8070000"
     "01000000",
     "00000000"},
    {"PretAServir", [&](auto& A) { A.template Service<INotifClientSvcMaj>()->PretAServir(); }, INotifClientSvcMaj::IID, 3, ""},
    {"NouvelleVersionDisponible", [&](auto& A) { A.template Service<INotifClientSvcMaj>()->NouvelleVersionDisponible(CVersion); },
     INotifClientSvcMaj::IID, 4,
     "0D000000"
     "FF000007E80000000100000007"},
    {"ProgressionTelechargement", [&](auto& A) { A.template Service<INotifClientSvcMaj>()->ProgressionTelechargement(512, 4096); },
     INotifClientSvcMaj::IID, 5,
     "00020000"
     "00100000"},
    {"GetInfoMaj", [&](auto& A) { EXPECT_EQ(A.template Service<IServiceClientSvcMaj>()->GetInfoMaj().IdProcessus, 7u); },
     IServiceClientSvcMaj::IID, 3, "",
     "07000000"
     "00000000"
     "00000000"
     "00000000"
     "00000000"
     "00000000"
     "00000000"
     "00000000"
     "00000000"
     "00000000"
     "00"
     "00000000"},
    {"ArretPossiblePourMaj",
     [&](auto& A) {
       std::string LRaison;
       // The reason comes first in the answer, length 1 and "s", and the result 00 last.
       EXPECT_FALSE(A.template Service<IServiceClientSvcMaj>()->ArretPossiblePourMaj(LRaison));
       EXPECT_EQ(LRaison, "s");
     },
     IServiceClientSvcMaj::IID, 4, "",
     "0100000073"
     "00"},
    {"ArretPourMaj",
     [&](auto& A) {
       // Starts at false so that the true expected below has to come from the answer.
       bool LRelancer = false;
       A.template Service<IServiceClientSvcMaj>()->ArretPourMaj(LRelancer);
       EXPECT_TRUE(LRelancer);
     },
     IServiceClientSvcMaj::IID, 5, "", "01"},
    {"SurArretPourMaj", [&](auto& A) { A.template Service<IAbonneClientSvcMaj>()->SurArretPourMaj(); }, IAbonneClientSvcMaj::IID, 3, ""},
    {"SurMajProgrammee",
     [&](auto& A) {
       // The enumerated values take one byte each, 03, 02 and the final 01, while -90 travels in
       // two's complement as A6FFFFFF.
       A.template Service<IAbonneClientSvcMaj>()->SurMajProgrammee(PVN_BREVANE, GAI_ServeurDonnees, LVersion, -90, ndmDelaiCourt);
     },
     IAbonneClientSvcMaj::IID, 4,
     "03"
     "02"
     "02000000"
     "E8070000"
     "01000000"
     "A6FFFFFF"
     "01"},
    {"SurMajAnnulee", [&](auto& A) { A.template Service<IAbonneClientSvcMaj>()->SurMajAnnulee(); }, IAbonneClientSvcMaj::IID, 5, ""},
  });
}

// The managed server's update client, the methods that the contract's own test leaves out
// (GetInformations, SetParam, GetJournal): the server reads the same numbers and forms.
TEST(ContratsSvcMaj, OctetsDUnAppelParMethodeDuClientDUnServeur)
{
  auto S = [](TAppelsEnregistres& A) { return A.Service<IServiceASConfigMaj>(); };
  const TGUID G = IServiceASConfigMaj::IID;
  const TypeVersion LVersion{2024, 1};
  // The indices skip 3, 4 and 13, the places of the methods left out, so the rows must not be
  // renumbered in sequence.
  VerifierAppels({
    {"SetMeilleureVersion", [&](auto& A) { S(A)->SetMeilleureVersion(LVersion); }, G, 5,
     "02000000"
     "E8070000"
     "01000000"},
    {"ChercherDerniereVersionEx",
     [&](auto& A) {
       TypeVersion V;
       S(A)->ChercherDerniereVersionEx(true, V);
       // The parentheses keep the comma away from the macro, which would split TypeVersion{6, 1}
       // into two arguments.
       EXPECT_EQ(V, TypeVersion({6, 1}));
     },
     G, 6, "01",
     "02000000"
     "06000000"
     "01000000"},
    {"VersionDisponible", [&](auto& A) { EXPECT_TRUE(S(A)->VersionDisponible(LVersion)); }, G, 7,
     "02000000"
     "E8070000"
     "01000000",
     "01"},
    {"TelechargerVersion", [&](auto& A) { S(A)->TelechargerVersion(LVersion); }, G, 8,
     "02000000"
     "E8070000"
     "01000000"},
    {"NombreAutresClientsDeMemeExecutable", [&](auto& A) { EXPECT_EQ(S(A)->NombreAutresClientsDeMemeExecutable(), 1); }, G, 9, "",
     "01000000"},
    {"InstallerVersion", [&](auto& A) { S(A)->InstallerVersion(LVersion); }, G, 10,
     "02000000"
     "E8070000"
     "01000000"},
    {"ServiceTelechargementAccessible", [&](auto& A) { EXPECT_FALSE(S(A)->ServiceTelechargementAccessible()); }, G, 11, "", "00"},
    {"DroitDEcrireDans", [&](auto& A) { EXPECT_TRUE(S(A)->DroitDEcrireDans("/srv/")); }, G, 12,
     "05000000"
     "2F7372762F",
     "01"},
    {"ArretPossiblePourDemandeMaj",
     [&](auto& A) {
       std::string LRaison;
       EXPECT_TRUE(S(A)->ArretPossiblePourDemandeMaj(LRaison));
       EXPECT_EQ(LRaison, "");
     },
     G, 14, "",
     "00000000"
     "01"},
    {"Demarrer", [&](auto& A) { S(A)->Demarrer(); }, G, 15, ""},
    {"AttendreConnexionServiceMaj", [&](auto& A) { S(A)->AttendreConnexionServiceMaj(); }, G, 16, ""},
    {"MajProgrammee",
     [&](auto& A) {
       // All the variables start at zero or empty and no expected value is, so each one has to be
       // filled from the answer.
       TypeProduitVarneth P{};
       TypeGenreApplicationVarne Ge{};
       TypeVersion V;
       int32_t Secondes = 0;
       TypeNatureDelaiAvantMaj N{};
       // Traced through the answer: 01 is N, F0000000 is 240 for Secondes, a count of 1 and 7 make
       // V, 02 is Ge, 03 is P, and the last 01 is the result.
       EXPECT_TRUE(S(A)->MajProgrammee(P, Ge, V, Secondes, N));
       EXPECT_EQ(P, PVN_BREVANE);
       EXPECT_EQ(Ge, GAI_ServeurDonnees);
       EXPECT_EQ(V, TypeVersion({7}));
       EXPECT_EQ(Secondes, 240);
       EXPECT_EQ(N, ndmDelaiCourt);
     },
     // The out values from the last to the first, then the result.
     G, 17, "",
     "01"
     "F0000000"
     "01000000"
     "07000000"
     "02"
     "03"
     "01"},
  });
}
