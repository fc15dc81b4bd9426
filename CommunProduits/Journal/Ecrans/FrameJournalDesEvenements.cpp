/*
 * Shows an event journal in a list with a date range, a category filter and a sort, and builds the
 * two windows that can host it: a dialog box and a form. Initialiser wraps the source in a table,
 * connects that table to the list through its bridge and creates the columns. User actions then
 * change the table, and ActualiserListeEvenements copies the table's state back to the list,
 * buttons, labels and calendars. Actions that can move rows save the selection before the change
 * and restore it after the refresh. FCharge separates the first loading of a table from the later
 * refreshes.
 */
#include "CommunProduits/Journal/Ecrans/FrameJournalDesEvenements.h"

#include <algorithm>
#include <cmath>

#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEditDateCalendar.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnMonthCalendar.h"
#include "CommunProduits/Affichage/Selections/SaisieStd.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Journal/Ecrans/I_LanceurCourrierAssistance.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// The titles are pointers to the resource strings, so their text is fetched when CreateCol builds
// the column.
struct TypeProprietesColonne
{
  // Besides naming the column in the list, this is the key used to sort, widen, hide and find it
  // again, so those uses must all take it from here.
  const char* Nom;
  int32_t Largeur;
  const TChaineRessource* TitreCourt;
  const TChaineRessource* TitreLong;
  bool ToujoursVisible;
};

// The enumerator's value is the index in the array, so the rows must stand in the order of the
// enumerators; a new column needs its row at the matching place. The reference stays valid,
// because the array is static.
const TypeProprietesColonne& ProprietesColonne(TypeColListeEvenements AColonne)
{
  static const TypeProprietesColonne LColonnes[] = {
    {"colDate", 120, &FrameJournalEvenements_RS_Date, &FrameJournalEvenements_RS_Date, true},
    {"colNiveau", 30, &FrameJournalEvenements_RS_Niveau, &FrameJournalEvenements_RS_NiveauL, true},
    {"colCategorie", 95, &FrameJournalEvenements_RS_Categorie, &FrameJournalEvenements_RS_Categorie, false},
    {"colMessage", 500, &FrameJournalEvenements_RS_Message, &FrameJournalEvenements_RS_Message, true},
  };
  return LColonnes[static_cast<int>(AColonne)];
}

// Reverse of ProprietesColonne, by exact comparison of names. When no column matches, for instance
// with an empty name, AColonne keeps its former value and the result is false.
bool ColonneDeNom(const std::string& ANom, TypeColListeEvenements& AColonne)
{
  for (TypeColListeEvenements c : {colDate, colNiveau, colCategorie, colMessage})
    if (ANom == ProprietesColonne(c).Nom) {
      AColonne = c;
      return true;
    }
  return false;
}

// Sorted and without duplicates: {"B", "A", "B"} gives {"A", "B"}. The parameter is a copy, so the
// caller's vector is untouched.
std::vector<std::string> Triees(std::vector<std::string> ALibelles)
{
  // The sort must come first: std::unique removes equal neighbours only.
  std::sort(ALibelles.begin(), ALibelles.end());
  ALibelles.erase(std::unique(ALibelles.begin(), ALibelles.end()), ALibelles.end());
  return ALibelles;
}

constexpr int HauteurPanneaux = 28;
constexpr int LargeurCalendrier = 100;

std::string SansBlancs(const std::string& ATexte)
{
  // For "  ab " the first non-blank is at 2 and the last at 3, so the substring starts at 2 with
  // length 3 - 2 + 1 = 2. A text of blanks alone leaves early, as substr would throw on npos.
  const size_t LDebut = ATexte.find_first_not_of(" \t\r\n");
  if (LDebut == std::string::npos)
    return {};
  return ATexte.substr(LDebut, ATexte.find_last_not_of(" \t\r\n") - LDebut + 1);
}
}  // namespace

// Gives the image resource of a level; a value outside the three levels gives an empty name
// instead of an error. HintNiveauEvenement treats the same cases and must follow when a level is
// added.
std::string ImageNiveauEvenement(TypeNiveauEvenement ANiveau)
{
  switch (ANiveau) {
    case neInformation: return "EvenementInformation";
    case neAvertissement: return "EvenementAvertissement";
    case neErreur: return "EvenementErreur";
    default: return {};
  }
}

std::string HintNiveauEvenement(TypeNiveauEvenement ANiveau)
{
  switch (ANiveau) {
    case neInformation: return FrameJournalEvenements_RS_HintNiveauInformation.Texte();
    case neAvertissement: return FrameJournalEvenements_RS_HintNiveauAvertissement.Texte();
    case neErreur: return FrameJournalEvenements_RS_HintNiveauErreur.Texte();
    default: return {};
  }
}

// ---- Columns ---------------------------------------------------------------------------------------

void TInfoColonneListeEvenements::CreateCol(TTableAffEvenement* ATable, TVnSkinListe* AListe, TypeColListeEvenements AColonne)
{
  // The table and the column kind are what GetInfosCell later needs to fill a cell, since one
  // class serves the four columns.
  FTable = ATable;
  FColonne = AColonne;
  const TypeProprietesColonne& p = ProprietesColonne(AColonne);
  CreateTitre(AListe, {}, p.Nom, p.TitreCourt->Texte(), p.TitreLong->Texte(), p.Largeur, "", p.ToujoursVisible, nullptr);
}

// Fills a cell from the article whose number the list gives. Without a table, or when the table
// does not find the number, it returns false and leaves both the state and the cell as they were.
bool TInfoColonneListeEvenements::GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell)
{
  TypeAffEvenement* LLigne = nullptr;
  if (!FTable || !FTable->TrouverArticle(ANumero, LLigne) || !LLigne)
    return false;
  AState.Inclure(gdNotEditable);
  switch (FColonne) {
    case colDate: AInfosCell.CreateDate(LLigne->Date, TypeDateTimeFormat{dfAnnee4Digits, dfAvecHeures}, 0); break;
    // The level is drawn as an image, so its wording is available to the user through the hint.
    case colNiveau:
      AInfosCell.CreateImage(ImageNiveauEvenement(LLigne->Niveau), taCenter, HintNiveauEvenement(LLigne->Niveau), taVerticalCenter);
      break;
    case colCategorie: AInfosCell.CreateStd(LLigne->Categorie, taLeftJustify, ""); break;
    case colMessage: AInfosCell.CreateStd(LLigne->Msg, taLeftJustify, ""); break;
  }
  AInfosCell.NonEditable = true;
  return true;
}

// ---- Frame -----------------------------------------------------------------------------------------

TFrameJournalDesEvenements::TFrameJournalDesEvenements(TComponent* AOwner) : TVnSkinFrame(AOwner) {}

TFrameJournalDesEvenements::~TFrameJournalDesEvenements() = default;

// Creates the controls in code, each owned by the frame. No journal is attached yet: the handlers
// connected here test FTable and do nothing until Initialiser has run.
void TFrameJournalDesEvenements::ConstruireFrame()
{
  FPanelHaut = Creer<TVnSkinPanel>(this);
  FPanelHaut->SetName("PanelHaut");
  FPanelHaut->SetAlign(alTop);
  FPanelHaut->SetHeight(HauteurPanneaux);
  FPanelHaut->SetParent(this);

  auto LLabel = [this](const char* ANom, const std::string& ACaption) {
    auto* L = Creer<TVnLabel>(this);
    L->SetName(ANom);
    L->SetCaption(ACaption);
    L->SetAlign(alLeft);
    L->SetLayout(tlCenter);
    L->SetAlignWithMargins(true);
    L->SetParent(FPanelHaut);
    return L;
  };
  auto LCalendrier = [this](const char* ANom) {
    auto* c = Creer<TVnEditDateCalendar>(this);
    c->SetName(ANom);
    // Wide enough for a four-digit year beside the calendar button.
    c->SetWidth(LargeurCalendrier);
    c->SetAlign(alLeft);
    c->SetAlignWithMargins(true);
    c->OnDateChange = TNotifyEvent(this, &TFrameJournalDesEvenements::DCDateChange);
    c->SetParent(FPanelHaut);
    return c;
  };
  // Aligned to the left in this order: each new control goes to the right of the previous ones.
  FLabelDu = LLabel("LabelDu", FrameJournalEvenements_RS_Du.Texte());
  FDCDu = LCalendrier("DCDu");
  FLabelAu = LLabel("LabelAu", FrameJournalEvenements_RS_Au.Texte());
  FDCAu = LCalendrier("DCAu");
  // The increasing values 0, 100, 200, 300, then 400 for the category panel, state the
  // left-to-right order of these left-aligned controls.
  FLabelDu->SetLeft(0);
  FDCDu->SetLeft(1 * 100);
  FLabelAu->SetLeft(2 * 100);
  FDCAu->SetLeft(3 * 100);

  FPanelCat = Creer<TVnSkinPanel>(this);
  FPanelCat->SetName("PanelCat");
  FPanelCat->SetAlign(alLeft);
  FPanelCat->SetWidth(135);
  FPanelCat->SetLeft(4 * 100);
  FPanelCat->SetShowHint(true);
  FPanelCat->SetParent(FPanelHaut);
  FBtnCategorie = Creer<TVnFlatBoutonImage>(this);
  FBtnCategorie->SetName("BtnCategorie");
  FBtnCategorie->AffecterSansImage();
  // Centred in the panel's height: (28 - 20) / 2 = 4 above and below the button.
  FBtnCategorie->SetBounds(4, (HauteurPanneaux - 20) / 2, 20, 20);
  FBtnCategorie->SetOnClick(TNotifyEvent(this, &TFrameJournalDesEvenements::BtnCategorieClick));
  FBtnCategorie->SetParent(FPanelCat);
  FLabelCat = Creer<TVnLabel>(this);
  FLabelCat->SetName("LabelCat");
  // Starts as "all"; ActualiserListeEvenements replaces it with the real count.
  FLabelCat->SetCaption(Format(FrameJournalEvenements_RS_Categories_S, {FrameJournalEvenements_RS_Toutes.Texte()}));
  FLabelCat->SetBounds(28, 0, 135 - 28, HauteurPanneaux);
  FLabelCat->SetLayout(tlCenter);
  FLabelCat->SetParent(FPanelCat);

  FPanelBas = Creer<TVnSkinPanel>(this);
  FPanelBas->SetName("PanelBas");
  FPanelBas->SetAlign(alBottom);
  FPanelBas->SetHeight(HauteurPanneaux);
  FPanelBas->SetParent(this);
  FBtnRafraichir = Creer<TVnButton>(this);
  FBtnRafraichir->SetName("BtnRafraichir");
  FBtnRafraichir->SetCaption(FrameJournalEvenements_RS_Rafraichir.Texte());
  FBtnRafraichir->SetBounds(4, 2, 77, HauteurPanneaux - 4);
  FBtnRafraichir->OnClick = TNotifyEvent(this, &TFrameJournalDesEvenements::BtnRafraichirClick);
  FBtnRafraichir->SetParent(FPanelBas);
  FBtnAssistance = Creer<TVnFlatBoutonImage>(this);
  FBtnAssistance->SetName("BtnAssistance");
  // A single icon, not a strip of six states: cut in six it would show a blank sliver.
  FBtnAssistance->SetButtonStates(bs1Etat);
  FBtnAssistance->AffecterImageRessource("EnvoyerJournalSav");
  // Placed 6 to the right of the refresh button, which starts at 4 and is 77 wide: 4 + 77 + 6 =
  // 87. Its top is (28 - 18) / 2 = 5. Moving or resizing the refresh button means changing these
  // numbers too.
  FBtnAssistance->SetBounds(4 + 77 + 6, (HauteurPanneaux - 18) / 2, 20, 18);
  FBtnAssistance->SetHint(FrameJournalEvenements_RS_HintAssistance.Texte());
  FBtnAssistance->SetShowHint(true);
  FBtnAssistance->SetOnClick(TNotifyEvent(this, &TFrameJournalDesEvenements::BtnAssistanceClick));
  FBtnAssistance->SetParent(FPanelBas);
  // The support wizard sits above the journal: without its launcher there is nothing to start.
  FBtnAssistance->SetVisible(static_cast<bool>(TSingletonDictionnaireExtensions::Get<ILanceurCourrierAssistance>(true)));

  FListeEvenements = Creer<TVnSkinListe>(this);
  FListeEvenements->SetName("ListeEvenements");
  FListeEvenements->SetAlign(alClient);
  FListeEvenements->SetScrollBars(ssVertical);
  FListeEvenements->SetAvecBoutonRecherche(true);
  FListeEvenements->SetAvecBoutonFamilles(true);
  FListeEvenements->SetAvecBoutonDeploiement(true);
  FListeEvenements->SetShowHintTitre(true);
  FListeEvenements->SetKltOptions(TKltOptions{AvecMultiSelec});
  // The caption is not left to the list, because ActualiserListeEvenements writes the number of
  // events shown into it.
  if (TInfosLibelle* LExtraction = FListeEvenements->LibelleExtraction()) {
    LExtraction->SetAutomatique(false);
    LExtraction->SetAlignment(taCenter);
    LExtraction->SetVisible(true);
  }
  if (TInfosLibelle* LSelection = FListeEvenements->LibelleSelection())
    LSelection->SetVisible(false);
  FListeEvenements->SurTrierColonnes = TEvenementTrierColonnes(this, &TFrameJournalDesEvenements::ListeEvenementsSurTrierColonnes);
  FListeEvenements->SurAutoriserTri = TEvenementAutoriserTri(this, &TFrameJournalDesEvenements::ListeEvenementsSurAutoriserTri);
  FListeEvenements->OnBoutonFamillesClick = TNotifyEvent(this, &TFrameJournalDesEvenements::BoutonFamillesClick);
  FListeEvenements->SetParent(this);
  // The hint is the same whether the button is down or up, so all three texts are set.
  if (TVnSkinListeBoutonImage* LCumul = FListeEvenements->GetBoutonInterne(bCumulEnListe)) {
    LCumul->SetHint(FrameJournalEvenements_RS_CumulParCat.Texte());
    LCumul->HintEnfonce = FrameJournalEvenements_RS_CumulParCat.Texte();
    LCumul->HintNonEnfonce = FrameJournalEvenements_RS_CumulParCat.Texte();
  }

  CreerControlesSupplementaires();
  OnPostResize = TNotifyEvent(this, &TFrameJournalDesEvenements::VnSkinFrameResize);
  FSelectionMemorisee.Vider();
  // std::floor drops the time of day: 45000.75 becomes 45000, so the limit is a whole day.
  const TDateTime LAujourdhui = std::floor(MaintenantCalendrier());
  FDCDu->SetDateMax(LAujourdhui);
  FDCAu->SetDateMax(LAujourdhui);
}

void TFrameJournalDesEvenements::BeforeDestruction()
{
  // The list may paint or ask its bridge until it goes: it lets go of the table first.
  if (FListeEvenements)
    FListeEvenements->SetInterfaceurListe(nullptr);
  // Released before the inherited destruction, once the list no longer refers to it.
  FTable = nullptr;
  TVnSkinFrame::BeforeDestruction();
}

// Attaches a journal to the frame and may be called again with another one: the list is then
// detached, the table replaced and the columns rebuilt.
void TFrameJournalDesEvenements::Initialiser(const IPtr<ISourceJournalEvenements>& ASource, const std::vector<std::string>& ACategories,
                                             const TypeDescripteurArticle& ADescripteur,
                                             const IPtr<IInformationApplication>& AInformationApplication,
                                             const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente, bool ACharger)
{
  IPtr<IFabriqueProgression> LFabrique = CreerFabriqueMerePatience(true);
  // The list must let go of the former bridge before the assignment to FTable drops the former
  // table.
  if (FListeEvenements)
    FListeEvenements->SetInterfaceurListe(nullptr);
  FTable = Creer<TTableAffEvenement>(ASource, ACategories, ADescripteur, LFabrique);
  FListeEvenements->SetInterfaceurListe(FTable->Interfaceur());
  FTable->SetAvecCumul(false);
  // Needs the new FTable, whose categories decide which columns exist.
  CreerColonnes();
  FInformationApplication = AInformationApplication;
  FSessionsHttp = ASessionsHttp;
  FAttente = AAttente;
  FSource = ASource;
  // A new table has read nothing yet, so ChargerSiBesoin must be allowed to run again.
  FCharge = false;
  // Without ACharger the list is shown as the table stands, and the first reading waits for a
  // later call of ChargerSiBesoin or Actualiser.
  if (ACharger)
    ChargerSiBesoin();
  else
    ActualiserListeEvenements();
}

// Reads the first events once per table; further calls return at once.
void TFrameJournalDesEvenements::ChargerSiBesoin()
{
  if (!FTable || FCharge)
    return;
  // Set before the reading, so a reading that fails still counts as the first one: the next
  // Actualiser goes through Raffraichir instead of starting over here.
  FCharge = true;
  // A page that does not read ends the loading; what was read is shown before the error goes on.
  try {
    FTable->AfficherLesPremiersEvenements();
  } catch (...) {
    ActualiserListeEvenements();
    throw;
  }
  ActualiserListeEvenements();
}

// On a table not yet loaded this is the first loading, with no selection to keep. Afterwards it
// refreshes the table and puts the selection back, on failure too, so that the list agrees with
// the table before the exception goes on.
void TFrameJournalDesEvenements::Actualiser()
{
  if (!FTable)
    return;
  if (!FCharge) {
    ChargerSiBesoin();
    return;
  }
  MemoriserSelection();
  try {
    FTable->Raffraichir();
  } catch (...) {
    ActualiserListeEvenements();
    RestaurerSelection();
    throw;
  }
  ActualiserListeEvenements();
  RestaurerSelection();
}

void TFrameJournalDesEvenements::CreerColonnes()
{
  // Initialiser can run several times; without this the columns of the former table would remain
  // beside the new ones.
  FListeEvenements->SupprimerColonnes();
  FListeEvenements->SetFixedRows(1);
  // With exactly one category every row would repeat it, so its column is not created. An empty
  // list of categories has size 0 and keeps the column.
  const bool LUneSeule = FTable->Categories().size() == 1;
  for (TypeColListeEvenements c : {colDate, colNiveau, colCategorie, colMessage})
    if (c != colCategorie || !LUneSeule)
      Creer<TInfoColonneListeEvenements>()->CreateCol(FTable.get(), FListeEvenements, c);
  FElargissements.Clear();
  // The message column alone is registered to receive the spare width that DonnerLargeurLibre
  // hands out.
  FElargissements.DefinirElargissement(ProprietesColonne(colMessage).Nom, 1, 0);
  // One sort level, on the date at first; ListeEvenementsSurTrierColonnes relies on this by
  // reading level 1 alone.
  FListeEvenements->SetNombreTris(1);
  FListeEvenements->SetNomColonneTri(1, ProprietesColonne(colDate).Nom);
}

// Brings every control in line with the table, and must follow any change made to it. It reads
// nothing from the source itself, which is why the error paths can call it too.
void TFrameJournalDesEvenements::ActualiserListeEvenements()
{
  if (!FTable)
    return;
  FListeEvenements->DefinirNombreLignes(FTable->GetNombreLignes(), false);
  const std::vector<std::string> LPresentes = CategoriesPresentesTriees();
  const std::vector<std::string> LAffichees = CategoriesAfficheesTriees();
  const size_t n = LPresentes.size(), s = LAffichees.size();
  // With one category or none there is nothing to filter or group, so the category panel, both
  // grouping buttons and the column are hidden.
  const bool LPlusieurs = n > 1;
  FPanelCat->SetVisible(LPlusieurs);
  TVnSkinListeBoutonImage* LCumul = FListeEvenements->GetBoutonInterne(bCumulEnListe);
  TVnSkinListeBoutonImage* LDeploiement = FListeEvenements->GetBoutonInterne(bDeploiement);
  if (LCumul)
    LCumul->SetVisible(LPlusieurs);
  if (LDeploiement)
    LDeploiement->SetVisible(LPlusieurs);
  // With 5 categories present and 2 shown the label reads "2/5"; when the counts are equal,
  // including 0 and 0, it reads "all".
  const std::string LCompte =
    s == n ? FrameJournalEvenements_RS_Toutes.Texte() : Format("%d/%d", {static_cast<int32_t>(s), static_cast<int32_t>(n)});
  FLabelCat->SetCaption(Format(FrameJournalEvenements_RS_Categories_S, {LCompte}));
  // The hint lists the shown categories one per line; names made of blanks are skipped so that
  // they leave no empty line.
  std::string LHint;
  for (const std::string& LLibelle : LAffichees) {
    const std::string LTexte = SansBlancs(LLibelle);
    if (LTexte.empty())
      continue;
    if (!LHint.empty())
      LHint += "\r\n";
    LHint += LTexte;
  }
  FPanelCat->SetHint(LHint);
  // Unfolding has a meaning only while events are grouped, and the grouping makes the category
  // column redundant: button down gives unfolding enabled and column hidden, button up the
  // reverse.
  const bool LCumulEnfonce = LCumul && LCumul->EstEnfonce();
  if (LDeploiement)
    LDeploiement->SetEnabled(LCumulEnfonce);
  FListeEvenements->Grille()->SetColonneVisibleParNom(ProprietesColonne(colCategorie).Nom, LPlusieurs && !LCumulEnfonce);
  if (TInfosLibelle* LExtraction = FListeEvenements->LibelleExtraction())
    LExtraction->SetCaption(std::to_string(FTable->NombreEvenementsAffiches()));
  DonnerLargeurLibre(GetWidth() - FListeEvenements->LargeurIdeale());

  // The start calendar gets its lower limit only when everything is loaded. Before that, earlier
  // events may still exist in the source and the user must be able to ask for them.
  if (FTable->ToutCharge()) {
    FDCDu->SetDateMin(FTable->IntervalleCharge().DateDebut);
    FDCAu->SetDateMin(FTable->IntervalleCharge().DateDebut);
  }
  const TypeIntervalDateTime& LAffiche = FTable->IntervalleAffiche();
  // The limits cross: the start cannot pass the displayed end, nor the end precede the displayed
  // start, so the user cannot pick an inverted range.
  FDCDu->SetDateMax(LAffiche.DateFin);
  FDCAu->SetDateMin(LAffiche.DateDebut);
  // Set without notification, as DCDateChange would query the table and come back into this
  // method.
  FDCDu->SetDateSansNotification(LAffiche.DateDebut);
  FDCAu->SetDateSansNotification(LAffiche.DateFin);
  const bool LAvecLignes = FTable->GetNombreLignes() > 0;
  FDCDu->SetEnabled(LAvecLignes);
  FDCAu->SetEnabled(LAvecLignes);
  FListeEvenements->Invalidate();
}

// Offers the spare width to the columns. With a width of 700 and an ideal of 645, 55 is shared
// out; zero or a negative remainder changes nothing, so columns are not narrowed here.
void TFrameJournalDesEvenements::DonnerLargeurLibre(int32_t ALargeur)
{
  if (FListeEvenements && ALargeur > 0)
    (void)FElargissements.Elargir(FListeEvenements, ALargeur);
}

// BtnCategorieClick and AppliquerChoixCategories exchange positions in this list, so both must
// take it from here to agree on the order.
std::vector<std::string> TFrameJournalDesEvenements::CategoriesPresentesTriees() const
{
  return FTable ? Triees(FTable->GetCategoriesPresentes()) : std::vector<std::string>{};
}

// The order matters to BtnCategorieClick, which runs a binary search on the result.
std::vector<std::string> TFrameJournalDesEvenements::CategoriesAfficheesTriees() const
{
  return FTable ? Triees(FTable->GetCategoriesAffichees()) : std::vector<std::string>{};
}

// Keeps article numbers rather than row ranks, because a sort, filter or refresh moves the rows.
// If row 3 holds article 17 and 17 is later at rank 9, RestaurerSelection selects row 9.
void TFrameJournalDesEvenements::MemoriserSelection()
{
  FSelectionMemorisee.Vider();
  if (!FTable)
    return;
  TVarneListe* LGrille = FListeEvenements->Grille();
  // The grid counts selected rows from 1. A number of 0 means that the rank has no article, and it
  // is not kept.
  for (int32_t i = 1; i <= LGrille->NombreLignesSelectionnees(); ++i)
    if (const uint32_t LNumero = FTable->GetNumeroArticleAuRang(static_cast<int32_t>(LGrille->LigneSelectionnee(i))))
      FSelectionMemorisee.Inclure(LNumero);
}

// Must run after ActualiserListeEvenements, when the grid has its new number of rows. Articles
// that no longer have a positive rank, such as those of a category just hidden, drop out of the
// selection.
void TFrameJournalDesEvenements::RestaurerSelection()
{
  if (!FTable)
    return;
  TVarneListe* LGrille = FListeEvenements->Grille();
  LGrille->ViderSelection();
  for (int32_t i = 0; i < FSelectionMemorisee.Count(); ++i) {
    const int32_t LRang = FTable->GetRangArticle(FSelectionMemorisee[i]);
    if (LRang > 0)
      (void)LGrille->SelectionnerLigne(static_cast<uint32_t>(LRang));
  }
  FListeEvenements->Invalidate();
}

// Passes both dates whichever calendar changed. If the table fails, the refresh puts the calendars
// back on the interval it really shows before the exception goes on.
void TFrameJournalDesEvenements::DCDateChange(TObject*)
{
  if (!FTable)
    return;
  try {
    FTable->AfficherLesEvements(FDCDu->GetDate(), FDCAu->GetDate());
  } catch (...) {
    ActualiserListeEvenements();
    throw;
  }
  ActualiserListeEvenements();
}

void TFrameJournalDesEvenements::VnSkinFrameResize(TObject*)
{
  if (FListeEvenements)
    DonnerLargeurLibre(FListeEvenements->GetWidth() - FListeEvenements->LargeurIdeale());
}

void TFrameJournalDesEvenements::BoutonFamillesClick(TObject*)
{
  if (!FTable)
    return;
  MemoriserSelection();
  TVnSkinListeBoutonImage* LCumul = FListeEvenements->GetBoutonInterne(bCumulEnListe);
  // The list's button holds the choice and the table is told of it; without the button, grouping
  // is off.
  FTable->SetAvecCumul(LCumul && LCumul->EstEnfonce());
  ActualiserListeEvenements();
  RestaurerSelection();
}

void TFrameJournalDesEvenements::ListeEvenementsSurAutoriserTri(TObject*, int32_t, int32_t, const std::string& ANomColonne, bool& AAutorise)
{
  // Sorting is refused on the message column and accepted on the others.
  AAutorise = ANomColonne != ProprietesColonne(colMessage).Nom;
}

void TFrameJournalDesEvenements::ListeEvenementsSurTrierColonnes(TObject*, TypeTrisChanges)
{
  // This initial value is not used as a default: an unknown column name leaves the table's sort
  // unchanged.
  TypeColListeEvenements LColonne = colDate;
  if (!FTable || !ColonneDeNom(FListeEvenements->GetNomColonneTri(1), LColonne))
    return;
  MemoriserSelection();
  FTable->SetColonneTri(LColonne);
  ActualiserListeEvenements();
  RestaurerSelection();
}

void TFrameJournalDesEvenements::BtnRafraichirClick(TObject*) { Actualiser(); }

// Turns the shown categories into positions among those present: with A, B, C present and A, C
// shown, positions 0 and 2 are ticked. The choice is applied on mrOk alone, so closing the window
// otherwise leaves the filter as it was.
void TFrameJournalDesEvenements::BtnCategorieClick(TObject*)
{
  const std::vector<std::string> LToutes = CategoriesPresentesTriees();
  const std::vector<std::string> LAffichees = CategoriesAfficheesTriees();
  std::vector<int32_t> LPositions;
  for (size_t i = 0; i < LToutes.size(); ++i)
    if (std::binary_search(LAffichees.begin(), LAffichees.end(), LToutes[i]))
      LPositions.push_back(static_cast<int32_t>(i));
  const TypeLignesSelec LPreselection(std::move(LPositions));
  TModalResult LResultat = 0;
  const TypeLignesSelec LChoix = TSaisieStd::SaisirEnumerationsAvecRetourModalResult(
    FrameJournalEvenements_RS_SelectionCategories.Texte(), LToutes, {}, {}, {}, LPreselection, TRect{}, TypeOptionsSelec{cSelecModale},
    TypeOptionsListeSelec{cSelecAvecCheck, cSelecSelectionVideNonValidable}, FrameJournalEvenements_RS_Categorie.Texte(), nullptr,
    LResultat);
  if (LResultat == mrOk)
    AppliquerChoixCategories(LChoix);
}

void TFrameJournalDesEvenements::AppliquerChoixCategories(const TypeLignesSelec& APositions)
{
  if (!FTable)
    return;
  // The list is built afresh, so a position is checked against its present size. Negative ones are
  // excluded before the cast, which would turn them into huge indexes.
  const std::vector<std::string> LToutes = CategoriesPresentesTriees();
  std::vector<std::string> LChoisies;
  for (int32_t i = 0; i < APositions.Length(); ++i)
    if (APositions[i] >= 0 && static_cast<size_t>(APositions[i]) < LToutes.size())
      LChoisies.push_back(LToutes[static_cast<size_t>(APositions[i])]);
  MemoriserSelection();
  FTable->SetCategoriesAffichees(LChoisies);
  ActualiserListeEvenements();
  RestaurerSelection();
}

void TFrameJournalDesEvenements::BtnAssistanceClick(TObject*)
{
  // The launcher is looked up at each click rather than kept from the construction; if it is
  // absent, the click does nothing.
  if (IPtr<ILanceurCourrierAssistance> LLanceur = TSingletonDictionnaireExtensions::Get<ILanceurCourrierAssistance>(true))
    LLanceur->LancerAvecJournal(FInformationApplication, FSessionsHttp, FAttente, FSource);
}

// ---- Windows ---------------------------------------------------------------------------------------

TVnBoiteDeDialogueGenerale* CreerBoiteJournalDesEvenements(const std::string& ATitre, const IPtr<ISourceJournalEvenements>& ASource,
                                                           const std::vector<std::string>& ACategories,
                                                           const TypeDescripteurArticle& ADescripteur,
                                                           const IPtr<IInformationApplication>& AInformationApplication,
                                                           const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente,
                                                           TFrameJournalDesEvenements*& AFrame)
{
  // The frame has no owner, so on success the caller must free both it and the returned box.
  AFrame = Creer<TFrameJournalDesEvenements>(nullptr);
  TVnBoiteDeDialogueGenerale* LBoite = nullptr;
  try {
    // Done before the box exists: if the journal cannot be prepared, the exception leaves with no
    // window created and LBoite still null.
    AFrame->Initialiser(ASource, ACategories, ADescripteur, AInformationApplication, ASessionsHttp, AAttente);
    LBoite = TVnCustomBoiteDeDialogue::CreateDialogue<TVnBoiteDeDialogueGenerale>(FichePremierPlan(nullptr), TVnBDBoutons{VnBFermer},
                                                                                  ATitre, AFrame);
    AFrame->SetAlign(alClient);
    LBoite->SetBorderStyle(bsSizeable);
  } catch (...) {
    if (LBoite)
      LBoite->Free();
    AFrame->Free();
    // The caller's pointer must not keep designating a freed frame.
    AFrame = nullptr;
    throw;
  }
  return LBoite;
}

// Blocks until the dialog is closed, then returns true whichever way it was closed.
bool AfficherJournalDesEvenements(const std::string& ATitre, const IPtr<ISourceJournalEvenements>& ASource,
                                  const std::vector<std::string>& ACategories, const TypeDescripteurArticle& ADescripteur,
                                  const IPtr<IInformationApplication>& AInformationApplication,
                                  const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente)
{
  TFrameJournalDesEvenements* LFrame = nullptr;
  TVnBoiteDeDialogueGenerale* LBoite =
    CreerBoiteJournalDesEvenements(ATitre, ASource, ACategories, ADescripteur, AInformationApplication, ASessionsHttp, AAttente, LFrame);
  // A destructor does the release, so both objects go even when ShowModal throws.
  struct TLiberation
  {
    TVnBoiteDeDialogueGenerale* Boite;
    TFrameJournalDesEvenements* Frame;
    ~TLiberation()
    {
      // The frame leaves the dialog before it goes: the dialog only parented it.
      Frame->SetParent(nullptr);
      Boite->Free();
      Frame->Free();
    }
  } LLiberation{LBoite, LFrame};
  (void)LBoite->ShowModal();
  return true;
}

TFicheModaleJournalEvenements::TFicheModaleJournalEvenements(TComponent* AOwner) : TVnSkinForm(AOwner) {}

void TFicheModaleJournalEvenements::ConstruireFiche()
{
  SetBorderStyle(bsSizeable);
  SetClientSize(601, 351);
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);
  SetCaption(Fiche_JournalEvenements_RS_TitreFiche.Texte());
  FPanel1 = Creer<TVnSkinPanel>(this);
  FPanel1->SetName("Panel1");
  FPanel1->SetAlign(alBottom);
  FPanel1->SetHeight(26);
  FPanel1->SetParent(this);
  FBtnFermer = Creer<TVnButton>(this);
  FBtnFermer->SetName("BtnFermer");
  FBtnFermer->SetCaption(Fiche_JournalEvenements_RS_Fermer.Texte());
  FBtnFermer->SetWidth(69);
  FBtnFermer->SetAlign(alRight);
  FBtnFermer->SetModalResult(mrOk);
  FBtnFermer->SetParent(FPanel1);
  // This window keeps the lists' export and import buttons whatever the process asked.
  const bool LMasques = AvecBoutonsCSVMasques();
  // The setting is not tied to this form, so its former value is put back on both the normal and
  // the exception path; otherwise lists created later would inherit this one.
  SetAvecBoutonsCSVMasques(false);
  try {
    FFrame = Creer<TFrameJournalDesEvenements>(this);
  } catch (...) {
    SetAvecBoutonsCSVMasques(LMasques);
    throw;
  }
  SetAvecBoutonsCSVMasques(LMasques);
  FFrame->SetAlign(alClient);
  FFrame->SetParent(this);
}

void TFicheModaleJournalEvenements::ApresCreation()
{
  TVnSkinForm::ApresCreation();
  // After the creation: it sets every form's own minimum first.
  SetConstraints(TSizeConstraints{600, 230, 0, 0});
}

void TFicheModaleJournalEvenements::Preparer(const IPtr<ISourceJournalEvenements>& ASource, const std::vector<std::string>& ACategories,
                                             const TypeDescripteurArticle& ADescripteur,
                                             const IPtr<IInformationApplication>& AInformationApplication,
                                             const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente)
{
  // Must precede the sizing: the ideal width depends on the columns that Initialiser creates. The
  // height is kept.
  FFrame->Initialiser(ASource, ACategories, ADescripteur, AInformationApplication, ASessionsHttp, AAttente);
  SetClientSize(FFrame->ListeEvenements()->LargeurIdeale(), ClientHeight());
}

void TFicheModaleJournalEvenements::Afficher(const IPtr<ISourceJournalEvenements>& ASource, const std::vector<std::string>& ACategories,
                                             const TypeDescripteurArticle& ADescripteur,
                                             const IPtr<IInformationApplication>& AInformationApplication,
                                             const IPtr<ISessionsClientsHttp>& ASessionsHttp, const IPtr<IAttente>& AAttente)
{
  Preparer(ASource, ACategories, ADescripteur, AInformationApplication, ASessionsHttp, AAttente);
  (void)ShowModal();
}
