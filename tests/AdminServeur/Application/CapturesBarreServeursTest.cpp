// The look of the server bar and of the labels dialog in a real window: the remote-servers item
// above three servers in their three states (in service, stopped, unreachable), one of them under
// the mouse; a short bar whose arrows show; the labels dialog filled in.
#include "tests/Commun/ComparaisonCaptures.h"

#include <string>
#include <vector>

#include "AdminServeur/Application/BarreServeursAdministrables.h"
#include "AdminServeur/Application/FicheSaisieLibellesServeurAdministre.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/AdminServeur/Application/ServeursAdministresEssai.h"

namespace
{
class TFicheCapture : public TVnSkinForm
{
  VN_CLASSE(TFicheCapture, TVnSkinForm)
public:
  TFicheCapture(TComponent* AOwner, const char* ACaption) : TVnSkinForm(AOwner, TSansRessource{}, ACaption, 1) {}
};

TJeuxCouleurs JeuBleu() { return {0xF5E6D6, 0xE0B890, 0xB06A2C, 0x5A3210, "Bleu"}; }

// The pictures the console gives its servers (server bar, banner).
const char* const CIcone = "IconeServeur";
const char* const CIcone64 = "IconeServeur64";

// A server whose state is the one it is given, so that each state line of the bar is drawn.
class TServeurEtatCapture : public TServeurSignaleEssai
{
  VN_CLASSE(TServeurEtatCapture, TServeurSignaleEssai)
public:
  using TServeurSignaleEssai::TServeurSignaleEssai;
  TypeEtatServeurAdministre GetEtat() override { return FEtat; }
  TypeEtatServeurAdministre FEtat;
};

// The set, owner of its servers, of its remote-servers entity and of their deferred jobs.
class TServeursCapture : public TServeursEssai
{
  VN_CLASSE(TServeursCapture, TServeursEssai)
public:
  TServeursCapture() { FListe = FListePossedee.get(); }
  std::vector<IPtr<TServeurEtatCapture>> FPossedes;
  IPtr<TEntiteListeEssai> FListePossedee{Creer<TEntiteListeEssai>("Serveurs distants", "IconeAjouterServeur", CIcone64)};
  IPtr<TTraitementsDifferesEssai> FTraitements{Creer<TTraitementsDifferesEssai>()};
};

// Everything lives as long as the child process that draws it.
TServeursCapture* ServeursCapture()
{
  static IPtr<TServeursCapture> LServeurs(Creer<TServeursCapture>());
  if (!LServeurs->FServeurs.empty())
    return LServeurs.get();
  // The pictures of the items are the bundle's, found through the image cache.
  static IPtr<TGestionCacheImages> LCache(Creer<TGestionCacheImages>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID}, IPtr<IInterface>(InterfaceDeBase(LCache.get())));
  static IPtr<TVerrouillageServeursEssai> LVerrou(Creer<TVerrouillageServeursEssai>());
  struct TDefinition
  {
    const char* Nom;
    bool Connecte;
    bool EnService;
  };
  // Given out of order: the bar sorts them ignoring case.
  const TDefinition LDefinitions[] = {{"gamma", false, false}, {"alpha", true, true}, {"Beta", true, false}};
  for (const TDefinition& D : LDefinitions) {
    IPtr<TServeurEtatCapture> L(Creer<TServeurEtatCapture>(
      nullptr, false, "",
      IPtr<IVerrouillageAdministrationAuthentification>(static_cast<IVerrouillageAdministrationAuthentification*>(LVerrou.get())),
      IPtr<IGestionTraitementDiffere>(LServeurs->FTraitements.get()), ApplicationAdministrationEssai(), nullptr, false, CIcone, CIcone64,
      GAI_ServeurDonnees, nullptr, nullptr));
    L->SetNom(D.Nom);
    L->SetIdentifiantUnique(std::string("id-") + D.Nom);
    L->FEtat.Connecte = D.Connecte;
    L->FEtat.CommunicationActive = D.Connecte;
    L->FEtat.BaseChargee = D.Connecte;
    L->FEtat.Publie = D.EnService;
    LServeurs->FServeurs.push_back(L.get());
    LServeurs->FPossedes.push_back(L);
  }
  return LServeurs.get();
}

TBarreServeursAdministrables* BarreDansFiche(TCustomForm* AFiche, int AHauteur, int ADecalageHaut)
{
  // As in the main window: the bar fills a panel coloured in the grey of disabled texts, and
  // takes that colour with its items not selected.
  auto* LPanneau = Creer<TWinControl>(AFiche);
  LPanneau->SetBounds(0, 0, 120, AHauteur);
  LPanneau->SetColor(clGrayText);
  LPanneau->SetParent(AFiche);
  auto* b = Creer<TBarreServeursAdministrables>(AFiche);
  b->SetBounds(0, 0, 120, AHauteur);
  b->SetParent(LPanneau);
  b->Initialiser(JeuBleu(), 0xE0B890, IPtr<IGestionServeursAdministres>(ServeursCapture()),
                 IPtr<IGestionTraitementDiffere>(ServeursCapture()->FTraitements.get()), false, ADecalageHaut);
  return b;
}

TEST(CapturesBarreServeursDeathTest, ServeursDansLeursEtatsEtSurvol)
{
  VN_COMPARER_CAPTURE(
    "Application/BarreServeurs",
    []() -> HWND {
      auto* f = Creer<TFicheCapture>(Application, "Serveurs");
      f->SetBounds(60, 60, 140, 560);
      TBarreServeursAdministrables* b = BarreDansFiche(f, 520, 10);
      // "Beta", not selected, under the mouse.
      b->ControleServeur("id-Beta")->Perform(CM_MOUSEENTER);
      f->Show();
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesBarreServeursDeathTest, FlechesDUneBarreCourte)
{
  VN_COMPARER_CAPTURE(
    "Application/BarreServeursFleches",
    []() -> HWND {
      auto* f = Creer<TFicheCapture>(Application, "Serveurs");
      f->SetBounds(60, 60, 140, 320);
      // Four items do not fit: the up arrow disabled at the top, the down arrow enabled below
      // the last item shown.
      (void)BarreDansFiche(f, 280, 0);
      f->Show();
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesBarreServeursDeathTest, DialogueDesLibelles)
{
  VN_COMPARER_CAPTURE(
    "Application/SaisieLibellesServeur",
    []() -> HWND {
      auto* f = Creer<TFicheSaisieLibellesServeurAdministre>(Application);
      f->Initialiser("Serveur du lycée", "Salle des serveurs, bâtiment B");
      f->Show();
      f->SetLeft(40);
      f->SetTop(40);
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}
}  // namespace
