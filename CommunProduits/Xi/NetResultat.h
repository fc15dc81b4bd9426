#pragma once
// Refusals of article operations on a database table, reported as error results that the caller
// collects, sends in a remote answer or turns into an exception (CreerException). A refusal
// that names the index or hook that refused it counts as a cancellation.
//
//   IPtr<IErreur> R(Creer<TResultatBaseCreationImpossible>(LTable, LHookRefus->ToString()));
//   std::rethrow_exception(R->CreerException());   // EResultatAnnulation: the index refused

#include <string>

#include "CommunProduits/Serialisation/Erreur.h"

VN_RESOURCESTRING(NetResultat_RS_ArticleInexistant, "Article Inexistant");
VN_RESOURCESTRING(NetResultat_RS_CreationImpossible, "Cet article existe déjà");
VN_RESOURCESTRING(NetResultat_RS_ModificationImpossible, "Modification impossible");
VN_RESOURCESTRING(NetResultat_RS_SuppressionImpossible, "Suppression impossible");
VN_RESOURCESTRING(NetResultat_RS_TraitementSurArticleParDefaut, "Le traitement n'est pas autorisé sur un article par défaut");

class TNetXi;

// A caller recognises a missing-article result by asking for this.
struct IBaseArticleInexistant : IInterface
{
  VN_IID(IBaseArticleInexistant, "{9FB55C4A-5A37-429F-B84B-40BDEACD8CC8}");
};

class TResultatBase : public TErreur_
{
  VN_CLASSE(TResultatBase, TErreur_)
public:
  explicit TResultatBase(bool ALiberer = true) : TErreur_(ALiberer) {}
};

class TResultatBaseOperationTable : public TResultatBase
{
  VN_CLASSE(TResultatBaseOperationTable, TResultatBase)
public:
  explicit TResultatBaseOperationTable(bool ALiberer = true) : TResultatBase(ALiberer) {}
  explicit TResultatBaseOperationTable(TNetXi* ATable) : TResultatBase(true), Table(ATable) {}

  // Weak, and never sent: a result rebuilt from a message has no table.
  TNetXi* Table = nullptr;
};

class TResultatBaseArticleInexistant : public TResultatBaseOperationTable, public IBaseArticleInexistant
{
  VN_CLASSE(TResultatBaseArticleInexistant, TResultatBaseOperationTable, IBaseArticleInexistant)
public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  std::string GetMessage() override { return NetResultat_RS_ArticleInexistant; }
};

// The text of the index or hook that refused travels with the result.
class TResultatBaseInfosIndex : public TResultatBaseOperationTable
{
  VN_CLASSE(TResultatBaseInfosIndex, TResultatBaseOperationTable)
public:
  explicit TResultatBaseInfosIndex(bool ALiberer = true) : TResultatBaseOperationTable(ALiberer) {}
  TResultatBaseInfosIndex(TNetXi* ATable, std::string AInfosIndex) : TResultatBaseOperationTable(ATable), InfosIndex(std::move(AInfosIndex))
  {}

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  bool AvecInfosIndex() const { return !InfosIndex.empty(); }

  std::string InfosIndex;

protected:
  // The resource text; with the library option debug, the refusing index and the table after it.
  std::string MessageAvecInfosIndex(const TChaineRessource& ATexte);
};

class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex
{
  VN_CLASSE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)
public:
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  std::string GetMessage() override { return MessageAvecInfosIndex(NetResultat_RS_CreationImpossible); }
  bool EstAnnulation() override { return AvecInfosIndex(); }
};

class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex
{
  VN_CLASSE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)
public:
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  std::string GetMessage() override { return MessageAvecInfosIndex(NetResultat_RS_ModificationImpossible); }
  bool EstAnnulation() override { return AvecInfosIndex(); }
};

class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable
{
  VN_CLASSE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)
public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  std::string GetMessage() override { return NetResultat_RS_SuppressionImpossible; }
};

class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable
{
  VN_CLASSE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)
public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  std::string GetMessage() override { return NetResultat_RS_TraitementSurArticleParDefaut; }
};

// Start-up: the classes rebuilt by name.
void DeclarerResultatsNet();
