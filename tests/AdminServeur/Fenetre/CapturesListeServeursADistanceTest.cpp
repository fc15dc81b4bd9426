// The look of the remote-servers page in a real window: three servers, in name order, under the
// creation line, with "Administrer" disabled while nothing is selected; and the list's banner.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Fenetre/EntiteAdministrableListeServeursADistance.h"
#include "AdminServeur/Fenetre/FrameASListeServeursADistance.h"
#include "AdminServeur/Fenetre/FrameBandeauListeServeursADistance.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "tests/AdminServeur/Serveurs/DoublesServeursAdministres.h"

namespace
{
std::vector<TypeServeurAdministreADistance> ServeursCapture()
{
  return {{"id-1", "serveur.lycee-jean-moulin.fr", 8091, "Lycée Jean Moulin", "Serveur de la vie scolaire", {}},
          {"id-2", "192.168.10.20", 49352, "collège des Tilleuls", "", {}},
          {"id-3", "edt.academie.fr", 8091, "Académie", "Emplois du temps partagés", {}}};
}

// The child process ends without freeing: the entity and its list stay for the drawing.
HWND PageDansFiche()
{
  auto* LEntite = Creer<TEntiteAdministrableListeServeursADistance>(
    nullptr, nullptr, "Gestion des serveurs distants", "", "IconeAjouterServeur", "IconeServeur64",
    IPtr<IListeServeursAdministresADistance>(Creer<TListeServeursADistanceEssai>(ServeursCapture())), 8091, "", "");
  LEntite->_AddRef();
  auto* f = Creer<TForm>(Application);
  f->SetCaption("Liste des serveurs");
  f->SetBounds(40, 40, 760, 360);
  auto* LPage = Creer<TFrameASListeServeursADistance>(f, LEntite, 8091, "", "");
  LPage->SetParent(f);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesListeServeursADistanceDeathTest, TroisServeurs)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/ListeServeursADistance", []() -> HWND { return PageDansFiche(); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesListeServeursADistanceDeathTest, Bandeau)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/BandeauListeServeursADistance",
    []() -> HWND {
      auto* f = Creer<TForm>(Application);
      f->SetCaption("Bandeau");
      f->SetBounds(40, 40, 640, 80);
      std::vector<TypeInfosMenus> LMenus;
      IPtr<IFournisseurActionsAssistance> LFournisseur;
      TInstanciateurFrameBandeauListeServeursADistance LInstanciateur({}, "");
      TCustomFrame* LBandeau =
        LInstanciateur.CreerFrameBandeau(f, nullptr, nullptr, nullptr, CouleurFondPanneau(), "", nullptr, LMenus, LFournisseur);
      LBandeau->SetParent(f);
      LBandeau->SetAlign(alClient);
      f->Show();
      return f->Handle();
    },
    (TToleranceCapture{24, 0.002}));
}
