#pragma once
// What a host of the print setup panel does with it: shows the settings panel of the output kind
// chosen, and reads the page layout into the report options when the user prints.

#include <string>
#include <vector>

#include "CommunProduits/Affichage/Impression/ImpressionOptions.h"
#include "CommunProduits/Affichage/Impression/VnSkinImprimanteListeDesign.h"

enum class TSortieEssai { Imprimante, Email, PDF };

inline void ChoisirSortie(TVnSkinImprimanteListeDesign& P, TSortieEssai ASortie)
{
  P.RBSortieImprimante->SetChecked(ASortie == TSortieEssai::Imprimante);
  P.RBSortieEmail->SetChecked(ASortie == TSortieEssai::Email);
  P.RBSortiePDF->SetChecked(ASortie == TSortieEssai::PDF);
  P.PanelImprimante->SetVisible(ASortie == TSortieEssai::Imprimante);
  P.PanelEmail->SetVisible(ASortie == TSortieEssai::Email);
  P.PanelPDF->SetVisible(ASortie == TSortieEssai::PDF);
  P.PanelIcal->SetVisible(false);
  P.PanelMaileva->SetVisible(false);
}

// The page layout as the panel shows it, into the report options.
inline void LireMiseEnPage(TVnSkinImprimanteListeDesign& P, TOptionsRapport& AOptions)
{
  AOptions.Orientation = P.Paysage->GetChecked() ? poLandscape : poPortrait;
  AOptions.MargesPage = Impression::TMarges(P.EGauche->GetValue(), P.EHaut->GetValue(), P.EDroite->GetValue(), P.EBas->GetValue());
}

// The columns of the printed list, as the transfer panel shows them: one column per side writing
// the name of the element of its row.
class TColonneAImprimerEssai : public TInfoColonne
{
  VN_CLASSE(TColonneAImprimerEssai, TInfoColonne)
public:
  TColonneAImprimerEssai(const std::string& ATitre, TVnSkinTransfert* APanneau, bool ADestination)
      : TInfoColonne(ATitre, 150, ""), FPanneau(APanneau), FDestination(ADestination)
  {
    DefinirTitres(ATitre, ATitre);
    Autorisee = true;
  }
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override
  {
    const int32_t p = ARow - 1;
    std::string LTexte;
    if (FDestination && p >= 0 && p < FPanneau->GetDestination().Count())
      LTexte = Noms().at(FPanneau->GetDestination()[p]);
    else if (!FDestination && p >= 0 && p < FPanneau->GetOrigine().Count())
      LTexte = Noms().at(FPanneau->GetOrigine()[p]);
    GetKltStringList()->DrawStdCell(ARect, LTexte, AState);
  }
  static const std::vector<std::string>& Noms()
  {
    static const std::vector<std::string> LNoms{"Nom", "Prénom", "Classe", "Date de naissance", "Adresse", "Téléphone"};
    return LNoms;
  }

private:
  TVnSkinTransfert* FPanneau;
  bool FDestination;
};

// The host's answer to OnDefinirContenuListe: the first four columns printed, the others offered.
struct THoteContenuEssai
{
  void Definir(TObject*, TVnSkinTransfert* ATransfert)
  {
    ATransfert->AjouterColonne(false, Creer<TColonneAImprimerEssai>("Colonnes disponibles", ATransfert, false));
    ATransfert->AjouterColonne(true, Creer<TColonneAImprimerEssai>("Colonnes imprimées", ATransfert, true));
    for (uint32_t e = 0; e < TColonneAImprimerEssai::Noms().size(); ++e)
      (void)ATransfert->AjouterElement(e, e < 4, false);
    ATransfert->Actualiser();
  }
};
