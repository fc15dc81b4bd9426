/*
 * Keeps one set of columns, known by name, as an overall order (OrdreColonnes) plus two sides
 * (Affichees and Cachees), and derives the cumul levels from them. Initialiser turns the
 * descriptors into that order, splits them between the sides and computes the levels; the
 * super-columns and CumulsParMarquage are read during that work, so they have to be set before it.
 * Transferer and Deplacer then check their rule, change the lists and bring the levels up to date.
 * The level scan reads the Visible flag of the descriptors rather than the sides, so both must
 * change together. GetResultat and GetDescripteurs read the choice back in column order.
 */
#include "CommunProduits/Affichage/DonneesListe/FicheCPChoixColonneEtat.h"

#include <algorithm>

#include "CommunProduits/Fondation/Generics.Commun.h"
#include "CommunProduits/Affichage/HTML/VnHTMLUtils.h"
#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// Both the number of choices used when the caller's maximum is outside 1..8 and the highest value
// the combo may list.
constexpr int32_t CNombreCumulsMax = 8;
// The highest level with a picture. NomImageNiveauCumul gives this exact level the name
// "CumulSans" and StyleLigneChoixColonne drops the levels above it; raising it to 11 alone would
// leave level 10 without a name.
constexpr int32_t CNiveauxDessines = 10;

bool Contient(const std::vector<std::string>& AListe, const std::string& ANom)
{
  return std::find(AListe.begin(), AListe.end(), ANom) != AListe.end();
}

int32_t Position(const std::vector<std::string>& AListe, const std::string& ANom)
{
  auto It = std::find(AListe.begin(), AListe.end(), ANom);
  return It == AListe.end() ? -1 : static_cast<int32_t>(It - AListe.begin());
}

// Erases the first occurrence only. The result lets RetirerColonne go on to the second side only
// when the first did not hold the name.
bool Retirer(std::vector<std::string>& AListe, const std::string& ANom)
{
  auto It = std::find(AListe.begin(), AListe.end(), ANom);
  if (It == AListe.end())
    return false;
  AListe.erase(It);
  return true;
}

// A column fixed on either edge can neither move nor give up its row to another; PeutDeplacer
// tests both the moving column and the one at the target row.
bool EstBloquee(const TypeDescriptifColonne& ADescripteur) { return ADescripteur.Fixe || ADescripteur.FixedRight; }
}  // namespace

std::string NomImageNiveauCumul(int32_t ANiveau)
{
  if (ANiveau >= 1 && ANiveau <= 9)
    return "DeployerPourListe" + std::to_string(ANiveau);
  return ANiveau == CNiveauxDessines ? "CumulSans" : "";
}

// Rebuilds the combo, the element numbers and both sides, but adds to Descripteurs and
// OrdreColonnes without emptying them. Reinitialiser has to come first when columns of an earlier
// load must not remain.
void TEtatChoixColonne::Initialiser(const std::vector<TypeDescriptifColonne>& ADescripteurs, int32_t ANombreMaxChoix, bool AAvecCumulZero,
                                    int32_t ANombreCumuls, int32_t ANombreNiveauxMax, bool AAvecColonneCumul)
{
  AvecCumulZero = AAvecCumulZero;
  NombreCumuls = std::max(0, ANombreCumuls);
  NombreNiveauxMax = std::max(0, ANombreNiveauxMax);
  FEntreesCombo.clear();
  // No level allowed means no cumul at all: the count becomes 0 and the combo stays empty.
  // Otherwise a count of 0 is raised to 1 when zero is not among the choices, so that it matches
  // the first entry, "1".
  if (NombreNiveauxMax == 0)
    NombreCumuls = 0;
  else {
    if (NombreCumuls == 0 && !AvecCumulZero)
      NombreCumuls = 1;
    RemplirCombo(ANombreMaxChoix);
  }
  ChargerDescripteurs(ADescripteurs);
  AvecColonneCumul = AAvecColonneCumul;

  // Captions are compared as the user reads them: case aside, in the user's collation.
  ToutesColonnes = OrdreColonnes;
  // The lowered captions are computed once per column instead of at each comparison. The stable
  // sort leaves columns with equal captions in column order, which keeps the element numbers
  // predictable.
  std::vector<std::pair<std::string, std::string>> LCles;
  for (const std::string& LNom : ToutesColonnes)
    LCles.emplace_back(MinusculesLocaleUtilisateur(Descripteur(LNom).LibelleLong), LNom);
  std::stable_sort(LCles.begin(), LCles.end(),
                   [](const auto& A, const auto& B) { return ComparerChainesUtilisateur(A.first, B.first) < 0; });
  for (size_t i = 0; i < LCles.size(); ++i)
    ToutesColonnes[i] = LCles[i].second;

  Cachees.clear();
  Affichees.clear();
  for (const std::string& LNom : OrdreColonnes) {
    // A right-fixed column goes to the shown side even when its Visible flag is false;
    // PassageAutorise then never lets it leave.
    TypeDescriptifColonne LDescripteur = Descripteur(LNom);
    (LDescripteur.Visible || LDescripteur.FixedRight ? Affichees : Cachees).push_back(LNom);
  }
  // The wanted count is kept aside: the scan of the levels lowers it to what the columns allow.
  int32_t LVoulu = NombreCumuls;
  CalculerColonnesCumulees();
  (void)AppliquerNombreCumuls(LVoulu);
}

// Forgets the loaded columns only. The sides, the element numbers and the combo keep their content
// until the next Initialiser, and the super-columns stay as they were set.
void TEtatChoixColonne::Reinitialiser()
{
  Descripteurs.Clear();
  OrdreColonnes.clear();
  ToutesFixes = false;
}

// Takes effect at the next load: ChargerDescripteurs reads both values to decide whether
// sub-columns are grouped, and GetDescripteurs reads the flag to split them again.
void TEtatChoixColonne::SetSurcolonnes(const THashMap<int32_t, TypeDescriptifColonne>& ASurcolonnes, bool AAvecSurcolonnes)
{
  Surcolonnes = ASurcolonnes;
  AvecSurcolonnes = AAvecSurcolonnes;
}

// Builds the column order, replacing the sub-columns of one super-column by a single entry at the
// place of the first one met. With A, B and C under super-column 1, then D, the order is first A,
// "", D, and the blank receives the super-column's name at the end.
void TEtatChoixColonne::ChargerDescripteurs(const std::vector<TypeDescriptifColonne>& ADescripteurs)
{
  // Works on a copy, so that the sub-columns added here do not pile up in Surcolonnes from one
  // load to the next.
  THashMap<int32_t, TypeDescriptifColonne> LSurcolonnes = Surcolonnes;
  // Super-columns met, in order, with their place in the column order: an automatic
  // super-column's name grows with each sub-column, so the place is named at the end.
  std::vector<std::pair<int32_t, size_t>> LPlaces;
  for (const TypeDescriptifColonne& LDescripteur : ADescripteurs) {
    if (LDescripteur.Nom.empty())
      continue;
    if (!AvecSurcolonnes || LDescripteur.IndexSurcolonne <= 0) {
      // A name met twice keeps its first place in the order, while the later descriptor replaces
      // the earlier one.
      if (!Descripteurs.ContainsKey(LDescripteur.Nom))
        OrdreColonnes.push_back(LDescripteur.Nom);
      Descripteurs.SetItem(LDescripteur.Nom, LDescripteur);
      continue;
    }
    const int32_t LNumero = LDescripteur.IndexSurcolonne;
    bool LPremier = std::none_of(LPlaces.begin(), LPlaces.end(), [LNumero](const auto& P) { return P.first == LNumero; });
    TypeDescriptifColonne LSurcolonne;
    if (LPremier) {
      LPlaces.emplace_back(LNumero, OrdreColonnes.size());
      // Reserves the slot now so that the following columns land after it; LPlaces remembers its
      // index.
      OrdreColonnes.emplace_back();
      // A super-column the caller did not supply is created from this first sub-column. A supplied
      // one receives the sub-column only if its list is empty.
      if (!LSurcolonnes.TryGetValue(LNumero, LSurcolonne))
        LSurcolonne = TypeDescriptifColonne::CreateSurcol(LDescripteur.LibelleLong, LDescripteur);
      else if (LSurcolonne.Souscolonnes.empty())
        LSurcolonne.AjouterSouscolonne(LDescripteur);
    } else {
      LSurcolonne = LSurcolonnes.GetItem(LNumero);
      LSurcolonne.AjouterSouscolonne(LDescripteur);
    }
    LSurcolonnes.SetItem(LNumero, LSurcolonne);
  }
  for (const auto& [LNumero, LPlace] : LPlaces) {
    TypeDescriptifColonne LSurcolonne = LSurcolonnes.GetItem(LNumero);
    OrdreColonnes[LPlace] = LSurcolonne.Nom;
    Descripteurs.SetItem(LSurcolonne.Nom, LSurcolonne);
  }
  // Right-fixed columns do not count here, only Fixe does. When every column is fixed, Deplacer
  // refuses any move and FicheAide names the help page without ordering.
  int32_t LFixes = 0;
  for (const std::string& LNom : OrdreColonnes)
    if (Descripteur(LNom).Fixe)
      ++LFixes;
  ToutesFixes = LFixes == Descripteurs.Count();
}

// Lists consecutive counts from 0 or 1, bounded by the caller's maximum and by NombreNiveauxMax.
// With a maximum of 3, zero allowed and 2 levels at most, the range 0..3 is cut to "0", "1", "2".
void TEtatChoixColonne::RemplirCombo(int32_t ANombreMaxChoix)
{
  int32_t LMax = ANombreMaxChoix >= 1 && ANombreMaxChoix <= CNombreCumulsMax ? ANombreMaxChoix : CNombreCumulsMax;
  int32_t LPremier = AvecCumulZero ? 0 : 1;
  int32_t LNombre = AvecCumulZero ? LMax + 1 : LMax;
  for (int32_t v = LPremier; v < LPremier + LNombre && v <= CNombreCumulsMax && v <= NombreNiveauxMax; ++v)
    FEntreesCombo.push_back(std::to_string(v));
}

// The inverse of NombreDeLIndex: without a zero entry, count 1 is at index 0. The test on a count
// of 0 keeps the index from becoming -1.
int32_t TEtatChoixColonne::IndexCombo() const
{
  if (AvecCumulZero || NombreCumuls == 0)
    return NombreCumuls;
  return NombreCumuls - 1;
}

bool TEtatChoixColonne::EstAffichee(const std::string& ANom) const { return Contient(Affichees, ANom); }

bool TEtatChoixColonne::EstNiveauCumul(const std::string& ANom) const { return Contient(ColonnesCumulees, ANom); }

// Works from OrdreColonnes and the Visible flags, so both must be up to date before the call. The
// two modes differ on the count: the marking mode leaves NombreCumuls alone even if fewer levels
// are found, the other lowers it to the number found.
void TEtatChoixColonne::CalculerColonnesCumulees()
{
  ColonnesCumulees.clear();
  if (CumulsParMarquage) {
    // Columns already marked Cumulee take the first levels; the second pass fills what remains
    // with other visible cumulable columns, skipping those the first pass took.
    for (const std::string& LNom : OrdreColonnes) {
      if (static_cast<int32_t>(ColonnesCumulees.size()) >= NombreCumuls)
        break;
      TypeDescriptifColonne LDescripteur = Descripteur(LNom);
      if (LDescripteur.Visible && LDescripteur.Cumulee)
        ColonnesCumulees.push_back(LNom);
    }
    for (const std::string& LNom : OrdreColonnes) {
      if (static_cast<int32_t>(ColonnesCumulees.size()) >= NombreCumuls)
        break;
      TypeDescriptifColonne LDescripteur = Descripteur(LNom);
      if (LDescripteur.Visible && LDescripteur.Cumulable && !EstNiveauCumul(LNom))
        ColonnesCumulees.push_back(LNom);
    }
    return;
  }
  // Levels must be the leading visible columns: hidden ones are skipped, but the first visible
  // column that is not cumulable ends the scan. With A hidden, B cumulable, C not cumulable and a
  // count of 3, only B is kept and the count becomes 1.
  for (const std::string& LNom : OrdreColonnes) {
    if (static_cast<int32_t>(ColonnesCumulees.size()) >= NombreCumuls)
      break;
    TypeDescriptifColonne LDescripteur = Descripteur(LNom);
    if (!LDescripteur.Visible)
      continue;
    if (!LDescripteur.Cumulable)
      break;
    ColonnesCumulees.push_back(LNom);
  }
  NombreCumuls = static_cast<int32_t>(ColonnesCumulees.size());
}

// In marking mode enough cumulable columns anywhere on the shown side will do; otherwise the first
// ANombre shown rows must all be cumulable. A count of 0 passes whatever the columns are.
bool TEtatChoixColonne::EstCumulValide(int32_t ANombre) const
{
  if (ANombre < 0 || static_cast<int32_t>(Affichees.size()) < ANombre)
    return false;
  if (CumulsParMarquage) {
    int32_t LCumulables = 0;
    for (const std::string& LNom : Affichees)
      if (Descripteur(LNom).Cumulable)
        ++LCumulables;
    return LCumulables >= ANombre;
  }
  for (int32_t i = 0; i < ANombre; ++i)
    if (!Descripteur(Affichees[i]).Cumulable)
      return false;
  return true;
}

bool TEtatChoixColonne::AppliquerNombreCumuls(int32_t ANombre)
{
  if (!EstCumulValide(ANombre))
    return false;
  NombreCumuls = ANombre;
  CalculerColonnesCumulees();
  return true;
}

// Only a shown cumul level needs more than the first test: it may leave if enough other columns
// can take over. With levels A and B both selected and C and D shown after them, both cumulable,
// there are two candidates for two needs; if D is not cumulable, the passage is refused.
bool TEtatChoixColonne::PassageAutorise(const std::string& ANom, const std::vector<int32_t>& ALignesChoisies) const
{
  TypeDescriptifColonne LDescripteur = Descripteur(ANom);
  // Applies in both directions, so such a column cannot be transferred from the hidden side
  // either.
  if (LDescripteur.ToujoursVisible || LDescripteur.FixedRight)
    return false;
  if (!EstAffichee(ANom) || !EstNiveauCumul(ANom))
    return true;
  std::vector<std::string> LChoisies;
  for (int32_t r : ALignesChoisies)
    if (r >= 0 && r < static_cast<int32_t>(Affichees.size()))
      LChoisies.push_back(Affichees[r]);
  // Every selected level leaving with this one needs a replacement of its own.
  int32_t LBesoin = 0;
  for (const std::string& LChoisie : LChoisies)
    if (EstNiveauCumul(LChoisie))
      ++LBesoin;
  // The column asked about may lie outside the selection; it still needs one replacement.
  LBesoin = std::max(LBesoin, 1);
  // Only columns placed after this one in the column order count, and those leaving with the
  // selection are excluded since they could not take over.
  int32_t LCandidats = 0;
  for (int32_t i = Position(OrdreColonnes, ANom) + 1; i < static_cast<int32_t>(OrdreColonnes.size()); ++i) {
    const std::string& LNom = OrdreColonnes[i];
    if (EstAffichee(LNom) && Descripteur(LNom).Cumulable && !EstNiveauCumul(LNom) && !Contient(LChoisies, LNom))
      ++LCandidats;
  }
  return LCandidats >= LBesoin;
}

// Descripteur returns a copy, so the change has to be written back to the map.
void TEtatChoixColonne::MarquerVisible(const std::string& ANom, bool AVisible)
{
  TypeDescriptifColonne LDescripteur = Descripteur(ANom);
  LDescripteur.Visible = AVisible;
  Descripteurs.SetItem(ANom, LDescripteur);
}

void TEtatChoixColonne::TrierAffichees()
{
  std::stable_sort(Affichees.begin(), Affichees.end(),
                   [this](const std::string& A, const std::string& B) { return Position(OrdreColonnes, A) < Position(OrdreColonnes, B); });
}

std::vector<std::string> TEtatChoixColonne::Transferer(TypeListeSelection AVers, const std::vector<std::string>& ANoms,
                                                       const std::vector<int32_t>& ALignesChoisies)
{
  std::vector<std::string>& LDepart = AVers == TypeListeSelection::Destination ? Cachees : Affichees;
  std::vector<std::string>& LArrivee = AVers == TypeListeSelection::Destination ? Affichees : Cachees;
  // All the decisions are taken before the first move. The selected rows are indexes into
  // Affichees, and erasing a column would shift them under PassageAutorise.
  std::vector<std::string> LPasses;
  for (const std::string& LNom : ANoms)
    if (Contient(LDepart, LNom) && PassageAutorise(LNom, ALignesChoisies))
      LPasses.push_back(LNom);
  for (const std::string& LNom : LPasses) {
    Retirer(LDepart, LNom);
    LArrivee.push_back(LNom);
    // Must precede the level scan below, which looks at this flag and not at the sides.
    MarquerVisible(LNom, AVers == TypeListeSelection::Destination);
  }
  // A column that comes back takes its place in the column order.
  if (AVers == TypeListeSelection::Destination)
    TrierAffichees();
  CalculerColonnesCumulees();
  return LPasses;
}

// Tests the whole selection shifted by the same distance, not just the row at AAncienne. With
// levels A and B in rows 0 and 1 and C, not cumulable, in row 2, moving A to row 1 is allowed, but
// moving it to row 2 is refused because C would rise among the levels.
bool TEtatChoixColonne::PeutDeplacer(int32_t AAncienne, int32_t ANouvelle, const std::vector<int32_t>& ALignesChoisies) const
{
  // No bounds are checked in this mode; Deplacer tests its two rows itself.
  if (CumulsParMarquage)
    return true;
  const int32_t D = ANouvelle - AAncienne;
  const int32_t LNombre = static_cast<int32_t>(Affichees.size());
  for (int32_t r : ALignesChoisies) {
    if (D == 0)
      continue;
    if (r < 0 || r >= LNombre || r + D < 0 || r + D >= LNombre)
      return false;
    TypeDescriptifColonne LMobile = Descripteur(Affichees[r]);
    TypeDescriptifColonne LCible = Descripteur(Affichees[r + D]);
    if (EstBloquee(LMobile) || EstBloquee(LCible))
      return false;
    // When zero cumul is not offered, a column that cannot be cumulated may not take the row of a
    // level.
    if (!AvecCumulZero && !LMobile.Cumulable && EstNiveauCumul(LCible.Nom))
      return false;
    // A level leaving the leading levels lets the next shown column up into them.
    if (EstNiveauCumul(LMobile.Nom) && NombreCumuls > 0 && NombreCumuls <= r + D && NombreCumuls < LNombre &&
        !Descripteur(Affichees[NombreCumuls]).Cumulable)
      return false;
  }
  return true;
}

// The empty test protects front(). Outside marking mode, a selection containing row 0 is refused,
// since one of its rows would leave the list.
bool TEtatChoixColonne::PeutMonter(const std::vector<int32_t>& ALignesChoisies) const
{
  return !ALignesChoisies.empty() && PeutDeplacer(ALignesChoisies.front(), ALignesChoisies.front() - 1, ALignesChoisies);
}

bool TEtatChoixColonne::PeutDescendre(const std::vector<int32_t>& ALignesChoisies) const
{
  return !ALignesChoisies.empty() && PeutDeplacer(ALignesChoisies.front(), ALignesChoisies.front() + 1, ALignesChoisies);
}

// Moves the single row AAncienne, although the rule is asked about the whole selection, and
// carries the same move into OrdreColonnes, where hidden columns may lie in between.
bool TEtatChoixColonne::Deplacer(int32_t AAncienne, int32_t ANouvelle, const std::vector<int32_t>& ALignesChoisies)
{
  const int32_t LNombre = static_cast<int32_t>(Affichees.size());
  if (ToutesFixes || AAncienne < 0 || ANouvelle < 0 || AAncienne >= LNombre || ANouvelle >= LNombre ||
      !PeutDeplacer(AAncienne, ANouvelle, ALignesChoisies))
    return false;
  std::string LMobile = Affichees[AAncienne];
  std::string LCible = Affichees[ANouvelle];
  Affichees.erase(Affichees.begin() + AAncienne);
  Affichees.insert(Affichees.begin() + ANouvelle, LMobile);
  // Read before the column is removed. Moving A onto C in A, B, C gives position 2, and inserting
  // there after the removal yields B, C, A like the shown side; read afterwards, it would be 1 and
  // yield B, A, C.
  int32_t LVers = Position(OrdreColonnes, LCible);
  Retirer(OrdreColonnes, LMobile);
  OrdreColonnes.insert(OrdreColonnes.begin() + LVers, LMobile);
  if (Descripteur(Affichees[ANouvelle]).Cumulable)
    CalculerColonnesCumulees();
  return true;
}

// Does not recompute the levels; ChangerNombreFamille does so once after its last column.
bool TEtatChoixColonne::AjouterColonne(const TypeDescriptifColonne& ADescripteur)
{
  if (ADescripteur.Nom.empty() || EstAffichee(ADescripteur.Nom) || Contient(Cachees, ADescripteur.Nom))
    return false;
  // A column seen before keeps its number and its place in the order. A new one is appended, so
  // the element numbers already given out do not change.
  if (!Contient(ToutesColonnes, ADescripteur.Nom)) {
    ToutesColonnes.push_back(ADescripteur.Nom);
    OrdreColonnes.push_back(ADescripteur.Nom);
  }
  TypeDescriptifColonne LDescripteur = ADescripteur;
  LDescripteur.Rang = NumeroElement(ADescripteur.Nom);
  Descripteurs.SetItem(LDescripteur.Nom, LDescripteur);
  if (LDescripteur.Visible) {
    Affichees.push_back(LDescripteur.Nom);
    TrierAffichees();
  } else
    Cachees.push_back(LDescripteur.Nom);
  return true;
}

// Growing builds a descriptor for each name from the family's captions and adds it; shrinking
// takes the names off their side.
std::vector<std::string> TEtatChoixColonne::ChangerNombreFamille(IUtilitaireAffichageColonneDynamique& AFamille, int32_t ANombre)
{
  // Read before SetNombre, because the comparison below needs the old count to tell growth from
  // shrinkage.
  const int32_t LActuel = AFamille.GetNombre();
  if (ANombre == LActuel)
    return {};
  std::vector<std::string> LChanges;
  for (const std::string& LNom : AFamille.SetNombre(ANombre)) {
    if (ANombre < LActuel) {
      // Looked up before the removal, after which the column is on neither side and could not be
      // reported.
      if (EstAffichee(LNom) || Contient(Cachees, LNom))
        LChanges.push_back(LNom);
      RetirerColonne(LNom);
      continue;
    }
    TypeDescriptifColonne LDescripteur =
      TypeDescriptifColonne::Create(LNom, AFamille.GetLibelleCourt(LNom), AFamille.GetLibelleLong(LNom), AFamille.GetHint(LNom),
                                    AFamille.EstVisible(LNom), false, false, 0, 0);
    if (AjouterColonne(LDescripteur))
      LChanges.push_back(LNom);
  }
  CalculerColonnesCumulees();
  return LChanges;
}

// The name stays in OrdreColonnes and ToutesColonnes, so a column that comes back finds its place
// and its number again.
void TEtatChoixColonne::RetirerColonne(const std::string& ANom)
{
  if (Retirer(Affichees, ANom) || Retirer(Cachees, ANom))
    CalculerColonnesCumulees();
}

// Numbers start at 1, leaving 0 for an unknown name; NomElement is the inverse.
int32_t TEtatChoixColonne::NumeroElement(const std::string& ANom) const
{
  int32_t LPosition = Position(ToutesColonnes, ANom);
  return LPosition < 0 ? 0 : LPosition + 1;
}

std::string TEtatChoixColonne::NomElement(int32_t ANumero) const
{
  return ANumero >= 1 && ANumero <= static_cast<int32_t>(ToutesColonnes.size()) ? ToutesColonnes[ANumero - 1] : std::string();
}

// Replaces the two lists only: the Visible flags, the column order and the levels are left for the
// caller to bring into line.
void TEtatChoixColonne::DefinirCotes(std::vector<std::string> ACachees, std::vector<std::string> AAffichees)
{
  Cachees = std::move(ACachees);
  Affichees = std::move(AAffichees);
}

int32_t TEtatChoixColonne::PositionOrdre(const std::string& ANom) const { return Position(OrdreColonnes, ANom); }

// Any zone other than Destination reads the hidden side. The empty name for a row out of range is
// what TexteDrag and StyleLigne test before looking up a descriptor.
std::string TEtatChoixColonne::GetNomColonneLigne(TypeListeSelection AZone, int32_t ARow) const
{
  const std::vector<std::string>& LListe = AZone == TypeListeSelection::Destination ? Affichees : Cachees;
  return ARow >= 0 && ARow < static_cast<int32_t>(LListe.size()) ? LListe[ARow] : std::string();
}

// Returns the number of shown columns. A column that is on neither side, such as one taken off by
// a shrinking family, is left out of the list.
int32_t TEtatChoixColonne::GetResultat(TListePairesColonnes& AResultat) const
{
  AResultat.clear();
  int32_t LAffichees = 0;
  for (const std::string& LNom : OrdreColonnes) {
    if (EstAffichee(LNom)) {
      AResultat.push_back({LNom, true});
      ++LAffichees;
    } else if (Contient(Cachees, LNom))
      AResultat.push_back({LNom, false});
  }
  return LAffichees;
}

// Gives the choice back with each super-column split into its sub-columns and the ranks renumbered
// from 1. For A, S holding B and C, then D, the ranks are A 1, B 2, C 3 and D 4: S adds one extra
// rank for what follows.
std::vector<TypeDescriptifColonne> TEtatChoixColonne::GetDescripteurs() const
{
  std::vector<TypeDescriptifColonne> LResultat;
  int32_t LRangsEnPlus = 0;
  for (size_t k = 0; k < OrdreColonnes.size(); ++k) {
    TypeDescriptifColonne LDescripteur = Descripteur(OrdreColonnes[k]);
    bool LAffichee = EstAffichee(LDescripteur.Nom);
    bool LCumulee = EstNiveauCumul(LDescripteur.Nom);
    int32_t LRang = static_cast<int32_t>(k) + 1 + LRangsEnPlus;
    if (AvecSurcolonnes && !LDescripteur.Souscolonnes.empty()) {
      bool LNiveauPose = false;
      for (TypeDescriptifColonne LSous : LDescripteur.Souscolonnes) {
        LSous.Visible = LAffichee;
        // A super-column stands for one level, so only its first cumulable sub-column carries the
        // mark.
        LSous.Cumulee = LCumulee && !LNiveauPose && LSous.Cumulable;
        LNiveauPose = LNiveauPose || LSous.Cumulee;
        LSous.Rang = LRang++;
        LResultat.push_back(LSous);
      }
      LRangsEnPlus += static_cast<int32_t>(LDescripteur.Souscolonnes.size()) - 1;
      continue;
    }
    LDescripteur.Visible = LAffichee;
    LDescripteur.Cumulee = LCumulee;
    LDescripteur.Rang = LRang;
    LResultat.push_back(LDescripteur);
  }
  return LResultat;
}

std::string TEtatChoixColonne::TexteDrag(TypeListeSelection AZone, int32_t ARow) const
{
  std::string LNom = GetNomColonneLigne(AZone, ARow);
  if (LNom.empty())
    return {};
  TypeDescriptifColonne LDescripteur = Descripteur(LNom);
  std::string LTexte = !LDescripteur.LibelleLong.empty() ? LDescripteur.LibelleLong
    : !LDescripteur.LibelleCourt.empty()                 ? LDescripteur.LibelleCourt
                                                         : LDescripteur.Hint;
  // Captions are the caller's plain texts: "<" or "&" in one must not become markup.
  LTexte = EncoderTexteHTML(LTexte);
  // Added after the caption is encoded, since the encoding would turn the picture's tag into
  // visible text. An initialized glyph takes precedence over an image.
  if (LDescripteur.InfoGlyvoFont.Initialized())
    LTexte = BaliseGlyvoFont(LDescripteur.InfoGlyvoFont, "", 0, "", "") + " " + LTexte;
  else if (LDescripteur.Image != nullptr)
    LTexte = BaliseImgPng(LDescripteur.Image, idPng, TRect{}, "", "") + " " + LTexte;
  return FormaterTexteHTML(LTexte, 0);
}

TypeStyleLigneChoixColonne StyleLigneChoixColonne(const TypeDescriptifColonne& ADescripteur, int32_t APositionCumul,
                                                  TypeListeSelection AZone, int32_t ARow, int32_t ANombreCumuls, bool ACumulsParMarquage)
{
  TypeStyleLigneChoixColonne LStyle;
  LStyle.CommeTotal = ADescripteur.FixedRight;
  LStyle.SansTexte = ADescripteur.AvecImgPaletteCouleur;
  // Red for an always visible column wins over the grey of a Cachee one.
  if (ADescripteur.ToujoursVisible)
    LStyle.Couleur = clRed;
  else if (ADescripteur.Cachee)
    LStyle.Couleur = RGB(128, 128, 128);
  if (APositionCumul >= 0) {
    LStyle.Gras = true;
    if (AZone == TypeListeSelection::Destination && ARow + 1 <= ANombreCumuls)
      LStyle.NiveauCumul = ARow + 1;
    else if (ACumulsParMarquage)
      LStyle.NiveauCumul = APositionCumul + 1;
    // A level beyond the last picture is shown without one, but the caption stays bold.
    if (LStyle.NiveauCumul > CNiveauxDessines)
      LStyle.NiveauCumul = 0;
  }
  return LStyle;
}

TypeStyleLigneChoixColonne TEtatChoixColonne::StyleLigne(TypeListeSelection AZone, int32_t ARow) const
{
  std::string LNom = GetNomColonneLigne(AZone, ARow);
  if (LNom.empty())
    return {};
  return StyleLigneChoixColonne(Descripteur(LNom), Position(ColonnesCumulees, LNom), AZone, ARow, NombreCumuls, CumulsParMarquage);
}
