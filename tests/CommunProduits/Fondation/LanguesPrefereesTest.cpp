// The preferred UI languages: the multi-string rules, the thread and process lists, the user's
// language from the environment.
#include "CommunProduits/Fondation/LanguesPreferees.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <thread>

#include "Plateforme/Systeme/Exception.h"

namespace
{
// Sets the locale variables for a test and puts the former ones back.
class TEnvironnementLocale
{
public:
  // A null argument removes the variable, while "" sets it to an empty text; the tests need both
  // cases.
  TEnvironnementLocale(const char* ALanguage, const char* ALcAll, const char* ALcMessages, const char* ALang)
  {
    // Same order as Noms, since one index serves both arrays.
    const char* LValeurs[] = {ALanguage, ALcAll, ALcMessages, ALang};
    for (size_t i = 0; i < 4; ++i) {
      const char* LAncienne = std::getenv(Noms[i]);
      // The text is copied because the pointer from getenv may no longer be valid after setenv.
      // nullopt records that the variable didn't exist, so that the destructor removes it instead
      // of leaving it empty.
      FAnciennes[i] = LAncienne ? std::optional<std::string>(LAncienne) : std::nullopt;
      if (LValeurs[i])
        setenv(Noms[i], LValeurs[i], 1);
      else
        unsetenv(Noms[i]);
    }
  }
  ~TEnvironnementLocale()
  {
    for (size_t i = 0; i < 4; ++i)
      if (FAnciennes[i])
        setenv(Noms[i], FAnciennes[i]->c_str(), 1);
      else
        unsetenv(Noms[i]);
  }

private:
  static constexpr const char* Noms[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::optional<std::string> FAnciennes[4];
};

// Each test starts with empty thread and process lists.
class LanguesPreferees : public ::testing::Test
{
protected:
  // Setting the process list also replaces the list of the calling thread, so this one call
  // empties both. Without it, a list set by one test would remain on the main thread for the next.
  void SetUp() override { DefinirLanguesPrefereesProcessus({}); }
  void TearDown() override { DefinirLanguesPrefereesProcessus({}); }
};
}  // namespace

TEST_F(LanguesPreferees, MultiChaineEcriteQuatreChiffresMajusculesEtUnNulParIdentifiant)
{
  // Lengths are given explicitly because a u16string built from a bare literal stops at the first
  // null. Three identifiers take 3 × (4 digits + 1 null) + 1 closing null = 16 units; an empty
  // list is two nulls.
  struct
  {
    TypeLangues Langues;
    std::u16string Attendue;
  } LCas[] = {
    {{}, std::u16string(2, u'\0')},
    {{0x040C}, std::u16string(u"040C\0\0", 6)},
    {{1033, 9, 0xABCD},
     std::u16string(u"0409\0"
                    u"0009\0"
                    u"ABCD\0\0",
                    16)},
  };
  for (const auto& L : LCas) {
    EXPECT_EQ(EcrireMultiChaineLangues(L.Langues), L.Attendue);
    EXPECT_EQ(LireMultiChaineLangues(L.Attendue, static_cast<uint32_t>(L.Langues.size()), "f"), L.Langues);
  }
}

TEST_F(LanguesPreferees, MultiChaineLueSansLesEntreesNeutresNiInvariantes)
{
  // An entry is dropped when it names no real language: 0x007F is the invariant one, and the low
  // ten bits of 0x0400 and 0x0000 are zero. 0x000C stays, as it names French without a country.
  // Dropped entries still count in Nombre, which is 3 in the first row for two languages read.
  // Small letters are accepted as digits.
  struct
  {
    std::u16string Texte;
    uint32_t Nombre;
    TypeLangues Attendues;
  } LCas[] = {
    {std::u16string(u"040C\0"
                    u"007F\0"
                    u"000C\0\0",
                    16),
     3,
     {1036, 12}},
    {std::u16string(u"007F\0"
                    u"0400\0"
                    u"0000\0\0",
                    16),
     3,
     {}},
    {std::u16string(u"0409\0"
                    u"0c0c\0\0",
                    11),
     2,
     {1033, 0x0C0C}},
    // The count the platform reports bounds the reading.
    {std::u16string(u"0409\0"
                    u"040C\0\0",
                    11),
     1,
     {1033}},
  };
  for (const auto& L : LCas)
    EXPECT_EQ(LireMultiChaineLangues(L.Texte, L.Nombre, "f"), L.Attendues);
}

TEST_F(LanguesPreferees, MultiChaineMalFormeeRefuseeEnNommantLaFonction)
{
  const std::u16string LCas[] = {
    std::u16string(u"40C\0\0", 5), std::u16string(u"040CX\0\0", 7), std::u16string(u"04G0\0\0", 6),
    std::u16string(u"040C", 4),    std::u16string(u"040C\0\0", 6),  // two announced, one there
  };
  for (const auto& L : LCas) {
    try {
      (void)LireMultiChaineLangues(L, 2, "GetThreadPreferredUILanguages");
      ADD_FAILURE() << "accepted";
    } catch (const Exception& E) {
      // The last argument must appear in the message, so that the reader of an error knows which
      // function supplied the bad text.
      EXPECT_NE(E.Message.find("GetThreadPreferredUILanguages"), std::string::npos) << E.Message;
    }
  }
}

TEST_F(LanguesPreferees, ProcessusEmuleEnTeteDeLaListeFusionnee)
{
  TEnvironnementLocale LEnv(nullptr, nullptr, nullptr, "fr_FR.UTF-8");
  // Each language is followed by its neutral form, and one already present isn't repeated. The
  // user's French adds 1036 and 12 at the end: after {12}, only 1036 is new, hence {12, 1036}.
  struct
  {
    TypeLangues Processus;
    TypeLangues Attendue;
  } LCas[] = {
    {{1033, 9}, {1033, 9, 1036, 12}},
    {{1036}, {1036, 12}},
    {{12}, {12, 1036}},
    {{}, {1036, 12}},
  };
  for (const auto& L : LCas) {
    DefinirLanguesPrefereesProcessus(L.Processus);
    EXPECT_EQ(LanguesPrefereesThread(), L.Processus);
    EXPECT_EQ(LanguesPrefereesThreadAvecReplis(), L.Attendue);
  }
}

TEST_F(LanguesPreferees, ListeDuThreadPropreAuThreadEtProcessusVuDePartout)
{
  TEnvironnementLocale LEnv(nullptr, nullptr, nullptr, "fr_FR.UTF-8");
  DefinirLanguesPrefereesProcessus({1033});
  // This must come after the process list, whose setting would overwrite the list of this thread.
  DefinirLanguesPrefereesThread({0x0C0A});
  TypeLangues LPropre, LFusion;
  std::thread([&] {
    LPropre = LanguesPrefereesThread();
    LFusion = LanguesPrefereesThreadAvecReplis();
  }).join();
  // A new thread has no list of its own, yet its merged list starts with the process's languages.
  EXPECT_EQ(LPropre, TypeLangues{});
  EXPECT_EQ(LFusion, (TypeLangues{1033, 9, 1036, 12}));
  EXPECT_EQ(LanguesPrefereesThread(), TypeLangues{0x0C0A});
  // The merge goes from the process to the thread, then to the user. 0x0C0A brings its neutral
  // form 0x000A with it.
  EXPECT_EQ(LanguesPrefereesThreadAvecReplis(), (TypeLangues{1033, 9, 0x0C0A, 0x000A, 1036, 12}));
}

TEST_F(LanguesPreferees, LangueUtilisateurSelonLesVariablesDansLeurOrdre)
{
  // The variables are consulted in the order of the fields. An empty one, "C" or "POSIX" is passed
  // over, so "C" in LC_ALL lets the Italian of LC_MESSAGES through, and 1036 is the answer when
  // none is left. LANGUAGE may hold several names, of which the first counts. A language missing
  // from the table gives 0x0400, not the French default.
  struct
  {
    const char* Language;
    const char* LcAll;
    const char* LcMessages;
    const char* Lang;
    uint16_t Attendue;
  } LCas[] = {
    {"en_GB:fr", "fr_FR.UTF-8", nullptr, nullptr, 0x0809}, {"", "de_DE.UTF-8@euro", "fr_FR", "fr_FR", 0x0407},
    {nullptr, "C", "it_IT.UTF-8", nullptr, 0x0410},        {nullptr, nullptr, nullptr, "POSIX", 1036},
    {nullptr, nullptr, nullptr, "C.UTF-8", 1036},          {nullptr, nullptr, nullptr, nullptr, 1036},
    {nullptr, nullptr, nullptr, "fr_XX.UTF-8", 12},  // the country unknown: the language alone
    {nullptr, nullptr, nullptr, "ja_JP.UTF-8", 0x0400},
  };
  for (const auto& L : LCas) {
    // Created anew for each row, so the former variables are back before the next row sets its
    // own.
    TEnvironnementLocale LEnv(L.Language, L.LcAll, L.LcMessages, L.Lang);
    EXPECT_EQ(LangueUtilisateurParDefaut(), L.Attendue) << (L.Lang ? L.Lang : "-");
  }
}

TEST_F(LanguesPreferees, LangueUtilisateurInconnueNeDonneAucunRepli)
{
  TEnvironnementLocale LEnv(nullptr, nullptr, nullptr, "ja_JP.UTF-8");
  // The user's language is 0x0400 here; it names no language, so it adds nothing to the merged
  // list, and the thread's languages stand alone below.
  EXPECT_EQ(LanguesPrefereesThreadAvecReplis(), TypeLangues{});
  DefinirLanguesPrefereesThread({1033});
  EXPECT_EQ(LanguesPrefereesThreadAvecReplis(), (TypeLangues{1033, 9}));
}

TEST_F(LanguesPreferees, NomsDesLanguesDeLaListeFusionnee)
{
  TEnvironnementLocale LEnv(nullptr, nullptr, nullptr, "fr_BE.UTF-8");
  DefinirLanguesPrefereesProcessus({1033, 0x0411});  // Japanese: no name in the console's table
  // 0x0411 and its neutral form are skipped without leaving an empty name in the list.
  EXPECT_EQ(NomsLanguesPrefereesThread(), (std::vector<std::string>{"en-US", "en", "fr-BE", "fr"}));
}

TEST_F(LanguesPreferees, NeutreEffaceLesBitsDeSousLangue)
{
  // The neutral form keeps the low ten bits: 1036 is 0x040C, which gives 0x000C, or 12, and 0xFC7F
  // & 0x03FF gives 0x007F.
  EXPECT_EQ(LangueNeutre(1036), 12);
  EXPECT_EQ(LangueNeutre(0x0C0C), 12);
  EXPECT_EQ(LangueNeutre(12), 12);
  EXPECT_EQ(LangueNeutre(0xFC7F), 0x7F);
}
