#pragma once
// Where a program finds the data it reads at run time (the images, the glyph table, the icon
// font the build makes): the stand-in for the resources that Windows keeps inside the program.
// The build tree and an installed prefix share one layout, the programs one folder below the
// base and the data in <base>/share/brevane/Ressources:
//
//   build/asan/tests/tests_...          build/asan/share/brevane/Ressources/Images/Index.txt
//   <prefix>/bin/ServeurDemo            <prefix>/share/brevane/Ressources/Images/Index.txt
//
// A folder Ressources beside the program comes first: the layout of the system's own
// installations, where the data sit next to the program.
//
//   std::string LPolice = CheminRessource("Polices/Glyvo-Font.ttf");

#include <string>
#include <string_view>
#include <vector>

// The folders tried, in order, for a program whose folder is ADossierProgramme.
std::vector<std::string> DossiersRessources(std::string_view ADossierProgramme);
// ARelatif (a file or a folder) in the first of those folders that holds it; when none does,
// where the shared layout puts it, so that a failure names the place it was looked for.
std::string TrouverRessource(std::string_view ADossierProgramme, std::string_view ARelatif);
// The same for this program (its folder from /proc/self/exe).
std::string CheminRessource(std::string_view ARelatif);
