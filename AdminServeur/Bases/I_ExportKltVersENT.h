#pragma once
// The console's access to a managed server's automated export settings, for one kind of export:
// what the export dialogs read and write, each operation a remote call of its own unless said.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "CommunProduits/Parametres/Types_FichiersServeur.h"
#include "Plateforme/Systeme/Interface.h"

// The product mode of the server; 3 and 4 are not used.
enum TypeModeProduitExport : uint8_t { mpeKlt = 0, mpeBrevane = 1, mpeBrevaneHeberge = 2, mpeKltHeberge = 5 };

// The subject and partner under which the copy for the school product is stored.
inline constexpr const char* CSujetClientServeur = "ClientServeur";

struct IExportKltVersENT : IInterface
{
  VN_IID(IExportKltVersENT, "{B6E2A0F4-5C1D-4E83-9A7B-3D8F2C6E1A05}");
  virtual TypeDeclencheurTacheAuto LireDeclencheur(uint32_t AEtablissement, const std::string& ASujet) = 0;
  // False on any failure.
  virtual bool ModifierDeclencheur(uint32_t AEtablissement, const std::string& ASujet, const TypeDeclencheurTacheAuto& AInfo) = 0;
  virtual TypeExportationNewPourENT LireExportEtablissement(uint32_t AEtablissement, const std::string& APartenaire) = 0;
  // The read propagates its failure; the write answers False on one.
  virtual bool ModifierExportEtablissement(uint32_t AEtablissement, const TypeExportationNewPourENT& AExport) = 0;
  virtual uint32_t GetNumeroEtablissementPrincipal() = 0;
  virtual std::vector<uint32_t> GetNumerosEtablissements() = 0;
  virtual std::string GetNomEtablissement(uint32_t AEtablissement) = 0;
  virtual bool EstExportHebergeActif() = 0;
  virtual TypeModeProduitExport GetModeProduit() = 0;
  virtual bool DeclenchementSurEvenementsPossible() = 0;
  virtual bool EstRNEPrincipalRenseigne() = 0;
  // False with empty texts on any failure.
  virtual bool ActivationExportPossible(std::string& ATitre, std::string& AMessage) = 0;
  virtual TypeErreurExportENT LireInformationSocle(const std::string& ASocle, TypeInformationsSocleENT& AInfos, std::string& AMessage) = 0;
  virtual IPtr<IGUIChoixRepertoire> GetChoixRepertoire() = 0;
  // True on any failure.
  virtual bool EstUneBaseClient() = 0;
  virtual bool ProposerKltALaSemaine(const std::string& ASocle) = 0;
  // What the server said of the last write that answered False; empty when it said nothing.
  virtual std::string MotifDernierRefus() { return {}; }
};

struct IExportKltVersENT_Hlv : IExportKltVersENT
{
  VN_IID(IExportKltVersENT_Hlv, "{2D7F9B31-C4E8-4A56-8F10-6B3E9D2A7C84}");
  virtual std::string GetSujetClientServeur() = 0;
  virtual TypeDeclencheurTacheAuto LireDeclencheurClientServeur(uint32_t AEtablissement) = 0;
  virtual bool ModifierDeclencheurClientServeur(uint32_t AEtablissement, const TypeDeclencheurTacheAuto& AInfo) = 0;
  virtual TypeExportationNewPourENT LireExportClientServeur(uint32_t AEtablissement) = 0;
  virtual bool ModifierExportClientServeur(uint32_t AEtablissement, const TypeExportationNewPourENT& AExport) = 0;
  virtual bool ModifierCheminOuHebergement(uint32_t AEtablissement, TypeExportGenre AGenre, const std::string& AValeur) = 0;
  virtual std::string LireCheminOuHebergement(uint32_t AEtablissement, TypeExportGenre AGenre) = 0;
  // "Aucun" on any failure.
  virtual std::string RechercherSocleENTActif(TypeExportTache ATache) = 0;
  virtual std::vector<std::string> GetPartenaires() = 0;
  // Empty on any failure.
  virtual std::vector<std::string> RechercherAutresPartenaires(TypeExportTache ATache, bool AActifSeul) = 0;
  virtual bool GetTousEtabsEnsembles(TypeExportGenre AGenre) = 0;
  virtual std::vector<std::string> GetSoclesENTProposes() = 0;
};
