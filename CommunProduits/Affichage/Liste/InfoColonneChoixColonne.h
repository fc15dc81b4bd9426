#pragma once
// The column of the column chooser's two lists. It finds the column shown at a row through the
// dialog and draws its picture or glyph, its captions in the line's style, the cumul mark and
// the picture of its cumul level.
//
//   auto* LColonne = Creer<TInfoColonneChoixColonne>();
//   LColonne->CreateChxCol(LFiche, TypeListeSelection::Destination, "2", "Colonnes affichées", 180);
//   LTransfert->AjouterColonne(true, LColonne);

#include <array>
#include <memory>
#include <string>

#include "CommunProduits/Affichage/Dessin/VnPngImage.h"
#include "CommunProduits/Affichage/DonneesListe/FicheCPChoixColonneEtat.h"
#include "CommunProduits/Affichage/DonneesListe/I_ServicesListe.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"

// The name of the chooser's column of short captions; the other one, "2", holds the long ones.
inline constexpr const char* CColonneChoixLibelleCourt = "1";
inline constexpr const char* CColonneChoixLibelleLong = "2";

class TInfoColonneChoixColonne : public TInfoColonne
{
  VN_CLASSE(TInfoColonneChoixColonne, TInfoColonne)
public:
  TInfoColonneChoixColonne() = default;
  // The column of list AZone of the dialog: its name, both titles ATitre and its width.
  void CreateChxCol(const IPtr<IFicheCPChoixColonne>& AFicheCP, TypeListeSelection AZone, const std::string& ANom,
                    const std::string& ATitre, int32_t ALargeur);
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override;

  TypeListeSelection Zone() const { return FZone; }
  // Lets the dialog go (the transfer panel's columns are removed when it closes).
  void LibererFiche() { FFicheCPChoixColonne = nullptr; }

private:
  const TVnPngImage* Image(std::unique_ptr<TVnPngImage>& AImage, const std::string& ANom);
  // The first state of the level's picture strip, at the right end of ARect; its width.
  int32_t DessinerNiveau(TCanvas& ACanvas, int32_t ANiveau, const TRect& ARect);
  void DessinerTexte(const TRect& ARect, const std::string& ATexte, const TypeStyleLigneChoixColonne& AStyle, TListKltDrawState AState);

  TypeListeSelection FZone = TypeListeSelection::Origine;
  IPtr<IFicheCPChoixColonne> FFicheCPChoixColonne;
  // The line pictures, loaded on first use and freed with the column.
  std::unique_ptr<TVnPngImage> FImgCouleur;
  std::unique_ptr<TVnPngImage> FImageSigma;
  std::unique_ptr<TVnPngImage> FImageSigmaInactif;
  std::array<std::unique_ptr<TVnPngImage>, 10> FImageDeployer;
};
