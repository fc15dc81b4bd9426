#include "CommunProduits/Fondation/TraceSimple.h"

#include <algorithm>
#include <vector>

#include "CommunProduits/Fondation/FichierTrace.h"
#include "CommunProduits/Fondation/HorodatageTraces.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// The live traces in creation order (not owned). The lock is held by the operations by name
// for the whole call, so that a trace is not destroyed under them by another thread.
std::recursive_mutex& VerrouListe()
{
  static std::recursive_mutex LVerrou;
  return LVerrou;
}
std::vector<TTraceSimple*>*& ListeTraces()
{
  static std::vector<TTraceSimple*>* LListe = nullptr;
  return LListe;
}
std::vector<TTraceSimple*>& ListeCreee()
{
  if (!ListeTraces())
    ListeTraces() = new std::vector<TTraceSimple*>;
  return *ListeTraces();
}

template <class F>
void ParNom(const std::string& ANom, F AAction)
{
  std::lock_guard LVerrou(VerrouListe());
  if (TTraceSimple* LTrace = TTraceSimple::TrouverTrace(ANom))
    AAction(*LTrace);
}
}  // namespace

std::string CheminTraceMisesAJour(const std::string& ADossierBase)
{
  std::string LBase = ADossierBase;
  if (!LBase.empty() && LBase.back() != '/')
    LBase += '/';
  return LBase + "Journaux/TracesMaj/MisesAJour.traces";
}

TTraceSimple::TTraceSimple(const std::string& aNomTrace, const std::string& aNomFichier, bool aTraceDatee, int32_t aNbNiveaux,
                           bool aTracesDeControle)
    : FNomTrace(aNomTrace),
      FNomFichierTrace(aNomFichier),
      FNbNiveaux(aNbNiveaux),
      FTraceDatee(aTraceDatee),
      FTracesControle(aTracesDeControle)
{
  std::lock_guard LVerrou(VerrouListe());
  ListeCreee().push_back(this);
}

void TTraceSimple::BeforeDestruction()
{
  Desactiver();
  TObject::BeforeDestruction();
}

TTraceSimple::~TTraceSimple()
{
  std::lock_guard LVerrou(VerrouListe());
  if (std::vector<TTraceSimple*>* LListe = ListeTraces())
    LListe->erase(std::remove(LListe->begin(), LListe->end(), this), LListe->end());
}

void TTraceSimple::EcrireLigne(const std::string& ATexte)
{
  try {
    std::string LChemin = GetNomFichier();
    if (!FichierExiste(LChemin)) {
      std::string LDossier = DossierDuChemin(LChemin);
      if (!LDossier.empty() && !CreerDossierSiAbsent(LDossier))
        return;
    }
    std::string LMarge(static_cast<size_t>(std::max(FNiveauIndentation, 0)), ' ');
    std::string LLigne =
      FTraceDatee ? DateHeureLongueTrace(HeureLocaleTrace(HorlogeTraces())) + " : " + LMarge + ATexte + "\r\n" : LMarge + ATexte + "\r\n";
    if (!EstUtf8Valide(LLigne))
      LLigne = NettoyerUtf8(LLigne);
    TFluxFichierTrace LFichier(LChemin);
    LFichier.WriteBuffer(LLigne.data(), static_cast<int64_t>(LLigne.size()));
  } catch (...) {
    // The line is lost; a trace never troubles its caller.
  }
}

void TTraceSimple::ChangementActivation(int32_t AAncien, int32_t ANouveau)
{
  if (!FTracesControle || AAncien == ANouveau)
    return;
  if (ANouveau > 0)
    EcrireLigne(Format(TraceSimple_RS_TraceActivee_D, {ANouveau}));
  else
    EcrireLigne(TraceSimple_RS_TraceDesactivee.Texte());
}

void TTraceSimple::Activer(int32_t aNiveau)
{
  std::lock_guard LVerrou(FVerrou);
  int32_t LAncien = FNiveauActivation;
  FNiveauActivation = aNiveau;
  ChangementActivation(LAncien, aNiveau);
}

void TTraceSimple::Desactiver()
{
  std::lock_guard LVerrou(FVerrou);
  if (FNiveauActivation == 0)
    return;
  if (FTracesControle && FNiveauActivation >= 1)
    EcrireLigne(TraceSimple_RS_TraceDesactivee.Texte());
  FNiveauActivation = 0;
}

void TTraceSimple::Tracer(const std::string& aTrace, int32_t aNiveau)
{
  std::lock_guard LVerrou(FVerrou);
  if (aNiveau <= FNiveauActivation)
    EcrireLigne(aTrace);
}

void TTraceSimple::FormatterEtTracer(const std::string& aFormatTrace, std::initializer_list<TArgFormat> aArgs, int32_t aNiveau)
{
  std::lock_guard LVerrou(FVerrou);
  if (aNiveau > FNiveauActivation)
    return;
  std::string LTexte;
  try {
    LTexte = Format(aFormatTrace, aArgs);
  } catch (...) {
    return;
  }
  EcrireLigne(LTexte);
}

void TTraceSimple::TracerSi(const std::string& aTrace, bool aCond, int32_t aNiveau)
{
  if (aCond)
    Tracer(aTrace, aNiveau);
}

void TTraceSimple::Indenter()
{
  std::lock_guard LVerrou(FVerrou);
  FNiveauIndentation += 2;
}

void TTraceSimple::Desindenter()
{
  std::lock_guard LVerrou(FVerrou);
  FNiveauIndentation = std::max(FNiveauIndentation - 2, 0);
}

void TTraceSimple::Effacer()
{
  std::lock_guard LVerrou(FVerrou);
  try {
    std::string LChemin = GetNomFichier();
    if (!FichierExiste(LChemin))
      return;
    TFluxFichierTrace LFichier(LChemin);
    LFichier.SetSize(0);
  } catch (...) {}
}

void TTraceSimple::Activer(const std::string& aNomTrace, int32_t aNiveau)
{
  ParNom(aNomTrace, [&](TTraceSimple& T) { T.Activer(aNiveau); });
}

void TTraceSimple::Desactiver(const std::string& aNomTrace)
{
  ParNom(aNomTrace, [](TTraceSimple& T) { T.Desactiver(); });
}

bool TTraceSimple::EstActive(const std::string& aNomTrace)
{
  bool LActive = false;
  ParNom(aNomTrace, [&](TTraceSimple& T) { LActive = T.EstActive(); });
  return LActive;
}

void TTraceSimple::Tracer(const std::string& aNomTrace, const std::string& aTrace, int32_t aNiveau)
{
  ParNom(aNomTrace, [&](TTraceSimple& T) { T.Tracer(aTrace, aNiveau); });
}

void TTraceSimple::FormatterEtTracer(const std::string& aNomTrace, const std::string& aFormatTrace, std::initializer_list<TArgFormat> aArgs,
                                     int32_t aNiveau)
{
  ParNom(aNomTrace, [&](TTraceSimple& T) { T.FormatterEtTracer(aFormatTrace, aArgs, aNiveau); });
}

void TTraceSimple::TracerSi(const std::string& aNomTrace, const std::string& aTrace, bool aCond, int32_t aNiveau)
{
  ParNom(aNomTrace, [&](TTraceSimple& T) { T.TracerSi(aTrace, aCond, aNiveau); });
}

void TTraceSimple::Indenter(const std::string& aNomTrace)
{
  ParNom(aNomTrace, [](TTraceSimple& T) { T.Indenter(); });
}

void TTraceSimple::Desindenter(const std::string& aNomTrace)
{
  ParNom(aNomTrace, [](TTraceSimple& T) { T.Desindenter(); });
}

void TTraceSimple::Effacer(const std::string& aNomTrace)
{
  ParNom(aNomTrace, [](TTraceSimple& T) { T.Effacer(); });
}

TTraceSimple* TTraceSimple::TrouverTrace(const std::string& aNomTrace)
{
  std::lock_guard LVerrou(VerrouListe());
  for (TTraceSimple* LTrace : ListeCreee())
    if (LTrace->FNomTrace == aNomTrace)
      return LTrace;
  return nullptr;
}

void TTraceSimple::FinaliserTraces()
{
  std::lock_guard LVerrou(VerrouListe());
  while (ListeTraces() && !ListeTraces()->empty())
    ListeTraces()->front()->Free();
  delete ListeTraces();
  ListeTraces() = nullptr;
}
