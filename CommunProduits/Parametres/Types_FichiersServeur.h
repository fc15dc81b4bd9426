#pragma once
// The values that the file and database contracts of a managed server carry: what to check about
// a path and the problems found, what to do before a base is put into service, and the kinds of
// annex files an archive holds. The database-file screens own their meaning; only what the
// contracts carry is declared here.
//
//   TypesExisteCptr LProblemes;
//   LService->ExisteRepertoireOuFichier({eTAV_ExisteRepertoire, eTAV_DroitReelDEcrire}, LDossier, LProblemes);
//   if (LProblemes.EstVide()) ...   // every check passed

#include <cstdint>

#include "Plateforme/Rtti/Rtti.h"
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
