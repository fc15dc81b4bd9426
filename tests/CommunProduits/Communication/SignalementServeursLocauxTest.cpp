/*
 * Checks the name of the pipe on which servers announce themselves, then the lookup of the
 * exclusive mode state among the registered extensions.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Communication/SignalementServeursLocaux.h"

TEST(SignalementServeursLocaux, LaVersionDuNomACompteTroisNumeros)
{
  struct
  {
    TypeVersion Version;
    const char* Nom;
  } LCas[] = {
    {TypeVersion::Create({12, 4}), R"(\\.\pipe\Varneth\AdminServeur\CON\FR\12.4.0)"},
    {TypeVersion::Create({12, 4, 3}), R"(\\.\pipe\Varneth\AdminServeur\CON\FR\12.4.3)"},
    {TypeVersion::Create({12, 4, 3, 987}), R"(\\.\pipe\Varneth\AdminServeur\CON\FR\12.4.3)"},
  };
  for (const auto& C : LCas)
    EXPECT_EQ(NomTubeSignalementServeurs("AdminServeur", "CON", "FR", C.Version), C.Nom);
}

namespace
{
struct IEtatModeExclusifEssai : IInterface
{
  VN_IID(IEtatModeExclusifEssai, "{0C5E2A71-93B4-4D6F-8E1A-2B7C9D0E4F61}");
  virtual bool GetModeExclusifServeur() = 0;
};

class TEtatModeExclusifEssai : public TObjetInterfacable, public IEtatModeExclusifEssai
{
  VN_CLASSE(TEtatModeExclusifEssai, TObjetInterfacable, IEtatModeExclusifEssai)
public:
  TEtatModeExclusifEssai() : TObjetInterfacable(true) {}
  bool GetModeExclusifServeur() override { return true; }
};
}  // namespace

TEST(SignalementServeursLocaux, LEtatDuModeExclusifSeTrouveQuandIlEstEnregistre)
{
  IPtr<IEtatModeExclusifEssai> LConsultation(Creer<TEtatModeExclusifEssai>());
  // Starts non-null, so that the null found after the failed lookup proves the function clears its
  // output.
  IPtr<IEtatModeExclusifEssai> LTrouvee = LConsultation;
  EXPECT_FALSE(TryGetConsultationEtatModeExclusif(LTrouvee));
  EXPECT_EQ(LTrouvee, nullptr);
  TSingletonDictionnaireExtensions::AjouterExtensions({IEtatModeExclusifEssai::IID}, IPtr<IInterface>(LConsultation.get()));
  EXPECT_TRUE(TryGetConsultationEtatModeExclusif(LTrouvee));
  EXPECT_EQ(LTrouvee.get(), LConsultation.get());
  // The dictionary is a singleton shared by the whole process; an extension left in it would still
  // be found by later tests.
  TSingletonDictionnaireExtensions::SupprimerExtension(IEtatModeExclusifEssai::IID);
}
