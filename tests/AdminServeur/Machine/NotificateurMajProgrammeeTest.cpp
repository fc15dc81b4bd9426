#include "AdminServeur/Machine/NotificateurMajProgrammee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CommunProduits/Serialisation/HorlogesServicesApplicationEssais.h"

namespace
{
class TAbonneEssai : public TObjetInterfacable, public IAbonneClientSvcMaj
{
  VN_CLASSE(TAbonneEssai, TObjetInterfacable, IAbonneClientSvcMaj)
public:
  void SurArretPourMaj() override { FJournal.push_back("arrêt"); }
  void SurMajProgrammee(TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenre, const TypeVersion& AVersion, int32_t ASecondes,
                        TypeNatureDelaiAvantMaj ANature) override
  {
    EXPECT_EQ(AProduit, PVN_BREVANE);
    EXPECT_EQ(AGenre, GAI_AdminServeurDonnees);
    FJournal.push_back(Ligne("averti", AVersion, ASecondes, ANature));
  }
  void SurMajAnnulee() override { FJournal.push_back("annulée"); }

  static std::string Ligne(const char* AQuoi, const TypeVersion& AVersion, int32_t ASecondes, TypeNatureDelaiAvantMaj ANature)
  {
    return std::string(AQuoi) + " " + AVersion.EnChaine() + " " + std::to_string(ASecondes) +
      (ANature == ndmDelaiCourt ? " court" : " long");
  }
  std::vector<std::string> FJournal;
};

// Monday 28 December 2026 at midnight, in days since 1899-12-30.
constexpr double CJour = 46384.0;
constexpr int64_t CMinute = 60000;

// One step of a scenario: schedule (hour, version), move the clock, run an idle step, ask.
struct TEtape
{
  enum { Programmer, Avancer, Verifier, Demander, Annuler } Quoi;
  int64_t Valeur = 0;
  TypeVersion Version{};
};
TEtape Programmer(int32_t AHeure, TypeVersion AVersion = {2024, 1}) { return {TEtape::Programmer, AHeure, std::move(AVersion)}; }
TEtape Avancer(int64_t AMs) { return {TEtape::Avancer, AMs}; }
const TEtape Verifier{TEtape::Verifier};
const TEtape Demander{TEtape::Demander};
const TEtape Annuler{TEtape::Annuler};

class NotificateurMajProgrammeeTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    InstallerHorlogeDateHeure([this] { return CJour + FTick / 86400000.0; });
    InstallerHorlogeTickCount([this] { return FTick; });
  }
  void TearDown() override
  {
    InstallerHorlogeDateHeure({});
    InstallerHorlogeTickCount({});
  }
  int64_t FTick = 0;
};
}  // namespace

TEST_F(NotificateurMajProgrammeeTest, AvertissementsEtAnnulationsSelonLHorloge)
{
  const int64_t C1000 = 10 * 60 * CMinute;  // 10:00
  struct
  {
    const char* Nom;
    int64_t Depart;
    std::vector<TEtape> Etapes;
    std::vector<std::string> Journal;
  } const CCas[] = {
    // 14:30 at 10:00 is today: the long warning comes at 12:30, not a millisecond before.
    {"ce jour",
     C1000,
     {Programmer(870), Avancer(150 * CMinute - 1), Verifier, Demander, Avancer(1), Verifier, Demander},
     {"non", "averti 2024.1 7200 long", "interrogé 2024.1 7200 long"}},
    // At 15:00, or at 14:30 itself, the hour is tomorrow's.
    {"demain",
     15 * 60 * CMinute,
     {Programmer(870), Avancer(1290 * CMinute - 1), Verifier, Avancer(1), Verifier},
     {"averti 2024.1 7200 long"}},
    {"à l'heure même",
     870 * CMinute,
     {Programmer(870), Avancer(1320 * CMinute - 1), Verifier, Avancer(1), Verifier},
     {"averti 2024.1 7200 long"}},
    // Less than five minutes away: only the short warning, once; then given up three minutes late.
    {"court seulement",
     867 * CMinute,
     {Programmer(870), Verifier, Verifier, Avancer(3 * CMinute + 3 * CMinute - 1), Verifier, Avancer(1), Verifier, Verifier},
     {"averti 2024.1 180 court", "annulée"}},
    // 100 minutes ahead: the long warning at once, the short one at five minutes.
    {"long puis court",
     C1000,
     {Programmer(700), Verifier, Avancer(95 * CMinute - 1), Verifier, Avancer(1), Verifier},
     {"averti 2024.1 6000 long", "averti 2024.1 300 court"}},
    // The same hour again keeps the moment and takes the version.
    {"même heure",
     C1000,
     {Programmer(870), Avancer(150 * CMinute - 1), Programmer(870, {2025, 0, 2}), Avancer(1), Verifier},
     {"averti 2025.0.2 7200 long"}},
    // Given up three minutes late with no warning given: nothing to announce.
    {"abandon sans avertissement", C1000, {Programmer(601), Avancer(4 * CMinute), Verifier, Demander}, {"non"}},
    // Cancelled by the client after a warning: announced once at the next step.
    {"annulée par le client",
     C1000,
     {Programmer(700), Verifier, Annuler, Demander, Verifier, Verifier},
     {"averti 2024.1 6000 long", "non", "annulée"}},
    // 90 s late the query still answers, with negative seconds.
    {"en retard", C1000, {Programmer(601), Avancer(150000), Demander}, {"interrogé 2024.1 -90 court"}},
  };
  for (const auto& C : CCas) {
    SCOPED_TRACE(C.Nom);
    FTick = C.Depart;
    IPtr<TAbonneEssai> LAbonne(Creer<TAbonneEssai>());
    TNotificateurMajProgrammee LNotificateur{IPtr<IAbonneClientSvcMaj>(LAbonne.get())};
    for (const TEtape& E : C.Etapes) {
      switch (E.Quoi) {
        case TEtape::Programmer:
          LNotificateur.SetProchaineMaj(PVN_BREVANE, GAI_AdminServeurDonnees, E.Version, static_cast<int32_t>(E.Valeur));
          break;
        case TEtape::Avancer: FTick += E.Valeur; break;
        case TEtape::Verifier: LNotificateur.Verifier(); break;
        case TEtape::Annuler: LNotificateur.AnnulerMaj(); break;
        case TEtape::Demander: {
          TypeProduitVarneth P{};
          TypeGenreApplicationVarne G{};
          TypeVersion V;
          int32_t S = 0;
          TypeNatureDelaiAvantMaj N{};
          LAbonne->FJournal.push_back(LNotificateur.MajProgrammee(P, G, V, S, N) ? TAbonneEssai::Ligne("interrogé", V, S, N) : "non");
          break;
        }
      }
    }
    EXPECT_EQ(LAbonne->FJournal, C.Journal);
  }
}

// The idle service of the application services runs the check.
TEST_F(NotificateurMajProgrammeeTest, LesEtapesInactivesVerifient)
{
  FTick = 867 * CMinute;
  IPtr<TAbonneEssai> LAbonne(Creer<TAbonneEssai>());
  {
    TNotificateurMajProgrammee LNotificateur{IPtr<IAbonneClientSvcMaj>(LAbonne.get())};
    LNotificateur.SetProchaineMaj(PVN_BREVANE, GAI_AdminServeurDonnees, {2024, 1}, 870);
    TServicesApplication::Invoquer(dsiIdle);
  }
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(LAbonne->FJournal, (std::vector<std::string>{"averti 2024.1 180 court"}));
}
