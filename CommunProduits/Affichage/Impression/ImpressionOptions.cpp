/*
 * Holds the settings of the report engine as objects that convert their lengths, save themselves
 * to a property tree and copy themselves to one another. Reading goes through Lire and its
 * variants, which touch a field only when its key is present, and the derived target classes call
 * their parent first so that the shared keys are handled at each level. Lengths keep the unit they
 * were given in and are converted on demand: margins through the current or a temporary printer
 * converter, image sizes through a screen converter. Copying between targets checks the class of
 * the source before any field changes. The PDF password is clear in memory and takes its protected
 * form only on its way to the tree.
 */
#include "CommunProduits/Affichage/Impression/ImpressionOptions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "CommunProduits/Affichage/Impression/Utilitaire_GestionImprimante.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/TraceSimple.h"
#include "CommunProduits/Securite/ProtectionUtilisateur.h"
#include "Plateforme/Dessin/Arrondi.h"
#include "Plateforme/Systeme/Base64.h"

namespace
{
// 1 / 2.54: dividing inches by it gives centimetres, multiplying centimetres by it gives inches.
constexpr double PoucesParCentimetre = 0.3937007874015748;
// The mark of a password stored protected for the current user.
constexpr std::string_view PrefixeMotDePasseProtege = "protege-utilisateur:";
constexpr const char* NomTraceImpression = "Impression";

// The current converter, else one on the current printer for the time of the call.
class TConvertisseurAMain
{
public:
  // The choice is made once, here. When a current converter exists, operator-> fetches it again at
  // each use, so it must stay in place while this object lives.
  TConvertisseurAMain()
  {
    if (!ConvertisseurCourant())
      FPropre = std::make_unique<TConvertisseurUnitesImp>(ghcImprimante);
  }
  const TConvertisseurUnitesImp* operator->() const { return FPropre ? FPropre.get() : ConvertisseurCourant(); }

private:
  // Null when the current converter serves; otherwise owned here and released with this object, at
  // the end of the caller's block or expression.
  std::unique_ptr<TConvertisseurUnitesImp> FPropre;
};

// Only the screen's resolution is used: a converter that does not ask the printer.
TConvertisseurUnitesImp ConvertisseurEcran() { return TConvertisseurUnitesImp(ghcEcran); }

// Present keys only: the field keeps its value without one; a value of another type raises the
// tree's type mismatch.
template <typename T>
bool Lire(const TProprietes& AProprietes, const std::string& ACle, T& AValeur)
{
  TypeValeurProp LValeur;
  if (!AProprietes.Get(ACle, LValeur))
    return false;
  // The conversion comes before the assignment, so a type mismatch raised here leaves the field
  // unchanged.
  AValeur = static_cast<T>(LValeur);
  return true;
}

// An enumeration stored as its ordinal: a number outside its values leaves the field as it is.
template <typename E>
void LireEnum(const TProprietes& AProprietes, const std::string& ACle, E& AValeur)
{
  int32_t LOrdinal = 0;
  // The range is tested on the integer, before the cast, so that no value without an enumerator
  // reaches the field.
  if (Lire(AProprietes, ACle, LOrdinal) && LOrdinal >= TBornesEnumeration<E>::Min && LOrdinal <= TBornesEnumeration<E>::Max)
    AValeur = static_cast<E>(LOrdinal);
}

// Joins node and name with a dot: "Police" and "Nom" give "Police.Nom". An empty node gives "Nom"
// alone, a key at the root.
std::string Cle(const std::string& ANoeud, const char* ANom) { return ANoeud.empty() ? std::string(ANom) : ANoeud + "." + ANom; }

// Splits on CR, LF or CR LF. Empty lines inside the text are kept, but a final line break adds
// none: "A\r\n\r\nB\r\n" gives "A", "" and "B". An empty text gives no line at all.
std::vector<std::string> Lignes(const std::string& ATexte)
{
  std::vector<std::string> LLignes;
  size_t LDebut = 0;
  while (LDebut < ATexte.size()) {
    size_t LFin = ATexte.find_first_of("\r\n", LDebut);
    if (LFin == std::string::npos) {
      LLignes.push_back(ATexte.substr(LDebut));
      break;
    }
    LLignes.push_back(ATexte.substr(LDebut, LFin - LDebut));
    // CR LF counts as one break; taken as two, it would add an empty line after each line. On the
    // last character compare sees just that one, so the step is 1 and the loop ends.
    LDebut = LFin + (ATexte.compare(LFin, 2, "\r\n") == 0 ? 2 : 1);
  }
  return LLignes;
}

struct TFormatPapier
{
  int Largeur, Hauteur;  // millimetres
};
// Portrait sides. The default serves A4; the callers deal with impPersonnalise before coming here,
// since its size lies in the object and not in this table.
TFormatPapier Format(TypeFormatDocument AFormat)
{
  switch (AFormat) {
    case impA5: return {148, 210};
    case impA3: return {297, 420};
    default: return {210, 297};
  }
}
}  // namespace

// Fonts ------------------------------------------------------------------------------------------

int TPoliceImpression::TailleSouhaiteeEnPixels(int ADelta) const { return TConvertisseurAMain()->PicasEnPixelsY(TailleSouhaitee + ADelta); }

// The temporary converter lives until the end of the full expression, long enough for the call
// made through it.
int TPoliceImpression::TailleMinEnPixels() const { return TConvertisseurAMain()->PicasEnPixelsY(TailleMin); }

// The node prefix lets several fonts share one tree: "Police" and "RenduTitre.Police" each get
// their own three keys.
void TPoliceImpression::LireProps(const TProprietes& AProprietes, const std::string& ANoeud)
{
  Lire(AProprietes, Cle(ANoeud, "TailleSouhaitee"), TailleSouhaitee);
  Lire(AProprietes, Cle(ANoeud, "TailleMin"), TailleMin);
  Lire(AProprietes, Cle(ANoeud, "Nom"), Nom);
}

void TPoliceImpression::EcrireProps(TProprietes& AProprietes, const std::string& ANoeud) const
{
  AProprietes.Affecter(Cle(ANoeud, "TailleSouhaitee"), TailleSouhaitee);
  AProprietes.Affecter(Cle(ANoeud, "TailleMin"), TailleMin);
  AProprietes.Affecter(Cle(ANoeud, "Nom"), Nom);
}

// Margins ----------------------------------------------------------------------------------------

int TMargesBase::ValeurEnPixels(int ASlot) const
{
  // Valeur indexes with at(): a slot outside 0 to 3 raises std::out_of_range.
  const double v = Valeur(ASlot);
  // The axis matters because a printer's horizontal and vertical resolutions can differ.
  const bool LVertical = ASlot % 2 == 1;
  switch (FUnite) {
    case impCentimetre: {
      TConvertisseurAMain c;
      return LVertical ? c->CentimetresEnPixelsY(v) : c->CentimetresEnPixelsX(v);
    }
    // Rounds to the nearest pixel, halves upwards, for negative values too: 12.5 gives 13 and
    // -12.5 gives -12.
    case impPixel: return static_cast<int>(std::floor(v + 0.5));
    case impInch: {
      TConvertisseurAMain c;
      return LVertical ? c->InchesEnPixelsY(v) : c->InchesEnPixelsX(v);
    }
  }
  return 0;
}

// One unit serves all four slots, so setting a single slot in pixels means converting the whole
// object. After the first call the object is in pixels and later calls just store the value.
void TMargesBase::FixerValeurEnPixels(int ASlot, int AValeur)
{
  if (FUnite != impPixel) {
    std::array<double, 4> LPixels;
    for (int i = 0; i < 4; ++i)
      LPixels[static_cast<size_t>(i)] = ValeurEnPixels(i);
    // The values and the unit change only once all four conversions are done: ValeurEnPixels reads
    // FUnite, and an exception on the way leaves the object as it was.
    FVals = LPixels;
    FUnite = impPixel;
  }
  SetValeur(ASlot, AValeur);
}

double TMargesBase::ValeurEnCentimetres(int ASlot) const
{
  const double v = Valeur(ASlot);
  switch (FUnite) {
    case impCentimetre: return v;
    // 1 inch gives 1 / 0.3937... = 2.54 cm.
    case impInch: return v / PoucesParCentimetre;
    case impPixel: {
      TConvertisseurAMain c;
      const int p = static_cast<int>(std::floor(v + 0.5));
      // The converter answers in tenths of a millimetre, 100 to the centimetre: 254 gives 2.54.
      return (ASlot % 2 == 1 ? c->PixelsEn10eMillimetresY(p) : c->PixelsEn10eMillimetresX(p)) / 100.0;
    }
  }
  return 0;
}

// ADim is any length expressed in the unit of these margins, not necessarily one of the slots; the
// caller names its axis. For example, 2.54 in centimetres and 1 in inches both give 25.4 mm.
TypeMillimetres Impression::TMarges::EnMillimetres(double ADim, bool AEstHorizontale) const
{
  switch (FUnite) {
    case impCentimetre: return ADim * 10;
    case impPixel: {
      TConvertisseurAMain c;
      const int p = Round(ADim);
      // Printer pixels become screen pixels first, then millimetres, so the result depends on both
      // resolutions and on the rounding between them.
      return AEstHorizontale ? c->PixelsEcranXEnMillimetres(c->PixelsEnPixelsEcranX(p))
                             : c->PixelsEcranYEnMillimetres(c->PixelsEnPixelsEcranY(p));
    }
    case impInch: return ADim / PoucesParCentimetre * 10;
  }
  return 0;
}

// Image documents --------------------------------------------------------------------------------

void TRenduImage::SetTailleDocumentPersonnaliseX(int AValeur)
{
  // AValeur is in screen pixels while the limits are in millimetres, so the limits are converted
  // before the comparison. At 96 dots per inch, 10 to 700 mm is about 38 to 2646 pixels; the same
  // value can be clamped differently on a screen of another resolution.
  TConvertisseurUnitesImp c = ConvertisseurEcran();
  FTailleDocumentPersonnalise.cx =
    std::clamp(AValeur, c.MillimetresEnPixelsEcranX(FTailleMinDocPersoMM), c.MillimetresEnPixelsEcranX(FTailleMaxDocPersoMM));
}

void TRenduImage::SetTailleDocumentPersonnaliseY(int AValeur)
{
  TConvertisseurUnitesImp c = ConvertisseurEcran();
  FTailleDocumentPersonnalise.cy =
    std::clamp(AValeur, c.MillimetresEnPixelsEcranY(FTailleMinDocPersoMM), c.MillimetresEnPixelsEcranY(FTailleMaxDocPersoMM));
}

TSize TRenduImage::TailleDocumentPixel() const
{
  // The custom size is already held in screen pixels; only the paper formats need a conversion.
  if (FFormatDocument == impPersonnalise)
    return FTailleDocumentPersonnalise;
  TConvertisseurUnitesImp c = ConvertisseurEcran();
  TFormatPapier f = Format(FFormatDocument);
  return {c.MillimetresEnPixelsEcranX(f.Largeur), c.MillimetresEnPixelsEcranY(f.Hauteur)};
}

// Despite the name, the result is in tenths of a millimetre, for paper formats and custom sizes
// alike: A4 gives 2100 by 2970.
TSize TRenduImage::TailleDocumentMM() const
{
  if (FFormatDocument == impPersonnalise)
    return TailleDocumentPersonnaliseMM();
  TFormatPapier f = Format(FFormatDocument);
  return {Round(f.Largeur * 10.0), Round(f.Hauteur * 10.0)};
}

// Converts the pixels back at the screen's resolution, then multiplies by 10 before rounding to
// keep the tenth: 1024 pixels at 96 dots per inch are 270.93 mm, hence 2709.
TSize TRenduImage::TailleDocumentPersonnaliseMM() const
{
  TConvertisseurUnitesImp c = ConvertisseurEcran();
  return {Round(c.PixelsEcranXEnMillimetres(FTailleDocumentPersonnalise.cx) * 10),
          Round(c.PixelsEcranYEnMillimetres(FTailleDocumentPersonnalise.cy) * 10)};
}

void TRenduImage::Assign(const TRenduImage& ASource)
{
  FFormatDocument = ASource.FFormatDocument;
  FTailleDocumentPersonnalise = ASource.FTailleDocumentPersonnalise;
  FUniteDocumentPersonnalise = ASource.FUniteDocumentPersonnalise;
}

// A printable's options --------------------------------------------------------------------------

TOptionsImprimable::TOptionsImprimable() : Titre(ImpressionOptions_RS_TitreNonPrecise)
{
  RenduTitre.Alignement = taCenter;
  RenduTitre.StylePolice = TFontStyles{fsBold};
  RenduTitre.Police = TPoliceImpression("Arial", 12, 5);
  // In centimetres, the default unit of the margins: 1 mm, held in the vertical slot.
  RenduTitre.MargeTitre = TMargeVerticale(0.1);
  RenduTitre.MargeSousTitre = TMargeVerticale(0.1);
}

// Fields are set one by one as their keys are read. A key of a wrong type raises on the spot, and
// the fields read before it keep their new values.
void TOptionsImprimable::LireProps(const TProprietes& AProprietes)
{
  LireEnum(AProprietes, "GestionRenvois", GestionRenvois);
  Police.LireProps(AProprietes, "Police");
  Lire(AProprietes, "EstRenvoisParBloc", EstRenvoisParBloc);
  RenduTitre.Police.LireProps(AProprietes, "RenduTitre.Police");
  PoliceCommentaire.LireProps(AProprietes, "PoliceCommentaire");
  Lire(AProprietes, "Entete.IdentModeleEnteteEtablissement", IdentModeleEnteteEtab);
  // Earlier versions stored this one with other types: only an unsigned number is taken.
  TypeValeurProp LPied;
  // Goes through Get and tests the type itself, because Lire would raise on the older types. Any
  // other type leaves the field as it is.
  if (AProprietes.Get("Pied.IdentModelePied", LPied) && LPied.TypeProp == tvCardinal)
    IdentModelePied = LPied.VCardinal;
}

void TOptionsImprimable::EcrireProps(TProprietes& AProprietes) const
{
  // Enumerations are stored by ordinal: reordering the enumerators or inserting one before the end
  // changes the meaning of settings already saved.
  AProprietes.Affecter("GestionRenvois", static_cast<int32_t>(GestionRenvois));
  Police.EcrireProps(AProprietes, "Police");
  AProprietes.Affecter("EstRenvoisParBloc", EstRenvoisParBloc);
  RenduTitre.Police.EcrireProps(AProprietes, "RenduTitre.Police");
  PoliceCommentaire.EcrireProps(AProprietes, "PoliceCommentaire");
  AProprietes.Affecter("Entete.IdentModeleEnteteEtablissement", IdentModeleEnteteEtab);
  AProprietes.Affecter("Pied.IdentModelePied", IdentModelePied);
}

// A report's options -----------------------------------------------------------------------------

namespace
{
// The stored margins are centimetres, whatever unit the object holds them in.
const std::pair<const char*, int> ClesMarges[] = {
  {"Page.Marges.Haut", 1}, {"Page.Marges.Bas", 3}, {"Page.Marges.Gauche", 0}, {"Page.Marges.Droite", 2}};

// Sets one slot from a length in centimetres. Without the key, neither the value nor the unit of
// the margins changes.
void LireMarge(const TProprietes& AProprietes, const char* ACle, int ASlot, Impression::TMarges& AMarges)
{
  double LCentimetres = 0;
  if (!Lire(AProprietes, ACle, LCentimetres))
    return;
  if (AMarges.GetUnite() != impCentimetre) {
    // The other slots are converted first so that they keep their length. The unit is switched
    // after the loop, since ValeurEnCentimetres still needs the old one to read each slot.
    for (int i = 0; i < 4; ++i)
      AMarges.SetValeur(i, AMarges.ValeurEnCentimetres(i));
    AMarges.SetUnite(impCentimetre);
  }
  AMarges.SetValeur(ASlot, LCentimetres);
}

void LireZoom(const TProprietes& AProprietes, const char* ACle, TPrinterOrientation AOrientation, TOptionsRapport& AOptions)
{
  int32_t LZoom = 0;
  // The range is tested before narrowing to the 8 bits of TypeZoom: 300 would otherwise become 44
  // and pass for a valid zoom.
  if (Lire(AProprietes, ACle, LZoom) && LZoom >= ZoomMin && LZoom <= ZoomMax)
    AOptions.SetZoomApercu(AOrientation, static_cast<TypeZoom>(LZoom));
}
}  // namespace

void TOptionsRapport::LireProps(const TProprietes& AProprietes)
{
  int32_t LOrientation = 0;
  // An orientation other than these two values is ignored and the current one stays.
  if (Lire(AProprietes, "Orientation", LOrientation) && (LOrientation == poPortrait || LOrientation == poLandscape))
    Orientation = static_cast<TPrinterOrientation>(LOrientation);
  Lire(AProprietes, "Page.Entete.NomBase", AvecBase);
  Lire(AProprietes, "Page.Entete.Photo", AvecPhoto);
  Lire(AProprietes, "Page.Entete.NomEtablissement", AvecNomEtab);
  Lire(AProprietes, "Page.Entete.NumPage", AvecPage);
  Lire(AProprietes, "Page.Entete.Date", AvecDate);
  // The first margin found turns MargesPage to centimetres; those without a key keep their length
  // in the new unit.
  for (const auto& [LCle, LSlot] : ClesMarges)
    LireMarge(AProprietes, LCle, LSlot, MargesPage);
  std::string LPied;
  // Read into a local text so that a missing key keeps the current footer, while a key holding an
  // empty text clears it.
  if (Lire(AProprietes, "Page.Pied", LPied))
    Pied = Lignes(LPied);
  Lire(AProprietes, "Page.AvecPied", AvecPied);
  PolicePied.LireProps(AProprietes, "PolicePied");
  LireZoom(AProprietes, "ZoomApercu.Portrait", poPortrait, *this);
  LireZoom(AProprietes, "ZoomApercu.Paysage", poLandscape, *this);
}

void TOptionsRapport::EcrireProps(TProprietes& AProprietes) const
{
  AProprietes.Affecter("Orientation", static_cast<int32_t>(Orientation));
  AProprietes.Affecter("Page.AvecPied", AvecPied);
  std::string LPied;
  // Each line ends with CR LF, the last one included. Lignes adds nothing for that final break, so
  // "A" and "B" are written as "A\r\nB\r\n" and read back as two lines.
  for (const std::string& l : Pied)
    LPied += l + "\r\n";
  AProprietes.Affecter("Page.Pied", LPied);
  AProprietes.Affecter("Page.Entete.NomBase", AvecBase);
  AProprietes.Affecter("Page.Entete.Photo", AvecPhoto);
  AProprietes.Affecter("Page.Entete.NomEtablissement", AvecNomEtab);
  AProprietes.Affecter("Page.Entete.NumPage", AvecPage);
  AProprietes.Affecter("Page.Entete.Date", AvecDate);
  // Converts on the fly: the object keeps its own unit, and the tree gets centimetres, as
  // LireMarge expects.
  for (const auto& [LCle, LSlot] : ClesMarges)
    AProprietes.Affecter(LCle, MargesPage.ValeurEnCentimetres(LSlot));
  PolicePied.EcrireProps(AProprietes, "PolicePied");
  AProprietes.Affecter("ZoomApercu.Portrait", static_cast<int32_t>(GetZoomApercu(poPortrait)));
  AProprietes.Affecter("ZoomApercu.Paysage", static_cast<int32_t>(GetZoomApercu(poLandscape)));
}

// The date or the page number is enough by itself, whereas the two names count only with some text
// to show: AvecBase with a blank NomBase gives no header. The photo plays no part in the answer.
bool TOptionsRapport::EnTetePagePresente() const
{
  return AvecDate || AvecPage || (AvecBase && !Trim(NomBase).empty()) || (AvecNomEtab && !Trim(EnteteGauche).empty());
}

std::string TOptionsRapport::NomDuJobPourNomFichier() const { return NettoyerNomFichier(NomDuJob); }

// Targets' options -------------------------------------------------------------------------------

namespace
{
// Gives the source as a T, or raises. The Assign overrides call it before writing any field, which
// is what keeps the receiver untouched when the class does not match.
template <typename T>
const T& Source(const TOptionsCible& ASource)
{
  const T* LSource = dynamic_cast<const T*>(&ASource);
  if (!LSource)
    throw EInvalidCast(Systeme_RS_TranstypageIncorrect);
  return *LSource;
}
}  // namespace

void TOptionsCible::LireProps(const TProprietes& AProprietes) { Lire(AProprietes, "UnDocumentParRessource", FUnDocumentParRessource); }

void TOptionsCible::EcrireProps(TProprietes& AProprietes) const { AProprietes.Affecter("UnDocumentParRessource", FUnDocumentParRessource); }

// The page limits are not copied: the receiver keeps its own.
void TOptionsCible::Assign(const TOptionsCible& ASource)
{
  MargesNonImprimable.Assign(ASource.MargesNonImprimable);
  FUnDocumentParRessource = ASource.FUnDocumentParRessource;
  DeclencherAlerteCible = ASource.DeclencherAlerteCible;
  LimiteAlerteCible = ASource.LimiteAlerteCible;
}

// The flag is looked at only at the time of the call, so it must be set before the limits. Turning
// it on later does not erase a limit already stored.
void TOptionsCible::SetLimiteNumeroPremierePage(int32_t AValeur)
{
  if (!FUnDocumentParRessource)
    FLimiteNumeroPremierePage = AValeur;
}

void TOptionsCible::SetLimiteNumeroDernierePage(int32_t AValeur)
{
  if (!FUnDocumentParRessource)
    FLimiteNumeroDernierePage = AValeur;
}

// Building the object queries the printer when there is a default one, so the margins are filled
// from the start.
TOptionsCibleImprimante::TOptionsCibleImprimante() { CalculerMargesNonImprimable(); }

void TOptionsCibleImprimante::LireProps(const TProprietes& AProprietes)
{
  TOptionsCible::LireProps(AProprietes);
  Lire(AProprietes, "CopiesTriees", CopiesTriees);
  int32_t LFormat = 0;
  // The range is tested before narrowing to 16 bits: 65545 would otherwise be stored as 9, another
  // paper code.
  if (Lire(AProprietes, "FormatPapier", LFormat) && LFormat >= INT16_MIN && LFormat <= INT16_MAX)
    FormatPapier = static_cast<int16_t>(LFormat);
  Lire(AProprietes, "NoirEtBlanc", NoirEtBlanc);
  Lire(AProprietes, "LisibiliteNoirEtBlanc", LisibiliteNoirEtBlanc);
}

void TOptionsCibleImprimante::EcrireProps(TProprietes& AProprietes) const
{
  TOptionsCible::EcrireProps(AProprietes);
  AProprietes.Affecter("CopiesTriees", CopiesTriees);
  AProprietes.Affecter("FormatPapier", static_cast<int32_t>(FormatPapier));
  AProprietes.Affecter("NoirEtBlanc", NoirEtBlanc);
  AProprietes.Affecter("LisibiliteNoirEtBlanc", LisibiliteNoirEtBlanc);
}

void TOptionsCibleImprimante::Assign(const TOptionsCible& ASource)
{
  const auto& LSource = Source<TOptionsCibleImprimante>(ASource);
  // Brings over the non-printable margins of the source, so the printer is not asked again.
  TOptionsCible::Assign(ASource);
  FormatPapierDisponible = LSource.FormatPapierDisponible;
  NbCopies = LSource.NbCopies;
  FormatPapier = LSource.FormatPapier;
  CopiesTriees = LSource.CopiesTriees;
  Qualite = LSource.Qualite;
  NoirEtBlanc = LSource.NoirEtBlanc;
}

void TOptionsCibleImprimante::CalculerMargesNonImprimable()
{
  // Set before the values: SetUnite changes only the unit, without converting what the slots hold.
  MargesNonImprimable.SetUnite(impCentimetre);
  double LGauche = 0, LHaut = 0;
  if (TUtilitaireGestionImprimante::ImprimanteParDefautExiste()) {
    try {
      TConvertisseurUnitesImp c(ghcImprimante);
      TPoint LDecalage = Printer().DecalagePhysique();
      // Any fraction of a tenth of a millimetre is rounded up so that the margin is not
      // underestimated, then 100 tenths make a centimetre: 42.3 gives 43, hence 0.43.
      LGauche = std::ceil(c.PixelsEn10eMillimetresX(LDecalage.X)) / 100;
      LHaut = std::ceil(c.PixelsEn10eMillimetresY(LDecalage.Y)) / 100;
    } catch (const Exception&) {
      // A printer that cannot be read prints, as far as is known, to its edges.
      LGauche = LHaut = 0;
    }
  }
  MargesNonImprimable.SetValeur(0, LGauche);
  MargesNonImprimable.SetValeur(1, LHaut);
  // Only the offset of the top left corner is read; the right and bottom margins repeat the left
  // and top ones.
  MargesNonImprimable.SetValeur(2, LGauche);
  MargesNonImprimable.SetValeur(3, LHaut);
}

namespace
{
// Starts from the values in place and passes the result through the setters. A missing key or an
// ordinal out of range therefore writes back the current value, and the sizes read are clamped to
// the limits of the custom size.
void LireRenduImage(const TProprietes& AProprietes, const std::string& ANoeud, TRenduImage& ARendu)
{
  TypeFormatDocument LFormat = ARendu.GetFormatDocument();
  LireEnum(AProprietes, Cle(ANoeud, "FormatDocument"), LFormat);
  ARendu.SetFormatDocument(LFormat);
  int32_t LTaille = 0;
  if (Lire(AProprietes, Cle(ANoeud, "TailleDocumentPersonnaliseX"), LTaille))
    ARendu.SetTailleDocumentPersonnaliseX(LTaille);
  if (Lire(AProprietes, Cle(ANoeud, "TailleDocumentPersonnaliseY"), LTaille))
    ARendu.SetTailleDocumentPersonnaliseY(LTaille);
  TypeUniteImageImp LUnite = ARendu.GetUniteDocumentPersonnalise();
  LireEnum(AProprietes, Cle(ANoeud, "UniteDocumentPersonnalise"), LUnite);
  ARendu.SetUniteDocumentPersonnalise(LUnite);
}
}  // namespace

void TOptionsCibleImage::LireProps(const TProprietes& AProprietes)
{
  TOptionsCible::LireProps(AProprietes);
  // Earlier versions kept the image keys in a sub-tree of their own.
  LireRenduImage(AProprietes, AProprietes.ProprieteExiste("ImageHTML") ? "ImageHTML" : "", RenduImage);
}

// The image keys are written at the root, where LireRenduImage looks for them when given an empty
// node.
void TOptionsCibleImage::EcrireProps(TProprietes& AProprietes) const
{
  TOptionsCible::EcrireProps(AProprietes);
  AProprietes.Affecter("FormatDocument", static_cast<int32_t>(RenduImage.GetFormatDocument()));
  AProprietes.Affecter("TailleDocumentPersonnaliseX", static_cast<int32_t>(RenduImage.TailleDocumentPersonnaliseX()));
  AProprietes.Affecter("TailleDocumentPersonnaliseY", static_cast<int32_t>(RenduImage.TailleDocumentPersonnaliseY()));
  AProprietes.Affecter("UniteDocumentPersonnalise", static_cast<int32_t>(RenduImage.GetUniteDocumentPersonnalise()));
}

// Source is called just for its class check. A derived class that wants the image rendering copied
// has to do it itself, as TOptionsCiblePDF does.
void TOptionsCibleImage::Assign(const TOptionsCible& ASource)
{
  (void)Source<TOptionsCibleImage>(ASource);
  TOptionsCible::Assign(ASource);
}

void TOptionsCibleAvecProtectionPDF::LireProps(const TProprietes& AProprietes)
{
  TOptionsCibleImage::LireProps(AProprietes);
  Lire(AProprietes, "PDFModifiable", PDFModifiable);
  Lire(AProprietes, "PDFImprimable", PDFImprimable);
  std::string LMotDePasse;
  // The stored text goes through a local, so the field only receives the clear password, or an
  // empty one when it cannot be deciphered.
  if (Lire(AProprietes, "PDFMdP", LMotDePasse))
    PDFMotDePasse = LireMotDePassePDF(LMotDePasse);
  Lire(AProprietes, "PDFProtegeParMdp", PDFProtegeParMdp);
  Lire(AProprietes, "InclurePolices", InclurePolices);
}

void TOptionsCibleAvecProtectionPDF::EcrireProps(TProprietes& AProprietes) const
{
  TOptionsCibleImage::EcrireProps(AProprietes);
  AProprietes.Affecter("PDFModifiable", PDFModifiable);
  AProprietes.Affecter("PDFImprimable", PDFImprimable);
  AProprietes.Affecter("PDFProtegeParMdp", PDFProtegeParMdp);
  // The counterpart of LireMotDePassePDF: the protected form goes to the tree and the field itself
  // stays clear.
  AProprietes.Affecter("PDFMdP", ProtegerMotDePassePDF(PDFMotDePasse));
  AProprietes.Affecter("InclurePolices", InclurePolices);
}

void TOptionsCibleAvecProtectionPDF::Assign(const TOptionsCible& ASource)
{
  const auto& LSource = Source<TOptionsCibleAvecProtectionPDF>(ASource);
  TOptionsCibleImage::Assign(ASource);
  PDFModifiable = LSource.PDFModifiable;
  PDFImprimable = LSource.PDFImprimable;
  PDFProtegeParMdp = LSource.PDFProtegeParMdp;
  AutorisePDFImprimable = LSource.AutorisePDFImprimable;
  PDFMotDePasse = LSource.PDFMotDePasse;
  InclurePolices = LSource.InclurePolices;
}

// Runs after the constructor of TOptionsCibleImage, whose custom format it replaces with A4.
TOptionsCiblePDF::TOptionsCiblePDF()
{
  RenduImage.SetFormatDocument(impA4);
  RenduImage.SetUniteDocumentPersonnalise(imgMillimetre);
}

void TOptionsCiblePDF::LireProps(const TProprietes& AProprietes)
{
  TOptionsCibleAvecProtectionPDF::LireProps(AProprietes);
  Lire(AProprietes, "OuvertureDossier", OuvertureDossier);
}

void TOptionsCiblePDF::EcrireProps(TProprietes& AProprietes) const
{
  TOptionsCibleAvecProtectionPDF::EcrireProps(AProprietes);
  AProprietes.Affecter("OuvertureDossier", OuvertureDossier);
}

void TOptionsCiblePDF::Assign(const TOptionsCible& ASource)
{
  const auto& LSource = Source<TOptionsCiblePDF>(ASource);
  TOptionsCibleAvecProtectionPDF::Assign(ASource);
  // Needed here because TOptionsCibleImage::Assign leaves the image rendering out.
  RenduImage.Assign(LSource.RenduImage);
  Repertoire = LSource.Repertoire;
  SetUnDocumentParRessource(LSource.GetUnDocumentParRessource());
  OuvertureDossier = LSource.OuvertureDossier;
  ConfirmationRepertoire = LSource.ConfirmationRepertoire;
}

// The check is stricter than the parent's, which accepts any image target: a TOptionsCiblePDF is
// refused here. The image rendering of the receiver stays.
void TOptionsCibleMaileva::Assign(const TOptionsCible& ASource)
{
  (void)Source<TOptionsCibleMaileva>(ASource);
  TOptionsCibleImage::Assign(ASource);
}

// The stored PDF password ------------------------------------------------------------------------

std::string ProtegerMotDePassePDF(const std::string& AMotDePasse)
{
  // No password is stored as an empty text without the mark, which LireMotDePassePDF returns
  // unchanged.
  if (AMotDePasse.empty())
    return {};
  std::vector<uint8_t> LProtege = ProtegerPourUtilisateur(AMotDePasse);
  // The protected bytes are binary; Base64 turns them into text that can be stored, and the mark
  // tells the reader to decode it.
  return std::string(PrefixeMotDePasseProtege) + Base64DepuisOctets(LProtege.data(), LProtege.size());
}

std::string LireMotDePassePDF(const std::string& AStocke)
{
  // rfind from position 0 tests only the start of the text, without searching further.
  if (AStocke.rfind(PrefixeMotDePasseProtege, 0) != 0)
    return AStocke;
  // Optional, so that a failure stays distinct from a password that deciphers to an empty text.
  std::optional<std::string> LClair;
  try {
    // Three failures lead to the same place: text that is not valid Base64 and a deciphering
    // without result leave LClair empty, and an exception resets it.
    if (std::optional<std::vector<uint8_t>> LOctets = LireBase64(std::string_view(AStocke).substr(PrefixeMotDePasseProtege.size())))
      LClair = DeprotegerPourUtilisateur(*LOctets);
  } catch (const Exception&) {
    LClair.reset();
  }
  if (!LClair) {
    // An unreadable password is traced and dropped rather than raised, so the reading of the other
    // settings goes on.
    TTraceSimple::Tracer(NomTraceImpression, ImpressionOptions_RS_MotDePasseIllisible, 1);
    return {};
  }
  return *LClair;
}
