/*
 * Shows the general journal dialog over the source that its caller passes as a plain interface.
 * The source is first asked for ISourceJournalEvenements, and the dialog opens only if it supports
 * it.
 */
#include "AdminServeur/Application/AfficheurJournalAProposBase.h"

#include "CommunProduits/Journal/Ecrans/FrameJournalDesEvenements.h"

void TAfficheurJournalAProposBase::AfficherJournal(TComponent*, const std::string& ATitre, const IPtr<IInterface>& ASourceJournal,
                                                   const IPtr<IInformationApplication>& AInformation,
                                                   const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente)
{
  IPtr<ISourceJournalEvenements> LSource;
  if (!Supports(ASourceJournal, LSource))
    return;
  (void)AfficherJournalDesEvenements(ATitre, LSource, {}, TypeDescripteurArticle{}, AInformation, ASessionsHttp, AAttente);
}

IPtr<IInterface> CreerAfficheurJournalAProposBase()
{
  // The cast settles through which base the IInterface pointer is taken.
  return IPtr<IInterface>(static_cast<IAfficheurJournalAProposBase*>(Creer<TAfficheurJournalAProposBase>()));
}
