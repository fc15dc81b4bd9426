// The main window's lock: the lock screen over the page area, the lock button, the start button
// of the lock screen, the border of the page area and the restore path of the tray model.

#include "AdminServeur/Application/MoteurAffichageAS.h"
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeur.h"
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurEcranVerrouillage.h"
#include "AdminServeur/Fenetre/FormePrincipaleAdminServeurHotePages.h"
#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Affichage/Fiches/ListeFenetres.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnConteneurs.h"
#include "CommunProduits/Affichage/Saisies/GestionSaisies.h"

namespace
{
// Follows the window while a job waits for it: the window may go before the queue runs the job.
class TSuiviFenetrePrincipale : public TComponent
{
  VN_CLASSE(TSuiviFenetrePrincipale, TComponent)
public:
  explicit TSuiviFenetrePrincipale(TFormePrincipaleAdminServeur* AFenetre) : FFenetre(AFenetre) { AFenetre->FreeNotification(this); }
  TFormePrincipaleAdminServeur* GetFenetre() const { return FFenetre; }

protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override
  {
    TComponent::Notification(AComponent, AOperation);
    if (AOperation == TOperation::opRemove && AComponent == FFenetre)
      FFenetre = nullptr;
  }

private:
  TFormePrincipaleAdminServeur* FFenetre;  // weak: cleared as the window goes
};

// The lock applied once the windows that were asked to close are gone.
class TTraitementDiffereAppliquerVerrouillage : public TTraitementDiffere
{
  VN_CLASSE(TTraitementDiffereAppliquerVerrouillage, TTraitementDiffere)
public:
  explicit TTraitementDiffereAppliquerVerrouillage(TFormePrincipaleAdminServeur* AFenetre)
      : FSuivi(CreerPossede<TSuiviFenetrePrincipale>(AFenetre))
  {}
  [[nodiscard]] bool Executer() override
  {
    if (TFormePrincipaleAdminServeur* LFenetre = FSuivi->GetFenetre())
      LFenetre->AppliquerVerrouillageDiffere(nullptr);
    return true;
  }

private:
  TObjetPossede<TSuiviFenetrePrincipale> FSuivi;
};
}  // namespace

void TFormePrincipaleAdminServeur::SurChangementVerrouillage(bool AVerrouille)
{
  if (!AVerrouille) {
    AppliquerVerrouillage();
    return;
  }
  // Whatever is open is put away first; both are asked, so that no window stays open over the
  // lock screen because an entry was open too.
  const bool LSaisieEnCours = TSingletonGestionSaisies::SortirSiEnSaisie(true);
  const bool LFenetresFermees = FermerToutesLesFenetres(this);
  // The windows close from their own messages: the lock screen comes once they are gone, from the
  // idle queue (a job that the window's going drops, which a notify event would not be).
  if ((LSaisieEnCours || LFenetresFermees) && FTraitementsDifferes &&
      FTraitementsDifferes->AjouterTraitement(IPtr<TTraitementDiffere>(Creer<TTraitementDiffereAppliquerVerrouillage>(this)), false))
    return;
  AppliquerVerrouillage();
}

void TFormePrincipaleAdminServeur::AppliquerVerrouillageDiffere(TObject*) { AppliquerVerrouillage(); }

void TFormePrincipaleAdminServeur::AppliquerVerrouillage()
{
  if (Application->Terminated() || FDetruite)
    return;
  AfficherEcranVerrouillage(!FBtnVerrou->GetVisible());
  if (FVerrouillage && FVerrouillage->GetVerrouille())
    FHotePages->Liberer();
  else if (FControleCollection && FControleCollection->GetCollection())
    FControleCollection->MettreAJourOnglets(true);
  if (FVerrouillage)
    FVerrouillage->ActualiserBouton(FBtnVerrou);
}

void TFormePrincipaleAdminServeur::AfficherEcranVerrouillage(bool AMasquer)
{
  const bool LAfficher = FVerrouillage && FVerrouillage->GetVerrouille() && !AMasquer;
  if (!FZoneEcranVerrouillage || FZoneEcranVerrouillage->GetVisible() == LAfficher)
    return;
  FZoneEcranVerrouillage->SetVisible(LAfficher);
  if (FBoutonDemarrer)
    FBoutonDemarrer->SetVisible(LAfficher && !FIdentifiantMFicheDemarrer.empty());
  FScrollBoxContainer->SetAlignWithMargins(!LAfficher);
  if (LAfficher) {
    FVnHtmlViewer->SetVisible(false);
    FSkinPanelArrondi->SetAlign(alClient);
    if (FBoutonDemarrer)
      FBoutonDemarrer->BringToFront();
  } else {
    // A small panel until the page shown next sizes it (a client-aligned one keeps its place).
    FSkinPanelArrondi->SetBounds(FSkinPanelArrondi->GetLeft(), FSkinPanelArrondi->GetTop(), 200, 200);
  }
}

void TFormePrincipaleAdminServeur::SkinPanelArrondiPostResize(TObject*)
{
  if (!FImageVerrouillage || !FZoneEcranVerrouillage || FDetruite)
    return;
  if (!FImageVerrouillageAjustee)
    FImageVerrouillageAjustee = std::make_unique<TJPEGImage>();
  (void)AjusterImageVerrouillage(*FImageVerrouillage, FZoneEcranVerrouillage->GetWidth(), FZoneEcranVerrouillage->GetHeight(),
                                 *FImageVerrouillageAjustee);
  if (FZoneEcranVerrouillage->GetVisible())
    FZoneEcranVerrouillage->Invalidate();
}

void TFormePrincipaleAdminServeur::DessinerEcranVerrouillage(TVnDrawingZone* AZone, TCanvas& ACanvas, TDrawContexts AContextes)
{
  // The zone has filled itself with its colour; its drag image shows no picture.
  if (AContextes.Contient(dcDrag) || !FImageVerrouillageAjustee)
    return;
  DessinerImageVerrouillage(ACanvas, AZone->GetWidth(), *FImageVerrouillageAjustee);
}

void TFormePrincipaleAdminServeur::BoutonDemarrerClick(TObject*)
{
  if (FMonsieurFiche && !FIdentifiantMFicheDemarrer.empty())
    (void)FMonsieurFiche->AfficherFiche(FIdentifiantMFicheDemarrer);
}

void TFormePrincipaleAdminServeur::BtnVerrouClick(TObject*)
{
  if (!FVerrouillage)
    return;
  if (!FVerrouillage->GetVerrouille()) {
    FVerrouillage->SetVerrouille(true);
    return;
  }
  // The login form of the server shown, when it asks for one; a refusal leaves it locked.
  if (FEntiteCourante)
    (void)FEntiteCourante->Deverrouiller();
  FVerrouillage->ActualiserBouton(FBtnVerrou);
}

void TFormePrincipaleAdminServeur::PanelPilotageServeurPaint(TObject*)
{
  DessinerCadrePilotage(FPanelPilotageServeur->Canvas(),
                        Rect(FPanelBarreNavigation->GetLeft() + FPanelBarreNavigation->GetWidth(), 0, FPanelPilotageServeur->GetWidth(),
                             FPanelPilotageServeur->GetHeight()),
                        FJeuxCouleurs.CouleurFoncee, FPanelPilotageServeur->AdapterAuDPI(EpaisseurCadrePilotage));
}

void TFormePrincipaleAdminServeur::TrayIconDblClick(TObject*)
{
  FTrayIcon->SetVisible(false);
  if (GetWindowState() == wsMinimized)
    SetWindowState(wsNormal);
  AppliquerTailleMinimum();
  BringToFront();
  Show();
}

void TFormePrincipaleAdminServeur::RamenerAuPremierPlan()
{
  // The base's restore is not wanted: the window is only brought back from the tray.
  if (FTrayIcon && FTrayIcon->GetVisible())
    TrayIconDblClick(FTrayIcon);
}
