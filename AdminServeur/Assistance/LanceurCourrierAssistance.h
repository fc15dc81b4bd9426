#pragma once
// The journal frame's support button: a support request with the journal's current page
// attached, no database offered. Registered in the extension registry at start-up, so that the
// button shows.
//
//   TSingletonDictionnaireExtensions::AjouterExtensions({ILanceurCourrierAssistance::IID},
//     IPtr<IInterface>(static_cast<ILanceurCourrierAssistance*>(Creer<TLanceurCourrierAssistance>())));

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Journal/Ecrans/I_LanceurCourrierAssistance.h"

class TLanceurCourrierAssistance : public TObjetInterfacable, public ILanceurCourrierAssistance
{
  VN_CLASSE(TLanceurCourrierAssistance, TObjetInterfacable, ILanceurCourrierAssistance)
public:
  // The send shows its own outcome; a failure before it (the database's zip file that cannot
  // be written) goes to the caller.
  void LancerAvecJournal(const IPtr<IInformationApplication>& AInformationApplication, const IPtr<ISessionsClientsHttp>& ASessionsHttp,
                         const IPtr<IAttente>& AAttente, const IPtr<ISourceJournalEvenements>& ASource) override;
};
