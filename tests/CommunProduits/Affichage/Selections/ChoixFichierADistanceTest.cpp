/*
 * Checks the remote file and folder choosers against two recording doubles: a service that plays
 * the server's disk, and a dialog that notes each request as one string and answers with a preset
 * path. The fixture puts the dialog in the global extension dictionary, where the choosers find
 * it, and takes it out again at the end. Access tests, reads and writes go to the service, while
 * choices go through the dialog and then receive the default extension. The last test checks which
 * class the factory returns for a local machine, a remote server and a peer without a file
 * service.
 */
#include "CommunProduits/Affichage/Selections/ChoixFichierADistance.h"

#include "CommunProduits/Affichage/Selections/ChoixFichierLocal.h"
#include "CommunProduits/Affichage/Selections/FabriqueChoixSystemeFichiers.h"

#include <map>

#include <gtest/gtest.h>

#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Systeme/Exception.h"
#include "tests/CommunProduits/Affichage/Selections/ServiceFichiersEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{

// The chooser dialog: records what it was asked and chooses Choix (nothing when empty).
class TDialoguesADistanceEssai : public TObjetInterfacable, public IDialoguesChoixADistance
{
  VN_CLASSE(TDialoguesADistanceEssai, TObjetInterfacable, IDialoguesChoixADistance)
public:
  bool ChoisirRepertoireADistance(const IPtr<IServiceSystemeFichiersADistance>&, const std::string& ATitre, const std::string& ABouton,
                                  std::string& APath, const std::string& ACible, const IPtr<IAttente>&) override
  {
    // The button's caption is added only when there is one, so a request without it ends at the
    // target. A folder request reads "R|Dossier|D:\|poste1|bouton:&Valider".
    Demandes.push_back("R|" + ATitre + "|" + APath + "|" + ACible + (ABouton.empty() ? "" : "|bouton:" + ABouton));
    return Repondre(APath);
  }
  bool ChoisirFichierADistance(const IPtr<IServiceSystemeFichiersADistance>&, const std::set<std::string>&, const std::string& ATitre,
                               const std::string& ABouton, const TypeDefinitionsFiltre&, std::string& APath,
                               const std::string& AExtensionDefaut, const std::string& ACible, const IPtr<IAttente>&, bool AEnregistrement,
                               bool AFichiersCaches) override
  {
    // The mode is written every time, the hidden-files flag and the caption only when given:
    // "F|Ouvrir|D:\Exports\notes|xml|poste1|ouvrir" is a request with neither.
    Demandes.push_back("F|" + ATitre + "|" + APath + "|" + AExtensionDefaut + "|" + ACible +
                       (AEnregistrement ? "|enregistrer" : "|ouvrir") + (AFichiersCaches ? "|caches" : "") +
                       (ABouton.empty() ? "" : "|bouton:" + ABouton));
    return Repondre(APath);
  }
  void OuvrirExplorateurADistance(const IPtr<IServiceSystemeFichiersADistance>&, const std::string& ACheminInitial, const std::string&,
                                  const IPtr<IAttente>&) override
  {
    Demandes.push_back("E|" + ACheminInitial);
  }
  std::vector<std::string> Demandes;
  std::string Choix;

private:
  // An empty Choix plays the user's cancel: the result is false and APath keeps what the caller
  // had in it.
  bool Repondre(std::string& APath)
  {
    if (Choix.empty())
      return false;
    APath = Choix;
    return true;
  }
};

class ChoixFichierADistance : public ::testing::Test
{
protected:
  ChoixFichierADistance()
  {
    Service->Dossiers = {"D:\\Exports\\"};
    // Maps a path to its bytes. vide.xml exists with no content, which is not the same as a file
    // that is absent; fige.xml can be read but not written.
    Service->Fichiers = {{"D:\\Exports\\vide.xml", {}}, {"D:\\Exports\\bilan.xml", {1, 2}}, {"D:\\Exports\\fige.xml", {3}}};
    Service->NonModifiables = {"D:\\Exports\\fige.xml"};
    // The dictionary is shared by the process and looked up by interface identifier, so the dialog
    // is stored through that very interface and the destructor removes it before another test
    // registers its own.
    TSingletonDictionnaireExtensions::AjouterExtensions({IDialoguesChoixADistance::IID},
                                                        IPtr<IInterface>(static_cast<IDialoguesChoixADistance*>(Dialogues.get())));
  }
  ~ChoixFichierADistance() override { TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesChoixADistance::IID); }

  // Members are built in the order of declaration: LeService holds the same object as Service, and
  // Choix receives LeService, so these lines can't be reordered freely.
  IPtr<TServiceFichiersEssai> Service = Creer<TServiceFichiersEssai>();
  IPtr<IServiceSystemeFichiersADistance> LeService{Service.get()};
  IPtr<TDialoguesADistanceEssai> Dialogues = Creer<TDialoguesADistanceEssai>();
  IPtr<TGUIChoixFichierADistance> Choix = Creer<TGUIChoixFichierADistance>(LeService, AttenteConsoleDeTestInterface(), "poste1");
};

TEST_F(ChoixFichierADistance, TesterAccesRegardeLeFichierExistantPuisSonDossier)
{
  struct TCas
  {
    const char* Chemin;
    bool Ecriture;
    bool Attendu;
  };
  // fige.xml exists, so its own rights decide and writing is refused although its folder exists.
  // neuf.xml doesn't exist: writing depends on the folder and is accepted, reading is refused.
  const TCas LCas[] = {
    {"D:\\Exports\\fige.xml", true, false}, {"D:\\Exports\\fige.xml", false, true},  {"D:\\Exports\\bilan.xml", true, true},
    {"D:\\Exports\\neuf.xml", true, true},  {"D:\\Exports\\neuf.xml", false, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Chemin + std::string(c.Ecriture ? " w" : ""));
    EXPECT_EQ(Choix->TesterAcces(c.Chemin, c.Ecriture), c.Attendu);
  }
  // The calls of the loop are dropped so that the last one stands alone. It first asks whether the
  // file exists, without "w", then asks for write access to the folder; both carry the new target,
  // poste2.
  Service->Appels.clear();
  Choix->DefinirCible("poste2");
  EXPECT_TRUE(Choix->TesterAcces("D:\\Exports\\neuf.xml", true));
  EXPECT_EQ(Service->Appels, (std::vector<std::string>{"poste2>F|D:\\Exports\\neuf.xml|", "poste2>D|D:\\Exports\\|w"}));
}

TEST_F(ChoixFichierADistance, UnFichierVideEstLuAvecSucces)
{
  // Starts with a byte in it, so the empty result proves that the buffer was replaced and not just
  // left alone. Success is told by the return value, never by the size of the content.
  std::vector<uint8_t> LContenu{9};
  EXPECT_TRUE(Choix->LireContenu("D:\\Exports\\vide.xml", LContenu));
  EXPECT_TRUE(LContenu.empty());
  EXPECT_TRUE(Choix->LireContenu("D:\\Exports\\bilan.xml", LContenu));
  EXPECT_EQ(LContenu, (std::vector<uint8_t>{1, 2}));
  EXPECT_TRUE(Choix->EcrireContenu("D:\\Exports\\neuf.xml", {7}));
  EXPECT_EQ(Service->Fichiers["D:\\Exports\\neuf.xml"], std::vector<uint8_t>{7});
}

// The chooser operations outside the dialog give the wait's error to their caller.
TEST_F(ChoixFichierADistance, LErreurDuServeurRemonteAvecSonTexte)
{
  for (const char* LErreur : {"Délai d'attente dépassé", "Accès refusé"}) {
    SCOPED_TRACE(LErreur);
    Service->Erreur = LErreur;
    std::vector<uint8_t> LContenu;
    // Turns an exception into its text, or into "pas d'erreur" when nothing is thrown, so a
    // swallowed error shows up as a readable difference.
    auto LTexte = [](const std::function<void()>& AAction) {
      try {
        AAction();
      } catch (const std::exception& E) {
        return std::string(E.what());
      }
      return std::string("pas d'erreur");
    };
    EXPECT_EQ(LTexte([&] { (void)Choix->LireContenu("D:\\Exports\\bilan.xml", LContenu); }), LErreur);
    EXPECT_EQ(LTexte([&] { (void)Choix->EcrireContenu("D:\\Exports\\bilan.xml", LContenu); }), LErreur);
    EXPECT_EQ(LTexte([&] { (void)Choix->TesterAcces("D:\\Exports\\bilan.xml", false); }), LErreur);
  }
}

// The caption and the hidden-files flag reach the dialog; a server's path is given back as it is,
// universal form asked or not.
TEST_F(ChoixFichierADistance, LeCheminChoisiRecoitLExtensionParDefaut)
{
  std::string LChemin = "bilan";
  // The dialog answers without an extension and the chooser adds it afterwards. "xml" and ".xml"
  // both lead to bilan.xml, although the request carries the extension as the caller wrote it.
  Dialogues->Choix = "D:\\Exports\\bilan";
  EXPECT_TRUE(Choix->ChoisirFichier(LChemin, true, "Ouvrir", "&Ouvrir", "D:\\Exports", "xml", {}, true));
  EXPECT_EQ(LChemin, "D:\\Exports\\bilan.xml");
  LChemin = "rapport";
  EXPECT_TRUE(Choix->ChoisirFichierPourEnregistrer(LChemin, true, "Enregistrer", "", "D:\\Exports", ".xml", {}));
  EXPECT_EQ(LChemin, "D:\\Exports\\bilan.xml");
  LChemin = "notes";
  EXPECT_TRUE(Choix->ChoisirFichier(LChemin, false, "Ouvrir", "", "D:\\Exports", "xml", {}, false));
  // A bare name is joined to the initial folder before the dialog sees it: "rapport" with
  // "D:\Exports" is shown as "D:\Exports\rapport".
  EXPECT_EQ(Dialogues->Demandes,
            (std::vector<std::string>{"F|Ouvrir|D:\\Exports\\bilan|xml|poste1|ouvrir|caches|bouton:&Ouvrir",
                                      "F|Enregistrer|D:\\Exports\\rapport|.xml|poste1|enregistrer",
                                      "F|Ouvrir|D:\\Exports\\notes|xml|poste1|ouvrir"}));
  // With nothing chosen the caller's path must come back untouched: neither the folder nor the
  // extension may have been added to "autre".
  Dialogues->Choix.clear();
  LChemin = "autre";
  EXPECT_FALSE(Choix->ChoisirFichier(LChemin, false, "", "", "D:\\Exports", "xml", {}, false));
  EXPECT_EQ(LChemin, "autre");
}

TEST_F(ChoixFichierADistance, LeChoixDeRepertoirePasseParLeDialogue)
{
  IPtr<TGUIChoixRepertoireADistance> LChoix = Creer<TGUIChoixRepertoireADistance>(LeService, AttenteConsoleDeTestInterface(), "poste1");
  std::string LDossier = "D:\\";
  Dialogues->Choix = "D:\\Exports\\";
  EXPECT_TRUE(LChoix->ChoisirRepertoire(LDossier, true, "Dossier", "&Valider"));
  EXPECT_EQ(LDossier, "D:\\Exports\\");
  EXPECT_TRUE(LChoix->TesterAcces("D:\\Exports\\", true));
  EXPECT_FALSE(LChoix->TesterAcces("D:\\Absent\\", false));
  LChoix->OuvrirExplorateur("D:\\Exports\\");
  // The two access tests leave no trace here because they are put to the service; the choice and
  // the opening of the explorer are what the dialog receives.
  EXPECT_EQ(Dialogues->Demandes, (std::vector<std::string>{"R|Dossier|D:\\|poste1|bouton:&Valider", "E|D:\\Exports\\"}));
}

}  // namespace

namespace
{
TEST_F(ChoixFichierADistance, LaFabriqueDonneLesChoixSelonLeServeur)
{
  IPtr<TFabriqueChoixSystemeFichiers> LFabrique = Creer<TFabriqueChoixSystemeFichiers>();
  // The peer is handed over as a bare IInterface, so the factory has to find out for itself
  // whether it offers the file service.
  IPtr<IInterface> LPair(static_cast<IServiceSystemeFichiersADistance*>(Service.get()));
  IPtr<IGUIChoixFichier> LLocal = LFabrique->CreerChoixFichier(true, nullptr, AttenteConsoleDeTestInterface(), {});
  EXPECT_NE(dynamic_cast<TGUIChoixFichierLocal*>(LLocal.get()), nullptr);
  IPtr<IGUIChoixFichier> LDistant = LFabrique->CreerChoixFichier(false, LPair, AttenteConsoleDeTestInterface(), {});
  ASSERT_NE(dynamic_cast<TGUIChoixFichierADistance*>(LDistant.get()), nullptr);
  // Calling the new chooser shows that it really is connected to the peer's service, which the
  // check of its class alone would not tell.
  EXPECT_TRUE(dynamic_cast<TGUIChoixFichierADistance*>(LDistant.get())->TesterAcces("D:\\Exports\\bilan.xml", false));
  EXPECT_NE(dynamic_cast<TGUIChoixRepertoireLocal*>(LFabrique->CreerChoixRepertoire(true, nullptr, nullptr, {}).get()), nullptr);
  EXPECT_NE(dynamic_cast<TGUIChoixRepertoireADistance*>(LFabrique->CreerChoixRepertoire(false, LPair, nullptr, {}).get()), nullptr);
  // A remote server whose peer offers no file system: no chooser, as without a factory.
  EXPECT_EQ(LFabrique->CreerChoixFichier(false, nullptr, nullptr, {}), nullptr);
  // This peer is a valid object but implements only the dialog interface. The factory must answer
  // null, as it does for a null peer, so a caller has to test the result.
  EXPECT_EQ(LFabrique->CreerChoixRepertoire(false, IPtr<IInterface>(static_cast<IDialoguesChoixADistance*>(Dialogues.get())), nullptr, {}),
            nullptr);
}
}  // namespace
