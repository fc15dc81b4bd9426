/*
 * Converts the demonstration server's state to and from its JSON document, and does the file work
 * around it. ChargerOuCreerEtat gets a state from ChargerOuPreparerEtat, which reads the existing
 * document or starts from EtatDemonstration, then saves it if it is new or changed. Reading goes
 * from bytes through json::parse to DeJson, and LireEtatOctets turns JSON errors and refused
 * values into one kind of exception naming the document. Writing goes from EnJson to text, then to
 * an atomic file write. EnJson and DeJson must agree on key names, because DeJson refuses a
 * document that lacks a required key.
 */
#include "Simulateurs/ServeurDemo/EtatServeurDemo.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "Plateforme/Systeme/Aleatoire.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Format.h"

using nlohmann::json;

namespace
{
std::string Hexa(const std::vector<uint8_t>& AOctets) { return TableauOctetsEnHexa(AOctets, true); }

// A value that is not a JSON string raises a json::exception from get, while bad hexadecimal
// digits raise Exception. LireEtatOctets catches both.
std::vector<uint8_t> Octets(const json& AValeur)
{
  std::vector<uint8_t> LOctets;
  if (!TryHexaEnTableauOctets(AValeur.get<std::string>(), LOctets))
    throw Exception("valeur hexadécimale invalide");
  return LOctets;
}

TGUID Guid(const json& AValeur)
{
  // Lire answers with an empty optional for text it cannot read, so the test has to come before
  // the dereference.
  std::optional<TGUID> LGuid = TGUID::Lire(AValeur.get<std::string>());
  if (!LGuid)
    throw Exception("identifiant invalide");
  return *LGuid;
}

// nlohmann converts a number to a narrower type by truncating it: a port of 70000 would become
// 4464. Out-of-range values are refused instead.
template <class T>
T Entier(const json& AValeur)
{
  // This also refuses 5.0: nlohmann keeps a number written with a decimal point as a float, even
  // when its value is whole.
  if (!AValeur.is_number_integer())
    throw Exception("nombre entier attendu");
  // nlohmann parses a non-negative integer as unsigned and a negative one as signed, so each is
  // compared in its own 64-bit type. For uint16_t, 70000 takes the first branch and fails against
  // 65535, and -1 takes the second and fails against 0. T's maximum must fit in int64_t for the
  // second branch to hold, which is true of the types used here.
  if (AValeur.is_number_unsigned() ? AValeur.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<T>::max())
                                   : (AValeur.get<int64_t>() < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                                      AValeur.get<int64_t>() > static_cast<int64_t>(std::numeric_limits<T>::max())))
    throw Exception("nombre hors limites");
  return static_cast<T>(AValeur.get<int64_t>());
}

// Writes a set as the ascending list of the ranks it contains, so a set holding ranks 0 and 2
// gives [0,2]. The document therefore depends on the enumeration's order: renumbering its values
// changes what existing documents mean.
template <class E>
json EnsembleEnJson(const TEnsemble<E>& AEnsemble)
{
  json LListe = json::array();
  for (int i = TEnsemble<E>::Min; i <= TEnsemble<E>::Max; ++i)
    if (AEnsemble.Contient(static_cast<E>(i)))
      LListe.push_back(i);
  return LListe;
}

template <class E>
TEnsemble<E> EnsembleDeJson(const json& AListe)
{
  TEnsemble<E> LEnsemble;
  for (const json& LValeur : AListe) {
    int LRang = Entier<int>(LValeur);
    // The rank is checked as an int before the cast, so that no value outside the enumeration's
    // bounds reaches the set.
    if (LRang < TEnsemble<E>::Min || LRang > TEnsemble<E>::Max)
      throw Exception("élément d'ensemble hors limites");
    LEnsemble.Inclure(static_cast<E>(LRang));
  }
  return LEnsemble;
}

// The position in the outer array is the only mark of a block's address kind. A kind without
// blocks is still written as an empty array, otherwise the following kinds would shift and
// BlocsDeJson would refuse the count.
json BlocsEnJson(const TypeBlocsIpBlacklistage& ABlocs)
{
  json LGenres = json::array();
  for (const std::vector<TypeBlocIp>& LListe : ABlocs.Valeurs) {
    json LGenre = json::array();
    for (const TypeBlocIp& B : LListe)
      LGenre.push_back({{"debut", Hexa(B.Plage.Debut)}, {"fin", Hexa(B.Plage.Fin)}, {"bits", B.NombreBits}});
    LGenres.push_back(LGenre);
  }
  return LGenres;
}

TypeBlocsIpBlacklistage BlocsDeJson(const json& AGenres)
{
  TypeBlocsIpBlacklistage LBlocs;
  if (!AGenres.is_array() || AGenres.size() != LBlocs.Valeurs.size())
    throw Exception("une liste de blocs par genre d'adresse attendue");
  for (size_t i = 0; i < LBlocs.Valeurs.size(); ++i)
    for (const json& B : AGenres[i]) {
      // The block is built first and checked afterwards, since BlocIpValide compares both ends and
      // the prefix together. One bad block refuses the whole document.
      TypeBlocIp LBloc{TypePlageIp::Create(Octets(B.at("debut")), Octets(B.at("fin"))), Entier<int>(B.at("bits"))};
      if (!BlocIpValide(LBloc))
        throw Exception("bloc d'adresses IP invalide");
      LBlocs.Valeurs[i].push_back(std::move(LBloc));
    }
  return LBlocs;
}

// Builds the document that DeJson reads back. A key renamed or removed here must change there too,
// and documents already written keep the old one, which is what the layout number is for.
json EnJson(const TEtatServeurDemo& E)
{
  json LPostes = json::array();
  for (const std::vector<uint8_t>& LIp : E.PostesBlacklistes)
    LPostes.push_back(Hexa(LIp));
  json LUtilisateurs = json::array();
  for (const TUtilisateurDemo& U : E.Utilisateurs)
    LUtilisateurs.push_back({{"ident", U.Ident},
                             {"login", U.Login},
                             {"nom", U.Nom},
                             {"prenom", U.Prenom},
                             {"sel", U.Sel},
                             {"empreinte", U.EmpreinteMotDePasse},
                             {"superadministrateur", U.SuperAdministrateur}});
  json LBases = json::array();
  for (const TBaseDemo& B : E.Bases)
    LBases.push_back({{"nom", B.Nom}, {"fichier", B.Fichier}});
  json LConnectes = json::array();
  for (const TConnecteDemo& C : E.Connectes)
    LConnectes.push_back({{"session", C.IdSession.Texte()},
                          {"utilisateur", C.IdentUtilisateur},
                          {"genre", static_cast<int>(C.Genre)},
                          {"poste", C.Poste},
                          {"nom", C.NomUtilisateur},
                          {"base", C.Base},
                          {"application", C.Application},
                          {"ip", Hexa(C.IP)},
                          {"heure", C.HeureConnexion}});
  const TypeParametresConfCommunication& K = E.Communication;
  // nlohmann makes an object of a braced list when each item is a pair starting with a string, and
  // an array otherwise. That is why "publication" needs its double braces: with single ones it
  // would become the array ["publie", value].
  return {
    {"disposition", DispositionEtatServeurDemo},
    {"serveur",
     {{"nom", E.NomServeur},
      {"descriptif", E.Descriptif},
      {"rapportErreurAuto", E.RapportErreurAuto},
      {"version", E.Version},
      {"ident", E.IdentServeur},
      {"exclusif", E.ModeExclusif}}},
    {"bases", LBases},
    {"utilisateurs", LUtilisateurs},
    {"connectes", LConnectes},
    {"communication",
     {{"ipv6", K.IPv6},
      {"machine", K.NomMachineAvecDomaine},
      {"portTCP", K.PortTCP},
      {"adresseEcoute", Hexa(K.AdresseEcoute)},
      {"udp", K.ActiverUDP},
      {"portUDP", K.PortUDP},
      {"multicast", Hexa(K.AdresseGroupeMulticast)},
      {"licencesAdmins", K.NbLicencesReserveesAdmins},
      {"tubeLocal", E.TubeLocal}}},
    {"publication", {{"publie", E.Publie}}},
    {"securite",
     {{"tailleMinMotDePasse", E.ReglesMotDePasse.TailleMin},
      {"optionsMotDePasse", EnsembleEnJson(E.ReglesMotDePasse.Options)},
      {"minutesBlocage", E.MinutesBlocage},
      {"niveau", E.NiveauSecurite},
      {"pasDeBlackListage", E.PasDeBlackListage},
      {"blackListageMachine", E.BlackListageMachine},
      {"filtrageApplications", E.FiltrageDesApplications},
      {"gererParInterdiction", E.GererParInterdiction},
      {"interdictionApplication", E.InterdictionApplication},
      {"blocsBlacklistage", BlocsEnJson(E.BlocsBlacklistage)},
      {"postesBlacklistes", LPostes}}},
    {"optionsDynamiques", E.OptionsDynamiques},
  };
}

// Fills a local state and returns it only once the whole document has been read, so a caller gets
// a complete state or an exception. Keys read with at() are required; those read with value() may
// be absent.
TEtatServeurDemo DeJson(const json& J)
{
  if (!J.is_object())
    throw Exception("objet attendu");
  // Layout 1 wrote no number; layout 2 no longer holds the automatic-exchange key (a layout 1
  // document's one is left unread).
  int32_t LDisposition = J.contains("disposition") ? Entier<int32_t>(J.at("disposition")) : 1;
  // A document from a later layout is refused rather than half understood: with the current number
  // at 2, a 3 raises here, and so does a 0.
  if (LDisposition < 1 || LDisposition > DispositionEtatServeurDemo)
    throw Exception(Format("disposition %d inconnue", {LDisposition}));
  TEtatServeurDemo E;
  const json& S = J.at("serveur");
  E.NomServeur = S.at("nom").get<std::string>();
  // A document written before the description and the error reports existed has neither.
  E.Descriptif = S.value("descriptif", std::string());
  // value() falls back to the default only when the key is absent. A key that is present with the
  // wrong type still raises.
  E.RapportErreurAuto = S.value("rapportErreurAuto", false);
  E.Version = S.at("version").get<std::string>();
  E.IdentServeur = Entier<uint32_t>(S.at("ident"));
  E.ModeExclusif = S.at("exclusif").get<bool>();
  for (const json& B : J.at("bases"))
    E.Bases.push_back({B.at("nom").get<std::string>(), B.at("fichier").get<std::string>()});
  // The fields are given by position and must follow the declaration order of TUtilisateurDemo.
  // Most are strings, so two swapped ones would still compile.
  for (const json& U : J.at("utilisateurs"))
    E.Utilisateurs.push_back({Entier<uint32_t>(U.at("ident")), U.at("login").get<std::string>(), U.at("nom").get<std::string>(),
                              U.at("prenom").get<std::string>(), U.at("sel").get<std::string>(), U.at("empreinte").get<std::string>(),
                              U.at("superadministrateur").get<bool>()});
  for (const json& C : J.at("connectes")) {
    // The kind is read as a plain int and bounded before the cast below. A kind added after
    // GAI_ClientEchangeData would be written by EnJson but refused here until this bound moves.
    int LGenre = Entier<int>(C.at("genre"));
    if (LGenre < 0 || LGenre > GAI_ClientEchangeData)
      throw Exception("genre d'application invalide");
    E.Connectes.push_back({Guid(C.at("session")), Entier<uint32_t>(C.at("utilisateur")), static_cast<TypeGenreApplicationVarne>(LGenre),
                           C.at("poste").get<std::string>(), C.at("nom").get<std::string>(), C.at("base").get<std::string>(),
                           C.at("application").get<std::string>(), Octets(C.at("ip")), C.at("heure").get<double>()});
  }
  const json& K = J.at("communication");
  E.Communication.IPv6 = K.at("ipv6").get<bool>();
  E.Communication.NomMachineAvecDomaine = K.at("machine").get<std::string>();
  E.Communication.PortTCP = Entier<uint16_t>(K.at("portTCP"));
  E.Communication.AdresseEcoute = Octets(K.at("adresseEcoute"));
  E.Communication.ActiverUDP = K.at("udp").get<bool>();
  E.Communication.PortUDP = Entier<uint16_t>(K.at("portUDP"));
  E.Communication.AdresseGroupeMulticast = Octets(K.at("multicast"));
  E.Communication.NbLicencesReserveesAdmins = Entier<int32_t>(K.at("licencesAdmins"));
  E.TubeLocal = K.at("tubeLocal").get<std::string>();
  E.Publie = J.at("publication").at("publie").get<bool>();
  const json& Z = J.at("securite");
  E.ReglesMotDePasse.TailleMin = Entier<int32_t>(Z.at("tailleMinMotDePasse"));
  E.ReglesMotDePasse.Options = EnsembleDeJson<TypeOptionGenerationMotDePasse>(Z.at("optionsMotDePasse"));
  E.MinutesBlocage = Entier<int32_t>(Z.at("minutesBlocage"));
  E.NiveauSecurite = Entier<int32_t>(Z.at("niveau"));
  E.PasDeBlackListage = Z.at("pasDeBlackListage").get<bool>();
  E.BlackListageMachine = Z.at("blackListageMachine").get<bool>();
  E.FiltrageDesApplications = Z.at("filtrageApplications").get<bool>();
  E.GererParInterdiction = Z.at("gererParInterdiction").get<bool>();
  E.InterdictionApplication = Entier<uint32_t>(Z.at("interdictionApplication"));
  E.BlocsBlacklistage = BlocsDeJson(Z.at("blocsBlacklistage"));
  for (const json& LIp : Z.at("postesBlacklistes"))
    E.PostesBlacklistes.push_back(Octets(LIp));
  E.OptionsDynamiques = J.at("optionsDynamiques").get<std::string>();
  return E;
}
}  // namespace

// The length tests come first and && stops at the first failure, so ComparerAdresses only sees two
// ends of equal length, 4 or 16 bytes. The prefix limit follows from that length: 8 * 4 allows 0
// to 32 bits, so 33 fails for a 4-byte address but passes for a 16-byte one.
bool BlocIpValide(const TypeBlocIp& ABloc)
{
  size_t LTaille = ABloc.Plage.Debut.size();
  return (LTaille == 4 || LTaille == 16) && ABloc.Plage.Fin.size() == LTaille && ABloc.NombreBits >= 0 &&
    ABloc.NombreBits <= static_cast<int>(8 * LTaille) && ComparerAdresses(ABloc.Plage.Debut, ABloc.Plage.Fin) <= 0;
}

// Compares the login exactly, case included, and returns the first match or nullptr. The pointer
// aims into Utilisateurs, so it is valid only while this state lives and that vector is not
// modified.
const TUtilisateurDemo* TEtatServeurDemo::UtilisateurDeLogin(const std::string& ALogin) const
{
  for (const TUtilisateurDemo& U : Utilisateurs)
    if (U.Login == ALogin)
      return &U;
  return nullptr;
}

// Counts days as a floating-point number, with the time of day as the fraction. The Unix epoch
// gives 25569.0, and 129600 seconds later, a day and a half, gives 25570.5.
TDateTime MaintenantDateHeure()
{
  using namespace std::chrono;
  double LSecondes = duration<double>(system_clock::now().time_since_epoch()).count();
  return LSecondes / 86400.0 + 25569.0;
}

std::string CheminDocumentEtat(const std::string& ADossier) { return (std::filesystem::path(ADossier) / "ServeurDemo.json").string(); }

// Builds the state in memory only; ChargerOuPreparerEtat reports it as new so that it gets
// written. Each call draws a new server identifier and new session identifiers, so two calls never
// describe the same server.
TEtatServeurDemo EtatDemonstration()
{
  TEtatServeurDemo E;
  E.NomServeur = "Serveur de démonstration";
  E.Version = "2024.1.0";
  // The system's random source: the cipher library starts at its first use, after the server listens.
  RemplirAleatoire(&E.IdentServeur, sizeof(E.IdentServeur));
  // This base has to be added before the connected users below, which take their base name from
  // Bases[0].
  E.Bases.push_back({"Démonstration", "Demonstration.vnb"});
  E.Communication.NomMachineAvecDomaine = "localhost";
  E.Communication.PortTCP = PortTCPServeurDemoParDefaut;
  E.Communication.AdresseEcoute = {127, 0, 0, 1};
  E.Communication.ActiverUDP = true;
  E.Communication.PortUDP = PortUDPServeurDemoParDefaut;
  E.Communication.AdresseGroupeMulticast = {239, 255, 73, 50};
  E.Communication.NbLicencesReserveesAdmins = 2;
  E.TubeLocal = "Varneth/ServeurDemo";
  E.Publie = true;
  E.ReglesMotDePasse.Options.Inclure(OGMDP_AvecAuMoinsUneLettre).Inclure(OGMDP_AvecAuMoinsUnChiffre);
  E.BlocsBlacklistage[ParametreSecurite_AdresseInterdite].push_back(TypeBlocIp::Create({10, 0, 66, 0}, 24));
  // The clock is read once, so that the connection times below keep their exact distances from
  // each other.
  const TDateTime LMaintenant = MaintenantDateHeure();
  // Depuis is the age of the connection in days, the unit of TDateTime: 2.0 / 24 is two hours and
  // 35.0 / 1440 is thirty-five minutes. Ip is only the last byte of the address.
  struct
  {
    const char* Poste;
    const char* Nom;
    TypeGenreApplicationVarne Genre;
    uint8_t Ip;
    double Depuis;
  } const CConnectes[] = {
    {"POSTE-ACCUEIL", "Martin Claire", GAI_Client, 21, 2.0 / 24},
    {"POSTE-SECRETARIAT", "Durand Paul", GAI_Client, 22, 35.0 / 1440},
    {"NAVIGATEUR", "Petit Léa", GAI_ServeurHttp, 30, 5.0 / 1440},
  };
  // The rows get 100, 101 and 102. These numbers match no account, since the state starts without
  // users.
  uint32_t LIdent = 100;
  for (const auto& C : CConnectes)
    E.Connectes.push_back(
      {TGUID::Nouveau(), LIdent++, C.Genre, C.Poste, C.Nom, E.Bases[0].Nom, "Client", {192, 168, 1, C.Ip}, LMaintenant - C.Depuis});
  return E;
}

TEtatServeurDemo LireEtat(const std::string& AChemin) { return LireEtatOctets(LireFichier(AChemin), AChemin); }

// DeJson can fail in two unrelated ways: nlohmann raises json::exception for syntax, absent keys
// and wrong types, and the helpers raise Exception for refused values. Each carries its text
// differently, hence two handlers leading to the same message.
TEtatServeurDemo LireEtatOctets(const std::vector<uint8_t>& AOctets, const std::string& AChemin)
{
  try {
    return DeJson(json::parse(AOctets.begin(), AOctets.end()));
  } catch (const json::exception& E) {
    throw Exception(EtatServeurDemo_RS_DocumentIllisible_SS, {AChemin, std::string(E.what())});
  } catch (const Exception& E) {
    throw Exception(EtatServeurDemo_RS_DocumentIllisible_SS, {AChemin, E.Message});
  }
}

// nlohmann's default object keeps its keys sorted, so the same state gives the same text whatever
// the order used in EnJson.
std::string EtatEnTexte(const TEtatServeurDemo& AEtat) { return EnJson(AEtat).dump(2) + "\n"; }

// The folder comes first, because the atomic write needs it to exist. A folder that cannot be made
// raises the DossierImpossible message, a failed write the EnregistrementImpossible one. The text
// is complete before the file is touched, so a failed conversion leaves the previous document in
// place.
void EnregistrerEtat(const std::string& ADossier, const TEtatServeurDemo& AEtat)
{
  if (int LErreur = CreerDossiers(ADossier, 0700))
    throw EExceptionSerialisable(Format(EtatServeurDemo_RS_DossierImpossible_SS, {ADossier, RaisonErreurFichier(LErreur)}));
  EcrireFichierServeurDemo(CheminDocumentEtat(ADossier), "ServeurDemo.json", EtatEnTexte(AEtat));
}

// A document that exists but cannot be parsed raises from LireEtat. It is not replaced by a
// demonstration state, and AAEcrire is then left as the caller set it.
TEtatServeurDemo ChargerOuPreparerEtat(const std::string& ADossier, const std::function<bool(TEtatServeurDemo&)>& AAjuster, bool& AAEcrire)
{
  std::string LChemin = CheminDocumentEtat(ADossier);
  bool LNouveau = !std::filesystem::exists(LChemin);
  TEtatServeurDemo LEtat = LNouveau ? EtatDemonstration() : LireEtat(LChemin);
  // An empty std::function throws when called, so it is tested first; without an adjuster only a
  // new state is to be written.
  bool LChange = AAjuster && AAjuster(LEtat);
  AAEcrire = LNouveau || LChange;
  return LEtat;
}

TEtatServeurDemo ChargerOuCreerEtat(const std::string& ADossier, const std::function<bool(TEtatServeurDemo&)>& AAjuster)
{
  bool LAEcrire = false;
  TEtatServeurDemo LEtat = ChargerOuPreparerEtat(ADossier, AAjuster, LAEcrire);
  if (LAEcrire)
    EnregistrerEtat(ADossier, LEtat);
  return LEtat;
}

// Stops at the first sub-folder that fails and keeps those already made, so it can simply be
// called again once the cause is gone.
void CreerDossiersServeurDemo(const std::string& ADossier)
{
  for (const char* LSous : DossiersServeurDemo) {
    std::string LChemin = (std::filesystem::path(ADossier) / LSous).string();
    if (int LErreur = CreerDossiers(LChemin, 0700))
      throw EExceptionSerialisable(Format(EtatServeurDemo_RS_DossierImpossible_SS, {LChemin, RaisonErreurFichier(LErreur)}));
  }
}

void EcrireFichierServeurDemo(const std::string& AChemin, const std::string& ANom, std::string_view AOctets)
{
  if (int LErreur = EssayerEcrireFichierAtomique(AChemin, AOctets, 0600))
    throw EExceptionSerialisable(Format(EtatServeurDemo_RS_EnregistrementImpossible_SS, {ANom, RaisonErreurFichier(LErreur)}));
}

// The texts have no capital and no final full stop because they are inserted at the end of the
// messages above. A full disk and an exceeded quota share one text. A code without a case of its
// own keeps its number beside the system's wording, so that it can still be looked up.
std::string RaisonErreurFichier(int AErreur)
{
  switch (AErreur) {
    case ENOSPC:
    case EDQUOT: return EtatServeurDemo_RS_Disqueplein.Texte();
    case EACCES:
    case EPERM: return EtatServeurDemo_RS_AccesRefuse.Texte();
    case EROFS: return EtatServeurDemo_RS_LectureSeule.Texte();
    case ENOENT: return EtatServeurDemo_RS_DossierAbsent.Texte();
    case ENOTDIR: return EtatServeurDemo_RS_PasUnDossier.Texte();
    default: return Format(EtatServeurDemo_RS_ErreurSysteme_DS, {AErreur, MessageErreurSysteme(AErreur)});
  }
}
