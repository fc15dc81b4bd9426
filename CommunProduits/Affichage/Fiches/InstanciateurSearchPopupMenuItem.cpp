#include "CommunProduits/Affichage/Fiches/InstanciateurSearchPopupMenuItem.h"

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"
#include "CommunProduits/Affichage/Fiches/I_SmartSearch.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnPopupMenu.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"

namespace
{
bool EstCommande(const TMenuItem* AItem)
{
  return AItem->Count() == 0 && AItem->GetTag() != TagEntreeRechercheMenu && (AItem->OnClick || AItem->GetAction());
}

void AjouterCandidats(TMenuItem* AParent, const std::string& AChemin, std::vector<TCandidatMenu>& ACandidats)
{
  for (int i = 0; i < AParent->Count(); ++i) {
    TMenuItem* LItem = AParent->Items(i);
    if (!LItem->GetVisible() || !LItem->GetEnabled() || LItem->IsLine())
      continue;
    const std::string LCaption = SansEsperluettes(LItem->GetCaption());
    if (LItem->Count() > 0)
      AjouterCandidats(LItem, AChemin + LCaption + SeparateurCheminMenu, ACandidats);
    else if (EstCommande(LItem))
      ACandidats.push_back({AChemin + LCaption, LItem});
  }
}
}  // namespace

std::vector<TCandidatMenu> CandidatsRechercheMenu(TMenuItem* ARacine)
{
  std::vector<TCandidatMenu> LCandidats;
  if (ARacine)
    AjouterCandidats(ARacine, "", LCandidats);
  return LCandidats;
}

// ---- The box ------------------------------------------------------------------------------------

TFormSearchPopupMenuItem::TFormSearchPopupMenuItem(TComponent* AOwner, IInstanciateurSmartSearch* AFabrique)
    : TVnSkinForm(AOwner, 1), FFabrique(AFabrique), FGarde(NouvelleGardeComposants())
{}

void TFormSearchPopupMenuItem::ConstruireFiche()
{
  SetSansBordure(true);
  SetTabStop(false);
  SetShowCaption(InstanciateurSearchPopupMenuItem_RS_Titre.Texte());
  SetShowCaptionHAlign(taLeftJustify);
  SetShowCaptionVAlign(taAlignTop);
  SetShowCaptionFormat(pcfMainInformation);
  const int LMarge = ::AdapterAuDPI(MargeRechercheMenu, GetCurrentPPI());
  Padding().Definir(LMarge, LMarge, LMarge, LMarge);

  FPanneau = Creer<TVnSkinPanel>(this);
  FPanneau->SetParent(this);
  FPanneau->SetAlign(alBottom);

  FEdition = FFabrique->CreerSmartSearch(this);
  FFabrique = nullptr;
  TWinControl* LEdit = FEdition->Controle();
  const int LHauteurEdit = LEdit->GetHeight();
  FEdition->SetMinSearchLength(1);
  FEdition->SetMaxResults(ResultatsRechercheMenu);
  FEdition->SetShowResetButton(false);
  FEdition->SetOnItemSelected(TNotifyEvent(this, &TFormSearchPopupMenuItem::Valider));
  LEdit->SetHint(InstanciateurSearchPopupMenuItem_RS_Validez.Texte());
  LEdit->SetShowHint(true);
  FPanneau->SetHeight(LHauteurEdit);
  LEdit->SetParent(FPanneau);
  LEdit->SetAlign(alClient);
  LEdit->SetTabOrder(0);
  SetClientSize(20 * LHauteurEdit, 2 * LHauteurEdit + Padding().GetTop() + Padding().GetBottom());

  FFermer = Creer<TVnFlatBoutonImage>(this);
  FFermer->SetAutosize(false);
  FFermer->SetDrawButtonFace(false);
  FFermer->AffecterGlyphe(C_icon_fermeture_widget, clNone);
  FFermer->OnClick = TNotifyEvent(this, &TFormSearchPopupMenuItem::Fermer);
  FFermer->SetParent(this);
  const int LCote = ::AdapterAuDPI(TailleFermetureRechercheMenu, GetCurrentPPI());
  FFermer->SetBounds(ClientWidth() - LMarge - LCote, LMarge, LCote, LCote);
  FFermer->SetAnchors({akTop, akRight});

  SetActiveControl(LEdit);
}

void TFormSearchPopupMenuItem::ApresCreation()
{
  TVnSkinForm::ApresCreation();
  TSizeConstraints LContraintes = GetConstraints();
  LContraintes.MinHeight = 0;
  SetConstraints(LContraintes);
  // The minimum of the base form may have grown the box: its designed size again.
  if (FPanneau) {
    const int LHauteurEdit = FPanneau->GetHeight();
    SetClientSize(20 * LHauteurEdit, 2 * LHauteurEdit + Padding().GetTop() + Padding().GetBottom());
  }
}

void TFormSearchPopupMenuItem::Remplir(TVnPopupMenu* AMenu)
{
  for (const TCandidatMenu& c : FCandidats)
    FGarde->Oublier(c.Element);
  FCandidats = AMenu ? CandidatsRechercheMenu(AMenu->Items()) : std::vector<TCandidatMenu>{};
  FEdition->DebutMiseAJour();
  FEdition->ViderElements();
  for (const TCandidatMenu& c : FCandidats) {
    FGarde->Surveiller(c.Element);
    FEdition->AjouterElement(c.Chemin, c.Element);
  }
  FEdition->FinMiseAJour();
}

void TFormSearchPopupMenuItem::Valider(TObject*)
{
  // Clearing the text also reports a selection, of nothing: the box stays for another search.
  // The object is only compared: it may be a command freed since the edit was filled.
  const TObject* LObjet = FEdition->GetSelectedObject();
  auto it =
    std::find_if(FCandidats.begin(), FCandidats.end(), [&](const TCandidatMenu& c) { return static_cast<TObject*>(c.Element) == LObjet; });
  if (!LObjet || it == FCandidats.end() || !FGarde->Surveille(it->Element))
    return;
  FChoisi = it->Element;
  Hide();
  SetModalResult(mrOk);
}

void TFormSearchPopupMenuItem::Fermer(TObject*) { SetModalResult(mrCancel); }

// ---- The factory --------------------------------------------------------------------------------

bool TInstanciateurSearchPopupMenuItem::ChercherDansMenu(TVnPopupMenu* AMenu)
{
  IPtr<IInstanciateurSmartSearch> LFabrique = TServiceInscrit<IInstanciateurSmartSearch>::Courant();
  if (!AMenu || !LFabrique)
    return false;
  TObjetPossede<TFormSearchPopupMenuItem> LBoite(Creer<TFormSearchPopupMenuItem>(Application, LFabrique.get()));
  LBoite->Remplir(AMenu);
  const TPoint p = AMenu->GetPopupPoint();
  LBoite->DefinirRectangle(Bounds(p.X, p.Y, LBoite->GetWidth(), LBoite->GetHeight()));
  const TModalResult LResultat = LBoite->ShowModal();
  TMenuItem* LChoisi = LResultat == mrOk ? LBoite->ElementChoisi() : nullptr;
  auto LGarde = NouvelleGardeComposants();
  if (LChoisi)
    LGarde->Surveiller(LChoisi);
  LBoite.reset();
  // The command runs once the box is gone and the other windows are enabled again.
  if (!LChoisi || !LGarde->Surveille(LChoisi))
    return false;
  LChoisi->Click();
  return true;
}
