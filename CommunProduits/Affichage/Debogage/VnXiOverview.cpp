/*
 * Shows the rows of a table in a window opened from a list, where they can be sorted, grouped and
 * filtered by column. CreateVisu builds the window and Preparer fills it: the source is loaded
 * into a TTableAffDebug of the window's own, then the columns are created over it. The column menu
 * and the filter box mark, move or add rows in that table, and Actualiser then sorts it again and
 * gives the grid its new row and level counts. FNumeroDistant, the source article's number kept in
 * each row, is the link with the calling list: SelectionnerNumero takes one in,
 * MenuItemListeOrigineClick sends one back.
 */
#include "CommunProduits/Affichage/Debogage/VnXiOverview.h"

#include <algorithm>
#include <set>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/MenuContextuel.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSmartSearch.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Xi/DbgXi.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Vcl/Menus.h"

TTableAffDebug::TTableAffDebug(TCustomXi* ATable, IPtr<IInterfaceurListe> AInterfaceurAppelant)
    : FInterfaceurAppelant(std::move(AInterfaceurAppelant))
{
  // The record's members are given by name as text, so renaming one in TypeLigneTable means
  // changing it here too.
  DefinirChamps("FNumeroPere", "", "", "FEstDeploye", "FChampTri", "FVisible");
  Charger(ATable);
  // Rows have their own numbers in this table, distinct from those of the source. This index finds
  // a row from its source number, which is what SelectionnerNumero starts from.
  FIndexDistant = CreerIndex(false, {"FNumeroDistant"}, "");
}

void TInfoColonneDebug::CreateColDbg(TVnSkinListe* AListe, TTableAffDebug* AAffichageXi, const std::string& ALong, const TInfoChamp* AChamp)
{
  // Read before CreateCol, which adds the column to the grid. The first column finds 0 columns and
  // shows cell 0, the next finds 1 and shows cell 1; read afterwards, each index would be one too
  // high.
  FIndexChamp = AListe && AListe->Grille() ? AListe->Grille()->NombreColonnes() : 0;
  FAffichageDebug = AAffichageXi;
  CreateCol(AListe, AAffichageXi, -1, ALong, AChamp, nullptr, nullptr);
}

// Draws the cell as the base class does, then adds the group colour of the calling list. The
// viewer's row gives the source number, and the calling list is asked whether it shows that
// article as a group row.
bool TInfoColonneDebug::GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell)
{
  // The base refuses the viewer's own group rows, so only data rows get as far as the colouring.
  if (!TInfoColXi::GetInfosCell(ANumero, AState, AInfosCell))
    return false;
  TypeLigneTable* LLigne = nullptr;
  const IPtr<IInterfaceurListe>& LAppelant = FAffichageDebug ? FAffichageDebug->InterfaceurAppelant() : IPtr<IInterfaceurListe>();
  TypeInfoCumul LInfo;
  // The innermost level, where FLevel equals FLevelMax, keeps its normal background; with three
  // levels, only levels 1 and 2 are coloured.
  if (LAppelant && FAffichageDebug->TrouverArticle(ANumero, LLigne) && LAppelant->GetInfoCumul(LLigne->FNumeroDistant, LInfo) &&
      LInfo.FLevel != LInfo.FLevelMax)
    if (TVarneListe* LGrille = GetKltStringList())
      AInfosCell.SetCustomBkgColor(LGrille->CouleurFondCumul(AState, LInfo.FLevel, LInfo.FLevelMax));
  return true;
}

// ---- Filters

bool PasseFiltreNombre(TypeOperateurFiltre AOperateur, double ACellule, double AValeur)
{
  // The comparison is reduced to -1, 0 or 1 once, so each operator is a plain test on r. A cell of
  // 5 against a value of 7 gives -1, which passes "<", "<=" and "<>".
  const int32_t r = ACellule < AValeur ? -1 : (ACellule > AValeur ? 1 : 0);
  switch (AOperateur) {
    case ofSuperieurOuEgal: return r >= 0;
    case ofSuperieur: return r == 1;
    case ofEgal: return r == 0;
    case ofDifferent: return r != 0;
    case ofInferieurOuEgal: return r <= 0;
    case ofInferieur: return r == -1;
    default: return true;
  }
}

// Equality and the plain "contains" ignore case, while the strict forms compare the characters as
// they are. The cell "Dupont" with the value "dup" passes ofContient but not ofContientStrict. An
// ordering operator filters nothing out here, as the default lets the cell pass.
bool PasseFiltreTexte(TypeOperateurFiltre AOperateur, const std::string& ACellule, const std::string& AValeur)
{
  switch (AOperateur) {
    case ofEgal: return CompareStringUtilisateur(ACellule, AValeur, NORM_IGNORECASE) == 0;
    case ofDifferent: return CompareStringUtilisateur(ACellule, AValeur, NORM_IGNORECASE) != 0;
    case ofContient:
    case ofNeContientPas: {
      const bool LDedans = MinusculesLocaleUtilisateur(ACellule).find(MinusculesLocaleUtilisateur(AValeur)) != std::string::npos;
      return AOperateur == ofContient ? LDedans : !LDedans;
    }
    case ofContientStrict:
    case ofNeContientPasStrict: {
      const bool LDedans = ACellule.find(AValeur) != std::string::npos;
      return AOperateur == ofContientStrict ? LDedans : !LDedans;
    }
    default: return true;
  }
}

// Returns false when the text is not a number of the wanted kind, and the caller then leaves the
// rows as they are. An integer column refuses "1.5", since its text goes through the integer
// conversion.
bool LireNombreFiltre(const std::string& ATexte, TypeAffichable AType, double& AValeur)
{
  if (AType == sInt) {
    int32_t LEntier = 0;
    if (!TryStrToInt(Trim(ATexte), LEntier))
      return false;
    AValeur = LEntier;
    return true;
  }
  const std::string LSeparateur = FormatSettingsParDefaut().DecimalSeparator;
  std::string LTexte = ATexte;
  // The search resumes after the inserted separator, so the loop also ends when the separator is
  // itself a ".". With a "," separator, "3.25" becomes "3,25" before it is converted.
  for (size_t p = LTexte.find('.'); p != std::string::npos; p = LTexte.find('.', p + LSeparateur.size()))
    LTexte.replace(p, 1, LSeparateur);
  return TryTexteEnDouble(LTexte, AValeur, LSeparateur);
}

// ---- TXiOverview

TPoint& TXiOverview::PositionVisu()
{
  static TPoint LPosition = SansPosition;
  return LPosition;
}

TXiOverview::TXiOverview(TComponent* AOwner) : TVnSkinForm(AOwner) {}

TXiOverview::~TXiOverview() = default;

void TXiOverview::VnSkinFormDestroy(TObject*)
{
  PositionVisu() = TPoint{GetLeft(), GetTop()};
  // The grid lets go of the table's bridge first, because clearing FGardeTable below gives up the
  // window's hold on the table.
  if (FListeValeurs)
    FListeValeurs->SetInterfaceurListe(nullptr);
  FTable = nullptr;
  FGardeTable = nullptr;
}

// Creates the controls and wires their events. Preparer uses the grid, the notice and the column
// menu without testing them, so this has to run before it.
void TXiOverview::ConstruireFiche()
{
  SetCaption(VnXiOverview_RS_Titre.Texte());
  SetResizeable(true);
  SetClientSize(LargeurClient, HauteurClient);
  TSizeConstraints LLimites = GetConstraints();
  LLimites.MinWidth = 100;
  LLimites.MinHeight = 100;
  SetConstraints(LLimites);
  OnPostResize = TNotifyEvent(this, &TXiOverview::VnSkinFormPostResize);
  OnDestroy = TNotifyEvent(this, &TXiOverview::VnSkinFormDestroy);

  FPanelSearch = Creer<TVnSkinPanel>(this);
  FPanelSearch->SetName("PanelSearch");
  FPanelSearch->SetCaption("");
  FPanelSearch->SetAlign(alTop);
  FPanelSearch->SetHeight(25);
  // The filter bar stays hidden until an operator is chosen in a column menu, and
  // BtnCancelFilterClick hides it again.
  FPanelSearch->SetVisible(false);
  FPanelSearch->SetParent(this);

  FBtnCancelFilter = Creer<TVnButton>(this);
  FBtnCancelFilter->SetName("BtnCancelFilter");
  FBtnCancelFilter->SetCaption(VnXiOverview_RS_AnnulerFiltrage.Texte());
  FBtnCancelFilter->SetWidth(110);
  FBtnCancelFilter->SetAlign(alRight);
  FBtnCancelFilter->OnClick = TNotifyEvent(this, &TXiOverview::BtnCancelFilterClick);
  FBtnCancelFilter->SetParent(FPanelSearch);

  FEdFilter = Creer<TVnSmartSearch>(this);
  FEdFilter->SetName("EdFilter");
  FEdFilter->SetAlign(alClient);
  FEdFilter->SetMaxResults(MaxCandidats);
  FEdFilter->SetOnItemSelected(TNotifyEvent(this, &TXiOverview::EdFilterItemSelected));
  FEdFilter->SetParent(FPanelSearch);

  FLBlPasDIndex = Creer<TVnLabel>(this);
  FLBlPasDIndex->SetName("LBlPasDIndex");
  FLBlPasDIndex->SetVisible(false);
  FLBlPasDIndex->SetParent(this);
  FLBlPasDIndex->SetAlign(alBottom);
  FLBlPasDIndex->SetWordWrap(true);
  FLBlPasDIndex->SetAutoSize(true);
  // Given once the label has the form's width, so that its height follows the wrapped text.
  FLBlPasDIndex->SetCaption(VnXiOverview_RS_PasDIndex.Texte());

  FListeValeurs = Creer<TVnSkinListe>(this);
  FListeValeurs->SetName("ListeValeurs");
  FListeValeurs->SetAlign(alClient);
  FListeValeurs->SetParent(this);
  FListeValeurs->SetFixedCols(0);
  FListeValeurs->SetNombreTris(1);
  FListeValeurs->SetAvecBoutonCle(true);
  FListeValeurs->SetAvecBoutonRecherche(true);
  FListeValeurs->SurTrierColonnes = TEvenementTrierColonnes(this, &TXiOverview::ListeValeursSurTrierColonnes);

  FPopupMenuCols = Creer<TVnPopupMenu>(this);
  FPopupMenuCols->SetName("PopupMenuCols");
  // Builds an entry, appends it to the column menu and returns it for naming. The entries appear
  // in the order of the calls.
  auto Item = [this](const std::string& ACaption, TNotifyEvent AOnClick) {
    auto* LItem = Creer<TMenuItem>(this);
    LItem->SetCaption(ACaption);
    LItem->OnClick = AOnClick;
    FPopupMenuCols->Items()->Add(LItem);
    return LItem;
  };
  FMnuGroupBy = Item("GroupBy", TNotifyEvent(this, &TXiOverview::MnuGroupByClick));
  FMnuGroupBy->SetName("MnuGroupBy");
  Item("-", {})->SetName("N1");
  // Indexed by the value of TypeOperateurFiltre, as is LNoms below. An operator added or moved in
  // the enumeration needs the same change in both arrays, or the entries would carry another
  // operator's caption.
  const char* const LOperateurs[] = {
    "=", ">", ">=", "<>", "<=", "<", "Contains", "NOT Contains", "Contains (Case sensitive)", "NOT Contains (Case sensitive)"};
  const char* const LNoms[] = {"MnuEqual",    "MnuMoreThan", "MnuMoreThanOrEqual", "MnuNotEqual",       "MnuLessThanOrEqual",
                               "MnuLessThan", "MnuContains", "MnuNotContains",     "MnuContainsStrict", "MnuNotContainsStrict"};
  for (int32_t o = ofEgal; o <= ofNeContientPasStrict; ++o) {
    FMnuOperateurs[static_cast<TypeOperateurFiltre>(o)] = Item(LOperateurs[o], TNotifyEvent(this, &TXiOverview::MnuOperatorClick));
    FMnuOperateurs[static_cast<TypeOperateurFiltre>(o)]->SetName(LNoms[o]);
  }
}

// Loads the table and binds it to the grid, then creates the columns and sets the counts. The
// order matters: the columns need FTable, and the sort column is named from the first column
// created.
void TXiOverview::Preparer(const TRect& APosition, TCustomXi* ATable, const IPtr<IInterfaceurListe>& AInterfaceurListe,
                           const IPtr<IHandlerEventFicheVisuTableAff>& AGestionnaire, TVnSkinData* ASkinData, bool AAvecLien)
{
  if (ASkinData)
    SetVnSkinData(ASkinData);
  // The caller's position serves only for the first viewer. Later ones open where the last one
  // closed, and in both cases the window keeps its current size.
  if (PositionVisu() == SansPosition)
    PositionVisu() = TPoint{APosition.Left, APosition.Top};
  DefinirRectangle(TRect{PositionVisu().X, PositionVisu().Y, PositionVisu().X + GetWidth(), PositionVisu().Y + GetHeight()});

  FTable = Creer<TTableAffDebug>(ATable, AInterfaceurListe);
  // FTable is a plain pointer for everyday use; this reference is what keeps the table alive until
  // the window is destroyed.
  FGardeTable = IPtr<IAvecConteneur>(FTable);
  FTable->SetHierarchique(true);
  FListeValeurs->SetInterfaceurListe(FTable->Interfaceur());
  FListeValeurs->SetAvecBouton(bVisuTableAff, false);
  // The label shows the number of articles in the source, which the viewer's filters and groups do
  // not change.
  if (TInfosLibelle* LExtraction = FListeValeurs->LibelleExtraction())
    LExtraction->SetCaption(std::to_string(TCustomXi::NombreArticles(ATable)));
  // The notice appears when there is no calling list or when that list has no display order. Its
  // visibility is also read later, as the sign that the way back to the list cannot work.
  FLBlPasDIndex->SetVisible(!AInterfaceurListe || !AInterfaceurListe->GetClassementTri());
  AjusterNotice();

  CreerColonnes(ATable);
  FListeValeurs->DefinirNombreLignes(FTable->GetNombreLignes(), true);
  FListeValeurs->SetNombreNiveaux(FTable->NombreNiveaux());
  if (FListeValeurs->Grille()->NombreColonnes() > 0)
    FListeValeurs->SetNomColonneTri(1, FListeValeurs->Grille()->InfoColonne(1)->Nom);
  // The titles take two lines, the field's name and then its type, so the title row is doubled.
  FListeValeurs->Grille()->SetRowHeights(0, 2 * FListeValeurs->Grille()->GetRowHeights(0));

  // Only a window with the link gets the search entry and the handler. Otherwise FMenuRechercher
  // and FGestionnaire stay null, which the handlers test.
  if (AAvecLien) {
    FMenuRechercher = Creer<TMenuItem>(this);
    FMenuRechercher->SetName("MenuRechercher");
    FMenuRechercher->SetCaption(VnXiOverview_RS_Rechercher.Texte());
    FMenuRechercher->OnClick = TNotifyEvent(this, &TXiOverview::MenuItemListeOrigineClick);
    FListeValeurs->GetPopupListe();
    if (TMenuContextuel* LMenu = FListeValeurs->GetMenuContextuel()) {
      (void)LMenu->Ajouter(FMenuRechercher, 0, 0);
      LMenu->SurPreparation = TNotifyEvent(this, &TXiOverview::ListeValeursInitBeforePopup);
    }
    FGestionnaire = AGestionnaire;
  }
}

void TXiOverview::CreerColonnes(TCustomXi* ATable)
{
  // The result tells whether an update was opened here, and only then is it closed at the end.
  const bool LMiseAJour = FListeValeurs->DebutMiseAJour();
  FListeValeurs->SupprimerColonnes();
  // The number column has no field and is created first, so that it takes cell 0. It gets no title
  // button and so offers no grouping or filtering.
  Creer<TInfoColonneDebug>()->CreateColDbg(FListeValeurs, FTable, "Numero", nullptr);
  std::vector<std::string> LNoms = TDbgXi::DescriptionChamps(ATable);
  for (const std::string& LDescription : LNoms) {
    // A description starts with the field's name, followed by a space. Without a space, the whole
    // text is taken as the name.
    const std::string LNom = LDescription.substr(0, LDescription.find(' '));
    const TInfoChamp* LChamp = ATable ? ATable->InfosChamps()->GetInfoChamp(LNom) : nullptr;
    if (!LChamp)
      continue;
    auto* LColonne = Creer<TInfoColonneDebug>();
    LColonne->CreateColDbg(FListeValeurs, FTable, LChamp->NomChamp(), LChamp);
    LColonne->DeclarerBtnTitrePopup(FPopupMenuCols, "", TNotifyEvent(this, &TXiOverview::BoutonTitreClick));
  }
  if (LMiseAJour)
    FListeValeurs->FinMiseAJour();
}

TInfoColonneDebug* TXiOverview::ColonneDuChamp(const std::string& ANom) const
{
  for (int32_t n = 1; n <= FListeValeurs->Grille()->NombreColonnes(); ++n)
    if (auto* LColonne = dynamic_cast<TInfoColonneDebug*>(FListeValeurs->Grille()->InfoColonne(n)))
      if (LColonne->Champ() && LColonne->Champ()->NomChamp() == ANom)
        return LColonne;
  return nullptr;
}

void TXiOverview::AvantAffichage()
{
  TVnSkinForm::AvantAffichage();
  // The widths are fitted first because the ideal sizes asked for next depend on them. An ideal
  // size of 1200 by 300 with a visible notice of 40 opens at 900 by 340.
  FListeValeurs->AjusterLargeursColonnes();
  const int32_t LHauteur = FListeValeurs->HauteurIdeale() + (FLBlPasDIndex->GetVisible() ? FLBlPasDIndex->GetHeight() : 0);
  SetClientSize(std::min(FListeValeurs->LargeurIdeale(), LargeurMaximale), std::min(LHauteur, HauteurMaximale));
  // The width may just have changed, and the height of the wrapped notice with it.
  AjusterNotice();
}

void TXiOverview::VnSkinFormPostResize(TObject*)
{
  AjusterNotice();
  FListeValeurs->AjusterLargeursColonnes();
}

void TXiOverview::AjusterNotice()
{
  // A wrapped label measures its height at the width it has then: again at the form's width.
  FLBlPasDIndex->SetAutoSize(false);
  FLBlPasDIndex->SetWidth(ClientWidth());
  FLBlPasDIndex->SetAutoSize(true);
}

// To be called after any change to groups or filters, since those methods only alter the rows. The
// order is rebuilt before the rows are counted, so the grid gets the count that matches it.
void TXiOverview::Actualiser()
{
  FTable->Retrier();
  FTable->RafraichirClassementAffichage();
  FListeValeurs->DefinirNombreLignes(FTable->GetNombreLignes(), true);
  FListeValeurs->SetNombreNiveaux(FTable->NombreNiveaux());
}

void TXiOverview::SelectionnerNumero(uint32_t ANumero)
{
  TypeLigneTable LCle;
  // Only the indexed member of the key is filled in, as the search compares that single field.
  LCle.FNumeroDistant = ANumero;
  TTableauCardinaux LLignes = FTable->IndexDistant()->NumerosCorrespondants(&LCle, 1);
  if (LLignes.Length() == 0)
    return;
  TIndexComparaison_* LOrdre = FListeValeurs->GetInterfaceurListe() ? FListeValeurs->GetInterfaceurListe()->GetClassementTri() : nullptr;
  // A rank of 0 means that the row has no place in the display, for instance because a filter
  // hides it. The old selection is then cleared and nothing replaces it; an unknown number returns
  // earlier and leaves it alone.
  const int32_t LRang = LOrdre ? LOrdre->RangDeNumero(LLignes.Elements()[0]) : 0;
  FListeValeurs->Grille()->ViderSelection();
  if (LRang > 0) {
    (void)FListeValeurs->Grille()->SelectionnerLigne(static_cast<uint32_t>(LRang));
    FListeValeurs->Grille()->AfficherSelection();
  }
}

void TXiOverview::BoutonTitreClick(TObject* ASender)
{
  // The event gives only the button, so the columns are searched for the one that owns it.
  for (int32_t n = 1; n <= FListeValeurs->Grille()->NombreColonnes(); ++n)
    if (auto* LColonne = dynamic_cast<TInfoColonneDebug*>(FListeValeurs->Grille()->InfoColonne(n)))
      if (LColonne->BtnTitlePopupMenu() == ASender)
        OuvrirMenuColonne(LColonne);
}

void TXiOverview::OuvrirMenuColonne(TInfoColonneDebug* AColonne)
{
  // Remembered for the menu and filter handlers that follow, which act on this column and do
  // nothing while it is null.
  FColonneCourante = AColonne;
  FMnuGroupBy->SetChecked(FTable->EstGroupePar(AColonne->Champ()));
  const bool LNumerique = AColonne->TypeAff() == sFloat || AColonne->TypeAff() == sInt;
  for (int32_t o = ofEgal; o <= ofNeContientPasStrict; ++o) {
    const auto LOperateur = static_cast<TypeOperateurFiltre>(o);
    const bool LTexte = LOperateur >= ofContient;
    // "=" and "<>" suit every column. The orderings show for numbers only and the "contains"
    // family for the other kinds: on a text column ">" gives false != false and is hidden.
    FMnuOperateurs[LOperateur]->SetVisible(LOperateur == ofEgal || LOperateur == ofDifferent || LTexte != LNumerique);
  }
}

void TXiOverview::MnuGroupByClick(TObject*)
{
  if (!FColonneCourante)
    return;
  FTable->BasculerGroupBy(FColonneCourante->Champ(), FColonneCourante->IndexChamp());
  Actualiser();
}

TypeOperateurFiltre TXiOverview::OperateurCourant() const
{
  for (int32_t o = ofEgal; o <= ofNeContientPasStrict; ++o)
    if (FMnuOperateurs[static_cast<TypeOperateurFiltre>(o)] == FOperateurCourant)
      return static_cast<TypeOperateurFiltre>(o);
  // Reached when no operator has been chosen yet, so equality is the default.
  return ofEgal;
}

void TXiOverview::MnuOperatorClick(TObject* ASender)
{
  if (!FColonneCourante)
    return;
  FOperateurCourant = dynamic_cast<TMenuItem*>(static_cast<TComponent*>(ASender));
  // The set offers each distinct text once, in sorted order, as a candidate for the filter box.
  // Group rows are left out because GetLigne refuses them.
  std::set<std::string> LTextes;
  TTableauCardinaux LNumeros = FTable->ListeNumeros();
  for (uint32_t n : LNumeros.Elements()) {
    TypeLigneTable LLigne;
    if (FTable->GetLigne(n, LLigne))
      LTextes.insert(LLigne.GetStrChamp(FColonneCourante->IndexChamp()));
  }
  FEdFilter->SetText("");
  std::string LIndicatif = FOperateurCourant ? FOperateurCourant->GetCaption() : "";
  // An "&" in a menu caption marks the shortcut key and would show as a plain character in the
  // hint.
  std::erase(LIndicatif, '&');
  FEdFilter->SetTexteIndicatif(LIndicatif);
  FEdFilter->DebutMiseAJour();
  FEdFilter->ViderElements();
  for (const std::string& LTexte : LTextes)
    FEdFilter->AjouterElement(LTexte, nullptr);
  FEdFilter->FinMiseAJour();
  FPanelSearch->SetVisible(true);
  if (FEdFilter->CanFocus())
    FEdFilter->SetFocus();
}

void TXiOverview::EdFilterItemSelected(TObject*)
{
  if (!FColonneCourante || !FOperateurCourant)
    return;
  const std::string LValeur = FEdFilter->GetText();
  const TypeAffichable LType = FColonneCourante->TypeAff();
  const bool LNumerique = LType == sFloat || LType == sInt;
  double LNombre = 0;
  // A text that cannot be read as a number leaves the current filters untouched, and so does a
  // blank one below.
  if (LNumerique && !LireNombreFiltre(LValeur, LType, LNombre))
    return;
  if (Trim(LValeur).empty())
    return;
  const TypeOperateurFiltre LOperateur = OperateurCourant();
  const int32_t LIndex = FColonneCourante->IndexChamp();
  TTableauCardinaux LNumeros = FTable->ListeNumeros();
  for (uint32_t n : LNumeros.Elements()) {
    TypeLigneTable LLigne;
    if (!FTable->GetLigne(n, LLigne))
      continue;
    bool LPasse;
    if (LNumerique) {
      const TChampInfo LCellule = LIndex < LLigne.Champs.Count() ? LLigne.Champs[LIndex] : TChampInfo{};
      LPasse = PasseFiltreNombre(LOperateur, LType == sFloat ? LCellule.Value : LCellule.IntValue, LNombre);
    } else
      LPasse = PasseFiltreTexte(LOperateur, LLigne.GetStrChamp(LIndex), LValeur);
    // Rows are only ever marked here, never unmarked, so successive filters add up: ">= 10" and
    // then "<= 20" leaves the rows from 10 to 20. EffacerFiltres lifts them all at once.
    if (!LPasse)
      FTable->MarquerFiltre(n, true);
  }
  Actualiser();
}

void TXiOverview::BtnCancelFilterClick(TObject*)
{
  FTable->EffacerFiltres();
  Actualiser();
  FPanelSearch->SetVisible(false);
}

void TXiOverview::ListeValeursSurTrierColonnes(TObject*, uint8_t)
{
  // The grid knows its sort column by name and the table by cell index, so the name is turned into
  // an index here. SetColonneTri then sorts the table again.
  const std::string LNom = FListeValeurs->GetNomColonneTri(1);
  for (int32_t n = 1; n <= FListeValeurs->Grille()->NombreColonnes(); ++n)
    if (auto* LColonne = dynamic_cast<TInfoColonneDebug*>(FListeValeurs->Grille()->InfoColonne(n)))
      if (LColonne->Nom == LNom)
        FTable->SetColonneTri(LColonne->IndexChamp());
}

// Runs before the context menu opens and notes the source number of the first selected row, for
// MenuItemListeOrigineClick to use. The entry is hidden when no row is found.
void TXiOverview::ListeValeursInitBeforePopup(TObject*)
{
  const uint32_t LLigne = FListeValeurs->Grille()->LigneSelectionnee(1);
  const uint32_t LNumero = LLigne > 0 ? FTable->GetNumeroArticleAuRang(static_cast<int32_t>(LLigne)) : 0;
  TypeLigneTable* LContenu = nullptr;
  const bool LTrouve = LNumero > 0 && FTable->TrouverArticle(LNumero, LContenu);
  FNumeroDistantCourant = LTrouve ? LContenu->FNumeroDistant : 0;
  if (FMenuRechercher)
    FMenuRechercher->SetVisible(LTrouve);
}

void TXiOverview::MenuItemListeOrigineClick(TObject*)
{
  if (FLBlPasDIndex->GetVisible()) {
    (void)AfficherInformation(VnXiOverview_RS_DeclarerIndex.Texte(), "");
    return;
  }
  // A missing handler and an article the list cannot find get the same message. When the handler
  // finds it, nothing is shown here.
  if (!FGestionnaire || !FGestionnaire->TrouverArticle(FNumeroDistantCourant))
    (void)AfficherInformation(VnXiOverview_RS_ArticleNonVisible.Texte(), "");
}

IPtr<IFicheVisuTableAff> CreateVisu(TCustomForm* AOwner, const TRect& APosition, TCustomXi* ATable,
                                    const IPtr<IInterfaceurListe>& AInterfaceurListe,
                                    const IPtr<IHandlerEventFicheVisuTableAff>& AGestionnaire, TVnSkinData* ASkinData, bool AAvecLien)
{
  auto* LFiche = Creer<TXiOverview>(AOwner);
  LFiche->Preparer(APosition, ATable, AInterfaceurListe, AGestionnaire, ASkinData, AAvecLien);
  if (AAvecLien) {
    LFiche->Show();
    return IPtr<IFicheVisuTableAff>(LFiche);
  }
  // ShowModal returns once the window is closed, so it can be freed here. The modeless window has
  // to outlive this call and is returned instead.
  LFiche->ShowModal();
  LFiche->Free();
  return nullptr;
}
