/*
 * Keeps article numbers sorted by the content of their articles, and answers key searches, ranks
 * and walks from that order. The table reports each change in two steps: a Peut... method decides
 * while the old content is still live and leaves a memo, and the matching Apres... method applies
 * it once the content is written. Unique articles enter the ordered set at once, since a duplicate
 * must be refused, while non-unique ones wait in FEnAttente until IntegrerEnAttente merges them.
 * The set holds numbers only and reads live contents to compare, so a number must leave its place
 * by rank, or before its key changes.
 */
#include "CommunProduits/Xi/XiIndex.h"

#include <algorithm>

#include "CommunProduits/Fondation/TriFusion.h"
#include "CommunProduits/Parametres/TypesPartagesConsole.h"

// The index constructor recognises this method by comparing delegates; Mode then answers from a
// constant instead of calling it.
TypeModeIndexation TAuxDeclIndex::DeclIndexUnique(const void*) { return modeUnique; }

TypeModeIndexation TAuxDeclIndex::DeclIndexNonUnique(const void*) { return modeNonUnique; }

TFiltreChampBool::TFiltreChampBool(const TInfoChamp* AChampBool, TypeModeIndexation AValFalse, TypeModeIndexation AValTrue)
    : FOffset(AChampBool->Offset()), FVals{AValFalse, AValTrue}
{}

void TCustomXi::CreerFiltreChampBool(std::string ANomChamp, bool AUnique, TProcModeIndex_& AProcMode, TObject*& AFiltre)
{
  // Stays null when no field is named or when the field is refused, so the caller gets an object
  // only together with a delegate that uses it.
  AFiltre = nullptr;
  if (ANomChamp.empty()) {
    AProcMode = TProcModeIndex_(AUnique ? &TAuxDeclIndex::DeclIndexUnique : &TAuxDeclIndex::DeclIndexNonUnique);
    return;
  }
  TypeModeIndexation m = AUnique ? modeUnique : modeNonUnique;
  // A leading '!' indexes the articles whose field is false. With "!Archive" and AUnique true, the
  // filter gets modeUnique for false and modeNonIndexe for true; with "Archive" the two are
  // swapped.
  bool LInverse = ANomChamp[0] == '!';
  if (LInverse)
    ANomChamp.erase(0, 1);
  // The filter reads one byte at the field's offset: anything but a Boolean field would be read
  // as garbage.
  const TInfoChamp* LChamp = InfosChamps()->GetInfoChamp(ANomChamp);
  if (!LChamp || LChamp->Size() != 1 || !LChamp->GetTypeInfo() || LChamp->GetTypeInfo()->Nom != "Boolean")
    throw EExceptionErreurCreationIndex(XiIndex_RS_ChampFiltreInexistant_S, {ANomChamp});
  auto* LFiltre = Creer<TFiltreChampBool>(LChamp, LInverse ? m : modeNonIndexe, LInverse ? modeNonIndexe : m);
  // The delegate points into the filter object, which must therefore live as long as the delegate
  // is called.
  AProcMode = TProcModeIndex_(static_cast<const TFiltreChampBool*>(LFiltre), &TFiltreChampBool::Filtrer);
  AFiltre = LFiltre;
}

// ---- Construction ----

TIndexComparaison_::TIndexComparaison_(TCustomXi* AXi, TComparateurChamps* AComparateur, TProcModeIndex_ AProcMode, TObject* AObjetMode)
    : TIndexComparaison_(AXi, AComparateur,
                         TComparateurContenu_(static_cast<const TComparateurChamps*>(AComparateur), &TComparateurChamps::ComparerArticles),
                         AComparateur ? AComparateur->GetChamps() : std::vector<const TInfoChamp*>{}, AProcMode, AObjetMode)
{}

TIndexComparaison_::TIndexComparaison_(TCustomXi* AXi, TObject* AObjetPossede, TComparateurContenu_ AComparateur,
                                       std::vector<const TInfoChamp*> AChamps, TProcModeIndex_ AProcMode, TObject* AObjetMode)
    : TIndexXi(AXi, AObjetPossede, AComparateur),
      FObjetMode(AObjetMode != static_cast<TObject*>(this) ? AObjetMode : nullptr),
      FListe(32, &ComparerNumerosCb, this),
      FChamps(std::move(AChamps)),
      FProcMode(AProcMode),
      FEnAttente(32)
{
  // Settled before Initialiser, so that the first merge already skips the mode calls and the mode
  // comparison.
  if (FProcMode == TProcModeIndex_(&TAuxDeclIndex::DeclIndexUnique)) {
    FModeFixe = true;
    FModeConstant = modeUnique;
  } else if (FProcMode == TProcModeIndex_(&TAuxDeclIndex::DeclIndexNonUnique)) {
    FModeFixe = true;
    FModeConstant = modeNonUnique;
  }
  Initialiser();
  // Last: a failure above leaves the table without a hook that is not there.
  FXi->AjouterHook(this);
}

void TIndexComparaison_::Initialiser()
{
  // The existing articles are merged as one batch: one sort instead of one search each.
  TTableauCardinaux LNumeros = FXi->ListeNumeros();
  // No uniqueness test takes place here: existing articles go straight to the pending set,
  // whatever their mode, and the merge only sorts them.
  for (uint32_t n : LNumeros)
    FEnAttente.Add(n);
  IntegrerEnAttente();
}

// True only for the two constant modes. A Boolean filter gives false, even if every present
// article passes it.
bool TIndexComparaison_::EstToujoursIndexe() const { return FModeFixe; }

// ---- Order ----

int32_t TIndexComparaison_::ComparerNumerosCb(void* AContexte, uint32_t A, uint32_t B)
{
  return static_cast<const TIndexComparaison_*>(AContexte)->ComparerNumeros(A, B);
}

namespace
{
// Unique before non-unique.
int32_t ComparerModes(TypeModeIndexation A, TypeModeIndexation B)
{
  if (A == B)
    return 0;
  if (A == modeUnique)
    return -1;
  if (B == modeUnique)
    return 1;
  // Neither mode is unique here. The order of the enumeration serves only to keep the comparison
  // consistent.
  return A < B ? -1 : 1;
}
}  // namespace

int32_t TIndexComparaison_::ComparerNumeros(uint32_t A, uint32_t B) const
{
  // Gives 0 for a number against itself and for no other pair, which lets a search by comparison
  // land on one exact article.
  if (A == B)
    return 0;
  const void* LA = FXi->ContenuVivant(A);
  const void* LB = FXi->ContenuVivant(B);
  if (int32_t r = FComparateur(LA, LB, 0))
    return r;
  if (!FModeFixe)
    if (int32_t r = ComparerModes(FProcMode(LA), FProcMode(LB)))
      return r;
  // The number settles equal keys of the same mode: non-unique articles 5 and 9 with one key are
  // held as 5, then 9.
  return A < B ? -1 : 1;
}

LeafNodeRef TIndexComparaison_::ChercherInsertion(uint32_t ANumero, const void* AContenu, TypeModeIndexation AMode, bool& AConflit)
{
  AConflit = false;
  // The new content is passed in because the table does not hold it yet under this number; each
  // element met is judged against it by key, then mode, then number.
  return FListe.FindRef([&](uint32_t e) -> int32_t {
    const void* LContenu = FXi->ContenuVivant(e);
    if (int32_t r = FComparateur(LContenu, AContenu, 0))
      return r;
    TypeModeIndexation LMode = Mode(LContenu);
    // Uniques come first within a key, so the search cannot miss one. If the key is held by unique
    // 4 and non-unique 9, meeting 9 sends the search backwards, where it meets 4 and reports the
    // conflict. Returning 0 ends the search.
    if (LMode == modeUnique && AMode == modeUnique && e != ANumero) {
      AConflit = true;
      return 0;
    }
    if (int32_t r = ComparerModes(LMode, AMode))
      return r;
    // The article itself, still where its former content put it.
    if (e == ANumero)
      return 1;
    return e < ANumero ? -1 : 1;
  });
}

void TIndexComparaison_::VerifierSiDemande()
{
  // The check reads the whole set, so it runs only when the option asks for it.
  if (GOptionsLibrairies.xi.verifindexes)
    VerifierTri();
}

void TIndexComparaison_::IntegrerEnAttente()
{
  if (FEnAttente.Count() == 0)
    return;
  // Checked before and after the merge: a failure here means that the order was already broken,
  // one at the end that the merge broke it.
  VerifierSiDemande();
  // A single number needs no sort and goes in by an ordinary search.
  if (FEnAttente.Count() == 1) {
    uint32_t n = FEnAttente.FindNThElement(1);
    FEnAttente.Clear();
    if (FModeFixe || Mode(FXi->ContenuVivant(n)) != modeNonIndexe)
      FListe.Add(n);
  } else {
    TTableauCardinaux LEnAttente = FEnAttente.GetItems();
    std::vector<uint32_t> LNumeros;
    LNumeros.reserve(static_cast<size_t>(LEnAttente.Length()));
    for (uint32_t n : LEnAttente)
      if (FModeFixe || Mode(FXi->ContenuVivant(n)) != modeNonIndexe)
        LNumeros.push_back(n);
    TrierFusion(LNumeros, [this](uint32_t a, uint32_t b) { return ComparerNumeros(a, b); });
    // Emptied only after the sort, so that an exception raised by a comparison leaves the numbers
    // waiting.
    FEnAttente.Clear();
    // With an empty set, the sorted numbers are simply appended one after another, without any
    // search.
    bool LALaFin = FListe.Count() == 0;
    for (uint32_t n : LNumeros) {
      if (LALaFin) {
        FListe.InsertAtRef(FListe.FindLastRefForInsert(), n);
        continue;
      }
      LeafNodeRef LRef = FListe.FindRef([&](uint32_t e) { return ComparerNumeros(e, n); });
      // Sorted: once one goes after the last element, so do all that follow.
      if (LRef.IsMaxElem())
        LALaFin = true;
      FListe.InsertAtRef(LRef, n);
    }
  }
  VerifierSiDemande();
}

void TIndexComparaison_::InsererAuRang(int32_t ARang, bool AApresDernierInterne, uint32_t ANumero)
{
  FListe.InsertAtRef(FListe.FindNThRefForInsert(ARang, AApresDernierInterne), ANumero);
}

// ---- Hook protocol ----

bool TIndexComparaison_::PeutAjouter(uint32_t ANumero, const void* AContenu)
{
  // Kept for ApresAjout, which receives only the number.
  FModeCourant = Mode(AContenu);
  if (FModeCourant != modeUnique)
    return true;
  // Merged before the search, because a merge between the search and the insertion would make the
  // remembered position stale.
  IntegrerEnAttente();
  bool LConflit;
  LeafNodeRef LRef = ChercherInsertion(ANumero, AContenu, modeUnique, LConflit);
  if (LConflit)
    return false;
  // Spares ApresAjout a second search. The position holds only while the set's counter keeps the
  // value noted here.
  FRefAjout = LRef;
  FNumeroAjout = ANumero;
  FCompteurAjout = FListe.Compteur();
  return true;
}

void TIndexComparaison_::ApresAjout(uint32_t ANumero)
{
  switch (FModeCourant) {
    case modeUnique:
      // Any change of the set since PeutAjouter moves the counter; the number is then placed by a
      // fresh search.
      if (ANumero == FNumeroAjout && FListe.Compteur() == FCompteurAjout)
        FListe.InsertAtRef(FRefAjout, ANumero);
      else
        FListe.Add(ANumero);
      FNumeroAjout = 0;
      VerifierSiDemande();
      break;
    case modeNonUnique: FEnAttente.Add(ANumero); break;
    case modeNonIndexe: break;
  }
}

bool TIndexComparaison_::PeutModifier(uint32_t ANumero, const void* AContenuActuel, const void* ANouveauContenu)
{
  // Reset first, so that every early return leaves ApresModification with nothing to move, unless
  // a plan is set below.
  FPlanRetrait = prAucun;
  TypeModeIndexation LNouveau = Mode(ANouveauContenu);
  TypeModeIndexation LAncien = Mode(AContenuActuel);
  FModeCourant = LNouveau;
  // The place depends on key, mode and number only. When none of them changes, the article stays
  // where it is, in the ordered set or in the pending one.
  if (LNouveau == LAncien && (LNouveau == modeNonIndexe || FComparateur(AContenuActuel, ANouveauContenu, 0) == 0))
    return true;
  switch (LAncien) {
    case modeNonIndexe: FPlanRetrait = prNonIndexe; break;
    case modeUnique:
      FPlanRetrait = prDansListe;
      // Taken now, while the live content still has the old key: once the new content is written,
      // a search by comparison would look for the article in the wrong place.
      FAncienRang = FListe.FindNodeRef(ANumero).GetOrder(FListe.Count());
      break;
    case modeNonUnique:
      if (FEnAttente.Contains(ANumero))
        FPlanRetrait = prEnAttente;
      else {
        FPlanRetrait = prDansListe;
        FAncienRang = FListe.FindNodeRef(ANumero).GetOrder(FListe.Count());
      }
      break;
  }
  if (LNouveau != modeUnique)
    return true;
  bool LConflit;
  // The pending set can be left out of this search, since it receives no unique article after
  // construction and only uniques can conflict.
  LeafNodeRef LRef = ChercherInsertion(ANumero, ANouveauContenu, modeUnique, LConflit);
  if (LConflit) {
    FPlanRetrait = prAucun;
    return false;
  }
  // Kept as a rank rather than as a reference, because the old entry may be removed before the
  // insertion. The rank still counts that old entry.
  FNouveauRang = LRef.GetOrder(FListe.Count());
  FApresDernierInterne = LRef.AfterLastElemFromInnerNode();
  return true;
}

void TIndexComparaison_::ApresModification(uint32_t ANumero)
{
  TypePlanRetrait LPlan = FPlanRetrait;
  FPlanRetrait = prAucun;
  switch (LPlan) {
    case prAucun: break;
    case prEnAttente:
      // A pending number has no place yet; the next merge will sort it by its new content.
      if (FModeCourant == modeNonUnique)
        break;
      FEnAttente.Remove(ANumero);
      if (FModeCourant == modeUnique)
        InsererAuRang(FNouveauRang, FApresDernierInterne, ANumero);
      break;
    case prDansListe:
      if (FModeCourant == modeUnique) {
        int32_t LRang = FNouveauRang;
        // Removing the old entry shifts down the ranks after it. From old rank 2 to insertion rank
        // 6, the article goes in at 5; from 6 to 2, it goes in at 2.
        if (FAncienRang < LRang)
          --LRang;
        // Removed by rank, as the live content no longer matches this place.
        FListe.RemoveAtRef(FListe.FindNThElementNodeRef(FAncienRang));
        InsererAuRang(LRang, FApresDernierInterne, ANumero);
      } else {
        FListe.RemoveAtRef(FListe.FindNThElementNodeRef(FAncienRang));
        if (FModeCourant == modeNonUnique)
          FEnAttente.Add(ANumero);
      }
      break;
    case prNonIndexe:
      if (FModeCourant == modeUnique)
        InsererAuRang(FNouveauRang, FApresDernierInterne, ANumero);
      else if (FModeCourant == modeNonUnique)
        FEnAttente.Add(ANumero);
      break;
  }
  if (FModeCourant == modeUnique)
    VerifierSiDemande();
}

void TIndexComparaison_::AvantSuppression(std::span<const uint32_t> ANumeros, int32_t ADernier)
{
  for (int32_t i = 0; i <= ADernier; ++i) {
    uint32_t n = ANumeros[static_cast<size_t>(i)];
    // A number waits in the pending set or stands in the ordered one, not both. Removal from the
    // ordered set needs the content still readable, hence before the deletion.
    if (!FEnAttente.Remove(n))
      FListe.Remove(n);
  }
}

void TIndexComparaison_::AvantVidage()
{
  FListe.Clear();
  FEnAttente.Clear();
  FCacheNumero = 0;
}

THookXi* TIndexComparaison_::DebutTransaction()
{
  // Both sets open, cancel and validate together; a number moved from one to the other by a merge
  // would otherwise be lost or doubled on cancellation.
  FListe.InitTrans();
  FEnAttente.InitTrans();
  return nullptr;
}

void TIndexComparaison_::AnnulationTransaction(THookXi*)
{
  FEnAttente.Rollback();
  FListe.Rollback();
}

void TIndexComparaison_::ValidationTransaction(THookXi*)
{
  FListe.Commit();
  FEnAttente.Commit();
}

bool TIndexComparaison_::RendreAcceptable(void* AContenu)
{
  // Only the first text field of the key can be altered. An index without one gives up and the
  // refusal stands.
  const TInfoChamp* LTexte = nullptr;
  for (const TInfoChamp* LChamp : FChamps)
    if (LChamp && LChamp->TypeKind() == tkUString && LChamp->Size() == static_cast<int32_t>(sizeof(std::string))) {
      LTexte = LChamp;
      break;
    }
  if (!LTexte)
    return false;
  auto& LValeur = *static_cast<std::string*>(LTexte->Adresse(AContenu));
  for (int32_t i = 0; i < 5; ++i) {
    // Each attempt starts from the previous result, directly in AContenu, which keeps the last
    // value tried when all five fail. A match with a non-unique article also rejects an attempt.
    LValeur = AjouterSuffixeDuplication(LValeur);
    if (NumeroCorrespondant(AContenu, 0) == 0)
      return true;
  }
  return false;
}

// ---- Searches ----

bool TIndexComparaison_::ChercherPremier(const void* AContenuCle, int32_t ALevel, LeafNodeRef& ARef)
{
  IntegrerEnAttente();
  auto LComparer = [&](uint32_t e) { return FComparateur(FXi->ContenuVivant(e), AContenuCle, ALevel); };
  ARef = FListe.FindRef(LComparer);
  ARef.NextRealRef();
  // Steps over elements still below the key, so that a failed search leaves ARef on the first one
  // above it.
  while (ARef.IsValid() && LComparer(ARef.Value()) < 0)
    if (!ARef.Next())
      break;
  return ARef.IsValid() && LComparer(ARef.Value()) == 0;
}

int32_t TIndexComparaison_::NombreCorrespondants(const void* AContenuCle, int32_t ALevel, LeafNodeRef& ARef)
{
  if (!ChercherPremier(AContenuCle, ALevel, ARef))
    return 0;
  int32_t n = 0;
  LeafNodeRef LRef = ARef;
  // The first element is known to match, and equal keys are adjacent, so the walk stops at the
  // first difference. The cost grows with the number of matches.
  do {
    if (FComparateur(FXi->ContenuVivant(LRef.Value()), AContenuCle, ALevel) != 0)
      break;
    ++n;
  } while (LRef.Next());
  return n;
}

int32_t TIndexComparaison_::NombreCorrespondants(const void* AContenuCle, int32_t ALevel)
{
  LeafNodeRef LRef;
  return NombreCorrespondants(AContenuCle, ALevel, LRef);
}

TTableauCardinaux TIndexComparaison_::NumerosCorrespondants(const void* AContenuCle, int32_t ALevel)
{
  LeafNodeRef LRef;
  std::vector<uint32_t> LRes;
  if (ChercherPremier(AContenuCle, ALevel, LRef))
    do {
      uint32_t n = LRef.Value();
      if (FComparateur(FXi->ContenuVivant(n), AContenuCle, ALevel) != 0)
        break;
      LRes.push_back(n);
    } while (LRef.Next());
  return TTableauCardinaux(std::move(LRes));
}

uint32_t TIndexComparaison_::NumeroCorrespondant(const void* AContenuCle, int32_t ALevel)
{
  LeafNodeRef LRef;
  return ChercherPremier(AContenuCle, ALevel, LRef) ? LRef.Value() : 0;
}

TTableauCardinaux TIndexComparaison_::TrierNumeros(std::span<const uint32_t> ANumeros, int32_t ADernier, bool ASansDoublons)
{
  std::vector<uint32_t> LGardes;
  // ADernier is an inclusive position: 2 keeps three numbers, -1 none, and a value past the end is
  // cut to the size of the span.
  int32_t LNombre = std::min<int32_t>(ADernier + 1, static_cast<int32_t>(ANumeros.size()));
  for (int32_t i = 0; i < LNombre; ++i) {
    uint32_t n = ANumeros[static_cast<size_t>(i)];
    // Existence is tested first, because the mode and the sort both read the live content. Pending
    // articles are accepted too, as only contents are compared.
    if (FXi->ArticleExiste(n) && (FModeFixe || Mode(FXi->ContenuVivant(n)) != modeNonIndexe))
      LGardes.push_back(n);
  }
  return TrierNumerosGardes(
    std::move(LGardes), [this](uint32_t a, uint32_t b) { return ComparerNumeros(a, b); }, ASansDoublons);
}

void TIndexComparaison_::VerifierTri()
{
  TTableauCardinaux LNumeros = FListe.GetItems();
  // Neighbours are enough, since the order is transitive. Equal keys must show uniques first, a
  // single unique, and rising numbers among non-uniques.
  for (int32_t i = 0; i + 1 < LNumeros.Length(); ++i) {
    uint32_t a = LNumeros[i], b = LNumeros[i + 1];
    const void* LA = FXi->ContenuVivant(a);
    const void* LB = FXi->ContenuVivant(b);
    int32_t r = FComparateur(LA, LB, 0);
    if (r > 0)
      throw Exception(XiIndex_RS_ErreurTri.Texte());
    if (r < 0)
      continue;
    TypeModeIndexation ma = Mode(LA), mb = Mode(LB);
    if (ComparerModes(ma, mb) > 0)
      throw Exception(XiIndex_RS_ErreurTriMode.Texte());
    if (ma == mb && ma == modeUnique)
      throw Exception(XiIndex_RS_ErreurTriDoublon.Texte());
    if (ma == mb && ma == modeNonUnique && a >= b)
      throw Exception(XiIndex_RS_ErreurTriNumeros.Texte());
  }
}

// ---- Iteration and ranks ----

namespace
{
void NoterSuivant(TPositionIndexXi& APosition)
{
  LeafNodeRef LSuivant = APosition.Ref;
  // Noted in advance, so that Suivant can resume from the follower if the current article leaves
  // the index.
  APosition.NumeroSuivant = APosition.Numero && LSuivant.Next() ? LSuivant.Value() : 0;
}
}  // namespace

void TIndexComparaison_::Premier(TPositionIndexXi& APosition)
{
  IntegrerEnAttente();
  APosition = TPositionIndexXi{};
  // On an empty index the position stays at 1 with number 0, and Suivant then returns at once.
  APosition.Position = 1;
  if (FListe.Count() > 0) {
    APosition.Ref = FListe.FindNThElementNodeRef(1);
    APosition.Compteur = FListe.Compteur();
    APosition.Numero = APosition.Ref.Value();
    NoterSuivant(APosition);
  }
}

LeafNodeRef TIndexComparaison_::RefDeNumero(uint32_t ANumero) const
{
  // Tested before the search, which compares live contents. Pending numbers are not looked at, so
  // callers merge first.
  if (ANumero == 0 || !FXi->ArticleExiste(ANumero))
    return {};
  return FListe.FindNodeRef(ANumero);
}

void TIndexComparaison_::Suivant(TPositionIndexXi& APosition)
{
  // Must precede the counter test below, as the merge itself may change the set.
  IntegrerEnAttente();
  if (APosition.Numero == 0)
    return;
  if (APosition.Compteur != FListe.Compteur()) {
    // The set changed under the iteration: go on after the last number returned, found again
    // by its key; when it left the index, with the one that followed it then.
    APosition.Compteur = FListe.Compteur();
    LeafNodeRef LRef = RefDeNumero(APosition.Numero);
    if (LRef.found) {
      // If the article moved from rank 3 to rank 5, the walk goes on from 5 and next returns the
      // element at rank 6.
      APosition.Position = LRef.GetOrder(FListe.Count());
    } else {
      // The follower has not been returned yet, so it becomes the current element itself, without
      // a further step.
      LRef = RefDeNumero(APosition.NumeroSuivant);
      if (LRef.found) {
        APosition.Position = LRef.GetOrder(FListe.Count());
        APosition.Ref = LRef;
        APosition.Numero = LRef.Value();
        NoterSuivant(APosition);
        return;
      }
      // Both gone: the element now at the former place.
      APosition.Position -= 1;
      LRef = FListe.FindNThElementNodeRef(APosition.Position);
    }
    APosition.Ref = LRef;
  }
  ++APosition.Position;
  if (APosition.Position > FListe.Count() || APosition.Position < 1 || !APosition.Ref.Next()) {
    APosition.Numero = 0;
    return;
  }
  APosition.Numero = APosition.Ref.Value();
  NoterSuivant(APosition);
}

uint32_t TIndexComparaison_::NumeroAuRang(int32_t ARang)
{
  IntegrerEnAttente();
  // Ranks run from 1 to the count; anything else gives 0, which stands for no article.
  if (ARang <= 0 || ARang > FListe.Count())
    return 0;
  return FListe.FindNThElement(ARang);
}

int32_t TIndexComparaison_::RangDeNumero(uint32_t ANumero)
{
  IntegrerEnAttente();
  // Serves rows asked in index order: after number 7 at rank 41, asking for the number that
  // follows it takes one step and gives 42. A changed counter voids the cached reference and rank.
  if (FCacheNumero != 0 && FCacheCompteur == FListe.Compteur()) {
    if (ANumero == FCacheNumero)
      return FCacheRang;
    LeafNodeRef LSuivant = FCacheRef;
    if (LSuivant.Next() && LSuivant.Value() == ANumero) {
      FCacheRef = LSuivant;
      FCacheNumero = ANumero;
      return ++FCacheRang;
    }
  }
  if (ANumero != 0 && FXi->ArticleExiste(ANumero)) {
    LeafNodeRef LRef = FListe.FindNodeRef(ANumero);
    if (LRef.found) {
      FCacheRef = LRef;
      FCacheNumero = ANumero;
      FCacheCompteur = FListe.Compteur();
      FCacheRang = LRef.GetOrder(FListe.Count());
      return FCacheRang;
    }
  }
  // An article that is missing or left out of the index has rank 0, and the cache is dropped with
  // it.
  FCacheNumero = 0;
  return 0;
}

TTableauCardinaux TIndexComparaison_::ListeNumeros()
{
  IntegrerEnAttente();
  return FListe.GetItems();
}

int32_t TIndexComparaison_::Nombre()
{
  IntegrerEnAttente();
  return FListe.Count();
}

// ---- Search position of the iterator ----

bool TIterateurXi::InitRecherche(TIndexComparaison_* AIndex, const void* AContenuCle, int32_t ALevel)
{
  Index = AIndex;
  Xi = AIndex->Xi();
  Etat = eiNonDemarre;
  LeafNodeRef LRef;
  bool LTrouve = AIndex->ChercherPremier(AContenuCle, ALevel, LRef);
  Position = TPositionIndexXi{};
  // The position is filled even when no key is equal: it then stands on the first article above
  // the key. With nothing at or above the key, the number stays 0.
  if (LRef.IsValid()) {
    Position.Ref = LRef;
    Position.Numero = LRef.Value();
    Position.Position = LRef.GetOrder(AIndex->ListeTriee().Count());
    // Lets Suivant notice that the set changed after this search and find its place again.
    Position.Compteur = AIndex->ListeTriee().Compteur();
    NoterSuivant(Position);
  }
  return LTrouve;
}
