#pragma once
// The settings of a WS-Federation delegation: the provider's federation metadata address, which
// claim carries each user attribute, which group values name each user profile, the direct-login
// and guest options, and what the metadata told (login address, offered claims); with the reader
// that takes a provider's federation metadata file into such a record.
//
//   TInterpreteurMetadataWsFed::TResultatInterpretation LLu = TInterpreteurMetadataWsFed::Interpreter(LFichier, LUrl);
//   LLu.ParamAuthWsFed.SerialiserDansXml(LElement, true);

#include <array>
#include <string>
#include <vector>

#include "CommunProduits/Delegation/TypesDelegation.h"
#include "CommunProduits/Fondation/ClasseNonInstanciable.h"
#include "CommunProduits/Securite/Certificats.h"
#include "CommunProduits/Serialisation/I_CustomJournal.h"
#include "Plateforme/Xml/Xml.h"

VN_RESOURCESTRING(Type_ParamAuthWsFed_RS_ExplicationMetaDataNonDisponible,
                  "Le téléchargement de la configuration n'est possible que si vous avez choisi cette délégation pour au moins un mode "
                  "de connexion.");
VN_RESOURCESTRING(Type_ParamAuthWsFed_RS_TypeIncorrect_S, "« %s » n'est pas un type d'attribut valide (entier attendu).");

VN_ENUMERATION(TypeAttributUtilisateurWsFed, auwfIdentifiantUnique, auwfNom, auwfPrenom, auwfDateNaissance, auwfCodePostal, auwfGroupe);
inline constexpr size_t NombreAttributsUtilisateurWsFed = auwfGroupe + 1;
using TypeNamespacesAttributs = std::array<std::string, NombreAttributsUtilisateurWsFed>;
using TypeFiltresGroupes = std::array<std::vector<std::string>, NombreProfilsUtilisateur>;

inline constexpr const char* EspaceNomsFederation = "http://docs.oasis-open.org/wsfed/federation/200706";
inline constexpr const char* EspaceNomsAutorisationFederation = "http://docs.oasis-open.org/wsfed/authorization/200706";
inline constexpr const char* EspaceNomsAdressage = "http://www.w3.org/2005/08/addressing";
inline constexpr const char* EspaceNomsInstanceSchema = "http://www.w3.org/2001/XMLSchema-instance";

struct TypeParamAuthWsFed
{
  std::string FEmpreinteSHA1Chiffrement;
  std::string FEntityId;
  bool RechercheParIdentite = false;
  bool LoginDirect = false;
  bool DirectToutLeTemps = false;
  bool DirectPasDeReponse = false;
  bool AccesInviteSansWsFed = false;
  TypeNamespacesAttributs NamespacesAttributs;
  std::vector<TypeClaim> Claims;
  TypeFiltresGroupes FiltresGroupes;
  std::string URLMetadataServeur;
  std::string UrlLogin;

  bool operator==(const TypeParamAuthWsFed&) const = default;

  // UrlLogin and Claims come from the provider's metadata: written only with the flag.
  void SerialiserDansXml(xmlNode* ANoeud, bool AAvecDonneesMetaDataServeur) const;
  // The journal is accepted and not used. An attribute whose Type is no integer raises
  // EConvertError; a Type outside the attributes' range is passed over.
  void DeserialiserDepuisXml(xmlNode* ANoeud, ICustomJournal* AJournal);
  std::string GetUrlFederationMetadata(const std::string& AUrlPublique) const;
};

// The element names of the profiles' filters, by profile.
extern const std::array<const char*, NombreProfilsUtilisateur> NomsFiltresProfils;

// Joined with ";" in their order.
std::string ValeursEnTexte(const std::vector<std::string>& AValeurs);
// Cut at ";", trimmed, empty pieces dropped, each value once, sorted.
std::vector<std::string> TexteEnValeurs(const std::string& ATexte);

class TInterpreteurMetadataWsFed : public TClasseNonInstanciable
{
  VN_CLASSE(TInterpreteurMetadataWsFed, TClasseNonInstanciable)
public:
  struct TResultatInterpretation
  {
    TypeParamAuthWsFed ParamAuthWsFed;
    TypeStatutContactServeur ServeurWsFedContacte = scs_Inconnu;
    std::vector<IPtr<ICertificat>> CertificatsSignature;
  };
  // Never raises: a document that cannot be read or holds a faulty value gives scs_Erreur with
  // what was read before the fault. AUrlMetadata only says whether a document is expected.
  static TResultatInterpretation Interpreter(const std::string& ANomFichier, const std::string& AUrlMetadata);
};
