#pragma once
// Named trace files with an activation level. Every trace is in a process-wide list, so that
// any module can write to a trace knowing only its name; a name that no trace bears makes the
// call do nothing. Each line is appended by opening the file, writing and closing it again;
// a line that cannot be written (folder not creatable, file taken by another program, disk
// full) is lost without a word and the caller goes on.
//
//   TTraceSimple* LTrace = Creer<TTraceSimple>(NomTraceMisesAJour, CheminTraceMisesAJour(LBase), true, 1, true);
//   TTraceSimple::Activer(NomTraceMisesAJour, 1);                 // "Trace activée (1)."
//   TTraceSimple::Tracer(NomTraceMisesAJour, "Téléchargement terminé", 1);
//   TTraceSimple::FormatterEtTracer(NomTraceMisesAJour, "%d fichiers", {LNombre}, 1);
//
// Traces can be written from any thread: each one serialises its own lines.

#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>

#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Objet.h"

VN_RESOURCESTRING(TraceSimple_RS_TraceActivee_D, "Trace activée (%d).");
VN_RESOURCESTRING(TraceSimple_RS_TraceDesactivee, "Trace désactivée.");

// The trace of the update mode: dated lines, control traces on, activated at level 1 by the
// command-line switch "traces".
inline constexpr const char* NomTraceMisesAJour = "TracesMaJ";
// Its file below the base folder of the special-folder service.
std::string CheminTraceMisesAJour(const std::string& ADossierBase);

class TTraceSimple : public TObject
{
  VN_CLASSE(TTraceSimple, TObject)
public:
  TTraceSimple(const std::string& aNomTrace, const std::string& aNomFichier, bool aTraceDatee, int32_t aNbNiveaux, bool aTracesDeControle);
  ~TTraceSimple() override;
  // Deactivates while the overrides still stand (the deactivation line asks for the file name).
  void BeforeDestruction() override;

  int32_t GetNiveau() const { return FNiveauActivation; }
  std::string NomFichier() { return GetNomFichier(); }
  bool GetTraceDatee() const { return FTraceDatee; }
  const std::string& GetNomTrace() const { return FNomTrace; }
  int32_t GetNbNiveaux() const { return FNbNiveaux; }

  void Activer(int32_t aNiveau);
  void Desactiver();
  bool EstActive() const { return FNiveauActivation > 0; }
  void Tracer(const std::string& aTrace, int32_t aNiveau);
  void FormatterEtTracer(const std::string& aFormatTrace, std::initializer_list<TArgFormat> aArgs, int32_t aNiveau);
  void TracerSi(const std::string& aTrace, bool aCond, int32_t aNiveau);
  // Two more spaces in front of the lines, and two fewer (never below none).
  void Indenter();
  void Desindenter();
  // Empties the trace file.
  void Effacer();

  // The same by trace name (exact, case-sensitive; the trace created first wins).
  static void Activer(const std::string& aNomTrace, int32_t aNiveau);
  static void Desactiver(const std::string& aNomTrace);
  static bool EstActive(const std::string& aNomTrace);
  static void Tracer(const std::string& aNomTrace, const std::string& aTrace, int32_t aNiveau);
  static void FormatterEtTracer(const std::string& aNomTrace, const std::string& aFormatTrace, std::initializer_list<TArgFormat> aArgs,
                                int32_t aNiveau);
  static void TracerSi(const std::string& aNomTrace, const std::string& aTrace, bool aCond, int32_t aNiveau);
  static void Indenter(const std::string& aNomTrace);
  static void Desindenter(const std::string& aNomTrace);
  static void Effacer(const std::string& aNomTrace);
  // Nil when no trace bears the name. The trace may be destroyed by another thread afterwards:
  // prefer the operations by name from threads that do not own the trace.
  static TTraceSimple* TrouverTrace(const std::string& aNomTrace);

  // Module shut-down: destroys every trace still alive, first created first.
  static void FinaliserTraces();

protected:
  virtual std::string GetNomFichier() { return FNomFichierTrace; }
  virtual void ChangementActivation(int32_t AAncien, int32_t ANouveau);
  // Appends one line to the file; every failure loses it.
  void EcrireLigne(const std::string& ATexte);

private:
  std::string FNomTrace;
  std::string FNomFichierTrace;
  int32_t FNbNiveaux;
  int32_t FNiveauActivation = 0;
  int32_t FNiveauIndentation = 0;
  bool FTraceDatee;
  bool FTracesControle;
  std::recursive_mutex FVerrou;
};
