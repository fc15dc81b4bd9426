#pragma once
// A Xi base: the client/server tables of one database in memory. It owns them, finds them by
// class, hands them the shared data, loads their initial articles through per-class providers
// (noting which tables received some) and purges the articles nothing references.
//
//   class TBaseEcole : public TBaseXi {
//   protected:
//     void CreerTables() override { AjouterTable(Creer<TXiClasses>()); AjouterTable(Creer<TXiEleves>()); }
//     void CreerFournisseurs() override { AjouterFournisseur(&TXiClasses::ClasseStatique(), LFournisseur); }
//   };
//   auto* LBase = Creer<TBaseEcole>();             // the construction steps run, then the wiring
//   LBase->ChargerArticlesInitiaux(nullptr, false); // every table, in list order

#include <cstdint>
#include <memory>
#include <vector>

#include "CommunProduits/Fondation/DictionnaireExtensions.h"
#include "CommunProduits/Fondation/DictionnaireObjetParClasse.h"
#include "CommunProduits/Fondation/Generics.Ensemble.h"
#include "CommunProduits/Serialisation/I_Interlocuteur.h"
#include "CommunProduits/Fondation/Generics.HashMap.h"
#include "CommunProduits/Xi/XiCS.h"

class TBaseXi;

// Fills one table with its initial articles.
struct IFournisseurArticlesInitiaux : IInterface
{
  VN_IID(IFournisseurArticlesInitiaux, "{8E3F1A27-5C64-4B9D-A0E2-7D19C4B6F350}");
  virtual void PreparerArticlesInitiaux(bool APartiel) = 0;
  virtual void ChargerArticlesInitiaux(bool APartiel) = 0;
  // Only after a full load; ANombreAvant: the table's live count before the load.
  virtual void TerminerArticlesInitiaux(int32_t ANombreAvant) = 0;
};

// Notes which tables received initial articles.
class TGestionArticlesInitiauxEtCommandes : public TObject
{
  VN_CLASSE(TGestionArticlesInitiauxEtCommandes, TObject)
public:
  explicit TGestionArticlesInitiauxEtCommandes(TBaseXi* ABase) : FBase(ABase) {}

  void NoterTable(const TClasse* AClasse) { FClasses.Inclure(AClasse); }
  bool ATable(const TClasse* AClasse) const { return FClasses.Contient(AClasse); }
  const TypeEnsemble<const TClasse*>& Classes() const { return FClasses; }
  TBaseXi* Base() const { return FBase; }

private:
  TBaseXi* FBase;  // weak
  TypeEnsemble<const TClasse*> FClasses;
};

// An object that works on the base's data beside the tables.
class TCompagnonBaseXi : public TObject
{
  VN_CLASSE(TCompagnonBaseXi, TObject)
public:
  virtual void SetDonneesPartagees(TObject* ADonnees) { FDonneesPartagees = ADonnees; }
  TObject* DonneesPartagees() const { return FDonneesPartagees; }

protected:
  TObject* FDonneesPartagees = nullptr;  // weak: the base's
};

class TBaseXi : public TObject
{
  VN_CLASSE(TBaseXi, TObject)
public:
  // APermissif: asking for an object the per-class dictionary does not hold gives nil.
  explicit TBaseXi(bool APermissif = true);
  ~TBaseXi() override;
  // The construction steps, then the wiring of tables and companions to the shared data.
  void AfterConstruction() override;

  int32_t NombreTables() const { return static_cast<int32_t>(FTables.size()); }
  // ERangeError out of range.
  TXiClientServeur_* Table(int32_t APosition) const;
  TXiClientServeur_* TableDeClasse(const TClasse* AClasse) const;
  TGestionArticlesInitiauxEtCommandes* GestionArticlesInitiaux() const;
  // Without class: every table in list order. A provider's failure is swallowed, so that one
  // table does not stop the others.
  void ChargerArticlesInitiaux(const TClasse* AClasse, bool APartiel);
  // Deletes, in the tables that ClassesAPurger names, every article nothing references; a
  // refused deletion is skipped.
  virtual void SupprimerNonReferences(int32_t AContexte, bool AOption);

  TDictionnaireExtensions& Extensions() const { return *FExtensions; }
  TDictionnaireObjetParClasse& ObjetsParClasse() const { return *FObjetsParClasse; }
  TObject* DonneesPartagees() const { return FDonneesPartagees.get(); }
  // The base's peer; it stands for the communication layer's interlocutor, which concrete bases use.
  const IPtr<IInterlocuteur>& Interlocuteur() const { return FInterlocuteur; }
  void SetInterlocuteur(const IPtr<IInterlocuteur>& AInterlocuteur) { FInterlocuteur = AInterlocuteur; }

protected:
  // Construction steps, in order; concrete bases create their tables in the second.
  virtual void CreerDonneesPartagees() {}
  virtual void CreerTables() = 0;
  virtual void CreerCompagnons() {}
  virtual void CreerFournisseurs() {}
  virtual void TerminerConstruction() {}
  // The classes of the tables whose unreferenced articles go (none here).
  virtual std::vector<const TClasse*> ClassesAPurger(int32_t AContexte, bool AOption);

  // The base owns what it is given.
  void AjouterTable(TXiClientServeur_* ATable);
  void AjouterCompagnon(TCompagnonBaseXi* ACompagnon);
  void AjouterFournisseur(const TClasse* AClasseTable, const IPtr<IFournisseurArticlesInitiaux>& AFournisseur);
  void SetDonneesPartagees(TObject* ADonnees) { FDonneesPartagees.reset(ADonnees); }

private:
  IPtr<IInterlocuteur> FInterlocuteur;
  std::unique_ptr<TDictionnaireExtensions> FExtensions;
  std::unique_ptr<TDictionnaireObjetParClasse> FObjetsParClasse;
  THashMap<const TClasse*, IPtr<IFournisseurArticlesInitiaux>> FFournisseurs;
  THashMap<const TClasse*, TXiClientServeur_*> FTablesParClasse;
  std::vector<TXiClientServeur_*> FTables;
  std::vector<IPtr<IAvecConteneur>> FGardesTables;  // the tables are counted objects
  std::vector<TObjetPossede<TCompagnonBaseXi>> FCompagnons;
  TObjetPossede<TObject> FDonneesPartagees;
};
