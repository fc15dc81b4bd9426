// Arbitrary bytes read by the XML formatter as an object tree: documents come from files and
// peers. Whatever reads as a tree must write and read back. An input that begins with byte 1
// names, by its second byte, one of the classes that read their own content, and the rest is
// that content: the object's element is made around it, so that each class's own reader is
// reached with any sections (a mutated class name would almost never name a class).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "fuzz/ClassesAvecLecteur.h"
#include "CommunProduits/ModulesCommunProduits.h"
#include "CommunProduits/Serialisation/FormateurXml.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"

namespace
{
// One value of each kind, each in its own section, and a child.
class TValeursFuzz : public TObjetSerialisable
{
  VN_CLASSE(TValeursFuzz, TObjetSerialisable)
public:
  explicit TValeursFuzz(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  void Serialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
  {
    TObjetSerialisable::Serialiser(F, AFormat);
    F->EcrireDebutSection("C");
    F->EcrireChaine(Chaine);
    F->EcrireFinSection();
    F->EcrireDebutSection("D");
    F->EcrireDouble(Double);
    F->EcrireFinSection();
    F->EcrireDebutSection("I");
    F->EcrireInteger(Entier);
    F->EcrireFinSection();
    F->EcrireDebutSection("T");
    F->EcrireDateTime(Date, true);
    F->EcrireFinSection();
    F->EcrireDebutSection("G");
    F->EcrireGuid(Guid);
    F->EcrireFinSection();
    F->EcrireDebutSection("O");
    F->EcrireBytes(Octets);
    F->EcrireFinSection();
    F->EcrireObjetInterface(Enfant.get(), AFormat);
  }
  void Deserialiser(IFormatter* F, TypeClasseFormatSerialisation AFormat) override
  {
    TObjetSerialisable::Deserialiser(F, AFormat);
    F->LireDebutSection("C");
    Chaine = F->LireChaine();
    F->LireFinSection();
    F->LireDebutSection("D");
    Double = F->LireDouble();
    F->LireFinSection();
    F->LireDebutSection("I");
    Entier = F->LireInteger();
    F->LireFinSection();
    F->LireDebutSection("T");
    Date = F->LireDateTime(true);
    F->LireFinSection();
    F->LireDebutSection("G");
    Guid = F->LireGuid();
    F->LireFinSection();
    F->LireDebutSection("O");
    Octets = F->LireBytes();
    F->LireFinSection();
    IPtr<IInterface> LEnfant;
    F->LireObjetInterface(LEnfant, AFormat);
    Enfant = LEnfant;
  }
  std::string Chaine;
  double Double = 0;
  int32_t Entier = 0;
  TDateTime Date = 0;
  TGUID Guid{};
  TBytes Octets;
  IPtr<IInterface> Enfant;
};

// Started once and never shut down: the modules cannot start twice, and their shutdown among the
// statics at exit would come after the class descriptors that an input first reached are gone.
// The process's end takes the place of the shutdown.
void Demarrer()
{
  alignas(TModulesDemarres) static unsigned char LPlace[sizeof(TModulesDemarres)];
  static bool LDeclare = (new (LPlace) TModulesDemarres(ModulesPlateformeEtCommunProduits()), DeclarerClasse<TValeursFuzz>(), true);
  (void)LDeclare;
}

// The classes whose objects read a content of their own, and this target's own.
const char* ClasseLue(uint8_t AIndice)
{
  constexpr size_t Nombre = NombreClassesAvecLecteur + 1;
  const size_t i = AIndice % Nombre;
  return i < NombreClassesAvecLecteur ? ClassesAvecLecteur[i] : "TValeursFuzz";
}

TBytes Document(const uint8_t* AData, size_t ATaille)
{
  if (ATaille < 2 || AData[0] != 1)
    return TBytes(AData, AData + ATaille);
  const std::string LDebut =
    std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Objet><NomMetaInfo>") + ClasseLue(AData[1]) + "</NomMetaInfo>";
  const std::string LFin = "</Objet>";
  TBytes LRes(LDebut.begin(), LDebut.end());
  LRes.insert(LRes.end(), AData + 2, AData + ATaille);
  LRes.insert(LRes.end(), LFin.begin(), LFin.end());
  return LRes;
}

IPtr<IInterface> Lire(const TBytes& AOctets)
{
  TBytesStream LFlux(AOctets);
  TFormateurXml LFormateur(&LFlux, false);
  return LFormateur.LireObjetInterface(FormatSerialisation<TFSTout>());
}

TBytes Ecrire(IInterface* AObjet)
{
  TBytesStream LFlux;
  TFormateurXml LFormateur(&LFlux, false);
  LFormateur.EcrireObjetInterface(AObjet, FormatSerialisation<TFSTout>());
  return LFlux.Bytes();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  Demarrer();
  IPtr<IInterface> LObjet;
  try {
    LObjet = Lire(Document(AData, ATaille));
  } catch (const Exception&) {
    // Refusing a document that is not a tree is the expected outcome.
    return 0;
  }
  TBytes LEcrit;
  try {
    LEcrit = Ecrire(LObjet.get());
  } catch (const Exception&) {
    // A string read from the document that XML cannot hold (a control character).
    return 0;
  }
  // What this formatter wrote must read back, and write again the same bytes.
  try {
    if (Ecrire(Lire(LEcrit).get()) != LEcrit)
      std::abort();
  } catch (const Exception&) {
    std::abort();
  }
  return 0;
}
