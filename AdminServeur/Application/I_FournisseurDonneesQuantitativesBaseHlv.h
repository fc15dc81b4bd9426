#pragma once
// The counts of the main data of a server's database (subjects, teachers, students, marks ...),
// their display names and the three groups in which the console shows them.
//
//   IPtr<IFournisseurDonneesQuantitativesBaseHlv> LFournisseur(Creer<TFournisseurDonneesQuantitativesBaseHlvAS>(LServeur));
//   int32_t LEleves = LFournisseur->GetDonneeQuantitative(DQ_Eleves);
//   uint64_t LMasque = MasqueDonneesQuantitativesAffichees(1, PVN_KLT, false);   // the kinds of "Données Klt"
//
// A mask has bit N set for the kind of value N.

#include <cstdint>
#include <string>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Parametres/Types_FichiersServeur.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(I_FournisseurDonneesQuantitativesBaseHlv_RS_Ressources, "Ressources");
VN_RESOURCESTRING(I_FournisseurDonneesQuantitativesBaseHlv_RS_DonneesKlt, "Données Klt");
VN_RESOURCESTRING(I_FournisseurDonneesQuantitativesBaseHlv_RS_DonneesBrevane, "Données BREVANE");

VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Matieres, "Matières");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Professeurs, "Professeurs");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Classes, "Classes");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Parties, "Parties");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Groupes, "Groupes");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Eleves, "Élèves");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_ElevesArchives, "Élèves archivés (BREVANE)");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Salles, "Salles");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Cours, "Cours");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_CoursPlaces, "Cours placés");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_CoursNonPlaces, "Cours non placés");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_CoursEnEchec, "Cours en echec");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_MEFs, "MEF");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_AbsencesProfesseurs, "Absences de professeur");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_AbsencesClasses, "Absences de classes");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_ConseilsDeClasse, "Conseils de classe");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Rencontres, "Rencontres");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Amenagements, "Aménagements");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Devoirs, "Devoirs");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_QCM, "QCM");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Corriges, "Corrigés de devoirs");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Notes, "Notes");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Evaluations, "Évaluations");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Validations, "Validations");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Appreciations, "Appréciations");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_CahiersDeTextes, "Cahiers de textes");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_DocumentsJoints, "Documents Joints");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Absences, "Absences");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Retards, "Retards");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Suivis, "Suivis");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Punitions, "Punitions");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Sanctions, "Sanctions");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Orientations, "Orientations");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Stages, "Stages");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_Alerte, "Alertes");
VN_RESOURCESTRING(Chaines_ClientsServeurs_RS_DQ_AlerteExercice, "Alertes (exercice)");
// The teachers' absences as the merged display names them, the classes' absences folded in.
VN_RESOURCESTRING(I_FournisseurDonneesQuantitativesBaseHlv_RS_AbsencesProfClasse, "Absences de prof/classe");

// The groups, in the order the console lays them out.
inline constexpr int32_t CGroupeDQRessources = 0;
inline constexpr int32_t CGroupeDQDonneesKlt = 1;
inline constexpr int32_t CGroupeDQDonneesBrevane = 2;
inline constexpr int32_t CNombreGroupesDonneesQuantitatives = 3;

// The kinds of each group; the running-courses counts (9 to 11) belong to none.
inline constexpr uint64_t CMasquesGroupesDonneesQuantitatives[CNombreGroupesDonneesQuantitatives] = {0xFFull, 0x3F100ull, 0xFFFFC0000ull};
// What the merged display leaves out of each group.
inline constexpr uint64_t CMasquesFusionDonneesQuantitatives[CNombreGroupesDonneesQuantitatives] = {0ull, 0x4000ull, 0xF00D80000ull};
// What a Brevane console does not show: the rooms and the two alert counts.
inline constexpr uint64_t CMasqueExclusBrevaneDonneesQuantitatives = 0xC00000080ull;

inline constexpr uint64_t BitDonneeQuantitative(TypeDonneeQuantitativeBaseHlv A) { return 1ull << static_cast<uint32_t>(A); }

// The group of a kind, -1 for none.
int32_t GroupeDonneeQuantitative(TypeDonneeQuantitativeBaseHlv ADonnee);
// The title of a group, empty outside 0 to 2.
std::string TitreGroupeDonneesQuantitatives(int32_t AGroupe);
// The display name of a kind; the merged display renames the teachers' absences.
std::string NomDonneeQuantitative(TypeDonneeQuantitativeBaseHlv ADonnee, bool AModeFusionne = false);
// The kinds of a group that a console of this product shows: the timetable product groups 0 and
// 1, Brevane and its Junvel edition groups 0 and 2 without rooms and alerts, any other nothing.
// The merged display ignores the product and leaves the group's merged kinds out.
uint64_t MasqueDonneesQuantitativesAffichees(int32_t AGroupe, TypeProduitVarneth AProduit, bool AModeFusionne);

struct IFournisseurDonneesQuantitativesBaseHlv : IInterface
{
  VN_IID(IFournisseurDonneesQuantitativesBaseHlv, "{F855EBAE-890A-4D9F-A1C5-1D2FCE79C7B1}");
  // The count of that kind in the database.
  virtual int32_t GetDonneeQuantitative(TypeDonneeQuantitativeBaseHlv ADonnee) = 0;
};
