/*
 * Supplies what the selection list cases share: a content whose answers are plain fields, a host
 * that records size requests, and a list that opens some of its protected state. A case sets the
 * fields first, then attaches the content to a list built by Integree or Popup; the list pulls
 * lines, texts and check states through the overrides, several of which also write to Journal in
 * call order. The host sits at the other end and hears the list only when its address is passed,
 * since both builders default to no host.
 */
#pragma once
// A selection list on a form of the headless back end, its host and a content of numbered lines
// whose answers each case sets; what the list tells them is noted.

#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/Liste/TypeInfoColonne.h"
#include "CommunProduits/Affichage/Selections/ContenuSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "tests/Commun/FicheEssai.h"

// The host: the sizes the list asks for.
class TConteneurListeSelecEssai : public IContainerListeSelec
{
public:
  HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
  // No count is kept, so releasing a reference never destroys the host; it lives as long as the
  // object that declares it.
  int32_t _AddRef() override { return -1; }
  int32_t _Release() override { return -1; }
  void SurChangementSelection(IListeSelec*) override { ++ChangementsSelection; }
  void SurValidation(IListeSelec*, TypeEtatValidation) override {}
  void SurModification(IListeSelec*, int32_t, int32_t) override {}
  void SurEdition(IListeSelec*, bool) override {}
  void Redimensionner(IListeSelec*, int32_t ALargeur, int32_t AHauteur) override { Tailles.emplace_back(ALargeur, AHauteur); }

  int ChangementsSelection = 0;
  std::vector<std::pair<int32_t, int32_t>> Tailles;
};

// Lines "Ligne 0", "Ligne 1"...; ChargerLignes gives Nombre lines and the checks set, or refuses.
class TContenuLignesEssai : public TContenuSelec
{
  VN_CLASSE(TContenuLignesEssai, TContenuSelec)
public:
  TContenuLignesEssai() : TContenuSelec(false) {}

  bool Valider(TListeSelec*, const TypeLignesSelec&, const TypeLignesSelec&) override { return true; }
  bool ChargerLignes(TListeSelec*, TypeLignesSelec& ACochees, TypeLignesSelec& ADecochees, int32_t& ANombre, bool AConserver) override
  {
    Journal.push_back(std::string("ChargerLignes ") + (AConserver ? "garder" : "vider"));
    // Returning true is the refusal. It comes after the journal entry, so a refused load is still
    // noted, and before the outputs, which keep the caller's values.
    if (Refuser)
      return true;
    ANombre = Nombre;
    // An empty Cochees leaves ACochees as the list passed it instead of clearing it.
    if (!Cochees.EstVide())
      ACochees = Cochees;
    return false;
  }
  std::string GetTexteCellule(TListeSelec*, int32_t AColonne, int32_t ALigne) override
  {
    return Textes.empty() ? "Ligne " + std::to_string(ALigne) : Textes.at(static_cast<size_t>(ALigne));
  }
  std::string GetTitreColonne(TListeSelec*, int32_t, TypeLigneTitre) override { return Titre; }
  IPtr<IInterfaceurListe> GetInterfaceurListe() override { return Interfaceur; }
  void SurAffectationListe(TListeSelec*) override { Journal.emplace_back("SurAffectationListe"); }
  void ApresInitialisation(TListeSelec*) override { Journal.emplace_back("ApresInitialisation"); }
  void AvantChangementRegroupement(TListeSelec*) override { Journal.emplace_back("AvantChangementRegroupement"); }
  void ApresChangementRegroupement(TListeSelec*) override { Journal.emplace_back("ApresChangementRegroupement"); }
  bool AvecCoche(int32_t ALigne) override { return ALigne != SansCoche; }
  TypeEtatCoche GetEtatCocheInitial(TListeSelec*, int32_t ALigne) override { return ALigne == CocheeAuDepart ? cEtatCoche : cEtatDecoche; }

  int32_t Nombre = 5;
  bool Refuser = false;
  TypeLignesSelec Cochees;
  // Data lines start at 0, so -1 here and in CocheeAuDepart matches none of them.
  int32_t SansCoche = -1;
  int32_t CocheeAuDepart = -1;
  std::vector<std::string> Textes;
  std::string Titre = "Élève";
  IPtr<IInterfaceurListe> Interfaceur;
  std::vector<std::string> Journal;
};

// The frame's protected state, and a plain column that shows the content's cells: the column
// descriptors of the list come with the column facet.
class TListeSelecEssai : public TListeSelec
{
  VN_CLASSE(TListeSelecEssai, TListeSelec)
public:
  using TListeSelec::TListeSelec;
  int32_t NombreLignesMaxEssai() const { return FNombreLignesMax; }
  const TypeEnsembleLignesSelec& Coches() const { return FCoches; }
  int Creations = 0;

protected:
  // The inherited creation is not called; only the number of requests is kept.
  void CreerColonnes() override { ++Creations; }
};

class ListeSelecEssai : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 600, 500);
  }
  TListeSelecEssai* Integree(IContainerListeSelec* AConteneur = nullptr)
  {
    auto* L = TListeSelec::CreateIntegree<TListeSelecEssai>(FFiche, AConteneur);
    L->SetParent(FFiche);
    return L;
  }
  TListeSelecEssai* Popup(IContainerListeSelec* AConteneur = nullptr)
  {
    auto* L = TListeSelec::CreatePopup<TListeSelecEssai>(FFiche, AConteneur);
    L->SetParent(FFiche);
    return L;
  }
  // Fixed rows are taken off: 6 rows with 1 fixed row are 5 data lines.
  static int32_t LignesDeDonnees(TListeSelec* L) { return L->ListeChoix()->RowCount() - L->ListeChoix()->FixedRows(); }

  TContenuLignesEssai Contenu;
  TConteneurListeSelecEssai Conteneur;
};
