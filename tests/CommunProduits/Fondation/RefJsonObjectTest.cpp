/*
 * Checks the shared holder of a JSON object: parsing from text or bytes, writing back to bytes,
 * and ownership of the object held. Three kinds of input are kept apart: empty input gives a null
 * reference, malformed text gives an empty object with an error message, and valid JSON that is
 * not an object raises EInvalidCast.
 */
#include "CommunProduits/Fondation/I_RefJsonObject.h"

#include <gtest/gtest.h>

namespace
{
std::string EnTexte(const TBytes& AOctets) { return std::string(AOctets.begin(), AOctets.end()); }
}  // namespace

TEST(RefJsonObject, AllerRetourParOctetsDonneUnObjetEgal)
{
  // In a raw string the backslashes reach the parser as they are, so the quotes inside the name
  // are JSON escapes.
  const std::string LTexte = R"({"nom":"Élève \"à\" l'école","n":-12,"x":0.1,"vide":{},"liste":[1,null,true,"€"]})";
  IPtr<IRefJsonObject> LJson = RefJsonObjectDepuisTexte(LTexte);
  ASSERT_TRUE(LJson);
  TBytes LOctets = RefJsonObjectEnOctets(LJson);
  EXPECT_EQ(EnTexte(RefJsonObjectEnOctets(RefJsonObjectDepuisTexte("{ \"b\" : [ 1 , 2 ] ,\n \"a\" : \"é\" }"))),
            R"({"b":[1,2],"a":"é"})");  // compact, members in their order
  IPtr<IRefJsonObject> LRelu = RefJsonObjectDepuisOctets(LOctets);
  ASSERT_TRUE(LRelu);
  EXPECT_EQ(LRelu->GetJsonObject(), LJson->GetJsonObject());
  EXPECT_EQ(LRelu->GetJsonObject()["nom"], "Élève \"à\" l'école");
}

TEST(RefJsonObject, RienDonneNilEtNilDonneRien)
{
  EXPECT_FALSE(RefJsonObjectDepuisTexte(""));
  EXPECT_FALSE(RefJsonObjectDepuisOctets({}));
  EXPECT_TRUE(RefJsonObjectEnOctets(nullptr).empty());
  // A holder without an object writes "{}", whereas a null reference writes no bytes at all.
  EXPECT_EQ(EnTexte(RefJsonObjectEnOctets(CreerRefJsonObject(nullptr, false))), "{}");
}

TEST(RefJsonObject, TexteInvalideDonneUnObjetVideEtSonErreur)
{
  // The texts fail in different ways: cut short, value missing, no JSON at all, text after the
  // end, and a lone UTF-8 lead byte inside a string.
  for (const char* LTexte : {"{", "{\"a\":}", "pas du JSON", "{\"a\":1} reste", "{\"a\":\"\xC3\"}"}) {
    SCOPED_TRACE(LTexte);
    // Filled beforehand so that the test sees the message replaced on failure and, further down,
    // cleared on success.
    std::string LErreur = "à effacer";
    IPtr<IRefJsonObject> LJson = RefJsonObjectDepuisTexte(LTexte, &LErreur);
    ASSERT_TRUE(LJson);
    EXPECT_TRUE(LJson->GetJsonObject().is_object());
    EXPECT_TRUE(LJson->GetJsonObject().empty());
    EXPECT_NE(LErreur.find("mal formé"), std::string::npos) << LErreur;
    EXPECT_TRUE(RefJsonObjectDepuisTexte(LTexte));  // without the error, as the peers expect
  }
  std::string LErreur = "à effacer";
  EXPECT_TRUE(RefJsonObjectDepuisTexte("{}", &LErreur));
  EXPECT_EQ(LErreur, "");
}

TEST(RefJsonObject, ImbricationExcessiveRefusee)
{
  // The outer object counts as a level, so one brace plus ProfondeurMaxJson brackets goes one
  // level too deep. LAdmis, with one bracket fewer, sits exactly on the limit.
  std::string LProfond = "{\"a\":" + std::string(ProfondeurMaxJson, '[') + std::string(ProfondeurMaxJson, ']') + "}";
  std::string LErreur;
  EXPECT_TRUE(RefJsonObjectDepuisTexte(LProfond, &LErreur)->GetJsonObject().empty());
  EXPECT_NE(LErreur.find("512"), std::string::npos) << LErreur;
  std::string LAdmis = "{\"a\":" + std::string(ProfondeurMaxJson - 1, '[') + std::string(ProfondeurMaxJson - 1, ']') + "}";
  // LErreur still holds the previous refusal here, so finding it empty afterwards proves that
  // success clears it.
  EXPECT_FALSE(RefJsonObjectDepuisTexte(LAdmis, &LErreur)->GetJsonObject().empty());
  EXPECT_EQ(LErreur, "");
}

TEST(RefJsonObject, ValeurQuiNEstPasUnObjetRefusee)
{
  // All four are well-formed JSON, so they raise instead of falling back to the empty object given
  // for malformed text.
  for (const char* LTexte : {"[1,2]", "12", "\"a\"", "null"}) {
    SCOPED_TRACE(LTexte);
    EXPECT_THROW(RefJsonObjectDepuisTexte(LTexte), EInvalidCast);
  }
  TJsonObject LTableau = TJsonObject::array();
  EXPECT_THROW(CreerRefJsonObject(&LTableau, false), EInvalidCast);
}

TEST(RefJsonObject, ObjetPreteSurvitAuDetenteurEtObjetPossedePartage)
{
  TJsonObject LPrete = {{"a", 1}};
  {
    // With false the holder only borrows LPrete: both references edit that very object, and it
    // must outlive them.
    IPtr<IRefJsonObject> LJson = CreerRefJsonObject(&LPrete, false);
    IPtr<IRefJsonObject> LCopie = LJson;
    LCopie->GetJsonObject()["b"] = 2;
    EXPECT_EQ(&LJson->GetJsonObject(), &LPrete);
  }
  EXPECT_EQ(LPrete.dump(), R"({"a":1,"b":2})");

  // An owned object goes with the last reference (checked by the sanitizer's leak report).
  IPtr<IRefJsonObject> LPossede = CreerRefJsonObject(new TJsonObject(TJsonObject::object()), true);
  // The second reference, held through the base interface, must keep the object alive once
  // LPossede is cleared; Comme then finds the JSON interface again from it.
  IPtr<IInterface> LBase = LPossede;
  LPossede = nullptr;
  EXPECT_TRUE(Comme<IRefJsonObject>(LBase)->GetJsonObject().empty());
}

// A number too large for a double is malformed text like any other, not an exception.
TEST(RefJsonObject, NombreHorsBornesDonneUnObjetVide)
{
  std::string LErreur;
  IPtr<IRefJsonObject> LJson;
  // The largest double is about 1.8e308, so 1e400 cannot be represented.
  ASSERT_NO_THROW(LJson = RefJsonObjectDepuisTexte(R"({"n":1e400})", &LErreur));
  ASSERT_TRUE(LJson);
  EXPECT_TRUE(LJson->GetJsonObject().empty());
  EXPECT_NE(LErreur.find("mal formé"), std::string::npos) << LErreur;
}
