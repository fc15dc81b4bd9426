/*
 * Lets the delegation page be driven without a server and without a real settings window. The page
 * reads its descriptions from the service double, and the instanciators turn a description and its
 * parameters into a provider, which in turn creates the form double. One
 * TComportementFournisseurs, held by reference, steers the providers and counts their forms, so it
 * must outlive them all. Calls that change something on the CAS path, the certificate or the
 * activation are written as text in one list, which lets a test check their order as well as their
 * content.
 */
#pragma once
// The doubles of the delegation page's tests: a delegation service that answers descriptions and
// records the calls it receives, and providers whose settings form answers as the test says.

#include <functional>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionASDelegationsAuthentification.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Parametres/DelegationAuthentificationAS.h"

// Fixed identifiers, so that the text the service double records for a call can be written out in
// a test's expectation. IdC is also the identifier CreerParametresCas answers with.
inline const TGUID IdA = TGUID::Depuis("{00000000-0000-0000-0000-00000000000A}");
inline const TGUID IdB = TGUID::Depuis("{00000000-0000-0000-0000-00000000000B}");
inline const TGUID IdC = TGUID::Depuis("{00000000-0000-0000-0000-00000000000C}");

// The server's side: the descriptions it answers and the calls it receives.
class TDelegationsPageEssai : public TObjetInterfacable, public IServiceASGestionDelegationsAuthentifications
{
  VN_CLASSE(TDelegationsPageEssai, TObjetInterfacable, IServiceASGestionDelegationsAuthentifications)
public:
  // The service always reports itself as managed. The descriptions go out by assignment, so what
  // the page does to its list does not reach the one kept here.
  void GetInfos(std::vector<uint8_t>& AEmpreinte, bool& AGere, TArrayDelegationAuthentification& ADescriptions) override
  {
    AEmpreinte = Empreinte;
    AGere = true;
    ADescriptions = Descriptions;
  }
  // The readers answer false and leave their output arguments untouched, so the page gets its
  // configurations from GetInfos alone.
  bool RecupererParametresCas(const TGUID&, TypeParamAuthCas&, TypePremiereReconnaissance&, std::string&) override { return false; }
  bool RecupererParametresWsFed(const TGUID&, TypeParamAuthWsFed&, std::string&, TypeStatutContactServeur&) override { return false; }
  bool RecupererParametresSaml(const TGUID&, TypeParametresSaml&) override { return false; }
  bool RecupererParametresEduConnect(const TGUID&, TypeParametresEduconnect&) override { return false; }
  bool RecupererParametresOidc(const TGUID&, TypeParametresOidc&) override { return false; }
  // The answer is IdC whatever the name, so two creations in one test share an identifier.
  // Descriptions is not extended: a test that wants the new configuration listed at the next
  // GetInfos has to add it itself.
  TGUID CreerParametresCas(const std::string& ANom, const std::string&, const TypeParamAuthCas&, const TypePremiereReconnaissance&) override
  {
    Appels.push_back("CreerParametresCas " + ANom);
    return IdC;
  }
  void ModifierParametresCas(const TGUID&, const std::string& ANom, const std::string&, const TypeParamAuthCas&,
                             const TypePremiereReconnaissance&) override
  {
    Appels.push_back("ModifierParametresCas " + ANom);
  }
  TGUID CreerParametresWsFed(const std::string&, const std::string&, const TypeParamAuthWsFed&) override { return {}; }
  void ModifierParametresWsFed(const TGUID&, const std::string&, const std::string&, const TypeParamAuthWsFed&, bool) override {}
  TGUID CreerParametresSaml(const TypeParametresSaml&) override { return {}; }
  void ModifierParametresSaml(const TypeParametresSaml&) override {}
  TGUID CreerParametresOidc(const TypeParametresOidc&) override { return {}; }
  void ModifierParametresOidc(const TypeParametresOidc&) override {}
  // Besides being recorded as hexadecimal text, the fingerprint is stored, so the next GetInfos
  // answers with it as a server that had accepted it would.
  void AffecterEmpreinteCertificat(const std::vector<uint8_t>& AEmpreinte) override
  {
    Appels.push_back("AffecterEmpreinteCertificat " + TableauOctetsEnHexa(AEmpreinte, true));
    Empreinte = AEmpreinte;
  }
  // The text carries the state before the identifier, as in "AffecterActif oui " followed by the
  // text of IdA. The protocol is not recorded, so a test cannot check it from Appels.
  void AffecterActif(TypeDelegationAuthentification, const TGUID& AId, bool AActif) override
  {
    Appels.push_back(std::string("AffecterActif ") + (AActif ? "oui " : "non ") + AId.Texte());
  }
  void AffecterModesDeLoginOuEspaces(const TArrayAffectationProtocole& A) override
  {
    // The text has no detail because the content goes to Affectations, which holds the last call
    // only; an earlier one is overwritten though its line stays in Appels.
    Appels.push_back("AffecterModesDeLoginOuEspaces");
    Affectations = A;
  }
  void SupprimerConfiguration(TypeDelegationAuthentification, const TGUID& AId) override
  {
    Appels.push_back("SupprimerConfiguration " + AId.Texte());
  }
  std::string GetFederationMetadata() override { return {}; }

  TArrayDelegationAuthentification Descriptions;
  std::vector<uint8_t> Empreinte;
  TArrayAffectationProtocole Affectations;
  std::vector<std::string> Appels;
};

// Builds a description of class T, which must have the members assigned here and convert to
// IDelegationAuthentificationAS. The new object goes straight into an IPtr, which holds it from
// then on.
template <class T>
IPtr<IDelegationAuthentificationAS> Description(bool APlusieurs, TypeModesDeLogin AModes,
                                                std::vector<TypeParametresASDelegation> AParametres)
{
  auto* L = Creer<T>();
  L->Indicateur1 = APlusieurs;
  L->ModesDeLogin = AModes;
  L->Parametres = std::move(AParametres);
  return IPtr<IDelegationAuthentificationAS>(L);
}

// The settings form a provider gives: what Executer answers, and what happens while it is shown.
class TFormeEssai : public TComponent, public IFrameASParametresDelegation
{
  VN_CLASSE(TFormeEssai, TComponent, IFrameASParametresDelegation)
public:
  // The component has no owner, so nothing frees it on its own account: the code that asked for
  // the form has to.
  TFormeEssai(bool AValide, std::function<void()> APendant) : TComponent(nullptr), FValide(AValide), FPendant(std::move(APendant)) {}
  bool CertificatAReinitialiser() override { return false; }
  void Initialiser(const std::string& ATitre, const IPtr<ICertificat>&, const std::string&) override { Titre = ATitre; }
  // The callback runs first, standing for what happens while the window is open, and the answer
  // comes after it. That answer was fixed when the form was built: a callback that changes
  // FormeValide affects the next form, not this one.
  bool Executer() override
  {
    if (FPendant)
      FPendant();
    return FValide;
  }
  // Static, so that the title can still be read once the page has freed the form. It also survives
  // from one test to the next, until another Initialiser replaces it.
  static inline std::string Titre;

private:
  bool FValide;
  std::function<void()> FPendant;
};

// How the test's providers behave: the form's answer, the certificate check.
struct TComportementFournisseurs
{
  bool FormeValide = false;
  std::function<void()> PendantForme;
  std::string RefusCertificat;  // raised by VerifierCertificat when not empty
  int Formes = 0;
};

// One class serves the four protocols: it implements the CAS interface but reports the protocol it
// was given. The CAS operations do nothing or answer empty, as the page's tests need the shared
// operations only.
class TFournisseurPageEssai : public TObjetInterfacable, public IFournisseurInformationCas
{
  VN_CLASSE(TFournisseurPageEssai, TObjetInterfacable, IFournisseurInformationCas, IFournisseurInformationDelegation)
public:
  // The configuration is a copy, so SetNom renames this provider alone and leaves the service's
  // description as it was. The behaviour is a reference, so a change made by the test is seen at
  // the next call.
  TFournisseurPageEssai(TypeDelegationAuthentification AProtocole, TypeParametresASDelegation AConfiguration, TComportementFournisseurs& A)
      : FProtocole(AProtocole), FConfiguration(std::move(AConfiguration)), FComportement(A)
  {}
  TGUID GetIdParametres() override { return FConfiguration.IdParametres; }
  std::string GetNom() override { return FConfiguration.Nom; }
  void SetNom(const std::string& ANom) override { FConfiguration.Nom = ANom; }
  TypeModesDeLogin GetModesDeLogin() override { return FConfiguration.ModesDeLogin; }
  TypeOrdinauxEspaces GetEspaces() override { return FConfiguration.Espaces; }
  TypeDelegationAuthentification GetProtocole() override { return FProtocole; }
  bool EntityIdForcePossible() override { return false; }
  // An empty RefusCertificat accepts any certificate, a null one included. Otherwise its text
  // becomes the message of the exception, which the page must catch or let through.
  void VerifierCertificat(const IPtr<ICertificat>&) override
  {
    if (!FComportement.RefusCertificat.empty())
      throw Exception(FComportement.RefusCertificat);
  }
  TComponent* CreerFrameConfiguration() override
  {
    // Counted at creation, so a form that is then cancelled counts too, and zero proves that no
    // form was asked for.
    ++FComportement.Formes;
    return new TFormeEssai(FComportement.FormeValide, FComportement.PendantForme);
  }
  void GetParametres(TypeParametresCas&) override {}
  void SetParametres(const TypeParametresCas&) override {}
  void GetInfosModeles(TypeInfosModelesConfiguration&) override {}
  TComponent* CreerFicheIdentification(TWinControl*) override { return nullptr; }
  void MettreAJourModeles(bool) override {}
  bool EstUnModelePersonnalise(const TypeParametresCas&, uint32_t) override { return false; }
  TypeParametresCas GetModele(uint32_t) override { return {}; }

private:
  TypeDelegationAuthentification FProtocole;
  TypeParametresASDelegation FConfiguration;
  TComportementFournisseurs& FComportement;
};

class TInstanciateurPageEssai : public TObjetInterfacable, public IInstanciateurFournisseurInformationDelegation
{
  VN_CLASSE(TInstanciateurPageEssai, TObjetInterfacable, IInstanciateurFournisseurInformationDelegation)
public:
  explicit TInstanciateurPageEssai(TComportementFournisseurs& A) : FComportement(A) {}
  IPtr<IFournisseurInformationDelegation> Instancier(const IPtr<IDelegationAuthentificationAS>& ADescription,
                                                     const TypeParametresASDelegation& AParametres) override
  {
    return IPtr<IFournisseurInformationDelegation>(Creer<TFournisseurPageEssai>(ADescription->GetDelegation(), AParametres, FComportement));
  }
  // A null description gives a null provider. Otherwise the provider starts from a default
  // configuration, with the protocol taken from the description.
  IPtr<IFournisseurInformationDelegation> InstancierNouveau(const IPtr<IDelegationAuthentificationAS>& ADescription) override
  {
    return ADescription ? Instancier(ADescription, {}) : nullptr;
  }

private:
  TComportementFournisseurs& FComportement;
};

// The instanciators of the four protocols of the page.
inline TInstanciateursDelegation InstanciateursPageEssai(TComportementFournisseurs& AComportement)
{
  // Each protocol gets its own instanciator, but all share one behaviour: a refusal set in it
  // applies to the four protocols alike, and Formes adds up their forms.
  TInstanciateursDelegation L;
  for (TypeDelegationAuthentification P : {daCAS, daWsFed, daSAML, daOidc})
    L[P] = IPtr<IInstanciateurFournisseurInformationDelegation>(Creer<TInstanciateurPageEssai>(AComportement));
  return L;
}
