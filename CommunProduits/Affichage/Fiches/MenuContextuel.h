#pragma once
// The context-menu model: a pop-up menu rebuilt at each pop-up from entries that point to
// existing menu items (templates whose caption, handler, visibility, state, shortcut and
// picture are copied) or group entries into a sub-menu; entries are ordered by group, rank and
// caption, with a separator between groups. The skinned list builds its context menu with it,
// and choice lists add their commands.
//
//   IPtr<TMenuContextuel> LModele(Creer<TMenuContextuel>(LMenu));   // takes over LMenu->OnPopup
//   LModele->Ajouter(ActionCopier, 1, 0);                             // rank 0: after the others
//   TMenuContextuelItem* LExport = LModele->Liste().AjouterSousMenu(2, 0, "Exporter");
//   LExport->SousMenus()->Ajouter(ItemCsv, 1, 0, "", -1, -1);
//
// Disabled entries may show another picture (FImageEna; -1: none).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/GardeComposants.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Vcl/Controls.h"
#include "Plateforme/Vcl/Menus.h"

class TListeMenuContextuelItem;

class TMenuContextuelItem
{
public:
  TMenuContextuelItem(TMenuItem* AMenuItem, uint32_t AGroupe, uint32_t ARang, int32_t AImageInd, int32_t AImageEna,
                      const std::string& ACaption);
  ~TMenuContextuelItem();
  TMenuContextuelItem(const TMenuContextuelItem&) = delete;
  TMenuContextuelItem& operator=(const TMenuContextuelItem&) = delete;

  // The template (nil for a sub-menu entry); not owned.
  TMenuItem* GetMenuItem() const { return FMenuItem; }
  uint32_t GetGroupe() const { return FGroupe; }
  uint32_t GetRang() const { return FRang; }
  int32_t GetImageInd() const { return FImageInd; }
  int32_t GetImageEna() const { return FImageEna; }
  // The entry's own caption, else the template's, else "".
  std::string Caption() const;
  bool EstSousMenu() const { return !FMenuItem && FListeSousMenusAssocies; }
  // The entries of the sub-menu (nil for a plain entry).
  TListeMenuContextuelItem* SousMenus() const { return FListeSousMenusAssocies.get(); }
  void CreerSousMenus();
  // A sub-menu entry is visible and enabled; a plain one is its template's.
  bool GetVisible() const;
  void SetVisible(bool A);
  bool GetEnabled() const;
  void SetEnabled(bool A);

private:
  friend class TListeMenuContextuelItem;
  TMenuItem* FMenuItem;  // weak: forgotten by the model when it goes
  uint32_t FGroupe;
  std::string FCaption;
  int32_t FImageInd;
  int32_t FImageEna;
  uint32_t FRang;
  std::unique_ptr<TListeMenuContextuelItem> FListeSousMenusAssocies;
};

class TListeMenuContextuelItem
{
public:
  TMenuContextuelItem* Ajouter(TMenuItem* AMenuItem, uint32_t AGroupe, uint32_t ARang, const std::string& ACaption, int32_t AImageInd,
                               int32_t AImageEna);
  // An entry grouping the entries of its own list into a sub-menu.
  TMenuContextuelItem* AjouterSousMenu(uint32_t AGroupe, uint32_t ARang, const std::string& ACaption, int32_t AImageInd = -1,
                                       int32_t AImageEna = -1);
  int Count() const { return static_cast<int>(FElements.size()); }
  TMenuContextuelItem* GetElements(int APosition) const { return FElements.at(static_cast<size_t>(APosition)).get(); }
  void Clear() { FElements.clear(); }
  // By group, then rank, then caption ignoring case; entries that compare equal keep their order.
  void Trier();
  // Entries whose template is AMenuItem, at any depth, lose it (it is being freed).
  void OublierMenuItem(const TComponent* AMenuItem);
  // Every template, at any depth.
  void Modeles(std::vector<TMenuItem*>& AModeles) const;

  // The pictures of the menu when the pop-up menu has none; not owned.
  TCustomImageList* GetImageList() const { return FImageList; }
  void SetImageList(TCustomImageList* A) { FImageList = A; }

private:
  std::vector<std::unique_ptr<TMenuContextuelItem>> FElements;
  TCustomImageList* FImageList = nullptr;  // weak: the model forgets it when it goes, from its next pop-up on
};

class TMenuContextuel : public TObjetInterfacable
{
  VN_CLASSE(TMenuContextuel, TObjetInterfacable)
public:
  // Takes over the menu's OnPopup (given back when the model goes).
  explicit TMenuContextuel(TPopupMenu* APopupMenu);
  ~TMenuContextuel() override;

  TPopupMenu* GetPopupMenu() const { return FGarde->Surveille(FPopupMenu) ? FPopupMenu : nullptr; }
  TListeMenuContextuelItem& Liste() { return *FListe; }
  // An entry for a template, without caption of its own, pictures -1; rank 0 places it after the
  // entries already there.
  TMenuContextuelItem* Ajouter(TMenuItem* AMenuItem, uint32_t AGroupe, uint32_t ARang);

  TNotifyEvent SurPreparation;  // sender: the model
  TNotifyEvent SurMenuConstruit;  // sender: the pop-up menu

  virtual void CopierMenuItem(TMenuItem* AModele, TMenuItem* ACible);
  // Visible, with every parent visible and enabled.
  virtual bool MenuItemVisible(const TMenuItem* AMenuItem);
  // A new item owned by AOwner, else by the pop-up menu.
  virtual TMenuItem* CreerMenuItem(TComponent* AOwner);

  // What the menu's OnPopup does: the menu rebuilt from the entries.
  void Construire();

private:
  void SurPopup(TObject* ASender);
  void ConstruireListe(TListeMenuContextuelItem& AListe, TMenuItem* AParent);
  void ConstruireEntree(const TMenuContextuelItem& AEntree, TMenuItem* AItem);
  TMenuItem* AjouterSeparateur(TMenuItem* AParent);

  TPopupMenu* FPopupMenu;  // weak, watched
  std::unique_ptr<TListeMenuContextuelItem> FListe;
  TGardeComposantsPossedee FGarde;
};
