/*
 * Packs service calls and answers into flat byte blocks and takes them apart again. A call carries
 * the GUID, the method index and two lengths ahead of its two blocks; an answer carries a flag and
 * one length ahead of its content. Both readers check the lengths against the real size before
 * they copy a block. An exception travels as one object through a binary formatter, whose settings
 * must be the same in EmpaqueterReponseException and LireReponse.
 */
#include "CommunProduits/Serialisation/FormatAppelService.h"

#include <cstring>

#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Serialisation/FSTout.h"

namespace
{

// Shifting keeps the order independent of the machine: 0x01020304 is appended as 04 03 02 01.
void AjouterEntier(TBytes& AOctets, uint32_t AValeur)
{
  for (int i = 0; i < 4; ++i)
    AOctets.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
}

// Does no bounds check: the caller must have made sure that four bytes exist from APosition on.
uint32_t LireEntier(const TBytes& AOctets, size_t APosition)
{
  uint32_t LValeur = 0;
  for (int i = 0; i < 4; ++i)
    LValeur |= static_cast<uint32_t>(AOctets[APosition + i]) << (8 * i);
  return LValeur;
}

}  // namespace

TBytes EmpaqueterAppel(const TGUID& AGuidService, int32_t AIndiceMethode, const TBytes& AParametres, const TBytes& ADonneesAnnexes)
{
  TBytes LOctets;
  LOctets.reserve(TailleEnTeteAppel + AParametres.size() + ADonneesAnnexes.size());
  AjouterEntier(LOctets, AGuidService.D1);
  LOctets.push_back(static_cast<uint8_t>(AGuidService.D2));
  LOctets.push_back(static_cast<uint8_t>(AGuidService.D2 >> 8));
  LOctets.push_back(static_cast<uint8_t>(AGuidService.D3));
  LOctets.push_back(static_cast<uint8_t>(AGuidService.D3 >> 8));
  LOctets.insert(LOctets.end(), std::begin(AGuidService.D4), std::end(AGuidService.D4));
  // The index goes through uint32_t bit for bit, so -1 travels as FF FF FF FF and LireAppel's cast
  // gives -1 back.
  AjouterEntier(LOctets, static_cast<uint32_t>(AIndiceMethode));
  AjouterEntier(LOctets, static_cast<uint32_t>(AParametres.size()));
  AjouterEntier(LOctets, static_cast<uint32_t>(ADonneesAnnexes.size()));
  LOctets.insert(LOctets.end(), AParametres.begin(), AParametres.end());
  LOctets.insert(LOctets.end(), ADonneesAnnexes.begin(), ADonneesAnnexes.end());
  return LOctets;
}

TAppelServiceRecu LireAppel(const TBytes& AOctets)
{
  if (AOctets.size() < TailleEnTeteAppel)
    throw EExceptionSerialisable(FormatAppelService_RS_FormatRequeteIncorrecte.Texte());
  // Held in 64 bits so that the sum below cannot wrap: P = 4294967295 and A = 5 give 4294967328,
  // where 32 bits would give 32.
  uint64_t P = LireEntier(AOctets, 20), A = LireEntier(AOctets, 24);
  // The size must match exactly, trailing bytes included: P = 3 and A = 2 need 33 bytes. The
  // iterator ranges below rely on this.
  if (TailleEnTeteAppel + P + A != AOctets.size())
    throw EExceptionSerialisable(FormatAppelService_RS_FormatRequeteIncorrecte.Texte());
  TAppelServiceRecu LAppel;
  LAppel.GuidService.D1 = LireEntier(AOctets, 0);
  // The low byte comes first: 34 12 is read as 0x1234.
  LAppel.GuidService.D2 = static_cast<uint16_t>(AOctets[4] | AOctets[5] << 8);
  LAppel.GuidService.D3 = static_cast<uint16_t>(AOctets[6] | AOctets[7] << 8);
  std::memcpy(LAppel.GuidService.D4, AOctets.data() + 8, 8);
  LAppel.IndiceMethode = static_cast<int32_t>(LireEntier(AOctets, 16));
  LAppel.Parametres.assign(AOctets.begin() + TailleEnTeteAppel, AOctets.begin() + TailleEnTeteAppel + P);
  LAppel.DonneesAnnexes.assign(AOctets.begin() + TailleEnTeteAppel + P, AOctets.end());
  return LAppel;
}

namespace
{

TBytes Reponse(uint8_t ADrapeau, const TBytes& AContenu)
{
  TBytes LOctets;
  LOctets.reserve(TailleEnTeteReponse + AContenu.size());
  LOctets.push_back(ADrapeau);
  AjouterEntier(LOctets, static_cast<uint32_t>(AContenu.size()));
  LOctets.insert(LOctets.end(), AContenu.begin(), AContenu.end());
  return LOctets;
}

}  // namespace

TBytes EmpaqueterReponse(const TBytes& AResultat) { return Reponse(0, AResultat); }

TBytes EmpaqueterReponseException(std::exception_ptr AException, const IPtr<IContexteSerialisation>& AContexte)
{
  // The object is written to a stream of its own first, because its length has to precede it in
  // the answer.
  TBytesStream LFlux;
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  LFormateur.SetContexte(AContexte);
  EcrireException(LFormateur.CommeFormatter(), AException, FormatSerialisation<TFSTout>());
  return Reponse(1, LFlux.Bytes());
}

TReponseServiceRecue LireReponse(const TBytes& AOctets, const IPtr<IContexteSerialisation>& AContexte)
{
  // The order of the tests matters: the size test comes first because the flag and the length are
  // read from the five header bytes.
  if (AOctets.size() < TailleEnTeteReponse || AOctets[0] > 1 || TailleEnTeteReponse + uint64_t{LireEntier(AOctets, 1)} != AOctets.size())
    throw EExceptionSerialisable(FormatAppelService_RS_FormatReponseIncorrecte.Texte());
  TReponseServiceRecue LReponse;
  LReponse.EstException = AOctets[0] == 1;
  TBytes LContenu(AOctets.begin() + TailleEnTeteReponse, AOctets.end());
  if (!LReponse.EstException) {
    LReponse.Resultat = std::move(LContenu);
    return LReponse;
  }
  TBytesStream LFlux(std::move(LContenu));
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  LFormateur.SetContexte(AContexte);
  LReponse.Exception = LireException(LFormateur.CommeFormatter(), FormatSerialisation<TFSTout>());
  // An answer flagged as an exception must yield one; otherwise the caller would get EstException
  // set with nothing to rethrow.
  if (!LReponse.Exception)
    throw EExceptionSerialisable(FormatAppelService_RS_FormatReponseIncorrecte.Texte());
  return LReponse;
}
