/*
 * Builds the option editor's window and turns clicks, keys and list events into calls on the
 * edition and its table. Showing the form fills the table from the wrappers, so these must be
 * added before. The list asks the table for its rows, and the form resizes or repaints it after a
 * change. A non-modal debug form frees itself on closing, while the modal entry points own their
 * form, read its result and then destroy it. An optional action can be queued whenever a modal
 * editor is shown.
 */
#include "CommunProduits/Affichage/Options/FicheParametrageVarne.h"
#include "CommunProduits/Affichage/Options/FicheParametrageVarneEssais.h"

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Options/EditeurOptionsDynamiques.h"
#include "CommunProduits/Affichage/Options/FrameSaisieDiverse.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "Plateforme/Threads/FileSynchronisations.h"

namespace
{
// At 96 DPI.
constexpr int LargeurParametrage = 900;
constexpr int HauteurParametrage = 600;
constexpr int HauteurPanneau = 36;
constexpr int Marge = 8;
// The key of the placement, kept where a placement store is installed (VnFile).
constexpr const char* CleParametrage = "FicheParametrageVarne";

// Kept in a function's static, so it is built at first use, whatever the order in which other
// statics start. It stays empty until DefinirSurFicheParametrageModale sets it.
TSurFicheParametrageModale& SurModale()
{
  static TSurFicheParametrageModale LAction;
  return LAction;
}
}  // namespace

// The edition is created here because ConstruireFiche needs it: it reads the mode and gives the
// edition to the columns.
TVnFicheParametrageVarne::TVnFicheParametrageVarne(TComponent* AOwner, TypeModeEditionOptions AMode)
    : TVnSkinForm(AOwner, 1), FEdition(std::make_unique<TEditionOptions>(AMode)), FSaisies(CreerSaisiesDiversesOptions())
{}

TVnFicheParametrageVarne::~TVnFicheParametrageVarne() = default;

void TVnFicheParametrageVarne::BeforeDestruction()
{
  // The list reads the table while it goes: unbound first, then the edition frees the
  // wrappers' value entry (and, in debug mode, the wrappers), before the controls go.
  if (FListeParam)
    FListeParam->SetInterfaceurListe(nullptr);
  FEdition.reset();
  TVnSkinForm::BeforeDestruction();
}

void TVnFicheParametrageVarne::ConstruireFiche()
{
  // Sizes from the constants pass through D once; widths and heights read back from controls are
  // already scaled and must not.
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheParametrageVarne");
  SetCaption(FicheParametrage_RS_Caption.Texte());
  SetPosition(poMainFormCenter);
  SetClientSize(D(LargeurParametrage), D(HauteurParametrage));

  const auto Panneau = [&](const char* ANom) {
    auto* p = Creer<TVnSkinPanel>(this);
    p->SetName(ANom);
    p->SetCaption("");
    p->SetBevelOuter(bvNone);
    p->SetAlign(alBottom);
    p->SetHeight(D(HauteurPanneau));
    p->SetParent(this);
    return p;
  };
  const auto Bouton = [&](TVnSkinPanel* AParent, const char* ANom, const std::string& ACaption) {
    auto* b = Creer<TVnButton>(this);
    b->SetName(ANom);
    b->SetCaption(ACaption);
    b->SetParent(AParent);
    // Centred in the panel's height: at 96 DPI a button 24 high in a panel of 36 gets a top of 6.
    b->SetTop((D(HauteurPanneau) - b->GetHeight()) / 2);
    b->OnClick = TNotifyEvent(this, &TVnFicheParametrageVarne::SurClicBouton);
    return b;
  };
  // The last panel aligned at the bottom sits above.
  FPanelBouton = Panneau("PanelBouton");
  FPanelValeursParDefaut = Panneau("PanelValeursParDefaut");
  FBtnFermer = Bouton(FPanelBouton, "BtnFermer", FicheParametrage_RS_Ok.Texte());
  FBtnAnnuler = Bouton(FPanelBouton, "BtnAnnuler", FicheParametrage_RS_Annuler.Texte());
  FBtnDemo = Bouton(FPanelBouton, "BtnDemo", FicheParametrage_RS_Exemple.Texte());
  FBtnAnnuler->SetCancel(true);
  // Right to left: "Ok", "Annuler"; "Exemple" at the left.
  FBtnFermer->SetLeft(D(LargeurParametrage - Marge) - FBtnFermer->GetWidth());
  FBtnAnnuler->SetLeft(FBtnFermer->GetLeft() - D(Marge) - FBtnAnnuler->GetWidth());
  FBtnFermer->SetAnchors({akTop, akRight});
  FBtnAnnuler->SetAnchors({akTop, akRight});
  FBtnDemo->SetLeft(D(Marge));
  FBtnValeursParDefaut = Bouton(FPanelValeursParDefaut, "BtnValeursParDefaut", FicheParametrage_RS_ValeursParDefaut.Texte());
  FBtnSave = Bouton(FPanelValeursParDefaut, "BtnSave", FicheParametrage_RS_Sauvegarder.Texte());
  FBtnDelete = Bouton(FPanelValeursParDefaut, "BtnDelete", FicheParametrage_RS_SupprimerSauvegarde.Texte());
  FBtnSave->SetHint(FicheParametrage_RS_HintSauvegarder.Texte());
  FBtnSave->SetShowHint(true);
  // Widths come before positions, since each left edge adds up the button before it: at 96 DPI the
  // first runs from 8 to 308 and "Sauvegarder" starts at 316.
  FBtnValeursParDefaut->SetWidth(D(300));
  FBtnDelete->SetWidth(D(150));
  FBtnValeursParDefaut->SetLeft(D(Marge));
  FBtnSave->SetLeft(FBtnValeursParDefaut->GetLeft() + FBtnValeursParDefaut->GetWidth() + D(Marge));
  FBtnDelete->SetLeft(FBtnSave->GetLeft() + FBtnSave->GetWidth() + D(Marge));

  FListeParam = Creer<TVnSkinListe>(this);
  FListeParam->SetName("ListeParam");
  FListeParam->SetAlign(alClient);
  FListeParam->SetParent(this);
  FListeParam->LibelleExtraction()->SetCaption("4");
  FListeParam->LibelleSelection()->SetCaption("0");
  // The form writes both captions itself, in AfficherLibelles.
  FListeParam->LibelleExtraction()->SetAutomatique(false);
  FListeParam->LibelleSelection()->SetAutomatique(false);
  FPopUpListe = Creer<TVnPopupMenu>(this);
  FPopUpListe->SetName("PopUpListe");
  FCmdValeurParDefaut = FPopUpListe->AjouterElement(FicheParametrage_RS_ValeurParDefaut.Texte(),
                                                    TNotifyEvent(this, &TVnFicheParametrageVarne::SurValeurParDefaut));
  FCmdValeurParDefaut->SetName("CmdValeurParDefaut");
  FListeParam->SetPopupListe(FPopUpListe);

  // A column's index in FColonnes is its enum value; Colonne() relies on this to find it by a
  // cast.
  for (size_t i = 0; i < FColonnes.size(); ++i) {
    FColonnes[i] = Creer<TInfoColonneOption>(static_cast<TypeColonneListe>(i), FEdition.get(), this);
    (void)FListeParam->AjouterColonne(FColonnes[i]);
  }
  FListeParam->SetNomColonneTri(1, NomsColonnesOptions()[colProp]);
  // Recorded as already applied, so a mouse release that changes no sort makes AppliquerTri return
  // at once.
  FTriApplique = NomsColonnesOptions()[colProp];
  FListeParam->SetAvecBouton(bDeploiement, true);
  // The view switch is the list's level button; the list has no event for its click yet, so the
  // form takes the button's click itself.
  FListeParam->Grille()->SetNombreNiveaux(1);
  FListeParam->AscenseurV()->CreerBoutonsNiveaux();
  if (TVnSkinListeBoutonImage* b = FListeParam->AscenseurV()->BoutonNiveau(0)) {
    b->OnClick = TNotifyEvent(this, &TVnFicheParametrageVarne::SurClicNiveau);
    b->SetHint(FicheParametrage_RS_HintVue.Texte());
  }
  // From here the list reads the edition's table; BeforeDestruction must undo this link before the
  // edition goes.
  FListeParam->SetInterfaceurListe(Table().Interfaceur());
  // Neither the edit action of a column nor the sort request is called by the grid yet: the
  // form routes the double click and the title click.
  FListeParam->Grille()->OnDblClick = TNotifyEvent(this, &TVnFicheParametrageVarne::SurDoubleClic);
  FListeParam->Grille()->OnKeyDown = TKeyEvent(this, &TVnFicheParametrageVarne::SurToucheGrille);
  FListeParam->Grille()->OnMouseUp = TMouseEvent(this, &TVnFicheParametrageVarne::SurRelacheSouris);
  FListeParam->SurAfficherInfos = TNotifyEvent(this, &TVnFicheParametrageVarne::SurAfficherInfos);
  FListeParam->SurSelection = TNotifyEvent(this, &TVnFicheParametrageVarne::SurAfficherInfos);
  FListeParam->SurRequeteSelection = TEvenementRequeteListe(this, &TVnFicheParametrageVarne::SurRequeteSelection);

  // Debug changes reach the live records at once, so there is nothing to cancel: "Annuler" is
  // hidden and "Ok" becomes "Fermer".
  const bool LModal = !FEdition->EstDebug();
  FBtnAnnuler->SetVisible(LModal);
  if (!LModal)
    FBtnFermer->SetCaption(FicheParametrage_RS_Fermer.Texte());
  FBtnFermer->SetDefault(true);
}

// All the wrappers share the form's one value entry object; the edition detaches them from it at
// the end.
void TVnFicheParametrageVarne::AjouterWrapper(TOptionsWrapper* AWrapper) { FEdition->AjouterWrapper(AWrapper, FSaisies); }

void TVnFicheParametrageVarne::RafraichirListe()
{
  if (!FListeParam)
    return;
  const int32_t LLignes = Table().GetNombreLignes();
  // The grid's count includes its fixed rows: with 1 fixed row, 20 table lines make 21. The number
  // column is shown or hidden before the widths are adjusted, so that the spread takes it into
  // account.
  FListeParam->SetRowCount(FListeParam->FixedRows() + LLignes);
  FListeParam->Grille()->SetColonneVisibleParNom(NomsColonnesOptions()[colId], Table().EstVueGroupee());
  FListeParam->AjusterLargeursColonnes();
  AfficherLibelles();
  FListeParam->Invalidate();
}

void TVnFicheParametrageVarne::Remplir()
{
  FEdition->Remplir();
  // The view button is put down on each refill; BasculerVue reads that state at the next click.
  if (TVnSkinListeBoutonImage* b = FListeParam->GetBoutonInterne(bDeploiement))
    b->SetEnfonceSansClic(true);
  RafraichirListe();
}

uint32_t TVnFicheParametrageVarne::ArticleDeLigne(int32_t ALigne)
{
  TTableAffOptions& LTable = Table();
  if (ALigne < 0 || ALigne >= LTable.GetNombreLignes())
    return 0;
  // The display order counts its ranks from 1.
  return LTable.GetNumeroArticleAuRang(ALigne + 1);
}

bool TVnFicheParametrageVarne::EditerCellule(uint32_t ANumero, TypeColonneListe AColonne)
{
  // The key, the cell description and the continue flag merely satisfy the signature: the column's
  // procedure doesn't read the first two, and the flag it sets is ignored. The list is repainted
  // only when the edit reports a change.
  TypeToucheDeValidation LTouche{};
  bool LContinuer = false;
  const bool LFait = Colonne(AColonne)->AppliquerProcedureEditionInfosCell(ANumero, TypeInfosCell{}, LTouche, LContinuer);
  if (LFait && FListeParam)
    FListeParam->Invalidate();
  return LFait;
}

bool TVnFicheParametrageVarne::EditerCelluleCourante()
{
  TVarneListe* LGrille = FListeParam->Grille();
  const TListCoord LCourante = LGrille->GetCurrent();
  const uint32_t LNumero = ArticleDeLigne(LCourante.Y - LGrille->FixedRows());
  // The position on screen is turned into a column number before the search, because a hidden
  // column shifts the positions.
  const int32_t LColonne = LGrille->NumeroColonneAffichee(LCourante.X);
  for (TInfoColonneOption* c : FColonnes)
    if (c->Numero == LColonne)
      return LNumero != 0 && EditerCellule(LNumero, c->FType);
  return false;
}

void TVnFicheParametrageVarne::BasculerVue()
{
  TVnSkinListeBoutonImage* b = FListeParam->GetBoutonInterne(bDeploiement);
  // Without the button, the view is asked for as if it were down.
  Table().BasculerVue(!b || b->EstEnfonce());
  RafraichirListe();
}

void TVnFicheParametrageVarne::AppliquerTri()
{
  TCurseurTri* LCurseur = FListeParam->GetCurseurTri(1);
  const std::string LNom = FListeParam->GetNomColonneTri(1);
  // A missing cursor, or a direction of zero or more, counts as ascending (1); a negative one
  // gives -1.
  const int8_t LSens = LCurseur && LCurseur->GetSensTri() < 0 ? -1 : 1;
  // This runs at every mouse release on the grid, so an unchanged name and direction must cost
  // nothing.
  if (LNom == FTriApplique && LSens == FSensApplique)
    return;
  FTriApplique = LNom;
  FSensApplique = LSens;
  TypeSensTri LSensTri = Table().Interfaceur()->GetSensTri();
  // Only the first direction is replaced; the others go back as they were read.
  LSensTri[0] = LSens;
  Table().Interfaceur()->SetSensTri(LSensTri);
  // When the table refuses the name, its present column is chosen again with the new direction.
  // FTriApplique keeps the refused name, so the next release doesn't try it again.
  if (!Table().ChoisirColonneTri(LNom))
    Table().ChoisirColonneTri(NomsColonnesOptions()[Table().ColonneTri()]);
  RafraichirListe();
}

void TVnFicheParametrageVarne::RemettreSelectionParDefaut()
{
  std::vector<uint32_t> LNumeros;
  const TypeEnsemble<uint32_t>& LSelection = FListeParam->Grille()->Selection();
  for (int32_t i = 0; i < LSelection.Count(); ++i)
    if (uint32_t n = ArticleDeLigne(static_cast<int32_t>(LSelection[i]) - 1))
      LNumeros.push_back(n);
  Table().RemettreLignesParDefaut(LNumeros, FEdition->EstDebug());
  FListeParam->Invalidate();
}

void TVnFicheParametrageVarne::RemettreToutParDefaut()
{
  // The debug flag goes along with the reset, as it does with a cell edit. Afterwards the list is
  // just repainted: its row count, widths and labels are left alone.
  Table().RemettreToutParDefaut(FEdition->EstDebug());
  FListeParam->Invalidate();
}

void TVnFicheParametrageVarne::AfficherEchecs(const std::vector<std::string>& AMessages)
{
  // Nothing for a success: only a file that could not be written or removed is told.
  if (AMessages.empty())
    return;
  std::string LTexte;
  // The separator goes between messages only: "A" then "B" gives "A", a line break, "B".
  for (const std::string& m : AMessages)
    LTexte += (LTexte.empty() ? "" : "\r\n") + m;
  (void)AfficherInformation(LTexte, FicheParametrage_RS_TitreEchecFichiers.Texte());
}

void TVnFicheParametrageVarne::Sauvegarder() { AfficherEchecs(FEdition->Sauvegarder()); }
void TVnFicheParametrageVarne::SupprimerSauvegarde() { AfficherEchecs(FEdition->SupprimerSauvegarde()); }

void TVnFicheParametrageVarne::Exemple()
{
  // A temporary set edited in a second, modal editor. That editor is destroyed before
  // AfficherJeuxDeTests returns, so it has let go of the wrapper by the time LTest frees it. The
  // properties are applied on "Ok" alone.
  TObjetPossede<TOptionsWrapperTest> LTest = CreerPossede<TOptionsWrapperTest>();
  LTest->Reinitialiser();
  if (AfficherJeuxDeTests(LTest.get(), EditionOptions_RS_TitreTest.Texte()) == ResultatEditionOptionsOk)
    LTest->AppliquerProprietes();
}

void TVnFicheParametrageVarne::AfficherLibelles()
{
  const int32_t LSelectionnees = static_cast<int32_t>(FListeParam->Grille()->Selection().Count());
  FListeParam->LibelleSelection()->SetCaption(Table().TexteSelection(LSelectionnees));
  // TexteExtraction receives the present caption and may rewrite it; its result says whether the
  // label shows.
  std::string LExtraction = FListeParam->LibelleExtraction()->GetCaption();
  const bool LVisible = Table().TexteExtraction(LExtraction);
  FListeParam->LibelleExtraction()->SetCaption(LExtraction);
  FListeParam->LibelleExtraction()->SetVisible(LVisible);
}

// One handler for the six buttons, told apart by the sender. The debug form isn't modal and must
// be closed; in the other modes the modal result ends ShowModal, and ResultatServeur compares it
// with the "Ok" value.
void TVnFicheParametrageVarne::SurClicBouton(TObject* ASender)
{
  if (ASender == FBtnFermer) {
    if (FEdition->EstDebug())
      Close();
    else
      SetModalResult(ResultatEditionOptionsOk);
  } else if (ASender == FBtnAnnuler)
    SetModalResult(mrCancel);
  else if (ASender == FBtnDemo)
    Exemple();
  else if (ASender == FBtnValeursParDefaut)
    RemettreToutParDefaut();
  else if (ASender == FBtnSave)
    Sauvegarder();
  else if (ASender == FBtnDelete)
    SupprimerSauvegarde();
}

void TVnFicheParametrageVarne::SurDoubleClic(TObject*) { (void)EditerCelluleCourante(); }

void TVnFicheParametrageVarne::SurToucheGrille(TObject*, WPARAM& AKey, TShiftState)
{
  // Enter is consumed only when an edit took place; otherwise the key keeps its value.
  if (AKey == VK_RETURN && EditerCelluleCourante())
    AKey = 0;
}
void TVnFicheParametrageVarne::SurRelacheSouris(TObject*, TMouseButton, TShiftState, int, int) { AppliquerTri(); }
void TVnFicheParametrageVarne::SurClicNiveau(TObject*) { BasculerVue(); }
void TVnFicheParametrageVarne::SurValeurParDefaut(TObject*) { RemettreSelectionParDefaut(); }
void TVnFicheParametrageVarne::SurAfficherInfos(TObject*) { AfficherLibelles(); }

bool TVnFicheParametrageVarne::SurRequeteSelection(TObject*, const TListCoord& ACellule)
{
  // A click on a fixed row gives article 0 and is refused, before the table is asked.
  const uint32_t LNumero = ArticleDeLigne(ACellule.Y - FListeParam->FixedRows());
  return LNumero != 0 && Table().EstSelectionnable(LNumero);
}

void TVnFicheParametrageVarne::DoShow()
{
  // The placement is restored before the rows are filled, so that the column widths are computed
  // for the restored size.
  RestaurerPlacementFiche(this, CleParametrage, "", 0);
  Remplir();
  TVnSkinForm::DoShow();
  if (EstModale() && SurModale()) {
    // A copy is queued, so replacing the action later doesn't alter the one waiting. It is queued
    // under this form, which lets the modal callers withdraw it with RetirerSynchronisations
    // before the form is destroyed.
    TSurFicheParametrageModale LAction = SurModale();
    Differer([this, LAction] { LAction(this); }, this);
  }
}

void TVnFicheParametrageVarne::DoClose(TCloseAction& AAction)
{
  SauverPlacementFiche(this, CleParametrage, "");
  TVnSkinForm::DoClose(AAction);
  // Set after the inherited call, so that this choice is the last. Modal forms belong to a
  // TObjetPossede in their caller, and freeing them here too would destroy them twice.
  if (FEdition->EstDebug())
    AAction = caFree;
}

void TVnFicheParametrageVarne::Resize()
{
  TVnSkinForm::Resize();
  // A resize can come before ConstruireFiche has created the list, for instance from its own
  // SetClientSize.
  if (FListeParam)
    FListeParam->AjusterLargeursColonnes();
}

void DefinirSurFicheParametrageModale(TSurFicheParametrageModale AAction) { SurModale() = std::move(AAction); }

TVnFicheParametrageVarne* CreerFicheParametrage(const std::string& ATitre, bool AAvecExemple, TypeModeEditionOptions AMode)
{
  auto* LFiche = Creer<TVnFicheParametrageVarne>(FicheProprietaireParDefaut(), AMode);
  // Replaces the caption given by ConstruireFiche. The next line needs the button, so the controls
  // must exist once Creer returns.
  LFiche->SetCaption(ATitre);
  LFiche->BtnDemo()->SetVisible(AAvecExemple);
  return LFiche;
}

TVnFicheParametrageVarne* AfficherOptionsDebug(const std::vector<TOptionsWrapper*>& AWrappers, const std::string& ATitre, bool AAvecExemple)
{
  TVnFicheParametrageVarne* LFiche = CreerFicheParametrage(ATitre, AAvecExemple, meoDebug);
  // Added before Show, because DoShow builds the rows from them. The returned pointer is valid
  // until the user closes the form, which frees itself and the wrappers.
  for (TOptionsWrapper* w : AWrappers)
    LFiche->AjouterWrapper(w);
  LFiche->Show();
  return LFiche;
}

bool EditerOptionsServeur(const std::vector<TOptionsWrapper*>& AWrappers, const std::string& ATitre, std::vector<std::string>& ANomsASauver,
                          std::vector<std::string>& ANomsASupprimer)
{
  TObjetPossede<TVnFicheParametrageVarne> LFiche(CreerFicheParametrage(ATitre, false, meoServeur));
  for (TOptionsWrapper* w : AWrappers)
    LFiche->AjouterWrapper(w);
  const int32_t LResultat = LFiche->ShowModal();
  // Pending calls capture the form's address, so they are withdrawn while it still exists. The
  // result is also read before LFiche destroys the form and its edition on return.
  RetirerSynchronisations(LFiche.get());
  return LFiche->Edition().ResultatServeur(LResultat, ANomsASauver, ANomsASupprimer);
}

int32_t AfficherJeuxDeTests(TOptionsWrapper* AWrapper, const std::string& ATitre)
{
  TObjetPossede<TVnFicheParametrageVarne> LFiche(CreerFicheParametrage(ATitre, false, meoTest));
  LFiche->AjouterWrapper(AWrapper);
  (void)AWrapper->LireFichier();
  // The file was read just before, so the rows that DoShow builds show its values. Whether that
  // reading succeeded isn't checked: the editor opens either way.
  const int32_t LResultat = LFiche->ShowModal();
  RetirerSynchronisations(LFiche.get());
  return LResultat;
}

namespace
{
// Puts the server-mode editor behind the interface; it keeps no state, so one object can serve
// several edits in turn.
class TEditeurOptionsDynamiques : public TObjetInterfacable, public IEditeurOptionsDynamiques
{
  VN_CLASSE(TEditeurOptionsDynamiques, TObjetInterfacable, IEditeurOptionsDynamiques)
public:
  bool Editer(const std::string& ATitre, const std::vector<TOptionsWrapper*>& AOptions, std::vector<std::string>& AOptionsASauvegarder,
              std::vector<std::string>& AFichiersOptionsASupprimer) override
  {
    // The title and the wrappers change places between the two signatures; the save list still
    // comes before the delete list.
    return EditerOptionsServeur(AOptions, ATitre, AOptionsASauvegarder, AFichiersOptionsASupprimer);
  }
};
}  // namespace

IPtr<IEditeurOptionsDynamiques> CreerEditeurOptionsDynamiques()
{
  // The returned interface pointer holds the new object, and the caller has nothing to free by
  // hand.
  return IPtr<IEditeurOptionsDynamiques>(Creer<TEditeurOptionsDynamiques>());
}
