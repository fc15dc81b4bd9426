// The list panel's copies to the clipboard.

#include "CommunProduits/Affichage/Liste/Panneau/CopieListe.h"

#include "CommunProduits/Affichage/Liste/Panneau/RelaisEvenementsListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "Plateforme/Systeme/ServiceInscrit.h"

void TCopieListe::SetGestionExportCSVMultiListes(const IPtr<IGestionExportCSVMultiListes>& A)
{
  FGestionExportCSVMultiListes = A;
  // Runs after the assignment, so the menu is prepared with the new manager, or with none, already
  // in place. A bar without the export button has no menu to prepare.
  if (FHote->AscenseurV()->ExisteBoutonInterne(bExport))
    FHote->AscenseurV()->PreparerMenuExport();
  Reorganiser();
}

bool TCopieListe::ZoomPermis()
{
  TVnAscenseurVListe* LBarre = FHote->AscenseurV();
  return !FGestionExportCSVMultiListes && LBarre && LBarre->GetVisible();
}

TVarneListe::TParametresExport TCopieListe::ParametresCopie()
{
  TVarneListe::TParametresExport P;
  P.Delimiteur = u'\t';
  P.ServiceTexteImage = TServiceInscrit<IServiceTexteImageListe>::Courant();
  P.PressePapiers = true;
  // The lambda captures this and reads FRelais and FEmetteur only when the export calls it, so the
  // parameters must not outlive this object; both copies use them at once. Without a screen
  // handler, the hint callback stays unset.
  if (FRelais->SurAccederHint)
    P.SurAccederHint = [this](int32_t AColonne, int32_t ALigne, const std::string& ANomCol, int32_t& ALargeurSup) {
      return FRelais->SurAccederHint(FEmetteur, AColonne, ALigne, ANomCol, ALargeurSup);
    };
  return P;
}

void TCopieListe::CopierTexteGestionnaire()
{
  std::string LTexte;
  FGestionExportCSVMultiListes->TexteExport(LTexte, u'\t');
  FHote->Grille()->CopierTexteEtNotifier(LTexte, VnSkinListe_RS_ClipboardList.Texte());
}

void TCopieListe::CopierListe(std::vector<TAbstractInfoColonne*>* AColonnesSansTexte, int32_t ANiveau)
{
  // Comes before the manager's test, so an empty grid stops the manager's text too;
  // CopierListeRaccourci has no such test.
  if (FHote->Grille()->ColCount() == 0 || FHote->Grille()->RowCount() == 0)
    return;
  // The manager's text ignores both arguments: neither the columns without text nor the level
  // reaches it.
  if (FGestionExportCSVMultiListes) {
    CopierTexteGestionnaire();
    return;
  }
  TVarneListe::TParametresExport P = ParametresCopie();
  P.ColonnesSansTexte = AColonnesSansTexte;
  P.Niveau = ANiveau;
  (void)FHote->Grille()->ExporterTexteDelimite(P);
}

void TCopieListe::CopierListeRaccourci(bool ASelectionSeule)
{
  TVnAscenseurVListe* LBarre = FHote->AscenseurV();
  TVnSkinListeBoutonImage* LBouton = LBarre && LBarre->ExisteBoutonInterne(bExport) ? LBarre->BoutonInterne(bExport) : nullptr;
  // A hidden or disabled button counts as a missing one and leads to the manager's text. While the
  // button is offered the grid is exported even with a manager assigned, unlike in CopierListe.
  if (LBouton && LBouton->GetVisible() && LBouton->GetEnabled()) {
    TVarneListe::TParametresExport P = ParametresCopie();
    P.SelectionSeule = ASelectionSeule;
    (void)FHote->Grille()->ExporterTexteDelimite(P);
  } else if (FGestionExportCSVMultiListes)
    CopierTexteGestionnaire();
}
