#pragma once
// The end of a mail send, told to whoever asked for it: ICallbackEMail is a remote contract too
// (a managed server calls it back at the end of a test send), declared with the server's mail
// contracts.

#include "CommunProduits/Messagerie/ContratsMessagerieServeur.h"
