#pragma once
// Binds every remote call to a user session. On the calling side the session annex writes the
// current session's id into the call's annex data, and refuses the call when no user is
// authenticated; on the serving side it reads the id and returns the scope that runs the call as
// that session and puts the former current session back afterwards.
//
//   TGestionDonneesAnnexesComposee LAnnexes;
//   LAnnexes.Ajouter(IPtr<IGestionDonneesAnnexes>(Creer<TGestionDonneesAnnexesSession>(LGestion)));
//   // reading annex objects sent by a peer: the context names the manager
//   LFormateur.SetContexte(IPtr<IContexteSerialisation>(Creer<TContexteSerialisationSessionUtilisateur>(LGestion)));

#include "AdminServeur/Serveurs/I_GestionSessionsUtilisateurs.h"
#include "CommunProduits/Serialisation/ContexteSerialisation.h"
#include "CommunProduits/Serialisation/I_GestionDonneesAnnexes.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"

VN_RESOURCESTRING(GestionDonneesAnnexesSession_RS_AccesInterdit, "L'accès est interdit aux utilisateurs non authentifiés.");

// Calls that carry no user session: notifications, calls made before any login, and the
// internal exchanges of the communication layer.
inline constexpr int32_t AutorisationsSansSession = 0x10 | 0x100 | 0x800000;
// The account-securing check is not wanted for this call.
inline constexpr int32_t AutorisationSansControleSecurisation = 0x20000;
// Name of the sessions manager in a serialisation context.
inline constexpr const char* NomContexteGestionSessionsUtilisateurs = "GestionSessionsUtilisateurs";

// The sessions manager registered in the process-wide extension registry; raises "Extension
// non recensée" when absent, unless AAutoriserNil.
IPtr<IGestionSessionsUtilisateurs> GetGestionSessionsUtilisateurs(bool AAutoriserNil = false);

class TGestionDonneesAnnexesSession : public TObjetSerialisable, public IGestionDonneesAnnexes
{
  VN_CLASSE(TGestionDonneesAnnexesSession, TObjetSerialisable, IGestionDonneesAnnexes)
public:
  explicit TGestionDonneesAnnexesSession(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  explicit TGestionDonneesAnnexesSession(const IPtr<IGestionSessionsUtilisateurs>& AGestionSessions) : FGestionSessions(AGestionSessions) {}

  void EcrireDonneesAnnexes(IFormatter* AFormateur, int32_t AAutorisations) override;
  void LireDonneesAnnexes(IPtr<ITransactionBackendServices>& ATransaction, IFormatter* AFormateur, int32_t AAutorisations) override;

  // The annex itself carries nothing: the session id goes with each call.
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  IPtr<IGestionSessionsUtilisateurs> GetGestionSessions() const { return FGestionSessions; }
  void SetControlerSecurisation(bool AValeur) { FControlerSecurisation = AValeur; }

private:
  IPtr<IGestionSessionsUtilisateurs> GestionSessions();

  IPtr<IGestionSessionsUtilisateurs> FGestionSessions;
  bool FControlerSecurisation = false;
};

class TTransactionBackendServicesIdSession : public TObjetInterfacable, public ITransactionBackendServices
{
  VN_CLASSE(TTransactionBackendServicesIdSession, TObjetInterfacable, ITransactionBackendServices)
public:
  TTransactionBackendServicesIdSession(const IPtr<IGestionSessionsUtilisateurs>& AGestionSessions, const TGUID& AIdSession,
                                       bool AControlerSecurisation)
      : FGestionSessions(AGestionSessions), FIdSession(AIdSession), FControlerSecurisation(AControlerSecurisation)
  {}
  // Raises "Erreur. Session utilisateur ... invalide" when the session is not live.
  void Commencer(const IPtr<IJournalInvocationsServices>& AJournal) override;
  void Terminer(bool ASucces) override;

  TGUID GetIdSession() const { return FIdSession; }
  bool GetControlerSecurisation() const { return FControlerSecurisation; }

private:
  IPtr<IGestionSessionsUtilisateurs> FGestionSessions;
  TGUID FIdSession;
  bool FControlerSecurisation;
  TypeContexteSessionCourante FEtatPrecedent;
};

class TContexteSerialisationSessionUtilisateur : public TContexteSerialisation
{
  VN_CLASSE(TContexteSerialisationSessionUtilisateur, TContexteSerialisation)
public:
  explicit TContexteSerialisationSessionUtilisateur(const IPtr<IGestionSessionsUtilisateurs>& AGestionSessions);
};
