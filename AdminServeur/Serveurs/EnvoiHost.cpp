#include "AdminServeur/Serveurs/EnvoiHost.h"

#include <algorithm>
#include <atomic>

#include "AdminServeur/Serveurs/EnvoiHostEssais.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Xml/Xml.h"

namespace
{

std::atomic<bool> GControlerPays{true};

template <class E>
std::string NomEnumeration(E AValeur)
{
  return TypeInfo<E>()->NomValeur(static_cast<int64_t>(AValeur));
}

// Identifiers compare without case; an empty or unknown text is a value outside the enumeration.
template <class E>
E EnumerationDeNom(const std::string& ANom)
{
  int64_t LValeur = ANom.empty() ? -1 : TypeInfo<E>()->ValeurDeNom(ANom);
  return static_cast<E>(LValeur < 0 ? 0xFF : LValeur);
}

const xmlNode* Fils(const xmlNode* AElement, const char* ANom) { return PremierElementFils(AElement, ANom); }

std::string Texte(const xmlNode* AElement) { return ContenuTexte(AElement); }

bool EstEntier32(const std::string& ATexte, int32_t& AValeur) { return TryStrToInt(ATexte, AValeur); }

bool EstCardinal(const std::string& ATexte, uint32_t& AValeur)
{
  int64_t LValeur = 0;
  if (!TryStrToInt64(ATexte, LValeur) || LValeur < 0 || LValeur > 0xFFFFFFFFll)
    return false;
  AValeur = static_cast<uint32_t>(LValeur);
  return true;
}

bool EstVrai(const std::string& ATexte) { return MajusculesInvariantes(ATexte) == "TRUE" || ATexte == "1"; }

}  // namespace

bool OptionControlerPays() { return GControlerPays.load(); }

void DefinirOptionControlerPays(bool AValeur) { GControlerPays.store(AValeur); }

TypeGenreProcess GenreProcessDeGenreApplication(TypeGenreApplicationVarne AGenre)
{
  switch (AGenre) {
    case GAI_Controleur: return GP_Controleur;
    case GAI_ServeurDonnees: return GP_Serveur;
    case GAI_Client: return GP_Client;
    case GAI_ServeurHttp: return GP_ServeurHttp;
    case GAI_Relais: return GP_Relais;
    case GAI_ServiceWeb: return GP_ServiceWeb;
    case GAI_AdminServeurDonnees:
    case GAI_AdminRelais:
    case GAI_AdminServeurHttp:
    case GAI_AdminControleur:
    case GAI_AdminServiceWeb:
    case GAI_AdminClientEchangeData: return GP_AdminClientControleur;
    case GAI_ClientEchangeData: return GP_ClientEchangeData;
    default: return GP_Inconnu;
  }
}

TypeGenreApplicationVarne GenreApplicationDeGenreProcess(TypeGenreProcess AGenre)
{
  switch (AGenre) {
    case GP_Controleur: return GAI_Controleur;
    case GP_Serveur: return GAI_ServeurDonnees;
    case GP_Client: return GAI_Client;
    case GP_ServeurHttp: return GAI_ServeurHttp;
    case GP_Relais: return GAI_Relais;
    case GP_ServiceWeb: return GAI_ServiceWeb;
    case GP_AdminClientControleur: return GAI_AdminControleur;
    case GP_ClientEchangeData: return GAI_ClientEchangeData;
    default: return GAI_Indefini;
  }
}

TypeCompatibiliteApplications CalculerCompatibiliteApplications(const TypeVersion& AVersion, TypePaysDistribution APays,
                                                                TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenre,
                                                                int32_t ANbNumerosProches, int32_t AToleranceAvant,
                                                                int32_t AToleranceArriere,
                                                                const TypeEnsembleProduitsVarneth& AProduitsAcceptes,
                                                                const TypeEnsembleGenresApplicationVarne& AGenresAcceptes, uint8_t& ARaison,
                                                                const TypeVersion& AVersionConsole, TypePaysDistribution APaysConsole)
{
  const TypeVersion& O = AVersionConsole;
  const TypeVersion& V = AVersion;
  bool LProche = TypeVersion(O, ANbNumerosProches, true) == TypeVersion(V, ANbNumerosProches, true);
  if (!LProche && (AToleranceAvant > 0 || AToleranceArriere > 0) && O.GetNumeroOuZero(0) == V.GetNumeroOuZero(0) &&
      O.GetNumeroOuZero(1) == V.GetNumeroOuZero(1)) {
    int64_t d = static_cast<int64_t>(V.GetNumeroOuZero(2)) - static_cast<int64_t>(O.GetNumeroOuZero(2));
    LProche = (d > 0 && AToleranceAvant > 0 && d <= AToleranceAvant) || (d <= 0 && AToleranceArriere > 0 && -d <= AToleranceArriere);
  }
  bool LMemeMillesime = VersionCourte(O) == VersionCourte(V);
  bool LProduitAccepte = static_cast<uint8_t>(AProduit) < 32 && AProduitsAcceptes.Contient(AProduit);
  bool LGenreAccepte =
    (AGenre == GAI_ServeurDonnees || AGenre == GAI_Relais || AGenre == GAI_Controleur) && AGenresAcceptes.Contient(AGenre);
  bool LPaysAccepte = APays == APaysConsole || !OptionControlerPays();

  if (!LProduitAccepte) {
    ARaison = 1;
    return CA_ApplicationsIncompatibles;
  }
  if (!LGenreAccepte) {
    ARaison = 2;
    return CA_ApplicationsIncompatibles;
  }
  if (!LPaysAccepte) {
    ARaison = 3;
    return CA_ApplicationsIncompatibles;
  }
  if (!LMemeMillesime) {
    ARaison = 4;
    return CA_InstallationMillesimeObligatoire;
  }
  int32_t LOrdre = TypeVersion::Comparer(O, V);
  if (LOrdre == 0)
    return CA_MiseAJourInutile;
  if (LOrdre < 0) {
    if (LProche)
      return CA_MiseAJourPossible;
    ARaison = 4;
    return CA_MiseAJourObligatoire;
  }
  if (LProche)
    return CA_VersionsCompatibles;
  ARaison = 4;
  return CA_VersionsIncompatibles;
}

TypeCompatibiliteApplications CalculerCompatibiliteApplications(const TypeVersion& AVersion, TypePaysDistribution APays,
                                                                TypeProduitVarneth AProduit, TypeGenreApplicationVarne AGenre,
                                                                int32_t ANbNumerosProches, int32_t AToleranceAvant,
                                                                int32_t AToleranceArriere,
                                                                const TypeEnsembleProduitsVarneth& AProduitsAcceptes,
                                                                const TypeEnsembleGenresApplicationVarne& AGenresAcceptes, uint8_t& ARaison)
{
  IPtr<IInformationApplication> LInfo = InformationApplication();
  return CalculerCompatibiliteApplications(AVersion, APays, AProduit, AGenre, ANbNumerosProches, AToleranceAvant, AToleranceArriere,
                                           AProduitsAcceptes, AGenresAcceptes, ARaison, LInfo->GetVersion(), LInfo->GetPaysDistribution());
}

// ---------------------------------------------------------------------------------------------

void TEnvoiHost::SerialiserDansXml(xmlNode* AParent) const
{
  AjouterElement(AParent, "GenreProduit", NomEnumeration(FGenreProduit));
  AjouterElement(AParent, "GenreApplication", NomEnumeration(FGenreApplication));
  AjouterElement(AParent, "GenreProcess", NomEnumeration(GenreProcessDeGenreApplication(FGenreApplication)));
  for (uint32_t LNumero : FVersion.Numeros)
    AjouterElement(AParent, "NumeroVersion", std::to_string(LNumero));
  AjouterElement(AParent, "StrVersion", FStrVersion);
  AjouterElement(AParent, "PaysDistribution", NomEnumeration(FPaysDeDistribution));
  AjouterElement(AParent, "VersionWindows", FVersionWindows);
}

bool TEnvoiHost::DeserialiserDepuisXml(const xmlNode* AElement)
{
  bool LResultat = true;
  if (const xmlNode* LNoeud = Fils(AElement, "GenreProduit"))
    FGenreProduit = EnumerationDeNom<TypeProduitVarneth>(Texte(LNoeud));
  else
    LResultat = false;

  if (const xmlNode* LNoeud = Fils(AElement, "GenreApplication"))
    FGenreApplication = EnumerationDeNom<TypeGenreApplicationVarne>(Texte(LNoeud));
  else if (const xmlNode* LProcess = Fils(AElement, "GenreProcess"))
    FGenreApplication = GenreApplicationDeGenreProcess(EnumerationDeNom<TypeGenreProcess>(Texte(LProcess)));
  else
    LResultat = false;

  std::vector<uint32_t> LNumeros;
  for (xmlNode* LNoeud : ElementsFils(AElement, "NumeroVersion")) {
    int32_t LNumero = 0;
    if (!EstEntier32(Texte(LNoeud), LNumero)) {
      LNumero = 0;
      LResultat = false;
    }
    LNumeros.push_back(static_cast<uint32_t>(LNumero));
  }
  FVersion = TypeVersion(std::move(LNumeros));

  if (const xmlNode* LNoeud = Fils(AElement, "StrVersion"))
    FStrVersion = Texte(LNoeud);
  if (const xmlNode* LNoeud = Fils(AElement, "PaysDistribution"))
    FPaysDeDistribution = EnumerationDeNom<TypePaysDistribution>(Texte(LNoeud));
  const xmlNode* LWindows = Fils(AElement, "VersionWindows");
  FVersionWindows = LWindows ? Texte(LWindows) : std::string();
  return LResultat;
}

void TEnvoiHostServeurAncien::SerialiserDansXml(xmlNode* AParent) const
{
  TEnvoiHost::SerialiserDansXml(AParent);
  AjouterElement(AParent, "NomFichier", FNomFichier);
  AjouterElement(AParent, "Host", FHost);
  AjouterElement(AParent, "PortTcp", std::to_string(FPortTCP));
  // Unsigned, so that identifiers from 2^31 on read back as they were.
  AjouterElement(AParent, "IdentServeurDonnees", std::to_string(FIdentServeurDonnees));
  AjouterElement(AParent, "NomPlanning", FNomPlanning);
  AjouterElement(AParent, "IdentifiantBase", FIdentifiantBase);
  AjouterElement(AParent, "EstUneBaseClient", FEstUneBaseClient ? "true" : "false");
  for (const std::string& LUrl : FUrlsEspaces)
    AjouterElement(AParent, "UrlEspace", LUrl);
}

bool TEnvoiHostServeurAncien::DeserialiserDepuisXml(const xmlNode* AElement)
{
  bool LResultat = TEnvoiHost::DeserialiserDepuisXml(AElement);
  auto LTexteRequis = [&](const char* ANom, std::string& AChamp) {
    if (const xmlNode* LNoeud = Fils(AElement, ANom))
      AChamp = Texte(LNoeud);
    else
      LResultat = false;
  };
  LTexteRequis("NomFichier", FNomFichier);
  LTexteRequis("Host", FHost);

  if (const xmlNode* LNoeud = Fils(AElement, "PortTcp")) {
    int32_t LPort = 0;
    if (!EstEntier32(Texte(LNoeud), LPort))
      LPort = 0;
    FPortTCP = static_cast<uint16_t>(LPort & 0xFFFF);
  } else
    LResultat = false;

  if (const xmlNode* LNoeud = Fils(AElement, "IdentServeurDonnees")) {
    uint32_t LIdent = 0;
    FIdentServeurDonnees = EstCardinal(Texte(LNoeud), LIdent) ? LIdent : 0;
  } else
    LResultat = false;

  const xmlNode* LPlanning = Fils(AElement, "NomPlanning");
  FNomPlanning = LPlanning ? Texte(LPlanning) : std::string();
  if (FNomPlanning.empty())
    FNomPlanning = "???";

  LTexteRequis("IdentifiantBase", FIdentifiantBase);

  const xmlNode* LClient = Fils(AElement, "EstUneBaseClient");
  FEstUneBaseClient = LClient && EstVrai(Texte(LClient));

  FUrlsEspaces.clear();
  for (xmlNode* LNoeud : ElementsFils(AElement, "UrlEspace"))
    FUrlsEspaces.push_back(Texte(LNoeud));
  return LResultat;
}

bool TEnvoiHostServeurAncien::Deserialiser(const std::vector<uint8_t>& ABuffer)
{
  // The declaration comes first, so a byte-order mark or leading blanks are not an announcement.
  if (ABuffer.size() <= 2 || ABuffer[0] != '<' || ABuffer[1] != '?')
    return false;
  FVersionDeserialisation = VHS_HostServeur4;
  TOptionsLectureXml LOptions;
  LOptions.TailleMax = CTailleMaxAnnonceHost;
  LOptions.ProfondeurMax = 16;
  LOptions.NomDocument = "annonce.xml";
  TResultatLecture<TDocumentXml> LDocument = EssayerLireXml(ABuffer.data(), ABuffer.size(), LOptions);
  if (!LDocument || !LDocument.Valeur().Racine())
    return false;
  return DeserialiserDepuisXml(LDocument.Valeur().Racine());
}

std::vector<uint8_t> TEnvoiHostServeurAncien::Serialiser() const
{
  TDocumentXml LDocument = TDocumentXml::Nouveau();
  xmlNode* LRacine = PoserRacine(LDocument.Get(), "EnvoiHost");
  SerialiserDansXml(LRacine);
  std::string LTexte = SerialiserXml(LDocument.Get());
  return std::vector<uint8_t>(LTexte.begin(), LTexte.end());
}

TypeCompatibiliteApplications TEnvoiHostServeurAncien::Compatibilite(int32_t ANbNumerosProches, int32_t AToleranceAvant,
                                                                     int32_t AToleranceArriere,
                                                                     const TypeEnsembleProduitsVarneth& AProduitsAcceptes,
                                                                     const TypeEnsembleGenresApplicationVarne& AGenresAcceptes,
                                                                     uint8_t& ARaison) const
{
  return CalculerCompatibiliteApplications(FVersion, FPaysDeDistribution, FGenreProduit, FGenreApplication, ANbNumerosProches,
                                           AToleranceAvant, AToleranceArriere, AProduitsAcceptes, AGenresAcceptes, ARaison);
}
