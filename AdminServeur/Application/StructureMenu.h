#pragma once
// Menus that several code paths fill (the Configuration menu, to which the console, the product
// level and other units add commands) are described as a tree of named sectors holding actions;
// the items are generated from it after every change, with separator lines between sectors.
// Generated items survive regenerations, so a menu can be rebuilt while it is shown.
//
//   TStructureMenu LStructure;
//   LStructure.AjouterSecteurs("Configuration", {"SecteurGeneral", "SecteurAide"});
//   LStructure.AjouterActionMenu("SecteurAide", LActionAPropos, aLaFin);
//   LStructure.MettreAJourMenu(LMenuConfiguration, "");   // the whole structure
//
// Names compare without regard to case. The structure hears of the freeing of the items it
// generated, so a menu freed or rebuilt elsewhere leaves no dangling item behind.

#include <map>
#include <string>
#include <vector>

#include "Plateforme/Vcl/ActnList.h"
#include "Plateforme/Vcl/Menus.h"

enum TypePositionDansSecteur : uint8_t {
  auDebut = 0,  // before the sector's existing elements
  aLaSuite = 1,  // after them, except those placed at the end
  aLaFin = 2,  // after all of them
};

// Bound to a menu item whose separator lines follow the visibility of its commands: at the idle
// update of actions, every sub-item's action is updated first, then the lines are re-thought.
class TAction_RethinkLines : public TAction
{
  VN_CLASSE(TAction_RethinkLines, TAction)
public:
  // Owned by the item and bound to it; takes the item's look so that binding changes nothing.
  explicit TAction_RethinkLines(TMenuItem* AItem);

private:
  void SurExecution(TObject* ASender);
  void SurMiseAJour(TObject* ASender);
  TMenuItem* FItem;  // weak: the owner
};

class TStructureMenu : public TComponent
{
  VN_CLASSE(TStructureMenu, TComponent)
public:
  struct TypeSecteur
  {
    std::string libelle;
    int pere = -1;
    bool separat = true;  // a separator line precedes the sector's items
  };
  struct TypeElement
  {
    std::string libelle;  // empty for an action element
    TMenuItem* item = nullptr;  // weak: owned by its menu, free-notified
    TBasicAction* action = nullptr;  // weak
    int secteur = -1;
    TypePositionDansSecteur position = aLaSuite;
  };

  explicit TStructureMenu(TComponent* AOwner = nullptr) : TComponent(AOwner) {}

  // Declares each name, in order, as a sub-sector of AConteneur (a new root sector when no
  // sector has that name).
  void AjouterSecteurs(const std::string& AConteneur, const std::vector<std::string>& ASecteurs);
  // The element's index, or -1 when no sector is named AConteneur.
  int AjouterActionMenu(const std::string& AConteneur, TBasicAction* AAction, TypePositionDansSecteur APosition);
  // Removes the elements of the sector and of the sectors below it, freeing their items; the
  // sectors stay declared.
  void ViderContenu(const std::string& AConteneur);
  void SetSeparateur(const std::string& ASecteur, bool AAvecSeparateur);
  // Generates the items of the sector and its sub-sectors under ATopMenu; an unknown or empty
  // name means the whole structure.
  void MettreAJourMenu(TMenuItem* ATopMenu, const std::string& ASecteur);

  // The sector of that name, -1 when none.
  int IndiceSecteur(const std::string& ALibelle) const;
  const std::vector<TypeSecteur>& Secteurs() const { return FSecteurs; }
  const std::vector<TypeElement>& Elements() const { return FElements; }
  // Sector and element indexes in menu order.
  const std::vector<int>& RangSecteurs() const { return FRangSects; }
  const std::vector<int>& RangElements() const { return FRangElems; }

  void BeforeDestruction() override;

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  struct TMoinsSansCasse
  {
    bool operator()(const std::string& A, const std::string& B) const;
  };
  // A is B, or an ancestor of B; -1 contains every sector.
  bool Contient(int A, int B) const;
  int RangSecteur(int ASecteur) const;
  int DeclarerSecteur(const std::string& ALibelle, int APere);
  void ViderSecteur(int ASecteur);
  void LibererItem(TypeElement& AElement);

  std::vector<TypeSecteur> FSecteurs;
  std::vector<TypeElement> FElements;
  std::map<std::string, int, TMoinsSansCasse> FLibelles;
  std::vector<int> FRangSects;
  std::vector<int> FRangElems;
};
