/*
 * Shows a modal list of third-party components, each line carrying a name and a licence that open
 * a web address when clicked. AfficherMentionsLegales creates the form, has it filled from the
 * table rows that match the usage bits, then shows it; on show the introductory sentence is chosen
 * and everything is measured, placed and the window sized. The two hidden model labels stay the
 * templates for the font, click handler and starting position of the lines. FLignes ties the steps
 * together: each line label carries its index there as its tag, which is how a click finds its
 * address.
 */
#include "AdminServeur/Application/FicheMentionsLegales.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Objet.h"

namespace
{
// At 96 DPI: the design positions of the explanation and of the first line, the spaces of the
// layout, the close panel and its button.
constexpr int GaucheExplication = 8;
constexpr int HautExplication = 8;
constexpr int GaucheModele = 16;
// The explanation has the 24 design pixels from 8 to 32 to itself: the lines start at 32 whatever
// height its text measures.
constexpr int HautModele = 32;
constexpr int EcartLabel = 4;
constexpr int MargeDroite = 20;
constexpr int MargeBas = 5;
constexpr int EcartPanel = 16;
constexpr int HauteurPanelFermer = 41;
constexpr int LargeurBouton = 75;
constexpr int HauteurBouton = 25;
constexpr int MargeBouton = 10;

// Each alias is one distinct bit, so a row may combine several with a bitwise or; every row below
// carries a single one.
constexpr uint8_t P = UsageMentionsLegalesProgramme;
constexpr uint8_t L = UsageMentionsLegalesLivre;
constexpr uint8_t X = UsageMentionsLegalesExecution;
}  // namespace

// The table is built once, on the first call, and lives until the program ends, so the reference
// stays valid. Rows are filled by position: name, home address, licence, licence address, usage,
// link names. The first four are all strings, so the compiler does not notice two of them swapped.
const TypeComposantsMentionsLegales& ComposantsMentionsLegales()
{
  // The libraries the console's program links (CMake writes their link names beside the build,
  // and a test holds this table against them), the icon font made from its source font and
  // shipped with the program, and what the program reads from the system at run time.
  static const TypeComposantsMentionsLegales LTable = {
    {"SDL2", "https://www.libsdl.org/", "(zlib License)", "https://www.libsdl.org/license.php", P, {"SDL2"}},
    {"Cairo",
     "https://www.cairographics.org/",
     "(GNU Lesser General Public License, version 2.1)",
     "https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html",
     P,
     {"cairo"}},
    {"Pango",
     "https://gitlab.gnome.org/GNOME/pango",
     "(GNU Lesser General Public License, version 2)",
     "https://www.gnu.org/licenses/old-licenses/lgpl-2.0.html",
     P,
     {"pango-1.0", "pangocairo-1.0", "pangoft2-1.0"}},
    {"Fontconfig",
     "https://www.freedesktop.org/wiki/Software/fontconfig/",
     "(MIT License)",
     "https://gitlab.freedesktop.org/fontconfig/fontconfig/-/blob/main/COPYING",
     P,
     {"fontconfig"}},
    {"ICU", "https://icu.unicode.org/", "(Unicode license)", "https://www.unicode.org/license.txt", P, {"icuuc", "icui18n", "icudata"}},
    {"OpenSSL",
     "https://www.openssl.org/",
     "(Apache License, Version 2.0)",
     "https://www.openssl.org/source/license.html",
     P,
     {"ssl", "crypto"}},
    {"libcurl", "https://curl.se/libcurl/", "(curl License)", "https://curl.se/docs/copyright.html", P, {"curl"}},
    {"CUPS (libcups)",
     "https://openprinting.github.io/cups/",
     "(Apache License, Version 2.0)",
     "https://github.com/OpenPrinting/cups/blob/master/LICENSE",
     P,
     {"cups"}},
    {"QPDF (libqpdf)",
     "https://qpdf.sourceforge.io/",
     "(Apache License, Version 2.0)",
     "https://github.com/qpdf/qpdf/blob/main/LICENSE.txt",
     P,
     {"qpdf"}},
    {"libxml2",
     "https://gitlab.gnome.org/GNOME/libxml2",
     "(MIT License)",
     "https://gitlab.gnome.org/GNOME/libxml2/-/blob/master/Copyright",
     P,
     {"xml2"}},
    {"JSON for Modern C++ (nlohmann-json)",
     "https://json.nlohmann.me/",
     "(MIT License)",
     "https://github.com/nlohmann/json/blob/develop/LICENSE.MIT",
     P,
     {"nlohmann_json::nlohmann_json"}},
    {"zlib", "https://zlib.net/", "(zlib License)", "https://zlib.net/zlib_license.html", P, {"z"}},
    {"PCRE2", "https://www.pcre.org/", "(BSD License)", "https://www.pcre.org/licence.txt", P, {"pcre2-8"}},
    {"libjpeg-turbo",
     "https://libjpeg-turbo.org/",
     "(IJG License, Modified BSD License)",
     "https://github.com/libjpeg-turbo/libjpeg-turbo/blob/main/LICENSE.md",
     P,
     {"jpeg"}},
    {"libpng",
     "http://www.libpng.org/pub/png/libpng.html",
     "(PNG Reference Library License)",
     "http://www.libpng.org/pub/png/src/libpng-LICENSE.txt",
     P,
     {"png16"}},
    {"GdkPixbuf",
     "https://gitlab.gnome.org/GNOME/gdk-pixbuf",
     "(GNU Lesser General Public License, version 2.1)",
     "https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html",
     P,
     {"gdk_pixbuf-2.0"}},
    {"Hunspell",
     "https://hunspell.github.io/",
     "(Mozilla Public License 1.1, GPL 2, LGPL 2.1)",
     "https://github.com/hunspell/hunspell/blob/master/license.hunspell",
     P,
     {"hunspell-1.7"}},
    {"GLib",
     "https://gitlab.gnome.org/GNOME/glib",
     "(GNU Lesser General Public License, version 2.1)",
     "https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html",
     P,
     {"glib-2.0", "gobject-2.0"}},
    {"HarfBuzz",
     "https://harfbuzz.github.io/",
     "(Old MIT License)",
     "https://github.com/harfbuzz/harfbuzz/blob/main/COPYING",
     P,
     {"harfbuzz"}},
    {"FreeType", "https://freetype.org/", "(FreeType License)", "https://freetype.org/license.html", P, {"freetype"}},
    {"libxslt",
     "https://gitlab.gnome.org/GNOME/libxslt",
     "(MIT License)",
     "https://gitlab.gnome.org/GNOME/libxslt/-/blob/master/Copyright",
     P,
     {"xslt"}},
    {"XMLSec",
     "https://www.aleksey.com/xmlsec/",
     "(MIT License)",
     "https://www.aleksey.com/xmlsec/download.html",
     P,
     {"xmlsec1", "xmlsec1-openssl"}},
    {"Libidn2",
     "https://www.gnu.org/software/libidn/#libidn2",
     "(GNU Lesser General Public License, version 3)",
     "https://www.gnu.org/licenses/lgpl-3.0.html",
     P,
     {"idn2"}},
    {"libpsl",
     "https://rockdaboot.github.io/libpsl/",
     "(MIT License)",
     "https://github.com/rockdaboot/libpsl/blob/master/COPYING",
     P,
     {"psl"}},
    {"pacparser",
     "https://github.com/manugarg/pacparser",
     "(GNU Lesser General Public License, version 3)",
     "https://www.gnu.org/licenses/lgpl-3.0.html",
     P,
     {"pacparser"}},
    {"libqrencode",
     "https://fukuchi.org/works/qrencode/",
     "(GNU Lesser General Public License, version 2.1)",
     "https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html",
     P,
     {"qrencode"}},
    {"GCC Runtime Libraries",
     "https://gcc.gnu.org/",
     "(GPL 3 with the GCC Runtime Library Exception)",
     "https://www.gnu.org/licenses/gcc-exception-3.1.html",
     P,
     {"atomic"}},
    // The icon font is made by this build: it has no page of its own, its licence is its source's.
    {"Glyvo-Font", "", "(SIL Open Font License 1.1)", "https://openfontlicense.org/", L, {}},
    {"Material Design Icons",
     "https://pictogrammers.com/library/mdi/",
     "(Pictogrammers Free License)",
     "https://pictogrammers.com/docs/general/license/",
     L,
     {}},
    {"Liberation Fonts",
     "https://github.com/liberationfonts/liberation-fonts",
     "(SIL Open Font License 1.1)",
     "https://openfontlicense.org/",
     X,
     {}},
    {"Carlito", "https://github.com/googlefonts/carlito", "(SIL Open Font License 1.1)", "https://openfontlicense.org/", X, {}},
    {"DejaVu Fonts",
     "https://dejavu-fonts.github.io/",
     "(Bitstream Vera Fonts License)",
     "https://dejavu-fonts.github.io/License.html",
     X,
     {}},
    {"Noto Color Emoji", "https://github.com/googlefonts/noto-emoji", "(SIL Open Font License 1.1)", "https://openfontlicense.org/", X, {}},
    {"Dictionnaires français (Grammalecte)",
     "https://grammalecte.net/home.php?prj=fr",
     "(Mozilla Public License, v. 2.0)",
     "https://www.mozilla.org/MPL/2.0/",
     X,
     {}},
  };
  return LTable;
}

// The table is taken by value and moved in: the form keeps its own copy, and later changes to the
// caller's table do not reach it.
TFicheMentionsLegales::TFicheMentionsLegales(TComponent* AOwner, TypeComposantsMentionsLegales AComposants)
    : TVnSkinForm(AOwner, 1), FComposants(std::move(AComposants))
{}

// Makes the fixed controls only. The window and button captions come from
// VnSkinFormArrondieCreate, the line labels from RemplirComposants and the final sizes from
// Disposer. The model labels must be complete before RemplirComposants runs, since each line
// copies their font and handler at that moment.
void TFicheMentionsLegales::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheMentionsLegales");
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);
  // A provisional size, replaced by the measured one in Disposer.
  SetClientSize(D(400), D(150));

  FPanelFermer = Creer<TVnSkinPanel>(this);
  FPanelFermer->SetName("PanelFermer");
  FPanelFermer->SetCaption("");
  FPanelFermer->SetBevelOuter(bvNone);
  FPanelFermer->SetHeight(D(HauteurPanelFermer));
  FPanelFermer->SetAlign(alBottom);
  FPanelFermer->SetParent(this);

  FBtnFermer = Creer<TVnButton>(this);
  FBtnFermer->SetName("BtnFermer");
  FBtnFermer->SetModalResult(mrClose);
  FBtnFermer->SetCancel(true);
  FBtnFermer->SetDefault(true);
  // Centred in the panel's height: (41 - 25) / 2 gives 8 at 96 DPI. The left of 0 is provisional,
  // as the panel's final width is known only after Disposer has sized the form.
  FBtnFermer->SetBounds(0, (D(HauteurPanelFermer) - D(HauteurBouton)) / 2, D(LargeurBouton), D(HauteurBouton));
  FBtnFermer->SetAnchors({akTop, akRight});
  FBtnFermer->SetParent(FPanelFermer);

  // Takes design positions and scales them itself; a caller that passed an already scaled value
  // would have it scaled twice.
  const auto Libelle = [&](const char* ANom, int ALeft, int ATop) {
    auto* l = Creer<TVnLabelPoliceLibre>(this);
    l->SetName(ANom);
    l->SetAutoSize(true);
    l->SetLeft(D(ALeft));
    l->SetTop(D(ATop));
    l->SetParent(this);
    return l;
  };
  FLabelExplication = Libelle("LabelExplication", GaucheExplication, HautExplication);
  FLabelModele = Libelle("LabelModele", GaucheModele, HautModele);
  // The font is edited in a local copy, so nothing changes on the label until SetFont hands it
  // back.
  TFont LPolice = FLabelModele->GetFont();
  LPolice.SetColor(clBlue);
  LPolice.SetStyle({fsBold, fsUnderline});
  FLabelModele->SetFont(LPolice);
  FLabelModele->OnClick = TNotifyEvent(this, &TFicheMentionsLegales::LabelModeleClick);
  // The 200 only parks the model: shown licence labels are placed right after their name, and this
  // position is not read by the layout.
  FLabelInfoModele = Libelle("LabelInfoModele", GaucheModele + 200, HautModele);
  // Starting again from this label's own font keeps the bold and underline of the name model out
  // of the licence model.
  LPolice = FLabelInfoModele->GetFont();
  LPolice.SetColor(clBlue);
  FLabelInfoModele->SetFont(LPolice);
  FLabelInfoModele->OnClick = TNotifyEvent(this, &TFicheMentionsLegales::LabelInfoModeleClick);
}

void TFicheMentionsLegales::ApresCreation()
{
  TVnSkinForm::ApresCreation();
  VnSkinFormArrondieCreate(this);
}

void TFicheMentionsLegales::AvantAffichage()
{
  TVnSkinForm::AvantAffichage();
  VnSkinFormArrondieShow(this);
}

void TFicheMentionsLegales::VnSkinFormArrondieCreate(TObject*)
{
  SetCaption(Fiche_MentionsLegales_RS_Caption.Texte());
  FBtnFermer->SetCaption(Fiche_MentionsLegales_RS_Fermer.Texte());
}

// Makes one label in the likeness of a model, without caption or position: RemplirComposants sets
// the first, PlacerLabel the second. AIndex must be the place the line is about to take in
// FLignes, because LigneDe looks it up by the tag.
TVnLabel* TFicheMentionsLegales::CreerLabelLigne(TVnLabel* AModele, int AIndex, const std::string& AAdresse)
{
  auto* l = Creer<TVnLabelPoliceLibre>(this);
  // Turned off before the font is copied and the parent set, so that the label keeps the model's
  // font rather than its parent's.
  l->SetParentFont(false);
  l->SetFont(AModele->GetFont());
  l->SetAlign(alNone);
  l->SetAlignment(AModele->GetAlignment());
  // PlacerLabel gives the measured bounds, so the label must not resize itself.
  l->SetAutoSize(false);
  l->SetAnchors({akLeft, akTop});
  l->Margins().SetLeft(0);
  l->Margins().SetRight(0);
  l->SetTag(AIndex);
  if (!AAdresse.empty()) {
    l->OnClick = AModele->OnClick;
    l->SetCursor(crHandPoint);
  } else {
    // Nothing to open: the label reads as plain text.
    TFont LPolice = l->GetFont();
    // Only colour and underline change; a name stays bold. The Glyvo-Font row shows the case: its
    // empty home address gives a black name without a handler, while its licence stays a blue
    // link.
    LPolice.SetColor(clBlack);
    TFontStyles LStyle = LPolice.GetStyle();
    LStyle.Exclure(fsUnderline);
    LPolice.SetStyle(LStyle);
    l->SetFont(LPolice);
  }
  l->SetParent(AModele->GetParent());
  return l;
}

void TFicheMentionsLegales::RemplirComposants(uint8_t AUsages, const std::string& ANomProduit)
{
  // The lines hold plain pointers, so clearing the vector alone would leave the former labels on
  // the form. On a first call there is nothing to free.
  for (TypeLigneMentionsLegales& LLigne : FLignes) {
    LLigne.LabelNom->Free();
    LLigne.LabelInfo->Free();
  }
  FLignes.clear();
  FNomProduit = ANomProduit;
  // The models are hidden, not freed: CreerLabelLigne and Disposer still read them.
  FLabelModele->SetVisible(false);
  FLabelInfoModele->SetVisible(false);
  for (const TypeComposantMentionsLegales& LComposant : FComposants) {
    // With 3 asked for, a row of usage 4 gives 4 & 3 = 0 and is skipped; with 7 it gives 4 and is
    // kept. Asking for 0 keeps no row.
    if ((LComposant.Usages & AUsages) == 0)
      continue;
    // The index counts kept lines, not table rows: with only usage 2 asked for, Glyvo-Font gets 0
    // although many rows precede it. It equals the position that push_back fills below.
    const int LIndex = static_cast<int>(FLignes.size());
    TypeLigneMentionsLegales LLigne;
    LLigne.Nom = LComposant.Nom;
    LLigne.Adresse = LComposant.Adresse;
    LLigne.Licence = LComposant.Licence;
    LLigne.AdresseLicence = LComposant.AdresseLicence;
    LLigne.LabelNom = CreerLabelLigne(FLabelModele, LIndex, LLigne.Adresse);
    LLigne.LabelNom->SetCaption(LLigne.Nom);
    LLigne.LabelInfo = CreerLabelLigne(FLabelInfoModele, LIndex, LLigne.AdresseLicence);
    LLigne.LabelInfo->SetCaption(LLigne.Licence);
    FLignes.push_back(std::move(LLigne));
  }
  // Set even when no row matched, so that showing the form does not replace an empty choice with
  // the full table.
  FRempli = true;
}

// Sizes a label to its text as measured on its own canvas, then widens the needed extents if it
// reaches further than those placed before. At 96 DPI, a label at left 16 and 120 wide asks for 16
// + 120 + 4 = 140.
void TFicheMentionsLegales::PlacerLabel(TVnLabel* ALabel, int ALeft, int ATop, const std::string& ACaption)
{
  const TSize LTaille = ALabel->Canvas().TextExtent(ACaption);
  // Matters for the explanation, which is built with automatic sizing on; line labels already have
  // it off.
  ALabel->SetAutoSize(false);
  ALabel->SetBounds(ALeft, ATop, LTaille.cx, LTaille.cy);
  ALabel->SetCaption(ACaption);
  const int LEcart = ::AdapterAuDPI(EcartLabel, GetCurrentPPI());
  FLargeurNecessaire = std::max(FLargeurNecessaire, ALeft + LTaille.cx + LEcart);
  FHauteurNecessaire = std::max(FHauteurNecessaire, ATop + LTaille.cy + LEcart);
}

// Lays out from top to bottom, then sizes the form around the result. The captions and lines must
// be final before it runs, as later changes would not be measured.
void TFicheMentionsLegales::Disposer()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  // PlacerLabel only ever raises these two, so without the reset a second layout with shorter
  // content would keep the former size.
  FLargeurNecessaire = 0;
  FHauteurNecessaire = 0;
  PlacerLabel(FLabelExplication, FLabelExplication->GetLeft(), FLabelExplication->GetTop(), FLabelExplication->GetCaption());
  int LTop = FLabelModele->GetTop();
  for (TypeLigneMentionsLegales& LLigne : FLignes) {
    PlacerLabel(LLigne.LabelNom, FLabelModele->GetLeft(), LTop, LLigne.Nom);
    // The licence follows its own name directly, so licences do not line up in a column.
    PlacerLabel(LLigne.LabelInfo, LLigne.LabelNom->BoundsRect().Right + D(EcartLabel), LTop, LLigne.Licence);
    // The name's height alone sets the step: a name at top 32 and 15 high puts the next line at 32
    // + 15 + 4 = 51 at 96 DPI.
    LTop = LLigne.LabelNom->BoundsRect().Bottom + D(EcartLabel);
  }
  // At 96 DPI the client area ends 4 + 16 + 20 = 40 pixels right of the furthest label, and 4 + 41
  // + 16 + 5 = 66 below the lowest, panel included. The last margins, 20 and 5, are not part of
  // the stored extents.
  FLargeurNecessaire += FLabelModele->GetLeft();
  FHauteurNecessaire += FPanelFermer->GetHeight() + D(EcartPanel);
  SetClientSize(FLargeurNecessaire + D(MargeDroite), FHauteurNecessaire + D(MargeBas));
  // Comes after SetClientSize because it needs the panel's final width: 500 wide gives 500 - 75 -
  // 10 = 415.
  FBtnFermer->SetLeft(FPanelFermer->ClientWidth() - FBtnFermer->GetWidth() - D(MargeBouton));
  SetResizeable(false);
  SetActiveControl(FBtnFermer);
}

void TFicheMentionsLegales::VnSkinFormArrondieShow(TObject*)
{
  // Covers a form shown without a prior RemplirComposants: it lists every usage and names no
  // product.
  if (!FRempli)
    RemplirComposants(UsageMentionsLegalesTous, "");
  // One text per count and per presence of the product's name.
  const bool LUne = FLignes.size() == 1;
  // Only a count of exactly one takes the singular; an empty list gets the plural wording, as two
  // or more do.
  std::string LExplication;
  if (!FNomProduit.empty())
    LExplication = Format(LUne ? Fiche_MentionsLegales_RS_ComposantProduit_S : Fiche_MentionsLegales_RS_ComposantsProduit_S, {FNomProduit});
  else
    LExplication = (LUne ? Fiche_MentionsLegales_RS_ComposantApplications : Fiche_MentionsLegales_RS_ComposantsApplications).Texte();
  // Set before Disposer, which measures the caption it finds on the label.
  FLabelExplication->SetCaption(LExplication);
  Disposer();
}

namespace
{
// The line of a clicked label (its tag), nil for a sender that is no label of that line.
const TypeLigneMentionsLegales* LigneDe(TObject* ASender, const std::vector<TypeLigneMentionsLegales>& ALignes)
{
  // A null sender also casts to null and so ends in the same nil result.
  auto* LLabel = dynamic_cast<TVnLabel*>(ASender);
  if (!LLabel || LLabel->GetTag() < 0 || static_cast<size_t>(LLabel->GetTag()) >= ALignes.size())
    return nullptr;
  const TypeLigneMentionsLegales& LLigne = ALignes[static_cast<size_t>(LLabel->GetTag())];
  // A tag in range is not proof enough: a model label has the same handler and may carry the tag
  // of an existing line, so the pointer must match too. The result points into FLignes and is
  // valid only until the lines are next rebuilt.
  return LLigne.LabelNom == LLabel || LLigne.LabelInfo == LLabel ? &LLigne : nullptr;
}
}  // namespace

// One handler serves all the name labels, which copied it from the model. Labels without an
// address never receive it, but the method is public and can be called with one, hence the check
// for an empty address.
void TFicheMentionsLegales::LabelModeleClick(TObject* ASender)
{
  const TypeLigneMentionsLegales* LLigne = LigneDe(ASender, FLignes);
  if (LLigne && !LLigne->Adresse.empty())
    OuvrirAdresse(LLigne->Adresse);
}

void TFicheMentionsLegales::LabelInfoModeleClick(TObject* ASender)
{
  const TypeLigneMentionsLegales* LLigne = LigneDe(ASender, FLignes);
  if (LLigne && !LLigne->AdresseLicence.empty())
    OuvrirAdresse(LLigne->AdresseLicence);
}

void TFicheMentionsLegales::OuvrirAdresse(const std::string& AAdresse)
{
  // The addresses are the table's own: the desktop's handler opens them, a failure is no error
  // of the dialog's.
  (void)LancerViaShell(AAdresse, {}, "", "open", false, SW_SHOWNORMAL, false);
}

void AfficherMentionsLegales(uint8_t AUsages, const std::string& ANomProduit)
{
  // The form has no owner component, so this local holder alone frees it when the function
  // returns.
  TObjetPossede<TFicheMentionsLegales> LFiche = CreerPossede<TFicheMentionsLegales>(nullptr);
  // Must precede ShowModal, or the show step would fill the list with every usage and no product
  // name.
  LFiche->RemplirComposants(AUsages, ANomProduit);
  LFiche->ShowModal();
}
