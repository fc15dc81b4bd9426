#pragma once
// Date texts of the screens: the display pattern and entry masks derived from the locale, date
// texts with options, durations of a date-time as hours and minutes, and period texts.
// Every routine reads the locale settings it is given (the console's current ones by default).

#include <cstdint>
#include <string>

#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Ensemble.h"

VN_RESOURCESTRING(DateFormat_RS_ALHeure, "à");
VN_RESOURCESTRING(DateFormat_RS_EntreLesHeures, "%s de %s à %s");
VN_RESOURCESTRING(DateFormat_RS_DuAu, "du %s au %s");

VN_ENUMERATION(TypeOptionDateTimeFormat, dfPrefixeNomJour, dfPrefixeNomJourLong, dfAnnee2Digits, dfAnnee4Digits, dfAvecHeures,
               dfAvecSecondes);
using TypeDateTimeFormat = TEnsemble<TypeOptionDateTimeFormat>;

struct TFormatsDate
{
  // A date pattern in which "/" stands for the locale's separator (dd/mm/yyyy).
  std::string Affichage;
  // Mask-edit syntax: "!90\/90\/0000;1;0".
  std::string MasqueSaisie;
  // The same positions, a 0 for every digit: "00/00/0000".
  std::string ModeleSaisie;
};

TFormatsDate CalculerFormatsDate(const TFormatSettings& AReglages = FormatSettingsParDefaut());
// Reads "12/3", "12/03/2024"... in the order of the locale's short date pattern; false when
// the first part is absent or unreadable. The day is brought into 1..31, a non-zero month into
// 1..12, the year kept as typed (0 when absent).
bool DecomposerDateSaisie(const std::string& ATexte, uint16_t& AAnnee, uint16_t& AMois, uint16_t& AJour,
                          const TFormatSettings& AReglages = FormatSettingsParDefaut());
// "26h05", or "26h05mn09s" with dfAvecSecondes.
std::string DureeEnHeuresMinutes(TDateTime AValeur, TypeDateTimeFormat AOptions);
// "hh:nn" or "hh:nn:ss", with ":" whatever the locale.
std::string HeureEnChaineInvariante(TDateTime AValeur, TypeDateTimeFormat AOptions);
std::string DateEnChaineOptions(TDateTime AValeur, TypeDateTimeFormat AOptions,
                                const TFormatSettings& AReglages = FormatSettingsParDefaut());
std::string PeriodeEnChaine(TDateTime ADebut, TDateTime AFin, TypeDateTimeFormat AOptions,
                            const TFormatSettings& AReglages = FormatSettingsParDefaut());
