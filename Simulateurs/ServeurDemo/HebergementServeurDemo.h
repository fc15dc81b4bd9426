#pragma once
// The hosting files of the base in service, as the console's hosting dialog has the server
// generate them before the base moves to the maker's hosting: one file per kind of document
// that travels beside the base (photos, archived letters, attached documents of the school and
// of the students), named after the base, in the folder the console gives. Files already there
// are kept unless the console says to replace them; the five are prepared beside their targets
// and renamed last, so that a failure leaves the folder as it was.
//
//   ServirHebergement(LServeur, LInterlocuteur);   // from TServeurDemo::Servir

#include <string>

#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Parametres/Types_FichiersServeur.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(HebergementServeurDemo_RS_NumeroVide, "Le numéro d'hébergement est obligatoire.");
VN_RESOURCESTRING(HebergementServeurDemo_RS_DossierAbsent_S, "Le dossier de destination « %s » n'existe pas.");
VN_RESOURCESTRING(HebergementServeurDemo_RS_Titre, "Génération des fichiers d'hébergement");
VN_RESOURCESTRING(HebergementServeurDemo_RS_Journal_SS, "Les fichiers d'hébergement n° %s ont été générés dans « %s ».");

// The extensions of the five files, in the order of the details the console receives.
inline constexpr const char* ExtensionsHebergementDemo[] = {".HPhotos", ".HCourriers", ".HDocJoints", ".HDocJointEtablissement",
                                                            ".HDocJointEleve"};

class TServeurDemo;
// Generates the files (see above) for the base in service; raises EExceptionGestionFichierADistance.
TypeStatutRetourGeneration GenererFichiersHebergementDemo(TServeurDemo& AServeur, const std::string& AChemin, const std::string& ANumero,
                                                          bool AEcraser, TArrayDetailFichierGenereH& ADetails);

// Registers IServiceASGestionHebergement into the interlocutor's registry. Weak: the
// interlocutor must not outlive the server.
void ServirHebergement(TServeurDemo& AServeur, TInterlocuteur* AInterlocuteur);
