/*
 * Maps a kind of database count to its group, its display name and its place in a console's
 * display. The group lookup and the displayed mask rest on the same bit masks, so a change to
 * those masks moves both. Names come from a table indexed by the numeric value of the kind, which
 * ties the order of the table to the enumeration. The functions keep no state; a group out of
 * range or a product without a case gives an empty result.
 */
#include "AdminServeur/Application/I_FournisseurDonneesQuantitativesBaseHlv.h"

namespace
{
// In kind order.
constexpr const TChaineRessource* CNomsDonnees[CNombreDonneesQuantitativesBaseHlv] = {
  &Chaines_ClientsServeurs_RS_DQ_Matieres,
  &Chaines_ClientsServeurs_RS_DQ_Professeurs,
  &Chaines_ClientsServeurs_RS_DQ_Classes,
  &Chaines_ClientsServeurs_RS_DQ_Parties,
  &Chaines_ClientsServeurs_RS_DQ_Groupes,
  &Chaines_ClientsServeurs_RS_DQ_Eleves,
  &Chaines_ClientsServeurs_RS_DQ_ElevesArchives,
  &Chaines_ClientsServeurs_RS_DQ_Salles,
  &Chaines_ClientsServeurs_RS_DQ_Cours,
  &Chaines_ClientsServeurs_RS_DQ_CoursPlaces,
  &Chaines_ClientsServeurs_RS_DQ_CoursNonPlaces,
  &Chaines_ClientsServeurs_RS_DQ_CoursEnEchec,
  &Chaines_ClientsServeurs_RS_DQ_MEFs,
  &Chaines_ClientsServeurs_RS_DQ_AbsencesProfesseurs,
  &Chaines_ClientsServeurs_RS_DQ_AbsencesClasses,
  &Chaines_ClientsServeurs_RS_DQ_ConseilsDeClasse,
  &Chaines_ClientsServeurs_RS_DQ_Rencontres,
  &Chaines_ClientsServeurs_RS_DQ_Amenagements,
  &Chaines_ClientsServeurs_RS_DQ_Devoirs,
  &Chaines_ClientsServeurs_RS_DQ_QCM,
  &Chaines_ClientsServeurs_RS_DQ_Corriges,
  &Chaines_ClientsServeurs_RS_DQ_Notes,
  &Chaines_ClientsServeurs_RS_DQ_Evaluations,
  &Chaines_ClientsServeurs_RS_DQ_Validations,
  &Chaines_ClientsServeurs_RS_DQ_Appreciations,
  &Chaines_ClientsServeurs_RS_DQ_CahiersDeTextes,
  &Chaines_ClientsServeurs_RS_DQ_DocumentsJoints,
  &Chaines_ClientsServeurs_RS_DQ_Absences,
  &Chaines_ClientsServeurs_RS_DQ_Retards,
  &Chaines_ClientsServeurs_RS_DQ_Suivis,
  &Chaines_ClientsServeurs_RS_DQ_Punitions,
  &Chaines_ClientsServeurs_RS_DQ_Sanctions,
  &Chaines_ClientsServeurs_RS_DQ_Orientations,
  &Chaines_ClientsServeurs_RS_DQ_Stages,
  &Chaines_ClientsServeurs_RS_DQ_Alerte,
  &Chaines_ClientsServeurs_RS_DQ_AlerteExercice,
};

// Guards the mask arrays, which hold one entry per group, against an index outside 0 to 2.
bool GroupeValide(int32_t AGroupe) { return AGroupe >= 0 && AGroupe < CNombreGroupesDonneesQuantitatives; }
}  // namespace

int32_t GroupeDonneeQuantitative(TypeDonneeQuantitativeBaseHlv ADonnee)
{
  // The group masks share no bit, so the order of the search does not matter. Kind 14 gives
  // 0x4000, absent from 0xFF but present in 0x3F100: group 1.
  for (int32_t LGroupe = 0; LGroupe < CNombreGroupesDonneesQuantitatives; ++LGroupe)
    if (CMasquesGroupesDonneesQuantitatives[LGroupe] & BitDonneeQuantitative(ADonnee))
      return LGroupe;
  return -1;
}

std::string TitreGroupeDonneesQuantitatives(int32_t AGroupe)
{
  switch (AGroupe) {
    case CGroupeDQRessources: return I_FournisseurDonneesQuantitativesBaseHlv_RS_Ressources;
    case CGroupeDQDonneesKlt: return I_FournisseurDonneesQuantitativesBaseHlv_RS_DonneesKlt;
    case CGroupeDQDonneesBrevane: return I_FournisseurDonneesQuantitativesBaseHlv_RS_DonneesBrevane;
    default: return {};
  }
}

std::string NomDonneeQuantitative(TypeDonneeQuantitativeBaseHlv ADonnee, bool AModeFusionne)
{
  const auto LIndice = static_cast<int32_t>(ADonnee);
  if (LIndice < 0 || LIndice >= CNombreDonneesQuantitativesBaseHlv)
    return {};
  // Only the name changes here; the classes' absences, kind 14, leave the merged display through
  // the merge mask.
  if (AModeFusionne && ADonnee == DQ_AbsencesProfesseurs)
    return I_FournisseurDonneesQuantitativesBaseHlv_RS_AbsencesProfClasse;
  // A kind counted in the table size but given no entry would be a null pointer here.
  return CNomsDonnees[LIndice]->Texte();
}

uint64_t MasqueDonneesQuantitativesAffichees(int32_t AGroupe, TypeProduitVarneth AProduit, bool AModeFusionne)
{
  if (!GroupeValide(AGroupe))
    return 0;
  const uint64_t LGroupe = CMasquesGroupesDonneesQuantitatives[AGroupe];
  // Decided before the product is looked at. Group 1 becomes 0x3F100 without 0x4000, that is
  // 0x3B100.
  if (AModeFusionne)
    return LGroupe & ~CMasquesFusionDonneesQuantitatives[AGroupe];
  switch (AProduit) {
    case PVN_KLT: return AGroupe == CGroupeDQDonneesBrevane ? 0 : LGroupe;
    case PVN_BREVANE:
    // The exclusion serves both remaining groups: group 0 loses bit 7 (0xFF becomes 0x7F), group 2
    // bits 34 and 35 (0xFFFFC0000 becomes 0x3FFFC0000).
    case PVN_BREVANEJNV: return AGroupe == CGroupeDQDonneesKlt ? 0 : LGroupe & ~CMasqueExclusBrevaneDonneesQuantitatives;
    default: return 0;
  }
}
