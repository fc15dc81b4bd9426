#pragma once
// The description of the database a managed server of the product family holds, as the
// "Informations sur la base" dialog reads it: everything comes from one call to the server made
// at creation; only the change of the comment calls the server again.
//
//   IPtr<IGestionAProposBaseHlv> LDonnees(Creer<TGestionAProposBaseAS>(LServeur));  // raises the server's refusal
//   bool LModifiable = false;
//   std::string LCommentaire = LDonnees->GetCommentaire(LModifiable);
//
// Main thread only.

#include <string>

#include "AdminServeur/Serveurs/I_GestionAProposBaseHlv.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TGestionServeurAdministre;

VN_RESOURCESTRING(GestionAProposBaseAS_RS_OperationHorsLimites_D, "Numéro d'opération hors limites (%d).");

class TGestionAProposBaseAS : public TObjetInterfacable, public IGestionAProposBaseHlv
{
  VN_CLASSE(TGestionAProposBaseAS, TObjetInterfacable, IGestionAProposBaseHlv)
public:
  // The path from the server's database adapter, then the description from the server (a server
  // without the family's database service raises "Service non recensé %s").
  explicit TGestionAProposBaseAS(TGestionServeurAdministre* AServeur);

  std::string GetIdentifiantBase() override { return {}; }
  int32_t GetIdentificateurBase() override { return 0; }
  std::string GetCommentaire(bool& ADroitDeModifier) override;
  TypeVersion GetVersionFichier() override { return FVersionFichier; }
  TypeProduitVarneth GetProduitFichier() override { return FProduitFichier; }
  TypeInfoParametresGrille GetInfoParametresGrille() override { return FInfoParametresGrille; }
  IPtr<IDroitAdministrationServeur> GetDroitsUtilisateur() override;
  void ModifierCommentaire(const std::string& ACommentaire) override;
  std::string GetNomBase(bool ACheminComplet) override;
  void GetInfosFichier(std::string& AStrTaille, std::string& AStrDateModification, TDateTime& ADateModification) override;
  int32_t GetNombreOperations() override { return static_cast<int32_t>(FOperations.size()); }
  int32_t GetComplementOperations() override { return 0; }
  bool GetOperationAutomatique(int32_t ANumero) override { return Operation(ANumero).OperationAutomatique; }
  std::string GetLibelleOperation(int32_t ANumero) override { return Operation(ANumero).StrLibelle; }
  std::string GetDateOperation(int32_t ANumero) override { return Operation(ANumero).StrDate; }
  std::string GetApplicationOperation(int32_t ANumero) override { return Operation(ANumero).StrApplicationInfo; }
  bool GetProduitEtGenreOperation(int32_t ANumero, TypeProduitVarneth& AProduit, TypeGenreApplicationVarne& AGenre) override;

private:
  const TEventBase& Operation(int32_t ANumero) const;

  TGestionServeurAdministre* FServeur;  // weak: the dialog lives shorter than the server
  std::string FCheminBase;
  std::string FCommentaire;
  bool FDroitDeModifierCommentaire = false;
  TypeVersion FVersionFichier;
  TypeProduitVarneth FProduitFichier = PVN_NONASSIGNE;
  std::string FStrTailleFichier;
  std::string FStrDateModification;
  TDateTime FDateModification = 0;
  TEventsBase FOperations;
  TypeInfoParametresGrille FInfoParametresGrille;
};
