// The HTML viewer's context menu: the copy for every user, and with the library option "debug"
// the developer's aids (node frames, ancestors, the layout debugger, the source, the saved
// file, a node's text, a relayout, the plain text), offered also as developer commands.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>

#include "CommunProduits/Affichage/Fiches/I_InstanciateursServicesComposants.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Vcl/Menus.h"

// Builds the viewer's popup menu once, filters its items each time it opens, and carries out their
// clicks. The same items are offered as developer commands, which find an item by its index and
// click it, so both routes share one handler. The debugger and the memo come from factories that
// may be absent, in which case their items do nothing. FDebugger being non-null is what "open"
// means: opening, closing by the menu and closing by the form all end in MettreAJourMenu, which
// copies that state to the items.
VN_RESOURCESTRING(VnHTMLViewer_RS_ContoursBlocs, "Afficher les contours des blocs");
VN_RESOURCESTRING(VnHTMLViewer_RS_ContoursInlines, "Afficher les contours des inlines");
VN_RESOURCESTRING(VnHTMLViewer_RS_Parents, "Afficher les parents");
VN_RESOURCESTRING(VnHTMLViewer_RS_VoirDebugger, "Voir debugger");
VN_RESOURCESTRING(VnHTMLViewer_RS_VoirSource, "Voir le source");
VN_RESOURCESTRING(VnHTMLViewer_RS_SaveToFile, "SaveToFile");
VN_RESOURCESTRING(VnHTMLViewer_RS_ExtraireTexte, "Extraire le texte");
VN_RESOURCESTRING(VnHTMLViewer_RS_Navigation, "Navigation automatique");
VN_RESOURCESTRING(VnHTMLViewer_RS_Recharger, "Recharger");
VN_RESOURCESTRING(VnHTMLViewer_RS_CopierSelection, "Copier la sélection");
VN_RESOURCESTRING(VnHTMLViewer_RS_TexteBrut, "Transformer en texte brut");

namespace
{
// The registered HTML debug tools; nil when the application registered none.
IPtr<IInstanciateurTVDebugger> FabriqueDebugger()
{
  IPtr<IInstanciateursServicesComposants> I = InstanciateursServicesComposants();
  return I ? I->InstanciateurTVDebugger() : nullptr;
}

IPtr<IInstanciateurMemoDebugger> FabriqueMemo()
{
  IPtr<IInstanciateursServicesComposants> I = InstanciateursServicesComposants();
  return I ? I->InstanciateurMemoDebugger() : nullptr;
}

bool OptionDebug()
{
  // Looked up again on every call, so a change of the option shows at the next opening of the
  // menu. With no registered reader the answer is false.
  IPtr<ILecteurOptionDebugHtml> L = TServiceInscrit<ILecteurOptionDebugHtml>::Courant();
  return L && L->Debug();
}

TDateTime MaintenantLocal()
{
  const std::time_t t = std::time(nullptr);
  std::tm h{};
  (void)localtime_r(&t, &h);
  TDateTime LJour = 0;
  // tm_year counts from 1900 and tm_mon from 0: 124 and 2 give March 2024. A date that cannot be
  // encoded yields 0.
  if (!TryEncodeDate(h.tm_year + 1900, h.tm_mon + 1, h.tm_mday, LJour))
    return 0;
  // tm_sec may be 60 on a leap second, so it is held at 59 to stay within a normal minute.
  return LJour + EncodeTime(h.tm_hour, h.tm_min, std::min(h.tm_sec, 59), 0);
}

constexpr TColor CouleurParents = clMaroon;
}  // namespace

TRect& TVnCustomHTMLViewer::RectangleFenetreDebug()
{
  // One rectangle for the whole process, shared by the viewers. It starts empty, is written by
  // DebuggerFerme, and is handed out by reference so that its users work on the same value.
  static TRect LRect{};
  return LRect;
}

// ---- The menu --------------------------------------------------------------------------------

TMenuItem* TVnCustomHTMLViewer::AjouterElement(const std::string& ACaption, bool ADebug, TNotifyEvent AClic)
{
  auto* I = Creer<TMenuItem>(FMenu);
  I->SetCaption(ACaption);
  // Tag 1 marks a debug item; PreparerMenu shows or hides items by this value alone.
  I->SetTag(ADebug ? 1 : 0);
  I->OnClick = AClic;
  FMenu->Items()->Add(I);
  return I;
}

void TVnCustomHTMLViewer::CreerMenu()
{
  // A second call changes nothing, and the form designer gets no menu. The other methods that use
  // FMenu must therefore allow for it being null.
  if (FMenu || GetComponentState().Contient(csDesigning))
    return;
  FMenu = Creer<TPopupMenu>(this);
  using E = TNotifyEvent;
  // Both outline items share one handler, which toggles whichever item sent the click.
  FMenuContoursBlocs = AjouterElement(VnHTMLViewer_RS_ContoursBlocs, true, E(this, &TVnCustomHTMLViewer::ClicContoursBlocs));
  FMenuContoursInlines = AjouterElement(VnHTMLViewer_RS_ContoursInlines, true, E(this, &TVnCustomHTMLViewer::ClicContoursBlocs));
  (void)AjouterElement(VnHTMLViewer_RS_Parents, true, E(this, &TVnCustomHTMLViewer::ClicParents));
  FMenuDebugger = AjouterElement(VnHTMLViewer_RS_VoirDebugger, true, E(this, &TVnCustomHTMLViewer::ClicDebugger));
  (void)AjouterElement(VnHTMLViewer_RS_VoirSource, true, E(this, &TVnCustomHTMLViewer::ClicSource));
  (void)AjouterElement(VnHTMLViewer_RS_SaveToFile, true, E(this, &TVnCustomHTMLViewer::ClicEnregistrer));
  (void)AjouterElement(VnHTMLViewer_RS_ExtraireTexte, true, E(this, &TVnCustomHTMLViewer::ClicExtraireTexte));
  // Has no handler, so GetCommandesDebug leaves it out. Its check is set by MettreAJourMenu and
  // read by SurvolDocument to decide whether the debugger follows the mouse.
  FMenuNavigation = AjouterElement(VnHTMLViewer_RS_Navigation, true, nullptr);
  FMenuNavigation->SetEnabled(false);
  (void)AjouterElement(VnHTMLViewer_RS_Recharger, true, E(this, &TVnCustomHTMLViewer::ClicRecharger));
  (void)AjouterElement("-", false, nullptr);
  FMenuCopier = AjouterElement(VnHTMLViewer_RS_CopierSelection, false, E(this, &TVnCustomHTMLViewer::ClicCopier));
  (void)AjouterElement(VnHTMLViewer_RS_TexteBrut, true, E(this, &TVnCustomHTMLViewer::ClicTexteBrut));
  FMenu->OnPopup = TNotifyEvent(this, &TVnCustomHTMLViewer::MenuSurPopup);
  SetPopupMenu(FMenu);
}

void TVnCustomHTMLViewer::PreparerMenu()
{
  if (!FMenu)
    return;
  const bool LDebug = OptionDebug();
  for (int i = 0; i < FMenu->Items()->Count(); ++i)
    if (TMenuItem* I = FMenu->Items()->Items(i); I->GetTag() == 1)
      I->SetVisible(LDebug);
  // The copy item depends on the selection and on FSelectText, not on the debug option, so it is
  // handled outside the loop.
  FMenuCopier->SetEnabled(!FSelection.empty());
  FMenuCopier->SetVisible(FSelectText);
  // Called last, so that what a handler changes in the items is not overwritten by the settings
  // above.
  if (OnBeforePopup)
    OnBeforePopup(this);
}

void TVnCustomHTMLViewer::MenuSurPopup(TObject*) { PreparerMenu(); }

void TVnCustomHTMLViewer::MettreAJourMenu()
{
  if (!FMenu)
    return;
  const bool LOuvert = FDebugger != nullptr;
  FMenuNavigation->SetEnabled(LOuvert);
  FMenuNavigation->SetChecked(LOuvert);
  FMenuDebugger->SetChecked(LOuvert);
}

// The point where the menu was opened, in the document.
TPoint TVnCustomHTMLViewer::PointMenu() const { return FZone->ScreenToClient(FMenu->GetPopupPoint()); }

std::unique_ptr<TDbgCommandList> TVnCustomHTMLViewer::GetCommandesDebug()
{
  auto L = std::make_unique<TDbgCommandList>();
  if (!FMenu)
    return L;
  // The command's tag is the item's index in the menu. With the menu as built, indexes 0 to 6, 8,
  // 10 and 11 become commands; 7 has no handler and 9 is the separator. Commands must be fetched
  // again if items are inserted or moved, since an old index would then click another item.
  for (int i = 0; i < FMenu->Items()->Count(); ++i)
    if (TMenuItem* I = FMenu->Items()->Items(i); !I->IsLine() && I->OnClick)
      L->AjouterCommande(I->GetCaption(), TDbgCommand::TCmdProc(this, &TVnCustomHTMLViewer::CommandeDebug), i, nullptr);
  return L;
}

void TVnCustomHTMLViewer::CommandeDebug(TDbgCommand& ACommande)
{
  if (FMenu && ACommande.Tag >= 0 && ACommande.Tag < FMenu->Items()->Count())
    FMenu->Items()->Items(ACommande.Tag)->Click();
}

// ---- The items -------------------------------------------------------------------------------

void TVnCustomHTMLViewer::ClicContoursBlocs(TObject* ASender)
{
  if (auto* I = dynamic_cast<TMenuItem*>(ASender))
    I->SetChecked(!I->GetChecked());
  Rafraichir();
}

void TVnCustomHTMLViewer::ClicParents(TObject*) { (void)AfficherParents(PointMenu()); }

// The check mirrors FDebugger, so passing its opposite opens a closed debugger and closes an open
// one.
void TVnCustomHTMLViewer::ClicDebugger(TObject*) { AfficherDebugger(!FMenuDebugger->GetChecked()); }

void TVnCustomHTMLViewer::ClicSource(TObject*) { ShowSource(); }

void TVnCustomHTMLViewer::ClicEnregistrer(TObject*) { (void)EnregistrerEtOuvrirSource(); }

void TVnCustomHTMLViewer::ClicExtraireTexte(TObject*)
{
  const TPoint P = PointMenu();
  THtmlContent* N = nullptr;
  if (!FDocument->HitTest(P.X, P.Y, N) || !N)
    return;
  // Either the factory or the memo may be missing, and then nothing is shown. The null last
  // argument means there is no write-back, unlike ShowSource, which reloads the document from the
  // text it gets back.
  if (IPtr<IInstanciateurMemoDebugger> F = FabriqueMemo())
    if (IPtr<IHTMLMemoDebug> M = F->CreerMemoDebug(this))
      (void)M->AfficherSource(FDocument->GetNodeText(N), RectangleFenetreDebug(), nullptr);
}

// Nothing is read again from a source: this is the same call TerminerEdition makes when an edited
// field changes size.
void TVnCustomHTMLViewer::ClicRecharger(TObject*) { AppliquerPoliceEtCouleurs(); }

void TVnCustomHTMLViewer::ClicCopier(TObject*) { (void)EcrireTextePressePapiers(TexteSelection()); }

void TVnCustomHTMLViewer::ClicTexteBrut(TObject*) { (void)EcrireTextePressePapiers(TexteBrut()); }

// ---- Developer aids --------------------------------------------------------------------------

std::vector<TEtiquetteParent> TVnCustomHTMLViewer::AfficherParents(TPoint APoint)
{
  std::vector<TEtiquetteParent> LEtiquettes;
  THtmlContent* N = nullptr;
  if (!FDocument->HitTest(APoint.X, APoint.Y, N) || !N)
    return LEtiquettes;
  // Drawn on the zone's drawing canvas, not on the screen; MontrerTampon at the end makes it
  // visible.
  TCanvas& C = FZone->CanvasDessin();
  C.Font().Assign(GetFont());
  int d = 1;
  // Climbs from the node hit, numbered 1, to the last ancestor below the document, which is itself
  // left out.
  for (THtmlContent* P = N; P && P != FDocument.get(); P = P->Parent(), ++d) {
    const TRect R = P->ZoneRect();
    C.Brush().SetStyle(bsSolid);
    C.Brush().SetColor(CouleurParents);
    C.FrameRect(R);
    const std::string T = P->Id().empty() ? Format("%d", {d}) : Format("%d [%s]", {d, P->Id()});
    const TSize S = C.TextExtent(T);
    const int XCentre = R.Left + (R.Width() - S.cx) / 2, YCentre = R.Top + (R.Height() - S.cy) / 2;
    TPoint LPos;
    // The label's place turns with the depth, so nested nodes with equal rectangles get different
    // places for four levels. For a rectangle from (100,40) to (200,60) and a label of 20 by 10,
    // depths 1 to 4 give (100,45), (140,40), (180,45) and (140,30); depth 5 starts again at the
    // left.
    switch ((d - 1) % 4) {
      case 0: LPos = {R.Left, YCentre}; break;
      case 1: LPos = {XCentre, R.Top}; break;
      case 2: LPos = {R.Right - S.cx, YCentre}; break;
      default: LPos = {XCentre, R.Top - S.cy}; break;
    }
    C.Font().SetColor(clWhite);
    C.TextOut(LPos.X, LPos.Y, T);
    LEtiquettes.push_back({T, Bounds(LPos.X, LPos.Y, S.cx, S.cy)});
  }
  MontrerTampon();
  return LEtiquettes;
}

void TVnCustomHTMLViewer::DessinerCadreNoeud(THtmlContent* ANoeud)
{
  if (!ANoeud)
    return;
  // Stored before the phase test, so the node is remembered even when this call draws nothing and
  // merely asks for a repaint.
  FNoeudEncadre = ANoeud;
  if (FZone->Phase() != 2) {
    FZone->Reafficher();
    return;
  }
  TCanvas& C = CanvasAffichage();
  C.Pen().SetWidth(2);
  C.Pen().SetStyle(psSolid);
  C.Pen().SetColor(dynamic_cast<THtmlBlock*>(ANoeud) ? clRed : clLime);
  // A clear brush makes Rectangle draw the outline alone and leaves the node's content visible.
  C.Brush().SetStyle(bsClear);
  std::vector<TRect> LRects = ANoeud->Rects();
  // A node without pieces of its own is framed by its overall zone.
  if (LRects.empty())
    LRects.push_back(ANoeud->ZoneRect());
  for (const TRect& R : LRects)
    C.Rectangle(R);
}

void TVnCustomHTMLViewer::ShowSource()
{
  IPtr<IInstanciateurMemoDebugger> F = FabriqueMemo();
  if (!F)
    return;
  // The callback captures the viewer, so it must not be called once the viewer is destroyed.
  if (IPtr<IHTMLMemoDebug> M = F->CreerMemoDebug(this))
    (void)M->AfficherSource(FDocument->HTMLString(), RectangleFenetreDebug(),
                            [this](const std::string& ASource) { (void)ChargerHTML(ASource); });
}

std::string TVnCustomHTMLViewer::EnregistrerEtOuvrirSource()
{
  namespace fs = std::filesystem;
  std::error_code e;
  const fs::path LDossier = fs::temp_directory_path(e);
  if (e)
    return "";
  // The time goes down to the second, so two saves within one second ask for the same name; the
  // loop below then adds a number.
  const std::string LNom = Format(
    "Html %s - %s", {Application ? Application->GetName() : std::string(), FormatDateTime("ddd dd mmm hh\"h\"nn ss", MaintenantLocal())});
  // The name is taken exclusively: a file already there (another viewer's, or planted) is
  // never written over nor followed.
  std::string LChemin;
  // The first try has no suffix, the second ends in " (2)", and so on up to " (999)".
  for (int i = 1; i < 1000 && LChemin.empty(); ++i) {
    const std::string LEssai = (LDossier / (LNom + (i == 1 ? std::string() : Format(" (%d)", {i})) + ".html")).string();
    const int f = ::open(LEssai.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // The descriptor is closed at once: the empty file holds the name until SaveToFile writes to
    // it by path.
    if (f >= 0) {
      (void)::close(f);
      LChemin = LEssai;
    } else if (errno != EEXIST) {
      // Any error other than an existing name, such as a missing right, would meet the next number
      // too, so the search stops.
      return "";
    }
  }
  if (LChemin.empty())
    return "";
  try {
    FDocument->SaveToFile(LChemin);
  } catch (const std::exception&) {
    return "";
  }
  OuvrirFichier(LChemin);
  return LChemin;
}

void TVnCustomHTMLViewer::OuvrirFichier(const std::string& AChemin)
{
  (void)LancerViaShell(AChemin, {}, "", "open", false, SW_SHOWNORMAL, false);
}

void TVnCustomHTMLViewer::AfficherDebugger(bool AAfficher)
{
  if (GetComponentState().Contient(csDesigning))
    return;
  IPtr<IInstanciateurTVDebugger> F = FabriqueDebugger();
  // A factory is needed to open but not to close, so a close request goes on without one.
  if (AAfficher && !F)
    return;
  // A request to show while no document is loaded goes to the other branch, and so closes a
  // debugger that is already open.
  if (AAfficher && FDocument->DocumentLoaded()) {
    if (!FDebugger)
      FDebugger = F->CreerDebugger(this);
    TCustomForm* LFiche = FDebugger ? FDebugger->GetForm() : nullptr;
    // A form already visible is left as it is: its tree is not filled again and it is not moved.
    if (LFiche && !LFiche->GetVisible()) {
      IPtr<IWindowForm> W;
      // Without this hook, closing the form by hand would leave FDebugger set and the menu items
      // checked.
      if (LFiche->GetInterface(IWindowForm::IID, W.Sortie()) && W)
        W->SetOnCloseFiche(TCloseEvent(this, &TVnCustomHTMLViewer::DebuggerFerme));
      FDebugger->FillTree();
      LFiche->Show();
      if (!RectangleFenetreDebug().IsEmpty())
        AppliquerTailleFiche(RectangleFenetreDebug(), LFiche);
    }
  } else if (FDebugger) {
    // The form is fetched while FDebugger still exists; both fields are cleared before it is
    // freed, so nothing run by its destruction finds them set.
    TCustomForm* LFiche = FDebugger->GetForm();
    FDebugger = nullptr;
    FNoeudEncadre = nullptr;
    if (LFiche)
      LFiche->Free();
  }
  MettreAJourMenu();
  MontrerTampon();
}

void TVnCustomHTMLViewer::DebuggerFerme(TObject* ASender, TCloseAction& AAction)
{
  // The form frees itself after this event, so the fields are cleared here without a call to Free.
  // Its bounds are kept for the next opening.
  AAction = caFree;
  if (auto* LFiche = dynamic_cast<TControl*>(ASender))
    RectangleFenetreDebug() = LFiche->BoundsRect();
  FDebugger = nullptr;
  FNoeudEncadre = nullptr;
  MettreAJourMenu();
  MontrerTampon();
}
