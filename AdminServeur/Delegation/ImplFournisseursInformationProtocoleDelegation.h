#pragma once
// The instanciators of the providers, one per protocol, each bound to a managed server and to
// its protocol's settings-form provider; and the product's maker of them, which the console
// registers in the extension registry for the managed servers to ask.
//
//   InscrireFabriqueInstanciateursDelegation();   // before the set of managed servers
//   IPtr<IInstanciateurFournisseurInformationDelegation> L(Creer<TInstanciateurFournisseurInformationsSaml>(LServeur, nullptr));

#include "AdminServeur/Delegation/FournisseurInformationsDelegation.h"
#include "AdminServeur/Delegation/ImplFournisseurInformationsCas.h"
#include "AdminServeur/Delegation/ImplFournisseurInformationsOidc.h"
#include "AdminServeur/Delegation/ImplFournisseurInformationsSaml.h"

class TCustomInstanciateurFournisseurInformationsProtocole : public TObjetInterfacable,
                                                             public IInstanciateurFournisseurInformationDelegation
{
  VN_CLASSE(TCustomInstanciateurFournisseurInformationsProtocole, TObjetInterfacable, IInstanciateurFournisseurInformationDelegation)
public:
  TCustomInstanciateurFournisseurInformationsProtocole(TGestionServeurAdministre* AServeur,
                                                       const IPtr<IFournisseurFrameConfigurationDelegation>& AFournisseurFrame)
      : TObjetInterfacable(true), FServeur(AServeur), FFournisseurFrame(AFournisseurFrame)
  {}
  // With an empty configuration record.
  IPtr<IFournisseurInformationDelegation> InstancierNouveau(const IPtr<IDelegationAuthentificationAS>& ADescription) override;

protected:
  TGestionServeurAdministre* FServeur;  // weak: the server owns the adapter that holds this
  IPtr<IFournisseurFrameConfigurationDelegation> FFournisseurFrame;
};

// One protocol's instanciator, making providers of class F.
template <class F>
class TInstanciateurFournisseurInformationsDe : public TCustomInstanciateurFournisseurInformationsProtocole
{
public:
  using TCustomInstanciateurFournisseurInformationsProtocole::TCustomInstanciateurFournisseurInformationsProtocole;
  IPtr<IFournisseurInformationDelegation> Instancier(const IPtr<IDelegationAuthentificationAS>& ADescription,
                                                     const TypeParametresASDelegation& AParametres) override
  {
    return IPtr<IFournisseurInformationDelegation>(static_cast<IFournisseurInformationDelegation*>(
      static_cast<TFournisseurInformationsDelegation*>(Creer<F>(AParametres, ADescription, FFournisseurFrame, FServeur))));
  }
};

class TInstanciateurFournisseurInformationsCasBV : public TInstanciateurFournisseurInformationsDe<TFournisseurInformationsCasBV>
{
  VN_CLASSE(TInstanciateurFournisseurInformationsCasBV, TCustomInstanciateurFournisseurInformationsProtocole)
public:
  using TInstanciateurFournisseurInformationsDe::TInstanciateurFournisseurInformationsDe;
};

class TInstanciateurFournisseurInformationsOidc : public TInstanciateurFournisseurInformationsDe<TFournisseurInformationsOidcHlv>
{
  VN_CLASSE(TInstanciateurFournisseurInformationsOidc, TCustomInstanciateurFournisseurInformationsProtocole)
public:
  using TInstanciateurFournisseurInformationsDe::TInstanciateurFournisseurInformationsDe;
};

class TInstanciateurFournisseurInformationsSaml : public TInstanciateurFournisseurInformationsDe<TFournisseurInformationsSaml>
{
  VN_CLASSE(TInstanciateurFournisseurInformationsSaml, TCustomInstanciateurFournisseurInformationsProtocole)
public:
  using TInstanciateurFournisseurInformationsDe::TInstanciateurFournisseurInformationsDe;
};

class TInstanciateurFournisseurInformationsWsFed : public TInstanciateurFournisseurInformationsDe<TFournisseurInformationsWsFed>
{
  VN_CLASSE(TInstanciateurFournisseurInformationsWsFed, TCustomInstanciateurFournisseurInformationsProtocole)
public:
  using TInstanciateurFournisseurInformationsDe::TInstanciateurFournisseurInformationsDe;
};

// The product's instanciators: CAS, WS-Federation, SAML and OpenID Connect; none for EduConnect.
// Each provider opens the family's settings form of its protocol.
class TFabriqueInstanciateursDelegation : public TObjetInterfacable, public IFabriqueInstanciateursDelegation
{
  VN_CLASSE(TFabriqueInstanciateursDelegation, TObjetInterfacable, IFabriqueInstanciateursDelegation)
public:
  TFabriqueInstanciateursDelegation() : TObjetInterfacable(true) {}
  IPtr<IInstanciateurFournisseurInformationDelegation> CreerInstanciateur(TypeDelegationAuthentification AProtocole,
                                                                          TGestionServeurAdministre* AServeur,
                                                                          const IPtr<IInterface>& AMonsieurFiche) override;
};

void InscrireFabriqueInstanciateursDelegation();
void DesinscrireFabriqueInstanciateursDelegation();
