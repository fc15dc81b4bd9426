// The developer tools that the graphic level puts in place for its life: the trace displayers'
// factory that the managed servers' adapters ask for, the HTML source memo of the component
// services, and the reader of the library option "debug" that the HTML viewers ask.
#include "AdminServeur/Application/ApplicationCommuneGraphique.h"
#include "CommunProduits/Affichage/Debogage/VnEcranTrace.h"
#include "CommunProduits/Affichage/Fiches/I_GestionSkin.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "EssaisApplication.h"

namespace
{
class TApplicationOutilsEssai : public TApplicationCommuneGraphique
{
  VN_CLASSE(TApplicationOutilsEssai, TApplicationCommuneGraphique)
public:
  TApplicationOutilsEssai() : TApplicationCommuneGraphique(IdentiteConsoleEssai(), nullptr, false) {}
  IPtr<TMessagesEssai> FMessages{Creer<TMessagesEssai>()};
  bool FFabriqueTrace = false, FMemo = false, FDebugSuitLOption = false;

protected:
  IPtr<IGestionMessageSimple> CreerGestionMessages() override
  {
    return IPtr<IGestionMessageSimple>(static_cast<IGestionMessageSimple*>(FMessages.get()));
  }
  uint32_t VersionMajeureWindows() override { return 10; }
  std::string DossierDonnees() override { return ::testing::TempDir(); }
  void Executer() override
  {
    IPtr<IFabriqueAfficheursTrace> LFabrique = TSingletonDictionnaireExtensions::Get<IFabriqueAfficheursTrace>(true);
    FFabriqueTrace = LFabrique && LFabrique->CreerAfficheurTrace("Serveur") != nullptr;
    IPtr<IInstanciateursServicesComposants> LServices = InstanciateursServicesComposants();
    IPtr<IInstanciateurMemoDebugger> LMemo = LServices ? LServices->InstanciateurMemoDebugger() : nullptr;
    FMemo = LMemo != nullptr;
    IPtr<ILecteurOptionDebugHtml> LDebug = TServiceInscrit<ILecteurOptionDebugHtml>::Courant();
    if (LDebug) {
      GOptionsLibrairies.debug = true;
      const bool LAvec = LDebug->Debug();
      GOptionsLibrairies.debug = false;
      FDebugSuitLOption = LAvec && !LDebug->Debug();
    }
  }
};
}  // namespace

TEST(OutilsDeveloppeur, LeNiveauGraphiqueLesInscritPourSaVie)
{
  InitialiserFenetres(bfHeadless);
  bool LFabrique = false, LMemo = false, LDebug = false;
  {
    TObjetPossede<TApplicationOutilsEssai> LApplication(Creer<TApplicationOutilsEssai>());
    LApplication->Execute();
    LFabrique = LApplication->FFabriqueTrace;
    LMemo = LApplication->FMemo;
    LDebug = LApplication->FDebugSuitLOption;
  }
  BouclePrincipaleDisponible = false;
  EXPECT_TRUE(LFabrique);
  EXPECT_TRUE(LMemo);
  EXPECT_TRUE(LDebug);
  EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(IFabriqueAfficheursTrace::IID));
  EXPECT_EQ(TServiceInscrit<ILecteurOptionDebugHtml>::Courant(), nullptr);
}
