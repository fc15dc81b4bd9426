#include "AdminServeur/Assistance/VerificationCourrierAssistance.h"

#include "CommunProduits/Fondation/OutilsAdresseMail.h"
#include "CommunProduits/Parametres/FormatTicketAssistance.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
TypeChampCourrierAssistance ChampDeLErreur(TypeErreurConformiteInfos AErreur)
{
  switch (AErreur) {
    case TECIDescription: return ccaDescription;
    case TECINomExpediteur: return ccaNom;
    case TECITelephone: return ccaTelephone;
    case TECIEmail:
    case TECIEmailExp: return ccaEmail;
    case TECIFonctionDemande: return ccaFonction;
    default: return ccaAucun;
  }
}
}  // namespace

IPtr<IPieceJointeFichiersLibres> PieceJointeFichiersLibresDe(TCourrierAssistance& ACourrier)
{
  for (const IPtr<IPieceJointeCourrierAssistance>& LPiece : ACourrier.PiecesJointes()) {
    IPtr<IPieceJointeFichiersLibres> LLibres;
    if (LPiece && !LPiece->AvecCaseACocher() && Supports(LPiece.get(), LLibres))
      return LLibres;
  }
  return nullptr;
}

bool TaillePiecesJointesAcceptable(TCourrierAssistance& ACourrier, const IPtr<IProgression>& APatience, std::string& AMessage)
{
  IPtr<IPieceJointeFichiersLibres> LLibres = PieceJointeFichiersLibresDe(ACourrier);
  if (!LLibres)
    return true;
  bool LAcceptable = false;
  if (APatience)
    APatience->Afficher();
  try {
    LAcceptable = LLibres->TailleAcceptable();
  } catch (...) {
    if (APatience && APatience->GetVisible())
      APatience->Masquer();
    throw;
  }
  if (APatience && APatience->GetVisible())
    APatience->Masquer();
  if (!LAcceptable)
    AMessage = Format(CourrierAssistance_RS_TaillePiecesJointes_D.Texte(), {static_cast<int64_t>(LLibres->TailleMaximale() / 1000000)});
  return LAcceptable;
}

bool VerifierAvantEnvoi(TCourrierAssistance& ACourrier, TypeRefusCourrierAssistance& ARefus, const IPtr<IProgression>& APatience)
{
  ARefus = {};
  ACourrier.SetEmailContact(ACourrier.EmailContact());
  if (!TOutilsAdresseMail::SontCorrectementFormees(ACourrier.AdresseExpediteur())) {
    ARefus = {ccaEmail, CourrierAssistance_RS_FormatEmailIncorrect.Texte()};
    return false;
  }
  std::string LMessage;
  if (!VerifierNumeroTicket(ACourrier.NumTicket(), ACourrier.NumeroClient(), false, LMessage)) {
    ARefus = {ccaNumTicket, LMessage};
    return false;
  }
  const TypeErreurConformiteInfos LErreur = ACourrier.VerificationConformiteInfos();
  if (LErreur != TECIAucun) {
    ARefus = {ChampDeLErreur(LErreur), CourrierAssistance_RS_ChampObligatoire.Texte()};
    return false;
  }
  if (!TaillePiecesJointesAcceptable(ACourrier, APatience, LMessage)) {
    ARefus = {ccaPiecesJointes, LMessage};
    return false;
  }
  return true;
}
