#pragma once
// The dated journal of the life of user sessions (Journaux/SessionsUtilisateurs/yyyy-mm-dd.log,
// 10 MB over all its files). One serves the whole process; tracing never fails its caller.
//
//   IPtr<TTraceurSessionsUtilisateurs> LTraceur{Creer<TTraceurSessionsUtilisateurs>(LDossierBase)};
//   TInscriptionService<ITraceurSessionsUtilisateurs> LInscription(IPtr<ITraceurSessionsUtilisateurs>(LTraceur));
//   LTraceur->SetNiveau(LOptions.TracesSessionsUtilisateurs ? 1 : 0);   // "... : Trace activée"

#include "AdminServeur/Serveurs/I_SessionUtilisateur.h"
#include "CommunProduits/Serialisation/JournalCommun.h"

VN_RESOURCESTRING(TraceurSessionsUtilisateurs_RS_SessionInvalide, "Session invalide");

// "Applicative", "ClientExecutable", "ClientHttp", "ApiRest", "???" for any other value.
std::string TexteGenreSession(uint8_t AGenre);
// "null", the braced identifier of a valid session, else "Session invalide".
std::string TexteSessionTrace(const IPtr<ISessionUtilisateur>& ASession);
// What the journal shows of a reconnection token: a short fingerprint that tells lines about the
// same token apart without giving away the token, which recovers a frozen session.
std::string EmpreinteJetonTrace(const TGUID& AJeton);

class TTraceurSessionsUtilisateurs : public TJournalHttpPeriodiqueSimple, public ITraceurSessionsUtilisateurs
{
  VN_CLASSE(TTraceurSessionsUtilisateurs, TJournalHttpPeriodiqueSimple, ITraceurSessionsUtilisateurs)
public:
  // Inactive until the manager sets the level.
  explicit TTraceurSessionsUtilisateurs(const std::string& ADossierBase);

  // Changes of current session are many; they are written only when asked for.
  void SetTracerChangementsSessionCourante(bool AValeur) { FTracerChangementsSessionCourante = AValeur; }

  void TracerCreationSession(const IPtr<ISessionUtilisateur>& ASession) override;
  void TracerAffectationSessionLocale(const TGUID& AIdSession) override;
  void TracerRemplissage(const IPtr<ISessionUtilisateur>& ASession, TQui* AQui, int32_t ANbEnAttente) override;
  void TracerSuiteRemplissage(const IPtr<ISessionUtilisateur>& ASession, TQui* AQui, int32_t ANbEnAttente) override;
  void TracerNouvelleSession(const TGUID& AIdSession, int32_t ANbOuvertes, int32_t ANbGelees) override;
  void TracerPurge(int32_t ANbOuvertes, int32_t ANbGelees) override;
  void TracerSessionInvalidee(const TGUID& AIdSession) override;
  void TracerRevalidation(const IPtr<ISessionUtilisateur>& ASession, bool AJetonChange) override;
  void TracerDegel(const TGUID& AIdSession, int32_t ANbOuvertes, int32_t ANbGelees) override;
  void TracerGel(const TGUID& AIdSession, int32_t ANbOuvertes, int32_t ANbGelees) override;
  void TracerDesenregistrement(const TGUID& AIdSession, int32_t ANbOuvertes, int32_t ANbGelees) override;
  void TracerSuppression(const TGUID& AIdSession) override;
  void TracerChangementSessionCourante(const IPtr<ISessionUtilisateur>& AAncienne, const IPtr<ISessionUtilisateur>& ANouvelle,
                                       int32_t ANiveau) override;
  void TracerSessionInvalide(const TGUID& AIdSession) override;

private:
  bool FTracerChangementsSessionCourante = false;
};
