#pragma once
// The current session of a managed server, behind the three accessors that code acting for a
// user reads. Only the sessions manager changes it; a private accessor (made for a piece of work
// that runs as the application) gives access back to its parent when it goes.
//
//   IPtr<IAccesseurLectureEcritureSessionCourante> LAccesseur(Creer<TGestionSessionCourante>(nullptr));
//   LAccesseur->Interdire();
//   LAccesseur->GetSessionCourante();   // raises "Impossible d'utiliser cette session"

#include "AdminServeur/Serveurs/I_GestionSessionsUtilisateurs.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

VN_RESOURCESTRING(GestionSessionCourante_RS_AccesInterdit, "Impossible d'utiliser cette session");

class TGestionSessionCourante : public TObjetInterfacable,
                                public IAccesseurIdSessionCourante,
                                public IAccesseurLectureEcritureSessionCourante
{
  VN_CLASSE(TGestionSessionCourante, TObjetInterfacable, IAccesseurIdSessionCourante, IAccesseurLectureEcritureSessionCourante,
            IAccesseurLectureSessionCourante)
public:
  explicit TGestionSessionCourante(const IPtr<IAccesseurLectureEcritureSessionCourante>& AParent) : FParent(AParent) {}
  ~TGestionSessionCourante() override;

  TGUID GetIdSessionCourante() override;
  IPtr<ISessionUtilisateur> GetSessionCourante() override;
  void SetSessionCourante(const IPtr<ISessionUtilisateur>& ASession) override { FSession = ASession; }
  void Interdire() override { FInterdit = true; }
  void Autoriser() override { FInterdit = false; }

private:
  IPtr<ISessionUtilisateur> FSession;
  bool FInterdit = false;
  IPtr<IAccesseurLectureEcritureSessionCourante> FParent;
};
