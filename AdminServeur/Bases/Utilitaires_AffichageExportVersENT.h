#pragma once
// One destination entry per establishment of the database, an address or a folder of the server,
// each checked as it is typed, and the tables that line them up and write them into the
// establishments' export records. The destination frame builds them when the database has
// several establishments.
//
//   TTableauSaisieURLPourLesEtablissements LTable(this, LPanel, LHaut, LExports, LSurChangement);
//   LTable.Initialiser(LRecords);
//   ... on save: LTable.Finaliser("Monent", true, LRecords);
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AdminServeur/Bases/I_ExportKltVersENT.h"
#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "CommunProduits/Parametres/Types_FichiersServeur.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TComponent;
class TVnEdit;
class TVnFlatBoutonImage;
class TVnLabel;
class TVnSkinPanel;
class TWinControl;

VN_RESOURCESTRING(Utilitaires_AffichageExportVersENT_RS_ExporterDans, "Exporter dans :");
VN_RESOURCESTRING(Utilitaires_AffichageExportVersENT_RS_URLMalFormee,
                  "URL mal formée (doit commencer par \"https://\" et seul le port 443 est autorisé)");
VN_RESOURCESTRING(Utilitaires_AffichageExportVersENT_RS_URLObligatoire, "URL obligatoire pour activer l'export de cet établissement");
VN_RESOURCESTRING(Utilitaires_AffichageExportVersENT_RS_RepertoireInaccessible, "Répertoire inexistant ou inaccessible en écriture");
VN_RESOURCESTRING(Utilitaires_AffichageExportVersENT_RS_RepertoireObligatoire,
                  "Répertoire obligatoire pour activer l'export de cet établissement");

// The records of the establishments, by number.
using TExportsParEtablissement = std::map<uint32_t, TypeExportationNewPourENT>;

// Without spaces and control characters at both ends.
std::string SansBlancsAuxBords(const std::string& ATexte);

class TSaisiePourUnEtablissement
{
public:
  TSaisiePourUnEtablissement(TComponent* AOwner, TWinControl* AParent, int ATop, uint32_t ANumeroEtablissement,
                             const std::string& AEtablissement, const std::string& AValeurInitiale,
                             std::function<void()> AFaireSurModification);
  virtual ~TSaisiePourUnEtablissement();
  TSaisiePourUnEtablissement(const TSaisiePourUnEtablissement&) = delete;
  TSaisiePourUnEtablissement& operator=(const TSaisiePourUnEtablissement&) = delete;

  virtual void Verifier() = 0;
  virtual void Activer(bool AActive);

  uint32_t NumeroEtablissement() const { return FEtab; }
  bool EstOK() const { return FEstOK; }
  std::string LaValeurSaisie() const;
  void SetLaValeurSaisie(const std::string& AValeur);
  int Hauteur() const;
  TVnSkinPanel* Panel() const { return FPanel; }
  TVnLabel* Label() const { return FLabel; }
  TVnEdit* Edit() const { return FEdit; }

protected:
  // The label black without hint, or red with the reason; then the callback.
  void Conclure(const std::string& ARaison);
  void EditChange(TObject* ASender);

  uint32_t FEtab;
  TVnSkinPanel* FPanel = nullptr;  // owned by the entry
  TVnLabel* FLabel = nullptr;  // owned by the panel's owner, freed with the panel
  TVnEdit* FEdit = nullptr;
  bool FEstOK = false;
  std::function<void()> FAFaire;
};

class TSaisieURLPourUnEtablissement : public TSaisiePourUnEtablissement
{
public:
  TSaisieURLPourUnEtablissement(TComponent* AOwner, TWinControl* AParent, int ATop, uint32_t ANumeroEtablissement,
                                const std::string& AEtablissement, const std::string& AValeurInitiale,
                                std::function<void()> AFaireSurModification);
  // https only (any case), port 443 written or implied.
  static bool EstUneURLValide(const std::string& AUrl);
  void Verifier() override;
};

class TSaisiePathPourUnEtablissement : public TSaisiePourUnEtablissement
{
public:
  TSaisiePathPourUnEtablissement(TComponent* AOwner, TWinControl* AParent, int ATop, uint32_t ANumeroEtablissement,
                                 const std::string& AEtablissement, const std::string& AValeurInitiale,
                                 const IPtr<IGUIChoixRepertoire>& AChoixRepertoire, std::function<void()> AFaireSurModification);
  void Verifier() override;
  void Activer(bool AActive) override;
  void BoutonClick(TObject* ASender);
  TVnFlatBoutonImage* Bouton() const { return FBouton; }

private:
  TVnFlatBoutonImage* FBouton = nullptr;
  IPtr<IGUIChoixRepertoire> FChoixDir;
};

class TTableauSaisiePourLesEtablissements
{
public:
  TTableauSaisiePourLesEtablissements(const IPtr<IExportKltVersENT>& AInfoExportENT, std::function<void()> AFaireSiChange);
  virtual ~TTableauSaisiePourLesEtablissements() = default;
  TTableauSaisiePourLesEtablissements(const TTableauSaisiePourLesEtablissements&) = delete;
  TTableauSaisiePourLesEtablissements& operator=(const TTableauSaisiePourLesEtablissements&) = delete;

  virtual void Initialiser(const TExportsParEtablissement& AExports) = 0;
  // An entry that fails its check leaves its establishment's export inactive, never active
  // without destination.
  virtual void Finaliser(const std::string& ASocleENT, bool AExportActif, TExportsParEtablissement& AExports) = 0;
  void Activer(bool AActive);

  bool EstOK() const { return FEstOK; }
  int Hauteur() const { return FHauteur; }
  const std::vector<std::unique_ptr<TSaisiePourUnEtablissement>>& Saisies() const { return FSaisies; }

protected:
  void Verifier();
  // Fills the entries' part of each record; the destination kind is the table's.
  void FinaliserSelon(const std::string& ASocleENT, bool AExportActif, TExportsParEtablissement& AExports, bool AURL);

  std::vector<std::unique_ptr<TSaisiePourUnEtablissement>> FSaisies;
  bool FEstOK = false;
  IPtr<IExportKltVersENT> FInfoExportENT;
  int FHauteur = 0;
  std::function<void()> FAFaireSiChange;
};

class TTableauSaisieURLPourLesEtablissements : public TTableauSaisiePourLesEtablissements
{
public:
  TTableauSaisieURLPourLesEtablissements(TComponent* AOwner, TWinControl* AParent, int AHauteur,
                                         const IPtr<IExportKltVersENT>& AInfoExportENT, std::function<void()> AFaireSiChange);
  void Initialiser(const TExportsParEtablissement& AExports) override;
  void Finaliser(const std::string& ASocleENT, bool AExportActif, TExportsParEtablissement& AExports) override;
};

class TTableauSaisiePathPourLesEtablissements : public TTableauSaisiePourLesEtablissements
{
public:
  TTableauSaisiePathPourLesEtablissements(TComponent* AOwner, TWinControl* AParent, int AHauteur,
                                          const IPtr<IExportKltVersENT>& AInfoExportENT, const IPtr<IGUIChoixRepertoire>& AChoixRepertoire,
                                          std::function<void()> AFaireSiChange);
  void Initialiser(const TExportsParEtablissement& AExports) override;
  void Finaliser(const std::string& ASocleENT, bool AExportActif, TExportsParEtablissement& AExports) override;
};
