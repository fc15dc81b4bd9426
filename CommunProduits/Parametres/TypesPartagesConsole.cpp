#include "CommunProduits/Parametres/TypesPartagesConsole.h"

#include <algorithm>
#include <array>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/RegEx.h"
#include "Plateforme/Systeme/Format.h"

namespace
{

// Extensions and file names are ASCII in every comparison made here.
std::string MinusculesAscii(std::string_view AS)
{
  std::string LRes(AS);
  for (char& c : LRes)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return LRes;
}

bool FinitPar(std::string_view ANom, std::string_view AFin)
{
  if (AFin.size() > ANom.size())
    return false;
  return MinusculesAscii(ANom.substr(ANom.size() - AFin.size())) == MinusculesAscii(AFin);
}

template <size_t N>
bool FinitParUne(std::string_view ANom, const std::array<std::string_view, N>& AFins)
{
  return std::any_of(AFins.begin(), AFins.end(), [&](std::string_view F) { return FinitPar(ANom, F); });
}

template <size_t N>
bool EstUneDe(std::string_view AExtension, const std::array<std::string_view, N>& AExtensions)
{
  std::string LExt = MinusculesAscii(AExtension);
  return std::any_of(AExtensions.begin(), AExtensions.end(), [&](std::string_view E) { return MinusculesAscii(E) == LExt; });
}

}  // namespace

std::string LibelleEtatConnexion(TypeStatutConnexion AStatut)
{
  switch (AStatut) {
    case AutoriseModif:
    case AutoriseModifRestreinte: return TypesPartagesConsole_RS_ConnecteEnModification;
    case AutoriseConsult: return TypesPartagesConsole_RS_ConnecteEnConsultation;
    case NonAutorise:
    case DemandeInvite:
    case DemandeAdmin: return TypesPartagesConsole_RS_ConnexionEnCours;
    default: return {};
  }
}

std::string LibelleModeDeLogin(TypeModeDeLogin AMode)
{
  switch (AMode) {
    case ML_ModeAdministratif: return TypesPartagesConsole_RS_Administratif;
    case ML_ModeEnseignant: return TypesPartagesConsole_RS_Enseignant;
    case ML_VieScolaire: return TypesPartagesConsole_RS_VieScolaire;
  }
  return TypesPartagesConsole_RS_ModeInconnu;
}

std::string NomDelegationAuthentification(TypeDelegationAuthentification ADelegation)
{
  switch (ADelegation) {
    case daAucune: return {};
    case daCAS: return "CAS";
    case daWsFed: return "Ws-Federation";
    case daEduConnect: return "EduConnect";
    case daSAML: return "SAML2";
    case daOidc: return "OpenID Connect";
  }
  return {};
}

uint32_t MasqueInterdiction(TypeParametreSecuriteClientServeur AConnectant, TypeParametreSecuriteClientServeur ACible)
{
  if (ACible <= ParametreSecurite_AdresseServeur) {
    switch (AConnectant) {
      case ParametreSecurite_AdresseServeurHttp: return 1;
      case ParametreSecurite_AdresseRelais: return 2;
      case ParametreSecurite_AdresseServiceWeb: return 4;
      case ParametreSecurite_AdresseClient: return 8;
      case ParametreSecurite_AdresseClientEchangeData: return 128;
      default: return 0;
    }
  }
  if (AConnectant != ParametreSecurite_AdresseClient)
    return 0;
  switch (ACible) {
    case ParametreSecurite_AdresseServeurHttp: return 16;
    case ParametreSecurite_AdresseRelais: return 32;
    case ParametreSecurite_AdresseServiceWeb: return 64;
    case ParametreSecurite_AdresseClientEchangeData: return 256;
    default: return 0;
  }
}

bool EstInterdit(uint32_t AMot, TypeParametreSecuriteClientServeur AConnectant, TypeParametreSecuriteClientServeur ACible)
{
  uint32_t LMasque = MasqueInterdiction(AConnectant, ACible);
  return LMasque != 0 && (AMot & LMasque) != 0;
}

void DefinirInterdiction(uint32_t& AMot, TypeParametreSecuriteClientServeur AConnectant, TypeParametreSecuriteClientServeur ACible,
                         bool AInterdiction)
{
  uint32_t LMasque = MasqueInterdiction(AConnectant, ACible);
  if (AInterdiction)
    AMot |= LMasque;
  else
    AMot &= ~LMasque;
}

std::string MessageErreurExportENT(TypeErreurExportENT AErreur, std::string_view ADetail)
{
  std::string LRes;
  switch (AErreur) {
    case EEE_ErreurInterneXml: LRes = TypesPartagesConsole_RS_ErreurInterneXml; break;
    case EEE_ClientNonRenseigne: LRes = TypesPartagesConsole_RS_ClientNonRenseigne; break;
    case EEE_RNENonRenseigne: LRes = TypesPartagesConsole_RS_RNENonRenseigne; break;
    case EEE_EchecCommunicationSweb: LRes = TypesPartagesConsole_RS_EchecCommunicationSweb; break;
    case EEE_ENTNonAutorise: LRes = TypesPartagesConsole_RS_ENTNonAutorise; break;
    case EEE_RestrictionDepartement: LRes = TypesPartagesConsole_RS_RestrictionDepartement; break;
    default: break;
  }
  if (!ADetail.empty()) {
    LRes += "\r\n";
    LRes += ADetail;
  }
  return LRes;
}

bool EstExtensionArchiveChiffree(std::string_view AExtension)
{
  static constexpr std::array<std::string_view, 6> CExtensions{".sauvs", ".archs", ".hbvns", ".hklts", ".hslvs", ".zips"};
  return EstUneDe(AExtension, CExtensions);
}

bool EstExtensionArchive(std::string_view AExtension)
{
  static constexpr std::array<std::string_view, 8> CExtensions{
    ".zip", ".HBVN", ".HPhotos", ".HCourriers", ".HDocJoints", ".HDocJointEtablissement", ".HSLV", ".hklt"};
  return EstUneDe(AExtension, CExtensions);
}

int FormeFichierSauvegarde(std::string_view ANomFichier)
{
  // The order matters: ".sauv.zip" must be seen before the bare ".zip".
  if (FinitParUne(ANomFichier, std::array<std::string_view, 2>{".arch", ".sauv"}))
    return 0;
  if (FinitParUne(ANomFichier, std::array<std::string_view, 2>{".arch.zip", ".sauv.zip"}))
    return 1;
  if (FinitParUne(ANomFichier, std::array<std::string_view, 2>{".archs", ".sauvs"}))
    return 2;
  if (FinitParUne(ANomFichier, std::array<std::string_view, 4>{".zip", ".HBVN", ".HSLV", ".hklt"}))
    return 1;
  if (FinitParUne(ANomFichier, std::array<std::string_view, 4>{".hbvns", ".hklts", ".hslvs", ".zips"}))
    return 2;
  return 0;
}

std::string FiltreArchivesChiffrees(bool AArchivesSeules)
{
  std::string LMotif = AArchivesSeules ? std::string("*.archs") : Format("*%s, *%s", {".archs", ".sauvs"});
  return Format(TypesPartagesConsole_RS_FiltreArchivesChiffrees_S, {LMotif});
}

std::string AjouterSuffixeDuplication(std::string_view ANomFichier)
{
  size_t LPoint = ANomFichier.rfind('.');
  if (LPoint == std::string_view::npos)
    return std::string(ANomFichier) + "_dupl";
  return std::string(ANomFichier.substr(0, LPoint)) + "_dupl" + std::string(ANomFichier.substr(LPoint));
}

std::string JoindreListe(const std::vector<std::string>& ATextes)
{
  std::string LRes;
  for (size_t i = 0; i < ATextes.size(); ++i) {
    if (i > 0)
      LRes += ';';
    LRes += ATextes[i];
  }
  return LRes;
}

std::vector<std::string> DecouperListeSansDoublons(std::string_view ATexte)
{
  std::vector<std::string> LRes;
  size_t LDebut = 0;
  while (LDebut <= ATexte.size()) {
    size_t LFin = ATexte.find(';', LDebut);
    if (LFin == std::string_view::npos)
      LFin = ATexte.size();
    std::string LItem(Trim(ATexte.substr(LDebut, LFin - LDebut)));
    if (!LItem.empty() && std::find(LRes.begin(), LRes.end(), LItem) == LRes.end())
      LRes.push_back(std::move(LItem));
    LDebut = LFin + 1;
  }
  return LRes;
}

bool ValiderNumeroTicket(std::string_view ATicket, std::string_view ANumeroClient, bool AObligatoire, std::string& AMessage)
{
  static const TRegEx CFormes[] = {TRegEx(R"(^[1-9][0-9]{0,18}[\-][A|C|G][1-9][0-9]{0,18}$)"), TRegEx(R"(^#\d+$)"), TRegEx(R"(^\d+$)")};
  static const TRegEx CNumeroClient(R"(^[0-9]{1,19}$)");
  std::string_view LTicket = Trim(ATicket);
  if (LTicket.empty() && !AObligatoire)
    return true;
  for (const TRegEx& LForme : CFormes)
    if (LForme.IsMatch(LTicket))
      return true;
  std::string LExemple = "16335";
  std::string_view LClient = Trim(ANumeroClient);
  size_t LZeros = LClient.find_first_not_of('0');
  std::string_view LSansZeros = LZeros == std::string_view::npos ? std::string_view{} : LClient.substr(LZeros);
  if (CNumeroClient.IsMatch(LSansZeros))
    LExemple = std::string(LSansZeros);
  AMessage = Format(TypesPartagesConsole_RS_FormatTicketIncorrect_S, {LExemple});
  return false;
}

void TGestionColonneApplicationHLV::Initialiser()
{
  FLignes = {{2, GAI_Client, "IconeClientKlt"},   {3, GAI_Client, "IconeClientBV"},   {2, GAI_Relais, "IconeRelaisKlt"},
             {3, GAI_Relais, "IconeRelaisBV"},    {2, GAI_ServeurHttp, "IconeBVNet"}, {3, GAI_ServeurHttp, "IconeBVNet"},
             {11, GAI_Client, "IconeClientBVJnv"}};
}

std::string TGestionColonneApplicationHLV::NomImage(int32_t AProduit, TypeGenreApplicationVarne AGenre)
{
  for (const TypeLigne& L : FLignes)
    if (L.Produit == AProduit && L.Genre == AGenre)
      return L.Image;
  return {};
}
