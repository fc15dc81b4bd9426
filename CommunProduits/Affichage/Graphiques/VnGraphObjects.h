#pragma once
// The data every chart draws: values with their drawing attributes and the geometry of the last
// painting, series of values, and the list of series a chart holds.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Fondation/Point2D.h"
#include "Plateforme/Dessin/Bitmap.h"
#include "Plateforme/Dessin/Canvas.h"
#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Systeme/Delegue.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Vcl/Controls.h"

class TSerie;
class TVnPngImage;
class TObject;

enum TCollectionNotification : uint8_t { cnAdded, cnRemoved, cnExtracted };
enum TSerieKind : uint8_t { skDots, skBars, skBkgs };
enum TDotShape : uint8_t { dsRectangle, dsEllipse, dsTriangle };

class TGraphValue
{
public:
  struct TDomain
  {
    int32_t X1 = 0;
    int32_t X2 = 0;
  };
  struct TPieValueRec
  {
    bool ValGrouped = false;
    TRect ValLgdRect;
    TPoint ValM1;
    TPoint ValM2;
    float ValStartAngle = 0;
    float ValSweepAngle = 0;
    float ValMedianAngle = 0;
    TPoint ValANG1;
    TPoint ValANG2;
  };

  TGraphValue() = default;
  TGraphValue(const TGraphValue&) = delete;
  TGraphValue& operator=(const TGraphValue&) = delete;

  int32_t Id() const { return ValId; }
  TSerie* Serie() const { return ValSerie; }
  const TPoint2D& VecCenter() const { return *VecCenterGraphCenterRect; }

  // A copy still names the series and position of its source.
  void Assign(const TGraphValue& AGraphValue);
  void AssignValuesVector(double AX, double AY);
  double ValDoubleNoNan() const { return ValDouble != ValDouble ? 0 : ValDouble; }
  std::string ValDoubleToString() const;
  // Hit rectangle: a flat or very short bar stays clickable on its outer side.
  TRect ValRectMin() const;

protected:
  friend class TSerie;
  int32_t ValId = -1;
  TSerie* ValSerie = nullptr;
  std::unique_ptr<TPoint2D> VecCenterGraphCenterRect = std::make_unique<TPoint2D>();

public:
  TDomain ValDomain;
  TPieValueRec ValPieInfo;
  bool ValSelected = false;
  TColor ValColor = clNone;
  TColor ValTxtColor = clNone;
  TColor ValTxtBrushColor = clNone;
  std::string ValName;
  std::string ValHint;
  TAlignment ValTxtHAlign = taLeftJustify;
  TypeInfoChar ValInfoChar;
  TVnPngImage* ValGraphic = nullptr;
  TAlignment ValPicHAlign = taLeftJustify;
  bool ValAvecSuperposition = false;
  double ValDouble = 0;
  double ValDoubleBackup = 0;
  uint8_t ValBrushAlpha = 0;
  TBrushStyle ValBrushStyle = bsSolid;
  TPenStyle ValPenStyle = psSolid;
  int32_t ValPenWidth = 0;
  double ValPerCent = 0;
  TRect ValRect;
  TObject* ValObject = nullptr;
  int32_t ValTag = 0;
};

// Orders of the items of a sorted list: negative, zero or positive.
template <class T>
class TComparerObjets
{
public:
  virtual ~TComparerObjets() = default;
  virtual int32_t Compare(const T* ALeft, const T* ARight) const = 0;
};

// By number (a missing number where a 0 stands), then by name.
class TValueComparer : public TComparerObjets<TGraphValue>
{
public:
  int32_t Compare(const TGraphValue* ALeft, const TGraphValue* ARight) const override;
};

// A number no list has had: the versions of all lists are drawn from one counter, so that a
// list freed and another made at the same address never show the same version.
inline uint64_t NouvelleVersionListe()
{
  static std::atomic<uint64_t> LCompteur{0};
  return ++LCompteur;
}

// An owning (or not) list of objects that knows whether it is still sorted, and whose version
// changes with every addition, removal or reordering.
template <class T>
class TObjectsSorted
{
public:
  using TComparateur = std::shared_ptr<const TComparerObjets<T>>;

  explicit TObjectsSorted(TComparateur AComparer = nullptr, bool AOwnsObjects = true)
      : FComparer(std::move(AComparer)), FOwnsObjects(AOwnsObjects)
  {}
  TObjectsSorted(const TObjectsSorted&) = delete;
  TObjectsSorted& operator=(const TObjectsSorted&) = delete;
  virtual ~TObjectsSorted() { Clear(); }

  bool OwnsObjects() const { return FOwnsObjects; }
  bool EstTrie() const { return FEstTrie; }
  // What a reader computed from the items (a range, a layout) holds while the version stays.
  uint64_t Version() const { return FVersion; }
  // Items changed in place (a value's number or kind): what was computed from them is stale.
  void Modifiee() { FVersion = NouvelleVersionListe(); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  T* Items(int32_t AIndex) const
  {
    VerifierIndice(AIndex);
    return FItems[AIndex];
  }
  T* operator[](int32_t AIndex) const { return Items(AIndex); }
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }
  int32_t IndexOf(const T* AItem) const
  {
    auto LIt = std::find(FItems.begin(), FItems.end(), AItem);
    return LIt == FItems.end() ? -1 : static_cast<int32_t>(LIt - FItems.begin());
  }

  int32_t Add(T* AItem)
  {
    FItems.push_back(AItem);
    Notify(AItem, cnAdded);
    return Count() - 1;
  }
  void Delete(int32_t AIndex)
  {
    VerifierIndice(AIndex);
    T* LItem = FItems[AIndex];
    FItems.erase(FItems.begin() + AIndex);
    Liberer(LItem, cnRemoved);
  }
  int32_t Remove(T* AItem)
  {
    const int32_t LIndex = IndexOf(AItem);
    if (LIndex >= 0)
      Delete(LIndex);
    return LIndex;
  }
  // Taken out without being freed, whatever the ownership.
  T* Extract(T* AItem)
  {
    const int32_t LIndex = IndexOf(AItem);
    if (LIndex < 0)
      return nullptr;
    FItems.erase(FItems.begin() + LIndex);
    Notify(AItem, cnExtracted);
    return AItem;
  }
  void Clear()
  {
    while (!FItems.empty())
      Delete(Count() - 1);
  }
  void Reverse()
  {
    std::reverse(FItems.begin(), FItems.end());
    FEstTrie = false;
    Modifiee();
  }
  void Trier()
  {
    if (FEstTrie)
      return;
    if (FComparer)
      std::stable_sort(FItems.begin(), FItems.end(), [this](const T* A, const T* B) { return FComparer->Compare(A, B) < 0; });
    else
      std::stable_sort(FItems.begin(), FItems.end(), std::less<const T*>());
    FEstTrie = true;
    Modifiee();
  }

protected:
  // Every change ends here; overrides add to it and call it.
  virtual void Notify(T*, TCollectionNotification)
  {
    FEstTrie = false;
    Modifiee();
  }

private:
  void VerifierIndice(int32_t AIndex) const
  {
    if (AIndex < 0 || AIndex >= Count())
      throw EArgumentOutOfRangeException("Indice hors des bornes de la liste");
  }
  // The handlers are told while the item still lives; an owning list frees it afterwards.
  void Liberer(T* AItem, TCollectionNotification AAction)
  {
    Notify(AItem, AAction);
    if (FOwnsObjects)
      delete AItem;
  }

  std::vector<T*> FItems;
  TComparateur FComparer;
  bool FOwnsObjects;
  bool FEstTrie = false;
  uint64_t FVersion = NouvelleVersionListe();
};

class TSerie : public TObjectsSorted<TGraphValue>
{
public:
  using TNotifyEvent = TDelegue<void(TGraphValue*, TCollectionNotification)>;

  explicit TSerie(bool AOwnsObjects) : TObjectsSorted(nullptr, AOwnsObjects) {}
  TSerie(TComparateur AComparer, bool AOwnsObjects) : TObjectsSorted(std::move(AComparer), AOwnsObjects) {}
  ~TSerie() override { Vider(); }

  void Assign(const TSerie& ASerie);
  TBitmap& Bitmap();
  bool AvecBitmap() const { return SerBitmap && SerBitmap->Width() > 0 && SerBitmap->Height() > 0; }
  TGraphValue* AjouterValeur(const std::string& AName, double AValue, TColor AColor, TBrushStyle ABrushStyle);
  TGraphValue* AjouterValeurCouleur(const std::string& AName, double AValue, TColor AColor)
  {
    return AjouterValeur(AName, AValue, AColor, bsSolid);
  }
  TGraphValue* AjouterValeurSimple(const std::string& AName, double AValue) { return AjouterValeur(AName, AValue, SerColor, bsSolid); }
  void Vider() { Clear(); }

  int32_t SerId = 0;
  TNotifyEvent SerOnNotify;
  std::string SerName;
  std::string SerHint;
  TColor SerColor = 0;
  double SerMedian = 0;
  double SerAverage = 0;
  int32_t SerPenWidth = 0;
  TSerieKind SerKind = skDots;
  TDotShape SerDotShape = dsRectangle;
  bool SerFillArea = false;
  TRect SerLegendRect;
  bool SerShowAverage = false;
  bool SerShowMedian = false;
  bool SerNoLegendSymbol = false;

protected:
  void Notify(TGraphValue* AValue, TCollectionNotification AAction) override;

private:
  std::unique_ptr<TBitmap> SerBitmap;
};

class TSeries : public TObjectsSorted<TSerie>
{
public:
  explicit TSeries(bool AOwnsObjects) : TObjectsSorted(nullptr, AOwnsObjects) {}
  void Assign(const TSeries& ASeries);
  void Vider() { Clear(); }

protected:
  void Notify(TSerie* ASerie, TCollectionNotification AAction) override;
};

// Even-odd rule; an edge counts only when the point's height is at or above its lower end and
// below its upper end, so that a vertex is counted once.
bool PointDansPolygone(int32_t X, int32_t Y, const std::vector<TPoint>& APoints);
