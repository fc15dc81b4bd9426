#pragma once
// The language-choice dialog: the languages the module offers (DefinitionsLangues, their own
// names), the start-up language selected; Valider writes the user's value for the running
// executable and says that the language takes effect at the next start.
//
//   ChoisirLangue();   // the "Langues ..." action of the configuration menu
//
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Langues/ChangementDeLangue.h"

class TVnButton;
class TVnComboBox;
class TVnLabel;

VN_RESOURCESTRING(Fiche_ChoixLangue_RS_Caption, "Choix de la langue de l'application");
VN_RESOURCESTRING(Fiche_ChoixLangue_RS_Explication_S, "Choisissez la langue dans laquelle vous souhaitez exécuter %s");
VN_RESOURCESTRING(Fiche_ChoixLangue_RS_PriseEnCompte_S, "La langue \"%s\" sera prise en compte au prochain démarrage de l'application.");

class TFicheChoixLangue : public TVnSkinForm
{
  VN_CLASSE(TFicheChoixLangue, TVnSkinForm)
public:
  // The languages offered; the process-wide definitions and the running executable unless a
  // test gives its own.
  explicit TFicheChoixLangue(TComponent* AOwner, TypeDefinitionsLangues ADefinitions = DefinitionsLangues(),
                             std::string ACheminExecutable = CheminExecutableCourant());
  ~TFicheChoixLangue() override;

  TVnLabel* LabelExplication() const { return FLabelExplication; }
  TPanel* PanelBas() const { return FPanelBas; }
  TVnComboBox* CBLangues() const { return FCBLangues; }
  TPanel* PanelFermer() const { return FPanelFermer; }
  TVnButton* BtnValider() const { return FBtnValider; }
  TVnButton* BtnAnnuler() const { return FBtnAnnuler; }
  // The definition of the item selected; nil when none is.
  const TDefinitionLangue* DefinitionChoisie() const;

protected:
  void ConstruireFiche() override;

private:
  void CBLanguesChange(TObject*);
  void BtnValiderClick(TObject*);

  TypeDefinitionsLangues FDefinitionsOffertes;
  std::string FCheminExecutable;
  // The item objects of the list, in its order.
  std::vector<std::unique_ptr<TDefinitionLangue>> FObjets;
  TVnLabel* FLabelExplication = nullptr;  // owned by the form
  TPanel* FPanelBas = nullptr;
  TVnComboBox* FCBLangues = nullptr;
  TPanel* FPanelFermer = nullptr;
  TVnButton* FBtnValider = nullptr;
  TVnButton* FBtnAnnuler = nullptr;
};

// Shows the dialog modally and frees it.
void ChoisirLangue();
