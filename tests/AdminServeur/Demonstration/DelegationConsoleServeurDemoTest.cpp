// The delegated authentication as a user adds a CAS configuration: a click of the mouse on the
// CAS protocol row's "+" button opens the settings form, the user types its name and addresses
// and validates; the demonstration server keeps it in its data folder, and the page lists it
// under its protocol.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AdminServeur/Delegation/FrameDelegationAuthentificationHalvec.h"
#include "AdminServeur/Delegation/FrameParametresClientCas.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "tests/AdminServeur/Application/EssaisApplication.h"
#include "tests/AdminServeur/Demonstration/ConsoleDemoEssai.h"

namespace
{
const std::string CNom = "ENT des collèges";

TFrameDelegationAuthentificationHlv* Page()
{
  return dynamic_cast<TFrameDelegationAuthentificationHlv*>(TUtilisateur::Fenetre()->FramePage());
}

// The rows of the page in display order, the protocols between brackets.
std::vector<std::string> Lignes()
{
  std::vector<std::string> L;
  TTableAffParametreDelegation* T = Page() ? Page()->Table() : nullptr;
  for (int32_t i = 1; T && i <= T->GetNombreLignes(); ++i) {
    TypeAffParametreDelegation R;
    (void)T->Lire(T->GetNumeroArticleAuRang(i), R);
    L.push_back(R.EstProtocole() ? "[" + R.FNom + "]" : R.FNom);
  }
  return L;
}

uint32_t ArticleDe(const std::string& ANom)
{
  TTableAffParametreDelegation* T = Page()->Table();
  for (int32_t i = 1; i <= T->GetNombreLignes(); ++i) {
    TypeAffParametreDelegation R;
    (void)T->Lire(T->GetNumeroArticleAuRang(i), R);
    if (R.FNom == ANom)
      return T->GetNumeroArticleAuRang(i);
  }
  return 0;
}

std::string Delegations()
{
  std::ifstream LFlux(std::filesystem::path(TConsoleDemoEssai::DossierServeur()) / "Delegations.json", std::ios::binary);
  std::ostringstream L;
  L << LFlux.rdbuf();
  return L.str();
}

// The move, the press and the release on the CAS row's "+", as the mouse gives them.
void CliquerPlusCas()
{
  TUtilisateur::Cliquer([]() -> TControl* {
    TVarneListe* G = Page()->ListeParametresDelegations()->Grille();
    const int32_t LLigne = G->FixedRows() + Page()->Table()->GetRangArticle(ArticleDe("Protocole CAS")) - 1;
    TypeInfoCumul LCumul;
    if (!G->InfosCumulLigne(LLigne, LCumul))
      return nullptr;
    const TRect R = G->CellRect(0, LLigne);
    const TPoint P = G->ClientToScreen({G->GaucheBoutonCumul(LCumul, bcPlus) + G->TailleBoutonCumul() / 2, (R.Top + R.Bottom) / 2});
    InjecterSouris(WM_MOUSEMOVE, P);
    InjecterSouris(WM_LBUTTONDOWN, P, MK_LBUTTON);
    InjecterSouris(WM_LBUTTONUP, P);
    return nullptr;
  });
}

void JouerAjoutCas()
{
  ASSERT_NO_FATAL_FAILURE(CreerPremierSuperAdministrateur());
  ASSERT_NO_FATAL_FAILURE(Agrandir(1200, 800));
  ASSERT_NE(OuvrirOnglet<TFrameDelegationAuthentificationHlv>("Déléguer l'authentification"), nullptr);
  ASSERT_TRUE(TUtilisateur::Attendre([] { return Page() && ArticleDe("Protocole CAS") != 0; }, 10000)) << TUtilisateur::Etat();
  LaisserVenirLesPairs(300);

  CliquerPlusCas();
  ASSERT_TRUE(TUtilisateur::Attendre(TUtilisateur::FichePrete<TFrameParametresClientCasHlv>, 10000))
    << "le « + » du protocole CAS n'ouvre pas la forme ; " << TUtilisateur::Etat();
  TFrameParametresClientCasHlv* f = nullptr;
  Synchroniser([&] { f = TUtilisateur::Active<TFrameParametresClientCasHlv>(); });
  // The server's first model after the manual configuration, chosen with the keyboard, gives the
  // CAS address.
  Synchroniser([f] { f->FocusControl(f->cbModelesENT()); });
  TUtilisateur::Touche(VK_DOWN);
  ASSERT_TRUE(TUtilisateur::Attendre([f] { return f->EditUrlServeurCas()->GetText().rfind("https://", 0) == 0; }, 5000))
    << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Taper(f->EditNomDelegation(), CNom)) << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Taper(f->EditUrlService(), "https://brevane.college.fr/")) << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Attendre([f] { return f->BtnOK()->GetEnabled(); }, 5000)) << TUtilisateur::Etat();
  ASSERT_TRUE(TUtilisateur::Valider(f)) << TUtilisateur::Etat();

  // The server has it, and the page lists it under its protocol.
  EXPECT_TRUE(TUtilisateur::Attendre([] { return Delegations().find("\"nom\": \"" + CNom + "\"") != std::string::npos; }, 10000))
    << Delegations().substr(0, 2000);
  std::vector<std::string> L;
  EXPECT_TRUE(TUtilisateur::Attendre(
    [&] {
      L = Lignes();
      const auto c = std::find(L.begin(), L.end(), "[Protocole CAS]");
      return c != L.end() && c + 1 != L.end() && c[1] == CNom;
    },
    15000))
    << ::testing::PrintToString(L);
  LaisserVenirLesPairs(500);
  ComparerFenetre("Demonstration/PageDelegationAjoutCas");
}
}  // namespace

TEST(DelegationConsoleServeurDemo, LePlusDuProtocoleAjouteUneConfigurationQueLeServeurGarde)
{
  if (!std::getenv("DISPLAY"))
    GTEST_SKIP() << "pas d'affichage";
  TConsoleDemoEssai LEssai;
  VN_DANS_UN_ENFANT(bfSDL, [] {
    EXPECT_EQ(ExecuterConsole(TConsoleDemoEssai::Port(), JouerAjoutCas), 0);
    std::fflush(stdout);
  });
}
