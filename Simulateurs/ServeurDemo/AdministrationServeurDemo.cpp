#include "Simulateurs/ServeurDemo/AdministrationServeurDemo.h"

#include <set>

#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Serialisation/DeclProxyNotification.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// The label changes go out to every console that the interlocutor serves.
class TDeclNotifAdministrationDemo : public TDeclProxyNotification
{
public:
  using TDeclProxyNotification::TDeclProxyNotification;

protected:
  void DefinirProxies() override
  {
    DeclarerProxy(IPtr<IProxyServiceInvocable>(
      Creer<TProxyGeneriqueServiceInvocable>(DecrireService<INotifieurCSAdministrationApplicatifServeur>(), -1, true, nullptr)));
  }
};

class TServiceAdministrationDemo : public TServiceInvocable, public IServiceAdministrationApplicatifServeur
{
  VN_CLASSE(TServiceAdministrationDemo, TServiceInvocable, IServiceAdministrationApplicatifServeur)
public:
  TServiceAdministrationDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), FServeur(AServeur), FInterlocuteur(AInterlocuteur)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceAdministrationApplicatifServeur>(), 128, false, nullptr));
  }

  // The stop is in the journal before the answer; the process ends once the answer has left,
  // so that the console learns that its request was taken before the connection goes.
  void StopperApplication() override
  {
    const TSessionDemo& LSession = SessionAppelant();
    FServeur->Journaliser(CategorieJournalEtat, StatutJournalInformation,
                          Format(AdministrationServeurDemo_RS_JournalArretDemande_S,
                                 {LSession.Compte.empty() ? std::string(ServeurDemo_RS_PremierAdministrateurACreer) : LSession.Compte}));
    uint64_t LCanal = 0;
    TypeInfoRoutageInterlocuteur LRoute;
    if (FInterlocuteur->TryGetRoute(FInterlocuteur->GetIdAppelantEnCours(), LRoute))
      if (auto* LIntermediaire = dynamic_cast<TIntermediaireServiceCommunication*>(LRoute.Intermediaire.get()))
        LCanal = LIntermediaire->GetCanal();
    FServeur->ArreterApresReponse(LCanal, FInterlocuteur->GetNumeroAppelEnCours());
  }

  void AffecterLibelles(const std::string& ANom, const std::string& ADescriptif) override
  {
    SessionAppelant();
    if (ANom.empty())
      throw EExceptionSerialisable(std::string(AdministrationServeurDemo_RS_NomObligatoire));
    const TEtatServeurDemo& LEtat = FServeur->Etat();
    if (LEtat.NomServeur == ANom && LEtat.Descriptif == ADescriptif)
      return;
    FServeur->Modifier(
      [&](TEtatServeurDemo& E) {
        E.NomServeur = ANom;
        E.Descriptif = ADescriptif;
      },
      CategorieJournalEtat, Format(AdministrationServeurDemo_RS_JournalLibelles_SS, {ANom, ADescriptif}));
    // Every end point's consoles are told, whichever end point the change came from.
    std::set<TInterlocuteur*> LInterlocuteurs = {FInterlocuteur};
    for (const TSessionDemo* S : FServeur->Sessions())
      if (S->Interlocuteur)
        LInterlocuteurs.insert(S->Interlocuteur);
    for (TInterlocuteur* I : LInterlocuteurs) {
      try {
        I->GetGestionnaireInvocateursCS()
          .GetInvocateur<INotifieurCSAdministrationApplicatifServeur>()
          ->Invocateur<INotifieurCSAdministrationApplicatifServeur>()
          ->SurChangementsLibelles(ANom, ADescriptif);
      } catch (const Exception&) {
        // A console that cannot be told reads the labels again when it reconnects.
      }
    }
  }

  bool GetConfigRapportErreur() override
  {
    SessionAppelant();
    return FServeur->Etat().RapportErreurAuto;
  }

  void SetConfigRapportErreur(bool AActiveAuto) override
  {
    SessionAppelant();
    if (FServeur->Etat().RapportErreurAuto == AActiveAuto)
      return;
    FServeur->Modifier([&](TEtatServeurDemo& E) { E.RapportErreurAuto = AActiveAuto; }, CategorieJournalEtat,
                       AActiveAuto ? AdministrationServeurDemo_RS_JournalRapportAutoActive.Texte()
                                   : AdministrationServeurDemo_RS_JournalRapportAutoDesactive.Texte());
  }

  void GenererException() override
  {
    SessionAppelant();
    throw EExceptionSerialisable(std::string(AdministrationServeurDemo_RS_ExceptionDemandee));
  }

private:
  const TSessionDemo& SessionAppelant() const
  {
    const TSessionDemo* LSession = FServeur->Session(FInterlocuteur->GetIdAppelantEnCours());
    if (!LSession)
      throw ESANonAutorise();
    return *LSession;
  }

  TServeurDemo* FServeur;  // weak
  TInterlocuteur* FInterlocuteur;  // weak
};
}  // namespace

void ServirAdministrationServeurDemo(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur)
{
  Creer<TServiceAdministrationDemo>(&AServeur, AInterlocuteur);
  TDeclProxyNotification::Declarer<TDeclNotifAdministrationDemo>(
    &AInterlocuteur->GetGestionnaireInvocateursCS(),
    IPtr<IInvocateurService>(
      Creer<TInvocateurNotificationInterlocuteur>(IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(AInterlocuteur)), -1)));
}
