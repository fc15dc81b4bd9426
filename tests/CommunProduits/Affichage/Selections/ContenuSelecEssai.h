#pragma once
// A small content for the selection list's checks, line actions and input: numbered lines whose
// check states, linked lines, compatibility, selectability and answers each case sets, and a
// host; every call the list makes to either is noted in order, so a case reads what happened.
//
//   ListeSelecContenuEssai: a list of two columns over FContenu, hosted by FConteneur, on a
//   headless form; Liste({cSelecAvecCheck}) makes it and loads the lines.

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/Selections/ContenuSelec.h"
#include "CommunProduits/Affichage/Selections/ListeSelec.h"
#include "tests/Commun/FicheEssai.h"

// The host: every notice of the list, in order.
class TConteneurSelecEssai : public IContainerListeSelec
{
public:
  HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
  int32_t _AddRef() override { return -1; }
  int32_t _Release() override { return -1; }
  void SurChangementSelection(IListeSelec*) override
  {
    ++ChangementsSelection;
    Journal.emplace_back("SurChangementSelection");
  }
  void SurValidation(IListeSelec*, TypeEtatValidation AEtat) override
  {
    Validations.push_back(AEtat);
    Journal.push_back("SurValidation " + std::to_string(static_cast<int>(AEtat)));
  }
  void SurModification(IListeSelec*, int32_t AGenre, int32_t ALigne) override
  {
    Modifications.emplace_back(AGenre, ALigne);
    Journal.push_back("SurModification " + std::to_string(AGenre) + " " + std::to_string(ALigne));
  }
  void SurEdition(IListeSelec*, bool AEnCours) override
  {
    Editions.push_back(AEnCours);
    Journal.push_back(std::string("SurEdition ") + (AEnCours ? "debut" : "fin"));
  }
  void Redimensionner(IListeSelec*, int32_t ALargeur, int32_t AHauteur) override { Tailles.emplace_back(ALargeur, AHauteur); }

  void Oublier()
  {
    ChangementsSelection = 0;
    Validations.clear();
    Modifications.clear();
    Editions.clear();
    Journal.clear();
  }

  int ChangementsSelection = 0;
  std::vector<TypeEtatValidation> Validations;
  std::vector<std::pair<int32_t, int32_t>> Modifications;  // kind, line
  std::vector<bool> Editions;
  std::vector<std::string> Journal;
  std::vector<std::pair<int32_t, int32_t>> Tailles;
};

// Lines "Ligne 0", "Ligne 1"... Unless a case sets them: every line has a check box, unchecked at
// first, selectable, editable, alone in its links and compatible with every other line; the
// validation is accepted and a reload gives back the sets it was given.
class TContenuSelecEssai : public TContenuSelec
{
  VN_CLASSE(TContenuSelecEssai, TContenuSelec)
public:
  TContenuSelecEssai() : TContenuSelec(false) {}

  bool Valider(TListeSelec*, const TypeLignesSelec& ACochees, const TypeLignesSelec& ADecochees) override
  {
    Journal.push_back("Valider " + Texte(ACochees) + " / " + Texte(ADecochees));
    if (EchecValidation)
      throw std::runtime_error("validation impossible");
    return ValidationAcceptee;
  }
  bool ChargerLignes(TListeSelec*, TypeLignesSelec& ACochees, TypeLignesSelec& ADecochees, int32_t& ANombre, bool AConserver) override
  {
    Journal.push_back(std::string("ChargerLignes ") + (AConserver ? "garder" : "vider"));
    if (ChargementRefuse)
      return true;
    ANombre = Nombre;
    if (!CocheesAuChargement.EstVide())
      ACochees = CocheesAuChargement;
    (void)ADecochees;
    return false;
  }
  std::string GetTexteCellule(TListeSelec*, int32_t AColonne, int32_t ALigne) override
  {
    if (ALigne >= 0 && static_cast<size_t>(ALigne) < Textes.size())
      return Textes[static_cast<size_t>(ALigne)];
    return "Ligne " + std::to_string(ALigne) + (AColonne > 0 ? "." + std::to_string(AColonne) : "");
  }
  std::string GetTitreColonne(TListeSelec*, int32_t AColonne, TypeLigneTitre) override { return "Colonne " + std::to_string(AColonne); }

  // ---- Checks
  bool AvecCoche(int32_t ALigne) override { return !SansCoche.contains(ALigne); }
  bool EstCocheVerrouillee(int32_t ALigne) override { return CochesVerrouillees.contains(ALigne); }
  TypeEtatCoche GetEtatCocheInitial(TListeSelec*, int32_t ALigne) override
  {
    const auto it = Initiaux.find(ALigne);
    return it == Initiaux.end() ? cEtatDecoche : it->second;
  }
  TypeLignesSelec GetLignesAssociees(int32_t ALigne) override
  {
    const auto it = Associees.find(ALigne);
    return it == Associees.end() ? TypeLignesSelec{ALigne} : it->second;
  }
  bool SontCompatibles(TListeSelec*, int32_t ALigneReference, int32_t ALigne) override
  {
    return !Incompatibles.contains({ALigneReference, ALigne}) && !Incompatibles.contains({ALigne, ALigneReference});
  }
  void SurDecocherLigne(TListeSelec*, int32_t ALigne) override { Journal.push_back("SurDecocherLigne " + std::to_string(ALigne)); }
  bool PropagerCoches(TListeSelec*, bool AOption1, bool AOption2, TypeLignesSelec& ACochees, TypeLignesSelec& ADecochees) override
  {
    Journal.push_back(std::string("PropagerCoches ") + (AOption1 ? "1" : "0") + (AOption2 ? "1" : "0"));
    (void)ADecochees;
    if (CocheesPropagees.EstVide())
      return false;
    ACochees = CocheesPropagees;
    return true;
  }
  bool CorrigerCoches(TListeSelec*, TypeLignesSelec& ACochees, TypeLignesSelec& ADecochees) override
  {
    (void)ACochees;
    (void)ADecochees;
    return CorrectionSignalee;
  }

  // ---- Selection and clicks
  bool EstSelectionnable(TListeSelec*, int32_t ALigne, int32_t) override { return !NonSelectionnables.contains(ALigne); }
  void SurRequeteSelection(TListeSelec*, int32_t ALigne, int32_t AColonne, bool& AAccepter) override
  {
    Journal.push_back("SurRequeteSelection " + std::to_string(ALigne) + " " + std::to_string(AColonne));
    if (RequetesRefusees.contains(ALigne))
      AAccepter = false;
  }
  void AvantTraitementSelection(TListeSelec*) override { Journal.emplace_back("AvantTraitementSelection"); }
  void SurClicTitre(TListeSelec*, TypeLigneTitre ALigneTitre, int32_t AColonne, TPoint) override
  {
    Journal.push_back("SurClicTitre " + std::to_string(ALigneTitre) + " " + std::to_string(AColonne));
  }
  void SurClicCellule(TListeSelec*, int32_t ALigne, int32_t AColonne, TPoint, TShiftState) override
  {
    Journal.push_back("SurClicCellule " + std::to_string(ALigne) + " " + std::to_string(AColonne));
  }
  bool EstLigneCumul(TListeSelec*, int32_t ALigne) override { return Cumuls.contains(ALigne); }

  // ---- Editing
  bool EstCelluleVerrouillee(TListeSelec*, int32_t AColonne, int32_t ALigne) override
  {
    return CellulesVerrouillees.contains({AColonne, ALigne});
  }
  bool EditerCellule(TListeSelec*, TypeModeEditionSelec AMode, int32_t AColonne, int32_t& ALigne) override
  {
    Journal.push_back("EditerCellule " + std::to_string(static_cast<int>(AMode)) + " " + std::to_string(AColonne) + " " +
                      std::to_string(ALigne));
    return EditionAcceptee;
  }

  // The lines joined by commas, as the journal shows them.
  static std::string Texte(const TypeLignesSelec& ALignes)
  {
    std::string LTexte;
    for (int32_t l : ALignes)
      LTexte += (LTexte.empty() ? "" : ",") + std::to_string(l);
    return LTexte;
  }
  // The journal's entries that start with APrefixe.
  std::vector<std::string> Entrees(const std::string& APrefixe) const
  {
    std::vector<std::string> L;
    for (const std::string& e : Journal)
      if (e.rfind(APrefixe, 0) == 0)
        L.push_back(e);
    return L;
  }

  int32_t Nombre = 6;
  bool ChargementRefuse = false;
  TypeLignesSelec CocheesAuChargement;
  std::vector<std::string> Textes;
  std::map<int32_t, TypeEtatCoche> Initiaux;
  std::map<int32_t, TypeLignesSelec> Associees;
  std::set<std::pair<int32_t, int32_t>> Incompatibles;  // either order
  std::set<int32_t> SansCoche;
  std::set<int32_t> CochesVerrouillees;
  std::set<int32_t> NonSelectionnables;
  std::set<int32_t> RequetesRefusees;
  std::set<int32_t> Cumuls;
  std::set<std::pair<int32_t, int32_t>> CellulesVerrouillees;  // column, line
  TypeLignesSelec CocheesPropagees;  // not empty: PropagerCoches gives these checked lines
  bool CorrectionSignalee = false;
  bool ValidationAcceptee = true;
  bool EchecValidation = false;
  bool EditionAcceptee = false;
  std::vector<std::string> Journal;
};

// A list of two columns over FContenu on a headless form, hosted by FConteneur.
class ListeSelecContenuEssai : public FicheEssai
{
protected:
  void SetUp() override
  {
    FicheEssai::SetUp();
    FFiche->SetBounds(100, 100, 600, 500);
  }
  // Made, its columns declared and its lines loaded; the host's notices so far forgotten.
  template <class L = TListeSelec>
  L* Liste(const TypeOptionsListeSelec& AOptions, bool AAvecConteneur = true)
  {
    auto* LListe = TListeSelec::CreateIntegree<L>(FFiche, AAvecConteneur ? &FConteneur : nullptr);
    LListe->SetParent(FFiche);
    LListe->SetAlign(alClient);
    LListe->DefinirColonnes({0, 1}, {1, 1});
    EXPECT_TRUE(LListe->SetContenu(&FContenu, AOptions));
    FConteneur.Oublier();
    FContenu.Journal.clear();
    return LListe;
  }

  TContenuSelecEssai FContenu;
  TConteneurSelecEssai FConteneur;
};
