#pragma once
// Drives a modal dialog from inside its own loop: the action runs once the loop of the next dialog
// has started, on the dialog that shows (a failure when it is not of the expected class), and the
// loop ends whatever the action left.

#include <gtest/gtest.h>

#include <functional>

#include "Plateforme/Threads/FileSynchronisations.h"
#include "Plateforme/Vcl/Forms.h"

template <class F>
void PendantDialogueModal(std::function<void(F*)> AAction)
{
  Differer([AAction] {
    TCustomForm* LActive = Screen->GetActiveForm();
    F* f = dynamic_cast<F*>(LActive);
    EXPECT_NE(nullptr, f);
    if (f)
      AAction(f);
    Application->ProcessMessages();
    if (LActive && LActive->EstModale() && LActive->GetModalResult() == mrNone)
      LActive->SetModalResult(mrAbort);
  });
}
