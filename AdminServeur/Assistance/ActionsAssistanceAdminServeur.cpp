/*
 * Implements the support actions tied to one entity of the server bar: the forum access and three
 * forms of the support request. Visibility follows the entity's connection, and the actions that
 * need a log-in go through ConnecterEntite before anything is sent. The support requests all end
 * in LancerCourrier and differ in the log-in and in the database source they hand to it.
 */
#include "AdminServeur/Assistance/ActionsAssistanceAdminServeur.h"

#include "AdminServeur/Assistance/Utilitaire_EnvoiCourrierAssistance.h"
#include "AdminServeur/Serveurs/EntiteAdministrable.h"
#include "AdminServeur/Serveurs/GestionServeurAdministreServeurHalvec.h"
#include "CommunProduits/Fondation/PieceJointeFichiersLibres.h"

namespace
{
// A null entity counts as not connected, which hides the actions.
bool EntiteConnectee(TEntiteAdministrable* AEntite) { return AEntite && AEntite->EstConnecte(); }

// The entity's log-in: the user may give up, or fail three times.
bool ConnecterEntite(TEntiteAdministrable* AEntite)
{
  if (!AEntite)
    return false;
  // The actions hold the entity by a bare pointer, so a counted reference is kept here until
  // Deverrouiller returns; the log-in could otherwise outlast the entity.
  IPtr<IInterface> LGarde(InterfaceDeBase(AEntite));
  return AEntite->Deverrouiller();
}
}  // namespace

// ---- the forum ----

TAAS_AccederForumDiscussionAdminServeur::TAAS_AccederForumDiscussionAdminServeur(
  const TypeDonneesActionAssistanceCP& ADonneesCP, const TypeDonneesActionAssistanceAdminServeur& ADonneesAdminServeur)
    : TAAS_AccederForumDiscussionCP(ADonneesCP), FDonneesAdminServeur(ADonneesAdminServeur)
{}

TypeGenreVisibiliteActionAssistance TAAS_AccederForumDiscussionAdminServeur::Visibilite()
{
  // Two conditions must hold: the developer option read by the base, and a connected entity. With
  // the option off the forum stays hidden even on a connected server.
  if (TAAS_AccederForumDiscussionCP::Visibilite() != GVAA_Visible || !EntiteConnectee(FDonneesAdminServeur.EntiteAdministrable))
    return GVAA_Invisible;
  return GVAA_Visible;
}

void TAAS_AccederForumDiscussionAdminServeur::Execute()
{
  if (ConnecterEntite(FDonneesAdminServeur.EntiteAdministrable))
    DemanderAccesForum(true);
}

// ---- the support request ----

TAAS_ContacterParMailAdminServeur::TAAS_ContacterParMailAdminServeur(const TypeDonneesActionAssistanceCP& ADonneesCP,
                                                                     const TypeDonneesActionAssistanceAdminServeur& ADonneesAdminServeur)
    : TAAS_ContacterParMailCP(ADonneesCP), FDonneesAdminServeur(ADonneesAdminServeur)
{}

TypeGenreVisibiliteActionAssistance TAAS_ContacterParMailAdminServeur::Visibilite()
{
  return EntiteConnectee(FDonneesAdminServeur.EntiteAdministrable) ? GVAA_Visible : GVAA_Invisible;
}

// Opens the wizard without a log-in and without a database source; the two derived forms call
// Connecter first.
void TAAS_ContacterParMailAdminServeur::Execute() { LancerCourrier(nullptr); }

bool TAAS_ContacterParMailAdminServeur::Connecter() { return ConnecterEntite(FDonneesAdminServeur.EntiteAdministrable); }

void TAAS_ContacterParMailAdminServeur::LancerCourrier(const IPtr<IInfoBasePourEnvoiAssistance>& AInfoBase)
{
  // The wizard starts with the free-files attachment and the option objSansBaseJointe, even when
  // AInfoBase is given.
  const TypePiecesJointesCourrierAssistance LPieces{IPtr<IPieceJointeCourrierAssistance>(CreerPieceJointeFichiersLibres())};
  (void)TCourrierAssistanceUtile::Lancer(FDonneesCP.InformationApplication, FDonneesCP.SessionsHttp, FDonneesCP.Attente, AInfoBase, LPieces,
                                         objSansBaseJointe);
}

void TAAS_ContacterParMailAdminServeurHlv::Execute()
{
  if (Connecter())
    LancerCourrier(nullptr);
}

void TAAS_ContacterParMailAdminServeurHlvAvecBase::Execute()
{
  // The source is built after the log-in has succeeded, so a refused log-in creates nothing.
  if (Connecter())
    LancerCourrier(CreerInfoBase());
}

IPtr<IInfoBasePourEnvoiAssistance> TAAS_ContacterParMailAdminServeurHlvAvecBase::CreerInfoBase()
{
  // A null entity or one of another type fails the cast; the nil source then makes the request the
  // same as the plain logged-in form.
  auto* LServeur = dynamic_cast<TGestionServeurAdministreServeurHalvec*>(FDonneesAdminServeur.EntiteAdministrable);
  if (!LServeur)
    return nullptr;
  return IPtr<IInfoBasePourEnvoiAssistance>(Creer<TInfosBasePourAssistanceAS>(LServeur, FDonneesCP.NumeroClient, false));
}
