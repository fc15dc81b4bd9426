/*
 * Saves a property tree as child elements of an XML node and rebuilds the tree from them. The
 * element name gives the type, the "nom" attribute the property name, and "val" the simple values;
 * strings, sets and blobs travel in the element text. Sub-trees become nested elements, each
 * handled by a temporary saver bound to that element, so Ecrire and Lire recurse through EcrireXML
 * and LireXML. Both directions must agree on the type names and text formats.
 */
#include "CommunProduits/Parametres/SauvegardeurXML.h"

#include <charconv>
#include <cstring>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{

// Indexed by TypeTypeProp, so the order must follow that enumeration. Lire compares against the
// same spellings, written out again there.
const char* const NomsTypes[] = {"Integer", "Cardinal", "Int64", "Double", "String", "Boolean", "Proprietes", "Set", "Blob", "TDateTime"};
// Accepted when reading, as a Double, but not produced when writing.
const char* const NomExtended = "Extended";

// Types whose content lies in the element text or in child elements get an empty string; their
// "val" attribute is still set.
std::string TexteVal(const TypeValeurProp& AValeur)
{
  switch (AValeur.TypeProp) {
    case tvInteger: return std::to_string(AValeur.VInteger);
    case tvCardinal: return std::to_string(AValeur.VCardinal);
    case tvInt64: return std::to_string(AValeur.VInt64);
    case tvDouble: return TSauvegardeurXML::DoubleEnTexte(AValeur.VDouble);
    case tvTDateTime: return TSauvegardeurXML::DoubleEnTexte(AValeur.VTDateTime);
    case tvBoolean: return AValeur.VBoolean ? "-1" : "0";
    default: return {};
  }
}

int64_t Int64Strict(const std::string& ATexte)
{
  int64_t LValeur;
  if (!TryStrToInt64(ATexte, LValeur))
    throw EConvertError(Chaine_RS_EntierIncorrect_S, {ATexte});
  return LValeur;
}

bool BooleenDepuisTexte(const std::string& ATexte)
{
  int64_t LNombre;
  // Numbers are tried first: "0" is false and other integers, such as the "-1" written for true,
  // are true. The words are accepted in either case.
  if (TryStrToInt64(ATexte, LNombre))
    return LNombre != 0;
  std::string LMinuscules = MinusculesInvariantes(ATexte);
  if (LMinuscules == "true")
    return true;
  if (LMinuscules == "false")
    return false;
  throw EConvertError(SauvegardeurXML_RS_BooleenIncorrect_S, {ATexte});
}

// Hexadecimal pairs into the bytes from the first on, up to the end of either or the first pair
// that is not hexadecimal.
void HexaVersOctets(const std::string& ATexte, uint8_t* AOctets, size_t ANombre)
{
  // "0AFF" yields the bytes 10 and 255, then stops because index 5 is past the text. Bytes not
  // reached keep their content, so callers pass zeroed buffers.
  for (size_t I = 0; I < ANombre && 2 * I + 1 < ATexte.size(); ++I) {
    uint8_t LHaut, LBas;
    if (!ValeurChiffreHexa(ATexte[2 * I], LHaut) || !ValeurChiffreHexa(ATexte[2 * I + 1], LBas))
      return;
    AOctets[I] = static_cast<uint8_t>(LHaut << 4 | LBas);
  }
}

}  // namespace

std::string TSauvegardeurXML::DoubleEnTexte(double AValeur)
{
  char LTexte[64];
  // At 15 significant digits the longest result is about 22 characters, so the buffer always
  // suffices. The decimal separator is a point whatever the locale: 0.1 gives "0.1".
  auto LResultat = std::to_chars(LTexte, LTexte + sizeof(LTexte), AValeur, std::chars_format::general, 15);
  return std::string(LTexte, LResultat.ptr);
}

double TSauvegardeurXML::TexteEnDouble(const std::string& ATexte)
{
  double LValeur = 0;
  const char* LDebut = ATexte.data();
  const char* LFin = LDebut + ATexte.size();
  // std::from_chars does not accept a leading plus sign.
  if (LDebut != LFin && *LDebut == '+')
    ++LDebut;
  auto LResultat = std::from_chars(LDebut, LFin, LValeur, std::chars_format::general);
  // The whole text must be consumed: "1,5" stops at the comma and throws rather than giving 1.
  if (ATexte.empty() || LResultat.ec != std::errc() || LResultat.ptr != LFin)
    throw EConvertError(SauvegardeurXML_RS_FlottantIncorrect_S, {ATexte});
  return LValeur;
}

void TSauvegardeurXML::Ecrire(const TProprietes& AProps)
{
  for (int I = 0; I < AProps.NbProprietes(); ++I) {
    std::string LNom;
    TypeValeurProp LValeur;
    AProps.GetPropNumero(I, LNom, LValeur);
    xmlNode* LElement = TXMLUtils::AjouterNoeudFils(FNode, NomsTypes[LValeur.TypeProp]);
    switch (LValeur.TypeProp) {
      case tvString: TXMLUtils::AffecterTexte(LElement, LValeur.VString); break;
      // All 32 bytes are written, whatever size the set was created with.
      case tvSet: TXMLUtils::AffecterTexte(LElement, OctetsEnHexa(LValeur.VSet.data(), LValeur.VSet.size(), true)); break;
      case tvBlob:
        // An empty blob gets no text, which reads back as zero bytes.
        if (LValeur.VTaille > 0 && LValeur.VBuffer)
          TXMLUtils::AffecterTexte(LElement, OctetsEnHexa(LValeur.VBuffer->data(), LValeur.VTaille, true));
        break;
      case tvProprietes: EcrireXML(*LValeur.VProprietes, LElement); break;
      default: break;
    }
    TXMLUtils::AffecterAttribut(LElement, "nom", LNom);
    TXMLUtils::AffecterAttribut(LElement, "val", TexteVal(LValeur));
  }
}

int TSauvegardeurXML::Lire(TProprietes& AProps)
{
  // Loading replaces the content. If an element is then refused, the items read before it remain
  // in the tree.
  AProps.Vider();
  for (xmlNode* LNoeud = FNode ? FNode->children : nullptr; LNoeud; LNoeud = LNoeud->next) {
    std::string LType = NomLocal(LNoeud);
    std::string LVal = TXMLUtils::ValeurAttribut(LNoeud, "val");
    std::unique_ptr<TValeurProp> LValeur;
    if (LType == "Integer") {
      LValeur = std::make_unique<TValeurProp>(TypeValeurProp(StrToInt(LVal)));
    } else if (LType == "Cardinal") {
      // Goes through 64 bits because a cardinal may exceed the int32_t range, for example
      // 4294967295.
      LValeur = std::make_unique<TValeurProp>(TypeValeurProp(static_cast<uint32_t>(Int64Strict(LVal))));
    } else if (LType == "Int64") {
      LValeur = std::make_unique<TValeurProp>(TypeValeurProp(Int64Strict(LVal)));
    } else if (LType == "Double" || LType == NomExtended) {
      LValeur = std::make_unique<TValeurProp>(TypeValeurProp(TexteEnDouble(LVal)));
    } else if (LType == "TDateTime") {
      LValeur = std::make_unique<TValeurProp>(TypeValeurProp::DepuisDateTime(TexteEnDouble(LVal)));
    } else if (LType == "String") {
      LValeur = std::make_unique<TValeurProp>(TypeValeurProp(ConvertirSautsDeLigneDefaut(TXMLUtils::ValeurTexte(LNoeud, "", ""))));
    } else if (LType == "Boolean") {
      LValeur = std::make_unique<TValeurProp>(TypeValeurProp(BooleenDepuisTexte(LVal)));
    } else if (LType == "Proprietes") {
      auto LSousArbre = std::make_unique<TProprietes>();
      LireXML(*LSousArbre, LNoeud);
      LValeur = std::make_unique<TValeurProp>(TypeValeurProp(std::move(LSousArbre)));
    } else if (LType == "Set") {
      // Zeroed first, so a text shorter than 32 pairs leaves the remaining bytes at zero.
      TypeSetProp LSet{};
      HexaVersOctets(TXMLUtils::ValeurTexte(LNoeud, "", ""), LSet.data(), LSet.size());
      LValeur = TValeurProp::CreateSet(TailleMaxSetProp, LSet.data());
    } else if (LType == "Blob") {
      std::string LTexte = TXMLUtils::ValeurTexte(LNoeud, "", "");
      // Two digits make a byte; an odd last character is ignored, so "ABC" gives one byte.
      std::vector<uint8_t> LOctets(LTexte.size() / 2, 0);
      HexaVersOctets(LTexte, LOctets.data(), LOctets.size());
      LValeur = TValeurProp::CreateBlob(LOctets.data(), static_cast<uint32_t>(LOctets.size()));
    } else {
      throw EExceptionSauvegardeurXML(SauvegardeurXML_RS_TagInconnu_S, {LType});
    }
    // The name is taken as a path and must be new: a duplicate throws, including one that differs
    // only in letter case.
    AProps.SetValeur(TXMLUtils::ValeurAttribut(LNoeud, "nom"), std::move(LValeur), false);
  }
  // Failures leave by exception, so reaching this point means every item was read.
  return 0;
}

// The temporary saver gives this level its own FNode, leaving the caller's position untouched
// during recursion.
void TSauvegardeurXML::EcrireXML(const TProprietes& AProps, xmlNode* ANode)
{
  TSauvegardeurXML LSauvegardeur(ANode);
  LSauvegardeur.Ecrire(AProps);
}

int TSauvegardeurXML::LireXML(TProprietes& AProps, xmlNode* ANode)
{
  TSauvegardeurXML LSauvegardeur(ANode);
  return LSauvegardeur.Lire(AProps);
}
