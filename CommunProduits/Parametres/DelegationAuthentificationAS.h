#pragma once
// How a managed server delegates logins to outside identity providers: one summary object per
// protocol, carried by the binary formatter from the server to the delegation screens. The
// console only carries the flags and the protocol text; the server fills them.
//
//   DeclarerClassesDelegationAuthentificationAS();   // start-up: the formatter creates them by class
//   IPtr<IDelegationCASAS> LCas;
//   if (Supports(LRecu, LCas)) Afficher(LCas->GetTexteProtocole());

#include <string>
#include <vector>

#include "CommunProduits/Parametres/Type_AuthentificationAS.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"

struct IDelegationAuthentificationAS : IInterface
{
  VN_IID(IDelegationAuthentificationAS, "{1938E4ED-FF68-46DC-A65E-29ED15EFBCF8}");
  virtual TypeDelegationAuthentification GetDelegation() = 0;
  virtual TypeModesDeLogin GetModesDeLogin() = 0;
  virtual TypeOrdinauxEspaces GetEspaces() = 0;
  virtual bool GetIndicateur1() = 0;
  virtual std::vector<TypeParametresASDelegation> GetParametres() = 0;
  virtual bool GetIndicateur2() = 0;
};

struct IDelegationCASAS : IDelegationAuthentificationAS
{
  VN_IID(IDelegationCASAS, "{59B59083-82EA-4D74-8C26-5E4B4E2218C6}");
  virtual std::string GetTexteProtocole() = 0;
};

struct IDelegationSamlAS : IDelegationAuthentificationAS
{
  VN_IID(IDelegationSamlAS, "{8AEAC423-5B64-40D7-AB65-A22104FF6342}");
  virtual std::string GetTexteProtocole() = 0;
};

struct IDelegationWsFedAS : IDelegationAuthentificationAS
{
  VN_IID(IDelegationWsFedAS, "{3B03E9BC-4CA0-4C9D-A662-877DE911F800}");
  virtual std::string GetTexteProtocole() = 0;
};

struct IDelegationEduConnectAS : IDelegationAuthentificationAS
{
  VN_IID(IDelegationEduConnectAS, "{E325E2C3-D260-4F5A-8E70-3CBF111F62C2}");
};

struct IDelegationOidcAS : IDelegationAuthentificationAS
{
  VN_IID(IDelegationOidcAS, "{F1399D2A-1B98-4632-A656-42DCDCC9AE04}");
};

// The summary's content, and the common binary form; the subclasses add their interface and,
// for three protocols, a text after the parameter sets.
class TDelegationAuthentificationAS : public TObjetSerialisable
{
  VN_CLASSE(TDelegationAuthentificationAS, TObjetSerialisable)
public:
  explicit TDelegationAuthentificationAS(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override;

  TypeDelegationAuthentification Delegation = daAucune;
  TypeModesDeLogin ModesDeLogin;
  TypeOrdinauxEspaces Espaces;
  bool Indicateur1 = false;
  bool Indicateur2 = false;
  std::vector<TypeParametresASDelegation> Parametres;
};

// One protocol's summary behind its own interface I; AAvecTexte: a protocol text follows.
template <class I, TypeDelegationAuthentification AProtocole>
class TDelegationASDe : public TDelegationAuthentificationAS, public I
{
public:
  explicit TDelegationASDe(bool ALiberer = true) : TDelegationAuthentificationAS(ALiberer) { Delegation = AProtocole; }
  TypeDelegationAuthentification GetDelegation() override { return Delegation; }
  TypeModesDeLogin GetModesDeLogin() override { return ModesDeLogin; }
  TypeOrdinauxEspaces GetEspaces() override { return Espaces; }
  bool GetIndicateur1() override { return Indicateur1; }
  std::vector<TypeParametresASDelegation> GetParametres() override { return Parametres; }
  bool GetIndicateur2() override { return Indicateur2; }
};

template <class I, TypeDelegationAuthentification AProtocole>
class TDelegationASAvecTexte : public TDelegationASDe<I, AProtocole>
{
public:
  using TDelegationASDe<I, AProtocole>::TDelegationASDe;
  std::string GetTexteProtocole() override { return TexteProtocole; }
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
  {
    TDelegationAuthentificationAS::Serialiser(F, AFormat);
    F->EcrireChaine(TexteProtocole);
  }
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
  {
    TDelegationAuthentificationAS::Deserialiser(F, AFormat);
    TexteProtocole = F->LireChaine();
  }
  std::string TexteProtocole;
};

class TDelegationCASAS : public TDelegationASAvecTexte<IDelegationCASAS, daCAS>
{
  VN_CLASSE(TDelegationCASAS, TDelegationAuthentificationAS, IDelegationCASAS, IDelegationAuthentificationAS)
public:
  using TDelegationASAvecTexte::TDelegationASAvecTexte;
};

class TDelegationSamlAS : public TDelegationASAvecTexte<IDelegationSamlAS, daSAML>
{
  VN_CLASSE(TDelegationSamlAS, TDelegationAuthentificationAS, IDelegationSamlAS, IDelegationAuthentificationAS)
public:
  using TDelegationASAvecTexte::TDelegationASAvecTexte;
};

class TDelegationWsFedAS : public TDelegationASAvecTexte<IDelegationWsFedAS, daWsFed>
{
  VN_CLASSE(TDelegationWsFedAS, TDelegationAuthentificationAS, IDelegationWsFedAS, IDelegationAuthentificationAS)
public:
  using TDelegationASAvecTexte::TDelegationASAvecTexte;
};

class TDelegationEduConnectAS : public TDelegationASDe<IDelegationEduConnectAS, daEduConnect>
{
  VN_CLASSE(TDelegationEduConnectAS, TDelegationAuthentificationAS, IDelegationEduConnectAS, IDelegationAuthentificationAS)
public:
  using TDelegationASDe::TDelegationASDe;
};

class TDelegationOidcAS : public TDelegationASDe<IDelegationOidcAS, daOidc>
{
  VN_CLASSE(TDelegationOidcAS, TDelegationAuthentificationAS, IDelegationOidcAS, IDelegationAuthentificationAS)
public:
  using TDelegationASDe::TDelegationASDe;
};

// Declares the five classes among the serialisable classes (start-up action).
void DeclarerClassesDelegationAuthentificationAS();
