/*
 * Gives the process one shared service backend, and implements the one that passes its calls to
 * TGestionnaireServices. ServicesMachine picks the backend on first use from a registry value and
 * keeps it until DefinirServicesMachine replaces it. In the table backend, changing, starting and
 * stopping need FAdministrateur, while reading does not.
 */
#include "Plateforme/Services/ServicesMachine.h"

#include <mutex>

#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Services/ServicesSystemd.h"

namespace
{
std::mutex GVerrou;
std::shared_ptr<TServicesMachine> GServices;
}  // namespace

uint32_t TServicesMachineFichier::Creer(const TypeEntreeService& AEntree)
{
  // The right is tested first, so without it even an invalid name answers 5 and not 123.
  return FAdministrateur ? TGestionnaireServices::Creer(AEntree) : CServicesAccesRefuse;
}

uint32_t TServicesMachineFichier::Modifier(const TypeEntreeService& AEntree)
{
  return FAdministrateur ? TGestionnaireServices::Modifier(AEntree) : CServicesAccesRefuse;
}

uint32_t TServicesMachineFichier::Supprimer(std::string_view ANom)
{
  return FAdministrateur ? TGestionnaireServices::Supprimer(ANom) : CServicesAccesRefuse;
}

uint32_t TServicesMachineFichier::Lire(std::string_view ANom, TypeEntreeService& AEntree)
{
  return TGestionnaireServices::Lire(ANom, AEntree);
}

uint32_t TServicesMachineFichier::Enumerer(std::vector<TypeEntreeService>& AEntrees) { return TGestionnaireServices::Enumerer(AEntrees); }

uint32_t TServicesMachineFichier::Demarrer(std::string_view ANom)
{
  return FAdministrateur ? TGestionnaireServices::Demarrer(ANom) : CServicesAccesRefuse;
}

uint32_t TServicesMachineFichier::Arreter(std::string_view ANom, TypeStatutService& AStatut)
{
  uint32_t LCode = FAdministrateur ? TGestionnaireServices::Arreter(ANom) : CServicesAccesRefuse;
  // The status is filled even when the stop failed; the code returned remains that of the stop.
  Statut(ANom, AStatut);
  return LCode;
}

uint32_t TServicesMachineFichier::Statut(std::string_view ANom, TypeStatutService& AStatut)
{
  AStatut = {};
  AStatut.Etat = TGestionnaireServices::Etat(ANom);
  if (AStatut.Etat == CEtatServiceInconnu)
    return CServicesIntrouvable;
  // The service's own words: its exit code once ended, its progress while it starts or stops.
  TypeStatutEcritService LEcrit;
  if (TGestionnaireServices::StatutEcrit(ANom, LEcrit)) {
    // The exit code counts only once the process is gone; progress counts only while it lives.
    if (AStatut.Etat == CEtatServiceArrete)
      AStatut.CodeSortieSpecifique = LEcrit.CodeSortieSpecifique;
    else if (LEcrit.Etat == CEtatServiceDemarrageEnCours || LEcrit.Etat == CEtatServiceArretEnCours) {
      // A running service (4) that wrote 2 is shown as 2. One already asked to stop stays at 3,
      // even if its file still says 2.
      AStatut.Etat = AStatut.Etat == CEtatServiceDemarre ? LEcrit.Etat : AStatut.Etat;
      AStatut.PointControle = LEcrit.PointControle;
      AStatut.IndicationAttente = LEcrit.IndicationAttente;
    }
  }
  return CServicesSucces;
}

// Any registry failure gives an empty text, which selects the table backend.
std::string GenreServicesMachine()
{
  TClefRegistre LClef;
  std::string LGenre;
  if (TClefRegistre::Ouvrir(HKEY_LOCAL_MACHINE, CClefServicesMachine, false, LClef) != ERROR_SUCCESS ||
      LClef.LireChaine(CValeurGenreServicesMachine, LGenre) != ERROR_SUCCESS)
    return {};
  return LGenre;
}

std::shared_ptr<TServicesMachine> ServicesMachine()
{
  std::lock_guard LVerrou(GVerrou);
  // Chosen under the lock, so concurrent first calls share one object. Later changes to the
  // registry value go unnoticed.
  if (!GServices)
    GServices = GenreServicesMachine() == CGenreServicesSystemd
      ? std::shared_ptr<TServicesMachine>(std::make_shared<TServicesMachineSystemd>())
      : std::make_shared<TServicesMachineFichier>();
  return GServices;
}

// A null pointer makes the next ServicesMachine call choose again; holders of the previous object
// keep it alive.
void DefinirServicesMachine(std::shared_ptr<TServicesMachine> AServices)
{
  std::lock_guard LVerrou(GVerrou);
  GServices = std::move(AServices);
}
