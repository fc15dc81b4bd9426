/*
 * Carries the refusals of a server over the wire and lets each one handle itself in the console.
 * Serialiser and Deserialiser call their base class first and then treat their own fields in one
 * fixed order, which both sides must share. GererErreur then decides the caller's next step: true
 * asks for another call with the context it has just changed, false ends the loop. The flag
 * FRecuperable travels too, so the value received, and not the class, decides whether the basic
 * handlers show the message.
 */
#include "AdminServeur/Serveurs/ErreursActivationDesactivationServeur.h"

#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "AdminServeur/Serveurs/I_ServiceNTVarne.h"

void EErreurActivationDesactivationServeur::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  EExceptionSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireChaine(FTitre);
  AFormateur->EcrireBooleen(FRecuperable);
}

void EErreurActivationDesactivationServeur::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  // The inherited part was written first, so it must be read first; any other order would shift
  // every later read.
  EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
  FTitre = AFormateur->LireChaine();
  FRecuperable = AFormateur->LireBooleen();
}

void EErreurActivationDesactivationServeur::AfficherMessageDErreur() const
{
  // The results of both dialogs are dropped: the message only informs, and the calling GererErreur
  // decides what follows.
  if (ProcessusLanceCommeServiceNT())
    (void)AfficherMessageAvecDelai(Message, FTitre, DelaiMessageErreurServiceNTMs, gmAvertissement, {bmValider}, true, emDefaut, {});
  else
    (void)AfficherAvertissementAvecTitre(Message, FTitre);
}

bool EErreurActivationServeur::GererErreur(TypeContextePublication&, std::string&)
{
  // A recoverable refusal passes here without a message. A class that wants one shown, or a retry,
  // overrides this method, as EErreurMiseEnServiceEmplacementBaseInaproprie does.
  if (!FRecuperable)
    AfficherMessageDErreur();
  return false;
}

bool EErreurDesactivationServeur::GererErreur(TypeContexteDepublication&, std::string&)
{
  if (!FRecuperable)
    AfficherMessageDErreur();
  return false;
}

void EErreurMiseEnServiceEmplacementBaseInaproprie::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  EErreurRecuperableActivationServeur::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireChaine(FNomBase);
  AFormateur->EcrireBooleen(FDisqueReseau);
}

void EErreurMiseEnServiceEmplacementBaseInaproprie::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  EErreurRecuperableActivationServeur::Deserialiser(AFormateur, AFormat);
  FNomBase = AFormateur->LireChaine();
  FDisqueReseau = AFormateur->LireBooleen();
}

bool EErreurMiseEnServiceEmplacementBaseInaproprie::GererErreur(TypeContextePublication& AContexte, std::string&)
{
  // Called directly because the inherited handler stays silent for a recoverable refusal.
  AfficherMessageDErreur();
  // The context must change before true is returned: the next call would otherwise ask for the
  // same location check again.
  AContexte.VerifierEmplacementBase = false;
  return true;
}

bool EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage::GererErreur(TypeContextePublication& AContexte, std::string& AIDAffichage)
{
  // The inherited handler shows the message and gives false, so the loop ends and the page
  // identifier set below tells the caller where to go.
  const bool LResultat = EErreurNonRecuperableActivationServeur::GererErreur(AContexte, AIDAffichage);
  AIDAffichage = IdPageSauvegardeEtArchivage;
  return LResultat;
}

bool EErreurMiseEnServiceParametresDelegationsIncorrects::GererErreur(TypeContextePublication& AContexte, std::string& AIDAffichage)
{
  // The inherited result is dropped: it is false in both of its cases, as is the one returned
  // here.
  EErreurNonRecuperableActivationServeur::GererErreur(AContexte, AIDAffichage);
  AIDAffichage = IdPageDeleguerAuthentification;
  return false;
}

void EErreurArretMiseEnServiceClientsConnectes::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  EErreurRecuperableDesactivationServeur::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireChaine(FNomServeurDonnees);
  // The exchange clients' count has never travelled: the servers do not read it.
  AFormateur->EcrireInteger(FDecompteSessions.NbClientsLourd);
  AFormateur->EcrireInteger(FDecompteSessions.NbServeursHttp);
  AFormateur->EcrireInteger(FDecompteSessions.NbServicesWeb);
  AFormateur->EcrireInteger(FDecompteSessions.NbRelais);
  AFormateur->EcrireInteger(FDecompteSessions.NbServeurs);
}

void EErreurArretMiseEnServiceClientsConnectes::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  EErreurRecuperableDesactivationServeur::Deserialiser(AFormateur, AFormat);
  FNomServeurDonnees = AFormateur->LireChaine();
  // Resets every count, so that the one that does not travel is 0 and not a leftover. Counts of 2
  // heavy clients, 1 HTTP server, 5 exchange clients and 3 servers come back as 2, 1, 0 and 3.
  FDecompteSessions = TypeDecompteSessions();
  FDecompteSessions.NbClientsLourd = AFormateur->LireInteger();
  FDecompteSessions.NbServeursHttp = AFormateur->LireInteger();
  FDecompteSessions.NbServicesWeb = AFormateur->LireInteger();
  FDecompteSessions.NbRelais = AFormateur->LireInteger();
  FDecompteSessions.NbServeurs = AFormateur->LireInteger();
}

bool EErreurArretMiseEnServiceClientsConnectes::GererErreur(TypeContexteDepublication& AContexte, std::string&)
{
  // Any answer other than yes leaves the context untouched and ends the loop, so no further stop
  // request is made.
  if (DemanderConfirmation(Message, FTitre) != CResultatModalOui)
    return false;
  // The user has accepted the connected clients, so the next call goes out without the client
  // check.
  AContexte.VerifierClients = false;
  return true;
}

void DeclarerErreursActivationDesactivationServeur()
{
  // Concrete refusals are listed; intermediate bases such as
  // EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage are not. Keep the order of the
  // existing entries when adding one.
  DeclarerClasse<EErreurMiseEnServiceEmplacementBaseInaproprie>();
  DeclarerClasse<EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule>();
  DeclarerClasse<EErreurMiseEnServiceEmplacementArchivageEnLectureSeule>();
  DeclarerClasse<EErreurMiseEnServiceBaseNonChargee>();
  DeclarerClasse<EErreurMiseEnServiceFichierInaccessible>();
  DeclarerClasse<EErreurMiseEnServiceBaseNonSauvee>();
  DeclarerClasse<EErreurMiseEnServiceFichiersBaseInvalides>();
  DeclarerClasse<EErreurMiseEnServiceFormatFichierInconnu>();
  DeclarerClasse<EErreurMiseEnServiceArchiveOuverte>();
  DeclarerClasse<EErreurMiseEnServiceServiceNTPresent>();
  DeclarerClasse<EErreurMiseEnServiceServeurDonneesSansNomPublie>();
  DeclarerClasse<EErreurMiseEnServiceParametresSecuriteIncorrects>();
  DeclarerClasse<EErreurMiseEnServiceParametresDelegationsIncorrects>();
  DeclarerClasse<EErreurArretMiseEnServiceClientEnModeExclusif>();
  DeclarerClasse<EErreurArretMiseEnServiceClientsConnectes>();
}
