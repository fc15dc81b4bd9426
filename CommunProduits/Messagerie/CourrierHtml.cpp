#include "CommunProduits/Messagerie/CourrierHtml.h"

#include <map>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/Encodage.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "CommunProduits/Fondation/OutilsAdresseMail.h"
#include "CommunProduits/Fondation/Type_NomEtAdresseEMail.h"
#include "CommunProduits/Messagerie/EncodageEnteteMime.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
constexpr const char* TypeMediaCourrier = "multipart/mixed; boundary=\"%s\"";
constexpr const char* TypeMediaCorps = "multipart/related; type=\"%0:s\"; boundary=\"%1:s\"";
constexpr const char* TypeMediaHtml = "text/html; charset=\"us-ascii\"";

// A value written after a header name keeps to its line.
std::string SansSautsDeLigne(std::string_view ATexte)
{
  std::string LRes(ATexte);
  SupprimerCaracteres(LRes, "\r\n");
  return LRes;
}

std::string EnTexteEntete(const TypeNomEtAdresseEMail& ANomEtAdresse)
{
  TypeNomEtAdresseEMail::VerifierAdresse(ANomEtAdresse.Adresse);
  TypeNomEtAdresseEMail LSur{SansSautsDeLigne(ANomEtAdresse.Nom), ANomEtAdresse.Adresse};
  return TEncodageEnteteMime::EncoderEntete(static_cast<std::string>(LSur), true);
}

// One recipient: "TO: a"; several: "TO: a," then "\tb," ... "\tz".
void AjouterListeDestinataires(std::vector<std::string>& AEntetes, std::string_view ANomEntete, const TypeNomsEtAdressesEMail& AListe)
{
  for (size_t I = 0; I < AListe.size(); ++I) {
    std::string LLigne = I == 0 ? std::string(ANomEntete) + ": " : std::string("\t");
    LLigne += EnTexteEntete(AListe[I]);
    if (I + 1 < AListe.size())
      LLigne += ",";
    AEntetes.push_back(std::move(LLigne));
  }
}

bool RetenirAdresse(std::string_view AAdresse, std::vector<std::string>& AAdresses)
{
  // A typed list is refused as a whole rather than raising later, when the recipient is made
  // from an address the mail record would not take (a control character, say).
  if (!TOutilsAdresseMail::EstCorrectementFormee(AAdresse) || !TypeNomEtAdresseEMail::EstAdresseAdmissible(AAdresse))
    return false;
  AAdresses.emplace_back(AAdresse);
  return true;
}
}  // namespace

TCourrierHtml::TCourrierHtml(std::string_view ASeparateur) : TObjetMime(Format(TypeMediaCourrier, {std::string(ASeparateur)}), "")
{
  SetSeparateur(std::string(ASeparateur));
  SetReduireSiUneSeuleSection(true);
  std::string LSeparateurCorps = std::string(ASeparateur) + "_Corps";
  TObjetMime* LCorps = AjouterSection(Format(TypeMediaCorps, {"text/html", LSeparateurCorps}), "");
  LCorps->SetSeparateur(LSeparateurCorps);
  LCorps->SetReduireSiUneSeuleSection(true);
  LCorps->AjouterSection(TypeMediaHtml, "7bit");
}

void TCourrierHtml::SetContenuHtml(std::string_view AHtml)
{
  GetSectionHtml()->SetContenu(EncoderCaracteresNonRepresentables(AHtml, TEncoding::ASCII(), TEntitesHtmlParDefaut::GetEntitesHtml()));
}

std::string TCourrierHtml::GetContenuHtml() const
{
  return DecoderEntites(GetSectionHtml()->GetContenu(), TEntitesHtmlParDefaut::GetEntitesHtml(), false);
}

void TCourrierHtml::AjouterDestinataireDeGenre(const TypeNomEtAdresseEMail& ANomEtAdresse, TypeGenreDestinataireEMail AGenre)
{
  TypeNomEtAdresseEMail::VerifierAdresse(ANomEtAdresse.Adresse);
  FDestinataires[AGenre].push_back(ANomEtAdresse);
}

void TCourrierHtml::AjouterDestinatairesDeGenre(const TypeNomsEtAdressesEMail& ANomsEtAdresses, TypeGenreDestinataireEMail AGenre)
{
  TypeNomEtAdresseEMail::VerifierAdresses(ANomsEtAdresses);
  FDestinataires[AGenre].insert(FDestinataires[AGenre].end(), ANomsEtAdresses.begin(), ANomsEtAdresses.end());
}

TObjetMime* TCourrierHtml::AjouterPieceJointe(const std::vector<uint8_t>& APieceJointe, std::string_view ANomPieceJointe)
{
  std::string LTypeMedia = TypeMediaDeExtension(ExtraireExtension(ANomPieceJointe));
  std::string LNom = NettoyerNomFichierSansEspaces(ANomPieceJointe);
  TObjetMime* LSection = AjouterSection(LTypeMedia + "; " + Format("name=\"%s\"", {LNom}), "base64");
  LSection->AjouterEntete(Format("Content-Description: %s", {LNom}));
  LSection->AjouterEntete(Format("Content-Disposition: attachment; filename=\"%s\"", {LNom}));
  if (!APieceJointe.empty())
    LSection->SetContenu(EncoderEnBase64(APieceJointe));
  FAvecAttachement = true;
  return LSection;
}

std::string TCourrierHtml::EntetesEtContenu(const TypeInfoExpediteurSmtp& AInfoExpediteur) const
{
  std::vector<std::string> LEntetes;
  LEntetes.push_back("From: " + EnTexteEntete(AInfoExpediteur.NomEtAdresse));
  if (!AInfoExpediteur.AdresseReponse.empty()) {
    TypeNomEtAdresseEMail::VerifierAdresse(AInfoExpediteur.AdresseReponse);
    LEntetes.push_back("Reply-To: " + AInfoExpediteur.AdresseReponse);
  }
  if (!FDeLaPartDe.empty())
    LEntetes.push_back("Sender: " + SansSautsDeLigne(FDeLaPartDe));
  AjouterListeDestinataires(LEntetes, "TO", FDestinataires[gdeDirect]);
  AjouterListeDestinataires(LEntetes, "CC", FDestinataires[gdeEnCopie]);
  LEntetes.push_back("Subject: " + SansSautsDeLigne(FObjet));
  LEntetes.push_back("Date: " + SansSautsDeLigne(FDateRfc822));
  LEntetes.push_back("X-Mailer: " + SansSautsDeLigne(FNomMailer));
  LEntetes.push_back("Message-ID: <" + SansSautsDeLigne(FIdentifiant) + ">");
  for (const std::string& LEntete : FEntetesSup)
    LEntetes.push_back(SansSautsDeLigne(LEntete));
  return EnChaine(LEntetes, true);
}

TypeNomsEtAdressesEMail TCourrierHtml::ConstruireNomsEtAdressesEMail(std::string_view APrenom, std::string_view ANom,
                                                                     std::string_view AEmail)
{
  TypeNomsEtAdressesEMail LRes;
  if (!TryConstruireNomsEtAdressesEMail(APrenom, ANom, AEmail, LRes))
    throw Exception(Type_NomEtAdresseEMail_RS_AdresseMalFormee_S, {std::string(AEmail)});
  return LRes;
}

bool TCourrierHtml::TryConstruireNomsEtAdressesEMail(std::string_view APrenom, std::string_view ANom, std::string_view AEmail,
                                                     TypeNomsEtAdressesEMail& ANomsEtAdresses)
{
  ANomsEtAdresses.clear();
  std::string_view LPrenom = Trim(APrenom), LNomFamille = Trim(ANom);
  std::string LNom = LPrenom.empty() ? std::string(LNomFamille)
    : LNomFamille.empty()            ? std::string(LPrenom)
                                     : std::string(LPrenom) + " " + std::string(LNomFamille);

  std::vector<std::string> LAdresses;
  bool LEntreGuillemets = false;
  bool LEntreChevrons = false;
  std::string LTampon;
  for (char c : AEmail) {
    if (c == '"') {
      if (LEntreChevrons)
        return false;
      LEntreGuillemets = !LEntreGuillemets;
    } else if (LEntreGuillemets) {
      // a quoted display name is dropped
    } else if (c == ',' || c == '/' || c == ';') {
      if (LEntreChevrons)
        return false;
      std::string_view LAdresse = Trim(LTampon);
      if (!LAdresse.empty() && !RetenirAdresse(LAdresse, LAdresses))
        return false;
      LTampon.clear();
    } else if (c == '<') {
      if (LEntreChevrons)
        return false;
      LEntreChevrons = true;
    } else if (c == '>') {
      if (!LEntreChevrons || !RetenirAdresse(LTampon, LAdresses))
        return false;
      LTampon.clear();
      LEntreChevrons = false;
    } else
      LTampon += c;
  }
  if (LEntreGuillemets || LEntreChevrons)
    return false;
  std::string_view LAdresse = Trim(LTampon);
  if (!LAdresse.empty() && !RetenirAdresse(LAdresse, LAdresses))
    return false;
  for (const std::string& LRetenue : LAdresses)
    ANomsEtAdresses.push_back(TypeNomEtAdresseEMail::Create(SansSautsDeLigne(LNom), LRetenue));
  return true;
}

std::string TCourrierHtml::GetDateRfc822()
{
  std::time_t LMaintenant = std::time(nullptr);
  std::tm LHeure{};
  if (!localtime_r(&LMaintenant, &LHeure)) {
    gmtime_r(&LMaintenant, &LHeure);
    LHeure.tm_gmtoff = 0;
  }
  return DateRfc822(LHeure);
}

std::string TCourrierHtml::DateRfc822(const std::tm& AHeure)
{
  static constexpr const char* Jours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* Mois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::string LRes = Format("%0:s, %1:.2d %2:s %3:.4d %4:.2d:%5:.2d:%6:.2d",
                            {Jours[AHeure.tm_wday % 7], AHeure.tm_mday, Mois[AHeure.tm_mon % 12], AHeure.tm_year + 1900, AHeure.tm_hour,
                             AHeure.tm_min, AHeure.tm_sec});
  // local time = UTC - bias
  long LBias = -AHeure.tm_gmtoff / 60;
  long LEcart = LBias <= 0 ? -LBias : LBias;
  LRes += LBias <= 0 ? " +" : " -";
  LRes += Format("%0:.2d%1:.2d", {static_cast<int32_t>(LEcart / 60), static_cast<int32_t>(LEcart % 60)});
  return LRes;
}

std::string TCourrierHtml::ExtraireExtension(std::string_view ANomCompletFichier)
{
  size_t LPoint = ANomCompletFichier.find('.');
  return LPoint == std::string_view::npos ? std::string() : std::string(ANomCompletFichier.substr(LPoint + 1));
}

std::string TCourrierHtml::TypeMediaDeExtension(std::string_view AExtension)
{
  static const std::map<std::string, std::string, std::less<>> Types = {
    {"txt", "text/plain"},
    {"htm", "text/html"},
    {"html", "text/html"},
    {"css", "text/css"},
    {"png", "image/png"},
    {"gif", "image/gif"},
    {"jpg", "image/jpeg"},
    {"jpeg", "image/jpeg"},
    {"bmp", "image/bmp"},
    {"tif", "image/tiff"},
    {"bz2", "application/x-bzip"},
    {"gz", "application/x-gzip"},
    {"tar", "application/x-tar"},
    {"zip", "application/zip"},
    {"aif", "audio/aiff"},
    {"aiff", "audio/aiff"},
    {"mid", "audio/mid"},
    {"midi", "audio/mid"},
    {"mp3", "audio/mpeg"},
    {"ogg", "audio/ogg"},
    {"wav", "audio/wav"},
    {"wma", "audio/x-ms-wma"},
    {"asf", "video/x-ms-asf"},
    {"asx", "video/x-ms-asf"},
    {"avi", "video/avi"},
    {"mpg", "video/mpeg"},
    {"mpeg", "video/mpeg"},
    {"wmv", "video/x-ms-wmv"},
    {"wmx", "video/x-ms-wmx"},
    {"xml", "application/xml"},
    {"xsl", "application/xslt+xml"},
    {"doc", "application/msword"},
    {"rtf", "application/msword"},
    {"xls", "application/excel"},
    {"pps", "application/vnd.ms-powerpoint"},
    {"ppt", "application/vnd.ms-powerpoint"},
    {"pdf", "application/pdf"},
    {"ai", "application/postscript"},
    {"eps", "application/postscript"},
    {"psd", "image/psd"},
    {"swf", "application/x-shockwave-flash"},
    {"ra", "audio/vnd.rn-realaudio"},
    {"ram", "audio/x-pn-realaudio"},
    {"rm", "application/vnd.rn-realmedia"},
    {"rv", "video/vnd.rn-realvideo"},
    {"exe", "application/x-msdownload"},
  };
  auto LType = Types.find(AExtension);
  return LType == Types.end() ? "application/octet-stream" : LType->second;
}
