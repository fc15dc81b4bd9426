#include "CommunProduits/Fondation/Version.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include <libxml/xpath.h>

#include "Plateforme/Systeme/Exception.h"

namespace
{
// A version block: wLength, wValueLength, wType, L"VS_VERSION_INFO\0", padding to 32 bits, then
// the 52 bytes of the fixed part beginning with its signature.
constexpr uint32_t SignatureVersion = 0xFEEF04BD;
constexpr size_t TailleFixe = 52;
constexpr size_t DecalageFixe = 40;
// ERROR_RESOURCE_TYPE_NOT_FOUND, which Windows reports for a file without version resource.
constexpr int32_t ErreurSansRessourceVersion = 1813;

const std::string& CleVersion()
{
  static const std::string LCle = [] {
    std::string LTexte;
    for (char C : std::string_view("VS_VERSION_INFO")) {
      LTexte += C;
      LTexte += '\0';
    }
    LTexte.append(2, '\0');
    return LTexte;
  }();
  return LCle;
}

uint32_t Lire32(const uint8_t* P) { return uint32_t{P[0]} | uint32_t{P[1]} << 8 | uint32_t{P[2]} << 16 | uint32_t{P[3]} << 24; }

void Ecrire16(std::vector<uint8_t>& AOctets, uint16_t AValeur)
{
  AOctets.push_back(static_cast<uint8_t>(AValeur));
  AOctets.push_back(static_cast<uint8_t>(AValeur >> 8));
}

void Ecrire32(std::vector<uint8_t>& AOctets, uint32_t AValeur)
{
  Ecrire16(AOctets, static_cast<uint16_t>(AValeur));
  Ecrire16(AOctets, static_cast<uint16_t>(AValeur >> 16));
}

[[noreturn]] void LeverErreurLecture(const std::string& AFichier, int32_t ACode, const std::string& AMessage)
{
  throw Exception(Version_RS_ErreurLectureVersion_SDS, {AFichier, AMessage, ACode});
}

xmlNodePtr PremierEnfant(xmlNodePtr ANoeud, const char* ANom)
{
  for (xmlNodePtr LEnfant = ANoeud ? ANoeud->children : nullptr; LEnfant; LEnfant = LEnfant->next)
    if (LEnfant->type == XML_ELEMENT_NODE && xmlStrcmp(LEnfant->name, BAD_CAST ANom) == 0)
      return LEnfant;
  return nullptr;
}
}  // namespace

TypeVersion TypeVersion::Create(const TypeVersion& AVersion, int32_t ANombreNumeros, bool AAgrandireSiNecessaire)
{
  TypeVersion LVersion;
  if (ANombreNumeros <= 0)
    return LVersion;
  size_t LNombre = static_cast<size_t>(ANombreNumeros);
  if (!AAgrandireSiNecessaire)
    LNombre = std::min(LNombre, AVersion.Numeros.size());
  LVersion.Numeros.assign(LNombre, 0);
  std::copy_n(AVersion.Numeros.begin(), std::min(LNombre, AVersion.Numeros.size()), LVersion.Numeros.begin());
  return LVersion;
}

TypeVersion::operator std::vector<uint8_t>() const
{
  std::vector<uint8_t> LOctets;
  if (Numeros.empty())
    return LOctets;
  const bool LCourt = Numeros[0] < 255 && std::all_of(Numeros.begin() + 1, Numeros.end(), [](uint32_t N) { return N <= 255; });
  if (LCourt) {
    for (uint32_t N : Numeros)
      LOctets.push_back(static_cast<uint8_t>(N));
    return LOctets;
  }
  LOctets.push_back(0xFF);
  for (uint32_t N : Numeros)
    for (int LDecalage = 24; LDecalage >= 0; LDecalage -= 8)
      LOctets.push_back(static_cast<uint8_t>(N >> LDecalage));
  return LOctets;
}

TypeVersion TypeVersion::DepuisOctets(const std::vector<uint8_t>& AOctets)
{
  TypeVersion LVersion;
  if (AOctets.empty())
    return LVersion;
  if (AOctets[0] != 0xFF) {
    LVersion.Numeros.assign(AOctets.begin(), AOctets.end());
    return LVersion;
  }
  if ((AOctets.size() - 1) % 4 != 0)
    throw Exception(Version_RS_NumerosInvalides.Texte());
  for (size_t I = 1; I < AOctets.size(); I += 4)
    LVersion.Numeros.push_back(uint32_t{AOctets[I]} << 24 | uint32_t{AOctets[I + 1]} << 16 | uint32_t{AOctets[I + 2]} << 8 |
                               AOctets[I + 3]);
  return LVersion;
}

std::string TypeVersion::EnChaine(const std::string& ASeparateur, int32_t ACommencerA) const
{
  std::string LTexte;
  for (size_t I = static_cast<size_t>(std::max(ACommencerA, 0)); I < Numeros.size(); ++I) {
    if (!LTexte.empty() || I > static_cast<size_t>(std::max(ACommencerA, 0)))
      LTexte += ASeparateur;
    LTexte += std::to_string(Numeros[I]);
  }
  return LTexte;
}

bool TypeVersion::TryDepuisChaine(const std::string& AChaine, TypeVersion& AVersion)
{
  AVersion.Numeros.clear();
  std::vector<uint32_t> LNumeros;
  size_t I = 0;
  while (I < AChaine.size()) {
    if (AChaine[I] < '0' || AChaine[I] > '9') {
      ++I;
      continue;
    }
    size_t LFin = I;
    while (LFin < AChaine.size() && AChaine[LFin] >= '0' && AChaine[LFin] <= '9')
      ++LFin;
    if (LFin - I >= 10)
      return false;
    LNumeros.push_back(static_cast<uint32_t>(std::stoul(AChaine.substr(I, LFin - I))));
    I = LFin;
  }
  AVersion.Numeros = std::move(LNumeros);
  return true;
}

int32_t TypeVersion::Comparer(const TypeVersion& AGauche, const TypeVersion& ADroite)
{
  const size_t LCommun = std::min(AGauche.Numeros.size(), ADroite.Numeros.size());
  for (size_t I = 0; I < LCommun; ++I)
    if (AGauche.Numeros[I] != ADroite.Numeros[I])
      return AGauche.Numeros[I] < ADroite.Numeros[I] ? -1 : 1;
  if (AGauche.Numeros.size() == ADroite.Numeros.size())
    return 0;
  return AGauche.Numeros.size() < ADroite.Numeros.size() ? -1 : 1;
}

void TypeVersion::EnleverZerosALaFin()
{
  while (!Numeros.empty() && Numeros.back() == 0)
    Numeros.pop_back();
}

xmlNodePtr TypeVersion::SerialiserDansXml(xmlNodePtr ANoeud) const
{
  if (xmlNodePtr LAncien = PremierEnfant(ANoeud, "TypeVersion")) {
    xmlUnlinkNode(LAncien);
    xmlFreeNode(LAncien);
  }
  xmlNodePtr LElement = xmlNewDocNode(ANoeud->doc, nullptr, BAD_CAST "TypeVersion", nullptr);
  xmlAddChild(ANoeud, LElement);
  for (uint32_t N : Numeros) {
    xmlNodePtr LNumero = xmlNewDocNode(ANoeud->doc, nullptr, BAD_CAST "Numero", nullptr);
    xmlAddChild(LNumero, xmlNewDocText(ANoeud->doc, BAD_CAST std::to_string(N).c_str()));
    xmlAddChild(LElement, LNumero);
  }
  return LElement;
}

void TypeVersion::DeserialiserDepuisXml(xmlNodePtr ANoeud)
{
  Numeros.clear();
  xmlNodePtr LElement = PremierEnfant(ANoeud, "TypeVersion");
  if (!LElement)
    return;
  std::vector<uint32_t> LNumeros;
  for (xmlNodePtr LNumero = LElement->children; LNumero; LNumero = LNumero->next) {
    if (LNumero->type != XML_ELEMENT_NODE || xmlStrcmp(LNumero->name, BAD_CAST "Numero") != 0)
      continue;
    for (xmlNodePtr LTexte = LNumero->children; LTexte; LTexte = LTexte->next) {
      if (LTexte->type != XML_TEXT_NODE && LTexte->type != XML_CDATA_SECTION_NODE)
        continue;
      const std::string LValeur = LTexte->content ? reinterpret_cast<const char*>(LTexte->content) : "";
      // Delphi's StrToInt: an optional sign then decimal digits, nothing else.
      size_t I = LValeur.empty() || (LValeur[0] != '-' && LValeur[0] != '+') ? 0 : 1;
      const bool LValide =
        I < LValeur.size() && LValeur.size() - I <= 10 && LValeur.find_first_not_of("0123456789", I) == std::string::npos;
      const long long LNombre = LValide ? std::stoll(LValeur) : 0;
      if (!LValide || LNombre < -2147483648LL || LNombre > 2147483647LL)
        throw EConvertError("'" + LValeur + "' n'est pas une valeur entière correcte");
      LNumeros.push_back(static_cast<uint32_t>(static_cast<int32_t>(LNombre)));
    }
  }
  Numeros = std::move(LNumeros);
}

int32_t TComparerVersion::ComparerVersion(const void* AGauche, const void* ADroite)
{
  return TypeVersion::Comparer(*static_cast<const TypeVersion*>(AGauche), *static_cast<const TypeVersion*>(ADroite));
}

IPtr<IComparateurNonType> TComparerVersion::GetComparateur() { return CreerComparateur(&ComparerVersion); }

bool EstDeQuatriemeNumeroEleve(const TypeVersion& AVersion) { return AVersion.Numeros.size() == 4 && AVersion.Numeros[3] > 127; }

TypeVersion VersionCourte(const TypeVersion& AVersion)
{
  return TypeVersion::Create({AVersion.GetNumeroOuZero(0), AVersion.GetNumeroOuZero(1) >> 8});
}

std::optional<TInfosVersionFichier> ChercherInfosVersion(std::istream& AFlux, size_t ATailleMorceau)
{
  // Read in chunks, keeping the tail of each so that a block across two chunks is found.
  const std::string& LCle = CleVersion();
  const size_t LRecouvrement = DecalageFixe + TailleFixe;
  const size_t LMorceau = std::max<size_t>(ATailleMorceau, 1);
  std::vector<uint8_t> LTampon;
  while (true) {
    const size_t LAncien = LTampon.size();
    LTampon.resize(LAncien + LMorceau);
    AFlux.read(reinterpret_cast<char*>(LTampon.data() + LAncien), static_cast<std::streamsize>(LMorceau));
    LTampon.resize(LAncien + static_cast<size_t>(AFlux.gcount()));
    const bool LFin = !AFlux;
    // Keys sit at offset 6 of a block, which starts on a 32-bit boundary in resources; any
    // position is accepted here, the signature check that follows decides.
    auto LDebutRecherche = LTampon.begin();
    while (true) {
      auto LTrouve = std::search(LDebutRecherche, LTampon.end(), LCle.begin(), LCle.end());
      if (LTrouve == LTampon.end())
        break;
      const size_t LCleA = static_cast<size_t>(LTrouve - LTampon.begin());
      if (LCleA >= 6 && LCleA - 6 + DecalageFixe + TailleFixe <= LTampon.size()) {
        const uint8_t* LBloc = LTampon.data() + LCleA - 6;
        const uint16_t LLongueurValeur = static_cast<uint16_t>(LBloc[2] | LBloc[3] << 8);
        const uint8_t* LFixe = LBloc + DecalageFixe;
        if (LLongueurValeur == TailleFixe && Lire32(LFixe) == SignatureVersion) {
          TInfosVersionFichier LInfos;
          uint32_t* LChamps[] = {&LInfos.Signature,
                                 &LInfos.VersionStructure,
                                 &LInfos.VersionFichierMS,
                                 &LInfos.VersionFichierLS,
                                 &LInfos.VersionProduitMS,
                                 &LInfos.VersionProduitLS,
                                 &LInfos.MasqueIndicateurs,
                                 &LInfos.Indicateurs,
                                 &LInfos.SystemeCible,
                                 &LInfos.TypeFichier,
                                 &LInfos.SousTypeFichier,
                                 &LInfos.DateMS,
                                 &LInfos.DateLS};
          for (size_t I = 0; I < std::size(LChamps); ++I)
            *LChamps[I] = Lire32(LFixe + 4 * I);
          return LInfos;
        }
      } else if (!LFin && LCleA + LRecouvrement > LTampon.size())
        break;
      LDebutRecherche = LTrouve + 1;
    }
    if (LFin)
      break;
    if (LTampon.size() > LRecouvrement + LCle.size())
      LTampon.erase(LTampon.begin(), LTampon.end() - static_cast<std::ptrdiff_t>(LRecouvrement + LCle.size()));
  }
  return std::nullopt;
}

TInfosVersionFichier LireInfosVersionFichier(const std::string& AFichier)
{
  std::ifstream LFlux(AFichier, std::ios::binary);
  if (!LFlux) {
    const int LCode = errno ? errno : ENOENT;
    LeverErreurLecture(AFichier, LCode, MessageErreurSysteme(LCode));
  }
  if (std::optional<TInfosVersionFichier> LInfos = ChercherInfosVersion(LFlux))
    return *LInfos;
  if (LFlux.bad())
    LeverErreurLecture(AFichier, EIO, MessageErreurSysteme(EIO));
  LeverErreurLecture(AFichier, ErreurSansRessourceVersion, "Le type de ressource spécifié est introuvable dans le fichier image.");
}

TypeVersion VersionDeFichier(const std::string& AFichier)
{
  const TInfosVersionFichier LInfos = LireInfosVersionFichier(AFichier);
  TypeVersion LVersion = TypeVersion::Create(
    {LInfos.VersionFichierMS >> 16, LInfos.VersionFichierMS & 0xFFFF, LInfos.VersionFichierLS >> 16, LInfos.VersionFichierLS & 0xFFFF});
  LVersion.EnleverZerosALaFin();
  return LVersion;
}

TypeVersion VersionDeModule(void* AModule)
{
  std::string LChemin;
  link_map* LLien = nullptr;
  if (AModule && dlinfo(AModule, RTLD_DI_LINKMAP, &LLien) == 0 && LLien && LLien->l_name && *LLien->l_name)
    LChemin = LLien->l_name;
  else {
    char LTampon[4096];
    const ssize_t LLongueur = readlink("/proc/self/exe", LTampon, sizeof LTampon - 1);
    if (LLongueur > 0)
      LChemin.assign(LTampon, static_cast<size_t>(LLongueur));
  }
  return VersionDeFichier(LChemin);
}

std::vector<uint8_t> BlocVersionFichier(const TypeVersion& AVersion)
{
  std::vector<uint8_t> LOctets;
  Ecrire16(LOctets, static_cast<uint16_t>(DecalageFixe + TailleFixe));
  Ecrire16(LOctets, static_cast<uint16_t>(TailleFixe));
  Ecrire16(LOctets, 0);
  LOctets.insert(LOctets.end(), CleVersion().begin(), CleVersion().end());
  while (LOctets.size() < DecalageFixe)
    LOctets.push_back(0);
  const auto N = [&](int32_t I) { return AVersion.GetNumeroOuZero(I) & 0xFFFF; };
  const uint32_t LMS = N(0) << 16 | N(1), LLS = N(2) << 16 | N(3);
  for (uint32_t LValeur : {SignatureVersion, 0x00010000u, LMS, LLS, LMS, LLS, 0x3Fu, 0u, 0x40004u, 1u, 0u, 0u, 0u})
    Ecrire32(LOctets, LValeur);
  return LOctets;
}
