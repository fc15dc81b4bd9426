/*
 * Checks the digests of byte arrays, texts and streams, then the small helpers around them:
 * comparison of byte arrays, algorithm names and Base64 of a text. Published values anchor
 * HacherOctets first; the stream tests then use it as their reference for data that has no
 * published digest.
 */
#include "CommunProduits/Chiffrement/Hachage.h"

#include <cstdio>
#include <filesystem>

#include <unistd.h>

#include <gtest/gtest.h>

#include "OutilsTestsChiffrement.h"
#include "Plateforme/Systeme/Flux.h"

TEST(Hachage, KnownAnswers)
{
  // RFC 1321, FIPS 180-2 appendices.
  struct TCas
  {
    TypeHandleAlgorithme Algo;
    const char* Texte;
    const char* Attendu;
  };
  const TCas CCas[] = {
    {HandleAlgoMd5, "", "d41d8cd98f00b204e9800998ecf8427e"},
    {HandleAlgoMd5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
    {HandleAlgoSha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
    {HandleAlgoSha256, "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {HandleAlgoSha256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {HandleAlgoSha256, "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {HandleAlgoSha384, "", "38b060a751ac96384cd9327eb1b1e36a21fdb71114be07434c0cc7bf63f6e1da274edebfe76f65fbd51ad2f14898b95b"},
    {HandleAlgoSha384, "abc", "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
  };
  for (const TCas& c : CCas) {
    EXPECT_EQ(EnHexa(HacherChaine(c.Algo, c.Texte)), c.Attendu) << c.Texte;
    EXPECT_EQ(EnHexa(HacherOctets(c.Algo, Octets(c.Texte))), c.Attendu) << c.Texte;
    // Two hexadecimal digits make one byte: the 64 characters of a SHA-256 stand for 32 bytes.
    EXPECT_EQ(LongueurHachage(c.Algo), std::string_view(c.Attendu).size() / 2);
  }
  EXPECT_EQ(EnHexa(HacheMd5Chaine("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(EnHexa(HacheSha256(Octets("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Hachage, TextsAreDigestedAsUtf8)
{
  // U+00E9 is the two bytes C3 A9 in UTF-8 and the single byte E9 in Windows-1252. The second
  // check rules out a conversion to that page before hashing.
  EXPECT_EQ(HacheSha256Chaine("é"), HacheSha256(Hexa("c3a9")));
  EXPECT_NE(HacheSha256Chaine("é"), HacheSha256(Hexa("e9")));
}

TEST(Hachage, StreamsAreDigestedWholeAndKeepTheirPosition)
{
  // i * 7 alone repeats every 256 bytes; adding i / 251 breaks that period, so blocks read twice
  // or in the wrong order change the digest.
  std::vector<uint8_t> LDonnees(40000);
  for (size_t i = 0; i < LDonnees.size(); ++i)
    LDonnees[i] = static_cast<uint8_t>(i * 7 + i / 251);
  const std::vector<uint8_t> LAttendu = HacherOctets(HandleAlgoSha256, LDonnees);

  // The process number keeps test processes that run at the same time from sharing one file.
  std::string LChemin = (std::filesystem::temp_directory_path() / ("hachage-" + std::to_string(getpid()))).string();
  {
    // The inner block closes the file, so the data is written out before it is opened for reading.
    TFileStream LFichier(LChemin, fmCreate);
    LFichier.WriteBuffer(LDonnees.data(), static_cast<int64_t>(LDonnees.size()));
  }
  {
    TFileStream LFichier(LChemin, fmOpenRead);
    // Starting in the middle shows two things: the digest covers the stream from byte 0 all the
    // same, and the position found on entry is put back.
    LFichier.SetPosition(12345);
    EXPECT_EQ(HacherFlux(HandleAlgoSha256, LFichier), LAttendu);
    EXPECT_EQ(LFichier.GetPosition(), 12345);
    // A second digest of the same stream gives the full result again, although the position is
    // still 12345.
    EXPECT_EQ(HacheMd5Flux(LFichier), HacherOctets(HandleAlgoMd5, LDonnees));
  }
  std::remove(LChemin.c_str());

  TBytesStream LMemoire(LDonnees);
  LMemoire.SetPosition(100);
  EXPECT_EQ(HacherFlux(HandleAlgoSha256, LMemoire), LAttendu);
  EXPECT_EQ(LMemoire.GetPosition(), 100);
  TMemoryStream LVide;
  EXPECT_EQ(EnHexa(HacheMd5Flux(LVide)), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Hachage, CipherHandleIsNoDigest)
{
  try {
    // The handle is a known one but has no digest, so the failure comes from OpenSSL when the
    // hashing starts, and not from the handle lookup, which has a message of its own.
    Hacher(HandleAlgoAesCbc, "x", 1);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message.rfind("Échec de l'opération de hachage (EVP_DigestInit_ex2, 0x", 0), 0u) << e.Message;
  }
}

TEST(Hachage, OctetsEgaux)
{
  EXPECT_TRUE(OctetsEgaux({}, {}));
  EXPECT_TRUE(OctetsEgaux({1, 2, 3}, {1, 2, 3}));
  EXPECT_FALSE(OctetsEgaux({1, 2, 3}, {1, 2, 4}));
  // The shorter array is a prefix of the longer one, so comparing over the common length alone
  // would call them equal.
  EXPECT_FALSE(OctetsEgaux({1, 2}, {1, 2, 3}));
  EXPECT_FALSE(OctetsEgaux({}, {0}));
}

TEST(Hachage, NomAlgorithme)
{
  EXPECT_EQ(NomAlgorithme(HandleAlgoMd5), "MD5");
  EXPECT_EQ(NomAlgorithme(HandleAlgoSha1), "SHA1");
  EXPECT_EQ(NomAlgorithme(HandleAlgoSha256), "SHA256");
  EXPECT_EQ(NomAlgorithme(HandleAlgoSha384), "SHA384");
  EXPECT_EQ(NomAlgorithme(HandleAlgoAesCbc), "AES");
}

TEST(Hachage, Base64OfTheWindows1252Bytes)
{
  struct TCas
  {
    const char* Texte;
    const char* Attendu;
  };
  // Each text is converted to Windows-1252 before encoding. "é" becomes E9, bits 111010 and 01,
  // filled with zeros to 010000: values 58 and 16, hence "6Q==". The literal with \xff is cut in
  // two because a hexadecimal escape would take the following "b" as one more digit.
  const TCas CCas[] = {
    {"", ""},
    {"Aladdin:open sesame", "QWxhZGRpbjpvcGVuIHNlc2FtZQ=="},  // RFC 7617
    {"é", "6Q=="},  // 0xE9
    {"€", "gA=="},  // 0x80
    {"Œ", "jA=="},  // 0x8C
    {"日", "Pw=="},  // not in the page: "?"
    {"a\xff"
     "b",
     "YT9i"},  // not UTF-8: "?"
  };
  for (const TCas& c : CCas)
    EXPECT_EQ(Base64DeChaineAnsi(c.Texte), c.Attendu) << c.Texte;
}
