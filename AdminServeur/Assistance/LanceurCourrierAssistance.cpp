#include "AdminServeur/Assistance/LanceurCourrierAssistance.h"

#include "AdminServeur/Assistance/PieceJointeJournalEvenement.h"
#include "AdminServeur/Assistance/Utilitaire_EnvoiCourrierAssistance.h"

void TLanceurCourrierAssistance::LancerAvecJournal(const IPtr<IInformationApplication>& AInformationApplication,
                                                   const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente,
                                                   const IPtr<ISourceJournalEvenements>& ASource)
{
  const TypePiecesJointesCourrierAssistance LPieces = {IPtr<IPieceJointeCourrierAssistance>(Creer<TPieceJointeJournalEvenement>(ASource))};
  TCourrierAssistanceUtile::Lancer(AInformationApplication, ASessionsHttp, AAttente, nullptr, LPieces, objSansBaseJointe);
}
