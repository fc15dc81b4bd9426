#pragma once
// The managed-servers list of the machine, "ListeServeursAdministrables.xml": the data servers
// and server executables installed, one list per component and version, kept in a settings
// document. The console reads it and removes the entry of a server the administrator deletes.
//
//   TPersistanceInfosServeursAdministres LListe(LIdentite, LDossiers, LIdentite->GetCodeGenre());
//   for (const TypeInfosServeurAdministre& LServeur : LListe.GetInfosServeursAdministres().InfosServeursSignales)
//     ...
//   LListe.SupprimerServeur("VarnethServeurDonnees2024");
//
// Reading filters out the entries whose executable is not visible at that moment and leaves the
// file as it is: an entry leaves the file through SupprimerServeur only.

#include <optional>
#include <string>
#include <vector>

#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Parametres/MutexNomme.h"
#include "CommunProduits/Fondation/Version.h"
#include "Plateforme/Xml/Xml.h"

inline constexpr const char* NomFichierListeServeursAdministrables = "ListeServeursAdministrables.xml";

struct TypeInfosExecutable
{
  std::string CheminCompletExe;
  TypeVersion Version;
  // None when the file holds no known name.
  std::optional<TypePlateforme> Plateforme;
  std::optional<TypePaysDistribution> PaysDistribution;
};

struct TypeInfosServeurAdministre
{
  std::string NomTubeNomme;
  std::string Nom;
  std::string Descriptif;
  std::string IdentifiantServiceWindows;
  std::string CheminCompletExe;
  TypeVersion Version;
  std::optional<TypePlateforme> Plateforme;
  std::optional<TypePaysDistribution> PaysDistribution;
  std::string GUID;
};

struct TypeInfosServeurs
{
  std::vector<TypeInfosExecutable> InfosExecutables;
  std::vector<TypeInfosServeurAdministre> InfosServeursSignales;
};

// The version in its XML form: one "Numero" element per number, in order.
TypeVersion VersionDepuisXml(const xmlNode* ANoeud);
void VersionEnXml(const TypeVersion& AVersion, xmlNode* ANoeudVersion);
// The entries of the list's document (its root), those whose executable is not visible left out.
TypeInfosServeurs InfosServeursDepuisXml(xmlNode* ARacine);

class TPersistanceInfosServeursAdministres
{
public:
  TPersistanceInfosServeursAdministres(const IPtr<IInformationApplication>& AInformationApplication,
                                       const IPtr<IDossierSpecial>& ADossierSpecial, const std::string& AIDComposant);

  // Read afresh at each call.
  TypeInfosServeurs GetInfosServeursAdministres();
  // False when no entry has that identifier or the write was refused.
  [[nodiscard]] bool SupprimerServeur(const std::string& AIdentifiantServiceWindows);

  const std::string& GetNomFichier() const { return FNomFichier; }
  static std::string NomMutexListe(const IPtr<IInformationApplication>& AInformation, const std::string& AIDComposant);

private:
  IPtr<IInformationApplication> FInformationApplication;
  std::string FNomFichier;
  TMutexNomme FMutex;
};
