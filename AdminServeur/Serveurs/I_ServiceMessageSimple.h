#pragma once
// The general message box of the skinned message service (kind, buttons, options, HTML text),
// registered by the graphical level of the application beside IServiceMessagesConsole. Without
// it the box answers 6 (yes) and shows nothing, as the toolkit's message functions do.

#include <cstdint>
#include <string>

#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"

// Kind and buttons of the general box.
inline constexpr uint8_t CGenreMessageQuestion = 1;
inline constexpr int32_t CBoutonsMessageOuiNon = 3;
inline constexpr int32_t CResultatModalNon = 7;

struct IServiceMessageSimple : IInterface
{
  VN_IID(IServiceMessageSimple, "{4E9B27C1-8D53-4A0F-B6E2-1F7C95A3D804}");
  // The modal result.
  virtual int32_t AfficherMessageSimple(bool AFormatHTML, const std::string& ATexte, const std::string& ATitre, uint8_t AGenre,
                                        int32_t ABoutons, bool AOption1, bool AOption2, bool AOption3, bool AOption4) = 0;
};

inline int32_t AfficherMessageSimple(bool AFormatHTML, const std::string& ATexte, const std::string& ATitre, uint8_t AGenre,
                                     int32_t ABoutons, bool AOption1, bool AOption2, bool AOption3, bool AOption4)
{
  IPtr<IServiceMessageSimple> LService = TSingletonDictionnaireExtensions::Get<IServiceMessageSimple>(true);
  return LService ? LService->AfficherMessageSimple(AFormatHTML, ATexte, ATitre, AGenre, ABoutons, AOption1, AOption2, AOption3, AOption4)
                  : CResultatModalOui;
}
