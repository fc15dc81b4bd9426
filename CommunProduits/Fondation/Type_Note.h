#pragma once
// Grades: a double in which ordinary grades are numbers and the special grades (absent,
// exempt, ...) are distinct NaN patterns; their texts in list cells, and their order.
//
//   TUtilitaireNoteString::NoteToStr(NoteAbsent(), false, 2, 20, true, true, true, false)   // "AB"

#include <bit>
#include <cstdint>
#include <string>

#include "Plateforme/Systeme/ChaineRessource.h"

using TypeNote = double;
using TypeCoefficient = double;

VN_RESOURCESTRING(Type_Note_RS_ChaineAbsent, "Abs");
VN_RESOURCESTRING(Type_Note_RS_ChaineDispense, "Disp");
VN_RESOURCESTRING(Type_Note_RS_ChaineNonNote, "N.Not");
VN_RESOURCESTRING(Type_Note_RS_ChaineInapte, "Inap");
VN_RESOURCESTRING(Type_Note_RS_ChaineNonRendu, "N.Rdu");
VN_RESOURCESTRING(Type_Note_RS_ChaineZeroAbsent, "Abs");
VN_RESOURCESTRING(Type_Note_RS_ChaineZeroNonRendu, "N.Rdu");
VN_RESOURCESTRING(Type_Note_RS_ChaineFelicitations, "+");
VN_RESOURCESTRING(Type_Note_RS_ChaineAbsentIDNB, "AB");
VN_RESOURCESTRING(Type_Note_RS_ChaineDispenseIDNB, "DI");
VN_RESOURCESTRING(Type_Note_RS_ChaineNonNoteIDNB, "NN");
VN_RESOURCESTRING(Type_Note_RS_ChaineNonNoteSIDI, "NC");

// The patterns are fixed: servers and stored files carry them.
inline constexpr uint64_t MotifNoteAbsent = 0xFFF8000000000011;
inline constexpr uint64_t MotifNoteDispense = 0xFFF8000000000013;
inline constexpr uint64_t MotifNoteNonNote = 0xFFF8000000000014;
inline constexpr uint64_t MotifNoteInapte = 0xFFF8000000000012;
inline constexpr uint64_t MotifNoteNonRendu = 0xFFF8000000000010;
inline constexpr uint64_t MotifNoteZeroAbsent = 0x7FF8000000000011;
inline constexpr uint64_t MotifNoteZeroNonRendu = 0x7FF8000000000010;
inline constexpr uint64_t MotifNoteFelicitations = 0x7FF8000000000012;
inline constexpr uint64_t MotifNoteIndefinie = 0xFFF8000000000001;
inline constexpr uint64_t MotifCoefficientIndefini = 0xFFF8000000000001;

inline TypeNote NoteAbsent() { return std::bit_cast<double>(MotifNoteAbsent); }
inline TypeNote NoteDispense() { return std::bit_cast<double>(MotifNoteDispense); }
inline TypeNote NoteNonNote() { return std::bit_cast<double>(MotifNoteNonNote); }
inline TypeNote NoteInapte() { return std::bit_cast<double>(MotifNoteInapte); }
inline TypeNote NoteNonRendu() { return std::bit_cast<double>(MotifNoteNonRendu); }
inline TypeNote NoteZeroAbsent() { return std::bit_cast<double>(MotifNoteZeroAbsent); }
inline TypeNote NoteZeroNonRendu() { return std::bit_cast<double>(MotifNoteZeroNonRendu); }
inline TypeNote NoteFelicitations() { return std::bit_cast<double>(MotifNoteFelicitations); }
inline TypeNote NoteIndefinie() { return std::bit_cast<double>(MotifNoteIndefinie); }
inline TypeCoefficient CoefficientIndefini() { return std::bit_cast<double>(MotifCoefficientIndefini); }

bool EstNoteNombre(TypeNote ANote);
// Same pattern; two numbers compare by value (0 and -0 are identical).
bool EstNoteIdentique(TypeNote A, TypeNote B);
// The zero variants count as zero, congratulations as plus infinity, the rest unchanged.
double ValeurDeComparaison(TypeNote ANote);
TypeNote NoteMultipliee(TypeNote ANote, double AFacteur);
bool EstNoteSuperieure(TypeNote A, TypeNote B, bool ADefaut);

class TUtilitaireNoteString
{
public:
  static std::string NoteToStr(TypeNote ANote, bool AAvecZero, int32_t ANbDecimalesASaisir, TypeNote ABaremeGeneral,
                               bool AAvecFelicitations, bool AAuFormatIDNB, bool AAfficherDecimale, bool AAuFormatSIDI);
  static std::string NoteToStrBareme(TypeNote ANote, TypeNote ABareme, int32_t ANbDecimalesASaisir, TypeNote ABaremeGeneral,
                                     bool AAvecFelicitations);
  static std::string CoefficientToStr(TypeCoefficient ACoefficient, bool AAvecZero, int32_t ANbDecimalesASaisir);
  static std::string BaremeToStr(TypeNote ABareme, bool AAvecDecimale, int32_t ANbDecimalesASaisir);
  static std::string BonusToStr(TypeNote ABonus, int32_t ANbDecimalesASaisir, TypeNote ABaremeGeneral, bool AAvecFelicitations);
};

// Not graded < exempt < unfit < absent < not handed in < undefined < numbers < congratulations.
// Grades are doubles in C++, so this order is not the class-level one of the own containers of
// doubles (date-times and amounts share it); collections of grades are given it explicitly.
class TCompareTypeNote
{
public:
  static int32_t Compare(const TypeNote& A, const TypeNote& B);
};
