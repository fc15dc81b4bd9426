// The server search dialog in a real window, with three answers: a server of the console's
// version, one that needs an update of the console (its version in orange) and one of an unknown
// product (in italics, "Serveur indéterminé ..." across its base and version).
#include "AdminServeur/Fenetre/FicheRechercheServeurParUDP.h"
#include "AdminServeur/Serveurs/DecouverteUdp.h"
#include "AdminServeur/Serveurs/EnvoiHostEssais.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
std::vector<uint8_t> Reponse(const std::string& AHote, uint16_t APortTCP, const TypeVersion& AVersion, const std::string& AStrVersion,
                             TypeProduitVarneth AProduit)
{
  TEnvoiHostServeurAncien LHost;
  LHost.FGenreProduit = AProduit;
  LHost.FGenreApplication = GAI_ServeurDonnees;
  LHost.FVersion = AVersion;
  LHost.FStrVersion = AStrVersion;
  LHost.FPaysDeDistribution = FRANCE;
  LHost.FNomFichier = "Planning " + AHote + ".bvn";
  LHost.FHost = AHote;
  LHost.FPortTCP = APortTCP;
  LHost.FIdentifiantBase = AHote;
  return ConstruireReponseUDP(LHost.Serialiser());
}

// The dialog the last preparation made (in the child that draws it).
TFicheRechercheServeurParUDP* GFiche = nullptr;

HWND FicheTroisServeurs()
{
  IPtr<IInformationApplication> LConsole(
    Creer<TInformationApplicationCommuneVarne>(PVN_BREVANE, GAI_AdminServeurDonnees, false, FRANCE, seAucune));
  TSingletonDictionnaireExtensions::AjouterExtensions({IInformationApplication::IID}, IPtr<IInterface>(LConsole.get()));
  DefinirOptionControlerPays(false);
  const TypeVersion O = TypeVersion::Create(LConsole->GetVersion(), 4, true);
  TypeVersion LDevant = O;
  LDevant.Numeros[2] += 1;

  auto* f = Creer<TFicheRechercheServeurParUDP>(Application);
  GFiche = f;
  const TypeParametresRechercheUDPClient LParametres{49200, TexteVersAdresseIP("239.255.255.250"), TexteVersAdresseIP("ff02::c")};
  f->Preparer(LParametres, LParametres, LConsole, true, 3, TypeEnsembleProduitsVarneth{PVN_BREVANE},
              TypeEnsembleGenresApplicationVarne{GAI_ServeurDonnees}, "Sélectionner", nullptr, nullptr);
  const struct
  {
    const char* Adresse;
    std::vector<uint8_t> Datagramme;
  } LAnswers[] = {
    {"192.168.1.20:49200", Reponse("salle-des-profs", 8091, O, "2024.1.0.7", PVN_BREVANE)},
    {"192.168.1.31:49200", Reponse("administration", 8092, LDevant, "2024.1.1.0", PVN_BREVANE)},
    {"192.168.1.47:49200", Reponse("inconnu", 8093, O, "2024.1.0.7", PVN_NONASSIGNE)},
  };
  for (const auto& a : LAnswers)
    f->TraiterDatagramme(a.Datagramme.data(), a.Datagramme.size(), TexteVersSockAddr(AF_INET, a.Adresse), true);
  f->Show();
  f->SetLeft(40);
  f->SetTop(40);
  Screen->DefinirFicheActive(f);
  return f->Handle();
}

// No grid line crosses the row whose base-name and version cells show one text across both.
bool AucunTraitDansLaCelluleFusionnee(cairo_surface_t* ATampon, HWND AFenetre)
{
  TVarneListe* G = GFiche->ListeServeursUDP()->Grille();
  for (int32_t r = G->FixedRows(); r < G->RowCount(); ++r) {
    if (!GFiche->RenduCellule(colNomBase, r - G->FixedRows() + 1).Indetermine)
      continue;
    // The two cells and the gap between them.
    TRect LRun{};
    for (int32_t c = 0; c < G->ColCount(); ++c)
      if (auto* LColonne = dynamic_cast<TInfoColonneListeServeursUDP*>(G->ColonneAffichee(c));
          LColonne && (LColonne->Colonne() == colNomBase || LColonne->Colonne() == colVersion)) {
        const TRect R = G->CellRect(c, r);
        LRun = LRun.IsEmpty() ? R : TRect{std::min(LRun.Left, R.Left), R.Top, std::max(LRun.Right, R.Right), R.Bottom};
      }
    const int x = ::vn_tests_captures::LigneTraversante(ATampon, ::vn_tests_captures::RectDansTampon(AFenetre, G, LRun), true);
    if (x >= 0)
      std::fprintf(stderr, "un trait traverse la cellule fusionnée en x = %d\n", x);
    return !LRun.IsEmpty() && x < 0;
  }
  std::fprintf(stderr, "aucune ligne de serveur indéterminé\n");
  return false;
}

TEST(CapturesRechercheServeurParUDPDeathTest, AucunTraitNeCoupeLeServeurIndetermine)
{
  VN_VERIFIER_PIXELS(FicheTroisServeurs, AucunTraitDansLaCelluleFusionnee);
}

TEST(CapturesRechercheServeurParUDPDeathTest, TroisServeurs)
{
  VN_COMPARER_CAPTURE("Fenetre/RechercheServeurParUDP", FicheTroisServeurs, (TToleranceCapture{24, 0.002}));
}
}  // namespace
