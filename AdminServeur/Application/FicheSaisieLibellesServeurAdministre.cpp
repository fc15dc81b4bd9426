/*
 * Shows a small modal dialog with a name field above a description field and offers it to callers
 * through an interface entry kept in the extension registry. Saisir makes one form per call, fills
 * it through Initialiser, shows it and writes the caller's strings only after an accepted,
 * non-empty name. EditNomChange ties the validation button to the name, whether the user types it
 * or the code sets it.
 */
#include "AdminServeur/Application/FicheSaisieLibellesServeurAdministre.h"

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/TypesBoutonsDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "Plateforme/Systeme/Objet.h"

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 360;
constexpr int HauteurClient = 150;
constexpr int Marge = 10;
constexpr int HauteurEdit = 22;
constexpr int HauteurPanelBoutons = 26;
constexpr int LargeurBouton = 75;
}  // namespace

TFicheSaisieLibellesServeurAdministre::TFicheSaisieLibellesServeurAdministre(TComponent* AOwner) : TVnSkinForm(AOwner, 1) {}

void TFicheSaisieLibellesServeurAdministre::ConstruireFiche()
{
  // The layout constants are 96 DPI measures, so each one passes through D before it reaches a
  // control.
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheSaisieLibellesServeurAdministre");
  SetCaption(Fiche_SaisieLibellesServeurAdministre_RS_Titre.Texte());
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);
  SetClientSize(D(LargeurClient), D(HauteurClient));

  TVnSkinPanel* LPanelBoutons = CreerPanneauBoutons(this, this, D(HauteurPanelBoutons), D(Marge));
  // The modal result is what closes the dialog on a click and what ShowModal returns; Saisir
  // compares it with mrOk.
  const auto Bouton = [&](const char* ANom, TModalResult AResultat, const std::string& ACaption) {
    TVnButton* b = AjouterBoutonDialogue(this, LPanelBoutons, ANom, ACaption, D(LargeurBouton), D(3));
    b->SetModalResult(AResultat);
    return b;
  };
  // The first one aligned at the right is the rightmost.
  FBtnValider = Bouton("BtnValider", mrOk, VnBoiteDeDialogue_RS_Valider.Texte());
  FBtnValider->SetDefault(true);
  FBtnAnnuler = Bouton("BtnAnnuler", mrCancel, VnBoiteDeDialogue_RS_Annuler.Texte());
  FBtnAnnuler->SetCancel(true);

  // Stacked from the top in the order made.
  int LRang = 0;
  const auto Empiler = [&](TControl* c) {
    // Controls aligned to the top are ordered by their Top, so each one gets a larger value than
    // the last (100, 200, 300, 400 before scaling) before it is aligned and parented.
    c->SetTop(++LRang * D(100));
    c->SetAlignWithMargins(true);
    c->Margins().Definir(D(Marge), D(3), D(Marge), 0);
    c->SetAlign(alTop);
    c->SetParent(this);
  };
  const auto Libelle = [&](const char* ANom, const std::string& ACaption) {
    auto* l = Creer<TVnLabel>(this);
    l->SetName(ANom);
    l->SetAutoSize(true);
    l->SetCaption(ACaption);
    Empiler(l);
    return l;
  };
  const auto Saisie = [&](const char* ANom) {
    auto* e = Creer<TVnEdit>(this);
    e->SetName(ANom);
    e->SetHeight(D(HauteurEdit));
    Empiler(e);
    return e;
  };
  FLabelNom = Libelle("LabelNom", Fiche_SaisieLibellesServeurAdministre_RS_Nom.Texte());
  FEditNom = Saisie("EditNom");
  FEditNom->OnChange = TNotifyEvent(this, &TFicheSaisieLibellesServeurAdministre::EditNomChange);
  FLabelDescription = Libelle("LabelDescription", Fiche_SaisieLibellesServeurAdministre_RS_Description.Texte());
  FEditDescription = Saisie("EditDescription");
  SetActiveControl(FEditNom);
  // Gives the button its first state without waiting for a change. The sender is unused, hence
  // nullptr.
  EditNomChange(nullptr);
}

void TFicheSaisieLibellesServeurAdministre::Initialiser(const std::string& ANom, const std::string& ADescription)
{
  FEditNom->SetText(ANom);
  FEditDescription->SetText(ADescription);
  // Whether the edit reported the change or not, Valider follows the name given.
  EditNomChange(nullptr);
}

std::string TFicheSaisieLibellesServeurAdministre::GetNom() const { return FEditNom->GetText(); }

std::string TFicheSaisieLibellesServeurAdministre::GetDescriptif() const { return FEditDescription->GetText(); }

void TFicheSaisieLibellesServeurAdministre::EditNomChange(TObject*)
{
  // FEditNom is read without a test, so it has to exist by the time FBtnValider is set and this
  // runs. A name made of a single space counts as non-empty and enables the button.
  if (FBtnValider)
    FBtnValider->SetEnabled(!FEditNom->GetText().empty());
}

bool TSaisieLibellesServeurAdministre::Saisir(const std::string& ATitre, std::string& ANom, std::string& ADescriptif)
{
  TObjetPossede<TFicheSaisieLibellesServeurAdministre> LFiche = CreerPossede<TFicheSaisieLibellesServeurAdministre>(nullptr);
  // An empty title keeps the caption that the form gave itself.
  if (!ATitre.empty())
    LFiche->SetCaption(ATitre);
  LFiche->Initialiser(ANom, ADescriptif);
  // Leaving here keeps ANom and ADescriptif exactly as the caller passed them.
  if (LFiche->ShowModal() != mrOk)
    return false;
  // Enter reaches the default button even when it is disabled: a nameless answer is no answer.
  if (LFiche->GetNom().empty())
    return false;
  // The outputs are written past the last refusal, so true means both were set; the description
  // may still be empty.
  ANom = LFiche->GetNom();
  ADescriptif = LFiche->GetDescriptif();
  return true;
}

void InscrireSaisieLibellesServeurAdministre()
{
  // The cast picks the interface base that the registered pointer stands for; removal below uses
  // the same IID.
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {ISaisieLibellesServeurAdministre::IID},
    IPtr<IInterface>(static_cast<ISaisieLibellesServeurAdministre*>(Creer<TSaisieLibellesServeurAdministre>())));
}

void RetirerSaisieLibellesServeurAdministre()
{
  TSingletonDictionnaireExtensions::SupprimerExtension(ISaisieLibellesServeurAdministre::IID);
}
