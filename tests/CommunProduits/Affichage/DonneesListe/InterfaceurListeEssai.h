/*
 * Plays the table side of the link between a display table and its list. What the list sets is
 * kept in public fields that a test may read or fill beforehand, and questions about rows get the
 * answers of a table without rows. Setting the modification or destruction handler, the draw
 * manager or the selection manager also leaves a line in Journal, so a test can check the order in
 * which a list attaches and detaches. The setters for sorting, hierarchy and column changes store
 * their value without a line.
 */
#pragma once
// A display table as the list sees it: it keeps the handlers and managers the list gives it,
// notes every link call in order, and plays its own destruction by calling the list's handler.

#include <string>
#include <vector>

#include "CommunProduits/Affichage/DonneesListe/I_InterfaceurListe.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TInterfaceurListeEssai : public TObjetInterfacable, public IInterfaceurListe
{
  VN_CLASSE(TInterfaceurListeEssai, TObjetInterfacable, IInterfaceurListe)
public:
  TypeSensTri GetSensTri() override { return SensTri; }
  void SetSensTri(const TypeSensTri& ASens) override { SensTri = ASens; }
  TypeColonnesTri GetColonnesTri() override { return ColonnesTri; }
  void SetColonnesTri(const TypeColonnesTri& AColonnes) override { ColonnesTri = AColonnes; }
  // Returns false and leaves AInfo as it came, so a caller must not read it after this answer.
  bool GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo) override { return false; }
  // Nothing is ever expanded: the three expansion calls return false and touch neither the context
  // nor the list of numbers.
  bool DeployerLigne(uint32_t ANumero, bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros) override { return false; }
  bool DeployerLignes(const TTableauCardinaux& ANumeros, bool ADeploye, bool& AContexte, TTableauCardinaux& ANumerosResultat) override
  {
    return false;
  }
  bool DeployerTout(bool ADeploye, bool& AContexte, TTableauCardinaux& ANumeros) override { return false; }
  bool EstToutDeploye() override { return false; }
  TTableauCardinaux GetDescendants(uint32_t ANumero, bool AFilsDirectsSeulement, bool ATrier) override { return {}; }
  uint32_t GetNumeroPere(uint32_t ANumero) override { return 0; }
  bool AFils(uint32_t ANumero) override { return false; }
  bool ArticleExiste(uint32_t ANumero) override { return false; }
  TIndexComparaison_* GetClassementTri() override { return nullptr; }
  // The order given is ignored and not kept, so GetClassementTri goes on returning null.
  void SetClassementTri(TIndexComparaison_* AClassement) override {}
  bool GetAffichageHierarchique() override { return Hierarchique; }
  void SetAffichageHierarchique(bool AValeur) override { Hierarchique = AValeur; }
  TSurModificationListe GetSurModification() override { return SurModification; }
  void SetSurModification(const TSurModificationListe& AHandler) override
  {
    // The text depends on the handler received, not on the one held before: an empty handler is
    // noted with (nil), which tells a detachment from an attachment. The line is written before
    // the field changes.
    Noter(AHandler ? "SetSurModification" : "SetSurModification(nil)");
    SurModification = AHandler;
  }
  TSurDestructionListe GetSurDestruction() override { return SurDestruction; }
  void SetSurDestruction(const TSurDestructionListe& AHandler) override
  {
    Noter(AHandler ? "SetSurDestruction" : "SetSurDestruction(nil)");
    // This stored handler is the one that JouerDestruction calls; an empty one cuts the list off
    // from the news.
    SurDestruction = AHandler;
  }
  TSurChangementColonnes GetSurChangementColonnes() override { return SurChangementColonnes; }
  void SetSurChangementColonnes(const TSurChangementColonnes& AHandler) override { SurChangementColonnes = AHandler; }
  IPtr<IDrawControlManager> GetDrawControlManager() override { return DrawControlManager; }
  void SetDrawControlManager(const IPtr<IDrawControlManager>& AManager) override
  {
    Noter(AManager ? "SetDrawControlManager" : "SetDrawControlManager(nil)");
    // Holds a reference to the manager until another value, or nil, replaces it or the table
    // itself goes.
    DrawControlManager = AManager;
  }
  // Selection memory does nothing here: a test that needs rows restored cannot get them from this
  // table.
  void MemoriserSelection(const TTableauCardinaux& APositions) override {}
  void AjouterLigneMemorisee(uint32_t APosition) override {}
  void RetirerLigneMemorisee(uint32_t APosition) override {}
  void RestaurerSelection() override {}
  IPtr<ISelectionManagerListe> GetSelectionManager() override { return SelectionManager; }
  void SetSelectionManager(const IPtr<ISelectionManagerListe>& AManager) override
  {
    Noter(AManager ? "SetSelectionManager" : "SetSelectionManager(nil)");
    SelectionManager = AManager;
  }
  bool AvecReferencesLignes() override { return false; }
  // Answers with the name of this class, so settings looked up by table name would use the test
  // class.
  std::string GetNomClasseTable() override { return ClassName(); }

  // The table goes: the list hears of it before anything is freed.
  void JouerDestruction()
  {
    // Without a handler the call does nothing. Otherwise the handler gets this object while it is
    // still whole, so the list can call the setters to detach itself, and those calls show up in
    // Journal.
    if (SurDestruction)
      SurDestruction(this);
  }

  TypeSensTri SensTri{1, 1};
  TypeColonnesTri ColonnesTri{-1, -1};
  bool Hierarchique = false;
  TSurModificationListe SurModification;
  TSurDestructionListe SurDestruction;
  TSurChangementColonnes SurChangementColonnes;
  IPtr<IDrawControlManager> DrawControlManager;
  IPtr<ISelectionManagerListe> SelectionManager;
  // In call order and never cleared by the class; a test that wants just the later calls empties
  // it itself.
  std::vector<std::string> Journal;

private:
  void Noter(const std::string& AAppel) { Journal.push_back(AAppel); }
};
