/*
 * Reads a whole stream into text by its byte-order mark, and writes text back with the mark of the
 * chosen encoding. Both directions work on the complete content in memory and replace what the
 * target held. Counts are in bytes of the stream, not in characters of the text.
 */
#include "CommunProduits/Fondation/FluxTexte.h"

#include <algorithm>
#include <limits>

int32_t LireTexteEtEncodageDepuisFlux(TStream& AFlux, const TEncoding* ADefaut, std::string& ATexte, const TEncoding*& AEncodage)
{
  // Both results are reset first, so an empty stream or a failed read does not leave the caller's
  // old values.
  ATexte.clear();
  AEncodage = nullptr;
  AFlux.SetPosition(0);
  int64_t LTaille = AFlux.GetSize();
  if (LTaille <= 0)
    return 0;
  // the count is 32 bits: a larger text would be read with a wrong count
  if (LTaille > std::numeric_limits<int32_t>::max())
    throw EReadError(Flux_RS_ErreurLecture.Texte());
  std::vector<uint8_t> LOctets(static_cast<size_t>(LTaille));
  AFlux.ReadBuffer(LOctets.data(), LTaille);

  size_t LSaut = DetecterEncodage(LOctets.data(), LOctets.size(), AEncodage, ADefaut);
  ATexte = AEncodage->GetString(LOctets.data() + LSaut, LOctets.size() - LSaut);
  // The mark is counted: a UTF-8 mark followed by "abc" answers 6.
  return static_cast<int32_t>(LTaille);
}

int32_t LireTexteDepuisFlux(TStream& AFlux, const TEncoding* ADefaut, std::string& ATexte)
{
  // the detected encoding is shared or the caller's: nothing to release
  const TEncoding* LEncodage;
  return LireTexteEtEncodageDepuisFlux(AFlux, ADefaut, ATexte, LEncodage);
}

int32_t EcrireTexteDansFlux(TStream& AFlux, std::string_view ATexte, const TEncoding& AEncodage)
{
  // The old content goes before the new text is encoded, so a later failure cannot bring it back;
  // EcrireFichierTexteAtomique avoids this by writing to another file.
  AFlux.SetSize(0);
  AFlux.SetPosition(0);
  if (ATexte.empty())
    return 0;
  std::vector<uint8_t> LOctets = AEncodage.GetPreamble();
  std::vector<uint8_t> LTexte = AEncodage.GetBytes(ATexte);
  LOctets.insert(LOctets.end(), LTexte.begin(), LTexte.end());
  if (LOctets.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
    throw EWriteError(Flux_RS_ErreurEcriture.Texte());
  AFlux.WriteBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
  return static_cast<int32_t>(LOctets.size());
}

int32_t EcrireFichierTexteAtomique(const std::string& AChemin, std::string_view ATexte, const TEncoding& AEncodage)
{
  TFluxFichierAtomique LFlux(AChemin);
  int32_t LEcrits = EcrireTexteDansFlux(LFlux, ATexte, AEncodage);
  // Must come last: an exception while writing skips it, and the target is not replaced.
  LFlux.Valider();
  return LEcrits;
}
