#include "CommunProduits/Serialisation/JournalCommun.h"

#include "CommunProduits/Fondation/HorodatageTraces.h"

#include <algorithm>

std::string MotifJournalSessionsUtilisateurs(const std::string& ADossierBase)
{
  std::string LBase = ADossierBase;
  if (!LBase.empty() && LBase.back() != '/')
    LBase += '/';
  return LBase + "Journaux/SessionsUtilisateurs/*.log";
}

TJournalHttpPeriodiqueSimple::TJournalHttpPeriodiqueSimple(const std::string& ANom, const std::string& AMotifFichiers,
                                                           uint8_t ALibererAZero, bool AQuotidien, uint8_t AModeDate, bool AAvisActivation,
                                                           int32_t ATailleMaxMo, bool AIndicateur, const std::string& ASuffixeAvis)
    : TCustomJournal(ANom, AMotifFichiers, 0, ALibererAZero, 0, ATailleMaxMo, AIndicateur),
      FModeDate(AModeDate),
      FAvisActivation(AAvisActivation),
      FQuotidien(AQuotidien),
      FSuffixeAvis(ASuffixeAvis)
{}

void TJournalHttpPeriodiqueSimple::TracerLigne(const std::string& ATexte)
{
  try {
    std::string LMarge(static_cast<size_t>(std::max(Indentation(), 0)), ' ');
    std::string LLigne;
    if (FModeDate == 0)
      LLigne = LMarge + ATexte;
    else {
      TypeHeureLocaleTrace LHeure = HeureLocaleTrace(HorlogeTraces());
      LLigne = (FModeDate == 1 ? DateHeureLongueTrace(LHeure) : DateHeureIso8601Trace(LHeure)) + " : " + LMarge + ATexte;
    }
    FormateurCourant()->EcrireChaine(LLigne);
  } catch (...) {
    // Lost; the next line tries again.
  }
}

void TJournalHttpPeriodiqueSimple::SetNiveau(uint8_t ANiveau)
{
  std::lock_guard LVerrou(Verrou());
  uint8_t LAncien = GetNiveau();
  TCustomJournal::SetNiveau(ANiveau);
  if (!FAvisActivation || LAncien == ANiveau)
    return;
  TracerLigne((ANiveau != 0 ? JournalCommun_RS_TraceActivee.Texte() : JournalCommun_RS_TraceDesactivee.Texte()) + FSuffixeAvis);
}

std::string TJournalHttpPeriodiqueSimple::GetNomFichier()
{
  TypeHeureLocaleTrace LHeure = HeureLocaleTrace(HorlogeTraces());
  return GetNomFichierSuffixe(FQuotidien ? JourTrace(LHeure) : MoisTrace(LHeure));
}
