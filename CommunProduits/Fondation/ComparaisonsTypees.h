#pragma once
// Small typed comparisons: each stores a three-way result (negative, 0, positive) in AResultat
// and returns true when the values differ, so that a chain of keys reads
//   if (ComparerTexte(A.Nom, B.Nom, r) || ComparerEntier(A.Rang, B.Rang, r)) return r;
// Beside them, the argument checks and the run length of the stable merge sort (TriFusion.h).

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Plateforme/Systeme/Exception.h"

bool ComparerEntier(int32_t A, int32_t B, int32_t& AResultat);
// The difference A - B, not limited to -1 .. 1.
bool ComparerOctet(uint8_t A, uint8_t B, int32_t& AResultat);
bool ComparerCardinal(uint32_t A, uint32_t B, int32_t& AResultat);
bool ComparerInt64(int64_t A, int64_t B, int32_t& AResultat);
bool ComparerCaractereAnsi(char A, char B, int32_t& AResultat);
bool ComparerCaractere(char16_t A, char16_t B, int32_t& AResultat);
// Bytewise, unsigned: the difference of the first bytes that differ.
bool ComparerOctets(const void* A, const void* B, size_t ALongueur, int32_t& AResultat);
// Locale-aware comparisons of UTF-8 texts in the user's locale (the process's collation
// locale): ignoring case; respecting case; ignoring case and diacritics.
bool ComparerTexteSansCasse(std::string_view A, std::string_view B, int32_t& AResultat);
bool ComparerTexte(std::string_view A, std::string_view B, int32_t& AResultat);
bool ComparerTexteSansCasseNiAccents(std::string_view A, std::string_view B, int32_t& AResultat);
// 0 when equal; otherwise -1 when A < B, else 1: any comparison with a NaN gives 1.
bool ComparerDouble(double A, double B, int32_t& AResultat);
// The total order of doubles (ComparerDoublesTotal).
bool ComparerDoubleTotal(double A, double B, int32_t& AResultat);
// Element by element up to the shorter length, then the lengths: orders version numbers.
bool ComparerTableauCardinaux(const std::vector<uint32_t>& A, const std::vector<uint32_t>& B, int32_t& AResultat);
// 0 for the same array; the difference of the lengths when they differ; else bytewise.
bool ComparerTableauOctets(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B, int32_t& AResultat);

// The three collation strengths, for callers that compare many texts (sorts).
enum TypeForceCollation : uint8_t { fcSansCasseNiAccents, fcSansCasse, fcComplete };
int32_t ComparerTextesCollation(std::string_view A, std::string_view B, TypeForceCollation AForce);

VN_RESOURCESTRING(ComparaisonsTypees_RS_DebutApresFin, "fromIndex > toIndex");
VN_RESOURCESTRING(ComparaisonsTypees_RS_DebutNegatif, "fromIndex < 0");
VN_RESOURCESTRING(ComparaisonsTypees_RS_FinApresLongueur, "toIndex > arrayLen");
VN_RESOURCESTRING(ComparaisonsTypees_RS_ContratComparaison, "Comparison method violates its general contract!");

// Checks a sort request over [ADebut, AFin) of an array of ALongueur elements.
void VerifierBornesTri(int64_t ALongueur, int64_t ADebut, int64_t AFin);
// The minimum run length of the merge sort for n elements (n itself below 32).
int32_t LongueurMinRun(int32_t n);
// Raised by the merge steps when the comparison is not a consistent order.
[[noreturn]] void ErreurContratComparaison();
