#pragma once
// The dialog that has a managed server generate the hosting files of its database: it asks the
// hosting number, then the destination folder through the server's folder chooser, runs the
// generation (asking before it replaces files already generated) and tells what was made.
//
//   GenererFichiersHebergement(LGenerateur, LServeur->CreerChoixRepertoireServeur(false, {}), "Lycee.HBVN", false,
//                              LOptions.debug, LServeur->GetLocal());
//
// For a local server the dialog proposes, beside the database, a folder "Hébergement de <base>"
// that it creates and takes away again when another one is chosen or the choice is cancelled; for
// a remote server the database's path names the server's disk, so the chooser starts at the
// database's folder and nothing is created. Main thread only.

#include <string>

#include "AdminServeur/Serveurs/AdaptateursProduitServeur.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Fondation/I_GUISystemeFichiers.h"
#include "CommunProduits/Serialisation/I_Progression.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;
class TVnCheckBox;
class TVnEdit;
class TVnLabel;

VN_RESOURCESTRING(FicheGenerationFichiersHebergement_RS_TitreFenetre, "Générer le fichier %s pour l'hébergement");
VN_RESOURCESTRING(FicheGenerationFichiersHebergement_RS_LabelNumeroH, "Veuillez spécifier votre n° d'hébergement :");
VN_RESOURCESTRING(FicheGenerationFichiersHebergement_RS_LabelExplications,
                  "Ce dernier vous a été communiqué par e-mail, il est aussi accessible dans la rubrique \"Mon compte\" de la console "
                  "de supervision de l'hébergement.");
VN_RESOURCESTRING(FicheGenerationFichiersHebergement_RS_OuvrirDossier, "Ouvrir le dossier à l'issue de la génération");
VN_RESOURCESTRING(FicheGenerationFichiersHebergement_RS_Annuler, "Annuler");
VN_RESOURCESTRING(FicheGenerationFichiersHebergement_RS_Valider, "Valider");
VN_RESOURCESTRING(FicheGenerationFichiersHebergement_RS_NomRepertoireH, "Hébergement de %s");
VN_RESOURCESTRING(FicheGenerationFichiersHebergement_RS_TitreChoixRepertoire, "Choisir l'emplacement du répertoire de destination");
VN_RESOURCESTRING(FicheGenerationFichiersHebergement_RS_FichiersExistantsARemplacer,
                  "Des fichiers générés pour la base existent déjà. Voulez-vous les remplacer ?");
VN_RESOURCESTRING(FicheGenerationFichiersHebergement_RS_GenerationReussie, "La génération est terminée");

class TFicheGenerationFichiersHebergement : public TVnSkinForm
{
  VN_CLASSE(TFicheGenerationFichiersHebergement, TVnSkinForm)
public:
  explicit TFicheGenerationFichiersHebergement(TComponent* AOwner);

  // AServeurLocal: the database's path names this machine's disk.
  void Initialiser(const IPtr<ITraitementGenerationFichiersHebergement>& AGenerateur, const IPtr<IGUIChoixRepertoire>& AChoixRepertoire,
                   bool AAvecProgression, bool AServeurLocal);

  bool GetGenerationReussie() const { return FGenerationReussie; }
  // The destination chosen; empty until a folder was chosen.
  const std::string& GetRepertoireChoisi() const { return FRepertoireChoisi; }
  // The details of the successful generation.
  const TArrayDetailFichierGenereH& GetDetails() const { return FDetails; }
  // The folder proposed to the chooser, for the database path given.
  static std::string RepertoireParDefaut(const std::string& ACheminBase);

  TVnLabel* LabelExplications() const { return FLabelExplications; }
  TVnLabel* LabelNumeroHebergement() const { return FLabelNumeroHebergement; }
  TVnEdit* EditNumeroHebergement() const { return FEditNumeroHebergement; }
  TVnCheckBox* CBOuvrirDossier() const { return FCBOuvrirDossier; }
  TVnButton* BoutonAnnuler() const { return FBoutonAnnuler; }
  TVnButton* BoutonValider() const { return FBoutonValider; }

protected:
  void ConstruireFiche() override;

private:
  void FBoutonValiderClick(TObject*);
  void FBoutonAnnulerClick(TObject*);

  IPtr<ITraitementGenerationFichiersHebergement> FGenerateur;
  IPtr<IGUIChoixRepertoire> FChoixRepertoire;
  bool FAvecProgression = false;
  bool FServeurLocal = false;
  std::string FRepertoireChoisi;
  bool FGenerationReussie = false;
  TArrayDetailFichierGenereH FDetails;

  // All owned by the form.
  TVnLabel* FLabelExplications = nullptr;
  TVnLabel* FLabelNumeroHebergement = nullptr;
  TVnEdit* FEditNumeroHebergement = nullptr;
  TVnCheckBox* FCBOuvrirDossier = nullptr;
  TVnButton* FBoutonAnnuler = nullptr;
  TVnButton* FBoutonValider = nullptr;
};

// Shows the dialog modally, captioned after ANomFichier (the hosting file to come, e.g.
// "Lycee.HBVN"). On success the chooser opens the destination joined with ANomFichier when the
// user asked for it; otherwise, with AAfficherStatistiques, a warning box lists what was
// generated. Always true.
bool GenererFichiersHebergement(const IPtr<ITraitementGenerationFichiersHebergement>& AGenerateur,
                                const IPtr<IGUIChoixRepertoire>& AChoixRepertoire, const std::string& ANomFichier, bool AAvecProgression,
                                bool AAfficherStatistiques, bool AServeurLocal);
