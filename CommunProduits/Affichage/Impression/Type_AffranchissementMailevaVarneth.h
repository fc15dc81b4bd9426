#pragma once
// The postage kinds a letter sent through the postal-mail service may take, with the names the
// user chooses from.

#include <cstdint>
#include <string>

#include "Plateforme/Rtti/Rtti.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(Glossaire_Maileva_RS_EnvoiRapideDetail, "Envoi Courant J+3");
VN_RESOURCESTRING(Glossaire_Maileva_RS_EnvoiEcoDetail, "Envoi Economique J+4");
VN_RESOURCESTRING(Glossaire_Maileva_RS_LettreVerteDetail, "Lettre Verte J+3");
VN_RESOURCESTRING(Glossaire_Maileva_RS_SLOWDetail, "Ecopli Economique J+4");
// The same text as the green letter, kept apart so that a translation may tell them apart.
VN_RESOURCESTRING(Glossaire_Maileva_RS_StandardDetail, "Lettre Verte J+3");

// The ordinals are what the service reads in the manifest: never renumber them.
VN_ENUMERATION(TypeAffranchissementMailevaVarneth, AMVN_LETTRE_GRAND_COMPTE, AMVN_ECOPLI_GRAND_COMPTE, AMVN_LETTRE_VERTE,
               AMVN_ECOPLI_ECONOMIQUE, AMVN_STD_LETTRE_PRIORITAIRE);

inline constexpr TypeAffranchissementMailevaVarneth AffranchissementParDefaut = AMVN_ECOPLI_GRAND_COMPTE;

int32_t AffranchissementEnEntier(TypeAffranchissementMailevaVarneth AAffranchissement);
// Empty for a value outside the enumeration.
std::string NomAffranchissement(TypeAffranchissementMailevaVarneth AAffranchissement);
