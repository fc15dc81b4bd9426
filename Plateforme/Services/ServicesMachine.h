#pragma once
// The machine's services as the console sees them, whatever keeps them: one interface, one
// back end for the process (the table of TGestionnaireServices unless another is installed).
// Every call answers the codes of GestionnaireServices.h.
//
//   std::shared_ptr<TServicesMachine> LServices = ServicesMachine();
//   TypeStatutService LStatut;
//   if (LServices->Statut("ServeurKIRO", LStatut) == CServicesSucces && LStatut.Etat == CEtatServiceDemarre) ...

#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Plateforme/Services/GestionnaireServices.h"

struct TypeStatutService
{
  uint32_t Etat = CEtatServiceInconnu;
  // The code the service's program gave when it ended (its own, not the platform's).
  uint32_t CodeSortieSpecifique = 0;
  // A pending service moves its check point on while it makes progress, and says how long
  // (ms) it may take before the next move.
  uint32_t PointControle = 0;
  uint32_t IndicationAttente = 0;
};

class TServicesMachine
{
public:
  virtual ~TServicesMachine() = default;
  virtual uint32_t Creer(const TypeEntreeService& AEntree) = 0;
  virtual uint32_t Modifier(const TypeEntreeService& AEntree) = 0;
  virtual uint32_t Supprimer(std::string_view ANom) = 0;
  virtual uint32_t Lire(std::string_view ANom, TypeEntreeService& AEntree) = 0;
  virtual uint32_t Enumerer(std::vector<TypeEntreeService>& AEntrees) = 0;
  virtual uint32_t Demarrer(std::string_view ANom) = 0;
  // AStatut: the state once the stop was asked, also when it was refused.
  virtual uint32_t Arreter(std::string_view ANom, TypeStatutService& AStatut) = 0;
  virtual uint32_t Statut(std::string_view ANom, TypeStatutService& AStatut) = 0;
};

// The table of services of the machine folder. Changes need the administrator, as the
// machine's own services do: without it they answer 5.
class TServicesMachineFichier : public TServicesMachine
{
public:
  explicit TServicesMachineFichier(bool AAdministrateur = ::geteuid() == 0) : FAdministrateur(AAdministrateur) {}

  uint32_t Creer(const TypeEntreeService& AEntree) override;
  uint32_t Modifier(const TypeEntreeService& AEntree) override;
  uint32_t Supprimer(std::string_view ANom) override;
  uint32_t Lire(std::string_view ANom, TypeEntreeService& AEntree) override;
  uint32_t Enumerer(std::vector<TypeEntreeService>& AEntrees) override;
  uint32_t Demarrer(std::string_view ANom) override;
  uint32_t Arreter(std::string_view ANom, TypeStatutService& AStatut) override;
  uint32_t Statut(std::string_view ANom, TypeStatutService& AStatut) override;

private:
  bool FAdministrateur;
};

// The machine's setting that chooses the back end: "systemd" in the machine's registry, under
// CClefServicesMachine, value CValeurGenreServicesMachine; anything else is the table.
inline constexpr const char* CClefServicesMachine = "Software\\Varneth\\Services";
inline constexpr const char* CValeurGenreServicesMachine = "Gestionnaire";
inline constexpr std::string_view CGenreServicesSystemd = "systemd";
std::string GenreServicesMachine();

// The back end installed, else the one the machine's setting chooses.
std::shared_ptr<TServicesMachine> ServicesMachine();
// Nil: back to the table of services.
void DefinirServicesMachine(std::shared_ptr<TServicesMachine> AServices);
