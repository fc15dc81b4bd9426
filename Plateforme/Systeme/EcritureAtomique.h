#pragma once
// The one way a file of the console is replaced: a temporary is created exclusively in the
// target's folder with the mode the caller chose, written whole, forced to the disk, renamed
// onto the target, and the folder is forced to the disk too, so that a crash leaves either the
// old content or the new one, never half of it. On any failure the temporary is removed.
//
//   EcrireFichierAtomique(LChemin, LOctets, 0600);            // raises on failure
//   if (int LErreur = EssayerEcrireFichierAtomique(LChemin, LTexte, 0644)) ...   // errno
//
// A caller that produces the content bit by bit (a PDF surface, a stream) holds the writer:
//
//   TEcritureAtomique LEcriture(LChemin, ModeConserve(LChemin, 0666));
//   if (int LErreur = LEcriture.Creer()) ...
//   write(LEcriture.Descripteur(), ...);                       // or LEcriture.Ecrire(...)
//   if (int LErreur = LEcriture.Valider()) ...
//
// Many files written together (an archive's entries) share one durability point instead of one
// each (TLotEcrituresAtomiques): every file is written whole under its temporary, then all are
// forced to the disk at once, and only then renamed.

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The name of the temporary of a target for one attempt (0, 1, ...): by default the target's
// name followed by ".tmp" and random letters. Tests give their own to put something in its way.
using TNomTemporaire = std::function<std::string(const std::string& ACible, int AEssai)>;

class TEcritureAtomique
{
public:
  // Nothing is created before Creer. AMode is the temporary's mode, exactly (the umask does not
  // apply; ModeSousMasque applies it for a caller that wants it).
  TEcritureAtomique(std::string ACible, mode_t AMode, TNomTemporaire ANomTemporaire = {});
  // A temporary that was not put in place is removed.
  ~TEcritureAtomique();
  TEcritureAtomique(const TEcritureAtomique&) = delete;
  TEcritureAtomique& operator=(const TEcritureAtomique&) = delete;

  // Each step answers 0 or the errno of its failure; after a failure the temporary is gone and
  // every later step answers the same error.
  [[nodiscard]] int Creer();
  [[nodiscard]] int Ecrire(const void* AOctets, size_t ATaille);
  [[nodiscard]] int Ecrire(std::string_view AOctets) { return Ecrire(AOctets.data(), AOctets.size()); }
  // Puts the temporary in place of the target, whatever the target was.
  [[nodiscard]] int Valider();
  // Puts the temporary in place only when the target does not exist: EEXIST, the temporary
  // removed, when another writer came first.
  [[nodiscard]] int ValiderSansRemplacer();
  void Abandonner();

  int Descripteur() const { return FDescripteur; }
  const std::string& Cible() const { return FCible; }
  const std::string& Temporaire() const { return FTemporaire; }
  // The errno of the failure (0 when none) and the call that failed ("open", "write", "fsync",
  // "rename"...), for the callers' messages.
  int Erreur() const { return FErreur; }
  const char* AppelEchoue() const { return FAppel; }
  // Raises the failure: EFCreateError (its ErrorCode the errno) when the temporary could not be
  // made, else EOSError naming the call that failed.
  [[noreturn]] void LeverEchec() const;

private:
  friend class TLotEcrituresAtomiques;
  int Echec(const char* AAppel, int AErreur);
  int Deplacer(bool ARemplacer);
  int Fermer();
  int Renommer(bool ARemplacer);

  std::string FCible;
  mode_t FMode;
  TNomTemporaire FNomTemporaire;
  std::string FTemporaire;
  int FDescripteur = -1;
  bool FEnPlace = false;
  int FErreur = 0;
  const char* FAppel = "";
};

// Files put in place together at one durability point: each writer handed over holds its whole
// content under its temporary; Valider forces every temporary to the disk in one step (one
// syncfs per file system), renames them in the order they came (a later one of the same target
// wins), then forces their folders. No target is ever seen half-written, after a crash neither.
// A failure leaves in place those already renamed (they are whole) and removes every other
// temporary; so does the destructor, for what was not validated.
//
//   TLotEcrituresAtomiques LLot;
//   for (...) {
//     auto LEcriture = std::make_unique<TEcritureAtomique>(LCible, 0644);
//     if (LEcriture->Creer() || LEcriture->Ecrire(LOctets)) LEcriture->LeverEchec();
//     if (LLot.Ajouter(std::move(LEcriture))) LLot.LeverEchec();
//   }
//   if (LLot.Valider()) LLot.LeverEchec();
class TLotEcrituresAtomiques
{
public:
  TLotEcrituresAtomiques() = default;
  ~TLotEcrituresAtomiques();
  TLotEcrituresAtomiques(const TLotEcrituresAtomiques&) = delete;
  TLotEcrituresAtomiques& operator=(const TLotEcrituresAtomiques&) = delete;

  // Takes a writer whose temporary is written whole (Creer, Ecrire, not validated): its
  // descriptor is closed and its bytes start on their way to the disk. A target that is a folder
  // is refused here (EISDIR, as its rename would be), so that the failure comes with its entry.
  // 0 or the errno; on failure the writer's temporary is removed.
  [[nodiscard]] int Ajouter(std::unique_ptr<TEcritureAtomique> AEcriture);
  // Puts every file in place; 0 or the errno of the first failure. The batch is empty after.
  [[nodiscard]] int Valider();
  // Removes the temporaries not put in place.
  void Abandonner();

  bool EstVide() const { return FEntrees.empty(); }
  // Whether a file waits to be put at ACible.
  bool Attend(const std::string& ACible) const { return FCibles.count(ACible) != 0; }
  int Erreur() const { return FErreur; }
  const char* AppelEchoue() const { return FAppel; }
  // Raises the failure: EOSError naming the call that failed.
  [[noreturn]] void LeverEchec() const;

private:
  struct TEntree
  {
    std::unique_ptr<TEcritureAtomique> Ecriture;
    dev_t Peripherique;
  };
  int Echec(const char* AAppel, int AErreur);

  std::vector<TEntree> FEntrees;
  std::unordered_multiset<std::string> FCibles;
  int FErreur = 0;
  const char* FAppel = "";
};

// The mode a replaced file keeps: the target's own when it exists, else ANouveau under the
// process's umask (the mode an ordinary creation would give).
mode_t ModeConserve(const std::string& ACible, mode_t ANouveau);
// AMode as an ordinary creation under the process's umask would give it. The umask is read,
// never changed (077 when it cannot be read).
mode_t ModeSousMasque(mode_t AMode);

// Replaces the content of a file in one step, raising as TEcritureAtomique::LeverEchec does.
void EcrireFichierAtomique(const std::string& AChemin, std::span<const uint8_t> AOctets, mode_t AMode);
void EcrireFichierAtomique(const std::string& AChemin, std::string_view AOctets, mode_t AMode);
// The file keeps its mode; a new one gets 0666 under the umask.
void EcrireFichierAtomique(const std::string& AChemin, const void* AOctets, size_t ATaille);
// Same, answering 0 or the errno of the failure.
[[nodiscard]] int EssayerEcrireFichierAtomique(const std::string& AChemin, std::string_view AOctets, mode_t AMode);
[[nodiscard]] int EssayerEcrireFichierAtomique(const std::string& AChemin, std::span<const uint8_t> AOctets, mode_t AMode);
