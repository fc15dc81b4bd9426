#pragma once
// The topics a support request can be about: the functions of the running product, as the
// maker's support system numbers them. The list depends on the product and, for the timetable
// product, on the country it is distributed in; an empty list means that the request asks for
// no topic.
//
//   for (const TypeFonctionDemandeWDI& F : GetFonctionsDemandes(LInformation))
//     LListe.Ajouter(F.Libelle, F.CodeWDI);

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Parametres/InformationApplication.h"

VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionPrerentree, "Prérentrée");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionEmploiDuTemps, "Emploi du temps");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionGestionSemAbs, "Gestion par semaine et absences");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionRencontresRespProf, "Rencontres parents / professeurs");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionConseilsDeClasse, "Conseils de classe");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionSTSWEB, "STSWEB");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionCommunication, "Communication");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionConnecteBREVANE, "Connecté à BREVANE");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionLiensAppTiers, "Liens avec applications tiers");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionDroitsUtilisateurs, "Droits utilisateurs");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionAutre, "Autre");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionRessources, "Ressources");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionCahierDeTextes, "Cahier de textes");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionQCM, "QCM");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionNotes, "Notes");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionCompetences, "Compétences");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionBulletins, "Bulletins");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionResultats, "Résultats");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionAbsences, "Absences");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionSanctions, "Sanctions");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionStages, "Stages");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionStatistiques, "Statistiques");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionDemiPension, "Demi-pension");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionHebergement, "Hébergement");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionBrevanePointNet, "BREVANE.Net");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionEnseignement, "Enseignement");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionEvaluations, "Évaluations");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionVieScolaire, "Vie scolaire");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionConsoleIEN, "Console inspecteur");
VN_RESOURCESTRING(Type_FonctionDemande_RS_FonctionConsoleMairie, "Console mairie");

struct TypeFonctionDemandeWDI
{
  // The code, not the text, names the topic: the same text has another code in another product.
  int32_t CodeWDI = 0;
  std::string Libelle;

  static TypeFonctionDemandeWDI Create(int32_t ACodeWDI, std::string ALibelle) { return {ACodeWDI, std::move(ALibelle)}; }
  bool operator==(const TypeFonctionDemandeWDI&) const = default;
};

// In display order.
using TypeFonctionsDemandesWDI = std::vector<TypeFonctionDemandeWDI>;

// Nil gives none.
TypeFonctionsDemandesWDI GetFonctionsDemandes(const IPtr<IInformationApplication>& AInformation);
