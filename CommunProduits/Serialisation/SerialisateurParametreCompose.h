#pragma once
// Serialisers of composite values: records (one sub-serialiser per field), fixed-size, dynamic
// and open arrays (an element serialiser), and a 64-bit tick count that travels as an absolute
// time or as a delay from now, so that two machines whose monotonic clocks differ agree on it.
//
// As for the simple serialisers, the peers' layout (Delphi offsets, packing, sizes) is computed
// apart from the C++ layout of the local type (field offsets and element strides of its
// descriptor); only the bytes that travel have to agree.

#include "CommunProduits/Serialisation/SerialisateurParametre.h"

VN_RESOURCESTRING(SerialisateurParametre_RS_TailleEnregistrement_S, "La taille du type enregisrement %s n'a pas la valeur attendue.");

// One field of a record: its description as the peers know it, and where it lies in C++.
struct TChampSerialisateurRecord
{
  std::string Nom;
  TypeModesParametre ModesAPriori = Mode(mpEntrant);
  IPtr<ISerialisateurParametre> Serialisateur;
  bool NePasLibererLaValeur = false;
  bool PlusieursParametres = false;
  int32_t Offset = 0;  // in the peers' layout
  size_t OffsetLocal = 0;  // in the local C++ record
};

class TSerialisateurParametreRecord : public TSerialisateurParametre, public IFSSerialisationGeneriqueV1
{
  VN_CLASSE(TSerialisateurParametreRecord, TSerialisateurParametre, IFSSerialisationGeneriqueV1)
public:
  explicit TSerialisateurParametreRecord(bool ALiberer = true) : TSerialisateurParametre(ALiberer) {}

  // The previous count.
  int32_t AjouterChamps(int32_t ANombre);
  TChampSerialisateurRecord& GetChamp(int32_t AIndice) { return FChamps.at(AIndice); }
  int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }
  void SetCompacte(bool ACompacte) { FCompacte = ACompacte; }
  bool EstCompacte() const { return FCompacte; }
  void CalculerDisposition();
  void LierTypeLocal(const TTypeInfo* AInfo) override;

  void ViderValeur(void* AValeur, bool ALiberer) override;
  void SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;
  void DeserialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;
  int32_t GetTaille() override { return FTaille; }
  int32_t GetAlignement() override { return FAlignement; }
  bool EstGere() override;

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  bool FCompacte = false;
  std::vector<TChampSerialisateurRecord> FChamps;
  int32_t FTaille = 0;
  int32_t FAlignement = 1;
};

// The element serialiser, and the 4-byte index that coupled values see.
class TSerialisateurParametreTableau : public TSerialisateurParametre, public IFSSerialisationGeneriqueV1
{
  VN_CLASSE(TSerialisateurParametreTableau, TSerialisateurParametre, IFSSerialisationGeneriqueV1)
public:
  explicit TSerialisateurParametreTableau(bool ALiberer = true) : TSerialisateurParametre(ALiberer) {}

  // An incompatible replacement of the element serialiser is refused.
  void SetSerialisateurElements(const IPtr<ISerialisateurParametre>& ASerialisateur);
  IPtr<ISerialisateurParametre> GetSerialisateurElements() const { return FElements; }
  void LierTypeLocal(const TTypeInfo* AInfo) override;

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
  void EcrireElements(uint8_t* AAdresse, size_t APas, int32_t ANombre, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                      bool AContenuSeul);
  void LireElements(uint8_t* AAdresse, size_t APas, int32_t ANombre, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                    bool AContenuSeul);
  // Refuses a count whose elements could not be in what is left of the stream.
  void VerifierCompte(int64_t ANombre, IFormatter* AFormateur);
  size_t PasLocal();
  void EcrireDescriptionElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AV1);
  void LireDescriptionElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AV1);

  IPtr<ISerialisateurParametre> FElements;
  bool FElementsNePasLiberer = false;
};

class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau
{
  VN_CLASSE(TSerialisateurParametreTableauTailleFixe, TSerialisateurParametreTableau)
public:
  explicit TSerialisateurParametreTableauTailleFixe(bool ALiberer = true) : TSerialisateurParametreTableau(ALiberer) {}
  TSerialisateurParametreTableauTailleFixe(int32_t ANombre, const IPtr<ISerialisateurParametre>& AElements);

  void ViderValeur(void* AValeur, bool ALiberer) override;
  void SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;
  void DeserialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;
  int32_t GetTaille() override { return FNombreElements * FElements->GetTaille(); }
  int32_t GetAlignement() override { return FElements->GetAlignement(); }

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  int32_t FNombreElements = 0;
};

// Values are std::vector of the element type.
class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau
{
  VN_CLASSE(TSerialisateurParametreTableauDynamique, TSerialisateurParametreTableau)
public:
  explicit TSerialisateurParametreTableauDynamique(bool ALiberer = true) : TSerialisateurParametreTableau(ALiberer) {}

  void ViderValeur(void* AValeur, bool ALiberer) override;
  void SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;
  void DeserialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;
  int32_t GetTaille() override { return 8; }
  bool EstGere() override { return true; }

protected:
  // What travels in front of the elements: their count (the highest index for open arrays).
  virtual int32_t CompteEcrit(int32_t ANombre) { return ANombre; }
  virtual int64_t NombreLu(int32_t ACompte) { return ACompte; }
};

// An open array: a std::vector of the element type in C++; the peers pass it as two slots (the
// first element's address and the highest index) and send the highest index, -1 when empty.
class TSerialisateurParametreTableauOuvert : public TSerialisateurParametreTableauDynamique
{
  VN_CLASSE(TSerialisateurParametreTableauOuvert, TSerialisateurParametreTableauDynamique)
public:
  explicit TSerialisateurParametreTableauOuvert(bool ALiberer = true) : TSerialisateurParametreTableauDynamique(ALiberer) {}

  int32_t GetTaille() override { return 16; }
  bool EstGere() override { return false; }
  int32_t GetNombreEmplacements() override { return 2; }

protected:
  int32_t CompteEcrit(int32_t ANombre) override { return ANombre - 1; }
  int64_t NombreLu(int32_t ACompte) override { return static_cast<int64_t>(ACompte) + 1; }
};

VN_ENUMERATION(TypeGenreConversionTickCountRel, gctTickCountAbsolu, gctRelatifAMaintenant);

// Clocks of the conversion, replaceable by tests: the monotonic tick and UTC milliseconds since
// 1601.
struct THorlogesTickCountRel
{
  int64_t (*Tick)() = nullptr;
  int64_t (*MaintenantUtcMs)() = nullptr;
};

// Values are int64_t ticks in milliseconds.
class TSerialisateurParametreTickCountRel : public TSerialisateurParametreRaw
{
  VN_CLASSE(TSerialisateurParametreTickCountRel, TSerialisateurParametreRaw)
public:
  explicit TSerialisateurParametreTickCountRel(bool ALiberer = true) : TSerialisateurParametreRaw(8, 8) {}
  TSerialisateurParametreTickCountRel(TypeGenreConversionTickCountRel AGenre, int64_t APrecision);

  void SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;
  void DeserialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AContenuSeul) override;

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  uint8_t FGenre = gctTickCountAbsolu;
  int64_t FPrecision = 0;
};
