#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"

#include "CommunProduits/Affichage/Dessin/VnGestionPngImage.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "CommunProduits/Fondation/TracePngEcran.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
constexpr const char* FormatIdentifiant = "id=\"%s\" ";
constexpr const char* FormatTitre = "title=\"%s\" ";
constexpr const char* FormatStyle = "style=\"%s: %dpx %dpx %dpx %dpx;\" ";
constexpr const char* FormatBalise = "<img %s%s%s %s=\"%s\"/>";
constexpr const char* AttributRessource = "resourceid";
constexpr const char* ProprieteMarge = "margin";
}  // namespace

TGestionCacheImages::TGestionCacheImages()
{
  const std::pair<const char*, std::string> LTextes[] = {
    {"CocheVerte", "X"},
    {"CocheGrise", "(X)"},
    {"CocheCroixRouge", "X"},
    {"CocheCroixGrise", "(X)"},
    {"cocheskinee", "X"},
    {"CocheAbsencePersonnalisee", "(X)"},
    {"PaletteDesCouleurs", std::string(ImplGestionCacheImages_RS_Couleur)},
  };
  for (const auto& [LNom, LTexte] : LTextes)
    AjouterTexteRemplacement(LTexte, LNom);
}

TGestionCacheImages::~TGestionCacheImages() = default;

std::string TGestionCacheImages::CleImage(const std::string& ANomRessource) { return CleCacheImage(ANomRessource); }

TVnPngImage* TGestionCacheImages::Image(const std::string& ANomRessource)
{
  const std::string LCle = CleImage(ANomRessource);
  if (auto i = FImages.find(LCle); i != FImages.end()) {
    TDebuggerListeImage::TraceImgRessource(ANomRessource);
    return i->second.get();
  }
  std::unique_ptr<TVnPngImage> LImage;
  if (auto t = FTraitements.find(LCle); t != FTraitements.end() && t->second) {
    LImage = ChargerPngRessource(t->second->NomRessourceTraitee());
    LImage->SetTraitement(t->second);
    LImage->SetNomRessource(ANomRessource);
    LImage->ExecuterTraitement();
  } else {
    LImage = ChargerPngRessource(ANomRessource);
  }
  TVnPngImage* LResultat = LImage.get();
  FImages[LCle] = std::move(LImage);
  if (FTextesRemplacement.count(LCle) != 0)
    FClesDesImages[LResultat] = LCle;
  return LResultat;
}

std::string TGestionCacheImages::BaliseImg(const std::string& ANomRessource, const TRect& AMarges, const std::string& ATitre,
                                           const std::string& AIdentifiant)
{
  const std::string LIdentifiant = AIdentifiant.empty() ? std::string() : Format(FormatIdentifiant, {AIdentifiant});
  const std::string LTitre = ATitre.empty() ? std::string() : Format(FormatTitre, {EchapperXml(ATitre, true)});
  const bool LSansMarges = AMarges.Left == 0 && AMarges.Top == 0 && AMarges.Right == 0 && AMarges.Bottom == 0;
  const std::string LStyle =
    LSansMarges ? std::string() : Format(FormatStyle, {ProprieteMarge, AMarges.Top, AMarges.Right, AMarges.Bottom, AMarges.Left});
  return Format(FormatBalise, {LIdentifiant, LTitre, LStyle, AttributRessource, ANomRessource});
}

void TGestionCacheImages::EnregistrerTraitement(const std::string& ACle, const IPtr<ITraitementImage>& ATraitement)
{
  FTraitements.emplace(ACle, ATraitement);
}

void TGestionCacheImages::Purger()
{
  for (auto i = FImages.begin(); i != FImages.end();) {
    if (TGestionPngImage::EstImageARecharger(i->first)) {
      FClesDesImages.erase(i->second.get());
      i = FImages.erase(i);
    } else {
      ++i;
    }
  }
}

std::string TGestionCacheImages::TexteRemplacement(const TVnPngImage* AImage)
{
  auto c = FClesDesImages.find(AImage);
  if (c == FClesDesImages.end())
    return {};
  auto t = FTextesRemplacement.find(c->second);
  return t == FTextesRemplacement.end() ? std::string() : t->second;
}

void TGestionCacheImages::AjouterTexteRemplacement(const std::string& ATexte, const std::string& ANomRessource)
{
  FTextesRemplacement[CleImage(ANomRessource)] = ATexte;
}
