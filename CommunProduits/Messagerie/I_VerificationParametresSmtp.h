#pragma once
// The check that SMTP sending is configured, asked by screens that send by e-mail from below the
// mail screens (the print preview): the mail screens' module registers its check under this
// interface's GUID in the extension registry for the program's life. Without one nothing can
// complete the settings, and the caller does not send.

#include "Plateforme/Systeme/Interface.h"

struct IVerificationParametresSmtp : IInterface
{
  VN_IID(IVerificationParametresSmtp, "{6D2E9B14-7A3C-4F80-B5D1-0C8E4A27F963}");
  // True when sending may go on: the settings were complete, or the user completed them in the
  // mail settings editor; false when the user cancelled it.
  virtual bool VerifierParametresSmtp() = 0;
};
