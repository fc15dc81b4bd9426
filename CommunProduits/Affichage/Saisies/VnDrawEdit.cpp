/*
 * Shows a typed value as text inside an entry-like frame, with an optional glyph at the right. The
 * same margins and character extent serve both the size computation and the painting, so a change
 * to one must be carried to the other. Each entry point prepares the canvas before it reads the
 * extent.
 */
#include "CommunProduits/Affichage/Saisies/VnDrawEdit.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "CommunProduits/Fondation/DateFormat.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "Plateforme/Systeme/Format.h"

// The floor of 2 pixels, and of 1 vertically, keeps the text off the frame even when FMarge is 0.
int TDrawEdit::MargeHorizontale() { return std::max(2, AdapterAuDPICourant(FMarge)); }

int TDrawEdit::MargeVerticale() { return std::max(1, AdapterAuDPICourant(FMarge)); }

TCursor TDrawEdit::GetCurseur() { return GetEnabled() ? crIBeam : crDefault; }

std::string TDrawEdit::TexteAffiche()
{
  // Formats twice: with FDecimales at 2 the inner call yields "%.2f", which the outer one applies
  // to the value.
  auto AvecDecimales = [this] { return Format(Format("%%.%df", {FDecimales}), {FValeur}); };
  switch (FGenreValeur) {
    case gvTexte: return FTexte;
    case gvDecimal: return AvecDecimales();
    // The cast drops the fraction towards zero: 3.9 gives 3 and -3.9 gives -3.
    case gvEntier: return Format("%d", {static_cast<int64_t>(FValeur)});
    case gvDecimalUnite: return AvecDecimales() + " " + FTexte;
    case gvHeure: return HeureEnChaineInvariante(FValeur, {});
    case gvDuree: return DureeEnHeuresMinutes(FValeur, {});
    case gvDate: return FValeur > 0 ? FormatDateTime(CalculerFormatsDate().Affichage, FValeur) : std::string();
    default: return {};
  }
}

int TDrawEdit::GetHeight()
{
  PreparerCanevas();
  return 2 * MargeVerticale() + FTailleCar.cy;
}

int TDrawEdit::CalculerLargeur()
{
  PreparerCanevas();
  const int LMargeH = MargeHorizontale();
  // Room for at least two characters: with FNombreCaracteres at 0, an extent of 7 and margins of
  // 2, the width is 18.
  int LLargeur = std::max(FNombreCaracteres, 2) * FTailleCar.cx + 2 * LMargeH;
  if (FInfoChar.Initialized())
    LLargeur += GetHeight() + LMargeH / 2 - 2 * MargeVerticale();
  return LLargeur;
}

void TDrawEdit::Dessiner()
{
  TCanvas* LCanvas = GetCanvas();
  if (!LCanvas)
    return;
  PreparerCanevas();
  const int LMargeH = MargeHorizontale();
  const int LMargeV = MargeVerticale();
  const TRect LBornes = GetBoundsRect();
  LCanvas->Pen().SetColor(EstSurvole() ? CouleurFocus() : CouleurCadreSaisie());
  LCanvas->Brush().SetStyle(bsSolid);
  LCanvas->Brush().SetColor(CouleurFondSaisie(false));
  LCanvas->Rectangle(LBornes);
  TRect LInterieur{LBornes.Left + LMargeH, LBornes.Top + LMargeV, LBornes.Right - LMargeH, LBornes.Bottom - LMargeV};
  const std::string LTexte = TexteAffiche();
  LCanvas->Brush().SetStyle(bsClear);
  LCanvas->Font().SetColor(CouleurPolice(GetEnabled()));
  // The glyph goes first because its actual left edge decides where the text must stop.
  if (FInfoChar.Initialized()) {
    const TRect LZoneGlyphe{LInterieur.Left, LInterieur.Top + LMargeV - 1, LInterieur.Right, LInterieur.Bottom - 1};
    const TRect LGlyphe = DessinerInfoChar(*LCanvas, LZoneGlyphe, FInfoChar, taRightJustify, taVerticalCenter, clNone);
    LInterieur.Right = LGlyphe.Left - LMargeH / 2;
  }
  LCanvas->Font().SetStyle(TFontStyles{fsBold});
  DessinerTexteCentreVerticalement(*LCanvas, LInterieur, LTexte, static_cast<TypeAlignementTexte>(FAlignement),
                                   TypeOptionsDessinTexte{odtUneLigne}, clNone);
  // Kept for the inherited GetHintAt, which tests the fit against this rectangle.
  FRectTexte = LInterieur;
}
