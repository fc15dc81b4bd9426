/*
 * Forces a control to paint and turns what the usage recorder noted into HTML rows. The recorder
 * is emptied, the control and its windowed descendants are repainted, and the texts recorded for
 * each kind go to the row builder for that kind. Each builder returns its heading row and its data
 * rows, which the dump joins inside one table. The code and name helpers underneath also serve
 * callers that need the description of a single character.
 */
#include "CommunProduits/Affichage/Debogage/DumpImagesUtilisees.h"

#include <cstdio>

#include "CommunProduits/Affichage/Controles/VnHintCommun.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "CommunProduits/Fondation/TracePngEcran.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Vcl/Controls.h"

namespace
{
constexpr int CoteImageGlyphe = 20;

// The precision pads to at least four hexadecimal digits and does not cut longer codes: 0x41 gives
// "#0041", 0x1F512 gives "#1F512". The longest result, eight digits with the sign and the
// terminator, takes 10 of the 16 bytes.
std::string CodeCaractere(char32_t ACaractere)
{
  char LCode[16];
  std::snprintf(LCode, sizeof LCode, "#%.4X", static_cast<unsigned>(ACaractere));
  return LCode;
}

// Linear search by code; when several names share a code, the first one met is returned.
std::string NomGlyphe(char32_t ACaractere)
{
  for (const auto& [LNom, LCode] : TDebuggerListeImage::NomsGlyphes())
    if (LCode == ACaractere)
      return LNom;
  return {};
}

// Depth first in child order: the windowed ones only, the others are painted with their parent.
void RepeindreAvecDescendants(TControl* AControle)
{
  AControle->Repaint();
  if (auto* LFenetre = dynamic_cast<TWinControl*>(AControle))
    for (int i = 0; i < LFenetre->ControlCount(); ++i)
      if (auto* LFils = dynamic_cast<TWinControl*>(LFenetre->Controls(i)))
        RepeindreAvecDescendants(LFils);
}

std::string ImageGlyphe(TypeCodeChar ACaractere, int AModeImage)
{
  if (AModeImage == 0)
    return BaliseGlyvoFontCaractere(ACaractere, clBlack, "", 0, "");
  std::string LBalise;
  BaliseImgGlyphe(LBalise, CoteImageGlyphe, TypeInfoChar::CreateBasic(ACaractere, clNone, efsNormal, rGrand), clBlack);
  return LBalise;
}

std::string LignesGlyphes(const TypeEnsemble<std::string>& ATextes, int AModeImage)
{
  std::string LBloc = "<tr><th>GlyvoFont</th></tr>";
  for (const std::string& LTexte : ATextes) {
    // The picture shows the first UTF-16 unit only, while the code and name cells cover every
    // character of the text. A one-character text thus makes a row of three cells: code, name,
    // picture.
    const std::u16string LUnites = Utf8VersUtf16(LTexte);
    LBloc += Format("<tr>%s<td>%s</td></tr>", {CellulesCaracteresGlyvo(LTexte), ImageGlyphe(LUnites.empty() ? 0 : LUnites[0], AModeImage)});
  }
  return LBloc;
}

std::string LignesImages(const TypeEnsemble<std::string>& ANoms, int AModeImage)
{
  std::string LBloc = "<tr><th>PngImage</th></tr>";
  for (const std::string& LNom : ANoms) {
    TVnPngImage* LImage = ImageEnCache(LNom);
    // Mode 0 refers to the image by its name; any other mode builds the tag from the picture
    // itself. The size cells come from the cached picture in both modes.
    const std::string LBalise = AModeImage == 0 ? BaliseImgEnCache(LNom, TRect(), "", "") : BaliseImgPng(LImage, idPng, TRect(), "", "");
    LBloc += Format("<tr><td>%s</td><td>%s</td><td style=\"text-align: right;\">&nbsp;%d</td><td style=\"text-align: "
                    "center;\">x</td><td>%d&nbsp;</td></tr>",
                    {EchapperXml(LNom, false), LBalise, LImage->Width(), LImage->Height()});
  }
  return LBloc;
}

std::string LignesTextes(const TypeEnsemble<std::string>& ATextes)
{
  std::string LBloc = "<tr><th>Texte brut</th></tr>";
  for (const std::string& LTexte : ATextes)
    LBloc += Format("<tr><td>%s</td></tr>", {EchapperXml(LTexte, false)});
  return LBloc;
}
}  // namespace

bool DecrireCaracteresGlyvo(const std::string& ATexte, std::vector<std::string>& ACodes, std::vector<std::string>& ANoms)
{
  // Clearing both lists first keeps them the same length, so that one index designates the same
  // character in each; CellulesCaracteresGlyvo relies on this.
  ACodes.clear();
  ANoms.clear();
  for (char32_t c : Utf8VersUtf32(ATexte)) {
    ACodes.push_back(CodeCaractere(c));
    const std::string LNom = NomGlyphe(c);
    ANoms.push_back(LNom.empty() ? std::string() : " " + LNom);
  }
  return !ATexte.empty();
}

std::string DescriptionCaractereGlyvo(TypeCodeChar ACaractere)
{
  // Leaves before the first elements are read below, which need at least one described character.
  if (ACaractere == 0)
    return {};
  std::vector<std::string> LCodes, LNoms;
  DecrireCaracteresGlyvo(TexteCodeChar(ACaractere), LCodes, LNoms);
  return LCodes[0] + ":" + LNoms[0];
}

std::string CellulesCaracteresGlyvo(const std::string& ATexte)
{
  std::vector<std::string> LCodes, LNoms;
  if (!DecrireCaracteresGlyvo(ATexte, LCodes, LNoms))
    return "<td></td>";
  std::string LCellules;
  for (size_t i = 0; i < LCodes.size(); ++i)
    LCellules += Format("<td>%s</td><td>%s</td>", {LCodes[i], EchapperXml(LNoms[i], false)});
  return LCellules;
}

std::string DumpHTMLImagesUtilisees(TControl* AControle, int AModeImage)
{
  // The order matters: usages left from earlier painting are dropped first, then the repaint
  // records new ones, and only then is the list read.
  TDebuggerListeImage::Reset();
  RepeindreAvecDescendants(AControle);
  std::string LBlocs;
  for (const auto& [LGenre, LTextes] : TDebuggerListeImage::Utilisations()) {
    switch (LGenre) {
      case TDebuggerListeImage::dtGlyvoChar: LBlocs += LignesGlyphes(LTextes, AModeImage); break;
      case TDebuggerListeImage::dtPng: LBlocs += LignesImages(LTextes, AModeImage); break;
      case TDebuggerListeImage::dtTextBrut: LBlocs += LignesTextes(LTextes); break;
    }
  }
  // An empty string rather than an empty table lets the caller test for "nothing drawn";
  // AjouterSectionHTML then shows the title alone.
  if (LBlocs.empty())
    return {};
  return "<table border=\"1\">" + LBlocs + "</table>";
}
