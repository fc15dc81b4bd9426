#include "Simulateurs/ServeurDemo/DelegationsServeurDemo.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Serialisation/FSTout.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/SerialisateurParametre.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "CommunProduits/Serialisation/TableauxDynamiques.h"
#include "Plateforme/Systeme/Base64.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Format.h"
#include "Simulateurs/ServeurDemo/JournalEvenementsServeurDemo.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

using nlohmann::json;

namespace
{
void DeclarerTableaux() { DeclarerTableauxContratsDelegation(); }

template <class R>
std::vector<uint8_t> EnOctets(R AValeur)
{
  DeclarerTableaux();
  TBytesStream LFlux;
  {
    TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
    CreerSerialisateur(TypeInfoSerialisable<R>())
      ->SerialiserValeur(&AValeur, LFormateur.CommeFormatter(), FormatSerialisation<TFSTout>(), false);
  }
  return LFlux.Bytes();
}

template <class R>
R DepuisOctets(const std::vector<uint8_t>& AOctets)
{
  DeclarerTableaux();
  R LValeur{};
  TBytesStream LFlux{std::vector<uint8_t>(AOctets)};
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  CreerSerialisateur(TypeInfoSerialisable<R>())
    ->DeserialiserValeur(&LValeur, LFormateur.CommeFormatter(), FormatSerialisation<TFSTout>(), false);
  if (LFlux.GetPosition() != LFlux.GetSize())
    throw Exception("réglages trop longs");
  return LValeur;
}

struct TListeAffectations
{
  TArrayAffectationProtocole Liste;
};
}  // namespace
VN_RECORD(TListeAffectations, VN_CHAMP(Liste));

namespace
{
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
bool PlusieursPossibles(TypeDelegationAuthentification P) { return P == daCAS || P == daSAML; }

const TypeModeleConfigENT CModelesCas[] = {
  {1, "ENT des lycées", "Espace numérique des lycées de la région", "https://ent-lycees.exemple.fr/doc", "ent-lycees.exemple.fr"},
  {2, "ENT des collèges (personnalisé)", "Espace numérique des collèges, adresses propres à l'établissement",
   "https://ent-colleges.exemple.fr/doc", "ent-colleges.exemple.fr"},
  {3, "ENT agricole", "Espace numérique de l'enseignement agricole", "https://ent-agri.exemple.fr/doc", "ent-agri.exemple.fr"},
};
const TypeModeleConfigENT CModelesOidc[] = {
  {11, "ENT OpenID des lycées", "Fournisseur OpenID Connect de la région", "https://ent-lycees.exemple.fr/doc", "ent-lycees.exemple.fr"},
};
constexpr uint32_t CModelePersonnalise = 2;
}  // namespace

TDelegationsDemo LireDelegations(const std::string& ATexte, const std::string& ANom)
{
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
      if (LProtocole <= daAucune || LProtocole > daOidc)
        throw Exception("protocole invalide");
      LConfiguration.Protocole = static_cast<TypeDelegationAuthentification>(LProtocole);
      const std::optional<TGUID> LId = TGUID::Lire(C.at("id").get<std::string>());
      if (!LId)
        throw Exception("identifiant invalide");
      LConfiguration.Id = *LId;
      LConfiguration.Nom = C.at("nom").get<std::string>();
      LConfiguration.Actif = C.at("actif").get<bool>();
      LConfiguration.Reglages = Base64(C.at("reglages"));
      L.Configurations.push_back(std::move(LConfiguration));
    }
  } catch (const json::exception& E) {
    throw EExceptionSerialisable(Format(DelegationsServeurDemo_RS_DocumentIllisible_SS, {ANom, std::string(E.what())}));
  } catch (const Exception& E) {
    throw EExceptionSerialisable(Format(DelegationsServeurDemo_RS_DocumentIllisible_SS, {ANom, E.Message}));
  }
  return L;
}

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

namespace
{
class TServiceDelegationsDemo : public TServiceInvocable, public IServiceASGestionDelegationsAuthentifications
{
  VN_CLASSE(TServiceDelegationsDemo, TServiceInvocable, IServiceASGestionDelegationsAuthentifications)
public:
  TServiceDelegationsDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), FServeur(*AServeur), FInterlocuteur(AInterlocuteur)
  {
    DeclarerClassesDelegationAuthentificationAS();
  }
  void DeclarerProxies() override
  {
    AjouterProxy(
      Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceASGestionDelegationsAuthentifications>(), 128, false, nullptr));
  }

  void GetInfos(std::vector<uint8_t>& AEmpreinte, bool& AGere, TArrayDelegationAuthentification& ADescriptions) override
  {
    const TDelegationsDemo L = Lire();
    AEmpreinte = L.Empreinte;
    AGere = true;
    ADescriptions.clear();
    for (TypeDelegationAuthentification P : CProtocoles) {
      IPtr<IDelegationAuthentificationAS> LDescription = Description(P);
      auto* LObjet = dynamic_cast<TDelegationAuthentificationAS*>(LDescription.get());
      LObjet->ModesDeLogin = {ML_ModeAdministratif, ML_ModeEnseignant, ML_VieScolaire};
      LObjet->Indicateur1 = PlusieursPossibles(P);
      LObjet->Indicateur2 = P == daWsFed;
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
    AStatut = P.ServeurContacte;
    return true;
  }
  bool RecupererParametresSaml(const TGUID& AId, TypeParametresSaml& AParametres) override { return Trouver(daSAML, AId, AParametres); }
  bool RecupererParametresEduConnect(const TGUID&, TypeParametresEduconnect&) override
  {
    VerifierConnecte();
    return false;
  }
  bool RecupererParametresOidc(const TGUID& AId, TypeParametresOidc& AParametres) override { return Trouver(daOidc, AId, AParametres); }

  TGUID CreerParametresCas(const std::string& ANom, const std::string& AUrl, const TypeParamAuthCas& AParametres,
                           const TypePremiereReconnaissance& AReconnaissance) override
  {
    return Ajouter(daCAS, ANom, [&](const TGUID& AId) {
      return EnOctets(TypeParametresCas{AReconnaissance, AParametres, ANom, AUrl, AId});
    });
  }
  void ModifierParametresCas(const TGUID& AId, const std::string& ANom, const std::string& AUrl, const TypeParamAuthCas& AParametres,
                             const TypePremiereReconnaissance& AReconnaissance) override
  {
    Remplacer(daCAS, AId, ANom, EnOctets(TypeParametresCas{AReconnaissance, AParametres, ANom, AUrl, AId}));
  }
  TGUID CreerParametresWsFed(const std::string& ANom, const std::string& AUrl, const TypeParamAuthWsFed& AParametres) override
  {
    return Ajouter(daWsFed, ANom, [&](const TGUID& AId) {
      return EnOctets(TypeParametresWsFed{AParametres, ANom, AUrl, false, AId, scs_Inconnu});
    });
  }
  void ModifierParametresWsFed(const TGUID& AId, const std::string& ANom, const std::string& AUrl, const TypeParamAuthWsFed& AParametres,
                               bool AEstEntityIdForce) override
  {
    Remplacer(daWsFed, AId, ANom, EnOctets(TypeParametresWsFed{AParametres, ANom, AUrl, AEstEntityIdForce, AId, scs_Inconnu}));
  }
  TGUID CreerParametresSaml(const TypeParametresSaml& AParametres) override
  {
    return Ajouter(daSAML, AParametres.Nom, [&](const TGUID& AId) {
      TypeParametresSaml P = AParametres;
      P.IdParametres = AId;
      return EnOctets(P);
    });
  }
  void ModifierParametresSaml(const TypeParametresSaml& AParametres) override
  {
    Remplacer(daSAML, AParametres.IdParametres, AParametres.Nom, EnOctets(AParametres));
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
    TConfigurationDelegationDemo& C = Configuration(L, AProtocole, AId);
    C.Actif = AActif;
    Ecrire(L, Format(AActif ? DelegationsServeurDemo_RS_JournalActivee_S : DelegationsServeurDemo_RS_JournalDesactivee_S, {C.Nom}));
  }
  void AffecterModesDeLoginOuEspaces(const TArrayAffectationProtocole& AAffectations) override
  {
    TDelegationsDemo L = Lire();
    L.Affectations = AAffectations;
    Ecrire(L, DelegationsServeurDemo_RS_JournalAffectations.Texte());
  }
  void SupprimerConfiguration(TypeDelegationAuthentification AProtocole, const TGUID& AId) override
  {
    TDelegationsDemo L = Lire();
    const std::string LNom = Configuration(L, AProtocole, AId).Nom;
    std::erase_if(L.Configurations, [&](const TConfigurationDelegationDemo& C) { return C.Protocole == AProtocole && C.Id == AId; });
    Ecrire(L, Format(DelegationsServeurDemo_RS_JournalSupprimee_S, {LNom}));
  }
  // The demonstration server publishes no federation metadata of its own.
  std::string GetFederationMetadata() override
  {
    VerifierConnecte();
    return {};
  }

private:
  void VerifierConnecte() const
  {
    if (!FServeur.EstConnecte(FInterlocuteur->GetIdAppelantEnCours()))
      throw ESANonAutorise();
  }
  std::string Chemin() const { return (std::filesystem::path(FServeur.Dossier()) / NomFichierDelegations).string(); }
  TDelegationsDemo Lire() const
  {
    VerifierConnecte();
    if (!std::filesystem::exists(Chemin()))
      return {};
    const std::vector<uint8_t> LOctets = LireFichier(Chemin());
    return LireDelegations(std::string(LOctets.begin(), LOctets.end()), Chemin());
  }
  // The document, then its event; a failed event puts the previous document back.
  void Ecrire(const TDelegationsDemo& A, const std::string& AEvenement)
  {
    EcrireFichierJournalise(FServeur, NomFichierDelegations, DelegationsEnTexte(A), CategorieJournalDelegations, AEvenement);
  }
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
      default: return IPtr<IDelegationAuthentificationAS>(Creer<TDelegationOidcAS>());
    }
  }
  static TConfigurationDelegationDemo& Configuration(TDelegationsDemo& L, TypeDelegationAuthentification AProtocole, const TGUID& AId)
  {
    for (TConfigurationDelegationDemo& C : L.Configurations)
      if (C.Protocole == AProtocole && C.Id == AId)
        return C;
    throw EExceptionSerialisable(Format(DelegationsServeurDemo_RS_ConfigurationInconnue_S, {AId.Texte()}));
  }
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
    if (!PlusieursPossibles(AProtocole))
      for (const TConfigurationDelegationDemo& C : L.Configurations)
        if (C.Protocole == AProtocole)
          throw EExceptionSerialisable(Format(DelegationsServeurDemo_RS_UneSeuleConfiguration_S, {NomProtocole(AProtocole)}));
    const TGUID LId = TGUID::Nouveau();
    L.Configurations.push_back({AProtocole, LId, ANom, false, AReglages(LId)});
    Ecrire(L, Format(DelegationsServeurDemo_RS_JournalCreee_S, {ANom}));
    return LId;
  }
  void Remplacer(TypeDelegationAuthentification AProtocole, const TGUID& AId, const std::string& ANom, std::vector<uint8_t> AReglages)
  {
    TDelegationsDemo L = Lire();
    TConfigurationDelegationDemo& C = Configuration(L, AProtocole, AId);
    C.Nom = ANom;
    C.Reglages = std::move(AReglages);
    Ecrire(L, Format(DelegationsServeurDemo_RS_JournalModifiee_S, {ANom}));
  }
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
    VerifierConnecte();
    TypeInfosModelesConfiguration L;
    if (AProtocole == daCAS)
      L.Modeles.assign(std::begin(CModelesCas), std::end(CModelesCas));
    else if (AProtocole == daOidc)
      L.Modeles.assign(std::begin(CModelesOidc), std::end(CModelesOidc));
    L.EstAJour = true;
    L.Date = 46000.0;
    return L;
  }
  void MettreAJourModelesConfiguration(bool) override { VerifierConnecte(); }
  TypeParametresCas GetModeleConfigurationCas(uint32_t ANumero) override
  {
    const TypeModeleConfigENT& M = Modele(CModelesCas, ANumero);
    TypeParametresCas L;
    L.ParamAuthCas.Initialiser();
    L.ParamAuthCas.IDModeleConfig = M.IDModeleConfig;
    L.ParamAuthCas.ModelePersonnalisee = M.IDModeleConfig == CModelePersonnalise;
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
    L.UrlWellKnown = "https://" + M.DomaineENT + "/.well-known/openid-configuration";
    return L;
  }
  bool EstUnModeleCasPersonnalise(const TypeParametresCas&, uint32_t ANumero) override
  {
    return Modele(CModelesCas, ANumero).IDModeleConfig == CModelePersonnalise;
  }

private:
  void VerifierConnecte() const
  {
    if (!FServeur.EstConnecte(FInterlocuteur->GetIdAppelantEnCours()))
      throw ESANonAutorise();
  }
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
}  // namespace

void ServirDelegations(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur)
{
  Creer<TServiceDelegationsDemo>(&AServeur, AInterlocuteur);
  Creer<TServiceModelesDelegationsDemo>(&AServeur, AInterlocuteur);
}
