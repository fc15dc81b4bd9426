/*
 * Decides in three steps whether printing can start: a printer is listed, the current index is
 * usable, and its settings can be read; the first step that fails tells the user and ends the
 * check. All of it works on the one shared Printer(), whose index may be changed on the way.
 */
#include "CommunProduits/Affichage/Impression/Utilitaire_GestionImprimante.h"

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"

namespace
{
void Signaler(const std::string& ATexte) { AfficherInformation(ATexte, ChainesImpression_RS_ImpressionImpossible); }

std::string MessageDriver(const std::string& ACause)
{
  return std::string(Utilitaire_GestionImprimante_RS_ProblemeDriverImprimante) + ":" + "\r\n" + ACause;
}
}  // namespace

bool TUtilitaireGestionImprimante::ImprimanteDisponible()
{
  if (Printer().Printers().empty()) {
    Signaler(Utilitaire_GestionImprimante_RS_AucuneImprimanteDisponible);
    return false;
  }
  if (!ImprimanteParDefautExiste()) {
    Signaler(Utilitaire_GestionImprimante_RS_AucuneImprimanteParDefaut);
    return false;
  }
  THandleImprimante LHandle;
  if (!GetPrinterHandle(LHandle)) {
    Signaler(Utilitaire_GestionImprimante_RS_ProblemeDriverImprimante);
    return false;
  }
  return true;
}

bool TUtilitaireGestionImprimante::ImprimanteParDefautExiste()
{
  try {
    int LNombre = static_cast<int>(Printer().Printers().size());
    int LIndice = Printer().GetPrinterIndex();
    if (LNombre == 0 || LIndice < 0)
      return false;
    // With 3 printers, an index of 3 or more is set back to -1 and the answer is still true.
    if (LIndice >= LNombre)
      Printer().SetPrinterIndex(-1);
    return true;
  } catch (const Exception&) {
    return false;
  }
}

bool TUtilitaireGestionImprimante::GetPrinterHandle(THandleImprimante& AHandle)
{
  // Emptied first, so that settings kept from an earlier call cannot pass for the result of a
  // failed one.
  AHandle.reset();
  try {
    int LNombre = static_cast<int>(Printer().Printers().size());
    if (Printer().GetPrinterIndex() >= LNombre) {
      if (LNombre > 0)
        Printer().SetPrinterIndex(0);
      return false;
    }
    AHandle = Printer().Reglages();
    return true;
  } catch (const Exception& E) {
    Signaler(MessageDriver(E.Message));
    return false;
  }
}

TParametresImpression* TUtilitaireGestionImprimante::GetDevMode(const THandleImprimante& AHandle)
{
  if (!AHandle) {
    Signaler(MessageDriver(Utilitaire_GestionImprimante_RS_ReglagesIllisibles));
    throw EAbort(ChainesImpression_RS_ImpressionImpossible);
  }
  // The handle keeps ownership: the pointer is valid only while a holder of the shared settings
  // remains.
  return AHandle.get();
}
