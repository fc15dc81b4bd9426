#pragma once
// The dialog that edits the name and the description a managed server shows in the server bar
// and its banner. The managed server's label action opens it through
// ISaisieLibellesServeurAdministre (TSaisieLibellesServeurAdministre, registered at start) and
// sends the texts itself.
//
// Main thread only.

#include <string>

#include "AdminServeur/Serveurs/I_SaisieLibellesServeurAdministre.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;
class TVnEdit;
class TVnLabel;

VN_RESOURCESTRING(Fiche_SaisieLibellesServeurAdministre_RS_Nom, "Nom");
VN_RESOURCESTRING(Fiche_SaisieLibellesServeurAdministre_RS_Description, "Description");
VN_RESOURCESTRING(Fiche_SaisieLibellesServeurAdministre_RS_Titre, "Saisie des libellés du serveur");

class TFicheSaisieLibellesServeurAdministre : public TVnSkinForm
{
  VN_CLASSE(TFicheSaisieLibellesServeurAdministre, TVnSkinForm)
public:
  explicit TFicheSaisieLibellesServeurAdministre(TComponent* AOwner);

  // The current texts into the edits; Valider follows the name.
  void Initialiser(const std::string& ANom, const std::string& ADescription);
  std::string GetNom() const;
  std::string GetDescriptif() const;

  TVnLabel* LabelNom() const { return FLabelNom; }
  TVnEdit* EditNom() const { return FEditNom; }
  TVnLabel* LabelDescription() const { return FLabelDescription; }
  TVnEdit* EditDescription() const { return FEditDescription; }
  TVnButton* BtnAnnuler() const { return FBtnAnnuler; }
  TVnButton* BtnValider() const { return FBtnValider; }

protected:
  void ConstruireFiche() override;

private:
  void EditNomChange(TObject*);

  // All owned by the form.
  TVnLabel* FLabelNom = nullptr;
  TVnEdit* FEditNom = nullptr;
  TVnLabel* FLabelDescription = nullptr;
  TVnEdit* FEditDescription = nullptr;
  TVnButton* FBtnAnnuler = nullptr;
  TVnButton* FBtnValider = nullptr;
};

// The entry the managed servers reach through the extension registry: one modal dialog per call,
// freed in every case.
class TSaisieLibellesServeurAdministre : public TObjetInterfacable, public ISaisieLibellesServeurAdministre
{
  VN_CLASSE(TSaisieLibellesServeurAdministre, TObjetInterfacable, ISaisieLibellesServeurAdministre)
public:
  bool Saisir(const std::string& ATitre, std::string& ANom, std::string& ADescriptif) override;
};

// Start-up registration of the entry under its interface, and its removal.
void InscrireSaisieLibellesServeurAdministre();
void RetirerSaisieLibellesServeurAdministre();
