/*
 * Fills the menus that reopen recent databases and turns a clicked entry back into a path.
 * ActualiserMenus empties the menus still known, then RemplirMenu gives each one its database
 * entries, a separator and the setting entry. Each database entry carries its index in the list as
 * its tag, and GetBaseDuMenuReouvrir reads that index against the list as it stands at the click,
 * so a change of the list calls for a rebuild first. The count dialog only writes the new number
 * to the list; it does not rebuild the menus.
 */
#include "AdminServeur/Application/GestionMenuDernieresBasesOuvertes.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "CommunProduits/Affichage/Saisies/Champs/FicheNombreBases.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "Plateforme/Vcl/Forms.h"
#include "Plateforme/Vcl/Menus.h"

namespace
{
// The adapter keeps the counts for its server; the counted reference keeps it alive.
class TListeDernieresBasesOuvertesAS : public TListeDernieresBasesOuvertes
{
public:
  explicit TListeDernieresBasesOuvertesAS(TGestionASFichierBase* AGestion) : FGestion(AGestion), FReference(AGestion) {}
  int32_t GetNombreBasesVisibles() override { return FGestion->GetMaxBasesOuvertesVisibles(); }
  void SetNombreBasesVisibles(int32_t ANombre) override { FGestion->SetMaxBasesOuvertesVisibles(ANombre); }
  int32_t GetNombreMaxBasesMemorisees() override { return FGestion->GetMaxBasesOuvertesMemorisees(); }
  int32_t NombreBases() override { return FGestion->NombreDernieresBases(); }
  std::string CheminBase(int32_t AIndice) override { return FGestion->DerniereBase(AIndice); }

private:
  // Typed access to the object that FReference also holds; it stays valid for the adapter's whole
  // life because of that reference.
  TGestionASFichierBase* FGestion;
  IPtr<IGestionDernieresBasesOuvertes> FReference;
};

// ANombre is both the starting value and the result. It is written only after mrOk, so a cancelled
// dialog leaves the caller's number as it was.
bool SaisirNombreBases(int32_t& ANombre, int32_t AMaximum)
{
  TObjetPossede<TFicheNombreBases> LFiche(Creer<TFicheNombreBases>(Application->GetMainForm()));
  LFiche->SetNombreCourant(ANombre);
  LFiche->SetNombreMaximum(AMaximum);
  if (LFiche->ShowModal() != mrOk)
    return false;
  ANombre = LFiche->GetNombreCourant();
  return true;
}
}  // namespace

std::unique_ptr<TListeDernieresBasesOuvertes> CreerListeDernieresBasesOuvertes(TGestionASFichierBase* AGestion)
{
  if (AGestion == nullptr)
    return nullptr;
  return std::make_unique<TListeDernieresBasesOuvertesAS>(AGestion);
}

std::string DateCourteFichier(const std::string& AChemin)
{
  struct stat LInfos
  {};
  // A folder is refused like a missing file: the empty text is what makes RemplirMenu treat the
  // entry as absent.
  if (AChemin.empty() || ::stat(AChemin.c_str(), &LInfos) != 0 || S_ISDIR(LInfos.st_mode))
    return {};
  const time_t LInstant = LInfos.st_mtime;
  struct tm LLocal
  {};
  if (localtime_r(&LInstant, &LLocal) == nullptr)
    return {};
  TDateTime LDate = 0;
  // The C structure counts years from 1900 and months from 0: 5 March 2024 arrives as 124, 2, 5
  // and is encoded as 2024, 3, 5.
  if (!TryEncodeDate(LLocal.tm_year + 1900, LLocal.tm_mon + 1, LLocal.tm_mday, LDate))
    return {};
  // "ddddd" is the short date format of the locale settings.
  return FormatDateTime("ddddd", LDate);
}

TGestionMenuDernieresBasesOuvertes::TGestionMenuDernieresBasesOuvertes(std::unique_ptr<TListeDernieresBasesOuvertes> AListe,
                                                                       const std::vector<TMenuItem*>& AMenusReouvrir,
                                                                       const std::vector<TPopupMenu*>& AMenusContextuels, int32_t AOptions,
                                                                       TNotifyEvent AOnClickReouvrir)
    : TComponent(nullptr),
      FGestionDernieresBasesOuvertes(std::move(AListe)),
      FOptionsDernieresBasesOuvertes(AOptions),
      FOnClickReouvrir(AOnClickReouvrir),
      FDateFichier(&DateCourteFichier),
      FSaisieNombre(&SaisirNombreBases)
{
  // Null menus are dropped here, so the other loops can dereference the stored pointers without a
  // test.
  for (TMenuItem* LMenu : AMenusReouvrir)
    if (LMenu != nullptr) {
      FMenusReouvrir.push_back(LMenu);
      // Asks the menu to announce its destruction; Notification then removes the pointer before a
      // rebuild could use it.
      LMenu->FreeNotification(this);
    }
  for (TPopupMenu* LMenu : AMenusContextuels)
    if (LMenu != nullptr) {
      FMenusContextuels.push_back(LMenu);
      LMenu->FreeNotification(this);
    }
}

TGestionMenuDernieresBasesOuvertes::~TGestionMenuDernieresBasesOuvertes()
{
  // Menus that outlive this object must no longer notify it.
  for (TMenuItem* LMenu : FMenusReouvrir)
    LMenu->RemoveFreeNotification(this);
  for (TPopupMenu* LMenu : FMenusContextuels)
    LMenu->RemoveFreeNotification(this);
}

void TGestionMenuDernieresBasesOuvertes::Notification(TComponent* AComponent, TOperation AOperation)
{
  TComponent::Notification(AComponent, AOperation);
  if (AOperation != TOperation::opRemove)
    return;
  // The component is looked up by address in both lists; erasing one that is in neither changes
  // nothing.
  std::erase(FMenusReouvrir, AComponent);
  std::erase(FMenusContextuels, AComponent);
}

void TGestionMenuDernieresBasesOuvertes::ActualiserMenus()
{
  if (FBloquerActualisation)
    return;
  // The entries are forgotten before Clear destroys them, so that EstEntreeGeneree cannot match an
  // item of the previous rebuild.
  FEntrees.clear();
  for (TMenuItem* LMenu : FMenusReouvrir)
    LMenu->Clear();
  for (TPopupMenu* LMenu : FMenusContextuels)
    LMenu->Items()->Clear();
  for (TMenuItem* LMenu : FMenusReouvrir)
    RemplirMenu(LMenu);
  for (TPopupMenu* LMenu : FMenusContextuels)
    RemplirMenu(LMenu->Items());
}

void TGestionMenuDernieresBasesOuvertes::RemplirMenu(TMenuItem* AMenu)
{
  const bool LAfficherAbsentes = (FOptionsDernieresBasesOuvertes & ODBO_AfficherBasesAbsentes) != 0;
  bool LUnFichierExiste = false;
  // With 10 databases and 4 visible the loop makes 4 entries; with 3 databases and 4 visible it
  // makes 3. Without a list it makes none, and the menu still gets its setting entry.
  const int32_t LNombre = FGestionDernieresBasesOuvertes
    ? std::min(FGestionDernieresBasesOuvertes->NombreBases(), FGestionDernieresBasesOuvertes->GetNombreBasesVisibles())
    : 0;
  for (int32_t i = 0; i < LNombre; ++i) {
    const std::string LChemin = FGestionDernieresBasesOuvertes->CheminBase(i);
    const std::string LDate = FDateFichier ? FDateFichier(LChemin) : std::string();
    // The empty date doubles as the sign of a missing file; with no date function set, every entry
    // therefore counts as absent.
    const bool LExiste = !LDate.empty();
    LUnFichierExiste = LUnFichierExiste || LExiste;
    TMenuItem* LEntree = Creer<TMenuItem>(AMenu);
    LEntree->SetCaption(LExiste ? LDate + ": " + LChemin : LChemin);
    // An absent database is hidden, not skipped, and still uses up one of the LNombre places: 4
    // entries with one file gone show 3 unless the option bit is set.
    LEntree->SetVisible(LExiste || LAfficherAbsentes);
    LEntree->SetTag(i);
    LEntree->OnClick = FOnClickReouvrir;
    AMenu->Add(LEntree);
    FEntrees.push_back(LEntree);
  }
  TMenuItem* LSeparateur = Creer<TMenuItem>(AMenu);
  LSeparateur->SetCaption("-");
  LSeparateur->SetVisible(LUnFichierExiste);
  AMenu->Add(LSeparateur);
  TMenuItem* LParametrage = Creer<TMenuItem>(AMenu);
  LParametrage->SetCaption(MenuDernieresBasesOuvertes_RS_Parametrage.Texte() + "...");
  LParametrage->OnClick = TNotifyEvent(this, &TGestionMenuDernieresBasesOuvertes::ParametrageClick);
  AMenu->Add(LParametrage);
}

bool TGestionMenuDernieresBasesOuvertes::EstEntreeGeneree(const TObject* AMenu) const
{
  // Only addresses are compared and AMenu is never dereferenced, so any sender can be asked about.
  return AMenu != nullptr && std::find(FEntrees.begin(), FEntrees.end(), AMenu) != FEntrees.end();
}

std::string TGestionMenuDernieresBasesOuvertes::GetBaseDuMenuReouvrir(TObject* AMenu) const
{
  if (!EstEntreeGeneree(AMenu) || !FGestionDernieresBasesOuvertes)
    return {};
  // The downcast is valid because the pointer was just found among FEntrees, which holds nothing
  // but menu items.
  return FGestionDernieresBasesOuvertes->CheminBase(static_cast<int32_t>(static_cast<TMenuItem*>(AMenu)->GetTag()));
}

void TGestionMenuDernieresBasesOuvertes::ParametrageClick(TObject*) { ParametrerNombreBases(); }

void TGestionMenuDernieresBasesOuvertes::ParametrerNombreBases()
{
  if (!FGestionDernieresBasesOuvertes || !FSaisieNombre)
    return;
  int32_t LNombre = FGestionDernieresBasesOuvertes->GetNombreBasesVisibles();
  // The number of remembered databases is handed to the dialog as its maximum; on a refusal the
  // list is not touched.
  if (FSaisieNombre(LNombre, FGestionDernieresBasesOuvertes->GetNombreMaxBasesMemorisees()))
    FGestionDernieresBasesOuvertes->SetNombreBasesVisibles(LNombre);
}
