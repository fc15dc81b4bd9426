// Built as C++17 (Dependances.cmake): see FinalisationPdf.h.
#include "CommunProduits/Affichage/Impression/FinalisationPdf.h"

// Nothing here uses the old PointerHolder: libqpdf is told so (and stops warning of it).
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>

// Parses the PDF, sets its information entries, then writes it anew to memory.
std::vector<uint8_t> FinaliserPdf(const uint8_t* AOctets, size_t ATaille, const TypeFinalisationPdf& AFinalisation)
{
  QPDF LPdf;
  LPdf.setSuppressWarnings(true);
  // libqpdf reads objects from these bytes on demand, so they must stay valid until write()
  // returns. The name only labels its messages.
  LPdf.processMemoryFile("document.pdf", reinterpret_cast<const char*>(AOctets), ATaille);
  QPDFObjectHandle LTrailer = LPdf.getTrailer();
  QPDFObjectHandle LInfo = LTrailer.getKey("/Info");
  // Cairo's own entries are kept when present; otherwise an indirect dictionary is attached to the
  // trailer, as the format requires.
  if (!LInfo.isDictionary()) {
    LInfo = LPdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    LTrailer.replaceKey("/Info", LInfo);
  }
  LInfo.replaceKey("/Producer", QPDFObjectHandle::newUnicodeString(AFinalisation.Producteur));
  LInfo.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(AFinalisation.Producteur));
  if (!AFinalisation.Titre.empty())
    LInfo.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(AFinalisation.Titre));
  LInfo.replaceKey("/CreationDate", QPDFObjectHandle::newString(AFinalisation.Date));
  LInfo.replaceKey("/ModDate", QPDFObjectHandle::newString(AFinalisation.Date));

  QPDFWriter LEcrivain(LPdf);
  LEcrivain.setOutputMemory();
  // The two branches exclude each other: libqpdf refuses a deterministic identifier on an
  // encrypted file. With protection, accessibility stays allowed, while extraction, assembly,
  // annotation, form filling and other changes are denied; printing follows ImpressionAutorisee,
  // and the metadata is encrypted too.
  if (AFinalisation.SansProtection)
    LEcrivain.setDeterministicID(true);
  else
    LEcrivain.setR6EncryptionParameters(AFinalisation.MotDePasseUtilisateur.c_str(), AFinalisation.MotDePasseProprietaire.c_str(), true,
                                        false, false, false, false, false,
                                        AFinalisation.ImpressionAutorisee ? qpdf_r3p_full : qpdf_r3p_none, true);
  LEcrivain.write();
  // The buffer exists only after write(); its bytes are copied into the result.
  std::shared_ptr<Buffer> LTampon = LEcrivain.getBufferSharedPointer();
  return std::vector<uint8_t>(LTampon->getBuffer(), LTampon->getBuffer() + LTampon->getSize());
}
