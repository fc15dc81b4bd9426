// A security token service's federation metadata and the WS-Federation settings element both
// come from outside: any bytes. The first byte chooses the reader. The metadata reader never
// raises and sorts the claims of a document it read whole; the settings element, once read,
// writes a form that reads back to itself.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "CommunProduits/Delegation/ParamAuthWsFed.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "DossierFuzz.h"

namespace
{
struct TBanc
{
  TDossierFuzz Dossier{"fuzz-metadata-wsfed"};
  const std::string Fichier = Dossier.Fichier("federationmetadata.xml");
};

void EssayerMetadata(const uint8_t* AOctets, size_t ATaille)
{
  static TBanc Banc;
  std::ofstream(Banc.Fichier, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(AOctets), std::streamsize(ATaille));
  TInterpreteurMetadataWsFed::TResultatInterpretation LResultat;
  try {
    LResultat = TInterpreteurMetadataWsFed::Interpreter(Banc.Fichier, "https://sts.test/fm.xml");
  } catch (...) {
    std::abort();
  }
  const std::vector<TypeClaim>& LClaims = LResultat.ParamAuthWsFed.Claims;
  if (LResultat.ServeurWsFedContacte == scs_Contacte &&
      !std::is_sorted(LClaims.begin(), LClaims.end(), [](const TypeClaim& A, const TypeClaim& B) { return A.Description < B.Description; }))
    std::abort();
  if (LResultat.ServeurWsFedContacte != scs_Contacte && LResultat.ServeurWsFedContacte != scs_Erreur)
    std::abort();
}

std::string EnXml(const TypeParamAuthWsFed& AParam)
{
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("WsFed");
  AParam.SerialiserDansXml(LDocument.Racine(), true);
  return SerialiserNoeud(LDocument.Racine());
}

void EssayerRecord(const uint8_t* AOctets, size_t ATaille)
{
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(AOctets, ATaille);
  if (!LLu || !LLu.Valeur().Racine())
    return;
  TypeParamAuthWsFed LParam;
  try {
    LParam.DeserialiserDepuisXml(LLu.Valeur().Racine(), nullptr);
  } catch (const EConvertError&) {
    return;
  }
  std::string LEcrit = EnXml(LParam);
  TDocumentXml LRelu = LireXmlTexte(LEcrit);
  TypeParamAuthWsFed LCopie;
  LCopie.DeserialiserDepuisXml(LRelu.Racine(), nullptr);
  if (EnXml(LCopie) != LEcrit)
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  if (ATaille < 1)
    return 0;
  if (AData[0] & 1)
    EssayerRecord(AData + 1, ATaille - 1);
  else
    EssayerMetadata(AData + 1, ATaille - 1);
  return 0;
}
