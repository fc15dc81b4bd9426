#pragma once
// The toolkit's PNG picture: it remembers the resource it came from, enlarges itself to the
// screen's DPI when loaded, can be loaded again (cloned) with or without that enlargement,
// and carries an optional treatment (a recolouring, say) applied after every load. Also the
// six drawing states of controls, the loaders of resource pictures with their substitutes,
// and a centred draw.
//
//   std::unique_ptr<TVnPngImage> LImage = ChargerPngRessource("CocheVerte");  // 24 × 24 at 144 DPI
//   DessinerGraphicCentre(LImage.get(), ACanvas, LCellule);
//
// Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "CommunProduits/Affichage/Dessin/Graphiques.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/Interface.h"

// A treatment of a picture, kept by the image cache under its key and handed to the images it
// loads.
struct ITraitementImage : IInterface
{
  VN_IID(ITraitementImage, "{DDCC204B-EAEB-4B31-B1EA-AE3A24EA86B2}");
  // Works on the image's own canvas over (0, 0, width, height).
  virtual void AppliquerTraitement(TCanvas& ACanvas, const TRect& ARect) = 0;
  // The resource the treated image is to be loaded from.
  virtual std::string NomRessourceTraitee() = 0;
};

// The six drawing states of a control.
VN_ENUMERATION(EnumFBITypeImage, FBITI_Normal, FBITI_Disabled, FBITI_Click, FBITI_Down, FBITI_MouseOn, FBITI_DownMouseOn);
inline constexpr int NombreEtatsFBI = 6;

// The instance handle of the platform's resource loaders; the resource bundle serves them all.
using HINSTANCE = uintptr_t;

class TVnPngImage : public TPngImage
{
public:
  TVnPngImage() = default;
  ~TVnPngImage() override = default;

  void LoadFromResourceNameNoDPI(const std::string& AName);
  // Whatever the instance, from the resource bundle; enlarged above 96 DPI.
  void LoadFromResourceName(HINSTANCE AInstance, const std::string& AName);
  // Loaded again from the resource (the treatment's when there is one), treated. The caller
  // owns the clone.
  std::unique_ptr<TVnPngImage> CloneDPI() const;
  std::unique_ptr<TVnPngImage> CloneNoDPI() const;
  void ExecuterTraitement();
  // The treatment works as at 96 DPI: texts it writes keep their designed size.
  void ExecuterTraitementNoDPI();

  using TPngImage::Assign;
  // From another of ours: its resource, DPI state and treatment too; from anything else they
  // are cleared.
  void Assign(const TGraphic* ASource) override;
  void AssignBitmap(const TBitmap& ABitmap) override;
  // Records the use of the resource for the developer inspector.
  void Draw(TCanvas& ACanvas, const TRect& ARect) const override;
  // The bitmap filled with the colour, the picture drawn into it (a fresh enlarged clone when
  // enlarged), and that colour made transparent.
  void InitTransparentBitmap(TBitmap& ABitmap, TColor ATransparentColor) const;

  const IPtr<ITraitementImage>& GetTraitement() const { return FTraitement; }
  void SetTraitement(const IPtr<ITraitementImage>& ATraitement) { FTraitement = ATraitement; }
  const std::string& GetNomRessource() const { return FNomRessource; }
  void SetNomRessource(const std::string& ANom) { FNomRessource = ANom; }
  bool GetUpscaled() const { return FUpscaled; }
  int GetUpscaleCnt() const { return FUpscaleCnt; }

private:
  std::unique_ptr<TVnPngImage> Cloner(bool ADPI) const;
  void ViderInfos();

  IPtr<ITraitementImage> FTraitement;
  std::string FNomRessource;
  bool FUpscaled = false;
  int FUpscaleCnt = 0;
};

// The per-state pictures of a control (nil for a state not made yet).
using TGraphicsEtats = std::array<std::unique_ptr<TVnPngImage>, NombreEtatsFBI>;

// Side of the substitute of a picture that cannot be loaded.
inline constexpr int CoteSubstitutImage = 20;
// The resource that stands for the shell's small shield icon.
inline constexpr const char* NomRessourceIconeBouclier = "IconeBouclier";

// Never raises, never nil: a missing or unreadable resource gives a 20 × 20 red square.
std::unique_ptr<TVnPngImage> ChargerPngRessource(const std::string& AName);
// Raise EResNotFound or EInvalidGraphic.
std::unique_ptr<TJPEGImage> ChargerJpegRessource(const std::string& AName);
std::unique_ptr<TBitmap> ChargerBitmapRessource(const std::string& AName);
// Unscaled, centred; from the top-left corner when larger than the rectangle.
void DessinerGraphicCentre(const TGraphic* AGraphic, TCanvas& ACanvas, const TRect& ARect);
// The small shield icon, transparent; false when it is not available.
[[nodiscard]] bool ChargerIconeBouclier(TBitmap& ABitmap);
