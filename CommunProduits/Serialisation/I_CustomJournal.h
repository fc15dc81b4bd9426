#pragma once
// Journals: named, levelled traces written into one file per period in one folder, kept under
// a size cap; the administration side lists, names and deletes their files.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Interface.h"

// One file of a journal.
struct TypeInfosFichier
{
  std::string Nom;  // without folder
  TDateTime Date = 0;  // last write, local time
  int64_t Taille = 0;  // bytes
};

struct ICustomJournal : IInterface
{
  VN_IID(ICustomJournal, "{8FB86B1A-D94E-4598-9E4F-1F4998BAE4AF}");
  // Nothing is written (nor formatted) while the level is 0.
  virtual void Tracer(const std::string& ATexte) = 0;
  // The object is freed before the call returns, the journal being active or not.
  virtual void TracerJson(std::unique_ptr<nlohmann::json> AObjet) = 0;
  virtual void FormatterEtTracer(const std::string& AFormat, std::initializer_list<TArgFormat> AArguments) = 0;
  virtual void Indenter() = 0;
  virtual void Desindenter() = 0;
  virtual uint8_t GetNiveau() = 0;
  virtual void SetNiveau(uint8_t ANiveau) = 0;
  virtual void SetEntete(const std::string& AEntete) = 0;
};

struct IAdministrationJournal : ICustomJournal
{
  VN_IID(IAdministrationJournal, "{3D3B7DF5-EEE6-4505-8581-F4B51070238A}");
  virtual std::string GetNom() = 0;
  virtual std::string GetTypeMime() = 0;
  virtual std::vector<TypeInfosFichier> GetListeFichiers() = 0;
  // The folder of the journal + the suffix + the extension of its files.
  virtual std::string GetNomFichierSuffixe(const std::string& ASuffixe) = 0;
  // The file that the next line goes to.
  virtual std::string GetNomFichier() = 0;
  // Deletes one file of the journal; a suffix that would lead out of its folder is refused.
  virtual void SupprimerFichier(const std::string& ASuffixe) = 0;
  virtual void SetTailleMax(int32_t AMegaOctets) = 0;
  virtual bool GetIndicateur() = 0;
};
