#pragma once
// Whole texts read from and written to streams, the encoding chosen by the byte-order mark.
// Settings files, HTML resources, journals and language catalogues are read this way.
//
//   std::string LTexte;
//   TFichierTexte LFichier(LChemin, fmOpenRead);
//   LFichier.LireContenu(LTexte);                     // UTF-8 when the file carries no mark
//   EcrireFichierTexteAtomique(LChemin, LTexte, TEncoding::UTF8());

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Fondation/Encodage.h"
#include "Plateforme/Systeme/Flux.h"

// Reads the whole stream from its start: a UTF-8, UTF-16 LE or UTF-16 BE mark chooses the
// encoding (and is skipped), else ADefaut is used (nil: TEncoding::Default()). AEncodage is
// nil for an empty stream; it is a shared encoding or ADefaut, never to be freed. Returns the
// bytes read.
int32_t LireTexteEtEncodageDepuisFlux(TStream& AFlux, const TEncoding* ADefaut, std::string& ATexte, const TEncoding*& AEncodage);
int32_t LireTexteDepuisFlux(TStream& AFlux, const TEncoding* ADefaut, std::string& ATexte);
// Replaces the content of the stream by the mark and the encoded text; an empty text writes
// nothing, not even the mark. Returns the bytes written.
int32_t EcrireTexteDansFlux(TStream& AFlux, std::string_view ATexte, const TEncoding& AEncodage);

class TFichierTexte : public TFileStream
{
  VN_CLASSE(TFichierTexte, TFileStream)
public:
  using TFileStream::TFileStream;
  int32_t LireContenu(std::string& AContenu, const TEncoding* AEncodageParDefaut = nullptr)
  {
    return LireTexteDepuisFlux(*this, AEncodageParDefaut, AContenu);
  }
  int32_t EcrireContenu(std::string_view AContenu, const TEncoding& AEncodage) { return EcrireTexteDansFlux(*this, AContenu, AEncodage); }
};

class TFluxMemoireTexte : public TBytesStream
{
  VN_CLASSE(TFluxMemoireTexte, TBytesStream)
public:
  using TBytesStream::TBytesStream;
  int32_t LireContenu(std::string& AContenu, const TEncoding* AEncodageParDefaut = nullptr)
  {
    return LireTexteDepuisFlux(*this, AEncodageParDefaut, AContenu);
  }
};

// A resource of the program: one file of the resource folder, read whole into memory.
class TRessourceTexte : public TBytesStream
{
  VN_CLASSE(TRessourceTexte, TBytesStream)
public:
  explicit TRessourceTexte(const std::string& ACheminRessource) : TBytesStream(LireFichier(ACheminRessource)) {}
  int32_t LireContenu(std::string& AContenu, const TEncoding* AEncodageParDefaut = nullptr)
  {
    return LireTexteDepuisFlux(*this, AEncodageParDefaut, AContenu);
  }
};

// Writes a text file beside its target and renames it, so that a failure leaves the old file.
int32_t EcrireFichierTexteAtomique(const std::string& AChemin, std::string_view ATexte, const TEncoding& AEncodage);
