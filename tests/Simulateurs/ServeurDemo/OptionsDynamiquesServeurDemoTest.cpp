// The dynamic options of a product server, end to end: the console reads the demonstration
// server's six sets, edits them in the option editor in server mode, sends them back with the
// sets to save, and the saved sets come back after the server restarts.
#include <gtest/gtest.h>

#include "AdminServeur/Serveurs/GestionOptionsDynamiques.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreServeurBrevane.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Options/FicheParametrageVarne.h"
#include "CommunProduits/Affichage/Options/FicheParametrageVarneEssais.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Simulateurs/ServeurDemo/OptionsDynamiquesServeurDemo.h"
#include "tests/LancementServeurDemo.h"
#include "tests/Simulateurs/ServeurDemo/ConsoleEssai.h"
#include "tests/Commun/CacheImagesEssai.h"

namespace
{
// Runs the demonstration server and a console in one process, joined by a single TInterlocuteur,
// to follow the dynamic options from the server to the editor and back. The server's XML flux is
// read into a group of TOptionsWrapper, a hook plays the user in the modal editor, and the changed
// flux is sent with the names to save or delete. Restarts are played by building another
// TServeurDemo on the same data folder. The fixture logs the console in before it starts the
// headless windows, and takes them down before it closes the link.
class TConnecteurOptionsEssai : public TObjetInterfacable, public IConnecteurInterlocuteur
{
  VN_CLASSE(TConnecteurOptionsEssai, TObjetInterfacable, IConnecteurInterlocuteur)
public:
  TConnecteurOptionsEssai() : TObjetInterfacable(true) {}
  bool GetActif() override { return true; }
  void SetActif(bool) override {}
  IPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override
  {
    // Each call builds a new factory, whose calls wait through the console's test loop.
    return IPtr<IFabriqueInvocateursInterlocuteurs>(
      Creer<TFabriqueInvocateursInterlocuteurs>(128, AttenteConsoleDeTestInterface(), nullptr));
  }
};

// The six sets of the console's managed server, freed with the test.
struct TJeux
{
  // Raw pointers owned by this struct and freed in its destructor, so a TJeux must not be copied.
  std::vector<TOptionsWrapper*> W = CreerOptionsWrappersServeurBrevane();
  ~TJeux()
  {
    for (TOptionsWrapper* w : W)
      TObject::Detruire(w);
  }
};

// Gives each test a logged-in super-administrator, a server on a temporary folder and a main form
// without a display.
class OptionsDynamiquesServeurDemo : public ::testing::Test
{
protected:
  // The editor's list measures its pictures.
  TCacheImagesEssai FCacheImages;
  // The order matters: the exchange key is set before the automatic login that presents it, the
  // server serves the link before the console uses it, and the first administrator is created
  // through that password-less session.
  void SetUp() override
  {
    AttenteConsoleDeTest();
    DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
    Serveur = std::make_unique<TServeurDemo>(Dossier.Chemin);
    Interlocuteur = IPtr<TInterlocuteur>(Creer<TInterlocuteur>(1024u, IPtr<IConnecteurInterlocuteur>(Creer<TConnecteurOptionsEssai>())));
    Serveur->Servir(Interlocuteur.get());
    Console = std::make_unique<TConsoleEssai>(Interlocuteur.get());
    TypeReponseAuthentificationASUtilisateur LReponse;
    ASSERT_TRUE(Console->SeLoguerAutomatiquement(CleEchangeAutomatiqueEssai(), LReponse));
    Console->Service<IServiceASGestionUtilisateurs>()->CreerPremierSuperAdministrateur(
      "Martin", "Claire", TypeLoginOffusque::Create("admin"), TypeMotDePasseOffusque::Create("secret42x"));
    InitialiserFenetres(bfHeadless);
    Application->Reinitialiser();
    FPrincipale = Creer<TForm>(Application);
    Application->SetMainForm(FPrincipale);
  }
  // The hook goes first because it may hold references to locals of the finished test. The main
  // form is detached from the application before it is freed, and the console is destroyed before
  // the link it uses is closed.
  void TearDown() override
  {
    DefinirSurFicheParametrageModale(nullptr);
    Application->SetMainForm(nullptr);
    FPrincipale->Free();
    Application->ProcessMessages();
    FinaliserFenetres();
    Console.reset();
    Interlocuteur->Fermer();
  }
  // The names of the sets in a flux, in the order the node selection gives them.
  static std::vector<std::string> Noms(const std::string& AFlux)
  {
    std::vector<std::string> L;
    TDocumentXml LDocument = LireXmlTexte(AFlux);
    for (xmlNode* n : TXMLUtils::SelectionnerNoeuds(LDocument.Racine(), "optionsdyn"))
      L.push_back(TXMLUtils::ValeurAttribut(n, "nom"));
    return L;
  }
  // Finds an option by its path with a linear search and gives "?" when there is none. Two missing
  // options therefore compare equal, so an equality needs a second check beside it.
  static std::string Valeur(TOptionsWrapper& AWrapper, const std::string& AChemin)
  {
    for (int32_t i = 0; i < AWrapper.NombreOptions(); ++i)
      if (AWrapper.NomOption(i) == AChemin)
        return AWrapper.ValeurOptionEnTexte(i);
    return "?";
  }
  // Declared first, hence destroyed last: the folder outlives the server that works in it.
  TDossierEssai Dossier;
  std::unique_ptr<TServeurDemo> Serveur;
  IPtr<TInterlocuteur> Interlocuteur;
  std::unique_ptr<TConsoleEssai> Console;
  TForm* FPrincipale = nullptr;
};
}  // namespace

TEST_F(OptionsDynamiquesServeurDemo, UneEditionEnModeServeurEstEnvoyeeEtSurvitAuRedemarrage)
{
  IPtr<IServiceASOptionsDynamiquesServeur> LService = Console->Service<IServiceASOptionsDynamiquesServeur>();
  TJeux LJeux;
  std::vector<std::string> LNoms;
  for (TOptionsWrapper* w : LJeux.W)
    LNoms.push_back(w->GetNom());
  // The server describes the six sets of a product server, each option at its value there.
  const std::string LFlux = LService->GetFluxXML();
  EXPECT_EQ(Noms(LFlux), LNoms);
  // These sets are the caller's to free, which the loop does as it compares their classes position
  // by position.
  std::vector<TOptionsWrapper*> LDuServeur = CreerJeuxOptionsServeurDemo();
  for (size_t i = 0; i < LDuServeur.size(); ++i) {
    EXPECT_EQ(LDuServeur[i]->ClassType(), LJeux.W[i]->ClassType()) << "the sets of the console's product server";
    TObject::Detruire(LDuServeur[i]);
  }
  // After the read, every option must still be at its default: an untouched server sends the same
  // values as the console's own sets.
  LireFluxOptionsDynamiques(LFlux, LJeux.W);
  for (TOptionsWrapper* w : LJeux.W)
    for (int32_t i = 0; i < w->NombreOptions(); ++i)
      EXPECT_TRUE(w->EstValeurParDefaut(i)) << w->GetNom() << " " << w->NomOption(i);

  // The edit: a Boolean of the first set toggled, "Sauvegarder", "Ok".
  std::string LChemin;
  // The hook runs inside Editer, in place of a user in front of the modal form. It captures locals
  // by reference, so it must not be called once they are gone.
  DefinirSurFicheParametrageModale([&](TVnFicheParametrageVarne* f) {
    TTableauCardinaux LNumeros = f->Table().ListeNumeros();
    for (uint32_t n : LNumeros.Elements()) {
      TypeOption L;
      (void)f->Table().Lire(n, L);
      // LChemin serves as the flag: once the first Boolean of the first set is found it is no
      // longer empty, and later rows are left alone.
      if (LChemin.empty() && L.EstOption() && L.FWrapper == LJeux.W[0] && L.FInfos[colType] == "Boolean") {
        LChemin = L.FInfos[colProp];
        EXPECT_TRUE(f->EditerCellule(n, colVal));
      }
    }
    f->BtnSave()->Click();
    f->BtnFermer()->Click();
  });
  std::vector<std::string> LASauver, LASupprimer;
  ASSERT_TRUE(TSingletonDictionnaireExtensions::Get<IEditeurOptionsDynamiques>()->Editer(GestionOptionsDynamiques_RS_TitreEditeur.Texte(),
                                                                                         LJeux.W, LASauver, LASupprimer));
  // Proves that the hook ran and found a Boolean; without it the comparisons below would look for
  // an empty path.
  ASSERT_FALSE(LChemin.empty());
  // The editor gives the names sorted, and gives all six sets although only one option changed.
  std::vector<std::string> LTries = LNoms;
  std::sort(LTries.begin(), LTries.end());
  EXPECT_EQ(LASauver, LTries);
  EXPECT_TRUE(LASupprimer.empty());
  const std::string LEnvoye = ConstruireFluxOptionsDynamiques(LJeux.W);
  LService->SetFluxXML(LEnvoye, LASauver, LASupprimer);
  EXPECT_EQ(Serveur->OptionsDynamiquesAppliquees(), LEnvoye) << "received with the flux";
  EXPECT_EQ(Noms(Serveur->Etat().OptionsDynamiques), LNoms) << "every set saved";

  // After a restart the server gives what was saved.
  TServeurDemo LRedemarre(Dossier.Chemin);
  // New sets start at the compiled-in values, so a changed value in them can only come from the
  // flux.
  TJeux LRelus;
  LireFluxOptionsDynamiques(LRedemarre.OptionsDynamiquesAppliquees(), LRelus.W);
  EXPECT_EQ(Valeur(*LRelus.W[0], LChemin), Valeur(*LJeux.W[0], LChemin));
  // Also rules out "?" on both sides of the equality above.
  EXPECT_NE(Valeur(*LRelus.W[0], LChemin), Valeur(*TJeux().W[0], LChemin)) << "not the compiled-in value";

  // "Supprimer sauvegarde": the next restart is back to the server's values.
  DefinirSurFicheParametrageModale([](TVnFicheParametrageVarne* f) {
    f->BtnDelete()->Click();
    f->BtnFermer()->Click();
  });
  ASSERT_TRUE(TSingletonDictionnaireExtensions::Get<IEditeurOptionsDynamiques>()->Editer("Options", LJeux.W, LASauver, LASupprimer));
  EXPECT_EQ(LASupprimer, LTries);
  // The flux is sent here too, but with every set named for deletion, so the next server must not
  // start from it.
  LService->SetFluxXML(ConstruireFluxOptionsDynamiques(LJeux.W), LASauver, LASupprimer);
  // The temporary server reads the folder afresh and must give exactly the initial flux.
  EXPECT_EQ(TServeurDemo(Dossier.Chemin).OptionsDynamiquesAppliquees(), FluxOptionsDynamiquesServeurDemo());
}
