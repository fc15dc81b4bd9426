#pragma once
// The events of the update service's journal. The service writes each as the attributes of the
// entry's EVENT element ("metainfo", the class name upper-cased, then the kind's raw values) beside
// the message it worded itself; the console re-creates the event from the element and words the
// text again from its own resource strings, in the language of its interface.
//
//   IPtr<IEvenementJournal> LEvenement = RecreerEvenementJournal(LElementEvent);
//   std::string LTexte = TexteEvenementSvcMaj(LElementEvent);   // the event's text, else MESSAGE
//
// The 54 kinds are the rows of one catalogue (EvenementsSvcMaj.cpp): a row gives the class name,
// the attributes in the order they are written and read, and the texts with the conditions that
// choose them. One generic class reads the row; each kind is a class of its own only for the
// meta-information registry, which creates objects by class.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "CommunProduits/Journal/I_AdminJournalEvenement.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"
#include "Plateforme/Rtti/Rtti.h"

// The outcome of restarting a Windows service.
VN_ENUMERATION(TypeStatutRelancementServiceWindows, SRSW_Succes, SRSW_Echec, SRSW_Exception, SRSW_DemarrageLongEnCours);
// How stopping a Windows service failed.
VN_ENUMERATION(TypeStatutEchecArretServiceWindows, SEASW_Echec, SEASW_Exception, SEASW_ArretLongEnCours);

// An enumeration attribute that names no value of its enumeration.
inline constexpr uint8_t ValeurEnumerationSvcMajInconnue = 0xFF;

// How a value of a kind is written and read back.
enum class TypeValeurSvcMaj : uint8_t {
  Texte,
  Entier,  // signed 32-bit
  Cardinal,  // unsigned 32-bit
  CardinalOuZero,  // unsigned 32-bit; an unreadable value is 0, never a failure
  Booleen,  // "True"/"False" in any case, or a number
  StatutRelancement,  // TypeStatutRelancementServiceWindows by name
  StatutEchecArret,  // TypeStatutEchecArretServiceWindows by name
};

inline constexpr size_t MaxAttributsSvcMaj = 5;
inline constexpr size_t NombreGenresEvenementsSvcMaj = 54;

struct TypeAttributSvcMaj
{
  const char* Nom = nullptr;
  TypeValeurSvcMaj Type = TypeValeurSvcMaj::Texte;
};

// What the catalogue says of one kind that the generic class needs.
struct TypeDescriptionGenreSvcMaj
{
  const char* Classe;
  std::array<TypeAttributSvcMaj, MaxAttributsSvcMaj> Attributs;
  size_t NombreAttributs;
};
const TypeDescriptionGenreSvcMaj& DescriptionGenreSvcMaj(size_t AGenre);

// One event of any kind: its values in the order of its kind's attributes. Texts are held as
// read; numbers, Booleans (0 or 1) and enumerations in one 64-bit number.
class TEvenementSvcMaj : public TObjetSerialisable, public IEvenementJournal
{
public:
  const TypeDescriptionGenreSvcMaj& Description() const { return DescriptionGenreSvcMaj(FGenre); }

  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override { return TObjetSerialisable::QueryInterface(AIID, AObj); }
  int32_t _AddRef() override { return TObjetSerialisable::_AddRef(); }
  int32_t _Release() override { return TObjetSerialisable::_Release(); }

  // The kinds' instanciators, switched off when the kinds are withdrawn.
  static void CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo);
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return TObjetSerialisable::GetMetaInfoClasse(); }
  void SerialiserDansXml(xmlNode* AElement) override;
  // A value that its type cannot read raises EConvertError and leaves the event partly read.
  void DeserialiserDepuisXml(const xmlNode* AElement) override;
  // Worded each time: the language may have changed since.
  std::string GetMessage() override;

  // The values by attribute name (the writers of the stand-in service fill them so); EArgumentException
  // for a name that the kind does not have.
  std::string GetTexte(std::string_view AAttribut) const;
  int64_t GetNombre(std::string_view AAttribut) const;
  void SetTexte(std::string_view AAttribut, std::string AValeur);
  void SetNombre(std::string_view AAttribut, int64_t AValeur);

protected:
  // Events live by their references whatever the instanciator asks: the journal reader holds
  // them only through an interface.
  explicit TEvenementSvcMaj(size_t AGenre) : TObjetSerialisable(true), FGenre(AGenre) {}

private:
  struct TValeur
  {
    std::string Texte;
    int64_t Nombre = 0;
  };

  size_t Indice(std::string_view AAttribut) const;
  size_t FGenre;
  std::array<TValeur, MaxAttributsSvcMaj> FValeurs{};
};

// The class of the kind of row AGenre: its descriptor bears the row's class name.
template <size_t AGenre>
class TGenreEvenementSvcMaj : public TEvenementSvcMaj
{
public:
  using TypeParent [[maybe_unused]] = TObjetSerialisable;
  static const TypeMeta& ClasseStatique()
  {
    using LTable_ = ::TTableInterfaces<TGenreEvenementSvcMaj, IEvenementJournal, IFSSerialisableXml>;
    static const TypeMeta LDescripteur_(::TInitClasse<TGenreEvenementSvcMaj>{
      DescriptionGenreSvcMaj(AGenre).Classe, &TObjetSerialisable::ClasseStatique(), LTable_::Entrees.data(), LTable_::Entrees.size()});
    return LDescripteur_;
  }
  const ::TClasse* ClassType() const override { return &ClasseStatique(); }

  explicit TGenreEvenementSvcMaj(bool ALiberer = true) : TEvenementSvcMaj(AGenre) {}
};

// The row of TEvenementErrConnecWinHttp (the catalogue checks it at build time).
inline constexpr size_t GenreErrConnecWinHttp = 29;

// The update service's HTTP connection error words its message through this kind.
class TEvenementErrConnecWinHttp : public TGenreEvenementSvcMaj<GenreErrConnecWinHttp>
{
public:
  explicit TEvenementErrConnecWinHttp(int32_t ACodeErreur);
};

// Declares the 54 kinds in the registry, in the catalogue's order; a second call changes nothing.
void DeclarerEvenementsSvcMaj();
// Withdraws them (module shut-down): their names create nothing any more.
void RetirerEvenementsSvcMaj();

// A new event of the kind of that class name (case ignored); nil for a name no kind bears.
IPtr<TEvenementSvcMaj> CreerEvenementSvcMaj(std::string_view AClasse);

// What the journal screen shows for an EVENT element: the re-created event's text, or the text of
// the element's MESSAGE child when the element has no "metainfo" or its event cannot be read.
std::string TexteEvenementSvcMaj(const xmlNode* AEvenement);
