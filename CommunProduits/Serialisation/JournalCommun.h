#pragma once
// The journal of dated lines in one file per day ("2026-12-18.log") or per month
// ("2026-12.log"), kept under a size cap by deleting the oldest files when a new one starts.
//
//   IPtr<IAdministrationJournal> LJournal(Creer<TJournalHttpPeriodiqueSimple>(
//     NomJournalSessionsUtilisateurs, MotifJournalSessionsUtilisateurs(LBase), 1, true, 2, true, 10, false, ""));
//   LJournal->SetNiveau(1);   // "2026-12-18T20:41:03.127+01:00 : Trace activée"
//   LJournal->Tracer("Ouverture de session de DUPONT");

#include "CommunProduits/Serialisation/CustomJournal.h"

VN_RESOURCESTRING(JournalCommun_RS_TraceActivee, "Trace activée");
VN_RESOURCESTRING(JournalCommun_RS_TraceDesactivee, "Trace désactivée");

// The journal of the user sessions of the managed servers: daily files, ISO 8601 dates,
// activation notices, 10 MB.
inline constexpr const char* NomJournalSessionsUtilisateurs = "SessionsUtilisateurs";
// Its files below the base folder of the special-folder service.
std::string MotifJournalSessionsUtilisateurs(const std::string& ADossierBase);

class TJournalHttpPeriodiqueSimple : public TCustomJournal
{
  VN_CLASSE(TJournalHttpPeriodiqueSimple, TCustomJournal)
public:
  // AModeDate: 0 no date, 1 "dd/mm/yyyy hh:nn:ss:zzz", 2 ISO 8601 with the local offset.
  TJournalHttpPeriodiqueSimple(const std::string& ANom, const std::string& AMotifFichiers, uint8_t ALibererAZero, bool AQuotidien,
                               uint8_t AModeDate, bool AAvisActivation, int32_t ATailleMaxMo, bool AIndicateur,
                               const std::string& ASuffixeAvis);

  void SetNiveau(uint8_t ANiveau) override;
  std::string GetTypeMime() override { return "text/plain"; }
  std::string GetNomFichier() override;

protected:
  void TracerLigne(const std::string& ATexte) override;

private:
  uint8_t FModeDate;
  bool FAvisActivation;
  bool FQuotidien;
  std::string FSuffixeAvis;
};
