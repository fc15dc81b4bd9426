#pragma once
// Client/server tables: the articles may carry a server identifier (a 32-bit field, distinct
// from the local number) and their fields may reference articles of other client/server tables.
// Each reference is described once (TReferencement); the table holding the field owns it, the
// table it points at lists it among its incoming references. With them a table refuses to delete
// an article still referenced, and refuses modifications that break references or change the
// identifier.
//
//   using TXiElevesBase = TXi<TypeEleve, TXiClientServeur_>;   // Xi.h: the typed form
//   class TXiEleves : public TXiElevesBase { ... DefinirIdentifiant(LOffset, CreerIndex(false, {"Ident"}, ""));
//                                            AjouterReferencement(LRefClasse); DeclarerReferenceVers(LRefClasse, LClasses); };
//   LClasses->SupprimerAvecControle(LNumeros, -1 + n);  // EExceptionReferencementArticleSurSuppression
//   LEleves->ModifierArticle(n, &LNouveau);              // false when a reference or the identifier changes
//
// The table, its identifier field and index and its references are supplied by concrete tables.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/Generics.Liste.h"
#include "CommunProduits/Xi/XiIndex.h"
#include "CommunProduits/Xi/XiObj.h"

VN_RESOURCESTRING(XiCS_RS_SuppressionArticleReference, "Tentative de suppression d'un article référencé");

class TXiClientServeur_;
class TReferencement;
class TBaseXi;

// Identifiers above this one (the last 200000 values) are local: never sent to the server.
constexpr uint32_t cIdentLocalMin = 4294767295u;

// Flags of ModifierAvecControle.
constexpr uint32_t cModifReferencesVerifiees = 1;  // a changed reference passes when it is valid
constexpr uint32_t cModifIdentLibre = 2;  // the identifier may change

// Deletes in place of the table (a database table sends the deletion to its server).
struct IDelegationSuppressionXi : IInterface
{
  VN_IID(IDelegationSuppressionXi, "{6B0E4C52-8F3A-4D17-9C61-2E5A7B90D4F3}");
  [[nodiscard]] virtual bool SupprimerArticles(std::span<const uint32_t> ANumeros, int32_t ADernier) = 0;
};

struct IXiClientServeur : IInterface
{
  VN_IID(IXiClientServeur, "{C4D2A9E1-3B7F-4E08-A5C6-91F0D3B2E7A4}");
  virtual IPtr<IDelegationSuppressionXi> GetDelegationSuppression() = 0;
  virtual void SetDelegationSuppression(const IPtr<IDelegationSuppressionXi>& ADelegation) = 0;
};

class EOperationImpossibleCS : public Exception
{
  VN_CLASSE(EOperationImpossibleCS, Exception)
public:
  using Exception::Exception;
};

class EExceptionReferencementArticleSurSuppression : public EOperationImpossibleCS
{
  VN_CLASSE(EExceptionReferencementArticleSurSuppression, EOperationImpossibleCS)
public:
  // With the library option debug, the message lists the references that hold the article and
  // the numbers of the articles that reference it.
  EExceptionReferencementArticleSurSuppression(TXiClientServeur_* ATable, uint32_t ANumeroArticle,
                                               std::span<TReferencement* const> AReferencements);

  std::vector<TReferencement*> FReferencements;  // weak; only with debug
  TXiClientServeur_* FTable = nullptr;  // weak
  uint32_t FNumeroArticle = 0;
};

// One element of a chain of numbers a reference must not designate.
struct TExclusionReference
{
  uint32_t Numero;
  const TExclusionReference* Suivant;
};

// Gives the new value of a referencing field (field name, target table, current value as a
// number, by identifier, zero allowed, the reference).
using TConvertisseurReference = TDelegue<uint32_t(const std::string& AChamp, TXiClientServeur_* ACible, uint32_t AValeur, bool AParIdent,
                                                  bool ANullAutorise, TReferencement* AReference)>;

// The description of one referencing field: a 32-bit field of the owner's record.
class TReferencement : public TObject
{
  VN_CLASSE(TReferencement, TObject)
  friend class TXiClientServeur_;

public:
  TReferencement(TXiClientServeur_* AOwner, const TInfoChamp* AChamp) : FChamp(AChamp), FOwner(AOwner) {}

  [[nodiscard]] virtual bool Verifier(const void* AContenu, bool ASansExclusions) = 0;
  // The kind of the reference suits its field.
  virtual bool ControlerGenre(const void* AContenu) = 0;
  // The referenced table, or none.
  virtual TXiClientServeur_* TableCible(const void* AContenu) = 0;
  virtual uint32_t ValeurReference(const void* AContenu) = 0;
  virtual void Convertir(void* AContenu, TConvertisseurReference AConvertisseur) = 0;
  virtual bool MemeTable(const TXiClientServeur_* A, const TXiClientServeur_* B) = 0;
  // The deletion check must know which articles are deleted together.
  virtual bool AvecEnsembleSupprimes() = 0;
  virtual bool ReferenceInchangee(const void* ANouveauContenu, const void* AContenuActuel) = 0;
  virtual void Reinitialiser() = 0;
  // The numbers of the owner's articles whose field references ANumero of ATable; with ATous
  // false, one is enough.
  virtual void Referencants(TypeListe<uint32_t>& ANumeros, TXiClientServeur_* ATable, uint32_t ANumero, bool ATous) = 0;
  virtual std::string ToString() const { return ClassName(); }
  // ToString, then the numbers in brackets.
  std::string ToStringAvecNumeros(std::span<const uint32_t> ANumeros) const;

  const TInfoChamp* FChamp;
  TXiClientServeur_* FOwner;  // weak

private:
  // The tables that list this reference among their incoming ones (unlinked at destruction).
  std::vector<TXiClientServeur_*> FCibles;
};

class TImplReferencement : public TReferencement
{
  VN_CLASSE(TImplReferencement, TReferencement)
public:
  using TReferencement::TReferencement;

  [[nodiscard]] bool Verifier(const void* AContenu, bool ASansExclusions) override;
  uint32_t ValeurReference(const void* AContenu) override;
  void Convertir(void* AContenu, TConvertisseurReference AConvertisseur) override;
  bool MemeTable(const TXiClientServeur_* A, const TXiClientServeur_* B) override { return A == B; }
  // The numbers the field must not designate (first element, or none).
  virtual const TExclusionReference* Exclusions(const void* AContenu) = 0;
  virtual void DescriptionCible(std::string& ATexte) const = 0;
  std::string ToString() const override;

  uint32_t Valeur(const void* AContenu) const { return LireCardinalContenu(AContenu, FChamp->Offset()); }

  bool FErreurGenre = false;
  bool FNullAutorise = false;
  bool FParIdent = false;
  TIndexComparaison_* FIndexRecherche_ = nullptr;  // weak: an index of the owner
  int32_t FNbChamps = 0;
};

// What a rollback brings back to a client/server table, besides the table's own state.
class TInstantaneXiClientServeur : public TInstantaneXi
{
public:
  uint32_t IdentMax = 0;
};

class TXiClientServeur_ : public TCustomXi, public IXiClientServeur
{
  VN_CLASSE(TXiClientServeur_, TCustomXi, IXiClientServeur)
public:
  explicit TXiClientServeur_(const TClasseArticleXi* AClasseArticle) : TCustomXi(AClasseArticle) {}
  ~TXiClientServeur_() override;

  std::unique_ptr<TInstantaneXi> NouvelInstantane() const override { return std::make_unique<TInstantaneXiClientServeur>(); }
  void SauverEtat(TInstantaneXi& AInstantane) const override;
  void ReprendreEtat(const TInstantaneXi& AInstantane) override;
  [[nodiscard]] bool ModifierArticle(uint32_t ANumero, const void* ANouveauContenu) override
  {
    return ModifierAvecControle(ANumero, ANouveauContenu, 0);
  }
  bool ContenuValide(const void* AContenu, std::span<const TInfoChamp* const> AChamps, int32_t ADernier, int32_t AMaximum) override;
  // The table's position in its base.
  virtual void SetRangDansBase(int32_t) {}
  // Asks each own reference to reset itself.
  virtual void Reinitialiser();
  virtual void SetBase(TBaseXi* ABase) { FBaseXi = ABase; }
  virtual void SetDonneesPartagees(TObject* ADonnees) { FDonneesPartagees = ADonnees; }

  IPtr<IDelegationSuppressionXi> GetDelegationSuppression() override { return FDelegationSuppression; }
  void SetDelegationSuppression(const IPtr<IDelegationSuppressionXi>& ADelegation) override { FDelegationSuppression = ADelegation; }

  // Identifiers; all 0 without identifier index.
  uint32_t IdentDuContenu(const void* AContenu) const;
  void EcrireIdent(void* AContenu, uint32_t AIdent) const;
  uint32_t NumeroDIdent(uint32_t AIdent);
  uint32_t IdentDeNumero(uint32_t ANumero) const;
  // 0 for 0; EExceptionArticleInexistant when there is no such article.
  uint32_t NumeroDIdentOuErreur(uint32_t AIdent);
  uint32_t IdentDeNumeroOuErreur(uint32_t ANumero);
  TTableauCardinaux NumerosParIdent();
  static bool EstIdentLocal(uint32_t AIdent) { return AIdent > cIdentLocalMin; }
  uint32_t IdentMax() const { return FIdentMax; }
  void SetIdentMax(uint32_t AIdent) { FIdentMax = AIdent; }

  // Refuses (EExceptionReferencementArticleSurSuppression) before anything is deleted when an
  // article is still referenced; then deletes through the delegation when one is set.
  [[nodiscard]] bool SupprimerAvecControle(std::span<const uint32_t> ANumeros, int32_t ADernier);
  void VerifierSuppression(std::span<const uint32_t> ANumeros, int32_t ADernier);
  // False (DernierEtat -5, no refusing hook) when the checks refuse the change.
  [[nodiscard]] bool ModifierAvecControle(uint32_t ANumero, const void* ANouveauContenu, uint32_t AFlags);
  [[nodiscard]] bool VerifierModification(uint32_t ANumero, const void* ANouveauContenu, uint32_t AFlags);
  bool EstReference(TXiClientServeur_* ATable, uint32_t ANumero);
  int32_t NombreReferences(TXiClientServeur_* ATable, uint32_t ANumero);

  // Set-up by concrete tables.
  void DefinirIdentifiant(int32_t AOffsetIdent, TIndexComparaison_* AIndexIdent);
  // The table owns the reference from the call on.
  void AjouterReferencement(TReferencement* AReference);
  // ACible lists AReference among its incoming references.
  static void DeclarerReferenceVers(TReferencement* AReference, TXiClientServeur_* ACible);
  void SetZeroAutorise(bool AAutorise) { FZeroAutorise = AAutorise; }
  bool ZeroAutorise() const { return FZeroAutorise; }

  const std::vector<TReferencement*>& References() const { return FReferences; }
  const std::vector<TReferencement*>& ReferencesEntrantes() const { return FReferencesEntrantes; }
  TIndexComparaison_* IndexIdent() const { return FIndexIdent; }
  TBaseXi* BaseXi() const { return FBaseXi; }
  TObject* DonneesPartagees() const { return FDonneesPartagees; }

private:
  int32_t FOffsetIdent = 0;
  uint32_t FIdentMax = 0;
  TIndexComparaison_* FIndexIdent = nullptr;  // weak: a hook of the table
  TObject* FDonneesPartagees = nullptr;  // weak: the base's
  bool FZeroAutorise = false;
  std::vector<TReferencement*> FReferences;  // owned
  std::vector<TReferencement*> FReferencesEntrantes;  // weak
  TBaseXi* FBaseXi = nullptr;  // weak
  IPtr<IDelegationSuppressionXi> FDelegationSuppression;
};
