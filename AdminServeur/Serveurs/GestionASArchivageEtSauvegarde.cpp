/*
 * Relays archive and backup requests to the managed server's service and keeps the settings it
 * last returned. Most requests pass through Appeler, which shows a failure instead of raising it
 * and, for those that may alter settings, rereads them through Actualiser. The two yes/no folder
 * checks use VerifierDossier instead, because they treat an abort differently. Rereading depends
 * on the base-file adapter reporting a loaded base.
 */
#include "AdminServeur/Serveurs/GestionASArchivageEtSauvegarde.h"

#include "AdminServeur/Serveurs/GestionASFichierBase.h"
#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"

// The division drops the remainder: 3 backups a day give 8 hours, 5 give 4. Testing for zero or
// less first also keeps the division from a zero divisor.
int32_t IntervalleSauvegardes(int32_t AFrequenceSauvegarde) { return AFrequenceSauvegarde <= 0 ? 24 : 24 / AFrequenceSauvegarde; }

void TGestionASArchivageEtSauvegarde::AfterConstruction()
{
  TObjetInterfacable::AfterConstruction();
  FServeur->EnregistrerObjet(&TGestionASArchivageEtSauvegarde::ClasseStatique(), this, false, false, true);
  // Looked up once and kept for the adapter's life; while it is null, BaseChargee answers false
  // and Actualiser does nothing.
  FGestionFichierBase = FServeur->Get_<TGestionASFichierBase>();
}

bool TGestionASArchivageEtSauvegarde::BaseChargee() { return FGestionFichierBase && FGestionFichierBase->BaseChargee(); }

void TGestionASArchivageEtSauvegarde::Actualiser()
{
  if (!BaseChargee())
    return;
  FServeur->GetService<IServiceASArchivageEtSauvegarde>()->GetInfos(FParametresArchivage, FParametresSauvegarde, FContexteSAVBaseClient);
}

void TGestionASArchivageEtSauvegarde::Appeler(const std::function<void(IServiceASArchivageEtSauvegarde&)>& AAppel, bool AActualiser)
{
  // Taken outside the try, so an exception raised while obtaining the service reaches the caller
  // instead of being shown.
  IPtr<IServiceASArchivageEtSauvegarde> LService = FServeur->GetService<IServiceASArchivageEtSauvegarde>();
  try {
    AAppel(*LService);
    // Runs only if the call returned normally. A message shown from here therefore concerns the
    // rereading: the request itself has already gone through.
    if (AActualiser)
      Actualiser();
  } catch (const Exception& E) {
    AfficherInformation(E.Message, {});
  }
}

std::string TGestionASArchivageEtSauvegarde::VerifierRepertoireArchivage()
{
  // Stays empty if the call fails, since Appeler absorbs the exception after showing it; a caller
  // cannot tell that from an empty answer of the server.
  std::string L;
  Appeler([&L](IServiceASArchivageEtSauvegarde& S) { L = S.VerifierRepertoireArchivage(); }, false);
  return L;
}

std::string TGestionASArchivageEtSauvegarde::VerifierRepertoireSauvegarde()
{
  std::string L;
  Appeler([&L](IServiceASArchivageEtSauvegarde& S) { L = S.VerifierRepertoireSauvegarde(); }, false);
  return L;
}

namespace
{
// A folder check that fails answers false; an abort is the user's and is not shown.
bool VerifierDossier(TGestionServeurAdministre& AServeur, bool AArchivage)
{
  IPtr<IServiceASArchivageEtSauvegarde> LService = AServeur.GetService<IServiceASArchivageEtSauvegarde>();
  try {
    return AArchivage ? LService->RepertoireArchivageOK() : LService->RepertoireSauvegardeOK();
  } catch (const EAbort&) {
  } catch (const Exception& E) {
    AfficherInformation(E.Message, {});
  }
  // Reached only after a caught exception, so false covers both a folder the server rejects and a
  // check that could not finish.
  return false;
}
}  // namespace

bool TGestionASArchivageEtSauvegarde::RepertoireArchivageOK() { return VerifierDossier(*FServeur, true); }
bool TGestionASArchivageEtSauvegarde::RepertoireSauvegardeOK() { return VerifierDossier(*FServeur, false); }

void TGestionASArchivageEtSauvegarde::Initialiser(bool ARAJDateArchivage)
{
  Appeler([ARAJDateArchivage](IServiceASArchivageEtSauvegarde& S) { S.Initialiser(ARAJDateArchivage); }, true);
}

void TGestionASArchivageEtSauvegarde::InitialiserArchivage(bool ARAJDateArchivage)
{
  Appeler([ARAJDateArchivage](IServiceASArchivageEtSauvegarde& S) { S.InitialiserArchivage(ARAJDateArchivage); }, true);
}

void TGestionASArchivageEtSauvegarde::InitialiserSauvegarde()
{
  Appeler([](IServiceASArchivageEtSauvegarde& S) { S.InitialiserSauvegarde(); }, true);
}

void TGestionASArchivageEtSauvegarde::ModifierParametresArchivage(const TypeParametresArchivage& AParametres)
{
  // Capturing by reference holds because Appeler runs the lambda before it returns; a deferred
  // call would need a copy.
  Appeler([&AParametres](IServiceASArchivageEtSauvegarde& S) { S.ModifierParametresArchivage(AParametres); }, true);
}

void TGestionASArchivageEtSauvegarde::ModifierParametresSauvegarde(const TypeParametresSauvegarde& AParametres)
{
  Appeler([&AParametres](IServiceASArchivageEtSauvegarde& S) { S.ModifierParametresSauvegarde(AParametres); }, true);
}

void TGestionASArchivageEtSauvegarde::SauvegarderManuellement()
{
  Appeler([](IServiceASArchivageEtSauvegarde& S) { S.SauvegarderManuellement(); }, false);
}

void TGestionASArchivageEtSauvegarde::LancerArchivageSpecial()
{
  Appeler([](IServiceASArchivageEtSauvegarde& S) { S.LancerArchivageSpecial(); }, true);
}
