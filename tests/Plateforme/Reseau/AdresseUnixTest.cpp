#include "Plateforme/Reseau/AdresseUnix.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

TEST(AdresseUnix, CheminsAcceptesEtRefuses)
{
  const size_t LPlace = sizeof(sockaddr_un{}.sun_path);
  struct TCas
  {
    std::string Chemin;
    bool Accepte;
  } LCas[] = {
    {"/run/user/1000/vn/tube", true},       {std::string(LPlace - 1, 'a'), true},  // the last byte holds the terminator
    {std::string(LPlace, 'a'), false},  // cut, it would name another file
    {std::string(LPlace + 50, 'a'), false}, {"", false},
    {std::string("/tmp/a\0b", 8), false},  // the socket would be made at "/tmp/a"
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Chemin.size());
    sockaddr_un LAdresse;
    std::memset(&LAdresse, 0x55, sizeof(LAdresse));
    EXPECT_EQ(AdresseUnix(c.Chemin, LAdresse), c.Accepte);
    EXPECT_EQ(LAdresse.sun_family, AF_UNIX);
    if (c.Accepte)
      EXPECT_EQ(std::string(LAdresse.sun_path), c.Chemin);
    else
      EXPECT_EQ(LAdresse.sun_path[0], '\0');  // nothing of a refused path is left in it
  }
}

}  // namespace
