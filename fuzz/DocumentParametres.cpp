// Settings documents are outside input: any program of the machine, another user or a damaged
// disk decides their bytes. A document that reads must come out as text that reads again to the
// same text, and its sections must read as property trees or fail with an exception.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Parametres/SauvegardeurXML.h"
#include "CommunProduits/Parametres/XMLUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(AData, ATaille);
  if (!LLu) {
    if (LLu.Message().empty())
      std::abort();  // a refusal always says why
    return 0;
  }
  const TDocumentXml& LDocument = LLu.Valeur();
  std::string LTexte = TXMLUtils::DocumentEnChaine(LDocument.Get(), true);
  TResultatLecture<TDocumentXml> LRelu = EssayerLireXml(LTexte.data(), LTexte.size());
  if (!LRelu || TXMLUtils::DocumentEnChaine(LRelu.Valeur().Get(), true) != LTexte)
    std::abort();
  for (xmlNode* LSection : ElementsFils(LDocument.Racine())) {
    TProprietes LProps;
    try {
      TSauvegardeurXML::LireXML(LProps, LSection);
    } catch (const Exception&) {
      continue;
    }
    TDocumentXml LSortie = TXMLUtils::NouveauDocumentAvecRacine("Options");
    TSauvegardeurXML::EcrireXML(LProps, LSortie.Racine());
  }
  (void)TXMLUtils::ValeurInt(LDocument.Racine(), "*/VERSION", 0);
  return 0;
}
