#include "Simulateurs/ServeurDemo/AdministrationDistanceServeurDemo.h"

#include <netinet/in.h>

#include <cstring>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "AdminServeur/Serveurs/ServiceASAdministrationDistance.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Format.h"
#include "Simulateurs/ServeurDemo/EcouteServeurDemo.h"
#include "Simulateurs/ServeurDemo/JournalEvenementsServeurDemo.h"
#include "Simulateurs/ServeurDemo/ServicesServeurDemo.h"

using nlohmann::json;

namespace
{
TypeBlocIp Bloc(std::vector<uint8_t> AAdresse, int ABits) { return TypeBlocIp::Create(AAdresse, ABits); }

std::vector<uint8_t> Octets(const json& AValeur)
{
  std::vector<uint8_t> L;
  if (!AValeur.is_string() || !TryHexaEnTableauOctets(AValeur.get<std::string>(), L))
    throw Exception("valeur hexadécimale invalide");
  return L;
}

std::string CheminDocument(const std::string& ADossier)
{
  return (std::filesystem::path(ADossier) / NomFichierAdministrationDistance).string();
}
}  // namespace

TAdministrationDistanceDemo AdministrationDistanceParDefaut()
{
  TAdministrationDistanceDemo L;
  L.Blocs = {Bloc({127, 0, 0, 0}, 8), Bloc({10, 0, 0, 0}, 8), Bloc({172, 16, 0, 0}, 12), Bloc({192, 168, 0, 0}, 16)};
  return L;
}

TAdministrationDistanceDemo LireAdministrationDistance(const std::string& ATexte, const std::string& ANom)
{
  const json D = json::parse(ATexte, nullptr, false);
  TAdministrationDistanceDemo L;
  try {
    if (D.is_discarded() || !D.is_object())
      throw Exception("document invalide");
    if (!D.at("activer").is_boolean() || !D.at("port").is_number_unsigned() || D.at("port").get<uint64_t>() > 65535)
      throw Exception("réglage invalide");
    L.Parametres.Activer = D.at("activer").get<bool>();
    L.Parametres.PortTCP = static_cast<uint16_t>(D.at("port").get<uint64_t>());
    for (const json& B : D.at("blocs")) {
      if (!B.at("bits").is_number_integer())
        throw Exception("bloc invalide");
      TypeBlocIp LBloc{TypePlageIp::Create(Octets(B.at("debut")), Octets(B.at("fin"))), B.at("bits").get<int>()};
      if (!BlocIpValide(LBloc))
        throw Exception("bloc d'adresses IP invalide");
      L.Blocs.push_back(std::move(LBloc));
    }
  } catch (const json::exception& E) {
    throw EExceptionSerialisable(Format(AdministrationDistanceServeurDemo_RS_DocumentIllisible_SS, {ANom, std::string(E.what())}));
  } catch (const Exception& E) {
    throw EExceptionSerialisable(Format(AdministrationDistanceServeurDemo_RS_DocumentIllisible_SS, {ANom, E.Message}));
  }
  return L;
}

std::string AdministrationDistanceEnTexte(const TAdministrationDistanceDemo& A)
{
  json LBlocs = json::array();
  for (const TypeBlocIp& B : A.Blocs)
    LBlocs.push_back(
      {{"debut", TableauOctetsEnHexa(B.Plage.Debut, true)}, {"fin", TableauOctetsEnHexa(B.Plage.Fin, true)}, {"bits", B.NombreBits}});
  return json{{"activer", A.Parametres.Activer}, {"port", A.Parametres.PortTCP}, {"blocs", LBlocs}}.dump(1, '\t') + "\n";
}

TAdministrationDistanceDemo ChargerAdministrationDistance(const std::string& ADossier)
{
  const std::string LChemin = CheminDocument(ADossier);
  if (!std::filesystem::exists(LChemin))
    return AdministrationDistanceParDefaut();
  const std::vector<uint8_t> LOctets = LireFichier(LChemin);
  return LireAdministrationDistance(std::string(LOctets.begin(), LOctets.end()), LChemin);
}

bool AdresseAdministrationAdmise(const TAdministrationDistanceDemo& AAdministration, const std::vector<uint8_t>& AIP)
{
  // An IPv4 console reaching an IPv6 listening comes as ::ffff:a.b.c.d; its blocks are IPv4 ones.
  static const uint8_t CPrefixeV4[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};
  std::vector<uint8_t> LIP = AIP;
  if (LIP.size() == 16 && std::memcmp(LIP.data(), CPrefixeV4, sizeof CPrefixeV4) == 0)
    LIP.erase(LIP.begin(), LIP.begin() + 12);
  for (const TypeBlocIp& B : AAdministration.Blocs)
    if (B.Plage.Debut.size() == LIP.size() && B.Contient(LIP))
      return true;
  return false;
}

sockaddr_storage AdresseAdministrationDistanceDemo(const TypeParametresConfCommunication& ACommunication, uint16_t APort)
{
  TypeParametresConfCommunication LCommunication = ACommunication;
  LCommunication.PortTCP = APort;
  return AdresseEcouteServeurDemo(LCommunication);
}

namespace
{
class TServiceAdministrationDistanceDemo : public TServiceInvocable, public IServiceASAdministrationDistance
{
  VN_CLASSE(TServiceAdministrationDistanceDemo, TServiceInvocable, IServiceASAdministrationDistance)
public:
  TServiceAdministrationDistanceDemo(TServeurDemo* AServeur, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AInterlocuteur->GetListeProxies()), FServeur(*AServeur), FInterlocuteur(AInterlocuteur)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceASAdministrationDistance>(), 128, false, nullptr));
  }

  void InitialiserParametres() override
  {
    VerifierConnecte();
    const TAdministrationDistanceDemo LAncienne = ChargerAdministrationDistance(FServeur.Dossier());
    Ecrire(AdministrationDistanceParDefaut(), AdministrationDistanceServeurDemo_RS_JournalInitialisation.Texte());
    FServeur.ErreurAdministrationDistance.clear();
    if (LAncienne.Parametres.Activer)
      Deplacer();
  }
  void GetParametresAdministration(TypeParametresAdministrationDistance& AParametres, std::vector<TypeBlocIp>& ABlocs,
                                   std::string& AMessage) override
  {
    VerifierConnecte();
    const TAdministrationDistanceDemo L = ChargerAdministrationDistance(FServeur.Dossier());
    AParametres = L.Parametres;
    ABlocs = L.Blocs;
    AMessage = FServeur.ErreurAdministrationDistance;
  }
  // A port it cannot listen on leaves the administration off, with the reason kept for the page
  // and raised to the caller.
  void SetParametresAdministration(bool AActiver, uint16_t APortTCP) override
  {
    VerifierConnecte();
    if (APortTCP == 0)
      throw EExceptionSerialisable(AdministrationDistanceServeurDemo_RS_PortInvalide.Texte());
    TAdministrationDistanceDemo L = ChargerAdministrationDistance(FServeur.Dossier());
    const bool LChange = L.Parametres.Activer != AActiver || L.Parametres.PortTCP != APortTCP;
    L.Parametres = {AActiver, APortTCP};
    std::string LRaison;
    if (AActiver) {
      if (APortTCP == FServeur.Etat().Communication.PortTCP)
        LRaison = Format(AdministrationDistanceServeurDemo_RS_PortDePublication_D, {static_cast<int>(APortTCP)});
      else if (!L.Parametres.Activer || LChange)
        LRaison = RaisonEcouteTcpImpossible(AdresseAdministrationDistanceDemo(FServeur.Etat().Communication, APortTCP));
    }
    if (!LRaison.empty()) {
      L.Parametres.Activer = false;
      Ecrire(L, Format(AdministrationDistanceServeurDemo_RS_JournalEchec_S, {LRaison}));
      FServeur.ErreurAdministrationDistance = LRaison;
      Deplacer();
      throw EExceptionSerialisable(LRaison);
    }
    FServeur.ErreurAdministrationDistance.clear();
    if (!LChange)
      return;
    Ecrire(L,
           AActiver ? Format(AdministrationDistanceServeurDemo_RS_JournalActivee_D, {static_cast<int>(APortTCP)})
                    : AdministrationDistanceServeurDemo_RS_JournalDesactivee.Texte());
    Deplacer();
  }
  void AffecterBlocsIpAutorisees(std::vector<TypeBlocIp> ABlocs) override
  {
    VerifierConnecte();
    for (const TypeBlocIp& B : ABlocs)
      if (!BlocIpValide(B))
        throw EExceptionSerialisable(AdministrationDistanceServeurDemo_RS_BlocInvalide.Texte());
    TAdministrationDistanceDemo L = ChargerAdministrationDistance(FServeur.Dossier());
    L.Blocs = std::move(ABlocs);
    Ecrire(L, Format(AdministrationDistanceServeurDemo_RS_JournalBlocs_D, {static_cast<int>(L.Blocs.size())}));
  }

private:
  void VerifierConnecte() const
  {
    if (!FServeur.EstConnecte(FInterlocuteur->GetIdAppelantEnCours()))
      throw ESANonAutorise();
  }
  // The document, then its event; a failed event puts the previous document back.
  void Ecrire(const TAdministrationDistanceDemo& A, const std::string& AEvenement)
  {
    EcrireFichierJournalise(FServeur, NomFichierAdministrationDistance, AdministrationDistanceEnTexte(A),
                            CategorieJournalAdministrationDistance, AEvenement);
  }
  // The listening follows once the answer has left: a console calling over the administration
  // port gets its answer before its channel goes.
  void Deplacer()
  {
    uint64_t LCanal = 0;
    TypeInfoRoutageInterlocuteur LRoute;
    if (FInterlocuteur->TryGetRoute(FInterlocuteur->GetIdAppelantEnCours(), LRoute))
      if (auto* LIntermediaire = dynamic_cast<TIntermediaireServiceCommunication*>(LRoute.Intermediaire.get()))
        LCanal = LIntermediaire->GetCanal();
    FServeur.ApresReponse(LCanal, FInterlocuteur->GetNumeroAppelEnCours(),
                          [Serveur = &FServeur] { Serveur->DeplacementAdministrationDemande = true; });
  }
  TServeurDemo& FServeur;
  TInterlocuteur* FInterlocuteur;  // weak
};
}  // namespace

void ServirAdministrationDistance(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur)
{
  Creer<TServiceAdministrationDistanceDemo>(&AServeur, AInterlocuteur);
}
