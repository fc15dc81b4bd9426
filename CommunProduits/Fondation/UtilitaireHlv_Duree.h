/*
 * Declares the contract for work on durations and the class that fulfils it with one formatter
 * object per form. A duration is a fraction of a day: 90 minutes is 90 / 1440 = 0.0625. A caller
 * sets the form, then converts; the form stays in the object until the next change, so with a
 * single registered instance a change made by one user shows in the texts of the others.
 * Formatters are built when first needed and belong to the object.
 */
#pragma once
// The duration tool of the product family: formats, reads, converts, rounds and sorts
// durations in the display form chosen for the database. The product's application object
// registers one instance under IOutilDuree; users find it in the extension registry.
//
//   IPtr<IOutilDuree> LOutil = TSingletonDictionnaireExtensions::Get<IOutilDuree>();
//   LOutil->SetFormatDuree(fdcHeuresCentiemes);
//   LOutil->DureeEnChaine(90.0 / 1440);     // "1,50"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/FormateurDuree.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Fondation/Type_FormatDureeEnChaine.h"

// DureeEnChaine, called through this interface in the example above, is inherited from
// IOutilDureeCP. A pure virtual method added here must also be implemented in TOutilDuree, or that
// class becomes abstract.
struct IOutilDuree : IOutilDureeCP
{
  VN_IID(IOutilDuree, "{B70DA47C-0BEE-4650-AFB0-8A784F9C10EA}");
  virtual TypeFormatDureeEnChaine GetFormatDuree() = 0;
  virtual void SetFormatDuree(TypeFormatDureeEnChaine AFormat) = 0;
  virtual uint32_t GetDureeSequence() = 0;
  virtual void SetDureeSequence(uint32_t AMinutes) = 0;
  virtual void SetDureePlace(int32_t AMinutes) = 0;
  // Values below 1 store 1.
  virtual void SetNombrePlace(int32_t ANombre) = 0;
  virtual std::string FormaterEnHeuresMinutes(TypeDuree ADuree) = 0;
  // Failure is reported by the result and AMessage. The result is nodiscard because a dropped
  // false would let the caller go on with a duration that was not read.
  [[nodiscard]] virtual bool LireEnHeuresMinutes(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) = 0;
  virtual std::string FormaterEnHeuresMinutesSecondes(TypeDuree ADuree) = 0;
  virtual std::string FormaterEnHeuresCentiemes(TypeDuree ADuree) = 0;
  [[nodiscard]] virtual bool LireEnHeuresCentiemes(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) = 0;
  virtual std::string FormaterEnHeuresCentiemesMinimise(TypeDuree ADuree) = 0;
  virtual std::string ProduitEnChaine(double A, double B) = 0;
  virtual std::string UnitesEnChaine(double ACompte, int32_t AUnitesParHeure) = 0;
  // Takes 32-bit minutes while ChaineEnMinutes returns 64-bit ones: passing such a result here
  // narrows it, so check the range of large values first.
  virtual std::string MinutesEnChaine(int32_t AMinutes) = 0;
  // 0 when the text is not a duration of the current form.
  virtual int64_t ChaineEnMinutes(const std::string& AChaine) = 0;
  // Tells a text that cannot be read from a true zero; the one-argument overload returns 0 for
  // both.
  virtual int64_t ChaineEnMinutes(const std::string& AChaine, bool& AErreur) = 0;
  virtual std::string MinutesEnChaineHeuresMinutes(int32_t AMinutes) = 0;
  virtual std::string FormaterPourDebogage(TypeDuree ADuree) = 0;
  virtual std::string FormaterEnSequences(TypeDuree ADuree) = 0;
  [[nodiscard]] virtual bool LireEnSequences(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) = 0;
  virtual std::string FormaterEnPlaces(TypeDuree ADuree) = 0;
  [[nodiscard]] virtual bool LireEnPlaces(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) = 0;
  // Hours and hundredths, or hours and minutes for the minutes and sequences forms; the places
  // form has no hours text (empty) and reads nothing (true, duration unchanged).
  virtual std::string DureeEnChaineHeures(TypeDuree ADuree) = 0;
  // True does not prove that ADuree was written, since the places form leaves it as it was. Give
  // it a known value before the call.
  [[nodiscard]] virtual bool TryChaineEnDureeHeures(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) = 0;
  // Options: 1 round down, 2 round up (unless 1), 8 a positive amount below one step is one step.
  virtual int32_t NombreDePas(double A, double APas, uint8_t AOptions) = 0;
  // AOptions is a sum of bits. With a step of 5, an amount of 7 counts as one step with 1 and as
  // two with 2; 3 gives the same as 1, which wins over 2. An amount of 3 rounds down to no step
  // with 1, but to one step with 9, that is 1 + 8.
  virtual double ArrondirAuPas(double A, double APas, uint8_t AOptions) = 0;
  virtual int32_t NombreDePasDuProduit(uint32_t N, double B, double APas, uint8_t AOptions) = 0;
  virtual double Multiplier(double A, double B) = 0;
  virtual int32_t DiviserDuree(TypeDuree ADuree, TypeDuree ADiviseur) = 0;
  virtual TypeDuree UnitesParHeureEnDuree(double ACompte, int32_t AUnitesParHeure) = 0;
  virtual int64_t DureeEnUnitesParHeure(TypeDuree ADuree, int32_t AUnitesParHeure) = 0;
  virtual int32_t DeuxFoisNombreDePas(double AHeures, double APas) = 0;
  virtual TypeDuree SommeDurees(const std::vector<TypeDuree>& ADurees) = 0;
  virtual std::vector<TypeDuree> TrierDurees(const std::vector<TypeDuree>& ADurees, bool ACroissant) = 0;
};

// "1,5" for 90 minutes, "2" for two hours: the shortest hours-and-hundredths text.
class TFormateurDureeEnHeuresEtCentiemesMinimise : public TFormateurDureeEnHeuresEtCentiemes
{
public:
  using TFormateurDureeEnHeuresEtCentiemes::TFormateurDureeEnHeuresEtCentiemes;
  // Replaces the writing alone; the constructors come from the parent. For 90 minutes the parent
  // form gives "1,50" and this one "1,5".
  std::string DureeEnChaine(TypeDuree ADuree) override;
};

class TOutilDuree : public TObjetInterfacable, public IOutilDuree
{
  VN_CLASSE(TOutilDuree, TObjetInterfacable, IOutilDuree)
public:
  // Depends on the current form: the example gets "1,50" because fdcHeuresCentiemes was set just
  // before, whereas a new object starts with fdcHeuresMinutes.
  std::string DureeEnChaine(TypeDuree ADuree) override;
  [[nodiscard]] bool TryChaineEnDuree(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) override;
  std::string DureeEnChaineAuFormat(TypeDuree ADuree, TypeFormatDureeEnChaine AFormat) override;
  TypeFormatDureeEnChaine GetFormatDuree() override { return FFormatDuree; }
  void SetFormatDuree(TypeFormatDureeEnChaine AFormat) override { FFormatDuree = AFormat; }
  // Unlike the form, the sequence length has no field in this class, nor do the length and number
  // of places.
  uint32_t GetDureeSequence() override;
  void SetDureeSequence(uint32_t AMinutes) override;
  void SetDureePlace(int32_t AMinutes) override;
  void SetNombrePlace(int32_t ANombre) override;
  std::string FormaterEnHeuresMinutes(TypeDuree ADuree) override;
  [[nodiscard]] bool LireEnHeuresMinutes(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) override;
  std::string FormaterEnHeuresMinutesSecondes(TypeDuree ADuree) override;
  std::string FormaterEnHeuresCentiemes(TypeDuree ADuree) override;
  [[nodiscard]] bool LireEnHeuresCentiemes(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) override;
  std::string FormaterEnHeuresCentiemesMinimise(TypeDuree ADuree) override;
  std::string ProduitEnChaine(double A, double B) override;
  std::string UnitesEnChaine(double ACompte, int32_t AUnitesParHeure) override;
  std::string MinutesEnChaine(int32_t AMinutes) override;
  int64_t ChaineEnMinutes(const std::string& AChaine) override;
  int64_t ChaineEnMinutes(const std::string& AChaine, bool& AErreur) override;
  std::string MinutesEnChaineHeuresMinutes(int32_t AMinutes) override;
  std::string FormaterPourDebogage(TypeDuree ADuree) override;
  std::string FormaterEnSequences(TypeDuree ADuree) override;
  [[nodiscard]] bool LireEnSequences(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) override;
  std::string FormaterEnPlaces(TypeDuree ADuree) override;
  [[nodiscard]] bool LireEnPlaces(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) override;
  std::string DureeEnChaineHeures(TypeDuree ADuree) override;
  [[nodiscard]] bool TryChaineEnDureeHeures(const std::string& AChaine, TypeDuree& ADuree, std::string& AMessage) override;
  int32_t NombreDePas(double A, double APas, uint8_t AOptions) override;
  double ArrondirAuPas(double A, double APas, uint8_t AOptions) override;
  int32_t NombreDePasDuProduit(uint32_t N, double B, double APas, uint8_t AOptions) override;
  // Plain product without rounding: 0.0625 (90 minutes) times 3 gives 0.1875, or 4 h 30.
  double Multiplier(double A, double B) override { return A * B; }
  int32_t DiviserDuree(TypeDuree ADuree, TypeDuree ADiviseur) override;
  TypeDuree UnitesParHeureEnDuree(double ACompte, int32_t AUnitesParHeure) override;
  int64_t DureeEnUnitesParHeure(TypeDuree ADuree, int32_t AUnitesParHeure) override;
  int32_t DeuxFoisNombreDePas(double AHeures, double APas) override;
  TypeDuree SommeDurees(const std::vector<TypeDuree>& ADurees) override;
  std::vector<TypeDuree> TrierDurees(const std::vector<TypeDuree>& ADurees, bool ACroissant) override;

private:
  // The formatter of a form, created on first use.
  TCustomFormateurDuree& Formateur(TypeFormatDureeEnChaine AFormat);
  // These accessors return the concrete type, whereas Formateur gives the common base
  // TCustomFormateurDuree. The tool keeps ownership, so do not hold the reference beyond its life.
  TFormateurDureeEnHeuresEtMinutes& HeuresMinutes();
  TFormateurDureeEnHeuresEtCentiemes& HeuresCentiemes();
  TFormateurDureePourDebogage& Debogage();
  TFormateurDureeEnHeuresEtCentiemesMinimise& HeuresCentiemesMinimise();
  TFormateurDureeEnHeuresEtMinutesEtSecondes& HeuresMinutesSecondes();
  TFormateurDureeEnSequences& Sequences();
  TFormateurDureeEnPlaces& Places();

  // In force until SetFormatDuree is called, so the form chosen for the database must be set
  // before the first text is shown or read.
  TypeFormatDureeEnChaine FFormatDuree = fdcHeuresMinutes;
  // Null until first use, like the pointers below: go through the accessor rather than dereference
  // the field. A first formatting call can thus modify the object.
  std::unique_ptr<TFormateurDureeEnHeuresEtMinutes> FHeuresMinutes;
  std::unique_ptr<TFormateurDureeEnHeuresEtCentiemes> FHeuresCentiemes;
  std::unique_ptr<TFormateurDureePourDebogage> FDebogage;
  std::unique_ptr<TFormateurDureeEnHeuresEtCentiemesMinimise> FHeuresCentiemesMinimise;
  std::unique_ptr<TFormateurDureeEnHeuresEtMinutesEtSecondes> FHeuresMinutesSecondes;
  std::unique_ptr<TFormateurDureeEnSequences> FSequences;
  std::unique_ptr<TFormateurDureeEnPlaces> FPlaces;
};
