#pragma once
// The recent-databases menus of a managed server: the "Rouvrir" items and the pop-up menus that
// list the databases the server opened last, each entry dated by its file, then a separator and
// the setting of how many entries are shown. The owner rebuilds the menus when the list changes.
//
//   TGestionMenuDernieresBasesOuvertes LMenus(CreerListeDernieresBasesOuvertes(LBase), {LItemRouvrir},
//                                             {PopupReouvrir}, 0, TNotifyEvent(this, &TBandeau::Reouvrir));
//   LMenus.ActualiserMenus();
//   ... in Reouvrir(ASender): LBase->OuvrirFichierBase(LMenus.GetBaseDuMenuReouvrir(ASender), false);
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Vcl/Classes.h"

class TGestionASFichierBase;
class TMenuItem;
class TPopupMenu;

VN_RESOURCESTRING(MenuDernieresBasesOuvertes_RS_Parametrage, "Paramétrage");

// Option bits of the menus.
inline constexpr int32_t ODBO_AfficherBasesAbsentes = 1;  // also list databases whose file is gone

// What the menus read and set of a list of recent databases.
class TListeDernieresBasesOuvertes
{
public:
  virtual ~TListeDernieresBasesOuvertes() = default;
  // How many entries the menus show; the setter hands the number to whoever keeps the list.
  virtual int32_t GetNombreBasesVisibles() = 0;
  virtual void SetNombreBasesVisibles(int32_t ANombre) = 0;
  // How many databases the keeper remembers at most.
  virtual int32_t GetNombreMaxBasesMemorisees() = 0;
  virtual int32_t NombreBases() = 0;
  // Empty out of range; 0 is the most recent.
  virtual std::string CheminBase(int32_t AIndice) = 0;
};

// The list of a managed server's database-file adapter (which keeps the counts for the server).
// The adapter stays alive as long as the list.
std::unique_ptr<TListeDernieresBasesOuvertes> CreerListeDernieresBasesOuvertes(TGestionASFichierBase* AGestion);

class TGestionMenuDernieresBasesOuvertes : public TComponent
{
  VN_CLASSE(TGestionMenuDernieresBasesOuvertes, TComponent)
public:
  // The menus stay their owners'; a menu freed before the manager is forgotten.
  TGestionMenuDernieresBasesOuvertes(std::unique_ptr<TListeDernieresBasesOuvertes> AListe, const std::vector<TMenuItem*>& AMenusReouvrir,
                                     const std::vector<TPopupMenu*>& AMenusContextuels, int32_t AOptions, TNotifyEvent AOnClickReouvrir);
  ~TGestionMenuDernieresBasesOuvertes() override;

  // Empties every menu and fills it again; nothing while blocked.
  void ActualiserMenus();
  // The path of the database of an entry the menus made (the sender of its click); empty for
  // anything else.
  std::string GetBaseDuMenuReouvrir(TObject* AMenu) const;
  void BloquerActualisation(bool ABloquer) { FBloquerActualisation = ABloquer; }
  bool GetActualisationBloquee() const { return FBloquerActualisation; }

  // The count dialog of the setting entry: on Valider the new number goes to the list.
  void ParametrerNombreBases();

  // The text of a file's last-modification date; empty when the file is missing. Tests put
  // their own dates in.
  using TDateFichier = std::function<std::string(const std::string& AChemin)>;
  void SetDateFichier(TDateFichier A) { FDateFichier = std::move(A); }
  // Runs the count dialog (the dialog's modal run by default); tests answer in its place.
  using TSaisieNombre = std::function<bool(int32_t& ANombre, int32_t AMaximum)>;
  void SetSaisieNombre(TSaisieNombre A) { FSaisieNombre = std::move(A); }

  TListeDernieresBasesOuvertes* GetListe() const { return FGestionDernieresBasesOuvertes.get(); }

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override;

private:
  void RemplirMenu(TMenuItem* AMenu);
  void ParametrageClick(TObject*);
  bool EstEntreeGeneree(const TObject* AMenu) const;

  std::unique_ptr<TListeDernieresBasesOuvertes> FGestionDernieresBasesOuvertes;
  std::vector<TMenuItem*> FMenusReouvrir;  // weak, free-notified
  std::vector<TPopupMenu*> FMenusContextuels;  // weak, free-notified
  int32_t FOptionsDernieresBasesOuvertes;
  TNotifyEvent FOnClickReouvrir;
  bool FBloquerActualisation = false;
  std::vector<TMenuItem*> FEntrees;  // weak: the database entries made by the last rebuild
  TDateFichier FDateFichier;
  TSaisieNombre FSaisieNombre;
};

// The last-modification date of a file in the platform's short date text; empty when missing.
std::string DateCourteFichier(const std::string& AChemin);
