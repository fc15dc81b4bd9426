// The look of the product's data-server banner in a real window, over a connected server that
// holds a database, and its "Fichier" menu as the main window builds it, with the "Klt" and
// "HEBERGEMENT DE BREVANE" sub-menus that the product adds after the family's commands.
#include "tests/Commun/ComparaisonCaptures.h"

#include <memory>
#include <vector>

#include "AdminServeur/Application/FrameBandeauServeurBrevane.h"
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurMenusBandeau.h"
#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Fiches/VnSkinData.h"
#include "tests/AdminServeur/Application/BandeauServeurEssai.h"

namespace
{
void Rien(TObject*) {}

class TFicheCapture : public TVnSkinForm
{
  VN_CLASSE(TFicheCapture, TVnSkinForm)
public:
  explicit TFicheCapture(TComponent* AOwner) : TVnSkinForm(AOwner, TSansRessource{}, "Bandeau", 1) {}
};

// The banner with the put-into-service command of a family server.
class TBandeauBrevaneCapture : public TFrameBandeauServeurDonneesBrevane
{
  VN_CLASSE(TBandeauBrevaneCapture, TFrameBandeauServeurDonneesBrevane)
public:
  using TFrameBandeauServeurDonneesBrevane::TFrameBandeauServeurDonneesBrevane;

protected:
  TAction* ActionMiseEnServiceServeur() override
  {
    if (!FMiseEnService) {
      FMiseEnService = Creer<TAction>(this);
      FMiseEnService->SetCaption("Mettre en service");
    }
    return FMiseEnService;
  }
  bool EstAdministrateur() override { return true; }

private:
  TAction* FMiseEnService = nullptr;
};

// The banner over a connected server out of service with a database open; everything lives as
// long as the child process that draws it.
TFrameBandeauServeurDonneesBrevane* BandeauBrevane(TCustomForm* AFiche)
{
  static IPtr<TTraitementsDifferesEssai> LTraitements(Creer<TTraitementsDifferesEssai>());
  static IPtr<TServiceBaseEssai> LService(Creer<TServiceBaseEssai>());
  static IPtr<TServeurBandeauEssai> LServeur(Creer<TServeurBandeauEssai>(nullptr, IPtr<IGestionTraitementDiffere>(LTraitements.get()),
                                                                         ApplicationAdministrationEssai(), false, "Icone", "Icone64",
                                                                         GAI_ServeurDonnees, nullptr));
  LServeur->FServices[IServiceASFichierBase::IID] = IPtr<IInterface>(static_cast<IServiceASFichierBase*>(LService.get()));
  LServeur->SetLocal(false);
  LServeur->FConnecte = true;
  LServeur->FMiseEnService = {false, true, false};
  LService->FInfos.BaseChargee = true;
  LService->FInfos.NomFichier = "/donnees/Lycee Varne 2026.bvn";
  TGestionASFichierBase* LBase = Creer<TGestionASFichierBase>(LServeur.get(), IPtr<IFournisseurInfosFichier>(Creer<TFournisseurEssai>()));
  LBase->Actualiser();

  auto* LSkin = Creer<TVnSkinData>(AFiche);
  LSkin->SetJeuCouleurs({0xDEE3C1, 0xAEBF68, 0x738600, 0x677224, "Jeu couleur identité BRV"});
  auto* b = TVnSkinFrame::CreateAvecSkinData<TBandeauBrevaneCapture>(AFiche, LSkin);
  b->Initialiser(0xDEE3C1, nullptr, nullptr);
  b->SetAlign(alTop);
  b->SetParent(AFiche);
  b->LierServeur(LServeur.get());
  b->ActionListServeurDonnees()->UpdateActions();
  return b;
}

TEST(CapturesBandeauServeurBrevaneDeathTest, BandeauDuServeurBrevane)
{
  VN_COMPARER_CAPTURE(
    "Application/BandeauServeurBrevane",
    []() -> HWND {
      auto* f = Creer<TFicheCapture>(Application);
      f->SetBounds(40, 40, 800, 160);
      BandeauBrevane(f);
      f->Show();
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}

TEST(CapturesBandeauServeurBrevaneDeathTest, MenuFichierAvecLesMenusDuProduit)
{
  VN_COMPARER_CAPTURE(
    "Application/BandeauServeurBrevaneMenuFichier",
    []() -> HWND {
      auto* f = Creer<TFicheCapture>(Application);
      f->SetBounds(40, 40, 800, 160);
      TFrameBandeauServeurDonneesBrevane* b = BandeauBrevane(f);
      f->Show();
      // The menu bar's "Fichier" with the main window's own items, then the banner's groups.
      auto* LMenu = Creer<TPopupMenu>(f);
      auto* LFichier = Creer<TMenuItem>(f);
      LFichier->SetCaption("Fichier");
      LMenu->Items()->Add(LFichier);
      for (auto [c, g] : std::vector<std::pair<const char*, int>>{{"Ajouter un serveur ...", 190}, {"Quitter", 200}}) {
        auto* i = Creer<TMenuItem>(f);
        i->SetCaption(c);
        i->SetGroupIndex(static_cast<uint8_t>(g));
        i->OnClick = TNotifyEvent(&Rien);
        LFichier->Add(i);
      }
      std::vector<TypeInfosMenus> LInfos;
      b->GetInfosMenus(LInfos);
      static std::vector<TMenuItem*> LAjoutes;
      AjouterMenusBandeau(LMenu, f, LInfos, -1, LAjoutes);
      b->ActionListServeurDonnees()->UpdateActions();
      LMenu->Items()->RethinkLines();
      static std::unique_ptr<TMenuSurgissantOuvert> LOuvert;
      LOuvert = std::make_unique<TMenuSurgissantOuvert>(LMenu, TPoint{40, 40});
      LOuvert->Niveau(0).Selectionner(0);
      (void)LOuvert->OuvrirSousMenu(0, false);
      return LOuvert->Niveau(1).Handle();
    },
    (TToleranceCapture{24, 0.002}));
}
}  // namespace
