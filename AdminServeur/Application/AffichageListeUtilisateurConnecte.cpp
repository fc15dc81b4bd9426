/*
 * Turns the server's answer about its connected clients into a sorted tree of display rows.
 * Remplir loads the connections into a temporary table that puts a relay before its clients, then
 * hands them one by one to AjouterConnexion, which prepares the texts and lets AffecterPere find
 * or create the group rows above. A relay that has clients waits in FRelaisEnAttente until the
 * first of them arrives, so the order of that pass must be kept. Sorting and group display then
 * work from the stored rows, their texts and their GenreCumul.
 */
#include "AdminServeur/Application/AffichageListeUtilisateurConnecte.h"

#include <cmath>
#include <exception>
#include <unordered_map>

#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Fondation/I_JournalEvenements.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Fondation/TraceSimple.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
using TLigne = TypeAffUtilisateurConnecte;

bool EstGenreService(TypeGenreApplicationVarne AGenre)
{
  return AGenre == GAI_Relais || AGenre == GAI_ServeurHttp || AGenre == GAI_ServiceWeb || AGenre == GAI_ClientEchangeData;
}

bool EstConnecte(TypeStatutConnexion AStatut)
{
  return AStatut == AutoriseModif || AStatut == AutoriseModifRestreinte || AStatut == AutoriseConsult;
}

// Ordinary rows stay out of this index, so a lookup by user kind finds the group row and not one
// of the clients that share the kind.
TypeModeIndexation ModeGroupeMode(const TLigne& A) { return A.GenreCumul == gcuc_mode ? modeUnique : modeNonIndexe; }
TypeModeIndexation ModeGroupeRelais(const TLigne& A) { return A.GenreCumul == gcuc_relais ? modeUnique : modeNonIndexe; }

// The fields a server gives; the display fields are the table's own.
TLigne LigneDeConnexion(const TLigne& AConnexion)
{
  // Starting from a fresh row leaves the parent, the group kind and the texts at their defaults,
  // whatever the received record holds in them.
  TLigne L;
  L.ConnexionDirecte = AConnexion.ConnexionDirecte;
  L.IdentifiantPasserelle = AConnexion.IdentifiantPasserelle;
  L.IdSession = AConnexion.IdSession;
  L.IdentUtilisateur = AConnexion.IdentUtilisateur;
  L.GenreClient = AConnexion.GenreClient;
  L.Statut = AConnexion.Statut;
  L.Produit = AConnexion.Produit;
  L.Poste = AConnexion.Poste;
  L.Espace = AConnexion.Espace;
  L.StrVersion = AConnexion.StrVersion;
  L.StrIdentite = AConnexion.StrIdentite;
  L.StrBase = AConnexion.StrBase;
  L.GenreBaseDemandee = AConnexion.GenreBaseDemandee;
  L.GenreUtilisateur = AConnexion.GenreUtilisateur;
  L.HeureConnexion = AConnexion.HeureConnexion;
  L.ModeExclusif = AConnexion.ModeExclusif;
  L.ModeExclusifVerrouille = AConnexion.ModeExclusifVerrouille;
  L.Visible = true;
  L.Deploye = true;
  return L;
}

// The connections in the order that puts each relay before the clients that come through it.
class TXiConnexionsRecues : public TXi<TLigne>
{
  VN_CLASSE(TXiConnexionsRecues, TXi<TLigne>)
public:
  TXiConnexionsRecues()
  {
    // The "!" reverses ConnexionDirecte, so within one gateway the direct entry comes before the
    // indirect ones. A relay on gateway 7 with clients of kinds 1 and 0 is read as relay, kind 0,
    // kind 1. Remplir counts the clients on the first two fields, so these must stay in front.
    FParPasserelle = CreerIndex(false, {"IdentifiantPasserelle", "!ConnexionDirecte", "GenreUtilisateur", "StrIdentite"}, "");
  }
  TIndexComparaison<TLigne>* FParPasserelle;  // a hook of the table
};

// A relay is named by its number of clients, with separate texts for none and one, so 3 gives
// "Relais (3 connexions)". For other kinds of client ANbConnexions has no effect. An empty result
// falls back to the "not available" text.
std::string TexteNomUtilisateur(const TLigne& A, int32_t ANbConnexions)
{
  std::string LTexte;
  if (A.GenreClient == GAI_Relais) {
    if (ANbConnexions <= 0)
      LTexte = AffichageListeUtilisateurConnecte_RS_RelaisAucuneConnexion.Texte();
    else if (ANbConnexions == 1)
      LTexte = AffichageListeUtilisateurConnecte_RS_RelaisUneConnexion.Texte();
    else
      LTexte = Format(AffichageListeUtilisateurConnecte_RS_RelaisConnexions_D, {ANbConnexions});
  } else if (A.GenreClient == GAI_ServeurHttp)
    LTexte = LibelleProduit(A.Produit) + ".net";
  else
    LTexte = A.StrIdentite;
  return LTexte.empty() ? AffichageListeUtilisateurConnecte_RS_NonDisponible.Texte() : LTexte;
}

std::string TexteBase(const TLigne& A)
{
  if (A.GenreClient == GAI_Relais)
    return "-";
  // Handled before the switch, so that texts such as "Archive du %s" are not formatted with an
  // empty name.
  if (A.StrBase.empty())
    return A.GenreBaseDemandee == GBD_BaseLocaleClient ? AffichageListeUtilisateurConnecte_RS_BaseLocale.Texte()
                                                       : AffichageListeUtilisateurConnecte_RS_NonDisponible.Texte();
  switch (A.GenreBaseDemandee) {
    case GBD_BaseAnneePrecedente: return Format(AffichageListeUtilisateurConnecte_RS_Annee_S, {A.StrBase});
    case GBD_BaseArchive: return Format(AffichageListeUtilisateurConnecte_RS_Archive_S, {A.StrBase});
    case GBD_BaseSauvegarde: return Format(AffichageListeUtilisateurConnecte_RS_Sauvegarde_S, {A.StrBase});
    case GBD_BaseLocaleClient: return AffichageListeUtilisateurConnecte_RS_BaseLocale.Texte();
    default: return A.StrBase;
  }
}

// Reduces a comparison to -1, 0 or 1 before it is multiplied by a sort direction; a raw INT32_MIN
// times -1 would overflow.
int32_t Signe(int32_t A) { return A < 0 ? -1 : (A > 0 ? 1 : 0); }
}  // namespace

std::string TexteModeUtilisateurConnecte(uint8_t AGenreUtilisateur)
{
  switch (AGenreUtilisateur) {
    case 0: return AffichageListeUtilisateurConnecte_RS_Administratif.Texte();
    case 1: return AffichageListeUtilisateurConnecte_RS_Enseignant.Texte();
    case 2: return AffichageListeUtilisateurConnecte_RS_VieScolaire.Texte();
    default: return {};
  }
}

std::string TexteVersionUtilisateurConnecte(const std::string& AStrVersion)
{
  // "v 1.2.3-45" has its dash at index 7, so the text is cut from index 2 and gives "1.2.3-45". In
  // "1.2-3" the dash is at index 3, too early, and the text stays whole.
  size_t LTiret = AStrVersion.find('-');
  // 1-based position of the dash at least 6: five characters before it are kept.
  if (LTiret != std::string::npos && LTiret + 1 >= 6)
    return AStrVersion.substr(LTiret - 5);
  return AStrVersion;
}

std::string TexteDureeUtilisateurConnecte(TDateTime AHeureConnexion, TypeStatutConnexion AStatut, TDateTime AMaintenant)
{
  // Tested before the state, so a missing time gives "-" even for a row that is not connected.
  if (AHeureConnexion == 0)
    return "-";
  if (!EstConnecte(AStatut))
    return {};
  // A connection time ahead of this clock (the two machines disagree) reads as just connected.
  double LEcart = std::max(0.0, AMaintenant - AHeureConnexion);
  // A TDateTime counts in days: the whole part is the number of days and the rest is the time of
  // day. A difference of 2.25 gives 2 days and 0.25, which is formatted as 6 hours.
  double LJours = std::floor(LEcart);
  int32_t LNbJours = static_cast<int32_t>(LJours);
  std::string LTexte;
  if (LNbJours >= 2)
    LTexte = Format(AffichageListeUtilisateurConnecte_RS_Jours_D, {LNbJours});
  else if (LNbJours == 1)
    LTexte = Format(AffichageListeUtilisateurConnecte_RS_Jour_D, {LNbJours});
  return LTexte + FormatDateTime(FormatSettingsParDefaut().LongTimeFormat, LEcart - LJours);
}

TAffichageListeUtilisateurConnecte::TAffichageListeUtilisateurConnecte()
{
  DefinirChamps("Pere", "", "Deployable", "Deploye", "ValeurTri", "Visible");
  FClassementModes = CreerIndex(TModeIndexType(&ModeGroupeMode), {"GenreUtilisateur"});
  // The user kind is part of the key because, when rows are grouped by kind, one relay may need a
  // group row under several kinds.
  FClassementRelais = CreerIndex(TModeIndexType(&ModeGroupeRelais), {"IdentifiantPasserelle", "GenreUtilisateur"});
}

bool TAffichageListeUtilisateurConnecte::Remplir(const IPtr<IServiceInfosServeur>& AService)
{
  if (!AService) {
    // The waiting relay and the exclusive-use flag belong to the former answer, so they are
    // cleared along with the rows.
    Vider();
    FRelaisEnAttente = TLigne{};
    FServeurModeExclusif = false;
    return true;
  }
  bool LModeExclusif = false;
  TAffUtilisateurConnecteDynArray LConnexions;
  // The answer goes into local variables, so a failure of the call leaves the rows and
  // FServeurModeExclusif untouched.
  try {
    AService->GetInfosClientsConnectes(TypeFiltresAffSession{FAS_ClientExecutable}, LModeExclusif, LConnexions);
  } catch (const std::exception& E) {
    TracerEchec(E.what());
    return false;
  }

  // The rows shown until now, in creation order (a parent always before its children), to be put
  // back should the new ones fail to build.
  std::vector<std::pair<uint32_t, TLigne>> LAnciennes;
  for (auto it = Iterateur(); it.Suivant();)
    LAnciennes.emplace_back(it.Numero(), *it.Courant);
  bool LAncienModeExclusif = FServeurModeExclusif;
  try {
    Vider();
    // A relay left waiting by the former read must not become the parent of clients in this one.
    FRelaisEnAttente = TLigne{};
    // Set before any row is built, because CalculerTextes reads it to choose the connection state.
    FServeurModeExclusif = LModeExclusif;
    TXiConnexionsRecues* LRecues = Creer<TXiConnexionsRecues>();
    // Holds the temporary table by reference count, so it is released at the end of the block,
    // also when an exception leaves it.
    IPtr<IAvecConteneur> LGarde(LRecues);
    for (const TLigne& LConnexion : LConnexions)
      LRecues->AjouterArticle(LConnexion);
    const TTableauCardinaux LOrdre = LRecues->FParPasserelle->ListeNumeros();
    for (uint32_t LNumero : LOrdre.Elements()) {
      const TLigne* LConnexion = LRecues->GetArticle(LNumero, cModeArticleAucun);
      if (!LConnexion)
        continue;
      int32_t LNbConnexions = 0;
      if (LConnexion->GenreClient == GAI_Relais) {
        // The key is the relay's own row turned into an indirect one. Compared on the first two
        // index fields, it matches the clients of the same gateway and leaves the relay itself
        // out: a relay with three clients counts 3, not 4.
        TLigne LCle = *LConnexion;
        LCle.ConnexionDirecte = false;
        LNbConnexions = LRecues->FParPasserelle->NombreCorrespondants(LCle, 2);
      }
      AjouterConnexion(*LConnexion, LNbConnexions);
    }
    RafraichirClassementAffichage();
    Retrier();
    // Ends the run of failures, so the next failure is written to the event log again.
    FEnEchec = false;
    return true;
  } catch (const std::exception& E) {
    TracerEchec(E.what());
  }
  // Back to the former rows, their parents renumbered.
  try {
    Vider();
    FServeurModeExclusif = LAncienModeExclusif;
    // Ajouter gives new numbers, so each former number is mapped to its new one. If former row 4
    // comes back as row 1, a child whose Pere was 4 gets 1. A Pere of 0 means no parent, is not in
    // the map and stays as it is.
    std::unordered_map<uint32_t, uint32_t> LNumeros;
    for (auto& [LAncien, LLigne] : LAnciennes) {
      if (auto it = LNumeros.find(LLigne.Pere); it != LNumeros.end())
        LLigne.Pere = it->second;
      LNumeros[LAncien] = Ajouter(LLigne);
    }
    RafraichirClassementAffichage();
    Retrier();
  } catch (const std::exception&) {
    // Already traced: the rows put back so far are shown.
  }
  return false;
}

void TAffichageListeUtilisateurConnecte::TracerEchec(const std::string& ARaison)
{
  const std::string LTexte = Format(AffichageListeUtilisateurConnecte_RS_EchecLecture_S, {ARaison});
  TTraceSimple::Tracer(NomTraceUtilisateursConnectes, LTexte, 1);
  // The event log hears of the first failure of a run only: the page reads again every few seconds.
  if (FEnEchec)
    return;
  // Set before the journal is looked up, so a run whose first failure finds no journal is not
  // logged later in that run.
  FEnEchec = true;
  if (IPtr<IJournalEvenements> LJournal = TSingletonDictionnaireExtensions::Get<IJournalEvenements>(true))
    LJournal->EcrireEvenement("Application", I_JournalEvenements_RS_PrioriteWarning,
                              AffichageListeUtilisateurConnecte_RS_TitreEchec.Texte(), LTexte);
}

// Derives the texts from the raw fields, which must already be copied into the row. It reads
// FServeurModeExclusif and FAvecVersions at that moment, so a change of either reaches the texts
// when the rows are next built.
void TAffichageListeUtilisateurConnecte::CalculerTextes(TLigne& ALigne, int32_t ANbConnexions) const
{
  const bool LService = EstGenreService(ALigne.GenreClient);
  ALigne.StrAffiche[TCUC_Poste] = ALigne.Poste;
  ALigne.StrAffiche[TCUC_NomUtil] = TexteNomUtilisateur(ALigne, ANbConnexions);
  ALigne.StrAffiche[TCUC_Base] = TexteBase(ALigne);
  ALigne.StrAffiche[TCUC_Mode] = LService ? "-" : TexteModeUtilisateurConnecte(ALigne.GenreUtilisateur);
  // The first case that applies wins. A service shows as connected whatever its status, then comes
  // a client that has exclusive use itself. While the server is in exclusive mode, the other
  // clients with a modification status show as consulting temporarily; the rest keep the label of
  // their status.
  if (LService)
    ALigne.StrAffiche[TCUC_EtatCnx] = AffichageListeUtilisateurConnecte_RS_Connecte.Texte();
  else if (ALigne.ModeExclusif)
    ALigne.StrAffiche[TCUC_EtatCnx] = AffichageListeUtilisateurConnecte_RS_ConnecteExclusif.Texte();
  else if (FServeurModeExclusif && (ALigne.Statut == AutoriseModif || ALigne.Statut == AutoriseModifRestreinte))
    ALigne.StrAffiche[TCUC_EtatCnx] = AffichageListeUtilisateurConnecte_RS_ConsultationTemporaire.Texte();
  else
    ALigne.StrAffiche[TCUC_EtatCnx] = LibelleEtatConnexion(ALigne.Statut);
  ALigne.StrAffiche[TCUC_DureeCnx] = TexteDureeUtilisateurConnecte(ALigne.HeureConnexion, ALigne.Statut, MaintenantLocal());
  ALigne.StrAffiche[TCUC_Appli].clear();
  ALigne.Version = TypeVersion{};
  if (FAvecVersions) {
    ALigne.StrAffiche[TCUC_Appli] = TexteVersionUtilisateurConnecte(ALigne.StrVersion);
    // The version is parsed from the shortened text, and reset when that fails so that a partly
    // filled value cannot disturb the sort.
    if (!TypeVersion::TryDepuisChaine(ALigne.StrAffiche[TCUC_Appli], ALigne.Version))
      ALigne.Version = TypeVersion{};
  }
}

// Expects the connections in the order of TXiConnexionsRecues. A relay with clients gets no row
// here, since AffecterPere creates it when its first client arrives. A relay without clients has
// nothing to group and becomes an ordinary row.
void TAffichageListeUtilisateurConnecte::AjouterConnexion(const TLigne& AConnexion, int32_t ANbConnexions)
{
  TLigne LLigne = LigneDeConnexion(AConnexion);
  CalculerTextes(LLigne, ANbConnexions);
  if (LLigne.GenreClient == GAI_Relais && LLigne.ConnexionDirecte && ANbConnexions > 0) {
    // Becomes the group row of the clients that follow it.
    FRelaisEnAttente = LLigne;
    return;
  }
  LLigne.GenreCumul = gcuc_aucun;
  // A direct connection needs a parent only when rows are grouped by user kind; an indirect one
  // may also need its relay's row.
  if (!LLigne.ConnexionDirecte || FOrdonnerParMode)
    AffecterPere(LLigne);
  Ajouter(LLigne);
}

// Builds the path from the top down: the user-kind row if asked for, then the relay row under it.
// Each is looked up before it is created, so rows of the same group share it. With grouping on, a
// relay whose clients are of kinds 0 and 1 gets two rows, one under each kind; with grouping off
// it gets a single row.
void TAffichageListeUtilisateurConnecte::AffecterPere(TLigne& ALigne)
{
  uint32_t LPereMode = 0;
  if (FOrdonnerParMode) {
    TLigne LCle;
    LCle.GenreUtilisateur = ALigne.GenreUtilisateur;
    LPereMode = FClassementModes->NumeroCorrespondant(LCle, 1);
    if (LPereMode == 0) {
      TLigne LMode;
      LMode.GenreUtilisateur = ALigne.GenreUtilisateur;
      LMode.GenreCumul = gcuc_mode;
      LMode.Visible = true;
      LMode.Deploye = true;
      LMode.Deployable = true;
      LMode.StrAffiche[TCUC_Mode] = TexteModeUtilisateurConnecte(ALigne.GenreUtilisateur);
      LPereMode = Ajouter(LMode);
    }
  }
  ALigne.Pere = LPereMode;
  // A client whose relay is not in the answer (or not just before it) stays out of any relay
  // group rather than under another relay's.
  if (ALigne.ConnexionDirecte || FRelaisEnAttente.GenreClient != GAI_Relais ||
      FRelaisEnAttente.IdentifiantPasserelle != ALigne.IdentifiantPasserelle)
    return;
  TLigne LRelais = FRelaisEnAttente;
  if (FOrdonnerParMode) {
    // Changed in the copy only. The client's kind replaces the relay's own because it is part of
    // the lookup key and goes with the kind row chosen as parent.
    LRelais.GenreUtilisateur = ALigne.GenreUtilisateur;
    LRelais.Pere = LPereMode;
  }
  uint32_t LNumeroRelais = FClassementRelais->NumeroCorrespondant(LRelais, 2);
  if (LNumeroRelais == 0) {
    LRelais.Deploye = true;
    LRelais.Deployable = true;
    LRelais.GenreCumul = gcuc_relais;
    LNumeroRelais = Ajouter(LRelais);
  }
  ALigne.Pere = LNumeroRelais;
}

void TAffichageListeUtilisateurConnecte::DefinirColonnesTri(const std::vector<TypeColonneUtilisateurConnecte>& AColonnes)
{
  FColonnesTri = AColonnes;
  Retrier();
}

int32_t TAffichageListeUtilisateurConnecte::ComparerSurColonneUtilisateur(const TLigne& A, const TLigne& B,
                                                                          TypeColonneUtilisateurConnecte AColonne) const
{
  int32_t r = 0;
  switch (AColonne) {
    case TCUC_DureeCnx:
      // The later connection, that is the shorter duration, first.
      (void)ComparerDouble(B.HeureConnexion, A.HeureConnexion, r);
      return r;
    case TCUC_Appli:
      // Product and kind of client are compared by their texts; the versions decide between rows
      // equal on both, and only while versions are shown.
      if (ComparerTexte(LibelleProduit(A.Produit), LibelleProduit(B.Produit), r) ||
          ComparerTexte(CodeGenre(A.GenreClient), CodeGenre(B.GenreClient), r))
        return r;
      return FAvecVersions ? TypeVersion::Comparer(A.Version, B.Version) : 0;
    default:
      // The column is used as an index into StrAffiche, so a value out of range compares as equal
      // instead of reading outside the array.
      if (AColonne < TCUC_Poste || AColonne > TCUC_Appli)
        return 0;
      (void)ComparerTexte(A.StrAffiche[AColonne], B.StrAffiche[AColonne], r);
      return r;
  }
}

int32_t TAffichageListeUtilisateurConnecte::ComparerLignesT(const TLigne& A, const TLigne& B)
{
  int32_t r = 0;
  // Two user-kind rows are ordered by their title, whatever columns and directions the user has
  // chosen.
  if (A.GenreCumul == gcuc_mode && B.GenreCumul == gcuc_mode) {
    (void)ComparerTexte(A.StrAffiche[TCUC_Mode], B.StrAffiche[TCUC_Mode], r);
    return r;
  }
  // FColonnesTri counts from 0 and the sort levels from 1, hence the + 1. A comparison of 1 at a
  // level whose direction is -1 becomes -1, which swaps the two rows.
  for (size_t i = 0; i < FColonnesTri.size(); ++i)
    if ((r = Signe(ComparerSurColonneUtilisateur(A, B, FColonnesTri[i])) * GetSensTri(static_cast<int32_t>(i) + 1)) != 0)
      return r;
  // These tie-breakers take no direction, so rows equal on the chosen columns keep the same order
  // whichever way those are sorted.
  if ((r = ComparerSurColonneUtilisateur(A, B, TCUC_NomUtil)) != 0)
    return r;
  return ComparerSurColonneUtilisateur(A, B, TCUC_DureeCnx);
}

bool TAffichageListeUtilisateurConnecte::InfoCumulDe(const TLigne& AContenu, TypeInfoCumul& AInfo) const
{
  if (AContenu.GenreCumul == gcuc_relais) {
    // With user-kind rows at the top of the tree, the relay rows move down by one level, from 1
    // and 2 to 2 and 3.
    if (FOrdonnerParMode)
      AInfo.CreateLevel(AContenu.Deploye, 2, 3, dcCustom);
    else
      AInfo.CreateLevel(AContenu.Deploye, 1, 2, dcCustom);
    AInfo.AvecCouleurs = false;
    AInfo.CustomColIndex = 0;
    AInfo.OptionsCumul = {ocSelectionnable, ocDeployable};
    return true;
  }
  if (AContenu.GenreCumul == gcuc_mode && FOrdonnerParMode) {
    AInfo.CreateLigneSeule(AContenu.Deploye, dcLigne);
    AInfo.Texte = AContenu.StrAffiche[TCUC_Mode];
    return true;
  }
  return false;
}

TypeInfoCumul TAffichageListeUtilisateurConnecte::GetInfoCumulT(uint32_t ANumero, const TLigne& AContenu)
{
  TypeInfoCumul LInfo;
  (void)InfoCumulDe(AContenu, LInfo);
  return LInfo;
}

bool TAffichageListeUtilisateurConnecte::GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo)
{
  TLigne* LLigne = nullptr;
  if (!TrouverArticle(ANumero, LLigne) || !LLigne)
    return false;
  // Filled apart and copied at the end, so AInfo keeps the caller's value when the row is unknown
  // or is not a group row.
  TypeInfoCumul LInfo;
  if (!InfoCumulDe(*LLigne, LInfo))
    return false;
  AInfo = LInfo;
  return true;
}
