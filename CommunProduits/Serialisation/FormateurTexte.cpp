/*
 * Writes each text as an indented line and keeps the indentation as a string that grows and
 * shrinks with the sections.
 */
#include "CommunProduits/Serialisation/FormateurTexte.h"

#include <algorithm>

TFormateurTexte::TFormateurTexte(const TEncoding* AEncodage, TStream* AFlux, bool APossedeFlux, std::string AEntete,
                                 std::string AIndentation)
    : TCustomFormateurTexte(AEncodage, AFlux, APossedeFlux, std::move(AEntete)), FIndentation(std::move(AIndentation))
{}

void TFormateurTexte::EcrireTexte(const std::string& ATexte) { TCustomFormateurTexte::EcrireTexte(FIndentationCourante + ATexte + "\r\n"); }

void TFormateurTexte::EcrireDebutSection(const std::string& ANom)
{
  // Written before the indentation grows, so the name stands at its parent's depth.
  EcrireTexte(ANom);
  FIndentationCourante += FIndentation;
}

void TFormateurTexte::Desindenter()
{
  // Bounded by the current length, so an unmatched section end stops at no indentation.
  FIndentationCourante.resize(FIndentationCourante.size() - std::min(FIndentationCourante.size(), FIndentation.size()));
}
