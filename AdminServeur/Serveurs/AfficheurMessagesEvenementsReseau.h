#pragma once
// Network event messages: producers post a message with the server's address and port; it is
// queued by kind and shown when asked. While the communication layer tries to re-establish a
// connection, the episode's first message is held back and shown only if the reconnection fails.
//
//   IPtr<IGestionMessagesEvenementsReseau> LMessages(Creer<TAfficheurMessagesEvenementsReseau>(
//       false, nullptr, LTraitementsDifferes, nullptr, LSessionsHttp, LAttente, nullptr));
//   LMessages->AjouterMessageReseau(GM_Deconnexion, "10.0.0.5", 49300, LTexte, LTitre, {});
//   LMessages->AfficherMessageReseau(GM_Deconnexion, false);
//
// Main thread only.

#include <array>
#include <deque>

#include "AdminServeur/Serveurs/I_GestionMessagesEvenementsReseau.h"
#include "CommunProduits/Fondation/I_Attente.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/I_SessionsClientsHttp.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(AfficheurMessagesEvenementsReseau_RS_Diagnostiquer, "Diagnostiquer ...");

inline constexpr int32_t CDelaiMessageReseauMs = 10000;

// A message held back during a reconnection, in that episode's dictionary.
class TMessageEvenementReseau : public TObject
{
  VN_CLASSE(TMessageEvenementReseau, TObject)
public:
  TMessageEvenementReseau(TypeGenreMessageReseau AGenreMessage, const std::string& AAdresseServeur, uint16_t APortTCPServeur,
                          const std::string& AMessage, const std::string& ATitre, const TypeOptionsMessageReseau& AOptions)
      : FGenreMessage(AGenreMessage),
        FAdresseServeur(AAdresseServeur),
        FPortTCPServeur(APortTCPServeur),
        FMessage(AMessage),
        FTitre(ATitre),
        FOptions(AOptions)
  {}

  TypeGenreMessageReseau FGenreMessage;
  std::string FAdresseServeur;
  uint16_t FPortTCPServeur;
  std::string FMessage;
  std::string FTitre;
  TypeOptionsMessageReseau FOptions;
  TypeInfosMessageReseau FInfosMessage;
};

class TAfficheurMessagesEvenementsReseau;

// The service's own subscriber to the reconnection notifications.
class TAbonneRCAfficheurMessageReseau : public TObjetInterfacable, public IAbonneGestionRetablissementConnexion
{
  VN_CLASSE(TAbonneRCAfficheurMessageReseau, TObjetInterfacable, IAbonneGestionRetablissementConnexion)
public:
  // AAfficheur is weak: it owns this subscriber and unsubscribes it before it goes.
  explicit TAbonneRCAfficheurMessageReseau(TAfficheurMessagesEvenementsReseau* AAfficheur) : FAfficheur(AAfficheur) {}
  void Oublier() { FAfficheur = nullptr; }

  void SurEntreeModeRetablissementConnexion(const IPtr<IInfosRetablissementConnexion>& AInfosRetablissementConnexion,
                                            int32_t ANbMaxSecondes) override;
  void SurSortieModeRetablissementConnexion(TypeRaisonSortieModeRetablissementConnexion ARaison,
                                            const IPtr<IInfosRetablissementConnexion>& AInfosRetablissementConnexion) override;

private:
  TAfficheurMessagesEvenementsReseau* FAfficheur;
};

class TAfficheurMessagesEvenementsReseau : public TObjetInterfacable, public IGestionMessagesEvenementsReseau
{
  VN_CLASSE(TAfficheurMessagesEvenementsReseau, TObjetInterfacable, IGestionMessagesEvenementsReseau)
public:
  // AAutomateClient and ATraitementsDifferes only count by their presence or are kept; without
  // ABoites the boxes are those of the message service registered under IBoitesMessagesReseau.
  TAfficheurMessagesEvenementsReseau(bool AAvecDelaiUniquement, const IPtr<IInterface>& AAutomateClient,
                                     const IPtr<IInterface>& ATraitementsDifferes, const IPtr<IDiagnostiqueurReseau>& ADiagnostiqueur,
                                     const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente,
                                     const IPtr<ISourceRetablissementConnexion>& ANotificationsRetablissement,
                                     const IPtr<IBoitesMessagesReseau>& ABoites = nullptr);
  ~TAfficheurMessagesEvenementsReseau() override;

  void AfficherMessageReseau(TypeGenreMessageReseau AGenre, bool AForcerAvecDelai) override;
  void AjouterMessageReseau(TypeGenreMessageReseau AGenre, const std::string& AAdresseServeur, uint16_t APortTCPServeur,
                            const std::string& AMessage, const std::string& ATitre, const TypeOptionsMessageReseau& AOptions) override;
  bool TraitementParticulierMessagesReseau() override { return false; }

  void SurEntreeModeRetablissementConnexion(const IPtr<IInfosRetablissementConnexion>& AInfosRetablissementConnexion);
  void SurSortieModeRetablissementConnexion(TypeRaisonSortieModeRetablissementConnexion ARaison);

  size_t NombreEnAttente(TypeGenreMessageReseau AGenre) const { return FFiles[AGenre].size(); }
  bool AffichageEnCours() const { return FAffichageEnCours; }
  const std::string& DerniereAdresse() const { return FDerniereAdresse; }
  uint16_t DernierPort() const { return FDernierPort; }

private:
  void Enfiler(TypeGenreMessageReseau AGenre, const std::string& AAdresseServeur, uint16_t APortTCPServeur, const std::string& AMessage,
               const std::string& ATitre, const TypeOptionsMessageReseau& AOptions);
  IPtr<IBoitesMessagesReseau> Boites() const;

  bool FAffichageEnCours = false;
  std::array<std::deque<TypeInfosMessageReseau>, 3> FFiles;
  std::string FDerniereAdresse;
  uint16_t FDernierPort = 0;
  bool FAvecDelaiUniquement;
  IPtr<IInterface> FAutomateClient;
  IPtr<IInterface> FTraitementsDifferes;
  IPtr<IDiagnostiqueurReseau> FDiagnostiqueur;
  bool FDiagnosticDemande = false;
  IPtr<ISessionsClientsHttp> FSessionsHttp;
  IPtr<IAttente> FAttente;
  IPtr<ISourceRetablissementConnexion> FNotificationsRetablissement;
  IPtr<TAbonneRCAfficheurMessageReseau> FAbonne;
  IPtr<IInfosRetablissementConnexion> FRetablissementEnCours;
  IPtr<IBoitesMessagesReseau> FBoites;
};
