#pragma once
// The command line of the demonstration server. The options that name a setting change it in
// the state document, so that the next start keeps them.
//
//   ServeurDemo --dossier /tmp/demo --port-tcp 49352

#include <cstdint>
#include <optional>
#include <string>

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
};

// The declaration pipe of the console of the product's own identity and of version AVersion.
std::string TubeDeclarationConsoleParDefaut(const std::string& AVersion);

// The folder used without --dossier: $XDG_DATA_HOME (or ~/.local/share) /Varneth/ServeurDemo.
std::string DossierServeurDemoParDefaut();
std::string TexteAideServeurDemo();
// False with a French message in AErreur for an unknown option or a bad value.
[[nodiscard]] bool LireOptionsServeurDemo(int AArgc, const char* const* AArgv, TOptionsServeurDemo& AOptions, std::string& AErreur);
// Writes the settings that the options change into the server's state.
void AppliquerOptionsServeurDemo(const TOptionsServeurDemo& AOptions, TServeurDemo& AServeur);
