// The console when the demonstration server fails it, as a user meets it: on the mail-sending page
// the user types the sender's name and leaves the field while the server refuses the call, does
// not answer (the user interrupts the wait), or leaves. The console says what went wrong in French
// and the field keeps what the user typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Demonstration/ConsoleDemoEssai.h"
#include "AdminServeur/Fenetre/FrameASConfigurationEnvoiEmailServeur.h"
#include "CommunProduits/Affichage/Controles/VnCheckBoxGroupBox.h"

namespace
{
struct TCasPanne
{
  const char* Nom;
  nlohmann::json Panne;  // what the server is told to do with the call
  bool Interrompre;  // the user interrupts the wait
  const char* Message;  // what the console says
  bool ServeurReste;
};
// Once the server has left, the console shows in place of the page that the server cannot be
// reached; the page and what was typed into it go with it.
const char* CServeurInaccessible = "Le serveur est inaccessible.";

void PrintTo(const TCasPanne& ACas, std::ostream* AFlux) { *AFlux << ACas.Nom; }

const std::string CNomTape = "Lycée Pasteur";

// Every text the form shows: captions, edits, HTML.
std::string TextesFiche(TWinControl* AControle)
{
  std::string L = AControle->GetText();
  for (int i = 0; i < AControle->ControlCount(); ++i) {
    TControl* c = AControle->Controls(i);
    L += " " + c->GetText();
    if (auto* v = dynamic_cast<TVnHTMLViewer*>(c))
      L += " " + v->Document().HTMLString();
    if (auto* w = dynamic_cast<TWinControl*>(c))
      L += " " + TextesFiche(w);
  }
  return L;
}

// The form shown over the main window that says AMessage.
TCustomForm* FicheDisant(const std::string& AMessage)
{
  for (int i = 0; Screen && i < Screen->FormCount(); ++i) {
    TCustomForm* f = Screen->Forms(i);
    if (f != TUtilisateur::Fenetre() && f->GetVisible() && TextesFiche(f).find(AMessage) != std::string::npos)
      return f;
  }
  return nullptr;
}

std::string FichesVisibles()
{
  std::string L;
  for (int i = 0; Screen && i < Screen->FormCount(); ++i)
    if (TCustomForm* f = Screen->Forms(i); f != TUtilisateur::Fenetre() && f->GetVisible())
      L += std::string(" <") + f->ClassName() + " :" + TextesFiche(f).substr(0, 400) + ">";
  return L;
}

TFrameASConfigurationEnvoiEmailServeur* PageEmails()
{
  return dynamic_cast<TFrameASConfigurationEnvoiEmailServeur*>(TUtilisateur::Fenetre()->FramePage());
}

void JouerPanne(const TCasPanne& ACas)
{
  ASSERT_NO_FATAL_FAILURE(CreerPremierSuperAdministrateur());
  ASSERT_NO_FATAL_FAILURE(Agrandir(1200, 800));
  auto* LPage = OuvrirOnglet<TFrameASConfigurationEnvoiEmailServeur>("Paramètres d'envoi des e-mails");
  ASSERT_NE(LPage, nullptr);
  // The sender's name is asked for once the server sends the mails.
  TUtilisateur::Cliquer([] { return PageEmails() ? PageEmails()->grpConfigSMTP->CheckBox() : nullptr; });
  ASSERT_TRUE(TUtilisateur::Attendre([] { return PageEmails() && PageEmails()->EditNomExpediteur->GetEnabled(); }, 10000))
    << TUtilisateur::Etat();
  LaisserVenirLesPairs(500);

  // The server's faults, read again at its next call.
  const nlohmann::json LPannes = {{"pannes", nlohmann::json::array({ACas.Panne})}};
  const std::string LTexte = LPannes.dump(2);
  EcrireFichierAtomique((std::filesystem::path(TConsoleDemoEssai::DossierServeur()) / "Pannes.json").string(),
                        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(LTexte.data()), LTexte.size()), 0600);

  TVnEdit* LEdit = LPage->EditNomExpediteur;
  ASSERT_TRUE(TUtilisateur::Taper(LEdit, CNomTape)) << TUtilisateur::Etat();
  TUtilisateur::Touche(VK_TAB);
  if (ACas.Interrompre) {
    ASSERT_TRUE(TUtilisateur::Attendre(
      [] {
        auto* f = TUtilisateur::Active<TVnMerePatience>();
        return f && f->BoutonInterrompre() && f->BoutonInterrompre()->GetVisible();
      },
      15000))
      << "pas de fenêtre d'attente ; " << TUtilisateur::Etat();
    TUtilisateur::Cliquer([]() -> TControl* {
      auto* f = TUtilisateur::Active<TVnMerePatience>();
      return f ? f->BoutonInterrompre() : nullptr;
    });
  }
  TCustomForm* LBoite = nullptr;
  ASSERT_TRUE(TUtilisateur::Attendre([&] { return (LBoite = FicheDisant(ACas.Message)) != nullptr; }, 20000))
    << "la console ne dit pas « " << ACas.Message << " » ;" << FichesVisibles();
  // The user reads it and closes it, once it takes the keyboard.
  for (int i = 0; i < 5 && FicheDisant(ACas.Message); ++i) {
    TUtilisateur::Attendre([&] { return TUtilisateur::PretePourSaisie(FicheDisant(ACas.Message)); }, 2000);
    TUtilisateur::Touche(VK_RETURN);
    TUtilisateur::Attendre([&] { return FicheDisant(ACas.Message) == nullptr; }, 2000);
  }
  EXPECT_EQ(FicheDisant(ACas.Message), nullptr) << "le message ne se ferme pas";
  if (!ACas.ServeurReste) {
    EXPECT_TRUE(
      TUtilisateur::Attendre([] { return TextesFiche(TUtilisateur::Fenetre()).find(CServeurInaccessible) != std::string::npos; }, 10000))
      << TUtilisateur::Etat();
    return;
  }
  // What the user typed is still there.
  Synchroniser([&] {
    TFrameASConfigurationEnvoiEmailServeur* LPageApres = PageEmails();
    ASSERT_NE(LPageApres, nullptr) << TUtilisateur::Etat();
    EXPECT_EQ(LPageApres->EditNomExpediteur->GetText(), CNomTape);
  });
}

class PannesConsoleServeurDemo : public ::testing::TestWithParam<TCasPanne>
{};

TEST_P(PannesConsoleServeurDemo, LaConsoleDitCeQuiNaPasMarcheEtGardeLaSaisie)
{
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  TConsoleDemoEssai LEssai;
  const TCasPanne& LCas = GetParam();
  VN_DANS_UN_ENFANT(bfSDL, [&LCas] {
    EXPECT_EQ(ExecuterConsole(TConsoleDemoEssai::Port(), [&LCas] { JouerPanne(LCas); }), 0);
    std::fflush(stdout);
  });
  if (LEssai.Serveur()) {
    EXPECT_EQ(LEssai.Serveur()->EnVie(), LCas.ServeurReste);
  }
}

const nlohmann::json CAppel = {{"service", "IServiceConfigurationSMTPServeur"}, {"methode", "SetNomExpediteurEnvoiMailServeur"}};

nlohmann::json Panne(const char* AGenre, int ADelaiMs = 0)
{
  nlohmann::json L = CAppel;
  L["panne"] = AGenre;
  if (ADelaiMs)
    L["delai"] = ADelaiMs;
  return L;
}

INSTANTIATE_TEST_SUITE_P(
  Pannes, PannesConsoleServeurDemo,
  ::testing::Values(TCasPanne{"Refus", Panne("refus"), false, "Opération refusée par le serveur de démonstration", true},
                    TCasPanne{"SansReponse", Panne("delai", 60000), true, "Appel interrompu sur demande de l'utilisateur", true},
                    TCasPanne{"Depart", Panne("depart"), false, "Le canal de communication a été fermé.", false}),
  [](const ::testing::TestParamInfo<TCasPanne>& AInfo) { return std::string(AInfo.param.Nom); });
}  // namespace
