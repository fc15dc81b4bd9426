#pragma once
// The resources of kind HTML (RT_HTML): the help sheets and messages described in JSON. They are
// read from the resource module in force: the language module once the languages have attached
// one (ISourceRessourcesHtml), then, for what it lacks, the program's bundle, the folder FichesAide of its data
// (Plateforme/Systeme/DossierRessources.h) with its index Index.txt of "NAME<TAB>file" lines.
// Names are compared without regard to case, as resource names are; only files that the index
// names, inside the folder, are read, and none larger than TailleMaxRessourceHtml.
//
//   std::string LTexte;
//   if (TrouverRessourceHtml("MFicheParametresSecurite", LTexte)) ...

#include <cstddef>
#include <string>
#include <vector>

#include "Plateforme/Systeme/Interface.h"

// A language module can be downloaded: what it holds is outside input.
inline constexpr size_t TailleMaxRessourceHtml = 256 * 1024;

// The language module's resources of kind HTML, registered by the languages
// (TInscriptionService<ISourceRessourcesHtml>) while a module is attached.
struct ISourceRessourcesHtml : IInterface
{
  VN_IID(ISourceRessourcesHtml, "{5D0E7C3A-84B1-4F29-9E6A-2B7C1F8D4A63}");
  // False when the module has no such resource.
  [[nodiscard]] virtual bool TrouverRessourceHtml(const std::string& ANom, std::string& ATexte) = 0;
};

// The folder of the bundle, found from the program's place unless a test gives another
// (RessourcesHtmlEssais.h).
std::string DossierRessourcesHtml();
// The text of the resource; false (and an empty text) when there is none or it is too large.
[[nodiscard]] bool TrouverRessourceHtml(const std::string& ANom, std::string& ATexte);
// The names of the bundle's index, in its order.
std::vector<std::string> NomsRessourcesHtml();
