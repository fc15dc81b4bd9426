// The common level: each start-up check refuses its platform with its own text, shown in the
// box of the level below while Finaliser still runs; the XML self-test names the step its layer
// failed; a start that passes registers the common services until Finaliser.
#include "AdminServeur/Application/ApplicationCommuneVarne.h"

#include <cstdlib>
#include <functional>
#include <memory>

#include "CommunProduits/Communication/GestionnaireInterlocuteurs.h"
#include "CommunProduits/Fondation/GestionIcu.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/Journal/I_AdminJournalEvenement.h"
#include "EssaisApplication.h"

namespace
{
// ICU service with a fixed answer that counts how often it is asked. Both comparators return null,
// so it serves the start-up check and cannot compare strings.
class TIcuEssai : public TObjetInterfacable, public IGestionIcu
{
  VN_CLASSE(TIcuEssai, TObjetInterfacable, IGestionIcu)
public:
  explicit TIcuEssai(bool AChargee) : FChargee(AChargee) {}
  // The count separates two outcomes that look alike to the user: a check that was skipped and a
  // check that found ICU loaded both show no box, but give 0 and 1.
  bool IcuChargee() override
  {
    ++FQuestions;
    return FChargee;
  }
  IPtr<IComparateurChaines> ComparateurPourLcid(int32_t, uint32_t) override { return nullptr; }
  IPtr<IComparateurChaines> ComparateurPourLocale(int32_t, const std::string&) override { return nullptr; }
  bool FChargee;
  int FQuestions = 0;
};

// Test double for the common level. Its fields replace the Windows version, the ICU service and
// the XML layer one at a time, so each case can make a single check fail while the others keep
// their normal behaviour.
class TApplicationCommuneEssai : public TApplicationCommuneVarne
{
  VN_CLASSE(TApplicationCommuneEssai, TApplicationCommuneVarne)
public:
  explicit TApplicationCommuneEssai(const IPtr<IInformationApplication>& AInformation)
      : TApplicationCommuneVarne(AInformation, nullptr, false)
  {}
  uint32_t FVersionWindows = 10;
  // Null means that the inherited XML check runs with the program's own layer.
  std::unique_ptr<TCoucheXmlAutoTest> FCouche;
  bool FExecute = false, FServicesVus = false;
  IPtr<TIcuEssai> FIcu;

protected:
  // Runs between the base level, which registers the program's ICU service, and the checks.
  void AppliquerFormatDateSysteme() override
  {
    // The inherited work is done first, so the override only adds the exchange of the ICU service.
    TApplicationCommuneVarne::AppliquerFormatDateSysteme();
    if (FIcu) {
      // The identifier already holds the program's service at this point, so that one is removed
      // before the double is registered under it. FIcu and the test keep their own references,
      // which leaves the counter readable afterwards.
      SupprimerExtension(GUID_IGestionIcu);
      AjouterExtension(GUID_IGestionIcu, IPtr<IInterface>(static_cast<IGestionIcu*>(FIcu.get())));
    }
  }
  uint32_t VersionMajeureWindows() override { return FVersionWindows; }
  void VerifierCoucheXml() override
  {
    if (FCouche)
      VerifierCapacitesXml(*FCouche);
    else
      TApplicationCommuneVarne::VerifierCoucheXml();
  }
  // The loop stops the services' triggers for the rest of the process: the checks need no loop.
  void Executer() override
  {
    FExecute = true;
    // All three common services must be registered at the same time for the flag to be true.
    FServicesVus = TSingletonDictionnaireExtensions::Connait(IGestionnaireInterlocuteurs::IID) &&
      TSingletonDictionnaireExtensions::Connait(IJournalEvenements::IID) &&
      TSingletonDictionnaireExtensions::Connait(IAdminJournalEvenement::IID);
  }
};

// The defaults describe an application that passes the checks, so a case names only the kind or
// version it wants to vary.
IPtr<IInformationApplication> Identite(TypeGenreApplicationVarne AGenre = GAI_AdminServeurDonnees,
                                       TypeVersion AVersion = TypeVersion{2024, 1})
{
  return IPtr<IInformationApplication>(Creer<TInformationApplication>("BREVANE", PVN_BREVANE, AGenre, AVersion, win64, FRANCE, seAucune));
}

// The layer of the program with one step made to misbehave.
class TCoucheFautive : public TCoucheXmlAutoTest
{
public:
  // An empty function means that the step keeps its normal result. This one runs before the real
  // step and can prevent it by throwing, while the next two receive the real result and return the
  // one to use.
  std::function<void()> FCreation;
  std::function<std::string(std::string)> FSerialisation;
  std::function<std::optional<std::string>(const std::string&, std::optional<std::string>)> FSelection;
  bool FFilsIllisible = false;

  void CreerDocument(const std::string& ANamespace) override
  {
    if (FCreation)
      FCreation();
    TCoucheXmlAutoTest::CreerDocument(ANamespace);
  }
  std::string Serialiser() override
  {
    std::string LTexte = TCoucheXmlAutoTest::Serialiser();
    return FSerialisation ? FSerialisation(LTexte) : LTexte;
  }
  std::optional<std::string> TexteSelectionne(const std::string& AXPath, const std::string& APrefixe,
                                              const std::string& ANamespace) override
  {
    std::optional<std::string> LTexte = TCoucheXmlAutoTest::TexteSelectionne(AXPath, APrefixe, ANamespace);
    return FSelection ? FSelection(AXPath, LTexte) : LTexte;
  }
  // Throws a plain runtime_error, yet the tests expect an Exception carrying code 4: the check has
  // to translate the failure of the layer into its own message.
  void LirePremierFils() override
  {
    if (FFilsIllisible)
      throw std::runtime_error("childNodes");
    TCoucheXmlAutoTest::LirePremierFils();
  }
};

// Builds the expected refusal: for code 4, the general text, a line break, then "Code = 4".
std::string MessageXml(int ACode)
{
  return ApplicationCommuneVarne_RS_CapacitesMsXmlInsuffisantes.Texte() + "\r\nCode = " + std::to_string(ACode);
}

class ApplicationCommuneVarneTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InitialiserFenetres(bfHeadless);
    // The Wine version is shared by the process and the cases overwrite it, so it is kept here and
    // restored in TearDown, even when an assertion has failed.
    FWine = RestrictionsApiWindows().VersionWine;
    ASSERT_EQ(::setenv("XDG_DATA_HOME", FDossier.c_str(), 1), 0);
  }
  void TearDown() override
  {
    RestrictionsApiWindows().VersionWine = FWine;
    BouclePrincipaleDisponible = false;
  }
  std::string FWine;
  std::string FDossier = ::testing::TempDir() + "/communevarne";
};
}  // namespace

TEST_F(ApplicationCommuneVarneTest, ChaqueVerificationRefuseAvecSonTexteEtFinaliserPasseQuandMeme)
{
  struct
  {
    const char* Nom;
    // Only a version that can be read and is below 10.0 refuses: "wine-9.22 (Staging)" is read as
    // 9.22 and quoted whole in the message. Text without digits, or 12345678901, which does not
    // fit in 32 bits, lets the start go on.
    std::string Wine;
    uint32_t Windows;
    // An undefined kind is exempt from the Windows minimum: version 6 is refused for the data
    // server but passes for GAI_Indefini.
    TypeGenreApplicationVarne Genre;
    // Decides whether ICU is asked for at all. {2025} starts without the question even though ICU
    // is absent, while {2025, 1} and {2026} ask once and are refused.
    TypeVersion Version;
    int Icu;  // -1 the program's own, 0 not loaded, 1 loaded
    bool SansPays;
    std::string Message;  // empty: the start goes through
    // Compared only when the case installs the double; in rows with -1 the value is not looked at.
    int QuestionsIcu;
  } LCas[] = {
    {"wine 9",
     "9.5",
     10,
     GAI_AdminServeurDonnees,
     {2024, 1},
     -1,
     false,
     "Ce programme nécessite au minimum Wine 10.0 (Version détectée : 9.5).",
     0},
    {"wine 10", "10.0", 10, GAI_AdminServeurDonnees, {2024, 1}, -1, false, "", 0},
    {"wine 9.22 sous Wine",
     "wine-9.22 (Staging)",
     10,
     GAI_AdminServeurDonnees,
     {2024, 1},
     -1,
     false,
     "Ce programme nécessite au minimum Wine 10.0 (Version détectée : wine-9.22 (Staging)).",
     0},
    {"wine sans chiffres", "wine-x", 10, GAI_AdminServeurDonnees, {2024, 1}, -1, false, "", 0},
    {"wine illisible", "12345678901", 10, GAI_AdminServeurDonnees, {2024, 1}, -1, false, "", 0},
    {"windows 8.1", "", 6, GAI_AdminServeurDonnees, {2024, 1}, -1, false, ApplicationCommuneVarne_RS_VersionMinimale.Texte(), 0},
    {"genre indéfini", "", 6, GAI_Indefini, {2024, 1}, -1, false, "", 0},
    {"icu absente 2026", "", 10, GAI_AdminServeurDonnees, {2026}, 0, false, I_GestionIcu_RS_LibIcuNonChargee.Texte(), 1},
    {"icu absente 2025.1", "", 10, GAI_AdminServeurDonnees, {2025, 1}, 0, false, I_GestionIcu_RS_LibIcuNonChargee.Texte(), 1},
    {"version 2025 sans question", "", 10, GAI_AdminServeurDonnees, {2025}, 0, false, "", 0},
    {"icu chargée", "", 10, GAI_AdminServeurDonnees, {2026}, 1, false, "", 1},
    {"sans fichier de distribution", "", 10, GAI_AdminServeurDonnees, {2024, 1}, -1, true, "Installation incorrecte.", 0},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // Set before the application is built, because the start-up checks read it.
    RestrictionsApiWindows().VersionWine = C.Wine;
    // Declared outside the inner block so that its counter can be read after the application is
    // gone. It stays null for -1, which leaves the program's own service in place.
    IPtr<TIcuEssai> LIcu;
    if (C.Icu >= 0)
      LIcu = IPtr<TIcuEssai>(Creer<TIcuEssai>(C.Icu == 1));
    // The program of the tests has no distribution file beside it.
    IPtr<IInformationApplication> LInformation = C.SansPays
      ? IPtr<IInformationApplication>(Creer<TInformationApplicationCommuneVarne>(PVN_BREVANE, C.Genre, true, FRANCE, seAucune))
      : Identite(C.Genre, C.Version);
    // Lives longer than the application in the inner block, and is new for each case, so boxes of
    // an earlier case cannot be mistaken for those of this one.
    TMessagesInstalles LMessages;
    {
      TObjetPossede<TApplicationCommuneEssai> LApplication(Creer<TApplicationCommuneEssai>(LInformation));
      LApplication->FVersionWindows = C.Windows;
      LApplication->FIcu = LIcu;
      LApplication->Execute();
      // The same condition serves both flags: a refused start must never reach Executer, and a
      // successful one must find the services there.
      EXPECT_EQ(LApplication->FExecute, C.Message.empty());
      EXPECT_EQ(LApplication->FServicesVus, C.Message.empty());
    }
    if (C.Message.empty())
      EXPECT_TRUE(LMessages.Boites().empty());
    else
      EXPECT_EQ(LMessages.Boites(), std::vector<std::string>{std::to_string(gmInformation) + "||" + C.Message});
    if (LIcu) {
      EXPECT_EQ(LIcu->FQuestions, C.QuestionsIcu);
    }
    EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IGestionnaireInterlocuteurs::IID));
    EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IJournalEvenements::IID));
    EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IAdminJournalEvenement::IID));
    EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IAttente::IID));
    // Also covers the exchanged service: the double registered during start-up has to be removed
    // just like the program's own.
    EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(GUID_IGestionIcu));
    BouclePrincipaleDisponible = false;
  }
}

TEST(CapacitesXml, LaCoucheDuProgrammePasseEtChaqueEtapeFautiveDonneSonCode)
{
  {
    // The unaltered layer must pass first; otherwise the codes below could come from the layer
    // itself and not from the step made to fail.
    TCoucheXmlAutoTest LCouche;
    EXPECT_NO_THROW(VerifierCapacitesXml(LCouche));
  }
  // Builds a selection hook that spoils a single XPath and returns the real value for the others,
  // so the earlier steps still succeed. The inner lambda copies its captures, because the
  // arguments of the outer call are gone when it runs.
  auto LSelectionFautive = [](const std::string& AXPathFautif, std::optional<std::string> ARendu) {
    return [=](const std::string& AXPath, std::optional<std::string> ALu) { return AXPath == AXPathFautif ? ARendu : ALu; };
  };
  struct
  {
    const char* Nom;
    std::function<void(TCoucheFautive&)> Regler;
    // Codes follow the steps: 0 creation, 1 serialisation, 2 selection by prefix, 3 selection by
    // name, 4 first child. Code 1 covers both a text whose declaration was cut off after "?>" and
    // one reduced to "<?xml"; code 2 covers both a missing and a wrong value.
    int Code;
  } LCas[] = {
    {"création", [](TCoucheFautive& c) { c.FCreation = [] { throw std::runtime_error("DOMDocument"); }; }, 0},
    {"sans déclaration", [](TCoucheFautive& c) { c.FSerialisation = [](std::string s) { return s.substr(s.find("?>") + 2); }; }, 1},
    {"texte trop court", [](TCoucheFautive& c) { c.FSerialisation = [](std::string) { return std::string("<?xml"); }; }, 1},
    {"préfixe non lié", [&](TCoucheFautive& c) { c.FSelection = LSelectionFautive("//truc:element/text()", std::nullopt); }, 2},
    {"préfixe, autre valeur", [&](TCoucheFautive& c) { c.FSelection = LSelectionFautive("//truc:element/text()", "autre"); }, 2},
    {"par le nom", [&](TCoucheFautive& c) { c.FSelection = LSelectionFautive("//*[name()=\"element\"]/text()", std::nullopt); }, 3},
    {"fils illisible", [](TCoucheFautive& c) { c.FFilsIllisible = true; }, 4},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    TCoucheFautive LCouche;
    C.Regler(LCouche);
    // A try block is used because the message has to be compared too. If nothing is thrown,
    // ADD_FAILURE reports it, since the handler with the comparison would simply be skipped.
    try {
      VerifierCapacitesXml(LCouche);
      ADD_FAILURE() << "aucune exception";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message, MessageXml(C.Code));
    }
  }
}

// A refusal of the XML layer reaches the user through the box like the other checks.
TEST_F(ApplicationCommuneVarneTest, UneCoucheXmlFautiveArreteLeDemarrage)
{
  auto LCouche = std::make_unique<TCoucheFautive>();
  LCouche->FFilsIllisible = true;
  // Declared before the application, so it is destroyed after it and can still receive a box while
  // the application ends.
  TMessagesInstalles LMessages;
  TObjetPossede<TApplicationCommuneEssai> LApplication(Creer<TApplicationCommuneEssai>(Identite()));
  // The layer is handed over before Execute and belongs to the application from then on; the local
  // pointer is null, so its fault had to be set earlier.
  LApplication->FCouche = std::move(LCouche);
  LApplication->Execute();
  EXPECT_FALSE(LApplication->FExecute);
  EXPECT_EQ(LMessages.Boites(), std::vector<std::string>{std::to_string(gmInformation) + "||" + MessageXml(4)});
}
