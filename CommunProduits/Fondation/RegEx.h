#pragma once
// Regular expressions of the system, over PCRE2, on UTF-8 texts with Unicode character
// classes. A compiled expression is shared by its copies (PCRE2 code is read-only once
// compiled), so a module can keep one and hand out copies.
//
//   TRegEx LBalise("<\\/?\\w[^>]*>", roNotEmpty);
//   std::string LTexte = LBalise.Replace("<b>gras</b>", " ");

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Plateforme/Systeme/Exception.h"

VN_DECLARER_EXCEPTION(ERegularExpressionError, Exception);
VN_RESOURCESTRING(RegEx_RS_ExpressionIncorrecte_SDS, "Expression régulière incorrecte \"%s\" à la position %d : %s");

enum : uint32_t {
  roNone = 0,
  roIgnoreCase = 1u << 0,
  roMultiLine = 1u << 1,
  roSingleLine = 1u << 2,
  roIgnorePatternSpace = 1u << 3,
  // No match may be empty.
  roNotEmpty = 1u << 4,
};

class TRegEx
{
public:
  TRegEx() = default;
  // Raises ERegularExpressionError for an expression that does not compile.
  explicit TRegEx(std::string_view AExpression, uint32_t AOptions = roNone);

  bool EstCompilee() const { return FCode != nullptr; }
  // Bytes that are not UTF-8 never match, but do not stop the search.
  bool IsMatch(std::string_view ATexte) const;
  // Every match replaced by ARemplacement, taken literally.
  std::string Replace(std::string_view ATexte, std::string_view ARemplacement) const;

private:
  struct TCode;
  std::shared_ptr<TCode> FCode;
  uint32_t FOptionsCorrespondance = 0;
};
