#pragma once
// The operations journal of the demonstration server, in the Journal folder of its data folder,
// in the file format of the product's operations journals: the current file JournalOperations.xml
// (the list of the previous files, newest first, and the events, oldest first) and up to 49
// previous files JournalOperations_<n>.xml that rotation moves the oldest events into.
//
//   TJournalServeurDemo LJournal(LDossier + "/Journal");              // reads the current file
//   LJournal.Ajouter({"HIST", "CONNEXION"}, 0, "Connexion de ...");    // written before it returns
//   std::string LPage = LJournal.Page({"HIST"}, 0);                    // what a journal page shows
//
// Every file is written atomically; a write that fails raises (EExceptionSerialisable, in French)
// and leaves memory and disk as they were, so that the call that needed the event fails whole.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Plateforme/Systeme/ResultatLecture.h"

VN_RESOURCESTRING(JournalServeurDemo_RS_FichierIllisible_SS, "Le fichier du journal %s est illisible : %s");

// What rotation keeps, as the product's journals do: 500 events moved at the 1000th, half of them
// at each event once the file has reached 512000 bytes, 50 files in all.
inline constexpr int32_t NombreMaxEvenementsJournal = 500;
inline constexpr int32_t NombreMaxFichiersJournal = 50;
inline constexpr int64_t TailleMaxFichierJournal = 512000;
// A journal file larger than this is not one the server wrote.
inline constexpr size_t TailleLectureMaxJournal = size_t(16) << 20;
inline constexpr const char* NomFichierJournal = "JournalOperations.xml";
inline constexpr const char* ModeleFichierJournalPrecedent = "JournalOperations_%d.xml";

// The event statuses.
inline constexpr int32_t StatutJournalInformation = 0;
inline constexpr int32_t StatutJournalAvertissement = 1;
inline constexpr int32_t StatutJournalErreur = 2;

struct TEvenementJournalDemo
{
  std::vector<std::string> Categories;
  int32_t Statut = 0;
  std::string Message;
  // Local time with its offset from UTC, as the file holds it (2024-03-05T14:22:07.123+01:00).
  std::string Date;

  friend bool operator==(const TEvenementJournalDemo&, const TEvenementJournalDemo&) = default;
};

// One file: the current one (with the previous files' list) or a previous one (without).
struct TFichierJournalDemo
{
  bool Courant = true;
  // The number of the last previous file made.
  int32_t IndiceMax = 0;
  // File names, newest first.
  std::vector<std::string> Precedents;
  std::vector<TEvenementJournalDemo> Evenements;

  friend bool operator==(const TFichierJournalDemo&, const TFichierJournalDemo&) = default;
};

// A journal file's bytes; what is not one is refused with JournalServeurDemo_RS_FichierIllisible_SS
// naming ANom. A current file whose INDICEMAX is missing or not a number gets the largest number of
// its list.
TResultatLecture<TFichierJournalDemo> LireFichierJournal(const std::vector<uint8_t>& AOctets, const std::string& ANom);
std::string FichierJournalEnTexte(const TFichierJournalDemo& AFichier);
// The journal page of the events of AFichier that carry one of ACategories (all when empty): the
// text of a ROOT element with JOURNALPRECEDENT, JOURNALSUIVANT and EVENTS.
std::string PageJournal(const TFichierJournalDemo& AFichier, const std::vector<std::string>& ACategories, bool APrecedent, bool ASuivant);

class TJournalServeurDemo
{
public:
  // Reads the current file when it exists (raises its refusal otherwise); nothing is written
  // before the first event.
  explicit TJournalServeurDemo(std::string ADossier);
  TJournalServeurDemo(const TJournalServeurDemo&) = delete;
  TJournalServeurDemo& operator=(const TJournalServeurDemo&) = delete;

  // Appends the event dated now, rotates when due and writes; raises when a file cannot be
  // written, memory and the current file as they were.
  void Ajouter(const std::vector<std::string>& ACategories, int32_t AStatut, const std::string& AMessage);
  // The page of journal AIndice (0 the current file, 1 the newest previous one...); empty when
  // there is no such journal or when its previous file does not read.
  std::string Page(const std::vector<std::string>& ACategories, int32_t AIndice) const;

  const TFichierJournalDemo& Courant() const { return FCourant; }
  const std::string& Dossier() const { return FDossier; }
  std::string CheminCourant() const;
  // The date written with each event; tests replace it.
  std::function<std::string()> Horodatage;

private:
  bool JournalExiste(int32_t AIndice) const;

  std::string FDossier;
  TFichierJournalDemo FCourant;
  // The size of the current file as last written.
  int64_t FTailleSurDisque = 0;
};
