#pragma once
// The delegated authentication of a managed server as its delegation services last gave it:
// the configurations of each protocol with their information providers, the protocols' allowed
// and assigned connection modes and user spaces, and the service certificate found by its
// thumbprint in the machine's "MY" store. Every change is sent to the server and followed by a
// refresh, which replaces every provider.
//
//   auto* LDelegations = Creer<TGestionASDelegationsAuthentification>(LServeur, LInstanciateurs);
//   LDelegations->Creer(LDelegations->NouveauFournisseur(daCAS));   // once its form was validated
//   for (const auto& P : LDelegations->Parametres) Afficher(P.Nom);

#include <array>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "AdminServeur/Serveurs/I_FournisseurInformationDelegation.h"
#include "CommunProduits/Fondation/I_Actualisable.h"

// One listed configuration.
struct TypeGestionParametreDelegationAuth
{
  TypeDelegationAuthentification Protocole = daAucune;
  TGUID IdParametres;
  std::string Nom;
  bool Actif = false;
  bool EstEntityIdForce = false;
  IPtr<IFournisseurInformationDelegation> FournisseurInformation;
};

inline constexpr size_t NombreProtocolesDelegation = daOidc + 1;
// One value per protocol, daAucune included.
template <class T>
using TParProtocoleDelegation = std::array<T, NombreProtocolesDelegation>;
using TInstanciateursDelegation = TParProtocoleDelegation<IPtr<IInstanciateurFournisseurInformationDelegation>>;

// The passes of the wait while the server fetches a new SAML or WS-Federation provider's
// metadata, and the pause of each.
inline constexpr int NombrePassesAttenteMetadata = 16;
inline constexpr int64_t DureePasseAttenteMetadata = 1000;

class TGestionASDelegationsAuthentification : public TObjetInterfacable, public IActualisable
{
  VN_CLASSE(TGestionASDelegationsAuthentification, TObjetInterfacable, IActualisable)
public:
  // AInstanciateurs: by protocol; a protocol without one lists no configuration.
  TGestionASDelegationsAuthentification(TGestionServeurAdministre* AEntite, TInstanciateursDelegation AInstanciateurs)
      : TObjetInterfacable(false), FEntite(AEntite), FInstanciateurs(std::move(AInstanciateurs))
  {}
  void AfterConstruction() override;

  // Without the service everything stays as it was; the server's failures reach the caller.
  void Actualiser() override;

  // The server's failures are shown; the adapter refreshes afterwards. Creer raises when the
  // server does not publish the service.
  void Creer(const IPtr<IFournisseurInformationDelegation>& AFournisseur);
  void Modifier(const IPtr<IFournisseurInformationDelegation>& AFournisseur);
  // One call each, then a refresh; failures reach the caller.
  void AffecterCertificat(const IPtr<ICertificat>& ACertificat);
  void AffecterAffectations(const TParProtocoleDelegation<TypeModesDeLogin>& AModes,
                            const TParProtocoleDelegation<TypeOrdinauxEspaces>& AEspaces);
  void AffecterActif(TypeDelegationAuthentification AProtocole, const TGUID& AIdParametres, bool AActif);
  void SupprimerConfiguration(TypeDelegationAuthentification AProtocole, const TGUID& AIdParametres);

  TypeModesDeLogin GetModesDeLoginPossibles(TypeDelegationAuthentification AProtocole) const { return FModes[AProtocole]; }
  TypeOrdinauxEspaces GetEspacesPossibles(TypeDelegationAuthentification AProtocole) const { return FEspaces[AProtocole]; }
  // The protocol must have been described by the server.
  bool PlusieursConfigurationsPossibles(TypeDelegationAuthentification AProtocole) const;
  // Those of the protocol's first listed configuration; empty when none.
  TypeModesDeLogin GetModesDeLoginAffectes(TypeDelegationAuthentification AProtocole) const;
  TypeOrdinauxEspaces GetEspacesAffectes(TypeDelegationAuthentification AProtocole) const;
  bool AConfigurationActive(TypeDelegationAuthentification AProtocole) const;
  // The provider of the protocol's first active configuration; nil when none.
  IPtr<IFournisseurInformationDelegation> FournisseurConfigurationActive(TypeDelegationAuthentification AProtocole) const;
  // A provider for a configuration not created yet; nil without instanciator.
  IPtr<IFournisseurInformationDelegation> NouveauFournisseur(TypeDelegationAuthentification AProtocole) const;

  std::vector<TypeGestionParametreDelegationAuth> Parametres;
  std::vector<uint8_t> EmpreinteCertificat;
  bool GereEntityIdForce = false;
  IPtr<ICertificat> Certificat;

private:
  IPtr<IServiceASGestionDelegationsAuthentifications> Service() const;
  // The provider's configuration sent, then a refresh; the server's failures reach the caller.
  void CreerPourProtocole(const IPtr<IFournisseurInformationDelegation>& AFournisseur);
  void AttendreMetadata(const IPtr<IFournisseurInformationDelegation>& AFournisseur);
  const TypeGestionParametreDelegationAuth* PremiereConfiguration(TypeDelegationAuthentification AProtocole, bool AActive) const;

  TGestionServeurAdministre* FEntite;  // weak: the entity owns this adapter
  TParProtocoleDelegation<TypeModesDeLogin> FModes;
  TParProtocoleDelegation<TypeOrdinauxEspaces> FEspaces;
  TParProtocoleDelegation<IPtr<IDelegationAuthentificationAS>> FDescriptions;
  TInstanciateursDelegation FInstanciateurs;
};
