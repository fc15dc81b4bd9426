/*
 * Keeps the server's authentication delegations in one JSON document and answers the console's
 * calls on them: their settings, the workspace models, the checks of providers' metadata and the
 * federation documents published to providers. A change loads the document, alters the copy in
 * memory and writes it back whole with its journal event. The settings of a configuration are
 * stored as serialised bytes, and the protocol stored beside them tells which record type can read
 * them back. Provider metadata are downloaded during the console's call; the outcome of an
 * explicit check travels as a notification sent after that call's answer.
 */
#include "Simulateurs/ServeurDemo/DelegationsServeurDemo.h"
#include "Simulateurs/ServeurDemo/DelegationsServeurDemoEssais.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Delegation/InterpreteurMetadataSaml.h"
#include "CommunProduits/Delegation/ParamAuthWsFed.h"
#include "CommunProduits/Delegation/ParametresDelegationSaml.h"
#include "CommunProduits/Delegation/ParametresDelegationWsFed.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Securite/ClientHttp.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Serialisation/DeclProxyNotification.h"
#include "CommunProduits/Serialisation/FSTout.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/SerialisateurParametre.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "CommunProduits/Serialisation/TableauxDynamiques.h"
#include "Plateforme/Systeme/Base64.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Xml/Xml.h"
#include "Simulateurs/ServeurDemo/JournalEvenementsServeurDemo.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

using nlohmann::json;

namespace
{
// Both conversions below call this before they make a serialiser, so that neither depends on the
// other having run first.
void DeclarerTableaux() { DeclarerTableauxContratsDelegation(); }

template <class R>
std::vector<uint8_t> EnOctets(R AValeur)
{
  DeclarerTableaux();
  // The inner block ends the formatter's life before the bytes are taken, so the stream is read
  // once nothing writes to it any more.
  TBytesStream LFlux;
  {
    TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
    CreerSerialisateur(TypeInfoSerialisable<R>())
      ->SerialiserValeur(&AValeur, LFormateur.CommeFormatter(), FormatSerialisation<TFSTout>(), false);
  }
  return LFlux.Bytes();
}

// R must be the type that EnOctets was given. Callers choose it from the protocol stored beside
// the bytes, since nothing here names the type.
template <class R>
R DepuisOctets(const std::vector<uint8_t>& AOctets)
{
  DeclarerTableaux();
  R LValeur{};
  TBytesStream LFlux{std::vector<uint8_t>(AOctets)};
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  CreerSerialisateur(TypeInfoSerialisable<R>())
    ->DeserialiserValeur(&LValeur, LFormateur.CommeFormatter(), FormatSerialisation<TFSTout>(), false);
  // The record must use up the bytes exactly. If it ends at position 40 of a 41-byte stream, the
  // extra byte shows that the bytes are damaged or belong to another type, and they are refused.
  if (LFlux.GetPosition() != LFlux.GetSize())
    throw Exception("réglages trop longs");
  return LValeur;
}

// Wraps the list in a record, so that it goes through the same EnOctets and DepuisOctets as the
// protocols' settings.
struct TListeAffectations
{
  TArrayAffectationProtocole Liste;
};
}  // namespace
// Stands outside the anonymous namespace, which is closed before it and opened again after it.
VN_RECORD(TListeAffectations, VN_CHAMP(Liste));

namespace
{
// A value that is no string and a string that is not Base64 get the same refusal, which
// LireDelegations then completes with the document's name.
std::vector<uint8_t> Base64(const json& AValeur)
{
  std::optional<std::vector<uint8_t>> L;
  if (AValeur.is_string())
    L = LireBase64(AValeur.get<std::string>());
  if (!L)
    throw Exception("valeur Base64 invalide");
  return *L;
}

std::string EnBase64(const std::vector<uint8_t>& AOctets) { return Base64DepuisOctets(AOctets.data(), AOctets.size()); }

// The protocols that the demonstration server offers, and whether each allows several
// configurations.
constexpr TypeDelegationAuthentification CProtocoles[] = {daCAS, daWsFed, daSAML, daOidc};
// Ajouter enforces this when a configuration is created, and GetInfos tells it to the console, so
// both must go on asking here.
bool PlusieursPossibles(TypeDelegationAuthentification P) { return P == daCAS || P == daSAML; }

// The first number is the one by which the console asks for a model. It must stay unique within a
// table, because Modele returns the first match.
const TypeModeleConfigENT CModelesCas[] = {
  {1, "ENT des lycées", "Espace numérique des lycées de la région", "https://ent-lycees.exemple.fr/doc", "ent-lycees.exemple.fr"},
  {2, "ENT des collèges (personnalisé)", "Espace numérique des collèges, adresses propres à l'établissement",
   "https://ent-colleges.exemple.fr/doc", "ent-colleges.exemple.fr"},
  {3, "ENT agricole", "Espace numérique de l'enseignement agricole", "https://ent-agri.exemple.fr/doc", "ent-agri.exemple.fr"},
};
const TypeModeleConfigENT CModelesOidc[] = {
  {11, "ENT OpenID des lycées", "Fournisseur OpenID Connect de la région", "https://ent-lycees.exemple.fr/doc", "ent-lycees.exemple.fr"},
};
// The number of a CModelesCas entry, the one that GetModeleConfigurationCas and
// EstUnModeleCasPersonnalise report as customised. Renumbering that entry means changing this too.
constexpr uint32_t CModelePersonnalise = 2;
}  // namespace

// Whatever is wrong (syntax, a missing key, a value of another type, a bad identifier) ends as one
// EExceptionSerialisable naming ANom, and no partial result is returned.
TDelegationsDemo LireDelegations(const std::string& ATexte, const std::string& ANom)
{
  // The last argument turns parsing exceptions off: broken text gives a discarded value, which the
  // first test below refuses.
  const json D = json::parse(ATexte, nullptr, false);
  TDelegationsDemo L;
  try {
    if (D.is_discarded() || !D.is_object())
      throw Exception("document invalide");
    if (!D.at("empreinte").is_string() || !TryHexaEnTableauOctets(D.at("empreinte").get<std::string>(), L.Empreinte))
      throw Exception("empreinte invalide");
    L.Affectations = DepuisOctets<TListeAffectations>(Base64(D.at("affectations"))).Liste;
    for (const json& C : D.at("configurations")) {
      TConfigurationDelegationDemo LConfiguration;
      const int LProtocole = C.at("protocole").get<int>();
      // Checked before the cast, so that no value outside the enumeration gets in. The bounds
      // differ on purpose: daAucune is refused, since a configuration needs a protocol, and daOidc
      // is accepted.
      if (LProtocole <= daAucune || LProtocole > daOidc)
        throw Exception("protocole invalide");
      LConfiguration.Protocole = static_cast<TypeDelegationAuthentification>(LProtocole);
      const std::optional<TGUID> LId = TGUID::Lire(C.at("id").get<std::string>());
      if (!LId)
        throw Exception("identifiant invalide");
      LConfiguration.Id = *LId;
      LConfiguration.Nom = C.at("nom").get<std::string>();
      LConfiguration.Actif = C.at("actif").get<bool>();
      // Just the Base64 layer is undone here. Bytes that do not fit the protocol's record are
      // noticed later, when DepuisOctets reads them for Trouver or for a federation document.
      LConfiguration.Reglages = Base64(C.at("reglages"));
      L.Configurations.push_back(std::move(LConfiguration));
    }
  } catch (const json::exception& E) {
    // The JSON library's exceptions and the program's own give their message in different ways,
    // hence two handlers for one result.
    throw EExceptionSerialisable(Format(DelegationsServeurDemo_RS_DocumentIllisible_SS, {ANom, std::string(E.what())}));
  } catch (const Exception& E) {
    throw EExceptionSerialisable(Format(DelegationsServeurDemo_RS_DocumentIllisible_SS, {ANom, E.Message}));
  }
  return L;
}

// The inverse of LireDelegations. The keys and the protocols' integer values are the file format:
// renumbering the enumeration would make existing documents read as other protocols. dump raises
// on a name that is not valid UTF-8, and as the text is built before the file is touched, the
// stored document then stays as it was.
std::string DelegationsEnTexte(const TDelegationsDemo& A)
{
  json LConfigurations = json::array();
  for (const TConfigurationDelegationDemo& C : A.Configurations)
    LConfigurations.push_back({{"protocole", static_cast<int>(C.Protocole)},
                               {"id", C.Id.Texte()},
                               {"nom", C.Nom},
                               {"actif", C.Actif},
                               {"reglages", EnBase64(C.Reglages)}});
  return json{{"empreinte", TableauOctetsEnHexa(A.Empreinte, true)},
              {"affectations", EnBase64(EnOctets(TListeAffectations{A.Affectations}))},
              {"configurations", LConfigurations}}
           .dump(1, '\t') +
    "\n";
}

// Returns the body of the answer, or raises with a message that names the address: not HTTP, out
// of reach, wrong status or too large. The call blocks until one of these is known.
std::string TelechargerMetadataDelegation(const std::string& AUrl)
{
  TypeUrlDecomposee LUrl;
  // Lower case makes "HTTPS" pass like "https". Without a colon the whole text is taken as the
  // scheme, so a bare file name is refused here, as is a "file" address.
  const std::string LSchema = MinusculesInvariantes(AUrl.substr(0, AUrl.find(':')));
  if ((LSchema != "http" && LSchema != "https") || !LUrl.TrySetUrlComplete(AUrl) || LUrl.NomServeur.empty())
    throw Exception(Format(DelegationsServeurDemo_RS_AdresseNonHttp_S, {AUrl}));
  TypeInfoCreationSessionClientsHttp LInfo;
  LInfo.UserAgent = "ServeurDemo";
  LInfo.UtiliserVersionsTLSDuSysteme = true;
  IPtr<TClientHttp> LClient = Creer<TClientHttp>(Creer<TSessionClientsHttp>(LInfo), LUrl.NomServeur, LUrl.PortTcp);
  // Built on a blocking wait, so that Executer comes back with the exchange finished and the
  // status and body can be read straight after it.
  IPtr<TRequeteHttp> LRequete = Creer<TRequeteHttp>(LClient, IPtr<IAttente>(Creer<TAttenteBloquante>()), "GET",
                                                    LUrl.ParamUrl + LUrl.ExtraInfo, LUrl.Https, false, "HTTP/1.1");
  constexpr int32_t CDelai = 10000;
  // The console's call waits behind this request, so its delays have to be bounded.
  LRequete->AffecterTimeOuts(CDelai, CDelai, CDelai, CDelai);
  try {
    LRequete->Executer({}, "", false, 0u, nullptr);
  } catch (const Exception& E) {
    throw Exception(Format(DelegationsServeurDemo_RS_AdresseInjoignable_SS, {AUrl, E.Message}));
  }
  const std::string LStatut = LRequete->StatutReponse();
  // Any status but 200 is refused, even one that comes with a body: an error page must not reach
  // the interpreters as metadata.
  if (LStatut != "200")
    throw Exception(Format(DelegationsServeurDemo_RS_StatutHttp_SS, {AUrl, LStatut + " " + LRequete->StrStatutReponse()}));
  constexpr size_t CTailleMax = 1024 * 1024;
  // The limit itself is allowed: 1048576 bytes pass, 1048577 are refused.
  if (LRequete->Reponse().size() > CTailleMax)
    throw Exception(Format(DelegationsServeurDemo_RS_TropVolumineux_S, {AUrl}));
  return std::string(LRequete->Reponse().begin(), LRequete->Reponse().end());
}

namespace
{
// Shared by the whole process. While it is empty, LireMetadataDistantes uses the real download.
std::function<std::string(const std::string&)> GTelechargement;
}  // namespace

// Replaces the download for all later metadata reads; an empty function brings the real one back.
// It is to be set while no read is running, since the function is used without a lock.
void DefinirTelechargementMetadataDelegation(std::function<std::string(const std::string&)> ATelechargement)
{
  GTelechargement = std::move(ATelechargement);
}

namespace
{
// The downloaded document in a file of its own for the readers, removed with this object.
struct TFichierTelecharge
{
  // The new identifier in the name keeps two reads at the same time from sharing a file.
  explicit TFichierTelecharge(const std::string& AContenu)
      : Chemin((std::filesystem::temp_directory_path() / ("metadata-" + TGUID::Nouveau().Texte() + ".xml")).string())
  {
    // The unnamed stream is closed at the end of this statement, so the content is out of its
    // buffer before an interpreter opens the file.
    std::ofstream(Chemin, std::ios::binary) << AContenu;
  }
  ~TFichierTelecharge()
  {
    // The form with an error code does not throw for a failed removal. The destructor may run
    // while an interpreter's exception is passing, and a second exception would end the program.
    std::error_code e;
    std::filesystem::remove(Chemin, e);
  }
  // Two copies would share one path, and the first one destroyed would remove the other's file.
  TFichierTelecharge(const TFichierTelecharge&) = delete;
  TFichierTelecharge& operator=(const TFichierTelecharge&) = delete;
  std::string Chemin;
};

// What a reader (the SAML or WS-Federation interpreter) makes of the document at AUrl; a failed
// download raises with its reason.
template <class F>
auto LireMetadataDistantes(const std::string& AUrl, F AInterpreter)
{
  // Lives until the interpreter has returned or raised, so the file is there for the whole read
  // and is removed in both cases. A result must not count on the path afterwards.
  TFichierTelecharge LFichier(GTelechargement ? GTelechargement(AUrl) : TelechargerMetadataDelegation(AUrl));
  return AInterpreter(LFichier.Chemin, AUrl);
}

// A document without login address, such as a portal's page, tells nothing of a provider.
const std::string& UrlLoginLue(const TResultatInterpretation& A) { return A.UrlLogin; }
// The WS-Federation interpreter keeps the login address inside its parameters; this overload lets
// MetadataLisibles treat both results alike.
const std::string& UrlLoginLue(const TInterpreteurMetadataWsFed::TResultatInterpretation& A) { return A.ParamAuthWsFed.UrlLogin; }
template <class R>
bool MetadataLisibles(const R& ALu)
{
  // Both conditions count: a page that was fetched without trouble but gives no login address is
  // still no provider.
  return ALu.ServeurWsFedContacte == scs_Contacte && !UrlLoginLue(ALu).empty();
}

// What the server knows of a provider once it has tried its metadata address.
template <class R>
TypeStatutContactServeur StatutMetadata(const std::string& AUrl, R (*AInterpreter)(const std::string&, const std::string&))
{
  // No address means that nothing was tried: the status is unknown, not an error.
  if (AUrl.empty())
    return scs_Inconnu;
  try {
    // A failed download or read becomes a status instead of an exception, so a provider that is
    // down for a moment does not keep the console from saving its settings.
    return MetadataLisibles(LireMetadataDistantes(AUrl, AInterpreter)) ? scs_Contacte : scs_Erreur;
  } catch (const Exception&) {
    return scs_Erreur;
  }
}

TDelegationsDemo LireDelegationsDemo(const TServeurDemo& AServeur)
{
  const std::string LChemin = (std::filesystem::path(AServeur.Dossier()) / NomFichierDelegations).string();
  // No file means no delegation yet: an empty document, which the first change writes. A file that
  // is there but unreadable raises, and so is not taken for an empty one and overwritten.
  if (!std::filesystem::exists(LChemin))
    return {};
  const std::vector<uint8_t> LOctets = LireFichier(LChemin);
  return LireDelegations(std::string(LOctets.begin(), LOctets.end()), LChemin);
}

// The service-provider documents are published only for a protocol that some connection mode or
// user space uses.
bool ProtocoleAffecte(const TDelegationsDemo& L, TypeDelegationAuthentification P)
{
  // An assignment counts when it has a login mode or a space. One that has neither is a protocol
  // listed but unused, and the search goes on.
  for (const TypeAffectationsProtocole& A : L.Affectations)
    if (A.Protocole == P && (!A.ModesDeLogin.EstVide() || A.Espaces != TypeOrdinauxEspaces{}))
      return true;
  return false;
}

// The service address of a configuration, as the metadata writers publish it.
class TUrlPubliee : public TObjetInterfacable, public IFournisseurUrlSecondaires
{
  VN_CLASSE(TUrlPubliee, TObjetInterfacable, IFournisseurUrlSecondaires)
public:
  explicit TUrlPubliee(std::string AUrl) : FUrl(std::move(AUrl)) {}
  std::vector<std::string> GetUrlSecondaires() override
  {
    // An empty address gives an empty list, not a list holding an empty text that would count as
    // an address.
    return FUrl.empty() ? std::vector<std::string>{} : std::vector<std::string>{FUrl};
  }

private:
  std::string FUrl;
};

IPtr<IFournisseurUrlSecondaires> UrlPubliee(const std::string& AUrl) { return IPtr<IFournisseurUrlSecondaires>(Creer<TUrlPubliee>(AUrl)); }

// Made for DocumentMetadata alone: it has the identifier, the name, the published address and the
// provider's parameters, and null for the rest.
IPtr<IInterface> DelegationWsFed(const TConfigurationDelegationDemo& C, const TypeParametresWsFed& P, const std::string& AUrl)
{
  IPtr<IParametresDelegationAuthentificationWsFed> L(static_cast<IParametresDelegationAuthentificationWsFed*>(
    Creer<TParametresDelegationWsFed>(C.Id, C.Nom, TGUID{}, nullptr, nullptr, nullptr, UrlPubliee(AUrl))));
  L->SetParamAuthWsFed(P.ParamAuthWsFed);
  return IPtr<IInterface>(L);
}

// An entity descriptor that the delegations fill in.
std::string DocumentMetadata(const std::string& AEntityId, const std::vector<IPtr<IInterface>>& ADelegations)
{
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("EntityDescriptor");
  xmlNode* LRacine = LDocument.Racine();
  // xmlNewNs declares the namespace on the root and xmlSetNs puts the root in it; both are needed.
  // The null prefix makes it the default namespace, so the root is written without a prefix.
  xmlSetNs(LRacine, xmlNewNs(LRacine, reinterpret_cast<const xmlChar*>(EspaceNomsMetadataSaml), nullptr));
  TXMLUtils::AffecterAttribut(LRacine, "entityID", AEntityId);
  for (const IPtr<IInterface>& D : ADelegations) {
    IPtr<IAlimentationMetadata> LAlimentation;
    // A delegation that does not offer this interface adds nothing and is no error.
    if (Supports(D, LAlimentation))
      LAlimentation->AlimenterMetadata(LRacine, nullptr);
  }
  return SerialiserXml(LDocument.Get());
}

// Holds no delegation between calls: the document is read again each time through Lire, which also
// checks the caller.
class TServiceDelegationsDemo : public TServiceInvocable, public IServiceASGestionDelegationsAuthentifications
{
  VN_CLASSE(TServiceDelegationsDemo, TServiceInvocable, IServiceASGestionDelegationsAuthentifications)
public:
  TServiceDelegationsDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), FServeur(*AServeur), FInterlocuteur(AInterlocuteur)
  {
    // Done at construction, before a call can return the description objects that GetInfos builds
    // from these classes.
    DeclarerClassesDelegationAuthentificationAS();
  }
  void DeclarerProxies() override
  {
    AjouterProxy(
      Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceASGestionDelegationsAuthentifications>(), 128, false, nullptr));
  }

  // Gives one description for each offered protocol, even without any configuration, so that the
  // console can propose creating the first.
  void GetInfos(std::vector<uint8_t>& AEmpreinte, bool& AGere, TArrayDelegationAuthentification& ADescriptions) override
  {
    const TDelegationsDemo L = Lire();
    AEmpreinte = L.Empreinte;
    AGere = true;
    ADescriptions.clear();
    for (TypeDelegationAuthentification P : CProtocoles) {
      IPtr<IDelegationAuthentificationAS> LDescription = Description(P);
      // Each class made by Description must derive from TDelegationAuthentificationAS, because the
      // pointer is used without a test.
      auto* LObjet = dynamic_cast<TDelegationAuthentificationAS*>(LDescription.get());
      LObjet->ModesDeLogin = {ML_ModeAdministratif, ML_ModeEnseignant, ML_VieScolaire};
      LObjet->Indicateur1 = PlusieursPossibles(P);
      LObjet->Indicateur2 = P == daWsFed;
      // Assignments belong to a protocol, not to a configuration: two CAS configurations show the
      // same modes and spaces. Without an entry for the protocol they stay empty; with several,
      // the last one counts.
      TypeAffectationsProtocole LAffectation;
      for (const TypeAffectationsProtocole& A : L.Affectations)
        if (A.Protocole == P)
          LAffectation = A;
      for (const TConfigurationDelegationDemo& C : L.Configurations)
        if (C.Protocole == P)
          LObjet->Parametres.push_back({C.Id, C.Nom, C.Actif, LAffectation.ModesDeLogin, LAffectation.Espaces, false});
      ADescriptions.push_back(LDescription);
    }
  }
  // An unknown identifier answers false and leaves the outputs as they were. The caller's
  // connection is checked on the way, by Trouver through Lire.
  bool RecupererParametresCas(const TGUID& AId, TypeParamAuthCas& AParametres, TypePremiereReconnaissance& AReconnaissance,
                              std::string& AUrl) override
  {
    TypeParametresCas P;
    if (!Trouver(daCAS, AId, P))
      return false;
    AParametres = P.ParamAuthCas;
    AReconnaissance = P.PremierReconnaissance;
    AUrl = P.UrlDeService;
    return true;
  }
  bool RecupererParametresWsFed(const TGUID& AId, TypeParamAuthWsFed& AParametres, std::string& AUrl,
                                TypeStatutContactServeur& AStatut) override
  {
    TypeParametresWsFed P;
    if (!Trouver(daWsFed, AId, P))
      return false;
    AParametres = P.ParamAuthWsFed;
    AUrl = P.UrlDeService;
    // The status noted when the settings were last saved. The provider is not contacted for this
    // read.
    AStatut = P.ServeurContacte;
    return true;
  }
  bool RecupererParametresSaml(const TGUID& AId, TypeParametresSaml& AParametres) override { return Trouver(daSAML, AId, AParametres); }
  bool RecupererParametresEduConnect(const TGUID&, TypeParametresEduconnect&) override
  {
    // This protocol is not in CProtocoles and has no configuration here. The caller is checked
    // directly because no document is read.
    VerifierConnecte();
    return false;
  }
  bool RecupererParametresOidc(const TGUID& AId, TypeParametresOidc& AParametres) override { return Trouver(daOidc, AId, AParametres); }

  TGUID CreerParametresCas(const std::string& ANom, const std::string& AUrl, const TypeParamAuthCas& AParametres,
                           const TypePremiereReconnaissance& AReconnaissance) override
  {
    // Ajouter makes the identifier and passes it in, so the stored record and the configuration
    // around it carry the same one.
    return Ajouter(daCAS, ANom, [&](const TGUID& AId) {
      return EnOctets(TypeParametresCas{AReconnaissance, AParametres, ANom, AUrl, AId});
    });
  }
  void ModifierParametresCas(const TGUID& AId, const std::string& ANom, const std::string& AUrl, const TypeParamAuthCas& AParametres,
                             const TypePremiereReconnaissance& AReconnaissance) override
  {
    Remplacer(daCAS, AId, ANom, EnOctets(TypeParametresCas{AReconnaissance, AParametres, ANom, AUrl, AId}));
  }
  // The metadata address is tried inside the function given to Ajouter, so a caller who is not
  // connected, or a second configuration, is refused without a download. A new configuration
  // starts without a forced entity id.
  TGUID CreerParametresWsFed(const std::string& ANom, const std::string& AUrl, const TypeParamAuthWsFed& AParametres) override
  {
    return Ajouter(daWsFed, ANom, [&](const TGUID& AId) {
      return EnOctets(TypeParametresWsFed{AParametres, ANom, AUrl, false, AId, StatutWsFed(AParametres)});
    });
  }
  void ModifierParametresWsFed(const TGUID& AId, const std::string& ANom, const std::string& AUrl, const TypeParamAuthWsFed& AParametres,
                               bool AEstEntityIdForce) override
  {
    // The status is worked out again from the new address and replaces the one of the previous
    // save.
    Remplacer(daWsFed, AId, ANom, EnOctets(TypeParametresWsFed{AParametres, ANom, AUrl, AEstEntityIdForce, AId, StatutWsFed(AParametres)}));
  }
  TGUID CreerParametresSaml(const TypeParametresSaml& AParametres) override
  {
    return Ajouter(daSAML, AParametres.Nom, [&](const TGUID& AId) {
      // Works on a copy: the identifier sent by the console gives way to the new one, and the
      // status to the result of the attempt made here.
      TypeParametresSaml P = AParametres;
      P.IdParametres = AId;
      P.ServeurContacte = StatutMetadata(P.URLMetadataServeur, &TInterpreteurMetadataSaml::Interpreter);
      return EnOctets(P);
    });
  }
  void ModifierParametresSaml(const TypeParametresSaml& AParametres) override
  {
    TypeParametresSaml P = AParametres;
    P.ServeurContacte = StatutMetadata(P.URLMetadataServeur, &TInterpreteurMetadataSaml::Interpreter);
    // The record itself says which configuration it replaces, through IdParametres; an unknown one
    // is refused by Remplacer.
    Remplacer(daSAML, P.IdParametres, P.Nom, EnOctets(P));
  }
  TGUID CreerParametresOidc(const TypeParametresOidc& AParametres) override
  {
    return Ajouter(daOidc, AParametres.Nom, [&](const TGUID& AId) {
      TypeParametresOidc P = AParametres;
      P.IdParametres = AId;
      return EnOctets(P);
    });
  }
  void ModifierParametresOidc(const TypeParametresOidc& AParametres) override
  {
    Remplacer(daOidc, AParametres.IdParametres, AParametres.Nom, EnOctets(AParametres));
  }
  void AffecterEmpreinteCertificat(const std::vector<uint8_t>& AEmpreinte) override
  {
    TDelegationsDemo L = Lire();
    L.Empreinte = AEmpreinte;
    Ecrire(L, DelegationsServeurDemo_RS_JournalCertificat.Texte());
  }
  void AffecterActif(TypeDelegationAuthentification AProtocole, const TGUID& AId, bool AActif) override
  {
    TDelegationsDemo L = Lire();
    // C points into L.Configurations: the change is made in L itself, and L must not gain or lose
    // configurations before C is last used.
    TConfigurationDelegationDemo& C = Configuration(L, AProtocole, AId);
    C.Actif = AActif;
    Ecrire(L, Format(AActif ? DelegationsServeurDemo_RS_JournalActivee_S : DelegationsServeurDemo_RS_JournalDesactivee_S, {C.Nom}));
  }
  void AffecterModesDeLoginOuEspaces(const TArrayAffectationProtocole& AAffectations) override
  {
    TDelegationsDemo L = Lire();
    // The list is replaced whole: a protocol missing from the call loses its modes and spaces.
    L.Affectations = AAffectations;
    Ecrire(L, DelegationsServeurDemo_RS_JournalAffectations.Texte());
  }
  void SupprimerConfiguration(TypeDelegationAuthentification AProtocole, const TGUID& AId) override
  {
    TDelegationsDemo L = Lire();
    // Does two jobs: an unknown configuration is refused here instead of being deleted in silence,
    // and its name is copied for the journal before the erasure destroys it.
    const std::string LNom = Configuration(L, AProtocole, AId).Nom;
    std::erase_if(L.Configurations, [&](const TConfigurationDelegationDemo& C) { return C.Protocole == AProtocole && C.Id == AId; });
    Ecrire(L, Format(DelegationsServeurDemo_RS_JournalSupprimee_S, {LNom}));
  }
  // The service-provider document of the SAML and WS-Federation configurations of the protocols in
  // use, named after the first one's service address.
  std::string GetFederationMetadata() override
  {
    const TDelegationsDemo L = Lire();
    std::string LEntityId;
    std::vector<IPtr<IInterface>> LDelegations;
    for (const TConfigurationDelegationDemo& C : L.Configurations) {
      // Skips the protocols that have no such document and those that no mode or space uses.
      if ((C.Protocole != daSAML && C.Protocole != daWsFed) || !ProtocoleAffecte(L, C.Protocole))
        continue;
      std::string LUrl;
      if (C.Protocole == daSAML) {
        // For SAML the address is all that is needed from the stored record; for WS-Federation the
        // provider's parameters go into the delegation as well.
        LUrl = AdresseService(DepuisOctets<TypeParametresSaml>(C.Reglages).UrlDeService);
        LDelegations.push_back(IPtr<IInterface>(static_cast<IParametresDelegationAuthentificationSaml*>(
          Creer<TParametresDelegationSaml>(C.Id, C.Nom, TGUID{}, nullptr, nullptr, nullptr, UrlPubliee(LUrl)))));
      } else {
        const TypeParametresWsFed P = DepuisOctets<TypeParametresWsFed>(C.Reglages);
        LUrl = AdresseService(P.UrlDeService);
        LDelegations.push_back(DelegationWsFed(C, P, LUrl));
      }
      // Kept from the first configuration retained. AdresseService does not return an empty text,
      // so later ones do not replace it.
      if (LEntityId.empty())
        LEntityId = LUrl;
    }
    // With nothing to publish the answer is empty text, not a descriptor without content.
    return LDelegations.empty() ? std::string() : DocumentMetadata(LEntityId, LDelegations);
  }

private:
  void VerifierConnecte() const
  {
    if (!FServeur.EstConnecte(FInterlocuteur->GetIdAppelantEnCours()))
      throw ESANonAutorise();
  }
  // The provider's metadata are read as the settings are kept: a refresh shows whether it was reached.
  static TypeStatutContactServeur StatutWsFed(const TypeParamAuthWsFed& AParametres)
  {
    return StatutMetadata(AParametres.URLMetadataServeur, &TInterpreteurMetadataWsFed::Interpreter);
  }
  // The way to the document for the calls of this class. The caller is checked before the file is
  // read, so a method that starts here needs no check of its own.
  TDelegationsDemo Lire() const
  {
    VerifierConnecte();
    return LireDelegationsDemo(FServeur);
  }
  // The document, then its event; a failed event puts the previous document back.
  void Ecrire(const TDelegationsDemo& A, const std::string& AEvenement)
  {
    EcrireFichierJournalise(FServeur, NomFichierDelegations, DelegationsEnTexte(A), CategorieJournalDelegations, AEvenement);
  }
  // Drops the first two characters, so that a name such as "daOidc" shows as "Oidc" in the
  // refusal.
  static std::string NomProtocole(TypeDelegationAuthentification P) { return NomValeurDelegation(P).substr(2); }
  static IPtr<IDelegationAuthentificationAS> Description(TypeDelegationAuthentification P)
  {
    switch (P) {
      case daCAS: {
        auto* L = Creer<TDelegationCASAS>();
        L->TexteProtocole = "CAS";
        return IPtr<IDelegationAuthentificationAS>(L);
      }
      case daWsFed: {
        auto* L = Creer<TDelegationWsFedAS>();
        L->TexteProtocole = "WS-Federation";
        return IPtr<IDelegationAuthentificationAS>(L);
      }
      case daSAML: {
        auto* L = Creer<TDelegationSamlAS>();
        L->TexteProtocole = "SAML 2.0";
        return IPtr<IDelegationAuthentificationAS>(L);
      }
      // Reached for daOidc, the one value of CProtocoles without a case above. A protocol added to
      // that table needs its own case, or it would be described as OpenID Connect.
      default: return IPtr<IDelegationAuthentificationAS>(Creer<TDelegationOidcAS>());
    }
  }
  // Protocol and identifier must both match. An identifier known under another protocol counts as
  // unknown, because its settings are a record of another type. The reference returned points into
  // L and lives no longer than it.
  static TConfigurationDelegationDemo& Configuration(TDelegationsDemo& L, TypeDelegationAuthentification AProtocole, const TGUID& AId)
  {
    for (TConfigurationDelegationDemo& C : L.Configurations)
      if (C.Protocole == AProtocole && C.Id == AId)
        return C;
    throw EExceptionSerialisable(Format(DelegationsServeurDemo_RS_ConfigurationInconnue_S, {AId.Texte()}));
  }
  // The reading counterpart of Configuration: a missing configuration answers false instead of
  // raising. Bytes that are not a complete R still raise, from DepuisOctets.
  template <class R>
  bool Trouver(TypeDelegationAuthentification AProtocole, const TGUID& AId, R& AParametres)
  {
    TDelegationsDemo L = Lire();
    for (const TConfigurationDelegationDemo& C : L.Configurations)
      if (C.Protocole == AProtocole && C.Id == AId) {
        AParametres = DepuisOctets<R>(C.Reglages);
        return true;
      }
    return false;
  }
  TGUID Ajouter(TypeDelegationAuthentification AProtocole, const std::string& ANom,
                const std::function<std::vector<uint8_t>(const TGUID&)>& AReglages)
  {
    TDelegationsDemo L = Lire();
    // Checked before AReglages is called, as that function may download metadata. A second
    // WS-Federation configuration is refused here, while a second SAML one goes through.
    if (!PlusieursPossibles(AProtocole))
      for (const TConfigurationDelegationDemo& C : L.Configurations)
        if (C.Protocole == AProtocole)
          throw EExceptionSerialisable(Format(DelegationsServeurDemo_RS_UneSeuleConfiguration_S, {NomProtocole(AProtocole)}));
    const TGUID LId = TGUID::Nouveau();
    // Created inactive: it takes a later AffecterActif to switch it on.
    L.Configurations.push_back({AProtocole, LId, ANom, false, AReglages(LId)});
    // The identifier is returned after the write, so the console does not receive one that was not
    // stored.
    Ecrire(L, Format(DelegationsServeurDemo_RS_JournalCreee_S, {ANom}));
    return LId;
  }
  // Changes the name and the settings. The identifier, the protocol and the active state stay, so
  // editing a configuration does not switch it on or off.
  void Remplacer(TypeDelegationAuthentification AProtocole, const TGUID& AId, const std::string& ANom, std::vector<uint8_t> AReglages)
  {
    TDelegationsDemo L = Lire();
    TConfigurationDelegationDemo& C = Configuration(L, AProtocole, AId);
    C.Nom = ANom;
    C.Reglages = std::move(AReglages);
    Ecrire(L, Format(DelegationsServeurDemo_RS_JournalModifiee_S, {ANom}));
  }
  // A configuration without service address is published at the server's own.
  std::string AdresseService(const std::string& AUrl) const { return AUrl.empty() ? "https://" + FServeur.NomPosteLocal() + "/" : AUrl; }
  TServeurDemo& FServeur;
  TInterlocuteur* FInterlocuteur;  // weak
};

// The workspace models: fixed, the second one customised.
class TServiceModelesDelegationsDemo : public TServiceInvocable, public IServiceASModelesDelegations
{
  VN_CLASSE(TServiceModelesDelegationsDemo, TServiceInvocable, IServiceASModelesDelegations)
public:
  TServiceModelesDelegationsDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), FServeur(*AServeur), FInterlocuteur(AInterlocuteur)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceASModelesDelegations>(), 128, false, nullptr));
  }

  TypeInfosModelesConfiguration GetTypeInfosModelesConfiguration(TypeDelegationAuthentification AProtocole) override
  {
    // Called here because this method does not go through Modele, which does the check for the
    // others. A protocol without models gets an empty list, not an error.
    VerifierConnecte();
    TypeInfosModelesConfiguration L;
    if (AProtocole == daCAS)
      L.Modeles.assign(std::begin(CModelesCas), std::end(CModelesCas));
    else if (AProtocole == daOidc)
      L.Modeles.assign(std::begin(CModelesOidc), std::end(CModelesOidc));
    // The tables are constant, so they cannot be out of date, and MettreAJourModelesConfiguration
    // has nothing to do but check its caller.
    L.EstAJour = true;
    L.Date = 46000.0;
    return L;
  }
  void MettreAJourModelesConfiguration(bool) override { VerifierConnecte(); }
  TypeParametresCas GetModeleConfigurationCas(uint32_t ANumero) override
  {
    const TypeModeleConfigENT& M = Modele(CModelesCas, ANumero);
    TypeParametresCas L;
    // Comes first, so that the values set below are not overwritten by the initial ones.
    L.ParamAuthCas.Initialiser();
    L.ParamAuthCas.IDModeleConfig = M.IDModeleConfig;
    L.ParamAuthCas.ModelePersonnalisee = M.IDModeleConfig == CModelePersonnalise;
    // The address is derived from the model's domain, with "/cas" after it, so a new model needs
    // no more than its table entry.
    L.ParamAuthCas.UrlServeurCas = "https://" + M.DomaineENT + "/cas";
    L.Nom = M.Libelle;
    return L;
  }
  TypeParametresOidc GetModeleConfigurationOidc(uint32_t ANumero) override
  {
    const TypeModeleConfigENT& M = Modele(CModelesOidc, ANumero);
    TypeParametresOidc L;
    L.IDModeleConfig = M.IDModeleConfig;
    L.Nom = M.Libelle;
    // The path is the one that OpenID Connect Discovery sets for a provider's configuration
    // document.
    L.UrlWellKnown = "https://" + M.DomaineENT + "/.well-known/openid-configuration";
    return L;
  }
  bool EstUnModeleCasPersonnalise(const TypeParametresCas&, uint32_t ANumero) override
  {
    // The number alone decides, not the settings received. An unknown number raises rather than
    // answering false.
    return Modele(CModelesCas, ANumero).IDModeleConfig == CModelePersonnalise;
  }

private:
  void VerifierConnecte() const
  {
    if (!FServeur.EstConnecte(FInterlocuteur->GetIdAppelantEnCours()))
      throw ESANonAutorise();
  }
  // Works on either table, its size being deduced from the argument. It checks the caller first,
  // which is why the methods that come here do not. The reference returned stays valid, since the
  // tables last as long as the program.
  template <size_t N>
  const TypeModeleConfigENT& Modele(const TypeModeleConfigENT (&AModeles)[N], uint32_t ANumero) const
  {
    VerifierConnecte();
    for (const TypeModeleConfigENT& M : AModeles)
      if (M.IDModeleConfig == ANumero)
        return M;
    throw EExceptionSerialisable(Format(DelegationsServeurDemo_RS_ModeleInconnu_D, {static_cast<int>(ANumero)}));
  }

  TServeurDemo& FServeur;
  TInterlocuteur* FInterlocuteur;  // weak
};
// The ends of the metadata checks go to the console that asked, after its answer.
class TDeclNotifIntegrationDemo : public TDeclProxyNotification
{
public:
  using TDeclProxyNotification::TDeclProxyNotification;

protected:
  // These are the two interfaces that the check services ask GetInvocateur for when they send
  // their result.
  void DefinirProxies() override
  {
    DeclarerProxy(
      IPtr<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<INotifASIntegrationSaml>(), -1, true, nullptr)));
    DeclarerProxy(
      IPtr<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<INotifASIntegrationWsFed>(), -1, true, nullptr)));
  }
};

// What the two check services share: the caller, the configuration checked, the notification.
class TVerificationMetadataDemo
{
public:
  TVerificationMetadataDemo(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur) : FServeur(AServeur), FInterlocuteur(AInterlocuteur) {}
  TDelegationsDemo Lire() const
  {
    if (!FServeur.EstConnecte(FInterlocuteur->GetIdAppelantEnCours()))
      throw ESANonAutorise();
    return LireDelegationsDemo(FServeur);
  }
  // A null identifier is a configuration that the console has not created yet.
  void VerifierIdentifiant(TypeDelegationAuthentification AProtocole, const TGUID& AId) const
  {
    // Read before the null test, so that the caller is checked even for a configuration not
    // created yet.
    const TDelegationsDemo L = Lire();
    if (AId == TGUID{})
      return;
    for (const TConfigurationDelegationDemo& C : L.Configurations)
      if (C.Protocole == AProtocole && C.Id == AId)
        return;
    throw EExceptionSerialisable(Format(DelegationsServeurDemo_RS_ConfigurationInconnue_S, {AId.Texte()}));
  }
  // AEnvoi tells the caller alone, once the answer of the call in progress has left: a console
  // hears the end of a check only after the check was taken.
  void NotifierApresReponse(std::function<void(TInterlocuteur*)> AEnvoi) const
  {
    // The caller, its channel and the call's number are taken now: the function below runs later,
    // when the call in progress may be another one or none.
    const TGUID LAppelant = FInterlocuteur->GetIdAppelantEnCours();
    // Stays 0 when the caller has no route or when its intermediary is not one of the
    // communication service.
    uint64_t LCanal = 0;
    TypeInfoRoutageInterlocuteur LRoute;
    if (FInterlocuteur->TryGetRoute(LAppelant, LRoute))
      if (auto* LIntermediaire = dynamic_cast<TIntermediaireServiceCommunication*>(LRoute.Intermediaire.get()))
        LCanal = LIntermediaire->GetCanal();
    // Copied into a local variable so that the function captures the interlocutor and not this
    // object. The interlocutor must still exist when the function runs.
    TInterlocuteur* LInterlocuteur = FInterlocuteur;
    FServeur.ApresReponse(LCanal, FInterlocuteur->GetNumeroAppelEnCours(), [LInterlocuteur, LAppelant, AEnvoi] {
      // Limits what AEnvoi sends to the console that asked; the others on this interlocutor hear
      // nothing of the check.
      LInterlocuteur->SetIdCibleNotificationExclusive(LAppelant);
      try {
        AEnvoi(LInterlocuteur);
      } catch (const std::exception&) {
        // A console gone meanwhile learns nothing; it checks again when it comes back.
      }
      // Must be reached after a failed send too, hence the handler above. Otherwise later
      // notifications would still go to this caller alone.
      LInterlocuteur->SetIdCibleNotificationExclusive(TGUID{});
    });
  }

private:
  TServeurDemo& FServeur;
  TInterlocuteur* FInterlocuteur;  // weak
};

class TServiceIntegrationSamlDemo : public TServiceInvocable, public IServiceASIntegrationSaml
{
  VN_CLASSE(TServiceIntegrationSamlDemo, TServiceInvocable, IServiceASIntegrationSaml)
public:
  TServiceIntegrationSamlDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), FVerification(*AServeur, AInterlocuteur)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceASIntegrationSaml>(), 128, false, nullptr));
  }
  // Refuses an unknown configuration or an unconnected caller within the call itself. Trouble with
  // the address raises nothing: it is kept in LErreur and sent as a notification, with AIdAppel so
  // that the console can tell which check it ends.
  void VerifierUrlMetadata(const TGUID& AIdAppel, const TGUID& AId, const std::string&, const std::string& AUrl) override
  {
    FVerification.VerifierIdentifiant(daSAML, AId);
    std::string LErreur;
    TResultatInterpretation LLu;
    try {
      LLu = LireMetadataDistantes(AUrl, &TInterpreteurMetadataSaml::Interpreter);
      // The document was fetched and read but describes no reachable login, which the console must
      // see as a failure with its own message.
      if (!MetadataLisibles(LLu))
        LErreur = Format(DelegationsServeurDemo_RS_MetadataIllisibles_S, {AUrl});
    } catch (const Exception& E) {
      LErreur = E.Message;
    }
    // Captures copies: LLu and LErreur are gone when the function runs, since this method returns
    // before the answer leaves.
    FVerification.NotifierApresReponse([AIdAppel, LErreur, LUrlLogin = LLu.UrlLogin, LClaims = LLu.Claims](TInterlocuteur* I) {
      IPtr<INotifASIntegrationSaml> LNotif =
        I->GetGestionnaireInvocateursCS().GetInvocateur<INotifASIntegrationSaml>()->Invocateur<INotifASIntegrationSaml>();
      // An empty LErreur stands for success, so each failure above has to put a message in it.
      if (LErreur.empty())
        LNotif->SurReussiteVerificationMetadata(AIdAppel, LUrlLogin, LClaims, scs_Contacte);
      else
        LNotif->SurErreurVerificationMetadata(AIdAppel, LErreur, scs_Erreur);
    });
  }

private:
  TVerificationMetadataDemo FVerification;
};

class TServiceIntegrationWsFedDemo : public TServiceInvocable, public IServiceASIntegrationWsFed
{
  VN_CLASSE(TServiceIntegrationWsFedDemo, TServiceInvocable, IServiceASIntegrationWsFed)
public:
  TServiceIntegrationWsFedDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), FVerification(*AServeur, AInterlocuteur)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceASIntegrationWsFed>(), 128, false, nullptr));
  }
  // The configuration's own federation document, named by its forced entity id when it has one.
  std::string GetFederationMetadata(const TGUID& AId, const std::string&) override
  {
    const TDelegationsDemo L = FVerification.Lire();
    for (const TConfigurationDelegationDemo& C : L.Configurations)
      if (C.Protocole == daWsFed && C.Id == AId) {
        // A configuration that exists under an unused protocol gives empty text; an unknown
        // identifier raises. The caller can thus tell "not published" from "no such
        // configuration".
        if (!ProtocoleAffecte(L, daWsFed))
          return {};
        const TypeParametresWsFed P = DepuisOctets<TypeParametresWsFed>(C.Reglages);
        return DocumentMetadata(P.ParamAuthWsFed.FEntityId.empty() ? P.UrlDeService : P.ParamAuthWsFed.FEntityId,
                                {DelegationWsFed(C, P, P.UrlDeService)});
      }
    throw EExceptionSerialisable(Format(DelegationsServeurDemo_RS_ConfigurationInconnue_S, {AId.Texte()}));
  }
  // Follows the same path as its SAML counterpart, with the other interpreter. A success sends
  // back the provider's whole parameters instead of a login address and claims.
  void VerifierUrlMetadata(const TGUID& AIdAppel, const TGUID& AId, const std::string&, const std::string& AUrl) override
  {
    FVerification.VerifierIdentifiant(daWsFed, AId);
    std::string LErreur;
    TInterpreteurMetadataWsFed::TResultatInterpretation LLu;
    try {
      LLu = LireMetadataDistantes(AUrl, &TInterpreteurMetadataWsFed::Interpreter);
      if (!MetadataLisibles(LLu))
        LErreur = Format(DelegationsServeurDemo_RS_MetadataIllisibles_S, {AUrl});
    } catch (const Exception& E) {
      LErreur = E.Message;
    }
    // The parameters are copied into the function, as it runs after this method has returned.
    FVerification.NotifierApresReponse([AIdAppel, LErreur, LParam = LLu.ParamAuthWsFed](TInterlocuteur* I) {
      IPtr<INotifASIntegrationWsFed> LNotif =
        I->GetGestionnaireInvocateursCS().GetInvocateur<INotifASIntegrationWsFed>()->Invocateur<INotifASIntegrationWsFed>();
      if (LErreur.empty())
        LNotif->SurReussiteVerificationMetadata(AIdAppel, LParam, scs_Contacte);
      else
        LNotif->SurErreurVerificationMetadata(AIdAppel, LErreur, scs_Erreur);
    });
  }

private:
  TVerificationMetadataDemo FVerification;
};
}  // namespace

// To be called once for each interlocutor, whose calls and notifications are then served from
// AServeur's data folder.
void ServirDelegations(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur)
{
  // The results are not kept: each service passes the interlocutor's proxy list to its base class,
  // which ties it to that interlocutor.
  Creer<TServiceDelegationsDemo>(&AServeur, AInterlocuteur);
  Creer<TServiceModelesDelegationsDemo>(&AServeur, AInterlocuteur);
  Creer<TServiceIntegrationSamlDemo>(&AServeur, AInterlocuteur);
  Creer<TServiceIntegrationWsFedDemo>(&AServeur, AInterlocuteur);
  // Declared on the same manager that NotifierApresReponse's senders query, so that a finished
  // check finds its way back through this interlocutor.
  TDeclProxyNotification::Declarer<TDeclNotifIntegrationDemo>(&AInterlocuteur->GetGestionnaireInvocateursCS(),
                                                              IPtr<IInvocateurService>(Creer<TInvocateurNotificationInterlocuteur>(
                                                                IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(AInterlocuteur)), -1)));
}
