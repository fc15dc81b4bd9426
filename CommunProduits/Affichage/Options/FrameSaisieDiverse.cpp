/*
 * Lets the user edit one property value in a modal dialog and hands the result back to the caller.
 * SaisirValeurProp refuses kinds without an entry, creates the frame and has
 * PreparerDialogueSaisieDiverse wrap, fill and size it. Enter reaches the OK button through
 * TValidationSaisie, which also sets the focus when the dialog shows. After OK, the frame's Etat()
 * goes to RelireSaisieDiverse, which alone writes the caller's value. The action kept by
 * SurDialogue is shared by every dialog opened here.
 */
#include "CommunProduits/Affichage/Options/FrameSaisieDiverse.h"
#include "CommunProduits/Affichage/Options/FrameSaisieDiverseEssais.h"

#include "CommunProduits/Fondation/ObjetInterfacable.h"


#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnComboBox.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditDateCalendar.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "CommunProduits/Parametres/OptionsParametrables.h"
#include "Plateforme/Threads/FileSynchronisations.h"

namespace
{
// At 96 DPI.
constexpr int LargeurCadre = 450;
constexpr int Marge = 8;
constexpr int HauteurControle = 22;
constexpr int HauteurCoche = 20;

// The function-local static is built on first use, so an action can be set during the start-up of
// another source without depending on initialisation order. An empty function means that nothing
// answers for the user.
TSurDialogueSaisieDiverse& SurDialogue()
{
  static TSurDialogueSaisieDiverse LAction;
  return LAction;
}
}  // namespace

// The four single-value controls are created once, at the same place and hidden; Initialiser then
// shows at most one of them. Check boxes are left to Initialiser because their number depends on
// the value.
TFrameDeSaisieDiverse::TFrameDeSaisieDiverse(TComponent* AOwner) : TVnSkinFrame(AOwner)
{
  SetName("FrameDeSaisieDiverse");
  SetBounds(0, 0, AdapterAuDPICourant(LargeurCadre), AdapterAuDPICourant(2 * Marge + HauteurControle));
  FPanelScrollBox = Creer<TVnSkinPanel>(this);
  FPanelScrollBox->SetName("PanelScrollBox");
  FPanelScrollBox->SetCaption("");
  FPanelScrollBox->SetBevelOuter(bvNone);
  FPanelScrollBox->SetAlign(alClient);
  FPanelScrollBox->SetParent(this);
  FScrollBoxSaisie = Creer<TVnScrollBox>(this);
  FScrollBoxSaisie->SetName("ScrollBoxSaisie");
  FScrollBoxSaisie->SetBorderStyle(bsNone);
  FScrollBoxSaisie->SetAlign(alClient);
  FScrollBoxSaisie->SetParent(FPanelScrollBox);
  FComboSaisie = Creer<TVnComboBox>(this);
  FComboSaisie->SetName("ComboSaisie");
  FEditChaine = Creer<TVnEdit>(this);
  FEditChaine->SetName("EditChaine");
  FEditNumerique = Creer<TVnNumericEdit>(this);
  FEditNumerique->SetName("EditNumerique");
  FEditDate = Creer<TVnEditDateCalendar>(this);
  FEditDate->SetName("EditDate");
  const int D = AdapterAuDPICourant(Marge);
  for (TWinControl* c : std::initializer_list<TWinControl*>{FComboSaisie, FEditChaine, FEditNumerique, FEditDate}) {
    // At 96 DPI the width is 450 - 2 * 8 = 434; anchoring both sides keeps the margins when the
    // frame is resized.
    c->SetBounds(D, D, GetWidth() - 2 * D, AdapterAuDPICourant(HauteurControle));
    c->SetAnchors({akLeft, akTop, akRight});
    c->SetVisible(false);
    c->SetParent(FScrollBoxSaisie);
  }
  FEditChaine->OnKeyUp = TKeyEvent(this, &TFrameDeSaisieDiverse::SurToucheRelachee);
  FEditNumerique->OnKeyUp = TKeyEvent(this, &TFrameDeSaisieDiverse::SurToucheRelachee);
}

// The check boxes go with the frame's components.
TFrameDeSaisieDiverse::~TFrameDeSaisieDiverse() = default;

void TFrameDeSaisieDiverse::LibererCoches()
{
  // The frame owns the boxes, but they are freed here so that those of the previous value do not
  // stay beside the new ones, which reuse the names Coche0, Coche1 and so on. The list is cleared
  // at once, since its pointers no longer point to anything.
  for (TVnCheckBox* c : FCoches)
    c->Free();
  FCoches.clear();
}

void TFrameDeSaisieDiverse::Initialiser(const TypeEtatSaisieDiverse& AEtat)
{
  // Kept whole because no control holds the kind, the names, the lowest ordinal or the set size;
  // Etat() starts from this copy.
  FEtat = AEtat;
  LibererCoches();
  for (TWinControl* c : std::initializer_list<TWinControl*>{FComboSaisie, FEditChaine, FEditNumerique, FEditDate})
    c->SetVisible(false);
  // Stays null for the date and the check boxes, and Montree then leaves the focus alone.
  FControleFocus = nullptr;
  const int D = AdapterAuDPICourant(Marge);
  TControl* LDernier = nullptr;
  switch (AEtat.Controle) {
    case csdCombo:
      // The items come before the index, which refers to them; -1 means that no name is chosen.
      FComboSaisie->SetItems(AEtat.Noms);
      FComboSaisie->SetItemIndex(AEtat.IndexCombo);
      LDernier = FControleFocus = FComboSaisie;
      break;
    case csdNumerique:
      // The integer or float mode is set first, so the edit never receives a value while still in
      // the mode of the previous one.
      FEditNumerique->SetValueType(AEtat.NombreEntier ? vtInteger : vtFloat);
      FEditNumerique->SetValue(AEtat.Nombre);
      LDernier = FControleFocus = FEditNumerique;
      break;
    case csdChaine:
      FEditChaine->SetText(AEtat.Texte);
      LDernier = FControleFocus = FEditChaine;
      break;
    case csdDate:
      FEditDate->SetDateSansNotification(AEtat.Date);
      LDernier = FEditDate;
      break;
    case csdCoches:
      // Stacked from the top, one per name, in the order of the ordinals.
      for (size_t i = 0; i < AEtat.Noms.size(); ++i) {
        auto* c = Creer<TVnCheckBox>(this);
        c->SetName("Coche" + std::to_string(i));
        c->SetBounds(D, D + static_cast<int>(i) * AdapterAuDPICourant(HauteurCoche), GetWidth() - 2 * D, AdapterAuDPICourant(HauteurCoche));
        c->SetCaption(AEtat.Noms[i]);
        // A state with fewer flags than names leaves the remaining boxes unchecked instead of
        // reading past the end.
        c->SetChecked(i < AEtat.Coches.size() && AEtat.Coches[i]);
        c->SetParent(FScrollBoxSaisie);
        FCoches.push_back(c);
      }
      if (!FCoches.empty())
        LDernier = FCoches.back();
      break;
  }
  if (LDernier)
    LDernier->SetVisible(true);
  // Bottom of the last control plus a margin. At 96 DPI, three boxes give 8 + 2 * 20 + 20 + 8 =
  // 76, and a single edit 8 + 22 + 8 = 38. Forty boxes would need 816, so the height stops at 800
  // and the scroll box covers the rest. Without any control, only the two margins remain.
  const int LBas = LDernier ? LDernier->GetTop() + LDernier->GetHeight() + D : 2 * D;
  SetHeight(std::min(LBas, AdapterAuDPICourant(HauteurMaxSaisieDiverse)));
}

TypeEtatSaisieDiverse TFrameDeSaisieDiverse::Etat() const
{
  // Only the field of the shown control is replaced below; the others keep what Initialiser
  // received.
  TypeEtatSaisieDiverse LEtat = FEtat;
  switch (LEtat.Controle) {
    case csdCombo: LEtat.IndexCombo = FComboSaisie->GetItemIndex(); break;
    case csdNumerique: LEtat.Nombre = FEditNumerique->GetValue(); break;
    case csdChaine: LEtat.Texte = FEditChaine->GetText(); break;
    case csdDate: LEtat.Date = FEditDate->GetDate(); break;
    case csdCoches:
      LEtat.Coches.assign(FCoches.size(), false);
      for (size_t i = 0; i < FCoches.size(); ++i)
        LEtat.Coches[i] = FCoches[i]->GetChecked();
      break;
  }
  return LEtat;
}

void TFrameDeSaisieDiverse::SurToucheRelachee(TObject*, WPARAM& AKey, TShiftState)
{
  if (AKey == VK_RETURN && SurValidation)
    SurValidation(this);
}

void DefinirSurDialogueSaisieDiverse(TSurDialogueSaisieDiverse AAction) { SurDialogue() = std::move(AAction); }

namespace
{
// The dialog's OK pressed for Enter, as a click of its button.
struct TValidationSaisie
{
  // Both pointers are borrowed: SaisirValeurProp declares their owners before this object, so they
  // outlive it.
  TVnBoiteDeDialogueGenerale* Boite;
  TFrameDeSaisieDiverse* Cadre;
  void Valider(TObject*)
  {
    if (TVnButton* LOk = Boite->Bouton(VnBOK))
      LOk->Click();
  }
  void Montree(TObject*)
  {
    if (Cadre->ControleFocus() && Cadre->ControleFocus()->CanFocus())
      Cadre->ControleFocus()->SetFocus();
    // Once the modal loop runs, as the user would.
    if (TSurDialogueSaisieDiverse LAction = SurDialogue()) {
      // The deferred call captures plain pointers, not this object. Passing Boite as its owner
      // lets TDetacher withdraw the call if it has not run when the dialog ends.
      TVnBoiteDeDialogueGenerale* LBoite = Boite;
      TFrameDeSaisieDiverse* LCadre = Cadre;
      Differer([LAction, LBoite, LCadre] { LAction(LBoite, LCadre); }, Boite);
    }
  }
};
}  // namespace

TVnBoiteDeDialogueGenerale* PreparerDialogueSaisieDiverse(TFrameDeSaisieDiverse* ACadre, const TypeValeurProp& AValeur,
                                                          const std::string& ATitre, TCustomForm* AParent,
                                                          const std::vector<std::string>& ANoms, int32_t AMinEnum)
{
  auto* LBoite = TVnCustomBoiteDeDialogue::CreateDialogue<TVnBoiteDeDialogueGenerale>(FicheProprietaireParDefaut(),
                                                                                      TVnBDBoutons{VnBOK, VnBCancel}, ATitre, ACadre);
  // Filling comes before CalculerDimensions because Initialiser sets the height of the frame that
  // the dialog must fit.
  ACadre->Initialiser(PreparerSaisieDiverse(AValeur, ANoms, AMinEnum));
  LBoite->CalculerDimensions(true);
  if (AParent) {
    // The toolkit form places itself at its recorded point when it shows.
    const int LGauche = AParent->GetLeft() + (AParent->GetWidth() - LBoite->GetWidth()) / 2;
    // Half of the size difference is added to the parent's origin: a parent at 100 with height 700
    // and a dialog of 300 give 100 + 400 / 2 = 300. A dialog larger than its parent overhangs it
    // equally on both sides.
    const int LHaut = AParent->GetTop() + (AParent->GetHeight() - LBoite->GetHeight()) / 2;
    AppliquerTailleFiche(TRect{LGauche, LHaut, LGauche + LBoite->GetWidth(), LHaut + LBoite->GetHeight()}, LBoite);
  }
  return LBoite;
}

bool SaisirValeurProp(TypeValeurProp& AValeur, const std::string& ATitre, TCustomForm* AParent, const std::vector<std::string>& ANoms,
                      int32_t AMinEnum)
{
  TypeGenreSaisieDiverse LGenre;
  if (!GenreSaisieDiverse(AValeur.TypeProp, LGenre))
    return false;
  // The declaration order matters, as destruction runs backwards: the detacher first, then the
  // handlers, the dialog and finally the frame. The frame has no owner component, so LCadre alone
  // frees it.
  TObjetPossede<TFrameDeSaisieDiverse> LCadre = CreerPossede<TFrameDeSaisieDiverse>(nullptr);
  TObjetPossede<TVnBoiteDeDialogueGenerale> LBoite(PreparerDialogueSaisieDiverse(LCadre.get(), AValeur, ATitre, AParent, ANoms, AMinEnum));
  TValidationSaisie LValidation{LBoite.get(), LCadre.get()};
  LCadre->SurValidation = TNotifyEvent(&LValidation, &TValidationSaisie::Valider);
  LBoite->OnShow = TNotifyEvent(&LValidation, &TValidationSaisie::Montree);
  // The frame is the caller's: out of the dialog before it goes, whatever happens in between.
  struct TDetacher
  {
    TFrameDeSaisieDiverse* Cadre;
    const void* Boite;
    ~TDetacher()
    {
      // A call still queued holds pointers to the dialog and the frame, so it is removed before
      // either is destroyed.
      RetirerSynchronisations(Boite);
      Cadre->SetParent(nullptr);
    }
  };
  TDetacher LDetacher{LCadre.get(), LBoite.get()};
  const bool LOk = LBoite->ShowModal() == TVnCustomBoiteDeDialogue::ResultatDuBouton(VnBOK) && LBoite->BoutonEnfonce() == VnBOK;
  // After Cancel the controls are not read and AValeur is untouched. The result is computed before
  // the detacher runs, while the frame is still in its dialog.
  return LOk && RelireSaisieDiverse(LCadre->Etat(), AValeur);
}

namespace
{
class TSaisiesDiversesOptions : public TObjetInterfacable, public IOptionSaisiesDiverses
{
  VN_CLASSE(TSaisiesDiversesOptions, TObjetInterfacable, IOptionSaisiesDiverses)
public:
  TSaisiesDiversesOptions() : TObjetInterfacable(true) {}
  bool SaisirValeur(TypeValeurProp& AValeur, const std::string& ATitre, TObject* AFiche, const std::vector<std::string>& AListeEnum,
                    int32_t AMinEnum) override
  {
    // A null AFiche, or an object that is not a form, gives a null parent; the dialog is then not
    // centred.
    return SaisirValeurProp(AValeur, ATitre, dynamic_cast<TCustomForm*>(AFiche), AListeEnum, AMinEnum);
  }
};
}  // namespace

IPtr<IOptionSaisiesDiverses> CreerSaisiesDiversesOptions() { return IPtr<IOptionSaisiesDiverses>(Creer<TSaisiesDiversesOptions>()); }
