#pragma once
// An indented text dump: one value a line, indented by the depth of the named sections.
//
//   TFormateurTexte LTrace(&TEncoding::UTF8(), &LFlux, false, "", "  ");
//   LTrace.EcrireDebutSection("Nom"); LTrace.EcrireChaine("abc"); LTrace.EcrireFinSection();
//   // "Nom\r\n  abc\r\n"

#include "CommunProduits/Serialisation/CustomFormateurTexte.h"

class TFormateurTexte : public TCustomFormateurTexte
{
  VN_CLASSE(TFormateurTexte, TCustomFormateurTexte)
public:
  TFormateurTexte(const TEncoding* AEncodage, TStream* AFlux, bool APossedeFlux, std::string AEntete = {}, std::string AIndentation = "  ");

  // The current indentation, the text and CR LF.
  void EcrireTexte(const std::string& ATexte) override;
  void EcrireDebutSection(const std::string& ANom) override;
  void LireDebutSection(const std::string& ANom) override { FIndentationCourante += FIndentation; }
  void EcrireFinSection() override { Desindenter(); }
  void LireFinSection() override { Desindenter(); }

  const std::string& IndentationCourante() const { return FIndentationCourante; }

private:
  void Desindenter();

  std::string FIndentation;
  std::string FIndentationCourante;
};
