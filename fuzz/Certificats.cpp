// Certificates come from files the administrator imports, from stores on disk and from peers:
// DER, PEM, PKCS#7 and PKCS#12 reading, and every value read from the certificate, must hold
// on any bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommunProduits/Securite/Certificats.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  std::vector<uint8_t> LOctets(AData, AData + ATaille);
  try {
    IPtr<ICertificat> C = ChargerCertificat(LOctets);
    for (uint32_t LFormat : {CFormatNomSimple, CFormatNomOid, CFormatNomX500})
      C->NomSujet(LFormat);
    std::string LEmetteur = C->NomEmetteur(CFormatNomX500);
    C->UsagesEtendus();
    C->UsagesCle();
    C->NomsDns();
    C->UrlEmetteurAutorite();
    C->IdentifiantCleSujet();
    C->IdentifiantCleAutorite();
    C->EstValideLe(C->DebutValidite());
    C->NomConvivial();
    C->EstEmisPar(LEmetteur, NumeroSerieInverse(C->Contexte(false)));
    C->Empreinte(HandleAlgoSha1);
  } catch (const Exception&) {}
  try {
    OuvrirPfx(LOctets, TypeMotDePasseOffusque::Create("test"), oscProcessus, false)->Certificats();
  } catch (const Exception&) {}
  try {
    ImporterFichierCertificats(LOctets, TypeMotDePasseOffusque::Create("test"), CreerMagasinMemoire({}));
  } catch (const Exception&) {}
  X509_NAME_free(TexteEnNomX509(std::string(LOctets.begin(), LOctets.end()), ATaille % 2 == 0));
  return 0;
}
