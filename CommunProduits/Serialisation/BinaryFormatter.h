#pragma once
// The binary form of every remote call, answer, exception and service description: each value
// in its natural width, little endian, as held in memory on x86-64; counts and lengths on
// 4 bytes; strings as their encoded bytes behind their length; GUIDs as their 16 bytes;
// enumerations on 4 bytes and sets as their storage bytes unless asked by name. No header, no
// tags: writer and reader perform the same sequence of operations.
//
//   TMemoryStream LFlux;
//   TBinaryFormatter LEcrivain(&TEncoding::UTF8(), &LFlux, false);
//   LEcrivain.EcrireChaine("abc");            // 03 00 00 00 61 62 63
//   LEcrivain.EcrireObjetInterface(LResultat.get(), FormatSerialisation<TFSTout>());

#include <cstring>

#include "CommunProduits/Serialisation/CustomFormateur.h"
#include "CommunProduits/Serialisation/I_BinaryFormatter.h"

VN_RESOURCESTRING(BinaryFormatter_RS_SansInfoTypeElements_S,
                  "Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution");

// An interface derived from IFormatter, implemented beside TCustomFormateur, reaches the
// base's operations through these.
#define VN_RENVOYER_FORMATTER_(Base)                                                                                         \
  TStream* GetFlux() override { return Base::GetFlux(); }                                                                    \
  TMethodesParametreesFormateur* GetMethodesParametrees() override { return Base::GetMethodesParametrees(); }                \
  const TEncoding* GetEncodage() override { return Base::GetEncodage(); }                                                    \
  void SetEncodage(const TEncoding* A) override { Base::SetEncodage(A); }                                                    \
  IPtr<IContexteSerialisation> GetContexte() override { return Base::GetContexte(); }                                        \
  void SetContexte(const IPtr<IContexteSerialisation>& A) override { Base::SetContexte(A); }                                 \
  void EcrireCompte(int32_t A) override { Base::EcrireCompte(A); }                                                           \
  int32_t LireCompte() override { return Base::LireCompte(); }                                                               \
  void EcrireCompteNonSigne(uint32_t A) override { Base::EcrireCompteNonSigne(A); }                                          \
  uint32_t LireCompteNonSigne() override { return Base::LireCompteNonSigne(); }                                              \
  void EcrireClasse(const TClasse* A) override { Base::EcrireClasse(A); }                                                    \
  const TClasse* LireClasse() override { return Base::LireClasse(); }                                                        \
  void EcrireTableauInteger(const std::vector<int32_t>& A) override { Base::EcrireTableauInteger(A); }                       \
  std::vector<int32_t> LireTableauInteger() override { return Base::LireTableauInteger(); }                                  \
  void EcrireTableauCardinal(const std::vector<uint32_t>& A) override { Base::EcrireTableauCardinal(A); }                    \
  std::vector<uint32_t> LireTableauCardinal() override { return Base::LireTableauCardinal(); }                               \
  void EcrireObjetInterface(IInterface* A, TypeClasseFormatSerialisation F) override { Base::EcrireObjetInterface(A, F); }   \
  void LireObjetInterface(IPtr<IInterface>& A, TypeClasseFormatSerialisation F) override { Base::LireObjetInterface(A, F); } \
  using Base::LireObjetInterface;                                                                                            \
  void EcrireObjet(TObject* A, TypeClasseFormatSerialisation F) override { Base::EcrireObjet(A, F); }                        \
  TObject* LireObjet(TypeClasseFormatSerialisation F) override { return Base::LireObjet(F); }                                \
  void ReserverCapacite(int64_t A) override { Base::ReserverCapacite(A); }

class TBinaryFormatter : public TCustomFormateur, public IBinaryFormatter
{
  VN_CLASSE(TBinaryFormatter, TCustomFormateur, TVia<IFormatter, IBinaryFormatter>, IBinaryFormatter)
public:
  using TCustomFormateur::TCustomFormateur;
  VN_RENVOYER_FORMATTER_(TCustomFormateur)

  void EcrireValeur(const void* AValeur, uint8_t AOptions, const TTypeInfo* AInfo) override;
  void LireValeur(void* AValeur, uint8_t AOptions, const TTypeInfo* AInfo) override;

  void EcrireBooleen(bool AValeur) override
  {
    uint8_t o = AValeur ? 1 : 0;
    EcrireOctets(&o, 1);
  }
  [[nodiscard]] bool LireBooleen() override { return LireNatif<uint8_t>() != 0; }
  void EcrireShortInt(int8_t AValeur) override { EcrireNatif(AValeur); }
  int8_t LireShortInt() override { return LireNatif<int8_t>(); }
  void EcrireSmallInt(int16_t AValeur) override { EcrireNatif(AValeur); }
  int16_t LireSmallInt() override { return LireNatif<int16_t>(); }
  void EcrireInteger(int32_t AValeur) override { EcrireNatif(AValeur); }
  int32_t LireInteger() override { return LireNatif<int32_t>(); }
  void EcrireInt64(int64_t AValeur) override { EcrireNatif(AValeur); }
  int64_t LireInt64() override { return LireNatif<int64_t>(); }
  void EcrireByte(uint8_t AValeur) override { EcrireNatif(AValeur); }
  uint8_t LireByte() override { return LireNatif<uint8_t>(); }
  void EcrireWord(uint16_t AValeur) override { EcrireNatif(AValeur); }
  uint16_t LireWord() override { return LireNatif<uint16_t>(); }
  void EcrireCardinal(uint32_t AValeur) override { EcrireNatif(AValeur); }
  uint32_t LireCardinal() override { return LireNatif<uint32_t>(); }
  void EcrireUInt64(uint64_t AValeur) override { EcrireNatif(AValeur); }
  uint64_t LireUInt64() override { return LireNatif<uint64_t>(); }
  void EcrireSingle(float AValeur) override { EcrireNatif(AValeur); }
  float LireSingle() override { return LireNatif<float>(); }
  void EcrireDouble(double AValeur) override { EcrireNatif(AValeur); }
  double LireDouble() override { return LireNatif<double>(); }
  void EcrireDateTime(TDateTime AValeur, bool) override { EcrireNatif(AValeur); }
  TDateTime LireDateTime(bool) override { return LireNatif<double>(); }
  void EcrireChar(char16_t AValeur) override { EcrireNatif(AValeur); }
  char16_t LireChar() override { return LireNatif<char16_t>(); }
  void EcrireChaine(const std::string& AValeur) override;
  std::string LireChaine() override;
  void EcrireGuid(const TGUID& AValeur) override { EcrireNatif(AValeur); }
  TGUID LireGuid() override { return LireNatif<TGUID>(); }
  void EcrireBytes(const TBytes& AValeur) override;
  TBytes LireBytes() override;
  void EcrireTampon(const void* AAdresse, int32_t ATaille) override;
  void LireTampon(void* AAdresse, int32_t ATaille) override;
  void EcrireDebutSection(const std::string&) override {}
  void LireDebutSection(const std::string&) override {}
  void EcrireFinSection() override {}
  void LireFinSection() override {}

  void EcrireFlux(TStream* ASource) override;
  void LireFlux(TStream* ACible) override;
  [[nodiscard]] bool LireBytesSiEgaux(const TBytes& AValeur) override;
  [[nodiscard]] bool LireChaineSiEgale(const std::string& AValeur) override;
  [[nodiscard]] bool LireIntegerSiEgal(int32_t AValeur) override;

  // Every write and every read of the formatter: all the bytes, or "Erreur d'écriture dans le
  // flux" / "Erreur de lecture du flux". A memory stream is written and read in place, the
  // others through their Write and Read.
  void EcrireOctets(const void* AAdresse, int64_t ATaille)
  {
    if (TMemoryStream* LMemoire = FluxMemoire()) {
      if (ATaille > 0)
        LMemoire->EcrireEnLigne(AAdresse, static_cast<size_t>(ATaille));
      return;
    }
    EcrireOctetsFlux(AAdresse, ATaille);
  }
  void LireOctets(void* AAdresse, int64_t ATaille)
  {
    if (TMemoryStream* LMemoire = FluxMemoire(); LMemoire && ATaille > 0)
      if (const uint8_t* LOctets = LMemoire->Regarder(static_cast<size_t>(ATaille))) {
        std::memcpy(AAdresse, LOctets, static_cast<size_t>(ATaille));
        LMemoire->Avancer(static_cast<size_t>(ATaille));
        return;
      }
    LireOctetsFlux(AAdresse, ATaille);
  }

protected:
  void VerifierCompteLu(int64_t ACompte, int64_t ATailleElement) override;
  const TMetaInfoLue* LireMetaInfoLue() override;

private:
  void EcrireOctetsFlux(const void* AAdresse, int64_t ATaille);
  void LireOctetsFlux(void* AAdresse, int64_t ATaille);
  int64_t OctetsRestants();
  template <class T>
  void EcrireNatif(const T& AValeur)
  {
    EcrireOctets(&AValeur, sizeof(T));
  }
  template <class T>
  T LireNatif()
  {
    T LValeur;
    LireOctets(&LValeur, sizeof(T));
    return LValeur;
  }
};
