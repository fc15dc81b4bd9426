#pragma once
// The style declarations that every node applies: one setter per CSS property, found by the
// property's position. The properties without a setter here (line height, list style, transform)
// are a block's own, which the block applies after this table has declined them.

#include <array>
#include <string_view>

#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"

class THtmlContent;

class TProprietesCss
{
public:
  // False for a property without a setter here; true otherwise, an empty value changing nothing.
  static bool Appliquer(THtmlContent& ANoeud, TypeProprieteCSS AProperty, std::string_view AValue);

private:
  using TSetter = void (*)(THtmlContent& ANoeud, std::string_view AValue);

  static void FontFamily(THtmlContent& ANoeud, std::string_view AValue);
  static void FontSize(THtmlContent& ANoeud, std::string_view AValue);
  static void FontStyle(THtmlContent& ANoeud, std::string_view AValue);
  static void FontWeight(THtmlContent& ANoeud, std::string_view AValue);
  static void TextDecoration(THtmlContent& ANoeud, std::string_view AValue);
  static void TextAlign(THtmlContent& ANoeud, std::string_view AValue);
  static void VerticalAlign(THtmlContent& ANoeud, std::string_view AValue);
  static void Color(THtmlContent& ANoeud, std::string_view AValue);
  static void BackgroundColor(THtmlContent& ANoeud, std::string_view AValue);
  template <bool ALargeur>
  static void Dimension(THtmlContent& ANoeud, std::string_view AValue);
  template <bool ABordure>
  static void TraitWidth(THtmlContent& ANoeud, std::string_view AValue);
  template <bool ABordure>
  static void TraitColor(THtmlContent& ANoeud, std::string_view AValue);
  static void BorderStyle(THtmlContent& ANoeud, std::string_view AValue);
  static void OutlineStyle(THtmlContent& ANoeud, std::string_view AValue);
  static void BorderRadius(THtmlContent& ANoeud, std::string_view AValue);
  static void Outline(THtmlContent& ANoeud, std::string_view AValue);
  static void Border(THtmlContent& ANoeud, std::string_view AValue);
  template <TypeBorder ACote>
  static void BorderSide(THtmlContent& ANoeud, std::string_view AValue);
  static void Margin(THtmlContent& ANoeud, std::string_view AValue);
  static void Padding(THtmlContent& ANoeud, std::string_view AValue);
  template <TypeBorder ACote>
  static void MarginSide(THtmlContent& ANoeud, std::string_view AValue);
  template <TypeBorder ACote>
  static void PaddingSide(THtmlContent& ANoeud, std::string_view AValue);
  static void TextShadow(THtmlContent& ANoeud, std::string_view AValue);
  static void Overflow(THtmlContent& ANoeud, std::string_view AValue);
  static void TextOverflow(THtmlContent& ANoeud, std::string_view AValue);
  static void WhiteSpace(THtmlContent& ANoeud, std::string_view AValue);

  static const std::array<TSetter, ProprietesCSS.size()> Setters;
};
