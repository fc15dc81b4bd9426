// The two sort cursors of the list panel and its sort menu.

#include "CommunProduits/Affichage/Liste/Panneau/CurseursTriListe.h"

#include <algorithm>

#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "Plateforme/Fenetres/Fenetres.h"

TCurseurTri* TCurseursTriListe::GetCurseurTri(int32_t AIdx)
{
  if (AIdx < 1 || AIdx > 2)
    return nullptr;
  TCurseurTri*& LCurseur = FCurseursTri[static_cast<size_t>(AIdx - 1)];
  if (!LCurseur) {
    LCurseur = Creer<TCurseurTri>();
    LCurseur->Init(AIdx, FListePanneau);
  }
  return LCurseur;
}

std::string TCurseursTriListe::GetNomColonneTri(int32_t AIdx) const
{
  if (AIdx < 1 || AIdx > 2 || !FCurseursTri[static_cast<size_t>(AIdx - 1)])
    return {};
  return FCurseursTri[static_cast<size_t>(AIdx - 1)]->GetNomColonne();
}

void TCurseursTriListe::SetNomColonneTri(int32_t AIdx, const std::string& ANom)
{
  if (TCurseurTri* LCurseur = GetCurseurTri(AIdx))
    LCurseur->SetNomColonne(ANom);
}

void TCurseursTriListe::ReappliquerCurseursTri()
{
  // A cursor on a column that was hidden moves to the nearest shown one; a cursor beyond the
  // count sorts nothing and stays where it was.
  for (int32_t i = 1; i <= std::min(2, FNombreTris); ++i)
    if (TCurseurTri* LCurseur = FCurseursTri[static_cast<size_t>(i - 1)]; LCurseur && LCurseur->GetNumeroColonne() > 0)
      LCurseur->SetNumeroColonne(LCurseur->GetNumeroColonne());
}

std::string TCurseursTriListe::NomColonneTri()
{
  // Read without making the cursor: a list without one has no search column.
  const TCurseurTri* LCurseur = FCurseursTri[0];
  return LCurseur ? LCurseur->GetNomColonne() : std::string();
}

void TCurseursTriListe::SetNombreTris(int32_t A)
{
  A = std::clamp(A, 0, 2);
  if (A != FNombreTris) {
    FNombreTris = A;
    for (int32_t i = 1; i <= FNombreTris; ++i)
      (void)GetCurseurTri(i);
    ConstruireMenuTri();
  }
}

void TCurseursTriListe::ConstruireMenuTri()
{
  if (NombreTris() != 2)
    return;
  FMenuTri.Construire(static_cast<bool>(FHote->Grille()->GetInterfaceurListe()),
                      GetSystemMetricsForDpi(SM_CYMENUCHECK, FControle->GetCurrentPPI()),
                      TNotifyEvent(this, &TCurseursTriListe::SurClicMenuTri));
}

void TCurseursTriListe::AfficherMenuTri(int32_t ANumeroColonne, const TPoint& AEcran) { FMenuTri.Afficher(ANumeroColonne, AEcran); }

void TCurseursTriListe::LibererCurseursTri()
{
  FMenuTri.Liberer();
  for (TCurseurTri*& LCurseur : FCurseursTri) {
    if (LCurseur)
      LCurseur->Free();
    LCurseur = nullptr;
  }
}
