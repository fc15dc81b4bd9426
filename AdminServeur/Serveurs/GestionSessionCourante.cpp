#include "AdminServeur/Serveurs/GestionSessionCourante.h"

TGestionSessionCourante::~TGestionSessionCourante()
{
  // A private accessor that ran as a user had the parent's access forbidden meanwhile.
  try {
    if (FParent && FSession && FSession->GetGenreSession() != gsApplicative)
      FParent->Autoriser();
  } catch (const Exception&) {
    // A closed session has no kind to tell; a destructor raises nothing.
  }
}

TGUID TGestionSessionCourante::GetIdSessionCourante() { return FSession ? FSession->GetIdSession() : TGUID{}; }

IPtr<ISessionUtilisateur> TGestionSessionCourante::GetSessionCourante()
{
  if (FInterdit)
    throw Exception(GestionSessionCourante_RS_AccesInterdit.Texte());
  return FSession;
}
