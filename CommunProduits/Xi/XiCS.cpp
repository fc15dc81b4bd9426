/*
 * Guards deletions and modifications of linked tables with two lists kept by each table: its own
 * references, used to validate content, and the incoming ones, used to find who points at an
 * article. DeclarerReferenceVers records a link on both sides, so either table can be destroyed
 * first. Deletion first runs VerifierSuppression, which throws on refusal; modification first runs
 * VerifierModification, which answers false. References stored by identifier are turned into local
 * numbers by NumeroDIdent.
 */
#include "CommunProduits/Xi/XiCS.h"

#include <algorithm>

#include "CommunProduits/Fondation/Generics.HashSet.h"

namespace
{
template <class T>
void Retirer(std::vector<T>& AListe, T AValeur)
{
  AListe.erase(std::remove(AListe.begin(), AListe.end(), AValeur), AListe.end());
}
}  // namespace

// ---- Exception ----

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(TXiClientServeur_* ATable,
                                                                                           uint32_t ANumeroArticle,
                                                                                           std::span<TReferencement* const> AReferencements)
    : EOperationImpossibleCS(XiCS_RS_SuppressionArticleReference.Texte()), FTable(ATable), FNumeroArticle(ANumeroArticle)
{
  // Outside debug the message stays the plain resource text, FReferencements stays empty and no
  // search for referencing articles is made.
  if (!GOptionsLibrairies.debug)
    return;
  if (!AReferencements.empty())
    Message += " :";
  TypeListe<uint32_t> LNumeros;
  for (TReferencement* r : AReferencements) {
    LNumeros.Vider();
    r->Referencants(LNumeros, ATable, ANumeroArticle, true);
    if (LNumeros.Count() == 0)
      continue;
    Message += FReferencements.empty() ? " " : ", ";
    FReferencements.push_back(r);
    Message += r->ToStringAvecNumeros(std::span<const uint32_t>(LNumeros.begin(), LNumeros.end()));
  }
}

// ---- References ----

std::string TReferencement::ToStringAvecNumeros(std::span<const uint32_t> ANumeros) const
{
  std::string LTexte = ToString() + "[";
  for (size_t i = 0; i < ANumeros.size(); ++i) {
    if (i > 0)
      LTexte += ", ";
    LTexte += std::to_string(ANumeros[i]);
  }
  return LTexte + "]";
}

bool TImplReferencement::Verifier(const void* AContenu, bool ASansExclusions)
{
  // Set again on each call, because ContenuValide reads FErreurGenre right after a failed check to
  // tell a wrong kind from a bad value.
  FErreurGenre = !ControlerGenre(AContenu);
  if (FErreurGenre)
    return false;
  TXiClientServeur_* LCible = TableCible(AContenu);
  if (!LCible)
    return true;
  uint32_t v = Valeur(AContenu);
  // Zero means no reference: it is never looked up, and either the reference or its owner table
  // can allow it.
  if (v == 0)
    return FNullAutorise || (FOwner && FOwner->ZeroAutorise());
  uint32_t n;
  bool LValide;
  if (FParIdent) {
    n = LCible->NumeroDIdent(v);
    LValide = n != 0;
  } else {
    n = v;
    LValide = LCible->ArticleExiste(n);
  }
  // Exclusions hold article numbers, so they are compared with n, the resolved number, and not
  // with the identifier the field may contain.
  if (LValide && !ASansExclusions)
    for (const TExclusionReference* e = Exclusions(AContenu); e; e = e->Suivant)
      if (e->Numero == n)
        return false;
  return LValide;
}

uint32_t TImplReferencement::ValeurReference(const void* AContenu)
{
  uint32_t v = Valeur(AContenu);
  if (!FParIdent)
    return v;
  // The identifier names an article of the referenced table: only its index can tell which.
  TXiClientServeur_* LCible = TableCible(AContenu);
  return LCible ? LCible->NumeroDIdent(v) : 0;
}

void TImplReferencement::Convertir(void* AContenu, TConvertisseurReference AConvertisseur)
{
  TXiClientServeur_* LCible = TableCible(AContenu);
  if (!LCible)
    return;
  uint32_t v = Valeur(AContenu);
  if (FParIdent)
    v = LCible->NumeroDIdent(v);
  // The converter receives an article number even when the field holds an identifier. Its result
  // is written unchanged, so it must already be in the form the field stores.
  uint32_t LNouvelle = AConvertisseur(FChamp->NomChamp(), LCible, v, FParIdent, FNullAutorise, this);
  EcrireCardinalContenu(AContenu, FChamp->Offset(), LNouvelle);
}

std::string TImplReferencement::ToString() const
{
  std::string LTexte = FOwner ? FOwner->ClassName() : std::string("NIL");
  LTexte += " : ";
  if (FParIdent || FNullAutorise) {
    LTexte += "(";
    if (FParIdent)
      LTexte += "par_ident";
    if (FParIdent && FNullAutorise)
      LTexte += ", ";
    if (FNullAutorise)
      LTexte += "null_ok";
    LTexte += ") ";
  }
  LTexte += FChamp->NomChamp();
  LTexte += " -> ";
  std::string LCible;
  DescriptionCible(LCible);
  return LTexte + LCible;
}

// ---- Table ----

TXiClientServeur_::~TXiClientServeur_()
{
  // Tables of a base go in any order: none keeps a reference to one that is gone.
  for (TReferencement* r : FReferences)
    for (TXiClientServeur_* LCible : r->FCibles)
      if (LCible != this)
        Retirer(LCible->FReferencesEntrantes, r);
  // Tables that point here forget this one, so their own destructors will not touch its list once
  // it is gone.
  for (TReferencement* r : FReferencesEntrantes)
    if (r->FOwner != this)
      Retirer(r->FCibles, this);
  // Freed last, because both loops above still read the references, and one that targets its own
  // table is in both lists.
  for (TReferencement* r : FReferences)
    r->Free();
}

void TXiClientServeur_::SauverEtat(TInstantaneXi& AInstantane) const
{
  TCustomXi::SauverEtat(AInstantane);
  static_cast<TInstantaneXiClientServeur&>(AInstantane).IdentMax = FIdentMax;
}

void TXiClientServeur_::ReprendreEtat(const TInstantaneXi& AInstantane)
{
  TCustomXi::ReprendreEtat(AInstantane);
  FIdentMax = static_cast<const TInstantaneXiClientServeur&>(AInstantane).IdentMax;
}

// While AIndexIdent is null the table has no identifiers: lookups give 0 and EcrireIdent writes
// nothing.
void TXiClientServeur_::DefinirIdentifiant(int32_t AOffsetIdent, TIndexComparaison_* AIndexIdent)
{
  FOffsetIdent = AOffsetIdent;
  FIndexIdent = AIndexIdent;
}

void TXiClientServeur_::AjouterReferencement(TReferencement* AReference) { FReferences.push_back(AReference); }

// Ownership is not passed on here: the owner must also receive AReference through
// AjouterReferencement, since its destructor unlinks and frees only the references in that list.
void TXiClientServeur_::DeclarerReferenceVers(TReferencement* AReference, TXiClientServeur_* ACible)
{
  ACible->FReferencesEntrantes.push_back(AReference);
  AReference->FCibles.push_back(ACible);
}

void TXiClientServeur_::Reinitialiser()
{
  for (TReferencement* r : FReferences)
    r->Reinitialiser();
}

uint32_t TXiClientServeur_::IdentDuContenu(const void* AContenu) const
{
  return FIndexIdent ? LireCardinalContenu(AContenu, FOffsetIdent) : 0;
}

void TXiClientServeur_::EcrireIdent(void* AContenu, uint32_t AIdent) const
{
  if (FIndexIdent)
    EcrireCardinalContenu(AContenu, FOffsetIdent, AIdent);
}

uint32_t TXiClientServeur_::NumeroDIdent(uint32_t AIdent)
{
  if (!FIndexIdent)
    return 0;
  // The index searches by content, so a temporary record with the wanted identifier written in it
  // serves as the key. It is released on the normal path and on the exception path.
  void* LBuffer = AllouerBufferTmp(true);
  uint32_t n;
  try {
    EcrireCardinalContenu(LBuffer, FOffsetIdent, AIdent);
    n = FIndexIdent->NumeroCorrespondant(LBuffer, 1);
  } catch (...) {
    LibererBufferTmp(LBuffer);
    throw;
  }
  LibererBufferTmp(LBuffer);
  return n;
}

uint32_t TXiClientServeur_::IdentDeNumero(uint32_t ANumero) const
{
  if (!FIndexIdent || !ArticleExiste(ANumero))
    return 0;
  return LireCardinalContenu(ContenuVivant(ANumero), FOffsetIdent);
}

uint32_t TXiClientServeur_::NumeroDIdentOuErreur(uint32_t AIdent)
{
  if (AIdent == 0)
    return 0;
  uint32_t n = NumeroDIdent(AIdent);
  if (n == 0)
    throw EExceptionArticleInexistant(this, AIdent);
  return n;
}

uint32_t TXiClientServeur_::IdentDeNumeroOuErreur(uint32_t ANumero)
{
  if (ANumero == 0)
    return 0;
  uint32_t LIdent = IdentDeNumero(ANumero);
  if (LIdent == 0)
    throw EExceptionArticleInexistant(this, ANumero);
  return LIdent;
}

TTableauCardinaux TXiClientServeur_::NumerosParIdent() { return FIndexIdent ? FIndexIdent->ListeNumeros() : TTableauCardinaux(); }

bool TXiClientServeur_::ContenuValide(const void* AContenu, std::span<const TInfoChamp* const> AChamps, int32_t ADernier, int32_t AMaximum)
{
  if (!TCustomXi::ContenuValide(AContenu, AChamps, ADernier, AMaximum))
    return false;
  // ADernier is an inclusive index and a positive AMaximum caps the count: with 5 fields, ADernier
  // 3 and AMaximum 2, the first 2 are tested. A negative ADernier selects none.
  int32_t LNombre = std::min<int32_t>(ADernier + 1, static_cast<int32_t>(AChamps.size()));
  if (AMaximum > 0 && AMaximum < LNombre)
    LNombre = AMaximum;
  std::span<const TInfoChamp* const> LTestes = AChamps.first(static_cast<size_t>(std::max(LNombre, 0)));
  const TypeOptionsLibrairies_xi& LOptions = GOptionsLibrairies.xi;
  for (TReferencement* r : FReferences) {
    if (std::find(LTestes.begin(), LTestes.end(), r->FChamp) == LTestes.end())
      continue;
    if (r->Verifier(AContenu, true))
      continue;
    if (LOptions.autoriseZeroDansMasqueRecherche && r->ValeurReference(AContenu) == 0)
      continue;
    auto* LImpl = dynamic_cast<TImplReferencement*>(r);
    if (LOptions.autoriseErreurGenreDansMasqueRecherche && LImpl && LImpl->FErreurGenre)
      continue;
    return false;
  }
  return true;
}

bool TXiClientServeur_::EstReference(TXiClientServeur_* ATable, uint32_t ANumero)
{
  TypeListe<uint32_t> LNumeros;
  for (TReferencement* r : FReferencesEntrantes) {
    LNumeros.Vider();
    r->Referencants(LNumeros, ATable, ANumero, false);
    if (LNumeros.Count() > 0)
      return true;
  }
  return false;
}

int32_t TXiClientServeur_::NombreReferences(TXiClientServeur_* ATable, uint32_t ANumero)
{
  TypeListe<uint32_t> LNumeros;
  int32_t LTotal = 0;
  for (TReferencement* r : FReferencesEntrantes) {
    LNumeros.Vider();
    // Counts links, not distinct articles: an article that points at ANumero through two fields
    // adds 2.
    r->Referencants(LNumeros, ATable, ANumero, true);
    LTotal += LNumeros.Count();
  }
  return LTotal;
}

void TXiClientServeur_::VerifierSuppression(std::span<const uint32_t> ANumeros, int32_t ADernier)
{
  // ADernier is the inclusive last index: 3 numbers accept at most 2, and a negative value means
  // nothing to delete.
  if (ADernier >= static_cast<int32_t>(ANumeros.size()))
    LeverErreurEtendue();
  if (ADernier < 0)
    return;
  if (ADernier == 0) {
    uint32_t n = ANumeros[0];
    if (n != 0 && EstReference(this, n))
      throw EExceptionReferencementArticleSurSuppression(this, n, FReferencesEntrantes);
    return;
  }
  TypeHashSet<uint32_t> LSupprimes;
  // The set is filled only when an incoming reference asks for it; left empty, it lets every
  // referencing article block the deletion.
  if (std::any_of(FReferencesEntrantes.begin(), FReferencesEntrantes.end(), [](TReferencement* r) { return r->AvecEnsembleSupprimes(); }))
    for (int32_t i = 0; i <= ADernier; ++i)
      LSupprimes.Inclure(ANumeros[static_cast<size_t>(i)]);
  TypeListe<uint32_t> LReferencants;
  for (TReferencement* r : FReferencesEntrantes)
    for (int32_t i = 0; i <= ADernier; ++i) {
      uint32_t n = ANumeros[static_cast<size_t>(i)];
      LReferencants.Vider();
      r->Referencants(LReferencants, this, n, true);
      // With the set filled, deleting 4 and 7 together accepts a link from 7 to 4 in this table,
      // but a link from 9 refuses it. Numbers from another owner belong to another table, so they
      // are not looked up in the set.
      for (uint32_t a : LReferencants)
        if (r->FOwner != this || !LSupprimes.Contient(a))
          throw EExceptionReferencementArticleSurSuppression(this, n, FReferencesEntrantes);
    }
}

bool TXiClientServeur_::SupprimerAvecControle(std::span<const uint32_t> ANumeros, int32_t ADernier)
{
  // Throws on refusal, before the delegation or the table is asked to delete anything.
  VerifierSuppression(ANumeros, ADernier);
  if (FDelegationSuppression)
    return FDelegationSuppression->SupprimerArticles(ANumeros, ADernier);
  return SupprimerArticles(ANumeros, ADernier);
}

bool TXiClientServeur_::VerifierModification(uint32_t ANumero, const void* ANouveauContenu, uint32_t AFlags)
{
  // With no current content to compare, the checks pass and ModifierAvecControle leaves the
  // outcome to the base class.
  if (!ArticleExiste(ANumero))
    return true;
  const void* LActuel = ContenuVivant(ANumero);
  for (TReferencement* r : FReferences) {
    // An unchanged reference is not validated, so an article with an already broken link can still
    // have its other fields changed.
    if (r->ReferenceInchangee(ANouveauContenu, LActuel))
      continue;
    // A changed reference needs the flag and a full check, exclusions included; with flags 0, as
    // ModifierArticle passes, it is refused at once.
    if ((AFlags & cModifReferencesVerifiees) && r->Verifier(ANouveauContenu, false))
      continue;
    return false;
  }
  if (AFlags & cModifIdentLibre)
    return true;
  return IdentDuContenu(ANouveauContenu) == IdentDuContenu(LActuel);
}

bool TXiClientServeur_::ModifierAvecControle(uint32_t ANumero, const void* ANouveauContenu, uint32_t AFlags)
{
  if (!VerifierModification(ANumero, ANouveauContenu, AFlags)) {
    SetDernierEtat(cEtatXiModificationRefusee);
    return false;
  }
  // The qualified call is needed: this class's own ModifierArticle leads back here and would
  // recurse without end.
  return TCustomXi::ModifierArticle(ANumero, ANouveauContenu);
}
