#pragma once
// The two ready-made contents of the short choices: a few labels (each with an optional hint,
// picture and icon-font glyph), and the strings of a string list under a column title. Neither
// loads anything: the caller gives the line count when installing it in the list.
//
//   TContenuSelecEnum LContenu({"Élève", "Professeur"}, {}, {}, {LGlypheEleve, LGlypheProf}, "Genre");
//   LListe->SetContenuEnum(&LContenu, 2, {}, {cSelecAvecCheck}, LContenu.LargeurNecessaire(LListe));

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/Selections/ContenuSelec.h"

class TGraphic;
class TVnPngImage;

class TContenuSelecEnum : public TContenuSelecSimple
{
  VN_CLASSE(TContenuSelecEnum, TContenuSelecSimple)
public:
  // The hints, pictures and glyphs may be shorter than the labels; the pictures stay the caller's.
  TContenuSelecEnum(const std::vector<std::string>& ALabels, const std::vector<std::string>& AHints,
                    const std::vector<TGraphic*>& AGraphics, const std::vector<TypeInfoChar>& AGlyvoFonts, const std::string& ATitreColonne,
                    bool ALibererAZero = false);
  ~TContenuSelecEnum() override;

  // The width the single column needs for the widest label (a label may hold several lines
  // separated by CR LF), its picture included, plus the grid's own width beside the column.
  int32_t LargeurNecessaire(TListeSelec* AListe);
  // True when some line has neither a picture nor a glyph: the column's pictures and glyphs
  // then do not line the texts up.
  bool LigneSansImage() const { return FLigneSansImage; }
  int32_t NombreLabels() const { return static_cast<int32_t>(FLabels.size()); }

  std::string GetTexteCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne) override;
  TVnPngImage* GetImageCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, TypeOptionsAffichageImageCellule& AOptions) override;
  TypeInfoChar GetGlyphCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, TypeOptionsAffichageCellule& AOptions) override;
  std::string GetHintCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, bool& AForcer) override;
  std::string GetTitreColonne(TListeSelec* AListe, int32_t AColonne, TypeLigneTitre ALigneTitre) override { return FTitreColonne; }
  bool GetLignesCocheGenerale(TListeSelec* AListe, TypeEtatCoche AEtat, TypeLignesSelec& ALignes) override;
  TypeEtatCoche GetEtatCocheGeneral(TListeSelec* AListe) override;

private:
  std::vector<std::string> FLabels;
  std::vector<std::string> FHints;
  std::vector<TGraphic*> FImages;
  // The cell drawing takes PNG pictures: another graphic is drawn from a copy made once.
  std::vector<std::unique_ptr<TVnPngImage>> FCopiesPng;
  std::vector<TypeInfoChar> FGlyphes;
  std::string FTitreColonne;
  bool FLigneSansImage = false;

  TVnPngImage* ImagePng(int32_t ALigne);
};

// The strings of a list the caller keeps alive while the content lives.
class TContenuSelecStrings : public TContenuSelecSimple
{
  VN_CLASSE(TContenuSelecStrings, TContenuSelecSimple)
public:
  TContenuSelecStrings(const std::vector<std::string>* AStrings, const std::string& ATitreColonne, bool ALibererAZero = false);

  std::string GetTexteCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne) override;
  std::string GetTitreColonne(TListeSelec* AListe, int32_t AColonne, TypeLigneTitre ALigneTitre) override { return FTitreColonne; }
  bool GetLignesCocheGenerale(TListeSelec* AListe, TypeEtatCoche AEtat, TypeLignesSelec& ALignes) override;
  TypeEtatCoche GetEtatCocheGeneral(TListeSelec* AListe) override;

private:
  const std::vector<std::string>* FStrings;
  std::string FTitreColonne;

  int32_t NombreStrings() const { return FStrings ? static_cast<int32_t>(FStrings->size()) : 0; }
};
