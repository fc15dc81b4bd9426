// The look of the skinned containers in a real window: a panel with its own caption, the green
// and red veils of an accepted and a refused file drag, and a transmitting panel holding a
// group box, greyed.
#include <filesystem>
#include <fstream>

#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "Plateforme/Vcl/StdCtrls.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
// AFiche is both owner and parent, so the pointer returned serves just for further settings and
// the caller frees nothing. The panel's own caption shows because SetShowCaption(true) is called
// here.
TVnSkinPanel* Panneau(TForm* AFiche, const TRect& ALimites, const char* ALegende, TColor ACouleur)
{
  auto* p = Creer<TVnSkinPanel>(AFiche);
  p->SetBoundsRect(ALimites);
  p->SetParentColor(false);
  p->SetColor(ACouleur);
  p->SetParent(AFiche);
  p->SetCaption(ALegende);
  p->SetShowCaption(true);
  return p;
}

bool RefuserTout(TObject*, TShiftState, TPoint, TDragCursor&) { return false; }
struct TRefus
{
  // TFileDragOver is built from an object and one of its methods, so the free function needs this
  // thin wrapper to be bound.
  bool Survol(TObject* s, TShiftState e, TPoint p, TDragCursor& c) { return RefuserTout(s, e, p, c); }
};

HWND FicheDesPanneaux()
{
  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 420, 260);
  f->SetCaption("Panneaux");
  f->SetColor(clWhite);

  Panneau(f, Bounds(8, 8, 196, 70), "Aucun serveur", CouleurFondPanneau());
  auto* LBas = Panneau(f, Bounds(212, 8, 196, 70), "Légende en bas à gauche", CouleurFondPanneau());
  LBas->SetAlignment(taLeftJustify);
  LBas->SetVerticalAlignment(taAlignBottom);

  // The process id in the name keeps test processes running at the same time from writing or
  // deleting each other's file.
  const std::filesystem::path LFichier = std::filesystem::temp_directory_path() / ("capture_depot_" + std::to_string(::getpid()) + ".csv");
  // The unnamed stream closes at the end of this statement, so the content is on disk before the
  // first DragEnter.
  std::ofstream(LFichier) << "a;b\n";
  static const std::vector<std::string> LFichiers{LFichier.string()};
  // Static because the red panel's event keeps this object's address, and the form lives on after
  // this function has returned.
  static TRefus LRefus;
  int LEffet = 0;
  auto* LVert = Panneau(f, Bounds(8, 86, 196, 70), "Déposer ici", CouleurFondPanneau());
  // Neither a leave nor a drop follows, so the drag is still pending on the panel when the picture
  // is taken. The point is given in screen coordinates.
  LVert->DragEnter(&LFichiers, {}, LVert->ClientToScreen(TPoint{10, 10}), LEffet);
  LVert->DragOver({}, LVert->ClientToScreen(TPoint{10, 10}), LEffet);
  auto* LRouge = Panneau(f, Bounds(212, 86, 196, 70), "Refusé", CouleurFondPanneau());
  LRouge->OnFileDragOver = TFileDragOver(&LRefus, &TRefus::Survol);
  LRouge->DragEnter(&LFichiers, {}, LRouge->ClientToScreen(TPoint{10, 10}), LEffet);
  LRouge->DragOver({}, LRouge->ClientToScreen(TPoint{10, 10}), LEffet);

  auto* LConteneur = Panneau(f, Bounds(8, 164, 400, 88), "", CouleurFondPanneau());
  LConteneur->SetGestionActivation(true);
  auto* LGroupe = Creer<TVnGroupBox>(f);
  LGroupe->SetBounds(8, 4, 384, 76);
  LGroupe->SetParent(LConteneur);
  LGroupe->SetCaption("Connexion");
  auto* LEdit = Creer<TEdit>(f);
  LEdit->SetBounds(12, 24, 200, 22);
  LEdit->SetParent(LGroupe);
  LEdit->SetText("serveur.lycee.fr");
  // Disabled last: the state is passed on at the moment of the change, so the group box and the
  // edit must already be in place.
  LConteneur->SetEnabled(false);

  f->Show();
  // With an error code the removal cannot throw on a file system error, and a file left behind
  // does not fail the capture.
  std::error_code e;
  std::filesystem::remove(LFichier, e);
  return f->Handle();
}
}  // namespace

TEST(CapturesPanneauxDeathTest, PanneauxLegendesVoilesEtGroupeGrise)
{
  VN_COMPARER_CAPTURE(
    "Fiches/PanneauxSkin", []() -> HWND { return FicheDesPanneaux(); }, (TToleranceCapture{24, 0.002}));
}
