#pragma once
// What a communication sequencer knows of its transport: an end point opens, describes and
// closes the channels of one kind (pipe server, pipe client, TCP client) and answers with the
// platform's error codes (0 = success, 997 = in progress) instead of raising. Every channel is
// attached to the sequencer's completion port; the sequencer reads and writes itself.

#include <cstdint>
#include <string>

#include "Plateforme/Reseau/PortTerminaison.h"
#include "Plateforme/Systeme/Interface.h"

struct IPointDAttacheCanauxCommunication : IInterface
{
  VN_IID(IPointDAttacheCanauxCommunication, "{6633BA11-4591-4C5F-B57F-59551E666192}");
  // Set while a sequencer uses the end point; a sequencer refuses one that is set.
  virtual bool GetVerrouille() = 0;
  virtual void SetVerrouille(bool AValeur) = 0;
  // While the communication is active, the main thread's wait wakes on long inactivity.
  virtual bool ReveilSurInactiviteLongue() = 0;
  // Once when the sequencer starts, before any channel; and once at its end, after them.
  virtual uint32_t Ouvrir(uint64_t APortTerminaison) = 0;
  virtual uint32_t Fermer() = 0;
  // Starts opening one channel: 0 opened at once, 997 in progress (the end comes on the port).
  // ACanal receives the handle as soon as one exists, also on a later failure; it is left as it
  // is when no channel is made. ATampon is the sequencer's opening buffer.
  virtual uint32_t OuvrirCanal(uint64_t APortTerminaison, TOverlapped* APtrOverlapped, void* ATampon, uint64_t& ACanal) = 0;
  // A one-line JSON descriptor; false when the channel cannot be described (it is then dropped).
  virtual bool DecrireCanal(uint64_t ACanal, std::string& ADescription) = 0;
  // CHandleInvalide gives 0 without any call.
  virtual uint32_t FermerCanal(uint64_t ACanal) = 0;
  // Each read returns one whole message: the sequencer does not frame the stream.
  virtual bool EstEnModeMessage() = 0;
  virtual void CompleterMessageErreur(std::string& AMessage, uint32_t ACode) = 0;
  // False for a normal end of connection (reported as a passing error).
  virtual bool EstErreurFatale(uint32_t ACode) = 0;
};
