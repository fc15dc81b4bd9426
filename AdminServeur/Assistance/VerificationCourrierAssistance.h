#pragma once
// What the support request form checks before it lets the request go, in this order: the
// sender's address, the ticket's format (the example built on the customer's account), the
// mandatory fields, and the size of the user's files once zipped. A refusal names the field the
// focus goes to and the warning shown, titled "Envoi impossible !".
//
//   TypeRefusCourrierAssistance LRefus;
//   if (!VerifierAvantEnvoi(LCourrier, LRefus, LPatience))
//     AfficherAvertissementAvecTitre(LRefus.Message, CourrierAssistance_RS_EnvoiImpossible.Texte());

#include <string>

#include "AdminServeur/Assistance/CourrierAssistance.h"
#include "CommunProduits/Fondation/PieceJointeFichiersLibres.h"

VN_RESOURCESTRING(CourrierAssistance_RS_EnvoiImpossible, "Envoi impossible !");
VN_RESOURCESTRING(CourrierAssistance_RS_FormatEmailIncorrect, "Le format de votre adresse e-mail est incorrect.");
VN_RESOURCESTRING(CourrierAssistance_RS_ChampObligatoire, "Un des champs obligatoires n'est pas rempli.");
VN_RESOURCESTRING(CourrierAssistance_RS_VerificationPiecesJointes, "Vérification des pièces jointes");
VN_RESOURCESTRING(CourrierAssistance_RS_TaillePiecesJointes_D,
                  "Taille des pièces jointes trop importante. La totalité des pièces jointes comprésées ne peut dépasser %d Mo.\r\n"
                  "Veuillez enlever des pièces jointes.");

// The field of the form a refusal sends the focus to.
VN_ENUMERATION(TypeChampCourrierAssistance, ccaAucun, ccaEmail, ccaNumTicket, ccaDescription, ccaNom, ccaTelephone, ccaFonction,
               ccaPiecesJointes);

struct TypeRefusCourrierAssistance
{
  TypeChampCourrierAssistance Champ = ccaAucun;
  std::string Message;
};

// The user-files attachment of the request: the first that takes free files; nil when none.
IPtr<IPieceJointeFichiersLibres> PieceJointeFichiersLibresDe(TCourrierAssistance& ACourrier);

// The user's files zipped stay within their limit (APatience shown meanwhile, may be nil); true
// without user files. AMessage says the limit in megabytes otherwise.
bool TaillePiecesJointesAcceptable(TCourrierAssistance& ACourrier, const IPtr<IProgression>& APatience, std::string& AMessage);

// The recipient trimmed, then the checks in order; the first refusal is told.
bool VerifierAvantEnvoi(TCourrierAssistance& ACourrier, TypeRefusCourrierAssistance& ARefus, const IPtr<IProgression>& APatience);
