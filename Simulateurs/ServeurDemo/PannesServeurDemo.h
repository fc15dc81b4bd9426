#pragma once
// The faults that the demonstration server is told to give, for the tests and for a
// demonstration: the document Pannes.json of its data folder, read again whenever it changes.
// Each fault names a service and a method (none: every method of the service) and what the
// server does with such a call:
//
//   {"pannes": [
//     {"service": "IServiceInfosServeur", "methode": "GetInfosClientsConnectes", "panne": "refus",
//      "exception": "ESANonAutorise"},
//     {"service": "IServiceASPublicationData", "panne": "delai", "delai": 3000},
//     {"service": "IServiceASAuthentification", "methode": "InitialiserLogin", "panne": "coupure",
//      "socketLocale": true}
//   ]}
//
// "refus" answers the console's exception (ESANonAutorise, ESAEchecAuthentification, or by default
// EExceptionSerialisable "Opération refusée par le serveur de démonstration"), "delai" answers N ms
// later, "coupure" closes the caller's channel without an answer, "depart" ends the process at
// once. The calls of the local socket are subject to a fault only when it says "socketLocale", so
// that a test can always reach the server.

#include <cstdint>
#include <string>
#include <vector>

#include "Plateforme/Systeme/Guid.h"
#include "Plateforme/Systeme/ResultatLecture.h"

VN_RESOURCESTRING(PannesServeurDemo_RS_DocumentIllisible_SS, "Le document des pannes %s est illisible : %s");
VN_RESOURCESTRING(PannesServeurDemo_RS_OperationRefusee, "Opération refusée par le serveur de démonstration");

enum TypePanneServeurDemo : uint8_t { PSD_Refus, PSD_Delai, PSD_Coupure, PSD_Depart };

// The longest delay a fault may ask for.
inline constexpr int32_t DelaiPanneMaxMs = 600000;

struct TPanneServeurDemo
{
  std::string Service;
  // Empty: every method of the service.
  std::string Methode;
  TypePanneServeurDemo Genre = PSD_Refus;
  // The class of the refusal: "ESANonAutorise", "ESAEchecAuthentification" or "EExceptionSerialisable".
  std::string Exception = "EExceptionSerialisable";
  int32_t DelaiMs = 0;
  bool SocketLocale = false;

  friend bool operator==(const TPanneServeurDemo&, const TPanneServeurDemo&) = default;
};
using TPannesServeurDemo = std::vector<TPanneServeurDemo>;

std::string CheminPannesServeurDemo(const std::string& ADossier);
// The document's bytes; a document that is not one is refused with PannesServeurDemo_RS_DocumentIllisible_SS
// naming ANom.
TResultatLecture<TPannesServeurDemo> LirePannesServeurDemo(const std::vector<uint8_t>& AOctets, const std::string& ANom);
std::string PannesEnTexte(const TPannesServeurDemo& APannes);
// The fault that applies to a call of method AMethode (its name) of service AService (its name),
// the first that matches; nil when none.
const TPanneServeurDemo* PanneApplicable(const TPannesServeurDemo& APannes, const std::string& AService, const std::string& AMethode,
                                         bool ASocketLocale);
// The exception a refusal answers, to be raised.
[[noreturn]] void LeverRefusPanne(const TPanneServeurDemo& APanne);

// The faults of a data folder as its document says now: read again when the file changes (its
// identity, size or time), none while it is missing or unreadable.
class TPannesDossierServeurDemo
{
public:
  explicit TPannesDossierServeurDemo(std::string ADossier) : FChemin(CheminPannesServeurDemo(ADossier)) {}
  const TPannesServeurDemo& Actuelles();
  // The refusal of the document last read ("" when it read or is missing).
  const std::string& Refus() const { return FRefus; }

private:
  std::string FChemin;
  TPannesServeurDemo FPannes;
  std::string FRefus;
  bool FLu = false;
  uint64_t FInode = 0;
  int64_t FTaille = -1;
  int64_t FDate = 0;
};
