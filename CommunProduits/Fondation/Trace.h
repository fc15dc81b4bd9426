#pragma once
// A tracer writes paragraphs, lines and name/value attributes to one stream: a file opened once
// when the tracer is created (appended to, denying writes to others), or a memory stream when
// no file is named or it cannot be opened. Every composed line is also returned and announced.
//
//   TObjetPossede<TTraceurTexte> LTrace(Creer<TTraceurTexte>(LDossier + "TestConfigurationEmailServeur.log"));
//   LTrace->Effacer();
//   LTrace->TracerDebutParagraphe("", "Connexion");   // "Connexion\r\n"
//   LTrace->TracerAttribut("Serveur", LHote);         // "  Serveur = smtp.exemple.fr\r\n"
//   LTrace->TracerFinParagraphe("");
//
// A tracer is used by one thread at a time; a write that fails loses the line, never raises.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>

#include "Plateforme/Systeme/Delegue.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Format.h"

class TCustomTraceur;
using TTraceChangeEvent = TDelegue<void(TCustomTraceur*, const std::string&)>;

class TCustomTraceur : public TObject
{
  VN_CLASSE(TCustomTraceur, TObject)
public:
  explicit TCustomTraceur(const std::string& ANomFichier);
  ~TCustomTraceur() override;

  bool GetActif() const { return FActif; }
  void SetActif(bool AValeur) { FActif = AValeur; }
  int32_t GetIndentation() const { return FIndentation; }
  void SetIndentation(int32_t AValeur) { FIndentation = AValeur < 0 ? 0 : AValeur; }
  int32_t GetTailleIndent() const { return FTailleIndent; }
  void SetTailleIndent(int32_t AValeur) { FTailleIndent = AValeur < 1 ? 1 : AValeur > 8 ? 8 : AValeur; }
  TStream* GetStream() const { return FStream.get(); }
  int32_t GetLigneCourante() const { return FLigneCourante; }
  bool GetAvecNumerosDeLigne() const { return FAvecNumerosDeLigne; }
  void SetAvecNumerosDeLigne(bool AValeur) { FAvecNumerosDeLigne = AValeur; }
  bool GetAvecDateEtHeure() const { return FAvecDateEtHeure; }
  void SetAvecDateEtHeure(bool AValeur) { FAvecDateEtHeure = AValeur; }
  TTraceChangeEvent GetOnTraceChangeEvent() const { return FOnTraceChangeEvent; }
  void SetOnTraceChangeEvent(TTraceChangeEvent AValeur) { FOnTraceChangeEvent = AValeur; }
  // True when the lines go to the named file, false when they only go to memory.
  bool EcritDansFichier() const { return FDansFichier; }

  // Each returns the text composed, empty when nothing was written.
  virtual std::string TracerDebutParagraphe(const std::string& ATypeParagraphe, const std::string& ANomParagraphe);
  virtual std::string TracerChaine(const std::string& AChaine);
  virtual std::string TracerChaine(const std::string& AChaine, std::initializer_list<TArgFormat> AArgs);
  virtual std::string TracerFinParagraphe(const std::string& ATypeParagraphe);
  virtual std::string TracerAttribut(const std::string& ANomAttribut, const std::string& AValeur);

  // Empties the stream; the line counter goes on.
  void Effacer();

private:
  bool FActif = true;
  int32_t FIndentation = 0;
  int32_t FTailleIndent = 2;
  TObjetPossede<TStream> FStream;
  int32_t FLigneCourante = 0;
  bool FAvecNumerosDeLigne = false;
  bool FAvecDateEtHeure = false;
  TTraceChangeEvent FOnTraceChangeEvent;
  bool FDansFichier = false;
  std::mutex FVerrou;
};

// The tracer whose paragraphs indent what follows their heading.
class TTraceurTexte : public TCustomTraceur
{
  VN_CLASSE(TTraceurTexte, TCustomTraceur)
public:
  using TCustomTraceur::TCustomTraceur;
  std::string TracerDebutParagraphe(const std::string& ATypeParagraphe, const std::string& ANomParagraphe) override;
  std::string TracerFinParagraphe(const std::string& ATypeParagraphe) override;
};

// Modules announce their start-up and shut-down here; nothing is written.
inline void TracerInitialisationModule(const std::string& /*ATexte*/) {}
