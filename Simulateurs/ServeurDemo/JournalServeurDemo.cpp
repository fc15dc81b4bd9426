#include "Simulateurs/ServeurDemo/JournalServeurDemo.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Xml/Xml.h"
#include "Simulateurs/ServeurDemo/EtatServeurDemo.h"

namespace
{
bool LireEntier(std::string_view ATexte, int32_t& AValeur)
{
  auto [LFin, LErreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), AValeur);
  return LErreur == std::errc() && LFin == ATexte.data() + ATexte.size() && !ATexte.empty();
}

// The number of a previous file's name: what follows the first "_" of the name without its
// extension; the names that give none are passed over.
int32_t IndiceMaxDesPrecedents(const std::vector<std::string>& APrecedents)
{
  int32_t LMax = 0;
  for (const std::string& LNom : APrecedents) {
    std::string_view LSans(LNom);
    LSans = LSans.substr(0, LSans.rfind('.'));
    size_t LTiret = LSans.find('_');
    int32_t LValeur = 0;
    if (LTiret != std::string_view::npos && LireEntier(LSans.substr(LTiret + 1), LValeur))
      LMax = std::max(LMax, LValeur);
  }
  return LMax;
}

// A previous file is named inside the journal's folder: the list of a file that a user edits
// must not reach elsewhere.
bool NomPrecedentAdmis(const std::string& ANom)
{
  return !ANom.empty() && ANom != "." && ANom != ".." && ANom.find('/') == std::string::npos && ANom.find('\0') == std::string::npos;
}

// What an XML 1.0 text can carry, read back as it was written: control characters other than
// the tabulation and the line feed become spaces, bytes that are no UTF-8 the replacement
// character.
std::string TexteJournal(std::string_view ATexte)
{
  std::string LTexte = NettoyerUtf8(ATexte);
  std::string LResultat;
  size_t i = 0;
  while (i < LTexte.size()) {
    char32_t c = LireCaractereUtf8(LTexte, i);
    if ((c < 0x20 && c != '\t' && c != '\n') || c == 0xFFFE || c == 0xFFFF)
      c = ' ';
    AjouterCaractereUtf8(LResultat, c);
  }
  return LResultat;
}

void AjouterEvenement(xmlNode* AEvenements, const TEvenementJournalDemo& E)
{
  xmlNode* LNoeud = AjouterElement(AEvenements, "EVENT");
  for (const std::string& C : E.Categories)
    AjouterElement(LNoeud, "CATEGORIE", C);
  AjouterElement(LNoeud, "STATUT", std::to_string(E.Statut));
  AjouterElement(LNoeud, "MESSAGE", E.Message);
  AjouterElement(LNoeud, "DATE", E.Date);
}

TEvenementJournalDemo LireEvenement(const xmlNode* ANoeud)
{
  TEvenementJournalDemo E;
  for (xmlNode* C : ElementsFils(ANoeud, "CATEGORIE"))
    E.Categories.push_back(ContenuTexte(C));
  xmlNode* LStatut = PremierElementFils(ANoeud, "STATUT");
  xmlNode* LMessage = PremierElementFils(ANoeud, "MESSAGE");
  xmlNode* LDate = PremierElementFils(ANoeud, "DATE");
  if (!LStatut || !LMessage || !LDate)
    throw Exception("un événement sans STATUT, MESSAGE ou DATE");
  if (!LireEntier(ContenuTexte(LStatut), E.Statut))
    throw Exception("un statut qui n'est pas un nombre");
  E.Message = ContenuTexte(LMessage);
  E.Date = ContenuTexte(LDate);
  return E;
}

// The categories of a query lose "/", "." and quotes, as the product's journals clean them.
std::string CategorieNettoyee(std::string ACategorie)
{
  std::erase_if(ACategorie, [](char c) { return c == '/' || c == '.' || c == '"'; });
  return ACategorie;
}
}  // namespace

TResultatLecture<TFichierJournalDemo> LireFichierJournal(const std::vector<uint8_t>& AOctets, const std::string& ANom)
{
  using TResultat = TResultatLecture<TFichierJournalDemo>;
  TOptionsLectureXml LOptions;
  // Texts are read as they were written, spaces included; the blanks between elements are
  // passed over below.
  LOptions.GarderBlancs = true;
  LOptions.TailleMax = TailleLectureMaxJournal;
  LOptions.NomDocument = ANom;
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(AOctets.data(), AOctets.size(), LOptions);
  if (!LLu)
    return TResultat::Echec(Exception(JournalServeurDemo_RS_FichierIllisible_SS, {ANom, LLu.Message()}));
  try {
    xmlNode* LRacine = LLu.Valeur().Racine();
    xmlNode* LEvenements = EstElement(LRacine, "ROOT") ? PremierElementFils(LRacine, "EVENTS") : nullptr;
    if (!LEvenements)
      throw Exception("élément ROOT avec EVENTS attendu");
    TFichierJournalDemo LFichier;
    xmlNode* LPrecedents = PremierElementFils(LRacine, "JOURNAUXPRECEDENTS");
    LFichier.Courant = LPrecedents != nullptr;
    if (LPrecedents) {
      for (xmlNode* J : ElementsFils(LPrecedents, "JOURNAL")) {
        std::string LNom = ContenuTexte(J);
        if (!NomPrecedentAdmis(LNom))
          throw Exception(Format("nom de journal précédent refusé « %s »", {LNom}));
        LFichier.Precedents.push_back(std::move(LNom));
      }
      if (!AttributExiste(LPrecedents, "INDICEMAX") || !LireEntier(ValeurAttribut(LPrecedents, "INDICEMAX"), LFichier.IndiceMax))
        LFichier.IndiceMax = IndiceMaxDesPrecedents(LFichier.Precedents);
    }
    for (xmlNode* E : ElementsFils(LEvenements, "EVENT"))
      LFichier.Evenements.push_back(LireEvenement(E));
    return LFichier;
  } catch (const Exception& E) {
    return TResultat::Echec(Exception(JournalServeurDemo_RS_FichierIllisible_SS, {ANom, E.Message}));
  }
}

std::string FichierJournalEnTexte(const TFichierJournalDemo& AFichier)
{
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("ROOT");
  if (AFichier.Courant) {
    xmlNode* LPrecedents = AjouterElement(LDocument.Racine(), "JOURNAUXPRECEDENTS");
    TXMLUtils::AffecterAttribut(LPrecedents, "INDICEMAX", std::to_string(AFichier.IndiceMax));
    for (const std::string& LNom : AFichier.Precedents)
      AjouterElement(LPrecedents, "JOURNAL", LNom);
  }
  xmlNode* LEvenements = AjouterElement(LDocument.Racine(), "EVENTS");
  for (const TEvenementJournalDemo& E : AFichier.Evenements)
    AjouterEvenement(LEvenements, E);
  return SerialiserXml(LDocument.Get(), {.Indenter = true, .Indentation = "  "});
}

std::string PageJournal(const TFichierJournalDemo& AFichier, const std::vector<std::string>& ACategories, bool APrecedent, bool ASuivant)
{
  std::vector<std::string> LVoulues;
  for (const std::string& C : ACategories)
    LVoulues.push_back(CategorieNettoyee(C));
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("ROOT");
  AjouterElement(LDocument.Racine(), "JOURNALPRECEDENT", APrecedent ? "true" : "false");
  AjouterElement(LDocument.Racine(), "JOURNALSUIVANT", ASuivant ? "true" : "false");
  xmlNode* LEvenements = AjouterElement(LDocument.Racine(), "EVENTS");
  for (const TEvenementJournalDemo& E : AFichier.Evenements)
    if (LVoulues.empty() || std::any_of(E.Categories.begin(), E.Categories.end(), [&](const std::string& C) {
          return std::find(LVoulues.begin(), LVoulues.end(), C) != LVoulues.end();
        }))
      AjouterEvenement(LEvenements, E);
  return SerialiserNoeud(LDocument.Racine(), {.AvecDeclaration = false});
}

TJournalServeurDemo::TJournalServeurDemo(std::string ADossier) : FDossier(std::move(ADossier))
{
  Horodatage = [] { return TXMLUtils::DateTimeEnXsd(UtcMsEnDateTime(MaintenantUtcMs(), false), true); };
  std::string LChemin = CheminCourant();
  if (!std::filesystem::exists(LChemin))
    return;
  std::vector<uint8_t> LOctets = LireFichier(LChemin);
  FCourant = LireFichierJournal(LOctets, "Journal/" + std::string(NomFichierJournal)).Valeur();
  // A current file without the list of the previous ones gets one at its next writing.
  FCourant.Courant = true;
  FTailleSurDisque = static_cast<int64_t>(LOctets.size());
}

std::string TJournalServeurDemo::CheminCourant() const { return (std::filesystem::path(FDossier) / NomFichierJournal).string(); }

void TJournalServeurDemo::Ajouter(const std::vector<std::string>& ACategories, int32_t AStatut, const std::string& AMessage)
{
  TEvenementJournalDemo LEvenement;
  for (const std::string& C : ACategories)
    LEvenement.Categories.push_back(TexteJournal(C));
  LEvenement.Statut = AStatut;
  LEvenement.Message = TexteJournal(AMessage);
  LEvenement.Date = TexteJournal(Horodatage());

  TFichierJournalDemo LNouveau = FCourant;
  LNouveau.Evenements.push_back(std::move(LEvenement));
  const int32_t n = static_cast<int32_t>(LNouveau.Evenements.size());
  int32_t k = FTailleSurDisque >= TailleMaxFichierJournal ? n / 2 : NombreMaxEvenementsJournal;
  std::vector<std::string> LASupprimer;
  std::string LCheminPrecedent;
  std::string LTextePrecedent;
  if (n >= 2 * k) {
    // The oldest previous files go first, so that the rotation keeps at most the number of files.
    while (static_cast<int32_t>(LNouveau.Precedents.size()) >= NombreMaxFichiersJournal - 1) {
      LASupprimer.push_back(LNouveau.Precedents.back());
      LNouveau.Precedents.pop_back();
    }
    int32_t c = LNouveau.IndiceMax + 1;
    std::string LNom = Format(ModeleFichierJournalPrecedent, {c});
    TFichierJournalDemo LPrecedent;
    LPrecedent.Courant = false;
    LPrecedent.Evenements.assign(LNouveau.Evenements.begin(), LNouveau.Evenements.begin() + k);
    LNouveau.Evenements.erase(LNouveau.Evenements.begin(), LNouveau.Evenements.begin() + k);
    LNouveau.IndiceMax = c;
    LNouveau.Precedents.insert(LNouveau.Precedents.begin(), LNom);
    std::erase(LASupprimer, LNom);
    LCheminPrecedent = (std::filesystem::path(FDossier) / LNom).string();
    LTextePrecedent = FichierJournalEnTexte(LPrecedent);
  }
  std::string LTexte = FichierJournalEnTexte(LNouveau);
  if (!LCheminPrecedent.empty())
    EcrireFichierServeurDemo(LCheminPrecedent, "Journal/" + std::filesystem::path(LCheminPrecedent).filename().string(), LTextePrecedent);
  try {
    EcrireFichierServeurDemo(CheminCourant(), "Journal/" + std::string(NomFichierJournal), LTexte);
  } catch (...) {
    // Nothing of the rotation stays: the current file still holds those events.
    if (!LCheminPrecedent.empty())
      (void)::unlink(LCheminPrecedent.c_str());
    throw;
  }
  FCourant = std::move(LNouveau);
  FTailleSurDisque = static_cast<int64_t>(LTexte.size());
  for (const std::string& LNom : LASupprimer)
    (void)::unlink((std::filesystem::path(FDossier) / LNom).c_str());
}

bool TJournalServeurDemo::JournalExiste(int32_t AIndice) const
{
  if (AIndice == 0)
    return true;
  if (AIndice < 0 || static_cast<size_t>(AIndice) > FCourant.Precedents.size())
    return false;
  const std::string& LNom = FCourant.Precedents[static_cast<size_t>(AIndice) - 1];
  return !LNom.empty() && std::filesystem::exists(std::filesystem::path(FDossier) / LNom);
}

std::string TJournalServeurDemo::Page(const std::vector<std::string>& ACategories, int32_t AIndice) const
{
  if (!JournalExiste(AIndice))
    return {};
  if (AIndice == 0)
    return PageJournal(FCourant, ACategories, false, JournalExiste(1));
  const std::string& LNom = FCourant.Precedents[static_cast<size_t>(AIndice) - 1];
  std::vector<uint8_t> LOctets;
  try {
    LOctets = LireFichier((std::filesystem::path(FDossier) / LNom).string());
  } catch (const Exception&) {
    return {};
  }
  TResultatLecture<TFichierJournalDemo> LLu = LireFichierJournal(LOctets, "Journal/" + LNom);
  if (!LLu)
    return {};
  return PageJournal(LLu.Valeur(), ACategories, JournalExiste(AIndice - 1), JournalExiste(AIndice + 1));
}
