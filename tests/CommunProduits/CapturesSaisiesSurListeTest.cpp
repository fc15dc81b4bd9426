// The in-place entries over a cell of a real grid, as a list shows them while the user types: a
// text and a duration. The entry runs its own loop; the capture is taken from that loop's idle
// step, the editor open over the cell.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Saisies/Champs/SaisiesSurPlace.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

namespace
{
const TToleranceCapture Tolerance{24, 0.01};

class TColonneTexte : public TColonneDonneesEssai
{
  VN_CLASSE(TColonneTexte, TColonneDonneesEssai)
public:
  TColonneTexte(const std::string& ANom, int32_t ALargeur, std::function<std::string(uint32_t)> ATexte)
      : TColonneDonneesEssai(ANom, ALargeur), FTexte(std::move(ATexte))
  {}
  bool GetInfosCell(uint32_t ANumero, TListKltDrawState&, TypeInfosCell& I) override
  {
    I.CreateStd(FTexte(ANumero), taLeftJustify, "");
    return true;
  }

private:
  std::function<std::string(uint32_t)> FTexte;
};

// Takes the capture once the entry's loop has nothing left to do.
struct TCaptureEnSaisie
{
  void Oisif(TObject*, bool& AFini)
  {
    Application->OnIdle = nullptr;
    vn_tests_captures::TerminerCaptureDansEnfant(Nom, Fenetre, Tolerance);
  }
  std::string Nom;
  HWND Fenetre = 0;
};

// A grid of pupils with their time in class; the entry opens over the third row's cell of the
// column, with its value.
HWND SaisieSurCellule(const std::string& ANom, bool ADuree)
{
  static TPanneauGrilleEssai LPanneau;
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 360, 170);
  f->SetCaption("Saisie");
  auto* G = Creer<TGrilleDonneesEssai>(f);
  G->DefinirPanneauGrille(&LPanneau);
  G->SetDefaultRowHeight(22);
  G->SetHauteurTitre(24);
  G->SetBounds(0, 0, 360, 170);
  static std::map<uint32_t, int32_t> LRangs;
  const char* LNoms[] = {"Alice Martin", "Bruno Petit", "Chloé Durand", "David Moreau", "Emma Laurent"};
  const char* LDurees[] = {"07h45", "08h00", "08h30", "06h15", "07h00"};
  const char* LNumeros[] = {"1", "2", "3", "4", "5"};
  for (const auto& [LTitre, LLargeur, LTextes] :
       {std::tuple{"N°", 40, LNumeros}, std::tuple{"Élève", 170, LNoms}, std::tuple{"Présence", 120, LDurees}}) {
    auto* c = Creer<TColonneTexte>(LTitre, LLargeur, [LTextes = LTextes](uint32_t n) { return std::string(LTextes[LRangs[n]]); });
    c->TitreLong = LTitre;
    (void)G->AjouterColonne(c);
  }
  G->SetFixedCols(1);
  G->SetRowCount(6);
  auto* LInterfaceur = Creer<TInterfaceurDonneesEssai>();
  static IPtr<IInterfaceurListe> LGarde;
  LGarde = IPtr<IInterfaceurListe>(LInterfaceur);
  const std::vector<uint32_t> LArticles = LInterfaceur->Remplir(5);
  for (int32_t r = 0; r < 5; ++r)
    LRangs[LArticles[static_cast<size_t>(r)]] = r;
  G->SetInterfaceurListe(LGarde);
  G->SetParent(f);
  f->Show();
  Screen->DefinirFicheActive(f);
  vn_tests_captures::PomperJusquAuCalme();

  static TCaptureEnSaisie LCapture;
  LCapture.Nom = ANom;
  LCapture.Fenetre = f->Handle();
  Application->OnIdle = TIdleEvent(&LCapture, &TCaptureEnSaisie::Oisif);
  TypeToucheDeValidation LTouche = tvAucune;
  if (ADuree) {
    TypeDuree LDuree = 8.5 / 24;
    (void)SaisirDureeDansRect(G, G->CellRect(2, 3), 0, 1, 0, LTouche, LDuree, TypeOptionsSaisieDuree{});
  } else {
    std::string LTexte = LNoms[2];
    (void)SaisirTexteDansRect(G, G->CellRect(1, 3), 40, true, false, &FiltreToucheRetourTabulation, LTouche, LTexte, nullptr, true);
  }
  // Reached only when the entry ended before its loop went idle: no capture of an open entry.
  return 0;
}
}  // namespace

TEST(CapturesSaisiesSurListeDeathTest, TexteSurUneCellule)
{
  VN_COMPARER_CAPTURE(
    "Saisies/SaisieTexteSurCellule", []() -> HWND { return SaisieSurCellule("Saisies/SaisieTexteSurCellule", false); }, Tolerance);
}

TEST(CapturesSaisiesSurListeDeathTest, DureeSurUneCellule)
{
  VN_COMPARER_CAPTURE(
    "Saisies/SaisieDureeSurCellule", []() -> HWND { return SaisieSurCellule("Saisies/SaisieDureeSurCellule", true); }, Tolerance);
}
