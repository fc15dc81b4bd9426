/*
 * Checks the names, titles, command lines and accounts by which programs are described as
 * services, and how a state change reaches the owner of such a description. The server's
 * identifier is put together from a fixed prefix, two figures drawn from the version and the
 * checksum of the settings path, so two servers with different paths get different services. The
 * other descriptions show a caller's own prefix and title, and an identifier taken as given.
 */
#include "AdminServeur/Machine/ImplParametresServiceNT.h"

#include <gtest/gtest.h>


namespace
{
// A settings path whose checksum is 1A2B3C4D.
const char* const CCheminExemple = "/srv/brevane/kiro4-\u4E01\u28EB.xml";

class TProprietaireEssai : public TObjetInterfacable, public IProprietaireParametresServicesNT
{
  VN_CLASSE(TProprietaireEssai, TObjetInterfacable, IProprietaireParametresServicesNT)
public:
  void NotifierServiceNT(const std::string& AIdentifiant, uint32_t AEtat, int32_t ACodeSortie) override
  {
    FNotes.push_back(AIdentifiant + " " + std::to_string(AEtat) + " " + std::to_string(ACodeSortie));
  }
  // One line for each notice, with the identifier, the state and the exit code separated by
  // spaces.
  std::vector<std::string> FNotes;
};

TEST(ParametresServiceNT, TheDataServersServiceComesFromItsVersionAndSettingsPath)
{
  // Only the first two version numbers count: 2024 and 0 give "20240", while 3 and 7 appear in
  // neither the identifier nor the title.
  IPtr<IParametresServicesNT> LService = CreerParametresServiceNTServeurKIRO({2024, 0, 3, 7}, CCheminExemple, "/opt/brevane/serveur");
  EXPECT_EQ(LService->GetIdentifiant(), "ServeurKIRO20240Service1A2B3C4D");
  EXPECT_EQ(LService->GetTitre(), "Serveur KIRO 20240  (1A2B3C4D)");
  EXPECT_EQ(LService->GetLigneDeCommande(), std::string(" -Serveur \"") + CCheminExemple + "\"");
  EXPECT_EQ(LService->GetDescription(), "Service du Serveur BREVANE");
  EXPECT_EQ(LService->GetExecutable(), "/opt/brevane/serveur");
  EXPECT_TRUE(LService->GetDependances().empty());
  EXPECT_EQ(LService->GetLogin().ValeurEnClair(), "");
  EXPECT_EQ(LService->GetMotDePasse().ValeurEnClair(), "");
  LService->Notifier("ServeurKIRO", 4, 0);  // no owner: nothing to tell

  // The same path in other letters is another service.
  std::string LMajuscules = CCheminExemple;
  // Index 1 is the "s" of "/srv"; changing its case alone must change the checksum, and so the
  // identifier.
  LMajuscules[1] = 'S';
  EXPECT_NE(CreerParametresServiceNTServeurKIRO({2024, 0}, LMajuscules, "/opt/brevane/serveur")->GetIdentifiant(),
            LService->GetIdentifiant());
}

TEST(ParametresServiceNT, VersionNumbersOfTheServiceName)
{
  // The second number enters the name as its whole quotient by 256: 255 gives 0, 300 gives 1 and
  // 512 gives 2. Missing numbers count as 0, so an empty version gives "00".
  const struct
  {
    TypeVersion Version;
    const char* Debut;
  } CCas[] = {
    {{}, "ServeurKIRO00Service"},
    {{2024}, "ServeurKIRO20240Service"},
    {{2024, 300}, "ServeurKIRO20241Service"},
    {{2024, 255, 9}, "ServeurKIRO20240Service"},
    {{7, 512}, "ServeurKIRO72Service"},
  };
  for (const auto& C : CCas) {
    std::string LIdent = CreerParametresServiceNTServeurKIRO(C.Version, CCheminExemple, "/x")->GetIdentifiant();
    EXPECT_EQ(LIdent, std::string(C.Debut) + "1A2B3C4D") << C.Debut;
  }
}

TEST(ParametresServiceNT, DescriptionsWithAnOwnerAndWithATitleOfTheirOwn)
{
  IPtr<TProprietaireEssai> LProprietaire(Creer<TProprietaireEssai>());
  // Version 3, 256 gives "31" in both the identifier and the title. The title ends with the
  // caller's words here, where the server's title carries the checksum.
  IPtr<TParametresServicesNTMultiServeurInfosXFCG> LMulti(Creer<TParametresServicesNTMultiServeurInfosXFCG>(
    TypeVersion{3, 256}, IPtr<IProprietaireParametresServicesNT>(LProprietaire.get()), CCheminExemple, "Relais", "Relais", "de test",
    "Texte", "/opt/relais", std::vector<std::string>{"Reseau"}, TypeLoginOffusque::Create("brevane"), TypeMotDePasseOffusque::Create("s")));
  EXPECT_EQ(LMulti->GetIdentifiant(), "Relais31Service1A2B3C4D");
  EXPECT_EQ(LMulti->GetTitre(), "Relais 31 de test");
  EXPECT_EQ(LMulti->GetDependances(), std::vector<std::string>{"Reseau"});
  EXPECT_EQ(LMulti->GetLogin().ValeurEnClair(), "brevane");
  // The description passes the three values on to its owner unchanged; the owner was given at
  // construction.
  LMulti->Notifier("Relais31Service1A2B3C4D", 1, 1002);
  EXPECT_EQ(LProprietaire->FNotes, std::vector<std::string>{"Relais31Service1A2B3C4D 1 1002"});

  // This kind takes no version or path: the identifier and the title come back as given, without a
  // checksum, and the other texts stay empty.
  IPtr<IParametresServicesNT> LStd(Creer<TParametresServiceNTStd>(nullptr, "MajVarnethService", "Mise à jour"));
  EXPECT_EQ(LStd->GetIdentifiant(), "MajVarnethService");
  EXPECT_EQ(LStd->GetTitre(), "Mise à jour");
  EXPECT_EQ(LStd->GetExecutable(), "");
  EXPECT_EQ(LStd->GetLigneDeCommande(), "");
  EXPECT_EQ(LStd->GetMotDePasse().ValeurEnClair(), "");
}

}  // namespace
