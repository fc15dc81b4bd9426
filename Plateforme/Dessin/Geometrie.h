#pragma once
// The platform's geometry records: points, sizes and rectangles in whole pixels, with the
// right and bottom edges excluded (a rectangle (0, 0, 10, 10) covers pixels 0 to 9).

#include <algorithm>

struct TPoint
{
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize
{
  int cx = 0;
  int cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect
{
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  TPoint TopLeft() const { return {Left, Top}; }
  TPoint BottomRight() const { return {Right, Bottom}; }
  bool Contains(TPoint P) const { return P.X >= Left && P.X < Right && P.Y >= Top && P.Y < Bottom; }
  void Offset(int DX, int DY)
  {
    Left += DX;
    Right += DX;
    Top += DY;
    Bottom += DY;
  }
  void Inflate(int DX, int DY)
  {
    Left -= DX;
    Right += DX;
    Top -= DY;
    Bottom += DY;
  }
  void SetWidth(int W) { Right = Left + W; }
  void SetHeight(int H) { Bottom = Top + H; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int ALeft, int ATop, int ARight, int ABottom) { return {ALeft, ATop, ARight, ABottom}; }
inline TRect Bounds(int ALeft, int ATop, int AWidth, int AHeight) { return {ALeft, ATop, ALeft + AWidth, ATop + AHeight}; }

// Empty when the rectangles do not meet (the Windows IntersectRect answers false then).
inline TRect IntersectionRect(const TRect& A, const TRect& B)
{
  TRect R{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right), std::min(A.Bottom, B.Bottom)};
  if (R.IsEmpty())
    return {};
  return R;
}

// An empty rectangle takes no part in the union.
inline TRect UnionRect(const TRect& A, const TRect& B)
{
  if (A.IsEmpty())
    return B;
  if (B.IsEmpty())
    return A;
  return {std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right), std::max(A.Bottom, B.Bottom)};
}

// Fractional coordinates of the anti-aliased drawing.
struct TPointF
{
  double X = 0;
  double Y = 0;
};

struct TRectF
{
  double X = 0;
  double Y = 0;
  double Width = 0;
  double Height = 0;
};
