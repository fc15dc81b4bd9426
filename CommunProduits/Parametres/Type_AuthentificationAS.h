#pragma once
// What the console shares with a managed server to authenticate its users: the records that the
// identification and the authentication yield, the two exceptions that travel back from the
// server, and the text the session cipher is made from.
//
//   TypeReponseAuthentificationASUtilisateur LReponse;
//   if (LireReponseAuthentification(LOctets, LReponse))
//     LCanal = CreerChiffreurAesDepuisTexte(TexteCleSession(LLogin, LMotDePasse, LIdent.ModeComparaisonLogin));

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Parametres/TypesPartagesConsole.h"
#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Guid.h"

VN_RESOURCESTRING(AuthentificationAS_RS_EchecAuthentification, "Identifiant ou mot de passe incorrect");
VN_RESOURCESTRING(AuthentificationAS_RS_NonAutorise, "Vos droits sont insuffisants.");

VN_ENUMERATION(TypeModeDeverrouillageSpecialHebergement, MDSH_Aucun, MDSH_Varne, MDSH_Academie);

VN_ENUMERATION(TypeEtatBaseUtilisateurPrete, EBUP_Prete, EBUP_NonConnecte, EBUP_EnAttente);

// The user spaces 0 to 255 concerned by a delegation: 32 bytes, bit i of byte i / 8.
struct TypeOrdinauxEspaces
{
  std::array<uint8_t, 32> Octets{};

  bool Contient(uint8_t AEspace) const { return (Octets[AEspace / 8] >> (AEspace % 8)) & 1u; }
  void Inclure(uint8_t AEspace) { Octets[AEspace / 8] |= static_cast<uint8_t>(1u << (AEspace % 8)); }
  bool operator==(const TypeOrdinauxEspaces&) const = default;
};
VN_RECORD(TypeOrdinauxEspaces, VN_CHAMP(Octets));

struct TypeParametresASDelegation
{
  TGUID IdParametres;
  std::string Nom;
  bool Actif = false;
  TypeModesDeLogin ModesDeLogin;
  TypeOrdinauxEspaces Espaces;
  bool EstEntityIdForce = false;
};
VN_RECORD(TypeParametresASDelegation, VN_CHAMP(IdParametres), VN_CHAMP(Nom), VN_CHAMP(Actif), VN_CHAMP(ModesDeLogin), VN_CHAMP(Espaces),
          VN_CHAMP(EstEntityIdForce));

struct TypeReponseIdentificationASUtilisateur
{
  TCompareOptions ModeComparaisonLogin;
  TCompareOptions ModeComparaisonMotDePasse;
  TypeMotDePasseOffusque AleaPourEmpreinteMotDePasse;
};
VN_RECORD(TypeReponseIdentificationASUtilisateur, VN_CHAMP(ModeComparaisonLogin), VN_CHAMP(ModeComparaisonMotDePasse),
          VN_CHAMP(AleaPourEmpreinteMotDePasse));

// What a successful authentication yields.
struct TypeReponseAuthentificationASUtilisateur
{
  uint32_t IdentUtilisateur = 0;
  bool NecessiteCreationSuperAdministrateur = false;
  std::vector<uint8_t> SecretChiffrement;
};
VN_RECORD(TypeReponseAuthentificationASUtilisateur, VN_CHAMP(IdentUtilisateur), VN_CHAMP(NecessiteCreationSuperAdministrateur),
          VN_CHAMP(SecretChiffrement));

// The token a login yields. No layout of it is fixed on the console's side: it is kept as the
// bytes the server sends, until the session that uses it gives them a meaning.
struct TypeJetonLogin
{
  std::vector<uint8_t> Octets;
};
VN_RECORD(TypeJetonLogin, VN_CHAMP(Octets));

// False when the bytes are too short to hold the user and the flag.
[[nodiscard]] bool LireReponseAuthentification(const std::vector<uint8_t>& AOctets, TypeReponseAuthentificationASUtilisateur& AReponse);

// The text the session cipher is made from, as the servers compute it. It is an unsalted
// derivation of the clear login and password; it stays as it is because the servers derive the
// same key. The login is normalised with the identification's comparison options.
std::string TexteCleSession(const TypeLoginOffusque& ALogin, const TypeMotDePasseOffusque& AMotDePasse,
                            TCompareOptions AOptionsComparaison);

// The two refusals travel back from the server as their own classes (DeclarerExceptionsAuthentificationAS
// declares them at start).
class ESAEchecAuthentification : public EExceptionSerialisable
{
  VN_EXCEPTION_SERIALISABLE(ESAEchecAuthentification, EExceptionSerialisable)
public:
  explicit ESAEchecAuthentification(std::string AMessage = {}) : EExceptionSerialisable(TexteOuDefaut(std::move(AMessage))) {}
  // A server that sends no message still refuses with the usual text.
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
  {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    Message = TexteOuDefaut(std::move(Message));
  }

private:
  static std::string TexteOuDefaut(std::string AMessage)
  {
    return AMessage.empty() ? std::string(AuthentificationAS_RS_EchecAuthentification) : std::move(AMessage);
  }
};

class ESANonAutorise : public EExceptionSerialisable
{
  VN_EXCEPTION_SERIALISABLE(ESANonAutorise, EExceptionSerialisable)
public:
  // The text is always this one, whatever the server sends.
  explicit ESANonAutorise(std::string = {}) : EExceptionSerialisable(std::string(AuthentificationAS_RS_NonAutorise)) {}
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
  {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    Message = AuthentificationAS_RS_NonAutorise;
  }
};

// Start-up: the two exceptions among the serialisable classes.
void DeclarerExceptionsAuthentificationAS();
