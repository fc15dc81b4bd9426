// The search dialog's section of the application settings is outside input: another program, a
// user or a damaged disk decides its bytes. Whatever reads must write a section that reads back to
// the same values and writes the same text again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "AdminServeur/Bases/RechercheFichiers.h"
#include <algorithm>

#include "Plateforme/Xml/Xml.h"
#include "CommunProduits/Parametres/XMLUtils.h"

namespace
{
std::string Ecrire(const TypeParametresRechercheFichiers& P)
{
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine(CSectionRechercheFichiers);
  EcrireSectionRechercheFichiers(LDocument.Racine(), P);
  return TXMLUtils::DocumentEnChaine(LDocument.Get(), false);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(AData, ATaille);
  if (!LLu)
    return 0;
  const xmlNode* LSection = TXMLUtils::SelectionnerNoeud(LLu.Valeur().Racine(), CSectionRechercheFichiers);
  if (!LSection)
    LSection = LLu.Valeur().Racine();
  const auto LTous = [](const std::string&) { return true; };
  const TypeParametresRechercheFichiers LParametres = LireSectionRechercheFichiers(LSection, LTous);
  const std::string LTexte = Ecrire(LParametres);
  TResultatLecture<TDocumentXml> LRelu = EssayerLireXml(LTexte.data(), LTexte.size());
  if (!LRelu)
    std::abort();
  TypeParametresRechercheFichiers LRelus = LireSectionRechercheFichiers(LRelu.Valeur().Racine(), LTous);
  // Values below 1 are not written: they read back as 0, which is what they mean.
  TypeParametresRechercheFichiers LAttendus = LParametres;
  for (int32_t* v : {&LAttendus.Top, &LAttendus.Left, &LAttendus.Height, &LAttendus.Width})
    *v = std::max(*v, 0);
  if (!(LRelus == LAttendus) || Ecrire(LRelus) != LTexte)
    std::abort();
  return 0;
}
