#include "CommunProduits/Parametres/XMLUtils.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{

const char CRLF[] = "\r\n";
const uint8_t MarqueUtf8[] = {0xEF, 0xBB, 0xBF};

bool EstBlanc(std::string_view ATexte)
{
  for (char LCar : ATexte)
    if (static_cast<unsigned char>(LCar) > ' ')
      return false;
  return true;
}

// The value of the attribute ANom of a declaration: position and length of the text between the
// quotes; false when it has none.
bool TrouverAttributDeclaration(const std::string& ADeclaration, const char* ANom, size_t& ADebut, size_t& ALongueur)
{
  size_t LLongueurNom = std::strlen(ANom);
  for (size_t LPos = ADeclaration.find(ANom); LPos != std::string::npos; LPos = ADeclaration.find(ANom, LPos + 1)) {
    if (LPos > 0 && static_cast<unsigned char>(ADeclaration[LPos - 1]) > ' ')
      continue;
    size_t I = LPos + LLongueurNom;
    while (I < ADeclaration.size() && static_cast<unsigned char>(ADeclaration[I]) <= ' ')
      ++I;
    if (I >= ADeclaration.size() || ADeclaration[I] != '=')
      continue;
    ++I;
    while (I < ADeclaration.size() && static_cast<unsigned char>(ADeclaration[I]) <= ' ')
      ++I;
    if (I >= ADeclaration.size() || (ADeclaration[I] != '"' && ADeclaration[I] != '\''))
      continue;
    char LGuillemet = ADeclaration[I];
    size_t LFin = ADeclaration.find(LGuillemet, I + 1);
    if (LFin == std::string::npos)
      continue;
    ADebut = I + 1;
    ALongueur = LFin - ADebut;
    return true;
  }
  return false;
}

std::string TexteNoeudElement(const xmlNode* ANoeud, const std::string& AXPath, const std::string& ADefaut)
{
  return TXMLUtils::ValeurTexte(ANoeud, AXPath, ADefaut);
}

bool LireBooleen(const std::string& ATexte, bool ADefaut)
{
  if (ATexte.empty())
    return ADefaut;
  return MinusculesInvariantes(ATexte) == "true" || ATexte == "1";
}

int32_t LireInt(const std::string& ATexte, int32_t ADefaut)
{
  int32_t LValeur;
  return TryStrToInt(ATexte, LValeur) ? LValeur : ADefaut;
}

uint32_t LireCardinal(const std::string& ATexte, uint32_t ADefaut)
{
  int64_t LValeur;
  if (!TryStrToInt64(ATexte, LValeur) || LValeur < 0 || LValeur > 4294967295LL)
    return ADefaut;
  return static_cast<uint32_t>(LValeur);
}

void NouvelleLigne(std::string& AResultat, size_t AProfondeur)
{
  if (AResultat.empty())
    return;
  AResultat += CRLF;
  AResultat.append(AProfondeur, '\t');
}

// An element whose content holds text is written as it stands: a line break there would become
// part of its value. Whitespace alone is a value only when it is the element's whole content.
bool ContientTexte(const xmlNode* AElement)
{
  const xmlNode* LPremier = AElement->children;
  if (LPremier && !LPremier->next && LPremier->type == XML_TEXT_NODE)
    return true;
  for (const xmlNode* LFils = LPremier; LFils; LFils = LFils->next) {
    if (LFils->type == XML_CDATA_SECTION_NODE || LFils->type == XML_ENTITY_REF_NODE)
      return true;
    if (LFils->type == XML_TEXT_NODE && LFils->content && !EstBlanc(reinterpret_cast<const char*>(LFils->content)))
      return true;
  }
  return false;
}

std::string NomQualifie(const xmlNode* AElement)
{
  std::string LNom;
  if (AElement->ns && AElement->ns->prefix) {
    LNom = reinterpret_cast<const char*>(AElement->ns->prefix);
    LNom += ':';
  }
  LNom += reinterpret_cast<const char*>(AElement->name);
  return LNom;
}

// libxml2 writes a namespace's URI back as it holds it, unescaped, so "u-->x" or "a&lt;b" would
// come out as text that no longer reads, or reads as another document. Its reader keeps an
// ampersand of the URI as "&#38;": that form is written as it stands, so that the URI reads back
// to the same bytes.
std::string DeclarationEspace(const xmlNs* AEspace)
{
  std::string LTexte = " xmlns";
  if (AEspace->prefix) {
    LTexte += ':';
    LTexte += reinterpret_cast<const char*>(AEspace->prefix);
  }
  LTexte += "=\"";
  std::string_view LUri = AEspace->href ? reinterpret_cast<const char*>(AEspace->href) : "";
  for (size_t I = 0; I < LUri.size(); ++I) {
    switch (LUri[I]) {
      case '<': LTexte += "&lt;"; break;
      case '>': LTexte += "&gt;"; break;
      case '"': LTexte += "&quot;"; break;
      case '\t': LTexte += "&#9;"; break;
      case '\n': LTexte += "&#10;"; break;
      case '\r': LTexte += "&#13;"; break;
      case '&':
        LTexte += "&#38;";
        if (LUri.compare(I, 5, "&#38;") == 0)
          I += 4;
        break;
      default: LTexte += LUri[I];
    }
  }
  LTexte += '"';
  return LTexte;
}

// The declaration exactly as libxml2 writes it for this document, without its content.
std::string DeclarationDe(const xmlDoc* ADocument)
{
  std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> LVide(xmlCopyDoc(const_cast<xmlDoc*>(ADocument), 0), xmlFreeDoc);
  if (!LVide)
    throw EErreurXml(Xml_RS_ErreurSerialisation.Texte());
  std::string LDeclaration = SerialiserXml(LVide.get());
  while (!LDeclaration.empty() && (LDeclaration.back() == '\n' || LDeclaration.back() == '\r'))
    LDeclaration.pop_back();
  return LDeclaration;
}

void EcrireNoeud(std::string& AResultat, const xmlNode* ANoeud, size_t AProfondeur, bool ADansTexte);

void EcrireElement(std::string& AResultat, const xmlNode* AElement, size_t AProfondeur, bool ADansTexte)
{
  if (!ADansTexte)
    NouvelleLigne(AResultat, AProfondeur);
  std::string LNom = NomQualifie(AElement);
  AResultat += '<';
  AResultat += LNom;
  for (const xmlNs* LEspace = AElement->nsDef; LEspace; LEspace = LEspace->next)
    AResultat += DeclarationEspace(LEspace);
  for (const xmlAttr* LAttribut = AElement->properties; LAttribut; LAttribut = LAttribut->next)
    AResultat += SerialiserNoeud(reinterpret_cast<const xmlNode*>(LAttribut));
  if (!AElement->children) {
    AResultat += "/>";
    return;
  }
  AResultat += '>';
  bool LTexte = ContientTexte(AElement);
  for (const xmlNode* LFils = AElement->children; LFils; LFils = LFils->next)
    EcrireNoeud(AResultat, LFils, AProfondeur + 1, LTexte);
  if (!LTexte)
    NouvelleLigne(AResultat, AProfondeur);
  AResultat += "</";
  AResultat += LNom;
  AResultat += '>';
}

// A text's content escaped as libxml2's writer escapes it in a UTF-8 document, without the
// writer's context and buffers that it would make for each text: a journal of a thousand
// events holds four thousand texts, and is written after each event.
void EcrireTexte(std::string& AResultat, const xmlNode* ATexte)
{
  if (!ATexte->content)
    return;
  // libxml2's mark of a text to write unescaped.
  if (ATexte->name && xmlStrEqual(ATexte->name, reinterpret_cast<const xmlChar*>("textnoenc"))) {
    AResultat += reinterpret_cast<const char*>(ATexte->content);
    return;
  }
  for (const char* c = reinterpret_cast<const char*>(ATexte->content); *c; ++c) {
    switch (*c) {
      case '<': AResultat += "&lt;"; break;
      case '>': AResultat += "&gt;"; break;
      case '&': AResultat += "&amp;"; break;
      case '\r': AResultat += "&#13;"; break;
      default: AResultat += *c;
    }
  }
}

void EcrireNoeud(std::string& AResultat, const xmlNode* ANoeud, size_t AProfondeur, bool ADansTexte)
{
  switch (ANoeud->type) {
    case XML_ELEMENT_NODE: EcrireElement(AResultat, ANoeud, AProfondeur, ADansTexte); return;
    case XML_TEXT_NODE:
      // Whitespace between tags is layout, replaced by the document's own.
      if (ADansTexte)
        EcrireTexte(AResultat, ANoeud);
      return;
    default:
      if (!ADansTexte)
        NouvelleLigne(AResultat, AProfondeur);
      AResultat += SerialiserNoeud(ANoeud);
      return;
  }
}

}  // namespace

TDocumentXml TXMLUtils::NouveauDocument() { return TDocumentXml::Nouveau(); }

TDocumentXml TXMLUtils::NouveauDocumentAvecRacine(const std::string& ARacine)
{
  // libxml2 keeps the declaration as the document's version and encoding, not as a node.
  TDocumentXml LDocument = TDocumentXml::Nouveau();
  LDocument.Get()->encoding = xmlStrdup(reinterpret_cast<const xmlChar*>("UTF-8"));
  PoserRacine(LDocument.Get(), ARacine);
  return LDocument;
}

std::string TXMLUtils::DocumentEnChaine(const xmlDoc* ADocument, bool AFormater)
{
  std::string LTexte = AFormater ? FormaterXML(ADocument) : SerialiserXml(ADocument);
  return ForcerDeclarationUtf8(std::move(LTexte));
}

TDocumentXml TXMLUtils::ChargerTexteRecu(const std::string& ATexte)
{
  if (ATexte.size() > TailleMaxTexteXmlRecu)
    return TDocumentXml::Nouveau();
  TOptionsLectureXml LOptions;
  LOptions.TailleMax = TailleMaxTexteXmlRecu;
  LOptions.NomDocument = "texte-recu.xml";
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(ATexte.data(), ATexte.size(), LOptions);
  if (!LLu)
    return TDocumentXml::Nouveau();
  return std::move(LLu.Valeur());
}

void TXMLUtils::SauverDocument(const xmlDoc* ADocument, const std::string& AFichier)
{
  std::string LTexte = DocumentEnChaine(ADocument, true);
  TFluxFichierAtomique LFlux(AFichier);
  LFlux.WriteBuffer(MarqueUtf8, sizeof(MarqueUtf8));
  LFlux.WriteBuffer(LTexte.data(), static_cast<int64_t>(LTexte.size()));
  LFlux.Synchroniser();
  LFlux.Valider();
}

void TXMLUtils::SauverDocument(const xmlDoc* ADocument, TStream& AStream, bool AFormater)
{
  std::string LTexte = DocumentEnChaine(ADocument, AFormater);
  AStream.WriteBuffer(LTexte.data(), static_cast<int64_t>(LTexte.size()));
}

std::string TXMLUtils::FormaterXML(const xmlDoc* ADocument)
{
  std::string LResultat = DeclarationDe(ADocument);
  // libxml2 writes an attribute's non-ASCII characters as references when the document names no
  // encoding: the text is UTF-8, as its declaration says, and reads back to the same bytes. Its
  // own writer names the encoding for the time of the writing in the same way.
  xmlDoc* LDocument = const_cast<xmlDoc*>(ADocument);
  const bool LSansEncodage = LDocument->encoding == nullptr;
  if (LSansEncodage)
    LDocument->encoding = reinterpret_cast<const xmlChar*>("UTF-8");
  struct TRetablir
  {
    xmlDoc* Document;
    bool Actif;
    ~TRetablir()
    {
      if (Actif)
        Document->encoding = nullptr;
    }
  } LRetablir{LDocument, LSansEncodage};
  for (const xmlNode* LNoeud = ADocument->children; LNoeud; LNoeud = LNoeud->next)
    EcrireNoeud(LResultat, LNoeud, 0, false);
  return LResultat;
}

std::string TXMLUtils::ForcerDeclarationUtf8(std::string ATexte)
{
  if (ATexte.compare(0, 2, "<?") != 0)
    return std::string(DeclarationXmlUtf8) + CRLF + ATexte;
  size_t LFin = ATexte.find("?>");
  if (LFin == std::string::npos)
    return ATexte;
  std::string LDeclaration = ATexte.substr(0, LFin);
  size_t LDebut, LLongueur;
  if (TrouverAttributDeclaration(LDeclaration, "encoding", LDebut, LLongueur)) {
    if (MinusculesInvariantes(LDeclaration.substr(LDebut, LLongueur)) != "utf-8")
      ATexte.replace(LDebut, LLongueur, "UTF-8");
    return ATexte;
  }
  const char* LEncodage = " encoding=\"UTF-8\"";
  if (TrouverAttributDeclaration(LDeclaration, "version", LDebut, LLongueur))
    ATexte.insert(LDebut + LLongueur + 1, LEncodage);
  else
    ATexte.insert(LFin, LEncodage);
  return ATexte;
}

// ---------------------------------------------------------------------------------------------

std::string TXMLUtils::ValeurAttribut(const xmlNode* ANoeud, const std::string& AAttributName)
{
  return ::ValeurAttribut(ANoeud, AAttributName.c_str());
}

std::string TXMLUtils::ValeurTexte(const xmlNode* ANoeud, const std::string& AXPath, const std::string& ADefaut)
{
  const xmlNode* LNoeud = AXPath.empty() ? ANoeud : SelectionnerNoeud(ANoeud, AXPath);
  if (!LNoeud)
    return ADefaut;
  if (LNoeud->type != XML_ELEMENT_NODE)
    return ValeurNoeud(LNoeud);
  const xmlNode* LTexte = PremierTexteFils(LNoeud);
  return LTexte ? ValeurNoeud(LTexte) : ADefaut;
}

bool TXMLUtils::ValeurBool(const xmlNode* ANoeud, const std::string& AXPath, bool ADefaut)
{
  return LireBooleen(TexteNoeudElement(ANoeud, AXPath, ""), ADefaut);
}

bool TXMLUtils::ValeurAttributBool(const xmlNode* ANoeud, const std::string& AAttributName, bool ADefaut)
{
  return LireBooleen(ValeurAttribut(ANoeud, AAttributName), ADefaut);
}

int32_t TXMLUtils::ValeurInt(const xmlNode* ANoeud, const std::string& AXPath, int32_t ADefaut)
{
  return LireInt(TexteNoeudElement(ANoeud, AXPath, ""), ADefaut);
}

int32_t TXMLUtils::ValeurTexteInt(const xmlNode* ANoeud, int32_t ADefaut) { return LireInt(TexteNoeudElement(ANoeud, "", ""), ADefaut); }

int32_t TXMLUtils::ValeurAttributInt(const xmlNode* ANoeud, const std::string& AAttributName, int32_t ADefaut)
{
  return LireInt(ValeurAttribut(ANoeud, AAttributName), ADefaut);
}

uint32_t TXMLUtils::ValeurCardinal(const xmlNode* ANoeud, const std::string& AXPath, uint32_t ADefaut)
{
  return LireCardinal(TexteNoeudElement(ANoeud, AXPath, ""), ADefaut);
}

uint32_t TXMLUtils::ValeurTexteCardinal(const xmlNode* ANoeud, uint32_t ADefaut)
{
  return LireCardinal(TexteNoeudElement(ANoeud, "", ""), ADefaut);
}

int64_t TXMLUtils::ValeurInt64(const xmlNode* ANoeud, const std::string& AXPath, int64_t ADefaut)
{
  int64_t LValeur;
  return TryStrToInt64(TexteNoeudElement(ANoeud, AXPath, ""), LValeur) ? LValeur : ADefaut;
}

bool TXMLUtils::BooleenDepuisXsd(const std::string& ATexte)
{
  if (ATexte == "true" || ATexte == "1")
    return true;
  if (ATexte == "false" || ATexte == "0")
    return false;
  throw EConvertError(XMLUtils_RS_ValeurIncorrecteBooleenXml_S, {ATexte});
}

// ---------------------------------------------------------------------------------------------

void TXMLUtils::AffecterAttribut(xmlNode* ANoeud, const std::string& AAttributName, const std::string& AValeur)
{
  if (!EstElement(ANoeud))
    return;
  if (AValeur.empty())
    (void)RetirerAttribut(ANoeud, AAttributName);
  else
    PoserAttribut(ANoeud, AAttributName, AValeur);
}

void TXMLUtils::AffecterAttributNS(xmlNode* ANoeud, const std::string& ANamespace, const std::string& AAttributName,
                                   const std::string& AValeur)
{
  // On an element the attribute goes by its qualified name, as the namespace in scope gives it.
  (void)ANamespace;
  AffecterAttribut(ANoeud, AAttributName, AValeur);
}

void TXMLUtils::AffecterTexte(xmlNode* ANoeud, const std::string& AValeur)
{
  xmlNode* LTexte = PremierTexteFils(ANoeud);
  if (LTexte) {
    if (AValeur.empty())
      ::SupprimerNoeud(LTexte);
    else
      RemplacerTexte(LTexte, AValeur);
  } else if (!AValeur.empty()) {
    AjouterTexte(ANoeud, AValeur);
  }
}

std::string TXMLUtils::DateTimeEnXsd(TDateTime AValeur, bool AHeureLocale)
{
  int64_t LMs = DateTimeEnUtcMs(AValeur, true);
  TSystemTime LHeure = UtcMsEnSystemTime(LMs);
  char LTexte[64];
  std::snprintf(LTexte, sizeof(LTexte), "%04u-%02u-%02uT%02u:%02u:%02u.%03u", LHeure.wYear, LHeure.wMonth, LHeure.wDay, LHeure.wHour,
                LHeure.wMinute, LHeure.wSecond, LHeure.wMilliseconds);
  std::string LResultat = LTexte;
  int64_t LDecalageMinutes = AHeureLocale ? (LMs - DateTimeEnUtcMs(AValeur, false)) / 60000 : 0;
  if (LDecalageMinutes == 0)
    return LResultat + "Z";
  char LSigne = LDecalageMinutes < 0 ? '-' : '+';
  int64_t LAbsolu = LDecalageMinutes < 0 ? -LDecalageMinutes : LDecalageMinutes;
  std::snprintf(LTexte, sizeof(LTexte), "%c%02d:%02d", LSigne, static_cast<int>(LAbsolu / 60), static_cast<int>(LAbsolu % 60));
  return LResultat + LTexte;
}

TDateTime TXMLUtils::XsdEnDateTime(std::string_view ATexte)
{
  auto Refuser = [&]() { throw EConvertError(TempsUtc_RS_DateHeureIncorrecte_S, {NettoyerUtf8(ATexte)}); };
  size_t i = 0;
  auto Chiffres = [&](size_t ANombre) {
    int32_t LValeur = 0;
    for (size_t n = 0; n < ANombre; ++n, ++i) {
      if (i >= ATexte.size() || ATexte[i] < '0' || ATexte[i] > '9')
        Refuser();
      LValeur = LValeur * 10 + (ATexte[i] - '0');
    }
    return LValeur;
  };
  auto Separateur = [&](char ACaractere) {
    if (i >= ATexte.size() || ATexte[i] != ACaractere)
      Refuser();
    ++i;
  };
  TSystemTime LHeure;
  const int32_t LAnnee = Chiffres(4);
  Separateur('-');
  const int32_t LMois = Chiffres(2);
  Separateur('-');
  const int32_t LJour = Chiffres(2);
  Separateur('T');
  const int32_t LHeures = Chiffres(2);
  Separateur(':');
  const int32_t LMinutes = Chiffres(2);
  Separateur(':');
  const int32_t LSecondes = Chiffres(2);
  int32_t LMillisecondes = 0;
  if (i < ATexte.size() && ATexte[i] == '.') {
    ++i;
    // Beyond the millisecond the digits are read and dropped.
    const size_t LDebut = i;
    for (int32_t LPoids = 100; i < ATexte.size() && ATexte[i] >= '0' && ATexte[i] <= '9'; ++i, LPoids /= 10)
      LMillisecondes += (ATexte[i] - '0') * LPoids;
    if (i == LDebut)
      Refuser();
  }
  int32_t LDecalageMinutes = 0;
  if (i < ATexte.size() && ATexte[i] == 'Z')
    ++i;
  else if (i < ATexte.size() && (ATexte[i] == '+' || ATexte[i] == '-')) {
    const int32_t LSigne = ATexte[i++] == '-' ? -1 : 1;
    const int32_t LHeuresDecalage = Chiffres(2);
    Separateur(':');
    const int32_t LMinutesDecalage = Chiffres(2);
    if (LHeuresDecalage > 14 || LMinutesDecalage > 59 || (LHeuresDecalage == 14 && LMinutesDecalage != 0))
      Refuser();
    LDecalageMinutes = LSigne * (LHeuresDecalage * 60 + LMinutesDecalage);
  } else
    Refuser();
  if (i != ATexte.size() || LAnnee < 1601 || LMois < 1 || LMois > 12 || LJour < 1 || LJour > 31 || LHeures > 23 || LMinutes > 59 ||
      LSecondes > 59)
    Refuser();
  LHeure.wYear = static_cast<uint16_t>(LAnnee);
  LHeure.wMonth = static_cast<uint16_t>(LMois);
  LHeure.wDay = static_cast<uint16_t>(LJour);
  LHeure.wHour = static_cast<uint16_t>(LHeures);
  LHeure.wMinute = static_cast<uint16_t>(LMinutes);
  LHeure.wSecond = static_cast<uint16_t>(LSecondes);
  LHeure.wMilliseconds = static_cast<uint16_t>(LMillisecondes);
  int64_t LUtcMs = 0;
  try {
    LUtcMs = SystemTimeEnUtcMs(LHeure) - static_cast<int64_t>(LDecalageMinutes) * 60000;
  } catch (const Exception&) {
    // A day past the end of its month.
    Refuser();
  }
  // An instant that its offset puts outside the years 1601 to 9999 could not be written again.
  static const int64_t LFin = SystemTimeEnUtcMs(TSystemTime{9999, 12, 0, 31, 23, 59, 59, 999});
  if (LUtcMs < 0 || LUtcMs > LFin)
    Refuser();
  return UtcMsEnDateTime(LUtcMs, false);
}

void TXMLUtils::AffecterDateTime(xmlNode* ANoeud, TDateTime AValeur, bool AHeureLocale)
{
  AffecterTexte(ANoeud, DateTimeEnXsd(AValeur, AHeureLocale));
}

xmlNode* TXMLUtils::AjouterNoeudFils(xmlNode* ANoeudPere, xmlNode* ANoeudFils) { return AjouterFils(ANoeudPere, ANoeudFils); }

xmlNode* TXMLUtils::AjouterNoeudFils(xmlNode* ANoeudPere, TNoeudXmlDetache ANoeudFils)
{
  return AjouterFils(ANoeudPere, std::move(ANoeudFils));
}

xmlNode* TXMLUtils::AjouterNoeudFils(xmlNode* ANoeudPere, const std::string& ANomFils) { return AjouterElement(ANoeudPere, ANomFils); }

xmlNode* TXMLUtils::AjouterNoeudFilsNS(xmlNode* ANoeudPere, const std::string& ANamespace, const std::string& ANomFils)
{
  return ANamespace.empty() ? AjouterElement(ANoeudPere, ANomFils) : AjouterElementNS(ANoeudPere, ANamespace, ANomFils);
}

xmlNode* TXMLUtils::AjouterNoeudTexte(xmlNode* ANoeudPere, const std::string& ANomFils, const std::string& AValeur)
{
  return AjouterElement(ANoeudPere, ANomFils, AValeur);
}

xmlNode* TXMLUtils::AjouterNoeudInt(xmlNode* ANoeudPere, const std::string& ANomFils, int32_t AValeur)
{
  return AjouterElement(ANoeudPere, ANomFils, std::to_string(AValeur));
}

xmlNode* TXMLUtils::AjouterNoeudCard(xmlNode* ANoeudPere, const std::string& ANomFils, uint32_t AValeur)
{
  return AjouterElement(ANoeudPere, ANomFils, std::to_string(AValeur));
}

xmlNode* TXMLUtils::AjouterNoeudInt64(xmlNode* ANoeudPere, const std::string& ANomFils, int64_t AValeur)
{
  return AjouterElement(ANoeudPere, ANomFils, std::to_string(AValeur));
}

xmlNode* TXMLUtils::AjouterNoeudBool(xmlNode* ANoeudPere, const std::string& ANomFils, bool AValeur)
{
  return AjouterElement(ANoeudPere, ANomFils, AValeur ? "true" : "false");
}

xmlNode* TXMLUtils::AjouterNoeudDatetime(xmlNode* ANoeudPere, const std::string& ANomFils, TDateTime ADate, bool AHeureLocale)
{
  xmlNode* LNoeud = AjouterElement(ANoeudPere, ANomFils);
  if (ADate != 0)
    AffecterDateTime(LNoeud, ADate, AHeureLocale);
  return LNoeud;
}

void TXMLUtils::SupprimerNoeud(xmlNode* ANoeud) { ::SupprimerNoeud(ANoeud); }

xmlNode* TXMLUtils::SelectionnerNoeud(const xmlNode* ANoeud, const std::string& AXPath) { return SelectionnerPremierXPath(ANoeud, AXPath); }

std::vector<xmlNode*> TXMLUtils::SelectionnerNoeuds(const xmlNode* ANoeud, const std::string& AXPath)
{
  return SelectionnerXPath(ANoeud, AXPath);
}

bool TXMLUtils::NoeudExiste(const xmlNode* ANoeud, const std::string& AXPath)
{
  return SelectionnerPremierXPath(ANoeud, AXPath) != nullptr;
}
