// The inspector's debug panel: the sections of the selected control, its developer commands and
// the opening of the program's sources from the source index.
#include <functional>

#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Debogage/DumpImagesUtilisees.h"
#include "CommunProduits/Affichage/Debogage/FicheEspionStructureF11.h"
#include "CommunProduits/Affichage/Debogage/SectionsDebugEspion.h"
#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/RechercheUniteProjet.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Vcl/Menus.h"
#include "Plateforme/Vcl/StdCtrls.h"

namespace
{
// The commands of a control, nil when it has none to give.
std::unique_ptr<TDbgCommandList> CommandesDe(TControl* AControle)
{
  // The cast of a null control gives null, so callers may pass the current selection without
  // testing it.
  auto* LCommandes = dynamic_cast<ICommandesDebug*>(AControle);
  return LCommandes ? LCommandes->GetCommandesDebug() : nullptr;
}

// The item belongs to AOwner from the start, but it appears in a menu only once the caller adds it
// to one.
TMenuItem* NouvelElement(TComponent* AOwner, const std::string& ACaption)
{
  auto* e = Creer<TMenuItem>(AOwner);
  e->SetCaption(ACaption);
  return e;
}

// The images laid out without room: no rectangle of their own.
void ImagesSansPlace(const THtmlContent& ANoeud, std::vector<const THtmlContent*>& AImages)
{
  // Walks the whole tree below ANoeud, which is not tested itself. The collected pointers belong
  // to the document and hold only as long as it keeps its nodes.
  for (const auto& LEnfant : ANoeud.ChildNodes()) {
    auto* LEnLigne = dynamic_cast<const THtmlInLine*>(LEnfant.get());
    if (LEnLigne && LEnLigne->InLineType() == hiImg && LEnLigne->Rects().empty())
      AImages.push_back(LEnLigne);
    ImagesSansPlace(*LEnfant, AImages);
  }
}
}  // namespace

// ATitre and AContenu go in as HTML without escaping, so whoever builds them must have escaped any
// plain text. The title is written even when the content is empty.
void TFicheEspionStructureF11::AjouterSectionHTML(const std::string& ATitre, const std::string& AContenu)
{
  (void)FHTMLViewer->AjouterHTML(
    Format("<div style=\"text-decoration: underline; font-weight: bold;font-size: 12pt; margin-bottom: 6px;\">%s</div>", {ATitre}));
  if (!AContenu.empty())
    (void)FHTMLViewer->AjouterHTML(AContenu);
}

// Rebuilds the viewer and the command menu for the selected control. The sections come in a fixed
// order: efficiency, pictures, the kinds the control describes itself, then its popup menu. With
// no selection nothing is touched and the previous content stays.
void TFicheEspionStructureF11::RefreshInfosDebug()
{
  TControl* LControle = ControleSelectionne();
  if (!LControle)
    return;
  (void)FHTMLViewer->ChargerHTML("");
  if (FCBEfficiency->GetChecked())
    if (auto* LFenetre = dynamic_cast<TWinControl*>(LControle))
      AjouterSectionHTML(FCBEfficiency->GetCaption(), TableEfficience(LFenetre));
  if (FCBPictures->GetChecked())
    AjouterSectionHTML(FCBPictures->GetCaption(), DumpHTMLImagesUtilisees(LControle, 0));
  // Done before the IInfoDebug test because a control can offer commands without describing
  // itself, and the returns below would skip them.
  RemplirCommandesDebug(LControle);
  auto* LInfos = dynamic_cast<IInfoDebug*>(LControle);
  // A control that gives no information of its own can still have a popup menu to list.
  if (!LInfos) {
    AjouterSectionMenu(LControle);
    return;
  }
  // Only the ticked kinds are asked for, so the control need not compute the others.
  TypesDebugGenerique LGenres;
  for (size_t i = 0; i < NombreGenresDebug; ++i)
    if (FCasesGenres[i]->GetChecked())
      LGenres.Inclure(static_cast<TypeDebugGenerique>(i));
  std::unique_ptr<TypeDicoDebug> LDico = LInfos->GetInfosDebug(LGenres);
  if (!LDico)
    return;
  // Follows the order of the enumeration, not that of the dictionary, so the sections keep their
  // places from one control to the next. A kind that was asked for but not answered adds no
  // section, not even a title.
  for (size_t i = 0; i < NombreGenresDebug; ++i) {
    std::string LTexte;
    if (FCasesGenres[i]->GetChecked() && LDico->TryGetValue(static_cast<TypeDebugGenerique>(i), LTexte))
      AjouterSectionHTML(FCasesGenres[i]->GetCaption(), LTexte);
  }
  // The control's own menu section takes precedence; the generic one is added only when the
  // dictionary has none, which avoids showing the section twice.
  if (!LDico->ContainsKey(dgInfosMenu))
    AjouterSectionMenu(LControle);
}

// Lists the control's popup menu under the caption of the menu kind's box, provided that box is
// ticked and the control has such a menu.
void TFicheEspionStructureF11::AjouterSectionMenu(TControl* AControle)
{
  TVnCheckBox* LCase = FCasesGenres[dgInfosMenu];
  if (LCase->GetChecked() && AControle->GetPopupMenu())
    AjouterSectionHTML(LCase->GetCaption(), HtmlElementsMenu(AControle->GetPopupMenu()));
}

void TFicheEspionStructureF11::RemplirCommandesDebug(TControl* AControle)
{
  // Emptied before the list is requested, so a control without commands does not keep those of the
  // previous one.
  FCmdDebug->Clear();
  std::unique_ptr<TDbgCommandList> LListe = CommandesDe(AControle);
  if (!LListe)
    return;
  for (int i = 0; i < LListe->Count(); ++i) {
    const TDbgCommand& c = (*LListe)[i];
    TMenuItem* e = NouvelElement(this, c.Name);
    // The list is released when this method returns, so the item keeps only its index;
    // ExecuterCommandeDebug asks the control for a new list and finds the command again by that
    // index.
    e->SetTag(i);
    // A command with its own event receives the click directly; the others go through the common
    // handler, which needs the tag.
    e->OnClick = c.Event ? c.Event : TNotifyEvent(this, &TFicheEspionStructureF11::ExecuterCommandeDebug);
    FCmdDebug->Add(e);
  }
}

void TFicheEspionStructureF11::ExecuterCommandeDebug(TObject* ASender)
{
  auto* LElement = dynamic_cast<TMenuItem*>(ASender);
  std::unique_ptr<TDbgCommandList> LListe = CommandesDe(ControleSelectionne());
  // The list has just been rebuilt for the control selected now, so the index kept in the tag is
  // checked against its present size.
  if (!LElement || !LListe || LElement->GetTag() < 0 || LElement->GetTag() >= LListe->Count())
    return;
  // The command lives inside LListe, which must stay alive until Execute has returned. An Execute
  // action wins over a class name; a command with neither does nothing.
  TDbgCommand& c = (*LListe)[static_cast<int>(LElement->GetTag())];
  if (c.Execute)
    c.Execute(c);
  else if (!c.ClassName.empty())
    OuvrirUniteConstructeur(c.ClassName);
}

void TFicheEspionStructureF11::ClicCaseDebug(TObject* ASender)
{
  std::vector<TVnCheckBox*> LCases{FCBPictures, FCBEfficiency};
  LCases.insert(LCases.end(), FCasesGenres.begin(), FCasesGenres.end());
  // With Alt held, the clicked box becomes the only one ticked, even if the click had just cleared
  // it. For example, Alt-clicking the pictures box clears efficiency and all the kinds and leaves
  // pictures ticked.
  if (EtatTouches().Contient(ssAlt))
    for (TVnCheckBox* c : LCases)
      CocherSansEvenement(c, c == ASender);
  // Copied after the Alt handling so that the options hold the final state of the boxes, the same
  // state the refresh then reads.
  for (size_t i = 0; i < NombreGenresDebug; ++i)
    FOptions.InfosDebug[i] = FCasesGenres[i]->GetChecked();
  FOptions.Images = FCBPictures->GetChecked();
  FOptions.Efficience = FCBEfficiency->GetChecked();
  RefreshInfosDebug();
}

// Writes a red notice over the parent zone of each image that was laid out without a rectangle. An
// image has no place of its own in that case, which is why the parent's zone is used.
void TFicheEspionStructureF11::HTMLViewerDessine(TObject*)
{
  std::vector<const THtmlContent*> LImages;
  ImagesSansPlace(FHTMLViewer->Document(), LImages);
  if (LImages.empty())
    return;
  TCanvas& C = FHTMLViewer->CanvasAffichage();
  // A clear brush leaves the page visible behind the letters.
  C.Brush().SetStyle(bsClear);
  C.Font().SetColor(CouleurRouge());
  for (const THtmlContent* LImage : LImages)
    if (const THtmlContent* LParent = LImage->Parent()) {
      TRect R = LParent->ZoneRect();
      C.DrawText(SectionsDebug_RS_Agrandir.Texte(), R, DT_WORDBREAK);
    }
}

// ---- Sources ----------------------------------------------------------------------------------

void TFicheEspionStructureF11::SignalerEchec(const std::string& ATexte) { (void)AfficherInformation(ATexte, GetCaption()); }

void TFicheEspionStructureF11::OuvrirFichier(const std::string& AChemin)
{
  // A launch failure becomes a message box here, so the click handlers that call this method need
  // no handling of their own.
  try {
    (void)LancerViaShell(AChemin, {}, "", "open", false, SW_SHOWNORMAL, true);
  } catch (const Exception& E) {
    SignalerEchec(E.Message);
  }
}

void TFicheEspionStructureF11::ClicOuvrirUnite(TObject* ASender)
{
  TSearchPathUses LUnite;
  // One handler serves two buttons: the third button of the row reads the class unit, any other
  // sender reads the unit.
  const std::string LNom = (ASender == FBoutonsGrille[2] ? FEdClassUnit : FEdUnit)->GetText();
  if (ChercherUniteDansDpr(LNom, LUnite, false, FCheminIndex))
    OuvrirFichier(LUnite.FilePath);
  else
    SignalerEchec(LUnite.ErrorNotFound);
}

// Rebuilds the menu from the unit in the edit box: first the commands that name a class, then one
// submenu per uses clause. Returns false after reporting the failure when the unit is not found;
// the menu then keeps its former items.
bool TFicheEspionStructureF11::RemplirMenuUses()
{
  TSearchPathUses LUnite;
  if (!ChercherUniteDansDpr(FEdUnit->GetText(), LUnite, true, FCheminIndex)) {
    SignalerEchec(LUnite.ErrorNotFound);
    return false;
  }
  FPopupMenuUses->Items()->Clear();
  int LAjouts = 0;
  if (std::unique_ptr<TDbgCommandList> LListe = CommandesDe(ControleSelectionne()))
    for (int i = 0; i < LListe->Count(); ++i)
      if (!(*LListe)[i].ClassName.empty()) {
        TMenuItem* e = NouvelElement(this, (*LListe)[i].Name);
        // The tag is the index in the full command list, not the position in this menu, since
        // commands without a class name are skipped. If only the third command names a class, it
        // comes first here with tag 2.
        e->SetTag(i);
        e->OnClick = TNotifyEvent(this, &TFicheEspionStructureF11::ExecuterCommandeDebug);
        FPopupMenuUses->Items()->Add(e);
        ++LAjouts;
      }
  // A caption of "-" makes a separator line; it is added only when commands stand above it.
  if (LAjouts > 0)
    FPopupMenuUses->Items()->Add(NouvelElement(this, "-"));
  const std::pair<const char*, const std::vector<std::string>*> LListes[] = {{"Uses Interface", &LUnite.UsesInterfaces},
                                                                             {"Uses Implementation", &LUnite.UsesImplementation}};
  for (const auto& [LTitre, LEntrees] : LListes) {
    if (LEntrees->empty())
      continue;
    TMenuItem* LSousMenu = NouvelElement(this, LTitre);
    size_t LTotal = 0;
    // Each group becomes a submenu captioned with its comment and its file count. Groups of 3 and
    // 4 files under "Uses Interface" end in "(3)" and "(4)", and the parent becomes "Uses
    // Interface (7)".
    for (const TypeGroupeUses& g : GrouperUses(*LEntrees)) {
      TMenuItem* LGroupe = NouvelElement(this, g.Commentaire + Format(" (%d)", {static_cast<int>(g.Fichiers.size())}));
      for (const std::string& f : g.Fichiers) {
        TMenuItem* e = NouvelElement(this, f);
        // ClicFichierUses opens the caption as a path, so the caption must remain exactly the file
        // entry.
        e->OnClick = TNotifyEvent(this, &TFicheEspionStructureF11::ClicFichierUses);
        LGroupe->Add(e);
      }
      LTotal += g.Fichiers.size();
      LSousMenu->Add(LGroupe);
    }
    // The total is known only after the groups have been walked, hence the caption completed at
    // the end.
    LSousMenu->SetCaption(LSousMenu->GetCaption() + Format(" (%d)", {static_cast<int>(LTotal)}));
    FPopupMenuUses->Items()->Add(LSousMenu);
  }
  return true;
}

void TFicheEspionStructureF11::OuvrirMenuUses(TObject*)
{
  if (!RemplirMenuUses())
    return;
  // The bottom left corner of the button in screen coordinates, so the menu drops down just below
  // it.
  const TPoint P = FBoutonsGrille[1]->ClientToScreen({0, FBoutonsGrille[1]->GetHeight()});
  FPopupMenuUses->Popup(P.X, P.Y);
}

void TFicheEspionStructureF11::ClicFichierUses(TObject* ASender)
{
  if (auto* e = dynamic_cast<TMenuItem*>(ASender))
    OuvrirFichier(e->GetCaption());
}

// Looks for the source that defines a constructor of AClasse, starting from the unit in the edit
// box, and opens the first match only.
void TFicheEspionStructureF11::OuvrirUniteConstructeur(const std::string& AClasse)
{
  TSearchPathUses LUnite;
  if (!ChercherUniteDansDpr(FEdUnit->GetText(), LUnite, true, FCheminIndex)) {
    SignalerEchec(LUnite.ErrorNotFound);
    return;
  }
  // The order sets the priority: the unit itself, then its interface uses, then its implementation
  // uses. One entry can stand for several candidate files, tried in turn. When no file matches,
  // nothing opens.
  std::vector<std::string> LChemins{LUnite.FilePath};
  LChemins.insert(LChemins.end(), LUnite.UsesInterfaces.begin(), LUnite.UsesInterfaces.end());
  LChemins.insert(LChemins.end(), LUnite.UsesImplementation.begin(), LUnite.UsesImplementation.end());
  for (const std::string& LEntree : LChemins)
    for (const std::string& LFichier : FichiersCandidats(LEntree))
      if (DefinitConstructeur(LFichier, AClasse)) {
        OuvrirFichier(LFichier);
        return;
      }
}
