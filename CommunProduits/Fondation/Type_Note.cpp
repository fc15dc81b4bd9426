/*
 * Tells ordinary grades from special ones, writes both as text and orders them. A special grade is
 * a NaN, which == can't recognise, so the code compares bit patterns through Motif and uses
 * EstNoteNombre as the gate before arithmetic or number formatting. The text methods deal with the
 * patterns first, then give an empty text for what is still not finite, and pass real numbers to
 * FormaterNote. NoteToStr is the common base of the scale and bonus texts.
 */
#include "CommunProduits/Fondation/Type_Note.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CommunProduits/Fondation/BaseComparer.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"

namespace
{
// The text of an undefined grade or coefficient, whatever the locale.
constexpr const char* TexteNoteIndefinie = "xx,xx";

// A NaN is unequal even to itself, so special grades can be told apart only by their bits.
uint64_t Motif(double AValeur) { return std::bit_cast<uint64_t>(AValeur); }

std::string ModeleNombre(int32_t ANbDecimales, bool ADecimalesVisibles, bool AAvecZero)
{
  std::string LModele = AAvecZero ? "00." : "0.";
  // "0" forces a decimal and "#" drops it when it is a trailing zero: with 2 decimals, 5.5 is
  // written with the model "0.00" or "0.##", and AAvecZero pads the whole part to two digits. The
  // clamp keeps a negative count from becoming a huge size_t.
  LModele.append(static_cast<size_t>(std::clamp(ANbDecimales, 0, 15)), ADecimalesVisibles ? '0' : '#');
  return LModele;
}

std::string FormaterNote(double AValeur, int32_t ANbDecimales, bool ADecimalesVisibles, bool AAvecZero)
{
  return FormatFloat(ModeleNombre(ANbDecimales, ADecimalesVisibles, AAvecZero), AValeur);
}
}  // namespace

bool EstNoteNombre(TypeNote ANote) { return std::isfinite(ANote); }

bool EstNoteIdentique(TypeNote A, TypeNote B)
{
  if (EstNoteNombre(A) && EstNoteNombre(B))
    return A == B;
  return Motif(A) == Motif(B);
}

double ValeurDeComparaison(TypeNote ANote)
{
  const uint64_t LMotif = Motif(ANote);
  // The patterns of these two are NaNs; a real zero lets them take part in numeric comparisons.
  if (LMotif == MotifNoteZeroAbsent || LMotif == MotifNoteZeroNonRendu)
    return -0.0;
  if (LMotif == MotifNoteFelicitations)
    return std::numeric_limits<double>::infinity();
  return ANote;
}

// Special grades skip the product, so their exact pattern doesn't depend on how NaN arithmetic
// carries it.
TypeNote NoteMultipliee(TypeNote ANote, double AFacteur) { return EstNoteNombre(ANote) ? ANote * AFacteur : ANote; }

// ADefaut answers as soon as one side is special. Congratulations are no exception: they are above
// a number in TCompareTypeNote, not here.
bool EstNoteSuperieure(TypeNote A, TypeNote B, bool ADefaut) { return EstNoteNombre(A) && EstNoteNombre(B) ? A > B : ADefaut; }

std::string TUtilitaireNoteString::NoteToStr(TypeNote ANote, bool AAvecZero, int32_t ANbDecimalesASaisir, TypeNote ABaremeGeneral,
                                             bool AAvecFelicitations, bool AAuFormatIDNB, bool AAfficherDecimale, bool AAuFormatSIDI)
{
  // AAuFormatIDNB wins over AAuFormatSIDI, and its codes merge grades: unfit reads "DI" like
  // exempt, not handed in reads "NN" like not graded. Such a text can't be turned back into the
  // exact grade.
  switch (Motif(ANote)) {
    case MotifNoteAbsent: return (AAuFormatIDNB ? Type_Note_RS_ChaineAbsentIDNB : Type_Note_RS_ChaineAbsent).Texte();
    case MotifNoteDispense: return (AAuFormatIDNB ? Type_Note_RS_ChaineDispenseIDNB : Type_Note_RS_ChaineDispense).Texte();
    case MotifNoteNonNote:
      if (AAuFormatIDNB)
        return Type_Note_RS_ChaineNonNoteIDNB.Texte();
      return (AAuFormatSIDI ? Type_Note_RS_ChaineNonNoteSIDI : Type_Note_RS_ChaineNonNote).Texte();
    case MotifNoteInapte: return (AAuFormatIDNB ? Type_Note_RS_ChaineDispenseIDNB : Type_Note_RS_ChaineInapte).Texte();
    case MotifNoteNonRendu: return (AAuFormatIDNB ? Type_Note_RS_ChaineNonNoteIDNB : Type_Note_RS_ChaineNonRendu).Texte();
    // The asterisk is what separates the absence counted as zero, "Abs*", from the plain "Abs".
    case MotifNoteZeroAbsent: return AAuFormatIDNB ? Type_Note_RS_ChaineAbsentIDNB.Texte() : Type_Note_RS_ChaineZeroAbsent.Texte() + "*";
    case MotifNoteZeroNonRendu:
      return AAuFormatIDNB ? Type_Note_RS_ChaineNonNoteIDNB.Texte() : Type_Note_RS_ChaineZeroNonRendu.Texte() + "*";
    case MotifNoteFelicitations: {
      // Congratulations show as the general scale followed by "+", so a scale of 20 with 2
      // decimals gives 20, two zeros and "+". When the scale is not a number, the "+" stands
      // alone.
      std::string LTexte = EstNoteNombre(ABaremeGeneral) ? FormaterNote(ABaremeGeneral, ANbDecimalesASaisir, true, false) : "";
      if (AAvecFelicitations)
        LTexte += Type_Note_RS_ChaineFelicitations.Texte();
      return LTexte;
    }
    case MotifNoteIndefinie: return TexteNoteIndefinie;
    default: break;
  }
  if (!EstNoteNombre(ANote))
    return {};
  return FormaterNote(ANote, ANbDecimalesASaisir, AAfficherDecimale, AAvecZero);
}

std::string TUtilitaireNoteString::NoteToStrBareme(TypeNote ANote, TypeNote ABareme, int32_t ANbDecimalesASaisir, TypeNote ABaremeGeneral,
                                                   bool AAvecFelicitations)
{
  // A number above its scale is shown like congratulations: 21 out of 20 becomes the text of 20
  // followed by "+". The inner call gets false for AAvecFelicitations because the "+" is added
  // here.
  if (AAvecFelicitations && (Motif(ANote) == MotifNoteFelicitations || (EstNoteNombre(ANote) && EstNoteNombre(ABareme) && ANote > ABareme)))
    return NoteToStr(ABareme, false, ANbDecimalesASaisir, ABaremeGeneral, false, false, true, false) +
      Type_Note_RS_ChaineFelicitations.Texte();
  return NoteToStr(ANote, false, ANbDecimalesASaisir, ABaremeGeneral, AAvecFelicitations, false, true, false);
}

std::string TUtilitaireNoteString::CoefficientToStr(TypeCoefficient ACoefficient, bool AAvecZero, int32_t ANbDecimalesASaisir)
{
  // Tested before EstNoteNombre, since the undefined pattern is itself a NaN and would otherwise
  // give an empty text.
  if (Motif(ACoefficient) == MotifCoefficientIndefini)
    return TexteNoteIndefinie;
  if (!EstNoteNombre(ACoefficient))
    return {};
  return FormaterNote(ACoefficient, ANbDecimalesASaisir, true, AAvecZero);
}

std::string TUtilitaireNoteString::BaremeToStr(TypeNote ABareme, bool AAvecDecimale, int32_t ANbDecimalesASaisir)
{
  if (Motif(ABareme) == MotifNoteIndefinie)
    return TexteNoteIndefinie;
  if (!EstNoteNombre(ABareme))
    return {};
  return FormaterNote(ABareme, ANbDecimalesASaisir, AAvecDecimale, false);
}

std::string TUtilitaireNoteString::BonusToStr(TypeNote ABonus, int32_t ANbDecimalesASaisir, TypeNote ABaremeGeneral,
                                              bool AAvecFelicitations)
{
  // Past this test the bonus is a non-zero number, so NoteToStr can't return the text of a special
  // grade below.
  if (!EstNoteNombre(ABonus) || ABonus == 0)
    return {};
  std::string LTexte = NoteToStr(ABonus, false, ANbDecimalesASaisir, ABaremeGeneral, AAvecFelicitations, false, true, false);
  // A negative bonus already carries its sign; only the others get one, so 1.5 starts with "+".
  if (!LTexte.empty() && LTexte.find('-') == std::string::npos)
    LTexte = "+" + LTexte;
  return LTexte;
}

int32_t TCompareTypeNote::Compare(const TypeNote& A, const TypeNote& B)
{
  // Special grades other than the two zeros and congratulations keep their patterns, and their
  // rank comes from these: the order runs from the pattern ending in 14 down to the one ending in
  // 01. Changing a pattern would change the sort.
  const double LA = ValeurDeComparaison(A), LB = ValeurDeComparaison(B);
  return ComparerDoublesTotal(&LA, &LB);
}
