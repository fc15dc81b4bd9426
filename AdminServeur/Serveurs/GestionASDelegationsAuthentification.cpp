/*
 * Keeps the console's copy of a server's delegated authentication settings and sends changes back
 * to the server. Actualiser fills the copy: it reads the thumbprint, the protocol descriptions and
 * the configurations from the service, then has the protocol's instanciator build a provider for
 * each configuration. The commands that take a provider extract its typed record through
 * LireParametres, pass it to the service and then refresh, so nothing obtained from Parametres
 * should be held across a command. The queries at the end answer from the copy, without calling
 * Service().
 */
#include "AdminServeur/Serveurs/GestionASDelegationsAuthentification.h"

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"

namespace
{
void AfficherEchec(const Exception& E) { (void)AfficherInformation(E.Message, ""); }

// The record of a provider of the protocol of TInterface; false when the provider is not one.
template <typename TInterface, typename TParametres>
bool LireParametres(const IPtr<IFournisseurInformationDelegation>& AFournisseur, TParametres& AParametres)
{
  // Supports both tests the interface and fills the pointer. On false AParametres is left
  // untouched, which lets AttendreMetadata try one protocol after another.
  IPtr<TInterface> LFournisseur;
  if (!Supports(AFournisseur, LFournisseur))
    return false;
  LFournisseur->GetParametres(AParametres);
  return true;
}
}  // namespace

void TGestionASDelegationsAuthentification::AfterConstruction()
{
  TObjetInterfacable::AfterConstruction();
  FEntite->EnregistrerObjet(&TGestionASDelegationsAuthentification::ClasseStatique(), this, true, true, true);
}

IPtr<IServiceASGestionDelegationsAuthentifications> TGestionASDelegationsAuthentification::Service() const
{
  // For the commands, a server that does not publish the service is a failure. Actualiser asks
  // through TryGetServiceType instead, because there it is an ordinary case.
  return FEntite->GetService<IServiceASGestionDelegationsAuthentifications>();
}

void TGestionASDelegationsAuthentification::Actualiser()
{
  IPtr<IServiceASGestionDelegationsAuthentifications> LService;
  if (!FEntite->TryGetServiceType(LService))
    return;
  // The answer is received in locals, so a GetInfos that raises leaves the previous copy whole.
  std::vector<uint8_t> LEmpreinte;
  bool LGere = false;
  TArrayDelegationAuthentification LDescriptions;
  LService->GetInfos(LEmpreinte, LGere, LDescriptions);
  EmpreinteCertificat = LEmpreinte;
  GereEntityIdForce = LGere;
  Certificat = THlpCertificat::CertificatParEmpreinte(EmpreinteCertificat);

  // From here the old rows are gone: a pointer returned earlier by PremiereConfiguration is no
  // longer valid.
  Parametres.clear();
  for (const IPtr<IDelegationAuthentificationAS>& D : LDescriptions) {
    if (!D)
      continue;
    // The number comes from the server and is about to index arrays, so its bound must be tested
    // before FInstanciateurs is read. The arrays hold daOidc + 1 entries: daOidc is the last
    // number accepted.
    const TypeDelegationAuthentification LProtocole = D->GetDelegation();
    // A number outside the protocols (a newer server) names no protocol of this console.
    if (LProtocole >= NombreProtocolesDelegation || !FInstanciateurs[LProtocole])
      continue;
    FDescriptions[LProtocole] = D;
    FModes[LProtocole] = D->GetModesDeLogin();
    FEspaces[LProtocole] = D->GetEspaces();
    // One row per configuration, in the server's order; PremiereConfiguration depends on that
    // order. Two configurations of one protocol give two rows that share the description D but
    // have a provider each.
    for (const TypeParametresASDelegation& R : D->GetParametres())
      Parametres.push_back({LProtocole, R.IdParametres, R.Nom, R.Actif, R.EstEntityIdForce, FInstanciateurs[LProtocole]->Instancier(D, R)});
  }
}

// The service is requested once before the guard, only so that its absence raises to the caller;
// inside the try it would merely be shown.
void TGestionASDelegationsAuthentification::Creer(const IPtr<IFournisseurInformationDelegation>& AFournisseur)
{
  (void)Service();
  try {
    CreerPourProtocole(AFournisseur);
  } catch (const Exception& E) {
    AfficherEchec(E);
  }
  // Runs after a failure too, so the list shows what the server really holds, even if the creation
  // went through and a later step raised.
  Actualiser();
}

void TGestionASDelegationsAuthentification::CreerPourProtocole(const IPtr<IFournisseurInformationDelegation>& AFournisseur)
{
  // The identifier that the server gives is not kept: the refresh lists the new configuration.
  switch (AFournisseur->GetProtocole()) {
    case daCAS: {
      TypeParametresCas P;
      // A provider that announces this protocol without supporting its interface sends nothing to
      // the server.
      if (!LireParametres<IFournisseurInformationCas>(AFournisseur, P))
        return;
      (void)Service()->CreerParametresCas(AFournisseur->GetNom(), P.UrlDeService, P.ParamAuthCas, P.PremierReconnaissance);
      Actualiser();
      break;
    }
    case daWsFed: {
      TypeParametresWsFed P;
      if (!LireParametres<IFournisseurInformationWsFed>(AFournisseur, P))
        return;
      (void)Service()->CreerParametresWsFed(P.Nom, P.UrlDeService, P.ParamAuthWsFed);
      Actualiser();
      // The server fetches the metadata after the creation call has returned, hence the wait here
      // and for SAML; CAS and OIDC have none.
      AttendreMetadata(AFournisseur);
      break;
    }
    case daSAML: {
      TypeParametresSaml P;
      if (!LireParametres<IFournisseurInformationSaml>(AFournisseur, P))
        return;
      (void)Service()->CreerParametresSaml(P);
      Actualiser();
      AttendreMetadata(AFournisseur);
      break;
    }
    case daOidc: {
      TypeParametresOidc P;
      if (!LireParametres<IFournisseurInformationOidc>(AFournisseur, P))
        return;
      (void)Service()->CreerParametresOidc(P);
      Actualiser();
      break;
    }
    // The remaining protocols, daEduConnect among them, have no creation call.
    default: break;
  }
}

// Refreshes and pauses until the contact status leaves scs_EnCours, for at most 16 passes of 1000
// each. The status is read before the refresh, so the pass that sees the end still refreshes and
// pauses once: scs_EnCours on three passes and another status on the fourth make four refreshes.
void TGestionASDelegationsAuthentification::AttendreMetadata(const IPtr<IFournisseurInformationDelegation>& AFournisseur)
{
  for (int i = 0; i < NombrePassesAttenteMetadata; ++i) {
    // A provider of neither protocol keeps this value, which differs from scs_EnCours, and so the
    // loop ends after one pass.
    TypeStatutContactServeur LStatut = scs_Inconnu;
    TypeParametresSaml LSaml;
    TypeParametresWsFed LWsFed;
    if (LireParametres<IFournisseurInformationSaml>(AFournisseur, LSaml))
      LStatut = LSaml.ServeurContacte;
    else if (LireParametres<IFournisseurInformationWsFed>(AFournisseur, LWsFed))
      LStatut = LWsFed.ServeurContacte;
    const bool LFini = LStatut != scs_EnCours;
    Actualiser();
    AttendreDelai(FEntite->GetAttente(), DureePasseAttenteMetadata, 0);
    if (LFini)
      break;
  }
}

// Unlike Creer, the service is obtained inside the guard, so its absence is shown and not raised.
// The refresh follows only a call that succeeded; after a failure the copy stays as it was.
void TGestionASDelegationsAuthentification::Modifier(const IPtr<IFournisseurInformationDelegation>& AFournisseur)
{
  try {
    switch (AFournisseur->GetProtocole()) {
      case daCAS: {
        TypeParametresCas P;
        if (!LireParametres<IFournisseurInformationCas>(AFournisseur, P))
          return;
        Service()->ModifierParametresCas(P.IdParametres, P.Nom, P.UrlDeService, P.ParamAuthCas, P.PremierReconnaissance);
        break;
      }
      case daWsFed: {
        TypeParametresWsFed P;
        if (!LireParametres<IFournisseurInformationWsFed>(AFournisseur, P))
          return;
        Service()->ModifierParametresWsFed(P.IdParametres, P.Nom, P.UrlDeService, P.ParamAuthWsFed, P.EstEntityIdForce);
        break;
      }
      case daSAML: {
        TypeParametresSaml P;
        if (!LireParametres<IFournisseurInformationSaml>(AFournisseur, P))
          return;
        Service()->ModifierParametresSaml(P);
        break;
      }
      case daOidc: {
        TypeParametresOidc P;
        if (!LireParametres<IFournisseurInformationOidc>(AFournisseur, P))
          return;
        Service()->ModifierParametresOidc(P);
        break;
      }
      default: return;
    }
    Actualiser();
  } catch (const Exception& E) {
    AfficherEchec(E);
  }
}

void TGestionASDelegationsAuthentification::AffecterCertificat(const IPtr<ICertificat>& ACertificat)
{
  IPtr<IServiceASGestionDelegationsAuthentifications> LService = Service();
  // Only the SHA-1 thumbprint goes to the server, not the certificate itself.
  LService->AffecterEmpreinteCertificat(THlpCertificat::EmpreinteDeCertificat(ACertificat, HandleAlgoSha1));
  // Provisional: when the service answers, Actualiser replaces it with the certificate found from
  // the thumbprint the server returns.
  Certificat = ACertificat;
  Actualiser();
}

void TGestionASDelegationsAuthentification::AffecterAffectations(const TParProtocoleDelegation<TypeModesDeLogin>& AModes,
                                                                 const TParProtocoleDelegation<TypeOrdinauxEspaces>& AEspaces)
{
  TArrayAffectationProtocole LAffectations;
  // Every protocol but daAucune goes in a single call, so both arrays must be filled for all five:
  // an entry left at its default is sent as it is.
  for (TypeDelegationAuthentification P : {daCAS, daWsFed, daEduConnect, daSAML, daOidc})
    LAffectations.push_back({P, AModes[P], AEspaces[P]});
  Service()->AffecterModesDeLoginOuEspaces(LAffectations);
  Actualiser();
}

void TGestionASDelegationsAuthentification::AffecterActif(TypeDelegationAuthentification AProtocole, const TGUID& AIdParametres,
                                                          bool AActif)
{
  Service()->AffecterActif(AProtocole, AIdParametres, AActif);
  Actualiser();
}

void TGestionASDelegationsAuthentification::SupprimerConfiguration(TypeDelegationAuthentification AProtocole, const TGUID& AIdParametres)
{
  Service()->SupprimerConfiguration(AProtocole, AIdParametres);
  Actualiser();
}

bool TGestionASDelegationsAuthentification::PlusieursConfigurationsPossibles(TypeDelegationAuthentification AProtocole) const
{
  // A protocol not described yet has a null description and answers false.
  return FDescriptions[AProtocole] && FDescriptions[AProtocole]->GetIndicateur1();
}

// Linear search in the server's order; with AActive false, inactive rows count too. The result
// points into Parametres and lasts only until the next refresh.
const TypeGestionParametreDelegationAuth*
TGestionASDelegationsAuthentification::PremiereConfiguration(TypeDelegationAuthentification AProtocole, bool AActive) const
{
  for (const TypeGestionParametreDelegationAuth& P : Parametres)
    if (P.Protocole == AProtocole && (!AActive || P.Actif))
      return &P;
  return nullptr;
}

TypeModesDeLogin TGestionASDelegationsAuthentification::GetModesDeLoginAffectes(TypeDelegationAuthentification AProtocole) const
{
  // The first row is taken whether active or not, so a protocol whose configurations are all
  // disabled still shows its assignments.
  const TypeGestionParametreDelegationAuth* P = PremiereConfiguration(AProtocole, false);
  return P && P->FournisseurInformation ? P->FournisseurInformation->GetModesDeLogin() : TypeModesDeLogin{};
}

TypeOrdinauxEspaces TGestionASDelegationsAuthentification::GetEspacesAffectes(TypeDelegationAuthentification AProtocole) const
{
  const TypeGestionParametreDelegationAuth* P = PremiereConfiguration(AProtocole, false);
  return P && P->FournisseurInformation ? P->FournisseurInformation->GetEspaces() : TypeOrdinauxEspaces{};
}

bool TGestionASDelegationsAuthentification::AConfigurationActive(TypeDelegationAuthentification AProtocole) const
{
  return PremiereConfiguration(AProtocole, true) != nullptr;
}

IPtr<IFournisseurInformationDelegation>
TGestionASDelegationsAuthentification::FournisseurConfigurationActive(TypeDelegationAuthentification AProtocole) const
{
  const TypeGestionParametreDelegationAuth* P = PremiereConfiguration(AProtocole, true);
  return P ? P->FournisseurInformation : nullptr;
}

IPtr<IFournisseurInformationDelegation>
TGestionASDelegationsAuthentification::NouveauFournisseur(TypeDelegationAuthentification AProtocole) const
{
  // The description passed is the one last read by Actualiser, null while the server has not
  // described this protocol.
  return FInstanciateurs[AProtocole] ? FInstanciateurs[AProtocole]->InstancierNouveau(FDescriptions[AProtocole]) : nullptr;
}
