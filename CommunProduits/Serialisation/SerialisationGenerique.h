#pragma once
// Descriptions of invocable services: for the service its GUID, name and special
// authorisations; for each method its name, result, argument-area size and floating-register
// mask; for each parameter its modes, its place in the argument area and its serialiser.
//
// Sizes, offsets and masks are those of the peers' calling convention (x86-64 Windows, a frame
// whose interface pointer is at 24 and first argument at 32): they travel in the version-1 form
// and the peers rely on them. Our own calls never lay values out by them: the generated proxies
// and dispatches hand the serialisers the addresses of C++ values.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Serialisation/SerialisateurParametre.h"

VN_RESOURCESTRING(SerialisationGenerique_RS_SerialisateursIncompatibles, "Les types sérialisateurs de paramètres sont incompatibles.");

class TInfoParametreServiceInvocable : public TObjetSerialisable,
                                       public IFSSerialisationGeneriqueV1,
                                       public IFSSerialisationGeneriqueV1SousParametre,
                                       public IFSPourTrace
{
  VN_CLASSE(TInfoParametreServiceInvocable, TObjetSerialisable, IFSSerialisationGeneriqueV1, IFSSerialisationGeneriqueV1SousParametre,
            IFSPourTrace)
public:
  explicit TInfoParametreServiceInvocable(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}

  std::string Nom;
  int32_t Offset = 0;
  TypeModesParametre ModesAPriori = 0;
  TypeModesParametre Modes = 0;
  bool NePasLibererLaValeur = false;
  bool PlusieursParametres = false;

  IPtr<ISerialisateurParametre> GetSerialisateur() const { return FSerialisateur; }
  // Refuses a serialiser incompatible with the one already set.
  void SetSerialisateur(const IPtr<ISerialisateurParametre>& ASerialisateur);

  bool EstEntreeSortie() const { return Modes == ModesEntreeSortie; }
  int32_t GetTaille() const { return FSerialisateur ? FSerialisateur->GetTaille() : 0; }
  bool EstGere() const { return FSerialisateur && FSerialisateur->EstGere(); }
  int32_t GetNombreEmplacements() const { return FSerialisateur ? FSerialisateur->GetNombreEmplacements() : 1; }
  bool EstFlottantEnRegistre() const;
  int64_t GetTailleSurPile() const { return (int64_t(GetTaille()) + 7) / 8 * 8; }
  bool EstTailleDe1A4() const
  {
    int32_t t = GetTaille();
    return t >= 1 && t <= 4;
  }
  bool EstTailleRegistre() const
  {
    int32_t t = GetTaille();
    return t == 1 || t == 2 || t == 4 || t == 8;
  }
  bool EstRenduEnRegistre() const { return EstTailleRegistre() && !EstGere(); }

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserV1SousParametre(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserV1SousParametre(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  IPtr<ISerialisateurParametre> FSerialisateur;
};

class TInfoMethodeServiceInvocable : public TObjetSerialisable, public IFSSerialisationGeneriqueV1, public IFSPourTrace
{
  VN_CLASSE(TInfoMethodeServiceInvocable, TObjetSerialisable, IFSSerialisationGeneriqueV1, IFSPourTrace)
public:
  explicit TInfoMethodeServiceInvocable(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}

  std::string Nom;
  int32_t TaillePile = 0;
  bool AvecValeurRetour = false;
  int32_t AutorisationsSpeciales = 0;
  int32_t OffsetInterface = 0;
  uint8_t MasqueSse = 0;

  int32_t GetNombreParametres() const { return static_cast<int32_t>(FParametres.size()); }
  TInfoParametreServiceInvocable& GetParametre(int32_t AIndice) { return *FParametres.at(AIndice); }
  // Appends ANombre descriptions; the position of the first.
  int32_t CreerInfoParametres(int32_t ANombre);
  void ViderParametres() { FParametres.clear(); }
  bool ResultatDansRegistre() { return AvecValeurRetour && !FParametres.empty() && FParametres[0]->EstRenduEnRegistre(); }
  void CalculerOffsets();

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  void SerialiserParametres(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  void DeserialiserParametres(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);

  std::vector<TObjetPossede<TInfoParametreServiceInvocable>> FParametres;
  // Couplings of containers travel in the whole form; this system builds none.
  std::vector<std::pair<std::vector<int32_t>, std::vector<int32_t>>> FInfoCouplages;
};

struct IInfoServiceInvocable : IInterface
{
  VN_IID(IInfoServiceInvocable, "{9CD0A60C-5742-45A3-9147-B151E1CAF5DB}");
  virtual TGUID GetGuidService() = 0;
  virtual TInfoMethodeServiceInvocable* GetMethode(int32_t AIndice) = 0;
  // The first method of that name, case ignored; nil when none.
  virtual TInfoMethodeServiceInvocable* GetMethodeParNom(const std::string& ANom) = 0;
  virtual int32_t GetNombreMethodes() = 0;
  virtual std::string GetNomService() = 0;
  virtual int32_t GetAutorisationsSpeciales() = 0;
  virtual bool EstSansSortie(bool AStrict) = 0;
};

struct IAvecInfoServiceInvocable : IInterface
{
  VN_IID(IAvecInfoServiceInvocable, "{AFF270EC-4244-46DB-965F-6E11AC8CDDD3}");
  virtual IPtr<IInfoServiceInvocable> GetInfoServiceInvocable() = 0;
};

class TInfoServiceInvocable : public TObjetSerialisable,
                              public IInfoServiceInvocable,
                              public IFSSerialisationGeneriqueV1,
                              public IFSPourTrace
{
  VN_CLASSE(TInfoServiceInvocable, TObjetSerialisable, IInfoServiceInvocable, IFSSerialisationGeneriqueV1, IFSPourTrace)
public:
  explicit TInfoServiceInvocable(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  TInfoServiceInvocable(int32_t AAutorisationsSpeciales) : TObjetSerialisable(true), AutorisationsSpeciales(AAutorisationsSpeciales) {}

  TGUID GuidService;
  std::string NomService;
  int32_t AutorisationsSpeciales = 0;

  // Frees the descriptions from ANombre on, creates empty ones up to it.
  void SetNombreMethodes(int32_t ANombre);

  TGUID GetGuidService() override { return GuidService; }
  TInfoMethodeServiceInvocable* GetMethode(int32_t AIndice) override { return FMethodes.at(AIndice).get(); }
  TInfoMethodeServiceInvocable* GetMethodeParNom(const std::string& ANom) override;
  int32_t GetNombreMethodes() override { return static_cast<int32_t>(FMethodes.size()); }
  std::string GetNomService() override { return NomService; }
  int32_t GetAutorisationsSpeciales() override { return AutorisationsSpeciales; }
  bool EstSansSortie(bool AStrict) override;

  void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
  void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

private:
  void SerialiserMethodes(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  void DeserialiserMethodes(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);

  std::vector<TObjetPossede<TInfoMethodeServiceInvocable>> FMethodes;
};

// Builds a description in declaration order: the generated code of every declared service
// calls it (the three basic methods first, then each method and its parameters).
class TConstructeurInfoService
{
public:
  TConstructeurInfoService(const TGUID& AGuid, std::string ANom, int32_t AAutorisationsSpeciales, int32_t ANombreMethodes);
  // Starts method AIndice (from 3); with a result, parameter 0 "Result" is made by Resultat.
  void Methode(int32_t AIndice, const std::string& ANom, int32_t AAutorisationsSpeciales = 0);
  void Resultat(const TTypeInfo* AInfo);
  void Parametre(const std::string& ANom, TParamFlags ADrapeaux, const TTypeInfo* AInfo, bool ATableauOuvert = false);
  IPtr<IInfoServiceInvocable> Terminer();

private:
  void TerminerMethode();

  IPtr<TInfoServiceInvocable> FInfo;
  TInfoMethodeServiceInvocable* FMethode = nullptr;  // weak
};

// Start-up: the description classes, readable by name.
void DeclarerClassesDescriptionsServices();
