#include "Simulateurs/ServeurDemo/PannesServeurDemo.h"

#include <sys/stat.h>

#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "CommunProduits/Parametres/Type_AuthentificationAS.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Format.h"

using nlohmann::json;

namespace
{
struct TNomGenre
{
  const char* Nom;
  TypePanneServeurDemo Genre;
};
constexpr TNomGenre CGenres[] = {{"refus", PSD_Refus}, {"delai", PSD_Delai}, {"coupure", PSD_Coupure}, {"depart", PSD_Depart}};
constexpr const char* CExceptions[] = {"EExceptionSerialisable", "ESANonAutorise", "ESAEchecAuthentification"};
constexpr const char* CCles[] = {"service", "methode", "panne", "exception", "delai", "socketLocale"};

const std::string& Texte(const json& AObjet, const char* ACle)
{
  const json& LValeur = AObjet.at(ACle);
  if (!LValeur.is_string())
    throw Exception(Format("« %s » : texte attendu", {std::string(ACle)}));
  return LValeur.get_ref<const std::string&>();
}

TPanneServeurDemo PanneDeJson(const json& P)
{
  if (!P.is_object())
    throw Exception("une panne est un objet");
  for (auto It = P.begin(); It != P.end(); ++It) {
    const std::string& LCle = It.key();
    if (std::find_if(std::begin(CCles), std::end(CCles), [&](const char* C) { return LCle == C; }) == std::end(CCles))
      throw Exception(Format("clé inconnue « %s »", {LCle}));
  }
  TPanneServeurDemo LPanne;
  LPanne.Service = Texte(P, "service");
  if (LPanne.Service.empty())
    throw Exception("le service est obligatoire");
  if (P.contains("methode")) {
    LPanne.Methode = Texte(P, "methode");
    if (LPanne.Methode == "*")
      LPanne.Methode.clear();
  }
  const std::string& LGenre = Texte(P, "panne");
  auto LTrouve = std::find_if(std::begin(CGenres), std::end(CGenres), [&](const TNomGenre& G) { return LGenre == G.Nom; });
  if (LTrouve == std::end(CGenres))
    throw Exception(Format("panne inconnue « %s »", {LGenre}));
  LPanne.Genre = LTrouve->Genre;
  if (P.contains("exception")) {
    if (LPanne.Genre != PSD_Refus)
      throw Exception("seul un refus donne une exception");
    LPanne.Exception = Texte(P, "exception");
    if (std::find(std::begin(CExceptions), std::end(CExceptions), LPanne.Exception) == std::end(CExceptions))
      throw Exception(Format("exception inconnue « %s »", {LPanne.Exception}));
  }
  if (LPanne.Genre == PSD_Delai) {
    const json& LDelai = P.at("delai");
    if (!LDelai.is_number_integer() ||
        (LDelai.is_number_unsigned() ? (LDelai.get<uint64_t>() < 1 || LDelai.get<uint64_t>() > uint64_t(DelaiPanneMaxMs))
                                     : (LDelai.get<int64_t>() < 1 || LDelai.get<int64_t>() > DelaiPanneMaxMs)))
      throw Exception(Format("le délai est un nombre de millisecondes de 1 à %d", {DelaiPanneMaxMs}));
    LPanne.DelaiMs = static_cast<int32_t>(LDelai.get<int64_t>());
  } else if (P.contains("delai")) {
    throw Exception("seul un délai donne une durée");
  }
  if (P.contains("socketLocale")) {
    if (!P.at("socketLocale").is_boolean())
      throw Exception("« socketLocale » : booléen attendu");
    LPanne.SocketLocale = P.at("socketLocale").get<bool>();
  }
  return LPanne;
}

bool MemeNom(const std::string& A, const std::string& B)
{
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}
}  // namespace

std::string CheminPannesServeurDemo(const std::string& ADossier) { return (std::filesystem::path(ADossier) / "Pannes.json").string(); }

TResultatLecture<TPannesServeurDemo> LirePannesServeurDemo(const std::vector<uint8_t>& AOctets, const std::string& ANom)
{
  using TResultat = TResultatLecture<TPannesServeurDemo>;
  try {
    json J = json::parse(AOctets.begin(), AOctets.end());
    if (!J.is_object() || J.size() != 1 || !J.contains("pannes") || !J.at("pannes").is_array())
      throw Exception("un objet avec la seule liste « pannes » attendu");
    TPannesServeurDemo LPannes;
    for (const json& P : J.at("pannes"))
      LPannes.push_back(PanneDeJson(P));
    return LPannes;
  } catch (const json::exception& E) {
    return TResultat::Echec(Exception(PannesServeurDemo_RS_DocumentIllisible_SS, {ANom, std::string(E.what())}));
  } catch (const Exception& E) {
    return TResultat::Echec(Exception(PannesServeurDemo_RS_DocumentIllisible_SS, {ANom, E.Message}));
  }
}

std::string PannesEnTexte(const TPannesServeurDemo& APannes)
{
  json LListe = json::array();
  for (const TPanneServeurDemo& P : APannes) {
    json L = {{"service", P.Service}, {"panne", CGenres[P.Genre].Nom}};
    if (!P.Methode.empty())
      L["methode"] = P.Methode;
    if (P.Genre == PSD_Refus)
      L["exception"] = P.Exception;
    if (P.Genre == PSD_Delai)
      L["delai"] = P.DelaiMs;
    if (P.SocketLocale)
      L["socketLocale"] = true;
    LListe.push_back(std::move(L));
  }
  return json{{"pannes", LListe}}.dump(2) + "\n";
}

const TPanneServeurDemo* PanneApplicable(const TPannesServeurDemo& APannes, const std::string& AService, const std::string& AMethode,
                                         bool ASocketLocale)
{
  for (const TPanneServeurDemo& P : APannes)
    if ((!ASocketLocale || P.SocketLocale) && MemeNom(P.Service, AService) && (P.Methode.empty() || MemeNom(P.Methode, AMethode)))
      return &P;
  return nullptr;
}

void LeverRefusPanne(const TPanneServeurDemo& APanne)
{
  if (APanne.Exception == "ESANonAutorise")
    throw ESANonAutorise();
  if (APanne.Exception == "ESAEchecAuthentification")
    throw ESAEchecAuthentification();
  throw EExceptionSerialisable(PannesServeurDemo_RS_OperationRefusee.Texte());
}

const TPannesServeurDemo& TPannesDossierServeurDemo::Actuelles()
{
  struct stat LEtat;
  if (::stat(FChemin.c_str(), &LEtat) != 0) {
    FPannes.clear();
    FRefus.clear();
    FLu = false;
    return FPannes;
  }
  // The document is replaced whole (written beside and renamed): a new inode, size or time says
  // that it changed.
  int64_t LDate = int64_t(LEtat.st_mtim.tv_sec) * 1000000000 + LEtat.st_mtim.tv_nsec;
  if (FLu && LEtat.st_ino == FInode && LEtat.st_size == FTaille && LDate == FDate)
    return FPannes;
  FLu = true;
  FInode = LEtat.st_ino;
  FTaille = LEtat.st_size;
  FDate = LDate;
  FPannes.clear();
  FRefus.clear();
  try {
    TResultatLecture<TPannesServeurDemo> LLues = LirePannesServeurDemo(LireFichier(FChemin), "Pannes.json");
    if (LLues)
      FPannes = std::move(LLues.Valeur());
    else
      FRefus = LLues.Message();
  } catch (const Exception& E) {
    FRefus = E.Message;
  }
  return FPannes;
}
