// Address texts typed by users or read from settings and peers: IP addresses, blocks and
// socket-address texts. Every accepted address must write back to a text that reads again to
// the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Fondation/AdresseIp.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  std::string LTexte(reinterpret_cast<const char*>(AData), ATaille);
  TOctetsIp LOctets;
  if (EssayerTexteVersAdresseIP(LTexte, LOctets)) {
    for (int LFormat = 0; LFormat <= 2; ++LFormat) {
      TOctetsIp LRelue;
      if (!EssayerTexteVersAdresseIP(AdresseIPVersTexte(LOctets, LFormat), LRelue) || LRelue != LOctets)
        std::abort();
    }
    if (!LOctets.empty()) {
      int LBits = ATaille % (LOctets.size() * 8 + 1);
      TypeBlocIp LBloc = TypeBlocIp::Create(LOctets, LBits);
      if (!LBloc.Contient(LOctets))
        std::abort();
      std::vector<TypeBlocIp> LBlocs = PlageVersBlocs(LBloc.Plage);
      if (LBlocs.size() != 1 || !(LBlocs[0] == LBloc))
        std::abort();
      FusionnerBlocs({LBloc}, PlageVersBlocs(TypePlageIp::Create(LOctets, LBloc.Plage.Fin)));
    }
  }
  for (int LFamille : {AF_INET, AF_INET6}) {
    sockaddr_storage LAdresse;
    if (EssayerTexteVersSockAddr(LFamille, LTexte, LAdresse)) {
      sockaddr_storage LRelue;
      if (!EssayerTexteVersSockAddr(LFamille, SockAddrVersTexte(LAdresse), LRelue))
        std::abort();
    }
  }
  return 0;
}
