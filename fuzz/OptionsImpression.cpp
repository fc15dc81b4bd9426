// The print options are read from the user's settings file, which any program of the user, an
// older version or a damaged disk may have written. Each option class reads the tree of every
// section: nothing may raise but the tree's own errors, and what was read is written and reads
// back to the same tree.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "CommunProduits/Affichage/Impression/ImpressionOptions.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Parametres/SauvegardeurXML.h"
#include "CommunProduits/Parametres/XMLUtils.h"

namespace
{
// The leaves of a tree by path; the protected password changes at each writing (a new nonce)
// and is compared by what it reads as.
std::map<std::string, std::string> Feuilles(const TProprietes& AArbre)
{
  std::map<std::string, std::string> LFeuilles;
  for (TEnumerateurProprietes e(AArbre); e.MoveNext();) {
    TypeCoupleEnumere c = e.Current();
    const TypeValeurProp& v = c.ValeurProp;
    std::string LTexte;
    switch (v.TypeProp) {
      case tvInteger: LTexte = std::to_string(v.VInteger); break;
      case tvCardinal: LTexte = std::to_string(v.VCardinal); break;
      case tvDouble: LTexte = std::to_string(v.VDouble); break;
      case tvBoolean: LTexte = v.VBoolean ? "1" : "0"; break;
      case tvString: LTexte = c.PathProp == "PDFMdP" ? LireMotDePassePDF(v.VString) : v.VString; break;
      default: LTexte = "?";
    }
    LFeuilles[c.PathProp] = std::to_string(v.TypeProp) + ":" + LTexte;
  }
  return LFeuilles;
}

template <typename T>
void LireEtRelire(const TProprietes& AArbre)
{
  T LOptions;
  try {
    LOptions.LireProps(AArbre);
  } catch (const EExceptionPropriete&) {
    return;
  }
  TProprietes LEcrit, LReecrit;
  LOptions.EcrireProps(LEcrit);
  T LRelues;
  LRelues.LireProps(LEcrit);
  LRelues.EcrireProps(LReecrit);
  if (Feuilles(LEcrit) != Feuilles(LReecrit))
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  // The user's key of the PDF password, in a folder of the run's own, removed at exit.
  static std::string LDossier;
  static bool LPret = [] {
    char LModele[] = "/tmp/vn_fuzz_optionsXXXXXX";
    LDossier = mkdtemp(LModele);
    setenv("XDG_CONFIG_HOME", LDossier.c_str(), 1);
    std::atexit([] { (void)SupprimerDossier(LDossier, true); });
    return true;
  }();
  (void)LPret;
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(AData, ATaille);
  if (!LLu)
    return 0;
  for (xmlNode* LSection : ElementsFils(LLu.Valeur().Racine())) {
    TProprietes LArbre;
    try {
      TSauvegardeurXML::LireXML(LArbre, LSection);
    } catch (const Exception&) {
      continue;
    }
    LireEtRelire<TOptionsRapport>(LArbre);
    LireEtRelire<TOptionsImprimable>(LArbre);
    LireEtRelire<TOptionsCibleImprimante>(LArbre);
    LireEtRelire<TOptionsCibleImage>(LArbre);
    LireEtRelire<TOptionsCiblePDF>(LArbre);
    LireEtRelire<TOptionsCibleMaileva>(LArbre);
  }
  return 0;
}
