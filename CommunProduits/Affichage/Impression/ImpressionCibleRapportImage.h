#pragma once
// A target that lays pages out at the size of an image rendering (a paper format or a custom
// size) and records them, with the printer's resolution when there is a printer, else 600 dpi.
// It sends nothing itself: the PDF targets derive from it.
#include "CommunProduits/Affichage/Impression/ImpressionMecanisme.h"

class TCibleRapportImage : public TCibleRapport
{
  VN_CLASSE(TCibleRapportImage, TCibleRapport)
public:
  // Without a printer.
  static constexpr TSize ResolutionSansImprimante{600, 600};

  explicit TCibleRapportImage(TRapport* ARapport);
  TOptionsCibleImage* OptionsImage() const { return static_cast<TOptionsCibleImage*>(Options()); }
  bool AvecImprimante() const { return FAvecImprimante; }

  std::unique_ptr<TOptionsCible> CreerOptions() override { return std::make_unique<TOptionsCibleImage>(); }
  void GetTailleFeuille(TSize& ATaille) override;
  TSize GetTaillePage() override;
  std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur() override;
  std::unique_ptr<TSurfaceEnregistrement> NouvellePage() override;
  void LireParametresPeripherique(bool& AFormatChange) override;
  void PreparerGeneration() override;
  void DefinirOrientation(TPrinterOrientation AOrientation) override;
  bool Lancer() override { return false; }
  virtual TSize GetResolution();

protected:
  // The report had a printer when the target was made.
  bool FAvecImprimante;
};
