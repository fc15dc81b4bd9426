#pragma once
// The host announcement: what a product server says about itself in its answer to a search,
// read from and written to XML, and how an announced server stands to this console.
//
//   TEnvoiHostServeurAncien LHost;
//   if (LHost.Deserialiser(LAnnonce)) {
//     uint8_t LRaison = 0;
//     TypeCompatibiliteApplications LCompat = LHost.Compatibilite(2, 0, 0, LProduits, LGenres, LRaison);
//   }
//
// The announcement comes from the network: its document is read with DTDs, entities and the
// network off and at most CTailleMaxAnnonceHost bytes; its values are shown, never acted upon.

#include <cstdint>
#include <string>
#include <vector>

#include <libxml/tree.h>

#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Systeme/Objet.h"

// Generations of the host announcement; this console reads VHS_HostServeur4 only.
VN_ENUMERATION(TypeVersionHostServeur, VHS_HostServeurOldBV1, VHS_HostServeur1, VHS_HostServeurOldBV, VHS_HostServeur2, VHS_HostServeur3,
               VHS_HostServeur4, VHS_HostServeurDer);

// The process kinds of the older announcements, which named a process instead of an application.
VN_ENUMERATION(TypeGenreProcess, GP_Inconnu, GP_Controleur, GP_Serveur, GP_Client, GP_ServeurHttp, GP_Relais, GP_ServiceWeb,
               GP_AdminClientControleur, GP_ClientEchangeData);

TypeGenreProcess GenreProcessDeGenreApplication(TypeGenreApplicationVarne AGenre);
TypeGenreApplicationVarne GenreApplicationDeGenreProcess(TypeGenreProcess AGenre);

VN_ENUMERATION(TypeCompatibiliteApplications, CA_MiseAJourInutile, CA_MiseAJourPossible, CA_MiseAJourObligatoire,
               CA_InstallationMillesimeObligatoire, CA_VersionsCompatibles, CA_VersionsIncompatibles, CA_ApplicationsIncompatibles);

using TypeEnsembleProduitsVarneth = TEnsemble<TypeProduitVarneth>;
using TypeEnsembleGenresApplicationVarne = TEnsemble<TypeGenreApplicationVarne>;

// A datagram holds at most 64 KB; an announcement is a few hundred bytes.
inline constexpr size_t CTailleMaxAnnonceHost = 65536;

// The common product option that makes servers of another distribution country incompatible;
// on until the common product options carry it (tests turn it off: EnvoiHostEssais.h).
bool OptionControlerPays();

// The compatibility of an announced application with this console (version AVersionConsole,
// country APaysConsole). ARaison is set to 1 (product), 2 (kind), 3 (country) or 4 (versions)
// when the result needs one, and left as it was otherwise.
TypeCompatibiliteApplications CalculerCompatibiliteApplications(const TypeVersion& AVersion, TypePaysDistribution APays,
                                                                TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenre,
                                                                int32_t ANbNumerosProches, int32_t AToleranceAvant,
                                                                int32_t AToleranceArriere,
                                                                const TypeEnsembleProduitsVarneth& AProduitsAcceptes,
                                                                const TypeEnsembleGenresApplicationVarne& AGenresAcceptes, uint8_t& ARaison,
                                                                const TypeVersion& AVersionConsole, TypePaysDistribution APaysConsole);
// The same against the registered application's version and country.
TypeCompatibiliteApplications
CalculerCompatibiliteApplications(const TypeVersion& AVersion, TypePaysDistribution APays, TypeProduitVarneth AProduit,
                                  TypeGenreApplicationVarne AGenre, int32_t ANbNumerosProches, int32_t AToleranceAvant,
                                  int32_t AToleranceArriere, const TypeEnsembleProduitsVarneth& AProduitsAcceptes,
                                  const TypeEnsembleGenresApplicationVarne& AGenresAcceptes, uint8_t& ARaison);


class TEnvoiHost : public TObject
{
  VN_CLASSE(TEnvoiHost, TObject)
public:
  TypeProduitVarneth FGenreProduit = PVN_NONASSIGNE;
  // Declared by every application, never part of the XML form.
  std::string FNomApplication;
  TypeGenreApplicationVarne FGenreApplication = GAI_Monoposte;
  TypeVersion FVersion;
  std::string FStrVersion;
  TypePaysDistribution FPaysDeDistribution = FRANCE;
  std::string FVersionWindows;

  // Adds the fields as child elements of AParent.
  virtual void SerialiserDansXml(xmlNode* AParent) const;
  // Reads them from the children of AElement; false when a required element is missing or a
  // version number is not a number (every element is still read).
  virtual bool DeserialiserDepuisXml(const xmlNode* AElement);
};

class TEnvoiHostServeurAncien : public TEnvoiHost
{
  VN_CLASSE(TEnvoiHostServeurAncien, TEnvoiHost)
public:
  TypeVersionHostServeur FVersionDeserialisation = VHS_HostServeur4;
  std::string FNomFichier;
  std::string FHost;
  uint16_t FPortTCP = 0;
  uint32_t FIdentServeurDonnees = 0;
  std::string FNomPlanning;
  std::string FIdentifiantBase;
  bool FEstUneBaseClient = false;
  std::vector<std::string> FUrlsEspaces;

  void SerialiserDansXml(xmlNode* AParent) const override;
  bool DeserialiserDepuisXml(const xmlNode* AElement) override;

  // Reads an announcement from an answer's payload: true when it is an XML document starting
  // with "<?" that holds every required element.
  bool Deserialiser(const std::vector<uint8_t>& ABuffer);
  // The whole document as a server sends it.
  std::vector<uint8_t> Serialiser() const;

  TypeCompatibiliteApplications Compatibilite(int32_t ANbNumerosProches, int32_t AToleranceAvant, int32_t AToleranceArriere,
                                              const TypeEnsembleProduitsVarneth& AProduitsAcceptes,
                                              const TypeEnsembleGenresApplicationVarne& AGenresAcceptes, uint8_t& ARaison) const;
};
