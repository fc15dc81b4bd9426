/*
 * Keeps an event journal as one XML document in memory, saved whole to a current file, with
 * earlier events moved to numbered archive files beside it. A new event is built, appended,
 * followed by a rotation when a limit is reached, then saved. The document lists its archives from
 * newest to oldest, and page numbers, rotation and purge all lean on that order. A query copies
 * the matching events of the document or of one archive into a new page. FNoeudEvenements points
 * into FDocument, so the two must change together.
 */
#include "CommunProduits/Journal/Operations/ImplAdminServeur_JournalEvenement.h"

#include <libxml/tree.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>

#include "CommunProduits/Fondation/Chemin.h"
#include "CommunProduits/Fondation/HorodatageTraces.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr const char* NoeudRacine = "ROOT";
constexpr const char* NoeudPrecedents = "JOURNAUXPRECEDENTS";
constexpr const char* NoeudJournal = "JOURNAL";
constexpr const char* NoeudEvenements = "EVENTS";
constexpr const char* NoeudEvenement = "EVENT";
constexpr const char* NoeudCategorie = "CATEGORIE";
constexpr const char* AttributIndiceMax = "INDICEMAX";
// A current file larger than this is not one the journal wrote.
constexpr size_t TailleLectureMax = size_t(64) << 20;

// The whole text must be the number: "12" reads, while "", "12a" and a value beyond 32 bits do
// not. After "12a" AValeur already holds 12, so a caller must not use it when the result is false.
bool LireEntier(std::string_view ATexte, int32_t& AValeur)
{
  auto [LFin, LErreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), AValeur);
  return !ATexte.empty() && LErreur == std::errc() && LFin == ATexte.data() + ATexte.size();
}

bool Existe(const std::string& AChemin)
{
  // With an error code nothing is thrown, and a path that cannot be examined counts as absent.
  std::error_code LErreur;
  return std::filesystem::exists(AChemin, LErreur);
}

// False when something of that name stays.
bool SupprimerSiExiste(const std::string& AChemin)
{
  std::error_code LErreur;
  std::filesystem::remove(AChemin, LErreur);
  // The answer comes from a second look, because remove also returns false for a file that was
  // never there, which is a success here.
  return !Existe(AChemin);
}

// What an XML 1.0 file can carry and read back: a control character other than the tabulation
// and the line feed would make the whole journal unreadable at the next start, so it becomes a
// space; bytes that are no UTF-8 become the replacement character.
std::string TexteXml(std::string_view ATexte)
{
  // Cleaning comes first so that the loop below decodes valid sequences only.
  std::string LTexte = NettoyerUtf8(ATexte);
  std::string LResultat;
  LResultat.reserve(LTexte.size());
  size_t i = 0;
  while (i < LTexte.size()) {
    char32_t c = LireCaractereUtf8(LTexte, i);
    if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0xFFFE || c == 0xFFFF)
      c = ' ';
    AjouterCaractereUtf8(LResultat, c);
  }
  return LResultat;
}

// Serves the current file and the archives alike, so the size limit holds for both. A file that
// cannot be read gives an empty document, which the callers test.
TDocumentXml Charger(const std::string& AChemin)
{
  TOptionsLectureXml LOptions;
  LOptions.TailleMax = TailleLectureMax;
  LOptions.NomDocument = std::filesystem::path(AChemin).filename().string();
  try {
    return LireXmlFichier(AChemin, LOptions);
  } catch (const Exception&) {
    return {};
  }
}

// The number of an archive's name: what follows the first "_" of the name without its extension.
int32_t IndiceMaxDesJournaux(const xmlNode* APrecedents)
{
  int32_t LMax = 0;
  for (const xmlNode* J : ElementsFils(APrecedents, NoeudJournal)) {
    const std::string LNom = ContenuTexte(J);
    std::string LSans(LNom.substr(0, LNom.rfind('.')));
    // "x_3.xml" and "x_12.xml" give 12, compared as numbers. "x_y_3.xml" is passed over, because
    // "y_3" is no number.
    size_t LTiret = LSans.find('_');
    int32_t LValeur = 0;
    if (LTiret != std::string::npos && LireEntier(std::string_view(LSans).substr(LTiret + 1), LValeur))
      LMax = std::max(LMax, LValeur);
  }
  return LMax;
}

// The result stands between double quotes in an XPath condition, which a quote inside it would end
// too early: a"b becomes ab.
std::string CategorieNettoyee(std::string ACategorie)
{
  std::erase_if(ACategorie, [](char c) { return c == '/' || c == '.' || c == '"'; });
  return ACategorie;
}
}  // namespace

// The constructors chain: the special folder gives a directory, the directory gives the
// parameters, and the last constructor does the opening.
TAdminServeurJournalEvenement::TAdminServeurJournalEvenement(const IPtr<IDossierSpecial>& ADossierSpecial)
    : TAdminServeurJournalEvenement(JoindreChemin(ADossierSpecial->Dossier(bdsDonneesCommunes, NDS_Application, odsCreer, ""), "Journaux"))
{}

TAdminServeurJournalEvenement::TAdminServeurJournalEvenement(const std::string& ARepertoire)
    : TAdminServeurJournalEvenement(ParametresJournalOperations(ARepertoire))
{}

TAdminServeurJournalEvenement::TAdminServeurJournalEvenement(const TParametresJournalOperations& AParametres)
    : FModeleNomFichierPrecedent(AParametres.ModeleNomPrecedent),
      FNombreMaxEvenements(AParametres.NombreMaxEvenements),
      FNombreMaxFichiers(AParametres.NombreMaxFichiers),
      FTailleMaxFichier(AParametres.TailleMaxFichier)
{
  // The order matters: the file's path is built on FRepertoire, and Ouvrir needs that path.
  FRepertoire = CheminAbsolu("", JoindreChemin(AParametres.Repertoire, AParametres.NomSousRepertoire), true);
  FCheminFichier = CheminAbsolu("", JoindreChemin(FRepertoire, AParametres.NomFichierCourant), true);
  Ouvrir();
  try {
    // The purge reads the list held in the document, so it can only follow Ouvrir. The file is
    // rewritten only when an entry was removed.
    if (Purger(FNombreMaxFichiers))
      Enregistrer();
  } catch (const Exception&) {}
  if (!AParametres.MessageCreation.empty())
    AjouterEvenement({"HIST"}, StatutEvenementInformation, AParametres.MessageCreation);
}

xmlNode* TAdminServeurJournalEvenement::JournauxPrecedents() const { return PremierElementFils(FDocument.Racine(), NoeudPrecedents); }

std::string TAdminServeurJournalEvenement::CheminPrecedent(const std::string& ANom) const
{
  // The list is a file's text: it names files of the journal's folder and nothing elsewhere.
  if (ANom.empty() || ANom == "." || ANom == ".." || ANom.find('/') != std::string::npos || ANom.find('\\') != std::string::npos)
    return {};
  return JoindreChemin(FRepertoire, ANom);
}

void TAdminServeurJournalEvenement::Ouvrir()
{
  // The pointer leads into the document about to be replaced, so it is cleared first.
  FNoeudEvenements = nullptr;
  FDocument = Existe(FCheminFichier) ? Charger(FCheminFichier) : TDocumentXml();
  xmlNode* LRacine = FDocument.Racine();
  if (EstElement(LRacine, NoeudRacine))
    FNoeudEvenements = PremierElementFils(LRacine, NoeudEvenements);
  // Only a ROOT that holds EVENTS is taken up; otherwise a new document with an empty list and no
  // events is built below and saved.
  if (FNoeudEvenements) {
    xmlNode* LPrecedents = PremierElementFils(LRacine, NoeudPrecedents);
    if (!LPrecedents) {
      // Without its list, no query and no rotation could work on this file.
      LPrecedents = CreerElement(FDocument.Get(), NoeudPrecedents).Rendre();
      // EVENTS was found, so the root has a first element to insert before. Rendre gives up the
      // ownership, which passes to the tree.
      xmlAddPrevSibling(PremierElementFils(LRacine), LPrecedents);
      PoserAttribut(LPrecedents, AttributIndiceMax, "0");
    }
    int32_t LIndice = 0;
    // A counter that does not read is rebuilt from the names in the list, so that numbering goes
    // on after the highest one.
    if (!LireEntier(ValeurAttribut(LPrecedents, AttributIndiceMax), LIndice))
      PoserAttribut(LPrecedents, AttributIndiceMax, std::to_string(IndiceMaxDesJournaux(LPrecedents)));
    return;
  }
  FDocument = TDocumentXml::Nouveau();
  LRacine = PoserRacine(FDocument.Get(), NoeudRacine);
  PoserAttribut(AjouterElement(LRacine, NoeudPrecedents), AttributIndiceMax, "0");
  FNoeudEvenements = AjouterElement(LRacine, NoeudEvenements);
  try {
    Enregistrer();
  } catch (const Exception&) {}
}

// Writes the complete document each time. An exception goes out to the caller; the constructor,
// Ouvrir and Ecrire catch it and carry on with the document in memory.
void TAdminServeurJournalEvenement::Enregistrer()
{
  if (!FDocument || FCheminFichier.empty())
    return;
  (void)CreerDossierSiAbsent(std::filesystem::path(FCheminFichier).parent_path().string());
  TXMLUtils::SauverDocument(FDocument.Get(), FCheminFichier);
}

void TAdminServeurJournalEvenement::AjouterEvenement(const std::vector<std::string>& ACategories, int32_t AStatut,
                                                     const std::string& AMessage)
{
  Ecrire(ACategories, AStatut, AMessage, nullptr);
}

void TAdminServeurJournalEvenement::AjouterEvenementJournal(const std::vector<std::string>& ACategories, int32_t AStatut,
                                                            const IPtr<IEvenementJournal>& AEvenement)
{
  std::string LMessage;
  try {
    // A nil event is still written, with an empty message; one whose message raises an exception
    // is not written at all.
    LMessage = AEvenement ? AEvenement->GetMessage() : std::string();
  } catch (const Exception&) {
    return;
  }
  Ecrire(ACategories, AStatut, std::move(LMessage), AEvenement.get());
}

void TAdminServeurJournalEvenement::Ecrire(const std::vector<std::string>& ACategories, int32_t AStatut, std::string AMessage,
                                           IEvenementJournal* AEvenement)
{
  try {
    if (!FDocument)
      Ouvrir();
    // The element stays detached until it is complete, so an exception on the way leaves the
    // journal as it was.
    TNoeudXmlDetache LEvenement = CreerElement(FDocument.Get(), NoeudEvenement);
    if (AEvenement)
      TFSSerialisationXml::SerialiserDansXml(LEvenement.Get(), AEvenement);
    // Runs after the object's content is in the element but before the categories, status, message
    // and date are added: the node call sees only that content, and the message is handled as a
    // text of its own.
    if (FOffuscateur) {
      FOffuscateur->OffusquerNoeud(LEvenement.Get());
      FOffuscateur->OffusquerTexte(AMessage);
    }
    for (const std::string& C : ACategories)
      AjouterElement(LEvenement.Get(), NoeudCategorie, TexteXml(C));
    AjouterElement(LEvenement.Get(), "STATUT", std::to_string(AStatut));
    AjouterElement(LEvenement.Get(), "MESSAGE", TexteXml(AMessage));
    AjouterElement(LEvenement.Get(), "DATE", DateHeureIso8601Trace(HeureLocaleTrace(HorlogeTraces())));
    AjouterFils(FNoeudEvenements, std::move(LEvenement));
  } catch (const Exception&) {
    return;
  }
  // Rotation and saving are caught separately, so the new event is still saved when the rotation
  // fails.
  try {
    Basculer();
  } catch (const Exception&) {}
  try {
    Enregistrer();
  } catch (const Exception&) {}
}

// Moves the first k events to a new archive once there are at least 2k. With FNombreMaxEvenements
// at 100, 199 events stay put; at 200, the first 100 leave and 100 remain.
void TAdminServeurJournalEvenement::Basculer()
{
  std::vector<xmlNode*> LEvenements = ElementsFils(FNoeudEvenements);
  const int32_t n = static_cast<int32_t>(LEvenements.size());
  int32_t k = FNombreMaxEvenements;
  std::error_code LErreur;
  // This is the size at the last save, without the event just added. When it reaches the limit,
  // half of the events leave: of 301, k is 150 and 151 remain. If the size cannot be read, the
  // count alone decides.
  const auto LTaille = std::filesystem::file_size(FCheminFichier, LErreur);
  if (!LErreur && static_cast<int64_t>(LTaille) >= FTailleMaxFichier)
    k = n / 2;
  xmlNode* LPrecedents = JournauxPrecedents();
  if (n < 2 * k || !LPrecedents)
    return;
  (void)Purger(FNombreMaxFichiers - 1);

  int32_t c = -1;
  // A failed read may have left a partial number in c, hence the reset.
  if (!LireEntier(ValeurAttribut(LPrecedents, AttributIndiceMax), c))
    c = -1;
  std::string LNom;
  std::string LChemin;
  do {
    // Stops before the increment would overflow; the events then stay in the current file.
    if (c == INT32_MAX)
      return;
    ++c;
    LNom = Format(FModeleNomFichierPrecedent, {c});
    // A leftover file of that name is deleted; when it cannot be, the next number is tried. From a
    // counter of "0" the first archive gets number 1.
    LChemin = JoindreChemin(FRepertoire, LNom);
  } while (!SupprimerSiExiste(LChemin));

  TDocumentXml LArchive = TDocumentXml::Nouveau();
  xmlNode* LCopie = xmlDocCopyNode(FDocument.Racine(), LArchive.Get(), 1);
  if (!LCopie)
    return;
  xmlDocSetRootElement(LArchive.Get(), LCopie);
  // The copy has its events in the same order as LEvenements, so position k splits both: the copy
  // keeps what comes before it, the current document what comes after.
  std::vector<xmlNode*> LCopies = ElementsFils(PremierElementFils(LCopie, NoeudEvenements));
  for (size_t i = LCopies.size(); i > static_cast<size_t>(k); --i)
    SupprimerNoeud(LCopies[i - 1]);
  SupprimerNoeud(PremierElementFils(LCopie, NoeudPrecedents));
  (void)CreerDossierSiAbsent(FRepertoire);
  // The archive is saved before anything leaves the current document: if saving raises an
  // exception, the events are still there.
  TXMLUtils::SauverDocument(LArchive.Get(), LChemin);

  PoserAttribut(LPrecedents, AttributIndiceMax, std::to_string(c));
  for (int32_t i = std::min(k, n); i > 0; --i)
    SupprimerNoeud(LEvenements[static_cast<size_t>(i) - 1]);
  xmlNode* LEntree = CreerElement(FDocument.Get(), NoeudJournal).Rendre();
  AjouterTexte(LEntree, LNom);
  // The new entry goes in front, which makes it page 1 and leaves the oldest at the back, where
  // Purger removes.
  if (xmlNode* LPremier = LPrecedents->children)
    xmlAddPrevSibling(LPremier, LEntree);
  else
    AjouterFils(LPrecedents, LEntree);
}

// Leaves at most ANombreMax - 1 entries, the current file counting as one. With FNombreMaxFichiers
// at 10, the constructor keeps 9 archives; a rotation passes 9, keeps 8 and adds its own, which
// makes 10 files again.
bool TAdminServeurJournalEvenement::Purger(int32_t ANombreMax)
{
  xmlNode* LPrecedents = JournauxPrecedents();
  std::vector<xmlNode*> LEntrees = ElementsFils(LPrecedents, NoeudJournal);
  if (!LPrecedents || static_cast<int64_t>(LEntrees.size()) < ANombreMax)
    return false;
  bool LRetire = false;
  while (!LEntrees.empty() && static_cast<int64_t>(LEntrees.size()) > static_cast<int64_t>(ANombreMax) - 1) {
    std::string LChemin = CheminPrecedent(ContenuTexte(LEntrees.back()));
    // An entry whose name is refused has no path and is just dropped from the list. A file that
    // cannot be deleted keeps its entry and ends the purge, so newer archives are not removed
    // before it.
    if (!LChemin.empty() && !SupprimerSiExiste(LChemin))
      break;
    SupprimerNoeud(LEntrees.back());
    LEntrees.pop_back();
    LRetire = true;
  }
  return LRetire;
}

// Page 0 is the current document; page 2 is the second entry of the list. A listed archive whose
// file has gone does not exist as a page.
bool TAdminServeurJournalEvenement::JournalExiste(int32_t AIndice)
{
  if (AIndice == 0)
    return true;
  std::vector<xmlNode*> LEntrees = ElementsFils(JournauxPrecedents(), NoeudJournal);
  if (AIndice < 0 || static_cast<size_t>(AIndice) > LEntrees.size())
    return false;
  std::string LChemin = CheminPrecedent(ContenuTexte(LEntrees[static_cast<size_t>(AIndice) - 1]));
  return !LChemin.empty() && Existe(LChemin);
}

TDocumentXml TAdminServeurJournalEvenement::GetNoeudJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal)
{
  try {
    if (!FDocument)
      Ouvrir();
    xmlNode* LPrecedents = JournauxPrecedents();
    if (!LPrecedents)
      return {};
    bool LPrecedent = false;
    bool LSuivant = false;
    const xmlDoc* LSource = FDocument.Get();
    if (AIndiceJournal != 0) {
      // "Previous" means newer and "next" older: with three archives, page 3 has a previous page
      // but no next one, and page 1 has page 0 before it.
      LPrecedent = JournalExiste(AIndiceJournal - 1);
      LSuivant = JournalExiste(AIndiceJournal + 1);
      if (!JournalExiste(AIndiceJournal))
        return {};
      std::vector<xmlNode*> LEntrees = ElementsFils(LPrecedents, NoeudJournal);
      // JournalExiste has just checked the range, so the index is valid. The member keeps the
      // archive alive while LSource points into it.
      FDocumentRequete = Charger(CheminPrecedent(ContenuTexte(LEntrees[static_cast<size_t>(AIndiceJournal) - 1])));
      if (!FDocumentRequete)
        return {};
      LSource = FDocumentRequete.Get();
    } else
      LSuivant = JournalExiste(1);

    std::string LConditions;
    for (const std::string& C : ACategories)
      LConditions += (LConditions.empty() ? "" : " or ") + Format(".=\"%s\"", {CategorieNettoyee(C)});
    // HIST and SECURITE give /ROOT/EVENTS/EVENT/CATEGORIE[.="HIST" or .="SECURITE"]/.. and an
    // event with both is selected once, a node set holding no duplicates. Without categories the
    // filter is left out and every event matches.
    std::string LFiltre = LConditions.empty() ? "" : Format("/%s[%s]/..", {NoeudCategorie, LConditions});
    std::string LChemin = Format("/%s/%s/%s%s", {NoeudRacine, NoeudEvenements, NoeudEvenement, LFiltre});

    TDocumentXml LPage = TDocumentXml::Nouveau();
    xmlNode* LRacine = PoserRacine(LPage.Get(), NoeudRacine);
    AjouterElement(LRacine, "JOURNALPRECEDENT", LPrecedent ? "true" : "false");
    AjouterElement(LRacine, "JOURNALSUIVANT", LSuivant ? "true" : "false");
    xmlNode* LEvenements = AjouterElement(LRacine, NoeudEvenements);
    for (xmlNode* E : SelectionnerXPath(reinterpret_cast<const xmlNode*>(LSource), LChemin))
      if (xmlNode* LCopie = xmlDocCopyNode(E, LPage.Get(), 1))
        AjouterFils(LEvenements, LCopie);
    return LPage;
  } catch (const Exception&) {
    return {};
  }
}

std::string TAdminServeurJournalEvenement::GetJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal)
{
  TDocumentXml LPage = GetNoeudJournal(ACategories, AIndiceJournal);
  return LPage ? SerialiserNoeud(LPage.Racine(), {.AvecDeclaration = false}) : std::string();
}

TDocumentXml TAdminServeurJournalEvenement::GetDocumentJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal)
{
  return GetNoeudJournal(ACategories, AIndiceJournal);
}

std::string TAdminServeurJournalEvenement::GetExtractionJournal(const TypeDescripteurArticle& ADescripteur)
{
  // The extractor gets the path of the file, not the document in memory, so it works from the last
  // save. Without an extractor the text is empty.
  return FExtracteur ? FExtracteur->Extraire(FCheminFichier, ADescripteur) : std::string();
}

TDocumentXml TAdminServeurJournalEvenement::GetDocumentExtraction(const TypeDescripteurArticle& ADescripteur)
{
  return TXMLUtils::ChargerTexteRecu(GetExtractionJournal(ADescripteur));
}

std::string TAdminServeurJournalEvenement::MarquerParametre(const std::string& AValeur) { return "<*" + AValeur + "*>"; }
