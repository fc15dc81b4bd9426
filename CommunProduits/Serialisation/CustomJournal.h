#pragma once
// The base of the journals: level, indentation, header, the folder and extension of the files,
// the size cap, the file list and the deletion of files; descendants compose the lines and
// name the current file. A line that cannot be written is lost and the journal tries again at
// the next one; no operation raises into its caller.
//
// Journals may be written from several threads: each one serialises its own lines.

#include <cstdint>
#include <mutex>
#include <string>

#include "CommunProduits/Serialisation/CacheFormateurFichierTexte.h"
#include "CommunProduits/Serialisation/I_CustomJournal.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TCustomJournal : public TObjetInterfacable, public IAdministrationJournal
{
  VN_CLASSE(TCustomJournal, TObjetInterfacable, TVia<ICustomJournal, IAdministrationJournal>, IAdministrationJournal)
public:
  // AMotifFichiers: folder + "*" + extension ("/var/.../SessionsUtilisateurs/*.log"); only its
  // folder and extension are used. ACritereTri: 0 lists the files by name, 1 by date.
  // ALibererAZero: 1 frees the journal with its last interface reference.
  TCustomJournal(const std::string& ANom, const std::string& AMotifFichiers, uint8_t ACritereTri, uint8_t ALibererAZero, uint8_t ANiveau,
                 int32_t ATailleMaxMo, bool AIndicateur);
  ~TCustomJournal() override;

  void Tracer(const std::string& ATexte) final;
  void TracerJson(std::unique_ptr<nlohmann::json> AObjet) final;
  void FormatterEtTracer(const std::string& AFormat, std::initializer_list<TArgFormat> AArguments) final;
  void Indenter() final;
  void Desindenter() final;
  uint8_t GetNiveau() final;
  void SetNiveau(uint8_t ANiveau) override;
  void SetEntete(const std::string& AEntete) final;

  std::string GetNom() final { return FNom; }
  std::string GetTypeMime() override = 0;
  std::vector<TypeInfosFichier> GetListeFichiers() final;
  std::string GetNomFichierSuffixe(const std::string& ASuffixe) final;
  std::string GetNomFichier() override { return FMotifFichiers; }
  void SupprimerFichier(const std::string& ASuffixe) override;
  void SetTailleMax(int32_t AMegaOctets) final;
  bool GetIndicateur() final { return FIndicateur; }

  // The folder of the files, with its final "/", and their extension with its dot.
  const std::string& Dossier() const { return FDossier; }
  const std::string& Extension() const { return FExtension; }

protected:
  // Writes one line; called with the journal's lock held and the level not 0.
  virtual void TracerLigne(const std::string& ATexte) = 0;
  virtual void TracerLigneJson(const nlohmann::json& AObjet);
  // The formatter open on the file that the next line goes to (the folder created and the
  // older files purged when that file is new).
  IFormatter* FormateurCourant();
  int32_t Indentation() const { return FIndentation; }
  std::recursive_mutex& Verrou() { return FVerrou; }
  void PurgerFichiers();

private:
  TObjetPossede<TCacheFormateurFichierTexte> FCache;
  std::string FFichierCourant;
  std::string FNom;
  std::string FMotifFichiers;
  std::string FDossier;
  std::string FExtension;
  uint8_t FNiveau;
  int32_t FTailleMaxMo;
  bool FIndicateur;
  int32_t FIndentation = 0;
  uint8_t FCritereTri;
  std::string FEntete;
  std::recursive_mutex FVerrou;
};
