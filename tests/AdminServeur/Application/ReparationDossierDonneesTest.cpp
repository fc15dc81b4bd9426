// The repair of an unwritable data folder: offered only once the configuration launcher is
// registered, it starts the elevated mode titled "Attribution des droits" over that folder and
// nothing else; declining, or a repair that does not help, ends start-up with
// "Droits insuffisants".
#include <fstream>

#include "AdminServeur/Application/ApplicationCommuneGraphique.h"
#include "AdminServeur/Application/I_ServicesMenuConfiguration.h"
#include "CommunProduits/Affichage/Fiches/I_GestionSkin.h"
#include "EssaisApplication.h"

namespace
{
// Records each launch instead of starting anything, so that a case can count the launches and
// compare their parameters.
class TLanceurEssai : public TObjetInterfacable, public ILanceurConfigAdminWindows
{
  VN_CLASSE(TLanceurEssai, TObjetInterfacable, ILanceurConfigAdminWindows)
public:
  void LancerConfigAdminWindows(TCustomForm*, const TypeParamConfigAdminWindows& AParametres, const IPtr<IInformationApplication>& AInfo,
                                const IPtr<ISessionsClientsHttp>&, const IPtr<IAttente>& AAttente) override
  {
    FParametres.push_back(AParametres);
    // True only when the launch came with both the application information and the wait object.
    FServices = AInfo && AAttente;
  }
  std::vector<TypeParamConfigAdminWindows> FParametres;
  bool FServices = false;
};

// Keeps the inherited recording of the boxes but replaces the answer, which lets each case accept
// or decline the repair.
class TMessagesReponse : public TMessagesEssai
{
  VN_CLASSE(TMessagesReponse, TMessagesEssai)
public:
  int32_t Afficher(bool AAfficher, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre,
                   TypeBoutonsMessage ABoutons, TControl* AControle, bool AAjuster, bool AAttendre, TypeEmpilement AEmpilement,
                   TypeOptionsMessage AOptions) override
  {
    (void)TMessagesEssai::Afficher(AAfficher, ATexte, ATitre, AGenre, ABoutons, AControle, AAjuster, AAttendre, AEmpilement, AOptions);
    return FReponse;
  }
  int32_t FReponse = mrYes;
};

class TApplicationDossierEssai : public TApplicationCommuneGraphique
{
  VN_CLASSE(TApplicationDossierEssai, TApplicationCommuneGraphique)
public:
  TApplicationDossierEssai() : TApplicationCommuneGraphique(IdentiteConsoleEssai(), nullptr, false) {}
  IPtr<TMessagesReponse> FMessages{Creer<TMessagesReponse>()};
  // Left null for the cases where no launcher is registered.
  IPtr<TLanceurEssai> FLanceur;
  std::string FDossier;
  bool FExecute = false;

protected:
  void Initialiser() override
  {
    // Registered before the inherited initialisation, so that the launcher can already be found by
    // whatever that step asks.
    if (FLanceur)
      AjouterExtension(ILanceurConfigAdminWindows::IID, IPtr<ILanceurConfigAdminWindows>(FLanceur.get()));
    TApplicationCommuneGraphique::Initialiser();
  }
  void Finaliser() override
  {
    // The inherited shutdown goes first, while the launcher is still registered; it is withdrawn
    // last.
    TApplicationCommuneGraphique::Finaliser();
    SupprimerExtension(ILanceurConfigAdminWindows::IID);
  }
  IPtr<IGestionMessageSimple> CreerGestionMessages() override
  {
    return IPtr<IGestionMessageSimple>(static_cast<IGestionMessageSimple*>(FMessages.get()));
  }
  uint32_t VersionMajeureWindows() override { return 10; }
  std::string DossierDonnees() override { return FDossier; }
  // Replaces the main part of the application by a mark: FExecute stays false when start-up is
  // refused before reaching it.
  void Executer() override { FExecute = true; }
};
}  // namespace

TEST(ReparationDossierDonnees, LaReparationNeVientQuAvecLeLanceurEtNePorteQueSurLeDossier)
{
  InitialiserFenetres(bfHeadless);
  // A plain file is created where a folder would be needed, which makes the path built below
  // impossible to create.
  const std::string LFichier = ::testing::TempDir() + "/reparationdossier-fichier";
  std::ofstream(LFichier) << "x";
  // A folder below a plain file can never be written, whoever runs the tests.
  const std::string LInaccessible = LFichier + "/donnees";
  // The boxes are compared as text: the number of the message's kind, "||", then the message, with
  // the folder's path quoted in the question.
  const std::string LQuestion = std::to_string(gmConfirmation) + "||" + "Vous devez avoir les droits en écriture sur le dossier \"" +
    LInaccessible + "\" pour continuer.\r\nVoulez-vous corriger les droits sur ce dossier en tant qu'administrateur Windows ?";
  const std::string LRefus = std::to_string(gmInformation) + "||" + ApplicationCommuneGraphique_RS_DroitsInsuffisants.Texte();
  // Boites lists the expected boxes in order and Lancements the expected launches. An accepted
  // repair launches once, but the double repairs nothing, so the refusal follows the question; a
  // declined one gives the same two boxes with no launch.
  struct
  {
    const char* Nom;
    bool Lanceur;
    std::string Dossier;
    int32_t Reponse;
    std::vector<std::string> Boites;
    size_t Lancements;
  } LCas[] = {
    {"dossier accessible: ni question ni lancement", true, ::testing::TempDir(), mrYes, {}, 0},
    {"sans lanceur: refus direct", false, LInaccessible, mrYes, {LRefus}, 0},
    {"question acceptée, réparation sans effet", true, LInaccessible, mrYes, {LQuestion, LRefus}, 1},
    {"question déclinée", true, LInaccessible, mrNo, {LQuestion, LRefus}, 0},
  };
  for (const auto& C : LCas) {
    SCOPED_TRACE(C.Nom);
    IPtr<TLanceurEssai> LLanceur(C.Lanceur ? Creer<TLanceurEssai>() : nullptr);
    // Held outside the block so that the recorded boxes can still be read once the application is
    // destroyed.
    IPtr<TMessagesReponse> LMessages;
    bool LExecute = false;
    {
      TObjetPossede<TApplicationDossierEssai> LApplication(Creer<TApplicationDossierEssai>());
      LApplication->FLanceur = LLanceur;
      LApplication->FDossier = C.Dossier;
      LApplication->FMessages->FReponse = C.Reponse;
      LMessages = LApplication->FMessages;
      LApplication->Execute();
      LExecute = LApplication->FExecute;
    }
    BouclePrincipaleDisponible = false;
    // The main part runs exactly in the cases that show no box: any box here ends in the refusal.
    EXPECT_EQ(LExecute, C.Boites.empty());
    EXPECT_EQ(LMessages->FBoites, C.Boites);
    // Without a launcher the count is taken as zero, which avoids reading through null. The
    // assertion stops the test because the first launch is read next.
    ASSERT_EQ(LLanceur ? LLanceur->FParametres.size() : 0u, C.Lancements);
    if (C.Lancements) {
      // The expected parameters start from their defaults and receive just a title and a folder.
      // Comparing the whole structure then proves that the launch asked for nothing more.
      TypeParamConfigAdminWindows LAttendu;
      LAttendu.Titre = "Attribution des droits";
      LAttendu.DossierConfig = LInaccessible;
      EXPECT_TRUE(LLanceur->FParametres[0] == LAttendu);
      EXPECT_TRUE(LLanceur->FServices);
    }
    // Checked after each case, refused start-ups included: a launcher left behind would change the
    // next case.
    EXPECT_FALSE(TSingletonDictionnaireExtensions::Connait(ILanceurConfigAdminWindows::IID));
  }
}
