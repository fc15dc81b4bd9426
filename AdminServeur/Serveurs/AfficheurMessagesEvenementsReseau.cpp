#include "AdminServeur/Serveurs/AfficheurMessagesEvenementsReseau.h"

#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

void TAbonneRCAfficheurMessageReseau::SurEntreeModeRetablissementConnexion(
  const IPtr<IInfosRetablissementConnexion>& AInfosRetablissementConnexion, int32_t ANbMaxSecondes)
{
  if (FAfficheur)
    FAfficheur->SurEntreeModeRetablissementConnexion(AInfosRetablissementConnexion);
}

void TAbonneRCAfficheurMessageReseau::SurSortieModeRetablissementConnexion(
  TypeRaisonSortieModeRetablissementConnexion ARaison, const IPtr<IInfosRetablissementConnexion>& AInfosRetablissementConnexion)
{
  if (FAfficheur)
    FAfficheur->SurSortieModeRetablissementConnexion(ARaison);
}

TAfficheurMessagesEvenementsReseau::TAfficheurMessagesEvenementsReseau(
  bool AAvecDelaiUniquement, const IPtr<IInterface>& AAutomateClient, const IPtr<IInterface>& ATraitementsDifferes,
  const IPtr<IDiagnostiqueurReseau>& ADiagnostiqueur, const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente,
  const IPtr<ISourceRetablissementConnexion>& ANotificationsRetablissement, const IPtr<IBoitesMessagesReseau>& ABoites)
    : FAvecDelaiUniquement(AAvecDelaiUniquement),
      FAutomateClient(AAutomateClient),
      FTraitementsDifferes(ATraitementsDifferes),
      FDiagnostiqueur(ADiagnostiqueur),
      FSessionsHttp(ASessionsHttp),
      FAttente(AAttente),
      FNotificationsRetablissement(ANotificationsRetablissement),
      FBoites(ABoites)
{
  if (FNotificationsRetablissement) {
    FAbonne = IPtr<TAbonneRCAfficheurMessageReseau>(Creer<TAbonneRCAfficheurMessageReseau>(this));
    FNotificationsRetablissement->Abonner(IPtr<IAbonneGestionRetablissementConnexion>(FAbonne.get()));
  }
}

TAfficheurMessagesEvenementsReseau::~TAfficheurMessagesEvenementsReseau()
{
  if (FAbonne) {
    FAbonne->Oublier();
    FNotificationsRetablissement->Desabonner(IPtr<IAbonneGestionRetablissementConnexion>(FAbonne.get()));
  }
}

void TAfficheurMessagesEvenementsReseau::Enfiler(TypeGenreMessageReseau AGenre, const std::string& AAdresseServeur,
                                                 uint16_t APortTCPServeur, const std::string& AMessage, const std::string& ATitre,
                                                 const TypeOptionsMessageReseau& AOptions)
{
  if (AGenre > GM_ReussiteTestConnexion)
    return;
  std::deque<TypeInfosMessageReseau>& LFile = FFiles[AGenre];
  // One lost-connection message at a time: the first says it all.
  if (AGenre == GM_Deconnexion && !LFile.empty())
    return;
  TypeInfosMessageReseau LInfos;
  LInfos.AdresseIpServeur = AAdresseServeur;
  LInfos.PortTCPServeur = APortTCPServeur;
  LInfos.StrMessage = AMessage;
  LInfos.StrTitre = ATitre;
  LInfos.Options = AOptions;
  LFile.push_back(std::move(LInfos));
}

void TAfficheurMessagesEvenementsReseau::AjouterMessageReseau(TypeGenreMessageReseau AGenre, const std::string& AAdresseServeur,
                                                              uint16_t APortTCPServeur, const std::string& AMessage,
                                                              const std::string& ATitre, const TypeOptionsMessageReseau& AOptions)
{
  if (!FRetablissementEnCours) {
    Enfiler(AGenre, AAdresseServeur, APortTCPServeur, AMessage, ATitre, AOptions);
    return;
  }
  TDictionnaireObjetParClasse* LDictionnaire = FRetablissementEnCours->GetDictionnaire();
  TObject* LDejaRetenu = nullptr;
  if (!LDictionnaire || LDictionnaire->TryGet_(&TMessageEvenementReseau::ClasseStatique(), LDejaRetenu))
    return;
  LDictionnaire->EnregistrerObjet(&TMessageEvenementReseau::ClasseStatique(),
                                  Creer<TMessageEvenementReseau>(AGenre, AAdresseServeur, APortTCPServeur, AMessage, ATitre, AOptions),
                                  true);
}

void TAfficheurMessagesEvenementsReseau::SurEntreeModeRetablissementConnexion(
  const IPtr<IInfosRetablissementConnexion>& AInfosRetablissementConnexion)
{
  FRetablissementEnCours = AInfosRetablissementConnexion;
}

void TAfficheurMessagesEvenementsReseau::SurSortieModeRetablissementConnexion(TypeRaisonSortieModeRetablissementConnexion ARaison)
{
  if (!FRetablissementEnCours)
    return;
  bool LRepris = false;
  TMessageEvenementReseau LRepriseCopie(GM_Deconnexion, {}, 0, {}, {}, {});
  if (ARaison == RSMRC_ReconnexionImpossible) {
    TObject* LObjet = nullptr;
    TDictionnaireObjetParClasse* LDictionnaire = FRetablissementEnCours->GetDictionnaire();
    if (LDictionnaire && LDictionnaire->TryGet_(&TMessageEvenementReseau::ClasseStatique(), LObjet) && LObjet) {
      // The episode's dictionary keeps owning the message: copy what is posted again.
      const auto* LMessage = static_cast<const TMessageEvenementReseau*>(LObjet);
      LRepriseCopie.FGenreMessage = LMessage->FGenreMessage;
      LRepriseCopie.FAdresseServeur = LMessage->FAdresseServeur;
      LRepriseCopie.FPortTCPServeur = LMessage->FPortTCPServeur;
      LRepriseCopie.FMessage = LMessage->FMessage;
      LRepriseCopie.FTitre = LMessage->FTitre;
      LRepriseCopie.FOptions = LMessage->FOptions;
      LRepris = true;
    }
  }
  FRetablissementEnCours = nullptr;
  if (LRepris)
    Enfiler(LRepriseCopie.FGenreMessage, LRepriseCopie.FAdresseServeur, LRepriseCopie.FPortTCPServeur, LRepriseCopie.FMessage,
            LRepriseCopie.FTitre, LRepriseCopie.FOptions);
}

IPtr<IBoitesMessagesReseau> TAfficheurMessagesEvenementsReseau::Boites() const
{
  if (FBoites)
    return FBoites;
  IPtr<IInterface> LService;
  if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions().TryGetNonType(IBoitesMessagesReseau::IID, LService))
    return nullptr;
  return Interroger<IBoitesMessagesReseau>(LService);
}

void TAfficheurMessagesEvenementsReseau::AfficherMessageReseau(TypeGenreMessageReseau AGenre, bool AForcerAvecDelai)
{
  if (FAffichageEnCours || AGenre > GM_ReussiteTestConnexion || FFiles[AGenre].empty())
    return;
  TypeInfosMessageReseau LInfos = std::move(FFiles[AGenre].front());
  FFiles[AGenre].pop_front();
  // A modal box runs a nested message loop: hold a reference and refuse re-entry meanwhile.
  IPtr<IGestionMessagesEvenementsReseau> LGardeSoi(this);
  FAffichageEnCours = true;
  struct TFinAffichage
  {
    bool& FDrapeau;
    ~TFinAffichage() { FDrapeau = false; }
  } LFin{FAffichageEnCours};
  FDerniereAdresse = LInfos.AdresseIpServeur;
  FDernierPort = LInfos.PortTCPServeur;

  IPtr<IBoitesMessagesReseau> LBoites = Boites();
  if (!LBoites)
    return;
  bool LHtml = LInfos.Options.Contient(omrFormatHTML);
  if (FAvecDelaiUniquement || FAutomateClient || AForcerAvecDelai) {
    LBoites->AfficherMessageAvecDelai(LInfos.StrMessage, LInfos.StrTitre, CDelaiMessageReseauMs, LHtml);
  } else if (LInfos.Options.Contient(omrAvecBoutonDiagReseau) && FDiagnostiqueur) {
    // The button is offered only when something can run the diagnosis it promises.
    FDiagnosticDemande = LBoites->AfficherInformationAvecBouton(LInfos.StrTitre, LInfos.StrMessage, LHtml,
                                                                AfficheurMessagesEvenementsReseau_RS_Diagnostiquer, "BtnLancerDiagReseau");
    if (FDiagnosticDemande) {
      FDiagnosticDemande = false;
      FDiagnostiqueur->LancerDiagnostic();
    }
  } else {
    LBoites->AfficherAvertissementAvecTitre(LInfos.StrMessage, LInfos.StrTitre, LHtml);
  }
}
