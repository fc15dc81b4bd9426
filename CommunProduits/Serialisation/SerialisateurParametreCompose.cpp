#include "CommunProduits/Serialisation/SerialisateurParametreCompose.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "CommunProduits/Fondation/TempsUtc.h"
#include "CommunProduits/Serialisation/FSSerialisationGeneriqueV1.h"
#include "CommunProduits/Serialisation/SerialisateurParametreComposeEssais.h"
#include "CommunProduits/Serialisation/TableauxDynamiques.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Flux.h"

namespace
{

int64_t Arrondir(int64_t AValeur, int64_t AMultiple)
{
  return AMultiple <= 1 ? AValeur : (AValeur + AMultiple - 1) / AMultiple * AMultiple;
}

IPtr<ISerialisateurParametre> LireSerialisateur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  IPtr<IInterface> LLu;
  AFormateur->LireObjetInterface(LLu, AFormat);
  if (!LLu)
    return nullptr;
  return Comme<ISerialisateurParametre>(LLu);
}

}  // namespace

// ---- Record --------------------------------------------------------------------------------

int32_t TSerialisateurParametreRecord::AjouterChamps(int32_t ANombre)
{
  int32_t LAvant = NombreChamps();
  FChamps.resize(FChamps.size() + ANombre);
  return LAvant;
}

void TSerialisateurParametreRecord::LierTypeLocal(const TTypeInfo* AInfo)
{
  TSerialisateurParametre::LierTypeLocal(AInfo);
  if (!AInfo || AInfo->Kind != tkRecord)
    return;
  for (auto& LChamp : FChamps)
    if (const TChampRecord* LLocal = AInfo->Champ(LChamp.Nom)) {
      LChamp.OffsetLocal = LLocal->Offset;
      if (LChamp.Serialisateur && !LChamp.Serialisateur->GetTypeLocal())
        LChamp.Serialisateur->LierTypeLocal(LLocal->TypeInfo());
    }
}

void TSerialisateurParametreRecord::CalculerDisposition()
{
  // Every step stays within TailleMaxDecrite: the sizes and alignments may be a peer's.
  int32_t LOffset = 0;
  int32_t LAlignement = FCompacte ? 1 : 0;
  for (auto& LChamp : FChamps) {
    int32_t LTaille = LChamp.Serialisateur ? LChamp.Serialisateur->GetTaille() : 0;
    if (!FCompacte) {
      int32_t LAlignChamp = LChamp.Serialisateur ? TailleDecriteVerifiee(LChamp.Serialisateur->GetAlignement()) : 1;
      LOffset = static_cast<int32_t>(Arrondir(LOffset, LAlignChamp));
      LAlignement = std::max(LAlignement, LAlignChamp);
    }
    LChamp.Offset = LOffset;
    LOffset = TailleDecriteVerifiee(int64_t(LOffset) + LTaille);
  }
  // A record without fields (or whose fields have no alignment) is laid out as a packed one.
  FAlignement = std::max(LAlignement, 1);
  FTaille = FCompacte ? LOffset : TailleDecriteVerifiee(Arrondir(LOffset, FAlignement));
}

bool TSerialisateurParametreRecord::EstGere()
{
  return std::any_of(FChamps.begin(), FChamps.end(), [](auto& c) { return c.Serialisateur && c.Serialisateur->EstGere(); });
}

void TSerialisateurParametreRecord::ViderValeur(void* AValeur, bool ALiberer)
{
  TypeLocalVerifie();
  for (auto& LChamp : FChamps)
    LChamp.Serialisateur->ViderValeur(static_cast<uint8_t*>(AValeur) + LChamp.OffsetLocal, ALiberer && !LChamp.NePasLibererLaValeur);
}

void TSerialisateurParametreRecord::SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                                                     bool AContenuSeul)
{
  TypeLocalVerifie();
  for (auto& LChamp : FChamps)
    LChamp.Serialisateur->SerialiserValeur(static_cast<uint8_t*>(AValeur) + LChamp.OffsetLocal, AFormateur, AFormat, AContenuSeul);
}

void TSerialisateurParametreRecord::DeserialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                                                       bool AContenuSeul)
{
  TypeLocalVerifie();
  for (auto& LChamp : FChamps)
    LChamp.Serialisateur->DeserialiserValeur(static_cast<uint8_t*>(AValeur) + LChamp.OffsetLocal, AFormateur, AFormat, AContenuSeul);
}

void TSerialisateurParametreRecord::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametre::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireBooleen(FCompacte);
  AFormateur->EcrireCompte(NombreChamps());
  for (auto& LChamp : FChamps) {
    AFormateur->EcrireChaine(LChamp.Nom);
    AFormateur->EcrireByte(LChamp.ModesAPriori);
    AFormateur->EcrireObjetInterface(LChamp.Serialisateur.get(), AFormat);
    AFormateur->EcrireBooleen(LChamp.NePasLibererLaValeur);
    AFormateur->EcrireBooleen(LChamp.PlusieursParametres);
  }
}

void TSerialisateurParametreRecord::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametre::Deserialiser(AFormateur, AFormat);
  FCompacte = AFormateur->LireBooleen();
  int32_t LNombre = AFormateur->LireCompte();
  if (LNombre < 0)
    throw EReadError(Flux_RS_ErreurLecture.Texte());
  FChamps.clear();
  for (int32_t i = 0; i < LNombre; ++i) {
    TChampSerialisateurRecord LChamp;
    LChamp.Nom = AFormateur->LireChaine();
    LChamp.ModesAPriori = AFormateur->LireByte();
    LChamp.Serialisateur = LireSerialisateur(AFormateur, AFormat);
    LChamp.NePasLibererLaValeur = AFormateur->LireBooleen();
    LChamp.PlusieursParametres = AFormateur->LireBooleen();
    FChamps.push_back(std::move(LChamp));
  }
  CalculerDisposition();
}

void TSerialisateurParametreRecord::SerialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  auto LFormat = FormatSerialisation<TFSSerialisationGeneriqueV1SousParametre>();
  AFormateur->EcrireCompte(FTaille);
  AFormateur->EcrireCompte(NombreChamps());
  for (auto& LChamp : FChamps) {
    AFormateur->EcrireChaine(LChamp.Nom);
    AFormateur->EcrireCompte(LChamp.Offset);
    AFormateur->EcrireByte(LChamp.ModesAPriori);
    AFormateur->EcrireObjetInterface(LChamp.Serialisateur.get(), LFormat);
    AFormateur->EcrireBooleen(LChamp.NePasLibererLaValeur);
    AFormateur->EcrireBooleen(LChamp.PlusieursParametres);
  }
}

void TSerialisateurParametreRecord::DeserialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  auto LFormat = FormatSerialisation<TFSSerialisationGeneriqueV1SousParametre>();
  AFormateur->LireCompte();
  FCompacte = false;
  int32_t LNombre = AFormateur->LireCompte();
  if (LNombre < 0)
    throw EReadError(Flux_RS_ErreurLecture.Texte());
  FChamps.clear();
  for (int32_t i = 0; i < LNombre; ++i) {
    TChampSerialisateurRecord LChamp;
    LChamp.Nom = AFormateur->LireChaine();
    AFormateur->LireCompte();
    LChamp.ModesAPriori = AFormateur->LireByte();
    LChamp.Serialisateur = LireSerialisateur(AFormateur, LFormat);
    LChamp.NePasLibererLaValeur = AFormateur->LireBooleen();
    LChamp.PlusieursParametres = AFormateur->LireBooleen();
    FChamps.push_back(std::move(LChamp));
  }
  CalculerDisposition();
}

void TSerialisateurParametreRecord::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
  AFormateur->EcrireDebutSection("Taille");
  AFormateur->EcrireCompte(FTaille);
  AFormateur->EcrireFinSection();
  AFormateur->EcrireDebutSection("InfoChamps");
  for (auto& LChamp : FChamps) {
    AFormateur->EcrireDebutSection("Parametre");
    AFormateur->EcrireDebutSection("Nom");
    AFormateur->EcrireChaine(LChamp.Nom);
    AFormateur->EcrireFinSection();
    AFormateur->EcrireDebutSection("Offset");
    AFormateur->EcrireCompte(LChamp.Offset);
    AFormateur->EcrireFinSection();
    AFormateur->EcrireDebutSection("Serialisateur");
    if (IPtr<IFSPourTrace> LTrace = Interroger<IFSPourTrace>(IPtr<IInterface>(LChamp.Serialisateur.get())))
      LTrace->SerialiserPourTrace(AFormateur, AFormat);
    AFormateur->EcrireFinSection();
    AFormateur->EcrireFinSection();
  }
  AFormateur->EcrireFinSection();
}

// ---- Arrays --------------------------------------------------------------------------------

void TSerialisateurParametreTableau::SetSerialisateurElements(const IPtr<ISerialisateurParametre>& ASerialisateur)
{
  if (ASerialisateur && FElements && !ASerialisateur->EstCompatibleAvec(FElements.get()))
    throw Exception("Les types sérialisateurs de paramètres sont incompatibles.");
  FElements = ASerialisateur;
}

void TSerialisateurParametreTableau::LierTypeLocal(const TTypeInfo* AInfo)
{
  TSerialisateurParametre::LierTypeLocal(AInfo);
  // An open array is bound to its element type's vector by the description that holds it.
  const TTypeInfo* LElement = AInfo ? AInfo->Element() : nullptr;
  if (FElements && LElement && !FElements->GetTypeLocal())
    FElements->LierTypeLocal(LElement);
}

size_t TSerialisateurParametreTableau::PasLocal()
{
  const TTypeInfo* LElement = TypeLocalVerifie()->Element();
  if (!LElement)
    throw Exception(Format(SerialisateurParametre_RS_SansTypeLocal_S, {ClassName()}));
  return LElement->Taille;
}

void TSerialisateurParametreTableau::EcrireElements(uint8_t* AAdresse, size_t APas, int32_t ANombre, IFormatter* AFormateur,
                                                    TypeClasseFormatSerialisation AFormat, bool AContenuSeul)
{
  AFormateur->ReserverCapacite(static_cast<int64_t>(ANombre) * FElements->GetTaille());
  for (int32_t i = 0; i < ANombre; ++i)
    FElements->SerialiserValeur(AAdresse + i * APas, AFormateur, AFormat, AContenuSeul);
}

void TSerialisateurParametreTableau::LireElements(uint8_t* AAdresse, size_t APas, int32_t ANombre, IFormatter* AFormateur,
                                                  TypeClasseFormatSerialisation AFormat, bool AContenuSeul)
{
  for (int32_t i = 0; i < ANombre; ++i)
    FElements->DeserialiserValeur(AAdresse + i * APas, AFormateur, AFormat, AContenuSeul);
}

void TSerialisateurParametreTableau::VerifierCompte(int64_t ANombre, IFormatter* AFormateur)
{
  // A length from outside is held against what it would cost before anything is allocated:
  // every element takes at least a quarter of its size on the wire... or a byte.
  int64_t LTailleElement = std::max<int64_t>(FElements->GetTaille(), 1);
  int64_t LOctets = ANombre * LTailleElement;
  TStream* LFlux = AFormateur->GetFlux();
  int64_t LTailleFlux = LFlux ? LFlux->GetSize() : 0;
  if (ANombre < 0 || LOctets > std::numeric_limits<int32_t>::max() || LOctets > 4 * LTailleFlux)
    throw EReadError(Flux_RS_ErreurLecture.Texte());
}

// The element description: name "Elements", (version 1: its offset), modes, serialiser, flags.
void TSerialisateurParametreTableau::EcrireDescriptionElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AV1)
{
  AFormateur->EcrireChaine("Elements");
  if (AV1)
    AFormateur->EcrireCompte(0);
  AFormateur->EcrireByte(Mode(mpEntrant));
  AFormateur->EcrireObjetInterface(FElements.get(), AFormat);
  AFormateur->EcrireBooleen(FElementsNePasLiberer);
  AFormateur->EcrireBooleen(true);
}

void TSerialisateurParametreTableau::LireDescriptionElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat, bool AV1)
{
  AFormateur->LireChaine();
  if (AV1)
    AFormateur->LireCompte();
  AFormateur->LireByte();
  FElements = nullptr;
  SetSerialisateurElements(LireSerialisateur(AFormateur, AFormat));
  FElementsNePasLiberer = AFormateur->LireBooleen();
  (void)AFormateur->LireBooleen();
  if (!FElements)
    throw EReadError(Flux_RS_ErreurLecture.Texte());
}

void TSerialisateurParametreTableau::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametre::Serialiser(AFormateur, AFormat);
  EcrireDescriptionElements(AFormateur, AFormat, false);
}

void TSerialisateurParametreTableau::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametre::Deserialiser(AFormateur, AFormat);
  LireDescriptionElements(AFormateur, AFormat, false);
}

void TSerialisateurParametreTableau::SerialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  EcrireDescriptionElements(AFormateur, FormatSerialisation<TFSSerialisationGeneriqueV1SousParametre>(), true);
}

void TSerialisateurParametreTableau::DeserialiserV1(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  LireDescriptionElements(AFormateur, FormatSerialisation<TFSSerialisationGeneriqueV1SousParametre>(), true);
}

void TSerialisateurParametreTableau::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
  AFormateur->EcrireDebutSection("SousParametreElements");
  if (IPtr<IFSPourTrace> LTrace = Interroger<IFSPourTrace>(IPtr<IInterface>(FElements.get())))
    LTrace->SerialiserPourTrace(AFormateur, AFormat);
  AFormateur->EcrireFinSection();
  AFormateur->EcrireDebutSection("SousParametreIndices");
  AFormateur->EcrireChaine("Elements.@Indice");
  AFormateur->EcrireFinSection();
}

TSerialisateurParametreTableauTailleFixe::TSerialisateurParametreTableauTailleFixe(int32_t ANombre,
                                                                                   const IPtr<ISerialisateurParametre>& AElements)
    : FNombreElements(ANombre)
{
  SetSerialisateurElements(AElements);
}

void TSerialisateurParametreTableauTailleFixe::ViderValeur(void* AValeur, bool ALiberer)
{
  size_t LPas = PasLocal();
  for (int32_t i = 0; i < FNombreElements; ++i)
    FElements->ViderValeur(static_cast<uint8_t*>(AValeur) + i * LPas, ALiberer && !FElementsNePasLiberer);
}

void TSerialisateurParametreTableauTailleFixe::SerialiserValeur(void* AValeur, IFormatter* AFormateur,
                                                                TypeClasseFormatSerialisation AFormat, bool AContenuSeul)
{
  EcrireElements(static_cast<uint8_t*>(AValeur), PasLocal(), FNombreElements, AFormateur, AFormat, AContenuSeul);
}

void TSerialisateurParametreTableauTailleFixe::DeserialiserValeur(void* AValeur, IFormatter* AFormateur,
                                                                  TypeClasseFormatSerialisation AFormat, bool AContenuSeul)
{
  LireElements(static_cast<uint8_t*>(AValeur), PasLocal(), FNombreElements, AFormateur, AFormat, AContenuSeul);
}

void TSerialisateurParametreTableauTailleFixe::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametreTableau::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireCompte(FNombreElements);
}

void TSerialisateurParametreTableauTailleFixe::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametreTableau::Deserialiser(AFormateur, AFormat);
  FNombreElements = AFormateur->LireCompte();
  if (FNombreElements < 0)
    throw EReadError(Flux_RS_ErreurLecture.Texte());
  TailleDecriteVerifiee(int64_t(FNombreElements) * (FElements ? FElements->GetTaille() : 0));
}

void TSerialisateurParametreTableauTailleFixe::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametreTableau::SerialiserPourTrace(AFormateur, AFormat);
  AFormateur->EcrireDebutSection("NombreElements");
  AFormateur->EcrireCompte(FNombreElements);
  AFormateur->EcrireFinSection();
}

namespace
{

const TOperationsTableauDynamique* OperationsVerifiees(const TTypeInfo* AInfo, const char* AClasse)
{
  const TOperationsTableauDynamique* LOps = OperationsTableauDynamique(AInfo);
  if (!LOps)
    throw Exception(Format(SerialisateurParametre_RS_SansTypeLocal_S, {AClasse}));
  return LOps;
}

}  // namespace

void TSerialisateurParametreTableauDynamique::ViderValeur(void* AValeur, bool ALiberer)
{
  const TOperationsTableauDynamique* LOps = OperationsVerifiees(TypeLocalVerifie(), ClassName().c_str());
  size_t LPas = PasLocal();
  size_t n = LOps->Longueur(AValeur);
  if (ALiberer && !FElementsNePasLiberer)
    for (size_t i = 0; i < n; ++i)
      FElements->ViderValeur(static_cast<uint8_t*>(LOps->Element(AValeur, i)), true);
  (void)LPas;
  LOps->Redimensionner(AValeur, 0);
}

void TSerialisateurParametreTableauDynamique::SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat,
                                                               bool AContenuSeul)
{
  const TOperationsTableauDynamique* LOps = OperationsVerifiees(TypeLocalVerifie(), ClassName().c_str());
  int32_t n = static_cast<int32_t>(LOps->Longueur(AValeur));
  AFormateur->EcrireCompte(CompteEcrit(n));
  if (n > 0)
    EcrireElements(static_cast<uint8_t*>(LOps->Element(AValeur, 0)), PasLocal(), n, AFormateur, AFormat, AContenuSeul);
}

void TSerialisateurParametreTableauDynamique::DeserialiserValeur(void* AValeur, IFormatter* AFormateur,
                                                                 TypeClasseFormatSerialisation AFormat, bool AContenuSeul)
{
  const TOperationsTableauDynamique* LOps = OperationsVerifiees(TypeLocalVerifie(), ClassName().c_str());
  LOps->Redimensionner(AValeur, 0);
  int64_t n = NombreLu(AFormateur->LireCompte());
  VerifierCompte(n, AFormateur);
  // The array grows with the elements read, by as many again each time: a count that the
  // stream does not hold fails on the first missing element, not on its allocation.
  int64_t LLus = 0;
  while (LLus < n) {
    int64_t LLot = std::min<int64_t>(n - LLus, std::max<int64_t>(LLus, 64));
    LOps->Redimensionner(AValeur, static_cast<size_t>(LLus + LLot));
    LireElements(static_cast<uint8_t*>(LOps->Element(AValeur, static_cast<size_t>(LLus))), PasLocal(), static_cast<int32_t>(LLot),
                 AFormateur, AFormat, AContenuSeul);
    LLus += LLot;
  }
}

// ---- Tick count ----------------------------------------------------------------------------

namespace
{

int64_t TickReel() { return TickCountMs(); }

int64_t MaintenantUtcMsReel() { return MaintenantUtcMs(); }

THorlogesTickCountRel GHorloges{&TickReel, &MaintenantUtcMsReel};

}  // namespace

void InstallerHorlogesTickCountRel(THorlogesTickCountRel AHorloges)
{
  GHorloges.Tick = AHorloges.Tick ? AHorloges.Tick : &TickReel;
  GHorloges.MaintenantUtcMs = AHorloges.MaintenantUtcMs ? AHorloges.MaintenantUtcMs : &MaintenantUtcMsReel;
}

TSerialisateurParametreTickCountRel::TSerialisateurParametreTickCountRel(TypeGenreConversionTickCountRel AGenre, int64_t APrecision)
    : TSerialisateurParametreRaw(8, 8), FGenre(AGenre), FPrecision(APrecision)
{}

void TSerialisateurParametreTickCountRel::SerialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation, bool)
{
  int64_t t;
  std::memcpy(&t, AValeur, 8);
  int64_t LEcrit = 0;
  if (FGenre == gctTickCountAbsolu)
    LEcrit = t + GHorloges.MaintenantUtcMs() - GHorloges.Tick();
  else if (FGenre == gctRelatifAMaintenant)
    LEcrit = t - GHorloges.Tick();
  AFormateur->EcrireInt64(LEcrit);
}

void TSerialisateurParametreTickCountRel::DeserialiserValeur(void* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation, bool)
{
  int64_t v = AFormateur->LireInt64();
  int64_t r = 0;
  if (FGenre == gctTickCountAbsolu)
    r = v + GHorloges.Tick() - GHorloges.MaintenantUtcMs();
  else if (FGenre == gctRelatifAMaintenant)
    r = v + GHorloges.Tick();
  if (FPrecision != 0) {
    r = r + FPrecision / 2;
    r = r - r % FPrecision;
  }
  std::memcpy(AValeur, &r, 8);
}

void TSerialisateurParametreTickCountRel::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametreRaw::Serialiser(AFormateur, AFormat);
  AFormateur->GetMethodesParametrees()->EcrireValeur(&FGenre, 0, TypeInfo<TypeGenreConversionTickCountRel>());
  AFormateur->EcrireInt64(FPrecision);
}

void TSerialisateurParametreTickCountRel::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametreRaw::Deserialiser(AFormateur, AFormat);
  AFormateur->GetMethodesParametrees()->LireValeur(&FGenre, ovLectureTolerante, TypeInfo<TypeGenreConversionTickCountRel>());
  FPrecision = AFormateur->LireInt64();
}

void TSerialisateurParametreTickCountRel::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TSerialisateurParametreRaw::SerialiserPourTrace(AFormateur, AFormat);
  AFormateur->EcrireDebutSection("Genre");
  AFormateur->GetMethodesParametrees()->EcrireValeur(&FGenre, 0, TypeInfo<TypeGenreConversionTickCountRel>());
  AFormateur->EcrireFinSection();
  AFormateur->EcrireDebutSection("Precision");
  AFormateur->EcrireInt64(FPrecision);
  AFormateur->EcrireFinSection();
}
