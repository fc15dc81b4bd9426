#pragma once
// The command line of the demonstration server. The options that name a setting change it in
// the state document, so that the next start keeps them.
//
//   ServeurDemo --dossier /tmp/demo --port-tcp 49352

#include <cstdint>
#include <optional>
#include <string>

#include "CommunProduits/Fondation/Version.h"
#include "Plateforme/Systeme/ResultatLecture.h"

struct TEtatServeurDemo;
class TServeurDemo;

struct TOptionsServeurDemo
{
  bool Aide = false;
  std::string Dossier;
  std::optional<uint16_t> PortTCP;
  std::optional<uint16_t> PortUDP;
  std::optional<std::string> Nom;
  // The local socket's name under the runtime folder ("Varneth/ServeurDemo"), kept in the settings.
  std::optional<std::string> Tube;
  // The console's declaration pipe to announce the start on; the default console's when absent.
  std::string Signalement;
  // Milliseconds during which the user base answers that it is not ready yet.
  int32_t AttenteUtilisateursMs = 0;
  // The interval of the automatic backups and of the daily archive; 0: their settings'.
  int32_t PeriodePlanificationMs = 0;
  // The special-hosting unlock mode.
  bool Hebergement = false;
};

// The declaration pipe of the product's console of version AVersionConsole (the console of this
// build: VersionExecutableCourant()), as that console names it from its identity.
std::string TubeDeclarationConsoleParDefaut(const TypeVersion& AVersionConsole);

// The folder used without --dossier: $XDG_DATA_HOME (or ~/.local/share) /Varneth/ServeurDemo.
std::string DossierServeurDemoParDefaut();
std::string TexteAideServeurDemo();
// A command line the server does not understand; the message names the option at fault.
VN_DECLARER_EXCEPTION(EOptionsServeurDemo, Exception);

VN_RESOURCESTRING(OptionsServeurDemo_RS_OptionInconnue_S, "Option inconnue : %s");
VN_RESOURCESTRING(OptionsServeurDemo_RS_ValeurAttendue_S, "L'option %s attend une valeur.");
VN_RESOURCESTRING(OptionsServeurDemo_RS_DossierVide, "Le dossier de données ne peut pas être vide.");
VN_RESOURCESTRING(OptionsServeurDemo_RS_TubeAttendu_S, "L'option %s attend un nom de tube.");
VN_RESOURCESTRING(OptionsServeurDemo_RS_PortInvalide_S, "%s n'est pas un numéro de port valide.");
VN_RESOURCESTRING(OptionsServeurDemo_RS_DureeInvalide_S, "%s n'est pas une durée en millisecondes valide.");

// Fails with EOptionsServeurDemo for an unknown option or a bad value.
TResultatLecture<TOptionsServeurDemo> LireOptionsServeurDemo(int AArgc, const char* const* AArgv);
// Writes the settings that the options change into the state (before the server writes it: the
// ChargerOuCreerEtat adjustment); true when the options give any.
bool AppliquerOptionsServeurDemo(const TOptionsServeurDemo& AOptions, TEtatServeurDemo& AEtat);
// Gives the server the options of this run that are not settings of its state (the user base's
// wait, the hosting mode).
void AppliquerOptionsExecutionServeurDemo(const TOptionsServeurDemo& AOptions, TServeurDemo& AServeur);
