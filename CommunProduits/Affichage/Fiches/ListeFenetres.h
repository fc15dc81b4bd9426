#pragma once
// The windows the application shows, and closing them all (forms, dialogs, open menus) but the
// main form and one given control, before the console locks, changes server or restores a
// database; the disabling of every form while a wait form runs; and the developer drawing of a
// control's outline and description.
//
//   if (FermerFenetresEtSaisies(nullptr)) ...          // something was open: it is closed now
//   IPtr<IDesactivateurFenetres> LDesactivateur = CreerDesactivateurFenetres();
//   LDesactivateur->Desactiver();                      // the wait form stays enabled
//   ...
//   LDesactivateur->Reactiver();                       // also when the object goes
//
// The windows are the window layer's: the process's own forms, owned windows and pop-ups.
// Main thread only.

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Vcl/Forms.h"

struct TypeInfosFenetre
{
  HWND Handle = 0;
  std::string NomClasse;  // at most 254 characters
  std::string Titre;  // at most 254 characters
  TCustomForm* CustomForm = nullptr;  // nil for a window that is not a form of the screen
};

// Every window the application shows but the main form, AExclu's window and the application's
// own: forms of the screen first, then the other windows of the main thread, then the windows
// that listed windows own.
std::vector<TypeInfosFenetre> ListerFenetres(TControl* AExclu);
// Closes the listed windows after ending an open menu; true when there was at least one.
bool FermerToutesLesFenetres(TControl* AExclu);
// The same, then the input in progress is left as validated; true when either happened.
bool FermerFenetresEtSaisies(TControl* AExclu);
// A toolkit form closes without asking (forced close); a modal one ends with mrCancel, another
// is hidden. Nothing for nil or the main form.
void FermerFiche(TCustomForm* AFiche);
// A window that is not a form: a menu gets WM_CLOSE, any other the cancelling commands
// (IDCANCEL, IDABORT, IDNO, IDCLOSE), the system close command and WM_CLOSE, posted.
void FermerFenetre(HWND AFenetre, const std::string& ANomClasse);

struct IDesactivateurFenetres : IInterface
{
  VN_IID(IDesactivateurFenetres, "{6B2F9D47-1A3C-4E85-B0D6-2C7E5A913F48}");
  // Disables every visible, enabled form but those that ask to stay enabled.
  virtual void Desactiver() = 0;
  // Enables them again, last first, and reactivates the form that was active.
  virtual void Reactiver() = 0;
};

// Offered by a form that must stay enabled while the others are disabled (the wait form).
struct IRequeteFenetreDesactivable : IInterface
{
  VN_IID(IRequeteFenetreDesactivable, "{D14E7B20-8F63-4A9C-95B1-7E0C3A6D2F85}");
  virtual bool RestePermise() = 0;
};

class TDesactivateurFenetres : public TObjetInterfacable, public IDesactivateurFenetres
{
  VN_CLASSE(TDesactivateurFenetres, TObjetInterfacable, IDesactivateurFenetres)
public:
  ~TDesactivateurFenetres() override;
  void Desactiver() override;
  void Reactiver() override;

private:
  std::vector<HWND> FDesactivees;
  int FActive = -1;
};

IPtr<IDesactivateurFenetres> CreerDesactivateurFenetres();

// Options of the description: 1 name and class, 2 position and size too, 4 nothing more for a
// windowed control that has children.
enum : int { ddcNomClasse = 1, ddcPosition = 2, ddcSansConteneurs = 4 };
void DessinerDescriptionControle(TCanvas& ACanvas, TControl* AControle, int AOptions, TAlignment AAlignH, TVerticalAlignment AAlignV);
