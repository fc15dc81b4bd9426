/*
 * Registers the icon font file with fontconfig, tells Pango's font maps about it, and serves the
 * table of glyph names. ChargerPoliceGlyvo and InitialiserPoliceGlyvo both go through
 * InscrirePolice, which remembers each registered path; the first reports failure as a null
 * pointer, the second as an exception, before installing the name table. FinaliserPoliceGlyvo
 * withdraws that table only, and the font stays registered.
 */
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Dessin/Polices.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/DossierRessources.h"
#include "Plateforme/Systeme/Exception.h"

VN_RESOURCESTRING(VnGlyvoFontCodes_RS_PoliceIntrouvable_S, "La police d'icônes Glyvo-Font est introuvable (%s)");
VN_RESOURCESTRING(VnGlyvoFontCodes_RS_PoliceRefusee_S, "La police d'icônes %s n'a pas pu être chargée");

namespace fs = std::filesystem;

namespace
{
// Expands the same list as the header's constants, so names and codes stay in step; #Nom_ turns
// each constant's identifier into its text.
const TypeNomGlyphe GGlyphes[] = {
#define VN_GLYPHE(Nom_, Code_) {#Nom_, Code_},
#include "GlyvoFontGlyphes.inc"
#undef VN_GLYPHE
};

class TTableGlyvoFont : public TObjetInterfacable, public ITableNomsGlyphes
{
  VN_CLASSE(TTableGlyvoFont, TObjetInterfacable, ITableNomsGlyphes)
public:
  std::vector<TypeNomGlyphe> NomsGlyphes() override { return ListeCodesGlyvoFont(); }
};
std::unique_ptr<TInscriptionService<ITableNomsGlyphes>> GInscriptionTable;
}  // namespace

std::vector<TypeNomGlyphe> ListeCodesGlyvoFont() { return {std::begin(GGlyphes), std::end(GGlyphes)}; }

std::string NomGlyphe(uint32_t ACode)
{
  for (const auto& [LNom, LCode] : GGlyphes)
    if (LCode == ACode)
      return LNom;
  return {};
}

std::string CheminPoliceGlyvo()
{
  // A variable that is set but empty counts as unset.
  if (const char* LEnv = std::getenv("VN_POLICE_GLYVO"); LEnv && *LEnv)
    return LEnv;
  return CheminRessource("Polices/Glyvo-Font.ttf");
}

namespace
{
enum TypeIssueInscription { iiInscrite, iiIntrouvable, iiRefusee };

// Main thread only, as the font library's configuration.
std::map<std::string, TPolicePrivee>& PolicesInscrites()
{
  static std::map<std::string, TPolicePrivee> LPolices;
  return LPolices;
}

TypeIssueInscription InscrirePolice(const std::string& AChemin, const TPolicePrivee*& APolice)
{
  APolice = nullptr;
  auto& LInscrites = PolicesInscrites();
  if (auto LIt = LInscrites.find(AChemin); LIt != LInscrites.end()) {
    // The address can be handed out because std::map does not move its elements when others are
    // inserted.
    APolice = &LIt->second;
    return iiInscrite;
  }
  std::error_code LErreur;
  // The error_code overload does not throw, so a path that cannot be examined is reported as not
  // found.
  if (AChemin.empty() || !fs::is_regular_file(AChemin, LErreur))
    return iiIntrouvable;
  PreparerPolices();
  if (!FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(AChemin.c_str())))
    return iiRefusee;
  // Font maps made before the registration keep their old list of faces until told.
  PangoFontMap* LCarte = pango_cairo_font_map_get_default();
  // The cast is valid only for a fontconfig-based map, and Pango may use another kind.
  if (PANGO_IS_FC_FONT_MAP(LCarte))
    pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(LCarte));
  if (PangoContext* LContexte = ContextePango()) {
    PangoFontMap* LMesure = pango_context_get_font_map(LContexte);
    // The measuring context may share the default map, which must not be notified twice.
    if (LMesure != LCarte && PANGO_IS_FC_FONT_MAP(LMesure))
      pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(LMesure));
  }
  // Recorded only once fontconfig has accepted the file, so a failed path is tried afresh at the
  // next call.
  APolice = &LInscrites.emplace(AChemin, TPolicePrivee{AChemin, NomPoliceGlyvo}).first->second;
  return iiInscrite;
}
}  // namespace

const TPolicePrivee* ChargerPoliceGlyvo()
{
  const TPolicePrivee* LPolice = nullptr;
  (void)InscrirePolice(CheminPoliceGlyvo(), LPolice);
  return LPolice;
}

void InitialiserPoliceGlyvo()
{
  std::string LChemin = CheminPoliceGlyvo();
  const TPolicePrivee* LPolice = nullptr;
  switch (InscrirePolice(LChemin, LPolice)) {
    case iiIntrouvable: throw Exception(VnGlyvoFontCodes_RS_PoliceIntrouvable_S, {LChemin});
    case iiRefusee: throw Exception(VnGlyvoFontCodes_RS_PoliceRefusee_S, {LChemin});
    case iiInscrite: break;
  }
  // The old registration is destroyed before the new one is built; assignment alone would let both
  // exist for a moment.
  GInscriptionTable.reset();
  GInscriptionTable = std::make_unique<TInscriptionService<ITableNomsGlyphes>>(Creer<TTableGlyvoFont>());
}

void FinaliserPoliceGlyvo() { GInscriptionTable.reset(); }
