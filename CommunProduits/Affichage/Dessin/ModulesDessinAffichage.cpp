/*
 * Gives the start-up code a static table that pairs each drawing module's name with its set-up and
 * tear-down functions.
 */
#include "CommunProduits/Affichage/Dessin/ModulesDessinAffichage.h"

#include "CommunProduits/Affichage/Dessin/DessinTexte.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontCodes.h"

namespace
{
const TModule GModules[] = {
  {"DessinTexte", &CreerBitmapMesureEncre, &LibererBitmapMesureEncre},
  {"VnGlyvoFontCodes", &InitialiserPoliceGlyvo, &FinaliserPoliceGlyvo},
};
}  // namespace

TListeModules ModulesDessinAffichage() { return GModules; }
