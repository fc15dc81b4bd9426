#include "CommunProduits/Affichage/Fiches/ListeFenetres.h"

#include <algorithm>

#include "CommunProduits/Affichage/Fiches/FenetreMenuSurgissant.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"
#include "Plateforme/Fenetres/Fenetres.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
constexpr size_t LongueurMaxTexteFenetre = 254;
// The command identifiers that end a dialog, in the order they are tried.
constexpr WPARAM CommandesFermeture[] = {2, 3, 7, 8};

std::string Tronquer(std::string ATexte)
{
  if (ATexte.size() > LongueurMaxTexteFenetre)
    ATexte.resize(LongueurMaxTexteFenetre);
  return ATexte;
}

// Windows that other programs put into every process and that must not be closed.
bool ClasseIgnoree(const std::string& AClasse)
{
  return AClasse == "Internet Explorer_Hidden" || AClasse == "NviewButtonWnd" || AClasse == "UltraMonWndExtInproc" ||
    AClasse == "CaptionButton_Floating_Window" || AClasse.rfind("TeamViewer_", 0) == 0;
}

bool DejaListee(const std::vector<TypeInfosFenetre>& AListe, HWND AFenetre)
{
  return std::any_of(AListe.begin(), AListe.end(), [&](const TypeInfosFenetre& i) { return i.Handle == AFenetre; });
}

TCustomForm* FichePrincipale() { return Application ? Application->GetMainForm() : nullptr; }

HWND FenetreDe(TControl* AControle)
{
  if (auto* w = dynamic_cast<TWinControl*>(AControle); w && w->HandleAllocated())
    return w->Handle();
  return 0;
}
}  // namespace

std::vector<TypeInfosFenetre> ListerFenetres(TControl* AExclu)
{
  std::vector<TypeInfosFenetre> LListe;
  TCustomForm* LPrincipale = FichePrincipale();
  const HWND LFenetrePrincipale = LPrincipale && LPrincipale->HandleAllocated() ? LPrincipale->Handle() : 0;
  const HWND LFenetreExclue = FenetreDe(AExclu);
  const HWND LFenetreApplication = Application ? Application->Handle() : 0;
  if (Screen)
    for (int i = 0; i < Screen->FormCount(); ++i) {
      TCustomForm* f = Screen->Forms(i);
      if (f == AExclu || f->GetParent() || f == LPrincipale || !f->HandleAllocated())
        continue;
      if (!f->GetVisible() && !IsWindowVisible(f->Handle()))
        continue;
      LListe.push_back({f->Handle(), Tronquer(GetClassName(f->Handle())), Tronquer(f->GetCaption()), f});
    }
  auto LRetenue = [&](HWND h) {
    if (h == LFenetreExclue || h == LFenetrePrincipale || h == LFenetreApplication || !IsWindowVisible(h) || DejaListee(LListe, h))
      return false;
    return !ClasseIgnoree(GetClassName(h));
  };
  for (HWND h : EnumererFenetres(ThreadCourant()))
    if (LRetenue(h))
      LListe.push_back({h, Tronquer(GetClassName(h)), Tronquer(GetWindowText(h)), nullptr});
  // Windows of other threads that listed windows own, directly or through other owned windows.
  std::vector<HWND> LToutes = EnumererFenetres();
  for (bool LAjout = true; LAjout;) {
    LAjout = false;
    for (HWND h : LToutes)
      if (!DejaListee(LListe, h) && DejaListee(LListe, GetOwner(h)) && LRetenue(h)) {
        LListe.push_back({h, Tronquer(GetClassName(h)), Tronquer(GetWindowText(h)), nullptr});
        LAjout = true;
      }
  }
  return LListe;
}

void FermerFiche(TCustomForm* AFiche)
{
  if (!AFiche || AFiche == FichePrincipale())
    return;
  if (auto* LVn = dynamic_cast<IVnForm*>(AFiche))
    LVn->SetFermetureForcee(true);
  if (AFiche->HandleAllocated())
    SendMessage(AFiche->Handle(), WM_CANCELMODE, 0, 0);
  if (AFiche->EstModale()) {
    AFiche->SetModalResult(mrCancel);
    return;
  }
  if (AFiche->GetVisible())
    AFiche->Hide();
  else if (AFiche->HandleAllocated() && IsWindowVisible(AFiche->Handle()))
    // Shown behind the class library's back: hidden the same way.
    ShowWindow(AFiche->Handle(), SW_HIDE);
}

void FermerFenetre(HWND AFenetre, const std::string& ANomClasse)
{
  if (ANomClasse == NomClasseMenuSysteme || ANomClasse == NomClasseFenetreMenu) {
    PostMessage(AFenetre, WM_CLOSE, 0, 0);
    return;
  }
  // There are no dialogs of the system to end here: the cancelling commands first.
  for (WPARAM c : CommandesFermeture)
    PostMessage(AFenetre, WM_COMMAND, c, 0);
  PostMessage(AFenetre, WM_SYSCOMMAND, SC_CLOSE, 0);
  PostMessage(AFenetre, WM_CLOSE, 0, 0);
}

bool FermerToutesLesFenetres(TControl* AExclu)
{
  std::vector<TypeInfosFenetre> LListe = ListerFenetres(AExclu);
  if (TMenuSurgissantOuvert* LMenu = MenuSurgissantOuvert())
    LMenu->Fermer(nullptr);
  if (Application)
    Application->CancelHint();
  TCustomForm* LPrincipale = FichePrincipale();
  if (auto* LExclue = dynamic_cast<TCustomForm*>(AExclu); LExclue && LExclue != LPrincipale && LExclue->HandleAllocated())
    SendMessage(LExclue->Handle(), WM_CANCELMODE, 0, 0);
  if (LPrincipale && LPrincipale->HandleAllocated())
    SendMessage(LPrincipale->Handle(), WM_CANCELMODE, 0, 0);
  for (const TypeInfosFenetre& i : LListe) {
    if (i.CustomForm)
      FermerFiche(i.CustomForm);
    else if (IsWindow(i.Handle))
      FermerFenetre(i.Handle, i.NomClasse);
  }
  return !LListe.empty();
}

bool FermerFenetresEtSaisies(TControl* AExclu)
{
  const bool LFenetres = FermerToutesLesFenetres(AExclu);
  const bool LSaisie = TSingletonGestionSaisies::SortirSiEnSaisie(false);
  return LFenetres || LSaisie;
}

// ---- Disabling -----------------------------------------------------------------------------------

TDesactivateurFenetres::~TDesactivateurFenetres() { Reactiver(); }

void TDesactivateurFenetres::Desactiver()
{
  if (!Screen)
    return;
  TCustomForm* LActive = Screen->GetActiveForm();
  for (int i = 0; i < Screen->FormCount(); ++i) {
    TCustomForm* f = Screen->Forms(i);
    if (!f->GetVisible() || !f->HandleAllocated() || !IsWindowEnabled(f->Handle()))
      continue;
    if (auto* LRequete = dynamic_cast<IRequeteFenetreDesactivable*>(f); LRequete && LRequete->RestePermise())
      continue;
    if (f == LActive)
      FActive = static_cast<int>(FDesactivees.size());
    FDesactivees.push_back(f->Handle());
  }
  for (HWND h : FDesactivees)
    EnableWindow(h, false);
}

void TDesactivateurFenetres::Reactiver()
{
  for (auto i = FDesactivees.rbegin(); i != FDesactivees.rend(); ++i)
    if (IsWindow(*i))
      EnableWindow(*i, true);
  if (FActive >= 0 && IsWindow(FDesactivees[static_cast<size_t>(FActive)]))
    SetActiveWindow(FDesactivees[static_cast<size_t>(FActive)]);
  FDesactivees.clear();
  FActive = -1;
}

IPtr<IDesactivateurFenetres> CreerDesactivateurFenetres() { return IPtr<IDesactivateurFenetres>(Creer<TDesactivateurFenetres>()); }

// ---- Developer drawing ------------------------------------------------------------------------------

void DessinerDescriptionControle(TCanvas& ACanvas, TControl* AControle, int AOptions, TAlignment AAlignH, TVerticalAlignment AAlignV)
{
  if (!AControle)
    return;
  const TRect r = AControle->GetClientRect();
  ACanvas.Pen().SetStyle(psDot);
  ACanvas.Pen().SetColor(clGrayText);
  ACanvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
  ACanvas.Pen().SetStyle(psSolid);
  ACanvas.Brush().SetColor(clGrayText);
  ACanvas.Brush().SetStyle(bsBDiagonal);
  if (AOptions & ddcSansConteneurs)
    if (auto* w = dynamic_cast<TWinControl*>(AControle); w && w->ControlCount() > 0)
      return;
  std::string LTexte;
  if (AOptions & ddcNomClasse)
    LTexte = Format("%s: %s", {AControle->GetName(), AControle->ClassName()});
  if (AOptions & ddcPosition)
    LTexte += Format(", Left: %d, Top: %d, Width: %d, Height: %d",
                     {AControle->GetLeft(), AControle->GetTop(), AControle->GetWidth(), AControle->GetHeight()});
  if (LTexte.empty())
    return;
  TRect LZone = Rect(r.Left + 2, r.Top + 2, r.Right - 2, r.Bottom - 2);
  uint32_t LDrapeaux = DT_WORDBREAK | DT_NOPREFIX | (AAlignH == taRightJustify ? DT_RIGHT : AAlignH == taCenter ? DT_CENTER : DT_LEFT);
  if (AAlignV != taAlignTop) {
    TRect LMesure = LZone;
    ACanvas.DrawText(LTexte, LMesure, LDrapeaux | DT_CALCRECT);
    const int h = LMesure.Height();
    LZone.Top = AAlignV == taAlignBottom ? LZone.Bottom - h : LZone.Top + (LZone.Height() - h) / 2;
  }
  ACanvas.Brush().SetStyle(bsClear);
  ACanvas.DrawText(LTexte, LZone, LDrapeaux);
}
