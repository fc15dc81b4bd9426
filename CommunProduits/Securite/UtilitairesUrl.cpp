#include "CommunProduits/Securite/UtilitairesUrl.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <memory>

#include "CommunProduits/Fondation/UtilitairesReseau.h"
#include "CommunProduits/Securite/ExceptionWinhttp.h"
#include "Plateforme/Systeme/Base64.h"
#include "Plateforme/Systeme/Hexadecimal.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr uint16_t CPortHttp = 80;
constexpr uint16_t CPortHttps = 443;

bool EstLettre(char C) { return (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z'); }

bool CommencePar(std::string_view ATexte, std::string_view APrefixe)
{
  if (ATexte.size() < APrefixe.size())
    return false;
  for (size_t i = 0; i < APrefixe.size(); ++i) {
    char C = ATexte[i];
    if (C >= 'A' && C <= 'Z')
      C = static_cast<char>(C + 32);
    if (C != APrefixe[i])
      return false;
  }
  return true;
}

// The parts of an HTTP or HTTPS address, or the code of the reason why it is none.
struct TUrlLue
{
  bool Https = false;
  std::string NomServeur, Identifiant, MotDePasse, Chemin, Extra;
  uint16_t Port = 0;
};

uint32_t Decouper(std::string_view AUrl, TUrlLue& ALue)
{
  size_t LDeuxPoints = AUrl.find(':');
  if (LDeuxPoints == std::string_view::npos)
    return CErreurWinhttpSchemaNonReconnu;
  std::string_view LSchema = AUrl.substr(0, LDeuxPoints);
  if (LSchema.size() == 4 && CommencePar(LSchema, "http"))
    ALue.Https = false;
  else if (LSchema.size() == 5 && CommencePar(LSchema, "https"))
    ALue.Https = true;
  else
    return CErreurWinhttpSchemaNonReconnu;
  std::string_view LReste = AUrl.substr(LDeuxPoints + 1);
  if (LReste.substr(0, 2) != "//")
    return CErreurWinhttpUrlInvalide;
  LReste.remove_prefix(2);

  size_t LFinAutorite = LReste.find_first_of("/?#");
  std::string_view LAutorite = LReste.substr(0, LFinAutorite);
  std::string_view LSuite = LFinAutorite == std::string_view::npos ? std::string_view() : LReste.substr(LFinAutorite);
  size_t LArobase = LAutorite.rfind('@');
  if (LArobase != std::string_view::npos) {
    std::string_view LUtilisateur = LAutorite.substr(0, LArobase);
    size_t LSeparateur = LUtilisateur.find(':');
    ALue.Identifiant = LUtilisateur.substr(0, LSeparateur);
    if (LSeparateur != std::string_view::npos)
      ALue.MotDePasse = LUtilisateur.substr(LSeparateur + 1);
    LAutorite.remove_prefix(LArobase + 1);
  }
  size_t LDebutPort;
  if (!LAutorite.empty() && LAutorite[0] == '[') {
    size_t LFermant = LAutorite.find(']');
    if (LFermant == std::string_view::npos)
      return CErreurWinhttpUrlInvalide;
    ALue.NomServeur = LAutorite.substr(0, LFermant + 1);
    LDebutPort = LFermant + 1;
    if (LDebutPort < LAutorite.size() && LAutorite[LDebutPort] != ':')
      return CErreurWinhttpUrlInvalide;
  } else {
    LDebutPort = LAutorite.find(':');
    ALue.NomServeur = LAutorite.substr(0, LDebutPort);
  }
  if (ALue.NomServeur.empty())
    return CErreurWinhttpUrlInvalide;
  ALue.Port = ALue.Https ? CPortHttps : CPortHttp;
  if (LDebutPort < LAutorite.size()) {
    std::string_view LPort = LAutorite.substr(LDebutPort + 1);
    if (!LPort.empty() && !EssayerTexteDecimalVersPort(LPort, ALue.Port))
      return CErreurWinhttpUrlInvalide;
  }
  size_t LDebutExtra = LSuite.find_first_of("?#");
  ALue.Chemin = LSuite.substr(0, LDebutExtra);
  if (LDebutExtra != std::string_view::npos)
    ALue.Extra = LSuite.substr(LDebutExtra);
  return 0;
}

// The code point of a UTF-8 sequence at APos, which moves past it; -1 for a malformed one.
int32_t LireCaractere(std::string_view ATexte, size_t& APos)
{
  uint8_t LOctet = static_cast<uint8_t>(ATexte[APos++]);
  if (LOctet < 0x80)
    return LOctet;
  int LSuivants = LOctet >= 0xF0 && LOctet < 0xF8 ? 3 : LOctet >= 0xE0 ? 2 : LOctet >= 0xC2 && LOctet < 0xE0 ? 1 : -1;
  if (LSuivants < 0 || LOctet >= 0xF8)
    return -1;
  int32_t LCode = LOctet & (0x3F >> LSuivants);
  for (int i = 0; i < LSuivants; ++i) {
    if (APos >= ATexte.size() || (static_cast<uint8_t>(ATexte[APos]) & 0xC0) != 0x80)
      return -1;
    LCode = LCode << 6 | (static_cast<uint8_t>(ATexte[APos++]) & 0x3F);
  }
  return LCode;
}

// The text in the Western European code page that the servers have always received the
// credentials in; a character it lacks becomes "?".
std::string EnPageDeCodeOccidentale(std::string_view ATexte)
{
  static const char16_t C80A9F[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
  };
  std::string LResultat;
  for (size_t i = 0; i < ATexte.size();) {
    int32_t LCode = LireCaractere(ATexte, i);
    char LOctet = '?';
    if ((LCode >= 0 && LCode < 0x80) || (LCode >= 0xA0 && LCode <= 0xFF)) {
      LOctet = static_cast<char>(LCode);
    } else if (LCode > 0) {
      for (int k = 0; k < 32; ++k)
        if (C80A9F[k] != 0 && C80A9F[k] == LCode)
          LOctet = static_cast<char>(0x80 + k);
    }
    LResultat += LOctet;
  }
  return LResultat;
}

std::string Base64(std::string_view AOctets)
{
  return Base64DepuisOctets(reinterpret_cast<const uint8_t*>(AOctets.data()), AOctets.size());
}

struct TLibererCode
{
  void operator()(pcre2_code* ACode) const { pcre2_code_free(ACode); }
};

const pcre2_code* ExpressionParametres()
{
  static const std::unique_ptr<pcre2_code, TLibererCode> LCode = [] {
    int LErreur;
    PCRE2_SIZE LPosition;
    static const char CMotif[] = R"((\?|\&)([^=]+)\=([^&]+))";
    return std::unique_ptr<pcre2_code, TLibererCode>(
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(CMotif), PCRE2_ZERO_TERMINATED, 0, &LErreur, &LPosition, nullptr));
  }();
  return LCode.get();
}

std::string Encoder(std::string_view AText, std::string_view AGardes)
{
  std::string LTexte;
  for (char C : AText) {
    uint8_t LOctet = static_cast<uint8_t>(C);
    bool LAlphaNumerique = (C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9');
    if (C == ' ') {
      LTexte += '+';
    } else if (LAlphaNumerique || (LOctet > ' ' && LOctet < 0x7F && AGardes.find(C) != std::string_view::npos)) {
      LTexte += C;
    } else {
      LTexte += '%';
      AjouterHexadecimal(LTexte, &LOctet, 1, true);
    }
  }
  return LTexte;
}
}  // namespace

TypeUrlDecomposee TypeUrlDecomposee::Create(std::string_view AUrl)
{
  TypeUrlDecomposee LUrl;
  LUrl.SetUrlComplete(AUrl);
  return LUrl;
}

static uint32_t DecouperDans(TypeUrlDecomposee& AUrl, std::string_view ATexte)
{
  std::string LTexte;
  std::string_view LSource = ATexte;
  if (CommencePar(ATexte, "http:")) {
    AUrl.Protocole = "http";
  } else if (CommencePar(ATexte, "https:")) {
    AUrl.Protocole = "https";
  } else {
    size_t LLettres = 0;
    while (LLettres < ATexte.size() && EstLettre(ATexte[LLettres]))
      ++LLettres;
    if (LLettres > 0 && LLettres < ATexte.size() && ATexte[LLettres] == ':') {
      AUrl.Protocole = ATexte.substr(0, LLettres);
      LTexte = "http" + std::string(ATexte.substr(LLettres));
      LSource = LTexte;
    } else {
      AUrl.Protocole.clear();
    }
  }
  TUrlLue LLue;
  uint32_t LCode = Decouper(LSource, LLue);
  if (LCode != 0)
    return LCode;
  AUrl.Https = LLue.Https;
  AUrl.NomServeur = std::move(LLue.NomServeur);
  AUrl.PortTcp = LLue.Port;
  AUrl.Identifiant = std::move(LLue.Identifiant);
  AUrl.MotDePasse = std::move(LLue.MotDePasse);
  AUrl.ParamUrl = std::move(LLue.Chemin);
  AUrl.ExtraInfo = std::move(LLue.Extra);
  return 0;
}

bool TypeUrlDecomposee::TrySetUrlComplete(std::string_view AUrl) { return DecouperDans(*this, AUrl) == 0; }

void TypeUrlDecomposee::SetUrlComplete(std::string_view AUrl) { VerifierCodeWinhttp(DecouperDans(*this, AUrl), CApiWinHttpCrackUrl); }

bool TypeUrlDecomposee::TryGetUrlComplete(std::string& AUrl) const
{
  AUrl.clear();
  if (NomServeur.empty())
    return false;
  std::string LUrl = Https ? "https://" : "http://";
  if (!Identifiant.empty()) {
    LUrl += Identifiant;
    if (!MotDePasse.empty())
      LUrl += ':' + MotDePasse;
    LUrl += '@';
  }
  LUrl += NomServeur;
  if (PortTcp != 0 && PortTcp != (Https ? CPortHttps : CPortHttp))
    LUrl += ':' + std::to_string(PortTcp);
  LUrl += ParamUrl;
  LUrl += ExtraInfo;
  if (!Protocole.empty())
    LUrl.replace(0, LUrl.find(':'), Protocole);
  AUrl = std::move(LUrl);
  return true;
}

std::string TypeUrlDecomposee::GetUrlComplete() const
{
  std::string LUrl;
  if (!TryGetUrlComplete(LUrl))
    throw EExceptionWinhttp(CErreurParametreIncorrect, CApiWinHttpCreateUrl);
  return LUrl;
}

std::string TypeUrlDecomposee::AuthentificationBasique() const
{
  if (Identifiant.empty())
    return {};
  return "Authorization: Basic " + Base64(EnPageDeCodeOccidentale(Identifiant + ':' + MotDePasse));
}

TypeParametresUrl TypeParametresUrl::DecoderUrl(std::string_view AUrl)
{
  TypeParametresUrl LParametres;
  LParametres.Ajouter(AUrl);
  return LParametres;
}

TypeParametresUrl& TypeParametresUrl::Ajouter(std::string_view AUrl)
{
  const pcre2_code* LExpression = ExpressionParametres();
  if (!LExpression)
    return *this;
  std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> LCorrespondance(
    pcre2_match_data_create_from_pattern(LExpression, nullptr), &pcre2_match_data_free);
  PCRE2_SIZE LDepart = 0;
  while (LDepart < AUrl.size() &&
         pcre2_match(LExpression, reinterpret_cast<PCRE2_SPTR>(AUrl.data()), AUrl.size(), LDepart, 0, LCorrespondance.get(), nullptr) > 0) {
    const PCRE2_SIZE* LPositions = pcre2_get_ovector_pointer(LCorrespondance.get());
    std::string LNom(AUrl.substr(LPositions[4], LPositions[5] - LPositions[4]));
    std::string LValeur(AUrl.substr(LPositions[6], LPositions[7] - LPositions[6]));
    LDepart = LPositions[1];
    std::string LCle = MajusculesInvariantes(LNom);
    auto LExistant = Liste.rend();
    for (auto LIt = Liste.rbegin(); LIt != Liste.rend(); ++LIt)
      if (MajusculesInvariantes(LIt->nom) == LCle) {
        LExistant = LIt;
        break;
      }
    if (LExistant != Liste.rend())
      LExistant->valeur = std::move(LValeur);
    else
      Liste.push_back({std::move(LNom), std::move(LValeur)});
  }
  return *this;
}

std::string TypeParametresUrl::EnChaine() const
{
  std::string LTexte;
  for (const TypeParametreUrl& LParametre : Liste)
    LTexte += '&' + LParametre.nom + '=' + LParametre.valeur;
  if (!LTexte.empty())
    LTexte[0] = '?';
  return LTexte;
}

std::string EncoderUrl(std::string_view AText) { return Encoder(AText, "*-.:_~"); }

std::string EncoderFormulaireUrl(std::string_view AText) { return Encoder(AText, "*-._"); }

std::string CombinerUrl(std::string_view ABase, std::string_view AAjout, bool ASansChemin, bool ASansSlashFinal)
{
  std::string LResultat = UrlSansParametres(ABase);
  if (!ASansChemin) {
    std::string LChemin = UrlSansParametres(AAjout);
    if (!LChemin.empty())
      LResultat = AvecSlashFinal(LResultat) + SansSlashInitial(LChemin);
  }
  std::string LRequete = TypeParametresUrl::DecoderUrl(ABase).Ajouter(AAjout).EnChaine();
  if (!LRequete.empty()) {
    if (ASansSlashFinal)
      LResultat = SansSlashFinal(LResultat);
    LResultat += LRequete;
  }
  return LResultat;
}

std::string UrlSansParametres(std::string_view AUrl) { return std::string(AUrl.substr(0, AUrl.find('?'))); }

std::string AvecSlashFinal(std::string_view ATexte)
{
  if (ATexte.empty() || ATexte.back() == '/')
    return std::string(ATexte);
  return std::string(ATexte) + '/';
}

std::string SansSlashFinal(std::string_view ATexte)
{
  if (!ATexte.empty() && ATexte.back() == '/')
    ATexte.remove_suffix(1);
  return std::string(ATexte);
}

std::string SansSlashInitial(std::string_view ATexte)
{
  if (!ATexte.empty() && ATexte.front() == '/')
    ATexte.remove_prefix(1);
  return std::string(ATexte);
}
