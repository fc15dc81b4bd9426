#pragma once
// The postal fields of one recipient of the postal-mail service, and the manifest that goes with
// each letter: the service reads its elements by name and in this order.
//
//   TypeDestinataireMaileva LChamps;
//   LChamps.Initialiser();
//   LChamps.Nom = "Durand";
//   TMemoryStream LFlux;
//   EcrireManifesteMaileva(LChamps, "PLI-1", 7, "Bulletin", "admin", LFlux, LPdfBase64);

#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Impression/Type_AffranchissementMailevaVarneth.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Xml/Xml.h"

struct TypeDestinataireMaileva
{
  std::string Civ;
  std::string Nom;
  std::string Prenom;
  std::string Civ2;
  std::string Nom2;
  std::string Prenom2;
  std::string NomEntite;
  std::string AdresseLigne1;
  std::string AdresseLigne2;
  std::string AdresseLigne3;
  std::string AdresseLigne4;
  std::string CodePostal;
  std::string Ville;
  std::string Pays;
  bool Destinataire2AAfficherEnPremier = false;
  bool EnCouleur = false;
  bool AvecReduction = false;
  bool FormatPaysage = false;
  bool RectoVerso = true;
  bool PND = false;
  TypeAffranchissementMailevaVarneth Affranchissement = AffranchissementParDefaut;
  // Counts the address page when the service adds one.
  uint32_t NombrePages = 0;
  std::string Email;
  bool AjusterAffranchissement = true;
  bool AjoutPageDeGarde = false;

  void Initialiser() { *this = TypeDestinataireMaileva{}; }
  // One child element per field, in the manifest's order; no Pays when the country is empty.
  void SaveToXMLNode(xmlNode* ANoeudPere) const;
};

// Whether the document no longer fits the service's standard envelope (five sheets, the address
// page counting as one).
bool NombreFeuillesDepasseLimite(int ANbPages, bool ARectoVerso, bool AAvecPageAdresse);

// The date is written with "/" and ":" whatever the user's locale: the service parses it.
void EcrireManifesteMaileva(const TypeDestinataireMaileva& AChamps, const std::string& AIdPliProduit, int32_t AIdLettreEnvoyee,
                            const std::string& ANomLettre, const std::string& AUtilisateur, TStream& AFlux, const std::string& APDFBase64);
