// The look of the main window in a real window: two servers in the bar, the connected one showing
// a page made by a test instanciator and the lock button (and the assistance button when its
// banner gives assistance actions), the same with its "Fichier" menu dropped
// down from the menu bar, then the unreachable one showing the managed server's page of what to
// check.
#include "tests/Commun/ComparaisonCaptures.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AdminServeur/Application/BarreServeursAdministrables.h"
#include "AdminServeur/Application/VerrouillageAdminAS.h"
#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/AdminServeur/Application/FournisseurActionsAssistanceEssai.h"
#include "tests/AdminServeur/Fenetre/EssaisFenetrePrincipale.h"

namespace
{
// The pictures the console gives its servers (server bar, banner).
const char* const CIcone = "IconeServeur";
const char* const CIcone64 = "IconeServeur64";

TJeuxCouleurs JeuBleu() { return {0xF5E6D6, 0xE0B890, 0xB06A2C, 0x5A3210, "Bleu"}; }

// A page frame that says what it is.
class TFramePageCapture : public TFrame
{
  VN_CLASSE(TFramePageCapture, TFrame)
public:
  explicit TFramePageCapture(TComponent* AOwner) : TFrame(AOwner)
  {
    SetBounds(0, 0, 500, 300);
    SetColor(clWhite);
    auto* LTexte = Creer<TVnLabel>(this);
    LTexte->SetBounds(20, 20, 300, 24);
    LTexte->SetCaption("Page de test du serveur");
    LTexte->SetParent(this);
  }
};

class TInstanciateurPageCapture : public TInstanciateurFrameAS
{
  VN_CLASSE(TInstanciateurPageCapture, TInstanciateurFrameAS)
public:
  using TInstanciateurFrameAS::TInstanciateurFrameAS;
  TControl* CreerFrame(TComponent* AOwner) override { return Creer<TFramePageCapture>(AOwner); }
};

// A server that reports itself unreachable, whose page is the managed server's own: what to
// check, the link to its connection settings and the block of its last error.
class TServeurInaccessibleCapture : public TServeurFenetreEssai
{
  VN_CLASSE(TServeurInaccessibleCapture, TServeurFenetreEssai)
public:
  using TServeurFenetreEssai::TServeurFenetreEssai;
  uint8_t GetGenreErreur() override { return Connecte ? 0 : 1; }
  std::string GetMessageHTML() override { return TGestionServeurAdministre::GetMessageHTML(); }
};

// Everything lives as long as the child process that draws it.
struct TMondeCapture
{
  IPtr<TTraitementsFenetreEssai> Traitements{Creer<TTraitementsFenetreEssai>()};
  IPtr<TServeursEssai> Serveurs{Creer<TServeursEssai>()};
  // The console's own lock, which gives the lock button its glyphs.
  IPtr<TVerrouillageAdminAS> Verrou{Creer<TVerrouillageAdminAS>(IPtr<IGestionServeursAdministres>(Serveurs.get()), nullptr, nullptr)};
  std::vector<IPtr<TServeurFenetreEssai>> Possedes;
  IPtr<TInstanciateurBandeauEssai> Bandeau{Creer<TInstanciateurBandeauEssai>()};
};

TMondeCapture& Monde()
{
  static TMondeCapture LMonde;
  if (!LMonde.Possedes.empty())
    return LMonde;
  static IPtr<TGestionCacheImages> LCache(Creer<TGestionCacheImages>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID}, IPtr<IInterface>(InterfaceDeBase(LCache.get())));
  const std::pair<const char*, bool> LDefinitions[] = {{"Alpha", true}, {"Beta", false}};
  for (auto [LNom, LConnecte] : LDefinitions) {
    IPtr<TServeurFenetreEssai> L(Creer<TServeurInaccessibleCapture>(
      nullptr, false, "",
      IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(LMonde.Verrou.get())),
      IPtr<IGestionTraitementDiffere>(LMonde.Traitements.get()), ApplicationAdministrationEssai(), nullptr, false, CIcone, CIcone64,
      GAI_ServeurDonnees, nullptr, nullptr));
    L->SetNom(LNom);
    L->SetIdentifiantUnique(std::string("id-") + LNom);
    L->Connecte = LConnecte;
    L->DefinirVerrouille(false);
    L->PageAvecFrame->Instanciateur = IPtr<IInstanciateurFrameAS>(Creer<TInstanciateurPageCapture>(L.get()));
    LMonde.Serveurs->FServeurs.push_back(L.get());
    LMonde.Possedes.push_back(L);
  }
  return LMonde;
}

// The window the last preparation made (in the child that draws it).
TFormePrincipaleAdminServeur* GFenetre = nullptr;

TFormePrincipaleAdminServeur* FicheSur(size_t AServeur)
{
  TMondeCapture& M = Monde();
  auto* f = Creer<TFormePrincipaleAdminServeur>(Application);
  GFenetre = f;
  f->InitialiserServices(
    nullptr, nullptr, IPtr<IGestionTraitementDiffere>(M.Traitements.get()), nullptr,
    IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(M.Verrou.get())),
    IPtr<IGestionServeursAdministres>(M.Serveurs.get()), nullptr, ApplicationAdministrationEssai(), nullptr);
  TypePersonnalisationAffichage LPersonnalisation;
  LPersonnalisation.Init();
  LPersonnalisation.JeuxCouleursAffichage = JeuBleu();
  LPersonnalisation.CouleurFond = JeuBleu().CouleurClaire;
  f->InitialiserPersonnalisation(false, LPersonnalisation, IPtr<IInstanciateurFrameAdminServeur>(M.Bandeau.get()), nullptr);
  f->SetBounds(20, 20, f->GetWidth(), f->GetHeight());
  f->Show();
  M.Serveurs->FAbonnes->Invocateur<IAbonneGestionServeursAdministres>()->SurChangementServeurActif(
    IPtr<IInterface>(f->EntiteCourante()), IPtr<IInterface>(static_cast<TEntiteAdministrable*>(M.Possedes[AServeur].get())), false);
  for (int i = 0; i < 3; ++i)
    M.Traitements->Traiter();
  return f;
}

HWND FenetreSur(size_t AServeur) { return FicheSur(AServeur)->Handle(); }

// One picture of several windows as the screen shows them (a form and the menu dropped over it):
// a pop-up window over their union that copies their buffers when it paints, after theirs.
HWND FenetreComposee(std::vector<HWND> ASources)
{
  TRect LUnion;
  GetWindowRect(ASources.front(), LUnion);
  for (HWND h : ASources) {
    TRect r;
    GetWindowRect(h, r);
    LUnion =
      Rect(std::min(LUnion.Left, r.Left), std::min(LUnion.Top, r.Top), std::max(LUnion.Right, r.Right), std::max(LUnion.Bottom, r.Bottom));
  }
  TCreationFenetre LCreation;
  LCreation.NomClasse = "TCaptureComposee";
  LCreation.Genre = gfPopup;
  LCreation.Limites = LUnion;
  LCreation.Procedure = [ASources, LUnion](HWND AFenetre, UINT AMessage, WPARAM AW, LPARAM AL) -> LRESULT {
    if (AMessage != WM_PAINT)
      return DefWindowProc(AFenetre, AMessage, AW, AL);
    for (HWND h : ASources)
      UpdateWindow(h);
    TPaintStruct ps;
    BeginPaint(AFenetre, ps);
    cairo_t* c = cairo_create(TamponFenetre(AFenetre));
    for (HWND h : ASources) {
      TRect r;
      GetWindowRect(h, r);
      cairo_surface_t* s = TamponFenetre(h);
      cairo_surface_flush(s);
      cairo_set_source_surface(c, s, r.Left - LUnion.Left, r.Top - LUnion.Top);
      cairo_paint(c);
    }
    cairo_destroy(c);
    EndPaint(AFenetre, ps);
    return 0;
  };
  HWND LComposee = CreerFenetre(LCreation);
  ShowWindow(LComposee, SW_SHOWNA);
  InvalidateRect(LComposee, nullptr);
  return LComposee;
}

// The banner gives a provider of assistance actions: the "Assistance" button shows in the title
// panel, beside the lock button.
TEST(CapturesFenetrePrincipaleDeathTest, BoutonAssistanceDansLaBarreDeTitre)
{
  VN_COMPARER_CAPTURE(
    "Assistance/FenetrePrincipaleBoutonAssistance",
    []() -> HWND {
      IPtr<TFournisseurActionsAssistanceEssai> LFournisseur(Creer<TFournisseurActionsAssistanceEssai>());
      LFournisseur->Reponses = LignesAssistanceEssai("Réponse", 1);
      Monde().Bandeau->Fournisseur = IPtr<IFournisseurActionsAssistance>(LFournisseur.get());
      return FenetreSur(0);
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFenetrePrincipaleDeathTest, ServeurConnecteEtSaPage)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/FenetrePrincipalePage", []() -> HWND { return FenetreSur(0); }, (TToleranceCapture{24, 0.002}));
}

// Beta is not selected: its name, white and regular on the bar's colour, must read.
bool LeNomDeBetaSeLit(cairo_surface_t* ATampon, HWND AFenetre)
{
  TControleServeurAdministrable* LBeta = GFenetre->BarreServeurs()->ControleServeur("id-Beta");
  if (!LBeta || LBeta->GetSelectionne())
    return false;
  TVnLabel* LNom = LBeta->LabelNom();
  const double LContraste =
    ::vn_tests_captures::ContrasteTexte(ATampon, ::vn_tests_captures::RectDansTampon(AFenetre, LNom, LNom->GetClientRect()));
  std::fprintf(stderr, "contraste du nom de Beta : %.2f\n", LContraste);
  return LContraste >= 4.5;
}

TEST(CapturesFenetrePrincipaleDeathTest, LesNomsDesServeursSeLisentSurLaBarre)
{
  VN_VERIFIER_PIXELS([]() -> HWND { return FenetreSur(0); }, LeNomDeBetaSeLit);
}

TEST(CapturesFenetrePrincipaleDeathTest, MenuFichierDerouleDepuisLaBarre)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/FenetrePrincipaleMenuFichier",
    []() -> HWND {
      TFormePrincipaleAdminServeur* f = FicheSur(0);
      // The idle update of the actions, done now: "Ajouter un serveur ..." hides (the set of the
      // test takes no more server) before the menu selects its first item.
      f->ActionAjoutServeurUpdate(f->ActionAjoutServeur());
      f->MainMenu()->Items()->Items(0)->RethinkLines();
      Application->ProcessMessages();
      // Dropped down as Alt+F does it, its first item selected; no loop: the child pumps.
      static std::unique_ptr<TMenuSurgissantOuvert> LOuvert;
      LOuvert = std::make_unique<TMenuSurgissantOuvert>(f->MainToolBar(), 0, true);
      return FenetreComposee({f->Handle(), LOuvert->Niveau(0).Handle()});
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFenetrePrincipaleDeathTest, ServeurInjoignableEtSaPageHtml)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/FenetrePrincipaleInjoignable", []() -> HWND { return FenetreSur(1); }, (TToleranceCapture{24, 0.002}));
}
}  // namespace
