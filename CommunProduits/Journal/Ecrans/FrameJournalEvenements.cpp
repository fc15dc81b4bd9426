/*
 * Turns the XML pages of an event source into rows of an indexed table, one row per event under a
 * group row per category label, then filters and sorts those rows for the list. Journals are
 * numbered from 0, and a higher number holds older events. Loading goes through ChargerJournaux,
 * which asks for one page after another until its caller's condition holds, the user interrupts or
 * nothing more can be read. The display methods then set the shown interval and call Rafraichir.
 * The loaded interval, the shown interval and the highest index read link these steps.
 */
#include "CommunProduits/Journal/Ecrans/FrameJournalEvenements.h"

#include <cmath>
#include <map>

#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "CommunProduits/Fondation/HorodatageTraces.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Journal/I_AdminJournalEvenement.h"
#include "CommunProduits/Parametres/XMLUtils.h"

namespace
{
// Indexes group rows only, so a category label finds its single group while events stay out of
// this index.
TypeModeIndexation ModeGroupe(const TypeAffEvenement& A) { return A.FEstUnCumul ? modeUnique : modeNonIndexe; }
// Two events of the same date at the same position are one: the second is refused.
TypeModeIndexation ModeEvenement(const TypeAffEvenement& A) { return A.FEstUnCumul ? modeNonIndexe : modeUnique; }

// Dates count days, so the floor drops the time: 45000.75 becomes 45000.
TDateTime Jour(TDateTime ADate) { return std::floor(ADate); }

// The text of the first (or last) child element of that name, as TXMLUtils::ValeurTexte reads
// "NOM" (or "NOM[last()]") without evaluating a path for each field of each event.
std::string TexteFils(const xmlNode* AParent, const char* ANom, bool ADernier = false)
{
  // Only direct children are looked at. With ADernier the loop runs to the end and keeps the last
  // match; no match gives an empty string.
  const xmlNode* LTrouve = nullptr;
  for (const xmlNode* F = AParent->children; F; F = F->next)
    if (F->type == XML_ELEMENT_NODE && xmlStrEqual(F->name, reinterpret_cast<const xmlChar*>(ANom))) {
      LTrouve = F;
      if (!ADernier)
        break;
    }
  return LTrouve ? TXMLUtils::ValeurTexte(LTrouve, "", "") : std::string();
}

std::string SansRetoursALaLigne(std::string ATexte)
{
  // The search resumes after the inserted space, so two breaks in a row give two spaces. A lone CR
  // or LF is kept.
  for (size_t p = ATexte.find("\r\n"); p != std::string::npos; p = ATexte.find("\r\n", p + 1))
    ATexte.replace(p, 2, " ");
  return ATexte;
}

std::string MessageEvenement(const xmlNode* AEvenement)
{
  std::string LMessage;
  // The recreated event words its own message. If it can't be recreated, throws an Exception or
  // has no text, the raw MESSAGE element is used instead.
  try {
    if (IPtr<IEvenementJournal> LObjet = RecreerEvenementJournal(AEvenement))
      LMessage = LObjet->GetMessage();
  } catch (const Exception&) {
    LMessage.clear();
  }
  if (LMessage.empty())
    LMessage = TexteFils(AEvenement, "MESSAGE");
  return SansRetoursALaLigne(std::move(LMessage));
}

int32_t ComparerDatesRecentesDAbord(const TypeAffEvenement& A, const TypeAffEvenement& B)
{
  return A.Date > B.Date ? -1 : (A.Date < B.Date ? 1 : 0);
}
}  // namespace

std::string LibelleCategorieJournal(const std::string& ACode)
{
  static const std::map<std::string, const TChaineRessource*> LLibelles = {
    {"HIST", &FrameJournalEvenements_RS_Historique},
    {"TRACE", &FrameJournalEvenements_RS_Trace},
    {"RlBC", &FrameJournalEvenements_RS_Cmd_RemplBaseCourante},
    {"ANTIVIRUS", &FrameJournalEvenements_RS_CategorieAntiVirus},
    {"APPLICATION", &FrameJournalEvenements_RS_CategorieApplication},
    {"ARCHIVAGE", &FrameJournalEvenements_RS_CategorieArchivage},
    {"BASE", &FrameJournalEvenements_RS_CategorieBase},
    {"EXPORT", &FrameJournalEvenements_RS_CategorieExport},
    {"IMPORT", &FrameJournalEvenements_RS_CategorieImport},
    {"SAUVEGARDE", &FrameJournalEvenements_RS_CategorieSauvegarde},
    {"SECURITE", &FrameJournalEvenements_RS_CategorieSecurite},
    {"SNAPSHOT", &FrameJournalEvenements_RS_CategorieSnapshot},
  };
  // An unknown code serves as its own label. Groups and filters work on the label, so codes
  // sharing a label share a group.
  auto LPos = LLibelles.find(ACode);
  return LPos == LLibelles.end() ? ACode : LPos->second->Texte();
}

TypeNiveauEvenement NiveauDeStatut(const std::string& AStatut)
{
  if (AStatut == "0")
    return neInformation;
  if (AStatut == "1")
    return neAvertissement;
  if (AStatut == "2")
    return neErreur;
  return neAucun;
}

TTableAffEvenement::TTableAffEvenement(const IPtr<ISourceJournalEvenements>& ASource, const std::vector<std::string>& ACategories,
                                       const TypeDescripteurArticle& ADescripteur, const IPtr<IFabriqueProgression>& AFabriquePatience)
    : FFabriquePatience(AFabriquePatience), FCategories(ACategories), FDescripteur(ADescripteur), FSource(ASource)
{
  DefinirChamps("FNumeroPere", "FEstUnCumul", "FEstUnCumul", "FEstDeploye", "FValeurTri", "FVisible");
  FClassementCategorie = CreerIndex(TModeIndexType(&ModeGroupe), {"Categorie"});
  FClassementDatePosition = CreerIndex(TModeIndexType(&ModeEvenement), {"Date", "Position"});
  FIntervalleCharge.DateFin = Jour(UtcMsEnDateTime(HorlogeTraces(), false));
}

bool TTableAffEvenement::ChargerJournal(int32_t AIndiceJournal)
{
  // False means that reading must stop: no source, an unusable page, an event already held, or no
  // older journal. The index advances only after a page is read completely.
  if (!FSource)
    return false;
  TDocumentXml LPage =
    FDescripteur.empty() ? FSource->GetDocumentJournal(FCategories, AIndiceJournal) : FSource->GetDocumentExtraction(FDescripteur);
  const xmlNode* LRacine = LPage ? LPage.Racine() : nullptr;
  if (!LRacine || NomNoeud(LRacine) != "ROOT" || !LireEvenements(LRacine))
    return false;
  FIndiceMaxCharge = std::max(FIndiceMaxCharge, AIndiceJournal);
  return TXMLUtils::NoeudExiste(LRacine, "JOURNALSUIVANT[text()=\"true\"]");
}

bool TTableAffEvenement::LireEvenements(const xmlNode* ARacine)
{
  // A position is the event's rank over all the EVENTS lists of the page. Reading from the last
  // one lets a refresh stop early: if 3 of 5 events are known and kept their positions, ranks 4
  // and 3 are added, then rank 2 is refused.
  std::vector<xmlNode*> LEvenements;
  for (xmlNode* LListe : ElementsFils(ARacine, "EVENTS"))
    for (xmlNode* E : ElementsFils(LListe, "EVENT"))
      LEvenements.push_back(E);
  // A page without an event of the asked categories says nothing of the older journals: their
  // reading goes on as the page's JOURNALSUIVANT says.
  for (size_t i = LEvenements.size(); i-- > 0;)
    if (!LireEvenement(LEvenements[i], static_cast<int32_t>(i)))
      return false;
  return true;
}

bool TTableAffEvenement::LireEvenement(const xmlNode* AEvenement, int32_t APosition)
{
  TypeAffEvenement LLigne;
  const std::string LDate = TexteFils(AEvenement, "DATE");
  LLigne.Date = LDate.empty() ? 0 : TXMLUtils::XsdEnDateTime(LDate);
  LLigne.Position = APosition;
  // An event already in the table ends the reading of the page, which is how Raffraichir knows it
  // has caught up.
  if (FClassementDatePosition->NumeroCorrespondant(&LLigne, 2) != 0)
    return false;
  LLigne.Niveau = NiveauDeStatut(TexteFils(AEvenement, "STATUT"));
  LLigne.Msg = MessageEvenement(AEvenement);
  LLigne.Categorie = LibelleCategorieJournal(TexteFils(AEvenement, "CATEGORIE", true));

  // Serves first as the search key, then as the new group row if the label hasn't been met yet.
  // The group must exist before the event, which stores its number as parent.
  TypeAffEvenement LGroupe;
  LGroupe.FEstUnCumul = true;
  LGroupe.FEstDeploye = true;
  LGroupe.Categorie = LLigne.Categorie;
  uint32_t LNumeroGroupe = FClassementCategorie->NumeroCorrespondant(&LGroupe, 1);
  if (LNumeroGroupe == 0) {
    LNumeroGroupe = Ajouter(LGroupe);
    FCategoriesPresentes.insert(LLigne.Categorie);
  }
  LLigne.FNumeroPere = LNumeroGroupe;
  if (Ajouter(LLigne) == 0)
    return false;
  const TDateTime LJour = Jour(LLigne.Date);
  // A start of 0 stands for no date yet. After that the start only moves back: 45010, then an
  // event at 45007.6, gives 45007.
  FIntervalleCharge.DateDebut = FIntervalleCharge.DateDebut == 0 ? LJour : std::min(FIntervalleCharge.DateDebut, LJour);
  return true;
}

void TTableAffEvenement::ChargerJournaux(const std::function<bool()>& ACondition)
{
  TVnPatienceOptions LOptions;
  LOptions.Inclure(VnPOAvecInterruption);
  LOptions.Inclure(VnPOInfinie);
  IPtr<IProgression> LIndicateur =
    FFabriquePatience ? FFabriquePatience->Creer(LOptions, FrameJournalEvenements_RS_Chargement.Texte()) : IPtr<IProgression>();
  if (LIndicateur)
    LIndicateur->Afficher();
  bool LSuite = false;
  try {
    // At least one journal is read, since the condition and the interruption are tested after each
    // page.
    do
      LSuite = ChargerJournal(FIndiceMaxCharge + 1);
    while (LSuite && !ACondition() && !(LIndicateur && LIndicateur->Interruption()));
  } catch (...) {
    // The indicator is hidden before the exception goes on; rows already added stay in the table.
    if (LIndicateur)
      LIndicateur->Masquer();
    throw;
  }
  if (LIndicateur)
    LIndicateur->Masquer();
  // Until the user chooses categories, newly met ones are shown at once. After a choice they stay
  // hidden until selected.
  if (!FChoixUtilisateur)
    FCategoriesAffichees.insert(FCategoriesPresentes.begin(), FCategoriesPresentes.end());
  // LSuite is still true when the condition or the user stopped the loop, so older journals remain
  // to be read.
  FToutCharge = !LSuite;
}

void TTableAffEvenement::Rafraichir()
{
  RafraichirClassementAffichage();
  Retrier();
}

void TTableAffEvenement::AfficherLesPremiersEvenements()
{
  // From -1 this reads journals 0 and 1, then stops. Called again at index 1, it reads journal 2;
  // from 2 on it reads nothing.
  if (FIndiceMaxCharge < 2)
    ChargerJournaux([this] { return FIndiceMaxCharge > 0; });
  if (FIndiceMaxCharge >= 0)
    FIntervalleAffiche = FIntervalleCharge;
  Rafraichir();
}

void TTableAffEvenement::AfficherLesEvements(TDateTime ADateDebut, TDateTime ADateFin)
{
  // Must be set before loading, because the condition below compares the loaded interval with it.
  FIntervalleAffiche = TypeIntervalDateTime::Create(ADateDebut, ADateFin);
  if (!FIntervalleCharge.Inclut(FIntervalleAffiche))
    ChargerJournaux([this] { return FIntervalleCharge.Inclut(FIntervalleAffiche); });
  // If the journals don't go back far enough, the start shown is the oldest loaded day: 45000
  // asked with 45003 loaded gives 45003.
  FIntervalleAffiche.DateDebut = std::max(FIntervalleCharge.DateDebut, FIntervalleAffiche.DateDebut);
  Rafraichir();
}

void TTableAffEvenement::Raffraichir()
{
  // Unlike Rafraichir, which only filters and sorts again, this reads the source from journal 0
  // until a known event or the last journal. The former index is then restored, so that a later
  // search for older events resumes after the journals already read. If nothing had been read
  // before, the new index and the whole loaded interval are kept.
  const int32_t LIndiceAvant = FIndiceMaxCharge;
  FIndiceMaxCharge = -1;
  ChargerJournaux([] { return false; });
  if (LIndiceAvant < 0 && FIndiceMaxCharge >= 0)
    FIntervalleAffiche = FIntervalleCharge;
  else
    FIndiceMaxCharge = LIndiceAvant;
  Rafraichir();
}

void TTableAffEvenement::SetCategoriesAffichees(const std::vector<std::string>& ALibelles)
{
  // Expects labels, not codes. An empty list hides every row, groups included.
  FChoixUtilisateur = true;
  FCategoriesAffichees = std::set<std::string>(ALibelles.begin(), ALibelles.end());
  RafraichirClassementAffichage();
}

void TTableAffEvenement::SetColonneTri(TypeColListeEvenements AColonne)
{
  // Messages have no sort order, so the request is ignored and the current column kept.
  if (AColonne == colMessage)
    return;
  FColonneTri = AColonne;
  Retrier();
}

int32_t TTableAffEvenement::NombreEvenementsAffiches()
{
  int32_t LNombre = 0;
  TTableauCardinaux LNumeros = ListeNumeros();
  for (uint32_t LNumero : LNumeros.Elements()) {
    TypeAffEvenement* LLigne = nullptr;
    // Applies the list's own filter, which ignores folding: events under a folded group are
    // counted, group rows are not.
    if (TrouverArticle(LNumero, LLigne) && !LLigne->FEstUnCumul && LigneFiltreeT(*LLigne))
      ++LNombre;
  }
  return LNombre;
}

bool TTableAffEvenement::LigneFiltreeT(const TypeAffEvenement& ALigne)
{
  if (!FCategoriesAffichees.count(ALigne.Categorie))
    return false;
  if (ALigne.FEstUnCumul)
    return EstHierarchique();
  // Whole days are compared and both ends are included, so an event at 45000.9 is shown when the
  // interval ends on 45000.
  const TDateTime LJour = Jour(ALigne.Date);
  return Jour(FIntervalleAffiche.DateDebut) <= LJour && LJour <= Jour(FIntervalleAffiche.DateFin);
}

int32_t TTableAffEvenement::ComparerLignesT(const TypeAffEvenement& A, const TypeAffEvenement& B)
{
  int32_t LResultat = 0;
  // Groups stay in alphabetical order whatever the sort column or direction.
  if (A.FEstUnCumul && B.FEstUnCumul) {
    (void)ComparerTexte(A.Categorie, B.Categorie, LResultat);
    return LResultat;
  }
  switch (FColonneTri) {
    case colDate: LResultat = ComparerDatesRecentesDAbord(A, B); break;
    case colNiveau: LResultat = A.Niveau < B.Niveau ? -1 : (A.Niveau > B.Niveau ? 1 : 0); break;
    case colCategorie: (void)ComparerTexte(A.Categorie, B.Categorie, LResultat); break;
    case colMessage: break;
  }
  // The direction is applied before the tie-break, so events of equal level or category stay most
  // recent first in both directions.
  LResultat *= GetSensTri(1) < 0 ? -1 : 1;
  return LResultat != 0 ? LResultat : ComparerDatesRecentesDAbord(A, B);
}

TypeInfoCumul TTableAffEvenement::GetInfoCumulT(uint32_t ANumero, const TypeAffEvenement& ALigne)
{
  TypeInfoCumul LInfo;
  LInfo.CreateLigneSeule(ALigne.FEstDeploye, dcLigne);
  LInfo.OptionsCumul.Inclure(ocDeployable);
  LInfo.Texte = ALigne.Categorie;
  return LInfo;
}
