// The trace window over the demonstration server, in a process of its own: with the developer
// setting on, opening a base of an older version shows the server's conversion traces in the
// trace window, modally, titled with the read errors' title and with nothing to compare. Run in
// a child process: the services loop that carries the connection is stopped for the rest of a
// process by the application-loop tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AdminServeur/Serveurs/FournisseurInfosFichierServeurBrevane.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "CommunProduits/Affichage/Debogage/VnEcranTrace.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Serveurs/ServeurSignaleDemoEssai.h"
#include "tests/Commun/DialogueModalEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

namespace
{
struct TFenetreVue
{
  bool Modale = false;
  std::string Titre, Texte;
  bool Comparaison = true;
};

void JouerTracesServeurDemo()
{
  Application->Reinitialiser();
  AttenteConsoleDeTest();
  DefinirClePartageeCommunication(CleCommunicationEssai());
  DefinirCleEchangeAutomatique(CleEchangeAutomatiqueEssai());
  THorlogeEssai LHorloge;
  IPtr<TTraitementsDifferesEssai> LTraitements(Creer<TTraitementsDifferesEssai>());
  IPtr<TVerrouillageServeursEssai> LVerrouillage(Creer<TVerrouillageServeursEssai>());
  IPtr<TClientMajEssai> LClient(Creer<TClientMajEssai>());
  auto LDemo = std::make_unique<TServeurDemoLance>();
  IPtr<TServeurSignaleEssai> LServeur = CreerServeurSignaleVersDemo(*LDemo, true, LVerrouillage, LTraitements, LClient);
  ASSERT_TRUE(PomperJusqua([&] { return LServeur->EstConnecteAuServeur(); }, 20000)) << LServeur->GetDerniereErreur();
  (void)SeLoguerSansCompte(*LServeur);

  // What the graphic level registers; the adapter asks for its displayer when created.
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IFabriqueAfficheursTrace::IID}, IPtr<IInterface>(static_cast<IFabriqueAfficheursTrace*>(Creer<TFabriqueAfficheursTrace>())));
  GOptionsLibrairies.netbase.affichageTrace = true;
  IPtr<TGestionASFichierBase> LFichiers(
    Creer<TGestionASFichierBase>(LServeur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurInfosFichierServeurBrevane>())));
  const auto Base = [&](const std::string& ANom) { return (std::filesystem::path(LDemo->Dossier()) / "Bases" / ANom).string(); };
  // A base of the server's format written by an older version.
  std::ifstream LSource(Base("Demonstration.vnb"));
  std::string LTexte((std::istreambuf_iterator<char>(LSource)), std::istreambuf_iterator<char>());
  const std::string LVersion = "\"version\": \"2024.1.0\"";
  const size_t P = LTexte.find(LVersion);
  ASSERT_NE(P, std::string::npos);
  LTexte.replace(P, LVersion.size(), "\"version\": \"2023.2\"");
  std::ofstream(Base("Ancienne.bvn")) << LTexte;

  std::vector<TFenetreVue> LVues;
  PendantDialogueModal<TFicheTrace>([&](TFicheTrace* f) {
    LVues.push_back({f->EstModale(), f->MemoTrace()->GetCaption(), f->MemoTrace()->GetTexte(), f->BtnComparaisonTraces()->GetVisible()});
    f->BtnFermer()->Click();
  });
  EXPECT_FALSE(LFichiers->OuvrirFichierBase(Base("Ancienne.bvn"), false));
  ASSERT_EQ(LVues.size(), 1u);
  EXPECT_TRUE(LVues[0].Modale);
  EXPECT_EQ(LVues[0].Titre, "ERREURS LECTURE BASE");
  EXPECT_NE(LVues[0].Texte.find("2023.2"), std::string::npos) << LVues[0].Texte;
  EXPECT_FALSE(LVues[0].Comparaison);

  GOptionsLibrairies.netbase.affichageTrace = false;
  TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueAfficheursTrace::IID);
  LFichiers = nullptr;
  LServeur = nullptr;
  LTraitements->Vider();
  LDemo.reset();
}
}  // namespace

TEST(TracesEtServeurDemoDeathTest, LesTracesDeConversionDUneBaseAncienneSAffichentDansLaFenetreDeTrace)
{
  VN_DANS_UN_ENFANT(bfHeadless, [] { JouerTracesServeurDemo(); });
}
