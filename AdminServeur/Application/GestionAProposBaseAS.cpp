#include "AdminServeur/Application/GestionAProposBaseAS.h"

#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "CommunProduits/Parametres/ContratsServeursAdministres.h"
#include "Plateforme/Systeme/Exception.h"

TGestionAProposBaseAS::TGestionAProposBaseAS(TGestionServeurAdministre* AServeur) : FServeur(AServeur)
{
  if (TGestionASFichierBase* LBase = FServeur->Get_<TGestionASFichierBase>())
    FCheminBase = LBase->GetInfosBaseChargee().NomFichier;
  IPtr<IServiceASFichierBaseHalvec> LService = FServeur->GetService<IServiceASFichierBaseHalvec>();
  LService->GetInfosAProposBase(FCommentaire, FVersionFichier, FProduitFichier, FStrTailleFichier, FStrDateModification, FDateModification,
                                FOperations, FDroitDeModifierCommentaire, FInfoParametresGrille);
}

std::string TGestionAProposBaseAS::GetCommentaire(bool& ADroitDeModifier)
{
  ADroitDeModifier = FDroitDeModifierCommentaire;
  return FCommentaire;
}

IPtr<IDroitAdministrationServeur> TGestionAProposBaseAS::GetDroitsUtilisateur()
{
  IPtr<IDroitAdministrationServeur> LDroits;
  (void)FServeur->VerifierDroitAdministration(LDroits);
  return LDroits;
}

void TGestionAProposBaseAS::ModifierCommentaire(const std::string& ACommentaire)
{
  if (ACommentaire == FCommentaire)
    return;
  FServeur->GetService<IServiceASFichierBaseHalvec>()->ModifierCommentaireBase(ACommentaire);
  // Kept only once the server took it: a refused text is still a change to send.
  FCommentaire = ACommentaire;
}

std::string TGestionAProposBaseAS::GetNomBase(bool ACheminComplet)
{
  if (ACheminComplet)
    return FCheminBase;
  // The server may be a Windows machine: either delimiter ends its folder.
  const size_t LDelim = FCheminBase.find_last_of("/\\");
  return LDelim == std::string::npos ? FCheminBase : FCheminBase.substr(LDelim + 1);
}

void TGestionAProposBaseAS::GetInfosFichier(std::string& AStrTaille, std::string& AStrDateModification, TDateTime& ADateModification)
{
  AStrTaille = FStrTailleFichier;
  AStrDateModification = FStrDateModification;
  ADateModification = FDateModification;
}

bool TGestionAProposBaseAS::GetProduitEtGenreOperation(int32_t ANumero, TypeProduitVarneth& AProduit, TypeGenreApplicationVarne& AGenre)
{
  const TEventBase& LOperation = Operation(ANumero);
  AProduit = LOperation.Produit;
  AGenre = LOperation.Genre;
  return AProduit != PVN_NONASSIGNE && AGenre != GAI_Indefini;
}

const TEventBase& TGestionAProposBaseAS::Operation(int32_t ANumero) const
{
  if (ANumero < 1 || ANumero > static_cast<int32_t>(FOperations.size()))
    throw EArgumentOutOfRangeException(GestionAProposBaseAS_RS_OperationHorsLimites_D, {static_cast<int64_t>(ANumero)});
  return FOperations[static_cast<size_t>(ANumero - 1)];
}
