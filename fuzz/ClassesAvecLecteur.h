#pragma once
// The serialisable classes whose objects read a content of their own: the formatter targets name
// one of them by a byte of their input. The order is the seeds' meaning: add at the end only.
#include <cstddef>

inline constexpr const char* ClassesAvecLecteur[] = {
  "EExceptionArretClientNecessaire",
  "EResultat",
  "TChiffreurAESSerialisable",
  "TCustomNetDonnee",
  "TCustomParametre",
  "TDelegationAuthentificationAS",
  "TErreur",
  "TErreurExtracteurVersionNonSupportee",
  "TGestionDonneesAnnexesComposee",
  "TGestionDonneesAnnexesSession",
  "TInfoMethodeServiceInvocable",
  "TInfoParametreServiceInvocable",
  "TInfoServiceInvocable",
  "TParametresDelegationAuthentification",
  "TParametresDelegationCas",
  "TParametresDelegationEduConnect",
  "TParametresDelegationSaml",
  "TParametresDelegationWsFed",
  "TPoint",
  "TProxyGeneriqueServiceInvocable",
  "TProxyServiceInvocable",
  "TRapportVerificationListeNumeros",
  "TReconnaissancePremiereConnexion",
  "TResultat",
  "TResultatBaseInfosIndex",
  "TResultatEnvoiCourriersHtml",
  "TSerialisateurParametreCallback",
  "TSerialisateurParametreInterface",
  "TSerialisateurParametreRaw",
  "TSerialisateurParametreRecord",
  "TSerialisateurParametreTableau",
  "TSerialisateurParametreTableauTailleFixe",
  "TSerialisateurParametreTickCountRel",
};
inline constexpr size_t NombreClassesAvecLecteur = sizeof ClassesAvecLecteur / sizeof ClassesAvecLecteur[0];
