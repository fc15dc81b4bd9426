// The look of the menus and of the main screens' band in a real window: the Configuration menu
// open with its sectors, lines and the shield of a user who is not an administrator; a menu built
// from an action list, its sub-menus with their images, one of them selected; the top band with text
// buttons at rest and hovered over the tool bar in its colour, with and without its border.
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/Commun/AdministrateurEssai.h"

#include <memory>

#include "AdminServeur/Application/BandeauBarreOutils.h"
#include "AdminServeur/Application/GestionMenuConfiguration.h"
#include "AdminServeur/Application/UtilAffichageListeActions.h"
#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

namespace
{

TAction* ActionSimple(TComponent* AOwner, const char* ACaption)
{
  auto* a = Creer<TAction>(AOwner);
  a->SetCaption(ACaption);
  return a;
}

// The menu's first level, stays open for the capture (the child pumps the messages).
HWND Ouvrir(TPopupMenu* AMenu, int ASelection)
{
  static std::unique_ptr<TMenuSurgissantOuvert> LOuvert;
  LOuvert = std::make_unique<TMenuSurgissantOuvert>(AMenu, TPoint{40, 40});
  if (ASelection >= 0)
    LOuvert->Niveau(0).Selectionner(ASelection);
  return LOuvert->Niveau(0).Handle();
}

// The Windows settings screen's subsystem, so that its command shows enabled.
class TLanceurEssai : public TObjetInterfacable, public ILanceurConfigAdminWindows
{
  VN_CLASSE(TLanceurEssai, TObjetInterfacable, ILanceurConfigAdminWindows)
public:
  void LancerConfigAdminWindows(TCustomForm*, const TypeParamConfigAdminWindows&, const IPtr<IInformationApplication>&,
                                const IPtr<ISessionsClientsHttp>&, const IPtr<IAttente>&) override
  {}
};

HWND MenuConfiguration()
{
  // An ordinary user for the child's life: the shield shows.
  static TAdministrateurEssai LUtilisateur(false);
  // Registered for the child's life.
  static IPtr<TLanceurEssai> LLanceur = Creer<TLanceurEssai>();
  TSingletonDictionnaireExtensions::AjouterExtensions({ILanceurConfigAdminWindows::IID},
                                                      IPtr<IInterface>(static_cast<ILanceurConfigAdminWindows*>(LLanceur.get())));
  TypeParametresGestionMenuConfiguration p;
  p.AvecParametresWindows = true;
  p.AvecInformationsBase = true;
  auto* LModule = Creer<TGestionMenuConfiguration>(Application, p);
  LModule->AjouterActionConfiguration(SecteurConfigurationVarne1, ActionSimple(LModule, "Options de la console"), aLaFin);
  LModule->AjouterActionConfiguration(SecteurConfigurationTuto, ActionSimple(LModule, "Tutoriels vidéo"), aLaFin);
  auto* LMenu = Creer<TPopupMenu>(Application);
  LModule->AffecterMenuConfiguration(LMenu->Items());
  LModule->ActionsMenuConfiguration()->UpdateActions();
  LMenu->Items()->RethinkLines();
  return Ouvrir(LMenu, -1);
}

// A square of one colour with a white mark, to tell the images apart.
TBitmap Pastille(TColor ACouleur)
{
  TBitmap b(16, 16);
  b.Canvas().Brush().SetColor(ACouleur);
  b.Canvas().FillRect(Bounds(0, 0, 16, 16));
  b.Canvas().Brush().SetColor(clWhite);
  b.Canvas().FillRect(Bounds(5, 5, 6, 6));
  return b;
}

HWND MenuListeActions()
{
  auto* LImages = Creer<TImageList>(Application);
  for (TColor c : {TColor(0x2C6AB0), TColor(0x3C9A3C), TColor(0x2020C0)})
    LImages->Add(Pastille(c));
  auto* LActions = Creer<TActionList>(Application);
  LActions->SetImages(LImages);
  struct Commande
  {
    const char* Caption;
    const char* Categorie;
    int Image;
  };
  const Commande LCommandes[] = {
    {"Actualiser", "Serveur", 1},
    {"Sauvegarder maintenant", "Serveur/Sauvegardes<0>", 0},
    {"Restaurer une sauvegarde", "Serveur/Sauvegardes<0>", -1},
    {"Purger les archives", "Serveur/Sauvegardes<0>", 2},
    {"Journal des opérations", "Serveur/Journaux<2>", -1},
  };
  for (const Commande& c : LCommandes) {
    TAction* a = ActionSimple(LActions, c.Caption);
    a->SetCategory(c.Categorie);
    a->SetImageIndex(c.Image);
    a->SetActionList(LActions);
  }
  auto* LMenu = Creer<TPopupMenu>(Application);
  (void)TUtilAffichageListeActions::ConstruireMenu(LActions, LMenu->Items(), false);
  return Ouvrir(LMenu, 1);
}

class TFicheBandeau : public TVnSkinForm
{
  VN_CLASSE(TFicheBandeau, TVnSkinForm)
public:
  explicit TFicheBandeau(TComponent* AOwner) : TVnSkinForm(AOwner, TSansRessource{}, "Bandeau", 1) {}
};

HWND Bandeau()
{
  constexpr TColor LCouleur = 0x7A5A1E;
  auto* f = Creer<TFicheBandeau>(Application);
  f->SetBounds(60, 60, 420, 150);
  auto* LBande = Creer<TBorderPanel>(f);
  auto* LTitre = Creer<TVnPanelTitre>(f);
  LTitre->SetAlign(alTop);
  LTitre->SetHeight(30);
  LTitre->SetParent(f);
  TBoutonSansImageEcranPrincipaux* LBoutons[2];
  int x = 8;
  for (int i = 0; i < 2; ++i) {
    LBoutons[i] = Creer<TBoutonSansImageEcranPrincipaux>(LTitre, i == 0 ? "Aide" : "Assistance", LCouleur, 0xB06A2C, 0x505050);
    LBoutons[i]->SetBounds(x, 2, 100, 20);
    LBoutons[i]->SetParent(LTitre);
    x += 110;
  }
  LBoutons[1]->Perform(CM_MOUSEENTER);
  auto* LBarres = Creer<TPanel>(f);
  LBarres->SetAlign(alClient);
  LBarres->SetParent(f);
  TVnToolBar* LAvecBordure = nullptr;
  for (int i = 0; i < 2; ++i) {
    auto* b = Creer<TVnToolBar>(f);
    b->SetBounds(10, 10 + 40 * i, 380, 30);
    b->SetParent(LBarres);
    b->SetColor(LCouleur);
    if (i == 0)
      LAvecBordure = b;
  }
  AppliquerCouleurBarreOutils(LAvecBordure, {LBande}, {LTitre}, {LBoutons[0], LBoutons[1]});
  ActiverBordureBarreOutils(LAvecBordure, true);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesMenusDeathTest, MenuConfigurationAvecBouclier)
{
  VN_COMPARER_CAPTURE(
    "Application/MenuConfiguration", [] { return MenuConfiguration(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesMenusDeathTest, MenuDUneListeDActionsAvecImagesDeSousMenus)
{
  VN_COMPARER_CAPTURE(
    "Application/MenuListeActions", [] { return MenuListeActions(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesMenusDeathTest, BandeauBoutonsTexteEtBarreDOutils)
{
  VN_COMPARER_CAPTURE(
    "Application/BandeauEcranPrincipal", [] { return Bandeau(); }, (TToleranceCapture{24, 0.002}));
}
