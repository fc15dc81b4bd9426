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

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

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
  int Echec(const char* AAppel, int AErreur);
  int Deplacer(bool ARemplacer);

  std::string FCible;
  mode_t FMode;
  TNomTemporaire FNomTemporaire;
  std::string FTemporaire;
  int FDescripteur = -1;
  bool FEnPlace = false;
  int FErreur = 0;
  const char* FAppel = "";
};

// The mode a replaced file keeps: the target's own when it exists, else ANouveau under the
// process's umask (the mode an ordinary creation would give).
mode_t ModeConserve(const std::string& ACible, mode_t ANouveau);
// AMode as an ordinary creation under the process's umask would give it.
mode_t ModeSousMasque(mode_t AMode);

// Replaces the content of a file in one step, raising as TEcritureAtomique::LeverEchec does.
void EcrireFichierAtomique(const std::string& AChemin, std::span<const uint8_t> AOctets, mode_t AMode);
void EcrireFichierAtomique(const std::string& AChemin, std::string_view AOctets, mode_t AMode);
// The file keeps its mode; a new one gets 0666 under the umask.
void EcrireFichierAtomique(const std::string& AChemin, const void* AOctets, size_t ATaille);
// Same, answering 0 or the errno of the failure.
[[nodiscard]] int EssayerEcrireFichierAtomique(const std::string& AChemin, std::string_view AOctets, mode_t AMode);
[[nodiscard]] int EssayerEcrireFichierAtomique(const std::string& AChemin, std::span<const uint8_t> AOctets, mode_t AMode);
