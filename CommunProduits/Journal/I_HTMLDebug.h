#pragma once
// The developer's HTML source memo, as the list's cell source button and the HTML layout
// debugger reach it: they are handed one by the memo factory and open it on an HTML text.
//
//   IPtr<IHTMLMemoDebug> LMemo = LFabrique->CreerMemoDebug(this);
//   TRect LPlace = FPlaceSource;
//   if (LMemo->AfficherSource(LDocument->HTMLString(), LPlace, [&](const std::string& AHtml) { Appliquer(AHtml); }))
//     ...
//   FPlaceSource = LPlace;   // where the developer left the window

#include <functional>
#include <string>

#include "Plateforme/Dessin/Geometrie.h"
#include "Plateforme/Systeme/Interface.h"

struct IHTMLMemoDebug : IInterface
{
  VN_IID(IHTMLMemoDebug, "{9B870640-D837-4F84-99FE-58C6053ABB33}");
  // Receives the edited text each time the developer applies it; the window stays open.
  using TProcAppliquer = std::function<void(const std::string& ASource)>;

  // Puts the chosen suggestion in place of the word at the caret.
  virtual void InsererSuggestion(const std::string& AValeur) = 0;
  // Shows the source in a modal window placed by ARect (when not empty), which receives the
  // window's last bounds; true when the window ended with OK.
  virtual bool AfficherSource(const std::string& ASource, TRect& ARect, const TProcAppliquer& AAppliquer) = 0;
};
