/*
 * Carries a session id through a remote call's annex data. The writer and the reader test the same
 * flags before touching the formatter, so both agree on whether an id is present. What the reader
 * returns is only a scope: the session changes when its Commencer runs and is put back by
 * Terminer, which needs the context that Commencer saved. The sessions manager is given at
 * construction or found in the serialisation context, and otherwise taken from the extension
 * registry on first use.
 */
#include "AdminServeur/Serveurs/GestionDonneesAnnexesSession.h"

#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

IPtr<IGestionSessionsUtilisateurs> GetGestionSessionsUtilisateurs(bool AAutoriserNil)
{
  return TSingletonDictionnaireExtensions::Get<IGestionSessionsUtilisateurs>(AAutoriserNil);
}

IPtr<IGestionSessionsUtilisateurs> TGestionDonneesAnnexesSession::GestionSessions()
{
  if (!FGestionSessions)
    FGestionSessions = GetGestionSessionsUtilisateurs();
  return FGestionSessions;
}

void TGestionDonneesAnnexesSession::EcrireDonneesAnnexes(IFormatter* AFormateur, int32_t AAutorisations)
{
  // One bit of the mask is enough: with 0x20010, the AND with 0x800110 leaves 0x10 and no id is
  // written.
  if ((AAutorisations & AutorisationsSansSession) != 0)
    return;
  TGUID LIdSession = GestionSessions()->GetIdSessionCourante();
  // The empty id is the application's own session: no user logged in.
  if (LIdSession.EstNul())
    throw Exception(GestionDonneesAnnexesSession_RS_AccesInterdit.Texte());
  AFormateur->EcrireGuid(LIdSession);
}

void TGestionDonneesAnnexesSession::LireDonneesAnnexes(IPtr<ITransactionBackendServices>& ATransaction, IFormatter* AFormateur,
                                                       int32_t AAutorisations)
{
  ATransaction = nullptr;
  if ((AAutorisations & AutorisationsSansSession) != 0)
    return;
  TGUID LIdSession = AFormateur->LireGuid();
  if (LIdSession.EstNul())
    throw Exception(GestionDonneesAnnexesSession_RS_AccesInterdit.Texte());
  // 0x20000 in the flags switches the check off for one call even when FControlerSecurisation is
  // true.
  bool LControler = FControlerSecurisation && (AAutorisations & AutorisationSansControleSecurisation) == 0;
  ATransaction = IPtr<ITransactionBackendServices>(Creer<TTransactionBackendServicesIdSession>(GestionSessions(), LIdSession, LControler));
}

void TGestionDonneesAnnexesSession::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TObjetSerialisable::Deserialiser(AFormateur, AFormat);
  FControlerSecurisation = false;
  FGestionSessions = nullptr;
  IPtr<IContexteSerialisation> LContexte = AFormateur->GetContexte();
  IPtr<IInterface> LGestion;
  if (LContexte && LContexte->TryGetInterfaceNommee(NomContexteGestionSessionsUtilisateurs, LGestion))
    Supports(LGestion, FGestionSessions);
}

void TTransactionBackendServicesIdSession::Commencer(const IPtr<IJournalInvocationsServices>&)
{
  // Saved before ActiverSession, which replaces the context that Terminer has to restore.
  FEtatPrecedent = FGestionSessions->GetContexteSessionCourante();
  FGestionSessions->ActiverSession(FIdSession, true);
}

void TTransactionBackendServicesIdSession::Terminer(bool) { FGestionSessions->RestaurerContexteSessionCourante(FEtatPrecedent); }

TContexteSerialisationSessionUtilisateur::TContexteSerialisationSessionUtilisateur(
  const IPtr<IGestionSessionsUtilisateurs>& AGestionSessions)
{
  SetInterfaceNommee(NomContexteGestionSessionsUtilisateurs, IPtr<IInterface>(AGestionSessions));
}
