// The scroll arithmetic of the list's bars: the step that moves the grid by whole items, and the
// grid's pull-back of its top-left that keeps the last page full.
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"

#include <algorithm>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

// ---- The grid's pull-back of its top-left ---------------------------------------------------------

void TVarneListe::LimiterTopLeft(const TListKltDrawInfo& AAxes)
{
  if (FColCount <= 0 || FRowCount <= 0)
    return;
  // The largest useful scroll position keeps the last cell fully visible; a top-left beyond it
  // would leave the last page short.
  const TListCoord LMax = CalcMaxTopLeft(TListCoord::Create(FColCount - 1, FRowCount - 1), AAxes);
  int32_t LCol = LeftCol();
  int32_t LRow = TopRow();
  if (LMax.X >= FFixedCols && LMax.X < LCol)
    LCol = LMax.X;
  if (LMax.Y >= FFixedRows && LMax.Y < LRow)
    LRow = LMax.Y;
  DeplacerTopLeft(LCol, LRow);
}

// ---- The scroll step ----------------------------------------------------------------------------

void DefilerParElements(const TPasDefilement& APas, int& APosition, const std::function<int32_t(int32_t)>& ATaille,
                        const std::function<int32_t()>& ATailleTotale, const std::function<void(int32_t)>& AMontrer)
{
  const TScrollCode LCode = APas.Code;
  const int32_t LPremier = APas.Premier, LCourant = APas.Courant, LNombre = APas.Nombre, LLimite = APas.Limite, LLigne = APas.Ligne;
  // An item of size 0 (a row hidden by the row search) counts neither its size nor its line.
  auto Ajouter = [&](int32_t& ASomme, int32_t i) {
    const int32_t t = ATaille(i);
    if (t != 0)
      ASomme += t + LLigne;
  };
  int32_t LFixe = 0;
  for (int32_t i = 0; i < LPremier; ++i)
    Ajouter(LFixe, i);
  int32_t LDecalage = 0;
  for (int32_t i = LPremier; i < LCourant; ++i)
    Ajouter(LDecalage, i);
  const int32_t LPage = LLimite - LFixe;

  auto VersLeHaut = [&] {
    APosition = 0;
    AMontrer(LPremier);
  };
  // The last page shown full: the first item from which everything after it fits.
  auto VersLaFin = [&] {
    APosition = APas.Maximum - APas.PageBarre + LLigne;
    int32_t r = LPage;
    for (int32_t i = LNombre - 1; i >= LPremier; --i) {
      const int32_t t = ATaille(i);
      if (t == 0)
        continue;
      r -= t + LLigne;
      if (r < 0) {
        AMontrer(i + 1);
        return;
      }
    }
  };

  switch (LCode) {
    case scLineUp:
      if (LCourant > LPremier)
        for (int32_t i = LCourant - 1; i >= LPremier; --i)
          if (const int32_t t = ATaille(i); t > 0) {
            APosition = LDecalage - t - LLigne;
            AMontrer(i);
            return;
          }
      VersLeHaut();
      return;
    case scLineDown: {
      if (LCourant >= LNombre)
        return;
      int32_t LDepart = LCourant;
      if (ATaille(LDepart) == 0)
        for (int32_t j = LDepart + 1; j < LNombre; ++j)
          if (ATaille(j) != 0) {
            LDepart = j;
            break;
          }
      int32_t LSomme = LFixe;
      for (int32_t i = LDepart; i < LNombre; ++i) {
        Ajouter(LSomme, i);
        if (LSomme > LLimite) {
          APosition = LDecalage + ATaille(LDepart) + LLigne;
          AMontrer(LDepart + 1);
          return;
        }
      }
      VersLaFin();
      return;
    }
    case scPageUp:
      if (LDecalage > LPage) {
        int32_t LSomme = 0;
        for (int32_t i = LCourant - 1; i >= LPremier; --i) {
          Ajouter(LSomme, i);
          if (LSomme > LPage) {
            APosition = LDecalage - (LSomme - ATaille(i) - LLigne);
            if (APosition <= 0)
              VersLeHaut();
            else
              AMontrer(i + 1);
            return;
          }
        }
      }
      VersLeHaut();
      return;
    case scPageDown: {
      int32_t LSomme = 0;
      for (int32_t i = LCourant; i < LNombre; ++i) {
        Ajouter(LSomme, i);
        if (LSomme > LPage) {
          if (LDecalage + LSomme < ATailleTotale() - LLimite) {
            APosition = LDecalage + LSomme;
            AMontrer(std::max(LPremier + 1, i));
          } else
            VersLaFin();
          return;
        }
      }
      VersLaFin();
      return;
    }
    case scPosition:
    case scTrack: {
      // The thumb snaps to the item under it; near the end the last page is shown full.
      const int LPropose = APosition;
      int32_t LSomme = 0, LPrecedent = 0;
      for (int32_t i = LPremier; i < LNombre; ++i) {
        Ajouter(LSomme, i);
        if (LSomme <= LPropose) {
          LPrecedent = LSomme;
          continue;
        }
        if (LPropose >= APas.Maximum - APas.PageBarre + 1)
          VersLaFin();
        else if (i == LPremier)
          VersLeHaut();
        else {
          int32_t LSomme2 = 0;
          for (int32_t j = i; j < LNombre; ++j) {
            Ajouter(LSomme2, j);
            if (LSomme2 > LPage) {
              APosition = LPrecedent;
              AMontrer(i);
              return;
            }
          }
          VersLaFin();
        }
        return;
      }
      return;
    }
    case scTop: VersLeHaut(); return;
    case scBottom: VersLaFin(); return;
    default: return;
  }
}
