// The collation service: its comparers, the interceptor it installs, the locales of LCIDs.
#include "CommunProduits/Fondation/GestionIcu.h"

#include <gtest/gtest.h>

#include "Plateforme/Systeme/Unicode.h"

namespace
{
// A platform comparison that says who it was asked about.
class TNatifEssai : public TObjetInterfacable, public IComparateurChaines
{
  VN_CLASSE(TNatifEssai, TObjetInterfacable, IComparateurChaines)
public:
  int32_t Compare(std::string_view A, std::string_view B) override
  {
    return ComparerTampons(A.data(), static_cast<int32_t>(A.size()), B.data(), static_cast<int32_t>(B.size()));
  }
  int32_t ComparerTampons(const char* A, int32_t ALongueurA, const char* B, int32_t ALongueurB) override
  {
    FAppels.push_back(std::string(A, static_cast<size_t>(ALongueurA)) + "/" + std::string(B, static_cast<size_t>(ALongueurB)));
    return -42;
  }
  std::vector<std::string> FAppels;
};

int32_t SigneDe(int32_t v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }
}  // namespace

TEST(GestionIcu, OptionCoupeeComparateursDeLaPlateformeEtRienDInstalle)
{
  IPtr<TGestionIcu> LIcu(Creer<TGestionIcu>(false));
  EXPECT_FALSE(LIcu->IcuChargee());
  EXPECT_EQ(TServiceInscrit<IComparateurChaines>::Courant(), nullptr);
  struct
  {
    int32_t Force;
    uint32_t Options;
  } LCas[] = {{ForceCollationPrimaire, NORM_IGNORECASE | NORM_IGNORENONSPACE},
              {ForceCollationSecondaire, NORM_IGNORECASE},
              {ForceCollationIdentique, 0},
              {2, 0}};
  for (const auto& C : LCas) {
    IPtr<IComparateurChaines> LComparateur = LIcu->ComparateurPourLocale(C.Force, "fr-FR");
    auto* LNatif = dynamic_cast<TComparateurChainesNatif*>(LComparateur.get());
    ASSERT_NE(LNatif, nullptr) << C.Force;
    EXPECT_EQ(LNatif->GetOptions(), C.Options) << C.Force;
  }
  EXPECT_EQ(LIcu->ComparateurPourLocale(ForceCollationSecondaire, "fr-FR")->Compare("élève", "ÉLÈVE"), 0);
  EXPECT_NE(LIcu->ComparateurPourLocale(ForceCollationSecondaire, "fr-FR")->Compare("élève", "eleve"), 0);
}

TEST(GestionIcu, OptionMiseLInterceptionDureAutantQueLeService)
{
  {
    IPtr<TGestionIcu> LIcu(Creer<TGestionIcu>(true));
    EXPECT_TRUE(LIcu->IcuChargee());
    IPtr<IComparateurChaines> LInstalle = TServiceInscrit<IComparateurChaines>::Courant();
    EXPECT_EQ(LInstalle.get(), static_cast<IComparateurChaines*>(LIcu->GetIntercepteur().get()));
    EXPECT_NE(dynamic_cast<TComparateurChainesIcu*>(LIcu->ComparateurPourLcid(ForceCollationPrimaire, 1036).get()), nullptr);
    EXPECT_EQ(LIcu->GetIntercepteur()->GetLocaleUtilisateur(), NomLocaleUtilisateur());
  }
  EXPECT_EQ(TServiceInscrit<IComparateurChaines>::Courant(), nullptr);
}

// A letter and its capital, a letter and the same with an accent, under each flag: through the
// interceptor, through the platform's comparison with flags, and without ICU.
TEST(GestionIcu, CasseEtAccentsSelonLesDrapeaux)
{
  struct
  {
    uint32_t Options;
    const char *A, *B;
    bool Egaux;
  } LCas[] = {
    {NORM_IGNORECASE, "a", "A", true},
    {NORM_IGNORECASE, "e", "é", false},
    {NORM_IGNORECASE, "élève", "ÉLÈVE", true},
    {NORM_IGNORECASE | NORM_IGNORENONSPACE, "a", "A", true},
    {NORM_IGNORECASE | NORM_IGNORENONSPACE, "e", "é", true},
    {NORM_IGNORECASE | NORM_IGNORENONSPACE, "élève", "ELEVE", true},
    {NORM_IGNORENONSPACE, "e", "é", true},
    {0, "a", "A", false},
    {0, "e", "é", false},
    {0, "a", "b", false},
  };
  for (bool LAvecIcu : {false, true}) {
    IPtr<TGestionIcu> LIcu(Creer<TGestionIcu>(LAvecIcu));
    for (const auto& C : LCas) {
      EXPECT_EQ(CompareStringUtilisateur(C.A, C.B, C.Options) == 0, C.Egaux) << C.A << " " << C.B << " " << C.Options << " " << LAvecIcu;
      if (LAvecIcu) {
        EXPECT_EQ(LIcu->GetIntercepteur()->CompareString(LOCALE_USER_DEFAULT, C.Options, C.A, -1, C.B, -1) == CSTR_EQUAL, C.Egaux)
          << C.A << " " << C.B << " " << C.Options;
      }
    }
    // "a" before "b" whatever the flags; a letter before its capital at full strength.
    EXPECT_EQ(CompareStringUtilisateur("a", "B", NORM_IGNORECASE), -1);
    EXPECT_EQ(CompareStringUtilisateur("a", "A", 0), -1);
  }
}

// Equal for the collator but of different lengths: the platform's comparison decides, except at
// the identical strength, where the collator is alone.
TEST(GestionIcu, TextesEgauxAuPremierNiveauDeLongueursDifferentes)
{
  IPtr<TNatifEssai> LNatif(Creer<TNatifEssai>());
  struct
  {
    int32_t Force;
    const char *A, *B;
    int32_t Attendu;
    bool NatifAppele;
  } LCas[] = {
    {ForceCollationPrimaire, "cote", "CÔTE", -42, true},  // 4 and 5 bytes
    {ForceCollationPrimaire, "cote", "COTE", 0, false},  // same length: equal
    {ForceCollationPrimaire, "cote", "cotes", -1, false},  // the collator decides
    {ForceCollationSecondaire, "cote", "CÔTE", -1, false}, {ForceCollationSecondaire, "côte", "CÔTE", 0, false},
    {ForceCollationIdentique, "cote", "côte", -1, false},  {ForceCollationIdentique, "côte", "cote", 1, false},
  };
  for (const auto& C : LCas) {
    LNatif->FAppels.clear();
    IPtr<TComparateurChainesIcu> LIcu(Creer<TComparateurChainesIcu>("fr-FR", C.Force, IPtr<IComparateurChaines>(LNatif.get())));
    EXPECT_EQ(LIcu->Compare(C.A, C.B), C.Attendu) << C.A << " " << C.B << " " << C.Force;
    EXPECT_EQ(LNatif->FAppels.size(), C.NatifAppele ? 1u : 0u) << C.A << " " << C.B;
  }
  // With the platform's own comparison, a primary tie stays a tie.
  IPtr<TComparateurChainesIcu> LPrimaire(Creer<TComparateurChainesIcu>("fr-FR", ForceCollationPrimaire));
  EXPECT_EQ(LPrimaire->Compare("cote", "CÔTE"), 0);
}

// An empty text and a text compared with itself are answered by their lengths, before the
// collator, which would find a lone combining accent or "e" against "é" equal at the first level.
TEST(GestionIcu, VideEtMemeMemoireSansLeCollateur)
{
  IPtr<TComparateurChainesIcu> LPrimaire(Creer<TComparateurChainesIcu>("fr-FR", ForceCollationPrimaire));
  const char* LAccent = "\xCC\x81";  // U+0301 alone
  const char* LEAccent = "e\xCC\x81";
  EXPECT_EQ(LPrimaire->Compare(LAccent, std::string_view(LEAccent + 1)), 0);  // the collator's view
  struct
  {
    const char* A;
    int32_t LA;
    const char* B;
    int32_t LB;
    int32_t Attendu;
  } LCas[] = {
    {"", 0, LAccent, 2, -1}, {LAccent, 2, "", 0, 1}, {"", 0, "", 0, 0}, {LEAccent, 1, LEAccent, 3, -1}, {LEAccent, 3, LEAccent, 1, 1},
  };
  IPtr<TGestionIcu> LIcu(Creer<TGestionIcu>(true));
  for (const auto& C : LCas) {
    EXPECT_EQ(LPrimaire->ComparerTampons(C.A, C.LA, C.B, C.LB), C.Attendu) << C.LA << " " << C.LB;
    EXPECT_EQ(LIcu->GetIntercepteur()->CompareString(1036, NORM_IGNORECASE | NORM_IGNORENONSPACE, C.A, C.LA, C.B, C.LB),
              CSTR_EQUAL + C.Attendu);
  }
  // A negative length is a text ended by its null byte.
  EXPECT_EQ(LIcu->GetIntercepteur()->CompareStringEx("", 0, "", -1, "a", -1), CSTR_LESS_THAN);
  EXPECT_EQ(LIcu->GetIntercepteur()->CompareStringEx(nullptr, 0, "b", -1, "a", 1), CSTR_GREATER_THAN);
  EXPECT_EQ(SigneDe(LIcu->GetIntercepteur()->Compare("a", "b")), -1);
}

TEST(GestionIcu, ErreursDuComposant)
{
  try {
    IPtr<TComparateurChainesIcu> LIcu(Creer<TComparateurChainesIcu>("fr-FR", 99));
    ADD_FAILURE();
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Erreur dans le composant ICU (ucol_setAttribute, code 1)");
  }
  EXPECT_FALSE(EchecStatutIcu(-128));  // a warning
  EXPECT_FALSE(EchecStatutIcu(0));
  EXPECT_TRUE(EchecStatutIcu(1));
}

TEST(GestionIcu, LocalesDesLcid)
{
  struct
  {
    uint32_t Lcid;
    std::string Nom;
  } LCas[] = {{1036, "fr-FR"},
              {12, "fr"},
              {2060, "fr-BE"},
              {4108, "fr-CH"},
              {3084, "fr-CA"},
              {1033, "en-US"},
              {2057, "en-GB"},
              {9, "en"},
              {1031, "de-DE"},
              {1040, "it-IT"},
              {1043, "nl-NL"},
              {127, ""},
              {0x0400, NomLocaleUtilisateur()},
              {0x0800, NomLocaleUtilisateur()}};
  for (const auto& C : LCas)
    EXPECT_EQ(NomLocaleDepuisLcid(C.Lcid), C.Nom) << C.Lcid;
  IPtr<TGestionIcu> LIcu(Creer<TGestionIcu>(true));
  for (uint32_t LInconnu : {0x0419u, 0u, 0xFFFFu}) {
    EXPECT_THROW((void)NomLocaleDepuisLcid(LInconnu), EOSError);
    try {
      (void)LIcu->ComparateurPourLcid(ForceCollationPrimaire, LInconnu);
      ADD_FAILURE();
    } catch (const EOSError& E) {
      EXPECT_NE(E.Message.find("LCIDToLocaleName"), std::string::npos) << E.Message;
    }
  }
  EXPECT_EQ(NomLocaleDepuisLcid(IdLocaleUtilisateur()), NomLocaleUtilisateur());
}
