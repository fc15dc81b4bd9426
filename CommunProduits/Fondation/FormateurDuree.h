#pragma once
// Durations as texts and back, one class per display form. A failed parse answers false,
// sets the duration to NaN and gives the message "Impossible de convertir en durée la chaîne
// "1hh30". Séparateur horaire inconnu ..." (the cause when one is known).
//
//   TFormateurDureeEnHeuresEtMinutes LFormateur("h", "", "\u00A0");
//   LFormateur.DureeEnChaine(90.0 / 1440);                 // "1h30"
//   TypeDuree LDuree; std::string LMessage;
//   if (!LFormateur.TryChaineEnDuree("1h30", LDuree, LMessage)) ...

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/Duree.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(FormateurDuree_RS_ErreurChaineEnDuree_S, "Impossible de convertir en durée la chaîne \"%s\".");
VN_RESOURCESTRING(FormateurDuree_RS_CaractereInattendu_SS, "Caractère inattendu \"%0:s\" après \"%1:s\".");
VN_RESOURCESTRING(FormateurDuree_RS_NombreDeMinutesIncorrect_D, "Nombre de minutes incorrect \"%d\".");
VN_RESOURCESTRING(FormateurDuree_RS_NombreDeSecondesIncorrect_D, "Nombre de secondes incorrect \"%d\".");
VN_RESOURCESTRING(FormateurDuree_RS_UniteInconnue_SS, "Séparateur horaire inconnu \"%0:s\" au lieu de \"%1:s\".");
VN_RESOURCESTRING(FormateurDuree_RS_UniteInconnue_SSS, "Unité inconnue \"%0:s\", les unités connues sont \"%1:s\" et \"%2:s\".");
VN_RESOURCESTRING(FormateurDuree_RS_UniteInconnue_SSSS, "Unité inconnue \"%0:s\", les unités connues sont \"%1:s\", \"%2:s\" et \"%3:s\".");
VN_RESOURCESTRING(FormateurDuree_RS_FormatDureeNegative_S, "- %s");
VN_RESOURCESTRING(FormateurDuree_RS_FormatNombreDecimalDHeures, "0.00");

// The message of a failed parse of AChaine, with its cause when not empty.
std::string MessageErreurChaineEnDuree(const std::string& AChaine, const std::string& ACause);

class TCustomFormateurDuree
{
public:
  virtual ~TCustomFormateurDuree() = default;
  // NaN and infinite durations give an empty text (the diagnostic form excepted).
  virtual std::string DureeEnChaine(TypeDuree ADuree) = 0;
  [[nodiscard]] virtual bool TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) = 0;
};

class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree
{
public:
  TFormateurDureeEnHeuresEtMinutes(const std::string& AUniteHeures, const std::string& AUniteMinutes,
                                   const std::string& ASeparateurMilliers);
  std::string DureeEnChaine(TypeDuree ADuree) override;
  [[nodiscard]] bool TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) override;

private:
  std::string FUniteHeures, FUniteMinutes, FSeparateurMilliers;
  // Code points (UTF-8) the parser reads as units, and as thousands separators.
  std::vector<std::string> FMasqueUnites, FMasqueSeparateurMilliers;
};

class TFormateurDureeEnHeuresEtMinutesEtSecondes : public TCustomFormateurDuree
{
public:
  TFormateurDureeEnHeuresEtMinutesEtSecondes(const std::string& AUniteHeures, const std::string& AUniteMinutes,
                                             const std::string& AUniteSecondes, const std::string& ASeparateurMilliers);
  std::string DureeEnChaine(TypeDuree ADuree) override;
  [[nodiscard]] bool TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) override;

private:
  std::string FUniteHeures, FUniteMinutes, FUniteSecondes, FSeparateurMilliers;
  std::vector<std::string> FMasqueUnites, FMasqueSeparateurMilliers;
};

// Decimal hours, "1,50", grouped by the thousands separator.
class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree
{
public:
  explicit TFormateurDureeEnNombreDecimalDHeures(const std::string& ASeparateurMilliers);
  std::string DureeEnChaine(TypeDuree ADuree) override;
  [[nodiscard]] bool TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) override;

protected:
  std::string FSeparateurMilliers;
  std::vector<std::string> FMasqueSeparateurMilliers;
};

// Hours and hundredths: minutes moved onto whole hundredths (1 minute shows 0,02).
class TFormateurDureeEnHeuresEtCentiemes : public TFormateurDureeEnNombreDecimalDHeures
{
public:
  using TFormateurDureeEnNombreDecimalDHeures::TFormateurDureeEnNombreDecimalDHeures;
  std::string DureeEnChaine(TypeDuree ADuree) override;
  [[nodiscard]] bool TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) override;
};

// Counts of sequences of DureeSequence minutes; parsed counts round to whole minutes.
class TFormateurDureeEnSequences : public TCustomFormateurDuree
{
public:
  std::string DureeEnChaine(TypeDuree ADuree) override;
  [[nodiscard]] bool TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) override;
  uint32_t GetDureeSequence() const { return FDureeSequence; }
  void SetDureeSequence(uint32_t AValeur) { FDureeSequence = AValeur; }

private:
  uint32_t FDureeSequence = 0;
};

// Counts of places of DureePlace × NombrePlace minutes.
class TFormateurDureeEnPlaces : public TCustomFormateurDuree
{
public:
  std::string DureeEnChaine(TypeDuree ADuree) override;
  [[nodiscard]] bool TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) override;
  void SetDureePlace(int32_t AValeur) { FDureePlace = AValeur; }
  void SetNombrePlace(int32_t AValeur) { FNombrePlace = AValeur; }

private:
  int32_t FDureePlace = 0;
  int32_t FNombrePlace = 0;
};

// "1.5 soit 1 jour 12 heures": the raw value and its parts, for traces and debugging.
class TFormateurDureePourDebogage : public TCustomFormateurDuree
{
public:
  std::string DureeEnChaine(TypeDuree ADuree) override;
  [[nodiscard]] bool TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) override;
};

// Groups the integer part of a number text in threes (the decimal part kept as it is).
std::string GrouperMilliersDuree(const std::string& ATexte, const std::string& ASeparateurMilliers);
