#include "CommunProduits/Fondation/RegEx.h"

#include <gtest/gtest.h>

TEST(RegEx, CorrespondancesEtRemplacements)
{
  TRegEx LChiffres("\\d+");
  EXPECT_TRUE(LChiffres.IsMatch("abc 12"));
  EXPECT_FALSE(LChiffres.IsMatch("abc"));
  EXPECT_EQ(LChiffres.Replace("a1b22c333", "#"), "a#b#c#");
  EXPECT_EQ(LChiffres.Replace("", "#"), "");
  // an empty match is replaced once at each position, between characters
  EXPECT_EQ(TRegEx("x*").Replace("aé", "-"), "-a-é-");
  EXPECT_EQ(TRegEx("x*", roNotEmpty).Replace("aéx", "-"), "aé-");
  EXPECT_TRUE(TRegEx("ÉCOLE", roIgnoreCase).IsMatch("une école"));
  // bytes that are not UTF-8 never match but do not stop the search
  EXPECT_EQ(LChiffres.Replace("\xFF"
                              "1\xFE",
                              "#"),
            "\xFF#\xFE");
  EXPECT_FALSE(TRegEx().IsMatch("a"));
}

TEST(RegEx, ExpressionIncorrecte)
{
  try {
    TRegEx("a(");
    ADD_FAILURE();
  } catch (const ERegularExpressionError& E) {
    EXPECT_NE(E.Message.find("Expression régulière incorrecte \"a(\" à la position 2"), std::string::npos) << E.Message;
  }
}
