#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "CommunProduits/Fondation/EncodageSetOf.h"
#include "CommunProduits/Fondation/FluxTexte.h"
#include "Plateforme/Rtti/Rtti.h"

using TOctets = std::vector<uint8_t>;

namespace
{
std::string Lire(const TOctets& AOctets, const TEncoding* ADefaut, const TEncoding** AEncodage = nullptr, int32_t* ANombre = nullptr)
{
  TFluxMemoireTexte LFlux(AOctets);
  LFlux.SetPosition(static_cast<int64_t>(AOctets.size()));  // reading starts from 0 wherever the stream is
  std::string LTexte;
  const TEncoding* LEncodage;
  int32_t LNombre = LireTexteEtEncodageDepuisFlux(LFlux, ADefaut, LTexte, LEncodage);
  if (AEncodage)
    *AEncodage = LEncodage;
  if (ANombre)
    *ANombre = LNombre;
  return LTexte;
}

class FichierTemporaire : public ::testing::Test
{
protected:
  void SetUp() override
  {
    FDossier = std::filesystem::temp_directory_path() /
      ("fluxtexte_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(FDossier);
  }
  void TearDown() override { std::filesystem::remove_all(FDossier); }
  std::string Chemin(const char* ANom) const { return (FDossier / ANom).string(); }
  std::filesystem::path FDossier;
};
}  // namespace

TEST(Encodage, AllerRetour)
{
  std::unique_ptr<TEncoding> L1252 = TEncoding::GetEncoding(1252);
  std::unique_ptr<TEncoding> L437 = TEncoding::GetEncoding(437);
  struct
  {
    const TEncoding* Encodage;
    std::string Texte;
    TOctets Octets;
  } LCas[] = {
    {&TEncoding::UTF8(), "é", {0xC3, 0xA9}},
    {&TEncoding::Unicode(), "é\U0001F600", {0xE9, 0x00, 0x3D, 0xD8, 0x00, 0xDE}},
    {&TEncoding::BigEndianUnicode(), "é", {0x00, 0xE9}},
    {L1252.get(), "é€", {0xE9, 0x80}},
    {L437.get(), "é", {0x82}},
    {&TEncoding::ASCII(), "abc", {'a', 'b', 'c'}},
  };
  for (const auto& c : LCas) {
    EXPECT_EQ(c.Encodage->GetBytes(c.Texte), c.Octets) << c.Encodage->CodePage();
    EXPECT_EQ(c.Encodage->GetString(c.Octets), c.Texte) << c.Encodage->CodePage();
  }
  EXPECT_EQ(TEncoding::UTF8().GetPreamble(), (TOctets{0xEF, 0xBB, 0xBF}));
  EXPECT_TRUE(L1252->GetPreamble().empty());
  EXPECT_THROW(TEncoding::GetEncoding(4242), ENotSupportedException);
}

TEST(Encodage, CaracteresNonRepresentablesEtOctetsInvalides)
{
  // the best fit of the code page, else "?", one byte per character
  EXPECT_EQ(TEncoding::ASCII().GetBytes("Coût €"), (TOctets{'C', 'o', 'u', 't', ' ', '?'}));
  EXPECT_EQ(TEncoding::GetEncoding(1252)->GetBytes("ŵ中"), (TOctets{'w', '?'}));
  EXPECT_EQ(TEncoding::UTF8().GetString(TOctets{'a', 0xFF}), "a\uFFFD");
  EXPECT_EQ(TEncoding::Unicode().GetString(TOctets{'a', 0, 'b'}), "a\uFFFD");
  EXPECT_EQ(TEncoding::Unicode().GetString(TOctets{0x00, 0xD8, 'b', 0}),
            "\uFFFD"
            "b");
  EXPECT_EQ(TEncoding::ASCII().GetString(TOctets{'a', 0x80, 'b'}),
            "a\uFFFD"
            "b");
  EXPECT_EQ(TEncoding::GetEncoding(932)->GetString(TOctets{0x82}), "\uFFFD");  // lead byte alone
}

TEST(Encodage, DetectionParLaMarqueEtConversion)
{
  std::unique_ptr<TEncoding> L1252 = TEncoding::GetEncoding(1252);
  struct
  {
    TOctets Octets;
    const TEncoding* Defaut;
    const TEncoding* Attendu;
    size_t Marque;
  } LCas[] = {
    {{0xEF, 0xBB, 0xBF, 'a'}, L1252.get(), &TEncoding::UTF8(), 3},
    {{0xFF, 0xFE}, nullptr, &TEncoding::Unicode(), 2},
    {{0xFE, 0xFF, 0x00, 'a'}, L1252.get(), &TEncoding::BigEndianUnicode(), 2},
    {{0xEF, 0xBB}, L1252.get(), L1252.get(), 0},  // half a mark names nothing
    {{'a', 'b'}, nullptr, &TEncoding::Default(), 0},
    {{}, L1252.get(), L1252.get(), 0},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Octets.size());
    const TEncoding* LEncodage = &TEncoding::ASCII();
    EXPECT_EQ(DetecterEncodage(c.Octets.data(), c.Octets.size(), LEncodage, c.Defaut), c.Marque);
    EXPECT_EQ(LEncodage, c.Attendu);
  }
  // What an encoding cannot hold comes back as it replaces it.
  EXPECT_EQ(ConvertirParEncodage("Coût €", TEncoding::ASCII()), "Cout ?");
  EXPECT_EQ(ConvertirParEncodage("été € ŵ中", *L1252), "été € w?");
  EXPECT_EQ(ConvertirParEncodage("été \U0001F600", TEncoding::Unicode()), "été \U0001F600");
}

TEST(FluxTexte, LectureSelonLaMarque)
{
  std::unique_ptr<TEncoding> L1252 = TEncoding::GetEncoding(1252);
  const TOctets LEteUtf8 = {0xC3, 0xA9, 't', 0xC3, 0xA9};
  TOctets LAvecMarque = {0xEF, 0xBB, 0xBF};
  LAvecMarque.insert(LAvecMarque.end(), LEteUtf8.begin(), LEteUtf8.end());
  const TEncoding* LEncodage = nullptr;
  int32_t LNombre = 0;

  EXPECT_EQ(Lire(LAvecMarque, L1252.get(), &LEncodage, &LNombre), "été");
  EXPECT_EQ(LEncodage, &TEncoding::UTF8());
  EXPECT_EQ(LNombre, 8);
  EXPECT_EQ(Lire(LEteUtf8, L1252.get(), &LEncodage), "Ã©tÃ©");
  EXPECT_EQ(LEncodage, L1252.get());
  EXPECT_EQ(Lire(LEteUtf8, nullptr, &LEncodage), "été");
  EXPECT_EQ(LEncodage, &TEncoding::Default());
  EXPECT_EQ(Lire({0xFF, 0xFE}, nullptr, &LEncodage, &LNombre), "");
  EXPECT_EQ(LNombre, 2);
  EXPECT_EQ(LEncodage, &TEncoding::Unicode());
  EXPECT_EQ(Lire({0xFE, 0xFF, 0x00, 0xE9}, nullptr, &LEncodage), "é");
  EXPECT_EQ(LEncodage, &TEncoding::BigEndianUnicode());
  EXPECT_EQ(Lire({}, L1252.get(), &LEncodage, &LNombre), "");
  EXPECT_EQ(LEncodage, nullptr);
  EXPECT_EQ(LNombre, 0);
  EXPECT_EQ(Lire({0xEF, 0xBB}, L1252.get()), "ï»");  // half a mark is text
}

TEST_F(FichierTemporaire, EcritureAvecLaMarque)
{
  {
    TFichierTexte LFichier(Chemin("vide.txt"), fmCreate);
    EXPECT_EQ(LFichier.EcrireContenu("", TEncoding::UTF8()), 0);
  }
  EXPECT_TRUE(LireFichier(Chemin("vide.txt")).empty());
  {
    TFichierTexte LFichier(Chemin("a.txt"), fmCreate);
    LFichier.EcrireContenu("un texte plus long", TEncoding::UTF8());
    EXPECT_EQ(LFichier.EcrireContenu("a", TEncoding::UTF8()), 4);
  }
  EXPECT_EQ(LireFichier(Chemin("a.txt")), (TOctets{0xEF, 0xBB, 0xBF, 'a'}));
  EXPECT_EQ(EcrireFichierTexteAtomique(Chemin("b.txt"), "é", TEncoding::BigEndianUnicode()), 4);
  TFichierTexte LRelu(Chemin("b.txt"), fmOpenRead);
  std::string LTexte;
  EXPECT_EQ(LRelu.LireContenu(LTexte), 4);
  EXPECT_EQ(LTexte, "é");
  TRessourceTexte LRessource(Chemin("a.txt"));
  EXPECT_EQ(LRessource.LireContenu(LTexte), 4);
  EXPECT_EQ(LTexte, "a");
}

TEST(EncodageSetOf, Encoder)
{
  auto LSet = [](std::initializer_list<int> ANombres) {
    TypeSetOfOctets LRes{};
    for (int n : ANombres)
      LRes[static_cast<size_t>(n / 8)] |= static_cast<uint8_t>(1u << (n % 8));
    return LRes;
  };
  TypeSetOfOctets LPlein;
  LPlein.fill(0xFF);
  struct
  {
    TypeSetOfOctets Set;
    std::string Texte;
  } LCas[] = {
    {LSet({1, 3, 4, 5, 9}), "[1,3..5,9]"},
    {LSet({255}), "[255]"},
    {LSet({0, 1, 254, 255}), "[0..1,254..255]"},
    {LSet({}), "[]"},
    {LPlein, "[0..255]"},
    {LSet({7, 8}), "[7..8]"},
  };
  for (const auto& c : LCas) {
    std::string LTexte;
    EXPECT_TRUE(TEncodageSetOf::EncoderSetOfEnCHaine(LTexte, c.Set));
    EXPECT_EQ(LTexte, c.Texte);
    TypeSetOfOctets LRelu;
    EXPECT_TRUE(TEncodageSetOf::DecoderChaineEnSetOf(LTexte, LRelu));
    EXPECT_EQ(LRelu, c.Set) << c.Texte;
  }
}

TEST(EncodageSetOf, Decoder)
{
  auto LNombres = [](const TypeSetOfOctets& ASet) {
    std::vector<int> LRes;
    for (int n = 0; n < 256; ++n)
      if ((ASet[static_cast<size_t>(n / 8)] >> (n % 8)) & 1)
        LRes.push_back(n);
    return LRes;
  };
  struct
  {
    std::string Texte;
    bool Valide;
    std::vector<int> Nombres;
  } LCas[] = {
    {" [ 1 , 3.. 5 ] ", true, {1, 3, 4, 5}},
    {"[3 ..5]", false, {}},
    {"[5..3]", true, {}},
    {"[1;2]", false, {}},
    {"1,2", false, {}},
    {"[a]", false, {}},
    {"[1,a,3]", false, {1}},
    {"[]", true, {}},
    {"[ ]", true, {}},
    {"[", false, {}},
    {"]", false, {}},
    {"[256,-1]", true, {0, 255}},
    {"[$10,x11,0x12]", true, {16, 17, 18}},
    {"[1..2..3]", false, {}},
    {"[1,,2]", false, {1}},
    {"[2147483648]", false, {}},
  };
  for (const auto& c : LCas) {
    TypeSetOfOctets LSet;
    LSet.fill(0xAA);
    EXPECT_EQ(TEncodageSetOf::DecoderChaineEnSetOf(c.Texte, LSet), c.Valide) << c.Texte;
    EXPECT_EQ(LNombres(LSet), c.Nombres) << c.Texte;
  }
}

VN_ENUMERATION(TypeJourTest, jtLundi, jtMardi, jtMercredi);

TEST(EncodageSetOf, EnsemblesPlusPetits)
{
  TEnsemble<TypeJourTest> LJours{jtLundi, jtMercredi};
  std::string LTexte;
  TEncodageSetOf::EncoderSetOfEnCHaine(LTexte, EnSetOfOctets(LJours));
  EXPECT_EQ(LTexte, "[0,2]");
  TypeSetOfOctets LSet;
  ASSERT_TRUE(TEncodageSetOf::DecoderChaineEnSetOf("[1..2,200]", LSet));
  EXPECT_EQ(DepuisSetOfOctets<TypeJourTest>(LSet), (TEnsemble<TypeJourTest>{jtMardi, jtMercredi}));
}
