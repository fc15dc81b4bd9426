#pragma once
// The message boxes that the managed servers show, as the skinned message service offers them
// once the graphical level of the application has registered it in the extension registry.
// Without it (console processes, tests that do not register one) a box answers 6 (yes) and
// shows nothing, as the message functions of the toolkit do.

#include <cstdint>
#include <string>

#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"

inline constexpr int32_t CResultatModalOui = 6;

struct IServiceMessagesConsole : IInterface
{
  VN_IID(IServiceMessagesConsole, "{2BF631BE-A5CD-465C-A0E2-884229CA6E6C}");
  // Closes itself after ADelaiMs; the modal result.
  virtual int32_t AfficherMessageAvecDelai(const std::string& ATexte, const std::string& ATitre, int32_t ADelaiMs, uint8_t AGenre,
                                           int32_t ABoutons, bool AOption1, bool AOption2, bool AFormatHTML) = 0;
  virtual void AfficherInformation(const std::string& ATexte, const std::string& ATitre) = 0;
  virtual void AfficherAvertissement(const std::string& ATexte, const std::string& ATitre) = 0;
  // 6 for yes.
  virtual int32_t DemanderConfirmation(const std::string& ATexte, const std::string& ATitre) = 0;
  // The application window is minimised (nothing is shown then).
  virtual bool ApplicationMinimisee() = 0;
};

inline IPtr<IServiceMessagesConsole> ServiceMessagesConsole()
{
  return TSingletonDictionnaireExtensions::Get<IServiceMessagesConsole>(true);
}
