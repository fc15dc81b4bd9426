#pragma once
// The support request that the journal frame's support button starts. The support wizard sits
// above the journal screens: it registers its launcher in the extension registry, and without one
// the button is hidden.
//
//   if (IPtr<ILanceurCourrierAssistance> L = TSingletonDictionnaireExtensions::Get<ILanceurCourrierAssistance>(true))
//     L->LancerAvecJournal(LInformation, LSessionsHttp, LAttente, LSource);

#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Journal/I_SourceJournalEvenements.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Systeme/Interface.h"

struct ILanceurCourrierAssistance : IInterface
{
  VN_IID(ILanceurCourrierAssistance, "{6B1E0C84-2F3D-4A59-9E7B-58C1D0A3F264}");
  // Runs the support request with, attached, the current page of ASource with every category;
  // no database goes with it.
  virtual void LancerAvecJournal(const IPtr<IInformationApplication>& AInformationApplication,
                                 const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente,
                                 const IPtr<ISourceJournalEvenements>& ASource) = 0;
};
