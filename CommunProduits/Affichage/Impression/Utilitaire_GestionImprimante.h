#pragma once
// Whether printing can start, and the job settings of the current printer. Every refusal tells
// the user why in an information box titled "Impression impossible !".
//
//   if (!TUtilitaireGestionImprimante::ImprimanteDisponible())
//     return;
//   THandleImprimante LHandle;
//   if (TUtilitaireGestionImprimante::GetPrinterHandle(LHandle))
//     TParametresImpression& LReglages = *TUtilitaireGestionImprimante::GetDevMode(LHandle);

#include <memory>

#include "CommunProduits/Affichage/Impression/ImpressionUtil.h"
#include "Plateforme/Impression/Printer.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(Utilitaire_GestionImprimante_RS_AucuneImprimanteDisponible, "Aucune imprimante n'est disponible");
VN_RESOURCESTRING(Utilitaire_GestionImprimante_RS_AucuneImprimanteParDefaut, "Aucune imprimante par défaut");
VN_RESOURCESTRING(Utilitaire_GestionImprimante_RS_ProblemeDriverImprimante, "Erreur à la récupération du driver d'imprimante");
VN_RESOURCESTRING(Utilitaire_GestionImprimante_RS_ReglagesIllisibles, "les réglages de l'imprimante n'ont pas pu être lus");

// The settings of a job on the current printer, shared by whoever holds them; empty when they
// could not be read.
using THandleImprimante = std::shared_ptr<TParametresImpression>;

class TUtilitaireGestionImprimante
{
public:
  TUtilitaireGestionImprimante() = delete;

  static bool ImprimanteDisponible();
  static bool ImprimanteParDefautExiste();
  // False, with the printer index brought back into the list, when the index lay beyond it.
  static bool GetPrinterHandle(THandleImprimante& AHandle);
  // Raises the silent EAbort, after telling the user, when the handle holds no settings.
  static TParametresImpression* GetDevMode(const THandleImprimante& AHandle);
};
