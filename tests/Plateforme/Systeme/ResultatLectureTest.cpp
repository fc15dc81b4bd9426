#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Plateforme/Systeme/ResultatLecture.h"

namespace
{
// The class of the exception Valeur raises, with its message.
template <class T>
std::pair<std::string, std::string> ExceptionLevee(const TResultatLecture<T>& AResultat)
{
  try {
    (void)AResultat.Valeur();
  } catch (const Exception& E) {
    return {E.ClassName(), E.Message};
  }
  return {};
}
}  // namespace

TEST(ResultatLecture, ValeurLue)
{
  TResultatLecture<std::vector<int>> LResultat = std::vector<int>{1, 2, 3};
  ASSERT_TRUE(LResultat.Reussi());
  EXPECT_TRUE(static_cast<bool>(LResultat));
  EXPECT_EQ(LResultat.Valeur(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(LResultat.Message(), "");
  // A success has nothing to raise: asking for it is the caller's fault.
  try {
    LResultat.Lever();
    FAIL();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message.rfind("Erreur interne : ", 0), 0u) << E.Message;
  }

  // A value that can only be moved is given away by a result that is itself moved.
  TResultatLecture<std::unique_ptr<int>> LUnique = std::make_unique<int>(7);
  std::unique_ptr<int> LPris = std::move(LUnique).Valeur();
  EXPECT_EQ(*LPris, 7);
}

TEST(ResultatLecture, EchecGardeLaClasseEtLeMessage)
{
  const struct
  {
    TResultatLecture<int> Resultat;
    const char* Classe;
    const char* Message;
  } CCas[] = {
    {TResultatLecture<int>::Echec(EConvertError("« x » n'est pas un nombre.")), "EConvertError", "« x » n'est pas un nombre."},
    {TResultatLecture<int>::Echec(EArgumentOutOfRangeException(Systeme_RS_ErreurInterne_S, {"trop grand"})), "EArgumentOutOfRangeException",
     "Erreur interne : trop grand"},
    {TResultatLecture<int>::Echec(EOSError("Accès refusé.", 5)), "EOSError", "Accès refusé."},
    {TResultatLecture<int>::Echec(Exception("")), "Exception", ""},
  };
  for (const auto& C : CCas) {
    EXPECT_FALSE(C.Resultat.Reussi()) << C.Classe;
    EXPECT_FALSE(static_cast<bool>(C.Resultat)) << C.Classe;
    EXPECT_EQ(C.Resultat.Message(), C.Message);
    EXPECT_EQ(ExceptionLevee(C.Resultat), std::make_pair(std::string(C.Classe), std::string(C.Message)));
    // Lever raises the same exception, as often as it is asked.
    EXPECT_THROW(C.Resultat.Lever(), Exception);
    EXPECT_EQ(ExceptionLevee(C.Resultat).first, C.Classe);
  }

  // The exception raised is the one made, with its own fields.
  try {
    (void)TResultatLecture<std::string>::Echec(EOSError("Accès refusé.", 5)).Valeur();
    FAIL();
  } catch (const EOSError& E) {
    EXPECT_EQ(E.ErrorCode, 5);
  }
}
