#pragma once
// The rectangle of a page that a printable fills with rows of equal height, the spreading of
// copies of one block over a sheet to be cut, and the store of the rectangles kept for page
// numbers.
//
//   LBloc.Reset(&LCanvas, Rect(0, 100, 2000, 1100));
//   LBloc.SetHauteurCellule(50);
//   TRect LLigne = LBloc.GetLignes(LBloc.NumLigneRef(), 1);
//   LBloc.AvancerLigneRef(1, true);

#include <bitset>
#include <vector>

#include "CommunProduits/Affichage/Impression/ImpressionOptions.h"

VN_RESOURCESTRING(ImpressionBloc_RS_Page, "Page");
VN_RESOURCESTRING(ImpressionBloc_RS_SansColonnes_D, "Le bloc n'est pas découpé en colonnes : la colonne %d n'existe pas");

// The columns a block may be cut into; a printable that lays out columns derives from it.
class TColonnesImprimable
{
public:
  virtual ~TColonnesImprimable() = default;
  virtual int NbColonnes() const = 0;
  // From the block's left edge.
  virtual int GetOffsetColonne(int ANum) const = 0;
  virtual int GetLargeurColonne(int ANum) const = 0;
  virtual void SetLargeurVisible(int AValeur) { FLargeurVisible = AValeur; }

protected:
  int FLargeurVisible = 0;
};

// Pixels of the device; rows are counted from the reference row, which starts at the
// reference position below the block's top. Neither the canvas nor the columns are owned.
class TBlocImpression
{
public:
  TCanvas* Canvas() const { return FCanvas; }
  const TRect& Rect() const { return FRect; }
  int Reserve() const { return FReserve; }
  void SetReserve(int AValeur) { FReserve = AValeur; }
  int HauteurCellule() const { return FHauteurCellule; }
  // -1: the rest of the block below the reference position, above the reserve.
  void SetHauteurCellule(int AValeur);
  int NumLigneRef() const { return FNumLigneRef; }
  void SetNumLigneRef(int AValeur) { FNumLigneRef = AValeur; }
  int PosLigneRef() const { return FPosLigneRef; }
  void SetPosLigneRef(int AValeur) { FPosLigneRef = AValeur; }
  TColonnesImprimable* Colonnes() const { return FColonnes; }
  // Rows still free below the reference position; 0 for a row height of 0 or less.
  int NbLignesLibres() const;

  void Reset(TCanvas* ACanvas, const TRect& ARect);
  void InitPositions();
  // ANbCols -1: to the block's right edge. Without a column layout only column 0 to the right
  // edge exists (EArgumentOutOfRangeException otherwise).
  TRect GetCellulesParNombre(int ANumLigne, int ANumCol, int ANbLignes, int ANbCols) const;
  TRect GetLignes(int ANumLigne, int ANbLignes) const { return GetCellulesParNombre(ANumLigne, 0, ANbLignes, -1); }
  // Without ANumeroSuit the rows keep their numbers: the row now at the reference position
  // keeps the old reference number.
  void AvancerLigneRef(int ADeltaLignes, bool ANumeroSuit);
  int PremierPixelYLibre() const { return FRect.Top + FPosLigneRef; }

private:
  TCanvas* FCanvas = nullptr;  // weak
  TRect FRect{};
  TSize FTaille{};
  int FReserve = 0;
  int FHauteurCellule = 0;
  int FNumLigneRef = 0;
  int FPosLigneRef = 0;
  TColonnesImprimable* FColonnes = nullptr;  // weak
};

class TRepartiteurBloc
{
public:
  using TypeBytes = std::bitset<256>;
  virtual ~TRepartiteurBloc() = default;
  // Copies across (cx) and down (cy); one copy for any count the table does not hold.
  virtual TSize RepartirBlocs(int ANbBlocTotal, TPrinterOrientation AOrientation) const;
  // The counts whose grid holds exactly that many copies.
  virtual TypeBytes NbExactsPourRepartirBlocs() const;
};

class TReservationRectsNumeroPage
{
public:
  TPoliceImpression Police{"Arial", 8, 3};
  TFontStyles Style;
  bool AvecPageTotale = true;
  bool LibellePage = true;
  bool AvecPageDeDocumentUnique = false;

  TAlignment Alignment() const { return FAlignement; }
  int Count() const { return FNombreElements; }
  void Vider();
  TRect GetRectPageNumero(int ANumeroPage) const;
  TRect DernierRect() const;
  // Nothing without a reservation.
  void SetDernierRect(const TRect& ARect);
  // Where that page's number goes (a page reserved again takes the new rectangle); what a
  // printable calls to have its pages numbered.
  void Reserver(int ANumeroPage, const TRect& ARect);
  static TRect RectParDefaut() { return {}; }
  static std::string StrPage() { return ImpressionBloc_RS_Page; }

private:
  struct TCouple
  {
    int NumeroPage;
    TRect Rect;
  };
  int Chercher(int ANumeroPage) const;
  TAlignment FAlignement = taRightJustify;
  std::vector<TCouple> FCouples;
  int FNombreElements = 0;
};
