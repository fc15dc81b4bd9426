#pragma once
// The information provider of one delegation configuration of a managed server: its identity as
// the server listed it, and, in each protocol's class, the protocol's settings read from the
// server once and kept. Every remote call asks for its service without raising: a server that is
// not connected, or does not publish the service, leaves the provider's answers empty.
//
//   IPtr<IFournisseurInformationDelegation> LFournisseur(Creer<TFournisseurInformationsSaml>(LConfiguration, LDescription, nullptr, LServeur));
//   IPtr<IFournisseurInformationSaml> LSaml;
//   if (Supports(LFournisseur, LSaml)) { TypeParametresSaml P; LSaml->GetParametres(P); }

#include <functional>
#include <string>

#include "AdminServeur/Serveurs/GestionServeurAdministre.h"
#include "AdminServeur/Serveurs/I_FournisseurInformationDelegation.h"

class TFournisseurInformationsDelegation : public TObjetInterfacable, public IFournisseurInformationDelegation
{
  VN_CLASSE(TFournisseurInformationsDelegation, TObjetInterfacable, IFournisseurInformationDelegation)
public:
  // The record is copied; whether a forced entity id is manageable is read from the description.
  TFournisseurInformationsDelegation(const TypeParametresASDelegation& AParametres, const IPtr<IDelegationAuthentificationAS>& ADescription,
                                     const IPtr<IFournisseurFrameConfigurationDelegation>& AFournisseurFrame,
                                     TypeDelegationAuthentification AProtocole);

  TGUID GetIdParametres() override { return FParametres.IdParametres; }
  std::string GetNom() override { return FParametres.Nom; }
  void SetNom(const std::string& ANom) override { FParametres.Nom = ANom; }
  TypeModesDeLogin GetModesDeLogin() override { return FParametres.ModesDeLogin; }
  TypeOrdinauxEspaces GetEspaces() override { return FParametres.Espaces; }
  TypeDelegationAuthentification GetProtocole() override { return FProtocole; }
  bool EntityIdForcePossible() override { return FEntityIdForcePossible; }
  // Nothing to check without a service address.
  void VerifierCertificat(const IPtr<ICertificat>&) override {}
  TComponent* CreerFrameConfiguration() override;

private:
  TypeParametresASDelegation FParametres;
  bool FEntityIdForcePossible = false;
  TypeDelegationAuthentification FProtocole;
  IPtr<IFournisseurFrameConfigurationDelegation> FFournisseurFrame;
};

// A protocol's provider under its own interface I: the shared operations answered once more under
// I, by the base; the managed server, the cached record R and its loaded mark.
template <class I, class R>
class TFournisseurInformationsDe : public TFournisseurInformationsDelegation, public I
{
public:
  using B = TFournisseurInformationsDelegation;
  TFournisseurInformationsDe(const TypeParametresASDelegation& AParametres, const IPtr<IDelegationAuthentificationAS>& ADescription,
                             const IPtr<IFournisseurFrameConfigurationDelegation>& AFournisseurFrame, TGestionServeurAdministre* AServeur,
                             TypeDelegationAuthentification AProtocole)
      : B(AParametres, ADescription, AFournisseurFrame, AProtocole), FServeur(AServeur)
  {}

  TGUID GetIdParametres() override { return B::GetIdParametres(); }
  std::string GetNom() override { return B::GetNom(); }
  void SetNom(const std::string& ANom) override { B::SetNom(ANom); }
  TypeModesDeLogin GetModesDeLogin() override { return B::GetModesDeLogin(); }
  TypeOrdinauxEspaces GetEspaces() override { return B::GetEspaces(); }
  TypeDelegationAuthentification GetProtocole() override { return B::GetProtocole(); }
  bool EntityIdForcePossible() override { return B::EntityIdForcePossible(); }
  void VerifierCertificat(const IPtr<ICertificat>& ACertificat) override { B::VerifierCertificat(ACertificat); }
  TComponent* CreerFrameConfiguration() override { return B::CreerFrameConfiguration(); }

  // The loaded mark is left as it is.
  void SetParametres(const R& AParametres) override { FCache = AParametres; }

protected:
  // The service when the server publishes it; nil otherwise (never raises).
  template <class S>
  IPtr<S> ServiceSiPresent() const
  {
    IPtr<S> LService;
    return FServeur && FServeur->TryGetServiceType(LService) ? LService : nullptr;
  }
  // The settings: the cached record, read through ALire the first time the server knows the
  // configuration. ALire answers false when the server does not know it, and so does Charger
  // then; it answers true otherwise, the server asked or not.
  bool Charger(R& AParametres, const std::function<bool(IServiceASGestionDelegationsAuthentifications*, R&)>& ALire)
  {
    AParametres = FCache;
    if (FCharge)
      return true;
    IPtr<IServiceASGestionDelegationsAuthentifications> LService = ServiceSiPresent<IServiceASGestionDelegationsAuthentifications>();
    if (!LService)
      return true;
    R LLu = FCache;
    if (!ALire(LService.get(), LLu))
      return false;
    FCache = LLu;
    FCharge = true;
    AParametres = FCache;
    return true;
  }

  TGestionServeurAdministre* FServeur;  // weak: the server outlives its adapter's providers
  R FCache{};
  bool FCharge = false;
};

// A model or metadata call: made when the service is there, its failure shown in an information
// box; false when it did not run to its end.
template <class S>
bool AppelerServiceDelegation(TGestionServeurAdministre* AServeur, const std::function<void(S*)>& AAppel);
bool AfficherEchecServiceDelegation(const std::function<void()>& AAppel);

template <class S>
bool AppelerServiceDelegation(TGestionServeurAdministre* AServeur, const std::function<void(S*)>& AAppel)
{
  IPtr<S> LService;
  if (!AServeur || !AServeur->TryGetServiceType(LService))
    return false;
  return AfficherEchecServiceDelegation([&] { AAppel(LService.get()); });
}
