#include "CommunProduits/Serialisation/SerialisateurParametre.h"

#include <algorithm>
#include <cstring>

#include "CommunProduits/Serialisation/CustomFormateur.h"
#include "CommunProduits/Serialisation/FSTout.h"
#include "CommunProduits/Serialisation/InfoEnsemble.h"
#include "CommunProduits/Serialisation/SerialisateurParametreCompose.h"
#include "CommunProduits/Serialisation/TableauxDynamiques.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Flux.h"

bool TSerialisateurParametre::EstCompatibleAvec(ISerialisateurParametre* AAutre)
{
  return AAutre && GetTaille() == AAutre->GetTaille() && GetAlignement() == AAutre->GetAlignement();
}

void TSerialisateurParametre::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  AFormateur->EcrireDebutSection("Classe");
  AFormateur->EcrireChaine(ClassName());
  AFormateur->EcrireFinSection();
}

const TTypeInfo* TSerialisateurParametre::TypeLocalVerifie()
{
  if (!FTypeLocal)
    throw Exception(Format(SerialisateurParametre_RS_SansTypeLocal_S, {ClassName()}));
  return FTypeLocal;
}

// ---- Raw -----------------------------------------------------------------------------------

TSerialisateurParametreRaw::TSerialisateurParametreRaw(int32_t ATailleUtile, int32_t AAlignement)
    : FTailleUtile(ATailleUtile), FTaille(ArrondirTailleEnsemble(ATailleUtile)), FAlignement(AAlignement == -1 ? ATailleUtile : AAlignement)
{}

size_t TSerialisateurParametreRaw::TailleLocale()
{
  const TTypeInfo* LInfo = GetTypeLocal();
  return LInfo ? LInfo->Taille : static_cast<size_t>(FTailleUtile);
}

void TSerialisateurParametreRaw::ViderValeur(void* AValeur, bool ALiberer) { std::memset(AValeur, 0, TailleLocale()); }

void TSerialisateurParametreRaw::SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation, bool)
{
  // The low bytes of a little-endian value are its useful bytes: a C++ enumeration wider than
  // the peers' one still sends their byte.
  size_t LTaille = TailleLocale();
  if (LTaille >= static_cast<size_t>(FTailleUtile)) {
    AFormateur->EcrireTampon(AValeur, FTailleUtile);
    return;
  }
  std::vector<uint8_t> LTampon(FTailleUtile, 0);
  std::memcpy(LTampon.data(), AValeur, LTaille);
  AFormateur->EcrireTampon(LTampon.data(), FTailleUtile);
}

void TSerialisateurParametreRaw::DeserialiserEnumeration(void* AValeur, IFormatter* AFormateur, const TTypeInfo* AInfo)
{
  // Not every byte is a value of the enumeration, and a bool holding another byte than 0 or 1
  // is undefined: the useful bytes are read as a number, held against the bounds, then stored.
  uint8_t LOctets[8] = {};
  int32_t LUtiles = std::min<int32_t>(FTailleUtile, sizeof LOctets);
  AFormateur->LireTampon(LOctets, LUtiles);
  bool LAuDela = false;  // a non-zero byte beyond the eighth
  for (int32_t LReste = FTailleUtile - LUtiles; LReste > 0;) {
    uint8_t LSuite[64];
    int32_t LMorceau = std::min<int32_t>(LReste, sizeof LSuite);
    AFormateur->LireTampon(LSuite, LMorceau);
    LAuDela = LAuDela || std::any_of(LSuite, LSuite + LMorceau, [](uint8_t o) { return o != 0; });
    LReste -= LMorceau;
  }
  uint64_t LLue = 0;
  std::memcpy(&LLue, LOctets, sizeof LLue);
  int64_t LValeur;
  if (AInfo->Nom == TypeInfo<bool>()->Nom)
    LValeur = LLue != 0 || LAuDela ? 1 : 0;  // a Boolean is true when any byte is not zero
  else if (LAuDela || LLue > static_cast<uint64_t>(INT64_MAX) || static_cast<int64_t>(LLue) < AInfo->MinValue ||
           static_cast<int64_t>(LLue) > AInfo->MaxValue)
    throw EReadError(Flux_RS_ErreurLecture.Texte());
  else
    LValeur = static_cast<int64_t>(LLue);
  EcrireOrdinalMemoire(AValeur, AInfo->Taille, LValeur);
}

void TSerialisateurParametreRaw::DeserialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation, bool)
{
  const TTypeInfo* LInfo = GetTypeLocal();
  if (LInfo && LInfo->Kind == tkEnumeration) {
    DeserialiserEnumeration(AValeur, AFormateur, LInfo);
    return;
  }
  size_t LTaille = TailleLocale();
  if (LTaille >= static_cast<size_t>(FTailleUtile)) {
    AFormateur->LireTampon(AValeur, FTailleUtile);
    std::memset(static_cast<uint8_t*>(AValeur) + FTailleUtile, 0, LTaille - FTailleUtile);
    return;
  }
  std::vector<uint8_t> LTampon(FTailleUtile, 0);
  AFormateur->LireTampon(LTampon.data(), FTailleUtile);
  std::memcpy(AValeur, LTampon.data(), LTaille);
}

int32_t TailleDecriteVerifiee(int64_t ATaille)
{
  if (ATaille < 0 || ATaille > TailleMaxDecrite)
    throw EReadError(Flux_RS_ErreurLecture.Texte());
  return static_cast<int32_t>(ATaille);
}

int32_t TSerialisateurParametreRaw::LireTailleUtile(IFormatter* AFormateur)
{
  // A negative size would be a copy to the wrong side of the value.
  return TailleDecriteVerifiee(AFormateur->LireCompte());
}

void TSerialisateurParametreRaw::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametre::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireCompte(FTailleUtile);
  AFormateur->EcrireCompte(FAlignement);
}

void TSerialisateurParametreRaw::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametre::Deserialiser(AFormateur, AFormat);
  FTailleUtile = LireTailleUtile(AFormateur);
  FAlignement = TailleDecriteVerifiee(AFormateur->LireCompte());
  FTaille = ArrondirTailleEnsemble(FTailleUtile);
}

void TSerialisateurParametreRaw::SerialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  AFormateur->EcrireCompte(FTailleUtile);
}

void TSerialisateurParametreRaw::DeserialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  FTailleUtile = LireTailleUtile(AFormateur);
  FTaille = ArrondirTailleEnsemble(FTailleUtile);
  FAlignement = FTaille;
}

void TSerialisateurParametreRaw::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
  for (auto [LNom, LValeur] :
       {std::pair{"TailleUtile", FTailleUtile}, std::pair{"Taille", FTaille}, std::pair{"Alignement", FAlignement}}) {
    AFormateur->EcrireDebutSection(LNom);
    AFormateur->EcrireCompte(LValeur);
    AFormateur->EcrireFinSection();
  }
}

// ---- String --------------------------------------------------------------------------------

void TSerialisateurParametreString::ViderValeur(void* AValeur, bool) { static_cast<std::string*>(AValeur)->clear(); }

void TSerialisateurParametreString::SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation, bool)
{
  AFormateur->EcrireChaine(*static_cast<const std::string*>(AValeur));
}

void TSerialisateurParametreString::DeserialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation, bool)
{
  *static_cast<std::string*>(AValeur) = AFormateur->LireChaine();
}

// ---- Interface -----------------------------------------------------------------------------

namespace
{

// An IPtr<I> holds one I*, and every interface derives from IInterface by single inheritance:
// the slot of any IPtr<I> is the slot of an IPtr<IInterface> holding the same pointer.
IPtr<IInterface>& CaseInterface(void* AValeur)
{
  static_assert(sizeof(IPtr<IInterface>) == sizeof(void*));
  return *static_cast<IPtr<IInterface>*>(AValeur);
}

// The serialisable classes have TObject as their first base: a C* slot holds a TObject*.
TObject*& CaseObjet(void* AValeur) { return *static_cast<TObject**>(AValeur); }

}  // namespace

void TSerialisateurParametreInterface::ViderValeur(void* AValeur, bool) { CaseInterface(AValeur) = nullptr; }

void TSerialisateurParametreInterface::SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                                                        bool AContenuSeul)
{
  IInterface* LValeur = CaseInterface(AValeur).get();
  if (!AContenuSeul)
    AFormateur->EcrireObjetInterface(LValeur, AFormat);
  else if (LValeur)
    AFormat->Serialiser(LValeur, AFormateur);
}

void TSerialisateurParametreInterface::DeserialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                                                          bool AContenuSeul)
{
  IPtr<IInterface>& LCase = CaseInterface(AValeur);
  if (AContenuSeul) {
    if (LCase)
      AFormat->Deserialiser(LCase.get(), AFormateur);
    return;
  }
  IPtr<IInterface> LLu;
  AFormateur->LireObjetInterface(LLu, AFormat);
  IPtr<IInterface> LDemandee;
  if (LLu)
    LLu->QueryInterface(FGuid, LDemandee.Sortie());
  LCase = LDemandee;
}

bool TSerialisateurParametreInterface::EstCompatibleAvec(ISerialisateurParametre* AAutre)
{
  IPtr<ISerialisateurParametreInterface> LAutre;
  return TSerialisateurParametre::EstCompatibleAvec(AAutre) && Supports(IPtr<IInterface>(AAutre), LAutre) &&
    LAutre->GetGuidInterface() == FGuid;
}

void TSerialisateurParametreInterface::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametre::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireGuid(FGuid);
}

void TSerialisateurParametreInterface::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametre::Deserialiser(AFormateur, AFormat);
  FGuid = AFormateur->LireGuid();
}

void TSerialisateurParametreInterface::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
  AFormateur->EcrireDebutSection("Guid");
  AFormateur->EcrireGuid(FGuid);
  AFormateur->EcrireFinSection();
}

// ---- Object --------------------------------------------------------------------------------

void TSerialisateurParametreObject::ViderValeur(void* AValeur, bool ALiberer)
{
  TObject*& LCase = CaseObjet(AValeur);
  if (ALiberer && LCase)
    LCase->Free();
  LCase = nullptr;
}

void TSerialisateurParametreObject::SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                                                     bool AContenuSeul)
{
  TObject* LObjet = CaseObjet(AValeur);
  if (!AContenuSeul)
    AFormateur->EcrireObjet(LObjet, AFormat);
  else if (LObjet)
    AFormat->SerialiserObjet(LObjet, AFormateur);
}

void TSerialisateurParametreObject::DeserialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                                                       bool AContenuSeul)
{
  TObject*& LCase = CaseObjet(AValeur);
  if (AContenuSeul) {
    if (LCase)
      AFormat->DeserialiserObjet(LCase, AFormateur);
    return;
  }
  LCase = AFormateur->LireObjet(AFormat);
}

// ---- Choice by type ------------------------------------------------------------------------

namespace
{

int32_t TailleOrdinal(const TTypeInfo* AInfo)
{
  switch (AInfo->Kind) {
    case tkChar: return 1;
    case tkWChar: return 2;
    case tkEnumeration: {
      // Delphi's enumerations take the smallest of 1, 2, 4 bytes that holds their values.
      int64_t LNombre = AInfo->MaxValue - AInfo->MinValue + 1;
      if (!AInfo->NomsValeurs.empty())
        LNombre = static_cast<int64_t>(AInfo->NomsValeurs.size());
      return LNombre <= 256 ? 1 : LNombre <= 65536 ? 2 : 4;
    }
    default:
      switch (AInfo->OrdType) {
        case otSByte:
        case otUByte: return 1;
        case otSWord:
        case otUWord: return 2;
        default: return 4;
      }
  }
}

IPtr<ISerialisateurParametre> Lier(ISerialisateurParametre* ASerialisateur, const TTypeInfo* AInfo)
{
  IPtr<ISerialisateurParametre> LRes(ASerialisateur);
  LRes->LierTypeLocal(AInfo);
  return LRes;
}

IPtr<ISerialisateurParametre> CreerSerialisateurRecord(const TTypeInfo* AInfo)
{
  if (AInfo->Champs.size() >= 2 && AInfo->Champs.back().Offset == 0) {
    // Overlapping variant parts travel as the record's bytes.
    return Lier(Creer<TSerialisateurParametreRaw>(static_cast<int32_t>(AInfo->Taille), 1), AInfo);
  }
  auto* LRecord = Creer<TSerialisateurParametreRecord>();
  IPtr<ISerialisateurParametre> LRes(LRecord);
  LRecord->AjouterChamps(static_cast<int32_t>(AInfo->Champs.size()));
  for (size_t i = 0; i < AInfo->Champs.size(); ++i) {
    const TChampRecord& LChamp = AInfo->Champs[i];
    TChampSerialisateurRecord& LDescription = LRecord->GetChamp(static_cast<int32_t>(i));
    LDescription.Nom = LChamp.Nom;
    if (const TTypeInfo* LType = LChamp.TypeInfo())
      LDescription.Serialisateur = CreerSerialisateur(LType);
    if (!LDescription.Serialisateur)
      throw Exception(Format(SerialisateurParametre_RS_TailleEnregistrement_S, {AInfo->Nom}));
  }
  LRecord->LierTypeLocal(AInfo);
  LRecord->CalculerDisposition();
  return LRes;
}

}  // namespace

IPtr<ISerialisateurParametre> CreerSerialisateur(const TTypeInfo* AInfo)
{
  if (!AInfo)
    return nullptr;
  switch (AInfo->Kind) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkWChar: {
      int32_t LTaille = TailleOrdinal(AInfo);
      return Lier(Creer<TSerialisateurParametreRaw>(LTaille, LTaille), AInfo);
    }
    case tkFloat:
      switch (AInfo->FloatType) {
        case ftSingle: return Lier(Creer<TSerialisateurParametreFlottant>(4, 4), AInfo);
        case ftDouble: return Lier(Creer<TSerialisateurParametreFlottant>(8, 8), AInfo);
        default:
          // Comp, currency and extended travel as 8 raw bytes, never in a floating register.
          return Lier(Creer<TSerialisateurParametreRaw>(8, 8), AInfo);
      }
    case tkSet: return Lier(Creer<TSerialisateurParametreRaw>(TailleTypeEnsemble(AInfo, false), 1), AInfo);
    case tkClass: return Lier(Creer<TSerialisateurParametreObject>(), AInfo);
    case tkArray: {
      const TTypeInfo* LElement = AInfo->Element();
      if (!LElement)
        return Lier(Creer<TSerialisateurParametreRaw>(static_cast<int32_t>(AInfo->Taille), -1), AInfo);
      IPtr<ISerialisateurParametre> LSerialisateurElement = CreerSerialisateur(LElement);
      if (!LSerialisateurElement)
        throw Exception(SerialisateurParametre_RS_TailleTableauFixe.Texte());
      return Lier(Creer<TSerialisateurParametreTableauTailleFixe>(static_cast<int32_t>(AInfo->NombreElements), LSerialisateurElement),
                  AInfo);
    }
    case tkRecord: return CreerSerialisateurRecord(AInfo);
    case tkInterface: return Lier(Creer<TSerialisateurParametreInterface>(AInfo->Guid), AInfo);
    case tkInt64: return Lier(Creer<TSerialisateurParametreRaw>(8, 8), AInfo);
    case tkDynArray: {
      const TTypeInfo* LElement = AInfo->Element();
      IPtr<ISerialisateurParametre> LSerialisateurElement = CreerSerialisateur(LElement);
      if (!LSerialisateurElement)
        return nullptr;
      auto* LTableau = Creer<TSerialisateurParametreTableauDynamique>();
      IPtr<ISerialisateurParametre> LRes(LTableau);
      LTableau->SetSerialisateurElements(LSerialisateurElement);
      LTableau->LierTypeLocal(AInfo);
      return LRes;
    }
    case tkUString: return Lier(Creer<TSerialisateurParametreString>(), AInfo);
    default: return nullptr;
  }
}

IPtr<ISerialisateurParametre> CreerSerialisateurTableauOuvert(const TTypeInfo* AInfoElement)
{
  IPtr<ISerialisateurParametre> LSerialisateurElement = CreerSerialisateur(AInfoElement);
  if (!LSerialisateurElement)
    return nullptr;
  auto* LTableau = Creer<TSerialisateurParametreTableauOuvert>();
  IPtr<ISerialisateurParametre> LRes(LTableau);
  LTableau->SetSerialisateurElements(LSerialisateurElement);
  return LRes;
}

TypeModesParametre ModesDepuisDrapeaux(TParamFlags ADrapeaux, const TTypeInfo* AInfo, bool ATableauOuvert)
{
  TypeModesParametre LModes = 0;
  if (ADrapeaux.EstVide())
    LModes = Mode(mpEntrant);
  else if (ADrapeaux.Contient(pfVar))
    LModes = Mode(mpEntrant) | Mode(mpSortant) | Mode(mpParReference);
  else if (ADrapeaux.Contient(pfConst)) {
    bool LFlottant = AInfo && AInfo->Kind == tkFloat;
    LModes = ATableauOuvert || LFlottant ? Mode(mpEntrant) : Mode(mpEntrant) | Mode(mpParReference);
  } else if (ADrapeaux.Contient(pfOut))
    LModes = Mode(mpSortant) | Mode(mpParReference);
  else if (ADrapeaux.Contient(pfAddress))
    LModes = Mode(mpEntrant) | Mode(mpSortant);
  if (AInfo && AInfo->Kind == tkSet && !ATableauOuvert)
    LModes |= Mode(mpRegles32En64);
  return LModes;
}

void DeclarerClassesSerialisateursParametres()
{
  DeclarerClasse<TSerialisateurParametreFlottant>();
  DeclarerClasse<TSerialisateurParametreInterface>();
  DeclarerClasse<TSerialisateurParametreObject>();
  DeclarerClasse<TSerialisateurParametreRaw>();
  DeclarerClasse<TSerialisateurParametreRecord>();
  DeclarerClasse<TSerialisateurParametreString>();
  DeclarerClasse<TSerialisateurParametreTableauDynamique>();
  DeclarerClasse<TSerialisateurParametreTableauOuvert>();
  DeclarerClasse<TSerialisateurParametreTableauTailleFixe>();
  DeclarerClasse<TSerialisateurParametreTickCountRel>();
}
