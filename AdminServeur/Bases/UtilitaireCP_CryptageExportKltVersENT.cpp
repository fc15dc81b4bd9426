#include "AdminServeur/Bases/UtilitaireCP_CryptageExportKltVersENT.h"

#include <map>
#include <utility>

#include "Plateforme/Systeme/Unicode.h"

namespace
{
// The first code that matches wins.
const std::pair<const char*, const char*> CNomsAffiches[] = {
  {"KOSMOS", "Skolengo"},
  {"Sopra", "Sopra"},
  {"AC-RENNES", "ENT Toutatice Rennes"},
  {"SCOLASTANCE", "Scolastance"},
  {"CHARLEMAGNE", "Charlemagne"},
  {"LIBERSCOL", "Liberscol"},
  {"ENT02", "ENT02"},
  {"iTop", "iTop"},
  {"ENT95", "ENT du Val d'Oise"},
  // The platform's name is its web domain; its code says it well enough.
  {"LaclasseCom", "LaclasseCom"},
  {"Denmarq", "DENMARQ"},
  {"itslearning", "itslearning"},
  {"ENTLeA", "ENT LéA"},
  {"ENTHdS", "ENT HdS"},
  {"ENEJ", "ENEJ Vienne"},
  {"ENEJ-GENERIQUE", "ENEJ"},
  {"eCollegeYvelines", "eCollège Yvelines"},
  {"NEO-Open", "NEO-Open ENT"},
  {"Unowhy", "Unowhy"},
  {"ARD", "ARD Access"},
  {"ArcEnSelf", "Arc En Self"},
  {"TurboSelf", "TurboSelf"},
  {"ScolaConcept", "Scola Concept"},
  {"AGATE", "AGATE"},
  {"EDUKA", "EDUKA"},
  {"LAGAPEO", "LAGAPEO"},
  {"LAGAPEP", "LAGAPEP"},
  {"CLOEE2", "CLOEE"},
  {"e-lyco", "e-lyco"},
  {"PROGINOV", "PROGINOV"},
  {"Ymag", "YPAREO"},
  {"AXIOS", "AXIOS"},
  {"CNPH", "Campus Numérique Province Hainaut"},
  {"IMTLazarus", "IMT Lazarus"},
  {"CDVI", "CDVI"},
  {"TES", "T.E.S"},
  {"OZE", "oZe Polynésie"},
  {"CPRO", "CPRO"},
  {"KLT", "KLT"},
  {"BREVANE", "BREVANE"},
  {"BREVANE Sorvel", "BREVANE Sorvel"},
};
}  // namespace

const std::vector<std::string>& SoclesENTProposes(TypePaysDistribution APays)
{
  static const std::vector<std::string> LFrance{"Aucun",  "KOSMOS", "ENT02",         "LaclasseCom",      "itslearning",
                                                "ENTLeA", "ENTHdS", "ENEJ",          "eCollegeYvelines", "NEO-Open",
                                                "e-lyco", "OZE",    "ENEJ-GENERIQUE"};
  static const std::vector<std::string> LBelgique{"KOSMOS"};
  static const std::vector<std::string> LAucun;
  switch (APays) {
    case FRANCE: return LFrance;
    case BELGIQUE: return LBelgique;
    default: return LAucun;
  }
}

const std::vector<std::string>& PartenairesDuProduit(TypeProduitVarneth AProduit)
{
  static const std::vector<std::string> LEmploiDuTemps{"LAGAPEO", "LAGAPEP", "CLOEE2", "Denmarq", "AXIOS"};
  static const std::vector<std::string> LVieScolaire{"LAGAPEO",   "LAGAPEP",   "CLOEE2",       "Denmarq", "Unowhy", "ARD",
                                                     "ArcEnSelf", "TurboSelf", "ScolaConcept", "AGATE",   "EDUKA",  "PROGINOV",
                                                     "CNPH",      "Ymag",      "CDVI",         "TES"};
  return AProduit == PVN_KLT ? LEmploiDuTemps : LVieScolaire;
}

std::string TCleCryptageExport::GetStringAffichagePartenaire(const std::string& ASocleEnt)
{
  if (ASocleEnt == CSocleEntAucun)
    return UtilitaireCP_CryptageExportKltVersENT_RS_SocleEntAfficheAucun.Texte();
  const std::string LCle = MinusculesInvariantes(ASocleEnt);
  for (const auto& [LCode, LNom] : CNomsAffiches)
    if (MinusculesInvariantes(LCode) == LCle)
      return LNom;
  return {};
}

bool TCleCryptageExport::GetActivablePartenaire(const std::string& ASocleEnt) { return ASocleEnt != CSocleEntAucun; }

TypeTabInfosPartenaireENT TCleCryptageExport::GetInfosAffichablePartenairesENT(const std::vector<std::string>& APartenairesExport)
{
  // By display name in UTF-16 code units, as the names are compared where they are shown.
  std::map<std::u16string, std::pair<std::string, std::string>> LParNom;
  for (const std::string& LCode : APartenairesExport) {
    if (LCode == CSocleEntAucun)
      continue;
    const std::string LNom = GetStringAffichagePartenaire(LCode);
    if (!LNom.empty())
      LParNom.emplace(Utf8VersUtf16(LNom), std::make_pair(LCode, LNom));
  }
  TypeTabInfosPartenaireENT LResultat{{CSocleEntAucun, GetStringAffichagePartenaire(CSocleEntAucun), false}};
  for (const auto& [LCle, LEntree] : LParNom)
    LResultat.push_back({LEntree.first, LEntree.second, true});
  return LResultat;
}

TypeModeExportTables TCleCryptageExport::GetModeExportPourENT(const std::string&) { return MET_XMLV2; }
