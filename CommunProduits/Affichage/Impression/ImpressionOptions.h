#pragma once
// Every setting of the report engine as plain objects: a report's, a printable's and each
// target's, with the small values they carry (a font, margins in a unit, the size of an image
// document, the look of titles). Each reads and writes itself in a property tree under fixed
// keys: reading takes only the keys present and keeps the other fields, writing adds every key.
// Lengths become printer pixels through the current converter (ConvertisseurCourant).
//
//   TOptionsRapport LOptions;
//   LOptions.LireProps(LArbre);          // EExceptionProprieteTypeMismatch on a key of another type
//   int LGauche = LOptions.MargesPage.GaucheEnPixels();
//   LOptions.EcrireProps(LArbre);

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CommunProduits/Affichage/Impression/ImpressionDessin.h"
#include "CommunProduits/Parametres/Proprietes.h"
#include "Plateforme/Impression/Printer.h"

VN_RESOURCESTRING(ImpressionOptions_RS_TitreNonPrecise, "Titre non précisé");
VN_RESOURCESTRING(ImpressionOptions_RS_MotDePasseIllisible,
                  "Le mot de passe des documents PDF enregistré ne peut pas être déchiffré pour cet utilisateur : il est ignoré.");

VN_ENUMERATION(TypeCibleRapport, impCibleAucune, impCibleImprimante, impCibleMail, impCiblePDF, impCibleICAL, impCiblePublication,
               impCibleMaileva, impCibleSignatureElectronique);
VN_ENUMERATION(TypeGestionRenvoisImp, impRenvoisAucun, impRenvoisSousBloc, impRenvoisApresPage, impRenvoisCumulesALaFin);
VN_ENUMERATION(TypeFormatDocument, impA5, impA4, impA3, impPersonnalise);
VN_ENUMERATION(TypeUniteImageImp, imgMillimetre, imgPixel);

// A preview zoom in percent.
using TypeZoom = uint8_t;
inline constexpr TypeZoom ZoomMin = 20, ZoomMax = 240;

class TPoliceImpression
{
public:
  TPoliceImpression() = default;
  TPoliceImpression(std::string ANom, TypePica ATailleSouhaitee, TypePica ATailleMin)
      : TailleSouhaitee(ATailleSouhaitee), TailleMin(ATailleMin), Nom(std::move(ANom))
  {}
  int TailleSouhaiteeEnPixels(int ADelta = 0) const;
  int TailleMinEnPixels() const;
  void LireProps(const TProprietes& AProprietes, const std::string& ANoeud);
  void EcrireProps(TProprietes& AProprietes, const std::string& ANoeud) const;
  friend bool operator==(const TPoliceImpression&, const TPoliceImpression&) = default;

  TypePica TailleSouhaitee = 8;
  TypePica TailleMin = 5;
  std::string Nom = "Arial";
};

// Four lengths in one unit; the subclasses only name the slots they use. Odd slots are
// vertical, even ones horizontal.
class TMargesBase
{
public:
  TMargesBase() = default;
  TMargesBase(double A0, double A1, double A2, double A3, TypeUniteImp AUnite = impCentimetre) : FVals{A0, A1, A2, A3}, FUnite(AUnite) {}
  virtual ~TMargesBase() = default;

  TypeUniteImp GetUnite() const { return FUnite; }
  void SetUnite(TypeUniteImp AUnite) { FUnite = AUnite; }
  double Valeur(int ASlot) const { return FVals.at(static_cast<size_t>(ASlot)); }
  void SetValeur(int ASlot, double AValeur) { FVals.at(static_cast<size_t>(ASlot)) = AValeur; }
  int ValeurEnPixels(int ASlot) const;
  // The object turns to pixels, its other slots converted first so that they keep their length.
  void FixerValeurEnPixels(int ASlot, int AValeur);
  // The slot in centimetres, whatever the unit (what the stored settings hold).
  double ValeurEnCentimetres(int ASlot) const;
  void Assign(const TMargesBase& ASource)
  {
    FUnite = ASource.FUnite;
    FVals = ASource.FVals;
  }
  friend bool operator==(const TMargesBase& A, const TMargesBase& B) { return A.FUnite == B.FUnite && A.FVals == B.FVals; }

protected:
  std::array<double, 4> FVals{};
  TypeUniteImp FUnite = impCentimetre;
};

// In a namespace of its own: the class library's margins of a control hold the global name.
namespace Impression
{
class TMarges : public TMargesBase
{
public:
  using TMargesBase::TMargesBase;
  double Gauche() const { return FVals[0]; }
  double Haut() const { return FVals[1]; }
  double Droite() const { return FVals[2]; }
  double Bas() const { return FVals[3]; }
  int GaucheEnPixels() const { return ValeurEnPixels(0); }
  int HautEnPixels() const { return ValeurEnPixels(1); }
  int DroiteEnPixels() const { return ValeurEnPixels(2); }
  int BasEnPixels() const { return ValeurEnPixels(3); }
  void SetGaucheEnPixels(int AValeur) { FixerValeurEnPixels(0, AValeur); }
  void SetHautEnPixels(int AValeur) { FixerValeurEnPixels(1, AValeur); }
  void SetDroiteEnPixels(int AValeur) { FixerValeurEnPixels(2, AValeur); }
  void SetBasEnPixels(int AValeur) { FixerValeurEnPixels(3, AValeur); }
  TypeMillimetres EnMillimetres(double ADim, bool AEstHorizontale) const;
  TypeMillimetres ValeurEnMillimetres(int ASlot) const { return EnMillimetres(Valeur(ASlot), ASlot % 2 == 0); }
  TypeMillimetres GaucheEnMillimetres() const { return ValeurEnMillimetres(0); }
  TypeMillimetres HautEnMillimetres() const { return ValeurEnMillimetres(1); }
  TypeMillimetres DroiteEnMillimetres() const { return ValeurEnMillimetres(2); }
  TypeMillimetres BasEnMillimetres() const { return ValeurEnMillimetres(3); }
};
}  // namespace Impression

class TMargeVerticale : public TMargesBase
{
public:
  explicit TMargeVerticale(double AVertical = 0) : TMargesBase(0, AVertical, 0, 0) {}
  double Vertical() const { return FVals[1]; }
  int VerticalEnPixels() const { return ValeurEnPixels(1); }
};

class TGouttieres : public TMargesBase
{
public:
  TGouttieres(double AHorizontal = 0, double AVertical = 0) : TMargesBase(AHorizontal, AVertical, 0, 0) {}
  double Horizontal() const { return FVals[0]; }
  double Vertical() const { return FVals[1]; }
  int HorizontalEnPixels() const { return ValeurEnPixels(0); }
  int VerticalEnPixels() const { return ValeurEnPixels(1); }
};

class TMargesHautEtBas : public TMargesBase
{
public:
  TMargesHautEtBas(double AHaut = 0, double ABas = 0) : TMargesBase(0, AHaut, 0, ABas) {}
  double Haut() const { return FVals[1]; }
  double Bas() const { return FVals[3]; }
  int HautEnPixels() const { return ValeurEnPixels(1); }
  int BasEnPixels() const { return ValeurEnPixels(3); }
};

// The size of a document rendered as an image. Lengths in tenths of a millimetre or screen pixels.
class TRenduImage
{
public:
  TypeFormatDocument GetFormatDocument() const { return FFormatDocument; }
  void SetFormatDocument(TypeFormatDocument AFormat) { FFormatDocument = AFormat; }
  int TailleDocumentPersonnaliseX() const { return FTailleDocumentPersonnalise.cx; }
  int TailleDocumentPersonnaliseY() const { return FTailleDocumentPersonnalise.cy; }
  // Kept within the smallest and the largest custom side.
  void SetTailleDocumentPersonnaliseX(int AValeur);
  void SetTailleDocumentPersonnaliseY(int AValeur);
  TypeUniteImageImp GetUniteDocumentPersonnalise() const { return FUniteDocumentPersonnalise; }
  void SetUniteDocumentPersonnalise(TypeUniteImageImp AUnite) { FUniteDocumentPersonnalise = AUnite; }
  int TailleMaxDocPersoMM() const { return FTailleMaxDocPersoMM; }
  int TailleMinDocPersoMM() const { return FTailleMinDocPersoMM; }

  TSize TailleDocumentPixel() const;
  TSize TailleDocumentMM() const;
  TSize TailleDocumentPersonnaliseMM() const;
  // The format, the custom size and its unit; not the limits.
  void Assign(const TRenduImage& ASource);
  friend bool operator==(const TRenduImage& A, const TRenduImage& B)
  {
    return A.FFormatDocument == B.FFormatDocument && A.FTailleDocumentPersonnalise == B.FTailleDocumentPersonnalise &&
      A.FUniteDocumentPersonnalise == B.FUniteDocumentPersonnalise;
  }

private:
  TypeFormatDocument FFormatDocument = impA4;
  TSize FTailleDocumentPersonnalise{1024, 768};
  TypeUniteImageImp FUniteDocumentPersonnalise = imgPixel;
  int FTailleMaxDocPersoMM = 700;
  int FTailleMinDocPersoMM = 10;
};

struct TRenduTitre
{
  TPoliceImpression Police;
  TFontStyles StylePolice;
  TAlignment Alignement = taLeftJustify;
  TMargeVerticale MargeTitre;
  TMargeVerticale MargeSousTitre;
};

class TOptionsImprimable
{
public:
  TOptionsImprimable();
  virtual ~TOptionsImprimable() = default;
  virtual void LireProps(const TProprietes& AProprietes);
  virtual void EcrireProps(TProprietes& AProprietes) const;

  bool RenvoisSontDelegues = false;
  TRenduTitre RenduTitre;
  std::string Titre;
  TGouttieres GouttieresBlocs{1.0, 1.0};
  Impression::TMarges MargesTexte{0.04, 0.05, 0.04, 0.05};
  TPoliceImpression Police{"Arial", 8, 3};
  bool EstRenvoisParBloc = false;
  TypeGestionRenvoisImp GestionRenvois = impRenvoisAucun;
  TPoliceImpression PoliceCommentaire{"Arial", 8, 3};
  TMargeVerticale MargeCommentaire{0.05};
  uint32_t IdentModelePied = 0;
  uint32_t IdentModeleEnteteEtab = 0;
};

class TOptionsRapport
{
public:
  virtual ~TOptionsRapport() = default;
  virtual void LireProps(const TProprietes& AProprietes);
  virtual void EcrireProps(TProprietes& AProprietes) const;
  TypeZoom GetZoomApercu(TPrinterOrientation AOrientation) const { return FZoomApercu[AOrientation == poLandscape]; }
  void SetZoomApercu(TPrinterOrientation AOrientation, TypeZoom AZoom) { FZoomApercu[AOrientation == poLandscape] = AZoom; }
  bool EnTetePagePresente() const;
  std::string NomDuJobPourNomFichier() const;

  bool DebugTrace = false;
  bool DebugRectCanvas = false;
  TPrinterOrientation Orientation = poLandscape;
  std::string NomDuJob;
  int32_t CategorieImpression = 0;
  bool AvecDate = true;
  bool AvecPage = true;
  bool AvecBase = false;
  bool AvecPhoto = false;
  uint32_t NumeroPhoto = 0;
  bool AvecNomEtab = true;
  std::string EnteteGauche;
  bool AvecPied = true;
  std::vector<std::string> Pied;
  Impression::TMarges MargesPage{1.0, 1.0, 1.0, 1.0};
  TMargesHautEtBas TaillesEnteteEtPied{0.5, 0.5};
  TPoliceImpression PoliceEntete;
  TPoliceImpression PolicePied;
  TMargeVerticale MargePiedPage{0.3};
  std::string NomBase;
  std::string NomProduit;
  int32_t NbRepetitionsPourMassicotage = 1;
  TGouttieres GouttieresMassicotage{1.0, 1.0};
  bool InterdireSortie = false;
  bool AvecCopyright = true;
  bool IgnorerVnMessages = false;
  bool GraphicModeAdvanced = false;
  bool GestionRectoVerso = false;

private:
  std::array<TypeZoom, 2> FZoomApercu{100, 100};  // portrait, landscape
};

// Every Assign of a target's options takes a source of the receiving class (or one derived from
// it); another raises EInvalidCast and copies nothing.
class TOptionsCible
{
public:
  virtual ~TOptionsCible() = default;
  virtual void LireProps(const TProprietes& AProprietes);
  virtual void EcrireProps(TProprietes& AProprietes) const;
  virtual void Assign(const TOptionsCible& ASource);

  bool GetUnDocumentParRessource() const { return FUnDocumentParRessource; }
  void SetUnDocumentParRessource(bool AValeur) { FUnDocumentParRessource = AValeur; }
  int32_t GetLimiteNumeroPremierePage() const { return FLimiteNumeroPremierePage; }
  int32_t GetLimiteNumeroDernierePage() const { return FLimiteNumeroDernierePage; }
  // Ignored with one document per resource: each document then prints whole.
  void SetLimiteNumeroPremierePage(int32_t AValeur);
  void SetLimiteNumeroDernierePage(int32_t AValeur);

  Impression::TMarges MargesNonImprimable;
  bool DeclencherAlerteCible = false;
  int32_t LimiteAlerteCible = 0;

private:
  bool FUnDocumentParRessource = false;
  int32_t FLimiteNumeroPremierePage = 0;
  int32_t FLimiteNumeroDernierePage = 0;
};

class TOptionsCibleImprimante : public TOptionsCible
{
public:
  TOptionsCibleImprimante();
  void LireProps(const TProprietes& AProprietes) override;
  void EcrireProps(TProprietes& AProprietes) const override;
  void Assign(const TOptionsCible& ASource) override;
  // The margins the current printer cannot print, from its printable area; 0 without a
  // default printer.
  void CalculerMargesNonImprimable();

  int32_t NbCopies = 1;
  int16_t FormatPapier = 0;
  bool CopiesTriees = false;
  int16_t Qualite = 0;
  // The papers of the printer: a name with its paper code.
  std::vector<std::pair<std::string, int>> FormatPapierDisponible;
  bool NoirEtBlanc = false;
  bool LisibiliteNoirEtBlanc = false;
};

class TOptionsCibleImage : public TOptionsCible
{
public:
  TOptionsCibleImage() { RenduImage.SetFormatDocument(impPersonnalise); }
  void LireProps(const TProprietes& AProprietes) override;
  void EcrireProps(TProprietes& AProprietes) const override;
  // Copies only what every target's options hold: the image rendering stays.
  void Assign(const TOptionsCible& ASource) override;

  TRenduImage RenduImage;
};

class TOptionsCibleAvecProtectionPDF : public TOptionsCibleImage
{
public:
  void LireProps(const TProprietes& AProprietes) override;
  void EcrireProps(TProprietes& AProprietes) const override;
  void Assign(const TOptionsCible& ASource) override;

  bool PDFModifiable = false;
  bool PDFImprimable = true;
  bool PDFProtegeParMdp = false;
  bool AutorisePDFImprimable = true;
  std::string PDFMotDePasse;
  bool InclurePolices = false;
};

class TOptionsCiblePDF : public TOptionsCibleAvecProtectionPDF
{
public:
  TOptionsCiblePDF();
  void LireProps(const TProprietes& AProprietes) override;
  void EcrireProps(TProprietes& AProprietes) const override;
  void Assign(const TOptionsCible& ASource) override;

  std::string Repertoire;
  bool OuvertureDossier = false;
  bool OuvertureFichier = false;
  bool ConfirmationRepertoire = true;
};

class TOptionsCibleMaileva : public TOptionsCibleImage
{
public:
  TOptionsCibleMaileva() { RenduImage.SetFormatDocument(impA4); }
  void Assign(const TOptionsCible& ASource) override;
};

// The stored form of the PDF password: a marked text bound to the current user. A value without
// the mark is a clear one of an earlier version, taken as it is.
std::string ProtegerMotDePassePDF(const std::string& AMotDePasse);
std::string LireMotDePassePDF(const std::string& AStocke);
