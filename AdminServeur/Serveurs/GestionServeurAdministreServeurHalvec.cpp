#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"

#include "AdminServeur/Serveurs/Const_PagesServeurAdministre.h"
#include "AdminServeur/Serveurs/ErreursActivationDesactivationHlv.h"
#include "AdminServeur/Serveurs/GestionASAdministrationADistance.h"
#include "AdminServeur/Serveurs/GestionASArchivageEtSauvegarde.h"
#include "AdminServeur/Serveurs/GestionASCacheParametresSecurite.h"
#include "AdminServeur/Serveurs/GestionASConfCommunication.h"
#include "AdminServeur/Serveurs/GestionASDelegationsAuthentification.h"
#include "AdminServeur/Serveurs/GestionASExploitationArchive.h"
#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "AdminServeur/Serveurs/GestionASPublicationData.h"
#include "AdminServeur/Serveurs/GestionSessionsUtilisateurs.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/OptionsCommunProduits.h"
#include "CommunProduits/Parametres/OptionsCommunProduitsFichiersInternet.h"
#include "CommunProduits/Parametres/OptionsHalvec.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Parametres/OptionsServeurHalvec.h"

void ActualiserActionMiseEnService(TAction& AAction, const TypeEtatMiseEnService& AEtat)
{
  const bool LPossible = AEtat.BaseChargee && AEtat.CommunicationActive;
  AAction.SetEnabled(LPossible);
  AAction.SetCaption(LPossible && AEtat.Publie ? GestionServeurAdministreServeurHalvec_RS_ArreterMiseEnService.Texte()
                                               : GestionServeurAdministreServeurHalvec_RS_MettreEnService.Texte());
}

void BasculerMiseEnService(TGestionServeurAdministre& AServeur)
{
  TGestionASPublicationData* LPublication = AServeur.Get_<TGestionASPublicationData>();
  if (!LPublication || !AServeur.Deverrouiller())
    return;
  if (LPublication->GetPublie())
    LPublication->Depublier();
  else
    LPublication->Publier();
}

std::string LibelleActionServiceWindowsServeurHalvec(uint8_t AGenre)
{
  switch (AGenre) {
    case 0: return GestionServeurAdministreServeurHalvec_RS_InstallerServiceWindows;
    case 1: return GestionServeurAdministreServeurHalvec_RS_DemarrerServiceWindows;
    case 2: return GestionServeurAdministreServeurHalvec_RS_ArreterServiceWindows;
    default: return {};
  }
}

TypeEtatMiseEnService EtatMiseEnServiceServeurHalvec(TGestionServeurAdministre& AServeur, bool ABaseChargee)
{
  TypeEtatMiseEnService LEtat;
  if (TGestionASConfCommunication* LConf = AServeur.Get_<TGestionASConfCommunication>())
    LEtat.CommunicationActive = LConf->GetEtatActivation().ActifTcp;
  LEtat.BaseChargee = ABaseChargee;
  if (TGestionASPublicationData* LPublication = AServeur.Get_<TGestionASPublicationData>())
    LEtat.Publie = LPublication->GetPublie();
  return LEtat;
}

TActionMiseEnServiceServeurHalvec::TActionMiseEnServiceServeurHalvec(TGestionServeurAdministre* AServeur,
                                                                     std::function<TypeEtatMiseEnService()> AEtat)
    : TAction(nullptr), FServeur(AServeur), FEtat(std::move(AEtat))
{
  SetCaption(GestionServeurAdministreServeurHalvec_RS_MettreEnService.Texte());
  OnUpdate = TNotifyEvent(this, &TActionMiseEnServiceServeurHalvec::SurUpdate);
  OnExecute = TNotifyEvent(this, &TActionMiseEnServiceServeurHalvec::SurExecute);
}

void TActionMiseEnServiceServeurHalvec::SurUpdate(TObject*)
{
  ActualiserActionMiseEnService(*this, FEtat ? FEtat() : TypeEtatMiseEnService());
}

void TActionMiseEnServiceServeurHalvec::SurExecute(TObject*) { BasculerMiseEnService(*FServeur); }

std::vector<TOptionsWrapper*> CreerOptionsWrappersServeurHalvec()
{
  return {Creer<TOptionsWrapperLibrairiesAS>(), Creer<TOptionsWrapperCommunProduitsAS>(),
          Creer<TOptionsWrapperCommunProduitsFichiersInternetAS>(), Creer<TOptionsWrapperHalvecAS>(),
          Creer<TOptionsWrapperServeurHalvecAS>()};
}

// ---------------------------------------------------------------------------------------------

TGestionServeurAdministreServeurHalvec::TGestionServeurAdministreServeurHalvec(
  const IPtr<IFabriqueConnecteursServicesCommunication>& AFabrique, const std::string& AGUID,
  const IPtr<IVerrouillageAdministrationAuthentification>& AVerrouillage, const IPtr<IGestionTraitementDiffere>& ATraitementsDifferes,
  const IPtr<IInformationApplication>& AApplicationAdministration, const IPtr<IClientSvcMajSecondaire>& AClientMajSecondaire,
  const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente, const IPtr<IRefJsonObject>& ADescripteurIdentite,
  const IPtr<IInterface>& AMonsieurFiche, const IPtr<IGestionCacheImages>& ACacheImages)
    : TGestionServeurAdministreSignale(AFabrique, false, AGUID, AVerrouillage, ATraitementsDifferes, AApplicationAdministration,
                                       AClientMajSecondaire, true, "IconeServeur", "IconeServeur64", GAI_ServeurDonnees, AAttente,
                                       ADescripteurIdentite),
      FSessionsHttp(ASessionsHttp),
      FMonsieurFiche(AMonsieurFiche),
      FCacheImages(ACacheImages)
{}

void TGestionServeurAdministreServeurHalvec::AfterConstruction()
{
  TGestionServeurAdministreSignale::AfterConstruction();
  FCreationSession = Creer<TGestionCreationSessionUtilisateur>(this, GetGestionSessions(), GetTraitementsDifferes());
  // The adapters register themselves in the entity, in this order (refreshed in this order).
  // The database adapter comes first: the backup and archive adapters take it at creation.
  Creer<TGestionASFichierBase>(this, CreerFournisseurInfosFichier());
  Creer<TGestionASConfCommunication>(this, GestionServeurAdministreServeurHalvec_RS_ExplicationUtilisateurConnecte.Texte());
  Creer<TGestionASPublicationData>(this);
  Creer<TGestionASCacheParametresSecurite>(this, 2);
  Creer<TGestionASArchivageEtSauvegarde>(this);
  Creer<TGestionASExploitationArchive>(this);
  Creer<TGestionASAdministrationADistance>(this);
  // EduConnect is never listed by the family's servers.
  TInstanciateursDelegation LInstanciateurs;
  for (TypeDelegationAuthentification P : {daCAS, daWsFed, daSAML, daOidc})
    LInstanciateurs[P] = GetInstanciateurFournisseurInformation(P);
  Creer<TGestionASDelegationsAuthentification>(this, std::move(LInstanciateurs));

  FActionMiseEnService = Creer<TActionMiseEnServiceServeurHalvec>(this, [this] { return GetEtatMiseEnService(); });
  // The server's refusal to stop is read back by class.
  DeclarerClasse<EErreurArretMiseEnServiceClientsConnectesHlv>();
}

TGestionServeurAdministreServeurHalvec::~TGestionServeurAdministreServeurHalvec()
{
  if (FCreationSession)
    FCreationSession->Detacher();
  FCreationSession = nullptr;
  if (FActionMiseEnService)
    FActionMiseEnService->Free();
  FActionMiseEnService = nullptr;
}

std::vector<TypeLignePageServeurAdministre> TGestionServeurAdministreServeurHalvec::LignesPages()
{
  auto Page = [](TypePageServeurAdministre APage) {
    TypeInstanciateurPageServeurAdministre L;
    L.Page = APage;
    return L;
  };
  TypeInstanciateurPageServeurAdministre LSauvegarde = Page(psaSauvegardeEtArchivage);
  LSauvegarde.Options = GetOptionsPageSauvegarde();
  TypeInstanciateurPageServeurAdministre LSecurite = Page(psaParametresSecurite);
  LSecurite.Options = GetOptionsPageSecurite();
  LSecurite.IdentifiantFiche = IdFicheParametresSecurite;
  TypeInstanciateurPageServeurAdministre LJournal = Page(psaJournalDesEvenements);
  LJournal.NumeroJournal = NumeroJournalPageServeurHalvec;

  std::vector<TypeLignePageServeurAdministre> LLignes = {
    {IdPageUtilisateursConnectes, Const_AffichageAdministration_RS_AffUtilisateurConnectes, "ConsoleUtilisateurConnecte",
     Page(psaUtilisateursConnectes)},
    {IdPageSauvegardeEtArchivage, GestionServeurAdministreServeurHalvec_RS_AffSauvegardesArchivages, "ConsoleSauvegardeArchive",
     LSauvegarde},
    {IdPageParametresConnexion, Const_AffichageAdministration_RS_AffParametresConnexion, "ConsoleParametreConnexion",
     Page(psaParametresPublication)},
    {IdPageDeleguerAuthentification, Const_AffichageAdministration_RS_AffDeleguerAuthentification, "ConsoleDeleguerAuthentification",
     CreerInstanciateurFrameDelegation()},
    {IdPageParametresSecurite, Const_AffichageAdministration_RS_AffParametresSecurite, "ConsoleParametreSecurite", LSecurite},
    // The e-mail page shares the journal's icon.
    {IdPageEmailsServeur, Const_AffichageAdministration_RS_AffConfigEmailServeur, "ConsoleJournal", Page(psaConfigurationEnvoiEmail)},
    {IdPageMiseAJour, Const_AffichageAdministration_RS_AffMiseAJour, "ConsoleMiseAJour", Page(psaConfigurationMiseAJour)},
    {IdPageJournalAdmin, Const_AffichageAdministration_RS_AffJournal, "ConsoleJournal", LJournal},
  };
  if (GetLocal())
    LLignes.push_back({IdPageAdministrationDistance, Const_AffichageAdministration_RS_AffAdminDistance, "ConsoleServeurDistant",
                       Page(psaAdministrationADistance)});
  return LLignes;
}

IPtr<ICollectionAffichage> TGestionServeurAdministreServeurHalvec::CreerCollectionAffichage()
{
  IPtr<IConstructeurPagesServeurAdministre> LConstructeur =
    TSingletonDictionnaireExtensions::Get<IConstructeurPagesServeurAdministre>(true);
  if (!LConstructeur)
    return nullptr;
  IPtr<ICollectionAffichage> LCollection = LConstructeur->CreerCollectionAffichage(this, LignesPages());
  if (LCollection && LCollection->Nombre() > 0)
    LCollection->SetObjetAffichageCourant(LCollection->GetItemFromIndex(0));
  return LCollection;
}

TGestionOptionsDynamiques* TGestionServeurAdministreServeurHalvec::CreerGestionOptionsDynamiques()
{
  return Creer<TGestionOptionsDynamiques>(this, GetOptionsWrappers());
}

void TGestionServeurAdministreServeurHalvec::InitialiserGestionSessions() { InscrireQuiEtRemplisseursAdminServeur(*GetGestionSessions()); }

TypeEtatMiseEnService TGestionServeurAdministreServeurHalvec::GetEtatMiseEnService()
{
  // Whether a database is loaded is the database adapter's to say; without it, none is.
  TGestionASFichierBase* LBase = Get_<TGestionASFichierBase>();
  return EtatMiseEnServiceServeurHalvec(*this, LBase && LBase->BaseChargee());
}
