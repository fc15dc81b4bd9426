#pragma once
// The journal that the "Informations sur la base" dialog opens: the general journal dialog over
// the source the dialog was given, with every category. The console registers it at start-up.
//
//   TSingletonDictionnaireExtensions::AjouterExtensions({IAfficheurJournalAProposBase::IID}, CreerAfficheurJournalAProposBase());

#include "AdminServeur/Serveurs/I_GestionAProposBaseHlv.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TAfficheurJournalAProposBase : public TObjetInterfacable, public IAfficheurJournalAProposBase
{
  VN_CLASSE(TAfficheurJournalAProposBase, TObjetInterfacable, IAfficheurJournalAProposBase)
public:
  // A source that is not a journal source shows nothing.
  void AfficherJournal(TComponent* AOwner, const std::string& ATitre, const IPtr<IInterface>& ASourceJournal,
                       const IPtr<IInformationApplication>& AInformation, const IPtr<ISessionsClientsHttp>& ASessionsHttp,
                       const IPtr<IAttente>& AAttente) override;
};

IPtr<IInterface> CreerAfficheurJournalAProposBase();
