#include "CommunProduits/Fondation/ModulesFondation.h"

#include "CommunProduits/Fondation/BaseComparer.h"
#include "CommunProduits/Fondation/BaseSerializer.h"
#include "CommunProduits/Fondation/BaseStringRepr.h"
#include "CommunProduits/Fondation/Chemin.h"
#include "CommunProduits/Fondation/ClasseFinalisable.h"
#include "CommunProduits/Fondation/Times.h"
#include "CommunProduits/Fondation/Type_IntervalDateTime.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "CommunProduits/Fondation/Generics.Commun.h"
#include "CommunProduits/Fondation/TamponEvaluationsDebogueur.h"
#include "CommunProduits/Fondation/TracePngEcran.h"
#include "CommunProduits/Fondation/TraceSimple.h"
#include "CommunProduits/Fondation/Zip.h"

namespace
{
void FinaliserClassesTardives() { TClasseFinalisable::FinaliserTout(cfFinalisationTardive); }

const TModule GModules[] = {
  // Shut down last: the registry of finalisable classes forgets its lists...
  {"ClasseFinalisable", nullptr, &TClasseFinalisable::ViderListes},
  // ...just after the late finalisation, which runs before it.
  {"FinalisationClasses", nullptr, &FinaliserClassesTardives},
  // Registries by type of comparers, serialisers (their routines installed by the
  // serialisation subsystem) and text forms.
  {"BaseComparer", &TInfosGlobalesComparateurs::Demarrer, &TInfosGlobalesComparateurs::Finaliser},
  {"BaseSerializer", &TInfosGlobalesSerialiseurs::Initialiser, &TInfosGlobalesSerialiseurs::Arreter},
  {"BaseStringRepr", &TInfosGlobalesStringRepr::Initialiser, &TInfosGlobalesStringRepr::Finaliser},
  // The text comparer that the collation service installed goes before the service itself.
  // Cached program folders and the shared tag expression.
  {"Chemin", nullptr, &FinaliserDossiersBin},
  {"FragmentSgml", nullptr, &TOptimInitRegEx::Finaliser},
  // Time unit texts, taken from the locale once; the order of interval arrays installed in the
  // own sorted collections.
  {"Times", &InitialiserUnitesTemps, nullptr},
  {"Type_IntervalDateTime", &InitialiserTypeIntervalDateTime, nullptr},
  // Traces still alive at exit write their deactivation and are destroyed.
  {"TraceSimple", nullptr, &TTraceSimple::FinaliserTraces},
  // The debugger's text buffer exists from the start (finalised with the early classes).
  {"TamponEvaluationsDebogueur", &TTamponEvaluationsDebogueur::Initialiser, nullptr},
  // The record of the images drawn by the screens, and the glyph names.
  {"TracePngEcran", nullptr, &TDebuggerListeImage::Finaliser},
  // The compression handlers of zip entries (stored, deflate, deflate64).
  {"Zip", &InitialiserZip, &FinaliserZip},
};
}  // namespace

TListeModules ModulesFondation() { return GModules; }
