#pragma once
// The address rules the delegation settings forms share: the scheme tests of their edits, and the
// closing check of the service address against the certificate chosen for it.
//
//   if (!AccepterUrlServiceALaFermeture(LUrl, FCertificat, Signaler, Confirmer, Restaurer))
//     ACanClose = false;

#include <functional>
#include <string>
#include <string_view>

#include "CommunProduits/Securite/Certificats.h"

// The text begins with "http", in any case (the server judges the rest of the address).
bool CommenceParHttp(std::string_view ATexte);
// The address begins with "http:" or "https:", in any case.
bool EstAdresseHttp(std::string_view AUrl);

// The closing check of a validated form whose service address can be edited. An empty address
// passes; one that is not http(s) is refused after ASignalerFormat. With a certificate, the
// address must fit it; when it does not, AConfirmerAbandon decides: yes drops the certificate and
// the form closes, no puts the saved address back (ARestaurer) and the form stays. False when the
// form must stay open.
bool AccepterUrlServiceALaFermeture(const std::string& AUrl, IPtr<ICertificat>& ACertificat, const std::function<void()>& ASignalerFormat,
                                    const std::function<bool()>& AConfirmerAbandon, const std::function<void()>& ARestaurer);
