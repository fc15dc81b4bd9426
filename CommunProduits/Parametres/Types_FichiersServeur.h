#pragma once
// The values that the file and database contracts of a managed server carry: what to check about
// a path and the problems found, what to do before a base is put into service, and the kinds of
// annex files an archive holds, and the records of the base in service, of its backups and
// archives and of its hosting files. The database-file screens own their meaning; only what the
// contracts carry is declared here.
//
//   TypesExisteCptr LProblemes;
//   LService->ExisteRepertoireOuFichier({eTAV_ExisteRepertoire, eTAV_DroitReelDEcrire}, LDossier, LProblemes);
//   if (LProblemes.EstVide()) ...   // every check passed

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/Duree.h"
#include "CommunProduits/Fondation/Type_CritereMeilleurePlace.h"
#include "CommunProduits/Fondation/Version.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/DateHeure.h"
#include "Plateforme/Systeme/Ensemble.h"

VN_ENUMERATION(TypeExisteAVerifier, eTAV_NomFichierComplet, eTAV_ExisteRepertoire, eTAV_ExisteFichier, eTAV_Local,
               eTAV_UNCOuLocalSiEnServiceWindows, eTAV_DroitReelDEcrire, eTAV_CreerRepertoire);
using TypesExisteAVerifier = TEnsemble<TypeExisteAVerifier>;

// One member per problem found; empty when every requested check passed.
VN_ENUMERATION(TypeExisteCptr, eTEC_NomRepertoireVide, eTEC_RepertoireNotExiste, eTEC_FichierNotExiste, eTEC_NotLocal,
               eTEC_PasDroitEcriture, eTEC_ErreurLorsDuTraitement);
using TypesExisteCptr = TEnsemble<TypeExisteCptr>;

VN_ENUMERATION(TypeActionAFaireAvant, eAAFA_Sauvegarde, eAAFA_Archivage, eAAFA_Direct);
using TypesActionAFaireAvant = TEnsemble<TypeActionAFaireAvant>;

VN_ENUMERATION(TypeFichierAnnexeArchive, FAA_Photos, FAA_LettresTypes, FAA_CourriersArchives, FAA_EnvoiDocumentArchive, FAA_DocumentsJoints,
               FAA_JournalEvt, FAA_FichierProfils, FAA_QCM, FAA_BaseEnMemoireDirecte, FAA_FormatImp, FAA_SignatureEmail,
               FAA_JournalOperations, FAA_FormatImpExp, FAA_RapportDImport, FAA_ImageFondEcran, FAA_ModelesDocuments,
               FAA_ImagePageEtablissement);
// Bit n stands for value n.
using TypeFichiersAnnexesArchives = TEnsemble<TypeFichierAnnexeArchive>;

struct TypeInfosBaseChargee
{
  bool BaseChargee = false;
  std::string NomFichier;
  bool SessionModifiee = false;
  TypeVersion Version;
  // The server's two instants of the base; the console neither reads nor shows them.
  TDateTime DateHeure1 = 0;
  TDateTime DateHeure2 = 0;
};
VN_RECORD(TypeInfosBaseChargee, VN_CHAMP(BaseChargee), VN_CHAMP(NomFichier), VN_CHAMP(SessionModifiee), VN_CHAMP(Version),
          VN_CHAMP_TYPE(DateHeure1, TTypeInfoDateTime), VN_CHAMP_TYPE(DateHeure2, TTypeInfoDateTime));

struct TypeInfosDernieresBasesOuvertesAS
{
  int32_t MaxBasesOuvertesMemorisees = 0;
  int32_t MaxBasesOuvertesVisibles = 0;
  // Full names, the most recent first.
  std::vector<std::string> DernieresBasesOuvertes;
};
VN_RECORD(TypeInfosDernieresBasesOuvertesAS, VN_CHAMP(MaxBasesOuvertesMemorisees), VN_CHAMP(MaxBasesOuvertesVisibles),
          VN_CHAMP(DernieresBasesOuvertes));

// One line of the operations history of a base.
struct TEventBase
{
  bool OperationAutomatique = false;
  std::string StrApplicationInfo;
  std::string StrDate;
  std::string StrLibelle;
  TypeProduitVarneth Produit = PVN_NONASSIGNE;
  TypeGenreApplicationVarne Genre = GAI_Monoposte;
};
VN_RECORD(TEventBase, VN_CHAMP(OperationAutomatique), VN_CHAMP(StrApplicationInfo), VN_CHAMP(StrDate), VN_CHAMP(StrLibelle),
          VN_CHAMP(Produit), VN_CHAMP(Genre));
// In the order in which it is shown.
using TEventsBase = std::vector<TEventBase>;

VN_ENUMERATION(TypeDonneeQuantitativeBaseHlv, DQ_Matieres, DQ_Professeurs, DQ_Classes, DQ_Parties, DQ_Groupes, DQ_Eleves, DQ_ElevesArchives,
               DQ_Salles, DQ_Cours, DQ_CoursPlaces, DQ_CoursNonPlaces, DQ_CoursEnEchec, DQ_MEFs, DQ_AbsencesProfesseurs, DQ_AbsencesClasses,
               DQ_ConseilsDeClasse, DQ_Rencontres, DQ_Amenagements, DQ_Devoirs, DQ_QCM, DQ_Corriges, DQ_Notes, DQ_Evaluations,
               DQ_Validations, DQ_Appreciations, DQ_CahiersDeTextes, DQ_DocumentsJoints, DQ_Absences, DQ_Retards, DQ_Suivis, DQ_Punitions,
               DQ_Sanctions, DQ_Orientations, DQ_Stages, DQ_Alerte, DQ_AlerteExercice);
inline constexpr int32_t CNombreDonneesQuantitativesBaseHlv = static_cast<int32_t>(DQ_AlerteExercice) + 1;
// One count per category, indexed by its ordinal.
using TypeTableauDonneesQuantitativesBaseHlv = std::array<int32_t, CNombreDonneesQuantitativesBaseHlv>;

// The time grid of an existing base, as the server writes it for display.
struct TypeInfoParametresGrille
{
  std::string JoursOuvres;
  std::string PremierJourSemaine;
  uint32_t PlacesParSequence = 0;
  uint32_t SequencesParJour = 0;
  TypeDuree DureeSequence = 0;
  TypeModeGrillesKlt GrillesKltEnCycle = TMG_CycleHebdomadaire;
  uint32_t NbJoursOuvresParCycle = 0;
  int32_t SeuilFeriesAMasquer = 0;
  std::string StrDureePasHoraire;
};
VN_RECORD(TypeInfoParametresGrille, VN_CHAMP(JoursOuvres), VN_CHAMP(PremierJourSemaine), VN_CHAMP(PlacesParSequence),
          VN_CHAMP(SequencesParJour), VN_CHAMP_TYPE(DureeSequence, TTypeInfoDuree), VN_CHAMP(GrillesKltEnCycle),
          VN_CHAMP(NbJoursOuvresParCycle), VN_CHAMP(SeuilFeriesAMasquer), VN_CHAMP(StrDureePasHoraire));

VN_ENUMERATION(TypeOptionArchivage, oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture);
using TypeOptionsArchivage = TEnsemble<TypeOptionArchivage>;

// The daily archive of the loaded base; stored with the base.
struct TypeParametresArchivage
{
  bool ArchivageActif = false;
  TypeOptionsArchivage OptionsArchivage;
  // The time of day only.
  TDateTime HeureArchivage = 0;
  int32_t NombreArchivesMax = 0;
  std::string RepertoireArchivage;
  TDateTime DateProchainArchivage = 0;
  bool AvecPhoto = false;
  bool AvecDocJoint = false;
  bool AvecLettreEnvoyee = false;
};
VN_RECORD(TypeParametresArchivage, VN_CHAMP(ArchivageActif), VN_CHAMP(OptionsArchivage), VN_CHAMP_TYPE(HeureArchivage, TTypeInfoDateTime),
          VN_CHAMP(NombreArchivesMax), VN_CHAMP(RepertoireArchivage), VN_CHAMP_TYPE(DateProchainArchivage, TTypeInfoDateTime),
          VN_CHAMP(AvecPhoto), VN_CHAMP(AvecDocJoint), VN_CHAMP(AvecLettreEnvoyee));

// The automatic backups of the loaded base; stored with the base.
struct TypeParametresSauvegarde
{
  bool SauvegardeActive = false;
  // Backups per day: 24, 12, 6, 4, 2 or 1.
  int32_t FrequenceSauvegarde = 0;
  std::string RepertoireSauvegarde;
  int32_t CompteurDerniereSauvegarde = 0;
  TDateTime DateDerniereSauvegarde = 0;
};
VN_RECORD(TypeParametresSauvegarde, VN_CHAMP(SauvegardeActive), VN_CHAMP(FrequenceSauvegarde), VN_CHAMP(RepertoireSauvegarde),
          VN_CHAMP(CompteurDerniereSauvegarde), VN_CHAMP_TYPE(DateDerniereSauvegarde, TTypeInfoDateTime));

// One of the hosting files the server generated.
struct TypeDetailFichierGenereH
{
  std::string NomFichier;
  int32_t NombreElements = 0;
};
VN_RECORD(TypeDetailFichierGenereH, VN_CHAMP(NomFichier), VN_CHAMP(NombreElements));
using TArrayDetailFichierGenereH = std::array<TypeDetailFichierGenereH, 5>;

VN_ENUMERATION(TypeStatutRetourGeneration, SRG_OK, SRG_FichiersExistants);
