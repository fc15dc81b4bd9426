#pragma once
// The column layout box on a form, as a print setup panel hosts it: a zone of 190 mm, four
// columns declared when the box is parented, with their printed widths in tenths of a millimetre.

#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/Impression/VnSkinListeParametrable.h"

// What the host hears, in order.
struct THoteListeParametrable
{
  std::vector<std::pair<std::string, int32_t>> LargeursMM{{"Nom", 600}, {"Prénom", 450}, {"Classe", 300}, {"Date de naissance", 700}};
  std::vector<std::string> Recu;

  void DefinirColonnes(TObject* ASender)
  {
    auto* LBoite = static_cast<TVnSkinListeParametrable*>(ASender);
    for (const auto& [LNom, LDixiemes] : LargeursMM) {
      auto* LColonne = Creer<TInfoColonne>(LNom, 80, "");
      LColonne->LargeurMM = LDixiemes;
      LColonne->DefinirTitres(LNom, LNom);
      (void)LBoite->Liste()->AjouterColonne(LColonne);
    }
    LBoite->Liste()->SetColCount(static_cast<int32_t>(LargeursMM.size()));
    Recu.push_back("colonnes");
  }
  void Actualiser(TObject*) { Recu.push_back("actualiser"); }
  void Deplacee(TObject*, int32_t ADe, int32_t AVers) { Recu.push_back("déplacée " + std::to_string(ADe) + ">" + std::to_string(AVers)); }

  void Brancher(TVnSkinListeParametrable& ABoite)
  {
    ABoite.SurDefinirColonne = TNotifyEvent(this, &THoteListeParametrable::DefinirColonnes);
    ABoite.ActualiserPointeurInfosColonne = TNotifyEvent(this, &THoteListeParametrable::Actualiser);
    ABoite.SurColonneDeplacee = TEvenementDeplacementListe(this, &THoteListeParametrable::Deplacee);
  }
};

// The box 500 pixels wide on AParent, the host's columns laid out over 190 mm.
inline TVnSkinListeParametrable* CreerListeParametrable(TWinControl* AParent, THoteListeParametrable& AHote, double AZone = 190)
{
  auto* LBoite = Creer<TVnSkinListeParametrable>(AParent);
  LBoite->SetBounds(8, 8, 500, 200);
  LBoite->SetLargeurZoneMillimetres(AZone);
  AHote.Brancher(*LBoite);
  LBoite->SetParent(AParent);
  LBoite->CalculerZone();
  return LBoite;
}
