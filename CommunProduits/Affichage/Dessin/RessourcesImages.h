#pragma once
// The resource bundle of the toolkit's pictures, after the language module in force (the cursors
// and the frames of the gauges differ by language; ISourceRessourcesImages): the folder Images of the program's data
// (Plateforme/Systeme/DossierRessources.h: the build tree's copy of Ressources/, or the
// installed one), with its index Index.txt of "NAME<TAB>KIND<TAB>file" lines. Names are
// compared without regard to case, as resource names are; only files that the index names,
// inside the folder, are ever read.
//
//   std::vector<uint8_t> LOctets;
//   if (TrouverRessourceImage("CocheVerte", triPng, LOctets)) ...
//   LireRessourceImage("CocheVerte", triPng);   // EResNotFound when the bundle lacks it

#include <cstdint>
#include <string>
#include <vector>

#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Interface.h"

VN_RESOURCESTRING(RessourcesImages_RS_RessourceIntrouvable_S, "Ressource %s introuvable");
VN_RESOURCESTRING(RessourcesImages_RS_LectureImpossible_SS, "Impossible de lire la ressource %s : %s");

VN_DECLARER_EXCEPTION(EResNotFound, Exception);

// The kinds of picture resources: PNG, "JPEG" and bitmap (kept as PNG files in the bundle).
enum TypeRessourceImage : uint8_t { triPng, triJpeg, triBitmap };

// The language module's pictures, registered by the languages (TInscriptionService<ISourceRessourcesImages>)
// while a module is attached; asked before the bundle.
struct ISourceRessourcesImages : IInterface
{
  VN_IID(ISourceRessourcesImages, "{A1E6C2D4-5B37-4F08-9C2A-7D14E3B96F50}");
  // False when the module has no such picture.
  [[nodiscard]] virtual bool TrouverRessourceImage(const std::string& ANom, TypeRessourceImage AType, std::vector<uint8_t>& AOctets) = 0;
};

// The folder of the bundle (the one holding Index.txt), found from the program's place unless a
// test gives another (RessourcesImagesEssais.h).
std::string DossierRessourcesImages();

// The bytes of the resource, from the module in force first; false when neither it nor the
// bundle has such a resource.
bool TrouverRessourceImage(const std::string& ANom, TypeRessourceImage AType, std::vector<uint8_t>& AOctets);
// The same, raising EResNotFound (or EResNotFound with the read error).
std::vector<uint8_t> LireRessourceImage(const std::string& ANom, TypeRessourceImage AType);
// The names of the index, in its order (developer listings, the test sheet).
std::vector<std::string> NomsRessourcesImages(TypeRessourceImage AType);
