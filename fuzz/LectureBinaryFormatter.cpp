// Arbitrary bytes read by the binary formatter as the answer of a call would be: objects by
// class name (results, errors, exceptions, typed parameters), exceptions rebuilt, values by
// descriptor, streams and look-ahead reads. The first byte chooses the reading. A first byte of
// 0xFF instead names, by the second byte, one of the classes that read a content of their own,
// and the rest is that content, after the class's name as the formatter writes it: each class's
// own reader is reached with any bytes (a mutated name would almost never name a class).
#include <cstddef>
#include <cstdint>

#include "fuzz/ClassesAvecLecteur.h"
#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Serialisation/BinaryFormatter.h"
#include "CommunProduits/Serialisation/CustomFormateur.h"
#include "CommunProduits/Serialisation/ExceptionSerialisable.h"
#include "CommunProduits/Serialisation/TableauxDynamiques.h"

VN_ENUMERATION(TypeEssaiFuzz, efA, efB, efC, efD, efE, efF, efG, efH, efI, efJ, efK, efL);

namespace
{
void Demarrer()
{
  // Started once, shut down at exit like a program entry.
  static TModulesDemarres LModules(ModulesPlateformeEtCommunProduits());
}

constexpr uint8_t ModeClasseNommee = 0xFF;

// The class's name as the formatter writes an object's, then AContenu.
TBytes ObjetDeClasse(uint8_t AIndice, const uint8_t* AContenu, size_t ATaille)
{
  TBytesStream LFlux;
  {
    TBinaryFormatter LEcriture(&TEncoding::UTF8(), &LFlux, false);
    LEcriture.EcrireDebutSection(SectionObjet);
    LEcriture.EcrireDebutSection(SectionNomMetaInfo);
    LEcriture.EcrireChaine(ClassesAvecLecteur[AIndice % NombreClassesAvecLecteur]);
    LEcriture.EcrireFinSection();
  }
  TBytes LRes = LFlux.Bytes();
  LRes.insert(LRes.end(), AContenu, AContenu + ATaille);
  return LRes;
}

void Lire(uint8_t AMode, TBinaryFormatter& F)
{
  TypeClasseFormatSerialisation LTout = FormatSerialisation<TFSTout>();
  switch (AMode % 5) {
    case 0:
      while (F.GetFlux()->GetPosition() < F.GetFlux()->GetSize())
        F.LireObjetInterface(LTout);
      break;
    case 1: {
      TObjetLu LObjet(F.LireObjet(LTout));
      break;
    }
    case 2: LireException(F.CommeFormatter(), LTout); break;
    case 3: {
      std::vector<std::vector<int16_t>> LTableaux;
      std::vector<std::string> LChaines;
      TEnsemble<TypeEssaiFuzz> LEnsemble;
      TypeEssaiFuzz LValeur;
      uint8_t LOptions = AMode >> 4;
      LireValeurTypee(F.CommeFormatter(), LTableaux, LOptions);
      LireValeurTypee(F.CommeFormatter(), LChaines, LOptions);
      LireValeurTypee(F.CommeFormatter(), LEnsemble, LOptions);
      LireValeurTypee(F.CommeFormatter(), LValeur, LOptions);
      F.LireTableauInteger();
      F.LireTableauCardinal();
      F.LireBytes();
      F.LireClasse();
      break;
    }
    case 4: {
      (void)F.LireChaineSiEgale("TRESULTAT");
      (void)F.LireIntegerSiEgal(0);
      TBytesStream LCible;
      F.LireFlux(&LCible);
      F.LireGuid();
      F.LireDateTime(true);
      break;
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  Demarrer();
  if (ATaille == 0)
    return 0;
  const bool LClasseNommee = AData[0] == ModeClasseNommee && ATaille >= 2;
  TBytesStream LFlux(LClasseNommee ? ObjetDeClasse(AData[1], AData + 2, ATaille - 2) : TBytes(AData + 1, AData + ATaille));
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  try {
    if (LClasseNommee)
      LFormateur.LireObjetInterface(FormatSerialisation<TFSTout>());
    else
      Lire(AData[0], LFormateur);
  } catch (const Exception&) {
    // Refusals of bad input are the expected outcome.
  }
  return 0;
}
