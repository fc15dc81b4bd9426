#include "AdminServeur/Serveurs/TraceurSessionsUtilisateurs.h"

#include "AdminServeur/Serveurs/Qui.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Chiffrement/Hachage.h"
#include "Plateforme/Systeme/Format.h"

std::string TexteGenreSession(uint8_t AGenre)
{
  switch (AGenre) {
    case gsApplicative: return "Applicative";
    case gsClientExecutable: return "ClientExecutable";
    case gsClientHttp: return "ClientHttp";
    case gsApiRest: return "ApiRest";
    default: return "???";
  }
}

std::string TexteSessionTrace(const IPtr<ISessionUtilisateur>& ASession)
{
  if (!ASession)
    return "null";
  if (ASession->EstValide())
    return ASession->GetIdSession().Texte();
  return TraceurSessionsUtilisateurs_RS_SessionInvalide.Texte();
}

std::string EmpreinteJetonTrace(const TGUID& AJeton)
{
  std::vector<uint8_t> LEmpreinte =
    HacheSha256(std::vector<uint8_t>(reinterpret_cast<const uint8_t*>(&AJeton), reinterpret_cast<const uint8_t*>(&AJeton) + 16));
  return "#" + OctetsEnHexa(LEmpreinte.data(), 4, true);
}

TTraceurSessionsUtilisateurs::TTraceurSessionsUtilisateurs(const std::string& ADossierBase)
    : TJournalHttpPeriodiqueSimple(NomJournalSessionsUtilisateurs, MotifJournalSessionsUtilisateurs(ADossierBase), 1, true, 2, true, 10,
                                   false, "")
{}

void TTraceurSessionsUtilisateurs::TracerCreationSession(const IPtr<ISessionUtilisateur>& ASession)
{
  try {
    TQui* LQui = ASession->GetQui();
    FormatterEtTracer("Création de la session %s de genre %s (utilisateur : genre=%d, ident=%d) avec le token de reconnexion %s",
                      {ASession->GetIdSession().Texte(), TexteGenreSession(ASession->GetGenreSession()),
                       int32_t(LQui ? LQui->GetGenre() : 0), LQui ? LQui->GetIdent() : 0,
                       EmpreinteJetonTrace(ASession->GetJetonReconnexion())});
  } catch (...) {}
}

void TTraceurSessionsUtilisateurs::TracerAffectationSessionLocale(const TGUID& AIdSession)
{
  try {
    FormatterEtTracer("La session %s est affectée à la session locale", {AIdSession.Texte()});
  } catch (...) {}
}

void TTraceurSessionsUtilisateurs::TracerRemplissage(const IPtr<ISessionUtilisateur>& ASession, TQui* AQui, int32_t ANbEnAttente)
{
  try {
    if (ANbEnAttente != 0)
      FormatterEtTracer("Remplissage de la session %s (reste %d remplisseurs à appeler)", {TexteSessionTrace(ASession), ANbEnAttente});
    else
      FormatterEtTracer("Remplissage de la session %s (utilisateur : %s)",
                        {TexteSessionTrace(ASession), AQui ? AQui->GetLibelle(5) : std::string()});
  } catch (...) {}
}

void TTraceurSessionsUtilisateurs::TracerSuiteRemplissage(const IPtr<ISessionUtilisateur>& ASession, TQui* AQui, int32_t ANbEnAttente)
{
  try {
    std::string LUtilisateur;
    std::string LSuffixe;
    if (ANbEnAttente == 0)
      LUtilisateur = AQui ? AQui->GetLibelle(5) : std::string();
    else {
      LUtilisateur = Format("genre=%d, ident=%d", {int32_t(AQui ? AQui->GetGenre() : 0), AQui ? AQui->GetIdent() : 0});
      LSuffixe = Format(" (il reste %d remplisseurs à appeler)", {ANbEnAttente});
    }
    FormatterEtTracer("%s du remplissage de la session %s de l'utilisateur %s%s",
                      {ANbEnAttente == 0 ? "Fin" : "Suite", TexteSessionTrace(ASession), LUtilisateur, LSuffixe});
  } catch (...) {}
}

void TTraceurSessionsUtilisateurs::TracerNouvelleSession(const TGUID& AIdSession, int32_t ANbOuvertes, int32_t ANbGelees)
{
  FormatterEtTracer("Nouvelle session mémorisée : %s (nb sessions ouvertes : %d; nb sessions gelées : %d)",
                    {AIdSession.Texte(), ANbOuvertes, ANbGelees});
}

void TTraceurSessionsUtilisateurs::TracerPurge(int32_t ANbOuvertes, int32_t ANbGelees)
{
  FormatterEtTracer("Purge vieilles sessions gelées (nb sessions ouvertes : %d; nb sessions gelées : %d)", {ANbOuvertes, ANbGelees});
}

void TTraceurSessionsUtilisateurs::TracerSessionInvalidee(const TGUID& AIdSession)
{
  FormatterEtTracer("La session %s est invalide", {AIdSession.Texte()});
}

void TTraceurSessionsUtilisateurs::TracerRevalidation(const IPtr<ISessionUtilisateur>& ASession, bool AJetonChange)
{
  FormatterEtTracer("La session %s est à nouveau valide. Le %stoken de reconnexion est %s%s",
                    {ASession->GetIdSession().Texte(), AJetonChange ? "nouveau " : "", EmpreinteJetonTrace(ASession->GetJetonReconnexion()),
                     AJetonChange ? "" : " (inchangé)"});
}

void TTraceurSessionsUtilisateurs::TracerDegel(const TGUID& AIdSession, int32_t ANbOuvertes, int32_t ANbGelees)
{
  FormatterEtTracer("La session %s est dégelée (nb sessions ouvertes : %d; nb sessions gelées : %d)",
                    {AIdSession.Texte(), ANbOuvertes, ANbGelees});
}

void TTraceurSessionsUtilisateurs::TracerGel(const TGUID& AIdSession, int32_t ANbOuvertes, int32_t ANbGelees)
{
  FormatterEtTracer("La session %s est gelée (nb sessions ouvertes : %d; nb sessions gelées : %d)",
                    {AIdSession.Texte(), ANbOuvertes, ANbGelees});
}

void TTraceurSessionsUtilisateurs::TracerDesenregistrement(const TGUID& AIdSession, int32_t ANbOuvertes, int32_t ANbGelees)
{
  FormatterEtTracer("La session %s n'est plus enregistrée (nb sessions ouvertes : %d; nb sessions gelées : %d)",
                    {AIdSession.Texte(), ANbOuvertes, ANbGelees});
}

void TTraceurSessionsUtilisateurs::TracerSuppression(const TGUID& AIdSession)
{
  FormatterEtTracer("Suppression de la session %s", {AIdSession.Texte()});
}

void TTraceurSessionsUtilisateurs::TracerChangementSessionCourante(const IPtr<ISessionUtilisateur>& AAncienne,
                                                                   const IPtr<ISessionUtilisateur>& ANouvelle, int32_t ANiveau)
{
  if (!FTracerChangementsSessionCourante)
    return;
  try {
    FormatterEtTracer("Changement de session courante : %s - > %s (niveau impersonnalisation = %d)",
                      {TexteSessionTrace(AAncienne), TexteSessionTrace(ANouvelle), ANiveau});
  } catch (...) {}
}

void TTraceurSessionsUtilisateurs::TracerSessionInvalide(const TGUID& AIdSession)
{
  FormatterEtTracer("Session invalide : %s", {AIdSession.Texte()});
}
