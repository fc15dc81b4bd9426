#pragma once
// The standard short choices: a pop-up beside the control the user clicked, with a few labels
// (hints, pictures, icon-font glyphs), one chosen or several checked.
//
//   const int32_t LChoix = TSaisieStd::SaisirEnumeration("Profil", {"Élève", "Professeur"}, {}, {}, {}, 0, -1, {}, {},
//                                                        LRectBoutonEcran, nullptr);
//   if (LChoix >= 0) ...
//
// Each call runs its own pop-up to the end (main thread only) and frees it and its content.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCombinaisons.h"
#include "CommunProduits/Affichage/Selections/Type_ListeSelec.h"
#include "CommunProduits/Affichage/Selections/VnSelec.h"
#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Vcl/Forms.h"

class TControl;
class TGraphic;

class TSaisieStd
{
public:
  TSaisieStd() = delete;

  // The chosen line from 0; AAnnulation when the user cancels or validates nothing.
  static int32_t SaisirEnumeration(const std::string& ATitre, const std::vector<std::string>& ALabels,
                                   const std::vector<std::string>& AHints, const std::vector<TGraphic*>& AGraphics,
                                   const std::vector<TypeInfoChar>& AGlyvoFonts, int32_t ADefaut, int32_t AAnnulation,
                                   const TypeOptionsSelec& AOptionsFiche, const TypeOptionsListeSelec& AOptionsListe, TRect ARectProtege,
                                   TControl* AControleParallele);
  // The same; afterwards ARectProtege places a later pop-up at the place this one took.
  static int32_t SaisirEnumerationAvecRetourPosition(const std::string& ATitre, const std::vector<std::string>& ALabels,
                                                     const std::vector<std::string>& AHints, const std::vector<TGraphic*>& AGraphics,
                                                     const std::vector<TypeInfoChar>& AGlyvoFonts, int32_t ADefaut, int32_t AAnnulation,
                                                     const TypeOptionsSelec& AOptionsFiche, const TypeOptionsListeSelec& AOptionsListe,
                                                     TRect& ARectProtege, TControl* AControleParallele);
  // Several lines (ASelection chosen at first); empty when cancelled. AModalResult takes the form's.
  static TypeLignesSelec SaisirEnumerationsAvecRetourModalResult(
    const std::string& ATitre, const std::vector<std::string>& ALabels, const std::vector<std::string>& AHints,
    const std::vector<TGraphic*>& AGraphics, const std::vector<TypeInfoChar>& AGlyvoFonts, const TypeLignesSelec& ASelection,
    const TRect& ARectProtege, const TypeOptionsSelec& AOptionsFiche, const TypeOptionsListeSelec& AOptionsListe,
    const std::string& ATitreCol, TControl* AControleParallele, TModalResult& AModalResult);
};
