#pragma once
// The phone numbers of a person or an establishment: one line per kind of phone (home, mobile,
// office, fax) under the title "Téléphones", each with its icon, the dialling code and the
// number; the mobile line may also ask whether text messages are accepted. The editor keeps the
// digits of each kind, tells every change, and sizes itself to its visible lines.
//
//   auto* LTelephones = Creer<TVnTelephonesEdit>(LFiche);
//   LTelephones->SetParent(LFiche);
//   LTelephones->SetGenreTelephones({TGTFixe, TGTMobile});
//   LTelephones->SetGestionSMS(true);
//   LTelephones->SetNumeroDuGenre(TGTMobile, "0612345678");
//   LTelephones->NumeroDuGenreChanged = TProcedureNumeroDuGenreChanged(this, &TFiche::NumeroChange);
//
// The layout is asked for by the setters and done at the next paint. Main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Fondation/Type_Telephone.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Ensemble.h"

class TVnCheckBox;
class TVnIndiceTelephoniqueEdit;
class TVnLabel;
class TVnNumTelephoneEdit;
class TVnTelephonesEdit;

VN_RESOURCESTRING(VnTelephones_RS_Telephones, "Téléphones");
VN_RESOURCESTRING(VnTelephones_RS_SMS, "SMS");

VN_ENUMERATION(TypeGenreTelephone, TGTFixe, TGTMobile, TGTBureau, TGTFax);
using TypeGenresTelephones = TEnsemble<TypeGenreTelephone>;

using TProcedureNumeroDuGenreChanged = TDelegue<void(TypeGenreTelephone AGenre, const std::string& AValeur)>;
using TProcedureIndicatifDuGenreChanged = TDelegue<void(TypeGenreTelephone AGenre, const std::string& AValeur)>;
using TProcedureAccepteSMSChanged = TDelegue<void(bool AAccepteSMS)>;

// The icon-font glyph of a kind of phone, in UTF-8.
std::string GlypheGenreTelephone(TypeGenreTelephone AGenre);

// One line of the editor: the kind's icon, the dialling code, the number and, on the mobile line
// when offered, the "SMS" box.
class TPanelTelephoneEdition : public TVnSkinPanel
{
  VN_CLASSE(TPanelTelephoneEdition, TVnSkinPanel)
public:
  TPanelTelephoneEdition(TVnTelephonesEdit* AEditeur, TypeGenreTelephone AGenre);

  TypeGenreTelephone GetGenre() const { return FGenre; }
  // Digits only.
  const std::string& GetNumero() const { return FNumero; }
  void SetNumero(const std::string& A);
  const std::string& GetIndicatif() const { return FIndicatif; }
  void SetIndicatif(const std::string& A);
  // Text messages are offered on this line (shown on the mobile line only).
  bool GetOffreSMS() const { return FOffreSMS; }
  void SetOffreSMS(bool A);
  bool GetAccepteSMS() const { return FAccepteSMS; }
  void SetAccepteSMS(bool A);

  TVnIndiceTelephoniqueEdit* EditIndicatif() const { return FEditIndicatif; }
  TVnNumTelephoneEdit* EditNumero() const { return FEditNumero; }
  TVnCheckBox* CaseSMS() const { return FCaseSMS; }
  // The right edge of the number, and the "SMS" box when it shows.
  int LargeurVoulue() const;
  // Where the kind's icon is drawn.
  TRect RectIcone() const;

  // The controls take the line's values; the "SMS" box shows, is enabled and ticked by them.
  void Rafraichir();
  // The edits' widths from the line's font and resolution.
  void AjusterTaille();
  void ChangeScale(int M, int D) override;

protected:
  void Paint() override;

private:
  void NumeroChange(TObject*);
  void IndicatifChange(TObject*);
  void SMSClick(TObject*);

  TVnTelephonesEdit* FEditeur;  // weak: the owner
  TypeGenreTelephone FGenre;
  std::string FNumero;
  std::string FIndicatif;
  bool FOffreSMS = false;
  bool FAccepteSMS = false;
  // The controls are being given the line's values: their changes are not the user's.
  bool FRafraichissement = false;
  TVnIndiceTelephoniqueEdit* FEditIndicatif = nullptr;  // owned by the line
  TVnNumTelephoneEdit* FEditNumero = nullptr;
  TVnCheckBox* FCaseSMS = nullptr;
};

class TVnTelephonesEdit : public TVnSkinPanel
{
  VN_CLASSE(TVnTelephonesEdit, TVnSkinPanel)
public:
  explicit TVnTelephonesEdit(TComponent* AOwner = nullptr);

  // Digits only; setting other digits than the stored ones asks for a layout.
  std::string GetNumeroDuGenre(TypeGenreTelephone AGenre) const;
  void SetNumeroDuGenre(TypeGenreTelephone AGenre, const std::string& AValeur);
  std::string GetIndicatifDuGenre(TypeGenreTelephone AGenre) const;
  void SetIndicatifDuGenre(TypeGenreTelephone AGenre, const std::string& AValeur);
  const TypeTelephone& Telephone(TypeGenreTelephone AGenre) const { return FTelephones[static_cast<size_t>(AGenre)]; }

  TypeGenresTelephones GetGenreTelephones() const { return FGenreTelephones; }
  void SetGenreTelephones(TypeGenresTelephones A);
  bool GetGestionSMS() const { return FGestionSMS; }
  void SetGestionSMS(bool A);
  bool GetAccepteSMS() const { return FAccepteSMS; }
  void SetAccepteSMS(bool A);

  TProcedureNumeroDuGenreChanged NumeroDuGenreChanged;
  TProcedureIndicatifDuGenreChanged IndicatifDuGenreChanged;
  TProcedureAccepteSMSChanged AccepteSMSChanged;

  TVnLabel* Titre() const { return FTitre; }
  // The four lines, by kind.
  TPanelTelephoneEdition* Ligne(TypeGenreTelephone AGenre) const { return FLignes[static_cast<size_t>(AGenre)]; }
  // A layout waits for the next paint.
  bool MiseEnPageDemandee() const { return FMiseEnPageDemandee; }
  // What the paint does when a layout waits: the lines laid out, the editor sized to them.
  void AppliquerMiseEnPage();
  // The size the visible lines want.
  TSize TailleVoulue() const;

  void SetName(const std::string& AName) override;
  void ChangeScale(int M, int D) override;

  // The lines tell the user's changes.
  void LigneNumeroChange(TPanelTelephoneEdition* ALigne);
  void LigneIndicatifChange(TPanelTelephoneEdition* ALigne);
  void LigneSMSChange(TPanelTelephoneEdition* ALigne);

protected:
  void Paint() override;

private:
  void DemanderMiseEnPage();
  void MettreEnPage();

  std::array<TypeTelephone, 4> FTelephones{};
  TypeGenresTelephones FGenreTelephones{TGTFixe, TGTMobile, TGTBureau};
  bool FGestionSMS = false;
  bool FAccepteSMS = false;
  TVnLabel* FTitre = nullptr;  // owned by the editor
  std::array<TPanelTelephoneEdition*, 4> FLignes{};
  bool FMiseEnPageDemandee = true;
  bool FEnMiseEnPage = false;
};
