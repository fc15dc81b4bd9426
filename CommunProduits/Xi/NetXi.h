#pragma once
// The table stream of the product's database: one client/server Xi table written as an 8-byte
// header (highest identifier given out, entry count) and one entry per article, a 4-byte
// marker "ArTi" followed by the stored record, or "AnEc" alone for an article not written. The
// stream keeps identifiers, never numbers. The same object is the table's persistence: articles
// are created, modified and deleted through it, and refusals become database results.
//
//   class TNetEleves : public TNetXi { ... };   // serializer, the two conversions, the three Sur… hooks
//   TObjetPossede<TNetEleves> LNet(Creer<TNetEleves>(LBase, LBaseXi, LEleves, "Eleves", nullptr, ...));
//   LNet->Serialiser(LFormateur, FormatSerialisation<TFSTout>());   // errors of single articles
//   LNet->Deserialiser(LLecteur, FormatSerialisation<TFSTout>());   // are collected, then raised

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Xi/BaseXi.h"
#include "CommunProduits/Xi/NetDonnee.h"
#include "CommunProduits/Xi/NetResultat.h"
#include "CommunProduits/Xi/RapportVerification.h"

VN_RESOURCESTRING(NetXi_RS_ArticleInexistant_SS, "Article inexistant %s (%s)");
VN_RESOURCESTRING(NetXi_RS_ErreurNombreArticlesEcrits, "Erreur nombre articles écrits");
VN_RESOURCESTRING(NetXi_RS_ErreurEcritureDonnees_S, "Erreur écriture données de la table %s");
VN_RESOURCESTRING(NetXi_RS_DemandeEcritureArticleInexistant, "Demande écriture article inexistant");
VN_RESOURCESTRING(NetXi_RS_ArticleLocalPour, "Article local pour ");
VN_RESOURCESTRING(NetXi_RS_Exception, "Exception = ");
VN_RESOURCESTRING(NetXi_RS_LectureTableContenantArticles_S, "Lecture table contenant des articles %s");
VN_RESOURCESTRING(NetXi_RS_ErreurChargement_S, "LireDonnee %s : Erreur chargement");
VN_RESOURCESTRING(NetXi_RS_ArticleNonEcrit_S, "%s - Article non écrit");
VN_RESOURCESTRING(NetXi_RS_CanaryNonVerifie_S, "%s - Canary article non vérifié (décalage ?)");
VN_RESOURCESTRING(NetXi_RS_ErreurConvertion_S, "LireArticle %s : Erreur de convertion");
VN_RESOURCESTRING(NetXi_RS_IdentZero_S, "LireArticle %s : Ident = 0");
VN_RESOURCESTRING(NetXi_RS_ErreurCreation_SS, "LireArticle %s : Erreur de création - %s");
VN_RESOURCESTRING(NetXi_RS_ErreurConvertisseursPostTable_S, "Erreur convertisseurs PostTable %s");
VN_RESOURCESTRING(NetXi_RS_ExceptionActionPostLecture, "Exception TActionPostLectureArticle.DoExecuter");
VN_RESOURCESTRING(NetXi_RS_PasUneTable_S, "L'élément %s n'est pas une table de la base");

// Markers in front of each entry ("ArTi" and "AnEc" as little-endian bytes).
constexpr uint32_t cMarqueurArticleEcrit = 0x69547241;
constexpr uint32_t cMarqueurArticleNonEcrit = 0x63456E41;
// A table's errors beyond this many are dropped: a damaged stream must not fill the memory.
constexpr int32_t cMaxErreursArticlesTable = 1000;
// What the database object is told when an entry was not written.
constexpr int32_t cAnomalieArticleNonEcrit = 14;

class TNetXi;

struct IPersistanceXi : IInterface
{
  VN_IID(IPersistanceXi, "{138BD8AB-C48E-4CFB-A310-A11BED962A40}");
  // Each raises the exception of its refusal's result.
  virtual uint32_t CreerArticle(void* AContenu) = 0;
  virtual void ModifierArticle(uint32_t ANumero, void* AContenu) = 0;
  virtual void EffacerArticles(std::span<const uint32_t> ANumeros) = 0;
  virtual std::string GetNomTable() = 0;
};

// Told where each article lies in the stream.
struct IGestionDefinitionsBlocsNetXi : IInterface
{
  VN_IID(IGestionDefinitionsBlocsNetXi, "{25592FAF-0A41-4D42-B2B4-A5B2AB18A2E9}");
  virtual void SignalerArticleAbsent(int32_t AValeur) = 0;
  virtual void DefinirBloc(TNetXi* ATable, int64_t ADebut, int64_t AFin, uint32_t AIdent, int32_t ARang, uint32_t ANombre) = 0;
};

struct ITraceurArticleNonEcrit : IInterface
{
  VN_IID(ITraceurArticleNonEcrit, "{57353713-A0EE-43CC-AB5C-6BA7CD3A0E0D}");
  virtual void TracerArticleNonEcrit(TCustomXi* AXi, uint32_t ANumero) = 0;
};

// A conversion result that supports this drops the article without an error.
struct IArticleAIgnorer : IInterface
{
  VN_IID(IArticleAIgnorer, "{4400596D-8305-4A5E-9609-E67E28546F7B}");
};

// Told after every creation, modification and deletion accepted through the persistence.
struct INotificateurNetXi : IInterface
{
  VN_IID(INotificateurNetXi, "{69C2C2F2-C6D8-4DDD-990B-6B6F862EDEC4}");
  virtual void NotifierModification(TNetXi* ATable) = 0;
};

// Run on each article read; switched off by Init until the concrete action arms itself.
class TActionPostLectureArticle : public TObject
{
  VN_CLASSE(TActionPostLectureArticle, TObject)
public:
  explicit TActionPostLectureArticle(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
  virtual void Init() { FActif = false; }
  virtual void Executer(IPtr<IErreur>& AErreur, uint32_t ANumeroArticle) = 0;
  // An exception of Executer becomes the error.
  IPtr<IErreur> DoExecuter(uint32_t ANumeroArticle);

  bool FActif = false;
  TBaseXi* FBaseXi;  // weak
};

class TNetXi : public TCustomNetTable, public IPersistanceXi, public IDelegationSuppressionXi
{
  VN_CLASSE(TNetXi, TCustomNetTable, IPersistanceXi, IDelegationSuppressionXi)
public:
  TNetXi(TObject* AProprietaire, TBaseXi* ABaseXi, TXiClientServeur_* AXi, std::string ANomTable, IPtr<INotificateurNetXi> ANotificateur,
         std::vector<uint32_t> AVersion, int32_t ATailleEnregistrement, bool AOption, IPtr<IChiffreurBase> AChiffreur,
         bool APersistanceChiffree, TypeSensibiliteDonnees ASensibilite);
  ~TNetXi() override;
  void BeforeDestruction() override;

  // W1: the count (the partial set's size, else the table's), then the four steps.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DebuterEnvoiPartiel() override;
  void TerminerEnvoiPartiel() override;
  IPtr<IResultat> LireEntete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  IPtr<IResultat> LireDonnees(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  IPtr<IResultat> ApresLecture() override;
  IPtr<IResultat> EcrireEntete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  IPtr<IResultat> EcrireDonnees(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  std::string NomClasseDonnees() override { return FXi ? FXi->ClassName() : std::string(); }
  int32_t NombreArticlesTable() override { return TCustomXi::NombreArticles(FXi); }

  // Persistence.
  uint32_t CreerArticle(void* AContenu) override;
  void ModifierArticle(uint32_t ANumero, void* AContenu) override;
  // Nothing is deleted when the before-deletion hook raises; a refused deletion raises the
  // result TResultatBaseSuppressionImpossible builds.
  void EffacerArticles(std::span<const uint32_t> ANumeros) override;
  std::string GetNomTable() override { return Nom(); }
  // The Xi table deletes through the persistence: false when the deletion was refused.
  [[nodiscard]] bool SupprimerArticles(std::span<const uint32_t> ANumeros, int32_t ADernier) override;

  // Hooks of the concrete class around the persistence's operations.
  virtual void AvantCreationArticle(void* AContenu, uint32_t AIdent) {}
  virtual void ApresCreationArticle(uint32_t ANumero) {}
  virtual void AvantModificationArticle(uint32_t ANumero, void* AContenu) {}
  virtual void ApresModificationArticle(uint32_t ANumero) {}
  virtual void AvantSuppressionArticles(std::span<const uint32_t> ANumeros) {}
  virtual void ApresSuppressionArticles(std::span<const uint32_t> ANumeros) {}
  // The stored record of one entry, through the outer formatter or, enciphered, the private one.
  virtual void LireContenuArticle(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, TDescripteurClasseArticle* ADescripteur);
  virtual void EcrireContenuArticle(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, TDescripteurClasseArticle* ADescripteur);
  // The concrete class collects the partial-sending identifiers here.
  virtual void SurCreationArticle(uint32_t ANumero) = 0;
  virtual void SurModificationArticle(uint32_t ANumero) = 0;
  virtual void SurSuppressionArticles(std::span<const uint32_t> ANumeros) = 0;
  std::string MessageArticleInexistant() const;

  TXiClientServeur_* Xi() const { return FXi; }
  TBaseXi* BaseXi() const { return FBaseXi; }
  TypeEnsemble<uint32_t>& EnsembleEnvoiPartiel() { return FEnsembleEnvoiPartiel; }
  void SetGestionBlocs(const IPtr<IGestionDefinitionsBlocsNetXi>& AGestion) { FGestionBlocs = AGestion; }
  // The variable is the caller's and must outlive the table.
  void SetConvertisseursPostTable(const TDictionnaireConvertisseursPostTable* AConvertisseurs)
  {
    FConvertisseursPostTable = AConvertisseurs;
  }
  // The table owns the action.
  void AjouterActionPostLecture(TActionPostLectureArticle* AAction) { FActionsPostLecture.emplace_back(AAction); }
  uint32_t NombreArticles() const { return FNombreArticles; }
  int32_t ArticlesParBloc() const { return FArticlesParBloc; }
  bool Option() const { return FOption; }

protected:
  TypeEnsemble<uint32_t> FEnsembleEnvoiPartiel;

private:
  IPtr<IResultat> EcrireArticle(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, uint32_t ANumero, int32_t ARang);
  void EcrireMarqueurSeul(IFormatter* AFormateur);
  IPtr<IResultat> LireArticle(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, int32_t ASequence);
  bool AvecPersistanceXi() const;
  std::string TexteHook(const THookXi* AHook) const;
  IPtr<IResultat> Effacer(std::span<const uint32_t> ANumeros);

  IPtr<IGestionDefinitionsBlocsNetXi> FGestionBlocs;
  uint32_t FNombreArticles = 0;
  TXiClientServeur_* FXi;  // weak: the base's
  TBaseXi* FBaseXi;  // weak
  IPtr<INotificateurNetXi> FNotificateur;
  const TDictionnaireConvertisseursPostTable* FConvertisseursPostTable = nullptr;  // weak
  std::vector<TObjetPossede<TActionPostLectureArticle>> FActionsPostLecture;
  int32_t FArticlesParBloc;
  bool FOption;
};

// A list of article numbers of one table, sent by identifiers.
class TRapportVerificationListeNumeros : public TRapportVerification
{
  VN_CLASSE(TRapportVerificationListeNumeros, TRapportVerification)
public:
  explicit TRapportVerificationListeNumeros(bool ALiberer = true) : TRapportVerification(ALiberer) {}

  // The table's name, the count, then each number's identifier.
  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // The table is the object the reading context holds under the name read.
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  // Only the numbers of existing articles, ascending, once each.
  void Consolider() override;

  TNetXi* Table = nullptr;  // weak
  std::vector<uint32_t> Numeros;
};

void DeclarerClassesNetXi();
