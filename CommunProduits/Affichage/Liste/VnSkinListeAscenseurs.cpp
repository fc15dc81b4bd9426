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

namespace
{
// One scroll step over items of their own sizes: where the scroll position goes and which item
// comes first. An item of size 0 (a row hidden by the row search) counts neither its size nor
// its line.
class TDefilementParElements
{
public:
  TDefilementParElements(const TPasDefilement& APas, int& APosition, const std::function<int32_t(int32_t)>& ATaille,
                         const std::function<int32_t()>& ATailleTotale, const std::function<void(int32_t)>& AMontrer)
      : P(APas), FPosition(APosition), FTaille(ATaille), FTailleTotale(ATailleTotale), FMontrer(AMontrer)
  {
    for (int32_t i = 0; i < P.Premier; ++i)
      Ajouter(FFixe, i);
    for (int32_t i = P.Premier; i < P.Courant; ++i)
      Ajouter(FDecalage, i);
    FPage = P.Limite - FFixe;
  }

  void Executer()
  {
    switch (P.Code) {
      case scLineUp: LigneVersLeHaut(); return;
      case scLineDown: LigneVersLeBas(); return;
      case scPageUp: PageVersLeHaut(); return;
      case scPageDown: PageVersLeBas(); return;
      case scPosition:
      case scTrack: Piste(); return;
      case scTop: VersLeHaut(); return;
      case scBottom: VersLaFin(); return;
      default: return;
    }
  }

private:
  void Ajouter(int32_t& ASomme, int32_t i) const
  {
    const int32_t t = FTaille(i);
    if (t != 0)
      ASomme += t + P.Ligne;
  }

  void VersLeHaut()
  {
    FPosition = 0;
    FMontrer(P.Premier);
  }

  // The last page shown full: the first item from which everything after it fits.
  void VersLaFin()
  {
    FPosition = P.Maximum - P.PageBarre + P.Ligne;
    int32_t r = FPage;
    for (int32_t i = P.Nombre - 1; i >= P.Premier; --i) {
      const int32_t t = FTaille(i);
      if (t == 0)
        continue;
      r -= t + P.Ligne;
      if (r < 0) {
        FMontrer(i + 1);
        return;
      }
    }
  }

  void LigneVersLeHaut()
  {
    if (P.Courant > P.Premier)
      for (int32_t i = P.Courant - 1; i >= P.Premier; --i)
        if (const int32_t t = FTaille(i); t > 0) {
          FPosition = FDecalage - t - P.Ligne;
          FMontrer(i);
          return;
        }
    VersLeHaut();
  }

  void LigneVersLeBas()
  {
    if (P.Courant >= P.Nombre)
      return;
    int32_t LDepart = P.Courant;
    if (FTaille(LDepart) == 0)
      for (int32_t j = LDepart + 1; j < P.Nombre; ++j)
        if (FTaille(j) != 0) {
          LDepart = j;
          break;
        }
    int32_t LSomme = FFixe;
    for (int32_t i = LDepart; i < P.Nombre; ++i) {
      Ajouter(LSomme, i);
      if (LSomme > P.Limite) {
        FPosition = FDecalage + FTaille(LDepart) + P.Ligne;
        FMontrer(LDepart + 1);
        return;
      }
    }
    VersLaFin();
  }

  void PageVersLeHaut()
  {
    if (FDecalage > FPage) {
      int32_t LSomme = 0;
      for (int32_t i = P.Courant - 1; i >= P.Premier; --i) {
        Ajouter(LSomme, i);
        if (LSomme > FPage) {
          FPosition = FDecalage - (LSomme - FTaille(i) - P.Ligne);
          if (FPosition <= 0)
            VersLeHaut();
          else
            FMontrer(i + 1);
          return;
        }
      }
    }
    VersLeHaut();
  }

  void PageVersLeBas()
  {
    int32_t LSomme = 0;
    for (int32_t i = P.Courant; i < P.Nombre; ++i) {
      Ajouter(LSomme, i);
      if (LSomme > FPage) {
        if (FDecalage + LSomme < FTailleTotale() - P.Limite) {
          FPosition = FDecalage + LSomme;
          FMontrer(std::max(P.Premier + 1, i));
        } else
          VersLaFin();
        return;
      }
    }
    VersLaFin();
  }

  // The thumb snaps to the item under it; near the end the last page is shown full.
  void Piste()
  {
    const int LPropose = FPosition;
    int32_t LSomme = 0, LPrecedent = 0;
    for (int32_t i = P.Premier; i < P.Nombre; ++i) {
      Ajouter(LSomme, i);
      if (LSomme <= LPropose) {
        LPrecedent = LSomme;
        continue;
      }
      if (LPropose >= P.Maximum - P.PageBarre + 1)
        VersLaFin();
      else if (i == P.Premier)
        VersLeHaut();
      else if (PageCompleteDepuis(i)) {
        FPosition = LPrecedent;
        FMontrer(i);
      } else
        VersLaFin();
      return;
    }
  }

  // Whether the items from AIndice on fill more than a page.
  bool PageCompleteDepuis(int32_t AIndice) const
  {
    int32_t LSomme = 0;
    for (int32_t j = AIndice; j < P.Nombre; ++j) {
      Ajouter(LSomme, j);
      if (LSomme > FPage)
        return true;
    }
    return false;
  }

  const TPasDefilement& P;
  int& FPosition;
  const std::function<int32_t(int32_t)>& FTaille;
  const std::function<int32_t()>& FTailleTotale;
  const std::function<void(int32_t)>& FMontrer;
  int32_t FFixe = 0;  // the fixed items before the first scrolled one
  int32_t FDecalage = 0;  // from the first scrolled item to the current one
  int32_t FPage = 0;  // what the scrolled part shows
};
}  // namespace

void DefilerParElements(const TPasDefilement& APas, int& APosition, const std::function<int32_t(int32_t)>& ATaille,
                        const std::function<int32_t()>& ATailleTotale, const std::function<void(int32_t)>& AMontrer)
{
  TDefilementParElements(APas, APosition, ATaille, ATailleTotale, AMontrer).Executer();
}
