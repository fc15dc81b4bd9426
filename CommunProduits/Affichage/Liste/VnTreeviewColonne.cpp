#include "CommunProduits/Affichage/Liste/VnTreeviewColonne.h"

#include <vector>

#include "CommunProduits/Affichage/HTML/VnDrawHTML.h"
#include "CommunProduits/Affichage/Liste/VnTreeviewListe.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"

namespace
{
// Texts are UTF-8: lengths and cuts count characters, never bytes, so a cut never splits one.
size_t NombreCaracteres(const std::string& S)
{
  size_t LNombre = 0;
  for (unsigned char c : S)
    if ((c & 0xC0) != 0x80)
      ++LNombre;
  return LNombre;
}

std::string DebutCaracteres(const std::string& S, size_t ANombre)
{
  size_t LVus = 0;
  for (size_t i = 0; i < S.size(); ++i)
    if ((static_cast<unsigned char>(S[i]) & 0xC0) != 0x80 && LVus++ == ANombre)
      return S.substr(0, i);
  return S;
}

std::string TexteDuNoeud(const TypeTreeNode& ANoeud)
{
  std::string LTexte = ANoeud.HtmlDocument ? ANoeud.HtmlDocument->ToPlainText(true, false) : ANoeud.Caption;
  const size_t LFin = LTexte.find_first_of("\r\n");
  if (LFin != std::string::npos)
    LTexte.resize(LFin);
  return LTexte;
}

std::string Joindre(const std::vector<std::string>& ATextes)
{
  std::string LRes;
  for (size_t i = 0; i < ATextes.size(); ++i)
    LRes += (i == 0 ? "" : "\\") + ATextes[i];
  return LRes;
}
}  // namespace

std::string CheminTitreNoeud(TTableAffTreeList& ATable, uint32_t ANumero, int32_t ALargeurMax, const TMesureTexte& AMesure)
{
  // From the node up to the root, then read backwards: the root's own record has no text.
  std::vector<std::string> LTextes;
  TypeTreeNode LNoeud;
  for (uint32_t n = ANumero; n != 0 && ATable.TrouverNoeud(n, LNoeud); n = LNoeud.NumeroPere) {
    LTextes.insert(LTextes.begin(), TexteDuNoeud(LNoeud));
    if (LTextes.size() > static_cast<size_t>(ATable.GetNombreNoeuds()))
      break;  // a broken parent chain must not loop for ever
  }
  if (LTextes.empty())
    return {};
  std::string LChemin = Joindre(LTextes);
  if (AMesure && AMesure(LChemin) > ALargeurMax) {
    for (size_t i = 0; i + 1 < LTextes.size(); ++i)
      if (NombreCaracteres(LTextes[i]) > 12)
        LTextes[i] = DebutCaracteres(LTextes[i], 9) + "...";
    LChemin = Joindre(LTextes);
  }
  return " \\" + LChemin;
}

void TInfoColonneTreeList::CreateColTreeList(TVnTreeviewListe* ATreeview)
{
  CreateNom("0", 0, "");
  FTreeview = ATreeview;
}

bool TInfoColonneTreeList::CompleterInfosCumul(uint32_t ANumero, TypeInfoCumul& AInfosCumul, TypeInfosCell& ASpecialiserCell)
{
  AInfosCumul.OptionsCumul = FTreeview->GetLockButtons() ? TypeOptionsCumul{} : TypeOptionsCumul{ocDeployable};
  AInfosCumul.GestionFlecheSansFils = gfssInvisible;
  const TKltOptions LOptions = FTreeview->GetKltOptions();
  if (LOptions.Contient(AvecDragDrop))
    AInfosCumul.OptionsCumul.Inclure(ocDraggable);
  if (LOptions.Contient(AvecModification))
    AInfosCumul.OptionsCumul.Inclure(ocEditable);
  bool LAccepte = true;
  TypeTreeNode LNoeud;
  if (FTreeview->OnNodeChanging && FTreeview->TrouverNoeud(ANumero, LNoeud))
    FTreeview->OnNodeChanging(FTreeview, ANumero, LNoeud, LAccepte);
  if (LAccepte)
    AInfosCumul.OptionsCumul.Inclure(ocSelectionnable);
  return true;
}

void TInfoColonneTreeList::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                     bool& AContinuerEdition)
{
  AContinuerEdition = false;
  uint32_t LNumero = 0;
  TypeTreeNode LNoeud;
  if (!KltStringList || !KltStringList->ArticleDeLigne(ARow, LNumero, false) || !FTreeview->TrouverNoeud(LNumero, LNoeud) ||
      !LNoeud.Enabled || LNoeud.LockEnableCheck)
    return;
  std::string LTexte = LNoeud.Caption;
  bool LAccepte = true;
  if (FTreeview->OnNodeEditing)
    FTreeview->OnNodeEditing(FTreeview, LNumero, LNoeud, LTexte, LAccepte);
  if (!LAccepte)
    return;
  if (!EditerTexteCelluleSurPlace(KltStringList, KltStringList->GetRectEdition(), LongueurMaxLibelleNoeud, 0, nullptr, AToucheFinale,
                                  LTexte))
    return;
  // The entry may have run the screen's code: the node is read again before it is written.
  if (!FTreeview->TrouverNoeud(LNumero, LNoeud))
    return;
  LNoeud.Caption = LTexte;
  if (!FTreeview->TableArbre()->EcrireNoeud(LNumero, LNoeud))
    return;
  KltStringList->Invalidate();
  if (FTreeview->OnNodeEdited)
    FTreeview->OnNodeEdited(FTreeview, LNumero, LNoeud);
}

std::string TInfoColonneTreeList::TexteComptes(uint32_t ANumero, const TypeTreeNode& ANoeud)
{
  const int32_t LNombreFils = FTreeview->GetNombreFils(ANumero);
  if (FTreeview->GetShowCheckCount() && LNombreFils > 0) {
    int32_t LCoches = ANoeud.CustomCheckCount;
    int32_t LCases = ANoeud.CustomChildCount;
    if (!ANoeud.HasCustomCheckCount || !ANoeud.HasCustomChildCount) {
      int32_t LCochesVues = 0;
      int32_t LCasesVues = 0;
      // The table answers direct children only: the branch is walked here, every depth.
      std::vector<uint32_t> LAVoir = ANoeud.NumerosFils.EnVecteur();
      TypeTreeNode LDescendant;
      while (!LAVoir.empty()) {
        const uint32_t n = LAVoir.back();
        LAVoir.pop_back();
        if (!FTreeview->TrouverNoeud(n, LDescendant))
          continue;
        if (LDescendant.CheckType != ncNone) {
          ++LCasesVues;
          LCochesVues += LDescendant.Checked ? 1 : 0;
        }
        for (uint32_t f : LDescendant.NumerosFils.EnVecteur())
          LAVoir.push_back(f);
      }
      if (!ANoeud.HasCustomCheckCount)
        LCoches = LCochesVues;
      if (!ANoeud.HasCustomChildCount)
        LCases = LCasesVues;
    }
    return "(" + std::to_string(LCoches) + "/" + std::to_string(LCases) + ")";
  }
  if (!FTreeview->GetShowChildCount())
    return {};
  if (ANoeud.HasCustomChildCount)
    return "(" + std::to_string(ANoeud.CustomChildCount) + ")";
  return LNombreFils > 0 ? "(" + std::to_string(LNombreFils) + ")" : std::string();
}

void TInfoColonneTreeList::DessinerCelluleTitre(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  if (!KltStringList || FTreeview->GetNombreNoeuds() == 0)
    return;
  const std::vector<uint32_t> LSelection = FTreeview->GetNoeudsSelectionnes();
  std::string LChemin;
  if (!LSelection.empty()) {
    TCanvas& LCanvas = KltStringList->GetCanvas();
    LChemin = CheminTitreNoeud(*FTreeview->TableArbre(), LSelection.front(), ARect.Width(),
                               [&LCanvas](const std::string& S) { return static_cast<int32_t>(LCanvas.TextWidth(S)); });
  }
  KltStringList->DrawTitle(ARect, LChemin, LChemin, false, clNone, clNone, clNone, {});
}
