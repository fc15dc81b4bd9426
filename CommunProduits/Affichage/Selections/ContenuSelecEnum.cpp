/*
 * Answers a one-column choice list with the texts, pictures, glyphs and hints of its cells and
 * with the state of its general check box. The label content works on its own copies of the
 * caller's vectors, while the string content reads the caller's list through a pointer at each
 * call. Cells are looked up by line number, and a line without an entry gets an empty value. For
 * the general box, one method derives the state from the lines checked in the list, and the other
 * turns a state into the new set of checked lines.
 */
#include "CommunProduits/Affichage/Selections/ContenuSelecEnum.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/VnPngImage.h"

namespace
{
template <typename T>
bool DansTableau(const std::vector<T>& ATableau, int32_t ALigne)
{
  return ALigne >= 0 && static_cast<size_t>(ALigne) < ATableau.size();
}

// The text lines of a label, cut at each CR LF.
std::vector<std::string> LignesDuLabel(const std::string& ALabel)
{
  std::vector<std::string> LLignes;
  size_t LDebut = 0;
  for (size_t LFin; (LFin = ALabel.find("\r\n", LDebut)) != std::string::npos; LDebut = LFin + 2)
    LLignes.push_back(ALabel.substr(LDebut, LFin - LDebut));
  // The rest after the last CR LF is added even when empty, so there is at least one line:
  // "A\r\nB" gives "A" and "B", and an empty label gives one empty text.
  LLignes.push_back(ALabel.substr(LDebut));
  return LLignes;
}

// Line numbers start at 0, so 3 gives 0, 1, 2; zero or a negative count gives an empty selection.
TypeLignesSelec LignesJusqua(int32_t ANombre)
{
  std::vector<int32_t> LLignes;
  for (int32_t l = 0; l < ANombre; ++l)
    LLignes.push_back(l);
  return TypeLignesSelec(std::move(LLignes));
}

// The general box checks every line unless all are checked already, which unchecks them all.
void LignesSelonEtatGeneral(TypeEtatCoche AEtat, int32_t ANombre, TypeLignesSelec& ALignes)
{
  if (AEtat == cEtatCoche)
    ALignes = TypeLignesSelec();
  else if (AEtat == cEtatDecoche || AEtat == cEtatMixte)
    ALignes = LignesJusqua(ANombre);
}
}  // namespace

// ---- Labels --------------------------------------------------------------------------------------

TContenuSelecEnum::TContenuSelecEnum(const std::vector<std::string>& ALabels, const std::vector<std::string>& AHints,
                                     const std::vector<TGraphic*>& AGraphics, const std::vector<TypeInfoChar>& AGlyvoFonts,
                                     const std::string& ATitreColonne, bool ALibererAZero)
    : TContenuSelecSimple(ALibererAZero),
      FLabels(ALabels),
      FHints(AHints),
      FImages(AGraphics),
      FGlyphes(AGlyvoFonts),
      FTitreColonne(ATitreColonne)
{
  // Kept the same length as FImages, so that one bounds check on FImages covers both vectors. A
  // slot stays null where the caller gave no picture or one that is already a PNG.
  FCopiesPng.resize(FImages.size());
  for (size_t i = 0; i < FImages.size(); ++i)
    if (FImages[i] && !dynamic_cast<TVnPngImage*>(FImages[i])) {
      FCopiesPng[i] = std::make_unique<TVnPngImage>();
      FCopiesPng[i]->Assign(FImages[i]);
    }
  for (int32_t l = 0; l < NombreLabels(); ++l) {
    const bool LAvecImage = DansTableau(FImages, l) && FImages[static_cast<size_t>(l)];
    const bool LAvecGlyphe = DansTableau(FGlyphes, l) && FGlyphes[static_cast<size_t>(l)].Initialized();
    if (!LAvecImage && !LAvecGlyphe) {
      FLigneSansImage = true;
      break;
    }
  }
}

// FImages holds plain pointers, so clearing it deletes no picture; the PNG copies are owned by
// their unique_ptr and go with the object.
TContenuSelecEnum::~TContenuSelecEnum()
{
  // The caller's pictures are only forgotten.
  FImages.clear();
}

// The copy comes first when there is one; otherwise the caller's picture is itself a PNG or null,
// and the cast gives null for null.
TVnPngImage* TContenuSelecEnum::ImagePng(int32_t ALigne)
{
  if (!DansTableau(FImages, ALigne))
    return nullptr;
  const auto i = static_cast<size_t>(ALigne);
  if (FCopiesPng[i])
    return FCopiesPng[i].get();
  return dynamic_cast<TVnPngImage*>(FImages[i]);
}

// Each text line is measured apart, with the picture and one margin added to it. With a margin of
// 10, a text of 80 beside a picture of 16 needs 106, which wins over a bare text of 95; a fixed
// width of 20 then gives 106 + 10 + 20 = 136.
int32_t TContenuSelecEnum::LargeurNecessaire(TListeSelec* AListe)
{
  const int32_t LMarge = AdapterAuDPI(10, PixelsPerInchEcran());
  int32_t LMax = 0;
  for (int32_t l = 0; l < NombreLabels(); ++l) {
    int32_t LImage = 0;
    if (DansTableau(FImages, l) && FImages[static_cast<size_t>(l)])
      LImage = FImages[static_cast<size_t>(l)]->Width() + LMarge;
    for (const std::string& LTexte : LignesDuLabel(FLabels[static_cast<size_t>(l)]))
      LMax = std::max(LMax, AListe->GetLargeurTexte(LTexte) + LImage);
  }
  return LMax + LMarge + AListe->GetLargeurFixe();
}

std::string TContenuSelecEnum::GetTexteCellule(TListeSelec*, int32_t, int32_t ALigne)
{
  return DansTableau(FLabels, ALigne) ? FLabels[static_cast<size_t>(ALigne)] : std::string();
}

// A picture or a glyph stands before its label, which the column then draws beside it.
TVnPngImage* TContenuSelecEnum::GetImageCellule(TListeSelec*, int32_t, int32_t ALigne, TypeOptionsAffichageImageCellule& AOptions)
{
  // The alignment changes only when there is a picture to draw; otherwise the options go back as
  // they were received.
  TVnPngImage* LImage = ImagePng(ALigne);
  if (LImage)
    AOptions.HAlign = taLeftJustify;
  return LImage;
}

TypeInfoChar TContenuSelecEnum::GetGlyphCellule(TListeSelec*, int32_t, int32_t ALigne, TypeOptionsAffichageCellule& AOptions)
{
  if (!DansTableau(FGlyphes, ALigne))
    return TypeInfoChar::Empty();
  AOptions.HAlign = taLeftJustify;
  return FGlyphes[static_cast<size_t>(ALigne)];
}

std::string TContenuSelecEnum::GetHintCellule(TListeSelec*, int32_t, int32_t ALigne, bool& AForcer)
{
  // Forcing depends on the presence of an entry, not on its text: an empty hint within the vector
  // is still forced.
  AForcer = DansTableau(FHints, ALigne);
  return AForcer ? FHints[static_cast<size_t>(ALigne)] : std::string();
}

bool TContenuSelecEnum::GetLignesCocheGenerale(TListeSelec* AListe, TypeEtatCoche AEtat, TypeLignesSelec& ALignes)
{
  LignesSelonEtatGeneral(AEtat, AListe->GetNombreLignes(), ALignes);
  return true;
}

TypeEtatCoche TContenuSelecEnum::GetEtatCocheGeneral(TListeSelec* AListe)
{
  const TypeLignesSelec LCochees = AListe->GetLignesCochees();
  if (LCochees.Length() == 0)
    return cEtatDecoche;
  // A line whose check cannot change does not keep the box from showing all checked.
  for (int32_t l = 0; l < AListe->GetNombreLignes(); ++l)
    if (std::find(LCochees.begin(), LCochees.end(), l) == LCochees.end() && !EstCocheVerrouillee(l))
      return cEtatMixte;
  return cEtatCoche;
}

// ---- Strings -------------------------------------------------------------------------------------

TContenuSelecStrings::TContenuSelecStrings(const std::vector<std::string>* AStrings, const std::string& ATitreColonne, bool ALibererAZero)
    : TContenuSelecSimple(ALibererAZero), FStrings(AStrings), FTitreColonne(ATitreColonne)
{}

std::string TContenuSelecStrings::GetTexteCellule(TListeSelec*, int32_t, int32_t ALigne)
{
  // A null FStrings counts as zero strings, so the bounds test also keeps the pointer from being
  // dereferenced.
  return ALigne >= 0 && ALigne < NombreStrings() ? (*FStrings)[static_cast<size_t>(ALigne)] : std::string();
}

bool TContenuSelecStrings::GetLignesCocheGenerale(TListeSelec*, TypeEtatCoche AEtat, TypeLignesSelec& ALignes)
{
  LignesSelonEtatGeneral(AEtat, NombreStrings(), ALignes);
  return true;
}

TypeEtatCoche TContenuSelecStrings::GetEtatCocheGeneral(TListeSelec* AListe)
{
  // Only the numbers are compared, without regard to locked lines: 2 checked out of 3 strings is
  // mixed, 3 out of 3 is checked. Zero is handled first, so an empty list shows unchecked.
  const int32_t LCochees = AListe->GetLignesCochees().Length();
  if (LCochees == 0)
    return cEtatDecoche;
  return LCochees == NombreStrings() ? cEtatCoche : cEtatMixte;
}
