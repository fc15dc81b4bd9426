/*
 * Builds entities and finds them by code point or by name. Each entity prepares its texts once, at
 * construction, and a table files the same object in two dictionaries. A numeric reference is
 * parsed, then looked up by code point, so both kinds of search end on the same entities.
 */
#include "CommunProduits/Fondation/EntiteSgml.h"

#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Systeme/Unicode.h"

TEntiteSgml::TEntiteSgml(uint32_t ACodeCaractere, std::string_view ANom) : FCodeCaractere(ACodeCaractere)
{
  AjouterCaractereUtf8(FCaractere, static_cast<char32_t>(ACodeCaractere));
  FEntiteNumerique.append("&#").append(std::to_string(ACodeCaractere)).append(";");
  if (ANom.empty())
    FEntiteNommee = FEntiteNumerique;
  else
    FEntiteNommee.append("&").append(ANom).append(";");
}

TEntitesSgml::TEntitesSgml()
{
  AjouterEntite(34, "quot");
  AjouterEntite(38, "amp");
  AjouterEntite(60, "lt");
  AjouterEntite(62, "gt");
}

void TEntitesSgml::AjouterEntite(uint32_t ACodeCaractere, std::string_view ANom)
{
  std::string LNom(ANom);
  // Both keys are checked before either insertion, so a refused entity leaves the two dictionaries
  // in step.
  if (FDictParCaractere.contains(ACodeCaractere) || FDictParNom.contains(LNom))
    throw EListError(Systeme_RS_DoublonsNonAutorises.Texte());
  IPtr<IEntiteSgml> LEntite(Creer<TEntiteSgml>(ACodeCaractere, ANom));
  FDictParCaractere.emplace(ACodeCaractere, LEntite);
  FDictParNom.emplace(std::move(LNom), LEntite);
}

IPtr<IEntiteSgml> TEntitesSgml::ChercherEntiteParCaractere(uint32_t ACaractere) const
{
  auto it = FDictParCaractere.find(ACaractere);
  if (it != FDictParCaractere.end())
    return it->second;
  return IPtr<IEntiteSgml>(Creer<TEntiteSgml>(ACaractere, std::string_view()));
}

bool TEntitesSgml::TryChercherEntiteParNom(std::string_view ANom, IPtr<IEntiteSgml>& AEntite) const
{
  // Cleared first, so a false result leaves AEntite null.
  AEntite = nullptr;
  if (ANom.starts_with('#')) {
    int64_t LValeur;
    std::string_view LNombre = ANom.substr(1);
    // a sign is no part of a character reference
    std::string_view LSansBlancs = LNombre.substr(std::min(LNombre.find_first_not_of(' '), LNombre.size()));
    if (LSansBlancs.starts_with('-') || LSansBlancs.starts_with('+') || !TryStrToInt64(LNombre, LValeur) || LValeur < 0 ||
        LValeur > 0xFFFFFFFFLL)
      return false;
    // A listed code gives the named entity: "#38" finds the one whose EntiteNommee is "&amp;".
    AEntite = ChercherEntiteParCaractere(static_cast<uint32_t>(LValeur));
    return true;
  }
  auto it = FDictParNom.find(std::string(ANom));
  if (it == FDictParNom.end())
    return false;
  AEntite = it->second;
  return true;
}

IPtr<IEntiteSgml> TEntitesSgml::ChercherEntiteParNom(std::string_view ANom) const
{
  IPtr<IEntiteSgml> LEntite;
  if (!TryChercherEntiteParNom(ANom, LEntite))
    throw Exception(EntiteSgml_RS_EntiteInconnue_S, {NettoyerUtf8(ANom)});
  return LEntite;
}

// The base constructor has already added its four entities, so this table holds five.
TEntitesXml::TEntitesXml() { AjouterEntite(39, "apos"); }
