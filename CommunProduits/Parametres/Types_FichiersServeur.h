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
#include "CommunProduits/Parametres/TypesPartagesConsole.h"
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

// ---- the server's automated tasks: the automatic timetable import and the automated exports ----

VN_ENUMERATION(TypeFrequenceDActivation, FA_Aucune, FA_Jour, FA_NHeure, FA_Permanente);
// The source whose files are read: the timetable product, or the other source.
VN_ENUMERATION(TypeImportAutomatique, TI_Klt, TI_QX);
// The alerts of the last import, which the server keeps and the console sends back as read; only
// their two-byte set matters here, the server names them.
VN_ENUMERATION(TypeMessageAlerteImportAutoKlt, MAIK_Alerte0, MAIK_Alerte1, MAIK_Alerte2, MAIK_Alerte3, MAIK_Alerte4, MAIK_Alerte5,
               MAIK_Alerte6, MAIK_Alerte7, MAIK_Alerte8, MAIK_Alerte9, MAIK_Alerte10, MAIK_Alerte11, MAIK_Alerte12, MAIK_Alerte13,
               MAIK_Alerte14, MAIK_Alerte15);
using TypeEnsembleMessagesDAlerte = TEnsemble<TypeMessageAlerteImportAutoKlt>;
// The generation dates of the last files read.
using TypeDatesGenerationKlt = std::array<double, 9>;

struct TypeParametresLectureAutoKlt
{
  TypeFrequenceDActivation FrequenceDActivation = FA_Aucune;
  TDateTime HeureImport = 0;  // its time of day is shown
  uint32_t IntervalleDImport = 1;  // hours, 1 to 12, for FA_NHeure
  std::string RepertoireDeLecture;
  TypeDatesGenerationKlt DateGenerationKlt{};
  TypeEnsembleMessagesDAlerte MessagesDAlerte;
  TDateTime DateTimeProchainImportAutoKlt = 0;  // 0 for FA_Permanente
  TypeImportAutomatique ImportAutomatiqueDe = TI_Klt;
  bool IgnorerGAEV = false;
  bool ForcerAffectationRessources = false;  // the students' classes and groups come from the files
  bool MisEnPause = false;

  friend bool operator==(const TypeParametresLectureAutoKlt&, const TypeParametresLectureAutoKlt&) = default;
};
VN_RECORD(TypeParametresLectureAutoKlt, VN_CHAMP(FrequenceDActivation), VN_CHAMP_TYPE(HeureImport, TTypeInfoDateTime),
          VN_CHAMP(IntervalleDImport), VN_CHAMP(RepertoireDeLecture), VN_CHAMP(DateGenerationKlt), VN_CHAMP(MessagesDAlerte),
          VN_CHAMP_TYPE(DateTimeProchainImportAutoKlt, TTypeInfoDateTime), VN_CHAMP(ImportAutomatiqueDe), VN_CHAMP(IgnorerGAEV),
          VN_CHAMP(ForcerAffectationRessources), VN_CHAMP(MisEnPause));

// The kinds of export, the destinations and the task's values carry a prefix: this header reaches
// the whole program, whose scope cannot hold "Aucune", "Chemin" or "URL" alone. The ordinals travel.
VN_ENUMERATION(TypeExportGenre, EG_Aucune, EG_ImportENT, EG_ExportENT, EG_ImportAscii, EG_ExportAscii, EG_ImportSql, EG_ExportSql,
               EG_ImportLDAP, EG_ImportICal, EG_ExportICal, EG_Brevane, EG_BrevaneHeberge, EG_SocleENTPayant, EG_ExportIdBV, EG_ExportMEN,
               EG_ImportSSO);
// The task a platform is looked up for.
VN_ENUMERATION(TypeExportTache, ETA_Aucune, ETA_Manuel, ETA_Automatique);
VN_ENUMERATION(TypeExportDestination, ED_Chemin, ED_URL, ED_VoirEtabPrincipal);
VN_ENUMERATION(TypeFrequenceImportExport, FE_Fermeture, FE_Enregistrement, FE_HeureFixe, FE_IntervalleRegulier);
// Forty filters; the server's set is eight bytes, which the reserved values make it.
VN_ENUMERATION(TypeFiltreImportExport, Modif_Klt, Modif_Abs, Modif_Gaev, Modif_Ress, Std_KltAnnuel, Imp_SansCreationEleve,
               ExpStd_CoursDuJour, ExpStd_CoursAnnule, ExpStd_DepuisDate, ExpStd_DepuisDernierExport, ExpStd_CoursPeriode,
               ExpStd_Extraction, ExpStd_ElevePartenaire, ExpStd_AvecNomPartition, Imp_SansCreationSite, Imp_SansCreationMatiere,
               Imp_SansCreationEnseignant, Imp_SansCreationPersonnel, Imp_SansCreationClasse, Imp_SansCreationGroupe,
               Imp_SansCreationPartie, Imp_SansCreationSalle, Imp_SansCreationResponsable, Imp_SansCreationMateriel, ExpStd_KltOperationnel,
               ExpStd_AbsencesEnseignant, ExpStd_LiensRemplacement, ExpStd_PersonnalisationEleve, ExpStd_Matieres, ExpStd_Professeurs,
               ExpStd_Eleves, ExpStd_Responsables, ExpStd_Personnels, ExpStd_Structures, ExpStd_InscriptionsEleves, ExpStd_Salles,
               ExpStd_MotifsAbsences, tfie_Optionnel_1, tfie_Optionnel_2, tfie_Optionnel_3, tfie_Reserve40, tfie_Reserve41, tfie_Reserve42,
               tfie_Reserve43, tfie_Reserve44, tfie_Reserve45, tfie_Reserve46, tfie_Reserve47, tfie_Reserve48, tfie_Reserve49,
               tfie_Reserve50, tfie_Reserve51, tfie_Reserve52, tfie_Reserve53, tfie_Reserve54, tfie_Reserve55, tfie_Reserve56,
               tfie_Reserve57, tfie_Reserve58, tfie_Reserve59, tfie_Reserve60, tfie_Reserve61, tfie_Reserve62, tfie_Reserve63);
using TypeFiltresImportExport = TEnsemble<TypeFiltreImportExport>;
// The format of the export files.
VN_ENUMERATION(TypeModeExportTables, MET_XMLV2);

struct TypeInfosBasePourExportAuto
{
  bool AvecGestionSite = false;
  bool AvecGestionEleves = false;
  uint32_t NumeroEtablissementPrincipal = 0;
  std::string RNEEtablissementPrincipal;
};
VN_RECORD(TypeInfosBasePourExportAuto, VN_CHAMP(AvecGestionSite), VN_CHAMP(AvecGestionEleves), VN_CHAMP(NumeroEtablissementPrincipal),
          VN_CHAMP(RNEEtablissementPrincipal));

// The export of one establishment to one platform or partner.
struct TypeExportationNewPourENT
{
  bool Automatique = false;
  uint32_t NumeroEtablissement = 0;
  std::string Partenaire;
  bool ExportActif = false;
  bool TousEtabsEnsembles = false;
  TypeExportDestination Destination{};
  std::string Chemin;
  std::string URL;
  TypeFiltresImportExport GenreFiltres;
  TDateTime FiltreSurDateModif = 0;
  TDateTime FiltreSurPeriodeDebut = 0;
  TDateTime FiltreSurPeriodeFin = 0;
};
VN_RECORD(TypeExportationNewPourENT, VN_CHAMP(Automatique), VN_CHAMP(NumeroEtablissement), VN_CHAMP(Partenaire), VN_CHAMP(ExportActif),
          VN_CHAMP(TousEtabsEnsembles), VN_CHAMP(Destination), VN_CHAMP(Chemin), VN_CHAMP(URL), VN_CHAMP(GenreFiltres),
          VN_CHAMP_TYPE(FiltreSurDateModif, TTypeInfoDateTime), VN_CHAMP_TYPE(FiltreSurPeriodeDebut, TTypeInfoDateTime),
          VN_CHAMP_TYPE(FiltreSurPeriodeFin, TTypeInfoDateTime));

struct TypeInfoEtablissementPourExportAuto
{
  uint32_t Numero = 0;
  std::string NomEtRNE;
  std::string Hebergement;
  std::string PathExport;
  TypeExportationNewPourENT SocleENT;
};
VN_RECORD(TypeInfoEtablissementPourExportAuto, VN_CHAMP(Numero), VN_CHAMP(NomEtRNE), VN_CHAMP(Hebergement), VN_CHAMP(PathExport),
          VN_CHAMP(SocleENT));

// What the server knows of a platform.
struct TypeInformationsSocleENT
{
  bool Autorisation = false;
  TypeModeExportTables FormatSortie = MET_XMLV2;
  bool URLModifiable = false;
  std::string URLParDefaut;
  std::vector<std::string> Restrictions;
};
VN_RECORD(TypeInformationsSocleENT, VN_CHAMP(Autorisation), VN_CHAMP(FormatSortie), VN_CHAMP(URLModifiable), VN_CHAMP(URLParDefaut),
          VN_CHAMP(Restrictions));

// The trigger of an automated task.
struct TypeDeclencheurTacheAuto
{
  bool Actif = false;
  TypeFrequenceImportExport Frequence = FE_Fermeture;
  TDateTime DateOuHeure = 0;
  int32_t Intervalle = 0;  // minutes
  std::string IDServiceExecution;
  bool DeclenchementForce = false;
};
VN_RECORD(TypeDeclencheurTacheAuto, VN_CHAMP(Actif), VN_CHAMP(Frequence), VN_CHAMP_TYPE(DateOuHeure, TTypeInfoDateTime),
          VN_CHAMP(Intervalle), VN_CHAMP(IDServiceExecution), VN_CHAMP(DeclenchementForce));

// The export of the product's single sign-on identifiers: the automated exports of a later part of
// the console say its fields; until then it carries none.
struct TypeInfoExportCasIdProduit
{};
VN_RECORD(TypeInfoExportCasIdProduit);

// The server's answer about a platform travels as its ordinal; 5 is reserved.
template <>
struct TTypeInfoDe<TypeErreurExportENT>
{
  static const TTypeInfo* Get()
  {
    static const TTypeInfo LInfo_ = TTypeInfo::AvecOperations<TypeErreurExportENT>(
      TTypeInfo::Enumeration("TypeErreurExportENT", sizeof(TypeErreurExportENT),
                             "EEE_OK, EEE_ENTAucun, EEE_ErreurInterneXml, EEE_ClientNonRenseigne, EEE_RNENonRenseigne, EEE_Reserve5, "
                             "EEE_EchecCommunicationSweb, EEE_MauvaiseReponseSweb, EEE_ENTNonAutorise, EEE_RestrictionDepartement"));
    return &LInfo_;
  }
};
