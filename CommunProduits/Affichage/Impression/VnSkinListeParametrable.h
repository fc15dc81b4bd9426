#pragma once
// The box in which the user lays out the columns of a list before printing it: the columns of a
// small skinned list stand for the printed columns (order by dragging the titles, width with the
// mouse), a ruler above it tells the width of the printed zone, a thin separator marks where that
// zone ends and what lies beyond is hatched. Widths are kept per column in tenths of a millimetre
// (the descriptor's LargeurMM) and turned into pixels by the ratio between the zone's width on the
// screen and on paper.
//
//   auto* LBoite = Creer<TVnSkinListeParametrable>(LPanneau);
//   LBoite->SetLargeurZoneMillimetres(190);     // before the columns are laid out
//   LBoite->SurDefinirColonne = TNotifyEvent(this, &TPanneau::DefinirColonnes);
//   LBoite->SetParent(LPanneau);                // the host declares its columns now
//
// The box writes no print option: its host reads the columns back when it is told
// (ActualiserPointeurInfosColonne, SurColonneDeplacee, SurTrierColonnes). Main thread only.

#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(VnSkinListeParametrable_RS_ZoneImprimee, "Zone imprimée :");
VN_RESOURCESTRING(VnSkinListeParametrable_RS_Millimetres, "mm");
VN_RESOURCESTRING(VnSkinListeParametrable_RS_Titre, "Organisation des colonnes");
VN_RESOURCESTRING(VnSkinListeParametrable_RS_AideOrdre, "Modifiez l'ordre des colonnes en les déplaçant à la souris.");
VN_RESOURCESTRING(VnSkinListeParametrable_RS_AideLargeur,
                  "Modifiez la largeur des colonnes à la souris ou en saisissant une nouvelle valeur en mm.");

// Halves go to the even integer, as everywhere the box rounds.
int32_t ArrondiPair(double AValeur);

// What the box shows while a column is being sized: the red marker, the two arrows pointing at it
// when the columns fill the zone exactly, and the new width in millimetres.
struct TRetourTailleColonne
{
  int32_t Millimetres = 0;  // the new width
  int32_t TotalMillimetres = 0;  // of the columns within the zone, the new width included
  bool Exact = false;  // the columns fill the zone: the marker sits on the separator
  TRect Marqueur;
  int32_t TailleFleches = 0;  // 0: no arrow
  TPoint FlecheDroite, FlecheGauche;  // top-left corners of the right- and left-pointing arrows
  std::string Texte;
  TRect RectTexte;
};

class TVnSkinListeParametrable : public TVnCustomGroupBox
{
  VN_CLASSE(TVnSkinListeParametrable, TVnCustomGroupBox)
public:
  // Create it with Creer<T>: the children are made once the box stands.
  explicit TVnSkinListeParametrable(TComponent* AOwner = nullptr);
  ~TVnSkinListeParametrable() override;
  void AfterConstruction() override;
  void BeforeDestruction() override;
  // Parented: the height fits the list, the host declares its columns, their widths follow.
  void SetParent(TWinControl* AParent) override;

  // ---- Children
  TVnSkinListe* Liste() const { return FListe; }
  TVnSkinPanel* PanelSeparation() const { return FPanelSeparation; }
  TVnSkinPanel* PanelZoneImprimee() const { return FPanelZoneImprimee; }

  // ---- Properties
  // The share of the box's width given to the printed zone; a value outside (0, 1] is ignored.
  double GetRapportPositionHorsZone() const { return FRapportPositionHorsZone; }
  void SetRapportPositionHorsZone(double AValeur);
  // The printed zone's width on paper, given by the host before the columns are laid out.
  double GetLargeurZoneMillimetres() const { return FLargeurZoneMillimetres; }
  void SetLargeurZoneMillimetres(double AValeur) { FLargeurZoneMillimetres = AValeur; }
  int32_t GetLargeurZonePixels() const { return FLargeurZonePixels; }
  // The list has this many title rows and one data row.
  int32_t GetNombreLignesTitre() const;
  void SetNombreLignesTitre(int32_t AValeur);
  // Kept within 0..2 by the list.
  int32_t GetNombreTris() const;
  void SetNombreTris(int32_t AValeur);
  // Horizontal offset of the list's first shown column (0 or negative).
  int32_t Decalage() const { return FDecalage; }

  // ---- Conversions over the zone's two widths (0 when the width divided by is not above 0)
  double MillimetresDePixels(double APixels) const;
  int32_t PixelsDeMillimetres(double AMillimetres) const;
  // The printed width in whole millimetres of the column shown at APosition (from 1).
  int32_t LargeurImprimeeColonne(int32_t APosition) const;

  // ---- Layout
  // The zone's width in pixels from the box's width, then the columns' widths.
  void CalculerZone();
  // Each shown column takes the pixels of its printed width; then the separator is placed.
  void AppliquerLargeurs();
  void PlacerSeparation();
  void AjusterHauteur();
  // Where the separator stands in the inner grid's coordinates.
  int32_t PositionSeparationGrille() const;
  // The part of the drawn cells beyond the printed zone (empty when there is none).
  TRect RectHorsZone(const TListKltDrawInfo& AAxes) const;
  TRetourTailleColonne CalculerRetourTaille(TCanvas& ACanvas, int32_t ACol, const TRect& ARect) const;

  // ---- Events (Sender the box)
  TEvenementDeplacementListe SurColonneDeplacee;
  TEvenementTrierColonnes SurTrierColonnes;
  // The host declares the list's columns now.
  TNotifyEvent SurDefinirColonne;
  // The columns' descriptors changed: moved, sized, or the zone's share changed.
  TNotifyEvent ActualiserPointeurInfosColonne;

protected:
  void Resize() override;

private:
  void SignalerModification();
  void PeindreRegle(TObject* ASender);
  void PeindreHorsZone(TCanvas& ACanvas, const TListKltDrawInfo& AAxes);
  void DessinerTailleColonne(TCanvas& ACanvas, int32_t ACol, const TRect& ARect);
  void TailleColonneChangee(TObject* ASender, int32_t ANumero);
  void ColonneDeplacee(TObject* ASender, int32_t ADe, int32_t AVers);
  void TrierColonnes(TObject* ASender, TypeTrisChanges AChangements);
  std::string HintCellule(TObject* ASender, int32_t ACol, int32_t ARow, const std::string& ANom, int32_t& ALargeurEnPlus);
  void AvantDefilement(TObject* ASender, const TListCoord& AAncien, const TListCoord& ANouveau);
  void SourisListe(TObject* ASender, TShiftState AShift, int X, int Y);
  void DetacherListe();

  TVnSkinListe* FListe = nullptr;  // owned as component
  TVnSkinPanel* FPanelSeparation = nullptr;  // owned as component
  TVnSkinPanel* FPanelZoneImprimee = nullptr;  // owned as component
  int32_t FDecalage = 0;
  double FRapportPositionHorsZone = 0.8;
  double FLargeurZoneMillimetres = 0;
  int32_t FLargeurZonePixels = 0;
  std::string FLibelleZone;
  std::string FUnite;
  bool FEnDestruction = false;
};
