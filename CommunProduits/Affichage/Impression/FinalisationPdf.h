#pragma once
// The last pass over a PDF made by Cairo: its document information and, unless told otherwise,
// its AES-256 protection, through libqpdf. Kept apart, in a header of plain types only: libqpdf's
// headers do not build as C++20 with every compiler, so their one user is built as C++17.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct TypeFinalisationPdf
{
  std::string Producteur;  // also the author
  std::string Titre;  // none when empty
  std::string Date;  // the PDF form, "D:AAAAMMJJHHmmSS…"
  // Without protection the identifier is deterministic: the same pages at the same time give the
  // same bytes.
  bool SansProtection = false;
  std::string MotDePasseUtilisateur;
  std::string MotDePasseProprietaire;
  bool ImpressionAutorisee = false;
};

// The document rewritten; raises std::exception (libqpdf's) when the bytes are no PDF.
std::vector<uint8_t> FinaliserPdf(const uint8_t* AOctets, size_t ATaille, const TypeFinalisationPdf& AFinalisation);
