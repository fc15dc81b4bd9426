#pragma once
// The settings of one delegation of user login to an outside identity provider: the fields every
// protocol shares, their XML element and binary form, the decorations saved with them, and the
// factory through which one protocol creates another's settings.
//
//   IPtr<IParametresDelegationAuthentification> LCas =
//     TFabriqueDelegationAuthentification::InstancierParametres(daCAS, LId, "CAS", LSource);
//   if (LCas) LCas->EcrireXML(LElement, true);   // the element is the caller's
//
// A protocol class derives from TParametresDelegationDe<its interface>, declares its
// instanciator in CompleterMetaInfoClasse and calls the base first in every form it extends.

#include <string>
#include <vector>

#include "CommunProduits/Fondation/Instanciateur.h"
#include "CommunProduits/Fondation/ObjetInterfacableExtensible.h"
#include "CommunProduits/Parametres/Type_AuthentificationAS.h"
#include "CommunProduits/Delegation/TypesDelegation.h"
#include "CommunProduits/Parametres/TypesPartagesConsole.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"
#include "Plateforme/Xml/Xml.h"

VN_RESOURCESTRING(ParametresDelegation_RS_ProtocoleIncorrect_SS, "Protocole incorrect :%s <> %s");
VN_RESOURCESTRING(ParametresDelegation_RS_GuidIncorrect_S, "« %s » n'est pas un identifiant valide (GUID attendu).");

VN_ENUMERATION(TypeDelegationClient, dcLourd, dcLeger);

struct IAccesseurEspacesModesDeLogin : IInterface
{
  VN_IID(IAccesseurEspacesModesDeLogin, "{7E0D2B8A-4C51-4F3E-9A6B-2D8C1E5F7A30}");
  virtual std::string GetNomEspace(uint8_t AOrdinal) = 0;
  // May raise for a name that names no space.
  virtual uint8_t GetOrdinalEspace(const std::string& ANom) = 0;
};

struct IDecorationParametresDelegationAuthentification : IInterface
{
  VN_IID(IDecorationParametresDelegationAuthentification, "{3A9F61C2-8B7D-4E05-B1A4-6C2E9D0F8B17}");
  virtual void EcrireXML(xmlNode* AElement) = 0;
  virtual void LireXML(xmlNode* AElement) = 0;
};

struct IDecorationParametresAvecEntityId : IDecorationParametresDelegationAuthentification
{
  VN_IID(IDecorationParametresAvecEntityId, "{C51E0A47-2F93-4B68-8D1C-7A4B3E6F9025}");
  virtual std::string GetEntityId() = 0;
  virtual void SetEntityId(const std::string& AEntityId) = 0;
};

struct IParametresDelegationAuthentification : IInterface
{
  VN_IID(IParametresDelegationAuthentification, "{9B4D2E71-6A08-4C3F-B5E2-1F7C8A9D0E63}");
  virtual TGUID GetId() = 0;
  virtual TypeDelegationAuthentification GetProtocole() = 0;
  virtual void SetProtocole(TypeDelegationAuthentification AProtocole) = 0;
  virtual std::string GetNom() = 0;
  virtual void SetNom(const std::string& ANom) = 0;
  // The forced entity id while it is in use, empty otherwise.
  virtual std::string GetEntityIdForce() = 0;
  // A value already stored stays; answers whether the id given is in use.
  virtual bool SetEntityIdForce(const std::string& AEntityId) = 0;
  virtual TGUID GetIdSourceIdentifiant() = 0;
  virtual void SetIdSourceIdentifiant(const TGUID& AId) = 0;
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AActif) = 0;
  virtual TypeOrdinauxEspaces GetEspaces() = 0;
  virtual void SetEspaces(const TypeOrdinauxEspaces& AEspaces) = 0;
  virtual TypeModesDeLogin GetModesDeLogin() = 0;
  virtual void SetModesDeLogin(TypeModesDeLogin AModes) = 0;
  virtual bool EstSupprime() = 0;
  virtual bool GetAccesInvite() = 0;
  virtual void SetAccesInvite(bool AAcces) = 0;
  // Kept only when the object answers IAvecConteneur; an IID keeps its first decoration.
  virtual void AjouterDecoration(const TGUID& AIID, const IPtr<IInterface>& ADecoration) = 0;
  // AComplet: with the identifier source, the forced entity id, the decorations and what the
  // protocol keeps only in the complete form.
  virtual void EcrireXML(xmlNode* AElement, bool AComplet) = 0;
  // AVersion is that of the document holding the element.
  virtual bool LireXML(xmlNode* AElement, int32_t AVersion) = 0;
  virtual bool EstIdentique(IParametresDelegationAuthentification* AAutre) = 0;
  virtual bool EstMemeServeur(IParametresDelegationAuthentification* AAutre) = 0;
  virtual void CopierParametres(IParametresDelegationAuthentification* AAutre) = 0;
  virtual bool AutoriseLoginDirect() = 0;
  virtual void Initialiser(const TGUID& AId, const std::string& ANom, const TGUID& AIdSourceIdentifiant) = 0;
  virtual void Supprimer() = 0;
};

struct IInstanciateurParametresDelegationAuthentification : IInterface
{
  VN_IID(IInstanciateurParametresDelegationAuthentification, "{E2C7A915-0D4B-4F86-A3E1-5B9D7C2F4A08}");
  virtual IPtr<IParametresDelegationAuthentification> Instancier(const TGUID& AId, const std::string& ANom,
                                                                 const TGUID& AIdSourceIdentifiant) = 0;
};

// Declared for the server's side of the delegation; nothing here calls them.
struct IParametresCommunDelegationAuthentification : IInterface
{
  VN_IID(IParametresCommunDelegationAuthentification, "{4F81D3B6-95A2-4E07-8C6D-0B3A7E1F5C92}");
};
struct IDelegationAuthentification : IInterface
{
  VN_IID(IDelegationAuthentification, "{A07C5E39-1B64-4D2A-9F85-6E3D0C8B7A14}");
};
struct IInstanciateurDelegationAuthentification : IInterface
{
  VN_IID(IInstanciateurDelegationAuthentification, "{6D2B9F40-73E1-4A5C-B806-1C4F8E2D9A37}");
};
struct IInstanciateurClientAuthentification : IInterface
{
  VN_IID(IInstanciateurClientAuthentification, "{B93E0F62-4A17-4C8D-95B3-7D1E6A2C0F48}");
};

// The identifier given to an element of a version-2 document: the MD5 digest of the name's
// UTF-8 bytes as the GUID's 16 bytes of memory.
TGUID IdentifiantDepuisNom(const std::string& ANom);
// The GUID of a braced text; EConvertError when the text is not one.
TGUID GuidDepuisTexte(const std::string& ATexte);

class TParametresDelegationAuthentification : public TObjetInterfacableExtensible,
                                              public IFSTout,
                                              public IAvecMetaInfoClasse,
                                              public IParametresDelegationAuthentification
{
public:
  using TypeMeta = TClasseDeclarable;
  VN_CLASSE(TParametresDelegationAuthentification, TObjetInterfacableExtensible, IFSTout, IAvecMetaInfoClasse,
            IParametresDelegationAuthentification)
public:
  // AAccesseur may be nil. ALiberer: the object lives by its interface references.
  explicit TParametresDelegationAuthentification(IPtr<IAccesseurEspacesModesDeLogin> AAccesseur, bool ALiberer = true);

  // The class's instanciator: nothing for the base, each protocol registers its own.
  static void CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo) {}
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse(const TClasseDeclarable* AClasse)
  {
    return TClasseDeclarable::DeclarerParDefaut(AClasse);
  }
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

  TGUID GetId() override { return FId; }
  TypeDelegationAuthentification GetProtocole() override { return FProtocole; }
  void SetProtocole(TypeDelegationAuthentification AProtocole) override { FProtocole = AProtocole; }
  std::string GetNom() override { return FNom; }
  void SetNom(const std::string& ANom) override { FNom = ANom; }
  std::string GetEntityIdForce() override { return FEntityIdForceActif ? FEntityIdForce : std::string(); }
  bool SetEntityIdForce(const std::string& AEntityId) override;
  TGUID GetIdSourceIdentifiant() override { return FIdSourceIdentifiant; }
  void SetIdSourceIdentifiant(const TGUID& AId) override { FIdSourceIdentifiant = AId; }
  bool GetActif() override { return FActif; }
  void SetActif(bool AActif) override { FActif = AActif; }
  TypeOrdinauxEspaces GetEspaces() override { return FEspaces; }
  void SetEspaces(const TypeOrdinauxEspaces& AEspaces) override { FEspaces = AEspaces; }
  TypeModesDeLogin GetModesDeLogin() override { return FModesDeLogin; }
  void SetModesDeLogin(TypeModesDeLogin AModes) override { FModesDeLogin = AModes; }
  bool EstSupprime() override { return FSupprime; }
  bool GetAccesInvite() override { return false; }
  void SetAccesInvite(bool AAcces) override {}
  void AjouterDecoration(const TGUID& AIID, const IPtr<IInterface>& ADecoration) override;
  void EcrireXML(xmlNode* AElement, bool AComplet) override;
  bool LireXML(xmlNode* AElement, int32_t AVersion) override;
  bool EstIdentique(IParametresDelegationAuthentification* AAutre) override;
  bool EstMemeServeur(IParametresDelegationAuthentification* AAutre) override;
  void CopierParametres(IParametresDelegationAuthentification* AAutre) override;
  bool AutoriseLoginDirect() override { return false; }
  void Initialiser(const TGUID& AId, const std::string& ANom, const TGUID& AIdSourceIdentifiant) override;
  void Supprimer() override { FSupprime = true; }

  // The forced entity id as stored, in use or not.
  const std::string& EntityIdForceStocke() const { return FEntityIdForce; }

protected:
  const IPtr<IAccesseurEspacesModesDeLogin>& Accesseur() const { return FAccesseur; }

private:
  // The decoration added under AIID, nil when none; the delegation holds it.
  IDecorationParametresDelegationAuthentification* Decoration(const TGUID& AIID);
  void EcrireEspacesEtModes(xmlNode* AElement);
  void LireEspacesEtModes(xmlNode* AElement);

  IPtr<IAccesseurEspacesModesDeLogin> FAccesseur;
  std::string FEntityIdForce;
  bool FEntityIdForceActif = false;
  TGUID FId;
  TypeDelegationAuthentification FProtocole = daAucune;
  std::string FNom;
  TGUID FIdSourceIdentifiant;
  bool FActif = false;
  std::vector<TGUID> FIIDsDecorations;
  TypeOrdinauxEspaces FEspaces;
  TypeModesDeLogin FModesDeLogin;
  bool FSupprime = false;
};

// A protocol's class under its own interface I (derived from IParametresDelegationAuthentification):
// the shared operations answered once more under I, by the base.
template <class I>
class TParametresDelegationDe : public TParametresDelegationAuthentification, public I
{
public:
  using TParametresDelegationAuthentification::TParametresDelegationAuthentification;
  using B = TParametresDelegationAuthentification;

  TGUID GetId() override { return B::GetId(); }
  TypeDelegationAuthentification GetProtocole() override { return B::GetProtocole(); }
  void SetProtocole(TypeDelegationAuthentification AProtocole) override { B::SetProtocole(AProtocole); }
  std::string GetNom() override { return B::GetNom(); }
  void SetNom(const std::string& ANom) override { B::SetNom(ANom); }
  std::string GetEntityIdForce() override { return B::GetEntityIdForce(); }
  bool SetEntityIdForce(const std::string& AEntityId) override { return B::SetEntityIdForce(AEntityId); }
  TGUID GetIdSourceIdentifiant() override { return B::GetIdSourceIdentifiant(); }
  void SetIdSourceIdentifiant(const TGUID& AId) override { B::SetIdSourceIdentifiant(AId); }
  bool GetActif() override { return B::GetActif(); }
  void SetActif(bool AActif) override { B::SetActif(AActif); }
  TypeOrdinauxEspaces GetEspaces() override { return B::GetEspaces(); }
  void SetEspaces(const TypeOrdinauxEspaces& AEspaces) override { B::SetEspaces(AEspaces); }
  TypeModesDeLogin GetModesDeLogin() override { return B::GetModesDeLogin(); }
  void SetModesDeLogin(TypeModesDeLogin AModes) override { B::SetModesDeLogin(AModes); }
  bool EstSupprime() override { return B::EstSupprime(); }
  bool GetAccesInvite() override { return B::GetAccesInvite(); }
  void SetAccesInvite(bool AAcces) override { B::SetAccesInvite(AAcces); }
  void AjouterDecoration(const TGUID& AIID, const IPtr<IInterface>& ADecoration) override { B::AjouterDecoration(AIID, ADecoration); }
  void EcrireXML(xmlNode* AElement, bool AComplet) override { B::EcrireXML(AElement, AComplet); }
  bool LireXML(xmlNode* AElement, int32_t AVersion) override { return B::LireXML(AElement, AVersion); }
  bool EstIdentique(IParametresDelegationAuthentification* AAutre) override { return B::EstIdentique(AAutre); }
  bool EstMemeServeur(IParametresDelegationAuthentification* AAutre) override { return B::EstMemeServeur(AAutre); }
  void CopierParametres(IParametresDelegationAuthentification* AAutre) override { B::CopierParametres(AAutre); }
  bool AutoriseLoginDirect() override { return B::AutoriseLoginDirect(); }
  void Initialiser(const TGUID& AId, const std::string& ANom, const TGUID& AIdSourceIdentifiant) override
  {
    B::Initialiser(AId, ANom, AIdSourceIdentifiant);
  }
  void Supprimer() override { B::Supprimer(); }
};

class TDecorateurParametresDelegationAuthentification : public TObjetInterfacable, public IDecorationParametresDelegationAuthentification
{
  VN_CLASSE(TDecorateurParametresDelegationAuthentification, TObjetInterfacable, IDecorationParametresDelegationAuthentification)
public:
  virtual int32_t Reserve() = 0;
};

class TDecorationParametresAvecEntityId : public TDecorateurParametresDelegationAuthentification, public IDecorationParametresAvecEntityId
{
  VN_CLASSE(TDecorationParametresAvecEntityId, TDecorateurParametresDelegationAuthentification, IDecorationParametresAvecEntityId)
public:
  explicit TDecorationParametresAvecEntityId(std::string AEntityId) : FEntityId(std::move(AEntityId)) {}
  // The entity id travels with the provider's record, not in the delegation's element.
  void EcrireXML(xmlNode* AElement) override {}
  void LireXML(xmlNode* AElement) override {}
  int32_t Reserve() override { return 0; }
  std::string GetEntityId() override { return FEntityId; }
  void SetEntityId(const std::string& AEntityId) override { FEntityId = AEntityId; }

private:
  std::string FEntityId;
};

// The blank object and the object made with values, for one protocol class C whose constructor
// takes (Id, Nom, IdSourceIdentifiant, accessor, ALiberer).
template <class C>
class TInstanciateurParametresDelegationDe : public TCustomInstanciateur, public IInstanciateurParametresDelegationAuthentification
{
public:
  explicit TInstanciateurParametresDelegationDe(const TClasse* AClasse, IPtr<IAccesseurEspacesModesDeLogin> AAccesseur = nullptr)
      : TCustomInstanciateur(AClasse), FAccesseur(std::move(AAccesseur))
  {}
  // Owned by the caller, as the formatter's readers expect.
  TObject* Instancier() override { return Creer<C>(TGUID{}, std::string(), TGUID{}, IPtr<IAccesseurEspacesModesDeLogin>(), false); }
  IPtr<IParametresDelegationAuthentification> Instancier(const TGUID& AId, const std::string& ANom, const TGUID& AIdSource) override
  {
    return IPtr<IParametresDelegationAuthentification>(static_cast<IParametresDelegationAuthentification*>(
      static_cast<TParametresDelegationAuthentification*>(Creer<C>(AId, ANom, AIdSource, FAccesseur))));
  }

private:
  IPtr<IAccesseurEspacesModesDeLogin> FAccesseur;
};

// The tables by protocol that the delegations' collaborators come from; nothing in the console
// fills them, so each answers nil.
class TFabriqueDelegationAuthentification
{
public:
  TFabriqueDelegationAuthentification() = delete;

  static IPtr<IParametresDelegationAuthentification> InstancierParametres(TypeDelegationAuthentification AProtocole, const TGUID& AId,
                                                                          const std::string& ANom, const TGUID& AIdSourceIdentifiant);

  static void SetInstanciateurDelegation(TypeDelegationAuthentification AProtocole,
                                         IPtr<IInstanciateurDelegationAuthentification> AInstanciateur);
  static void SetInstanciateurParametres(TypeDelegationAuthentification AProtocole,
                                         IPtr<IInstanciateurParametresDelegationAuthentification> AInstanciateur);
  static void SetInstanciateurClientLourd(TypeDelegationAuthentification AProtocole,
                                          IPtr<IInstanciateurClientAuthentification> AInstanciateur);
  static void SetInstanciateurClientLeger(TypeDelegationAuthentification AProtocole,
                                          IPtr<IInstanciateurClientAuthentification> AInstanciateur);
  static void SetAccesseurEspaces(TypeDelegationAuthentification AProtocole, IPtr<IAccesseurEspacesModesDeLogin> AAccesseur);
  static IPtr<IAccesseurEspacesModesDeLogin> GetAccesseurEspaces(TypeDelegationAuthentification AProtocole);
  // Module finalisation.
  static void Liberer();
};
