#pragma once
// The choice of the data an export carries: one check box per kind of data, the dependencies
// between them kept on every click, and a reminder that some of them are sensitive personal data.
// Edits only the data bits of a filter set; the trigger conditions and every bit without a box
// pass through.
//
//   auto* LFrame = Creer<TFrameCPChoixDonneesExport>(LFiche);
//   LFrame->Initialiser(LExport.GenreFiltres);
//   ... on OK: LExport.GenreFiltres = LFrame->Filtres();
//
// Main thread only.

#include <string>

#include "CommunProduits/Affichage/Fiches/VnFrame.h"
#include "CommunProduits/Parametres/Types_FichiersServeur.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnCheckBox;
class TVnHTMLViewer;
class TVnLabel;
class TVnLineSep;

VN_RESOURCESTRING(FrameCP_ChoixDonneesExport_RS_EmploiDuTemps, "Emploi du temps :");
VN_RESOURCESTRING(FrameCP_ChoixDonneesExport_RS_Ressources, "Ressources :");
VN_RESOURCESTRING(FrameCP_ChoixDonneesExport_RS_KltAnnuel, "Emploi du temps annuel");
VN_RESOURCESTRING(FrameCP_ChoixDonneesExport_RS_KltOperationnel, "Emploi du temps opérationnel");
VN_RESOURCESTRING(FrameCP_ChoixDonneesExport_RS_AbsencesEnseignant, "Liste des absences enseignant");
VN_RESOURCESTRING(FrameCP_ChoixDonneesExport_RS_MotifsAbsences, "Motifs d'absences");
VN_RESOURCESTRING(FrameCP_ChoixDonneesExport_RS_LiensRemplacements, "Liens remplacements");
VN_RESOURCESTRING(FrameCP_ChoixDonneesExport_RS_PersonnalisationEleve, "Personnalisation élève (élève détaché)");
VN_RESOURCESTRING(FrameCP_ChoixDonneesExport_RS_Matieres, "Matières");
VN_RESOURCESTRING(FrameCP_ChoixDonneesExport_RS_Professeurs, "Professeurs");
VN_RESOURCESTRING(FrameCP_ChoixDonneesExport_RS_Eleves, "Elèves");
VN_RESOURCESTRING(FrameCP_ChoixDonneesExport_RS_Responsables, "Responsables");
VN_RESOURCESTRING(FrameCP_ChoixDonneesExport_RS_Personnels, "Personnels");
VN_RESOURCESTRING(FrameCP_ChoixDonneesExport_RS_Structures, "Structures (classe/groupe/partie)");
VN_RESOURCESTRING(FrameCP_ChoixDonneesExport_RS_InscriptionsEleves, "Inscriptions élèves (appartenance des élèves aux structures)");
VN_RESOURCESTRING(FrameCP_ChoixDonneesExport_RS_Salles, "Salles");
VN_RESOURCESTRING(FrameCP_ChoixDonneesExport_RS_RGPD, "Ces données sont sensibles au sens du RGPD et leur traitement est encadré");

// The data-protection authority's page that defines sensitive data, linked from the notice; a
// deployment may point it elsewhere before the first frame is made.
inline std::string GAdressePageDonneesSensibles = "https://www.cnil.fr/fr/definition/donnee-sensible";

// The notice's HTML for a text colour written "#rrggbb".
std::string HTMLNoticeDonneesSensibles(const std::string& ACouleur);
// A colour as "#rrggbb".
std::string CouleurEnHTML(TColor ACouleur);

class TFrameCPChoixDonneesExport : public TVnSkinFrame
{
  VN_CLASSE(TFrameCPChoixDonneesExport, TVnSkinFrame)
public:
  using TVnSkinFrame::TVnSkinFrame;

  // Ticks the boxes from the set without click, keeps the set, then applies the dependencies.
  void Initialiser(const TypeFiltresImportExport& AFiltres);
  const TypeFiltresImportExport& Filtres() const { return FFiltres; }

  // Every box's click, public for the tests.
  void CBClick(TObject* ASender);
  void AppliquerDependances();

  enum TypeCase : uint8_t {
    cKltAnnuel,
    cKltOperationnel,
    cAbsencesEnseignant,
    cMotifsAbsences,
    cLiensRemplacements,
    cPersonnalisationEleve,
    cMatieres,
    cProfesseurs,
    cEleves,
    cResponsables,
    cPersonnels,
    cStructures,
    cInscriptionsEleves,
    cSalles,
    NombreCases
  };
  TVnCheckBox* Case(TypeCase ACase) const { return FCases[ACase]; }
  TVnHTMLViewer* HTMLViewerDonneesSensibles() const { return FHTMLViewerDonneesSensibles; }

protected:
  void ConstruireFrame() override;

private:
  bool Coche(TypeCase ACase) const;
  // Enables the dependent box, or disables and unticks it.
  void Dependre(TypeCase ACase, bool AActif);
  void Suivre(TypeFiltreImportExport ABit, bool ACoche);

  TypeFiltresImportExport FFiltres;
  bool FApplication = false;
  // Owned by the frame.
  TVnCheckBox* FCases[NombreCases] = {};
  TVnLabel* FLabelEmploiDuTemps = nullptr;
  TVnLabel* FLabelRessources = nullptr;
  TVnLineSep* FVnLineSep1 = nullptr;
  TVnHTMLViewer* FHTMLViewerDonneesSensibles = nullptr;
};
