// The arrangement of the columns kept per user and per screen: the panel reads it back from the
// screen's store, the grid writes it, and saves it by itself when it or its table goes.

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/I_ServicesListe.h"
#include "CommunProduits/Affichage/Liste/I_PersistanceColonnes.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"

namespace
{

// What the loader gathers of a column before giving the grid its order.
struct TypeRangVisibilite
{
  // Numero is the column's own number, the one FListe takes in EstColonneVisible and
  // DefinirColonnes; Rang is a one-based place used only as a sort key, so gaps and ties are
  // allowed.
  int32_t Numero = 0;
  int32_t Rang = 0;
  bool Visible = false;
};

// A sort cursor as the store or the list leaves it, before the cursors are made again.
struct TypeTriLu
{
  std::string Nom;
  int32_t Numero = 0;
  // Either 1 or -1; the reading loop of ChargerTris folds whatever the store answers to these two
  // values.
  int8_t Sens = 1;
};

}  // namespace

// ---- Reading back ------------------------------------------------------------------------------

bool TVnCustomSkinListe::ChargerColonnes(IPersistanceColonnes& APersistance, uint8_t AFlags)
{
  // One pass over the columns applies widths and permissions at once, but only collects rank and
  // visibility here. Those two reach the grid together through DefinirColonnes, once the whole
  // list is known.
  std::vector<TypeRangVisibilite> LRangs;
  bool LConnue = false;
  // The result tells whether this call opened an update. FinMiseAJour is called only in that case,
  // on the normal path and on a throw alike.
  const bool LOuvert = DebutMiseAJour();
  try {
    // Widths are taken from the store only when the grid lets the user resize columns;
    // SauverColonnes applies the same test before writing them.
    const bool LLargeurs = (AFlags & ccLargeurs) != 0 && FListe->GetOptions().Contient(goColSizing);
    const int32_t LPPI = FListe->GetCurrentPPI();
    for (int32_t i = 0;; ++i) {
      TAbstractInfoColonne* LColonne = FListe->ColonneOrdonnee(i);
      if (!LColonne)
        break;
      const std::string& n = LColonne->Nom;
      if (LLargeurs) {
        int32_t LLargeur = 0;
        // The column is marked as having a width from the store only when one was really read. A
        // column the store lacks keeps both its width and its unmarked state.
        if (APersistance.LireLargeur(n, LLargeur, LPPI)) {
          LColonne->Largeur = LLargeur;
          LColonne->SetLargeurLuePersistance();
        }
        int32_t LLargeurMM = 0;
        if (APersistance.LireLargeurMM(n, LLargeurMM))
          LColonne->LargeurMM = LLargeurMM;
      }
      if ((AFlags & ccAutorisees) != 0) {
        bool LAutorisee = false;
        if (APersistance.LireAutorisee(n, LAutorisee))
          LColonne->Autorisee = LAutorisee;
      }
      if ((AFlags & ccEditables) != 0) {
        bool LEditable = false;
        if (APersistance.LireEditable(n, LEditable))
          LColonne->SetEditable(LEditable);
      }
      // Without a stored rank the column falls back to its present one-based place. With A, B, C
      // stored as 3, nothing and 1, B gets 2 and the sort gives C, B, A.
      int32_t LRang = 0;
      if ((AFlags & ccOrdre) == 0 || !APersistance.LireRang(n, LRang))
        LRang = i + 1;
      // The present visibility is the starting value, because DefinirColonnes needs an answer for
      // each column, including those the store says nothing about.
      bool LVisible = FListe->EstColonneVisible(LColonne->Numero);
      if ((AFlags & ccVisibilite) != 0) {
        bool LLu = false;
        if (APersistance.LireVisible(n, LLu))
          LVisible = LLu;
      }
      LRangs.push_back({LColonne->Numero, LRang, LVisible});
      // A single known column is enough to make the whole arrangement count as known, which opens
      // the way to the order, the frozen columns and the levels below.
      if (APersistance.ColonneConnue(n))
        LConnue = true;
    }

    if ((AFlags & ccTris) != 0)
      ChargerTris(APersistance);

    if ((AFlags & ccOrdre) != 0 && LConnue) {
      // A fallback rank can equal a stored one: when two columns both carry 2, the one with the
      // smaller Numero comes first, so the result doesn't depend on the order before loading.
      std::stable_sort(LRangs.begin(), LRangs.end(), [](const TypeRangVisibilite& a, const TypeRangVisibilite& b) {
        return a.Rang != b.Rang ? a.Rang < b.Rang : a.Numero < b.Numero;
      });
      std::vector<int32_t> LNumeros;
      // std::vector<bool> has no contiguous storage for a span.
      std::unique_ptr<bool[]> LVisibles(new bool[LRangs.size()]);
      for (size_t k = 0; k < LRangs.size(); ++k) {
        LNumeros.push_back(LRangs[k].Numero);
        LVisibles[k] = LRangs[k].Visible;
      }
      FListe->DefinirColonnes(LNumeros, std::span<const bool>(LVisibles.get(), LRangs.size()));
    }
    ReconstruireColonnes();
  } catch (...) {
    if (LOuvert)
      FinMiseAJour();
    throw;
  }
  if (LOuvert)
    FinMiseAJour();

  // Unlike the grouping below, the number of frozen columns is left as it was when the store has
  // no answer.
  int32_t LFigees = 0;
  if (LConnue && (AFlags & ccColonnesFigees) != 0 && APersistance.LireNombreColonnesFigees(LFigees))
    SetNombreColonnesFigees(LFigees);
  // A store that knows nothing of the list, or holds no levels, leaves it without grouping.
  int32_t LNiveaux = 0;
  int32_t LNiveau = 0;
  if (LConnue && (AFlags & ccNiveaux) != 0 && APersistance.LireNiveaux(LNiveaux, LNiveau)) {
    SetNombreNiveaux(LNiveaux);
    SetNiveauCourant(LNiveau);
  } else {
    // This branch also runs when AFlags doesn't contain ccNiveaux, so a load limited to other
    // parts ends without grouping too.
    SetNombreNiveaux(0);
    FNiveauCourant = 0;
  }
  return LConnue;
}

// Works in three steps: remember and delete the present cursors, overlay what the store answers by
// sort position, then build the cursors again and pass the result to the data object. A position
// the store leaves out keeps its former column.
void TVnCustomSkinListe::ChargerTris(IPersistanceColonnes& APersistance)
{
  std::array<TypeTriLu, 2> LTris;
  for (size_t j = 0; j < 2; ++j) {
    TCurseurTri*& LCurseur = FCurseursTri[j];
    if (LCurseur && LCurseur->GetNumeroColonne() >= 1)
      LTris[j] = {LCurseur->GetNomColonne(), LCurseur->GetNumeroColonne(), LCurseur->GetSensTri()};
    delete LCurseur;
    LCurseur = nullptr;
  }
  // The former count is kept because SetNombreTris below gets the larger of the two: a store that
  // holds fewer sorts than the list had doesn't reduce their number.
  const int32_t LAncienNombre = FNombreTris;
  FNombreTris = 0;
  int32_t LNombre = 0;
  bool LSensLu = false;
  for (int32_t i = 0;; ++i) {
    const TAbstractInfoColonne* LColonne = FListe->ColonneOrdonnee(i);
    if (!LColonne)
      break;
    int32_t k = 0;
    bool LAvecSens = false;
    int8_t LSens = 1;
    // Columns without a name are skipped, since the cursors are set by name further down.
    if (!APersistance.LireTri(LColonne->Nom, k, LAvecSens, LSens) || LColonne->Nom.empty())
      continue;
    // A store may answer any number: only the two cursors exist.
    if (k < 1 || k > 2)
      continue;
    SetColonneVisible(LColonne->Nom, true);
    TypeTriLu& LTri = LTris[static_cast<size_t>(k - 1)];
    LTri.Nom = LColonne->Nom;
    LTri.Numero = LColonne->Numero;
    ++LNombre;
    // Without a stored direction the position keeps the one its former cursor had, or 1 if there
    // was none. A stored 0 or 5 becomes 1, and -3 becomes -1.
    if (LAvecSens) {
      LTri.Sens = LSens < 0 ? -1 : 1;
      LSensLu = true;
    }
  }
  SetNombreTris(std::max(LNombre, LAncienNombre));
  if (FNombreTris <= 0)
    return;

  // The cursors take their columns without sorting anything nor asking the screen.
  const TEvenementTrierColonnes LSurTrier = SurTrierColonnes;
  const TEvenementAutoriserTri LSurAutoriser = SurAutoriserTri;
  SurTrierColonnes = nullptr;
  SurAutoriserTri = nullptr;
  FRestaurationTrisEnCours = true;
  try {
    for (int32_t j = 1; j <= FNombreTris; ++j) {
      const TypeTriLu& LTri = LTris[static_cast<size_t>(j - 1)];
      TCurseurTri* LCurseur = GetCurseurTri(j);
      std::string LNom = LTri.Nom;
      // A position with neither a stored nor a former column takes the displayed column of the
      // same number: the second cursor gets the second displayed column, provided there are at
      // least two.
      if (LNom.empty() && FListe->ColCount() >= j)
        LNom = FListe->NomColonneAffichee(j);
      LCurseur->SetNomColonne(LNom);
      // The number is read back from the cursor after its name is set, so that only the direction
      // is new in this call.
      LCurseur->DefinirColonneEtSens(LCurseur->GetNumeroColonne(), LTri.Sens);
    }
  } catch (...) {
    // The handlers and the flag must also come back when a cursor throws, otherwise the list would
    // stay without its sort events and in restoration mode.
    SurTrierColonnes = LSurTrier;
    SurAutoriserTri = LSurAutoriser;
    FRestaurationTrisEnCours = false;
    throw;
  }
  SurTrierColonnes = LSurTrier;
  SurAutoriserTri = LSurAutoriser;
  FRestaurationTrisEnCours = false;

  const IPtr<IInterfaceurListe>& LDonnees = FListe->GetInterfaceurListe();
  if (!LDonnees)
    return;
  // Directions are pushed only if the store gave at least one; both positions go together, the
  // other one with its kept or default value.
  if (LSensLu)
    LDonnees->SetSensTri({LTris[0].Sens, LTris[1].Sens});
  // This test has to follow the restoration of the handler, which was null during the loop. With a
  // handler set, the data object doesn't get the columns from here. One sort on column 4 gives {4,
  // -1}, where -1 marks the unused position.
  if (!SurTrierColonnes) {
    TypeColonnesTri LColonnes{-1, -1};
    for (int32_t j = 1; j <= FNombreTris; ++j)
      LColonnes[static_cast<size_t>(j - 1)] = FCurseursTri[static_cast<size_t>(j - 1)]->GetNumeroColonne();
    LDonnees->SetColonnesTri(LColonnes);
  }
}

// ---- Writing -----------------------------------------------------------------------------------

void TVarneListe::SauverColonnes(IPersistanceColonnes& APersistance, uint8_t AFlags)
{
  // Comes before the column loop because EcrireLargeur carries no resolution: the store learns
  // here at which PPI the widths are expressed, whereas LireLargeur is given it at each call.
  APersistance.DebutEcriture(GetCurrentPPI(), AFlags);
  const bool LLargeurs = (AFlags & ccLargeurs) != 0 && FOptions.Contient(goColSizing);
  // Bounded to the two places of LNomsTri and LSens. Without a panel it is 0, and each column is
  // then written as not sorting.
  const int32_t LNombreTris = FPanneauGrille ? std::clamp(FPanneauGrille->NombreTris(), 0, 2) : 0;
  std::array<std::string, 2> LNomsTri;
  for (int32_t k = 1; k <= LNombreTris; ++k)
    LNomsTri[static_cast<size_t>(k - 1)] = FPanneauGrille->NomColonneTriNumero(k);
  const TypeSensTri LSens = FInterfaceurListe ? FInterfaceurListe->GetSensTri() : TypeSensTri{1, 1};
  for (int32_t i = 0;; ++i) {
    TAbstractInfoColonne* LColonne = ColonneOrdonnee(i);
    if (!LColonne)
      break;
    const std::string& n = LColonne->Nom;
    if (LLargeurs) {
      APersistance.EcrireLargeur(n, LColonne->Largeur);
      APersistance.EcrireLargeurMM(n, LColonne->LargeurMM);
    }
    // With a source, the merged order is written before (SauverColonnesAutomatique).
    if ((AFlags & ccOrdre) != 0 && !FSourcePersistance)
      APersistance.EcrireRang(n, i + 1);
    if ((AFlags & ccVisibilite) != 0)
      APersistance.EcrireVisible(n, EstColonneVisible(LColonne->Numero));
    if ((AFlags & ccAutorisees) != 0)
      APersistance.EcrireAutorisee(n, LColonne->Autorisee);
    if ((AFlags & ccEditables) != 0)
      APersistance.EcrireEditable(n, LColonne->GetEditable());
    if ((AFlags & ccTris) != 0) {
      // Stays at -1 for a column that doesn't sort. With sort names "Nom" and "Date" and
      // directions {1, -1}, the column "Date" gives 2 and is written with direction -1.
      int32_t LTri = -1;
      for (int32_t k = 1; k <= LNombreTris && LTri < 0; ++k)
        if (!n.empty() && LNomsTri[static_cast<size_t>(k - 1)] == n)
          LTri = k;
      // A column out of the sort is written explicitly instead of being skipped, so the store is
      // told about it as well.
      if (LTri < 0)
        APersistance.EcrireTri(n, false, -1, false, 1);
      else if (FInterfaceurListe)
        APersistance.EcrireTri(n, true, LTri, true, LSens[static_cast<size_t>(LTri - 1)]);
      else
        APersistance.EcrireTri(n, true, LTri, false, 1);
    }
  }
  if ((AFlags & ccColonnesFigees) != 0)
    APersistance.EcrireNombreColonnesFigees(FPanneauGrille ? FPanneauGrille->NombreColonnesFigees() : 0);
  if ((AFlags & ccNiveaux) != 0)
    APersistance.EcrireNiveaux(FNombreNiveaux, FPanneauGrille ? FPanneauGrille->NiveauCourant() : 0);
}

// Does nothing unless the source offers IPersistanceColonnes. The ranks are written from the merge
// of current and stored names, then SauverColonnes writes the rest and leaves the ranks alone,
// because FSourcePersistance is set.
void TVarneListe::SauverColonnesAutomatique()
{
  if (!FSourcePersistance)
    return;
  IPtr<IPersistanceColonnes> LPersistance;
  if (!Supports(FSourcePersistance, LPersistance) || !LPersistance)
    return;
  std::vector<std::string> LStockes;
  // This second interface is optional: without it LStockes stays empty and the merge works from
  // the current columns alone.
  IPtr<ISourcePersistanceColonnes> LSource;
  if (Supports(FSourcePersistance, LSource) && LSource)
    LStockes = LSource->NomsColonnesStockees();
  std::vector<std::string> LCourants;
  for (int32_t i = 0;; ++i) {
    const TAbstractInfoColonne* LColonne = ColonneOrdonnee(i);
    if (!LColonne)
      break;
    LCourants.push_back(LColonne->Nom);
  }
  const std::vector<std::string> LFusion = FusionnerOrdreColonnes(LCourants, LStockes);
  for (size_t i = 0; i < LFusion.size(); ++i)
    LPersistance->EcrireRang(LFusion[i], static_cast<int32_t>(i) + 1);
  SauverColonnes(*LPersistance, ccSauvegardeAutomatique);
}

// ---- What the column chooser shows -------------------------------------------------------------

std::string TVnCustomSkinListe::CheminGroupesColonne(const std::string& ANom) const
{
  std::string LChemin;
  if (!FListe->AvecGroupes())
    return LChemin;
  // Title rows are walked from the top and the walk stops at the first one without a group for the
  // column. Groups "Client" and "Adresse" give "Client > Adresse > ", the last separator being
  // there for the title the caller appends. A group with an empty title adds nothing.
  for (int32_t r = 0; r < FListe->FixedRows(); ++r) {
    TGroupeColonne LGroupe;
    if (!FListe->TrouverGroupeDeColonne(ANom, LGroupe, r))
      break;
    if (!LGroupe.Titre.empty())
      LChemin += LGroupe.Titre + " > ";
  }
  return LChemin;
}

// Both output parameters are reset and then computed along with the descriptors; null columns are
// skipped, so the result can be shorter than NombreColonnes.
std::vector<TypeDescriptifColonne> TVnCustomSkinListe::ConstruireDescriptifsColonnes(const TypeNomsColonnesChoix& ANoms,
                                                                                     bool& AAvecTitreCourt, int32_t& ANombreVisibles) const
{
  const auto LContient = [](const std::vector<std::string>& ANomsListe, const std::string& ANom) {
    return std::find(ANomsListe.begin(), ANomsListe.end(), ANom) != ANomsListe.end();
  };
  std::vector<TypeDescriptifColonne> LDescriptifs;
  AAvecTitreCourt = false;
  ANombreVisibles = 0;
  for (int32_t i = 0; i < FListe->NombreColonnes(); ++i) {
    TAbstractInfoColonne* LColonne = FListe->InfoColonne(i + 1);
    if (!LColonne)
      continue;
    TypeDescriptifColonne d;
    d.Nom = LColonne->Nom;
    d.LibelleCourt = LColonne->TitreCourt;
    const std::string LLong = CheminGroupesColonne(LColonne->Nom) + LColonne->TitreLong;
    d.LibelleLong = std::string(Trim(LLong));
    d.Hint = LColonne->HintCelluleTitre();
    d.Visible = FListe->EstColonneVisible(LColonne->Numero);
    // The index i is zero-based while InfoColonne counts from 1: with two fixed columns, i = 0 and
    // 1 are fixed by position, and others only by name.
    d.Fixe = i < FListe->FixedCols() || LContient(ANoms.Fixes, d.Nom);
    d.ToujoursVisible = d.Fixe || LColonne->ToujoursVisible;
    d.Rang = FListe->RangColonneOrdonnee(LColonne->Numero) - 1;
    d.Cachee = LContient(ANoms.Cachees, d.Nom);
    d.Cumulable = LContient(ANoms.Cumulables, d.Nom);
    d.AvecImgPaletteCouleur = LContient(ANoms.Palette, d.Nom);
    d.FixedRight = LColonne->FCadran == cRight;
    d.Image = LColonne->GetImage();
    d.InfoGlyvoFont = LColonne->GetGlyvoFontTitre();
    AAvecTitreCourt = AAvecTitreCourt || !d.LibelleCourt.empty();
    if (d.Visible)
      ++ANombreVisibles;
    LDescriptifs.push_back(std::move(d));
  }
  TUtilitaireDescriptifColonne::Trier(LDescriptifs);
  return LDescriptifs;
}

// ---- The column chooser ------------------------------------------------------------------------

VN_RESOURCESTRING(VnSkinListe_RS_PersonnalisationListe, "Personnalisation de la liste");

// Returns true only when the dialog closes with 1. ARetour goes both ways: it is handed to the
// dialog at opening and receives the number of cumuls on success; on false it is unchanged.
bool TVnCustomSkinListe::ChoisirColonnes(const TypeNomsColonnesChoix& ANoms, int32_t& ARetour, int32_t AValeur, bool AOption,
                                         bool AAvecDefaut)
{
  // The chooser shows the widths as they are at zoom 1.
  if (FListe->GetZoom() != 1)
    FListe->ReinitialiserZoom(true);
  // Sent before the services are looked up, so pcAvantModale can go out without a later
  // pcApresModale, which follows only an accepted dialog.
  if (OnActionPersoColonne)
    (void)OnActionPersoColonne(this, pcAvantModale);
  const IPtr<IInstanciateursServicesListe> LServices = InstanciateursServicesListe();
  if (!LServices)
    return false;
  const IPtr<IInstanciateurFicheChoixColonne> LInstanciateur = LServices->GetInstanciateurChoixColonne();
  if (!LInstanciateur)
    return false;
  TWinControl* LProprietaire = ParentForm();
  IPtr<IFicheCPChoixColonne> LFiche = LInstanciateur->CreerFiche(LProprietaire ? LProprietaire : this);
  if (!LFiche)
    return false;
  // The dialog is released whatever its answer: a form that only its owner would free would stay
  // in the list's form, one more at each opening.
  struct TLiberationFiche
  {
    // A reference to LFiche itself, so that the destructor empties the caller's pointer and no
    // interface is left on the component when it is freed.
    IPtr<IFicheCPChoixColonne>& Fiche;
    ~TLiberationFiche()
    {
      // The component has to be found before the interface is cleared, since Fiche is the only way
      // to it.
      TComponent* LComposant = dynamic_cast<TComponent*>(Fiche.get());
      Fiche = nullptr;
      if (LComposant)
        LComposant->Free();
    }
  } LLiberation{LFiche};
  bool LAvecTitreCourt = false;
  int32_t LVisibles = 0;
  const std::vector<TypeDescriptifColonne> LDescripteurs = ConstruireDescriptifsColonnes(ANoms, LAvecTitreCourt, LVisibles);
  LFiche->Initialiser(LDescripteurs, LVisibles, VnSkinListe_RS_PersonnalisationListe.Texte(), AOption, ARetour, AValeur, false);
  if (AAvecDefaut)
    LFiche->SetOnLargeursParDefaut(TNotifyEvent(this, &TVnCustomSkinListe::LargeursColonnesParDefaut));
  if (LFiche->ShowModal() != 1)
    return false;
  TListePairesColonnes LConfiguration;
  (void)LFiche->GetResultat(LConfiguration);
  AppliquerConfigurationColonnes(LConfiguration);
  // Read while the dialog still exists: LLiberation frees it when the method returns.
  ARetour = LFiche->GetNombreCumuls();
  if (OnActionPersoColonne)
    (void)OnActionPersoColonne(this, pcApresModale);
  return true;
}

void TVnCustomSkinListe::ChoisirColonnesBoutonCle()
{
  TypeNomsColonnesChoix LNoms;
  // NomColonneAffichee counts from 1, hence the inclusive bound.
  for (int32_t i = 1; i <= FListe->FixedCols(); ++i)
    LNoms.Fixes.push_back(FListe->NomColonneAffichee(i));
  int32_t LRetour = 0;
  (void)ChoisirColonnes(LNoms, LRetour, 0, false, true);
}

void TVnCustomSkinListe::LargeursColonnesParDefaut(TObject*)
{
  // A handler that returns true has dealt with the default widths itself, and the grid's own are
  // not applied.
  if (OnActionPersoColonne && OnActionPersoColonne(this, pcParDefaut))
    return;
  FListe->LargeursParDefaut();
}
