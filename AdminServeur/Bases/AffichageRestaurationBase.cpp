#include "AdminServeur/Bases/AffichageRestaurationBase.h"

#include <algorithm>
#include <exception>

#include "AdminServeur/Bases/CarteIdentite.h"
#include "CommunProduits/Fondation/Chemin.h"
#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
using TLigne = TypeAffichageRestaurationBase;

constexpr std::array<TypeDescriptionColonneRestaurationBase, CNombreColonnesAffichageRestaurationBase> GColonnes = {{
  {"Type", 120, "Type", "Type (sauvegarde ou archivage)"},
  {"DateHeure", 110, "Date", "Date"},
  {"No", 30, "No", "Numéro d'ordre"},
  {"Nom fichier", 180, "Fichier", "Nom complet de la base"},
  {"Nom dossier", 140, "Dossier", "Nom du répertoire de la base"},
  {"Nom base", 140, "Base", "Nom de la base"},
  {"NbMatieres", 80, "Matières", "Nombre de Matières"},
  {"NbProfs", 80, "Enseignants", "Nombre d'Enseignants"},
  {"NbClasses", 80, "Classes", "Nombre de Classes"},
  {"NbParties", 80, "Parties", "Nombre de Parties"},
  {"NbGroupes", 100, "Groupes", "Nombre de Groupes"},
  {"NbSalles", 80, "Salles", "Nombre de Salles"},
  {"NbSites", 80, "Sites", "Nombre de Sites"},
  {"NbEleves", 80, "Élèves", "Nombre d'Élèves"},
  {"NbResponsables", 80, "Responsables", "Nombre de Responsables"},
  {"NbPersonnels", 80, "Personnels", "Nombre de Personnels"},
  {"NbCours", 80, "Cours", "Nombre de Cours"},
  {"NbConseils", 80, "Conseils", "Nombre de Conseils"},
  {"NbRencontres", 80, "Rencontres", "Nombre de Rencontres"},
  {"NbAbsences", 80, "Absences", "Nombre d'Absences"},
  {"NbMefs", 80, "MEF", "Nombre de MEF"},
  {"NbServPrev", 80, "Serv.Prévis.", "Nombre de Services Prévisionnels"},
  {"NbDevoirs", 80, "Devoirs", "Nombre de Devoirs"},
  {"NbEvaluations", 80, "Évaluations", "Nombre d'Évaluations"},
  {"NbAbsencesEleves", 80, "Abs. Élèves", "Nombre d'Absences d'élèves"},
  {"NbAppreciations", 80, "Appréciations", "Nombre d'Appréciations"},
  {"NbNotes", 80, "Notes", "Nombre de Notes"},
  {"NbResEvals", 80, "Rés. Éval.", "Nombre de résultats aux évaluations"},
}};

// The count texts in column order.
constexpr std::array<std::string TLigne::*, CNombreColonnesNombresRestaurationBase> GNombres = {
  &TLigne::StrNbMatieres, &TLigne::StrNbProfs,    &TLigne::StrNbClasses,     &TLigne::StrNbParties,        &TLigne::StrNbGroupes,
  &TLigne::StrNbSalles,   &TLigne::StrNbSites,    &TLigne::StrNbEleves,      &TLigne::StrNbResponsables,   &TLigne::StrNbPersonnels,
  &TLigne::StrNbCours,    &TLigne::StrNbConseils, &TLigne::StrNbRencontres,  &TLigne::StrNbAbsences,       &TLigne::StrNbMefs,
  &TLigne::StrNbServPrev, &TLigne::StrNbDevoirs,  &TLigne::StrNbEvaluations, &TLigne::StrNbAbsencesEleves, &TLigne::StrNbAppreciations,
  &TLigne::StrNbNotes,    &TLigne::StrNbResEvals};

// The count of the card that each count column shows: the card keeps the notes before the
// appreciations, the list shows them the other way round.
constexpr std::array<TypeNombreCarteIdentite, CNombreColonnesNombresRestaurationBase> GNombresCarte = {
  NCI_Matieres,       NCI_Profs,
  NCI_Classes,        NCI_Parties,
  NCI_Groupes,        NCI_Salles,
  NCI_Sites,          NCI_Eleves,
  NCI_Responsables,   NCI_Personnels,
  NCI_Cours,          NCI_Conseils,
  NCI_Rencontres,     NCI_AbsencesRessources,
  NCI_Mefs,           NCI_ServicesPrevisionnels,
  NCI_Devoirs,        NCI_Evaluations,
  NCI_AbsencesEleves, NCI_Appreciations,
  NCI_Notes,          NCI_ResultatsEvaluations};

struct TypeGenreLigne
{
  TypeAffichageRestauration Type;
  bool Exceptionnel;
};
constexpr std::array<TypeGenreLigne, 6> GGenresLignes = {
  {{Memoire, false}, {Archive, false}, {Sauvegarde, false}, {AutreBase, false}, {DerniereBase, false}, {Archive, true}}};

std::string LibelleLigne(uint8_t ACode, uint32_t ANumeroOrdre)
{
  switch (ACode) {
    case 0: return AffichageRestaurationBase_RS_BaseEnService.Texte();
    case 1: return AffichageRestaurationBase_RS_Archivage.Texte();
    case 2: return AffichageRestaurationBase_RS_Sauvegarde.Texte();
    case 3: return AffichageRestaurationBase_RS_Base.Texte();
    case 4: return Format(AffichageRestaurationBase_RS_BaseRecente_D, {static_cast<int32_t>(ANumeroOrdre)});
    default: return AffichageRestaurationBase_RS_ArchiveMiseEnService.Texte();
  }
}

size_t DebutNom(const std::string& AChemin)
{
  const size_t p = AChemin.find_last_of("\\/:");
  return p == std::string::npos ? 0 : p + 1;
}

// A mask in a folder of the server; a file part that names a drive stays as it is.
std::string MasqueDansDossier(const std::string& ADossier, const std::string& AFichier) { return CheminAbsolu(ADossier, AFichier, true); }
}  // namespace

std::string* TypeAffichageRestaurationBase::TexteNombre(TypeColonneAffichageRestaurationBase AColonne)
{
  return EstColonneNombreRestaurationBase(AColonne) && AColonne <= TCAC_NbResEvaluations ? &(this->*GNombres[AColonne - TCAC_NbMatieres])
                                                                                         : nullptr;
}

const std::string* TypeAffichageRestaurationBase::TexteNombre(TypeColonneAffichageRestaurationBase AColonne) const
{
  return const_cast<TypeAffichageRestaurationBase*>(this)->TexteNombre(AColonne);
}

const TypeDescriptionColonneRestaurationBase& DescriptionColonneRestaurationBase(TypeColonneAffichageRestaurationBase AColonne)
{
  return GColonnes[std::min<size_t>(AColonne, GColonnes.size() - 1)];
}

std::string TexteCelluleRestaurationBase(const TypeAffichageRestaurationBase& ALigne, TypeColonneAffichageRestaurationBase AColonne)
{
  switch (AColonne) {
    case TCAC_Type: return ALigne.StrTypeRestauration;
    case TCAC_DateHeure: return ALigne.StrDateHeure;
    case TCAC_NumeroOrdre: return Format("%d", {static_cast<int32_t>(ALigne.NumeroOrdre)});
    case TCAC_NomFichierComplet: return ALigne.StrNomFichierComplet;
    case TCAC_NomRepertoireSeul: return ALigne.StrNomRepertoireSeul;
    case TCAC_NomFichierSeul: return ALigne.StrNomFichierSeul;
    default: {
      const std::string* LTexte = ALigne.TexteNombre(AColonne);
      return LTexte ? *LTexte : std::string();
    }
  }
}

std::string DossierDeFichierServeur(const std::string& AChemin) { return AChemin.substr(0, DebutNom(AChemin)); }

std::string NomDeFichierServeur(const std::string& AChemin) { return AChemin.substr(DebutNom(AChemin)); }

std::string ChangerExtensionFichierServeur(const std::string& AChemin, const std::string& AExtension)
{
  const size_t LDebut = DebutNom(AChemin);
  const size_t LPoint = AChemin.rfind('.');
  if (LPoint == std::string::npos || LPoint < LDebut)
    return AChemin + AExtension;
  return AChemin.substr(0, LPoint) + AExtension;
}

// ---- Table ---------------------------------------------------------------------------------------

TAffichageRestaurationBase::TAffichageRestaurationBase()
{
  DefinirChamps("", "", "", "", "FChampTri", "");
  (void)CreerIndex(true, {"TypeRestauration", "EstExceptionnel", "DateHeure", "StrNomFichierComplet"}, "");
}

void TAffichageRestaurationBase::SetColsTri(const TAffichageRestaurationBaseDynArray& AColonnes)
{
  FColsTri = AColonnes;
  Retrier();
}

int32_t TAffichageRestaurationBase::ComparerLignesT(const TLigne& A, const TLigne& B)
{
  int32_t r = 0;
  if (FColsTri.empty()) {
    if (ComparerDouble(B.DateHeure, A.DateHeure, r))
      return r;
    (void)ComparerOctet(A.TypeRestauration, B.TypeRestauration, r);
    return r;
  }
  for (TypeColonneAffichageRestaurationBase LColonne : FColsTri) {
    switch (LColonne) {
      case TCAC_Type: (void)ComparerOctet(A.TypeRestauration, B.TypeRestauration, r); break;
      case TCAC_DateHeure: (void)ComparerDouble(B.DateHeure, A.DateHeure, r); break;
      case TCAC_NumeroOrdre: (void)ComparerCardinal(A.NumeroOrdre, B.NumeroOrdre, r); break;
      case TCAC_NomFichierComplet: (void)ComparerTexteSansCasse(A.StrNomFichierComplet, B.StrNomFichierComplet, r); break;
      case TCAC_NomFichierSeul: (void)ComparerTexteSansCasse(A.StrNomFichierSeul, B.StrNomFichierSeul, r); break;
      default: r = 0; break;
    }
    if (r != 0)
      return r;
  }
  return 0;
}

// ---- Model ---------------------------------------------------------------------------------------

TInfosAffichageRestaurationBase::TInfosAffichageRestaurationBase(
  const IPtr<IServiceInfosFichiersServeur>& AServiceInfosFichiersServeur,
  const IPtr<IServiceRechercheSauvegardeArchivage>& AServiceRechercheSauvegardeArchivage,
  const IPtr<IAdminGestionArchivageSauvegarde>& AAdminGestionArchivageSauvegarde, int32_t ANbLigneFixe,
  int32_t ANbLigneFixeDansTableAffichage, TypeModeAffichageListeRestauration AModeAffichage)
    : FServiceInfosFichiersServeur(AServiceInfosFichiersServeur),
      FServiceRechercheSauvegardeArchivage(AServiceRechercheSauvegardeArchivage),
      FAdminGestionArchivageSauvegarde(AAdminGestionArchivageSauvegarde),
      FTableAffichage(Creer<TAffichageRestaurationBase>()),
      FNbLigneFixe(ANbLigneFixe),
      FNbLigneFixeDansTableAffichage(ANbLigneFixeDansTableAffichage),
      FModeAffichage(AModeAffichage)
{}

std::vector<TInfosAffichageRestaurationBase::TypeMasqueRestauration>
TInfosAffichageRestaurationBase::Masques(const std::string& ANomCompletBaseEnMemoire, TypeGenreAffichageRestaurationBase AGenre,
                                         std::string& AFiltre)
{
  const std::string LNom = NomDeFichierServeur(ANomCompletBaseEnMemoire);
  std::vector<TypeMasqueRestauration> LMasques;
  if (AGenre == GARB_SauvegardesEtArchives || AGenre == GARB_Sauvegardes) {
    if (FModeAffichage == MALR_KltMONO)
      LMasques.push_back({ChangerExtensionFichierServeur(ANomCompletBaseEnMemoire, ".sauv"), 2, false});
    else {
      const std::string LDossier = FAdminGestionArchivageSauvegarde->GetParametresSauvegarde().RepertoireSauvegarde;
      for (const char* LExtension : {".sauvs", ".sauv.zip", ".sauv"})
        LMasques.push_back({MasqueDansDossier(LDossier, ChangerExtensionFichierServeur(LNom, Format("*%s", {LExtension}))), 2, false});
    }
  }
  if (AGenre == GARB_SauvegardesEtArchives || AGenre == GARB_Archives) {
    const std::string LDossier = FAdminGestionArchivageSauvegarde->GetParametresArchivage().RepertoireArchivage;
    auto Ajouter = [&](const std::string& AFin, uint8_t ACode, bool ASousRepertoires) {
      LMasques.push_back({MasqueDansDossier(LDossier, ChangerExtensionFichierServeur(LNom, AFin)), ACode, ASousRepertoires});
    };
    Ajouter("_*.archs", 1, false);
    Ajouter("_*.arch.zip", 1, false);
    if (FModeAffichage == MALR_Klt || FModeAffichage == MALR_KltMONO) {
      Ajouter("_*.arch", 1, false);
      Ajouter("-MS_*.arch", 5, false);
    } else
      Ajouter(".arch.zip", 1, true);
  }
  if (AGenre == GARB_DernieresBases) {
    LMasques.push_back({std::string(), 4, false});
    AFiltre.clear();
  }
  if (AGenre == GARB_BasesDossierActuel) {
    LMasques.push_back({MasqueDansDossier(DossierDeFichierServeur(ANomCompletBaseEnMemoire), "*.bvn"), 3, false});
    AFiltre.clear();
  }
  return LMasques;
}

void TInfosAffichageRestaurationBase::Actualiser(const std::string& ANomCompletBaseEnMemoire, const IPtr<IProgression>& APatience,
                                                 TypeGenreAffichageRestaurationBase AGenreAffichageRestaurationBase)
{
  FGenreAffichageRestaurationBase = AGenreAffichageRestaurationBase;
  FTableAffichage->Vider();
  switch (AGenreAffichageRestaurationBase) {
    case GARB_DernieresBases: FTableAffichage->SetColsTri({TCAC_Type, TCAC_NumeroOrdre, TCAC_DateHeure}); break;
    case GARB_BasesDossierActuel: FTableAffichage->SetColsTri({TCAC_Type, TCAC_NomFichierSeul, TCAC_DateHeure}); break;
    default: FTableAffichage->SetColsTri({TCAC_DateHeure, TCAC_Type}); break;
  }
  FTraitementInterrompuParUtilisateur = false;
  std::string LFiltre = ChangerExtensionFichierServeur(NomDeFichierServeur(ANomCompletBaseEnMemoire), "");

  std::string LCarte;
  try {
    if (FServiceInfosFichiersServeur)
      LCarte = FServiceInfosFichiersServeur->CarteIdentiteBaseEnMemoire();
  } catch (const std::exception&) {
    LCarte.clear();
  }
  (void)AjouterLigne(0, LCarte, ANomCompletBaseEnMemoire, MaintenantLocal(), 1);
  if (AGenreAffichageRestaurationBase == GARB_Aucune)
    return;

  try {
    const std::vector<TypeMasqueRestauration> LMasques = Masques(ANomCompletBaseEnMemoire, AGenreAffichageRestaurationBase, LFiltre);
    ListerFichiers(LMasques, LFiltre, APatience);
  } catch (const EAbort&) {
    if (NombreDeRestaurationBase() <= 1)
      FTraitementInterrompuParUtilisateur = true;
  } catch (const std::exception&) {
    // The rows listed so far are shown; the server told nothing more.
  }
}

void TInfosAffichageRestaurationBase::ListerFichiers(const std::vector<TypeMasqueRestauration>& AMasques, const std::string& AFiltre,
                                                     const IPtr<IProgression>& APatience)
{
  std::vector<std::string> LTextes;
  std::vector<TBooleen> LSousRepertoires;
  for (const TypeMasqueRestauration& M : AMasques) {
    LTextes.push_back(M.Masque);
    LSousRepertoires.push_back(TBooleen(M.AvecSousRepertoires));
  }
  std::vector<std::string> LFichiers;
  std::vector<int32_t> LIndex;
  std::vector<double> LDates;
  FServiceRechercheSauvegardeArchivage->GetListeBases(LTextes, LSousRepertoires, LFichiers, LIndex, LDates);
  if (APatience) {
    APatience->SetOptions({VnPOPourcentageProgression});
    APatience->SetValeurMin(1);
    APatience->SetValeurMax(std::max<int32_t>(1, static_cast<int32_t>(LFichiers.size())));
  }
  for (size_t i = 0; i < LFichiers.size(); ++i) {
    std::string LCarte;
    if (FServiceRechercheSauvegardeArchivage->GetInfosBase(LFichiers[i], AFiltre, LCarte)) {
      // An answer that names a mask not sent, or that lacks a date, is a broken answer.
      if (i >= LIndex.size() || LIndex[i] < 0 || static_cast<size_t>(LIndex[i]) >= AMasques.size() || i >= LDates.size())
        throw ERangeError(Format("Index de liste hors limites (%d)", {static_cast<int32_t>(i < LIndex.size() ? LIndex[i] : -1)}));
      (void)AjouterLigne(AMasques[static_cast<size_t>(LIndex[i])].Code, LCarte, LFichiers[i], LDates[i], static_cast<uint32_t>(i + 2));
    }
    if (APatience)
      APatience->Avancer(1);
  }
}

bool TInfosAffichageRestaurationBase::AjouterLigne(uint8_t ACode, const std::string& ACarte, const std::string& AFichier, TDateTime ADate,
                                                   uint32_t ANumeroOrdre)
{
  const TypeGenreLigne& LGenre = GGenresLignes[std::min<size_t>(ACode, GGenresLignes.size() - 1)];
  TLigne L;
  L.StrTypeRestauration = LibelleLigne(ACode, ANumeroOrdre);
  L.TypeRestauration = LGenre.Type;
  L.EstExceptionnel = LGenre.Exceptionnel;
  L.StrNomFichierComplet = AFichier;
  L.StrNomRepertoireSeul = DossierDeFichierServeur(AFichier);
  L.StrNomFichierSeul = NomDeFichierServeur(AFichier);
  L.DateHeure = ADate;
  L.StrCarteIdentite = ACarte;
  L.NumeroOrdre = ANumeroOrdre;
  if (ACarte.empty()) {
    for (std::string TLigne::*LNombre : GNombres)
      L.*LNombre = "-";
  } else {
    try {
      IPtr<TCarteIdentiteHlv> LLue(Creer<TCarteIdentiteHlv>(false, true));
      LLue->LireXML(ACarte);
      if (LLue->GetDateEcriture() != 0)
        L.DateHeure = LLue->GetDateEcriture();
      if (LLue->GetNomBaseOriginal() != CAucuneValeurCarteIdentite)
        L.StrNomBaseOriginal = LLue->GetNomBaseOriginal();
      for (size_t i = 0; i < GNombres.size(); ++i)
        L.*GNombres[i] = LLue->TexteNombre(GNombresCarte[i]);
    } catch (const std::exception&) {
      // A card that does not read gives a row without counts.
    }
  }
  L.StrDateHeure = FormatDateTime("ddd dd/mm/yy hh:nn", L.DateHeure);
  const bool LAjoutee = FTableAffichage->Ajouter(L) != 0;
  FTableAffichage->Retrier();
  return LAjoutee;
}

int32_t TInfosAffichageRestaurationBase::NombreDeRestaurationBase() const
{
  return static_cast<int32_t>(FTableAffichage->NombreArticles());
}

bool TInfosAffichageRestaurationBase::AffichageDeLigneNumero(int32_t ALigne, TypeAffichageRestaurationBase& AAffichage) const
{
  AAffichage = TypeAffichageRestaurationBase{};
  const uint32_t LNumero = FTableAffichage->GetNumeroArticleAuRang(ALigne);
  return LNumero != 0 && FTableAffichage->Lire(LNumero, AAffichage);
}

TypeColonneAffichageRestaurationBase TInfosAffichageRestaurationBase::GetColonneDeNom(const std::string& ANom)
{
  for (size_t i = 0; i < GColonnes.size(); ++i)
    if (ANom == GColonnes[i].Nom)
      return static_cast<TypeColonneAffichageRestaurationBase>(i);
  return TCAC_Type;
}

std::string TInfosAffichageRestaurationBase::GetHintColonne(TypeColonneAffichageRestaurationBase AColonne)
{
  return DescriptionColonneRestaurationBase(AColonne).Hint;
}

TypeGenreBaseDemandee TInfosAffichageRestaurationBase::TypeAffichage2GenreBaseDemandee(TypeAffichageRestauration AType)
{
  switch (AType) {
    case Memoire: return GBD_BasePubliee;
    case Archive: return GBD_BaseArchive;
    case Sauvegarde: return GBD_BaseSauvegarde;
    default: return GBD_Nul;
  }
}

// ---- Columns ---------------------------------------------------------------------------------------

void TInfoColAffichageRestaurationBase::CreateCol(TVnSkinListe* AListe, TypeColonneAffichageRestaurationBase ATypeColonne,
                                                  TInfosAffichageRestaurationBase* AInfosAffichage)
{
  FTypeColonne = ATypeColonne;
  FInfosAffichage = AInfosAffichage;
  const TypeDescriptionColonneRestaurationBase& D = DescriptionColonneRestaurationBase(ATypeColonne);
  CreateTitre(AListe, {}, D.Nom, D.Titre, D.Titre, D.Largeur, D.Hint, false, nullptr);
  SetEditable(false);
}

void TInfoColAffichageRestaurationBase::DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  TVarneListe* LGrille = GetKltStringList();
  if (!LGrille || !FInfosAffichage)
    return;
  if (ARow < FInfosAffichage->GetNbLigneFixe() - FInfosAffichage->GetNbLigneFixeDansTableAffichage()) {
    (void)LGrille->DrawFixedCell(ARect, DescriptionColonneRestaurationBase(FTypeColonne).Titre, AState, taCenter);
    return;
  }
  DessinerCellule(ACol, ARow, ARect, AState);
}

void TInfoColAffichageRestaurationBase::DessinerCellule(int32_t, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  TVarneListe* LGrille = GetKltStringList();
  TypeAffichageRestaurationBase LLigne;
  if (!LGrille || !FInfosAffichage || !FInfosAffichage->AffichageDeLigneNumero(FInfosAffichage->Row2Ligne(ARow), LLigne))
    return;
  (void)LGrille->DrawStdCell(ARect, TexteCelluleRestaurationBase(LLigne, FTypeColonne), AState,
                             EstColonneNombreRestaurationBase(FTypeColonne) ? taRightJustify : taLeftJustify);
}
